// One synthesised note: oscillator partials or filtered noise under an envelope, with glide
// and vibrato. Effects are a few voices; music is many voices placed on a beat grid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace soundgen {

enum class Wave { Sine, Triangle, Square, Noise };

struct Partial {
  double ratio = 1;  // frequency multiple of the note
  double gain = 1;
  double decayMul = 1;  // this partial decays this many times as fast as the note
};

struct Voice {
  Wave wave = Wave::Sine;
  double freq = 440;    // Hz
  double start = 0;     // seconds into the sound
  double length = 0.2;  // seconds until the release begins
  double gain = 1;
  double attack = 0.004;  // seconds of linear rise
  double decay = 0;       // exponential time constant in seconds; 0 holds the level
  double release = 0.02;  // seconds of linear fall after `length`
  double glide = 0;       // semitones reached over `glideTime` (or the length)
  double glideTime = 0;
  double vibratoRate = 0;         // Hz
  double vibratoDepth = 0;        // semitones
  double tremoloRate = 0;         // Hz
  double tremoloDepth = 0;        // 0..1
  double lowpass = 0;             // Hz, one-pole; 0 is off
  double lowpassTo = 0;           // Hz the cut-off glides to over the length; 0 keeps it
  double highpass = 0;            // Hz, one-pole; 0 is off
  double noise = 0;               // filtered noise added to a tone
  uint32_t seed = 1;              // noise seed
  std::vector<Partial> partials;  // empty: one partial at the note

  double end() const { return start + length + release; }
};

// The frequency of a note name ("A4" = 440 Hz, "C#5", "Bb3"); throws std::invalid_argument.
double NoteFrequency(const std::string& name);

// Reads a voice; "note" or "freq" sets the pitch, "instrument" fields come first from `base`.
// Throws std::invalid_argument naming the bad field.
Voice ReadVoice(const nlohmann::json& j, const Voice& base = {});

// Adds the voice into `out` (mono, `rate` samples a second) starting at its start time; when
// `wrap` is set, samples past the end continue from the beginning (seamless loops).
void RenderVoice(const Voice& v, int rate, std::vector<float>& out, bool wrap = false);

}  // namespace soundgen
