// The framebuffer in a real window, at an integer zoom. Presents only the
// damaged rectangles, turns SDL's mouse and keyboard into SendInput, and shows
// the cursor that SetCursor chose.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "screen/backend.h"
#include "screen/sdl_keys.h"
#include "screen/sdl_library.h"
#include "screen/sizing_cursor.h"
#include "screen/window_place.h"
#include "user/cursor.h"

namespace w32::screen {
namespace {

// Until the program shows a window of its own with a title.
constexpr const char* kFirstTitle = "Brisquel";

SDL_SystemCursor sdl_cursor_for(int id) {
  switch (id) {
    case 32513: return SDL_SYSTEM_CURSOR_IBEAM;
    case 32514: return SDL_SYSTEM_CURSOR_WAIT;
    case 32515: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case 32642: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case 32643: return SDL_SYSTEM_CURSOR_SIZENESW;
    case 32644: return SDL_SYSTEM_CURSOR_SIZEWE;
    case 32645: return SDL_SYSTEM_CURSOR_SIZENS;
    case 32646: return SDL_SYSTEM_CURSOR_SIZEALL;
    case 32648: return SDL_SYSTEM_CURSOR_NO;
    case 32649: return SDL_SYSTEM_CURSOR_HAND;
    case 32650: return SDL_SYSTEM_CURSOR_WAITARROW;
    default: return SDL_SYSTEM_CURSOR_ARROW;
  }
}

class SdlBackend : public Backend {
 public:
  SdlBackend(const SdlLibrary& sdl, const Win32HostBootOptions& o)
      : sdl_(&sdl), width_(o.width), height_(o.height), scale_(o.scale) {}

  ~SdlBackend() override {
    for (auto& [id, cursor] : cursors_) sdl_->SDL_FreeCursor(cursor);
    if (texture_) sdl_->SDL_DestroyTexture(texture_);
    if (renderer_) sdl_->SDL_DestroyRenderer(renderer_);
    if (window_) sdl_->SDL_DestroyWindow(window_);
    // SDL_QuitSubSystem would unload the X libraries it opened, leaving their
    // allocations unattributable; they stay until the process ends.
  }

  bool open() {
    // The software renderer is fast enough for damaged rectangles and needs no GL driver.
    sdl_->SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Otherwise the window's own surface is shown through a GL renderer, which loads a GL driver
    // and its worker threads to copy pixels the X server can take as they are.
    sdl_->SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL turns SIGINT and SIGTERM into SDL_QUIT, so a program told to stop
    // ends through its message loop as if its window had been closed.
    if (sdl_->SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "win32: SDL: %s\n", sdl_->SDL_GetError());
      return false;
    }
    create_window();
    if (window_) renderer_ = sdl_->SDL_CreateRenderer(window_, -1, 0);
    if (renderer_)
      texture_ = sdl_->SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    if (!texture_) {
      std::fprintf(stderr, "win32: SDL: %s\n", sdl_->SDL_GetError());
      return false;
    }
    sdl_->SDL_StartTextInput();
    fit_view();
    return true;
  }

  void pump(Framebuffer& fb) override {
    SDL_Event e;
    while (sdl_->SDL_PollEvent(&e)) handle(e);
    show_cursor();
    if (fb.damage.empty()) return;
    for (const RECT& r : fb.damage.rects()) {
      SDL_Rect rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
      sdl_->SDL_UpdateTexture(texture_, &rect, fb.row(r.top) + r.left, fb.stride * 4);
    }
    fb.damage.clear();
    present();
  }

  bool quit_requested() const override { return quit_; }
  bool shows_title() const override { return true; }
  void show_title(const std::string& title) override {
    if (title.empty() || title == title_) return;
    title_ = title;
    sdl_->SDL_SetWindowTitle(window_, title_.c_str());
  }
  int scale() const override { return shown_scale_; }

