#include "platform/video/ffmpeg_library.h"

#include <dlfcn.h>

namespace eng {

namespace {

// One library's handle and the first failure while looking into it.
class Opener {
 public:
  explicit Opener(std::string& error) : error_(error) {}

  // Opens `file`; later lookups go to it. Nothing is done once something has failed.
  void library(const std::string& file) {
    if (!error_.empty()) return;
    file_ = file;
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
      const char* detail = dlerror();
      error_ = file + " cannot be opened: " + (detail ? detail : "unknown reason");
    }
  }

  template <class Function>
  void function(Function& slot, const char* name) {
    if (!error_.empty()) return;
    void* address = dlsym(handle_, name);
    if (!address) {
      dlerror();  // its text only repeats the name
      error_ = file_ + " has no function " + name;
      return;
    }
    // A POSIX data pointer can hold a function's address; this is dlsym's documented use.
    slot = reinterpret_cast<Function>(address);
  }

 private:
  std::string& error_;
  std::string file_;
  void* handle_ = nullptr;
};

}  // namespace

FfmpegLibrary::Files FfmpegLibrary::installedFiles() {
  Files files;
#define ENG_FFMPEG_FILE(file, major) files.file = std::string("lib" #file ".so.") + std::to_string(major);
#define ENG_FFMPEG_NO_FUNCTION(name)
  ENG_FFMPEG_LIBRARIES(ENG_FFMPEG_FILE, ENG_FFMPEG_NO_FUNCTION)
#undef ENG_FFMPEG_NO_FUNCTION
#undef ENG_FFMPEG_FILE
  return files;
}

FfmpegLibrary::Loaded FfmpegLibrary::open(const Files& files) {
  Loaded loaded;
  FfmpegLibrary& f = loaded.functions;
  Opener o(loaded.error);
#define ENG_FFMPEG_OPEN(file, major) o.library(files.file);
#define ENG_FFMPEG_LOOK_UP(name) o.function(f.name, #name);
  ENG_FFMPEG_LIBRARIES(ENG_FFMPEG_OPEN, ENG_FFMPEG_LOOK_UP)
#undef ENG_FFMPEG_LOOK_UP
#undef ENG_FFMPEG_OPEN
  // Half a table would fail later, at a call, with no word of why.
  if (!loaded.error.empty()) loaded.functions = FfmpegLibrary{};
  return loaded;
}

const FfmpegLibrary* FfmpegLibrary::get(std::string& error) {
  static const Loaded installed = open(installedFiles());
  error = installed.error;
  return installed.error.empty() ? &installed.functions : nullptr;
}

}  // namespace eng
