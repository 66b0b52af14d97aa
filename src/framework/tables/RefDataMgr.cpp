#include "framework/tables/RefDataMgr.h"

#include "framework/tables/RefCollect.h"
#include "framework/tables/RefSign.h"

void RefDataMgr::InitBasic() {
  LoadGeneric(RefCollect::cacheMap);
  LoadGeneric(RefSign::cacheMap);
}
