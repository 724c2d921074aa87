/*
 * Enters the camera with the renderer and the end-of-frame phase on creation, and works out its
 * view afresh at each call.
 */
#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"

namespace Engine {

REGISTER_COMPONENT(Camera);

void Camera::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("orthographicSize", &Camera::orthographicSize);
  info.Field("background", &Camera::background);
  info.Field("layers", &Camera::layers);
  info.Field("targetTexture", &Camera::targetTexture);
}

void Camera::OnCreate() {
  Service<Renderer>().AddCamera(*this);
  World::Current().On(Phase::EndOfFrame, {this, &Camera::EndFrame});
}

void Camera::EndFrame() {
  if (IsRunning()) onEndOfRendering();
}

Transform Camera::View() const {
  // Here neither the node nor orthographicSize plays a part.
  if (!targetTexture) return Transform::From(kCanvasSize / 2.f, 0, Vec2{kCanvasUnitsPerWorldUnit});
  const Vec2 halfSize = targetTexture->Size() / 2.f;
  // A size of 5 on a texture 200 texels high gives 5 / 100 = 0.05 units per texel.
  const Vec2 worldUnitsPerTexel{orthographicSize / halfSize.y};
  return Transform{.origin = halfSize} *
         Transform::From(GetNode().Position(), GetNode().WorldAngle(), worldUnitsPerTexel).Inverse();
}

}  // namespace Engine
