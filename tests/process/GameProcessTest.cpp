// The game as a process: a restart keeps what was stored, kill -9 after a frame loses
// nothing (neither the language nor tickets won by a tap), purchases killed at any moment
// leave coins and props in step, a stop signal ends the run cleanly
// even in the middle of a long frame, a replay that is a pipe is refused at once, progress
// that a held store cannot take at quit waits in the recovery file for the next start, a
// garbage store is moved aside, and a second game on the same folder is turned away.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/RunCommand.h"
#include "support/StoredValue.h"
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
    const auto text = StoredText(key);
    return text ? std::optional<int>(std::atoi(text->c_str())) : std::nullopt;
  }
  // A value straight from the store file as text (the coin balance is kept as text).
  std::optional<std::string> StoredText(const char* key) const { return dgtest::StoredValue(store(), key); }
  // Rows written into the store between two runs: the history a returning player brings.
  bool Seed(const char* sql) const {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(store().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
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

// A replay file of two taps at `x`, `y` on a 540 x 960 screen that keeps the game running
// (its end lies a day of frames away) until it is killed.
std::string TapReplay(const std::string& version, int frame, float x, float y) {
  std::ostringstream s;
  s << "dragonguard-replay 1\nversion " << version << "\nstart 0\nrange 0 0 0 1\nscreen 540 960\n"
    << "tap " << frame << " 0 0 " << x << " " << y << "\n"
    << "tap " << frame + 1 << " 2 0 " << x << " " << y << "\n"
    << "end " << frame + 1 + 24 * 60 * 60 * 60 << "\n";
  return s.str();
}

TEST_F(GameProcessTest, KillNineAfterASignInClaimKeepsItsTickets) {
  // The version a replay must carry is the game's own.
  auto [rc, versionLine] = dgtest::RunCommand(std::string(DG_GAME_EXE) + " --version");
  ASSERT_EQ(rc, 0) << versionLine;
  std::istringstream words(versionLine);
  std::string name, version;
  words >> name >> version;
  ASSERT_FALSE(version.empty()) << versionLine;

  // A first run makes the store; then the player has claimed days 1 and 2, the last one
  // long ago (a missed day keeps the calendar), so today's claim is day 3: two ad tickets on
  // top of none.
  GameProcess first(data(), {"--frames", "3"}, "C");
  ASSERT_EQ(first.Wait(), 0) << first.Log();
  ASSERT_TRUE(
      Seed("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES ('SignInDay', 0, 2), "
           "('LastSignedTime', 2, '1/1/2020 12:00:00 PM')"));
  ASSERT_EQ(StoredInt("AD_Ticket_Count"), std::nullopt);

  // The sign-in window opens at start; two seconds in, the player taps its claim button
  // (x 60..260, y 127.5..202.5 from the bottom of this screen).
  const auto replay = dir.path() / "claim.replay";
  std::ofstream(replay) << TapReplay(version, 120, 160, 165);
  GameProcess game(data(), {"--open", "SignWindow", "--replay", replay.string()}, "C");
  // The claim's frame writes the calendar and the tickets in one transaction at its end;
  // the kill comes as soon as the file shows the claimed day.
  ASSERT_TRUE(WaitFor([&] { return StoredInt("SignInDay") == 3; }, 20s)) << game.Log();
  game.Signal(SIGKILL);
  EXPECT_EQ(game.Wait(), -SIGKILL);
  EXPECT_EQ(StoredInt("AD_Ticket_Count"), 2);

  // The next start reads them back as they are and keeps them.
  GameProcess next(data(), {"--frames", "3"}, "C");
  ASSERT_EQ(next.Wait(), 0) << next.Log();
  EXPECT_EQ(next.Log().find("refused"), std::string::npos) << next.Log();
  EXPECT_EQ(StoredInt("AD_Ticket_Count"), 2);
  EXPECT_EQ(StoredInt("SignInDay"), 3);
}

// The game's version line, which a replay must carry.
std::string GameVersion() {
  auto [rc, versionLine] = dgtest::RunCommand(std::string(DG_GAME_EXE) + " --version");
  std::istringstream words(versionLine);
  std::string name, version;
  words >> name >> version;
  return rc == 0 ? version : "";
}

TEST_F(GameProcessTest, KillNineDuringPurchasesLeavesCoinsAndPropsInStep) {
  const std::string version = GameVersion();
  ASSERT_FALSE(version.empty());
  GameProcess first(data(), {"--frames", "3"}, "C");
  ASSERT_EQ(first.Wait(), 0) << first.Log();
  // A returning player (the main screen, not the first battle) with coins for many props.
  constexpr int kStart = 100000;
  constexpr int kSortPrice = 30;  // refdata/shop
  ASSERT_TRUE(
      Seed("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES ('Gold', 2, '100000'), "
           "('ROOM_CUR_LEVEL', 0, 3)"));
  // The shop opens at start; from the second second on, its Sort row's price button (x 400,
  // y 437.5 from the bottom of a 540 x 960 screen) is tapped every third frame, a purchase a
  // tap (15 a run, so that six runs stay below the 99 props a player can hold).
  std::ostringstream taps;
  taps << "dragonguard-replay 1\nversion " << version << "\nstart 0\nrange 0 0 0 1\nscreen 540 960\n";
  constexpr int kFirst = 60, kTaps = 15;
  for (int i = 0; i < kTaps; ++i)
    taps << "tap " << kFirst + 3 * i << " 0 0 400 437.5\n"
         << "tap " << kFirst + 3 * i + 1 << " 2 0 400 437.5\n";
  taps << "end " << kFirst + 3 * (kTaps - 1) + 1 + 24 * 60 * 60 * 60 << "\n";
  const auto replay = dir.path() / "shop.replay";
  std::ofstream(replay) << taps.str();

  // At real-time speed a run's purchases are 50 ms apart; each run is killed a different
  // time after its first purchase reached the file, so kills fall between and inside frames.
  int bought = 0;
  for (int delayUs : {0, 20000, 70000, 150000, 260000, 410000}) {
    GameProcess game(data(), {"--open", "ShopWindow", "--speed", "1", "--replay", replay.string()}, "C");
    ASSERT_TRUE(WaitFor([&] { return StoredInt("PROP_Sort_USETIMES_KEY").value_or(0) > bought; }, 30s)) << game.Log();
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
    game.Signal(SIGKILL);
    EXPECT_EQ(game.Wait(), -SIGKILL);
    bought = StoredInt("PROP_Sort_USETIMES_KEY").value_or(0);
    EXPECT_EQ(StoredText("Gold"), std::to_string(kStart - kSortPrice * bought)) << "killed " << delayUs << " us in";
  }
  GameProcess next(data(), {"--frames", "3"}, "C");
  ASSERT_EQ(next.Wait(), 0) << next.Log();
  EXPECT_EQ(StoredText("Gold"), std::to_string(kStart - kSortPrice * bought));
  EXPECT_EQ(StoredInt("PROP_Sort_USETIMES_KEY"), bought);
}

TEST_F(GameProcessTest, AStopSignalEndsTheRunCleanly) {
  // Also in the middle of a frame that lasts nearly three minutes (the slowest speed).
  for (const std::vector<std::string>& extra : {std::vector<std::string>{}, {"--speed", "0.0001"}}) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
      GameProcess game(data(), extra, "C");
      // The handlers are in place before start-up logs its first line.
      ASSERT_TRUE(game.WaitForLog("Launch Awake Begin")) << game.Log();
      game.Signal(sig);
      EXPECT_EQ(game.Wait(), 0) << "signal " << sig << " " << extra.size() << "\n" << game.Log();
    }
  }
}

