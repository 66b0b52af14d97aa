// A camera: where the scene is seen from (perspective with a vertical field of view, or
// orthographic with a half height), and the ray under a screen point.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace dg {

class Camera : public Component {
  DG_COMPONENT(Camera)
 public:
  float fieldOfView = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;  // half the visible height
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // Cameras draw in ascending depth; the deepest enabled one is the main camera.
  float depth = 0;
  bool clearColor = true;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

  // The enabled camera with the highest depth (the last enabled one on ties), or null.
  static Camera* main();

  // A ray from the camera through a screen point (pixels, origin bottom-left).
  Ray ScreenPointToRay(Vector2 screenPos, Vector2 screenSize) const;
  // Screen pixels of a world point; z is the distance along the camera's forward axis.
  Vector3 WorldToScreenPoint(const Vector3& world, Vector2 screenSize) const;

  Matrix4x4 viewMatrix() const;
  Matrix4x4 projectionMatrix(float aspect) const;

  void ReadProperties(const nlohmann::json& j) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace dg
