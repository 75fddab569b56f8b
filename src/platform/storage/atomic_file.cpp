#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>

#include "platform/core/log.h"
#include "platform/storage/file_calls.h"

namespace eng {
namespace {

Error failure(std::string_view what, const std::filesystem::path& path, int error) {
  return Error{std::string(what) + " " + path.string() + ": " + std::strerror(error), error};
}

// The folder a relative name like "prefs.json" lives in.
std::filesystem::path folderOf(const std::filesystem::path& target) {
  std::filesystem::path parent = target.parent_path();
  // An empty path names nothing that could be created or opened, so the current folder is spelled
  // out.
  return parent.empty() ? std::filesystem::path(".") : parent;
}

// A name no other writer in this or another process uses at the same moment. It sits
// in the target's folder because rename only replaces atomically within one file system.
std::filesystem::path temporaryNameFor(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  std::string name =
      "." + target.filename().string() + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
  return folderOf(target) / name;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = fileCalls().write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Without this the rename itself may be lost in a power cut, leaving the old file.
Result<void> syncFolder(const std::filesystem::path& folder) {
  FileCalls& calls = fileCalls();
  int fd = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return failure("cannot open folder", folder, errno);
  const int synced = calls.fsync(fd);
  const int error = errno;
  calls.close(fd);
  if (synced != 0) return failure("cannot sync folder", folder, error);
  return {};
}

}  // namespace

Result<void> writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  if (target.empty() || target.filename().empty()) return Error{"cannot write a file without a name"};
  std::error_code ec;
  std::filesystem::path folder = folderOf(target);
  std::filesystem::create_directories(folder, ec);
  if (ec) return Error{"cannot create folder " + folder.string() + ": " + ec.message(), ec.value()};

  FileCalls& calls = fileCalls();
  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = temporaryNameFor(target);
    fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return failure("cannot create", temporary, errno);
  }
  if (fd < 0) return failure("cannot create", temporary, EEXIST);

  auto abandon = [&](std::string_view what, const std::filesystem::path& path) {
    int error = errno;
    if (fd >= 0) calls.close(fd);
    calls.unlink(temporary.c_str());
    return failure(what, path, error);
  };
  if (!writeAll(fd, bytes)) return abandon("cannot write", temporary);
  if (calls.fsync(fd) != 0) return abandon("cannot sync", temporary);
  int closed = calls.close(fd);
  fd = -1;
  if (closed != 0) return abandon("cannot close", temporary);
  if (calls.rename(temporary.c_str(), target.c_str()) != 0) return abandon("cannot replace", target);
  // The new file is in place, but until the folder is synced a power cut may undo the
  // rename; that is no more a finished save than a file whose own sync failed.
  return syncFolder(folder);
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
  FileCalls& calls = fileCalls();
  int fd = calls.open(file.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[16384];
  for (;;) {
    ssize_t got = calls.read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      calls.close(fd);
      return std::nullopt;  // a folder, or a read error: never a partial text
    }
    if (got == 0) break;
    text.append(buffer, static_cast<size_t>(got));
  }
  calls.close(fd);
  return text;
}

Result<std::string> readRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  FileCalls& calls = fileCalls();
  // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
  int fd = calls.open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
  if (fd < 0) {
    const int errorNumber = errno;
    return Error{std::strerror(errorNumber), errorNumber};
  }
  struct stat info {};
  if (calls.fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    calls.close(fd);
    return Error{"not a regular file"};
  }
  auto tooLong = [&](std::uintmax_t size) {
    calls.close(fd);
    return Error{"it is " + std::to_string(size) + " bytes long, more than the " + std::to_string(maxBytes) +
                 " allowed"};
  };
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  if (size > maxBytes) return tooLong(size);
  std::string text;
  char buffer[16384];
  for (;;) {
    ssize_t got = calls.read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int errorNumber = errno;
      calls.close(fd);
      return Error{std::strerror(errorNumber), errorNumber};
    }
    if (got == 0) break;
    text.append(buffer, static_cast<size_t>(got));
    if (text.size() > maxBytes) return tooLong(text.size());  // it grew while being read
  }
  calls.close(fd);
  return text;
}

