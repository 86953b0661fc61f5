// What every fuzz target does with its bytes: a few leading bytes pick the
// options of a reader, the rest is the text it reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/FoxCompat.h"

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : data(data), size(size) {}

  /// The next byte as a choice of 0 to n - 1 (0 once the bytes run out).
  int choice(int n) {
    if (used >= size || n <= 1) return 0;
    return data[used++] % n;
  }
  /// The bytes not yet used, as a text (NULs included).
  FXString rest() const {
    return used < size ? FXString((const char*)data + used, (FXint)(size - used)) : FXString();
  }
  /// A text split at line feeds, as the line readers of the program get it
  /// (a last line without a line feed counts, an empty end does not).
  static FXArray<FXString> lines(const FXString& text) {
    FXArray<FXString> out;
    FXint start = 0;
    for (FXint i = 0; i <= text.length(); ++i)
      if (i == text.length() || text[i] == '\n') {
        if (i > start || i < text.length()) out.append(text.mid(start, i - start));
        start = i + 1;
      }
    return out;
  }
  /// Stops a run whose result breaks a rule of the reader: libFuzzer keeps
  /// the input as a fault.
  static void fault(bool broken) {
    if (broken) abort();
  }

 private:
  const uint8_t* data;
  size_t size;
  size_t used = 0;
};
