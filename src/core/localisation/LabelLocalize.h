#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/assets/Localization.h"
#include "engine/ui/Label.h"

namespace Tolvan {

// Gives the label on its node the language's font, and replaces its template text by the string table's entry of that
// name.
class LabelLocalize final : public Component {
 public:
  static void Describe(ClassInfo& info);
  static std::string GetLocalizedString(const StringTable& table, const std::string& entryName);
  // The entry of that name, or the name itself.
  static std::string Translate(const std::string& key);
  // Without such an entry, the label keeps its text. Tables are read on the spot, so there is never a wait.
  static void ShowEntry(Label& label, const std::string& key);

  void UpdateString(const std::string& key);

  // Code sets the label's text, so creation leaves it alone.
  bool isTextDynamic = false;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnCheckFont();
  void OnTablesChanged();
  void LoadStrings(const StringTable& table);

  Ref<Label> textLabel;
  std::string orgStr;
};

}  // namespace Tolvan
