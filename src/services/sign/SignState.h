// Where one day of the sign-in calendar stands.
#pragma once

#include <cstdint>

enum class SignState : int32_t {
  CanSign = 0,   // claimable now
  Signed = 1,    // claimed
  SignLock = 2,  // not yet claimable
};
