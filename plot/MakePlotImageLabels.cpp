// The tick labels of a plot: each built in one place for the layout and the
// drawing, kept to the first, the last and evenly spaced ones between where
// they crowd, and kept apart where the axes meet.
#include <vector>

#include "catalog/TempConversion.h"
#include "plot/MakePlotImage.h"
#include "plot/MakePlotImageLayout.h"
#include "plot/PlotLabelSpacing.h"

namespace {
using Level = GraphicsTextUtilities::TEXT_POSITION;
using PlotPixels::pixel;

}  // namespace

void MakePlotImage::boxLetters(const Layout& l, TickLabel& label, bool vertical) {
  // The usual layout keeps a line's room above a label's baseline (a line
  // and a half with a raised exponent).  Where labels crowd, they are
  // packed by their letters: from as far up as the digits, or the raised
  // exponent, reach down to the baseline's row, on which they stand.
  const FXString parts[2] = {label.powerOfTen ? FXString("10") : label.text, label.text};
  const Level levels[2] = {GraphicsTextUtilities::NORMAL, GraphicsTextUtilities::SUPERSCRIPT};
  int above = 0, below = 0;
  GraphicsTextUtilities::getTextReach(l.normal, l.small, label.powerOfTen ? 2 : 1, parts, levels, above, below);
  label.height = above + 1;
  label.y = label.baseline + 1 - label.height;
  if (vertical) label.span = {label.y, label.y + label.height};
}

void MakePlotImage::makeRoomAtTheCorner(Layout& l) {
  // Where the axes meet, the lowest Y label reaches below the frame and the
  // first X label, centred under the frame's corner, reaches left of it:
  // large letters or a raised exponent bring the two together.  The X
  // labels and the title then stand lower, below the Y label, and the
  // frame's bottom rises as much; every tick keeps its label.
  l.xLabelDrop = 0;
  l.firstXLabelShift = 0;
  const TickLabel lowestY = yTickLabel(l, 0, l.bottom), firstX = xTickLabel(l, 0, l.left);
  const int drop = PlotLabelSpacing::dropToClear(boxOf(lowestY), boxOf(firstX), l.s);
  // Never a frame less than a pixel high (see drawFrameAndTicks).  A frame
  // that short has no room to give where the labels crowd: the first X
  // label moves right instead, clear of the Y label.
  if (drop > l.bottom - l.top - 1) {
    if (l.crowded && boxesMeet(lowestY, firstX))
      l.firstXLabelShift = PlotLabelSpacing::dropToClear(PlotLabelSpacing::across(boxOf(lowestY)),
                                                         PlotLabelSpacing::across(boxOf(firstX)), l.s);
    return;
  }
  l.xLabelDrop = drop;
  l.bottom -= l.xLabelDrop;
  l.height = l.bottom - l.top;
  plotBottom = l.bottom;
}

