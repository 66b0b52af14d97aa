// A UI shader choice with named float parameters (the screen transition's "_Slider").
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dg {

struct UiMaterial {
  // Empty: the plain textured-colour shader. "CircleHole": transparent inside a circle of
  // radius "_Slider" pixels around the element's centre.
  std::string shader;
  std::vector<std::pair<std::string, float>> floats;

  float GetFloat(std::string_view name, float fallback = 0) const {
    for (auto& [n, v] : floats)
      if (n == name) return v;
    return fallback;
  }
  void SetFloat(std::string_view name, float value) {
    for (auto& [n, v] : floats)
      if (n == name) {
        v = value;
        return;
      }
    floats.emplace_back(std::string(name), value);
  }
  bool HasFloat(std::string_view name) const {
    for (auto& p : floats)
      if (p.first == name) return true;
    return false;
  }
};

}  // namespace dg
