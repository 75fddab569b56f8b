#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace eng {
namespace {

std::string failure(std::string_view what, const std::filesystem::path& path, int error) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

// The folder a relative name like "prefs.json" lives in.
std::filesystem::path folderOf(const std::filesystem::path& target) {
  std::filesystem::path parent = target.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

// A name no other writer in this or another process uses at the same moment. It sits
// in the target's folder because rename only replaces atomically within one file system.
std::filesystem::path temporaryNameFor(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  std::string name = "." + target.filename().string() + ".tmp." + std::to_string(::getpid()) + "." +
                     std::to_string(counter++);
  return folderOf(target) / name;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Without this the rename itself may be lost in a power cut, leaving the old file.
void syncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  if (target.empty() || target.filename().empty()) return "cannot write a file without a name";
  std::error_code ec;
  std::filesystem::path folder = folderOf(target);
  std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot create folder " + folder.string() + ": " + ec.message();

  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = temporaryNameFor(target);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return failure("cannot create", temporary, errno);
  }
  if (fd < 0) return failure("cannot create", temporary, EEXIST);

  auto abandon = [&](std::string_view what, const std::filesystem::path& path) {
    int error = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    return failure(what, path, error);
  };
  if (!writeAll(fd, bytes)) return abandon("cannot write", temporary);
  if (::fsync(fd) != 0) return abandon("cannot sync", temporary);
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return abandon("cannot close", temporary);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return abandon("cannot replace", target);
  syncFolder(folder);
  return {};
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[16384];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;  // a folder, or a read error: never a partial text
    }
    if (got == 0) break;
    text.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return text;
}

std::filesystem::path setAside(const std::filesystem::path& file) {
  std::filesystem::path damaged = file;
  damaged += ".damaged";
  if (::rename(file.c_str(), damaged.c_str()) != 0) return {};
  syncFolder(folderOf(file));
  return damaged;
}

}  // namespace eng
