// Watches a level while it is played, for the difficulty report: the share of the playing time
// with every turret slot taken, and how near the chain's head came to the princess.
#pragma once

#include <string>

class LevelWatch {
 public:
  void Reset();
  // Once a frame while the level is built.
  void Sample();
  // Share of the sampled frames with no free slot (0 when none were sampled).
  double fullShare() const {
    return frames_ > 0 ? static_cast<double>(fullFrames_) / static_cast<double>(frames_) : 0.0;
  }
  // The least road left between the head and the princess, as a share of the road (1: never in).
  double closest() const { return closest_; }
  // What the level just built holds besides a pile: "boss", "park", "conveyor" joined by "+",
  // else "plain".
  static std::string KindOfBuiltLevel(int level);

 private:
  long frames_ = 0;
  long fullFrames_ = 0;
  double closest_ = 1.0;
};
