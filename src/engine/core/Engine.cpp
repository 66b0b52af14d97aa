// The current engine's life, frame systems by phase, and the fixed order of one Step.
#include "engine/core/Engine.h"

#include <algorithm>

namespace dg {

namespace {
std::unique_ptr<Engine>& Slot() {
  static std::unique_ptr<Engine> engine;
  return engine;
}
}  // namespace

Engine& Engine::Current() {
  auto& e = Slot();
  if (!e) e = std::make_unique<Engine>();
  return *e;
}

Scene& Scene::Current() { return Engine::Current().scene(); }

Engine& Engine::Reset() {
  Shutdown();
  return Current();
}

void Engine::Shutdown() {
  auto& e = Slot();
  if (!e) return;
  // Destroy hooks still see this engine as current.
  e->scene_->DestroyAll();
  e->routines_.Clear();
  while (!e->services_.empty()) e->services_.pop_back();
  e.reset();
}

Engine::Engine() : routines_(clock_), scene_(std::make_unique<Scene>(routines_)) {}

Engine::~Engine() {
  // Objects go first, so that their destroy hooks still find the services they registered with
  // (an engine freed at process exit never went through Shutdown).
  scene_->DestroyAll();
  routines_.Clear();
  while (!services_.empty()) services_.pop_back();
}

void Engine::AddFrameSystem(FramePhase phase, FrameSystem* system) {
  auto& list = systems_[static_cast<int>(phase)];
  if (std::find(list.begin(), list.end(), system) == list.end()) list.push_back(system);
}

void Engine::RemoveFrameSystem(FrameSystem* system) {
  for (auto& list : systems_) std::replace(list.begin(), list.end(), system, static_cast<FrameSystem*>(nullptr));
}

void Engine::RunSystems(FramePhase phase) {
  auto& list = systems_[static_cast<int>(phase)];
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]) list[i]->OnFrame(phase);
  std::erase(list, nullptr);
}

void Engine::Step(float dt) {
  clock_.Advance(dt);
  RunSystems(FramePhase::Input);
  scene_->Update();
  RunSystems(FramePhase::Update);
  RunSystems(FramePhase::Tweens);
  routines_.Tick();
  RunSystems(FramePhase::Routines);
  RunSystems(FramePhase::Triggers);
  scene_->FlushDestroyed();
  RunSystems(FramePhase::Late);
}

void Engine::SendApplicationFocus(bool focus) { scene_->SendApplicationFocus(focus); }

void Engine::Quit() {
  if (quitting_) return;
  quitting_ = true;
  scene_->SendApplicationQuit();
}

}  // namespace dg
