// Sequences: placement of appended, joined and inserted tweens, intervals, callbacks in time
// order, the whole-timeline ease, nesting rules and kills.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

using dg::Ease;
using dg::Sequence;
using dg::Vector3;
namespace Tweens = dg::Tweens;

// Builds sequences, steps the engine clock by fixed frames and compares positions and the order of
// callbacks with values worked out by hand. The fixture's Note() makes callbacks that append a
// name to events, so one list shows what ran and in which order. Later tests end sequences early,
// from outside, from their own callback or within their first update, and check that their tweens
// stop and that pooled slots are not handed out twice. The rest cover nesting rules and looping on
// unscaled time.
constexpr float kDt = 0.1f;

class SequenceTest : public dgtest::EngineTest {
 protected:
  // Member initialisers run after the EngineTest base is constructed, so the engine is there to
  // create the object.
  dg::Transform* tr = dg::GameObject::Create("box")->transform();
  std::vector<std::string> events;
  auto Note(std::string what) {
    // The name is copied into the callback, but this is a plain pointer, so the callbacks must not
    // outlive the fixture.
    return [this, what] { events.push_back(what); };
  }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksRunInTimeOrder) {
  float v = 0;
  Sequence seq = Tweens::NewSequence();
  // On the timeline the move takes 0 to 0.5, and the joined scale starts with it and ends at 0.3.
  // The callback sits at 0.5, the interval runs to 0.7 and the second move to 1.2. The inserted
  // tween covers 0.1 to 0.3 and, lying inside, adds no length.
  seq.Append(Tweens::Move(tr, {1, 0, 0}, 0.5f)
                 .SetEase(Ease::Linear)
                 .OnStart(Note("move start"))
                 .OnComplete(Note("move end")))
      .Join(Tweens::Scale(tr, 2.0f, 0.3f).SetEase(Ease::Linear).OnComplete(Note("scale end")))
      .AppendCallback(Note("after move"))
      .AppendInterval(0.2f)
      .Append(Tweens::Move(tr, {1, 0, 1}, 0.5f).SetEase(Ease::Linear).OnStart(Note("back start")))
      .Insert(0.1f, Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.2f).OnComplete(Note("value end")))
      .InsertCallback(0.0f, Note("at zero"))
      .OnComplete(Note("done"));
  EXPECT_FLOAT_EQ(seq.Duration(), 1.2f);

  Step(1, kDt);
  // Both are due at time 0; the move was added first, so its start comes first.
  EXPECT_EQ(events, (std::vector<std::string>{"move start", "at zero"}));
  Step(3, kDt);  // 0.4
  // 0.4 of a 0.5 second linear move is 0.8 of the way.
  EXPECT_NEAR(tr->position().x, 0.8f, 1e-4f);
  EXPECT_FLOAT_EQ(tr->localScale().x, 2);
  EXPECT_FLOAT_EQ(v, 1);
  Step(2, kDt);  // 0.6: inside the interval
  // The scale and the value tween both end at 0.3, and the move's end and the callback both fall
  // at 0.5. Items due at the same time run in the order they were added.
  EXPECT_EQ(events,
            (std::vector<std::string>{"move start", "at zero", "scale end", "value end", "move end", "after move"}));
  Step(3, kDt);  // 0.9: the second move has started from where the first ended
  // The second move began at 0.7, so at 0.9 it has run 0.2 of its 0.5 seconds: z is 0.4.
  EXPECT_NEAR(tr->position().z, 0.4f, 1e-4f);
  Step(3, kDt);
  EXPECT_EQ(events.back(), "done");
  EXPECT_FALSE(seq.IsActive());
  EXPECT_FLOAT_EQ(tr->position().z, 1);
}

