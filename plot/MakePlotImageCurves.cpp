// Drawing the curves, their dashes and dots, the necking mark, the current
// point and the note box of a plot.
#include <cmath>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "plot/MakePlotImage.h"
#include "plot/MakePlotImageLayout.h"

namespace {

using Level = GraphicsTextUtilities::TEXT_POSITION;

using PlotPixels::pixel;

// At or above this the plotted curve has no necking point.
constexpr double NO_NECKING = 5e9;
// Arms of the necking cross, in pixels at every scale.
constexpr int NECKING_ARM = 10;
// This width and the dot diameter below are multiplied by the scale where they are used, so at
// scale 8 both become 80 pixels.
constexpr int HIGHLIGHTED_WIDTH = 10;
constexpr int DOT_DIAMETER = 10;

// Runs of joined segments go to the server as one polyline each, which
// also joins thick lines cleanly.
struct Polyline {
  std::vector<FXPoint> points;
  // A segment that doesn't start where the last one ended first sends the pending run, so separate
  // runs are never joined by a stray line.
  void add(FXDC& dc, int x1, int y1, int x2, int y2) {
    if (!points.empty() && (points.back().x != x1 || points.back().y != y1)) flush(dc);
    if (points.empty()) points.push_back(FXPoint{(FXshort)x1, (FXshort)y1});
    points.push_back(FXPoint{(FXshort)x2, (FXshort)y2});
  }
  // The run takes the foreground and line width the DC has at this moment, so flush before
  // changing either. A lone point is dropped without drawing.
  void flush(FXDC& dc) {
    if (points.size() > 1) dc.drawLines(points.data(), (FXuint)points.size());
    points.clear();
  }
};

}  // namespace

// The arc call takes the top left corner of the bounding square, hence the half diameter taken off
// the centre. Angles are in 64ths of a degree.
void MakePlotImage::fillCircle(FXDC& dc, int x, int y, int diameter) {
  dc.fillArc(x - diameter / 2, y - diameter / 2, diameter, diameter, 0, 360 * 64);
}

