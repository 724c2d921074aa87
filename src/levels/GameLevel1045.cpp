/*
 * Taps are counted both for each piñata and in total, and the total decides which one holds the
 * sweets: whichever is broken by the eighth tap. A further tap on that one wins.
 */
#include <array>

#include "levels/Level.h"

namespace Tolvan {

// Four piñatas break in two taps each, and the sweets are always in the last. Cutting one down is cheating.
class GameLevel1045 final : public BaseGameMode {
  static constexpr int kPinatas = 4;
  static constexpr int kTapsToBreak = 2;

  void InitEvent() override {
    Node& scissors = Require("ItemDao");
    drop.Watch(scissors);
    drop.From(scissors, [this, scissors = Ref(scissors)](Node&) { ShowWrongAt(*scissors); });
    for (const auto& pinata : WireButtons(Require("Items"), {this, &GameLevel1045::OnClickItem}))
      pinata->Require<SkeletonView>().Play("animation", true);
  }

  void OnClickItem(Node& pinata) {
    // Tested before the counting, so the eighth tap itself, which only sets the winner further
    // down, does not win yet.
    if (&pinata == winner.Get() && Win()) CallLater([this] { ShowRightAndCompleteAt(Below(*winner, 0.6f)); }, 1);
    int& taps = clickCounts.at(pinata.SiblingIndex());
    // A tap on a broken piñata stops here without raising curIndex. Each one therefore adds at
    // most 2, and a total of 4 * 2 = 8 means that all are broken.
    if (taps == kTapsToBreak) return pinata.Get<AButton>()->SetEnabled(false);

    ++curIndex;
    const bool broken = ++taps == kTapsToBreak;
    const bool last = curIndex == kPinatas * kTapsToBreak;
    pinata.Get<SkeletonView>()->Play(!broken ? "animation2" : last ? "animation4" : "animation3");
    if (broken) Utils::PlayAudio("other/broke");
    if (last) winner = pinata;
  }

  std::array<int, kPinatas> clickCounts{};
  int curIndex = 0;
  Ref<Node> winner;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1045);

}  // namespace Tolvan
