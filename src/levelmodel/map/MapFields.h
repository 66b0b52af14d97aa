// Strict reading of level-map fields: a field of the wrong kind, a fraction where a whole
// number belongs or a number out of range is an error naming the field's path
// ("BasketTypeList[3].ScaleType"), thrown as json::type_error so every reader of maps and
// cached level data reports it like any other unreadable document.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace MapFields {

template <class Json>
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw Json::type_error::create(302, (path.empty() ? std::string("the document") : path) + " " + what, nullptr);
}

inline std::string Field(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }
inline std::string Index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

template <class Json>
void RequireObject(const Json& j, const std::string& path) {
  if (!j.is_object()) Fail<Json>(path, "must be an object");
}

// The member `key` of the object `j`; null when it is missing or null.
template <class Json>
const Json* Member(const Json& j, const char* key) {
  auto it = j.find(key);
  return it == j.end() || it->is_null() ? nullptr : &*it;
}

template <class Json>
float Float(const Json& v, const std::string& path) {
  if (!v.is_number()) Fail<Json>(path, "must be a number");
  const double d = v.template get<double>();
  if (!std::isfinite(d) || std::abs(d) > static_cast<double>(std::numeric_limits<float>::max()))
    Fail<Json>(path, "must be a finite number");
  return static_cast<float>(d);
}

template <class Json>
int32_t Int(const Json& v, const std::string& path) {
  if (!v.is_number_integer()) Fail<Json>(path, "must be a whole number");
  if (v.is_number_unsigned()) {
    if (v.template get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
      Fail<Json>(path, "is out of range");
    return static_cast<int32_t>(v.template get<uint64_t>());
  }
  const int64_t i = v.template get<int64_t>();
  if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
    Fail<Json>(path, "is out of range");
  return static_cast<int32_t>(i);
}

}  // namespace MapFields
