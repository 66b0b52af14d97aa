// Curves and markers: lengths against closed forms, distance queries clamped at both ends,
// rotations along the curve, world pose changes, and markers finding and following curves.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplineCurve.h"
#include "engine/spline/SplineMarker.h"
#include "support/EngineTest.h"

namespace {

using dg::SplineCurve;
using dg::SplineMarker;
using dg::Vector3;

// Builds curves from a few points and compares lengths, positions and directions with values known
// in closed form, then lets markers find a curve and move along it. A curve can be asked by
// distance, in world units, or by fraction, which runs from 0 to 1 over its segments, and several
// tests convert between the two. Points are compared by the length of their difference, so eps is
// a radius around the expected point.
void ExpectNearPoint(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR((a - b).magnitude(), 0, eps) << "(" << a.x << ", " << a.y << ", " << a.z << ")";
}

class SplineTest : public dgtest::EngineTest {
 protected:
  // Makes a new top-level object for the curve. It stands at the origin unscaled, so points double
  // as world positions until a test moves the object or gives it a parent.
  SplineCurve* Curve(std::vector<Vector3> points, bool closed = false, const char* name = "Spline") {
    auto* c = dg::GameObject::Create(name)->AddComponent<SplineCurve>();
    c->SetPoints(std::move(points));
    c->SetClosed(closed);
    return c;
  }
};

TEST_F(SplineTest, StraightCurveMeasuresAndAnswersClampedDistances) {
  // Evenly spaced points on a line: the Catmull-Rom curve is the line itself.
  auto* c = Curve({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
  EXPECT_NEAR(c->Length(), 10, 1e-4f);
  EXPECT_NEAR(c->LengthBetween(0.25f, 0.75f), 5, 1e-4f);
  // The length is signed: swapping the two fractions negates it.
  EXPECT_NEAR(c->LengthBetween(0.75f, 0.25f), -5, 1e-4f);

  struct Case {
    float distance;
    Vector3 expected;
  };
  // The distances -3 and 42 lie outside the curve and answer with its first and last point. The
  // direction is checked there too, so it must stay +Z at the ends.
  const Case cases[] = {{-3, {0, 0, 0}}, {0, {0, 0, 0}},   {2.5f, {0, 0, 2.5f}},
                        {7, {0, 0, 7}},  {10, {0, 0, 10}}, {42, {0, 0, 10}}};
  for (const auto& cs : cases) {
    Vector3 p;
    dg::Quaternion q;
    c->SampleAtDistance(cs.distance, p, q);
    ExpectNearPoint(p, cs.expected);
    ExpectNearPoint(q * Vector3::forward(), {0, 0, 1});
  }
}

TEST_F(SplineTest, CircleLengthMatchesTheClosedForm) {
  const float r = 5;
  std::vector<Vector3> pts;
  // The points lie 15° apart and the last is at 345°. The first is not repeated, because closing
  // the curve adds the segment back to it.
  for (int i = 0; i < 24; ++i) {
    float a = 2 * dg::Mathf::PI * static_cast<float>(i) / 24;
    pts.push_back({r * std::cos(a), 0, r * std::sin(a)});
  }
  auto* c = Curve(pts, true);
  float circumference = 2 * dg::Mathf::PI * r;
  // A Catmull-Rom curve through 24 points comes close to a circle without being one, so the
  // tolerance is 0.2% of about 31.4, roughly 0.06.
  EXPECT_NEAR(c->Length(), circumference, circumference * 2e-3f);
  EXPECT_NEAR(c->LengthBetween(0, 0.5f), circumference / 2, circumference * 2e-3f);
  // A quarter of the way round, the point lies on the circle and the curve runs along it.
  Vector3 p;
  dg::Quaternion q;
  c->SampleAtDistance(circumference / 4, p, q);
  EXPECT_NEAR(p.magnitude(), r, 0.01f);
  ExpectNearPoint(p, {0, 0, r}, 0.05f);
  // The points run from +X towards +Z, so at 90° the curve is heading for -X. The sign checks the
  // direction of travel as well as the tangent.
  ExpectNearPoint(q * Vector3::forward(), {-1, 0, 0}, 0.01f);
}

TEST_F(SplineTest, FollowsItsObjectAndItsPoints) {
  auto* c = Curve({{0, 0, 0}, {10, 0, 0}});
  // Straight segments make the expected lengths plain sums.
  c->SetKind(dg::SplineKind::Linear);
  c->transform()->SetPosition({0, 0, 3});
  c->transform()->SetLocalScale({2, 2, 2});
  // Lengths are in world units: 10 between the local points, doubled by the object's scale.
  EXPECT_NEAR(c->Length(), 20, 1e-4f);
  // The local midpoint (5, 0, 0) is scaled to 10 and then moved by the object's z of 3.
  ExpectNearPoint(c->PointAtFraction(0.5f), {10, 0, 3});
  EXPECT_NEAR(c->FractionAtDistance(5), 0.25f, 1e-5f);
  c->SetPoints({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}});
  EXPECT_NEAR(c->Length(), 14, 1e-4f);
  // Fraction 0.5 of two segments is the middle point, however long the segments are. That point
  // lies 3 * 2 = 6 along the curve, not at half the length, which would be 7.
  EXPECT_NEAR(c->DistanceAtFraction(0.5f), 6, 1e-4f);
}

TEST_F(SplineTest, DegenerateCurvesAnswerWithoutFailing) {
  auto* empty = Curve({});
  auto* single = Curve({{1, 2, 3}});
  EXPECT_EQ(empty->Length(), 0);
  EXPECT_EQ(single->Length(), 0);
  // A curve without length has no ratio to give, so any distance maps to fraction 0.
  EXPECT_EQ(single->FractionAtDistance(5), 0);
  ExpectNearPoint(single->PointAtFraction(0.7f), {1, 2, 3});
  Vector3 p;
  dg::Quaternion q;
  empty->SampleAtDistance(3, p, q);
  ExpectNearPoint(p, {0, 0, 0});
}

TEST_F(SplineTest, MarkersFindTheirCurveAndMoveAlongIt) {
  // The road's layout: Dragon/{Spline/{Follower, StopPoint/{a, b}}, Portal}.
  auto* dragon = dg::GameObject::Create("Dragon");
  auto* curve = Curve({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
  curve->transform()->SetParent(dragon->transform());
  auto* follower = dg::GameObject::Create("Follower", curve->transform())->AddComponent<SplineMarker>();
  auto* portal = dg::GameObject::Create("Portal", dragon->transform())->AddComponent<SplineMarker>();
  portal->SetStartFraction(0.75f);
  auto* stops = dg::GameObject::Create("StopPoint", curve->transform());
  auto* stopA = dg::GameObject::Create("a", stops->transform())->AddComponent<SplineMarker>();
  stopA->ReadProperties(nlohmann::json::parse(R"({"startFraction": 0.25})"));

  // The three markers cover different places in the tree: a direct child of the curve's object, a
  // sibling of it, and a grandchild below StopPoint. None was bound by hand.
  EXPECT_EQ(follower->curve(), curve);
  EXPECT_EQ(portal->curve(), curve);
  EXPECT_EQ(stopA->curve(), curve);
  // The curve is 20 long, so 0.75 gives 15 and the 0.25 read from JSON gives 5.
  EXPECT_NEAR(portal->StartDistance(), 15, 1e-3f);
  EXPECT_NEAR(stopA->StartDistance(), 5, 1e-3f);

  follower->SetDistance(12);
  ExpectNearPoint(follower->transform()->position(), {0, 0, 12});
  ExpectNearPoint(follower->transform()->forward(), {0, 0, 1});
  follower->SetDistance(-1);
  // The stored distance itself is clamped, not just the position made from it.
  EXPECT_EQ(follower->distance(), 0);

  Step();  // markers take their start position when the scene runs
  ExpectNearPoint(portal->transform()->position(), {0, 0, 15});

  auto* lonely = dg::GameObject::Create("Lonely")->AddComponent<SplineMarker>();
  EXPECT_EQ(lonely->curve(), nullptr);
  lonely->SetDistance(3);  // unbound: nothing happens
  lonely->Bind(curve);
  lonely->SetDistance(3);
  ExpectNearPoint(lonely->transform()->position(), {0, 0, 3});
}

TEST_F(SplineTest, ReadsItsSettings) {
  // Made without a GameObject, so reading settings and measuring must work with no transform to
  // ask.
  SplineCurve c;
  c.ReadProperties(
      nlohmann::json::parse(R"({"points": [[0,0,0],[0,0,4]], "closed": false, "kind": "Linear", "resolution": 4})"));
  EXPECT_EQ(c.points().size(), 2u);
  EXPECT_EQ(c.kind(), dg::SplineKind::Linear);
  EXPECT_NEAR(c.Length(), 4, 1e-5f);
  c.ReadProperties(nlohmann::json::parse(R"({"kind": "Bezier"})"));
  EXPECT_TRUE(log.Contains("unknown kind \"Bezier\""));
}

}  // namespace
