// What the game plays, heard through the silent backend's record: a scripted level, effects
// of one frame played once, the switches (kept across a restart), muting in the background
// and during an advertisement, missing and broken clips.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/AssetDb.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/WavFile.h"
#include "engine/core/StoreFile.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "framework/settings/SettingsMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/sound/SoundNames.h"
#include "framework/state/GameStateMgr.h"
#include "game/Launch.h"
#include "progression/level/LevelMgr.h"
#include "progression/props/PropType.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace {

using Kind = dg::AudioPlay::Kind;

// Runs the real game start-up and reads the result from the silent backend, which records each
// play instead of sounding it. Sound requests are gathered during a frame and reach the record
// when the frame is stepped, so a test plays or sends first, then steps, then looks at Effects or
// Plays. Music changes can be read without a step.
class SoundMgrTest : public dgtest::GameTest {
 protected:
  // Starts the game and runs its first frame (a fresh store goes into the first battle); what
  // start-up played is forgotten, so each test sees only its own sounds.
  void Boot() {
    // A test that needs its own store contents or asset folder must set them up before this call,
    // because start-up reads them.
    dg::GameObject::Create("Launch")->AddComponent<Launch>();
    Step();
    silent().Clear();
  }
  dg::AudioSystem& audio() { return engine().Service<dg::AudioSystem>(); }
  dg::NullAudioBackend& silent() { return *audio().silentBackend(); }
  // Clip names of the effects alone, in the order they were played; music does not appear here.
  std::vector<std::string> Effects() { return silent().EffectNames(); }
  // Returns copies, so the list stays valid when the backend's record grows or is cleared.
  std::vector<dg::AudioPlay> Plays(Kind kind) {
    std::vector<dg::AudioPlay> out;
    for (const auto& p : silent().record())
      if (p.kind == kind) out.push_back(p);
    return out;
  }
  // The volume the music plays at, or -1 when none plays.
  float MusicVolume() { return audio().music() == dg::kNoClip ? -1 : audio().musicVolume(); }
  std::string MusicTrack() { return silent().clipName(audio().music()); }
  // The expected volume of an effect asked for once in its frame, before any boost for repeats.
  static float BaseVolume() { return SettingsMgr::kDefaultVolume * SoundMgr::kEffectGain; }
};

TEST_F(SoundMgrTest, EffectsAreHeardInOrderAndBreaksClimbAlongAStreak) {
  Boot();
  EXPECT_EQ(MusicTrack(), "music_battle");
  SoundMgr::Play(SoundNames::Tap);
  Step();
  SoundMgr::Play(SoundNames::TakeOff);
  Step(20);
  SoundMgr::Play(SoundNames::Land);
  Step();
  SoundMgr::Play(SoundNames::Fire);
  Step(6);
  // Breaks are not played directly here: the sound manager answers the progress message. Six
  // frames between messages are close enough to count as one streak.
  Send::SendMsg(SendType::RefreshGameProgress, MsgArgs::Of(true));
  Step(6);
  Send::SendMsg(SendType::RefreshGameProgress, MsgArgs::Of(true));
  Step(6);
  Send::SendMsg(SendType::RefreshGameProgress, MsgArgs::Of(true));
  Step();
  SoundMgr::Play(SoundNames::Saved);
  Step();
  EXPECT_EQ(Effects(),
            (std::vector<std::string>{"tap", "takeoff", "land", "fire", "break", "break", "break", "saved"}));
  // A streak of breaks climbs: as recorded, then a whole tone, then a major third up.
  auto effects = Plays(Kind::Effect);
  // Entries 4 to 6 are the three breaks, after tap, takeoff, land and fire.
  EXPECT_FLOAT_EQ(effects[4].pitch, 1.0f);
  // Each further break rises two semitones, and a semitone is a twelfth of an octave: 2^(2/12) is
  // about 1.122 and 2^(4/12) about 1.260.
  EXPECT_NEAR(effects[5].pitch, std::exp2(2 / 12.0), 1e-5);
  EXPECT_NEAR(effects[6].pitch, std::exp2(4 / 12.0), 1e-5);
  EXPECT_FALSE(log.Contains(dg::LogLevel::Error, "Cannot load sound"));
  EXPECT_FALSE(log.Contains(dg::LogLevel::Error, "Load_Music"));
}

// Requests for the same sound within a frame are merged. The highest pitch asked for wins, here
// 1.3 out of 1.1, 1.3 and the default, and each request after the first adds kRepeatBoost, so
// three requests give 1 + 2 * kRepeatBoost.
TEST_F(SoundMgrTest, OneKindInOneFramePlaysOnceALittleLouder) {
  Boot();
  SoundMgr::Play(SoundNames::Break, 1.1f);
  SoundMgr::Play(SoundNames::Break, 1.3f);
  SoundMgr::Play(SoundNames::Break);
  SoundMgr::Play(SoundNames::Fire);
  // Enough repeats to run into the limit: the gain stops at kMaxBoost instead of growing with all
  // twenty.
  for (int i = 0; i < 20; ++i) SoundMgr::Play(SoundNames::Tap);
  Step();
  auto effects = Plays(Kind::Effect);
  // 24 requests become three effects, in the order in which each sound was first asked for.
  ASSERT_EQ(effects.size(), 3u);
  EXPECT_EQ(silent().clipName(effects[0].clip), "break");
  EXPECT_FLOAT_EQ(effects[0].pitch, 1.3f);
  EXPECT_FLOAT_EQ(effects[0].volume, BaseVolume() * (1 + 2 * SoundMgr::kRepeatBoost));
  EXPECT_FLOAT_EQ(effects[1].volume, BaseVolume());
  EXPECT_FLOAT_EQ(effects[2].volume, BaseVolume() * SoundMgr::kMaxBoost);
}

