#include "platform/core/log.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace eng {

Log::~Log() {
  if (file_) std::fclose(file_);
}

bool Log::openFile(const std::string& path) {
  if (file_) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "a");
  return file_ != nullptr;
}

void Log::write(std::string_view line) {
  lines_.emplace_back(line);
  if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  if (file_) {
    std::fprintf(file_, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(file_);
  }
}

bool Log::contains(std::string_view line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

void log(std::string_view line) {
  if (Engine* e = Engine::currentOrNull()) e->log().write(line);
  else std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace eng
