// Economy tests: the game's own window templates, a recording SDK, and a store file in a
// temporary data folder so that a test can restart the game and read back what it kept.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/StoreFile.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "services/RecordingSdk.h"
#include "support/GameTest.h"
#include "support/StoredValue.h"
#include "support/TempDir.h"

namespace dgtest {

class ServicesTest : public GameTest {
 protected:
  ServicesTest() { OpenStore(); }

  // Ends the frame (which writes the store), then starts a fresh process state on the same
  // data folder: new engine, new singletons, a new recorder.
  void Restart() {
    Step();
    ResetWorld();
    OpenStore();
    sdk = &RecordingSdk::Install();
  }
  // The value under `key` as the store file holds it now, read through a connection of its
  // own: what a process killed at this moment would find on its next start.
  std::optional<std::string> OnDisk(const std::string& key) const {
    return StoredValue(data.path() / dg::StoreFile::kFileName, key);
  }
  // Taps the middle of `target`'s rectangle through the input path (press, then release on
  // the next frame). False when it is missing or not laid out.
  bool Tap(dg::Component* target) {
    if (!target) return false;
    auto* rt = target->GetComponent<dg::RectTransform>();
    if (!rt) return false;
    engine().Service<dg::UiSystem>().Refresh();  // headless, nothing else lays the UI out
    dg::Vector3 c[4];
    rt->GetWorldCorners(c);
    const dg::Vector2 mid{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    auto& input = engine().Service<dg::InputSystem>();
    input.Push(dg::PointerEvent{dg::PointerPhase::Down, 0, mid});
    Step();
    input.Push(dg::PointerEvent{dg::PointerPhase::Up, 0, mid});
    Step();
    return true;
  }
  // The recorded calls that start with `prefix`.
  std::vector<std::string> CallsStarting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : sdk->calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }

  TempDir data;
  RecordingSdk* sdk = &RecordingSdk::Install();

 private:
  void OpenStore() {
    dg::Application::SetDataPath(data.path());
    ASSERT_EQ(dg::StoreFile::Open(engine(), data.path()), dg::StoreFile::OpenResult::Opened);
  }
};

}  // namespace dgtest
