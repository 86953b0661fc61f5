// The text file of a single-curve plot's points: no header, one line per
// point in point order, "%.6le\t%.6le" and a line feed, the values as the
// plot window received them.
#pragma once

#include "base/FoxCompat.h"

class PlotPointsFile {
public:
  static constexpr const char* EXTENSION = "txt";
  static constexpr const char* DEFAULT_NAME = "plot_data";

  /// The file's text for the points (as many lines as both arrays hold).
  static FXString text(const FXArray<double>& x, const FXArray<double>& y);
  /// True when the path names a file: its name without the extension is
  /// neither empty nor ".txt".
  static bool namesAFile(const FXString& path);
  /// Writes the file through a temporary file; false when it cannot be written.
  /// Writes the file whole or not at all; `errorNumber` (when given) says
  /// why it was not.
  static bool write(const FXString& path, const FXArray<double>& x, const FXArray<double>& y,
                    int* errorNumber = nullptr);
};
