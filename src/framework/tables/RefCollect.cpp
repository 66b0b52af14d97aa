// Reads a collection row, and looks pictures up by id.
#include "framework/tables/RefCollect.h"

#include "engine/log/Log.h"

// Fills a collection record and looks loaded ones up in the shared cacheMap. The base call comes
// first because the column readers search the row it stores.
void RefCollect::LoadByLine(const std::map<std::string, std::string>& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  CollectID = GetInt("CollectID");
  Name = GetString("Name");
  IconPath = GetString("IconPath");
}

const RefCollect* RefCollect::GetRef(int id) {
  auto it = cacheMap.find(id);
  if (it == cacheMap.end()) {
    dg::Log::Error("error RefCollect key:" + std::to_string(id));
    return nullptr;
  }
  // Points into the map, so it holds until that entry is erased.
  return &it->second;
}
