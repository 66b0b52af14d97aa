// The language reference table as the source of localised texts.
#pragma once

#include "framework/util/LanguageLookup.h"

class RefLanguageLookup : public LanguageLookup {
 public:
  // The record's text in the column of `languageCode`; null for English (the key is the
  // English text), for languages without a column, and for missing records.
  const std::string* Find(std::string_view key, int languageCode) const override;
};