bool MakePlotImage::boxesMeet(const TickLabel& a, const TickLabel& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::vector<PlotLabelSpacing::Span> MakePlotImage::spansOf(const std::vector<TickLabel>& labels) {
  std::vector<PlotLabelSpacing::Span> spans;
  for (const TickLabel& label : labels) spans.push_back(label.span);
  return spans;
}

std::vector<MakePlotImage::TickLabel> MakePlotImage::keptLabels(const std::vector<TickLabel>& labels, int gap) {
  std::vector<TickLabel> kept;
  for (size_t i : PlotLabelSpacing::keptLabels(spansOf(labels), gap)) kept.push_back(labels[i]);
  return kept;
}

void MakePlotImage::drawTickLabels(FXDC& dc, Layout& l, const std::vector<TickLabel>& labels, int axis) {
  for (const TickLabel& label : labels) {
    if (label.powerOfTen) drawPowerOfTen(dc, l, label.value, label.x, label.baseline, false);
    else drawLabel(dc, l, label.text, label.x, label.baseline);
    drawnLabels.push_back({axis, label.text, label.x, label.y, label.width, label.height});
  }
}

std::vector<MakePlotImage::TickLabel> MakePlotImage::yTickLabels(const Layout& l) const {
  std::vector<TickLabel> labels;
  for (int i = 0; i <= scales.yDivisions; ++i) {
    const int y = yTickPixel(l, i);
    if (y < l.top - 1) break;
    labels.push_back(yTickLabel(l, i, y));
  }
  return labels;
}

std::vector<MakePlotImage::TickLabel> MakePlotImage::xTickLabels(const Layout& l) const {
  std::vector<TickLabel> labels;
  for (int i = 0; i <= scales.xDivisions; ++i) {
    const int x = xTickPixel(l, i);
    if (x >= l.right + 1) break;
    labels.push_back(xTickLabel(l, i, x));
  }
  return labels;
}

int MakePlotImage::yLabelsRight(const Layout& l) { return l.left - 5 * l.s; }

MakePlotImage::TickLabel MakePlotImage::yTickLabel(const Layout& l, int i, int y) const {
  const int s = l.s;
  TickLabel label;
  label.tick = y;
  label.value = i * scales.yStep + l.a;
  label.powerOfTen = scales.yLog && scales.options.logAxisWithBase10;
  label.baseline = y + l.h / 4;
  if (label.powerOfTen) {
    // "10" with the exponent raised beside it: a line and a half high.
    label.text = PlotScales::formatValue("%.0lf", label.value);
    label.width = l.normal->getTextWidth("10") + l.normal->getTextWidth(label.text);
    label.x = l.left - 5 * s - label.width;
    label.height = l.h * 3 / 2;
  } else {
    label.text = PlotScales::formatValue(l.yLabelFormat, label.value);
    label.width = l.normal->getTextWidth(label.text);
    label.x = l.left - 10 * s - label.width;
    label.height = l.h;
  }
  // Labels dealt over columns stand further left, column by column.
  label.x -= (i % l.yColumns) * l.columnPitch;
  label.y = label.baseline - label.height;
  label.span = {label.y, label.baseline};
  if (l.crowded) boxLetters(l, label, true);
  return label;
}

MakePlotImage::TickLabel MakePlotImage::xTickLabel(const Layout& l, int i, int x) const {
  const PlotOptions& o = scales.options;
  // Labels dealt over rows stand lower, row by row.
  const int labelY = l.bottom + 5 * l.s + l.h + l.xLabelDrop + (i % l.xRows) * l.rowPitch;
  TickLabel label;
  label.tick = x;
  label.value = (i * scales.xStep + scales.xMin) * l.xFactor;
  label.powerOfTen = scales.xLog && o.logAxisWithBase10;
  label.baseline = labelY;
  if (label.powerOfTen) {
    FXString parts[2] = {"10", PlotScales::formatValue("%.0lf", label.value)};
    const Level levels[2] = {GraphicsTextUtilities::NORMAL, GraphicsTextUtilities::SUPERSCRIPT};
    int sub = 0, sup = 0;
    label.text = parts[1];
    label.width = GraphicsTextUtilities::getEntireTextWidth(l.normal, l.small, 2, parts, levels, sub, sup);
    label.height = l.h * 3 / 2;
  } else {
    label.text = PlotScales::formatValue(l.xLabelFormat, label.value);
    if (o.useCommaInsteadOfDotForDecimalPoint) label.text.substitute('.', ',');
    label.width = l.normal->getTextWidth(label.text);
    label.height = l.h;
  }
  label.x = x - label.width / 2 + (i == 0 ? l.firstXLabelShift : 0);
  label.y = labelY - label.height;
  label.span = {label.x, label.x + label.width};
  if (l.crowded) boxLetters(l, label, false);
  return label;
}

std::vector<MakePlotImage::TickLabel> MakePlotImage::secondAxisTickLabels(const Layout& l) const {
  std::vector<TickLabel> labels;
  const double range = scales.xMax - scales.xMin;
  if (range == 0) return labels;
  const int yRight = yLabelsRight(l);
  // The labels that fall on the plot, from the coldest (rightmost) on.
  for (int i = 0; i < PlotScales::NUM_SECOND_AXIS_TEMPERATURES; ++i) {
    const double t = scales.secondAxisTemperatures[i];
    if (t <= PlotScales::NO_TEMPERATURE) break;
    const double absolute = TempConversion::getTempKorR(scales.secondAxisUnit, t);
    if (!(absolute > 0)) continue;
    const int x = pixel((1 / absolute - scales.xMin) * l.width / range + l.left);
    if (x < l.left || x > l.right) continue;
    TickLabel label;
    label.tick = x;
    label.value = t;
    label.text = PlotScales::formatValue("%.0lf", t);
    label.width = l.normal->getTextWidth(label.text);
    label.height = l.h;
    label.x = x - label.width / 2;
    // Over a crowded plot a label at the hot end moves right of the Y
    // labels (starting at its tick at most), so that the two need not stand
    // one above the other.
    if (l.crowded) label.x = FXMIN(FXMAX(label.x, yRight + l.s), x);
    label.baseline = l.top - l.secondAxisLabelDrop;
    label.y = label.baseline - label.height;
    label.span = {label.x, label.x + label.width};
    if (l.crowded) boxLetters(l, label, false);
    labels.push_back(label);
  }
  // Every k-th label, with the same k all along, so that the labels keep
  // even steps where the hot end crowds them together; the hottest too.
  return keptLabels(labels, l.normal->getTextWidth("0"));
}
