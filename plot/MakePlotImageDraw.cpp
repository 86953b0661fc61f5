// Drawing a plot into an off-screen image: layout from the font, frame,
// ticks, grid and labels, titles, markers, curves, current point and note.
#include <cmath>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitsNamesEnums.h"
#include "plot/MakePlotImage.h"
#include "plot/MakePlotImageLayout.h"
#include "widgets/FallbackFont.h"

namespace {

using Level = GraphicsTextUtilities::TEXT_POSITION;

using PlotPixels::pixel;

// An index outside the table falls back to entry 1 instead of reading past the array.
int lineThickness(int index) {
  if (index < 0 || index >= PlotOptions::NUM_LINE_THICKNESSES) index = 1;
  return PlotOptions::LINE_THICKNESSES[index];
}

// Equation type of Larson-Miller master curves.
constexpr int EQN_LMP = 6;

}  // namespace


// Settles the colours and the note corner before a draw. It writes corrected values back into the
// shared options, so later draws see them too.
void MakePlotImage::prepareColors(FXColor& background, FXColor& foreground) {
  getPlotColors(background, foreground);
  PlotOptions& o = scales.options;
  if (o.plotLineColor > 8 || o.plotLineColor < 0) o.plotLineColor = 0;
  dataLineColor = o.blackAndWhitePlot ? foreground : PlotOptions::PLOT_LINE_COLORS[o.plotLineColor];
  // The request must be remembered before the next line replaces it with a real corner. On later
  // calls the option already holds that corner, and only this flag tells drawNote that it may
  // still move the note.
  if (o.plotNotePosition == PlotOptions::NOTE_AUTOMATIC) noteAutomatic = true;
  o.plotNotePosition = resolvedNotePosition();
}

// Draws with the font and titles already held by this object; the longer overload below does the
// work and copies the result to the canvas.
void MakePlotImage::makePlot(FXDrawable* canvas, int scale) {
  if (!canvas) return;
  FXColor background, foreground;
  prepareColors(background, foreground);
  makePlot(canvas, scale, font, background, foreground, dataLineColor, scales.xLog, scales.yLog, scales.xTitle,
           scales.shownYTitle);
}

// Fills only the off-screen image, at a size given by the caller, so no canvas is needed.
void MakePlotImage::renderImage(int width, int height, int scale) {
  FXColor background, foreground;
  prepareColors(background, foreground);
  drawPlot(width, height, scale, background, foreground);
}

// Picks a corner by property number, with the upper right for numbers in neither list. An explicit
// position is returned unchanged, so resolving twice does no harm.
int MakePlotImage::resolvedNotePosition() const {
  const int position = scales.options.plotNotePosition;
  if (position != PlotOptions::NOTE_AUTOMATIC) return position;
  static const int UPPER_LEFT[] = {0, 1, 2, 8, 9, 16, 17, 18, 19, 20, 23, 25, 28, 31, 39, 40, 42, 43, 44, 51};
  static const int LOWER_RIGHT[] = {4, 12, 35, 36, 49};
  for (int p : UPPER_LEFT)
    if (p == scales.property) return PlotOptions::NOTE_UPPER_LEFT;
  for (int p : LOWER_RIGHT)
    if (p == scales.property) return PlotOptions::NOTE_LOWER_RIGHT;
  return PlotOptions::NOTE_UPPER_RIGHT;
}

// Stores the font, line colour and titles in the object, since drawPlot and its helpers read them
// from there. They stay in force for later draws.
void MakePlotImage::makePlot(FXDrawable* canvas, int scale, FXFont* plotFont, FXColor background,
                             FXColor foreground, FXColor lineColor, bool, bool, const FXString& xTitle,
                             const FXString& yTitle) {
  if (!canvas) return;
  if (!scales.hasCurves()) {
    blank(canvas);
    return;
  }
  font = plotFont;
  dataLineColor = lineColor;
  scales.xTitle = xTitle;
  scales.shownYTitle = yTitle;
  drawPlot(canvas->getWidth(), canvas->getHeight(), scale, background, foreground);
  // A canvas without a server window has no id and can't be drawn on. The image is still made and
  // kept.
  if (image && canvas->id()) {
    FXDCWindow dc(canvas);
    dc.drawImage(image, 0, 0);
  }
}