TEST_F(SequenceTest, ManyItemsPassedInOneFrameStillRunInOrder) {
  Sequence seq = Tweens::NewSequence();
  seq.Append(Tweens::LocalMove(tr, {1, 0, 0}, 0.1f).OnComplete(Note("a")))
      .AppendCallback(Note("b"))
      .Append(Tweens::LocalMove(tr, {2, 0, 0}, 0.1f).OnStart(Note("c start")).OnComplete(Note("c")))
      .AppendCallback(Note("d"));
  // One frame of a full second passes the whole 0.2 second timeline, so every start and end must
  // be worked off in turn, not only the last.
  Step(1, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "c start", "c", "d"}));
  EXPECT_FLOAT_EQ(tr->localPosition().x, 2);
}

TEST_F(SequenceTest, EaseAppliesToTheWholeTimeline) {
  Sequence seq = Tweens::NewSequence();
  seq.Append(Tweens::Move(tr, {10, 0, 0}, 1).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
  Step(5, kDt);
  // Half the time under InQuad is a quarter of the timeline. The move inside is linear, so x is
  // 2.5.
  EXPECT_NEAR(tr->position().x, 2.5f, 1e-3f);
}

TEST_F(SequenceTest, KillingTheSequenceStopsItsChildrenAndCompletionReachesTheEnd) {
  Sequence a = Tweens::NewSequence();
  auto* other = dg::GameObject::Create("other")->transform();
  a.Append(Tweens::Move(tr, {1, 0, 0}, 1).SetEase(Ease::Linear)).AppendCallback(Note("a end"));
  Sequence b = Tweens::NewSequence();
  b.Append(Tweens::Move(other, {1, 0, 0}, 1)).Append(Tweens::Move(other, {2, 0, 0}, 1)).AppendCallback(Note("b end"));
  Step(3, kDt);
  a.Kill();
  // Completing jumps over the rest of both moves, so the second one's end value stands and the
  // final callback still runs.
  b.Kill(true);
  // These frames would show a child that kept running after its sequence was killed: x must still
  // be the 0.3 it had reached.
  Step(5, kDt);
  EXPECT_NEAR(tr->position().x, 0.3f, 1e-4f);
  EXPECT_FLOAT_EQ(other->position().x, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"b end"}));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// A sequence that ends in the frame it was built (killed at once, or a bump so short that it
// is over in its first update) gives its children's slots back once: every tween made
// afterwards has a slot of its own and runs.
struct EndsAtOnceCase {
  const char* name;
  float stepSeconds;  // of each of the two moves
  // Kill right after building, before any frame; otherwise the sequence runs out by itself.
  bool kill;
};
// Lets GoogleTest print the case by its name in messages, instead of as raw bytes.
void PrintTo(const EndsAtOnceCase& c, std::ostream* os) { *os << c.name; }

class SequenceEndsAtOnceTest : public SequenceTest, public testing::WithParamInterface<EndsAtOnceCase> {};

