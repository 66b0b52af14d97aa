// The kinds of currency the economy knows; only the coin balance is kept.
#pragma once

#include <cstdint>

enum class CurrencyType : int32_t { Cash = 0, Diamond = 1 };
