// The game as a process: a restart keeps what was stored, kill -9 after a frame loses
// nothing, a stop signal ends the run cleanly, a garbage store is moved aside, and a second
// game on the same folder is turned away.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

namespace {

using namespace std::chrono_literals;

// Polls `done` until it holds; false after `timeout`.
template <class F>
bool WaitFor(F done, std::chrono::milliseconds timeout = 10s) {
  for (auto end = std::chrono::steady_clock::now() + timeout; std::chrono::steady_clock::now() < end;) {
    if (done()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return done();
}

// One run of the game with its stderr going to a file.
class GameProcess {
 public:
  GameProcess(const std::filesystem::path& dataDir, std::vector<std::string> extra, const char* lang)
      : log_(dataDir.parent_path() / (dataDir.filename().string() + "-" + std::to_string(++runs_) + ".log")) {
    std::vector<std::string> args = {DG_GAME_EXE, "--headless", "--data-dir", dataDir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    pid_ = fork();
    if (pid_ == 0) {
      int fd = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, 2);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      setenv("LANG", lang, 1);
      unsetenv("LC_ALL");
      unsetenv("LC_MESSAGES");
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~GameProcess() {
    if (pid_ > 0 && !done_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  std::string Log() const {
    std::ifstream in(log_);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Waits until the log holds `text`; false after `timeout`.
  bool WaitForLog(const std::string& text, std::chrono::milliseconds timeout = 10s) const {
    return WaitFor([&] { return Log().find(text) != std::string::npos; }, timeout);
  }
  // Exit code, or -signal when killed; -1000 if it did not end within `timeout`.
  int Wait(std::chrono::milliseconds timeout = 20s) {
    for (auto end = std::chrono::steady_clock::now() + timeout; std::chrono::steady_clock::now() < end;) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        done_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
      }
      std::this_thread::sleep_for(10ms);
    }
    return -1000;
  }
  void Signal(int sig) const { kill(pid_, sig); }

 private:
  static inline int runs_ = 0;
  std::filesystem::path log_;
  pid_t pid_ = -1;
  bool done_ = false;
};

class GameProcessTest : public ::testing::Test {
 protected:
  std::filesystem::path data() const { return dir.path() / "data"; }
  std::filesystem::path store() const { return data() / "prefs.sqlite"; }
  // An int straight from the store file; nullopt when the key is not there.
  std::optional<int> StoredInt(const char* key) const {
    sqlite3* db = nullptr;
    std::optional<int> out;
    if (sqlite3_open_v2(store().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int(st, 0);
      }
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
  }
  dgtest::TempDir dir;
};

// LanguageMgr stores the system language on a first start and keeps a stored one after that.
constexpr int kGerman = 15;
constexpr const char* kCurLanguage = "CurLanguage";

TEST_F(GameProcessTest, ARestartKeepsWhatThePreviousRunStored) {
  GameProcess first(data(), {"--frames", "3"}, "de_DE.UTF-8");
  ASSERT_EQ(first.Wait(), 0) << first.Log();
  GameProcess second(data(), {"--frames", "3"}, "C");
  ASSERT_EQ(second.Wait(), 0) << second.Log();
  EXPECT_EQ(StoredInt(kCurLanguage), kGerman);
}

TEST_F(GameProcessTest, KillNineAfterAFrameLosesNothing) {
  GameProcess game(data(), {}, "de_DE.UTF-8");
  // The language is stored in the first frame and written at that frame's end; the kill
  // comes as soon as the file holds it, however slowly the machine runs.
  ASSERT_TRUE(WaitFor([&] { return StoredInt(kCurLanguage) == kGerman; })) << game.Log();
  game.Signal(SIGKILL);
  EXPECT_EQ(game.Wait(), -SIGKILL);
  EXPECT_EQ(StoredInt(kCurLanguage), kGerman);
}

TEST_F(GameProcessTest, AStopSignalEndsTheRunCleanly) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    GameProcess game(data(), {}, "C");
    // The handlers are in place before start-up logs its first line.
    ASSERT_TRUE(game.WaitForLog("Launch Awake Begin")) << game.Log();
    game.Signal(sig);
    EXPECT_EQ(game.Wait(), 0) << "signal " << sig << "\n" << game.Log();
  }
}

TEST_F(GameProcessTest, AGarbageStoreIsMovedAsideAndTheGameStarts) {
  std::filesystem::create_directories(data());
  std::ofstream(store()) << "this is not a database, just some text that got here somehow\n";
  GameProcess game(data(), {"--frames", "3"}, "C");
  ASSERT_EQ(game.Wait(), 0) << game.Log();
  EXPECT_NE(game.Log().find("cannot be used"), std::string::npos) << game.Log();
  EXPECT_NE(game.Log().find("prefs.sqlite.corrupt-"), std::string::npos) << game.Log();
  int aside = 0;
  for (const auto& e : std::filesystem::directory_iterator(data()))
    if (e.path().filename().string().starts_with("prefs.sqlite.corrupt-")) ++aside;
  EXPECT_EQ(aside, 1);
  EXPECT_TRUE(StoredInt(kCurLanguage).has_value());
}

TEST_F(GameProcessTest, ASecondGameOnTheSameFolderIsTurnedAway) {
  GameProcess first(data(), {}, "C");
  ASSERT_TRUE(first.WaitForLog("Launch Awake Begin")) << first.Log();
  GameProcess second(data(), {"--frames", "3"}, "C");
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_NE(second.Log().find("is in use by another running Dragonguard"), std::string::npos) << second.Log();
  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(), 0) << first.Log();
}

}  // namespace
