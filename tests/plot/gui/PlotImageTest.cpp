// The renderer drawing into off-screen images on the test display: what
// lands where, the saved high-resolution BMP, and a real copper curve.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "catalog/UnitsDefinitions.h"
#include "data/ElementTestSupport.h"
#include "plot/MakePlotImage.h"
#include "plot/PlotTestCurves.h"
#include "support/GuiTestSupport.h"
#include "support/ProgramRunSupport.h"
#include "widgets/ImageExport.h"

using PlotTest::curve;
using PlotTest::curves;

namespace {

// Drives the plot renderer from curve data to finished pictures and judges it by pixels, reported
// geometry and BMP bytes. A test builds a MakePlotImage, hands it curves, then renders at 630 by
// 440 or draws onto a canvas of its own. The frame reported by getDrawingParameters tells the
// pixel checks where to look, so they don't depend on fixed coordinates. FXImage::getPixel reads
// the client-side copy, so an image has to be restored from the server after drawing and before
// pixels are read. The tests share one 12-point font, except the label test, which makes its own
// sizes.
constexpr int WIDTH = 630, HEIGHT = 440;
constexpr int THERMAL_CONDUCTIVITY = 1;
constexpr long COPPER = 28;

// Created on first use and kept for the rest of the run, because the plots receive a bare pointer
// to it. The create call makes the server-side font, which has to exist before text is measured or
// drawn.
FXFont* plotFont() {
  static FXFont* font = nullptr;
  if (!font) {
    font = new FXFont(GuiTest::app(), "helvetica", 12);
    font->create();
  }
  return font;
}

// The rendered pixels, read back from the server.
FXColor pixelAt(FXImage* image, int x, int y) { return image->getPixel(x, y); }

// A 32-bit little-endian header field of a BMP file.
unsigned headerField(const std::string& b, size_t at) {
  // Reading through unsigned char keeps bytes above 127 from turning negative in the shifts. The
  // bytes B0 13 00 00 give 0x13B0, which is 5040. The caller must make sure that four bytes exist
  // from this offset on.
  const unsigned char* u = (const unsigned char*)b.data() + at;
  return u[0] | (u[1] << 8) | (u[2] << 16) | ((unsigned)u[3] << 24);
}

}  // namespace

TEST(PlotImage, CornersFrameAndCurveLandWhereReported) {
  MakePlotImage plot(GuiTest::app(), false, plotFont(), "Temperature (K)", "Thermal Conductivity (W/m-K)", 0,
                     THERMAL_CONDUCTIVITY, PlotOptions());
  plot.passXYData(curves({curve({300, 700, 1100, 1500}, {400, 370, 340, 310})}));
  plot.renderImage(WIDTH, HEIGHT, 1);
  FXImage* image = plot.getImage();
  ASSERT_TRUE(image);
  ASSERT_TRUE(plot.plotHasBeenMade());
  // Copies the drawn pixels from the server into the image's own buffer; without it getPixel would
  // not see the drawing.
  image->restore();
  EXPECT_EQ(image->getWidth(), WIDTH);
  const FXColor white = MakePlotImage::WHITE_COLOR, black = MakePlotImage::BLACK_COLOR;
  EXPECT_EQ(pixelAt(image, 0, 0), white);
  EXPECT_EQ(pixelAt(image, WIDTH - 1, 0), white);
  EXPECT_EQ(pixelAt(image, 0, HEIGHT - 1), white);
  EXPECT_EQ(pixelAt(image, WIDTH - 1, HEIGHT - 1), white);
  double left, right, bottom, top;
  plot.getDrawingParameters(left, right, bottom, top);
  ASSERT_GT(right - left, 100);
  ASSERT_GT(bottom - top, 100);
  // The middle of each side is probed, away from the corners, so that each check concerns one
  // frame line.
  const int midX = (int)((left + right) / 2), midY = (int)((top + bottom) / 2);
  EXPECT_EQ(pixelAt(image, (int)left, midY), black);
  EXPECT_EQ(pixelAt(image, (int)right, midY), black);
  EXPECT_EQ(pixelAt(image, midX, (int)top), black);
  EXPECT_EQ(pixelAt(image, midX, (int)bottom), black);
  int red = 0;
  // The scan stays two pixels clear of the top and bottom frame lines and counts the curve's
  // colour in one column. A gently falling line crosses a column in a few pixels, hence one to
  // six: none means no curve, many means a line far too thick or steep.
  for (int y = (int)top + 2; y < (int)bottom - 1; ++y)
    if (pixelAt(image, midX, y) == PlotOptions::PLOT_LINE_COLORS[0]) ++red;
  EXPECT_GE(red, 1);
  EXPECT_LE(red, 6);
}

