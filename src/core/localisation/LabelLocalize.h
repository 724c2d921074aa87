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

  // Shows that entry. Without one, the label keeps its text.
  void UpdateString(const std::string& key);

  // Confirms each lookup a frame later, from a routine.
  bool useRoutine = false;
  // Code sets the label's text, so creation leaves it alone.
  bool isTextDynamic = false;

 private:
  // Tables are read on the spot, so a lookup is done as soon as it is made.
  struct Lookup {
    bool failed = false;
    std::string result;
  };

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnCheckFont();
  void SetString(const Lookup& lookup);
  Routine LoadStringWithRoutine(Lookup lookup);
  void OnTablesChanged();
  void LoadStrings(const StringTable& table);

  Ref<Label> textLabel;
  std::string orgStr;
};

}  // namespace Tolvan
