// The store's typed getters and setters, the date encodings, and corrupt values kept aside.
#include "framework/persistence/LocalSave.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace {
// Asks the engine for its store on every call, so no reference is kept here; an engine must be
// current before any getter or setter runs.
dg::Store& S() { return dg::Engine::Current().store(); }
}  // namespace

int32_t LocalSave::GetInt(std::string_view key, int32_t defaultValue) { return S().GetInt(key, defaultValue); }
void LocalSave::SetInt(std::string_view key, int32_t value) { S().SetInt(key, value); }
float LocalSave::GetFloat(std::string_view key, float defaultValue) { return S().GetFloat(key, defaultValue); }
void LocalSave::SetFloat(std::string_view key, float value) { S().SetFloat(key, value); }
std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
  return S().GetString(key, defaultValue);
}
void LocalSave::SetString(std::string_view key, std::string_view value) { S().SetString(key, value); }
// The default travels through the store as 1 or 0, so a missing key gives the default back, while
// a stored 2 reads as false even when the default is true.
bool LocalSave::GetBool(std::string_view key, bool defaultValue) { return S().GetInt(key, defaultValue ? 1 : 0) == 1; }
void LocalSave::SetBool(std::string_view key, bool value) { S().SetInt(key, value ? 1 : 0); }
bool LocalSave::HasKey(std::string_view key) { return S().HasKey(key); }
void LocalSave::SaveAll() { S().Flush(); }
LocalSave::Transaction::Transaction() { S().Hold(); }
LocalSave::Transaction::~Transaction() { S().Release(); }
void LocalSave::DeleteAll() { S().DeleteAll(); }

// Text that does not parse gives the minimum date without a log entry or a copy kept aside, unlike
// GetDate.
DateTime LocalSave::GetDateTime(std::string_view key) {
  if (!HasKey(key)) return DateTime::MinValue();
  return DateTime::ParseRoundTrip(GetString(key, "")).value_or(DateTime::MinValue());
}

void LocalSave::SetDateTime(std::string_view key, const DateTime& value) { SetString(key, value.ToRoundTrip()); }

DateTime LocalSave::GetDate(std::string_view key) {
  if (!HasKey(key)) return DateTime::MinValue();
  const std::string text = GetString(key, "");
  int64_t ticks = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // The whole text must be one number within the date range. "123abc" stops before the end, empty
  // text sets ec, and "-5" parses but is below zero; each is kept aside and the minimum date
  // returned.
  if (ec != std::errc() || end != text.data() + text.size() || ticks < 0 || ticks > DateTime::MaxTicks) {
    KeepCorrupt(key, text, "tick count");
    return DateTime::MinValue();
  }
  // Only the ticks were stored, so the result is Unspecified with a zero offset, whatever kind
  // SetDate was given.
  DateTime d;
  d.ticks = ticks;
  return d;
}

void LocalSave::SetDate(std::string_view key, const DateTime& date) { SetString(key, std::to_string(date.ticks)); }

void LocalSave::KeepCorrupt(std::string_view key, std::string_view text, std::string_view what) {
  const std::string aside = std::string(key) + ".corrupt";
  dg::Log::Error("Stored value of \"" + std::string(key) + "\" is not a valid " + std::string(what) +
                 "; the default is used and the text is kept under \"" + aside + "\"");
  // The text under the original key is left as it is, so each later read reports it again until a
  // new value is set. A second corrupt text for the same key replaces the first copy.
  SetString(aside, text);
}
