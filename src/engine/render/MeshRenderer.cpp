/*
 * Tints a copy of each part by multiplying vertex colours, so the stored meshes stay unchanged
 * between draws.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace Engine {

void MeshRenderer::Draw(DrawList& list) {
  for (const Part& part : parts) {
    Mesh tinted = part.mesh;
    for (Vertex& vertex : tinted.vertices) vertex.color = vertex.color * part.ownColor.value_or(color);
    list.AddMesh(tinted);
  }
}

}  // namespace Engine