 private:
  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: quit_ = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) fit_view();
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) present();
        break;
      case SDL_MOUSEMOTION: mouse(e.motion.x, e.motion.y, MOUSEEVENTF_MOVE, 0); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: button(e.button); break;
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        sdl_->SDL_GetMouseState(&x, &y);
        mouse(x, y, MOUSEEVENTF_WHEEL, static_cast<DWORD>(e.wheel.y * 120));
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: key(e.key); break;
      case SDL_TEXTINPUT: text(e.text.text); break;
      default: break;
    }
  }

  // At the largest zoom that fits the desktop's usable area when asked for
  // "auto"; at any zoom, no larger than that area less the frame, so that the
  // caption is on the desktop. Without the desktop's size, centred as asked.
  void create_window() {
    SDL_Rect usable{};
    if (sdl_->SDL_GetDisplayUsableBounds(0, &usable) != 0) {
      if (scale_ == WIN32_HOST_SCALE_AUTO) scale_ = 1;
      window_ = sdl_->SDL_CreateWindow(kFirstTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_ * scale_,
                                       height_ * scale_, 0);
      return;
    }
    const Area desktop{usable.x, usable.y, usable.w, usable.h};
    if (scale_ == WIN32_HOST_SCALE_AUTO) scale_ = fitting_scale(width_, height_, desktop, kAssumedFrame);
    const Area place = place_window(width_, height_, scale_, desktop, kAssumedFrame);
    window_ = sdl_->SDL_CreateWindow(kFirstTitle, place.x, place.y, place.width, place.height, 0);
  }

  // Where the screen goes in the window: at the chosen zoom, or the largest
  // that fits when the window manager made the window smaller, centred.
  void fit_view() {
    int w = 0, h = 0;
    sdl_->SDL_GetWindowSize(window_, &w, &h);
    shown_scale_ = std::clamp(std::min(w / width_, h / height_), 1, scale_);
    view_ = SDL_Rect{(w - width_ * shown_scale_) / 2, (h - height_ * shown_scale_) / 2, width_ * shown_scale_,
                     height_ * shown_scale_};
  }

  void present() {
    sdl_->SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    sdl_->SDL_RenderClear(renderer_);
    sdl_->SDL_RenderCopy(renderer_, texture_, nullptr, &view_);
    sdl_->SDL_RenderPresent(renderer_);
  }

  // The screen pixel under a window pixel: each screen pixel is a square of
  // `scale` window pixels. Points left of or above the view truncate to 0 or
  // below, which the clamp takes to the first pixel.
  static int screen_coordinate(int window, int origin, int scale, int size) {
    return std::clamp((window - origin) / scale, 0, size - 1);
  }

  // Absolute positions are normalised to 0..65535 over the screen, at the
  // centre of the pixel so any rounding of the way back lands on it.
  void mouse(int wx, int wy, DWORD flags, DWORD data) {
    long long x = screen_coordinate(wx, view_.x, shown_scale_, width_);
    long long y = screen_coordinate(wy, view_.y, shown_scale_, height_);
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = static_cast<LONG>((x * 65536 + 32768) / width_);
    in.mi.dy = static_cast<LONG>((y * 65536 + 32768) / height_);
    in.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    in.mi.mouseData = data;
    SendInput(1, &in, sizeof(INPUT));
  }

  void button(const SDL_MouseButtonEvent& b) {
    bool down = b.type == SDL_MOUSEBUTTONDOWN;
    DWORD flags = 0;
    switch (b.button) {
      case SDL_BUTTON_LEFT: flags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP; break;
      case SDL_BUTTON_RIGHT: flags = down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP; break;
      case SDL_BUTTON_MIDDLE: flags = down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP; break;
      default: return;
    }
    mouse(b.x, b.y, flags, 0);
  }

  // Keys that type text arrive as SDL_TEXTINPUT and go in as characters;
  // every other key (and any key with Ctrl or Alt) goes in as its virtual key.
  // The space bar is a key too, since buttons answer VK_SPACE.
  void key(const SDL_KeyboardEvent& k) {
    bool typed = k.keysym.sym > 0x20 && k.keysym.sym < 0x7F && !(k.keysym.mod & (KMOD_CTRL | KMOD_ALT));
    WORD vk = virtual_key_of(k.keysym.sym);
    if (typed || !vk) return;
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(k.keysym.scancode);
    in.ki.dwFlags = k.type == SDL_KEYUP ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof(INPUT));
  }

  void text(const char* utf8) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); *p;) {
      uint32_t cp = *p++;
      int extra = cp >= 0xF0 ? 3 : cp >= 0xE0 ? 2 : cp >= 0xC0 ? 1 : 0;
      cp &= extra ? (0x3F >> extra) : 0x7F;
      for (; extra > 0 && (*p & 0xC0) == 0x80; --extra) cp = (cp << 6) | (*p++ & 0x3F);
      if (cp > 0xFFFF || cp == ' ') continue;  // VK_SPACE has typed the space already
      INPUT in[2]{};
      for (int i = 0; i < 2; ++i) {
        in[i].type = INPUT_KEYBOARD;
        in[i].ki.wScan = static_cast<WORD>(cp);
        in[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0);
      }
      SendInput(2, in, sizeof(INPUT));
    }
  }

  void show_cursor() {
    int id = system_cursor_id(current_cursor());
    if (id == shown_cursor_) return;
    shown_cursor_ = id;
    SDL_Cursor*& cursor = cursors_[id];
    if (!cursor) cursor = make_cursor(id);
    if (cursor) sdl_->SDL_SetCursor(cursor);
  }

  SDL_Cursor* make_cursor(int id) const {
    SDL_Cursor* cursor = nullptr;
    if (const std::optional<CursorImage> image = sizing_cursor_image(id)) cursor = color_cursor(*image);
    return cursor ? cursor : sdl_->SDL_CreateSystemCursor(sdl_cursor_for(id));
  }

  SDL_Cursor* color_cursor(const CursorImage& image) const {
    SDL_Surface* surface = sdl_->SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.argb.data()),
                                                              image.width, image.height, 32, image.width * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Cursor* cursor = sdl_->SDL_CreateColorCursor(surface, image.hot_x, image.hot_y);
    sdl_->SDL_FreeSurface(surface);
    return cursor;
  }

  const SdlLibrary* sdl_;
  int width_, height_, scale_;
  int shown_scale_ = 1;
  SDL_Rect view_{};
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::map<int, SDL_Cursor*> cursors_;  // by IDC_ number
  int shown_cursor_ = -1;
  bool quit_ = false;
  std::string title_;
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(const Win32HostBootOptions& options) {
  const SdlLibrary* sdl = sdl_library();
  if (!sdl) return nullptr;
  auto backend = std::make_unique<SdlBackend>(*sdl, options);
  if (!backend->open()) return nullptr;
  return backend;
}

}  // namespace w32::screen
