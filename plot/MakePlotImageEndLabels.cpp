// The axes whose crowded labels could not all be dealt over lines keep
// their first and their last label and evenly spaced ones between; where
// even the two end labels would run into each other, they move apart along
// their axis into the room around them (the margins, the space beside the
// other axis's labels), clear of every other label and title.
#include <algorithm>
#include <vector>

#include "plot/MakePlotImage.h"
#include "plot/MakePlotImageLayout.h"
#include "plot/PlotLabelSpacing.h"

namespace {
using Box = PlotLabelSpacing::Box;
}  // namespace

void MakePlotImage::keepEndLabelsApart(Layout& l, int width, int height, bool yAll, bool xAll) {
  const int yGap = 2 * l.s, xGap = l.normal->getTextWidth("0");
  if (!yAll) l.yLabels = keptLabels(l.yLabels, yGap);
  if (!xAll) l.xLabels = keptLabels(l.xLabels, xGap);
  // The X labels first: the first of them moves right of the lowest Y label
  // where that needs the room below, unless the X labels then cannot stand
  // apart.  Neither end moves back under the Y labels.
  const std::vector<TickLabel> xAsKept = l.xLabels;
  const bool moved = !yAll && !endLabelsApart(l.yLabels, yGap) && moveFirstXLabelRight(l, xAll);
  const int xBack = yLabelsRight(l) + l.s;
  if (!xAll) spreadEndLabels(l.xLabels, false, true, xGap, {}, xBack, width);
  if (moved && !endLabelsApart(l.xLabels, xGap)) {
    l.xLabels = xAsKept;
    if (!xAll) spreadEndLabels(l.xLabels, false, true, xGap, {}, xBack, width);
  }
  std::vector<Box> yBoxes;
  for (const TickLabel& label : l.yLabels) yBoxes.push_back(boxOf(label));
  // The temperature labels from the cold end, at the right.
  if (l.secondAxis) spreadEndLabels(l.secondAxisLabels, false, false, xGap, yBoxes, 0, width);
  if (yAll) return;
  std::vector<Box> around = {xTitleBox(l)};
  if (l.secondAxis) around.push_back(secondAxisTitleBox(l));
  for (const std::vector<TickLabel>* labels : {&l.xLabels, &l.secondAxisLabels})
    for (const TickLabel& label : *labels) around.push_back(boxOf(label));
  // The Y labels from the bottom up.
  spreadEndLabels(l.yLabels, true, false, yGap, around, 0, height);
}

void MakePlotImage::keepInsidePicture(std::vector<TickLabel>& labels, bool vertical, int width, int height) {
  // The last resort of a picture far too small for its letters: a label
  // that an edge would cut moves back inside, whatever it then meets.
  for (TickLabel& label : labels) {
    const int dx = FXMAX(FXMIN(width - (label.x + label.width), 0), -label.x);
    const int dy = FXMAX(FXMIN(height - (label.y + label.height), 0), -label.y);
    label.x += dx;
    label.y += dy;
    label.baseline += dy;
    label.span = vertical ? PlotLabelSpacing::Span{label.y, label.y + label.height}
                          : PlotLabelSpacing::Span{label.x, label.x + label.width};
  }
}

bool MakePlotImage::moveFirstXLabelRight(Layout& l, bool xAll) {
  // The first X label, centred under the frame's corner, stands under the
  // lowest Y label: moved right to start at its tick at most, it leaves the
  // Y label the room below.  Where every X label is drawn, it must still
  // stand apart from the next of its row.
  if (l.yLabels.empty() || l.xLabels.empty()) return false;
  const TickLabel& lowest = l.yLabels.front();
  TickLabel& first = l.xLabels.front();
  const int shift = FXMIN(lowest.x + lowest.width + l.s - first.x, first.tick - first.x);
  if (shift <= 0) return false;
  const PlotLabelSpacing::Span moved{first.span.low + shift, first.span.high + shift};
  const size_t next = (size_t)l.xRows;
  if (xAll && next < l.xLabels.size() &&
      !PlotLabelSpacing::apart(moved, l.xLabels[next].span, l.normal->getTextWidth("0")))
    return false;
  first.x += shift;
  first.span = moved;
  return true;
}

bool MakePlotImage::endLabelsApart(const std::vector<TickLabel>& labels, int gap) {
  return labels.size() < 2 || PlotLabelSpacing::apart(labels.front().span, labels.back().span, gap);
}

void MakePlotImage::spreadEndLabels(std::vector<TickLabel>& labels, bool vertical, bool firstIsEarlier, int gap,
                                    const std::vector<Box>& obstacles, int backLimit, int onLimit) {
  using S = PlotLabelSpacing;
  if (endLabelsApart(labels, gap)) return;
  // Earlier: the end at the lower pixels, which moves back.
  TickLabel* earlier = &labels.front();
  TickLabel* later = &labels.back();
  if (!firstIsEarlier) std::swap(earlier, later);
  // Along the axis: down the Y axis, across the X axis.
  auto along = [vertical](const Box& b) { return vertical ? b : S::across(b); };
  std::vector<Box> around;
  for (const Box& o : obstacles) around.push_back(along(o));
  const Box back = along(boxOf(*earlier)), on = along(boxOf(*later));
  // A label already reaching past the first limit goes no further.
  const int roomBack = S::roomAbove(back, around, std::min(backLimit, back.y), gap);
  const int roomOn = S::roomBelow(on, around, onLimit, gap);
  const S::Moves moves = S::spread(earlier->span, later->span, roomBack, roomOn, gap);
  for (TickLabel* label : {earlier, later}) {
    const int d = label == earlier ? -moves.back : moves.on;
    (vertical ? label->y : label->x) += d;
    if (vertical) label->baseline += d;
    label->span = {label->span.low + d, label->span.high + d};
  }
}
