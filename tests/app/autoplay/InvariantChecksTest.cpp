// The monkey's rules on a real battle: each broken one is named, and a level played by the
// rules breaks none.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "app/autoplay/InvariantChecks.h"
#include "battle/BattleTest.h"
#include "framework/state/DragonHold.h"
#include "framework/window/WindowMgr.h"
#include "ui/PauseWindow.h"

namespace {

struct RuleCase {
  const char* name;
  const char* rule;
  // Receives the same checker that watches the level, so a case can either report events to it or
  // change the game's state behind its back.
  std::function<void(InvariantChecks&)> breakIt;  // runs once the level is built
};
// GoogleTest finds this by argument type and prints the case's name in failures instead of its raw
// bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// Only the TEST_P tests have a parameter; a TEST_F on this fixture must not call GetParam().
class InvariantChecksTest : public dgtest::BattleTest, public testing::WithParamInterface<RuleCase> {
 protected:
  // Steps up to `seconds`, checking after every frame; the first failure.
  std::optional<InvariantChecks::Failure> Watch(InvariantChecks& checks, float seconds) {
    // Seconds become frames at 60 a second, so 8 seconds is 480 steps at most. The watch ends at
    // the first failure.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Step();
      if (auto f = checks.Check()) return f;
    }
    return std::nullopt;
  }
};

TEST_F(InvariantChecksTest, APlainLevelBreaksNoRule) {
  Boot(0);
  InvariantChecks checks;
  checks.OnLevelBuilt();
  auto f = Watch(checks, 8);
  // The message reads `f` only when the expectation fails, which is exactly when it holds a value.
  EXPECT_FALSE(f) << f->rule << ": " << f->detail;
}

TEST_P(InvariantChecksTest, EachBrokenRuleIsNamed) {
  const RuleCase& c = GetParam();
  Boot(0);
  InvariantChecks checks;
  checks.OnLevelBuilt();
  // A clean second first shows that the failure found later comes from breakIt and not from the
  // start of the level.
  ASSERT_FALSE(Watch(checks, 1));
  c.breakIt(checks);
  // Eight seconds must outlast the slowest rule, since an end that never comes can only be noticed
  // after a wait.
  auto f = Watch(checks, 8);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->rule, c.rule) << f->detail;
}

// Two cases share kDragonsStop because the rule works both ways: dragons may not move under an
// open window, nor stand still with none. The names become test names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, InvariantChecksTest,
                         testing::Values(RuleCase{"TwoEnds", InvariantChecks::kEndsOnce,
                                                  [](InvariantChecks& checks) {
                                                    // The level is marked as over first, so that the
                                                    // second end report is the only thing wrong.
                                                    LevelMgr::IsOver = true;
                                                    checks.OnLevelOver(false);
                                                    checks.OnLevelOver(true);
                                                  }},
                                         RuleCase{"AnEndThatNeverComes", InvariantChecks::kEndsInTime,
                                                  [](InvariantChecks&) { LevelMgr::IsOver = true; }},
                                         RuleCase{"DragonsMovingUnderThePause", InvariantChecks::kDragonsStop,
                                                  [](InvariantChecks&) {
                                                    WindowMgr::Instance().OpenWindow<PauseWindow>(true);
                                                    // The window stays open while its hold is dropped.
                                                    // The string has to match the name under which the
                                                    // window holds the dragons.
                                                    DragonHold::Release(
                                                        "PauseWindow");  // as if something forgot the pause
                                                  }},
                                         RuleCase{"DragonsStandingWithNothingUp", InvariantChecks::kDragonsStop,
                                                  [](InvariantChecks&) { DragonHold::Hold("Forgotten"); }}),
                         [](const testing::TestParamInfo<RuleCase>& i) { return std::string(i.param.name); });

}  // namespace
