// Loads the basic tables (collection and sign-in) at start-up.
#include "framework/tables/RefDataMgr.h"

#include "framework/tables/RefCollect.h"
#include "framework/tables/RefSign.h"

void RefDataMgr::InitBasic() {
  LoadGeneric(RefCollect::cacheMap);
  LoadGeneric(RefSign::cacheMap);
}
