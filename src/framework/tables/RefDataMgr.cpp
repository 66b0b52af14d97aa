// Loads the basic tables (collection, sign-in and shop) at start-up.
#include "framework/tables/RefDataMgr.h"

#include "framework/tables/RefCollect.h"
#include "framework/tables/RefShop.h"
#include "framework/tables/RefSign.h"

void RefDataMgr::InitBasic() {
  LoadGeneric(RefCollect::cacheMap);
  LoadGeneric(RefSign::cacheMap);
  LoadGeneric(RefShop::cacheMap);
}
