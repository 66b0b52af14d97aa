// The sound description: notes, seamless music loops, and clear errors for bad descriptions.
#include <gtest/gtest.h>

#include <cmath>

#include "core/SoundBook.h"

namespace {

using soundgen::SoundBook;

// Checks how SoundBook turns text into sound: note names into frequencies, a JSON music
// description into a loop of samples, and faulty descriptions into errors that say what is wrong.
// The loop test goes from FromJson through Render, while the error cases expect FromJson itself to
// throw.
TEST(SoundBookTest, NotesAreEqualTempered) {
  EXPECT_DOUBLE_EQ(soundgen::NoteFrequency("A4"), 440.0);
  EXPECT_NEAR(soundgen::NoteFrequency("C4"), 261.626, 1e-3);
  EXPECT_NEAR(soundgen::NoteFrequency("C#5"), soundgen::NoteFrequency("Db5"), 1e-9);
  for (const char* bad : {"H4", "A", "A4x", "#4"})
    EXPECT_THROW(soundgen::NoteFrequency(bad), std::invalid_argument) << bad;
}

TEST(SoundBookTest, AMusicLoopIsExactlyItsBarsAndWrapsItsTails) {
  auto book = SoundBook::FromJson(nlohmann::json::parse(R"({
    "sampleRate": 8000,
    "instruments": { "long": { "wave": "sine", "length": 0.4, "release": 0.3 } },
    "music": [ { "name": "loop", "bpm": 120, "bars": 1, "chords": ["C4"],
                 "parts": [ { "type": "bass", "instrument": "long", "step": 1, "pattern": "...x" } ] } ] })"));
  // At 8000 samples a second and 120 bpm a beat is 4000 samples, so the only note, on the fourth
  // beat, starts at 12000. Its 0.4 s and the 0.3 s release last 5600 samples, 1600 past the end;
  // sample 400 is therefore in the wrapped tail and 8000 in silence.
  auto pcm = book.Render("loop");
  EXPECT_EQ(pcm.samples.size(), 16000u);  // 4 beats at 120 bpm
  // The last beat's note rings on past the end, so the loop's start carries its tail.
  EXPECT_NE(pcm.samples[400], 0);
  EXPECT_EQ(pcm.samples[8000], 0);
}

TEST(SoundBookTest, BadDescriptionsNameTheSoundAndField) {
  struct Case {
    const char* json;
    const char* says;
  };
  const Case cases[] = {
      {R"({"effects":[{"name":"tap","voices":[{"wave":"saw"}]}]})", "tap: unknown wave"},
      {R"({"effects":[{"name":"tap","voices":[{"instrument":"harp"}]}]})", "unknown instrument"},
      {R"({"effects":[{"name":"tap","voices":[{"length":"long"}]}]})", "\"length\" must be a number"},
      {R"({"effects":[{"name":"a","voices":[{}]},{"name":"a","voices":[{}]}]})", "two sounds are named a"},
      {R"({"music":[{"name":"m","chords":["C4"],"parts":[{"type":"solo"}]}]})", "unknown part type"},
  };
  for (const Case& c : cases) {
    try {
      SoundBook::FromJson(nlohmann::json::parse(c.json));
      // Reached only when nothing was thrown.
      ADD_FAILURE() << c.json;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

}  // namespace
