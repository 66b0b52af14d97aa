// Remembers a fingerprint of every file the generator wrote, so a later run can tell a file
// edited by hand (kept) from its own output (replaced).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace levelgen {

class Manifest {
 public:
  static std::string Fingerprint(std::string_view text);

  // A missing file is an empty manifest; a broken one is reported in `error`.
  bool Load(const std::filesystem::path& file, std::string* error);
  bool Save(const std::filesystem::path& file, std::string* error) const;

  // Whether the file at `name` holds something other than what was last generated there.
  bool EditedByHand(const std::string& name, const std::optional<std::string>& current) const;
  void Record(const std::string& name, std::string_view text) { entries_[name] = Fingerprint(text); }

 private:
  std::map<std::string, std::string> entries_;
};

}  // namespace levelgen
