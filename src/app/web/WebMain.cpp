// dragonguard in a browser page: the desktop's start, with the browser owning the loop (one
// game frame per display frame) and the canvas following the page.
#include <emscripten.h>

#include <memory>
#include <string>

#include "app/AudioOutput.h"
#include "app/GameRunner.h"
#include "app/Options.h"
#include "app/WindowBackend.h"
#include "app/autoplay/PlaySession.h"
#include "engine/backend/NullBackend.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "render/web/PageCanvas.h"

namespace {
// The save folder is mounted from IndexedDB, which only sees what is copied to it: after each
// frame whose store flush wrote changes, the page copies the folder (a copy asked for while
// one runs follows it).
class SaveMirror : public dg::FrameSystem {
 public:
  explicit SaveMirror(dg::Engine& engine) : engine_(engine) {
    engine_.AddFrameSystem(dg::FramePhase::Triggers, this);
    // After the store's own flush, which joined the phase when the engine was made.
    engine_.AddFrameSystem(dg::FramePhase::Late, this);
  }
  ~SaveMirror() override { engine_.RemoveFrameSystem(this); }
  void OnFrame(dg::FramePhase phase) override {
    const bool dirty = engine_.store().dirty();
    if (phase == dg::FramePhase::Triggers) {
      pending_ = pending_ || dirty;
    } else if (pending_ && !dirty) {
      pending_ = false;
      Copy();
    }
  }
  static void Copy() {
    EM_ASM({
      if (Module.dgSyncSave) Module.dgSyncSave();
    });
  }

 private:
  dg::Engine& engine_;
  bool pending_ = false;
};

// Lives for the page: the browser calls back into it after main has returned.
struct PageGame {
  Options options;
  PlaySession session;
  GameRunner runner;
  std::unique_ptr<dg::Backend> backend;
  std::unique_ptr<SaveMirror> mirror;
  // The time the game's frames take in the page, the mean of each second of frames.
  double frameMsSum = 0;
  int framesTimed = 0;
  double frameMs = 0;
};
PageGame* g_game = nullptr;

void RunFrame(void*) {
  PageGame& g = *g_game;
  const double start = emscripten_get_now();
  const bool more = g.runner.Frame();
  g.frameMsSum += emscripten_get_now() - start;
  if (++g.framesTimed == 60) {
    g.frameMs = g.frameMsSum / g.framesTimed;
    g.frameMsSum = 0;
    g.framesTimed = 0;
  }
  if (more) return;
  emscripten_cancel_main_loop();
  int code = g.runner.exitCode();
  if (code == 0) code = g.session.exitCode();
  g.mirror.reset();
  const int saved = g.runner.Shutdown();
  SaveMirror::Copy();
  dg::Log::Message("Game ended, exit code " + std::to_string(code != 0 ? code : saved));
  EM_ASM({ Module.dgEnded = true; });
}
}  // namespace

// For measurements in the page: Module.ccall("dg_frame_ms", "number").
extern "C" EMSCRIPTEN_KEEPALIVE double dg_frame_ms() { return g_game ? g_game->frameMs : 0; }

int main(int argc, char** argv) {
  g_game = new PageGame;
  PageGame& g = *g_game;
  g.options = ParseOptions(argc, argv);
  if (g.options.exitNow) return g.options.exitCode;
  if (!g.session.Prepare(g.options)) return g.session.exitCode();
  g.backend = g.options.headless ? std::make_unique<dg::NullBackend>() : MakeWindowBackend();
  // The page passes the asset folder; the executable's place says nothing in a browser.
  if (!g.runner.Boot(g.options, "/dragonguard")) return 1;
  g.mirror = std::make_unique<SaveMirror>(dg::Engine::Current());
  g.session.Start(g.options);
  const bool sound = !g.options.headless && !g.options.screenshot;
  g.runner.SetPaced(false);
  int code = 0;
  if (!g.runner.Start(
          *g.backend, g.options, [sound] { AudioOutput::Install(sound, MakeSoundBackend); }, code))
    return code;
  if (!g.options.headless) dg::render::PageCanvas::FollowPage();
  emscripten_set_main_loop_arg(RunFrame, nullptr, 0, 1);
  return 0;
}
