#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

// While enabled, rewrites each mesh that the graphics of its node draw.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) const = 0;
};

}  // namespace Engine
