// Frame cost of drawing 600 meshes and 50 UI elements with text at 1080 × 1920, split into
// the CPU time of our draw code (layout, instances, vertices: cpu_ms), the GL calls that
// submit it (gl_submit_ms) and the wait for the GL to finish (gl_finish_ms). Run under a virtual display:
//   xvfb-run -s "-screen 0 1080x1920x24" build/bench/render/bench_render
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/Backend.h"

using namespace dg;

namespace {
// Counts heap allocations, so the run can show that a steady frame of our draw code makes none.
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void BuildScene() {
  auto* cam = GameObject::Create("MainCamera")->AddComponent<Camera>();
  cam->fieldOfView = 40;
  cam->transform()->SetPosition({0, 25, -22});
  cam->transform()->SetEulerAngles({50, 0, 0});
  const MeshShape shapes[] = {MeshShape::Box,      MeshShape::RoundedBox, MeshShape::Sphere,
                              MeshShape::Cylinder, MeshShape::Cone,       MeshShape::Box};
  const Color colours[] = {Color::red(),    Color::green(),        Color::blue(),      Color::yellow(),
                           {1, 0.5f, 0, 1}, {0.6f, 0.2f, 0.8f, 1}, {1, 0.4f, 0.7f, 1}, {0.5f, 0.3f, 0.1f, 1}};
  for (int i = 0; i < 600; ++i) {
    auto* go = GameObject::Create("Mesh" + std::to_string(i));
    auto* mr = go->AddComponent<MeshRenderer>();
    mr->mesh.shape = shapes[i % 6];
    mr->mesh.size = {0.7f, 1.0f, 0.7f};
    mr->material.color = colours[i % 8];
    go->transform()->SetPosition({static_cast<float>(i % 30) * 0.6f - 9, 0, static_cast<float>(i / 30) * 0.6f - 6});
  }
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  for (int i = 0; i < 50; ++i) {
    auto* go = GameObject::Create("Panel" + std::to_string(i), canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta({200, 60});
    rt->SetAnchoredPosition({static_cast<float>(i % 5) * 210 - 420, static_cast<float>(i / 5) * 70 - 300});
    go->AddComponent<Image>()->SetColor({0.1f, 0.1f, 0.1f, 0.7f});
    auto* label = GameObject::Create("Label", rt);
    auto* lrt = label->AddComponent<RectTransform>();
    lrt->SetAnchors({0, 0}, {1, 1});
    lrt->SetSizeDelta({0, 0});
    auto* text = label->AddComponent<Text>();
    text->SetText("Level " + std::to_string(i + 1));
    text->SetFontSize(32);
  }
}

// Each frame turns the meshes a little so that every matrix is rebuilt.
void BM_DrawFrame(benchmark::State& state) {
  Log::SetStderrMuted(true);
  Engine::Reset();
  render::Backend backend;
  render::WindowConfig config;
  config.width = 1080;
  config.height = 1920;
  config.vsync = false;
  if (!backend.Open(config)) {
    state.SkipWithError("no window (run under xvfb-run with a 1080x1920 screen)");
    return;
  }
  BuildScene();
  auto& engine = Engine::Current();
  engine.Step(1.0f / 60);
  backend.DrawFrame(engine, true);  // warm-up: meshes built, labels rendered
  double cpu = 0, submit = 0, finish = 0;
  int frames = 0;
  long allocations = 0;  // inside DrawFrame (GL drivers included)
  float angle = 0;
  for (auto _ : state) {
    angle += 1;
    for (auto* root : engine.scene().roots())
      if (root->gameObject()->name().rfind("Mesh", 0) == 0) root->SetEulerAngles({0, angle, 0});
    backend.PumpEvents(engine);
    long before = g_allocations.load(std::memory_order_relaxed);
    backend.DrawFrame(engine, true);
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    backend.Present();
    cpu += backend.timing().cpuMs;
    submit += backend.timing().submitMs;
    finish += backend.timing().finishMs;
    ++frames;
  }
  state.counters["cpu_ms"] = frames ? cpu / frames : 0;
  state.counters["gl_submit_ms"] = frames ? submit / frames : 0;
  state.counters["gl_finish_ms"] = frames ? finish / frames : 0;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0;
  state.counters["draw_calls"] = backend.timing().drawCalls;
  Engine::Shutdown();
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
