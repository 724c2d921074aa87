/*
 * Settles the language on the first frame, from the stored preference or else from the device. The
 * locale and GameManager's language are set before the launch scene is loaded, so that objects
 * created there can already read them. If that scene fails to load, the app quits with a failure
 * code.
 */
#include <array>
#include <cstdlib>

#include "core/flow/GameManager.h"
#include "engine/assets/Localization.h"
#include "engine/platform/AppControl.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace Tolvan {
namespace {

using Language = LocalizeUtils::Language;

// By language.
constexpr std::array kLocales{"tw", "kr", "jp", "en"};

Language LanguageOf(SystemLanguage system) {
  if (system == SystemLanguage::English) return Language::EN;
  if (system == SystemLanguage::Japanese) return Language::JP;
  return system == SystemLanguage::Korean ? Language::KR : Language::TW;
}

Language ChosenLanguage() {
  const std::string stored = Service<Preferences>().GetString("Language");
  if (stored.empty()) return LanguageOf(Service<Device>().language);
  // The preference holds the enum's number as text, so "2" gives JP. "0" and any text that matches
  // none give TW.
  for (Language language : {Language::KR, Language::JP, Language::EN})
    if (stored == std::to_string(language)) return language;
  return Language::TW;
}

}  // namespace

// The first app scene: picks the language of this run and goes on to the launch scene.
class SDKSceneManager final : public Component {
  void OnFirstFrame() override {
    const Language language = ChosenLanguage();
    // The enum's number is the index, so kLocales must keep that order: KR is 1 and picks "kr".
    Service<Localization>().SelectLocale(kLocales[static_cast<size_t>(language)]);
    GameManager::curLanguage() = language;
    World::Current().LoadScene("Launch", {this, &SDKSceneManager::OnLaunchLoaded});
  }

  void OnLaunchLoaded(bool succeeded) {
    if (!succeeded) Service<AppControl>().Quit(EXIT_FAILURE);
  }
};

REGISTER_COMPONENT(SDKSceneManager);

}  // namespace Tolvan
