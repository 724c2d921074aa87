/*
 * Shows the stored settings and writes each change back as it is made. Music and vibration go into
 * the player's save and take effect at once, while the language goes into the preferences as a
 * digit and the running game keeps its own. Each switch is a pair of marks, of which one shows.
 */
#include "bridge/analytics/GameTrackEvent.h"
#include "core/audio/AudioManager.h"
#include "core/flow/GameManager.h"
#include "core/save/DataSaveManager.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "ui/popups/PopupItem.h"

namespace Tolvan {

// Sound, vibration, and the language of the next launch.
class PopupSetting final : public PopupItem {
 public:
  void InitView(const PopupData& data) override {
    PopupItem::InitView(data);
    Wire("Music", {this, &PopupSetting::OnChangeMusic});
    Wire("Vibrate", {this, &PopupSetting::OnChangeVibrate});
    Wire("BtnClose", {this, &PopupSetting::Close});
    // What is heard counts, should the stored values disagree.
    SetMusic(AudioManager::instance().Music());
    // Reads the saved value only after SetMusic has brought it in line with the audio.
    ShowSwitch("Music", Saved<PlayerSaveData>().openMusic);
    ShowSwitch("Vibrate", Saved<PlayerSaveData>().openVibrate);
    GameTrackEvent::TrackEvent(GameTrackEventConfig::setting_open);

    Dropdown& dropDown = Require<Dropdown>("Dropdown");
    dropDown.SetValue(NextLanguage());
    // Added after SetValue, so showing the current choice cannot store it as a new one.
    dropDown.onValueChanged.Add(this, &PopupSetting::OnDropdown);
  }

  void OnClose() override {
    PopupItem::OnClose();
    GameTrackEvent::TrackEvent(GameTrackEventConfig::setting_close);
  }

 private:
  static constexpr std::string_view kLanguageKey = "Language";
  // In the order of their numbers, which is that of the drop-down.
  static constexpr std::array kLanguages{"TW", "KR", "JP", "EN"};

  // Guards the index into kLanguages: 3 stays 3, while -1 and 4 become 0, which is "TW".
  static int Known(int language) { return language >= 0 && language < std::ssize(kLanguages) ? language : 0; }

  static int NextLanguage() {
    const std::string picked = Service<Preferences>().GetString(kLanguageKey);
    // A stored "2" gives 2, "JP". Another single character such as "x" gives 72, which Known turns
    // into 0. An empty or longer text falls back on the running game's language.
    return Known(picked.size() == 1 ? picked[0] - '0' : GameManager::curLanguage());
  }

  // One switch governs both music and sound effects. Each is set only if it differs, and the save
  // is written only if the stored value changes, so opening the popup normally writes nothing.
  static void SetMusic(bool on) {
    auto& audio = AudioManager::instance();
    if (audio.Music() != on) audio.SetMusic(on);
    if (audio.Sound() != on) audio.SetSound(on);
    auto& saveData = Saved<PlayerSaveData>();
    if (std::exchange(saveData.openMusic, on) != on) saveData.SaveData();
  }

  void OnChangeMusic() {
    const bool on = !AudioManager::instance().Music();
    SetMusic(on);
    SlideSwitch("Music", on);
  }

  void OnChangeVibrate() {
    auto& saveData = Saved<PlayerSaveData>();
    saveData.openVibrate = !saveData.openVibrate;
    saveData.SaveData();
    SlideSwitch("Vibrate", saveData.openVibrate);
  }

  void OnDropdown(int index) {
    Service<Preferences>().SetString(kLanguageKey, std::to_string(Known(index)));
    Log::Debug("切换语言成功=》{}", kLanguages[Known(GameManager::curLanguage())]);
  }

  // Gives the mark that shows.
  Node& ShowSwitch(std::string_view path, bool on) {
    Node& onMark = Require(path).Require("Checkmark");
    Node& offMark = Require(path).Require("Checkmark2");
    onMark.SetActive(on);
    offMark.SetActive(!on);
    return on ? onMark : offMark;
  }

  void SlideSwitch(std::string_view path, bool on) {
    constexpr float kOffX = -3;
    // The mark that now shows starts where the other one rests and slides to its own place:
    // switching on moves it from -3 to 0, switching off from 0 to -3.
    Node& mark = ShowSwitch(path, on);
    mark.SetLocalPosition({on ? kOffX : 0, mark.LocalPosition().y});
    Tweens::LocalMoveX(mark, on ? 0 : kOffX, 0.3f);
  }
};

REGISTER_COMPONENT(PopupSetting);

}  // namespace Tolvan
