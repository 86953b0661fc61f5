// A vertical frame of two panes, one over the other: the upper as tall as
// it asks, so long as that leaves the lower the height it asks; the lower
// takes the rest.  In a window too short for both the upper keeps at least
// the height of the part of it that must show whole (the rest of it then
// scrolls, as a RowScrollWindow does), and the lower gets what is left; in
// one too short for that too (at a large font) the lower keeps the height
// it asks and the upper, its part that would show whole scrolling, the rest.
#pragma once

#include "base/FoxCompat.h"

class StackedPanesFrame : public FXVerticalFrame {
  FXDECLARE(StackedPanesFrame)

protected:
  StackedPanesFrame() {}

public:
  StackedPanesFrame(FXComposite* parent, FXuint options);

  /// A child of the upper pane that must show whole (as a column of
  /// buttons beside a scrolling area): the upper pane is never made
  /// shorter than it asks.
  void setWholePart(FXWindow* part) { wholePart = part; }
  /// The least the lower pane is left for the whole part (a few lines of its
  /// text); with less, the whole part scrolls.
  void setLowerLeast(int pixels) { lowerLeast = pixels; }

  /// The upper pane's height of `space` pixels shared by two panes asking
  /// `upperAsks` (of which it needs `upperLeast` at least, so long as that
  /// leaves the lower `lowerLeast`) and `lowerAsks`.
  static int upperHeight(int space, int upperAsks, int upperLeast, int lowerAsks, int lowerLeast = 0);

  virtual void layout();

private:
  FXWindow* wholePart = nullptr;
  int lowerLeast = 0;
};
