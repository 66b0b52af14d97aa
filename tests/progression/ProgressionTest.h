// Fixture for progression tests: a fresh game world, a private data folder and an analytics
// recorder in place of the local SDK.
#pragma once

#include "services/RecordingSdk.h"
#include "support/GameTest.h"

namespace dgtest {

// The data folder is the engine fixture's own.
class ProgressionTest : public GameTest {
 protected:
  RecordingSdk& sdk = RecordingSdk::Install();
};

}  // namespace dgtest
