/*
 * Passes a file's bytes from the calling threads to one writer thread. keep() leaves them in
 * pending_, run() takes them out and writes them, and mutex_ guards the state they share. changed_
 * signals both ways: to the thread that there is work or a stop, and to waiters that a write has
 * ended.
 */
#include "platform/storage/background_file_writer.h"

#include <system_error>
#include <utility>

#include "platform/core/threads.h"
#include "platform/storage/atomic_file.h"

namespace eng {

BackgroundFileWriter::BackgroundFileWriter(std::filesystem::path file) : file_(std::move(file)) {
  if (!threadsAllowed()) return;  // keep() writes at once instead
  try {
    thread_ = std::thread([this] { run(); });
  } catch (const std::system_error&) {
    // No thread to be had: keep() writes at once instead.
  }
}

BackgroundFileWriter::~BackgroundFileWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();  // the thread writes what is pending before it ends
}

void BackgroundFileWriter::keep(std::string bytes) {
  {
    std::lock_guard lock(mutex_);
    // last_ starts out empty, so the flag is what lets a first keep() of empty bytes through.
    if (anyHandedIn_ && bytes == last_) return;
    anyHandedIn_ = true;
    last_ = bytes;
    if (!thread_.joinable()) {
      if (Result<void> written = writeFileAtomically(file_, bytes); !written) error_ = written.message();
      return;
    }
    // With A being written, handing in B and then C leaves only C to write.
    pending_ = std::move(bytes);
  }
  changed_.notify_all();
}

void BackgroundFileWriter::knownOnDisk(std::string bytes) {
  std::lock_guard lock(mutex_);
  if (anyHandedIn_) return;  // something newer is on its way
  anyHandedIn_ = true;
  last_ = std::move(bytes);
}

void BackgroundFileWriter::waitUntilWritten() {
  std::unique_lock lock(mutex_);
  // pending_ is already empty while its bytes are being written, so writing_ has to be checked
  // too.
  changed_.wait(lock, [this] { return !pending_ && !writing_; });
}

std::string BackgroundFileWriter::takeError() {
  std::lock_guard lock(mutex_);
  return std::exchange(error_, std::string());
}

void BackgroundFileWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return pending_ || stopping_; });
    if (!pending_) return;  // stopping with nothing left to write
    std::string bytes = std::move(*pending_);
    pending_.reset();
    writing_ = true;
    // The lock is released for the slow write, so keep() can go on.
    lock.unlock();
    Result<void> written = writeFileAtomically(file_, bytes);
    lock.lock();
    writing_ = false;
    if (!written) error_ = written.message();
    changed_.notify_all();
  }
}

}  // namespace eng
