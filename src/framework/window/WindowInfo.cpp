// Reads a window's settings from its template, logging unknown enum names.
#include "framework/window/WindowInfo.h"

#include <nlohmann/json.hpp>

#include "engine/io/JsonValues.h"
#include "engine/log/Log.h"

namespace {
// Fills a WindowInfo from JSON on top of its defaults, so a template needs to list only what
// differs. Enumerations go through ReadEnum, which takes the parser for the type and leaves the
// field alone when the key is absent or the name unknown; positions go through ToVector3.
template <class E>
void ReadEnum(const nlohmann::json& j, const char* key, E& out, std::optional<E> (*parse)(std::string_view)) {
  auto it = j.find(key);
  if (it == j.end()) return;
  // A value that is not a string throws here; only unknown names are logged.
  auto name = it->get<std::string>();
  if (auto v = parse(name)) out = *v;
  else dg::Log::Error(std::string("WindowInfo: unknown ") + key + " \"" + name + "\"");
}

// The third number is optional: [0, -800] gives (0, -800, 0). An array with fewer than two numbers
// throws from at().
dg::Vector3 ToVector3(const nlohmann::json& j) {
  return {j.at(0).get<float>(), j.at(1).get<float>(), j.size() > 2 ? j.at(2).get<float>() : 0};
}
}  // namespace

void WindowInfo::ReadProperties(const nlohmann::json& j) {
  ReadEnum(j, "windowType", windowType, &WindowTypeFromName);
  ReadEnum(j, "openAnimType", openAnimType, &OpenAnimTypeFromName);
  ReadEnum(j, "closeAnimType", closeAnimType, &OpenAnimTypeFromName);
  ReadEnum(j, "inEaseType", inEaseType, &dg::Easing::FromName);
  ReadEnum(j, "outEaseType", outEaseType, &dg::Easing::FromName);
  dg::JsonValues::Read(j, "animTime", animTime);
  dg::JsonValues::Read(j, "closeOnEmpty", closeOnEmpty);
  dg::JsonValues::Read(j, "mask", mask);
  dg::JsonValues::Read(j, "color", color);
  dg::JsonValues::Read(j, "group", group);
  if (j.contains("defaultPos")) defaultPos = ToVector3(j["defaultPos"]);
  if (j.contains("openPos")) openPos = ToVector3(j["openPos"]);
}
