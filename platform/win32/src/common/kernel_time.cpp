// Time: the tick count from the layer's clock, the time of day from the
// system, and GetTimeFormatA's picture language (h, hh, H, HH, m, mm, s, ss,
// t, tt, 'quoted text').
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <unistd.h>

#include "common/clock.h"
#include "common/last_error.h"
#include "common/platform.h"

namespace {

// The user's default: 12-hour clock with seconds and an AM/PM marker.
constexpr const char* kDefaultTimeFormat = "h:mm:ss tt";

// std::tm counts years from 1900 and months from 0, while SYSTEMTIME holds the full year and
// months from 1, so tm_year 124 with tm_mon 0 becomes 2024 and 1. Weekdays start at Sunday = 0 in
// both and need no shift.
SYSTEMTIME to_system_time(const std::tm& tm, int milliseconds) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(tm.tm_year + 1900);
  st.wMonth = static_cast<WORD>(tm.tm_mon + 1);
  st.wDayOfWeek = static_cast<WORD>(tm.tm_wday);
  st.wDay = static_cast<WORD>(tm.tm_mday);
  st.wHour = static_cast<WORD>(tm.tm_hour);
  st.wMinute = static_cast<WORD>(tm.tm_min);
  st.wSecond = static_cast<WORD>(tm.tm_sec);
  st.wMilliseconds = static_cast<WORD>(milliseconds);
  return st;
}

SYSTEMTIME now(bool local) {
  using namespace std::chrono;
  // Seconds and milliseconds both derive from this single reading; two separate readings could
  // straddle a second boundary and produce a time that never was.
  auto t = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(t);
  // The remainder keeps only the part within the second: 1700000000123 ms since the epoch gives
  // 123.
  int ms = static_cast<int>(duration_cast<milliseconds>(t.time_since_epoch()).count() % 1000);
  std::tm tm{};
  // The _r variants fill the local tm instead of a static buffer shared between threads.
  if (local) localtime_r(&seconds, &tm);
  else gmtime_r(&seconds, &tm);
  return to_system_time(tm, ms);
}

// The picture without the parts the flags leave out: seconds, minutes, the
// marker, and the separators and spaces that went with them.
std::string apply_flags(const std::string& picture, DWORD flags) {
  std::string out;
  for (size_t i = 0; i < picture.size();) {
    char c = picture[i];
    size_t run = 1;
    while (i + run < picture.size() && picture[i + run] == c) ++run;
    // A run of equal letters is kept or dropped whole, and a drop also removes the separators
    // already copied before it. With TIME_NOSECONDS, "h:mm:ss tt" has reached "h:mm:" when "ss" is
    // dropped, the colon goes too, and " tt" then follows to give "h:mm tt".
    bool drop = ((flags & (TIME_NOSECONDS | TIME_NOMINUTESORSECONDS)) && c == 's') ||
                ((flags & TIME_NOMINUTESORSECONDS) && c == 'm') || ((flags & TIME_NOTIMEMARKER) && c == 't');
    if (drop) {
      while (!out.empty() && (out.back() == ':' || out.back() == ' ' || out.back() == '.')) out.pop_back();
    } else {
      out.append(picture, i, run);
    }
    i += run;
  }
  return out;
}

std::string two_digits(int v) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", v);
  return buffer;
}

