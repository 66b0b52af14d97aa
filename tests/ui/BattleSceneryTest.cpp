// The battle's scenery: at every window shape from 9:21 to 21:9 the ground reaches every edge of
// the screen and a wide screen shows scenery on both sides of the board; in every palette the
// road stands apart from the ground.
#include <gtest/gtest.h>

#include <cmath>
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

// Relative luminance of an sRGB colour, and the contrast ratio of two.
float Luminance(dg::Color c) {
  auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
float Contrast(dg::Color a, dg::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

class RoadContrastTest : public dgtest::ScreensTest {};

// The road as built in a level of each background: its stones differ from the ground and from
// the clearing under the board by at least 3:1, and their kerb is darker still.
TEST_F(RoadContrastTest, EveryPalettesRoadStandsApartFromItsGround) {
  for (int level : {0, 4, 7}) {
    SCOPED_TRACE("level " + std::to_string(level));
    if (level) Restart();
    Boot(level);
    if (GameStateMgr::Instance().curState != GameState::Battle) GameStateMgr::Instance().SwitchState(GameState::Battle);
    Step(2);
    dg::GameObject* bg = CastleViewMgr::Instance().castleView->MapGo;
    ASSERT_NE(bg, nullptr);
    auto colour = [](dg::Transform* t) { return t->gameObject()->GetComponent<dg::MeshRenderer>()->material.color; };
    const dg::Color ground = colour(bg->transform()->Find("ground"));
    const dg::Color clearing = colour(bg->transform()->Find("near"));
    dg::Transform* stones = nullptr;
    for (int i = 0; i < bg->transform()->parent()->childCount() && !stones; ++i) {
      dg::Transform* t = bg->transform()->parent()->GetChild(i);
      if (t->gameObject()->activeInHierarchy()) stones = t->Find("RoadMesh");
    }
    ASSERT_NE(stones, nullptr);
    int tiles = 0, kerbs = 0;
    float darkestStone = 1, brightestKerb = 0;
    for (int i = 0; i < stones->childCount(); ++i) {
      dg::Transform* piece = stones->GetChild(i);
      const std::string& name = piece->gameObject()->name();
      const dg::Color c = colour(piece);
      if (name[0] == 't') {
        ++tiles;
        darkestStone = std::min(darkestStone, Luminance(c));
        EXPECT_GE(Contrast(c, ground), 3.0f) << name << " on the ground";
        EXPECT_GE(Contrast(c, clearing), 3.0f) << name << " on the clearing";
      } else if (name[0] == 'k') {
        ++kerbs;
        brightestKerb = std::max(brightestKerb, Luminance(c));
      }
    }
    EXPECT_LT(brightestKerb, darkestStone) << "the kerb is not darker than the road";
    EXPECT_GT(tiles, 0);
    EXPECT_GT(kerbs, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BattleSceneryTest,
                         ::testing::Values(dg::Vector2{1080, 2520}, dg::Vector2{540, 960}, dg::Vector2{1080, 2400},
                                           dg::Vector2{1920, 1080}, dg::Vector2{2520, 1080}),
                         [](const ::testing::TestParamInfo<dg::Vector2>& test) {
                           return std::to_string(static_cast<int>(test.param.x)) + "x" +
                                  std::to_string(static_cast<int>(test.param.y));
                         });

}  // namespace
