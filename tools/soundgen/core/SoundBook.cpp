// Reading the sound description, and mixing each sound from its voices into 16-bit PCM.
#include "SoundBook.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace soundgen {

namespace {
// Turns the JSON sound description into sounds made of placed voices, and mixes one of them to PCM
// on demand. Instruments are read first, because effects and music parts use them as templates;
// without an "instrument" key a plain default voice serves, and an unknown name throws. Effects
// keep their voices as written, while music is expanded from bars, chords and patterns into single
// notes. The musical layout is therefore settled at reading time, and rendering only sums voices,
// scales the mix and converts it.
const Voice& Instrument(const std::map<std::string, Voice>& instruments, const nlohmann::json& j) {
  static const Voice plain;
  auto it = j.find("instrument");
  if (it == j.end()) return plain;
  auto found = instruments.find(it->get<std::string>());
  if (found == instruments.end()) throw std::invalid_argument("unknown instrument \"" + it->get<std::string>() + "\"");
  return found->second;
}

// The fallback covers an absent key only; a key that is present with null or a string throws.
double Number(const nlohmann::json& j, const char* key, double fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_number()) throw std::invalid_argument(std::string("\"") + key + "\" must be a number");
  return it->get<double>();
}

// Splits on whitespace and drops bar lines that stand alone: "C4 | E4" gives two words, but
// "C4|E4" stays one.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;)
    if (w != "|") out.push_back(w);
  return out;
}

// Twelve semitones double the frequency: 440 Hz moved by 3 gives about 523.25 Hz, and by -12 gives
// 220 Hz.
double Transposed(double freq, double semis) { return freq * std::exp2(semis / 12.0); }

// A note placed in a loop: the instrument's voice at a pitch, time and length.
Voice Note(const Voice& instrument, double freq, double start, double length, double gain) {
  Voice v = instrument;
  v.freq = freq;
  v.start = start;
  if (length > 0) v.length = length;
  v.gain *= gain;
  return v;
}
}  // namespace

SoundBook SoundBook::FromJson(const nlohmann::json& j) {
  SoundBook book;
  book.rate_ = static_cast<int>(Number(j, "sampleRate", 22050));
  if (book.rate_ < 8000 || book.rate_ > 96000) throw std::invalid_argument("\"sampleRate\" must be 8000..96000");
  std::map<std::string, Voice> instruments;
  if (auto it = j.find("instruments"); it != j.end())
    for (const auto& [name, voice] : it->items()) {
      try {
        instruments[name] = ReadVoice(voice);
      } catch (const std::exception& e) {
        throw std::invalid_argument("instrument " + name + ": " + e.what());
      }
    }
  // A missing list is allowed and adds nothing. Errors from the readers are rethrown with the
  // sound's name in front, which is why the name is checked before the try block.
  auto readAll = [&](const char* key, bool music) {
    auto it = j.find(key);
    if (it == j.end()) return;
    for (const auto& s : *it) {
      const std::string name = s.value("name", "");
      if (name.empty()) throw std::invalid_argument(std::string("a sound in \"") + key + "\" has no name");
      try {
        book.sounds_.push_back(music ? ReadMusic(s, instruments) : ReadEffect(s, instruments));
      } catch (const std::exception& e) {
        throw std::invalid_argument(name + ": " + e.what());
      }
    }
  };
  readAll("effects", false);
  readAll("music", true);
  // Names must be unique because Render and IsMusic look a sound up by name and stop at the first
  // match.
  for (size_t a = 0; a < book.sounds_.size(); ++a)
    for (size_t b = a + 1; b < book.sounds_.size(); ++b)
      if (book.sounds_[a].name == book.sounds_[b].name)
        throw std::invalid_argument("two sounds are named " + book.sounds_[a].name);
  return book;
}

SoundBook::Sound SoundBook::ReadEffect(const nlohmann::json& j, const std::map<std::string, Voice>& instruments) {
  Sound s;
  s.name = j.at("name").get<std::string>();
  s.peak = Number(j, "peak", 0.8);
  // The instrument is the base and the voice's own fields are read over it, so an effect can
  // borrow an instrument and change just its pitch or start.
  for (const auto& v : j.at("voices")) s.voices.push_back(ReadVoice(v, Instrument(instruments, v)));
  if (s.voices.empty()) throw std::invalid_argument("no voices");
  for (const Voice& v : s.voices) s.seconds = std::max(s.seconds, v.end());
  // The 10 ms of padding is longer than the 5 ms fade in Render, so the fade falls after the last
  // voice has ended.
  s.seconds += 0.01;
  return s;
}