TEST_P(SequenceEndsAtOnceTest, FreesEachSlotOnce) {
  const EndsAtOnceCase& c = GetParam();
  // A slot given back twice would later serve two tweens at once; several rounds give such a fault
  // more chances to show.
  for (int round = 0; round < 3; ++round) {
    Sequence seq = Tweens::NewSequence();
    // With 0.01 seconds per move the whole sequence lasts 0.02, well inside the single 0.1 step
    // below.
    seq.Append(Tweens::Move(tr, {1, 0, 0}, c.stepSeconds)).Append(Tweens::LocalMove(tr, {}, c.stepSeconds));
    if (c.kill) seq.Kill();
    Step(1, kDt);
    EXPECT_FALSE(seq.IsActive());
  }
  // Shakes and moves, each on an object of its own.
  std::vector<dg::Transform*> objects;
  std::vector<dg::Tween> made;
  for (int i = 0; i < 6; ++i) {
    objects.push_back(dg::GameObject::Create("o" + std::to_string(i))->transform());
    made.push_back(i % 2 ? Tweens::ShakeScale(objects.back(), 0.5f, 0.2f)
                         : Tweens::Move(objects.back(), {0, 0, 5}, 0.5f));
  }
  // Compares each pair once; equal handles would mean two live tweens on one slot.
  for (size_t i = 0; i < made.size(); ++i)
    for (size_t j = i + 1; j < made.size(); ++j)
      EXPECT_FALSE(made[i] == made[j]) << i << " and " << j << " share a slot";
  Sequence later = Tweens::NewSequence();
  later.Append(Tweens::Move(tr, {2, 0, 0}, 0.2f));
  // A slot that still counted as nested or started would make the new sequence reject its fresh
  // tween with this message.
  EXPECT_FALSE(log.Contains("Sequence: a tween can be added once"));
  // 0.8 seconds outlasts the 0.5 second tweens and the 0.2 second sequence, so all of them must
  // have finished below.
  Step(8, kDt);
  for (size_t i = 0; i < objects.size(); ++i) {
    // Shakes sit at the odd indices and settle back on scale 1; moves sit at the even ones and end
    // at z 5.
    if (i % 2) EXPECT_FLOAT_EQ(objects[i]->localScale().x, 1) << i;
    else EXPECT_FLOAT_EQ(objects[i]->position().z, 5) << i;
  }
  EXPECT_FLOAT_EQ(tr->position().x, 2);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The last argument names the tests after their case; GoogleTest needs these names to be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, SequenceEndsAtOnceTest,
                         testing::Values(EndsAtOnceCase{"KilledBeforeItRan", 0.2f, true},
                                         EndsAtOnceCase{"OverInItsFirstUpdate", 0.01f, false}),
                         [](const testing::TestParamInfo<EndsAtOnceCase>& i) { return std::string(i.param.name); });

TEST_F(SequenceTest, CallbackMayKillItsOwnSequence) {
  Sequence seq = Tweens::NewSequence();
  // seq is captured by reference, so the callback kills the very sequence that is calling it. The
  // rest of the callback still runs, but the move after it must never start.
  seq.AppendCallback([&] {
       seq.Kill();
       events.push_back("killed");
     })
      .Append(Tweens::Move(tr, {1, 0, 0}, 0.1f).OnStart(Note("never")));
  Step(3, kDt);
  EXPECT_EQ(events, (std::vector<std::string>{"killed"}));
  EXPECT_FLOAT_EQ(tr->position().x, 0);
}

TEST_F(SequenceTest, NestingRulesAreEnforced) {
  auto running = Tweens::Move(tr, {1, 0, 0}, 1);
  // One frame is enough to start the tween, and a started tween may no longer be added to a
  // sequence.
  Step(1, kDt);
  Sequence seq = Tweens::NewSequence();
  seq.Append(running);  // already started
  EXPECT_TRUE(log.Contains("Sequence: a tween can be added once"));
  auto child = Tweens::Scale(tr, 2.0f, 1);
  seq.Append(child);
  Sequence second = Tweens::NewSequence();
  second.Append(child);  // already nested
  // A refused tween adds no length either.
  EXPECT_FLOAT_EQ(second.Duration(), 0);
  child.Kill();  // nested tweens belong to their sequence
  // Kill on a nested tween is ignored and logged; only its sequence may end it.
  EXPECT_TRUE(child.IsActive());
  EXPECT_TRUE(log.Contains("killed with its sequence"));
}

TEST_F(SequenceTest, UnscaledSequenceAndLoopsReplayCallbacks) {
  dg::Time::SetTimeScale(0);
  int laps = 0;
  Sequence seq = Tweens::NewSequence();
  // Three laps of 0.25 end at 0.75, within the one second stepped. Laps end in the middle of a
  // frame, and the callback on the very end of each must still run exactly once per lap.
  // SetUpdate(true) keeps it going at time scale 0.
  seq.AppendInterval(0.25f).AppendCallback([&] { ++laps; }).SetLoops(3).SetUpdate(true);
  Step(10, kDt);
  EXPECT_EQ(laps, 3);
  EXPECT_FALSE(seq.IsActive());
}

}  // namespace
