// The generator's record of its own output.
#include "core/Manifest.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace levelgen {

// Keeps one text fingerprint per file name and stores them as JSON, so current contents can be
// compared with what was last recorded. Record changes the entries in memory, and they reach a
// later run only through Save and then Load, which drops whatever was held before.
std::string Manifest::Fingerprint(std::string_view text) {
  uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
  for (char c : text) {
    // The cast keeps bytes above 127 from being sign-extended into the upper bits of the hash.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return fmt::format("{:016x}", h);
}

bool Manifest::Load(const std::filesystem::path& file, std::string* error) {
  entries_.clear();
  std::ifstream in(file);
  if (!in) return true;
  try {
    const auto j = nlohmann::json::parse(in);
    for (const auto& [name, print] : j.at("files").items()) entries_[name] = print.get<std::string>();
    return true;
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = file.string() + " does not parse: " + e.what();
    return false;
  }
}

bool Manifest::Save(const std::filesystem::path& file, std::string* error) const {
  nlohmann::ordered_json j;
  j["files"] = nlohmann::ordered_json::object();
  for (const auto& [name, print] : entries_) j["files"][name] = print;
  std::ofstream out(file);
  out << j.dump(2) << '\n';
  if (!out) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

bool Manifest::EditedByHand(const std::string& name, const std::optional<std::string>& current) const {
  // Without current contents there is no edit to protect, so the name counts as unedited.
  if (!current) return false;
  auto it = entries_.find(name);
  // A file the generator never wrote is someone's own work.
  if (it == entries_.end()) return true;
  return it->second != Fingerprint(*current);
}

}  // namespace levelgen
