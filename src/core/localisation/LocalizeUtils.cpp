/*
 * Parses the id and finds its row in the asked language's table; if either step fails, the id
 * itself is returned, with no try at another language.
 */
#include "core/localisation/LocalizeUtils.h"

#include "core/config/ConfigData.h"
#include "engine/base/ParseNumber.h"

namespace Tolvan {
namespace {

const Localization_TextCfg* FindText(int id, LocalizeUtils::Language language) {
  // Each table has its own row type, but all convert to Localization_TextCfg, so the caller reads
  // the text the same way.
  switch (language) {
    case LocalizeUtils::KR:
      return ConfigData::FindRow<Localization_Text_KrCfg>(id);
    case LocalizeUtils::JP:
      return ConfigData::FindRow<Localization_Text_JpCfg>(id);
    case LocalizeUtils::EN:
      return ConfigData::FindRow<Localization_Text_EnCfg>(id);
    default:
      return ConfigData::FindRow<Localization_Text_TwCfg>(id);
  }
}

}  // namespace

std::string LocalizeUtils::GetLocalizeText(const std::string& id, Language language) {
  const auto number = ParseNumber<int>(id);
  const auto* row = number ? FindText(*number, language) : nullptr;
  return row ? row->text : id;
}

}  // namespace Tolvan
