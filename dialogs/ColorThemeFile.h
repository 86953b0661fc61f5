// Colour theme files (extension "mct"): the six colours of the colour
// dialog as a few lines of text, read and written only here.
//
// The format, one item per line, decimal numbers separated by one blank:
//   1     "<version> // version"     the program version, as 9.95 (not checked)
//   2     "<count> // num colors"    6 when written
//   3-8   "<red> <green> <blue>"     window, widgets, gas, liquid, solid and
//                                    highlight colour, in this order
//   9     empty
// Reading takes the first six colour lines after the count; lines after
// them are ignored.  Each channel keeps its low eight bits (300 reads as 44,
// -1 as 255).  A file that announces or holds fewer than six colour lines,
// or whose colour line lacks three numbers, is refused as a whole, so that
// no colour is ever left unset (transparent black).
#pragma once

#include "base/FoxCompat.h"

class ColorThemeFile {
public:
  static constexpr int NUM_COLORS = 6;
  /// The extension of theme files.
  static const char* const THEME_FILE_EXT;
  /// A theme file holds a few dozen bytes; only this many are looked at.
  static constexpr FXlong MAX_BYTES = 64 * 1024;

  enum ReadResult { READ_OK = 0, CANNOT_OPEN = 1, MALFORMED = 2 };

  /// Reads the six colours (opaque) from the bytes of a theme file; false,
  /// with `colors` untouched, when the bytes are no complete theme.
  static bool parse(const char* bytes, FXlong size, FXColor colors[NUM_COLORS]);
  /// Reads a theme file; `colors` is set only for READ_OK.
  static ReadResult read(const FXString& path, FXColor colors[NUM_COLORS]);

  /// The text of a theme file for the version and colours.
  static FXString format(const FXString& version, const FXColor colors[NUM_COLORS]);
  /// Writes a theme file through a temporary file; false when it could not
  /// be written (an existing file is then left as it was).
  static bool write(const FXString& path, const FXString& version,
                    const FXColor colors[NUM_COLORS], int* errorNumber = nullptr);
};