// The order here matters: limits, then image and fonts, then measuring, then drawing from back to
// front. plotMade becomes true only at the end, so after an early return it reads false and the
// label and note records are empty.
void MakePlotImage::drawPlot(int width, int height, int s, FXColor background, FXColor foreground) {
  plotMade = false;
  drawnLabels.clear();
  drawnNote = FXString();
  if (!scales.hasCurves() || !font || !app || width < 1 || height < 1) return;
  Layout l;
  l.s = s < 1 ? 1 : s;
  l.background = background;
  l.foreground = foreground;
  l.lineColor = dataLineColor;
  // The limits and formats read below must come after this call.
  scales.setUpPlot();
  PlotOptions& o = scales.options;
  l.a = scales.yMin;
  l.b = scales.yMax;
  l.yLabelFormat = scales.yFormat;
  // Inversion holds only on a linear axis with neither limit above zero; otherwise the option
  // itself is switched off. With limits -500 and 0, l.a becomes 0 and l.b 500, and the minus sign
  // in the format makes the label read -500 again.
  if (o.invertedYaxisScale) {
    if (scales.yLog || scales.yMin > 0 || scales.yMax > 0) {
      o.invertedYaxisScale = false;
    } else {
      l.inverted = true;
      l.a = std::fabs(scales.yMax);
      l.b = std::fabs(scales.yMin);
      l.yLabelFormat = "-" + scales.yFormat;
    }
  }
  // The object owns the image, so a pointer taken from it earlier is dead after this.
  delete image;
  // No client-side pixel buffer: the drawing goes straight to the server
  // image, which at 8x is large enough already.
  image = new FXImage(app, nullptr, 0, width, height);
  // The image needs its server side before a DC can be opened on it.
  image->create();
  FXFontDesc desc;
  font->getFontDesc(desc);
  desc.size = (FXushort)GraphicsTextUtilities::getSubscriptSuperFontSize(desc.size);
  l.normal = font;
  // The small font belongs to this call and is deleted at the end, whereas l.normal only borrows
  // the member font.
  l.small = FallbackFont::make(app, desc);
  {
    // The inner block closes the DC before the small font it may have used is deleted.
    FXDCWindow dc(image);
    l.curveWidth = l.s * lineThickness(o.plotLineThickness);
    dc.setLineWidth(l.curveWidth);
    dc.setForeground(background);
    dc.fillRectangle(0, 0, width, height);
    dc.setFont(font);
    // Everything drawn below takes its place from the layout, so measuring comes before the first
    // line of the frame.
    measure(l, width, height);
    dc.setForeground(foreground);
    dc.drawLine(l.left, l.top, l.right, l.top);
    dc.drawLine(l.right, l.top, l.right, l.bottom);
    dc.drawLine(l.right, l.bottom, l.left, l.bottom);
    dc.drawLine(l.left, l.bottom, l.left, l.top);
    drawTitles(dc, l);
    drawFrameAndTicks(dc, l);
    // The note box goes under the curves: it may blank the grid, never the data.
    drawNote(dc, l);
    drawCurves(dc, l);
    // drawCurves may have left the width of its last curve on the DC.
    dc.setLineWidth(l.curveWidth);
    dc.setLineStyle(LINE_SOLID);
    // Comes after the curves so that the symbol lies on top, and because drawCurves may have just
    // set the current point index.
    drawCurrentPoints(dc, l);
  }
  delete l.small;
  plotMade = true;
}

// Each step needs the one before it: the frame is fitted around the text sizes, and the tick
// labels are placed along the finished frame.
void MakePlotImage::measure(Layout& l, int width, int height) {
  measureTexts(l);
  placeFrame(l, width, height);
  placeTickLabels(l, width, height);
}

