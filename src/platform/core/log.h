#pragma once
// Diagnostic log lines: plain text, to standard error and to a log file.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
 public:
  Log() = default;
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  // Starts appending to this file as well (the data folder's "brindle.log").
  bool openFile(const std::string& path);
  void setEchoToStderr(bool echo) { echo_ = echo; }
  void write(std::string_view line);

  // Every line written so far (tests read them).
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view line) const;
  void clear() { lines_.clear(); }

 private:
  std::FILE* file_ = nullptr;
  bool echo_ = true;
  std::vector<std::string> lines_;
};

// Writes to the current engine's log, or to standard error when there is none.
void log(std::string_view line);

}  // namespace eng
