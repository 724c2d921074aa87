/*
 * Publishes by name the operations a template can bind to; each class runs its base's Describe
 * first, so the click variant also offers Success, ShowError and OnGameEnd.
 */
#include "levels/families/TemplateBoundLevel.h"

namespace Tolvan {

void TemplateBoundLevel::Describe(ClassInfo& info) {
  BaseGameMode::Describe(info);
  info.Operation("Success", &TemplateBoundLevel::Success);
  info.Operation("ShowError", &TemplateBoundLevel::ShowError);
  info.Operation("OnGameEnd", &TemplateBoundLevel::OnGameEnd);
}

void TemplateBoundClickLevel::Describe(ClassInfo& info) {
  TemplateBoundLevel::Describe(info);
  info.Operation("OnClickThis", &TemplateBoundClickLevel::OnClickThis);
}

}  // namespace Tolvan