TEST_F(SoundMgrTest, TheWarningSoundsOncePerApproachAndRests) {
  Boot();
  // The flag says whether the danger is near. Only the change from false to true counts as an
  // approach, so the second true in a row below adds nothing.
  auto warn = [](bool near) { Send::SendMsg(SendType::WarningOffset, MsgArgs::Of(near)); };
  warn(false);
  warn(true);
  warn(true);
  Step(60);
  warn(false);
  warn(true);  // back within the rest: silent
  // Steps through the whole rest at 60 frames per second, so the next approach may sound again.
  Step(static_cast<int>(SoundEventListener::kWarningRest * 60));
  // The flag is still true from the silenced approach; without this false the following true would
  // not be a change.
  warn(false);
  warn(true);
  Step();
  EXPECT_EQ(Effects(), (std::vector<std::string>{"warning", "warning"}));
}

TEST_F(SoundMgrTest, ClicksPropsClaimsAndTheChestHaveTheirSounds) {
  Boot();
  auto* go = dg::GameObject::Create("Button");
  auto* button = go->AddComponent<dg::Button>();
  button->Click();
  Step();
  // The flag tells the start of a prop's effect from its end, and only the start is heard.
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::Reducer, true));
  Step();
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::Reducer, false));  // the end is silent
  Send::SendMsg(SendType::SignDayChange, MsgArgs::Of(2));
  Step();
  // The chest sounds when its time reaches ChestOpenTime from below. Going on to ChestOpenTime + 1
  // is past that point and stays silent, so one "chest" is expected from three calls.
  LevelMgr::SetChestTime(LevelMgr::ChestOpenTime - 1);
  LevelMgr::SetChestTime(LevelMgr::ChestOpenTime);  // it fills
  LevelMgr::SetChestTime(LevelMgr::ChestOpenTime + 1);
  Step();
  EXPECT_EQ(Effects(), (std::vector<std::string>{"click", "prop", "claim", "chest"}));
}

TEST_F(SoundMgrTest, MusicFollowsTheState) {
  // A stored level keeps start-up out of the first battle, so the game opens in the menu. It has
  // to be in the store before Boot.
  LocalSave::SetInt("ROOM_CUR_LEVEL", 3);
  Boot();
  EXPECT_EQ(MusicTrack(), "music_menu");
  GameStateMgr::Instance().SwitchState(GameState::Battle);
  // No frame is stepped in between: the track changes within SwitchState itself.
  EXPECT_EQ(MusicTrack(), "music_battle");
  EXPECT_FLOAT_EQ(MusicVolume(), SettingsMgr::kDefaultVolume * SoundMgr::kMusicGain);
}

TEST_F(SoundMgrTest, SwitchesTakeEffectAtOnce) {
  Boot();
  auto& settings = SettingsMgr::Instance();
  settings.SetOpenMusic(false);
  // Switching music off removes the clip, unlike the muting in the background, where it stays at
  // volume 0.
  EXPECT_EQ(MusicVolume(), -1);
  settings.SetOpenSound(false);
  // A request made while sound is off is dropped, not held back: after switching on again only the
  // later tap is in the record.
  SoundMgr::Play(SoundNames::Tap);
  Step();
  EXPECT_TRUE(Effects().empty());
  settings.SetOpenSound(true);
  settings.SetOpenMusic(true);
  settings.SetSoundVolume(0.5f);
  SoundMgr::Play(SoundNames::Tap);
  Step();
  EXPECT_EQ(Effects(), std::vector<std::string>{"tap"});
  // The one volume setting feeds both kinds of sound, each multiplied by its own gain.
  EXPECT_FLOAT_EQ(Plays(Kind::Effect).back().volume, 0.5f * SoundMgr::kEffectGain);
  EXPECT_EQ(MusicTrack(), "music_battle");
  EXPECT_FLOAT_EQ(MusicVolume(), 0.5f * SoundMgr::kMusicGain);
  settings.SetSoundVolume(7);  // out of range is clamped
  EXPECT_FLOAT_EQ(settings.SoundVolume(), 1.0f);
}