TEST_F(GameProcessTest, AReplayThatIsAPipeIsRefusedAtOnce) {
  std::filesystem::create_directories(data());
  const auto fifo = dir.path() / "taps.replay";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  GameProcess game(data(), {"--replay", fifo.string()}, "C");
  EXPECT_EQ(game.Wait(), 2) << game.Log();
  EXPECT_NE(game.Log().find("not a regular file"), std::string::npos) << game.Log();
}

// Another program holds the store's write lock (as `sqlite3 prefs.sqlite` with BEGIN
// EXCLUSIVE does) for as long as it lives.
class StoreHolder {
 public:
  explicit StoreHolder(const std::filesystem::path& file) {
    ok_ = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
          sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~StoreHolder() { Release(); }
  bool ok() const { return ok_; }
  void Release() {
    if (!db_) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
  bool ok_ = false;
};

TEST_F(GameProcessTest, ProgressThatCannotBeSavedAtQuitIsKeptAndSavedAtTheNextStart) {
  GameProcess first(data(), {"--frames", "3"}, "C");
  ASSERT_EQ(first.Wait(), 0) << first.Log();
  ASSERT_NE(StoredInt("ROOM_CUR_LEVEL"), 7);
  const auto recovery = data() / "prefs.sqlite.recovery";

  StoreHolder holder(store());
  ASSERT_TRUE(holder.ok());
  // The player reaches level 7 while the store is held; the game is told to quit.
  GameProcess game(data(), {"--level", "7"}, "C");
  ASSERT_TRUE(game.WaitForLog("The store is busy")) << game.Log();
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 3) << game.Log();
  EXPECT_NE(game.Log().find("could not be written before quitting"), std::string::npos) << game.Log();
  EXPECT_NE(game.Log().find(recovery.string()), std::string::npos) << game.Log();
  EXPECT_TRUE(std::filesystem::is_regular_file(recovery));
  holder.Release();
  EXPECT_NE(StoredInt("ROOM_CUR_LEVEL"), 7);

  // The next start saves it before anything else, and the file goes.
  GameProcess next(data(), {"--frames", "3"}, "C");
  ASSERT_EQ(next.Wait(), 0) << next.Log();
  EXPECT_EQ(StoredInt("ROOM_CUR_LEVEL"), 7) << next.Log();
  EXPECT_NE(next.Log().find("by the last run are saved in the store"), std::string::npos) << next.Log();
  EXPECT_FALSE(std::filesystem::exists(recovery));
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
