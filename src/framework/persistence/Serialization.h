// The wrapper the store keeps lists in: {"target":[...]}; enumeration elements as numbers.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

template <class T>
struct Serialization {
  std::vector<T> target;
  std::vector<T> ToList() const { return target; }
};

template <class T>
void to_json(nlohmann::json& j, const Serialization<T>& s) {
  j = nlohmann::json{{"target", s.target}};
}

// A missing or null "target" reads as an empty list; elements of the wrong kind throw.
template <class T>
void from_json(const nlohmann::json& j, Serialization<T>& s) {
  s.target.clear();
  auto it = j.find("target");
  if (it != j.end() && !it->is_null()) it->get_to(s.target);
}
