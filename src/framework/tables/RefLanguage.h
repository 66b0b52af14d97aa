// A localised text: the key (which is also the English text) and one column per language.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/tables/RefBase.h"

class RefLanguage : public RefBase {
 public:
  static constexpr const char* ClassName = "RefLanguage";
  static inline std::map<std::string, RefLanguage> cacheMap;
  // The language columns, in table order.
  static constexpr const char* kColumns[] = {"CN", "DE", "ES", "FR", "ID", "IT", "JA",
                                             "KO", "PT", "RU", "TH", "TR", "VI", "ZH_TW"};

  std::string Key;
  std::map<std::string, std::string> texts;  // column name to text

  std::string GetFirstKeyName() const override { return "Key"; }
  void LoadByLine(const std::map<std::string, std::string>& _value, int _line) override;

  // The text of `_key` in the current language, with "\n" turned into a line break; the key
  // itself when the record or its text is missing (English is the key). `isFormat` is kept
  // for callers that format the result themselves.
  static std::string GetValue(std::string_view _key, bool isFormat = false);
  // The column of a language code (LanguageMgr); empty for English and unknown codes.
  static std::string_view ColumnOf(int languageCode);
};
