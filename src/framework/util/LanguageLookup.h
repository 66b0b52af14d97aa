// Where localised texts come from: the language table plugs in here.
#pragma once

#include <string>
#include <string_view>

class LanguageLookup {
 public:
  virtual ~LanguageLookup() = default;
  // The entry for `key` in the column of `languageCode`, or null when there is none.
  virtual const std::string* Find(std::string_view key, int languageCode) const = 0;
};
