// The tick labels of a plot: each built in one place for the layout and the
// drawing, thinned along an axis where they crowd, and kept apart where the
// axes meet.
#include <vector>

#include "plot/MakePlotImage.h"
#include "plot/MakePlotImageLayout.h"
#include "plot/PlotLabelSpacing.h"

namespace {
using Level = GraphicsTextUtilities::TEXT_POSITION;
}  // namespace

void MakePlotImage::makeRoomAtTheCorner(Layout& l) {
  // Where the axes meet, the lowest Y label reaches below the frame and the
  // first X label, centred under the frame's corner, reaches left of it:
  // large letters or a raised exponent bring the two together.  The X
  // labels and the title then stand lower, below the Y label, and the
  // frame's bottom rises as much; every tick keeps its label.
  const TickLabel lowestY = yTickLabel(l, 0, l.bottom), firstX = xTickLabel(l, 0, l.left);
  const int drop = PlotLabelSpacing::dropToClear({lowestY.x, lowestY.y, lowestY.width, lowestY.height},
                                                 {firstX.x, firstX.y, firstX.width, firstX.height}, l.s);
  // Never a frame less than a pixel high (see drawFrameAndTicks).
  if (drop > l.bottom - l.top - 1) return;
  l.xLabelDrop = drop;
  l.bottom -= l.xLabelDrop;
  l.height = l.bottom - l.top;
  plotBottom = l.bottom;
}

bool MakePlotImage::boxesMeet(const TickLabel& a, const TickLabel& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::vector<MakePlotImage::TickLabel> MakePlotImage::everyFittingLabel(const std::vector<TickLabel>& labels,
                                                                       int gap) {
  std::vector<PlotLabelSpacing::Span> spans;
  for (const TickLabel& label : labels) spans.push_back(label.span);
  const size_t k = PlotLabelSpacing::labelStep(spans, gap);
  std::vector<TickLabel> kept;
  for (size_t i = 0; i < labels.size(); i += k) kept.push_back(labels[i]);
  return kept;
}

void MakePlotImage::drawTickLabels(FXDC& dc, Layout& l, const std::vector<TickLabel>& labels, int axis) {
  for (const TickLabel& label : labels) {
    if (label.powerOfTen) drawPowerOfTen(dc, l, label.value, label.x, label.baseline, false);
    else drawLabel(dc, l, label.text, label.x, label.baseline);
    drawnLabels.push_back({axis, label.text, label.x, label.y, label.width, label.height});
  }
}

MakePlotImage::TickLabel MakePlotImage::yTickLabel(const Layout& l, int i, int y) const {
  const int s = l.s;
  TickLabel label;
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
  label.y = label.baseline - label.height;
  label.span = {label.y, label.baseline};
  return label;
}

MakePlotImage::TickLabel MakePlotImage::xTickLabel(const Layout& l, int i, int x) const {
  const PlotOptions& o = scales.options;
  const int labelY = l.bottom + 5 * l.s + l.h + l.xLabelDrop;
  TickLabel label;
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
  label.x = x - label.width / 2;
  label.y = labelY - label.height;
  label.span = {label.x, label.x + label.width};
  return label;
}
