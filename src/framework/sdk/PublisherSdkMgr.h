// Owns the one PublisherSdk of the process: the local stand-in unless another one is installed
// (tests install a recorder).
#pragma once

#include <memory>

#include "framework/core/Singleton.h"
#include "framework/sdk/PublisherSdk.h"

class PublisherSdkMgr : public Singleton<PublisherSdkMgr> {
 public:
  // The installed SDK; the local one is created on first use when none was installed.
  PublisherSdk& sdk();
  // Replaces the SDK; null goes back to the local one on next use.
  void Install(std::unique_ptr<PublisherSdk> sdk);

 private:
  friend class Singleton<PublisherSdkMgr>;
  PublisherSdkMgr() = default;

  std::unique_ptr<PublisherSdk> sdk_;
};
