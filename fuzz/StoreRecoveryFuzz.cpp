// Recovery files: any bytes are a set of store changes or refused with an error, and changes
// that read are written and read back the same.
#include <bit>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/store/StoreRecovery.h"

namespace {
// NaN is not equal to itself: floats compare by their bits.
bool Same(const dg::StoreChanges& a, const dg::StoreChanges& b) {
  if (a.deleteAll != b.deleteAll || a.deleted != b.deleted || a.changed.size() != b.changed.size()) return false;
  for (auto i = a.changed.begin(), j = b.changed.begin(); i != a.changed.end(); ++i, ++j) {
    if (i->first != j->first || i->second.index() != j->second.index()) return false;
    if (auto* f = std::get_if<float>(&i->second)) {
      if (std::bit_cast<uint32_t>(*f) != std::bit_cast<uint32_t>(std::get<float>(j->second))) return false;
    } else if (i->second != j->second) {
      return false;
    }
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  dgfuzz::Init();
  std::string error;
  auto changes = dg::StoreRecovery::Decode(std::string(dgfuzz::Text(data, size)), error);
  if (!changes) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  auto back = dg::StoreRecovery::Decode(dg::StoreRecovery::Encode(*changes), error);
  if (!back || !Same(*changes, *back)) std::abort();
  return 0;
}
