// Start-up: logs, the first-run rule, the per-frame rule, focus and quit flushes, singletons.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/CastleViewMgr.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "framework/core/CoDelegator.h"
#include "framework/persistence/LocalSave.h"
#include "framework/sound/SoundMgr.h"
#include "framework/state/BattleMgr.h"
#include "framework/state/GameStateMgr.h"
#include "game/Launch.h"
#include "support/GameTest.h"

namespace {
// Counts flushes so tests see when the store was written.
class CountingBackend : public dg::StoreBackend {
 public:
  // The store takes ownership of the backend, so the count lives in the test and is reached
  // through a pointer.
  explicit CountingBackend(int* writes) : writes_(writes) {}
  // Loads nothing, so a store opened on this backend starts empty, like a first run.
  std::map<std::string, dg::StoreValue, std::less<>> LoadAll() override { return {}; }
  bool Write(const std::map<std::string, dg::StoreValue, std::less<>>&, const std::set<std::string, std::less<>>&,
             bool) override {
    ++*writes_;
    return true;
  }

 private:
  int* writes_;
};

class LaunchTest : public dgtest::GameTest {
 protected:
  // Adding the component runs its Awake at once, but the first game state is entered only in the
  // next Step. Anything a test wants start-up to read must therefore be stored before this call.
  Launch* Boot() {
    auto* go = dg::GameObject::Create("Launch");
    return go->AddComponent<Launch>();
  }
};
}  // namespace

TEST_F(LaunchTest, StartUpWritesIntoTheTestsDataFolderOnly) {
  const auto workingDir = std::filesystem::current_path();
  // A file left in the working directory by something else must not fail the test, so its absence
  // is checked only if it was absent before.
  const bool stray = std::filesystem::exists(workingDir / "analytics.jsonl");
  Boot();
  Step(3);
  EXPECT_NE(std::filesystem::absolute(dg::Application::dataPath()), workingDir);
  EXPECT_TRUE(std::filesystem::exists(dg::Application::dataPath() / "analytics.jsonl"));
  if (!stray) {
    EXPECT_FALSE(std::filesystem::exists(workingDir / "analytics.jsonl"));
  }
}

TEST_F(LaunchTest, FreshStoreGoesStraightIntoBattle) {
  Boot();
  // Positions 0 and 1 are checked, so nothing may log ahead of these two lines during start-up.
  EXPECT_EQ(log.entries().at(0).text, " Launch Awake Begin......");
  EXPECT_EQ(log.entries().at(1).text, " VaVavazEvav Version:0.3.2");
  EXPECT_NE(dg::GameObject::Find("Launch")->GetComponent<CoDelegator>(), nullptr);
  EXPECT_NE(dg::GameObject::Find("Launch")->GetComponent<SoundMgr>(), nullptr);
  EXPECT_EQ(GameStateMgr::Instance().curState, GameState::None);  // start-up waits for the first frame
  Step();
  // One frame carries the game through Loading into Battle, so Loading is seen only as the
  // previous state.
  EXPECT_EQ(GameStateMgr::Instance().preState, GameState::Loading);
  EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Battle);
  EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
}

TEST_F(LaunchTest, ReturningPlayerSeesTheMainScreen) {
  // A stored level, even 1, marks a returning player; with the key absent, as in the test above,
  // the game goes into battle.
  LocalSave::SetInt("ROOM_CUR_LEVEL", 1);
  Boot();
  Step();
  EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
  EXPECT_EQ(BattleMgr::Instance().state, BattleState::Wait);
}

TEST_F(LaunchTest, BattleWorkRunsOnlyWhileInGame) {
  LocalSave::SetInt("ROOM_CUR_LEVEL", 3);
  Boot();
  Step(3);  // Main: battle state Wait
  EXPECT_EQ(CastleViewMgr::Instance().updateCount(), 0);
  GameStateMgr::Instance().SwitchState(GameState::Battle);
  Step(2);
  // One update per frame in battle: the three frames in Main added 0, these two add 2, and the two
  // after leaving add nothing.
  EXPECT_EQ(CastleViewMgr::Instance().updateCount(), 2);
  GameStateMgr::Instance().SwitchState(GameState::Main);
  Step(2);
  EXPECT_EQ(CastleViewMgr::Instance().updateCount(), 2);
}

TEST_F(LaunchTest, FocusLossAndQuitFlushTheStore) {
  int writes = 0;
  // Opened before Boot so that what start-up writes goes to the counting backend.
  engine().store().Open(std::make_unique<CountingBackend>(&writes));
  Boot();
  Step();  // start-up writes the language choice
  engine().SendApplicationFocus(true);
  // The language choice is still waiting here, yet gaining focus writes nothing; only losing it
  // does.
  EXPECT_EQ(writes, 0);
  engine().SendApplicationFocus(false);
  EXPECT_EQ(writes, 1);
  // A new change after the first flush, so that Quit has something to write.
  LocalSave::SetBool("OpenMusic", false);
  engine().Quit();
  EXPECT_EQ(writes, 2);
}

TEST_F(LaunchTest, ASecondComponentSingletonDestroysItself) {
  Boot();
  auto* extra = dg::GameObject::Create("extra");
  extra->AddComponent<CoDelegator>();
  // The warning comes during AddComponent, while the object itself goes only with the next frame.
  EXPECT_TRUE(log.Contains(dg::LogLevel::Warning, "has instance destory CoDelegator"));
  Step();
  // The whole object is gone, not just the surplus component, so a singleton added by mistake to a
  // shared object would take that object with it.
  EXPECT_EQ(dg::GameObject::Find("extra"), nullptr);
  EXPECT_EQ(CoDelegator::Instance()->gameObject()->name(), "Launch");
}
