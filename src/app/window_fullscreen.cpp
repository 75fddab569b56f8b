#include "app/window_fullscreen.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

namespace app {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// On an X server without a window manager nobody acts on the request for full screen: the
// window stays as it was while SDL believes it covers the desktop, and the picture, laid out
// for the desktop, shows only its corner. There the window is moved and sized over the
// desktop directly, as SDL has no call for that in full screen. Xlib is reached through
// the copy SDL has already loaded, so the game does not link it.
void coverTheDesktopIfNobodyDid(SDL_Window* window, int windowedWidth, int windowedHeight) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  SDL_Rect desktop{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &desktop) != 0) return;
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!x11) return;
  using GetGeometry = Status (*)(Display*, Drawable, ::Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
  using MoveResize = int (*)(Display*, ::Window, int, int, unsigned, unsigned);
  using OneWindow = int (*)(Display*, ::Window);
  using Flush = int (*)(Display*);
  auto getGeometry = reinterpret_cast<GetGeometry>(dlsym(x11, "XGetGeometry"));
  auto moveResize = reinterpret_cast<MoveResize>(dlsym(x11, "XMoveResizeWindow"));
  auto raise = reinterpret_cast<OneWindow>(dlsym(x11, "XRaiseWindow"));
  auto flush = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
  Display* display = info.info.x11.display;
  ::Window xWindow = info.info.x11.window;
  ::Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  // A window manager that took the request has changed the window by now (SDL waits for it).
  if (getGeometry && moveResize && raise && flush &&
      getGeometry(display, xWindow, &root, &x, &y, &width, &height, &border, &depth) != 0 &&
      static_cast<int>(width) == windowedWidth && static_cast<int>(height) == windowedHeight) {
    moveResize(display, xWindow, desktop.x, desktop.y, static_cast<unsigned>(desktop.w),
               static_cast<unsigned>(desktop.h));
    raise(display, xWindow);
    flush(display);
  }
  dlclose(x11);
}
#else
void coverTheDesktopIfNobodyDid(SDL_Window*, int, int) {}
#endif

}  // namespace

bool WindowFullscreen::isFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void WindowFullscreen::toggle() {
  if (!isFullscreen()) {
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    remembered_ = true;
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    coverTheDesktopIfNobodyDid(window_, windowedWidth_, windowedHeight_);
    return;
  }
  SDL_SetWindowFullscreen(window_, 0);
  // A window started in full screen has no windowed size of its own yet: SDL's is kept.
  if (!remembered_) return;
  SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  SDL_SetWindowPosition(window_, windowedX_, windowedY_);
}

}  // namespace app
