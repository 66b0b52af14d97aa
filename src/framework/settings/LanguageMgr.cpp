// The language names, the start-up choice, and the system language read from the locale variables.
#include "framework/settings/LanguageMgr.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"

// The keys also serve as the list of languages Init accepts from the system. The map is const, so
// a new language has to be added here.
LanguageMgr::LanguageMgr()
    : languageNames{{LanguageCode::English, "English"},
                    {LanguageCode::ChineseSimplified, "简体中文"},
                    {LanguageCode::ChineseTraditional, "繁體中文"},
                    {LanguageCode::German, "Deutsch"},
                    {LanguageCode::Spanish, "Español"},
                    {LanguageCode::French, "français"},
                    {LanguageCode::Indonesian, "Bahasa Indonesia"},
                    {LanguageCode::Italian, "Italiano"},
                    {LanguageCode::Japanese, "日本語"},
                    {LanguageCode::Korean, "한국인"},
                    {LanguageCode::Portuguese, "português"},
                    {LanguageCode::Russian, "русский"},
                    {LanguageCode::Thai, "ไทย"},
                    {LanguageCode::Turkish, "Türk"},
                    {LanguageCode::Vietnamese, "Tiếng Việt"}} {}

void LanguageMgr::Init() {
  int code;
  if (LocalSave::HasKey(CUR_LANGUAGE_KEY)) {
    // A stored code is taken as it is, without the check against languageNames made below for the
    // system language.
    code = LocalSave::GetInt(CUR_LANGUAGE_KEY, LanguageCode::English);
  } else {
    code = SystemLanguage();
    // The general Chinese code has no entry in languageNames, so without this step the next line
    // would turn it into English.
    if (code == LanguageCode::Chinese) code = LanguageCode::ChineseSimplified;
    if (!languageNames.count(code)) code = LanguageCode::English;
  }
  // Going through SetCurLang also stores the first choice, so later starts use it even if the
  // system language changes.
  SetCurLang(code);
}

void LanguageMgr::SetCurLang(int code) {
  // The field and the store are updated before the message goes out, so listeners that ask for the
  // language get the new one.
  curLanguage = code;
  LocalSave::SetInt(CUR_LANGUAGE_KEY, code);
  Send::SendMsg(SendType::LangChange);
}

std::string LanguageMgr::CurLangName() const {
  auto it = languageNames.find(curLanguage);
  return it == languageNames.end() ? std::string() : it->second;
}

int LanguageMgr::SystemLanguageFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  size_t cut = locale.find_first_of(".@");
  // "de_DE.UTF-8" becomes "de_DE", then language "de" and region "DE". Without a separator the
  // position is npos and substr keeps the whole text.
  std::string_view base = locale.substr(0, cut);
  size_t sep = base.find_first_of("_-");
  std::string lang(base.substr(0, sep));
  std::string region(sep == std::string_view::npos ? std::string_view{} : base.substr(sep + 1));
  // The cast to unsigned char matters: passing a negative char to tolower or toupper is undefined.
  for (auto& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (auto& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (lang == "zh") {
    if (region == "TW" || region == "HK" || region == "MO" || region == "HANT") return LanguageCode::ChineseTraditional;
    if (region == "CN" || region == "SG" || region == "HANS") return LanguageCode::ChineseSimplified;
    return LanguageCode::Chinese;
  }
  // These numbers must agree with LanguageCode, as "de" does with German at 15. Codes without a
  // name in languageNames may be returned too; Init replaces them with English.
  static const std::pair<const char*, int> kCodes[] = {
      {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"cs", 7},  {"da", 8},
      {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15}, {"el", 16},
      {"he", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"it", 21}, {"ja", 22}, {"ko", 23}, {"lv", 24},
      {"lt", 25}, {"nb", 26}, {"no", 26}, {"pl", 27}, {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sh", 31},
      {"sk", 32}, {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39}};
  for (auto& [iso, code] : kCodes)
    if (lang == iso) return code;
  // "C.UTF-8" arrives here as "c", since the codeset was cut off and the letters lowered.
  if (lang == "c" || lang == "posix") return LanguageCode::English;
  return LanguageCode::Unknown;
}

int LanguageMgr::SystemLanguage() {
  // The first variable that is set and not empty decides, even when its locale yields Unknown; the
  // later ones are then not consulted.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return SystemLanguageFromLocale(v);
  return LanguageCode::English;
}