// Collects the titles, label formats and text sizes that placeFrame needs. Nothing is drawn, and
// no position in the image is fixed yet.
void MakePlotImage::measureTexts(Layout& l) {
  const PlotOptions& o = scales.options;
  const int s = l.s;
  FXFont* f = l.normal;
  l.yTitle = scales.shownYTitle;
  // Without powers of ten as labels, a log axis shows plain exponents, so the title has to say
  // that it is a logarithm.
  if (scales.yLog && !o.logAxisWithBase10) l.yTitle = "Log(" + l.yTitle + ")";
  l.xTitle = scales.xTitle;
  if (DefinePropNames::isPropX_Strain(scales.property) && o.include_mm_mm_in_SSC_plots) l.xTitle += " (mm/mm)";
  l.xFactor = 1;
  if (scales.xLog && !o.logAxisWithBase10) {
    l.xTitle = "Log(" + l.xTitle + ")";
  } else if (scales.isArrhenius()) {
    // Reciprocal temperatures are too small to label well: 500 K gives 0.002, which is shown as 2.
    // The factor applies to labels and title, while the plotted values stay as they are.
    l.xFactor = 1000;
    getAxisLabelForArrheniusPlots(l.xFactor, l.xTitle, l.secondAxis, l.secondAxisTitle);
    // The temperature labels stand clear above the top label of the Y axis,
    // which a label at the hot end reaches into.
    // (a label "10" with its exponent raised stands a line and a half high).
    const int line = f->getTextHeight("0");
    const int topYLabelRise = scales.yLog && o.logAxisWithBase10 ? line * 5 / 4 : line * 3 / 4;
    // With a line height of 20 and scale 1, a power of ten label gives 25 + 5 + 2 = 32 pixels and
    // a plain one 15 + 5 + 2 = 22. The first argument is the least drop allowed.
    l.usualSecondAxisLabelDrop = FXMAX(10 * s, topYLabelRise + line / 4 + 2 * s);
    l.secondAxisLabelDrop = l.usualSecondAxisLabelDrop;
  } else if (scales.equationType == EQN_LMP) {
    l.xTitle = getPLotLMPLabel();
    l.extraBottom = f->getTextHeight("0") / 6;
  }
  // The marker temperature must be in the unit of the axis, which is read from the end of the
  // title; 20 C, 68 F, 527 R and 293 K are about the same temperature. A title with none of these
  // marks counts as K.
  if (l.xTitle.find("C)") >= 0) l.roomTemperature = 20;
  else if (l.xTitle.find("F)") >= 0) l.roomTemperature = 68;
  else if (l.xTitle.find("R)") >= 0) l.roomTemperature = 527;
  else l.roomTemperature = 293;

  const FXString la = PlotScales::formatValue(l.yLabelFormat, l.a), lb = PlotScales::formatValue(l.yLabelFormat, l.b);
  const int W = FXMAX(f->getTextWidth(la), f->getTextWidth(lb));
  l.h = f->getTextHeight(lb);
  // On a power of ten axis the formatted limits give only the exponent, so the width of the "10"
  // in front is added.
  l.yLabelRoom = W + (scales.yLog && o.logAxisWithBase10 ? f->getTextWidth("10") : 0);
  l.xEndRoom = scales.xLog ? f->getTextWidth("000") : 0;
  l.xLabelFormat = scales.redefineTheXaxisFormat(l.xFactor);
  // An empty result means that no special format is needed and the normal one holds.
  if (l.xLabelFormat.empty()) l.xLabelFormat = scales.xFormat;
  // The widest end label (a negative minimum may be the wider one) sets
  // how many ticks fit.
  l.xLabelWidth = FXMAX(f->getTextWidth(PlotScales::formatValue(l.xLabelFormat, scales.xMax * l.xFactor)),
                        f->getTextWidth(PlotScales::formatValue(l.xLabelFormat, scales.xMin * l.xFactor)));
  // placeFrame divides by this width.
  if (l.xLabelWidth < 1) l.xLabelWidth = 1;
}

