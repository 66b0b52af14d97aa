// A log capture that keeps only the first lines it is given and counts the rest, so that a
// map that makes the level model log at every car cannot fill the checker's memory.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

class BoundedLogCapture : public dg::LogSink {
 public:
  // Keeps at most `keep` error lines (0: none); stderr is muted while it lives, as the
  // checker reports faults itself.
  explicit BoundedLogCapture(size_t keep) : keep_(keep), previousMute_(dg::Log::StderrMuted()) {
    if (!std::getenv("DG_LOG_VERBOSE")) dg::Log::SetStderrMuted(true);
    dg::Log::AddSink(this);
  }
  ~BoundedLogCapture() override {
    dg::Log::RemoveSink(this);
    dg::Log::SetStderrMuted(previousMute_);
  }
  BoundedLogCapture(const BoundedLogCapture&) = delete;
  BoundedLogCapture& operator=(const BoundedLogCapture&) = delete;

  void Write(dg::LogLevel level, std::string_view text) override {
    if (level != dg::LogLevel::Error) return;
    if (errors_.size() < keep_) errors_.emplace_back(text);
    else ++dropped_;
  }
  const std::vector<std::string>& errors() const { return errors_; }
  // Error lines seen beyond the kept ones.
  size_t dropped() const { return dropped_; }

 private:
  size_t keep_;
  bool previousMute_;
  std::vector<std::string> errors_;
  size_t dropped_ = 0;
};
