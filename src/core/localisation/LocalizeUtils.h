#pragma once

#include <string>

namespace Tolvan {

class LocalizeUtils {
 public:
  // The numbers are stored in the preference "Language".
  enum Language : int { TW = 0, EN = 3, JP = 2, KR = 1 };

  // The text of a numeric id from the language's text table. Any other text, and an id without a row, comes back as
  // it is.
  static std::string GetLocalizeText(const std::string& id, Language language);
};

}  // namespace Tolvan
