// Localisation helpers for UI texts: a key becomes the current language's entry (or the key
// itself), and the text refreshes when the language changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/util/LanguageLookup.h"

namespace dg {
class Text;
}

class Util {
 public:
  using FormatArgs = std::vector<std::string>;

  // Shows the entry for `key` in the current language; a missing or empty entry shows the key.
  // The two characters "\n" in the entry become a line break. Null text does nothing.
  static void SetText(dg::Text* text, const std::string& key);
  // Like SetText, with "{0}", "{1}"… replaced by `objs` ("{{" and "}}" are braces).
  static void SetTextFormat(dg::Text* text, const std::string& key, const FormatArgs& objs);

  // The text for a key in the current language, formatted (what SetTextFormat shows).
  static std::string Localize(const std::string& key, const FormatArgs& objs = {});
  // Replaces "{n}" (with an optional ":format" part, ignored) by objs[n]; an index without an
  // argument stays as written.
  static std::string Format(std::string_view pattern, const FormatArgs& objs);

  // The language table; null (the default) makes every text show its key. Not owned.
  static void SetLanguageLookup(const LanguageLookup* lookup);

  // Re-applies every localised text; the LangChange listener.
  static void RefreshTexts();
};
