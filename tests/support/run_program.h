#pragma once
// Runs the brindle program with arguments and collects its exit status and output.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "temp_dir.h"

namespace testing_support {

struct ProgramResult {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs one of the project's programs; `environment` is put before the command, e.g. "BRINDLE_ASSETS=/x".
inline ProgramResult runProgram(const std::string& program, const std::string& arguments,
                                const std::string& environment = "") {
  TempDir capture;
  auto out = capture.path() / "out.txt";
  auto err = capture.path() / "err.txt";
  std::string command = environment + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + program + " " + arguments +
                        " >" + out.string() + " 2>" + err.string() + " </dev/null";
  int raw = std::system(command.c_str());
  ProgramResult r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = readAll(out);
  r.err = readAll(err);
  return r;
}

inline ProgramResult runBrindle(const std::string& arguments, const std::string& environment = "") {
  return runProgram(BRINDLE_EXECUTABLE, arguments, environment);
}

}  // namespace testing_support