SoundBook::Sound SoundBook::ReadMusic(const nlohmann::json& j, const std::map<std::string, Voice>& instruments) {
  Sound s;
  s.music = true;
  s.name = j.at("name").get<std::string>();
  s.peak = Number(j, "peak", 0.7);
  const double bpm = Number(j, "bpm", 90);
  const int beatsPerBar = static_cast<int>(Number(j, "beatsPerBar", 4));
  const int bars = static_cast<int>(Number(j, "bars", 8));
  if (bpm <= 0 || beatsPerBar < 1 || bars < 1)
    throw std::invalid_argument("bpm, beatsPerBar and bars must be positive");
  // With the defaults, a beat is 60 / 90 = 0.667 s, a bar of 4 beats 2.667 s and the loop of 8
  // bars 21.33 s.
  const double beat = 60.0 / bpm;
  const double bar = beat * beatsPerBar;
  s.seconds = bar * bars;
  std::vector<std::vector<double>> chords;
  for (const auto& c : j.at("chords")) {
    std::vector<double> notes;
    for (const std::string& n : Words(c.get<std::string>())) notes.push_back(NoteFrequency(n));
    if (notes.empty()) throw std::invalid_argument("an empty chord");
    chords.push_back(notes);
  }
  if (chords.empty()) throw std::invalid_argument("no chords");
  // Chords repeat when there are fewer than bars: with 4 chords, bar 5 (counted from 0) uses chord
  // 1.
  auto chordOf = [&](int barIndex) -> const std::vector<double>& {
    return chords[static_cast<size_t>(barIndex) % chords.size()];
  };

  for (const auto& part : j.at("parts")) {
    const std::string type = part.at("type").get<std::string>();
    const Voice& inst = Instrument(instruments, part);
    const double gain = Number(part, "gain", 1);
    const double transpose = Number(part, "transpose", 0);
    const double step = Number(part, "step", 0.5) * beat;
    const double hold = Number(part, "hold", 0) * beat;  // 0: the instrument's own length
    const int fromBar = static_cast<int>(Number(part, "fromBar", 0));
    const int toBar = static_cast<int>(Number(part, "toBar", bars));
    if (step <= 0) throw std::invalid_argument("\"step\" must be positive");
    // Rounding absorbs floating-point error in the division; a bar of 4 beats with a step of half
    // a beat gives 8 steps.
    const int stepsPerBar = static_cast<int>(std::lround(bar / step));
    const std::string pattern = part.value("pattern", std::string(static_cast<size_t>(stepsPerBar), 'x'));
    if (pattern.empty()) throw std::invalid_argument("an empty pattern");
    // The index is the step within the bar, so a pattern starts afresh in each bar: "x.." over 8
    // steps hits 0, 3 and 6, then 0 again in the next bar.
    auto hit = [&](int i) { return pattern[static_cast<size_t>(i) % pattern.size()] != '.'; };
    auto accent = [&](int i) { return pattern[static_cast<size_t>(i) % pattern.size()] == 'X' ? 1.0 : 0.75; };

    if (type == "melody") {
      // Notes with their length in steps ("E5/2"), "." a rest of one step, "|" a bar line.
      const std::vector<std::string> words = Words(part.at("notes").get<std::string>());
      double t = fromBar * bar;
      const double end = toBar * bar;
      for (const std::string& w : words) {
        // `t` is a running sum and may land a hair below `end`; the tolerance stops a further note
        // from starting there.
        if (t >= end - 1e-9) break;
        const size_t slash = w.find('/');
        // "E5/2" splits into the name "E5" and 2 steps. Without a slash, substr(0, npos) keeps the
        // whole word. A note with no hold sounds for 90% of its steps, leaving a gap before the
        // next one.
        const double steps = slash == std::string::npos ? 1.0 : std::stod(w.substr(slash + 1));
        const std::string name = w.substr(0, slash);
        if (name != ".")
          s.voices.push_back(
              Note(inst, Transposed(NoteFrequency(name), transpose), t, hold > 0 ? hold : steps * step * 0.9, gain));
        // Rests advance the time too, so "./2" is a silence of two steps.
        t += steps * step;
      }
      continue;
    }
    const std::vector<int> order = part.value("order", std::vector<int>{0, 1, 2, 3});
    for (int b = fromBar; b < std::min(toBar, bars); ++b) {
      const std::vector<double>& chord = chordOf(b);
      for (int i = 0; i < stepsPerBar; ++i) {
        if (!hit(i)) continue;
        const double t = b * bar + i * step;
        const double a = gain * accent(i);
        // Dividing by the square root of the note count keeps large chords from growing too loud:
        // each note of a triad gets about 0.577 of the gain.
        if (type == "chords") {
          for (double f : chord)
            s.voices.push_back(
                Note(inst, Transposed(f, transpose), t, hold, a / std::sqrt(static_cast<double>(chord.size()))));
        } else if (type == "arp") {
          // An order entry beyond the chord wraps round and sounds an octave higher: with three
          // notes, 3 is the first note doubled and 4 the second doubled. With four notes, 3 is
          // simply the last note.
          const int k = order[static_cast<size_t>(i) % order.size()];
          const double f = chord[static_cast<size_t>(k) % chord.size()] *
                           (k >= static_cast<int>(chord.size()) ? 2.0 : 1.0);
          s.voices.push_back(Note(inst, Transposed(f, transpose), t, hold, a));
        } else if (type == "bass") {
          s.voices.push_back(Note(inst, Transposed(chord.front(), transpose), t, hold, a));
        } else if (type == "drum") {
          // Drums keep the instrument's own pitch, so neither the chord nor "transpose" affects
          // them.
          Voice v = Note(inst, inst.freq, t, hold, a);
          // Each step has its own noise seed, so hits differ while every rendering stays the same:
          // bar 2, step 3 of 8 adds 19.
          v.seed = inst.seed + static_cast<uint32_t>(b * stepsPerBar + i);
          s.voices.push_back(v);
        } else {
          throw std::invalid_argument("unknown part type \"" + type + "\" (chords, arp, bass, drum, melody)");
        }
      }
    }
  }
  return s;
}

