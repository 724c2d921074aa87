/*
 * Works out whether new draw content merely extends what a texture already holds, so that the
 * renderer can draw the tail on top of it.
 */
#include "engine/render/StillLayer.h"

#include <algorithm>

namespace Engine {

REGISTER_COMPONENT(StillLayer);

void StillLayer::Describe(ClassInfo& info) { Component::Describe(info); }

std::optional<DrawList::Content> StillLayer::Added(const DrawList::Content& before, const DrawList::Content& now) {
  const auto startsWith = [](const auto& whole, const auto& start) {
    return whole.size() > start.size() && std::equal(start.begin(), start.end(), whole.begin());
  };
  // An empty `before` leaves nothing to build on. Commands, vertices and indices must all have
  // grown behind an unchanged start; anything else needs a full redraw.
  if (before.commands.empty() || now.size != before.size || now.background != before.background ||
      !startsWith(now.commands, before.commands) || !startsWith(now.vertices, before.vertices) ||
      !(now.indices.size() > before.indices.size() &&
        std::equal(before.indices.begin(), before.indices.end(), now.indices.begin())))
    return std::nullopt;

  const auto firstVertex = static_cast<uint32_t>(before.vertices.size());
  const auto firstIndex = static_cast<uint32_t>(before.indices.size());
  DrawList::Content added{.size = now.size, .background = now.background};
  for (auto command = now.commands.begin() + std::ssize(before.commands); command != now.commands.end(); ++command) {
    // A mask's stencil would need the texture's earlier state.
    if (command->stencil != DrawList::Stencil::Test || command->clip.stencilDepth != 0) return std::nullopt;
    added.commands.push_back(*command);
    // After 40 earlier vertices, a command that began at 44 begins at 4 here. Indices count from
    // their command's first vertex, so they are copied unchanged.
    added.commands.back().firstVertex -= firstVertex;
    added.commands.back().firstIndex -= firstIndex;
  }
  added.vertices.assign(now.vertices.begin() + firstVertex, now.vertices.end());
  added.indices.assign(now.indices.begin() + firstIndex, now.indices.end());
  return added;
}

}  // namespace Engine
