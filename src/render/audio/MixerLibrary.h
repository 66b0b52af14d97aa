// SDL_mixer opened at run time, so that a run without sound never loads it or its codecs.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace dg::render {

// The SDL_mixer functions the sound backend calls.
struct MixerLibrary {
  decltype(&::Mix_Init) Init = nullptr;
  decltype(&::Mix_Quit) Quit = nullptr;
  decltype(&::Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
  decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&::Mix_ReserveChannels) ReserveChannels = nullptr;
  decltype(&::Mix_GroupChannels) GroupChannels = nullptr;
  decltype(&::Mix_GroupAvailable) GroupAvailable = nullptr;
  decltype(&::Mix_GroupOldest) GroupOldest = nullptr;
  decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
  decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
  decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&::Mix_Volume) Volume = nullptr;
  decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&::Mix_FadeInChannel) FadeInChannel = nullptr;
  decltype(&::Mix_FadeOutChannel) FadeOutChannel = nullptr;
  decltype(&::Mix_HaltChannel) HaltChannel = nullptr;

  // The library, loaded on the first call and kept for the process; null with `error` set
  // when it or one of its functions is missing.
  static const MixerLibrary* Load(std::string& error);
};

}  // namespace dg::render
