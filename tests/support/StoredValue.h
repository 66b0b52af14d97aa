// Reads one value straight from a store file, bypassing the engine's store: what a process
// started at this moment would find on disk.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

namespace dgtest {

// The value under `key` as text, through a read-only connection of its own; nullopt when the
// file cannot be opened or holds no such key.
inline std::optional<std::string> StoredValue(const std::filesystem::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<std::string> out;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      // A NULL value reads as no text at all, not as a string built from a null pointer.
      if (sqlite3_step(st) == SQLITE_ROW)
        if (const unsigned char* text = sqlite3_column_text(st, 0)) out = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

}  // namespace dgtest
