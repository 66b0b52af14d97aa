// dragonguard in a browser page: the desktop's start, with the browser owning the loop (one
// game frame per display frame) and the canvas following the page.
#include <emscripten.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "app/AudioOutput.h"
#include "app/GameRunner.h"
#include "app/Options.h"
#include "app/WindowBackend.h"
#include "app/autoplay/PlaySession.h"
#include "engine/backend/NullBackend.h"
#include "engine/core/Application.h"
#include "engine/core/StoreFile.h"
#include "engine/log/Log.h"
#include "render/web/PageCanvas.h"

namespace {
// Lives for the page: the browser calls back into it after main has returned.
struct PageGame {
  Options options;
  PlaySession session;
  GameRunner runner;
  std::unique_ptr<dg::Backend> backend;
  std::string storeFile;
  // The store file as last handed to the browser's storage.
  time_t syncedSeconds = 0;
  long syncedNanoseconds = 0;
  off_t syncedSize = -1;
};
PageGame* g_game = nullptr;

// The save folder is mounted from IndexedDB, which only sees what is copied to it: once a
// frame has written the store, the page copies the folder (its sync queues behind a running one).
void SyncSaveIfWritten(PageGame& g) {
  struct stat st {};
  if (::stat(g.storeFile.c_str(), &st) != 0) return;
  if (st.st_mtim.tv_sec == g.syncedSeconds && st.st_mtim.tv_nsec == g.syncedNanoseconds && st.st_size == g.syncedSize)
    return;
  g.syncedSeconds = st.st_mtim.tv_sec;
  g.syncedNanoseconds = st.st_mtim.tv_nsec;
  g.syncedSize = st.st_size;
  EM_ASM({ if (Module.dgSyncSave) Module.dgSyncSave(); });
}

void RunFrame(void*) {
  PageGame& g = *g_game;
  const bool more = g.runner.Frame();
  SyncSaveIfWritten(g);
  if (more) return;
  emscripten_cancel_main_loop();
  int code = g.runner.exitCode();
  if (code == 0) code = g.session.exitCode();
  const int saved = g.runner.Shutdown();
  SyncSaveIfWritten(g);
  dg::Log::Message("Game ended, exit code " + std::to_string(code != 0 ? code : saved));
}
}  // namespace

int main(int argc, char** argv) {
  g_game = new PageGame;
  PageGame& g = *g_game;
  g.options = ParseOptions(argc, argv);
  if (g.options.exitNow) return g.options.exitCode;
  if (!g.session.Prepare(g.options)) return g.session.exitCode();
  g.backend = g.options.headless ? std::make_unique<dg::NullBackend>() : MakeWindowBackend();
  // The page passes the asset folder; the executable's place says nothing in a browser.
  if (!g.runner.Boot(g.options, "/dragonguard")) return 1;
  g.storeFile = (dg::Application::dataPath() / dg::StoreFile::kFileName).string();
  g.session.Start(g.options);
  const bool sound = !g.options.headless && !g.options.screenshot;
  g.runner.SetPaced(false);
  int code = 0;
  if (!g.runner.Start(*g.backend, g.options, [sound] { AudioOutput::Install(sound, MakeSoundBackend); }, code))
    return code;
  if (!g.options.headless) dg::render::PageCanvas::FollowPage();
  emscripten_set_main_loop_arg(RunFrame, nullptr, 0, 1);
  return 0;
}
