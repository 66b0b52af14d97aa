// The data folder's lock file, held with flock for the whole run.
#include "engine/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dg {

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& file, bool* inUse,
                                                        std::string* why) {
  if (inUse) *inUse = false;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A read-only folder cannot take a new lock file, but flock needs no write access to an
  // existing one.
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (why) *why = std::strerror(errno);
    return nullptr;
  }
  // flock, not fcntl: SQLite's own fcntl locks in this process must not interfere with it.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    if (inUse) *inUse = err == EWOULDBLOCK;
    if (why) *why = std::strerror(err);
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
}

}  // namespace dg
