// Note names, reading a voice, and rendering it sample by sample.
#include "Voice.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace soundgen {

namespace {
// Builds a voice from JSON laid over a base voice, and adds its samples to a mix buffer. Reading
// checks the pitch, the times and the seed, and rendering relies on those checks. For each sample,
// the envelope and pitch are worked out from the time since the voice began, then the oscillators
// and noise are summed and passed through the filters. Oscillator phases, noise state and filter
// memory live for one call, so voices do not affect each other and the same voice renders the same
// way each time.
constexpr double kTau = 2 * std::numbers::pi;

double Osc(Wave w, double phase) {
  const double p = phase - std::floor(phase);  // 0..1
  switch (w) {
    case Wave::Sine: return std::sin(kTau * p);
    case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Square:
      // Softened edges keep the square from buzzing.
      return std::tanh(4 * std::sin(kTau * p)) / std::tanh(4.0);
    case Wave::Noise: return 0;
  }
  return 0;
}

// One-pole filter coefficient for a cut-off frequency.
double PoleCoeff(double cutoff, int rate) { return 1 - std::exp(-kTau * cutoff / rate); }

Wave ReadWave(const std::string& name) {
  if (name == "sine") return Wave::Sine;
  if (name == "triangle") return Wave::Triangle;
  if (name == "square") return Wave::Square;
  if (name == "noise") return Wave::Noise;
  throw std::invalid_argument("unknown wave \"" + name + "\" (sine, triangle, square, noise)");
}

// Leaves `v` untouched when the key is absent, which is how values from the base voice survive in
// ReadVoice.
void Read(const nlohmann::json& j, const char* key, double& v) {
  if (auto it = j.find(key); it != j.end()) {
    if (!it->is_number()) throw std::invalid_argument(std::string("\"") + key + "\" must be a number");
    v = it->get<double>();
  }
}
}  // namespace

double NoteFrequency(const std::string& name) {
  static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note \"" + name + "\"");
  int semis = kSteps[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#') semis += 1, ++at;
  else if (name[at] == 'b') semis -= 1, ++at;
  if (at >= name.size()) throw std::invalid_argument("bad note \"" + name + "\"");
  int octave = 0;
  try {
    size_t used = 0;
    octave = std::stoi(name.substr(at), &used);
    // stoi stops at the first non-digit, so "A4x" would pass as A4 without this check. The throw
    // lands in the catch below, which gives all bad octaves the same message.
    if (at + used != name.size()) throw std::invalid_argument("");
  } catch (const std::exception&) {
    throw std::invalid_argument("bad note \"" + name + "\"");
  }
  // C4 is (4 + 1) * 12 + 0 = 60 and A4 is 69, which gives 440 Hz. Accidentals may cross the
  // octave: Cb4 is 59, the same as B3.
  const int midi = (octave + 1) * 12 + semis;
  return 440.0 * std::exp2((midi - 69) / 12.0);
}

Voice ReadVoice(const nlohmann::json& j, const Voice& base) {
  if (!j.is_object()) throw std::invalid_argument("a voice is an object");
  Voice v = base;
  if (auto it = j.find("wave"); it != j.end()) v.wave = ReadWave(it->get<std::string>());
  if (auto it = j.find("note"); it != j.end()) v.freq = NoteFrequency(it->get<std::string>());
  // Read after "note", so "freq" wins when both are given.
  Read(j, "freq", v.freq);
  Read(j, "start", v.start);
  Read(j, "length", v.length);
  Read(j, "gain", v.gain);
  Read(j, "attack", v.attack);
  Read(j, "decay", v.decay);
  Read(j, "release", v.release);
  Read(j, "glide", v.glide);
  Read(j, "glideTime", v.glideTime);
  Read(j, "vibratoRate", v.vibratoRate);
  Read(j, "vibratoDepth", v.vibratoDepth);
  Read(j, "tremoloRate", v.tremoloRate);
  Read(j, "tremoloDepth", v.tremoloDepth);
  Read(j, "lowpass", v.lowpass);
  Read(j, "lowpassTo", v.lowpassTo);
  Read(j, "highpass", v.highpass);
  Read(j, "noise", v.noise);
  if (auto it = j.find("seed"); it != j.end()) v.seed = it->get<uint32_t>();
  if (auto it = j.find("partials"); it != j.end()) {
    // A given list replaces the base voice's partials and does not add to them.
    v.partials.clear();
    for (const auto& p : *it) {
      if (!p.is_array() || p.size() < 2 || p.size() > 3)
        throw std::invalid_argument("a partial is [ratio, gain(, decayMul)]");
      v.partials.push_back({p[0].get<double>(), p[1].get<double>(), p.size() > 2 ? p[2].get<double>() : 1.0});
    }
  }
  if (v.freq <= 0 || v.length < 0 || v.release < 0 || v.attack < 0 || v.decay < 0)
    throw std::invalid_argument("a voice needs a positive frequency and no negative times");
  // The noise generator in RenderVoice can never leave a state of 0, so 0 is turned into 1.
  if (v.seed == 0) v.seed = 1;
  return v;
}

