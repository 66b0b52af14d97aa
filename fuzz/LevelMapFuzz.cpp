// Level maps: any text is a map or a logged error; a map reads back the same from its own text,
// and a small one is built by the level model with the shipped configuration.
#include <cstdlib>

#include "FuzzSupport.h"
#include "levelmodel/LevelMgr.h"
#include "levelmodel/map/LayerTypeData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Varnel::LevelMgr* model = [] {
    dgfuzz::Init();
    Varnel::LevelMgr* m = Varnel::LevelMgr::Instance();
    m->Init();
    return m;
  }();
  auto map = LayerTypeData::FromJsonText(dgfuzz::Text(data, size), "fuzz");
  if (!map) return 0;
  auto back = LayerTypeData::FromJsonText(map->ToJsonText(), "fuzz round trip");
  if (!back || !(*back == *map)) std::abort();
  // The model's work grows with the square of the baskets; big maps are for the reader alone.
  if (map->BasketTypeList.size() <= 80 && map->ParkingDataList.size() <= 8)
    model->LoadLevel(*map, static_cast<int32_t>(size % 70), size % 2 == 0);
  return 0;
}