std::vector<std::string> SoundBook::Names() const {
  std::vector<std::string> out;
  for (const Sound& s : sounds_) out.push_back(s.name);
  return out;
}

bool SoundBook::IsMusic(const std::string& name) const {
  for (const Sound& s : sounds_)
    if (s.name == name) return s.music;
  return false;
}

dg::PcmSound SoundBook::Render(const std::string& name) const {
  auto it = std::find_if(sounds_.begin(), sounds_.end(), [&](const Sound& s) { return s.name == name; });
  if (it == sounds_.end()) throw std::invalid_argument("no sound named " + name);
  const Sound& s = *it;
  // The buffer has the exact loop length for music; tails running past it are wrapped to the start
  // by RenderVoice.
  std::vector<float> mix(static_cast<size_t>(std::lround(s.seconds * rate_)), 0.0f);
  for (const Voice& v : s.voices) RenderVoice(v, rate_, mix, s.music);
  float top = 0;
  for (float x : mix) top = std::max(top, std::abs(x));
  // Scales the loudest sample to `peak`: a top of 2.5 with a peak of 0.8 gives 0.32. A silent mix
  // gets 0, which avoids dividing by zero.
  const double scale = top > 0 ? s.peak / top : 0.0;
  dg::PcmSound pcm;
  pcm.sampleRate = rate_;
  pcm.channels = 1;
  pcm.samples.resize(mix.size());
  // Effects fade over the last 5 ms, 110 samples at 22050 Hz. Music gets no fade, since a dip at
  // the end would be heard at each loop.
  const size_t fade = s.music ? 0 : std::min<size_t>(mix.size(), static_cast<size_t>(rate_ / 200));
  for (size_t i = 0; i < mix.size(); ++i) {
    double x = mix[i] * scale;
    if (i + fade >= mix.size() && fade > 0) x *= static_cast<double>(mix.size() - i) / static_cast<double>(fade);
    // Clamping first keeps a peak above 1 from overflowing the 16-bit range.
    pcm.samples[i] = static_cast<int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767.0));
  }
  return pcm;
}

}  // namespace soundgen
