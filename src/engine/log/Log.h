// The engine's log: three levels, written to stderr with a timestamp and to any attached sinks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dg {

enum class LogLevel { Message, Warning, Error };

std::string_view LogLevelName(LogLevel level);

// Receives every log line. Sinks are attached and detached on the main thread.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

namespace Log {
void Message(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

void AddSink(LogSink* sink);
void RemoveSink(LogSink* sink);
// While muted, nothing reaches stderr; sinks still receive every line.
void SetStderrMuted(bool muted);
bool StderrMuted();
}  // namespace Log

// Records log lines while it lives, for tests to assert on logged texts.
class LogCapture : public LogSink {
 public:
  struct Entry {
    LogLevel level;
    std::string text;
  };

  // Mutes stderr for its lifetime unless DG_LOG_VERBOSE is set in the environment.
  LogCapture();
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void Write(LogLevel level, std::string_view text) override;

  const std::vector<Entry>& entries() const { return entries_; }
  // Whether some line of that level (any level if omitted) contains `fragment`.
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  size_t Count(LogLevel level, std::string_view fragment) const;
  // Index of the first line containing `fragment`, or -1.
  int IndexOf(std::string_view fragment) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
  bool previousMute_ = false;
};

}  // namespace dg
