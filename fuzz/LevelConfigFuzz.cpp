// Level configuration documents: every entry of any document reads as a configuration or
// throws a JSON error, which the game logs.
#include <nlohmann/json.hpp>
#include <optional>

#include "FuzzSupport.h"
#include "levelmodel/config/LevelConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  dgfuzz::Init();
  const std::optional<nlohmann::json> parsed = dgfuzz::Json(data, size);
  if (!parsed) return 0;
  const nlohmann::json& doc = *parsed;
  auto read = [](const nlohmann::json& j) {
    try {
      (void)j.get<Varnel::LevelConfig>();
    } catch (const nlohmann::json::exception&) {
    }
  };
  read(doc);
  if (doc.is_object())
    for (const auto& [key, value] : doc.items()) read(value);
  return 0;
}
