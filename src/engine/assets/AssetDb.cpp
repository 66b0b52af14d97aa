// The asset roots, the path check that keeps lookups inside them, and reading text assets.
#include "engine/assets/AssetDb.h"

#include "engine/io/RegularFile.h"
#include "engine/log/Log.h"

namespace dg::AssetDb {

namespace {
// Finds asset files under two roots and reads text from them. Resolve puts a path through
// IsSafePath before it touches the disk, and LoadText reads the file it finds, up to
// kMaxTextBytes. The roots are process-wide statics built on first use, so changing one affects
// later lookups only.
std::filesystem::path& Root() {
  static std::filesystem::path root = "assets";
  return root;
}
std::filesystem::path& GeneratedRoot() {
  static std::filesystem::path root;
  return root;
}
}  // namespace

void SetRoot(std::filesystem::path root) { Root() = std::move(root); }
const std::filesystem::path& root() { return Root(); }
void SetGeneratedRoot(std::filesystem::path root) { GeneratedRoot() = std::move(root); }
const std::filesystem::path& generatedRoot() { return GeneratedRoot(); }

bool IsSafePath(std::string_view assetPath) {
  // The colon test refuses drive paths such as "C:/x". An embedded null would cut the name short
  // in system calls.
  bool bad = assetPath.empty() || assetPath.front() == '/' || assetPath.front() == '\\' ||
             assetPath.find('\\') != std::string_view::npos || assetPath.find('\0') != std::string_view::npos ||
             (assetPath.size() > 1 && assetPath[1] == ':');
  if (!bad) {
    // Whole parts are compared: "a/../b" is refused, while "a..b/c" passes.
    for (const auto& part : std::filesystem::path(assetPath)) {
      if (part == "..") {
        bad = true;
        break;
      }
    }
  }
  if (bad) Log::Error("Asset path refused (must be relative and inside the asset root): " + std::string(assetPath));
  return !bad;
}

std::optional<std::filesystem::path> Resolve(std::string_view assetPath,
                                             std::initializer_list<std::string_view> extensions) {
  if (!IsSafePath(assetPath)) return std::nullopt;
  std::error_code ec;
  // The root is the outer loop, so a file in the main root wins with even its last extension over
  // a generated one with the first.
  for (const std::filesystem::path* base : {&Root(), &GeneratedRoot()}) {
    if (base->empty()) continue;
    for (auto ext : extensions) {
      std::filesystem::path p = *base / (std::string(assetPath) + std::string(ext));
      // The error_code overload reports a missing file through the status instead of throwing.
      const auto status = std::filesystem::status(p, ec);
      if (std::filesystem::is_regular_file(status)) return p;
      // A pipe or a device in the asset folder would block or never end: said, and not read.
      if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
        Log::Error("Asset is not a regular file and is not read: " + p.string());
    }
  }
  return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view assetPath) { return LoadText(assetPath, {".txt", ".json", ""}); }

std::optional<std::string> LoadText(std::string_view assetPath, std::initializer_list<std::string_view> extensions) {
  auto p = Resolve(assetPath, extensions);
  // A missing asset gets no log here, so the caller decides whether it matters; a failed read is
  // logged below.
  if (!p) return std::nullopt;
  std::string error;
  auto text = RegularFile::Read(*p, kMaxTextBytes, error);
  if (!text) Log::Error("Asset could not be read: " + error);
  return text;
}

}  // namespace dg::AssetDb
