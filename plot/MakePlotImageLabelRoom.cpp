// Room for tick labels that crowd as laid out (large letters, a small
// picture, many decades).  Every tick keeps its label where the frame can
// make room: the Y labels are dealt over two columns beside the axis and
// the X labels over two rows under it, the margins growing as much, so long
// as the plot keeps a third of the picture across and down.  An axis that
// cannot have that keeps its first and its last label and evenly spaced
// ones between (MakePlotImageEndLabels.cpp); never none.  The ticks stay as
// the axes give them.
#include <algorithm>
#include <vector>

#include "plot/MakePlotImage.h"
#include "plot/MakePlotImageLayout.h"
#include "plot/PlotLabelSpacing.h"

namespace {

// Dealt labels leave the plot at least this share (one part in so many)
// of the picture's width and height.
constexpr int MIN_PLOT_SHARE = 3;
// Two lines read as one staggered column (or row) of labels; more read as
// a table, and an axis that needs more keeps its end labels instead.
constexpr int MAX_LINES = 2;
// Each round of dealing adds a line or gives an axis up, so it settles in
// a few; a layout that did not would keep its end labels.
constexpr int MAX_DEALING_ROUNDS = 8;

}  // namespace

bool MakePlotImage::labelsFitAsLaidOut(const Layout& l) const {
  const int yGap = 2 * l.s, xGap = l.normal->getTextWidth("0");
  if (PlotLabelSpacing::linesNeeded(spansOf(l.yLabels), yGap) > 1) return false;
  if (PlotLabelSpacing::linesNeeded(spansOf(l.xLabels), xGap) > 1) return false;
  return l.yLabels.empty() || l.xLabels.empty() || !boxesMeet(l.yLabels.front(), l.xLabels.front());
}

void MakePlotImage::placeTickLabels(Layout& l, int width, int height) {
  l.yLabels = yTickLabels(l);
  l.xLabels = xTickLabels(l);
  bool yAll = true, xAll = true;
  if (!labelsFitAsLaidOut(l)) {
    // From here on the labels are measured by their letters (see
    // yTickLabel), and the lines they may be dealt over by the widest and
    // the tallest of them.
    l.crowded = true;
    l.yLabels = yTickLabels(l);
    l.xLabels = xTickLabels(l);
    const int yGap = 2 * l.s, xGap = l.normal->getTextWidth("0");
    for (const TickLabel& label : l.yLabels) l.columnPitch = FXMAX(l.columnPitch, label.width + xGap);
    for (const TickLabel& label : l.xLabels) l.rowPitch = FXMAX(l.rowPitch, label.height + yGap);
    dealCrowdedLabels(l, width, height, yAll, xAll);
  }
  if (l.secondAxis) l.secondAxisLabels = secondAxisTickLabels(l);
  keepEndLabelsApart(l, width, height, yAll, xAll);
  if (!l.crowded) return;
  keepInsidePicture(l.yLabels, true, width, height);
  keepInsidePicture(l.xLabels, false, width, height);
  keepInsidePicture(l.secondAxisLabels, false, width, height);
}

void MakePlotImage::dealCrowdedLabels(Layout& l, int width, int height, bool& yAll, bool& xAll) {
  const int yGap = 2 * l.s, xGap = l.normal->getTextWidth("0");
  auto place = [&]() {
    placeFrame(l, width, height);
    l.yLabels = yTickLabels(l);
    l.xLabels = xTickLabels(l);
  };
  for (int round = 0; round < MAX_DEALING_ROUNDS; ++round) {
    place();
    const size_t yTicks = l.yLabels.size(), xTicks = l.xLabels.size();
    const int columns = yAll ? (int)PlotLabelSpacing::linesNeeded(spansOf(l.yLabels), yGap) : 1;
    const int rows = xAll ? (int)PlotLabelSpacing::linesNeeded(spansOf(l.xLabels), xGap) : 1;
    // More lines for one axis, so long as the plot keeps its share of the
    // picture and the other axis, in a narrower or shorter frame, every
    // tick it had.
    if (columns > l.yColumns) {
      l.yColumns = columns;
      place();
      yAll = columns <= MAX_LINES && l.width >= width / MIN_PLOT_SHARE && l.xLabels.size() >= xTicks;
      if (!yAll) l.yColumns = 1;
    } else if (rows > l.xRows) {
      l.xRows = rows;
      place();
      xAll = rows <= MAX_LINES && l.height >= height / MIN_PLOT_SHARE && l.yLabels.size() >= yTicks;
      if (!xAll) l.xRows = 1;
    } else {
      return;
    }
  }
  yAll = xAll = false;
  l.yColumns = l.xRows = 1;
  place();
}

int MakePlotImage::crowdedSecondAxisLabelDrop(const Layout& l) const {
  // The Y labels stand left of the frame, the temperature labels over it
  // (those at the hot end moved clear, see secondAxisTickLabels): they
  // stand the usual 10s above the frame, and the frame has their room.
  const int right = yLabelsRight(l);
  for (const TickLabel& label : secondAxisTickLabels(l))
    if (label.x < right) return l.usualSecondAxisLabelDrop;
  // The axis title a line higher, where it is wider than the frame: the top
  // Y label stands below it, the frame's top then as low as that needs.
  const int drop = 10 * l.s;
  const PlotLabelSpacing::Box title = secondAxisTitleBox(l);
  if (title.x >= right) return drop;
  const int rise = yTickLabel(l, scales.yDivisions, l.top).height - l.h / 4;
  const int lowestTop = title.y + title.height + 2 * l.s + rise;
  const int topAtDrop = l.h + l.normal->getTextHeight(l.secondAxisTitle) + 5 * l.s + drop;
  return drop + FXMAX(lowestTop - topAtDrop, 0);
}
