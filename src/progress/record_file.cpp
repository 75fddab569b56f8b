/*
 * Reads a record file whole, within a size limit, and tells a missing file from one the system
 * refuses to hand over.
 */
#include "progress/record_file.h"

#include <filesystem>
#include <system_error>

#include "platform/storage/atomic_file.h"

namespace brindle {

eng::Result<std::string> readRecordFile(const std::string& path, bool* refused) {
  if (refused) *refused = false;
  std::error_code error;
  // symlink_status does not follow links, so a link whose target is gone is not called missing
  // here but goes on to the reader.
  if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found)
    return eng::Error{"no such file"};
  auto bytes = eng::readRegularFile(path, kLargestRecordFile);
  if (refused) *refused = !bytes && eng::isRefusedRead(bytes.error().systemErrorNumber);
  return bytes;
}

}  // namespace brindle
