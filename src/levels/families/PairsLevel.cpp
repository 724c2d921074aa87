/*
 * Deals the pairs at random to two columns and judges the links once all are made. InitEvent
 * checks the data, wires the items and loads the atlas, whose arrival starts the first deal. Drags
 * (Pull, LetGo, Drop) and taps both lead to Link, which records the pair in dicName and any wrong
 * line in errorList. The last link brings Success, or ResetGame, which empties both and deals
 * anew.
 */
#include "levels/families/PairsLevel.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "core/assets/HeldAssets.h"
#include "core/config/GlobalConfig.h"
#include "engine/animation/Tween.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Random.h"
#include "engine/ui/Image.h"
#include "mechanics/pairs/MyDrawLine.h"
#include "mechanics/pairs/PressBtnFour.h"
#include "mechanics/pairs/Test1.h"

namespace Tolvan {
namespace {

MyDrawLine& Connector(const Node& item) { return item.Require<MyDrawLine>(); }
// Wire adds this component, so an item must be wired before its marker is asked for.
Test1& Marker(const Node& item) { return item.Require<Test1>("targetpos"); }

void RemoveLine(const Node& item) {
  Marker(item).isStart = false;
  Connector(item).EndDraw();
  Connector(item).ClearLine();
}

}  // namespace

void PairsLevel::Describe(ClassInfo& info) {
  BaseGameMode::Describe(info);
  info.Field("pairs", [](Component& self, const FieldValue& value) {
    auto& pairs = static_cast<PairsLevel&>(self).pairs;
    // Setting the field again replaces the pairs instead of adding to them.
    pairs.clear();
    for (const auto& [left, right] : value.Members()) pairs.push_back({left, right.As<std::string>()});
  });
}

void PairsLevel::InitEvent() {
  // Deal gives each pair one child of each column, so the counts have to agree.
  for (const Side* side : {&left, &right})
    if (const int places = Require(side->root).ChildCount(); places != static_cast<int>(pairs.size()))
      throw Error("\"{}\" has {} places for {} pairs", side->root, places, pairs.size());
  // Links are kept by the names of the items, which are those of their pictures.
  std::set<std::string> names;
  // One set serves both columns, because IsFree compares names without regard to the side. A
  // picture that stood left and right would count as linked twice over.
  for (const Pair& pair : pairs)
    for (const std::string& name : {pair.left, pair.right})
      if (!names.insert(name).second) throw Error("the picture \"{}\" is in two pairs", name);
  if (deck.singleTouch) UseSingleTouch();
  for (Node* item : Require(left.root).Children()) Wire(*item, left, right);
  for (Node* item : Require(right.root).Children()) Wire(*item, right, left);
  const auto deal = [this](std::shared_ptr<SpriteAtlas> atlas) {
    spriteAtlas = std::move(atlas);
    RefresImage();
  };
  // The items are wired already, but until the atlas is here IsFree refuses them all, so an early
  // touch links nothing.
  GetNode().GetOrAdd<HeldAssets>().Load<SpriteAtlas>(GlobalConfig::AdrUrl + deck.atlasPath, {this, deal});
}

void PairsLevel::Wire(Node& item, Side& side, Side& other) {
  item.Require("targetpos").Add<Test1>();
  auto& button = item.Add<PressBtnFour>();
  const Ref self(item);
  // Both sides are held by reference, so that each tap sees the selections as they are now.
  button.SetClickCallback({this, [this, self, &side, &other] { Tap(*self, side, other); }});
  button.onClickPointerCb = {this, [this, self](Vec2 finger, const PointerEvent&) { Pull(*self, finger); }};
  // One handler serves both events, so Pull has to bear being called again and again for the same
  // item.
  button.onDragCB = button.onClickPointerCb;
  button.onEndDragCB = {this, [this, self, &other](const PointerEvent& event) { Drop(*self, other, event); }};
  button.onLetGoCB = {this, [this, self] { LetGo(*self); }};
}

void PairsLevel::RefresImage() {
  Deal(left, &Pair::left);
  Deal(right, &Pair::right);
}

// An item's connector holds the number of its pair, from 1; the two ends of a right link hold the same one.
void PairsLevel::Deal(const Side& side, std::string Pair::*picture) {
  std::vector<int> numbers(pairs.size());
  std::iota(numbers.begin(), numbers.end(), 1);
  Random::Shuffle(numbers);
  // If three pairs are shuffled to 3, 1, 2, the first place gets the picture of pairs[2] and the
  // number 3.
  for (int place = 0; const int number : numbers) {
    Node& item = Require(side.root).Child(place++);
    // Named after its picture, an item can be found wherever it is dealt.
    item.name = pairs[number - 1].*picture;
    Connector(item).index = number;
    ShowPicture(item, side, item.name);
  }
}

void PairsLevel::ShowPicture(Node& item, const Side& side, const std::string& name) const {
  auto sprite = spriteAtlas->GetSprite(name);
  // Without such a sprite the present picture stays, as on the win for one that has no "-solved"
  // form.
  if (!sprite) return;
  auto& image = item.Require<Image>(side.picture);
  image.sprite = std::move(sprite);
  image.SetNativeSize();
  image.SetEnabled(true);
  image.GetNode().scale = Vec2{0.7f};
  Tweens::Scale(image.GetNode(), 1, 0.2f).Ease(Ease::OutBack);
}

bool PairsLevel::IsFree(const Node& item) const {
  // A line may start from either column, so an item can stand on either side of an entry.
  const auto holdsItem = [&](const auto& link) { return link.first == item.name || link.second == item.name; };
  return spriteAtlas && std::ranges::none_of(dicName, holdsItem);
}

void PairsLevel::Pull(Node& item, Vec2 finger) const {
  if (!IsFree(item)) return;
  Marker(item).SetTar(finger);
  // At once, or the line would show for a frame where it last ended.
  Marker(item).GetNode().SetPosition(finger);
  Connector(item).StartDraw();
}

void PairsLevel::LetGo(Node& item) const {
  // The line of a linked item has to stay when the finger lifts.
  if (IsFree(item)) RemoveLine(item);
}

void PairsLevel::Drop(Node& item, const Side& other, const PointerEvent& event) {
  // The pulled line goes first, whatever lies under the finger; Link draws a new one if the drop
  // counts.
  LetGo(item);
  const Node* hit = event.underPointer.Get();
  // Only the other column's node names match, so a drop within the same column links nothing. The
  // node hit is a part of the item, hence the parent.
  if (hit && (hit->name == other.picture || hit->name == other.box) && IsFree(item) && IsFree(*hit->Parent()))
    Link(item, *hit->Parent());
}

// A tap on a linked item puts out the highlight on its side but keeps that selection, so that the next tap across
// still links it. Selections outlast drags and wrong attempts alike.
void PairsLevel::Tap(Node& item, Side& side, Side& other) {
  if (side.selected) Highlight(*side.selected, false);
  if (!IsFree(item)) return;
  side.selected = item;
  Highlight(item, true);
  // The selection across may have been linked by a drag since it was tapped.
  if (!other.selected || !IsFree(*other.selected)) return;
  Node& partner = *other.selected;
  side.selected = other.selected = nullptr;
  Highlight(partner, false);
  Link(item, partner);
}

void PairsLevel::Highlight(Node& item, bool shown) { item.Require("Obj_select").SetActive(shown); }

// Both items must be free, which Drop and Tap check. Each call then adds exactly one entry to
// dicName, and ShowErrorLine relies on that count.
void PairsLevel::Link(Node& item, Node& partner) {
  dicName[item.name] = partner.name;
  Highlight(item, false);
  // A second finger may be pulling it.
  RemoveLine(partner);

  MyDrawLine& connector = Connector(item);
  Marker(item).isStart = false;
  // The marker is where the line ends, so it has to be on the partner before the line is drawn.
  Marker(item).GetNode().SetPosition(partner.Require("startpos").Position());
  connector.DrawLine();
  if (!CheckIsOk(connector.index, Connector(partner).index)) errorList.push_back(connector.m_line);
  ShowErrorLine();
}

bool PairsLevel::CheckIsOk(int index, int index2) const { return index > 0 && index == index2; }

void PairsLevel::ShowErrorLine() {
  // With four pairs, the first three links return here, right or wrong, and the fourth is judged.
  if (dicName.size() < pairs.size()) return;
  if (errorList.empty()) return Success();
  for (const Ref<Node>& line : errorList) line->Require<Image>().color = {1, 0, 0, 1};
  RunRoutine(ResetGame());
}

void PairsLevel::Success() {
  for (const Side* side : {&left, &right})
    for (Node* item : Require(side->root).Children()) ShowPicture(*item, *side, item->name + "-solved");
  ShowRightAndComplete();
}

Routine PairsLevel::ResetGame() {
  ShowWrong();
  co_await Seconds(1);
  for (const Side* side : {&left, &right})
    for (const Node* item : Require(side->root).Children()) RemoveLine(*item);
  // Kept through the pause, when every item is still linked, so that no new link can be made
  // before the next deal.
  dicName.clear();
  errorList.clear();
  RefresImage();
}

}  // namespace Tolvan
