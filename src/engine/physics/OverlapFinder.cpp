/*
 * Tracks where each collider was in the last frame, ranks them by how recently they moved, and
 * tests pairs in that order. Find refreshes the entries through Track, drops those no longer
 * passed in, and lets Meet compare bounds before the costlier shapes. It relies on one call per
 * frame, since the frame number marks which entries are current.
 */
#include "engine/physics/OverlapFinder.h"

#include <algorithm>

#include "engine/physics/Shapes.h"

namespace Engine {
namespace {

// World units in one frame: two canvas units, which is more than an idle animation moves.
constexpr float kBriskMove = 0.015f;

Rect BoundsOf(const std::vector<Convex>& pieces) {
  // Starting from the first piece keeps the origin out of the bounds.
  Rect bounds = pieces.empty() ? Rect{} : pieces.front().Bounds();
  for (const Convex& piece : pieces) {
    const Rect own = piece.Bounds();
    bounds = {glm::min(bounds.min, own.min), glm::max(bounds.max, own.max)};
  }
  return bounds;
}

}  // namespace

std::vector<ColliderPair> OverlapFinder::Find(const std::vector<Collider*>& colliders) {
  const int64_t frame = World::Current().Frame();
  std::vector<const Tracked*> ranked;
  // A map's entries stay put while others come and go, so these pointers survive both the
  // insertions and the erasing below.
  for (Collider* collider : colliders) ranked.push_back(&Track(*collider, frame));
  std::erase_if(tracked_, [frame](const auto& entry) { return entry.second.seen != frame; });
  // The brisk move is compared first: {90, 90} ranks above {40, 100}. Ties keep the order of
  // `colliders`.
  std::ranges::stable_sort(ranked, std::greater{}, &Tracked::moved);

  // A drawn line is hundreds of solid colliders, and those need trying only against the few triggers.
  std::vector<const Tracked*> triggers = ranked;
  std::erase_if(triggers, [](const Tracked* tracked) { return !tracked->collider->isTrigger; });
  // Both spans hold only what ranks after `first`, so no pair is tried twice. For solid S, trigger
  // T and solid U in that order, S tries T, T tries U, and U tries nothing.
  std::span<const Tracked*> later = ranked, laterTriggers = triggers;
  std::vector<ColliderPair> pairs;
  for (const Tracked* first : ranked) {
    const bool isTrigger = first->collider->isTrigger;
    later = later.subspan(1);
    if (isTrigger) laterTriggers = laterTriggers.subspan(1);
    for (const Tracked* second : isTrigger ? later : laterTriggers)
      if (Meet(*first, *second)) pairs.push_back({first->collider, second->collider});
  }
  return pairs;
}

OverlapFinder::Tracked& OverlapFinder::Track(Collider& collider, int64_t frame) {
  Tracked& tracked = tracked_[collider.Id()];
  tracked.pieces.clear();
  collider.AppendPieces(collider.GetNode().WorldTransform(), tracked.pieces);
  const Rect bounds = BoundsOf(tracked.pieces);
  // A new collider counts as briskly moved. After that a centre shift of 0.02 renews both frames,
  // one of 0.01 only the second.
  if (!tracked.collider || glm::distance(bounds.Centre(), tracked.bounds.Centre()) > kBriskMove)
    tracked.moved = {frame, frame};
  else if (bounds != tracked.bounds)
    tracked.moved.second = frame;
  tracked.collider = &collider;
  tracked.body = collider.Body();
  tracked.bounds = bounds;
  tracked.seen = frame;
  return tracked;
}

bool OverlapFinder::Meet(const Tracked& a, const Tracked& b) {
  // Two colliders without a body both have null here, so they never meet either.
  if (a.body == b.body || !a.bounds.Overlaps(b.bounds)) return false;
  return std::ranges::any_of(a.pieces, [&](const Convex& ofA) {
    return std::ranges::any_of(b.pieces, [&](const Convex& ofB) { return Overlap(ofA, ofB); });
  });
}

}  // namespace Engine