TEST(PlotImage, BlackBackgroundAndMultiCurveColours) {
  PlotOptions o;
  o.plotBackgroundColor = 1;
  MakePlotImage plot(GuiTest::app(), true, plotFont(), "Temperature (K)", "Density (kg/m^3)", 0, 24, o);
  // The curves lie well apart in Y, near 8000 and 7000, so neither hides the other where the
  // middle column crosses them. Their last arguments differ, and the test expects pure red and
  // pure blue to turn up.
  plot.passXYData(curves({curve({300, 1000}, {8000, 7800}, 0), curve({300, 1000}, {7000, 6900}, 2)}));
  plot.renderImage(WIDTH, HEIGHT, 1);
  FXImage* image = plot.getImage();
  ASSERT_TRUE(image);
  image->restore();
  EXPECT_EQ(pixelAt(image, 0, 0), MakePlotImage::BLACK_COLOR);
  double left, right, bottom, top;
  plot.getDrawingParameters(left, right, bottom, top);
  bool sawRed = false, sawBlue = false;
  const int x = (int)((left + right) / 2);
  for (int y = (int)top; y <= (int)bottom; ++y) {
    sawRed = sawRed || pixelAt(image, x, y) == FXRGB(255, 0, 0);
    sawBlue = sawBlue || pixelAt(image, x, y) == FXRGB(0, 0, 255);
  }
  EXPECT_TRUE(sawRed);
  EXPECT_TRUE(sawBlue);
  // Frame and grid are white on black, after the Y title drawn through its
  // own image: along the middle row some grid dashes, the frame solid.
  int white = 0, frame = 0;
  const int y = (int)((top + bottom) / 2);
  for (int row = y; row < y + 8; ++row)  // one dash period of the vertical lines
    for (int i = (int)left + 2; i < (int)right - 2; ++i)
      if (pixelAt(image, i, row) == MakePlotImage::WHITE_COLOR) ++white;
  EXPECT_GT(white, 8);
  for (int i = (int)top; i <= (int)bottom; ++i)
    if (pixelAt(image, (int)right, i) == MakePlotImage::WHITE_COLOR) ++frame;
  // A tenth of the frame's height may have another colour, so single pixels drawn over the line
  // don't fail the test, while a dashed line would.
  EXPECT_GT(frame, 0.9 * (bottom - top));
}

TEST(PlotImage, NoCurvesBlankTheCanvasBlack) {
  MakePlotImage plot(GuiTest::app(), false, plotFont(), "x", "y", 0, 1, PlotOptions());
  // With no pixel array given, IMAGE_OWNED makes FOX allocate one for fill to write into, and
  // IMAGE_KEEP holds on to it after create. The fill has to come before create, which sends the
  // pixels to the server.
  FXImage canvas(GuiTest::app(), nullptr, IMAGE_KEEP | IMAGE_OWNED, 40, 30);
  canvas.fill(MakePlotImage::WHITE_COLOR);
  canvas.create();
  plot.makePlot(&canvas, 1);
  canvas.restore();
  // The canvas started white, so black at its centre proves that makePlot painted it even though
  // no curve was passed.
  EXPECT_EQ(canvas.getPixel(20, 15), MakePlotImage::BLACK_COLOR);
  EXPECT_FALSE(plot.plotHasBeenMade());
}