// Must run before drawCurrentPoints, which reads the point index set here for one-point curves. It
// leaves the line width of the last curve on the DC, and the caller restores it.
void MakePlotImage::drawCurves(FXDC& dc, Layout& l) {
  const PlotOptions& o = scales.options;
  const int s = l.s;
  dc.setLineStyle(LINE_SOLID);
  dc.setLineWidth(l.curveWidth);
  // Measured from the left edge of the frame, not of the image, so l.left is taken off the segment
  // ends when they are compared with it.
  const int necking = pixel((o.trueStrainAtOnsetOfNecking - scales.xMin) / l.xPerPixel);
  // Starting as true switches the mark off. The flag is shared by the curves, so only the first
  // one to reach the necking strain gets a cross.
  bool neckingDrawn = !(o.drawTrueStrainAtOnsetOfNeckingMarkOnPlot && o.trueStrainAtOnsetOfNecking < NO_NECKING);
  for (PlotScales::Curve& c : scales.curves) {
    FXColor color = dataLineColor;
    bool dashed = false;
    int dashType = SOLID;
    if (scales.multiCurve) {
      int widthIndex = 1;
      getPlotLineStyle(l.background, c.curveIndex, color, widthIndex, dashed, dashType);
      int width = s * PlotOptions::LINE_THICKNESSES[widthIndex];
      if (c.drawPoints && c.drawLine) width = HIGHLIGHTED_WIDTH * s;
      dc.setLineWidth(width);
    }
    dc.setForeground(color);
    // One point makes no segment. Its index is handed to drawCurrentPoints, which draws the dot.
    if (c.firstDrawnIndex == c.lastIndex) {
      scales.currentPointIndex = c.lastIndex;
      continue;
    }
    if (c.lastIndex < c.firstDrawnIndex) continue;
    const int dashLength = dashType == SHORT_DASHES ? shortDashLength : longDashLength;
    const bool dashing = dashed && !c.drawPoints;
    double dashSum = 0;
    bool inGap = false;
    Polyline line;
    std::vector<FXPoint> dots;
    auto px = [&](FXlong j) { return l.left + pixel((c.plottedX[j] - scales.xMin) / l.xPerPixel); };
    auto py = [&](FXlong j) {
      // On an inverted axis l.a and l.b are absolute values, so the data must lose its sign too
      // before it is scaled.
      const double v = l.inverted ? std::fabs(c.plottedY[j]) : c.plottedY[j];
      return l.bottom - pixel((v - l.a) / l.yPerPixel);
    };
    auto inside = [&](int x, int y) { return x >= l.left && x <= l.right && y >= l.top && y <= l.bottom; };
    for (FXlong j = c.firstDrawnIndex; j < c.lastIndex; ++j) {
      const int x1 = px(j), y1 = py(j), x2 = px(j + 1), y2 = py(j + 1);
      if (dashing) {
        // Dash length is counted in pixels along the curve and changes over only at data points.
        // With a length of 20 and segments of 8 pixels the sums are 8, 16 and 24, so the third
        // segment opens the gap and the surplus 4 is dropped.
        dashSum += std::hypot((double)(x2 - x1), (double)(y2 - y1));
        if (dashSum >= dashLength) {
          // The pending run belongs to the old colour and must go out before the foreground
          // changes.
          line.flush(dc);
          inGap = !inGap;
          dc.setForeground(inGap ? l.background : color);
          dashSum = 0;
        }
      }
      // With user limits, a segment with either end outside the frame is left out whole, not cut
      // at the edge.
      const bool drawn = c.drawLine && (!scales.userLimitsSet || (inside(x1, y1) && inside(x2, y2)));
      if (drawn) line.add(dc, x1, y1, x2, y2);
      else line.flush(dc);
      // Both ends count as a hit, so a strain exactly on a data point matches two neighbouring
      // segments; neckingDrawn stops the second cross. The test needs x1 to be no greater than x2.
      if (!neckingDrawn && necking >= x1 - l.left && necking <= x2 - l.left) {
        line.flush(dc);
        dc.setForeground(l.foreground);
        // The cross is stretched over the segment: each stroke runs from 10 pixels before its
        // start to 10 pixels past its end.
        dc.drawLine(x1 - NECKING_ARM, y1 + NECKING_ARM, x2 + NECKING_ARM, y2 - NECKING_ARM);
        dc.drawLine(x1 - NECKING_ARM, y1 - NECKING_ARM, x2 + NECKING_ARM, y2 + NECKING_ARM);
        dc.setForeground(inGap ? l.background : color);
        neckingDrawn = true;
      }
      if (c.drawPoints) {
        // Each segment gives its start and the last one also its end, so no shared point is stored
        // twice. The dots wait until the line is finished, so that they lie on top of it.
        dots.push_back(FXPoint{(FXshort)x1, (FXshort)y1});
        if (j + 1 == c.lastIndex) dots.push_back(FXPoint{(FXshort)x2, (FXshort)y2});
      }
    }
    line.flush(dc);
    // A dashed curve may have ended in a gap, with the background still set as foreground.
    dc.setForeground(color);
    for (const FXPoint& p : dots) fillCircle(dc, p.x, p.y, DOT_DIAMETER * s);
  }
}

void MakePlotImage::drawCurrentPoints(FXDC& dc, Layout& l) {
  const PlotOptions& o = scales.options;
  const FXlong current = scales.currentPointIndex;
  const bool asked = o.showDataPointValuesInPlot && o.showCurrentPointSymbol && current >= 0;
  // A plot of several curves goes on if one of them is a single point, or if the symbol is asked
  // for and raw points were added. A plot of one curve needs only the request.
  if (scales.multiCurve ? !(scales.hasSinglePointCurve || (asked && o.rawDataPointsAdded)) : !asked) return;
  if (current < 0) return;
  for (const PlotScales::Curve& c : scales.curves) {
    // The one index serves all curves, so those too short for it, or not drawn at that index, are
    // passed over.
    if (c.numPoints <= current || current > c.lastIndex || current < c.firstDrawnIndex) continue;
    const bool onePoint = c.numPoints == 1;
    FXColor color = l.foreground;
    int diameter = DOT_DIAMETER * l.s;
    if (scales.multiCurve) {
      if (onePoint) {
        int widthIndex, dashType;
        bool dashed;
        getPlotLineStyle(l.background, c.curveIndex, color, widthIndex, dashed, dashType);
        if (c.drawPoints) diameter *= 2;
      } else if (!(o.rawDataPointsAdded && !c.drawPoints)) {
        // Among several curves, a longer one gets the symbol only when raw points were added and
        // it doesn't already show its own dots.
        continue;
      }
    } else if (onePoint) {
      color = dataLineColor;
    }
    const double v = l.inverted ? std::fabs(c.plottedY[current]) : c.plottedY[current];
    const int x = l.left + pixel((c.plottedX[current] - scales.xMin) / l.xPerPixel);
    const int y = l.bottom - pixel((v - l.a) / l.yPerPixel);
    dc.setForeground(color);
    fillCircle(dc, x, y, diameter);
  }
}

