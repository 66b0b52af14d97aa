// Runs started routines once per frame, in start order; stops them by handle, routine, name or owner.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"

namespace dg {

class Component;

struct RoutineHandle {
  uint64_t id = 0;
  bool valid() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class RoutineRunner {
 public:
  explicit RoutineRunner(const Clock& clock) : clock_(clock) { entries_.reserve(64); }
  ~RoutineRunner();

  // Runs `routine` up to its first wait now. An `owner` ties the routine to a component: it is
  // dropped when the owner is destroyed, disabled or deactivated.
  RoutineHandle Start(Routine routine, std::string name = {}, const Component* owner = nullptr);
  bool Stop(RoutineHandle handle);
  bool Stop(const Routine& routine);
  // Stops every routine started under `name` (by that owner, if one is given).
  int Stop(std::string_view name, const Component* owner = nullptr);
  void StopAll(const Component* owner);
  void Clear();

  bool IsRunning(RoutineHandle handle) const;
  size_t count() const;

  // The routine phase of a frame: resumes every routine whose wait is over.
  void Tick();

 private:
  struct Entry {
    uint64_t id;
    Routine routine;
    std::string name;
    const Component* owner;
    Weak<const Component> ownerRef;
    int64_t yieldFrame;
    bool stopped;
  };

  // Resumes one routine; returns false when it is finished or was stopped meanwhile.
  bool Resume(size_t index);
  bool OwnerGone(const Entry& e) const;
  void Compact();

  const Clock& clock_;
  std::vector<Entry> entries_;
  std::vector<Routine> graveyard_;
  uint64_t nextId_ = 1;
  int ticking_ = 0;
};

}  // namespace dg
