// What one drawing of MakePlotImage measures once and its steps share.
#pragma once

#include "plot/MakePlotImage.h"

namespace PlotPixels {

// Pixel positions stay well inside what the X protocol's 16-bit
// coordinates hold, whatever the user limits do to a far-away point.
constexpr double PIXEL_LIMIT = 30000;
inline int pixel(double v) {
  if (!(v > -PIXEL_LIMIT)) return (int)-PIXEL_LIMIT;
  if (!(v < PIXEL_LIMIT)) return (int)PIXEL_LIMIT;
  return (int)v;
}

}  // namespace PlotPixels

struct MakePlotImage::Layout {
  int s = 1;
  FXColor background = 0, foreground = 0, lineColor = 0;
  FXFont* normal = nullptr;
  FXFont* small = nullptr;
  double a = 0, b = 0;  // Y label range
  FXString yLabelFormat, xLabelFormat;
  bool inverted = false;
  int h = 0;
  int left = 0, right = 0, top = 0, bottom = 0, width = 0, height = 0;
  double xFactor = 1;
  double xPerPixel = 1, yPerPixel = 1;
  int extraTop = 0, extraBottom = 0;
  int xLabelDrop = 0;  ///< how much lower than usual the X labels and title stand, below the lowest Y label
  int secondAxisLabelDrop = 0;  ///< baseline of the temperature labels above the plot
  bool secondAxis = false;
  FXString xTitle, yTitle, secondAxisTitle;
  double roomTemperature = 293;
  int curveWidth = 1;
  int tickPassLineStart = 0;
};
