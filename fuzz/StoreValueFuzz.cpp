// Stored values: any text under a key reads through every encoding as a value or as the
// default (kept aside under "<key>.corrupt"); nothing throws.
#include "FuzzSupport.h"
#include "framework/persistence/DateTime.h"
#include "framework/persistence/LocalSave.h"
#include "levelmodel/map/ColorType.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  dgfuzz::Init();
  const std::string_view text = dgfuzz::Text(data, size);
  LocalSave::DeleteAll();
  LocalSave::SetString("K", text);
  (void)LocalSave::GetList<int>("K");
  (void)LocalSave::GetList<ColorType>("K");
  (void)LocalSave::GetList<float>("K");
  (void)LocalSave::GetList<std::string>("K");
  (void)LocalSave::GetDate("K");
  (void)LocalSave::GetDateTime("K");
  (void)DateTime::ParseRoundTrip(text);
  (void)DateTime::ParseGeneral(text);
  return 0;
}
