// Localised texts: the table's entry or the key, formatting, and refreshing on LangChange.
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/settings/LanguageMgr.h"
#include "framework/util/Util.h"
#include "support/GameTest.h"

namespace {

// A two-language table standing in for the language reference table.
class FakeTable : public LanguageLookup {
 public:
  std::map<std::pair<std::string, int>, std::string> entries;
  const std::string* Find(std::string_view key, int lang) const override {
    auto it = entries.find({std::string(key), lang});
    return it == entries.end() ? nullptr : &it->second;
  }
};

class UtilTest : public dgtest::GameTest {
 protected:
  UtilTest() {
    table.entries[{"No Goals", LanguageCode::English}] = "No Goals";
    table.entries[{"No Goals", LanguageCode::German}] = "Keine Ziele";
    table.entries[{"Level {0}", LanguageCode::German}] = "Stufe {0}\\nvon {1}";
    table.entries[{"Empty", LanguageCode::German}] = "";
    Util::SetLanguageLookup(&table);
    text = dg::GameObject::Create("Label")->AddComponent<dg::Text>();
  }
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
  const Case cases[] = {
      {"No Goals", {}, "Keine Ziele"},
      {"Level {0}", {"3", "70"}, "Stufe 3\nvon 70"},
      {"Empty", {}, "Empty"},                        // an empty entry shows the key
      {"Tap the box you want to move", {}, "Tap the box you want to move"},  // missing key
      {"Coins {0} {{x}} {1:N0} {5}", {"7", "1200"}, "Coins 7 {x} 1200 {5}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Util::SetTextFormat(text, c.key, c.args);
    EXPECT_EQ(text->text(), c.shown);
    EXPECT_EQ(text->key(), c.key);
  }
  Util::SetText(nullptr, "No Goals");  // nothing happens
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
  hidden->gameObject()->SetActive(true);
  EXPECT_EQ(hidden->text(), "Keine Ziele");
}

}  // namespace
