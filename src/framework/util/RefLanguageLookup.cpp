// Finds a key's text in the language table's column for a language.
#include "framework/util/RefLanguageLookup.h"

#include "framework/tables/RefLanguage.h"

const std::string* RefLanguageLookup::Find(std::string_view key, int languageCode) const {
  std::string_view column = RefLanguage::ColumnOf(languageCode);
  if (column.empty()) return nullptr;
  auto record = RefLanguage::cacheMap.find(std::string(key));
  if (record == RefLanguage::cacheMap.end()) return nullptr;
  auto text = record->second.texts.find(std::string(column));
  return text == record->second.texts.end() ? nullptr : &text->second;
}
