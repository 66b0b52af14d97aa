// A small interval timer: advancing it reports each time a whole interval has passed (the
// excess is dropped).
#pragma once

class TimerProxy {
 public:
  explicit TimerProxy(float spliteTime = 1.0f, float startTime = 0.0f) : curTime(startTime), SpliteTime(spliteTime) {}

  // Adds dt; true (and back to 0) once curTime reaches SpliteTime.
  bool Update(float dt) {
    curTime += dt;
    if (curTime < SpliteTime) return false;
    curTime = 0;
    return true;
  }
  void Reset() { curTime = 0; }

  float curTime = 0;
  float SpliteTime = 1.0f;
};
