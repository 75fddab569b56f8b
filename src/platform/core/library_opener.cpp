/*
 * Wraps dlopen and dlsym so that the first error text, once set, turns the later calls into
 * no-ops.
 */
#include "platform/core/library_opener.h"

#include <dlfcn.h>

namespace eng {

void LibraryOpener::library(const std::string& file) {
  if (!error_.empty()) return;
  file_ = file;
  // RTLD_NOW resolves the library's functions here, so a missing one fails at opening, not at
  // first use.
  handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* detail = dlerror();
    error_ = file + " cannot be opened: " + (detail ? detail : "unknown reason");
  }
}

void* LibraryOpener::lookUp(const char* name) {
  if (!error_.empty()) return nullptr;
  void* address = dlsym(handle_, name);
  if (!address) {
    dlerror();  // its text only repeats the name
    error_ = file_ + " has no function " + name;
  }
  return address;
}

}  // namespace eng
