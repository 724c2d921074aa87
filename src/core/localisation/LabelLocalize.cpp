/*
 * Uses a label's template text as its key in the string table. Creation saves that text in orgStr
 * before anything replaces it; while the component is active, each change of the tables looks
 * orgStr up again. The static functions offer the same lookup to code that has its own label or
 * needs just the text.
 */
#include "core/localisation/LabelLocalize.h"

#include "core/config/GlobalConfig.h"
#include "core/flow/GameManager.h"

namespace Tolvan {
namespace {

const StringTable* GameStrings() { return Service<Localization>().Table("Table2"); }

void SetString(Label& label, const std::string* entry) {
  // An empty entry counts as a missing one, so it cannot blank the label.
  if (entry && !entry->empty()) label.SetText(*entry);
}

}  // namespace

REGISTER_COMPONENT(LabelLocalize);

void LabelLocalize::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("isTextDynamic", &LabelLocalize::isTextDynamic);
}

std::string LabelLocalize::GetLocalizedString(const StringTable& table, const std::string& entryName) {
  const std::string* entry = table.Find(entryName);
  return entry ? *entry : entryName;
}

std::string LabelLocalize::Translate(const std::string& key) {
  const StringTable* table = GameStrings();
  return table ? GetLocalizedString(*table, key) : key;
}

void LabelLocalize::ShowEntry(Label& label, const std::string& key) {
  const StringTable* table = GameStrings();
  if (!table) return Log::Error("Failed to load string");
  SetString(label, table->Find(key));
}

void LabelLocalize::OnCreate() {
  textLabel = Find<Label>();
  if (!textLabel) return;
  OnCheckFont();
  orgStr = textLabel->Text();
  if (isTextDynamic) return;
  // This text remains when the table has no filled entry for orgStr, since UpdateString then
  // changes nothing.
  textLabel->SetText(GlobalConfig::GetText(orgStr, false));
  UpdateString(orgStr);
}

void LabelLocalize::OnActivate() { Service<Localization>().tablesChanged.Add(this, &LabelLocalize::OnTablesChanged); }

void LabelLocalize::OnDeactivate() {
  // Unlike OnActivate, this allows for the service being gone, in which case there is nothing to
  // unsubscribe from.
  if (auto* localization = World::Current().FindService<Localization>())
    localization->tablesChanged.Remove({this, &LabelLocalize::OnTablesChanged});
}

void LabelLocalize::OnCheckFont() {
  // Needs textLabel to be set, which OnCreate checks first. Without a current font the label keeps
  // its own.
  if (const auto& font = GameManager::curFont()) textLabel->font = font;
}

void LabelLocalize::UpdateString(const std::string& key) {
  // Not textLabel: a label that has never been shown may be given its text too.
  if (auto* label = Find<Label>()) ShowEntry(*label, key);
}

void LabelLocalize::OnTablesChanged() {
  if (const StringTable* table = GameStrings()) LoadStrings(*table);
}

void LabelLocalize::LoadStrings(const StringTable& table) {
  // Unlike ShowEntry, this shows orgStr itself when the table lacks it.
  if (textLabel && !orgStr.empty()) textLabel->SetText(GetLocalizedString(table, orgStr));
}

}  // namespace Tolvan
