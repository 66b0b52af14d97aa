// Starting, resuming and stopping routines: waits, owners that go away, failures logged.
#include "engine/scene/RoutineRunner.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace dg {

namespace {
// Summed float frame times drift from the decimal the caller wrote; forgive that much.
constexpr double kTimeSlack = 1e-5;
}  // namespace

RoutineRunner::~RoutineRunner() { Clear(); }

// The entry is stored before the first resume, so the routine can already be found by name or
// owner while its opening stretch runs. If it ends within that stretch, the caller still gets a
// non-zero handle, but IsRunning on it gives false.
RoutineHandle RoutineRunner::Start(Routine routine, std::string name, const Component* owner) {
  if (!routine.valid() || routine.done()) return {};
  if (owner && (owner->IsDestroyed() || !owner->gameObject() || !owner->gameObject()->activeInHierarchy())) {
    Log::Error("Coroutine '" + name + "' couldn't be started because the game object is inactive");
    return {};
  }
  uint64_t id = nextId_++;
  entries_.push_back(
      Entry{id, routine, std::move(name), owner, Weak<const Component>(owner), clock_.frameCount(), false});
  size_t index = entries_.size() - 1;
  if (!Resume(index)) entries_[index].stopped = true;
  return RoutineHandle{id};
}

// Works by index because a routine that starts others grows entries_, which can move the entries
// and break a reference held across the resume.
bool RoutineRunner::Resume(size_t index) {
  // Hold the state: the routine may stop itself, or start others, while it runs.
  std::shared_ptr<Routine::State> state = entries_[index].routine.state();
  // The old wait is dropped first. If the routine suspends without setting a new one, Tick sees
  // None and resumes it next frame.
  state->wait = WaitKind::None;
  state->handle.resume();
  auto& promise = state->handle.promise();
  if (promise.exception) {
    try {
      std::rethrow_exception(promise.exception);
    } catch (const std::exception& e) {
      Log::Error("Routine '" + entries_[index].name + "' failed: " + e.what());
    } catch (...) {
      Log::Error("Routine '" + entries_[index].name + "' failed");
    }
    promise.exception = nullptr;
    // A failed routine ends like a finished one: the state is done, and false tells the caller to
    // mark the entry stopped.
    state->done = true;
    return false;
  }
  if (state->handle.done()) {
    state->done = true;
    return false;
  }
  // Tick skips an entry whose yieldFrame is the current frame. A wait begun in frame 10 is first
  // looked at in frame 11, and a timed one first loses frame 11's delta.
  entries_[index].yieldFrame = clock_.frameCount();
  return !entries_[index].stopped;
}

bool RoutineRunner::OwnerGone(const Entry& e) const {
  if (!e.owner) return false;
  // The raw owner pointer serves only for comparing; the component is reached through the weak
  // reference because it may have been freed.
  const Component* c = e.ownerRef.Get();
  if (!c || c->IsDestroyed()) return true;
  const GameObject* go = c->gameObject();
  return !go || go->IsDestroyed() || !go->activeInHierarchy();
}

// Stopping only marks the entry; Compact drops it later, since the routine may be the one now
// running. A default handle has id 0 and matches nothing, as ids begin at 1.
bool RoutineRunner::Stop(RoutineHandle handle) {
  for (auto& e : entries_)
    if (e.id == handle.id && !e.stopped) {
      e.stopped = true;
      return true;
    }
  return false;
}

bool RoutineRunner::Stop(const Routine& routine) {
  for (auto& e : entries_)
    if (e.routine == routine && !e.stopped) {
      e.stopped = true;
      return true;
    }
  return false;
}

// A null owner matches any owner. With two "blink" routines from A and one from B, passing A
// returns 2 and passing null returns 3.
int RoutineRunner::Stop(std::string_view name, const Component* owner) {
  int n = 0;
  for (auto& e : entries_)
    if (!e.stopped && e.name == name && (!owner || e.owner == owner)) {
      e.stopped = true;
      ++n;
    }
  return n;
}

// Here null is no wildcard: it stops just the routines started without an owner.
void RoutineRunner::StopAll(const Component* owner) {
  for (auto& e : entries_)
    if (e.owner == owner) e.stopped = true;
}

void RoutineRunner::Clear() {
  for (auto& e : entries_) e.stopped = true;
  // Within a tick the entries must stay in place, as Tick walks them by index; the outermost Tick
  // compacts when it ends.
  if (ticking_ == 0) Compact();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

size_t RoutineRunner::count() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineRunner::Compact() {
  // Finished frames are destroyed after the list is consistent again: their destructors may
  // start or stop routines.
  graveyard_.clear();
  for (auto& e : entries_)
    if (e.stopped) graveyard_.push_back(std::move(e.routine));
  std::erase_if(entries_, [](const Entry& e) { return e.stopped; });
  graveyard_.clear();
}

void RoutineRunner::Tick() {
  ++ticking_;
  const int64_t frame = clock_.frameCount();
  const size_t n = entries_.size();  // routines started during this tick wait for the next
  for (size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (e.stopped) continue;
    if (OwnerGone(e)) {
      e.stopped = true;
      continue;
    }
    if (e.yieldFrame == frame) continue;  // its wait began this frame
    Routine::State& st = *e.routine.state();
    bool ready = false;
    switch (st.wait) {
      case WaitKind::None:
      case WaitKind::Frame: ready = true; break;
      case WaitKind::GameSeconds:
        st.remaining -= clock_.deltaTime();
        // A remainder of 0.000004 s counts as over, instead of costing one more frame.
        ready = st.remaining <= kTimeSlack;
        break;
      case WaitKind::RealSeconds:
        st.remaining -= clock_.unscaledDeltaTime();
        ready = st.remaining <= kTimeSlack;
        break;
      case WaitKind::Until: ready = !st.until || st.until(); break;
    }
    // The entry is looked up again because the until predicate may have stopped it, or started
    // routines and so moved the entries.
    if (ready && !entries_[i].stopped && !Resume(i)) entries_[i].stopped = true;
  }
  --ticking_;
  if (ticking_ == 0) Compact();
}

}  // namespace dg