bool isRefusedRead(int errorNumber) { return errorNumber == EACCES || errorNumber == EPERM || errorNumber == EIO; }

std::filesystem::path setAside(const std::filesystem::path& file) {
  auto copy = [&](int number) {
    std::filesystem::path p = file;
    p += number == 0 ? std::string(".damaged") : ".damaged." + std::to_string(number);
    return p;
  };
  std::error_code ec;
  const std::filesystem::path oldest = copy(kKeptDamagedCopies - 1);
  if (std::filesystem::symlink_status(oldest, ec).type() != std::filesystem::file_type::not_found && !ec) {
    if (fileCalls().unlink(oldest.c_str()) == 0)
      log("Storage: " + oldest.string() + " removed, the oldest of " + std::to_string(kKeptDamagedCopies) +
          " set-aside copies");
  }
  for (int number = kKeptDamagedCopies - 2; number >= 0; --number) {
    const std::filesystem::path from = copy(number);
    if (std::filesystem::symlink_status(from, ec).type() == std::filesystem::file_type::not_found) continue;
    const std::filesystem::path to = copy(number + 1);
    // Only into a free name: a copy is never replaced by another.
    if (std::filesystem::symlink_status(to, ec).type() != std::filesystem::file_type::not_found) return {};
    if (fileCalls().rename(from.c_str(), to.c_str()) != 0) return {};
  }
  const std::filesystem::path damaged = copy(0);
  if (std::filesystem::symlink_status(damaged, ec).type() != std::filesystem::file_type::not_found) return {};
  if (fileCalls().rename(file.c_str(), damaged.c_str()) != 0) return {};
  // Set aside it is either way; an unsynced rename only means a power cut may bring it back.
  if (Result<void> synced = syncFolder(folderOf(file)); !synced) log("Storage: " + synced.message());
  return damaged;
}

namespace {

// Whether the name is ".NAME.tmp.PID.N"; gives the PID.
bool isTemporaryName(const std::string& name, long& pid) {
  if (name.size() < 2 || name[0] != '.') return false;
  const auto lastDot = name.rfind('.');
  // With the last dot at 0, lastDot - 1 below would wrap round to the largest size.
  if (lastDot == std::string::npos || lastDot == 0) return false;
  const auto pidDot = name.rfind('.', lastDot - 1);
  // "." and a name of at least one letter come before ".tmp".
  if (pidDot == std::string::npos || pidDot < 6 || name.compare(pidDot - 4, 4, ".tmp") != 0) return false;
  auto allDigits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::string_view view(name);
  // In ".prefs.json.tmp.4242.0" pidDot is 15 and lastDot 20, so this takes the four characters
  // from 16 on: 4242.
  const std::string_view pidText = view.substr(pidDot + 1, lastDot - pidDot - 1);
  if (!allDigits(pidText) || !allDigits(view.substr(lastDot + 1))) return false;
  // Digits alone are not enough: a number too large for long fails here.
  return std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid).ec == std::errc();
}

bool processRuns(long pid) {
  // Zero and negative numbers make kill address process groups, not one process.
  if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
  // Signal 0 sends nothing and only asks whether the process exists; EPERM means it does, but
  // belongs to another user.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

int removeLeftoverTemporaries(const std::filesystem::path& folder, std::filesystem::file_time_type startedAt) {
  int removed = 0;
  std::error_code ec;
  std::filesystem::recursive_directory_iterator it(folder, std::filesystem::directory_options::skip_permission_denied,
                                                   ec);
  for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const std::filesystem::directory_entry& entry = *it;
    long pid = 0;
    std::error_code entryError;
    if (!entry.is_regular_file(entryError) || entry.is_symlink(entryError)) continue;
    if (!isTemporaryName(entry.path().filename().string(), pid) || processRuns(pid)) continue;
    const auto changed = entry.last_write_time(entryError);
    if (entryError || changed >= startedAt) continue;
    if (fileCalls().unlink(entry.path().c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace eng
