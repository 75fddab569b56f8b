#pragma once
// System calls of the file layer for tests: they reach the disk as the real ones do, and
// can also record every step that changes the disk (for replaying a save as a power cut
// would leave it), fail chosen calls with an error number, or leave out files' syncs.
#include <fcntl.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/storage/file_calls.h"

namespace testing_support {

enum class FileCall { Open, Read, Write, Fsync, FolderFsync, Close, Rename, Unlink };

// One step that changes what is on the disk, or makes it durable.
struct DiskStep {
  FileCall call;
  std::string path;      // the file (or folder) written, synced, renamed or removed
  std::string to;        // Rename: the new name
  std::string bytes;     // Write: what was written
  bool created = false;  // Open: the call made a new file
};

class TestFileCalls : public eng::FileCalls {
 public:
  TestFileCalls() : scope_(*this) {}

  // Every later call of that kind on a path holding `pathPart` fails with `error`.
  void failWith(FileCall call, std::string pathPart, int error) {
    std::lock_guard lock(mutex_);
    faults_.push_back({call, std::move(pathPart), error});
  }
  void clearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
  }
  // Files' own syncs report success without syncing and leave no step: the fault a power-cut
  // test must catch. Folders are still synced.
  void leaveOutFileSyncs(bool leaveOut) {
    std::lock_guard lock(mutex_);
    leaveOutFileSyncs_ = leaveOut;
  }
  void startRecording() {
    std::lock_guard lock(mutex_);
    steps_.clear();
    recording_ = true;
  }
  std::vector<DiskStep> steps() {
    std::lock_guard lock(mutex_);
    return steps_;
  }
  int failures() {
    std::lock_guard lock(mutex_);
    return failures_;
  }

  int open(const char* path, int flags, mode_t mode) override {
    std::lock_guard lock(mutex_);
    if (int error = faultFor(FileCall::Open, path)) return fail(error);
    int fd = eng::systemFileCalls().open(path, flags, mode);
    if (fd >= 0) {
      open_[fd] = {path, (flags & O_DIRECTORY) != 0};
      if ((flags & O_CREAT) && (flags & O_EXCL)) note({FileCall::Open, path, {}, {}, true});
    }
    return fd;
  }
  ssize_t read(int fd, void* buffer, std::size_t size) override {
    std::lock_guard lock(mutex_);
    if (int error = faultFor(FileCall::Read, pathOf(fd))) return fail(error);
    return eng::systemFileCalls().read(fd, buffer, size);
  }
  ssize_t write(int fd, const void* bytes, std::size_t size) override {
    std::lock_guard lock(mutex_);
    if (int error = faultFor(FileCall::Write, pathOf(fd))) return fail(error);
    ssize_t written = eng::systemFileCalls().write(fd, bytes, size);
    if (written > 0)
      note({FileCall::Write,
            pathOf(fd),
            {},
            std::string(static_cast<const char*>(bytes), static_cast<size_t>(written))});
    return written;
  }
  int fstat(int fd, struct stat* info) override { return eng::systemFileCalls().fstat(fd, info); }
  int fsync(int fd) override {
    std::lock_guard lock(mutex_);
    const bool folder = open_.count(fd) && open_[fd].folder;
    const FileCall call = folder ? FileCall::FolderFsync : FileCall::Fsync;
    if (int error = faultFor(call, pathOf(fd))) return fail(error);
    if (!folder && leaveOutFileSyncs_) return 0;
    int synced = eng::systemFileCalls().fsync(fd);
    if (synced == 0) note({call, pathOf(fd), {}, {}});
    return synced;
  }
  int close(int fd) override {
    std::lock_guard lock(mutex_);
    open_.erase(fd);
    return eng::systemFileCalls().close(fd);
  }
  int rename(const char* from, const char* to) override {
    std::lock_guard lock(mutex_);
    if (int error = faultFor(FileCall::Rename, to)) return fail(error);
    int renamed = eng::systemFileCalls().rename(from, to);
    if (renamed == 0) note({FileCall::Rename, from, to, {}});
    return renamed;
  }
  int unlink(const char* path) override {
    std::lock_guard lock(mutex_);
    if (int error = faultFor(FileCall::Unlink, path)) return fail(error);
    int removed = eng::systemFileCalls().unlink(path);
    if (removed == 0) note({FileCall::Unlink, path, {}, {}});
    return removed;
  }

 private:
  struct Fault {
    FileCall call;
    std::string pathPart;
    int error;
  };
  struct OpenFile {
    std::string path;
    bool folder = false;
  };

  std::string pathOf(int fd) const {
    auto it = open_.find(fd);
    return it == open_.end() ? std::string() : it->second.path;
  }
  int faultFor(FileCall call, const std::string& path) const {
    for (const Fault& f : faults_)
      if (f.call == call && path.find(f.pathPart) != std::string::npos) return f.error;
    return 0;
  }
  int fail(int error) {
    ++failures_;
    errno = error;
    return -1;
  }
  void note(DiskStep step) {
    if (recording_) steps_.push_back(std::move(step));
  }

  std::mutex mutex_;
  std::vector<Fault> faults_;
  std::map<int, OpenFile> open_;
  std::vector<DiskStep> steps_;
  bool recording_ = false;
  bool leaveOutFileSyncs_ = false;
  int failures_ = 0;
  eng::ScopedFileCalls scope_;
};

}  // namespace testing_support
