// Localisation helpers for UI texts: a key becomes the current language's entry (or the key
// itself), and the text refreshes when the language changes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/LanguageLookup.h"

namespace dg {
class Image;
class Text;
struct Sprite;
}  // namespace dg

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

  // Shows the sprite `spriteName` of the set "Atlas/<atlasName>" on `image` (sized to the
  // sprite with `setNative`). Lookups are remembered, failed ones too; a missing sprite logs
  // "Sprite is null <atlas>/<sprite>" and clears the image's picture.
  static void SetSprite(dg::Image* image, const std::string& spriteName, const std::string& atlasName,
                        bool setNative = false);
  static std::map<std::string, std::shared_ptr<const dg::Sprite>> spriteDic;

  // Where texts come from; null restores the default, the language table (RefLanguage).
  // Not owned.
  static void SetLanguageLookup(const LanguageLookup* lookup);

  // Re-applies every localised text; the LangChange listener.
  static void RefreshTexts();
};