// Fits the frame between the labels and titles, then derives the tick count and the scales. Extra
// label columns, extra rows and the crowded state in the layout move the edges, so the frame must
// be placed again if these change.
void MakePlotImage::placeFrame(Layout& l, int width, int height) {
  const int s = l.s;
  FXFont* f = l.normal;
  const int w = l.xLabelWidth;
  // The last X label is centred on its tick and reaches half its width past the frame; three
  // quarters are kept free for it.
  l.right = width - l.xEndRoom - w * 3 / 4;
  // The Y title is turned on its side, so its text height is what it takes up across the image.
  l.left = f->getTextHeight(l.yTitle) + l.yLabelRoom + 5 * s + 20 * s + (l.yColumns - 1) * l.columnPitch;
  // The first X label is centred under the frame's left edge: a long one
  // (limits of fifteen digits) would start off the picture and lose its
  // minus sign.
  l.left = FXMAX(l.left, w / 2 + 2 * s);
  // A window too small for the labels still gets a plot one pixel across,
  // never a negative or empty one that the scales would divide by.
  if (l.right <= l.left) l.right = l.left + 1;
  l.width = l.right - l.left;
  if (l.secondAxis) {
    if (l.crowded) l.secondAxisLabelDrop = crowdedSecondAxisLabelDrop(l);
    l.extraTop = f->getTextHeight(l.secondAxisTitle) + 5 * s + l.secondAxisLabelDrop;
  }
  l.top = l.h + (l.secondAxis ? l.extraTop : 0);
  l.bottom = height - 2 * l.h - 5 * s - 10 * s - l.extraBottom - (l.xRows - 1) * l.rowPitch;
  // As with the width, a very low window still leaves a plot one pixel high, which keeps the
  // divisor for l.yPerPixel above zero.
  if (l.bottom <= l.top) l.bottom = l.top + 1;
  l.height = l.bottom - l.top;
  plotLeft = l.left;
  plotRight = l.right;
  plotBottom = l.bottom;
  plotTop = l.top;
  // Starts from the number of labels that fit side by side, less one: a frame 600 pixels wide with
  // labels of 60 gives 9. getNumXTicks works from this value, so it must be set first.
  scales.xDivisions = l.width / w - 1;
  scales.getNumXTicks();
  // The format is asked for again because the ticks have been settled since measureTexts chose
  // one.
  l.xLabelFormat = scales.redefineTheXaxisFormat(l.xFactor);
  if (l.xLabelFormat.empty()) l.xLabelFormat = scales.xFormat;
  makeRoomAtTheCorner(l);
  // Taken only after the corner has been dealt with, from the width and height as they then stand.
  l.xPerPixel = (scales.xMax - scales.xMin) / l.width;
  l.yPerPixel = (l.b - l.a) / l.height;
  // Equal limits give zero, and broken ones infinity or NaN. A scale of 1 keeps the later
  // divisions finite.
  if (!(l.xPerPixel != 0) || !std::isfinite(l.xPerPixel)) l.xPerPixel = 1;
  if (!(l.yPerPixel != 0) || !std::isfinite(l.yPerPixel)) l.yPerPixel = 1;
}

void MakePlotImage::drawLabel(FXDC& dc, Layout&, const FXString& text, int x, int y) {
  FXString label = text;
  if (scales.options.useCommaInsteadOfDotForDecimalPoint) label.substitute('.', ',');
  // A tiny negative value, or zero in the inverted format, comes out as "-0".
  if (label == "-0") label = "0";
  dc.drawText(x, y, FoxCompat::drawableText(label));
}

