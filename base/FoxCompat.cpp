/*
 * Reads numbers from text the same way under any locale, and measures the part of a scroll area
 * its bars leave uncovered. The strict parsers share one test of what follows the number, and the
 * int parser narrows the long one's result.
 */
#include "base/FoxCompat.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <locale.h>

namespace FoxCompat {
namespace {

// strtod honours LC_NUMERIC; the program never changes it from "C", but a
// C locale object makes the parse independent of that promise.
locale_t cLocale() {
  // Made once, on first use, and kept for the whole run.
  static locale_t loc = newlocale(LC_ALL_MASK, "C", (locale_t)0);
  return loc;
}

bool restIsBlank(const char* p) {
  while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
  return *p == '\0';
}

}  // namespace

double toDouble(const FX::FXString& text, bool* ok) {
  const char* s = text.text();
  char* end = nullptr;
  errno = 0;
  double v = strtod_l(s, &end, cLocale());
  // strtod never clears errno, hence the reset above. "12 mm" is not good, yet 12 is still
  // returned.
  bool good = end != s && errno != ERANGE && restIsBlank(end);
  if (ok) *ok = good;
  return end == s ? 0.0 : v;
}

double scanDouble(const char* s, const char** end) {
  char* stop = nullptr;
  double v = strtod_l(s, &stop, cLocale());
  if (end) *end = stop;
  return stop == s ? 0.0 : v;
}

long toLong(const FX::FXString& text, bool* ok) {
  const char* s = text.text();
  char* end = nullptr;
  errno = 0;
  long v = strtol(s, &end, 10);
  bool good = end != s && errno != ERANGE && restIsBlank(end);
  if (ok) *ok = good;
  return end == s ? 0L : v;
}

int toInt(const FX::FXString& text, bool* ok) {
  bool good = false;
  long v = toLong(text, &good);
  // Where long is wider than int, "3000000000" parses well but comes back as INT_MAX with ok
  // false.
  if (v > INT_MAX || v < INT_MIN) {
    good = false;
    v = v > 0 ? INT_MAX : INT_MIN;
  }
  if (ok) *ok = good;
  return (int)v;
}

int shownWidth(FX::FXScrollArea* area) {
  FX::FXScrollBar* bar = area->verticalScrollBar();
  // The vertical bar costs width, the horizontal one height.
  return area->getViewportWidth() - (bar->shown() ? bar->getWidth() : 0);
}

int shownHeight(FX::FXScrollArea* area) {
  FX::FXScrollBar* bar = area->horizontalScrollBar();
  return area->getViewportHeight() - (bar->shown() ? bar->getHeight() : 0);
}

}  // namespace FoxCompat
