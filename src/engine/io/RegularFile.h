// Reading a whole file that must be a regular file: a pipe, a device or a folder under that
// name is refused at once instead of blocking the game or reading for ever.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace dg::RegularFile {

// The file's bytes; nothing with `error` set ("<path>: not a regular file", "cannot open
// <path>: …", "<path>: larger than N MB") when it cannot be read whole within `maxBytes`.
std::optional<std::string> Read(const std::filesystem::path& file, size_t maxBytes, std::string& error);

}  // namespace dg::RegularFile