TEST_F(SoundMgrTest, SwitchesAreRememberedAfterARestart) {
  dgtest::TempDir data;
  // The store file is opened before Boot, so that start-up already works on the saved values. The
  // second run below repeats the same order.
  ASSERT_EQ(dg::StoreFile::Open(engine(), data.path()), dg::StoreFile::OpenResult::Opened);
  Boot();
  SettingsMgr::Instance().SetOpenSound(false);
  SettingsMgr::Instance().SetOpenMusic(false);
  SettingsMgr::Instance().SetSoundVolume(0.25f);
  SettingsMgr::Instance().SetMuteUnfocused(false);
  Step();
  engine().Quit();

  // Stands for the restart: the world is rebuilt and the same folder opened again, so the switches
  // have to come back from the file.
  dgtest::ResetWorld();
  ASSERT_EQ(dg::StoreFile::Open(engine(), data.path()), dg::StoreFile::OpenResult::Opened);
  Boot();
  SoundMgr::Play(SoundNames::Tap);
  Step();
  // Boot clears the record, so this covers what came after it: the tap was dropped because the
  // saved switch is off.
  EXPECT_TRUE(silent().record().empty());
  EXPECT_FALSE(SettingsMgr::Instance().OpenSound());
  EXPECT_FALSE(SettingsMgr::Instance().OpenMusic());
  EXPECT_FLOAT_EQ(SettingsMgr::Instance().SoundVolume(), 0.25f);
  EXPECT_FALSE(SettingsMgr::Instance().MuteUnfocused());
  // The folder is removed when data goes out of scope at the end of the body, so the engine quits
  // while it still exists.
  engine().Quit();
}

TEST_F(SoundMgrTest, TheBackgroundAndAdvertisementsAreSilent) {
  Boot();
  const float full = SettingsMgr::kDefaultVolume * SoundMgr::kMusicGain;
  // Losing focus takes effect on the music at once, and effects asked for meanwhile are discarded.
  engine().SendApplicationFocus(false);
  SoundMgr::Play(SoundNames::Tap);
  Step();
  EXPECT_TRUE(Effects().empty());
  EXPECT_FLOAT_EQ(MusicVolume(), 0);  // paused in place, not stopped
  engine().SendApplicationFocus(true);
  EXPECT_FLOAT_EQ(MusicVolume(), full);

  // An advertisement mutes in the same way but through its own flag, here while the game has
  // focus.
  SoundMgr::Current()->SetAdPlaying(true);
  SoundMgr::Play(SoundNames::Tap);
  Step();
  EXPECT_TRUE(Effects().empty());
  EXPECT_FLOAT_EQ(MusicVolume(), 0);
  SoundMgr::Current()->SetAdPlaying(false);
  EXPECT_FLOAT_EQ(MusicVolume(), full);

  // With the setting off, the background keeps playing.
  SettingsMgr::Instance().SetMuteUnfocused(false);
  engine().SendApplicationFocus(false);
  SoundMgr::Play(SoundNames::Tap);
  Step();
  // Exactly one tap: the two requested during the silences were not saved up and played later.
  EXPECT_EQ(Effects(), std::vector<std::string>{"tap"});
  EXPECT_FLOAT_EQ(MusicVolume(), full);
}

TEST_F(SoundMgrTest, AMissingOrBrokenClipIsLoggedOnceAndStaysSilent) {
  dgtest::TempDir assets;
  // Works on a copy of the whole asset tree, since start-up needs the other files too and the
  // shipped ones must not be changed.
  std::filesystem::copy(DG_SOURCE_ASSETS, assets.path(), std::filesystem::copy_options::recursive);
  std::filesystem::remove(assets.path() / "Sound" / "tap.wav");
  // Replaces a real clip with text: the file is found but cannot be read as a sound, unlike tap,
  // which is not found at all.
  assets.Write("Sound/fire.wav", "not a sound");
  dg::AssetDb::SetRoot(assets.path());
  Boot();
  for (int i = 0; i < 3; ++i) {
    SoundMgr::Play(SoundNames::Tap);
    SoundMgr::Play(SoundNames::Fire);
    // A good clip beside the two bad ones shows that their failure does not stop the rest of the
    // frame.
    SoundMgr::Play(SoundNames::Land);
    Step();
  }
  // Three frames asked for each bad clip, yet each has one error: a failed load is remembered and
  // not tried or reported again.
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "Sound/tap"), 1u);
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "fire.wav"), 1u);
  EXPECT_EQ(Effects(), (std::vector<std::string>{"land", "land", "land"}));
}

TEST_F(SoundMgrTest, EveryNamedSoundShips) {
  // Both name lists are turned into the same vector type so that one loop can go over effects and
  // music.
  for (auto names : {std::vector<std::string_view>(SoundNames::kEffects.begin(), SoundNames::kEffects.end()),
                     std::vector<std::string_view>(SoundNames::kMusic.begin(), SoundNames::kMusic.end())})
    for (std::string_view name : names) {
      std::string error;
      // Uses the manager's own prefix, so a name is looked up where the game would look.
      auto file = dg::AssetDb::Resolve(std::string(SoundMgr::SOUND_PREFIX) + std::string(name), {".wav"});
      ASSERT_TRUE(file) << name;
      // Being present is not enough: the file has to decode, and the reader's error is printed
      // when it does not.
      auto pcm = dg::WavFile::Read(file->string(), error);
      ASSERT_TRUE(pcm) << name << ": " << error;
      EXPECT_LT(pcm->seconds(), 40.0) << name;
    }
}

}  // namespace
