#pragma once

#include "core/Prelude.h"
#include "engine/ui/Label.h"

namespace Tolvan {

// A label that cuts a text that is too wide and ends it with a suffix. Text() gives what is shown.
class AText final : public Label {
 public:
  static void Describe(ClassInfo& info);

  // 0 for no limit.
  int MaxWigth = 0;
  std::string Suffix = "...";

  void SetText(std::string text) override;
  bool IsMaxWidth() const { return MaxWigth != 0 && GetTextLength(oldStr) > MaxWigth; }
  int GetTextLength(std::string_view text) const;
  // As much of the full text as leaves room for the suffix.
  std::string GetWidthText() const;

 private:
  // A template may name the text before the limit.
  void OnCreate() override { SetText(oldStr); }
  int WidthOf(char32_t character) const;

  std::string oldStr;
};

}  // namespace Tolvan
