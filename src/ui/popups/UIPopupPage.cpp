/*
 * Hosts one popup at a time and swaps it when another request arrives. Preload takes the
 * screenshot, InitView decides whether to load, swap or put the request off, LoadContent fetches
 * the template and ShowContent builds the popup from it. `state` ties these together: callbacks
 * that arrive late check it before they act. Leaving goes through Close, OnCloseAni or OnBack, and
 * DestroyView reopens a host for a request that came too late.
 */
#include "ui/popups/UIPopupPage.h"

#include <cctype>
#include <utility>

#include "core/assets/AdrResManager.h"
#include "core/audio/AudioConfig.h"
#include "core/localisation/LabelLocalize.h"
#include "core/timers/TimerManager.h"
#include "engine/animation/Tween.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "ui/framework/ScreenBlurEffect.h"
#include "ui/framework/UIManager.h"

namespace Tolvan {
namespace {

constexpr float kFadeTime = 0.25f;
constexpr float kFadeAwayTime = 0.4f;

// Only ASCII letters change. The bytes of other UTF-8 characters lie outside the range, so a title
// such as "設置" passes through whole.
std::string UpperCased(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(std::toupper(c));
  return text;
}

}  // namespace

REGISTER_COMPONENT(UIPopupPage);

void UIPopupPage::InitEvent() {
  for (const std::string& address : atlasPath) AdrResManager::LoadAssetAsync(address, {this, [] {}});
  titleLabel = Require<Label>("Image/TitleLabel");
  containerObj = Require("Container");
  btnBg = Require("bg");
  bgObj = Require("bg1");
  btnBg->opacity = 0;
  btnBg->Require<Button>().onClick.Add(this, &UIPopupPage::OnBackgroundTap);
  // Set before the content has loaded, so the host does not come in with the wrong frame.
  if (const auto* request = Data().As<PopupData>()) ShowFrameFor(*request);
  Subscribe(EventId_ChangePopupTitle, &UIPopupPage::OnChangeTitle);
}

void UIPopupPage::DestroyView() {
  // A host destroyed in mid-load never reaches the unblocking in ShowContent.
  if (state == State::Loading || state == State::Swapping) Publish(EventId_ScreenUnblock);
  if (screenshot) screenshot->texture = nullptr;
  AdrResManager::Release(UiData->TemplatePath);
  ReleaseAtlas();

  // By then this host's entry has left the page stack.
  constexpr float kReopenDelay = 0.05f;
  // The timer belongs to the timer manager and holds a copy of the request, since this host is
  // about to go. If no timer manager exists any more, the request is dropped.
  if (auto* timers = TimerManager::Existing(); timers && requestWhileLeaving)
    timers->Register(kReopenDelay, timers->Id(), {timers, [request = *requestWhileLeaving] { OpenPopup(request); }});
}

void UIPopupPage::ReleaseAtlas() {
  for (const std::string& address : atlasPath) AdrResManager::Release(address);
}

void UIPopupPage::Preload(Callback<> done) {
  UIBase::Preload(std::move(done));
  // A host that is already up keeps the screenshot it has.
  if (IsAttached()) return PreloadComplete();
  if (auto* blur = ScreenBlurEffect::Instance())
    blur->EnableBlurRender(nullptr, {this, &UIPopupPage::OnScreenshot});
  else
    OnScreenshot(nullptr);
}

void UIPopupPage::OnScreenshot(std::shared_ptr<RenderTexture> shot) {
  // A missing picture costs only the background; PreloadComplete must still run, or the popup
  // would never open.
  if (!shot) Log::Warning("no screenshot for the popup's background");
  screenshot = UIManager::instance().uiLayer.panelBlack->GetOrAdd<RawImage>();
  screenshot->texture = std::move(shot);
  screenshot->color = Color().WithAlpha(0);
  FadeBackdrop(1, kFadeTime);
  PreloadComplete();
}

void UIPopupPage::InitView() {
  UIBase::InitView();
  if (IsLeaving()) {
    // A later request overwrites an earlier one, so only the last is opened afterwards.
    if (const auto* request = Data().As<PopupData>()) requestWhileLeaving = *request;
    return;
  }
  Publish(EventId_ScreenBlock);
  if (!curItem) return LoadContent();
  // A swap under way reads the latest request when its fade ends.
  if (std::exchange(state, State::Swapping) == State::Swapping) return;
  FadeContent(0, kFadeTime, {this, [this] {
                               // Closing during the fade changes the state, and then nothing more
                               // may be loaded.
                               if (state != State::Swapping) return;
                               curItem->GetNode().Destroy();
                               LoadContent();
                             }});
}

void UIPopupPage::LoadContent() {
  state = State::Loading;
  const auto* request = Data().As<PopupData>();
  if (!request) {
    Log::Error("the popup host was opened without a request");
    return GiveUp();
  }
  // If a second request starts load 2 while load 1 is under way, the answer to 1 finds latestLoad
  // at 2 and is dropped. Closing the host changes the state and drops both.
  const auto isWanted = [this, load = ++latestLoad] { return load == latestLoad && state == State::Loading; };
  const auto onLoaded = [this, isWanted, request = *request](const std::shared_ptr<Template>& content) {
    if (!isWanted()) return;
    try {
      ShowContent(*content, request);
    } catch (const std::exception& error) {
      Log::Error("cannot show {}: {}", request.className, error.what());
      GiveUp();
    }
  };
  const auto onFailed = [this, isWanted] {
    if (isWanted()) GiveUp();
  };
  AdrResManager::LoadAssetAsync<Template>(request->viewPath, {this, onLoaded}, {this, onFailed});
}

void UIPopupPage::ShowContent(const Template& content, const PopupData& request) {
  curItem = dynamic_cast<PopupItem*>(&content.Instantiate(containerObj.Get()).Add(request.className));
  if (!curItem) throw Error("it is no popup");
  // Must come before InitView, in which popups already use their page, for instance to set
  // canCloseByBg.
  curItem->InitPage(*this);
  curItem->InitView(request);
  curItem->SetOnClosedListener({this, [this] { Close(true, PopupType::None); }});

  titleLabel->SetText(UpperCased(request.title));
  // The key is the title as requested, not its upper-case form.
  if (!request.title.empty()) UpdateString(request.title);
  // The first content was never faded out; those that follow a swap were, and have to be faded in
  // again.
  if (std::exchange(hasShownContent, true))
    FadeContent(1, kFadeTime);
  else
    ShowFrameFor(request);

  state = State::Showing;
  Publish(EventId_PlayAudio, AudioConfig::Popups);
  Publish(EventId_ScreenUnblock);
}

// In the next frame, because the page manager may be in the middle of attaching the host.
void UIPopupPage::GiveUp() {
  state = State::FadingAway;
  containerObj->SetActive(false);
  CallLater([this] { Close(true, PopupType::None); }, 0);
}

void UIPopupPage::ShowFrameFor(const PopupData& request) {
  // With needBg, a `des` of "Des" shows frame and title, and any other text the title alone.
  // Without needBg neither shows.
  bgObj->SetActive(request.needBg && request.des == PopupData::kFramed);
  titleLabel->GetNode().SetActive(request.needBg);
}

void UIPopupPage::FadeContent(float to, float seconds, Callback<> then) {
  Tweens::Fade(*titleLabel, to, seconds);
  Tweens::Fade(*containerObj, to, seconds).OnComplete(std::move(then));
}

void UIPopupPage::FadeBackdrop(float to, float seconds) {
  Tweens::Fade(*btnBg, to, seconds).Ease(Ease::Linear);
  if (screenshot) Tweens::Fade(*screenshot, to, seconds).Ease(Ease::Linear);
}

void UIPopupPage::UpdateString(const std::string& text) { LabelLocalize::ShowEntry(titleLabel, text); }

void UIPopupPage::OnChangeTitle(const std::string& text) { titleLabel->SetText(text); }

void UIPopupPage::OnBackgroundTap() {
  // In the other states curItem may be missing or on its way out.
  if (canCloseByBg && state == State::Showing) curItem->OnBackgroundTap();
}

void UIPopupPage::OnCloseAni(Callback<> action) {
  if (IsLeaving()) return;
  // From here on IsLeaving is true, so new requests wait and a second call is ignored along with
  // its action. Close still accepts this state, which lets the action finish the job.
  state = State::FadingAway;
  containerObj->opacity = 1;
  FadeBackdrop(0, kFadeAwayTime);
  FadeContent(0, kFadeAwayTime, std::move(action));
}

void UIPopupPage::Close(bool ani, PopupType /*type*/) {
  // Marked first, so that a popup which calls Close again from its OnClose returns here.
  const State before = std::exchange(state, State::Closing);
  if (before == State::Closing) return;
  if (before == State::Loading || before == State::Swapping) Publish(EventId_ScreenUnblock);
  if (curItem) {
    Guarded([this] { curItem->OnClose(); });
    curItem->GetNode().Destroy();
  }
  // The exit starts at three times the size, where an empty frame would flash over the whole screen.
  bgObj->SetActive(false);
  titleLabel->GetNode().SetActive(false);
  FadeBackdrop(0, kFadeTime);
  UIBase::Close(ani, PopupType::MaxToMin);
  Publish(EventId_TopBarReturn);
}

void UIPopupPage::OnBack() {
  if (std::exchange(state, State::Closing) == State::Closing) return;
  FadeBackdrop(0, kFadeTime);
  // Goes past this class's own Close, so the popup hears OnBack and not OnClose.
  UIBase::Close(true, PopupType::None);
  if (curItem) curItem->OnBack();
}

}  // namespace Tolvan
