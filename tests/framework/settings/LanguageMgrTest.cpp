// Language choice: stored code, system locale mapping, fallback to English; LangChange posted.
#include <gtest/gtest.h>

#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "framework/settings/LanguageMgr.h"
#include "framework/settings/SettingsMgr.h"
#include "support/GameTest.h"

namespace {
class LanguageMgrTest : public dgtest::GameTest {};
}  // namespace

// The encoding after the dot plays no part. Region matters for Chinese: zh_CN, zh_TW and a bare zh
// give three different codes. "C" counts as English, and a language that is not known gives 42.
TEST_F(LanguageMgrTest, LocaleNamesMapToEngineCodes) {
  struct Case {
    const char* locale;
    int code;
  } cases[] = {{"de_DE.UTF-8", 15}, {"en_US", 10}, {"zh_CN.UTF-8", 40}, {"zh_TW", 41}, {"zh", 6},
               {"pt_BR.utf8", 28},  {"C", 10},     {"pl_PL", 27},       {"xx", 42}};
  for (const auto& c : cases) EXPECT_EQ(LanguageMgr::SystemLanguageFromLocale(c.locale), c.code) << c.locale;
}

TEST_F(LanguageMgrTest, StoredChoiceWinsAndEverySetIsAnnounced) {
  int changes = 0;
  Send::RegisterMsg(SendType::LangChange, BroadcastCallBack(this, "count", [&](const MsgArgs& a) {
                      // The message carries no arguments, so a listener has to ask LanguageMgr for
                      // the new language.
                      EXPECT_TRUE(a.empty());
                      ++changes;
                    }));
  // Has to be stored before Init, which then takes it in place of the system locale.
  LocalSave::SetInt("CurLanguage", 22);
  LanguageMgr::Instance().Init();
  EXPECT_EQ(LanguageMgr::Instance().CurLang(), 22);
  EXPECT_EQ(LanguageMgr::Instance().CurLangName(), "日本語");
  LanguageMgr::Instance().SwitchLanguage(15);
  EXPECT_EQ(LocalSave::GetInt("CurLanguage", 0), 15);
  // One post from Init and one from SwitchLanguage, so start-up also reaches listeners that
  // registered before it.
  EXPECT_EQ(changes, 2);
}

TEST_F(LanguageMgrTest, SwitchesDefaultToOnAndUseTheBoolEncoding) {
  auto& s = SettingsMgr::Instance();
  // Nothing has been stored yet, so both reads fall back to on.
  EXPECT_TRUE(s.OpenMusic());
  EXPECT_TRUE(s.OpenVirate());
  s.SetOpenMusic(false);
  // The fallback -1 shows that a 0 was really written, and not merely that the key is missing.
  EXPECT_EQ(LocalSave::GetInt("OpenMusic", -1), 0);
  LocalSave::SetInt("OpenVirate", 2);  // only exactly 1 reads as true
  EXPECT_FALSE(s.OpenVirate());
}
