#pragma once
// One file kept crash-safely (writeFileAtomically) by a thread of its own, so whoever
// changes it never waits for the disk: the start of the game hands in its changes before
// the first picture, and each write syncs the disk twice. The newest bytes handed in are
// written soon; bytes handed in while a write runs replace each other, so a burst of
// changes costs at most two writes, and bytes equal to the last ones handed in cost none.
// Until a write is done the file holds the whole earlier version; the destructor waits for
// the last bytes to be written. Where no thread can be started, each change is written at once.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace eng {

class BackgroundFileWriter {
 public:
  explicit BackgroundFileWriter(std::filesystem::path file);
  ~BackgroundFileWriter();
  BackgroundFileWriter(const BackgroundFileWriter&) = delete;
  BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

  // The file's next contents. Bytes equal to the last ones handed in write nothing.
  void keep(std::string bytes);
  // What the file is known to hold already (read at the start): handing these in writes nothing.
  void knownOnDisk(std::string bytes);
  // Waits until everything handed in is on disk, or failed to get there.
  void waitUntilWritten();
  // The error of the last write that failed since the last call; empty when there was none.
  std::string takeError();

  const std::filesystem::path& file() const { return file_; }

 private:
  void run();

  const std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string> pending_;  // handed in, not yet being written
  std::string last_;                    // the last bytes handed in
  bool anyHandedIn_ = false;
  bool writing_ = false;
  bool stopping_ = false;
  std::string error_;
  std::thread thread_;  // started once the rest is ready; none when no thread could be had
};

}  // namespace eng
