// The command line of the autoplay bot, replays and level flow, kept apart from the runner's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/autoplay/PlayerPolicy.h"
#include "progression/level/BaseInfo.h"

namespace CLI {
class App;
}

struct AutoplayOptions {
  // The last level the game keeps: a range past it could never be left.
  static constexpr int kMaxLevelIndex = BaseInfo::kMaxLevel;  // --levels
  static constexpr int kMaxAttempts = 1000;                   // --attempts
  // --speed is 0 or within these: below, one frame would last longer than a clock can count.
  static constexpr float kMinSpeed = 0.0001f;
  static constexpr float kMaxSpeed = 1000.0f;
  bool autoplay = false;
  int levelFrom = 0;  // --levels A-B
  int levelTo = 0;
  bool levelsGiven = false;
  float speed = 1;   // --speed K: K times real time; 0 as fast as possible
  int attempts = 4;  // tries of a level before the bot moves on
  std::optional<std::filesystem::path> record;
  std::optional<std::filesystem::path> replay;
  // --monkey SEED: the careless player instead of the fair bot, checking the game's rules.
  std::optional<uint32_t> monkey;
  // --policy NAME: which player model plays; --seed N seeds the casual and the naive one.
  PlayerPolicy policy = PlayerPolicy::Expert;
  uint32_t seed = 1;
  // --revives: the casual or naive player takes the first loss's gift like the expert bot.
  bool revives = false;
  // --measure: a line of measurements after every level, for the difficulty report.
  bool measure = false;
  // Raw texts as parsed, read by CheckAutoplayOptions.
  std::string levelsText, recordText, replayText, policyText;

  // A run that plays levels on its own (the bot or a replay) rather than waiting for a player.
  bool drivesItself() const { return autoplay || replay.has_value(); }
};

// Adds --autoplay, --monkey, --policy, --seed, --revives, --measure, --levels, --speed, --attempts, --record and --replay to `cli`.
void AddAutoplayOptions(CLI::App& cli, AutoplayOptions& o);
// Checks the values after parsing; throws CLI::ValidationError on a bad combination.
void CheckAutoplayOptions(const CLI::App& cli, AutoplayOptions& o, bool headless);
