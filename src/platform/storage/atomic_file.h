#pragma once
// Whole-file writes that a crash never leaves half done: write a temporary file beside
// the target, flush and sync it, rename it over the target, then sync the folder.
// Every system call goes through fileCalls() (file_calls.h), so tests can record or fail them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace eng {

// The old file is kept on any failure but the
// last: when the folder cannot be synced after the rename, the new file is in place but a
// power cut may still undo it, so that is reported as a failure too.
Result<void> writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);
// The whole file, or none when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);
// The whole of a regular file of at most maxBytes; an error for anything else: missing, a
// folder, a device or a pipe (never opened so as to block), too long, or unreadable. Files
// the game reads from outside use this, so a link to an endless device cannot exhaust memory
// and a pipe cannot hang the start. The error carries the system's error number when opening
// or reading failed (EACCES, EIO...), and 0 when the file was refused for what it is (not
// regular, too long).
Result<std::string> readRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

// Whether an error number of opening or reading means the system refused the file (no
// permission, a failing disk) rather than anything about its bytes: such a file is not
// damaged, and is neither set aside nor replaced.
bool isRefusedRead(int errorNumber);

// How many set-aside copies of one file are kept: "<name>.damaged" (the newest) and
// "<name>.damaged.1" to "<name>.damaged.9" (older ones); the oldest goes first.
inline constexpr int kKeptDamagedCopies = 10;
// Renames a damaged file to "<name>.damaged", moving earlier copies one number on
// (".damaged" to ".damaged.1", ...) and dropping the oldest past the bound, with a log line;
// returns the new path, or an empty path when the file could not be moved.
std::filesystem::path setAside(const std::filesystem::path& file);

// Removes what writes cut short by a crash or a kill left in the folder and below it: the
// temporary files of writeFileAtomically (".NAME.tmp.PID.N") last changed before
// `startedAt`, of processes that no longer run. Returns how many were removed.
int removeLeftoverTemporaries(const std::filesystem::path& folder, std::filesystem::file_time_type startedAt);

}  // namespace eng
