// The battle's scenery at every window shape from 9:21 to 21:9: the ground reaches every edge
// of the screen, and a wide screen shows scenery on both sides of the board.
#include <gtest/gtest.h>

#include <string>

#include "battle/CameraCtrl.h"
#include "battle/CastleView.h"
#include "battle/CastleViewMgr.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "ui/ScreensTest.h"

namespace {

class BattleSceneryTest : public dgtest::ScreensTest, public ::testing::WithParamInterface<dg::Vector2> {
 protected:
  dg::GameObject* StartLevel(int level) {
    engine().Service<dg::UiSystem>().SetScreenSize(GetParam());
    Boot(level);
    if (GameStateMgr::Instance().curState != GameState::Battle) GameStateMgr::Instance().SwitchState(GameState::Battle);
    Step();
    return CastleViewMgr::Instance().castleView->MapGo;
  }
};

TEST_P(BattleSceneryTest, GroundFillsTheScreenAndWideScreensShowSceneryBesideTheBoard) {
  const dg::Vector2 screen = GetParam();
  // One level of each background: meadow, desert, snowfield.
  for (int level : {0, 4, 7}) {
    SCOPED_TRACE("level " + std::to_string(level));
    if (level) Restart();
    dg::GameObject* bg = StartLevel(level);
    ASSERT_NE(bg, nullptr);
    dg::Camera* cam = CameraCtrl::Instance()->castle_camera;
    ASSERT_NE(cam, nullptr);
    dg::Transform* ground = bg->transform()->Find("ground");
    ASSERT_NE(ground, nullptr);
    const dg::MeshDesc& mesh = ground->gameObject()->GetComponent<dg::MeshRenderer>()->mesh;
    const dg::Vector3 at = ground->position(), scale = ground->lossyScale();
    const float top = at.y + mesh.size.y * scale.y / 2;
    const float halfX = mesh.size.x * scale.x / 2, halfZ = mesh.size.z * scale.z / 2;

    // Every point of a grid over the screen, corners included, looks down onto the ground.
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; j <= 4; ++j) {
        const dg::Vector2 p{screen.x * static_cast<float>(i) / 4, screen.y * static_cast<float>(j) / 4};
        const dg::Ray ray = cam->ScreenPointToRay(p, screen);
        ASSERT_LT(ray.direction.y, 0) << "sky at " << p.x << "," << p.y;
        const float t = (top - ray.origin.y) / ray.direction.y;
        const dg::Vector3 hit = ray.origin + ray.direction * t;
        EXPECT_LE(std::abs(hit.x - at.x), halfX) << "past the ground's side at " << p.x << "," << p.y;
        EXPECT_LE(std::abs(hit.z - at.z), halfZ) << "past the ground's end at " << p.x << "," << p.y;
      }

    if (screen.x <= screen.y) continue;
    // Trees and rocks stand in the margins either side of the board.
    int left = 0, right = 0;
    for (int k = 0; k < bg->transform()->childCount(); ++k) {
      dg::Transform* t = bg->transform()->GetChild(k);
      const std::string& name = t->gameObject()->name();
      if (name.rfind("tree", 0) != 0 && name.rfind("rock", 0) != 0) continue;
      const dg::Vector3 s = cam->WorldToScreenPoint(t->position(), screen);
      if (s.z <= 0 || s.y < 0 || s.y > screen.y) continue;
      if (s.x >= 0 && s.x < screen.x * 0.3f) ++left;
      if (s.x > screen.x * 0.7f && s.x <= screen.x) ++right;
    }
    EXPECT_GE(left, 3);
    EXPECT_GE(right, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BattleSceneryTest,
                         ::testing::Values(dg::Vector2{1080, 2520}, dg::Vector2{540, 960}, dg::Vector2{1080, 2400},
                                           dg::Vector2{1920, 1080}, dg::Vector2{2520, 1080}),
                         [](const ::testing::TestParamInfo<dg::Vector2>& info) {
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
