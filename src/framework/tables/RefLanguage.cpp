// A language row's columns, the column of each language, and the current language's text of a key.
#include "framework/tables/RefLanguage.h"

#include "framework/settings/LanguageMgr.h"

// Loads one text per language column for a key and resolves keys to the current language's text.
// Loading fills cacheMap's records; a lookup then goes from the key to its record, from the
// language code to a column name, and from that to the text. Where a step finds nothing, the key
// itself is returned, so a gap shows up on screen as the key.
void RefLanguage::LoadByLine(const std::map<std::string, std::string>& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  Key = GetString("Key");
  for (const char* column : kColumns) texts[column] = GetString(column);
}

// Gives an empty view for a code without a column, which GetValue tests for.
std::string_view RefLanguage::ColumnOf(int languageCode) {
  switch (languageCode) {
    case LanguageCode::ChineseSimplified: return "CN";
    case LanguageCode::German: return "DE";
    case LanguageCode::Spanish: return "ES";
    case LanguageCode::French: return "FR";
    case LanguageCode::Indonesian: return "ID";
    case LanguageCode::Italian: return "IT";
    case LanguageCode::Japanese: return "JA";
    case LanguageCode::Korean: return "KO";
    case LanguageCode::Portuguese: return "PT";
    case LanguageCode::Russian: return "RU";
    case LanguageCode::Thai: return "TH";
    case LanguageCode::Turkish: return "TR";
    case LanguageCode::Vietnamese: return "VI";
    case LanguageCode::ChineseTraditional: return "ZH_TW";
    default: return {};
  }
}

std::string RefLanguage::GetValue(std::string_view _key, bool) {
  if (_key.empty()) return {};
  auto it = cacheMap.find(std::string(_key));
  if (it == cacheMap.end()) return std::string(_key);
  auto column = ColumnOf(LanguageMgr::Instance().CurLang());
  if (column.empty()) return std::string(_key);
  auto t = it->second.texts.find(std::string(column));
  // An untranslated cell was loaded as empty text, so it counts as missing too.
  if (t == it->second.texts.end() || t->second.empty()) return std::string(_key);
  std::string out;
  out.reserve(t->second.size());
  for (size_t i = 0; i < t->second.size(); ++i) {
    // A table row cannot contain a real line break, so cells write it as a backslash and an n. The
    // pair becomes one newline and the extra ++i skips the n; a lone backslash, even at the end,
    // is copied unchanged.
    if (t->second[i] == '\\' && i + 1 < t->second.size() && t->second[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += t->second[i];
    }
  }
  return out;
}
