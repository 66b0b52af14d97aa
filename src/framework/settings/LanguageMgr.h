// The current language: stored choice, else the system language, else English.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"

// The engine's system-language codes used by the game.
namespace LanguageCode {
inline constexpr int Chinese = 6;
inline constexpr int English = 10;
inline constexpr int French = 14;
inline constexpr int German = 15;
inline constexpr int Indonesian = 20;
inline constexpr int Italian = 21;
inline constexpr int Japanese = 22;
inline constexpr int Korean = 23;
inline constexpr int Portuguese = 28;
inline constexpr int Russian = 30;
inline constexpr int Spanish = 34;
inline constexpr int Thai = 36;
inline constexpr int Turkish = 37;
inline constexpr int Vietnamese = 39;
inline constexpr int ChineseSimplified = 40;
inline constexpr int ChineseTraditional = 41;
inline constexpr int Unknown = 42;
}  // namespace LanguageCode

class LanguageMgr : public Singleton<LanguageMgr> {
 public:
  static constexpr const char* CUR_LANGUAGE_KEY = "CurLanguage";

  // Code → the language's own name.
  const std::map<int, std::string> languageNames;

  void Init();
  int CurLang() const { return curLanguage; }
  // Stores the code and posts LangChange.
  void SetCurLang(int code);
  void SwitchLanguage(int code) { SetCurLang(code); }
  std::string CurLangName() const;

  // The system language from a POSIX locale name ("de_DE.UTF-8", "zh_TW"); Unknown if none.
  static int SystemLanguageFromLocale(std::string_view locale);
  // The system language from LC_ALL, LC_MESSAGES or LANG.
  static int SystemLanguage();

 private:
  friend class Singleton<LanguageMgr>;
  LanguageMgr();
  int curLanguage = LanguageCode::English;
};