// The exponent is rounded to a whole number, so -0.3 would print as "-0" and is turned into "0".
// For a centred label x is the middle, otherwise the left end.
void MakePlotImage::drawPowerOfTen(FXDC& dc, Layout& l, double exponent, int x, int y, bool centred) {
  FXString parts[2] = {"10", PlotScales::formatValue("%.0lf", exponent)};
  if (parts[1] == "-0") parts[1] = "0";
  const Level levels[2] = {GraphicsTextUtilities::NORMAL, GraphicsTextUtilities::SUPERSCRIPT};
  if (centred) {
    int sub = 0, sup = 0;
    x -= GraphicsTextUtilities::getEntireTextWidth(l.normal, l.small, 2, parts, levels, sub, sup) / 2;
  }
  GraphicsTextUtilities::drawText(dc, l.normal, l.small, 2, parts, levels, x, y);
  // The exponent is set in the small font, so the normal one is put back for the next text.
  dc.setFont(l.normal);
}

void MakePlotImage::drawFrameAndTicks(FXDC& dc, Layout& l) {
  const PlotOptions& o = scales.options;
  const int s = l.s;
  // A solid grid, or none, needs one pass. A dashed grid takes two: short marks first, then lines
  // across the plot.
  int passes = 1;
  bool fullLines = false;
  if (o.showPlotGridLines) {
    dc.setLineWidth(s);
    if (o.dashedGridLines) {
      // Dash and gap grow with the scale, so the pattern keeps its look: 4 pixels each at scale 1
      // and 32 at scale 8.
      const FXchar dashes[2] = {(FXchar)(4 * s), (FXchar)(4 * s)};
      dc.setDashes(0, dashes, 2);
      dc.setLineStyle(LINE_ONOFF_DASH);
      passes = 2;
    } else {
      fullLines = true;
    }
  }
  // Tick marks, then grid lines over them; the labels go on once, after
  // the last pass, since antialiased text drawn twice turns bold.
  for (int pass = 0; pass < passes; ++pass) {
    const bool full = fullLines || pass == 1;
    drawYTicks(dc, l, full);
    drawXTicks(dc, l, full);
  }
  dc.setLineStyle(LINE_SOLID);
  drawTickLabels(dc, l, l.yLabels, 1);
  drawTickLabels(dc, l, l.xLabels, 0);
  dc.setLineWidth(s);
  if (l.secondAxis) drawSecondAxis(dc, l);
  // Room temperature in plotted units: on a log axis its logarithm, on an
  // Arrhenius axis (titled in K or R) its reciprocal.
  double room = l.roomTemperature;
  // The marker must be in the units of the plotted X values: 293 becomes about 2.467 on a log axis
  // and about 0.00341 on an Arrhenius axis.
  if (scales.xLog) room = std::log10(room);
  else if (scales.isArrhenius()) room = 1 / room;
  if (DefinePropNames::isPropTemperatureDependent(scales.property) && o.showRoomTempMarker && scales.xMin < room &&
      room < scales.xMax) {
    dc.setLineStyle(LINE_ONOFF_DASH);
    // Among dashed grid lines, the marker stands out only by its double width.
    if (o.showPlotGridLines && o.dashedGridLines) dc.setLineWidth(2 * s);
    const int x = l.left + pixel((room - scales.xMin) / l.xPerPixel);
    dc.drawLine(x, l.bottom, x, l.top);
    dc.setLineWidth(s);
    dc.setLineStyle(LINE_SOLID);
  }
}

// Multiplies the step by the index before rounding once, so rounding errors don't add up from tick
// to tick. xTickPixel does the same along the other axis.
int MakePlotImage::yTickPixel(const Layout& l, int i) const { return l.bottom - pixel(i * scales.yStep / l.yPerPixel); }

int MakePlotImage::xTickPixel(const Layout& l, int i) const { return l.left + pixel(i * scales.xStep / l.xPerPixel); }

