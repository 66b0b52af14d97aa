// Before boot: the replay file checked and a throwaway data folder made; the run's exit code.
#include "app/autoplay/PlaySession.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdio>
#include <string>

#include "app/autoplay/LevelFlow.h"
#include "engine/core/Application.h"
#include "engine/log/Log.h"

namespace {
// Whether the recording can be saved where it was asked for, found out before the run rather
// than after it: the file is written as "<path>.part" and renamed over `path` at the end.
bool CanWriteRecording(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    error = path.string() + " is a folder";
    return false;
  }
  // The same name ReplayFile::Write opens, so the probe meets the folder and permissions the real
  // save will meet.
  const std::string part = path.string() + ".part";
  // symlink_status looks at the link itself, so a dangling link counts as existing and is not
  // removed below.
  const bool existed = std::filesystem::exists(std::filesystem::symlink_status(part, ec));
  // Without O_TRUNC a file already there keeps its content. O_NONBLOCK makes a pipe that has no
  // reader fail at once instead of hanging the start.
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) {
    error = "cannot write " + part + ": " + std::strerror(errno);
    return false;
  }
  ::close(fd);
  if (!existed) std::filesystem::remove(part, ec);
  return true;
}
}  // namespace

// tempDir_ is set only when Prepare made the folder, so a folder given in the options is not
// deleted here.
PlaySession::~PlaySession() {
  if (tempDir_) {
    std::error_code ec;
    std::filesystem::remove_all(*tempDir_, ec);
  }
}

// Both files are checked before the folder is made, so a refused run leaves none behind. A refused
// file sets exit code 2, a folder that cannot be made sets 1.
bool PlaySession::Prepare(Options& options) {
  AutoplayOptions& play = options.play;
  if (play.replay) {
    std::string error;
    replay_ = ReplayFile::Read(*play.replay, error);
    if (!replay_) {
      std::fprintf(stderr, "Replay refused: %s\n", error.c_str());
      exitCode_ = 2;
      return false;
    }
    if (replay_->version != dg::Application::version()) {
      std::fprintf(stderr, "Replay refused: recorded with version %s, this is version %s\n", replay_->version.c_str(),
                   dg::Application::version().c_str());
      exitCode_ = 2;
      return false;
    }
  }
  if (play.record) {
    std::string error;
    if (!CanWriteRecording(*play.record, error)) {
      std::fprintf(stderr, "Cannot record: %s\n", error.c_str());
      exitCode_ = 2;
      return false;
    }
  }
  if ((play.drivesItself() || play.record) && !options.dataDir) {
    std::error_code ec;
    // mkdtemp writes the chosen name over the X's in place, hence the mutable string.
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "dragonguard-play-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) {
      tempDir_ = std::filesystem::path(made);
      options.dataDir = *tempDir_;
    } else {
      std::fprintf(stderr, "Cannot make a data folder for this run under %s\n", pattern.c_str());
      exitCode_ = 1;
      return false;
    }
  }
  return true;
}

void PlaySession::Start(const Options& options) { flow_ = LevelFlow::Install(options.play, replay_); }

// A refusal from Prepare wins; otherwise the flow's code counts, or 0 while there is no flow.
int PlaySession::exitCode() const { return exitCode_ != 0 ? exitCode_ : (flow_ ? flow_->exitCode() : 0); }
