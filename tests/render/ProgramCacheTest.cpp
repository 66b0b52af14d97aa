// Linked programs come back from the cache on the next build; a damaged cache file, or one the
// driver refuses, is logged and the program compiled again, and the file is made good.
#include "render/ProgramCache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "render/Backend.h"
#include "render/GlShader.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

// Builds small GL programs in a 64 x 64 window and reads the cache's loaded and saved counts to
// tell whether a build came from disk or from the compiler. SetUp must open the window before it
// makes the cache and hands it to GlShader. Each Build uses a new GlShader, so that only the cache
// can carry a program over to the next one. The second test overwrites the cache file and builds
// twice: the first build must compile and save, the second must load.
constexpr const char* kVs =
    "layout(location = 0) in vec2 a_pos;\nvoid main() { gl_Position = vec4(a_pos, 0.0, 1.0); }\n";
constexpr const char* kFs = "uniform vec4 u_tint;\nout vec4 o_color;\nvoid main() { o_color = u_tint; }\n";

class ProgramCacheTest : public dgtest::EngineTest {
 protected:
  void SetUp() override {
    if (auto problem = dg::render::Backend::DisplayProblem())
      GTEST_SKIP() << "No display for the program cache test (" << *problem << ")";
    dg::render::WindowConfig config;
    config.width = 64;
    config.height = 64;
    config.vsync = false;
    ASSERT_TRUE(backend.Open(config));
    cache = std::make_unique<dg::render::ProgramCache>(folder.path() / "shaders");
    if (!cache->enabled()) GTEST_SKIP() << "The driver hands out no program binaries";
    dg::render::GlShader::UseCache(cache.get());
  }
  // GlShader was given a plain pointer to a cache this fixture owns, so it is taken back before
  // the members are destroyed. GoogleTest runs this after a skipped SetUp too.
  void TearDown() override { dg::render::GlShader::UseCache(nullptr); }

  // Builds the test program and tells whether it can be used.
  bool Build(const char* fs = kFs) {
    dg::render::GlShader shader;
    // The id and the uniform are looked up only after a successful build, and on cached programs
    // as well as compiled ones.
    return shader.Build("test", kVs, fs) && glIsProgram(shader.id()) && shader.Uniform("u_tint") >= 0;
  }
  std::filesystem::path TheFile() const {
    // Directory order is unspecified, so this names the right file only while the folder holds a
    // single one: call it after building one program.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "shaders")) return entry.path();
    return {};
  }
  std::string Bytes(const std::filesystem::path& file) const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Members are destroyed last to first: the cache goes while its folder and the window still
  // exist.
  dg::render::Backend backend;
  dgtest::TempDir folder;
  std::unique_ptr<dg::render::ProgramCache> cache;
};

TEST_F(ProgramCacheTest, ALinkedProgramComesBackFromTheCache) {
  ASSERT_TRUE(Build());
  EXPECT_EQ(cache->saved(), 1);
  EXPECT_EQ(cache->loaded(), 0);
  ASSERT_TRUE(Build());
  EXPECT_EQ(cache->loaded(), 1);
  EXPECT_EQ(cache->saved(), 1);
  // Other text is another program.
  ASSERT_TRUE(Build("uniform vec4 u_tint;\nout vec4 o_color;\nvoid main() { o_color = u_tint * 0.5; }\n"));
  EXPECT_EQ(cache->loaded(), 1);
  EXPECT_EQ(cache->saved(), 2);
}

TEST_F(ProgramCacheTest, ADamagedOrRefusedFileIsCompiledAgainAndMadeGood) {
  ASSERT_TRUE(Build());
  const std::filesystem::path file = TheFile();
  const std::string good = Bytes(file);
  ASSERT_GT(good.size(), 16u);
  std::string flipped = good;
  // The length stays the same, so only a check of the contents can notice this change.
  flipped.back() = static_cast<char>(flipped.back() ^ 0x5a);
  // A header that checks out in front of bytes that are not a program.
  std::string foreign = good.substr(0, 16) + std::string(64, 'x');
  // This hash of everything after the 16-byte header goes to offset 8. It must agree with the
  // cache's own, or the file would count as damaged and never reach the driver.
  uint64_t hash = 1469598103934665603ull;
  for (size_t i = 16; i < foreign.size(); ++i)
    hash = (hash ^ static_cast<unsigned char>(foreign[i])) * 1099511628211ull;
  std::memcpy(foreign.data() + 8, &hash, sizeof hash);
  struct Case {
    const char* name;
    std::string bytes;
    const char* logged;
  };
  const Case cases[] = {
      {"Truncated", good.substr(0, good.size() / 2), "is damaged"},
      {"HeaderOnly", good.substr(0, 16), "is damaged"},
      {"OneByteChanged", flipped, "is damaged"},
      {"NotACacheFile", "hello", "is damaged"},
      {"RefusedByTheDriver", foreign, "is refused by the driver"},
  };
  for (const Case& c : cases) {
    { std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes; }
    // The counts run on through all cases, so each case compares with its own start.
    const int loaded = cache->loaded(), saved = cache->saved();
    // Several cases expect the same message about the same file; without this an earlier one would
    // satisfy the check.
    log.Clear();
    EXPECT_TRUE(Build()) << c.name;
    EXPECT_EQ(cache->loaded(), loaded) << c.name;
    EXPECT_EQ(cache->saved(), saved + 1) << c.name;
    EXPECT_TRUE(log.Contains("Shader cache file " + file.string() + " " + c.logged)) << c.name;
    // Loading now proves that the build before it replaced the bad file.
    EXPECT_TRUE(Build()) << c.name;
    EXPECT_EQ(cache->loaded(), loaded + 1) << c.name;
  }
}

}  // namespace
