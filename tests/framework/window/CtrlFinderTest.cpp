// Finding controls by path: the component on the object or below it, and every missing path
// or component named in the log.
#include "framework/window/CtrlFinder.h"

#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace {

// Checks lookups by a slash-separated path below a root transform. The constructor nests bg,
// btn_ok and label under Win_Test, with a Button on btn_ok and a Text on label. One test follows
// paths that exist; the other expects null and a log entry for each lookup that fails.
class CtrlFinderTest : public dgtest::GameTest {
 protected:
  CtrlFinderTest() {
    root = dg::GameObject::Create("Win_Test");
    auto* bg = dg::GameObject::Create("bg", root->transform());
    auto* btn = dg::GameObject::Create("btn_ok", bg->transform());
    button = btn->AddComponent<dg::Button>();
    auto* label = dg::GameObject::Create("label", btn->transform());
    text = label->AddComponent<dg::Text>();
  }
  dg::GameObject* root = nullptr;
  dg::Button* button = nullptr;
  dg::Text* text = nullptr;
};

TEST_F(CtrlFinderTest, FindsTheComponentOnTheObjectOrBelowIt) {
  EXPECT_EQ(CtrlFinder::Get<dg::Button>(root->transform(), "bg/btn_ok"), button);
  // btn_ok has no Text of its own, so the one on its child label is returned.
  EXPECT_EQ(CtrlFinder::Get<dg::Text>(root->transform(), "bg/btn_ok"), text);
  EXPECT_EQ(CtrlFinder::Go(root->transform(), "bg"), root->transform()->Find("bg")->gameObject());
  // The cut-off word matches both "Control" and "control", the two spellings in the messages
  // below.
  EXPECT_FALSE(log.Contains(dg::LogLevel::Error, "ontrol"));
}

TEST_F(CtrlFinderTest, EachMissingPathOrComponentIsLogged) {
  EXPECT_EQ(CtrlFinder::Get<dg::Button>(root->transform(), "bg/btn_gone"), nullptr);
  EXPECT_EQ(CtrlFinder::Go(root->transform(), "nothing/here"), nullptr);
  EXPECT_EQ(CtrlFinder::Get<dg::Button>(nullptr, "bg"), nullptr);
  // The path exists, but the search does not go upwards: the Button on the parent btn_ok is not
  // returned.
  EXPECT_EQ(CtrlFinder::Get<dg::Button>(root->transform(), "bg/btn_ok/label"), nullptr);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Missing control bg/btn_gone under Win_Test"));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Missing control nothing/here under Win_Test"));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Missing control bg under (none)"));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Control bg/btn_ok/label has no Button"));
}

}  // namespace
