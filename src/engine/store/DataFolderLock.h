// An exclusive lock on the data folder, so that a second running game cannot share the
// store of the first. The kernel drops the lock when the process ends, even on kill -9.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace dg {

class DataFolderLock {
 public:
  // Takes the lock file `file`, created if needed; on a read-only folder an existing lock
  // file is still locked. Null when another process holds it or the file can be neither
  // created nor opened; `inUse` tells the two apart and `why` says what went wrong.
  static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& file, bool* inUse,
                                                 std::string* why = nullptr);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace dg
