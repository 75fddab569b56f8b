#pragma once
// The persistent data folder: the preference file, the log, the saves and the cloud
// stand-in all live here, so a --data-dir option moves every file the game writes.
//
// Components receive this folder as a string, and the game appends its file names such
// as "/GameSav120.dat" (leading slash included) directly to it; so the string never ends
// in a slash.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace eng {

// $XDG_DATA_HOME/brindle, else $HOME/.local/share/brindle, else the account's home folder
// from the user database, else "brindle-data" in the current folder.
std::filesystem::path defaultDataFolder();

// The rule above for given variable values (empty: unset). A relative XDG_DATA_HOME is
// ignored, as the XDG base directory rules require. Empty when both are unusable.
std::filesystem::path dataFolderFrom(std::string_view xdgDataHome, std::string_view home);

// Creates the folder and its parents when missing.
Result<void> ensureFolder(const std::filesystem::path& folder);

// The folder as components receive it: no trailing slash, so "/Name.dat" can be appended.
std::string dataFolderString(const std::filesystem::path& folder);

// The running engine's data folder as components receive it; empty when the run has no
// data folder (tests that keep no files) or no engine runs.
std::string persistentDataPath();

}  // namespace eng