// Expands the picture one run of equal letters at a time. A run of two or more letters gives the
// padded form, a single letter the short one. Spaces left at the end are trimmed, so with force_24
// "h:mm:ss tt" at 14:05:09 yields "14:05:09" although the marker's space was copied.
std::string format_time(const SYSTEMTIME& st, const std::string& picture, bool force_24) {
  std::string out;
  for (size_t i = 0; i < picture.size();) {
    char c = picture[i];
    if (c == '\'') {
      size_t end = picture.find('\'', i + 1);
      // An unclosed quote takes the rest of the picture as literal text; i then lands one past the
      // size, which ends the loop.
      if (end == std::string::npos) end = picture.size();
      out.append(picture, i + 1, end - i - 1);
      i = end + 1;
      continue;
    }
    size_t run = 1;
    while (i + run < picture.size() && picture[i + run] == c) ++run;
    // Only the letter changes, not the run length, so "hh" still pads: 9 o'clock gives "09".
    if (force_24 && c == 'h') c = 'H';
    // Midnight and noon both read 12 on a 12-hour clock; 13 becomes 1.
    int hour12 = st.wHour % 12 == 0 ? 12 : st.wHour % 12;
    switch (c) {
      case 'h': out += run >= 2 ? two_digits(hour12) : std::to_string(hour12); break;
      case 'H': out += run >= 2 ? two_digits(st.wHour) : std::to_string(st.wHour); break;
      case 'm': out += run >= 2 ? two_digits(st.wMinute) : std::to_string(st.wMinute); break;
      case 's': out += run >= 2 ? two_digits(st.wSecond) : std::to_string(st.wSecond); break;
      case 't':
        if (!force_24) out += run >= 2 ? (st.wHour < 12 ? "AM" : "PM") : (st.wHour < 12 ? "A" : "P");
        break;
      default: out.append(run, c);
    }
    i += run;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

DWORD WINAPI GetTickCount(void) {
  // Booting decides whether the clock is virtual, so it has to happen before the clock is read.
  w32::ensure_booted();
  return w32::clock::now_ms();
}

ULONGLONG WINAPI GetTickCount64(void) { return GetTickCount(); }

VOID WINAPI Sleep(DWORD milliseconds) {
  w32::ensure_booted();
  // On the virtual clock the wait passes at once by moving the time forward; the thread doesn't
  // block.
  if (w32::clock::is_virtual()) {
    w32::clock::advance(milliseconds);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

VOID WINAPI GetLocalTime(LPSYSTEMTIME st) {
  if (st) *st = now(true);
}

VOID WINAPI GetSystemTime(LPSYSTEMTIME st) {
  if (st) *st = now(false);
}

int WINAPI GetTimeFormatA(LCID, DWORD flags, const SYSTEMTIME* time, LPCSTR format, LPSTR buffer, int size) {
  constexpr DWORD kKnownFlags =
      TIME_NOMINUTESORSECONDS | TIME_NOSECONDS | TIME_NOTIMEMARKER | TIME_FORCE24HOURFORMAT | LOCALE_NOUSEROVERRIDE;
  // A size of 0 is legal even with a null buffer, because it only asks for the length.
  // LOCALE_NOUSEROVERRIDE is refused together with an explicit format. If several things are
  // wrong, an unknown flag decides the error code.
  if ((flags & ~kKnownFlags) || (format && (flags & LOCALE_NOUSEROVERRIDE)) || size < 0 || (size > 0 && !buffer)) {
    w32::set_last_error((flags & ~kKnownFlags) ? ERROR_INVALID_FLAGS : ERROR_INVALID_PARAMETER);
    return 0;
  }
  SYSTEMTIME st = time ? *time : now(true);
  // Only the clock fields are checked; the date fields play no part in the text.
  if (st.wHour > 23 || st.wMinute > 59 || st.wSecond > 59 || st.wMilliseconds > 999) {
    w32::set_last_error(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // The flags trim a caller's own picture as well as the default one.
  std::string picture = apply_flags(format ? format : kDefaultTimeFormat, flags);
  std::string text = format_time(st, picture, (flags & TIME_FORCE24HOURFORMAT) != 0);
  // The count includes the terminator: "2:05:09 PM" has 10 characters and needs 11, so a size of
  // 10 fails and leaves the buffer untouched.
  int needed = static_cast<int>(text.size()) + 1;
  if (size == 0) return needed;
  if (size < needed) {
    w32::set_last_error(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(buffer, text.c_str(), static_cast<size_t>(needed));
  return needed;
}

DWORD WINAPI GetCurrentThreadId(void) { return 1; }
DWORD WINAPI GetCurrentProcessId(void) { return static_cast<DWORD>(getpid()); }

VOID WINAPI OutputDebugStringA(LPCSTR text) {
  if (text) std::fputs(text, stderr);
}
