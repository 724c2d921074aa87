#pragma once

#include "core/flow/BaseGameMode.h"

namespace Tolvan {

// A level whose whole puzzle is its template, which binds its buttons and events to `Success` and `ShowError`, and
// to `OnGameEnd` where the winning tap should block input at once. See content/levels/families/trick.yaml.
class TemplateBoundLevel : public BaseGameMode {
 public:
  static void Describe(ClassInfo& info);

  // The tick comes at once and input stays open; a second call does nothing.
  void Success() { ShowRightAndComplete(); }
  void ShowError(Node& obj) { ShowWrongAt(obj); }
};

// The same, for templates that call a wrong tap `OnClickThis`.
class TemplateBoundClickLevel : public TemplateBoundLevel {
 public:
  static void Describe(ClassInfo& info);

  void OnClickThis(Node& obj) { ShowError(obj); }
};

}  // namespace Tolvan
