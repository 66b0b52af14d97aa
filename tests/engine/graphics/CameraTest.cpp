// Screen points become rays from the camera, and world points land where the ray says.
#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

using namespace dg;

namespace {

class CameraTest : public dgtest::EngineTest {};

TEST_F(CameraTest, RaysAndScreenPointsAgree) {
  const Vector2 screen{540, 960};
  for (bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->orthographic = ortho;
    cam->fieldOfView = 40;
    cam->transform()->SetPosition({1, 12, -8});
    cam->transform()->SetEulerAngles({55, 10, 0});
    // The centre of the screen looks straight ahead.
    Ray centre = cam->ScreenPointToRay({270, 480}, screen);
    EXPECT_NEAR(Vector3::Angle(centre.direction, cam->transform()->forward()), 0, 1e-3f);
    // A point along any ray maps back to the pixel it came from.
    for (Vector2 px : {Vector2{0, 0}, Vector2{540, 960}, Vector2{100, 700}}) {
      Ray r = cam->ScreenPointToRay(px, screen);
      Vector3 s = cam->WorldToScreenPoint(r.GetPoint(20), screen);
      EXPECT_NEAR(s.x, px.x, 0.05f);
      EXPECT_NEAR(s.y, px.y, 0.05f);
    }
    // The top edge of a perspective view is half the field of view above the axis.
    if (!ortho) {
      Ray top = cam->ScreenPointToRay({270, 960}, screen);
      EXPECT_NEAR(Vector3::Angle(top.direction, cam->transform()->forward()), 20, 1e-2f);
    }
    GameObject::Destroy(cam->gameObject());
    Step();
  }
}

TEST_F(CameraTest, MainIsTheDeepestEnabledCamera) {
  auto* a = GameObject::Create("A")->AddComponent<Camera>();
  auto* b = GameObject::Create("B")->AddComponent<Camera>();
  b->depth = 1;
  EXPECT_EQ(Camera::main(), b);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), a);
}

}  // namespace
