/*
 * Shares the frame's inner height between two visible panes: layout() collects what they ask and
 * upperHeight() divides the pixels. With a pane hidden, or any other number of children, it lays
 * out as a plain vertical frame.
 */
#include "widgets/StackedPanesFrame.h"

#include <algorithm>

FXIMPLEMENT(StackedPanesFrame, FXVerticalFrame, nullptr, 0)

StackedPanesFrame::StackedPanesFrame(FXComposite* parent, FXuint options)
    : FXVerticalFrame(parent, options) {}

int StackedPanesFrame::upperHeight(int space, int upperAsks, int upperLeast, int lowerAsks, int lowerLeast) {
  if (space <= 0) return 0;
  const int asks = std::max(upperAsks, 0);
  if (asks + lowerAsks <= space) return asks;
  const int least = std::min(upperLeast, asks);
  // Of 200 pixels, with 120 needed above and at least 100 below, only 80 would remain; a lower
  // pane asking 150 gets them and the upper 50.
  if (lowerLeast > 0 && space - least < lowerLeast) return std::max(space - std::max(lowerAsks, lowerLeast), 0);
  return std::min(std::max(space - lowerAsks, least), space);
}

void StackedPanesFrame::layout() {
  FXWindow* upper = getFirst();
  FXWindow* lower = upper ? upper->getNext() : nullptr;
  if (!lower || !upper->shown() || !lower->shown() || lower->getNext()) {
    FXVerticalFrame::layout();
    return;
  }
  const int left = border + padleft, top = border + padtop;
  const int width = std::max(getWidth() - left - border - padright, 0);
  const int space = std::max(getHeight() - top - border - padbottom - vspacing, 0);
  const int least = wholePart ? wholePart->getDefaultHeight() : 0;
  const int upperPixels = upperHeight(space, upper->getDefaultHeight(), least, lower->getDefaultHeight(), lowerLeast);
  upper->position(left, top, width, upperPixels);
  lower->position(left, top + upperPixels + vspacing, width, space - upperPixels);
  // The base layout, which clears this flag, is not called on this path.
  flags &= ~FLAG_DIRTY;
}
