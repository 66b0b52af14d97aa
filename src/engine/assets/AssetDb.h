// The asset root and text assets. Asset paths are relative, use '/', and carry no extension;
// a path that is absolute or would leave the root is refused with a logged error.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dg {

namespace AssetDb {
void SetRoot(std::filesystem::path root);
const std::filesystem::path& root();
// A second root for assets made by the build (sprites rasterised from vector sources): an
// asset missing under the root is looked up here. Empty (the default) means none.
void SetGeneratedRoot(std::filesystem::path root);
const std::filesystem::path& generatedRoot();

// Whether `assetPath` is a safe relative path inside the root (logs the refusal if not).
bool IsSafePath(std::string_view assetPath);
// Text assets larger than this are refused: the shipped ones are far smaller.
inline constexpr size_t kMaxTextBytes = 64 * 1024 * 1024;

// The regular file behind an asset path, trying each extension in turn ("" means as written);
// a pipe or device under that name is logged and passed over.
std::optional<std::filesystem::path> Resolve(std::string_view assetPath,
                                             std::initializer_list<std::string_view> extensions);
// A text asset (".txt", ".json" or no extension); nullopt when missing or refused.
std::optional<std::string> LoadText(std::string_view assetPath);
// A text asset stored with one of `extensions` (tried in order); nullopt when missing or refused.
std::optional<std::string> LoadText(std::string_view assetPath, std::initializer_list<std::string_view> extensions);
}  // namespace AssetDb

}  // namespace dg
