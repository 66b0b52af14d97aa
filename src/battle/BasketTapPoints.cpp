// The drawn box's faces in the box's own frame, carried into the world by its transform.
#include "battle/BasketTapPoints.h"

#include "battle/BasketView.h"
#include "engine/scene/Transform.h"
#include "levelmodel/map/BattleLayout.h"

BasketTapPoints TapPointsOf(const BasketView& basket, const dg::Vector3& eye) {
  const dg::Transform& box = *basket.BoxTr;
  constexpr float h = BattleLayout::kBasketWallHeight;
  constexpr float half = BattleLayout::kBasketWidth * 0.5f;
  BasketTapPoints points;
  points.top = box.TransformPoint({0, h, 0});
  // Of the four walls, the one the eye looks at most squarely.
  const dg::Vector3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  float best = -1e30f;
  for (const dg::Vector3& n : normals) {
    const dg::Vector3 centre = box.TransformPoint(n * half + dg::Vector3{0, h * 0.5f, 0});
    const dg::Vector3 toEye = (eye - centre).normalized();
    const float facing = dg::Vector3::Dot(box.TransformDirection(n), toEye);
    if (facing > best) {
      best = facing;
      points.side = centre;
    }
  }
  return points;
}
