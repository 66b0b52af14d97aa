// The bot's presses: one goes in only once its button is the one a tap would hit, and each
// attempt lays the UI out once however many questions it asks of the layout.
#include "app/autoplay/PressQueue.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "support/EngineTest.h"
#include "support/UiBuilder.h"

namespace {

class PressQueueTest : public dgtest::EngineTest {
 protected:
  PressQueueTest() {
    dg::Canvas* canvas = dgtest::MakeCanvas("Normal", 0);
    button = dgtest::MakeImage("Play", canvas->transform(), {200, 200})->gameObject()->AddComponent<dg::Button>();
    button->AddListener([this] { ++clicks; });
  }
  dg::UiSystem& Ui() { return engine().Service<dg::UiSystem>(); }

  dg::Button* button;
  int clicks = 0;
};

TEST_F(PressQueueTest, EachAttemptLaysTheUiOutOnce) {
  dg::Canvas* cover = dgtest::MakeCanvas("Tips", 2);
  dgtest::MakeImage("Mask", cover->transform(), {400, 400});
  PressQueue presses(600);
  presses.Push([this] { return button; }, 0);

  const uint64_t before = Ui().layoutCount();
  EXPECT_EQ(presses.Step(PressQueue::kPressGap), PressQueue::State::Waiting);  // covered
  EXPECT_EQ(Ui().layoutCount(), before + 1);

  cover->gameObject()->SetActive(false);
  const uint64_t uncovered = Ui().layoutCount();
  EXPECT_EQ(presses.Step(PressQueue::kPressGap + 1), PressQueue::State::Idle);
  EXPECT_EQ(Ui().layoutCount(), uncovered + 1);
  Step();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
