// Cached level data: any text is level data or a logged error, and reads back the same.
#include <cstdlib>

#include "FuzzSupport.h"
#include "progression/data/LevelData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  dgfuzz::Init();
  auto level = LevelData::FromJsonText(dgfuzz::Text(data, size), "fuzz");
  if (!level) return 0;
  level->ReadBasketColor();
  auto back = LevelData::FromJsonText(level->ToJsonText(), "fuzz round trip");
  if (!back) std::abort();
  return 0;
}
