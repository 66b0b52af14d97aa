// Loading SDL_mixer and its functions by name.
#include "render/audio/MixerLibrary.h"

#include <dlfcn.h>

namespace dg::render {

namespace {
// Opens the shared library once per process and fills one static table with functions looked up by
// symbol name. The table is handed out only if every lookup succeeded; otherwise each call returns
// null with the same stored problem.
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

template <class Fn>
bool Bind(void* lib, Fn& fn, const char* name, std::string& missing) {
  fn = reinterpret_cast<Fn>(dlsym(lib, name));
  // Keeps the first absent name only; Load ignores the return values and tests `missing` once
  // after all lookups.
  if (!fn && missing.empty()) missing = name;
  return fn != nullptr;
}
}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& error) {
  static MixerLibrary library;
  static std::string problem;
  // A static initialiser runs once, even with concurrent first callers, so a failure is remembered
  // and not retried.
  static const bool loaded = [] {
    // RTLD_NOW makes unresolved functions fail here instead of at a later call.
    void* lib = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
      // Read once into a variable, because dlerror clears its message when called.
      const char* why = dlerror();
      problem = std::string("SDL_mixer does not load: ") + (why ? why : kLibraryName);
      return false;
    }
    std::string missing;
    MixerLibrary& m = library;
    Bind(lib, m.Init, "Mix_Init", missing);
    Bind(lib, m.Quit, "Mix_Quit", missing);
    Bind(lib, m.OpenAudioDevice, "Mix_OpenAudioDevice", missing);
    Bind(lib, m.CloseAudio, "Mix_CloseAudio", missing);
    Bind(lib, m.AllocateChannels, "Mix_AllocateChannels", missing);
    Bind(lib, m.ReserveChannels, "Mix_ReserveChannels", missing);
    Bind(lib, m.GroupChannels, "Mix_GroupChannels", missing);
    Bind(lib, m.GroupAvailable, "Mix_GroupAvailable", missing);
    Bind(lib, m.GroupOldest, "Mix_GroupOldest", missing);
    Bind(lib, m.LoadWAV, "Mix_LoadWAV", missing);
    Bind(lib, m.QuickLoad_RAW, "Mix_QuickLoad_RAW", missing);
    Bind(lib, m.FreeChunk, "Mix_FreeChunk", missing);
    Bind(lib, m.Volume, "Mix_Volume", missing);
    Bind(lib, m.PlayChannel, "Mix_PlayChannel", missing);
    Bind(lib, m.FadeInChannel, "Mix_FadeInChannel", missing);
    Bind(lib, m.FadeOutChannel, "Mix_FadeOutChannel", missing);
    Bind(lib, m.HaltChannel, "Mix_HaltChannel", missing);
    if (!missing.empty()) {
      problem = std::string(kLibraryName) + " lacks " + missing;
      // Pointers already bound dangle after this, but `loaded` stays false and the table is not
      // returned.
      dlclose(lib);
      return false;
    }
    return true;
  }();
  if (!loaded) {
    error = problem;
    return nullptr;
  }
  return &library;
}

}  // namespace dg::render
