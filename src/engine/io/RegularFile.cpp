// Opening without blocking, checking the kind of file, then reading it with a bound.
#include "engine/io/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dg::RegularFile {

std::optional<std::string> Read(const std::filesystem::path& file, size_t maxBytes, std::string& error) {
  // O_NONBLOCK: opening a pipe nobody writes to would otherwise wait for a writer.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = "cannot open " + file.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = file.string() + ": not a regular file";
    return std::nullopt;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  auto tooLarge = [&] {
    error = file.string() + ": larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MB";
    return std::nullopt;
  };
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLarge();
  std::string text;
  text.reserve(static_cast<size_t>(st.st_size));
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = "cannot read " + file.string() + ": " + std::strerror(errno);
      return std::nullopt;
    }
    // The file may grow while it is read.
    if (text.size() + static_cast<size_t>(n) > maxBytes) return tooLarge();
    text.append(chunk, static_cast<size_t>(n));
  }
  return text;
}

}  // namespace dg::RegularFile
