// The install check reads a window template's own component list, and only that one.
#include "game/InstallCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetDb.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace {

// Runs the install check against a copy of the real assets in which one window template is
// replaced case by case. The fixture copies the asset folders into a temporary one and makes that
// the AssetDb root, so the table test can overwrite the template without touching the sources.
// Each case then expects either no refusal or one that contains a given text.
class InstallCheckTest : public dgtest::GameTest {
 protected:
  InstallCheckTest() {
    namespace fs = std::filesystem;
    for (const char* folder : {"ui", "Map", "Model", "Particle", "refdata"})
      fs::copy(fs::path(DG_SOURCE_ASSETS) / folder, installed.path() / folder, fs::copy_options::recursive);
    dg::AssetDb::SetRoot(installed.path());
  }
  dgtest::TempDir installed;
};

TEST_F(InstallCheckTest, PauseWindowTemplateIsReadByItsOwnComponents) {
  // Two kinds of damage are told apart: this text is for a root object that parses but does not
  // list the component itself, the next for text that does not parse as a whole or whose root is
  // not an object.
  const std::string carriesNo = "ui/Win_PauseWindow.json is damaged: it carries no PauseWindow";
  const std::string doesNotRead = "ui/Win_PauseWindow.json is damaged: it does not read";
  struct Case {
    const char* name;
    const char* text;
    std::string refusal;  // empty: the game starts
  };
  // Apart from the first, each case either puts the name where a loose text search or a recursive
  // walk would still find it, or gives the list a wrong shape.
  const Case cases[] = {
      {"Own", R"({"components": [{"type": "RectTransform"}, {"type": "PauseWindow"}]})", ""},
      {"OnlyAChildCarriesIt",
       R"({"components": [{"type": "RectTransform"}], "children": [{"components": [{"type": "PauseWindow"}]}]})",
       carriesNo},
      {"InsideAComponentsProperties", R"({"components": [{"type": "Image", "properties": {"type": "PauseWindow"}}]})",
       carriesNo},
      {"AListInTheList", R"({"components": [[{"type": "PauseWindow"}]]})", carriesNo},
      {"NameAsAKeyOfTheRoot", R"({"type": "PauseWindow", "components": []})", carriesNo},
      {"TypeNotAText", R"({"components": [{"type": 5}]})", carriesNo},
      {"ComponentsNotAList", R"({"components": {"type": "PauseWindow"}})", carriesNo},
      {"RootAList", R"([{"components": [{"type": "PauseWindow"}]}])", doesNotRead},
      {"TrailingText", R"({"components": [{"type": "PauseWindow"}]} x)", doesNotRead},
  };
  for (const Case& c : cases) {
    // Every case replaces the same file, so the check has to read it anew on each call; an answer
    // kept from the first case would fail the later ones.
    installed.Write("ui/Win_PauseWindow.json", c.text);
    const auto refusal = InstallCheck::Refusal();
    if (c.refusal.empty()) {
      EXPECT_FALSE(refusal.has_value()) << c.name << ": " << refusal.value_or("");
    } else {
      // ASSERT and not EXPECT, because the next line dereferences the optional.
      ASSERT_TRUE(refusal.has_value()) << c.name;
      // Looks for a part of the text, so the refusal may say more around it.
      EXPECT_NE(refusal->find(c.refusal), std::string::npos) << c.name << ": " << *refusal;
    }
  }
}

}  // namespace
