// Encoding unwritten store changes as text, and writing and reading that text crash-safely.
#include "engine/store/StoreRecovery.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <sstream>
#include <vector>

#include "engine/io/RegularFile.h"

namespace dg::StoreRecovery {

namespace {
// Turns unwritten store changes into a line-based text and back, and keeps that text in a file
// that is replaced in one step. Write encodes, fills and syncs a temporary file, then renames it
// over the target and syncs the folder. Read loads the file and lets Decode check the first line,
// every entry and the closing count, so a text that was cut short is refused as a whole. Encode
// and Decode share the format and must change together.
constexpr const char* kMagic = "dragonguard-store-recovery 1";

// Writes two lowercase digits per byte, high half first: "a b" becomes 612062. Spaces and newlines
// inside a key therefore cannot be mistaken for the separators of the format.
std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2 + 1);
  // A lone "-" stands for the empty text, so that every field has at least one character.
  if (bytes.empty()) return "-";
  for (char ch : bytes) {
    // char may be signed, and a byte of 0x80 or more would then give a negative index into digits.
    const auto c = static_cast<unsigned char>(ch);
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// A float's bits, exactly (std::bit_cast is missing from the browser build's library).
uint32_t FloatBits(float f) {
  uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}
float BitsFloat(uint32_t bits) {
  float f = 0;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

std::optional<std::string> Unhex(std::string_view text) {
  if (text == "-") return std::string();
  if (text.empty() || text.size() % 2) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    unsigned value = 0;
    auto [p, ec] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
    // from_chars stops quietly at the first character that is no digit: "4g" yields 4 with p one
    // character in. Checking p rejects such half-read pairs.
    if (ec != std::errc() || p != text.data() + i + 2) return std::nullopt;
    out += static_cast<char>(value);
  }
  return out;
}

template <class T>
std::optional<T> Number(std::string_view text) {
  T value{};
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "12x" fails, and so does a number out of range for T, such
  // as 2147483648 for int32_t.
  if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Splits a line at single spaces.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  size_t at = 0;
  // With <= rather than <, an empty line still gives one empty field, so Decode can read f[0]
  // without a check. A trailing space gives an empty last field, which changes the field count.
  while (at <= line.size()) {
    size_t end = line.find(' ', at);
    if (end == std::string_view::npos) end = line.size();
    out.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

bool SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}
}  // namespace

std::filesystem::path PathFor(const std::filesystem::path& storeFile) {
  auto p = storeFile;
  // += extends the file name itself, giving "store.db.recovery"; the / operator would name an
  // entry inside a folder "store.db".
  p += kSuffix;
  return p;
}

std::string Encode(const StoreChanges& changes) {
  std::string out = std::string(kMagic) + "\n";
  size_t entries = 0;
  // This entry has to come first, because Decode refuses it after any other.
  if (changes.deleteAll) {
    out += "all-deleted\n";
    ++entries;
  }
  for (const auto& key : changes.deleted) {
    out += "deleted " + Hex(key) + "\n";
    ++entries;
  }
  for (const auto& [key, value] : changes.changed) {
    // Floats go out as the decimal value of their bits, so 1.0f is written as 1065353216 and no
    // rounding can occur, even for a NaN.
    if (auto* i = std::get_if<int32_t>(&value)) out += "int " + Hex(key) + " " + std::to_string(*i) + "\n";
    else if (auto* f = std::get_if<float>(&value))
      out += "float " + Hex(key) + " " + std::to_string(FloatBits(*f)) + "\n";
    else out += "string " + Hex(key) + " " + Hex(std::get<std::string>(value)) + "\n";
    ++entries;
  }
  // The count covers the entries but neither the first line nor this one: deleting "a" and setting
  // "b" to 5 gives "deleted 61", "int 62 5", "end 2".
  out += "end " + std::to_string(entries) + "\n";
  return out;
}

std::optional<StoreChanges> Decode(const std::string& text, std::string& error) {
  StoreChanges c;
  std::istringstream in(text);
  std::string line;
  size_t number = 0, entries = 0;
  bool ended = false;
  // Sets the error with the current line number, counted from 1, and returns nullopt, so that each
  // check can report and leave in one statement.
  auto bad = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++number;
    if (number == 1) {
      if (line != kMagic) return bad("not a store recovery file");
      continue;
    }
    if (ended) return bad("text after the end");
    const auto f = Fields(line);
    const std::string_view kind = f[0];
    if (kind == "end" && f.size() == 2) {
      auto n = Number<size_t>(f[1]);
      if (!n || *n != entries) return bad("the entry count does not match (cut short?)");
      ended = true;
      continue;
    }
    if (kind == "all-deleted" && f.size() == 1) {
      if (entries != 0) return bad("all-deleted after other entries");
      c.deleteAll = true;
      ++entries;
      continue;
    }
    // The entries still possible here all have a key as second field, so it is decoded once before
    // the kinds are told apart. A line with a single unknown word ends as "malformed entry", not
    // "unknown entry".
    auto key = f.size() >= 2 ? Unhex(f[1]) : std::nullopt;
    if (!key) return bad("malformed entry");
    if (kind == "deleted" && f.size() == 2) {
      c.deleted.insert(*key);
    } else if (kind == "int" && f.size() == 3) {
      auto v = Number<int32_t>(f[2]);
      if (!v) return bad("malformed int");
      c.changed[*key] = *v;
    } else if (kind == "float" && f.size() == 3) {
      auto v = Number<uint32_t>(f[2]);
      if (!v) return bad("malformed float");
      c.changed[*key] = BitsFloat(*v);
    } else if (kind == "string" && f.size() == 3) {
      auto v = Unhex(f[2]);
      if (!v) return bad("malformed string");
      c.changed[*key] = std::move(*v);
    } else {
      return bad("unknown entry");
    }
    ++entries;
  }
  if (number == 0) return bad("empty file");
  // A text cut exactly between two lines has only well-formed entries; the absent end entry is
  // what gives it away.
  if (!ended) return bad("the file ends before its end entry (cut short)");
  return c;
}

bool Write(const std::filesystem::path& file, const StoreChanges& changes, std::string& error) {
  const std::string text = Encode(changes);
  auto temp = file;
  // The temporary file sits in the same folder, hence normally on the same file system, which
  // rename needs to swap the file in one step.
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + temp.string() + ": " + std::strerror(errno);
    return false;
  }
  size_t done = 0;
  // write may accept fewer bytes than asked, so the loop continues from where it stopped; a call
  // interrupted by a signal is repeated.
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // Saved at once, since fsync and close can overwrite errno before the message is built.
  const int writeErrno = errno;
  const bool synced = done == text.size() && ::fsync(fd) == 0;
  const int syncErrno = errno;
  ::close(fd);
  std::error_code ec;
  if (!synced) {
    error = "cannot write " + temp.string() + ": " + std::strerror(done == text.size() ? syncErrno : writeErrno);
    std::filesystem::remove(temp, ec);
    return false;
  }
  // Renaming comes only after the data is synced; otherwise a power cut could leave the final name
  // on incomplete contents.
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    error = "cannot rename " + temp.string() + " to " + file.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  // The rename itself must reach the disk, or a power cut could leave neither file.
  if (!SyncFolder(file.parent_path())) {
    error = "cannot sync the folder of " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

std::optional<StoreChanges> Read(const std::filesystem::path& file, std::string& error) {
  error.clear();
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link counts as present and goes on to
  // RegularFile::Read instead of passing for "no file".
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return std::nullopt;
  auto text = RegularFile::Read(file, kMaxBytes, error);
  if (!text) return std::nullopt;
  auto changes = Decode(*text, error);
  if (!changes) error = file.string() + " " + error;
  return changes;
}

}  // namespace dg::StoreRecovery
