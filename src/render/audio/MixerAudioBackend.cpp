// Opening the mixer, pitched copies of clips, effects on a channel pool and the cross-faded music.
#include "render/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/audio/WavFile.h"
#include "engine/log/Log.h"
#include "render/audio/DevicePcm.h"
#include "render/audio/MixerLibrary.h"

namespace dg::render {

namespace {
constexpr int kMusicChannels = 2;
constexpr int kEffectGroup = 1;
constexpr int kCentsStep = 25;       // pitches closer than this share one resampled copy
constexpr size_t kMaxVariants = 24;  // per clip; further pitches play as recorded

// Set by the first Open that finds the library; every other call comes after one.
const MixerLibrary* g_mix = nullptr;

int MixVolume(float v) { return std::clamp(static_cast<int>(std::lround(v * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME); }
}  // namespace

struct MixerAudioBackend::Impl {
  struct Variant {
    int cents = 0;
    std::vector<Uint8> pcm;  // owned here; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  struct Clip {
    std::filesystem::path file;
    bool decoded = false;    // tried once; chunk stays null when the file did not decode
    std::vector<Uint8> pcm;  // owned here when we converted it; the chunk points into it
    Mix_Chunk* chunk = nullptr;
    std::vector<Variant> variants;
  };
  std::vector<Clip> clips;
  int musicChannel = -1;
  AudioClipId musicClip = kNoClip;
  int effects = 0;
  bool open = false;

  ~Impl() {
    if (open) g_mix->HaltChannel(-1);
    for (Clip& c : clips) {
      for (Variant& v : c.variants) g_mix->FreeChunk(v.chunk);
      if (c.chunk) g_mix->FreeChunk(c.chunk);
    }
    if (open) {
      g_mix->CloseAudio();
      g_mix->Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }

  // Decoding every clip when sound opens would hold all of them in memory and keep the process
  // busy right after the first frame; most clips of a session never play.
  Clip* Decoded(AudioClipId id) {
    if (id < 0 || static_cast<size_t>(id) >= clips.size()) return nullptr;
    Clip& clip = clips[static_cast<size_t>(id)];
    if (!clip.decoded) {
      clip.decoded = true;
      std::string error;
      if (auto sound = WavFile::Read(clip.file.string(), error)) {
        DevicePcm::Convert(*sound, kRate, clip.pcm);
        if (!clip.pcm.empty()) clip.chunk = g_mix->QuickLoad_RAW(clip.pcm.data(), static_cast<Uint32>(clip.pcm.size()));
      } else {
        clip.chunk = g_mix->LoadWAV(clip.file.string().c_str());  // a format only the mixer reads
      }
      if (!clip.chunk) Log::Error("Cannot load sound " + clip.file.string() + ": " + SDL_GetError());
    }
    return clip.chunk ? &clip : nullptr;
  }

  // The clip resampled to `cents` above its pitch (device format: 16-bit stereo).
  Mix_Chunk* Pitched(Clip& clip, int cents) {
    for (Variant& v : clip.variants)
      if (v.cents == cents) return v.chunk;
    if (clip.variants.size() >= kMaxVariants) return clip.chunk;
    const auto* src = reinterpret_cast<const Sint16*>(clip.chunk->abuf);
    const size_t frames = clip.chunk->alen / (2 * sizeof(Sint16));
    const double step = std::exp2(cents / 1200.0);
    const size_t outFrames = static_cast<size_t>(static_cast<double>(frames) / step);
    if (frames < 2 || outFrames < 2) return clip.chunk;
    Variant& v = clip.variants.emplace_back();
    v.cents = cents;
    v.pcm.resize(outFrames * 2 * sizeof(Sint16));
    auto* out = reinterpret_cast<Sint16*>(v.pcm.data());
    for (size_t i = 0; i < outFrames; ++i) {
      const double at = static_cast<double>(i) * step;
      const size_t j = std::min(static_cast<size_t>(at), frames - 2);
      const double f = at - static_cast<double>(j);
      for (size_t ch = 0; ch < 2; ++ch) {
        const double a = src[2 * j + ch], b = src[2 * (j + 1) + ch];
        out[2 * i + ch] = static_cast<Sint16>(std::lround(a + (b - a) * f));
      }
    }
    v.chunk = g_mix->QuickLoad_RAW(v.pcm.data(), static_cast<Uint32>(v.pcm.size()));
    if (!v.chunk) {
      clip.variants.pop_back();
      return clip.chunk;
    }
    return v.chunk;
  }
};

MixerAudioBackend::MixerAudioBackend() : impl_(std::make_unique<Impl>()) {}
MixerAudioBackend::~MixerAudioBackend() = default;

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
  g_mix = MixerLibrary::Load(error);
  if (!g_mix) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("SDL audio does not start: ") + SDL_GetError();
    return nullptr;
  }
  g_mix->Init(MIX_INIT_OGG);
  // The device takes our format as it is; SDL converts if the hardware wants another.
  if (g_mix->OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    error = std::string("no audio device opens: ") + SDL_GetError();
    g_mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  backend->impl_->open = true;
  g_mix->AllocateChannels(kChannels);
  g_mix->ReserveChannels(kMusicChannels);
  g_mix->GroupChannels(kMusicChannels, kChannels - 1, kEffectGroup);
  return backend;
}

std::string MixerAudioBackend::driver() const {
  const char* d = SDL_GetCurrentAudioDriver();
  return d ? d : "";
}

int MixerAudioBackend::effectsStarted() const { return impl_->effects; }

int MixerAudioBackend::clipsDecoded() const {
  return static_cast<int>(
      std::count_if(impl_->clips.begin(), impl_->clips.end(), [](const Impl::Clip& c) { return c.decoded; }));
}

bool MixerAudioBackend::Load(AudioClipId id, const std::filesystem::path& file, std::string& error) {
  // Decoded at its first play; a file that is not there fails now.
  std::error_code missing;
  if (!std::filesystem::is_regular_file(file, missing)) {
    error = "no such file";
    return false;
  }
  auto& clips = impl_->clips;
  if (clips.size() <= static_cast<size_t>(id)) clips.resize(static_cast<size_t>(id) + 1);
  clips[static_cast<size_t>(id)].file = file;
  return true;
}

void MixerAudioBackend::PlayEffect(AudioClipId id, float volume, float pitch) {
  Impl::Clip* decoded = impl_->Decoded(id);
  if (!decoded) return;
  Impl::Clip& clip = *decoded;
  const int cents = static_cast<int>(std::lround(1200.0 * std::log2(pitch) / kCentsStep)) * kCentsStep;
  Mix_Chunk* chunk = cents == 0 ? clip.chunk : impl_->Pitched(clip, cents);
  // A busy mix gives up its oldest effect rather than drop the new one.
  int channel = g_mix->GroupAvailable(kEffectGroup);
  if (channel < 0) channel = g_mix->GroupOldest(kEffectGroup);
  if (channel < 0) return;
  g_mix->Volume(channel, MixVolume(volume));
  if (g_mix->PlayChannel(channel, chunk, 0) >= 0) ++impl_->effects;
}

void MixerAudioBackend::PlayMusic(AudioClipId id, float volume) {
  Impl::Clip* clip = impl_->Decoded(id);
  if (!clip) return;
  Impl& m = *impl_;
  if (m.musicChannel >= 0) g_mix->FadeOutChannel(m.musicChannel, kFadeMs);
  m.musicChannel = m.musicChannel == 0 ? 1 : 0;
  g_mix->HaltChannel(m.musicChannel);
  g_mix->Volume(m.musicChannel, MixVolume(volume));
  g_mix->FadeInChannel(m.musicChannel, clip->chunk, -1, kFadeMs);
  m.musicClip = id;
}

void MixerAudioBackend::SetMusicVolume(float volume) {
  if (impl_->musicChannel >= 0) g_mix->Volume(impl_->musicChannel, MixVolume(volume));
}

void MixerAudioBackend::StopMusic() {
  Impl& m = *impl_;
  if (m.musicChannel >= 0) g_mix->FadeOutChannel(m.musicChannel, kFadeMs / 2);
  m.musicClip = kNoClip;
}

}  // namespace dg::render
