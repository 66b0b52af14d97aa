// Links SDL2, SDL2_ttf, SDL2_mixer and SQLite as the browser build does; under node it runs the
// parts that need no page: FreeType, and a store file opened, written and read back the game's way.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

static const char* kWrite =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
    "kind INTEGER NOT NULL, value) WITHOUT ROWID; INSERT INTO prefs VALUES('level', 0, 42)";
static const char* kRead = "SELECT value FROM prefs, pragma_quick_check WHERE key = 'level' AND quick_check = 'ok'";

int main(int argc, char**) {
  // Never true under node: the calls are here so that the video, GL and audio code is linked too.
  if (argc > 1000 && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) == 0) {
    SDL_GL_CreateContext(SDL_CreateWindow("smoke", 0, 0, 8, 8, SDL_WINDOW_OPENGL));
    Mix_OpenAudioDevice(48000, AUDIO_S16SYS, 2, 512, nullptr, 0);
  }
  if (TTF_Init() != 0) return std::printf("TTF_Init: %s\n", SDL_GetError()), 1;
  sqlite3* db = nullptr;
  int level = 0;
  bool ok = sqlite3_open_v2("/smoke.db", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, kWrite, nullptr, nullptr, nullptr) == SQLITE_OK && sqlite3_close(db) == SQLITE_OK;
  ok = ok &&
       sqlite3_open_v2("file:/smoke.db?immutable=1", &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
           SQLITE_OK &&
       sqlite3_exec(
           db, kRead, [](void* out, int, char** v, char**) { return *static_cast<int*>(out) = std::atoi(v[0]), 0; },
           &level, nullptr) == SQLITE_OK;
  if (!ok || level != 42) return std::printf("SQLite: %s\n", sqlite3_errmsg(db)), 1;
  SDL_version sdl;
  SDL_GetVersion(&sdl);
  const SDL_version* ttf = TTF_Linked_Version();
  std::printf("smoke ok: SDL %d.%d.%d, SDL2_ttf %d.%d.%d, SQLite %s\n", sdl.major, sdl.minor, sdl.patch, ttf->major,
              ttf->minor, ttf->patch, sqlite3_libversion());
}