TEST(PlotImage, EightTimesSaveHasEightTimesTheSizeAndIsFreed) {
  const std::string dir = ProgramRun::makeTempDir();
  const std::string path = dir + "/plot8.bmp";
  MakePlotImage plot(GuiTest::app(), false, plotFont(), "Temperature (K)", "Thermal Conductivity (W/m-K)", 0,
                     THERMAL_CONDUCTIVITY, PlotOptions());
  plot.passXYData(curves({curve({300, 700, 1100, 1500}, {400, 370, 340, 310})}));
  plot.renderImage(WIDTH, HEIGHT, 1);
  double left, right, bottom, top;
  plot.getDrawingParameters(left, right, bottom, top);
  // At scale 8 the picture becomes 5040 by 3520 pixels, while the width and height passed in
  // remain those of the normal size.
  ASSERT_TRUE(plot.saveImage(path.c_str(), WIDTH, HEIGHT, 8));
  EXPECT_EQ(plot.getImage(), nullptr);  // the 8x image is gone at once
  std::ifstream file(path, std::ios::binary);
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration.
  const std::string b((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The file and info headers of a BMP take 14 + 40 bytes. Stopping here on a shorter file keeps
  // the reads below within the string.
  ASSERT_GE(b.size(), 54u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ((int)headerField(b, 18), 8 * WIDTH);
  EXPECT_EQ((int)headerField(b, 22), 8 * HEIGHT);
  // The size stored in the header must match the bytes actually read, so a truncated file fails
  // even when its header is right.
  EXPECT_EQ(headerField(b, 2), b.size());
  // The window's rectangle and font are its own again.
  double l2, r2, b2, t2;
  plot.getDrawingParameters(l2, r2, b2, t2);
  EXPECT_EQ(l2, left);
  EXPECT_EQ(r2, right);
  plot.renderImage(WIDTH, HEIGHT, 1);
  plot.getDrawingParameters(l2, r2, b2, t2);
  EXPECT_EQ(l2, left);
  EXPECT_EQ(b2, bottom);
  EXPECT_TRUE(ProgramRun::removeTree(dir));
}

// Copper's thermal conductivity from 1 K to 1300 K, log-log, as an engineer
// would ask for it; saved for a look when pictures are asked for.
TEST(PlotImage, CopperThermalConductivityLogLog) {
  const Material& copper = ElementTest::element(COPPER);
  const BlockOfData* set = nullptr;
  // Tries the orientations from -1 to 3 and keeps the first data set found, so the test doesn't
  // depend on how the copper data is filed.
  for (int orientation = -1; orientation < 4 && !set; ++orientation)
    set = DataTest::dataSet(copper, THERMAL_CONDUCTIVITY, 0, orientation);
  ASSERT_TRUE(set);
  // The same array feeds the unit conversion and the axis titles, so the plotted numbers and the
  // unit named beside them agree.
  int units[54] = {0};
  UnitsDefinitions definitions;
  definitions.setAllUnits(units);
  // Stored values times the factor are the values in the display unit.
  const double factor = definitions.getUnitConversionFactor(THERMAL_CONDUCTIVITY);
  const FXArray<double> x = PlotTest::samplePoints(1, 1300, 300, true);
  FXArray<double> y;
  for (FXint i = 0; i < x.no(); ++i) y.append(factor * DataTest::curveValue(*set, x[i]));
  FXString xTitle, yTitle;
  MakePlotImage::getPlotAxisLabels(THERMAL_CONDUCTIVITY, false, units, "", "", "", xTitle, yTitle);
  PlotOptions o;
  o.x_axisSettings = o.y_axisSettings = 1;
  o.x_axisScaling = o.y_axisScaling = PlotOptions::AXIS_LOG;
  o.plotNote = "Cu 99.99%, annealed";
  MakePlotImage plot(GuiTest::app(), false, plotFont(), xTitle, yTitle, set->getEquationType(),
                     THERMAL_CONDUCTIVITY, o);
  FXArray<PlotData> list;
  list.append(PlotData(x, y));
  plot.passXYData(list);
  plot.setCurrentDataPointIndex(150);
  plot.renderImage(WIDTH, HEIGHT, 1);
  bool xLog, yLog;
  plot.getAxisTypes(xLog, yLog);
  EXPECT_TRUE(xLog);
  EXPECT_TRUE(yLog);
  double x0, x1, y0, y1;
  plot.getAxisMinMax(x0, x1, y0, y1);
  // Limits of a log axis are reported as exponents. The data ends at 1300, whose log10 is about
  // 3.11, and the axis goes on to the next whole decade, 4, so it runs from 1 to 10000.
  EXPECT_DOUBLE_EQ(x0, 0);
  EXPECT_DOUBLE_EQ(x1, 4);
  // The axis has to start at or below the decade of the last value: a value of 310 has log10 2.49,
  // so the limit could be at most 2.
  EXPECT_LE(y0, std::floor(std::log10(y[x.no() - 1])));
  // The current point near the peak stays visible: the note box makes way.
  double left, right, bottom, top;
  plot.getDrawingParameters(left, right, bottom, top);
  const PlotScales& s = plot.getScales();
  // The plotted values are in the same units as the axis limits, here exponents, so they can be
  // scaled straight to pixels. On an axis from 0 to 4 that is 500 pixels wide, one pixel is 0.008,
  // and 1.5 lands 187 pixels right of the frame's left side.
  const int px = (int)(left + (s.curves[0].plottedX[150] - x0) / ((x1 - x0) / (right - left)));
  // Pixel rows count downwards, so the height above the axis minimum is taken away from the
  // bottom.
  const int py = (int)(bottom - (s.curves[0].plottedY[150] - y0) / ((y1 - y0) / (bottom - top)));
  plot.getImage()->restore();
  EXPECT_EQ(plot.getImage()->getPixel(px, py), MakePlotImage::BLACK_COLOR);
  if (GuiTest::screenshotDir()) {
    const std::string dir = GuiTest::screenshotDir();
    // Has to come before the saveImage call below, since saving at a larger scale drops the plot's
    // image, as the 8x test checks.
    ASSERT_TRUE(ImageExport::saveBMP(GuiTest::app(), plot.getImage(), (dir + "/copper_tc.bmp").c_str()));
    ASSERT_TRUE(plot.saveImage((dir + "/copper_tc_2x.bmp").c_str(), WIDTH, HEIGHT, 2));
    // The same curve as the program's defaults draw it.
    MakePlotImage defaults(GuiTest::app(), false, plotFont(), xTitle, yTitle, set->getEquationType(),
                           THERMAL_CONDUCTIVITY, PlotOptions());
    FXArray<double> linear = PlotTest::samplePoints(1, 1300, 300, false), values;
    for (FXint i = 0; i < linear.no(); ++i) values.append(factor * DataTest::curveValue(*set, linear[i]));
    FXArray<PlotData> one;
    one.append(PlotData(linear, values));
    defaults.passXYData(one);
    defaults.renderImage(WIDTH, HEIGHT, 1);
    ASSERT_TRUE(ImageExport::saveBMP(GuiTest::app(), defaults.getImage(), (dir + "/copper_default.bmp").c_str()));
  }
}

// Plots of other axis kinds, saved for a look when pictures are asked for:
// a raised unit in the Y title, an Arrhenius plot with its temperature axis,
// a multi-curve plot with dashes, and a curve across zero.
TEST(PlotImage, OtherAxisKindsDrawInsideTheImage) {
  // The property, equation type and multi flag configure the plot and also pick the sample curve
  // built in the loop. The file name labels failures and names the saved picture, and one starting
  // with "unicode" also switches to a black background and the Unicode setting.
  struct Case {
    const char* file;
    int property, equationType;
    bool multi;
    const char* yTitle;
  };
  const Case cases[] = {
      {"diffusivity.bmp", 2, 0, false, "Thermal Diffusivity (m^2/s)"},
      {"arrhenius.bmp", 1, 9, false, "Thermal Conductivity (W/(m-K))"},
      {"multi.bmp", 24, 0, true, "Density (kg/m^3)"},
      {"seebeck.bmp", 48, 0, false, "Seebeck Coefficient (microV/K)"},
      {"stress_strain.bmp", 4, 0, false, "True Stress (MPa)"},
      {"larson_miller.bmp", 30, 6, false, "Creep Strength (MPa)"},
      {"unicode_black.bmp", 48, 0, false, "Seebeck Coefficient (microV/K)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    PlotOptions o;
    const bool unicode = std::string(c.file).find("unicode") == 0;
    if (unicode) o.plotBackgroundColor = 1;
    if (c.property == 4) {
      o.trueStrainAtOnsetOfNecking = 0.12;
      o.plotNote = "test at 20C";
    }
    MakePlotImage plot(GuiTest::app(), c.multi, plotFont(), c.property == 4 ? "Plastic True Strain" : "Temperature (K)",
                       c.yTitle, c.equationType, c.property, o);
    plot.setData(unicode);
    FXArray<PlotData> list;
    // The branches are tried in order and the multi-curve case comes first, because its equation
    // type 0 is shared with other cases.
    if (c.multi) {
      for (int i = 0; i < 24; ++i) {
        FXArray<double> x = PlotTest::samplePoints(300, 1200, 50, false), y;
        // Each curve lies 60 below the one before: at 300 K the first stands at 7880 and the last
        // at 6500.
        for (FXint j = 0; j < x.no(); ++j) y.append(8000 - i * 60 - 0.4 * x[j]);
        list.append(PlotData(i * 3, 0, 0, 0, -1, x, y));
      }
    } else if (c.equationType == 9) {
      FXArray<double> x = PlotTest::samplePoints(300, 1200, 50, false), y;
      // The logarithm of y is a straight line against 1/x, the shape an Arrhenius plot shows. The
      // values climb from about 6e-5 at 300 K to about 15.5 at 1200 K, over five decades.
      for (FXint j = 0; j < x.no(); ++j) y.append(1e3 * std::exp(-5000 / x[j]));
      list.append(PlotData(x, y));
    } else if (c.property == 4) {
      FXArray<double> x = PlotTest::samplePoints(0, 0.3, 60, false), y;
      // Starts at zero strain, where the power term vanishes and y is 250, and rises to about 598
      // at 0.3.
      for (FXint j = 0; j < x.no(); ++j) y.append(250 + 500 * std::pow(x[j], 0.3));
      list.append(PlotData(x, y));
    } else if (c.equationType == 6) {
      FXArray<double> x = PlotTest::samplePoints(14, 22, 40, false), y;
      // Falls from 600 at 14 to -200 at 22, so this curve crosses zero as well.
      for (FXint j = 0; j < x.no(); ++j) y.append(600 - 25 * (x[j] - 14) * (x[j] - 14) / 2);
      list.append(PlotData(x, y));
    } else if (c.property == 48) {
      list.append(curve({300, 600, 900, 1200}, {-3, -1, 2, 7}));
    } else {
      list.append(curve({300, 700, 1100, 1500}, {1.1e-4, 0.5e-4, 0.3e-4, 0.25e-4}));
    }
    plot.passXYData(list);
    plot.renderImage(WIDTH, HEIGHT, 1);
    ASSERT_TRUE(plot.getImage());
    double left, right, bottom, top;
    plot.getDrawingParameters(left, right, bottom, top);
    // Strict comparisons: the frame must leave at least some margin on each side of the picture.
    EXPECT_GT(left, 0);
    EXPECT_LT(right, WIDTH);
    EXPECT_GT(top, 0);
    EXPECT_LT(bottom, HEIGHT);
    if (GuiTest::screenshotDir())
      ImageExport::saveBMP(GuiTest::app(), plot.getImage(), (std::string(GuiTest::screenshotDir()) + "/" + c.file).c_str());
  }
}

TEST(PlotImage, RoomTemperatureMarkerOnLinearAndLogAxes) {
  for (int logX = 0; logX < 2; ++logX) {
    for (int marker = 0; marker < 2; ++marker) {
      SCOPED_TRACE(testing::Message() << "log " << logX << " marker " << marker);
      PlotOptions o;
      o.showRoomTempMarker = marker == 1;
      // Grid lines are off so that one running near 293 K can't be taken for the marker.
      o.showPlotGridLines = false;
      if (logX) {
        o.x_axisSettings = 1;
        o.x_axisScaling = PlotOptions::AXIS_LOG;
      }
      MakePlotImage plot(GuiTest::app(), false, plotFont(), "Temperature (K)", "Density (kg/m^3)", 0, 24, o);
      plot.passXYData(curves({curve({10, 100, 1000}, {8000, 7990, 7900})}));
      plot.renderImage(WIDTH, HEIGHT, 1);
      FXImage* image = plot.getImage();
      ASSERT_TRUE(image);
      image->restore();
      double left, right, bottom, top, x0, x1, y0, y1;
      plot.getDrawingParameters(left, right, bottom, top);
      plot.getAxisMinMax(x0, x1, y0, y1);
      // On a log axis the limits are exponents, so the temperature has to be converted too: log10
      // of 293 is about 2.467. On an axis from 1 to 3 that would be 73 percent of the way across.
      const double room = logX ? std::log10(293.0) : 293.0;
      const int x = (int)(left + (room - x0) / ((x1 - x0) / (right - left)));
      int dark = 0;
      for (int y = (int)top + 2; y < (int)bottom - 2; ++y)
        if (pixelAt(image, x, y) == MakePlotImage::BLACK_COLOR) ++dark;
      // A quarter of the height is enough, so a broken line passes too. Without the marker a few
      // dark pixels are tolerated in the column.
      if (marker) EXPECT_GT(dark, (bottom - top) / 4);
      else EXPECT_LT(dark, 5);
    }
  }
}

TEST(PlotImage, MakePlotCopiesTheDrawingToTheCanvas) {
  PlotOptions o;
  o.plotBackgroundColor = 2;
  MakePlotImage plot(GuiTest::app(), false, plotFont(), "Temperature (K)", "Density (kg/m^3)", 0, 24, o);
  plot.passXYData(curves({curve({300, 1000}, {8000, 7800})}));
  FXImage canvas(GuiTest::app(), nullptr, IMAGE_KEEP | IMAGE_OWNED, 300, 200);
  canvas.fill(MakePlotImage::BLACK_COLOR);
  canvas.create();
  // No renderImage call comes first: makePlot does the rendering itself, at the size of the
  // canvas.
  plot.makePlot(&canvas, 1);
  canvas.restore();
  EXPECT_EQ(canvas.getPixel(0, 0), MakePlotImage::GRAY_COLOR);
  // The last pixel of the 300 by 200 canvas; together with the first one it shows that the copy
  // reaches both far corners.
  EXPECT_EQ(canvas.getPixel(299, 199), MakePlotImage::GRAY_COLOR);
  EXPECT_EQ(plot.getDataLineColor(), PlotOptions::PLOT_LINE_COLORS[0]);
  // Too small for its labels, the plot still gets a rectangle to divide by.
  FXImage tiny(GuiTest::app(), nullptr, 0, 12, 9);
  tiny.create();
  plot.makePlot(&tiny, 1);
  double left, right, bottom, top;
  plot.getDrawingParameters(left, right, bottom, top);
  EXPECT_GT(right, left);
  EXPECT_GT(bottom, top);
}

// Every tick of both axes keeps its label, and no two labels run into each
// other, on axes of each kind at the window's default size, in the plot
// font's default size and a large one (large letters brought the lowest Y
// label down onto the first X label): a linear axis, a logarithmic one of
// one decade (the B-H curve of a cobalt iron) and of many, and a
// Larson-Miller master curve (A182 Grade F1's stress rupture).
TEST(PlotImage, EveryTickKeepsItsLabelOnEveryKindOfAxis) {
  // One curve with the font sizes it is drawn at; each size is a pass of its own in the loop
  // below.
  struct Case {
    const char* name;
    int property, equationType;
    FXArray<double> x, y;
    std::vector<int> points;
  };
  const FXArray<double> field = PlotTest::samplePoints(400, 16000, 200, true);
  FXArray<double> flux, decades, stress;
  // The quotient of logarithms runs from 0 at 400 to 1 at 16000, which is 40 times as much, so the
  // flux goes from 2.0 to 2.3 and stays inside one decade.
  for (FXint i = 0; i < field.no(); ++i) flux.append(2.0 + 0.3 * std::log10(field[i] / 400) / std::log10(40.0));
  const FXArray<double> logX = PlotTest::samplePoints(1e-3, 1e5, 200, true);
  // Runs from about 10^-4.7 to 10^2.5, so the Y axis has many decades to label too.
  for (FXint i = 0; i < logX.no(); ++i) decades.append(1e-2 * std::pow(logX[i], 0.9));
  const FXArray<double> lmp = PlotTest::samplePoints(15.18, 18.58, 200, false);
  for (FXint i = 0; i < lmp.no(); ++i) {
    const double p = lmp[i];
    // Over the sampled range this cubic falls steadily, from about 5.9 at 15.18 to about 3.5 at
    // 18.58.
    stress.append(2.332360E-02 * p * p * p - 1.300439E+00 * p * p + 2.317602E+01 * p - 1.278246E+02);
  }
  const Case cases[] = {
      {"linear", THERMAL_CONDUCTIVITY, 0, PlotTest::values({300, 700, 1100, 1500}),
       PlotTest::values({400, 370, 340, 310}), {12, 20}},
      {"log, one decade", 23, 3, field, flux, {12, 20, 28}},
      // Nine decades: at a large font their labels thin out along each axis.
      {"log, many decades", 23, 3, logX, decades, {12}},
      {"Larson-Miller", 22, 6, lmp, stress, {12, 16, 20}},
  };
  for (const Case& c : cases)
    for (int points : c.points) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << points << " pt");
      // Declared before the plot, which is given its address, so the font is destroyed after it.
      FXFont font(GuiTest::app(), "helvetica", points);
      font.create();
      MakePlotImage plot(GuiTest::app(), false, &font, "X", "Y", c.equationType, c.property, PlotOptions());
      FXArray<PlotData> list;
      list.append(PlotData(0, 0, 0, 0, -1, c.x, c.y));
      plot.passXYData(list);
      plot.renderImage(WIDTH, HEIGHT, 1);
      ASSERT_TRUE(plot.plotHasBeenMade());
      const PlotScales& s = plot.getScales();
      int labels[2] = {0, 0};
      const std::vector<MakePlotImage::DrawnLabel>& drawn = plot.getDrawnLabels();
      // Axis 0 is X and 1 is Y. The test also keeps a label of a further axis from indexing past
      // the two counters.
      for (const MakePlotImage::DrawnLabel& l : drawn)
        if (l.axis < 2) ++labels[l.axis];
      // An axis of n divisions has n + 1 ticks, counting both ends: 4 divisions need 5 labels.
      EXPECT_EQ(labels[0], s.xDivisions + 1);
      EXPECT_EQ(labels[1], s.yDivisions + 1);
      EXPECT_GE(labels[1], 2);
      for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j) {
          const MakePlotImage::DrawnLabel &a = drawn[i], &b = drawn[j];
          // Two boxes overlap when their spans meet in both X and Y. The comparisons are strict,
          // so boxes that merely touch pass: one at 10 with width 20 and another at 30 don't
          // collide.
          EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
              << a.axis << " \"" << a.text.text() << "\" and " << b.axis << " \"" << b.text.text() << "\"";
        }
      // The X labels, lower now, and the frame stay inside the picture.
      double left, right, bottom, top;
      plot.getDrawingParameters(left, right, bottom, top);
      EXPECT_LT(top, bottom);
      for (const MakePlotImage::DrawnLabel& l : drawn) {
        EXPECT_GE(l.x, 0) << l.text.text();
        EXPECT_LE(l.x + l.width, WIDTH) << l.text.text();
        EXPECT_LE(l.y + l.height, HEIGHT) << l.text.text();
      }
    }
}
