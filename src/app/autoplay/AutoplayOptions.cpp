// The bot's, recording's and replay's flags, their defaults and the combinations refused.
#include "app/autoplay/AutoplayOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {
// "A-B" or "A" (as "A-A"); false for anything else, a number too large for an int included.
bool ParseLevelRange(const std::string& text, int& from, int& to) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, from);
  if (ec != std::errc() || p == text.data()) return false;
  to = from;
  if (p == end) return true;
  if (*p != '-') return false;
  const char* second = ++p;
  auto [q, ec2] = std::from_chars(second, end, to);
  return ec2 == std::errc() && q != second && q == end;
}
}  // namespace

void AddAutoplayOptions(CLI::App& cli, AutoplayOptions& o) {
  cli.add_flag("--autoplay", o.autoplay, "Let the bot play through taps (with --headless: as fast as possible)");
  cli.add_option("--monkey", o.monkey,
                 "With --autoplay: play as a careless, curious person seeded by SEED (taps anywhere, pauses, "
                 "restarts, takes and drops advertisements) and fail on the first broken game rule")
      ->type_name("SEED");
  cli.add_option("--policy", o.policyText,
                 "With --autoplay: the player model, expert (the bot, the default), casual (a free basket whose "
                 "colour is on the road) or naive (any free basket); casual and naive tap about once a second, "
                 "play each level once (--attempts 1) and are not revived unless --revives")
      ->type_name("NAME");
  cli.add_option("--seed", o.seed, "Seed N of the casual or naive player (default 1): one seed plays the same game")
      ->type_name("N");
  cli.add_flag("--revives", o.revives,
               "With --policy casual or naive: take the first loss's gift and play on, as the expert bot does");
  cli.add_flag("--measure", o.measure,
               "With --autoplay: after each level print its kind, ball count, time with all turret slots full and "
               "the chain's closest approach to the princess");
  cli.add_option("--levels", o.levelsText, "Level indexes A-B for the bot (default: the stored level only)");
  cli.add_option("--speed", o.speed, "Game speed K times real time (0: as fast as possible)");
  cli.add_option("--attempts", o.attempts, "Tries of a lost level before the bot moves on (default 4)")
      ->check(CLI::Range(1, AutoplayOptions::kMaxAttempts));
  cli.add_option("--record", o.recordText, "Write the run's taps to FILE, to be played back with --replay");
  cli.add_option("--replay", o.replayText, "Play back the taps of FILE headless and check the outcome")
      ->check(CLI::ExistingFile);
}

void CheckAutoplayOptions(const CLI::App& cli, AutoplayOptions& o, bool headless) {
  if (cli.count("--levels")) {
    int a = 0, b = 0;
    if (!ParseLevelRange(o.levelsText, a, b) || a < 0 || b < a || b > AutoplayOptions::kMaxLevelIndex)
      throw CLI::ValidationError("--levels",
                                 "expects A-B with 0 <= A <= B <= " + std::to_string(AutoplayOptions::kMaxLevelIndex) +
                                     ", for example 0-99");
    o.levelFrom = a;
    o.levelTo = b;
    o.levelsGiven = true;
  }
  // A range check alone lets "nan" through, and a tiny speed would make one frame last for ages.
  if (!std::isfinite(o.speed) ||
      (o.speed != 0 && !(o.speed >= AutoplayOptions::kMinSpeed && o.speed <= AutoplayOptions::kMaxSpeed)))
    throw CLI::ValidationError("--speed", "expects 0 (as fast as possible) or a number from 0.0001 to 1000");
  if (cli.count("--record")) o.record = o.recordText;
  if (cli.count("--replay")) o.replay = o.replayText;
  // The bot without a window, and replays, run as fast as they can; anything else in real time.
  if (!cli.count("--speed")) o.speed = ((o.autoplay && headless) || o.replay) ? 0.0f : 1.0f;
  if (o.replay && o.autoplay)
    throw CLI::ValidationError("--replay", "plays recorded taps and cannot be combined with --autoplay");
  if (o.replay && o.record) throw CLI::ValidationError("--replay", "cannot be combined with --record");
  if (o.monkey && !o.autoplay) throw CLI::ValidationError("--monkey", "is a kind of --autoplay and needs it");
  // Its seed replays it; a recording of taps alone would miss its advertisement settings and focus losses.
  if (o.monkey && o.record)
    throw CLI::ValidationError("--record", "cannot be combined with --monkey (its seed replays it)");
  if (cli.count("--policy")) {
    const auto policy = PolicyNamed(o.policyText);
    if (!policy) throw CLI::ValidationError("--policy", "expects expert, casual or naive");
    o.policy = *policy;
    if (!o.autoplay) throw CLI::ValidationError("--policy", "chooses the player of --autoplay and needs it");
    if (o.monkey) throw CLI::ValidationError("--policy", "cannot be combined with --monkey");
  }
  const bool simple = o.policy != PlayerPolicy::Expert;
  if (cli.count("--seed") && !simple) throw CLI::ValidationError("--seed", "seeds --policy casual or naive");
  // The expert bot takes the gift anyway.
  if (o.revives && !simple) throw CLI::ValidationError("--revives", "lets --policy casual or naive be revived");
  // A first try of every level is what these players measure.
  if (simple && !cli.count("--attempts")) o.attempts = 1;
  // Its seed replays it; a recording would miss that it never takes the first loss's gift.
  if (simple && o.record)
    throw CLI::ValidationError("--record", "cannot be combined with --policy casual or naive (the seed replays it)");
  if (o.measure && !o.autoplay)
    throw CLI::ValidationError("--measure", "measures the levels of --autoplay and needs it");
  if (o.levelsGiven && !o.autoplay) throw CLI::ValidationError("--levels", "chooses the levels of --autoplay");
}
