/*
 * Draws random moves from a seeded generator and writes them as lines of a script. Gesture asks
 * Start for a place that a finger may touch and Route for the places it goes on to, then picks one
 * text by weight. Places are written relative to the middle of the canvas, the form that Target
 * reads back, so a written move can be played again without the dice.
 */
#include "playtest/Monkey.h"

#include <array>

#include "engine/physics/Collider.h"
#include "engine/ui/HitTest.h"
#include "playtest/Target.h"

namespace Tolvan::Playtest {
namespace {

const Rect kScreen{Vec2{1}, kCanvasSize - 1.f};
constexpr std::array kWays{"left", "right", "up", "down"};

// Nodes are found through their components, so one without any is not listed. The check against
// the last node found lists a node with several components once, and relies on those components
// arriving together.
template <class Filter>
std::vector<const Node*> NodesBelow(const Node* scope, Filter filter) {
  std::vector<const Node*> found;
  for (const auto& root : World::Current().Roots()) {
    if (!root->IsActive()) continue;
    for (const Component* component : root->GetInChildren<Component>()) {
      const Node& node = component->GetNode();
      const bool isNew = found.empty() || found.back() != &node;
      if (isNew && (!scope || node.IsWithin(*scope)) && filter(node)) found.push_back(&node);
    }
  }
  return found;
}

const Node* HandlerAt(Vec2 point) {
  const Node* node = HitTest(point);
  while (node && !HandlesPointer(*node)) node = node->Parent();
  return node;
}

}  // namespace

// A point 30 right of the middle and 12 below it gives "(30,-12)".
std::string PlaceOf(Vec2 screenPoint) {
  const Vec2 canvas = screenPoint - kCanvasSize / 2.f;
  return fmt::format("({:.0f},{:.0f})", canvas.x, canvas.y);
}

Vec2 Monkey::PointIn(const Rect& area) {
  const Vec2 point{Between(area.min.x, area.max.x), Between(area.min.y, area.max.y)};
  return glm::round(glm::clamp(point, kScreen.min, kScreen.max));
}

std::string Monkey::Start(const Node* scope, float strayShare) {
  constexpr int kTries = 20;
  const auto handlers = NodesBelow(scope, HandlesPointer);
  const bool stray = handlers.empty() || Chance(strayShare);
  for (int tries = 0; tries < kTries; ++tries) {
    const Node* aim = stray ? nullptr : OneOf(handlers);
    const Vec2 point = PointIn(aim ? ScreenBounds(*aim) : kScreen);
    const Node* handler = HandlerAt(point);
    // An aimed start counts only if the thing aimed at takes the hit, not something that lies over
    // it. A stray one may land on nothing, or on anything within the scope.
    if (aim ? handler == aim : !scope || !handler || handler->IsWithin(*scope)) return PlaceOf(point);
  }
  return PlaceOf(kCanvasSize / 2.f);
}

std::string Monkey::Stop(const Node* scope) {
  const auto things = NodesBelow(scope, [](const Node& node) { return node.Get<Collider>() || HandlesPointer(node); });
  return PlaceOf(PointIn(things.empty() || Chance(0.3f) ? kScreen : ScreenBounds(*OneOf(things))));
}

std::string Monkey::Route(const Node* scope) {
  std::string route;
  do route += " to " + Stop(scope);
  while (Chance(0.4f));
  // 4000 is the fastest that Script::Travel accepts.
  return fmt::format("{} at {:.0f}", route, Between(900, 4000));
}

std::string Monkey::Gesture(const Node* scope) {
  const std::string place = Start(scope);
  const std::string grab = "press " + place + " then move" + Route(scope);
  const std::pair<float, std::string> weighted[] = {
      {34, "tap " + place},
      {7, "tap " + place + " then tap " + place},
      {24, grab + " then release"},
      {9, fmt::format("swipe {} {} {:.0f}", place, OneOf(kWays), Between(20, 400))},
      {4, fmt::format("hold {} {:.1f}", place, Between(0.3f, 3))},
      {4, fmt::format("press {} then press second {} then release then release second", place, Start(scope))},
      {4, fmt::format("{} then press second {} then move second{} then release second then release", grab, Start(scope),
                      Route(scope))},
      {2, fmt::format("wheel {} {:.0f}", place, Between(-6, 6))},
      {2, "shake 0.3"},
      {2, fmt::format("tilt {} {:.1f}", OneOf(kWays), Between(0.1f, 1.2f))},
      {2, grab + " then focus lost then release then focus back"},
      {6, fmt::format("wait {:.2f}", Between(0, 1.5f))},
  };
  // The weights add up to 100. A roll of 45 drops to 11 after the single tap and to 4 after the
  // double one, then falls below zero at the drag. All the texts are built before the roll, so
  // each call draws dice for every one of them.
  float roll = Between(0, 100);
  for (const auto& [weight, gesture] : weighted)
    if ((roll -= weight) < 0) return gesture;
  // Reached only if rounding makes the roll exactly 100, which ends at zero and not below it.
  return weighted[0].second;
}

std::string Monkey::TapOnAButton(const Node& scope) { return "tap " + Start(&scope, 0); }

std::string Monkey::ChangeOfAds() {
  const std::string answer = OneOf(std::array{"succeed", "succeed", "fail", "hang"});
  return Chance(0.4f) ? fmt::format("ads {} after {:.1f}", answer, Between(0.2f, 8)) : "ads " + answer;
}

}  // namespace Tolvan::Playtest
