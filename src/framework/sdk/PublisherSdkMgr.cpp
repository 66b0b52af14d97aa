// The process's SDK instance.
#include "framework/sdk/PublisherSdkMgr.h"

#include "framework/sdk/LocalPublisherSdk.h"

PublisherSdk& PublisherSdkMgr::sdk() {
  if (!sdk_) sdk_ = std::make_unique<LocalPublisherSdk>();
  return *sdk_;
}

// Destroys the previous SDK, so a reference obtained earlier from sdk() must not be used
// afterwards.
void PublisherSdkMgr::Install(std::unique_ptr<PublisherSdk> sdk) { sdk_ = std::move(sdk); }
