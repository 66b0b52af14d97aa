// The recovery file: store changes that could not be written at quit, kept beside the store
// so that the next start writes them before anything reads the store.
//
// Text, one entry a line, keys and strings in hex so that any bytes survive:
//   dragonguard-store-recovery 1
//   all-deleted                    (optional: every key went before the entries below)
//   deleted <key>
//   int <key> <decimal>
//   float <key> <bits as decimal>  (the exact 32 bits)
//   string <key> <value>
//   end <number of entries>
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/store/Store.h"

namespace dg::StoreRecovery {

inline constexpr const char* kSuffix = ".recovery";
// Larger files are not read: the store's own values are far smaller.
inline constexpr size_t kMaxBytes = 256 * 1024 * 1024;

// The recovery file of the store `storeFile`.
std::filesystem::path PathFor(const std::filesystem::path& storeFile);

std::string Encode(const StoreChanges& changes);
// Nothing, with `error` set, for text that is not a whole recovery file.
std::optional<StoreChanges> Decode(const std::string& text, std::string& error);

// Writes `changes` to `file` whole or not at all (a temporary file, synced, then renamed, and
// the folder synced). False with `error` set.
bool Write(const std::filesystem::path& file, const StoreChanges& changes, std::string& error);
// Nothing with `error` empty when there is no file; nothing with `error` set when it cannot
// be read or is damaged.
std::optional<StoreChanges> Read(const std::filesystem::path& file, std::string& error);

}  // namespace dg::StoreRecovery
