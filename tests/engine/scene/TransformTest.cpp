// World/local round trips, parenting with and without keeping the world pose, and Find.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/VectorAsserts.h"

using dg::GameObject;
using dg::Quaternion;
using dg::Vector3;

namespace {
using dgtest::ExpectNear;

// Checks the arithmetic between local and world poses on small trees whose results can be worked
// out by hand, then how reparenting, lookup by path and sibling order behave. The poses use
// quarter and half turns, so a wrong order of scale, rotation and translation shows up as a
// swapped axis or sign.
class TransformTest : public dgtest::EngineTest {};
}  // namespace

TEST_F(TransformTest, ChildWorldPoseFollowsParent) {
  auto* parent = GameObject::Create("parent");
  parent->transform()->SetLocalPosition({1, 0, 2});
  parent->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  parent->transform()->SetLocalScale({2, 2, 2});
  auto* child = GameObject::Create("child", parent->transform());
  child->transform()->SetLocalPosition({0, 0, 1});

  // Local +Z of a parent turned 90° about Y points along world +X; scale 2 doubles the offset.
  ExpectNear(child->transform()->position(), {3, 0, 2});
  ExpectNear(child->transform()->forward(), {1, 0, 0});

  child->transform()->SetPosition({1, 4, 0});
  ExpectNear(child->transform()->position(), {1, 4, 0});
  // The offset from the parent at (1, 0, 2) is (0, 4, -2). Undoing the 90° turn gives (2, 4, 0)
  // and halving for the scale gives (1, 2, 0).
  ExpectNear(parent->transform()->InverseTransformPoint({1, 4, 0}), child->transform()->localPosition());

  // Moving the parent moves the child (cached world values are refreshed).
  uint32_t before = child->transform()->worldVersion();
  parent->transform()->SetLocalPosition({0, 0, 0});
  EXPECT_NE(child->transform()->worldVersion(), before);
  // The local position is still (1, 2, 0), scaled to (2, 4, 0) and turned to (0, 4, -2), now added
  // to a parent at the origin.
  ExpectNear(child->transform()->position(), {0, 4, -2});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocal) {
  auto* a = GameObject::Create("a");
  a->transform()->SetPosition({10, 0, 0});
  a->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
  auto* b = GameObject::Create("b");
  b->transform()->SetPosition({11, 1, 0});

  b->transform()->SetParent(a->transform(), true);
  ExpectNear(b->transform()->position(), {11, 1, 0});
  // The world offset (1, 1, 0) seen from a parent turned 180° about Y has its x negated.
  ExpectNear(b->transform()->localPosition(), {-1, 1, 0});

  auto* c = GameObject::Create("c");
  c->transform()->SetLocalPosition({1, 0, 0});
  c->transform()->SetParent(a->transform(), false);
  ExpectNear(c->transform()->localPosition(), {1, 0, 0});
  // The kept local (1, 0, 0) turns into (-1, 0, 0) in the world, and 10 - 1 = 9.
  ExpectNear(c->transform()->position(), {9, 0, 0});

  // A transform cannot go below its own descendant.
  a->transform()->SetParent(b->transform());
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "cannot become a child"));
}

TEST_F(TransformTest, FindAndSiblingOrder) {
  auto* root = GameObject::Create("Root");
  auto* bg = GameObject::Create("bg", root->transform());
  auto* btn = GameObject::Create("btn_close", bg->transform());
  auto* other = GameObject::Create("other", root->transform());
  bg->SetActive(false);

  EXPECT_EQ(root->transform()->Find("bg/btn_close"), btn->transform());  // inactive included
  EXPECT_EQ(root->transform()->Find("bg/missing"), nullptr);
  EXPECT_EQ(GameObject::Find("Root/bg/btn_close"), nullptr);  // global find wants active objects
  bg->SetActive(true);
  EXPECT_EQ(GameObject::Find("Root/bg/btn_close"), btn);
  EXPECT_EQ(GameObject::Find("btn_close"), btn);

  EXPECT_EQ(other->transform()->GetSiblingIndex(), 1);
  // Moving this one to index 0 pushes bg from 0 to 1.
  other->transform()->SetAsFirstSibling();
  EXPECT_EQ(root->transform()->GetChild(0), other->transform());
  EXPECT_EQ(bg->transform()->GetSiblingIndex(), 1);
}
