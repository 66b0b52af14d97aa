// Camera registration, screen rays, projection both ways, and the camera's matrices.
#include "engine/graphics/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/graphics/RenderWorld.h"
#include "engine/io/JsonValues.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace dg {

// Keeps enabled cameras listed in the render world and converts between screen pixels, world space
// and clip matrices. The main camera is picked by one pass over that list, where >= lets a later
// entry win a tie in depth. The ray and the projection scale by the same half height and aspect in
// opposite directions, so a change to one needs the matching change in the other. A screen side of
// zero falls back to fixed values instead of dividing by it.
Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : Engine::Current().Service<RenderWorld>().cameras())
    if (c->isActiveAndEnabled() && (!best || c->depth >= best->depth)) best = c;
  return best;
}

void Camera::OnEnable() { Engine::Current().Service<RenderWorld>().Add(this); }
void Camera::OnDisable() { Engine::Current().Service<RenderWorld>().Remove(this); }

Ray Camera::ScreenPointToRay(Vector2 p, Vector2 screen) const {
  float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  // Pixels become -1 to 1 across the screen. On 800 by 600, the point (600, 300) gives nx 0.5 and
  // ny 0.
  float nx = screen.x > 0 ? p.x / screen.x * 2 - 1 : 0;
  float ny = screen.y > 0 ? p.y / screen.y * 2 - 1 : 0;
  const Transform* t = transform();
  if (orthographic) {
    // Orthographic rays are parallel, so the point shifts the origin and not the direction. With a
    // half height of 5 and nx 0.5 at 800 by 600, the origin moves 3.33 units right.
    Vector3 origin = t->position() + t->right() * (nx * orthographicSize * aspect) + t->up() * (ny * orthographicSize) +
                     t->forward() * nearClipPlane;
    return {origin, t->forward()};
  }
  float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  Vector3 local{nx * tanHalf * aspect, ny * tanHalf, 1};
  Vector3 dir = t->TransformDirection(local).normalized();
  // Like the engines designers know: the ray starts on the near plane.
  return {t->position() + dir * (nearClipPlane / Vector3::Dot(dir, t->forward())), dir};
}

// A point behind the camera still gets an x and y, mirrored by the negative depth, so test z
// before using them.
Vector3 Camera::WorldToScreenPoint(const Vector3& world, Vector2 screen) const {
  float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  Vector3 local = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
  float nx, ny;
  if (orthographic) {
    nx = local.x / (orthographicSize * aspect);
    ny = local.y / orthographicSize;
  } else {
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // Keeps the division finite for a point level with the camera; the returned z is still the
    // real one.
    float z = std::fabs(local.z) > 1e-6f ? local.z : 1e-6f;
    nx = local.x / (z * tanHalf * aspect);
    ny = local.y / (z * tanHalf);
  }
  return {(nx + 1) * 0.5f * screen.x, (ny + 1) * 0.5f * screen.y, local.z};
}

Matrix4x4 Camera::viewMatrix() const { return Matrix4x4::View(transform()->position(), transform()->rotation()); }

Matrix4x4 Camera::projectionMatrix(float aspect) const {
  return orthographic ? Matrix4x4::Orthographic(orthographicSize, aspect, nearClipPlane, farClipPlane)
                      : Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

void Camera::ReadProperties(const nlohmann::json& j) {
  JsonValues::Read(j, "fieldOfView", fieldOfView);
  JsonValues::Read(j, "orthographic", orthographic);
  JsonValues::Read(j, "orthographicSize", orthographicSize);
  JsonValues::Read(j, "nearClipPlane", nearClipPlane);
  JsonValues::Read(j, "farClipPlane", farClipPlane);
  JsonValues::Read(j, "depth", depth);
  JsonValues::Read(j, "backgroundColor", backgroundColor);
}

}  // namespace dg
