/*
 * Sends each line to memory, then to standard error if echo is on, then to the file if one is
 * open. The free log function picks the current engine's Log, and without an engine the line goes
 * to standard error alone and is not kept.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/core/engine.h"

namespace eng {
namespace {

void writeLine(std::FILE* stream, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fputc('\n', stream);
}

}  // namespace

Log::~Log() {
  if (file_) std::fclose(file_);
}

bool Log::openFile(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    // A failure here is not reported by itself; fopen then fails and gives the false result.
    std::filesystem::create_directories(folder, ec);
  }
  std::FILE* opened = std::fopen(path.c_str(), "a");
  if (!opened) return false;
  // The old file is closed only once the new one is open, so a failed call keeps logging where it
  // was.
  if (file_) std::fclose(file_);
  file_ = opened;
  return true;
}

void Log::write(std::string_view line) {
  lines_.emplace_back(line);
  if (echo_) writeLine(stderr, line);
  if (file_) {
    writeLine(file_, line);
    // A crash right after this line must still leave it in the file.
    std::fflush(file_);
  }
}

bool Log::contains(std::string_view line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

void log(std::string_view line) {
  if (Engine* engine = Engine::currentOrNull())
    engine->log().write(line);
  else
    writeLine(stderr, line);
}

}  // namespace eng
