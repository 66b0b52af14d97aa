// Localised texts (the table's entry or the key, formatting, refreshing on LangChange) and
// sprites on images.
#include <gtest/gtest.h>

#include <map>

#include "engine/assets/AssetDb.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/settings/LanguageMgr.h"
#include "framework/tables/RefLanguage.h"
#include "framework/util/Util.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace {

// A two-language table standing in for the language reference table.
class FakeTable : public LanguageLookup {
 public:
  // Keyed by text and language together, so an entry can exist in German and be absent in English.
  std::map<std::pair<std::string, int>, std::string> entries;
  // Returns a pointer into the map, or null when there is no entry, so the result is valid as long
  // as that entry stays in the table.
  const std::string* Find(std::string_view key, int lang) const override {
    auto it = entries.find({std::string(key), lang});
    return it == entries.end() ? nullptr : &it->second;
  }
};

// Gives Util a table owned by the fixture and creates one label for the tests to write to.
class UtilTest : public dgtest::GameTest {
 protected:
  UtilTest() {
    table.entries[{"No Goals", LanguageCode::English}] = "No Goals";
    table.entries[{"No Goals", LanguageCode::German}] = "Keine Ziele";
    // The backslash and the n are two characters in the entry; they have to come out as a real
    // line break.
    table.entries[{"Level {0}", LanguageCode::German}] = "Stufe {0}\\nvon {1}";
    table.entries[{"Empty", LanguageCode::German}] = "";
    Util::SetLanguageLookup(&table);
    text = dg::GameObject::Create("Label")->AddComponent<dg::Text>();
  }
  // The destructor's body runs before the members are destroyed, so Util lets go of the table
  // while it still exists.
  ~UtilTest() override { Util::SetLanguageLookup(nullptr); }
  FakeTable table;
  dg::Text* text;
};

TEST_F(UtilTest, EntryOrKey) {
  LanguageMgr::Instance().SetCurLang(LanguageCode::German);
  struct Case {
    const char* key;
    Util::FormatArgs args;
    const char* shown;
  };
  // The last key is in no table, so it serves as its own pattern: {{x}} becomes {x}, the N0 in
  // {1:N0} adds no separator to 1200, and {5} stays as written because there are just two
  // arguments.
  const Case cases[] = {
      {"No Goals", {}, "Keine Ziele"},
      {"Level {0}", {"3", "70"}, "Stufe 3\nvon 70"},
      {"Empty", {}, "Empty"},                                                // an empty entry shows the key
      {"Tap the box you want to move", {}, "Tap the box you want to move"},  // missing key
      {"Coins {0} {{x}} {1:N0} {5}", {"7", "1200"}, "Coins 7 {x} 1200 {5}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Util::SetTextFormat(text, c.key, c.args);
    EXPECT_EQ(text->text(), c.shown);
    // The label remembers the key, not the shown text, since a later language change has to look
    // the entry up again.
    EXPECT_EQ(text->key(), c.key);
  }
  Util::SetText(nullptr, "No Goals");  // nothing happens
}

TEST_F(UtilTest, ABadPlaceholderStaysText) {
  struct Case {
    const char* pattern;
    const char* shown;
  };
  // With two arguments, 0 and 1 are the valid indexes. The second pattern holds the largest 64-bit
  // unsigned number, which would wrap to 0 if one were added to it.
  const Case cases[] = {
      {"{99999999999999999999} coins", "{99999999999999999999} coins"},  // beyond any index type
      {"{18446744073709551615}", "{18446744073709551615}"},
      {"{00000000000000000000001}", "b"},  // leading zeros are still index 1
      {"{1} and {", "b and {"},
      {"{-1}{x}{}", "{-1}{x}{}"},
  };
  for (const auto& c : cases) EXPECT_EQ(Util::Format(c.pattern, {"a", "b"}), c.shown) << c.pattern;
}

TEST_F(UtilTest, LanguageChangeRefreshesTextsIncludingHiddenOnes) {
  LanguageMgr::Instance().SetCurLang(LanguageCode::English);
  auto* hidden = dg::GameObject::Create("Hidden")->AddComponent<dg::Text>();
  Util::SetText(text, "No Goals");
  Util::SetText(hidden, "No Goals");
  hidden->gameObject()->SetActive(false);
  auto* raw = dg::GameObject::Create("Raw")->AddComponent<dg::Text>();
  raw->SetText("No Goals");

  LanguageMgr::Instance().SetCurLang(LanguageCode::German);
  EXPECT_EQ(text->text(), "Keine Ziele");
  EXPECT_EQ(raw->text(), "No Goals");  // set raw: not localised
  // The hidden label is read after it is active again, so the test holds whether it was refreshed
  // while hidden or on being shown.
  hidden->gameObject()->SetActive(true);
  EXPECT_EQ(hidden->text(), "Keine Ziele");
}

TEST_F(UtilTest, TheLanguageTableIsTheDefaultSource) {
  // With no lookup set, Util falls back to RefLanguage and its static cache.
  Util::SetLanguageLookup(nullptr);
  RefLanguage record;
  record.Key = "No Goals";
  record.texts["DE"] = "Keine Ziele";
  RefLanguage::cacheMap["No Goals"] = record;
  LanguageMgr::Instance().SetCurLang(LanguageCode::German);
  Util::SetText(text, "No Goals");
  EXPECT_EQ(text->text(), "Keine Ziele");
  LanguageMgr::Instance().SetCurLang(LanguageCode::English);
  // The record has no English text, so the key is shown.
  EXPECT_EQ(text->text(), "No Goals");
  // The cache is static and would carry this record into later tests.
  RefLanguage::cacheMap.clear();
}

class SetSpriteTest : public dgtest::GameTest {
 protected:
  SetSpriteTest() {
    // Lookups are remembered in a static map, so a sprite or a failed lookup from another test
    // would be found again here.
    Util::spriteDic.clear();
    // A PNG header is all a sprite needs to be found and sized.
    const unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                      'I',  'H', 'D', 'R', 0,    0,    0,    64,   0, 0, 0, 32};
    // The length is passed explicitly because the header contains zero bytes, which would end a C
    // string early.
    assets.Write("Atlas/Common/btn_close.png", std::string_view(reinterpret_cast<const char*>(header), sizeof header));
    dg::AssetDb::SetRoot(assets.path());
    auto* go = dg::GameObject::Create("Icon");
    go->AddComponent<dg::RectTransform>();
    image = go->AddComponent<dg::Image>();
  }
  ~SetSpriteTest() override { Util::spriteDic.clear(); }
  dgtest::TempDir assets;
  dg::Image* image;
};

TEST_F(SetSpriteTest, ShowsTheSpriteAndRemembersLookups) {
  // The true at the end gives the rect the sprite's own size, checked below as 64 by 32.
  Util::SetSprite(image, "btn_close", "Common", true);
  ASSERT_TRUE(image->sprite());
  EXPECT_EQ(image->sprite()->name, "btn_close");
  EXPECT_EQ(image->rectTransform()->sizeDelta(), (dg::Vector2{64, 32}));

  Util::SetSprite(image, "btn_open", "Common");
  Util::SetSprite(image, "btn_open", "Common");
  // A failed lookup clears the sprite that the image showed before.
  EXPECT_FALSE(image->sprite());
  // The failed load is remembered and so logged once, while the message about the null sprite
  // comes with both calls.
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "Load_UISprite: sprite = btn_open, failed!"), 1u);
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "Sprite is null Common/btn_open"), 2u);
  Util::SetSprite(nullptr, "btn_close", "Common");  // nothing happens
}

}  // namespace
