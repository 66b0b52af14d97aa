// Reference tables: any text parses into rows and records, or is logged; nothing crashes.
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "framework/tables/D2TableMgr.h"
#include "framework/tables/RefCollect.h"
#include "framework/tables/RefSign.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  dgfuzz::Init();
  const TableInfo info = D2TableMgr::LoadTableByText("fuzz", dgfuzz::Text(data, size), 2, 3);
  std::map<int, RefCollect> collect;
  D2TableMgr::LoadByTable(collect, info);
  std::map<int, RefSign> sign;
  D2TableMgr::LoadByTable(sign, info);
  return 0;
}
