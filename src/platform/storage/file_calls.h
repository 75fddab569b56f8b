#pragma once
// The system calls through which the crash-safe file layer reaches the disk. They are the
// real ones unless a test puts others in place, to record what a save does (and replay it
// as a power cut would leave it) or to make one call fail as a broken disk or a foreign
// owner would. Each returns what the system call returns and sets errno the same way.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace eng {

class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int open(const char* path, int flags, mode_t mode) = 0;
  virtual ssize_t read(int fd, void* buffer, std::size_t size) = 0;
  virtual ssize_t write(int fd, const void* bytes, std::size_t size) = 0;
  virtual int fstat(int fd, struct stat* info) = 0;
  // Used for files and, opened with O_DIRECTORY, for folders.
  virtual int fsync(int fd) = 0;
  virtual int close(int fd) = 0;
  virtual int rename(const char* from, const char* to) = 0;
  virtual int unlink(const char* path) = 0;
};

// The system's own calls.
FileCalls& systemFileCalls();
// What the file layer uses now.
FileCalls& fileCalls();

// Puts `calls` in place for the life of the object; the earlier ones come back after.
// The calls must be safe to use from the writer threads that save in the background.
class ScopedFileCalls {
 public:
  explicit ScopedFileCalls(FileCalls& calls);
  ~ScopedFileCalls();
  ScopedFileCalls(const ScopedFileCalls&) = delete;
  ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;

 private:
  FileCalls* previous_;
};

}  // namespace eng
