// The engine's sound output: clips load once and fail once, the silent backend records within
// a fixed ring, and a new backend takes over the loaded clips and the music.
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/WavFile.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace {

// Plays real WAV files, written to a temporary directory, through the AudioSystem and reads back
// what its silent backend recorded. Clips go in as paths and come back as ids, and those ids are
// what the play calls and the record use. The WavFile tests below need no engine: they check the
// codec on byte strings, and that its quick file check agrees with full decoding.
class AudioSystemTest : public dgtest::EngineTest {
 protected:
  dg::AudioSystem& audio() { return engine().Service<dg::AudioSystem>(); }
  // Looked up on each call because SetBackend replaces the backend.
  dg::NullAudioBackend& silent() { return *audio().silentBackend(); }
  std::filesystem::path Clip(const std::string& name) {
    dg::PcmSound s;
    s.samples.assign(64, 1000);
    return dir.Write(name + ".wav", dg::WavFile::Encode(s));
  }
  dgtest::TempDir dir;
};

TEST_F(AudioSystemTest, AClipLoadsOnceAndABrokenOneFailsOnce) {
  const auto tap = Clip("tap");
  EXPECT_EQ(audio().Load(tap), audio().Load(tap));
  const auto broken = dir.Write("broken.wav", "RIFF....WAVEjunk");
  const auto missing = dir.path() / "missing.wav";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(audio().Load(broken), dg::kNoClip);
    EXPECT_EQ(audio().Load(missing), dg::kNoClip);
  }
  // Three loads of each file leave one error, so the failure is remembered as well as the success.
  EXPECT_EQ(log.Count(dg::LogLevel::Error, broken.string()), 1u);
  EXPECT_EQ(log.Count(dg::LogLevel::Error, missing.string()), 1u);
  // Playing the failed id is ignored and adds nothing to the record.
  audio().PlayEffect(dg::kNoClip, 1);
  EXPECT_EQ(silent().totalPlays(), 0);
}

TEST_F(AudioSystemTest, TheRecordKeepsTheLatestPlaysOnly) {
  const auto id = audio().Load(Clip("tap"));
  // Ten more than the ring holds, so the oldest ten must drop out while totalPlays still counts
  // them.
  const int64_t plays = dg::NullAudioBackend::kKept + 10;
  // Neighbouring plays differ in volume, from 0.1 up to about 0.96, so the check on the last entry
  // can tell it from the one before.
  for (int64_t i = 0; i < plays; ++i) audio().PlayEffect(id, static_cast<float>(i % 7) / 7.0f + 0.1f, 1.5f);
  auto record = silent().record();
  EXPECT_EQ(record.size(), dg::NullAudioBackend::kKept);
  EXPECT_EQ(silent().totalPlays(), plays);
  EXPECT_FLOAT_EQ(record.back().volume, static_cast<float>((plays - 1) % 7) / 7.0f + 0.1f);
  EXPECT_EQ(silent().clipName(record.front().clip), "tap");
}

TEST_F(AudioSystemTest, MusicChangesOnlyWhenTheTrackDoes) {
  const auto menu = audio().Load(Clip("menu"));
  const auto battle = audio().Load(Clip("battle"));
  audio().PlayMusic(menu, 0.5f);
  audio().PlayMusic(menu, 0.5f);
  audio().PlayMusic(menu, 0.2f);
  audio().PlayMusic(battle, 0.2f);
  audio().StopMusic();
  using K = dg::AudioPlay::Kind;
  std::vector<K> kinds;
  for (const auto& p : silent().record()) kinds.push_back(p.kind);
  // Five calls leave four entries. Repeating the same track and volume records nothing, and a new
  // volume alone does not restart the track.
  EXPECT_EQ(kinds, (std::vector<K>{K::Music, K::MusicVolume, K::Music, K::StopMusic}));
}

TEST_F(AudioSystemTest, ANewBackendTakesOverClipsAndMusic) {
  const auto id = audio().Load(Clip("menu"));
  audio().PlayMusic(id, 0.4f);
  audio().SetBackend(std::make_unique<dg::NullAudioBackend>());
  // The single entry is the music restarted by the swap itself, since the test does not call
  // PlayMusic again.
  ASSERT_EQ(silent().record().size(), 1u);
  EXPECT_EQ(silent().record()[0].kind, dg::AudioPlay::Kind::Music);
  EXPECT_EQ(silent().clipName(id), "menu");
}

TEST(WavFileTest, RoundTripsAndRefusesWhatItCannotRead) {
  dg::PcmSound s;
  s.sampleRate = 44100;
  s.channels = 2;
  // Three stereo frames that include both 16-bit extremes.
  s.samples = {0, -32768, 32767, 12, -12, 5};
  std::string error;
  auto back = dg::WavFile::Decode(dg::WavFile::Encode(s), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->samples, s.samples);
  EXPECT_EQ(back->sampleRate, 44100);
  EXPECT_EQ(back->channels, 2);
  const std::string bytes = dg::WavFile::Encode(s);
  // The cases are a wrong signature, a header cut short, and a whole 44-byte header with no sample
  // data after it.
  for (const std::string& bad : {std::string("OggS"), bytes.substr(0, 30), bytes.substr(0, 44)})
    EXPECT_FALSE(dg::WavFile::Decode(bad, error)) << bad.size();
}

TEST(WavFileTest, TheCheckWithoutSamplesAgreesWithDecoding) {
  dg::PcmSound s;
  s.samples = {1, 2, 3, 4};
  const std::string bytes = dg::WavFile::Encode(s);
  std::string eightBit = bytes;
  eightBit[34] = 8;  // the same data read as 8-bit samples
  std::string notPcm = bytes;
  // Byte 20 starts the format tag, where 1 means PCM.
  notPcm[20] = 3;
  dgtest::TempDir dir;
  // The 47-byte case leaves three data bytes, one and a half 16-bit samples. Whether it decodes is
  // not fixed here, only that both functions agree.
  for (const std::string& text : {bytes, eightBit, std::string("OggS"), bytes.substr(0, 30), bytes.substr(0, 44),
                                  bytes.substr(0, 47), notPcm, std::string()}) {
    const auto file = dir.Write("clip.wav", text).string();
    std::string decodeError, checkError;
    const bool decodes = dg::WavFile::Decode(text, decodeError).has_value();
    EXPECT_EQ(dg::WavFile::Check(file, checkError), decodes) << text.size();
    // The messages must match too, and both stay empty on success.
    EXPECT_EQ(checkError, decodeError) << text.size();
  }
  std::string error;
  EXPECT_FALSE(dg::WavFile::Check((dir.path() / "none.wav").string(), error));
  EXPECT_EQ(error, "cannot be opened");
}

}  // namespace
