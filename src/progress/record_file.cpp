/*
 * Tells a missing file apart from one that cannot be read, then reads it within the size limit.
 */
#include "progress/record_file.h"

#include <filesystem>
#include <system_error>

#include "platform/storage/atomic_file.h"

namespace brindle {

ReadResult<std::string> readRecordFile(const std::string& path) {
  std::error_code error;
  // symlink_status does not follow links, so a dangling link passes this test.
  if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found)
    return ReadError{"no such file"};
  std::string problem;
  auto bytes = eng::readRegularFile(path, kLargestRecordFile, problem);
  if (!bytes) return ReadError{problem};
  return std::move(*bytes);
}

}  // namespace brindle
