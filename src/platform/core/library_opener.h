#pragma once
// Opens shared libraries and looks up their functions one after another, keeping the first
// failure: a library that cannot be opened, or one without a function asked for. Once
// something has failed every later call does nothing, so a table is filled in one pass and
// checked once at its end. Libraries opened stay open for the rest of the run.
#include <string>

namespace eng {

class LibraryOpener {
 public:
  // `error` is where the first failure is written; it must outlive the opener.
  explicit LibraryOpener(std::string& error) : error_(error) {}

  // Opens `file`; later lookups go to it.
  void library(const std::string& file);

  // Sets `slot` to the function `name` of the library opened last.
  template <class Function>
  void function(Function& slot, const char* name) {
    if (void* address = lookUp(name))
      // A POSIX data pointer can hold a function's address; this is dlsym's documented use.
      slot = reinterpret_cast<Function>(address);
  }

 private:
  void* lookUp(const char* name);
  std::string& error_;
  std::string file_;
  void* handle_ = nullptr;
};

}  // namespace eng
