#include "engine/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace dg {

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& file, bool* inUse) {
  if (inUse) *inUse = false;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  // flock, not fcntl: SQLite's own fcntl locks in this process must not interfere with it.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (inUse) *inUse = errno == EWOULDBLOCK;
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
