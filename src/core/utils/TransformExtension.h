/*
 * Reads or writes a single coordinate of a node's position. A node takes its position only as a
 * whole vector here, so each setter reads the other coordinate in the same space and writes the
 * pair back.
 */
#pragma once

#include "core/Prelude.h"

// One axis of a node's local or world position.
namespace Tolvan::TransformExtension {

inline float GetLocalPosX(const Node& node) { return node.LocalPosition().x; }
inline float GetLocalPosY(const Node& node) { return node.LocalPosition().y; }
inline void SetLocalPosX(Node& node, float x) { node.SetLocalPosition({x, GetLocalPosY(node)}); }
inline void SetLocalPosY(Node& node, float y) { node.SetLocalPosition({GetLocalPosX(node), y}); }

inline float GetPosX(const Node& node) { return node.Position().x; }
inline float GetPosY(const Node& node) { return node.Position().y; }
inline void SetPosX(Node& node, float x) { node.SetPosition({x, GetPosY(node)}); }
inline void SetPosY(Node& node, float y) { node.SetPosition({GetPosX(node), y}); }

}  // namespace Tolvan::TransformExtension
