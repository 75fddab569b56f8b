/*
 * Forwards the file layer's disk access to the real system calls or to a replacement. fileCalls()
 * looks up the one in force at each call, and ScopedFileCalls swaps it for the whole process, not
 * just its own thread.
 */
#include "platform/storage/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace eng {
namespace {

class SystemFileCalls final : public FileCalls {
 public:
  int open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
  ssize_t read(int fd, void* buffer, std::size_t size) override { return ::read(fd, buffer, size); }
  ssize_t write(int fd, const void* bytes, std::size_t size) override { return ::write(fd, bytes, size); }
  int fstat(int fd, struct stat* info) override { return ::fstat(fd, info); }
  int fsync(int fd) override { return ::fsync(fd); }
  int close(int fd) override { return ::close(fd); }
  int rename(const char* from, const char* to) override { return std::rename(from, to); }
  int unlink(const char* path) override { return ::unlink(path); }
};

// Null stands for the system's own calls.
std::atomic<FileCalls*> current{nullptr};

}  // namespace

FileCalls& systemFileCalls() {
  static SystemFileCalls calls;
  return calls;
}

FileCalls& fileCalls() {
  FileCalls* calls = current.load();
  return calls ? *calls : systemFileCalls();
}

// The earlier calls are remembered in the same atomic step, so scopes can nest, provided the inner
// one ends first.
ScopedFileCalls::ScopedFileCalls(FileCalls& calls) : previous_(current.exchange(&calls)) {}

ScopedFileCalls::~ScopedFileCalls() { current.store(previous_); }

}  // namespace eng
