// CrashCallBack logs its hand-shake and flushes the store on a crash report.
#include "framework/persistence/CrashCallBack.h"

#include "engine/scene/GameObject.h"
#include "framework/persistence/LocalSave.h"
#include "support/GameTest.h"

namespace {

// Counts the writes that reach the disk.
class CountingBackend : public dg::StoreBackend {
 public:
  // Points at a counter in the test, because the store takes ownership of the backend and the test
  // keeps no handle to it.
  int* writes;
  explicit CountingBackend(int* w) : writes(w) {}
  std::map<std::string, dg::StoreValue, std::less<>> LoadAll() override { return {}; }
  bool Write(const std::map<std::string, dg::StoreValue, std::less<>>&, const std::set<std::string, std::less<>>&,
             bool) override {
    ++*writes;
    // Reports success without storing anything.
    return true;
  }
};

using CrashCallBackTest = dgtest::GameTest;

TEST_F(CrashCallBackTest, LogsOnCreationAndFlushesOnACrashReport) {
  int writes = 0;
  // Replaces the store's backend before anything is saved, so the count starts from zero.
  engine().store().Open(std::make_unique<CountingBackend>(&writes));
  auto* crash = dg::GameObject::Create("CrashCallBack")->AddComponent<CrashCallBack>();
  EXPECT_LT(log.IndexOf("【CrashCallBack :Try InitCarshCallBack"), log.IndexOf("【CrashCallBack :InitCarshCallBack"));
  // Needed beside the order check: a negative index for an absent text would also count as less.
  EXPECT_GE(log.IndexOf("【CrashCallBack :Try InitCarshCallBack"), 0);

  // Gives the handler something to flush. The count of 1 afterwards also shows that SetInt alone
  // did not write.
  LocalSave::SetInt("Gold", 1);
  crash->CarshCallBack();
  EXPECT_EQ(writes, 1);
  LocalSave::SetInt("Gold", 2);
  crash->CarshHandle();
  EXPECT_EQ(writes, 2);
  EXPECT_TRUE(log.Contains("【CrashCallBack :CarshCallBack"));
  EXPECT_TRUE(log.Contains("【CrashCallBack :CarshHandle"));
}

}  // namespace
