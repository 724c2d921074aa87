#pragma once

#include "core/Prelude.h"
#include "engine/render/MeshRenderer.h"

// The colours that a mesh renderer's parts have of their own.
namespace Tolvan::MeshUtil {

inline MeshRenderer* GetRenderer(const Node& g) { return g.Get<MeshRenderer>(); }
// Colours the parts from `index` on, and stops at one that has the colour already. Does nothing for null.
void ChangeMaterialColor(MeshRenderer* rd, Color color, size_t index);
inline void ChangeMaterialColor(const Node& g, Color color) { ChangeMaterialColor(GetRenderer(g), color, 0); }
// Of the first part that has one; transparent black if none has.
Color GetMaterialColor(const Node& g);

}  // namespace Tolvan::MeshUtil
