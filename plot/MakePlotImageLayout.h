// What one drawing of MakePlotImage measures once and its steps share.
#pragma once

#include <vector>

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
  int yLabelRoom = 0;    ///< the widest Y label, with the "10" before a raised exponent
  int xEndRoom = 0;      ///< what a log X axis keeps right of the frame besides its last label
  int xLabelWidth = 1;   ///< the widest end X label: it sets how many X ticks fit
  int left = 0, right = 0, top = 0, bottom = 0, width = 0, height = 0;
  double xFactor = 1;
  double xPerPixel = 1, yPerPixel = 1;
  int extraTop = 0, extraBottom = 0;
  int xLabelDrop = 0;  ///< how much lower than usual the X labels and title stand, below the lowest Y label
  int secondAxisLabelDrop = 0;  ///< baseline of the temperature labels above the plot
  int usualSecondAxisLabelDrop = 0;  ///< the drop that clears the top Y label wherever it stands
  bool secondAxis = false;
  FXString xTitle, yTitle, secondAxisTitle;
  double roomTemperature = 293;
  int curveWidth = 1;
  int tickPassLineStart = 0;

  // The tick labels as drawn, placed before anything is drawn.
  std::vector<TickLabel> yLabels, xLabels, secondAxisLabels;
  // Where they crowd as laid out (MakePlotImageLabelRoom.cpp): the Y labels
  // dealt over columns and the X labels over rows, the frame making room;
  // the first X label moved right of the lowest Y label.
  bool crowded = false;
  int yColumns = 1, xRows = 1;
  int columnPitch = 0, rowPitch = 0;
  int firstXLabelShift = 0;
};
