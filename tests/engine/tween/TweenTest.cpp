// Tweens on a stepped clock: timing, eases, delays, loops, time modes, kills and lifetimes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"
#include "support/VectorAsserts.h"

namespace {

using dg::Ease;
using dg::Tween;
using dg::Vector3;
namespace Tweens = dg::Tweens;

// Starts single tweens on fresh objects, steps the engine by fixed frames and compares the result
// with values worked out by hand. Frames of 0.1 seconds turn step counts directly into elapsed
// time, so five steps are half of a one second tween. The tests go on from timing and eases to
// pauses, kills, loops, paths, punches and shakes, and they check that handles and targets that
// are already gone do no harm. The final part tweens an object that is not a transform through its
// accessor methods.
constexpr float kTweenDt = 0.1f;

class TweenTest : public dgtest::EngineTest {
 protected:
  dg::Transform* MakeTransform(const Vector3& at = {}) {
    auto* go = dg::GameObject::Create("t");
    go->transform()->SetPosition(at);
    return go->transform();
  }
};

using dgtest::ExpectNear;

TEST_F(TweenTest, MoveFollowsItsEaseAndLandsExactlyOnTime) {
  struct Case {
    Ease ease;
    float atHalf;
  };
  // With a distance of 10, the value at half time is ten times the ease at 0.5. Unset gives 7.5,
  // the curve of OutQuad, so that is what a tween without a chosen ease uses.
  const Case cases[] = {{Ease::Linear, 5}, {Ease::Unset, 7.5f}, {Ease::InQuad, 2.5f}, {Ease::OutCubic, 8.75f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(dg::Easing::Name(c.ease)));
    auto* tr = MakeTransform();
    bool completed = false;
    Tween tw = Tweens::Move(tr, {10, 0, 0}, 1.0f).SetEase(c.ease).OnComplete([&] { completed = true; });
    Step(5, kTweenDt);
    EXPECT_NEAR(tr->position().x, c.atHalf, 1e-3f);
    // Nine frames make 0.9 seconds, so the tween must still be alive; the tenth ends it.
    Step(4, kTweenDt);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tw.IsActive());
    Step(1, kTweenDt);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(tr->position().x, 10);
    EXPECT_FALSE(tw.IsActive());
  }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  auto* tr = MakeTransform();
  int starts = 0;
  Tweens::LocalMove(tr, {0, 4, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
  Step(3, kTweenDt);
  tr->SetLocalPosition({0, 2, 0});  // moved during the delay
  // The fifth frame completes the 0.5 second delay, and OnStart has run by then.
  Step(2, kTweenDt);
  EXPECT_EQ(starts, 1);
  Step(5, kTweenDt);
  // Had the start been read when the tween was made, the path would run from 0 to 4 and y would be
  // 2 here.
  EXPECT_NEAR(tr->localPosition().y, 3, 1e-3f);  // halfway from 2 to 4
}

TEST_F(TweenTest, RotateScaleAndValueTweens) {
  auto* tr = MakeTransform();
  Tweens::Rotate(tr, {0, 90, 0}, 1).SetEase(Ease::Linear);
  Tweens::Scale(tr, 3.0f, 1).SetEase(Ease::Linear);
  float alpha = 1, seen = -1;
  // To takes its start from the getter, here 1, while Value is given both ends and only reports
  // the result.
  Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 1).SetEase(Ease::Linear);
  Tweens::Value(0, 0.95f, 1, [&](float v) { seen = v; }).SetEase(Ease::Linear);
  Step(5, kTweenDt);
  EXPECT_NEAR(tr->eulerAngles().y, 45, 1e-2f);
  // The single number applies to all three axes: halfway from 1 to 3 is 2.
  ExpectNear(tr->localScale(), {2, 2, 2});
  EXPECT_NEAR(alpha, 0.5f, 1e-4f);
  EXPECT_NEAR(seen, 0.475f, 1e-4f);
  Step(5, kTweenDt);
  EXPECT_NEAR(tr->eulerAngles().y, 90, 1e-2f);
  EXPECT_FLOAT_EQ(alpha, 0);
  EXPECT_FLOAT_EQ(seen, 0.95f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
  auto* a = MakeTransform();
  auto* b = MakeTransform();
  dg::Time::SetTimeScale(0);
  Tweens::Move(a, {1, 0, 0}, 0.5f).SetEase(Ease::Linear);
  // SetUpdate(true) puts this tween on real time, so it finishes while the game clock stands
  // still.
  Tweens::Move(b, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
  Step(5, kTweenDt);
  EXPECT_FLOAT_EQ(a->position().x, 0);
  EXPECT_FLOAT_EQ(b->position().x, 1);
  dg::Time::SetTimeScale(2);
  Step(1, kTweenDt);
  // At time scale 2 a 0.1 second frame counts as 0.2 game seconds, which is 0.4 of the 0.5 second
  // move. The stopped frames before it added nothing.
  EXPECT_NEAR(a->position().x, 0.4f, 1e-4f);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
  auto* tr = MakeTransform();
  Tween tw = Tweens::Move(tr, {1, 0, 0}, 1).SetEase(Ease::Linear);
  Step(2, kTweenDt);
  tw.Pause();
  // Frames during a pause do not count: after Play the move goes on from 0.2 and does not catch
  // up.
  Step(5, kTweenDt);
  EXPECT_NEAR(tr->position().x, 0.2f, 1e-4f);
  EXPECT_FALSE(tw.IsPlaying());
  tw.Play();
  Step(3, kTweenDt);
  EXPECT_NEAR(tr->position().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletes) {
  auto* a = MakeTransform();
  auto* b = MakeTransform();
  int completeA = 0, completeB = 0, killedA = 0;
  Tween ta = Tweens::Move(a, {1, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completeA; }).OnKill([&] {
    ++killedA;
  });
  Tween tb = Tweens::Move(b, {1, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completeB; });
  Step(3, kTweenDt);
  ta.Kill();
  // Completing jumps to the end value and calls OnComplete at once, without another frame. A plain
  // kill calls only OnKill and leaves the object where it was.
  tb.Kill(true);
  EXPECT_NEAR(a->position().x, 0.3f, 1e-4f);
  EXPECT_FLOAT_EQ(b->position().x, 1);
  EXPECT_EQ(completeA, 0);
  EXPECT_EQ(killedA, 1);
  EXPECT_EQ(completeB, 1);
  // A stale handle does nothing, even once its pooled state serves another tween.
  Step(1, kTweenDt);
  // Made a frame after both kills, when their pooled state may already be in use again; the two
  // stale calls below must not touch it.
  Tween fresh = Tweens::Move(a, {5, 0, 0}, 1);
  ta.Kill();
  tb.Complete();
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FALSE(ta.IsActive());
}

TEST_F(TweenTest, KillByTargetFindsTransformAndLinkedTweens) {
  auto* tr = MakeTransform();
  auto* other = dg::GameObject::Create("owner");
  float v = 0;
  Tweens::Move(tr, {1, 0, 0}, 1);
  Tweens::Scale(tr, 2.0f, 1);
  // A tween built from a getter and a setter has no object of its own, so the link is what lets
  // Kill find it by target.
  Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1).SetLink(other);
  EXPECT_TRUE(Tweens::IsTweening(tr));
  // Kill returns the number of tweens it ended: the move and the scale, but not the one linked to
  // another object.
  EXPECT_EQ(Tweens::Kill(tr), 2);
  EXPECT_EQ(Tweens::Kill(other, true), 1);
  EXPECT_FLOAT_EQ(v, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TweenOfAFreedObjectIsDroppedSafely) {
  auto* tr = MakeTransform();
  auto* go = tr->gameObject();
  int calls = 0;
  // One counter serves all three callbacks, so any late call shows, whichever it is.
  Tween tw = Tweens::Move(tr, {1, 0, 0}, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] {
    ++calls;
  });
  Step(1, kTweenDt);
  int before = calls;
  dg::GameObject::Destroy(go);
  Step(3, kTweenDt);  // freed at the end of the first of these frames
  EXPECT_FALSE(tw.IsActive());
  // Even a completing kill on a dead handle must not reach the callbacks or the freed transform.
  tw.Kill(true);
  EXPECT_LE(calls, before + 1);  // at most the update of the frame it was destroyed in
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
  auto* a = MakeTransform();
  auto* b = MakeTransform();
  int steps = 0;
  Tweens::LocalMove(a, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(2).OnStepComplete([&] { ++steps; });
  Tween yoyo = Tweens::LocalMove(b, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(-1, dg::LoopType::Yoyo);
  // Both are 0.4 of the way through their second loop. The restarting one counts up from 0 again,
  // while the yoyo runs backwards from 1 and stands at 0.6.
  Step(7, kTweenDt);  // 0.2 into the second loop
  EXPECT_NEAR(a->localPosition().x, 0.4f, 1e-4f);
  EXPECT_NEAR(b->localPosition().x, 0.6f, 1e-4f);
  Step(3, kTweenDt);
  EXPECT_EQ(steps, 2);
  EXPECT_FLOAT_EQ(a->localPosition().x, 1);
  EXPECT_TRUE(yoyo.IsActive());
  // Two yoyo laps end back at the start, and with -1 loops the tween stays active.
  EXPECT_NEAR(b->localPosition().x, 0, 1e-4f);
}

TEST_F(TweenTest, PathMovesAtConstantSpeedAndLooksAhead) {
  auto* tr = MakeTransform();
  const Vector3 points[] = {{3, 0, 0}, {3, 0, 4}};
  // The start point is passed separately from the path points: 3 along x plus 4 along z makes 7.
  EXPECT_FLOAT_EQ(Tweens::PathLength({0, 0, 0}, points), 7);
  Tween tw = Tweens::Path(tr, points, 7).SetEase(Ease::Linear).SetLookAt(0.01f);
  // Seven units in seven seconds is one unit per second on both legs, though their lengths differ.
  // After 2 seconds x is 2; after 5 seconds the first leg is done and z is 2.
  Step(20, kTweenDt);
  ExpectNear(tr->position(), {2, 0, 0});
  ExpectNear(tr->forward(), {1, 0, 0}, 1e-3f);
  EXPECT_FLOAT_EQ(tw.PathLength(), 7);
  Step(30, kTweenDt);
  ExpectNear(tr->position(), {3, 0, 2});
  // The look-ahead point is now on the second leg, so the object faces along z.
  ExpectNear(tr->forward(), {0, 0, 1}, 1e-3f);
  Step(20, kTweenDt);
  ExpectNear(tr->position(), {3, 0, 4});
}

TEST_F(TweenTest, CatmullRomPathPassesThroughItsPoints) {
  auto* tr = MakeTransform({0, 0, 0});
  const Vector3 points[] = {{5, 5, 5}, {10, 0, 10}};
  float len = Tweens::PathLength({0, 0, 0}, points, dg::PathType::CatmullRom, 10);
  // Both straight legs have the length of {5, 5, 5}, about 8.66. The curve must be longer than
  // their sum of about 17.3, but by less than a fifth.
  float chord = 2 * Vector3{5, 5, 5}.magnitude();
  EXPECT_GT(len, chord);
  EXPECT_LT(len, chord * 1.2f);
  Tweens::Path(tr, points, 1, dg::PathType::CatmullRom, 10).SetEase(Ease::Linear);
  Step(5, kTweenDt);
  ExpectNear(tr->position(), {5, 5, 5}, 0.05f);  // symmetric path: the middle point at half length
  Step(5, kTweenDt);
  ExpectNear(tr->position(), {10, 0, 10});
}

TEST_F(TweenTest, PunchAndShakeSettleOnTheStartValue) {
  auto* a = MakeTransform();
  auto* b = MakeTransform();
  float maxA = 1, maxDevB = 0;
  // OnUpdate runs after the new scale is set, so the maximum records the peaks in between, which
  // the final value would hide.
  Tweens::PunchScale(a, {0.5f, 0.5f, 0.5f}, 0.5f, 5).OnUpdate([&] { maxA = std::max(maxA, a->localScale().x); });
  Tweens::ShakeScale(b, 0.5f, 0.2f, 10, 90, true).OnUpdate([&] {
    maxDevB = std::max(maxDevB, (b->localScale() - Vector3::one()).magnitude());
  });
  // Thirty frames of 1/60 make the 0.5 seconds both tweens last.
  for (int i = 0; i < 30; ++i) Step(1, 1.0f / 60);
  EXPECT_GT(maxA, 1.2f);
  // The punch may add at most its own 0.5 to the starting scale of 1.
  EXPECT_LE(maxA, 1.5f);
  EXPECT_GT(maxDevB, 0.05f);
  // Each axis may be off by up to 0.2, so the length of the deviation is at most 0.2 times the
  // square root of 3; the small extra allows for rounding.
  EXPECT_LE(maxDevB, 0.2f * 1.7321f + 1e-4f);
  ExpectNear(a->localScale(), Vector3::one());
  ExpectNear(b->localScale(), Vector3::one());
}

TEST_F(TweenTest, NullTransformLogsAndGivesAnEmptyHandle) {
  // The setters are chained on an empty handle, so each of them has to accept one and do nothing.
  Tween tw = Tweens::Move(nullptr, {1, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([] {});
  EXPECT_FALSE(tw.IsActive());
  tw.Kill();
  EXPECT_TRUE(log.Contains("Tweens::Move: no transform"));
}

TEST_F(TweenTest, DelayedCallWaitsItsTime) {
  int calls = 0;
  Tweens::DelayedCall(0.3f, [&] { ++calls; });
  Step(2, kTweenDt);
  EXPECT_EQ(calls, 0);
  Step(1, kTweenDt);
  EXPECT_EQ(calls, 1);
}

}  // namespace

namespace {

// A stand-in for a canvas group and a filled image: anything with the usual accessors.
class FakeGroup : public dg::Object {
 public:
  // The tween helpers below work through these getter and setter pairs, so a target needs no
  // special base for tweening beyond what this class has.
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  float fillAmount() const { return fill_; }
  void SetFillAmount(float f) { fill_ = f; }
  dg::Color color() const { return color_; }
  void SetColor(dg::Color c) { color_ = c; }

 private:
  // Alpha starts at 1 and fill at 0, so the fade to 0 and the fill to 1 both have a full way to
  // go.
  float alpha_ = 1, fill_ = 0;
  dg::Color color_ = dg::Color::white();
};

TEST_F(TweenTest, FadeFillAndColourOfUiLikeTargets) {
  auto group = std::make_unique<FakeGroup>();
  Tweens::Fade(group.get(), 0.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
  Tweens::FillAmount(group.get(), 1.0f, 1).SetEase(Ease::Linear);
  Tweens::ColorTo(group.get(), dg::Color::black(), 1).SetEase(Ease::Linear);
  dg::Time::SetTimeScale(0);  // windows fade on real time
  Step(5, kTweenDt);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  // Only the fade was set to real time, so the fill has not moved while the game clock was
  // stopped.
  EXPECT_FLOAT_EQ(group->fillAmount(), 0);
  dg::Time::SetTimeScale(1);
  Step(5, kTweenDt);
  EXPECT_NEAR(group->fillAmount(), 0.5f, 1e-4f);
  EXPECT_NEAR(group->color().r, 0.5f, 1e-4f);
  // The fade has already finished, which leaves the fill and the colour.
  EXPECT_EQ(Tweens::Kill(group.get()), 2);
  // A target freed while its tween runs: the tween goes without touching it.
  Tweens::Fade(group.get(), 1.0f, 1);
  // The tween holds no ownership, so this really destroys the target while the fade is still
  // running.
  group.reset();
  Step(2, kTweenDt);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
