// In a browser SDL_mixer is linked in (a page loads no libraries at run time); the sound
// backend reaches it through the same table of functions as the desktop's loaded one.
#include "render/audio/MixerLibrary.h"

namespace dg::render {

const MixerLibrary* MixerLibrary::Load(std::string&) {
  static const MixerLibrary library{&::Mix_Init,
                                    &::Mix_Quit,
                                    &::Mix_OpenAudioDevice,
                                    &::Mix_CloseAudio,
                                    &::Mix_AllocateChannels,
                                    &::Mix_ReserveChannels,
                                    &::Mix_GroupChannels,
                                    &::Mix_GroupAvailable,
                                    &::Mix_GroupOldest,
                                    &::Mix_LoadWAV,
                                    &::Mix_QuickLoad_RAW,
                                    &::Mix_FreeChunk,
                                    &::Mix_Volume,
                                    &::Mix_PlayChannel,
                                    &::Mix_FadeInChannel,
                                    &::Mix_FadeOutChannel,
                                    &::Mix_HaltChannel};
  return &library;
}

}  // namespace dg::render
