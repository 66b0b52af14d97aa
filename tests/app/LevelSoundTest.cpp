// A whole first level played by the bot through the real input path, heard through the silent
// backend: taps, take-offs, landings, turret fire, breaks climbing along streaks, and the
// saved princess at the end.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/autoplay/AutoplayBot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "game/Launch.h"
#include "progression/level/LevelMgr.h"
#include "support/GameTest.h"

namespace {

class LevelSoundTest : public dgtest::GameTest {};

TEST_F(LevelSoundTest, TheFirstLevelIsHeardFromTheFirstTapToTheSavedPrincess) {
  dg::GameObject::Create("Launch")->AddComponent<Launch>();
  Step();
  AutoplayBot bot;
  for (int frame = 0; frame < 60 * 300 && !LevelMgr::IsOver; ++frame) {
    bot.Think(frame);
    Step();
  }
  ASSERT_TRUE(LevelMgr::IsOver);
  Step();
  auto& silent = *engine().Service<dg::AudioSystem>().silentBackend();
  ASSERT_LE(silent.totalPlays(), static_cast<int64_t>(dg::NullAudioBackend::kKept));
  const std::vector<std::string> heard = silent.EffectNames();
  auto first = [&](const char* name) { return std::find(heard.begin(), heard.end(), name) - heard.begin(); };
  for (const char* name : {"tap", "takeoff", "land", "fire", "break", "saved"})
    ASSERT_LT(first(name), static_cast<long>(heard.size())) << name << " was never heard";
  EXPECT_LT(first("tap"), first("takeoff"));
  EXPECT_LT(first("takeoff"), first("land"));
  EXPECT_LT(first("land"), first("fire"));
  EXPECT_LT(first("fire"), first("break"));
  EXPECT_EQ(heard.back(), "saved");
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "caught"), 0);
  // Some break was heard above its recorded pitch: a streak.
  float highest = 0;
  for (const auto& p : silent.record())
    if (p.kind == dg::AudioPlay::Kind::Effect && silent.clipName(p.clip) == "break")
      highest = std::max(highest, p.pitch);
  EXPECT_GT(highest, 1.1f);
}

}  // namespace
