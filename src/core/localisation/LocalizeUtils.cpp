#include "core/localisation/LocalizeUtils.h"

#include <charconv>

#include "core/config/ConfigData.h"

namespace Tolvan {
namespace {

const Localization_TextCfg* FindText(int id, LocalizeUtils::Language language) {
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
  int number = 0;
  const char* end = id.data() + id.size();
  const auto parsed = std::from_chars(id.data(), end, number);
  if (parsed.ec != std::errc() || parsed.ptr != end) return id;
  const auto* row = FindText(number, language);
  return row ? row->text : id;
}

}  // namespace Tolvan
