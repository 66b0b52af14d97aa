// Encoding 16-bit PCM WAV, and decoding 8- or 16-bit PCM with every chunk bounds-checked.
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <fstream>

namespace dg::WavFile {

namespace {
// Writes the low byte first whatever the host's byte order, as WAV requires.
void Put16(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}
// The step through uint8_t stops a signed char from extending its sign: byte 0xF0 must give 240,
// not set all higher bits. The caller makes sure that both bytes exist.
uint32_t Get16(std::string_view b, size_t at) {
  return static_cast<uint8_t>(b[at]) | (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8);
}
uint32_t Get32(std::string_view b, size_t at) { return Get16(b, at) | (Get16(b, at + 2) << 16); }
}  // namespace

std::string Encode(const PcmSound& sound) {
  const uint32_t dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
  const uint32_t channels = static_cast<uint32_t>(sound.channels);
  const uint32_t rate = static_cast<uint32_t>(sound.sampleRate);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes. For 100 samples the data takes 200 bytes, this
  // field holds 236 and the file is 244 bytes long.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, channels);
  Put32(out, rate);
  // Bytes per second, then bytes per sample frame: stereo at 44100 Hz gives 176400 and 4.
  Put32(out, rate * channels * 2);
  Put16(out, channels * 2);
  Put16(out, 16);
  out += "data";
  Put32(out, dataBytes);
  for (int16_t s : sound.samples) Put16(out, static_cast<uint16_t>(s));
  return out;
}

namespace {
// Walks the chunks with every bound checked; the samples are converted only when asked for.
bool Parse(std::string_view b, std::string& error, PcmSound& sound, bool withSamples) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
    error = "not a RIFF/WAVE file";
    return false;
  }
  int bits = 0;
  bool haveFormat = false;
  size_t at = 12;
  // A chunk header must fit in full, which also keeps `b.size() - body` below from wrapping.
  while (at + 8 <= b.size()) {
    const std::string_view id = b.substr(at, 4);
    const size_t size = Get32(b, at + 4);
    const size_t body = at + 8;
    // Compared by subtraction because `body + size` could overflow a 32-bit size_t when the file
    // claims a huge chunk.
    if (size > b.size() - body) {
      error = "chunk '" + std::string(id) + "' runs past the end of the file";
      return false;
    }
    if (id == "fmt ") {
      // The size test comes first, so the format reads below, up to byte 15, stay inside the
      // chunk.
      if (size < 16 || Get16(b, body) != 1) {
        error = "not PCM audio";
        return false;
      }
      sound.channels = static_cast<int>(Get16(b, body + 2));
      sound.sampleRate = static_cast<int>(Get32(b, body + 4));
      bits = static_cast<int>(Get16(b, body + 14));
      if (sound.channels < 1 || sound.channels > 8 || sound.sampleRate < 1000 || (bits != 8 && bits != 16)) {
        error = "unsupported format (" + std::to_string(sound.channels) + " channels, " +
                std::to_string(sound.sampleRate) + " Hz, " + std::to_string(bits) + " bits)";
        return false;
      }
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) {
        error = "data before format";
        return false;
      }
      // Counts samples over all channels together. An odd last byte of 16-bit data is dropped: 5
      // bytes give 2 samples.
      const size_t count = bits == 16 ? size / 2 : size;
      if (count == 0) {
        error = "no samples";
        return false;
      }
      // Check stops here, with the format and the data bounds verified but nothing converted.
      if (!withSamples) return true;
      sound.samples.resize(count);
      if (bits == 16) {
        for (size_t i = 0; i < count; ++i)
          sound.samples[i] = static_cast<int16_t>(static_cast<uint16_t>(Get16(b, body + 2 * i)));
      } else {
        // 8-bit samples are unsigned with silence at 128: 128 becomes 0, 0 becomes -32768 and 255
        // becomes 32512.
        for (size_t i = 0; i < count; ++i)
          sound.samples[i] = static_cast<int16_t>((static_cast<int>(static_cast<uint8_t>(b[body + i])) - 128) * 256);
      }
      return true;
    }
    // Chunks are padded to an even length, so a size of 5 moves on by 6. If the final pad byte is
    // absent, `at` lands past the end and the loop simply ends.
    at = body + size + (size & 1);
  }
  error = haveFormat ? "no data chunk" : "no format chunk";
  return false;
}

std::optional<std::string> Bytes(const std::string& file, std::string& error) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) {
    error = "cannot be opened";
    return std::nullopt;
  }
  // The file was opened at its end, so this position is its size. A negative value means failure;
  // it is clamped for the allocation and rejected after it.
  const std::streamoff size = in.tellg();
  std::string bytes(static_cast<size_t>(std::max<std::streamoff>(size, 0)), '\0');
  in.seekg(0);
  if (size < 0 || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot be read";
    return std::nullopt;
  }
  return bytes;
}
}  // namespace

std::optional<PcmSound> Decode(std::string_view b, std::string& error) {
  PcmSound sound;
  if (!Parse(b, error, sound, true)) return std::nullopt;
  return sound;
}

std::optional<PcmSound> Read(const std::string& file, std::string& error) {
  auto bytes = Bytes(file, error);
  if (!bytes) return std::nullopt;
  return Decode(*bytes, error);
}

bool Check(const std::string& file, std::string& error) {
  auto bytes = Bytes(file, error);
  PcmSound header;
  // The && keeps an unreadable file from being dereferenced; `error` then holds the reason set by
  // Bytes.
  return bytes && Parse(*bytes, error, header, false);
}

}  // namespace dg::WavFile
