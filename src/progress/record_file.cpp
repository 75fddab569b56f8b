#include "progress/record_file.h"

#include <filesystem>
#include <system_error>

#include "platform/storage/atomic_file.h"

namespace brindle {

eng::Result<std::string> readRecordFile(const std::string& path, bool* refused) {
  if (refused) *refused = false;
  std::error_code error;
  if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found)
    return eng::Error{"no such file"};
  std::string problem;
  int errorNumber = 0;
  auto bytes = eng::readRegularFile(path, kLargestRecordFile, problem, errorNumber);
  if (refused) *refused = eng::isRefusedRead(errorNumber);
  if (!bytes) return eng::Error{problem};
  return std::move(*bytes);
}

}  // namespace brindle