void RenderVoice(const Voice& v, int rate, std::vector<float>& out, bool wrap) {
  if (out.empty()) return;
  const auto first = static_cast<long>(std::lround(v.start * rate));
  const auto count = static_cast<long>(std::lround(v.end() * rate)) - first;
  std::vector<Partial> partials = v.partials;
  if (partials.empty()) partials.push_back({});
  std::vector<double> phases(partials.size(), 0.0);
  // The lower limit of 1 ms keeps the glide from dividing by zero for a voice of no length.
  const double glideTime = v.glideTime > 0 ? v.glideTime : std::max(v.length, 1e-3);
  uint32_t noiseState = v.seed;
  double low = 0, highLow = 0;
  const long size = static_cast<long>(out.size());
  for (long n = 0; n < count; ++n) {
    const long at = first + n;
    if (at >= size && !wrap) break;
    const double t = static_cast<double>(n) / rate;
    // Envelope: linear attack, exponential decay, linear release after the length.
    double env = v.attack > 0 && t < v.attack ? t / v.attack : 1.0;
    if (v.decay > 0 && t > v.attack) env *= std::exp(-(t - v.attack) / v.decay);
    if (t > v.length) env *= std::max(0.0, 1 - (t - v.length) / std::max(v.release, 1e-6));
    // Tremolo only lowers the level: a depth of 0.4 swings between 1 and 0.6.
    if (v.tremoloDepth > 0) env *= 1 - v.tremoloDepth * 0.5 * (1 - std::cos(kTau * v.tremoloRate * t));
    double semis = v.glide * std::min(t / glideTime, 1.0);
    if (v.vibratoDepth > 0) semis += v.vibratoDepth * std::sin(kTau * v.vibratoRate * t);
    const double f = v.freq * std::exp2(semis / 12.0);
    double s = 0;
    if (v.wave != Wave::Noise) {
      for (size_t k = 0; k < partials.size(); ++k) {
        const Partial& p = partials[k];
        double amp = p.gain;
        // The shared envelope already applies one decay, so only the extra part is added here: a
        // decayMul of 2 gives twice the rate in total.
        if (v.decay > 0 && p.decayMul != 1 && t > v.attack)
          amp *= std::exp(-(t - v.attack) * (p.decayMul - 1) / v.decay);
        s += amp * Osc(v.wave, phases[k]);
        // The phase is accumulated and not computed from `t`, so it stays continuous while glide
        // or vibrato changes the frequency.
        phases[k] += f * p.ratio / rate;
        phases[k] -= std::floor(phases[k]);
      }
    }
    if (v.wave == Wave::Noise || v.noise > 0) {
      noiseState ^= noiseState << 13;
      noiseState ^= noiseState >> 17;
      noiseState ^= noiseState << 5;
      // Maps the 32-bit state to the range -1 to 1.
      const double white = static_cast<double>(noiseState) / 2147483648.0 - 1.0;
      s += (v.wave == Wave::Noise ? 1.0 : v.noise) * white;
    }
    if (v.lowpass > 0) {
      // The cut-off moves by equal ratios: from 4000 to 1000 Hz it passes 2000 Hz halfway through
      // the length.
      const double cut = v.lowpassTo > 0 ? v.lowpass * std::pow(v.lowpassTo / v.lowpass,
                                                                std::min(t / std::max(v.length, 1e-3), 1.0))
                                         : v.lowpass;
      low += PoleCoeff(cut, rate) * (s - low);
      s = low;
    }
    if (v.highpass > 0) {
      // The high-pass is the signal minus its own low-passed copy, tracked in `highLow`.
      highLow += PoleCoeff(v.highpass, rate) * (s - highLow);
      s -= highLow;
    }
    // The second modulo handles negative positions, where % gives a negative result: -3 in a
    // buffer of 100 becomes 97.
    const long idx = ((at % size) + size) % size;
    out[static_cast<size_t>(idx)] += static_cast<float>(s * env * v.gain);
  }
}

}  // namespace soundgen
