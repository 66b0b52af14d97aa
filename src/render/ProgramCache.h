// Linked shader programs kept on disk where the driver hands them out, keyed by the driver, its
// version and the shader text, so that a later start links them without compiling.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace dg::render {

class ProgramCache {
 public:
  // Files go to `folder`; caching is off where the driver has no program binaries (or in a
  // browser), and needs a current GL context to tell.
  explicit ProgramCache(std::filesystem::path folder);

  // $XDG_CACHE_HOME/dragonguard/shaders, else ~/.cache/dragonguard/shaders; empty without either.
  static std::filesystem::path DefaultFolder();

  bool enabled() const { return enabled_; }
  // The file name for this program's text on the current driver.
  std::string Key(const char* header, const char* vertexBody, const char* fragmentBody) const;
  // A linked program from the cache, or 0. A damaged file, or one the driver refuses, is
  // logged, removed and answered with 0.
  GLuint Load(const std::string& key);
  // Keeps a linked program for the next start; a failure to write only costs that start.
  void Save(const std::string& key, GLuint program);

  int loaded() const { return loaded_; }
  int saved() const { return saved_; }

 private:
  std::filesystem::path File(const std::string& key) const { return folder_ / (key + ".bin"); }
  std::filesystem::path folder_;
  std::string driver_;  // vendor, renderer and version: a binary is only good for the driver that made it
  bool enabled_ = false;
  int loaded_ = 0;
  int saved_ = 0;
};

}  // namespace dg::render