void MakePlotImage::drawYTicks(FXDC& dc, Layout& l, bool full) {
  const PlotOptions& o = scales.options;
  const int s = l.s;
  const double step = scales.yStep;
  for (int i = 0; i <= scales.yDivisions; ++i) {
    const int y = yTickPixel(l, i);
    // One pixel of slack lets a top tick that was rounded just above the frame still be drawn.
    if (y < l.top - 1) break;
    // The last division gets only its mark, even when the grid is on.
    const bool tickOnly = !full || i == scales.yDivisions;
    dc.drawLine(tickOnly ? l.left : l.right, y, l.left - 5 * s, y);
  }
  // Minor lines of each decade on a logarithmic axis.
  if (scales.yLog && std::fabs(step - 1) < 0.001) {
    const int start = full && o.drawLogGridLinesInsidePlot ? l.right : l.left;
    for (int i = 0; i < scales.yDivisions; ++i)
      for (int k = 2; k <= 9; ++k) {
        const int y = l.bottom - pixel(i * step / l.yPerPixel) -
                      pixel(std::log10((double)k) * l.height / scales.yDivisions);
        if (y < l.top) break;
        dc.drawLine(start, y, l.left - 5 * s, y);
      }
  }
}

void MakePlotImage::drawXTicks(FXDC& dc, Layout& l, bool full) {
  const PlotOptions& o = scales.options;
  const int s = l.s;
  const double step = scales.xStep;
  for (int i = 0; i <= scales.xDivisions; ++i) {
    const int x = xTickPixel(l, i);
    if (x >= l.right + 1) break;
    const bool tickOnly = !full || i == scales.xDivisions;
    dc.drawLine(x, tickOnly ? l.bottom : l.top, x, l.bottom + 5 * s);
  }
  if (scales.xLog && std::fabs(step - 1) < 0.001 && scales.xDivisions >= 1) {
    const int start = o.drawLogGridLinesInsidePlot ? (full ? l.top : l.bottom) : l.bottom;
    for (int i = 0; i < scales.xDivisions; ++i)
      for (int k = 2; k <= 9; ++k) {
        const int x = l.left + pixel(i * step / l.xPerPixel) +
                      pixel(std::log10((double)k) * l.width / scales.xDivisions);
        // Within a decade the positions only grow, so the rest of it can be skipped once one
        // passes the frame.
        if (x > l.right) break;
        dc.drawLine(x, start, x, l.bottom + 5 * s);
      }
  }
}

// The title stands on a baseline l.h below the image top. The box covers the real reach of its
// parts, raised ones included, and is centred on the frame.
PlotLabelSpacing::Box MakePlotImage::secondAxisTitleBox(const Layout& l) const {
  FXString parts[MAX_TITLE_PARTS];
  Level levels[MAX_TITLE_PARTS];
  int count = 0, sub = 0, sup = 0;
  parseXaxisTemperatureLabelString(l.secondAxisTitle, count, parts, levels);
  const int tw = GraphicsTextUtilities::getEntireTextWidth(l.normal, l.small, count, parts, levels, sub, sup);
  int above = 0, below = 0;
  GraphicsTextUtilities::getTextReach(l.normal, l.small, count, parts, levels, above, below);
  return {l.left + l.width / 2 - tw / 2, l.h - above, tw, above + below};
}

// Takes x from secondAxisTitleBox, so the title is drawn just where it was measured. The second
// axis labels must already be in the layout.
void MakePlotImage::drawSecondAxis(FXDC& dc, Layout& l) {
  const int s = l.s;
  FXString parts[MAX_TITLE_PARTS];
  Level levels[MAX_TITLE_PARTS];
  int count = 0;
  parseXaxisTemperatureLabelString(l.secondAxisTitle, count, parts, levels);
  GraphicsTextUtilities::drawText(dc, l.normal, l.small, count, parts, levels, secondAxisTitleBox(l).x, l.h);
  dc.setFont(l.normal);
  for (const TickLabel& label : l.secondAxisLabels)
    dc.drawLine(label.tick, l.top, label.tick, l.top - 5 * s);
  drawTickLabels(dc, l, l.secondAxisLabels, 2);
}

// With l.h 20, scale 1, no label drop and a single row of labels, the baseline lies 35 + 10 = 45
// pixels below the frame.
int MakePlotImage::xTitleBaseline(const Layout& l) const {
  // Only the Larson-Miller title has extra room below it, and it stands above
  // that room; the title keeps its distance from the X labels.
  return l.bottom + l.h * 7 / 4 + 10 * l.s + l.xLabelDrop + (l.xRows - 1) * l.rowPitch;
}

