// Visiting the levels of a monkey run, its lines and its first broken rule.
#include "app/autoplay/MonkeyRun.h"

#include <cstdio>
#include <utility>

#include "engine/core/Engine.h"
#include "progression/level/LevelInfo.h"
#include "progression/level/LevelMgr.h"

namespace {
double Now() { return dg::Engine::Current().clock().time(); }
}  // namespace

MonkeyRun::MonkeyRun(uint32_t seed, int levelFrom, int levelTo, Printer print)
    : seed_(seed), from_(levelFrom), to_(levelTo), monkey_(seed), print_(std::move(print)) {}

void MonkeyRun::OnLevelBuilt(int level) {
  checks_.OnLevelBuilt();
  level_ = level;
  // A level built after this visit's end (retry, next, home and play) closes the visit.
  if (playing_ && endedAt_ >= 0) EndVisit(won_ ? "won" : "lost");
  if (playing_ || finished_) return;
  // Still on the way to the next one. A win of the level just left may carry the game one
  // level further than asked; that level is the next visit then.
  if (leftAt_ >= 0 && level < from_ + visit_) return;
  playing_ = true;
  visitLevel_ = level;
  visitStart_ = Now();
  endedAt_ = leftAt_ = -1;
  won_ = false;
  visitRevives_ = 0;
  tapsAtStart_ = monkey_.taps();
  monkey_.SetLeaving(false);
}

void MonkeyRun::OnLevelOver(bool win) {
  checks_.OnLevelOver(win);
  if (!playing_) return;
  endedAt_ = Now();
  won_ = win;
}

void MonkeyRun::OnRelive() {
  checks_.OnRelive();
  ++revives_;
  if (!playing_) return;
  ++visitRevives_;
  endedAt_ = -1;  // the level goes on
}

bool MonkeyRun::Update(int64_t frame) {
  if (finished_) return true;
  if (auto f = checks_.Check()) {
    Fail(frame, f->rule, f->detail);
    return true;
  }
  const double now = Now();
  if (playing_) {
    if (endedAt_ >= 0 && now - endedAt_ > kAfterEndSeconds) EndVisit(won_ ? "won" : "lost");
    else if (endedAt_ < 0 && now - visitStart_ > kVisitSeconds) EndVisit("left");
  } else if (leftAt_ >= 0 && now - leftAt_ > kLeaveSeconds) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "level %d was not built within %.0f s of moving on", from_ + visit_, kLeaveSeconds);
    Fail(frame, "the next level can always be reached", buf);
  }
  if (finished_) return true;
  monkey_.Act(frame);
  return false;
}

void MonkeyRun::EndVisit(const char* how) {
  const double now = Now();
  char buf[200];
  std::snprintf(buf, sizeof buf, "Monkey level %d: %s, revives %d, taps %d, %.1f s", visitLevel_, how, visitRevives_,
                monkey_.taps() - tapsAtStart_, now - visitStart_);
  print_(buf);
  playing_ = false;
  ++visit_;
  if (from_ + visit_ > to_) {
    finished_ = true;
    return;
  }
  if (auto& info = LevelMgr::Instance().levelInfo) info->SetCurLevel(from_ + visit_);
  monkey_.SetLeaving(true);
  leftAt_ = now;
}

void MonkeyRun::Fail(int64_t frame, const std::string& rule, const std::string& detail) {
  char head[160];
  std::snprintf(head, sizeof head,
                "Invariant broken at frame %lld (seed %u, level %d): ", static_cast<long long>(frame), seed_, level_);
  failure_ = rule;
  print_(head + rule + ": " + detail + " (last action: " + monkey_.lastAction() + ")");
  finished_ = true;
}

std::string MonkeyRun::Summary() const {
  char buf[256];
  std::snprintf(
      buf, sizeof buf,
      "Monkey summary: seed %u, levels %d-%d, %d visited, %d revives, %d taps, %.1f game s, %d invariant failures",
      seed_, from_, to_, visit_, revives_, monkey_.taps(), Now(), failure_ ? 1 : 0);
  return buf;
}
