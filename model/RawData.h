// Measured x-y points kept beside a fitted curve: one text per point, the x
// value, one blank and the y value ("7.722222E-10 275.8").
#pragma once

#include <vector>

#include "base/FoxCompat.h"

class RawData {
public:
  int numDataPoints;
  std::vector<FXString> lines;

  RawData() : numDataPoints(0) {}
  explicit RawData(const std::vector<FXString>& points)
      : numDataPoints((int)points.size()), lines(points) {}
  RawData(const RawData& other) : numDataPoints(0) { copy(other); }
  RawData& operator=(const RawData& other);
  RawData& operator=(const RawData* other);
  ~RawData() {}

  void copy(const RawData& other);
  void copy(const RawData* other);
  void copy_obj_to_ptr(RawData other) { copy(other); }

  int getNumDataPoints() const { return numDataPoints; }
  std::vector<FXString> getDataPoints() const { return lines; }

  /// Parses the lines into x and y (both emptied first): x is the text
  /// before the first blank, y the text after it; a line without a blank
  /// gives its whole text as x and 0 as y.
  static void getData(const std::vector<FXString>& lines, FXArray<double>* x, FXArray<double>* y);
};