// Shared by xTitleBox and drawTitles, so the measured title and the drawn one can't differ. The
// caller's arrays must have room for at least three parts, and for MAX_TITLE_PARTS when the title
// is parsed.
int MakePlotImage::xTitleParts(const Layout& l, FXString* parts, Level* levels) const {
  if (scales.equationType == EQN_LMP && !scales.xLog && !scales.isArrhenius()) {
    parts[0] = "LMP = [(T, K)*(C + log";
    parts[1] = "10";
    parts[2] = "(t, h)]/1000";
    levels[0] = levels[2] = GraphicsTextUtilities::NORMAL;
    levels[1] = GraphicsTextUtilities::SUBSCRIPT;
    return 3;
  }
  // A title without the temperature tag, or one drawn in Unicode, needs no raised parts and goes
  // out as a single piece.
  if (l.xTitle.find(X_AXIS_TEMPERATURE_TAG) < 0 || useUnicode) {
    parts[0] = l.xTitle;
    levels[0] = GraphicsTextUtilities::NORMAL;
    return 1;
  }
  int count = 0;
  parseXaxisTemperatureLabelString(l.xTitle, count, parts, levels);
  return count;
}

PlotLabelSpacing::Box MakePlotImage::xTitleBox(const Layout& l) const {
  FXString parts[MAX_TITLE_PARTS];
  Level levels[MAX_TITLE_PARTS];
  int sub = 0, sup = 0;
  const int count = xTitleParts(l, parts, levels);
  const int tw = GraphicsTextUtilities::getEntireTextWidth(l.normal, l.small, count, parts, levels, sub, sup);
  int above = 0, below = 0;
  GraphicsTextUtilities::getTextReach(l.normal, l.small, count, parts, levels, above, below);
  return {l.left + l.width / 2 - tw / 2, xTitleBaseline(l) - above, tw, above + below};
}

void MakePlotImage::drawTitles(FXDC& dc, Layout& l) {
  // The arrays serve both titles in turn and take the size for the Y title.
  FXString parts[MAX_Y_TITLE_PARTS];
  Level levels[MAX_Y_TITLE_PARTS];
  int count = xTitleParts(l, parts, levels), sub = 0, sup = 0;
  const int tw = GraphicsTextUtilities::getEntireTextWidth(l.normal, l.small, count, parts, levels, sub, sup);
  GraphicsTextUtilities::drawText(dc, l.normal, l.small, count, parts, levels, l.left + l.width / 2 - tw / 2,
                                  xTitleBaseline(l));
  dc.setFont(l.normal);

  FXString title = l.yTitle;
  if (useUnicode) {
    title = UnitsNamesEnums::replaceASCIIwithUnicodeIgnoreSuperScripts(title);
    if (scales.property == 15 || scales.property == 23 || scales.property == 31)
      title = UnitsNamesEnums::replaceUnicodeDotWithASCDash(title);
  }
  // The count still holds the parts of the X title and must start again from zero.
  count = 0;
  bool raised = false;
  if (scales.property == 8 || scales.property == 16) {
    parseYaxisMteCteLabelString(title, count, parts, levels, raised);
  } else {
    GraphicsTextUtilities::parseStringForExponents(MAX_Y_TITLE_PARTS, title, count, levels, parts, raised);
  }
  // With l.h 16 the start is -2, or -6 when the title has raised parts: a quarter of the height
  // further left.
  const int x = raised ? l.h / 2 - l.h * 7 / 8 : l.h / 2 - l.h * 5 / 8;
  // Turned by 90 degrees, the title runs along the frame from l.bottom and is centred over
  // l.height, so it follows the frame and not the image.
  GraphicsTextUtilities::drawText(dc, app, l.normal, l.small, count, parts, levels, l.background, l.foreground, x,
                                  l.bottom, GraphicsTextUtilities::ROTATE_90, l.height,
                                  GraphicsTextUtilities::CENTERED);
  dc.setFont(l.normal);
}