// Counts data points, edges included, with the same pixel mapping as drawCurves. A line that
// crosses the box between two points adds nothing to the count.
int MakePlotImage::curvePointsInside(Layout& l, int x0, int y0, int x1, int y1) const {
  int n = 0;
  for (const PlotScales::Curve& c : scales.curves)
    for (FXlong j = c.firstDrawnIndex; j <= c.lastIndex && j < c.numPoints; ++j) {
      const double v = l.inverted ? std::fabs(c.plottedY[j]) : c.plottedY[j];
      const int x = l.left + pixel((c.plottedX[j] - scales.xMin) / l.xPerPixel);
      const int y = l.bottom - pixel((v - l.a) / l.yPerPixel);
      if (x >= x0 && x <= x1 && y >= y0 && y <= y1) ++n;
    }
  return n;
}

void MakePlotImage::drawNote(FXDC& dc, Layout& l) {
  const PlotOptions& o = scales.options;
  int position = o.plotNotePosition;
  // prepareColors normally turns the automatic position into a corner first; one still automatic
  // here draws no note.
  if (o.plotNote.empty() || position == PlotOptions::NOTE_NONE || position == PlotOptions::NOTE_AUTOMATIC) return;
  if (scales.multiCurve && !(o.showDataPointValuesInPlot && o.showCurrentPointSymbol && o.rawDataPointsAdded))
    return;
  const int s = l.s;
  FXString parts[MAX_TITLE_PARTS];
  Level levels[MAX_TITLE_PARTS];
  int count = 0;
  parsePlotNoteString(scales.equationType == 6, DefinePropNames::isPropTemperatureDependent(scales.property),
                      "  " + o.plotNote + "  ", count, parts, levels);
  int sub = 0, sup = 0;
  // The box is as wide as the parts drawn in it, degree signs included.
  const int width = GraphicsTextUtilities::getEntireTextWidth(l.normal, l.small, count, parts, levels, sub, sup);
  // Gives the left end of the text and its baseline. The box runs from 3/4 of l.h above the
  // baseline to 1/4 below: with l.h 20 and scale 1, an upper note has its baseline 20 below the
  // frame top and its box from 5 to 25.
  auto place = [&](int where, int& x, int& y) {
    const bool leftSide = where == PlotOptions::NOTE_UPPER_LEFT || where == PlotOptions::NOTE_LOWER_LEFT;
    const bool upper = where == PlotOptions::NOTE_UPPER_LEFT || where == PlotOptions::NOTE_UPPER_RIGHT;
    x = leftSide ? l.left + 10 * s : l.right - width - 10 * s;
    y = upper ? l.top + 5 * s + l.h * 3 / 4 : l.bottom - l.h / 2;
  };
  int x, y;
  place(position, x, y);
  if (noteAutomatic) {
    // The note goes to the corner for the property unless the curves run
    // there; then to the corner they leave freest.
    int fewest = curvePointsInside(l, x, y - l.h * 3 / 4, x + width, y + l.h / 4);
    // The loop needs the corner constants to be consecutive. It stops at the first empty corner,
    // and on a tie the earlier choice stays.
    for (int where = PlotOptions::NOTE_UPPER_LEFT; where <= PlotOptions::NOTE_LOWER_LEFT && fewest > 0; ++where) {
      int cx, cy;
      place(where, cx, cy);
      const int n = curvePointsInside(l, cx, cy - l.h * 3 / 4, cx + width, cy + l.h / 4);
      if (n < fewest) {
        fewest = n;
        position = where;
        x = cx;
        y = cy;
      }
    }
  }
  dc.setForeground(l.background);
  dc.fillRectangle(x, y - l.h * 3 / 4, width, l.h);
  dc.setForeground(l.foreground);
  GraphicsTextUtilities::drawText(dc, l.normal, l.small, count, parts, levels, x, y);
  dc.setFont(l.normal);
  for (int i = 0; i < count; ++i) drawnNote += parts[i];
}
