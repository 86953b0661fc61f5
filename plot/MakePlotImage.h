// Renders one or many property curves into an image and onto a canvas:
// frame, ticks, grid and labels, axis titles, the Arrhenius second axis,
// room-temperature and necking markers, curves with colours, dashes and
// dots, the current point and the note box.  Not a widget: each plot window
// owns one, hands it curves, options, font and titles, asks it to draw on
// every repaint and queries it for the plot rectangle and point values.
//
// The axis logic lives in PlotScales (tested without a display); this class
// draws what it worked out.
#pragma once

#include <functional>

#include "plot/GraphicsTextUtilities.h"
#include "plot/PlotData.h"
#include "plot/PlotLabelSpacing.h"
#include "plot/PlotOptions.h"
#include "plot/PlotScales.h"
#include "base/FoxCompat.h"

class MakePlotImage {
public:
  static constexpr double MIN_Y_FOR_DL_L_PLOTS = PlotScales::MIN_Y_FOR_DL_L_PLOTS;
  static constexpr const char* X_AXIS_TEMPERATURE_TAG = "Temperature (";
  /// Colours of the curves of a multi-curve plot, by curve index mod 21.
  static constexpr int NUM_COLORS = 21;
  static constexpr int COLOR_R[NUM_COLORS] = {255, 0,   0,   255, 0,   255, 255, 128, 185, 175, 110,
                                              170, 70,  0,   190, 255, 135, 15,  240, 170, 255};
  static constexpr int COLOR_G[NUM_COLORS] = {0,   255, 0,   255, 255, 0,   128, 128, 120, 45, 220,
                                              80,  125, 130, 250, 170, 175, 160, 195, 170, 255};
  static constexpr int COLOR_B[NUM_COLORS] = {0,  0,   255, 0, 255, 255, 0,   255, 90,  115, 140,
                                              250, 0,  255, 0, 170, 0,   170, 40,  255, 255};
  static constexpr FXColor BLACK_COLOR = FoxCompat::fromARGB(0xff000000);
  static constexpr FXColor WHITE_COLOR = FoxCompat::fromARGB(0xffffffff);
  static constexpr FXColor GRAY_COLOR = FoxCompat::fromARGB(0xffc8c8c8);
  enum PlotLineDashTypes { SOLID = 0, SHORT_DASHES = 1, LONG_DASHES = 2 };

  MakePlotImage(FXApp* app, bool multiCurve, FXFont* font, const FXString& xTitle, const FXString& yTitle,
                int equationType, int property, PlotOptions options);
  MakePlotImage(FXApp* app, FXFont* font, const FXString& xTitle, const FXString& yTitle, int equationType,
                int property, PlotOptions options);
  virtual ~MakePlotImage();
  /// The renderer owns its image: it is not copied.
  MakePlotImage(const MakePlotImage&) = delete;
  MakePlotImage& operator=(const MakePlotImage&) = delete;

  // ---- data -------------------------------------------------------------------------
  void passXYData(FXArray<PlotData> curves);
  void setData(bool useUnicodeSymbols) { useUnicode = useUnicodeSymbols; }
  void updateFont(FXFont* newFont) { font = newFont; }
  /// Replaces the image pointer (the renderer deletes the image it holds).
  void updateImage(FXImage* newImage);
  void updatePlotOptions(PlotOptions newOptions);
  void setPlotMinMaxXYvalues(double xMinimum, double xMaximum, double yMinimum, double yMaximum);
  void resetMinMaxArrayIndex() { scales.resetMinMaxArrayIndex(); }
  void setMinMaxArrayIndex(FXlong first, FXlong last) { scales.setMinMaxArrayIndex(first, last); }
  void setCurrentDataPointIndex(FXlong index) { scales.currentPointIndex = index; }
  void setInvertedYaxisScale(bool on) { scales.options.invertedYaxisScale = on; }
  bool getInvertedYaxisScale() const { return scales.options.invertedYaxisScale; }
  void forceXAxisLabel(const FXString& title) { scales.xTitle = title; }
  void forceYAxisLabel(const FXString& title);

  // ---- queries ----------------------------------------------------------------------
  void getDrawingParameters(double& left, double& right, double& bottom, double& top) const;
  void getArrayParameters(FXlong& first, FXlong& last) const;
  void getAxisMinMax(double& xMinimum, double& xMaximum, double& yMinimum, double& yMaximum) const;
  void getAxisTypes(bool& xLogarithmic, bool& yLogarithmic) const;
  bool isYaxisPercent() const { return scales.yPercent; }
  bool getIsArrheniusPlot() const { return scales.isArrhenius(); }
  /// Why an axis the options ask to be logarithmic was drawn linear; empty when none was.
  FXString logAxisRefusal() const { return scales.logAxisRefusal(); }
  bool hasPlotDataBeenDefined() const { return scales.hasCurves(); }
  FXColor getDataLineColor() const { return dataLineColor; }
  FXImage* getImage() const { return image; }
  void getValues(FXlong curve, FXlong index, double& x, double& y) const { scales.getValues(curve, index, x, y); }
  void getValues(FXlong index, double& x, double& y) const { scales.getValues(0, index, x, y); }
  void getAxisLabelFormats(FXString& xFormat, FXString& yFormat) const;
  bool plotHasBeenMade() const { return plotMade; }
  /// A tick label as the last drawing placed it: its axis (0 X, 1 Y, 2 the
  /// Arrhenius temperature axis), text and box in image pixels (where the
  /// labels crowded, the box its letters fill).
  struct DrawnLabel {
    int axis;
    FXString text;
    int x, y, width, height;
  };
  const std::vector<DrawnLabel>& getDrawnLabels() const { return drawnLabels; }
  /// The note box's text as the last drawing drew it, its parts (raised
  /// degree signs among them) joined; empty when it drew no note.
  const FXString& getDrawnNote() const { return drawnNote; }
  /// The axis state, for the windows' read-outs and for tests.
  const PlotScales& getScales() const { return scales; }

  // ---- drawing ----------------------------------------------------------------------
  /// Draws a plot of the canvas's size at the scale and copies it there.
  /// Call it with no device context of the window open: the contexts of
  /// one visual share their graphics context, which the drawing resets.
  void makePlot(FXDrawable* canvas, int scale);
  void makePlot(FXDrawable* canvas, int scale, FXFont* plotFont, FXColor background, FXColor foreground,
                FXColor lineColor, bool xLogarithmic, bool yLogarithmic, const FXString& xTitle,
                const FXString& yTitle);
  /// Renders width x height pixels at the scale into getImage() without a canvas.
  void renderImage(int width, int height, int scale);
  /// Saves the plot of a width x height window as a BMP file drawn anew at
  /// the scale with a font that much larger.  The large image is freed and
  /// the window's font restored afterwards.  False when nothing was saved;
  /// `errorNumber`, when given, then takes the system's error of the write.
  bool saveImage(const FXString& path, int width, int height, int scale, int* errorNumber = nullptr);
  /// The same picture offered on the clipboard; false when it could not be.
  bool copyImage(int width, int height, int scale);
  static void blank(FXDrawable* canvas, FXColor color);
  static void blank(FXDrawable* canvas) { blank(canvas, BLACK_COLOR); }
  void getPlotColors(FXColor& background, FXColor& foreground) const;
  static void getPlotLineStyle(FXColor background, FXlong curveIndex, FXColor& color, int& widthIndex,
                               bool& dashed, int& dashType);
  /// The note position to draw at: the options' own, or for the automatic
  /// one the corner the property's curves usually leave free.
  int resolvedNotePosition() const;
  void parsePlotNoteString(bool lmpPlot, bool temperatureDependent, const FXString& note, int& count,
                           FXString* parts, GraphicsTextUtilities::TEXT_POSITION* levels) const;

  // ---- axis titles ------------------------------------------------------------------
  static void getPlotAxisLabels(int property, bool useUnicodeSymbols, const int* unitIndices,
                                const FXString& phaseName, const FXString& orientationName, const FXString& note,
                                FXString& xTitle, FXString& yTitle);
  static FXString convertPlotYunitsLabel(const FXString& units);
  static FXString getPLotLMPLabel() { return "LMP = [(T, K)*(C + log10(t, h)]/1000"; }
  static FXString getPlotTrefLabel() { return "Tref = "; }
  static FXString getPlotPrefLabel() { return "Pref = "; }
  void getAxisLabelForArrheniusPlots(double factor, FXString& xTitle, bool& secondAxisShown,
                                     FXString& secondAxisTitle) const;
  void parseXaxisTemperatureLabelString(const FXString& title, int& count, FXString* parts,
                                        GraphicsTextUtilities::TEXT_POSITION* levels) const;
  void parseYaxisMteCteLabelString(const FXString& title, int& count, FXString* parts,
                                   GraphicsTextUtilities::TEXT_POSITION* levels, bool& hasRaisedPart) const;

  /// Parts of the titles and note: the parsers never write more than these.
  static constexpr int MAX_TITLE_PARTS = 20;
  static constexpr int MAX_Y_TITLE_PARTS = 100;

private:
  struct Layout;
  /// A tick label: its value, text, baseline and box in image pixels, and
  /// the pixels it covers along its axis.
  struct TickLabel {
    double value = 0;
    FXString text;
    bool powerOfTen = false;  ///< "10" with the value raised as its exponent
    int x = 0, y = 0, width = 0, height = 0, baseline = 0;
    int tick = 0;  ///< the pixel of its tick along the axis
    PlotLabelSpacing::Span span{0, 0};
  };
  static bool boxesMeet(const TickLabel& a, const TickLabel& b);
  static PlotLabelSpacing::Box boxOf(const TickLabel& label) { return {label.x, label.y, label.width, label.height}; }
  static std::vector<PlotLabelSpacing::Span> spansOf(const std::vector<TickLabel>& labels);
  /// The pixel of the i-th tick of an axis.
  int yTickPixel(const Layout& l, int i) const;
  int xTickPixel(const Layout& l, int i) const;
  /// The label of the i-th tick of an axis, at the tick's pixel.
  TickLabel yTickLabel(const Layout& l, int i, int y) const;
  TickLabel xTickLabel(const Layout& l, int i, int x) const;
  /// Boxes a crowded label by its letters (see MakePlotImageLabels.cpp).
  static void boxLetters(const Layout& l, TickLabel& label, bool vertical);
  /// The labels of every tick drawn, at their ticks.
  std::vector<TickLabel> yTickLabels(const Layout& l) const;
  std::vector<TickLabel> xTickLabels(const Layout& l) const;
  /// The labels of the Arrhenius temperature axis that fall on the plot.
  std::vector<TickLabel> secondAxisTickLabels(const Layout& l) const;
  /// Moves the X labels below the lowest Y label where the two would meet.
  void makeRoomAtTheCorner(Layout& l);
  /// The labels an axis keeps where not all fit: the first, the last and
  /// evenly spaced ones between (PlotLabelSpacing::keptLabels).
  static std::vector<TickLabel> keptLabels(const std::vector<TickLabel>& labels, int gap);
  /// Places every tick label before drawing: at its tick where all fit,
  /// otherwise with the room MakePlotImageLabelRoom.cpp makes.
  void placeTickLabels(Layout& l, int width, int height);
  bool labelsFitAsLaidOut(const Layout& l) const;
  /// Deals crowded labels over columns and rows while the plot keeps its
  /// share of the picture; false for an axis left to keep its end labels.
  void dealCrowdedLabels(Layout& l, int width, int height, bool& yAll, bool& xAll);
  /// Thins the axes left to keep their end labels, and moves those apart
  /// into the room around them where they would run into each other.
  void keepEndLabelsApart(Layout& l, int width, int height, bool yAll, bool xAll);
  /// Moves two end labels apart along their axis, the earlier back to
  /// `backLimit` at most and the later on to `onLimit`, clear of obstacles.
  static void spreadEndLabels(std::vector<TickLabel>& labels, bool vertical, bool firstIsEarlier, int gap,
                              const std::vector<PlotLabelSpacing::Box>& obstacles, int backLimit, int onLimit);
  static bool endLabelsApart(const std::vector<TickLabel>& labels, int gap);
  /// Moves the first X label right, clear of the lowest Y label's columns;
  /// false where it did not move.
  bool moveFirstXLabelRight(Layout& l, bool xAll);
  /// Moves labels that reach past the picture's edges back inside it.
  static void keepInsidePicture(std::vector<TickLabel>& labels, bool vertical, int width, int height);
  /// Where the Y labels end at the most, left of the frame.
  static int yLabelsRight(const Layout& l);
  /// The drop of the temperature labels over a crowded plot: what clears
  /// the top Y label where it stands beneath them, the usual 10s elsewhere.
  int crowdedSecondAxisLabelDrop(const Layout& l) const;
  void drawTickLabels(FXDC& dc, Layout& l, const std::vector<TickLabel>& labels, int axis);
  void prepareColors(FXColor& background, FXColor& foreground);
  /// Draws the large picture of saveImage and copyImage and hands it to
  /// `output`; the window's font and plot box are kept.
  bool exportLarge(int width, int height, int scale, const std::function<bool(FXApp*, FXImage*)>& output);
  void drawPlot(int width, int height, int scale, FXColor background, FXColor foreground);
  void measure(Layout& l, int width, int height);
  /// The titles, label formats and label sizes the layout is built from.
  void measureTexts(Layout& l);
  /// The frame inside the margins, the X ticks that fit across it and the
  /// room where the axes meet; run again as the crowded labels take room.
  void placeFrame(Layout& l, int width, int height);
  void drawFrameAndTicks(FXDC& dc, Layout& l);
  /// Ticks and grid lines (the labels are placed by the measuring).
  void drawYTicks(FXDC& dc, Layout& l, bool fullLines);
  void drawXTicks(FXDC& dc, Layout& l, bool fullLines);
  void drawSecondAxis(FXDC& dc, Layout& l);
  void drawTitles(FXDC& dc, Layout& l);
  /// The X title's parts (the count returned), baseline and box; the
  /// temperature axis title's box.
  int xTitleParts(const Layout& l, FXString* parts, GraphicsTextUtilities::TEXT_POSITION* levels) const;
  int xTitleBaseline(const Layout& l) const;
  PlotLabelSpacing::Box xTitleBox(const Layout& l) const;
  PlotLabelSpacing::Box secondAxisTitleBox(const Layout& l) const;
  void drawCurves(FXDC& dc, Layout& l);
  void drawCurrentPoints(FXDC& dc, Layout& l);
  void drawNote(FXDC& dc, Layout& l);
  void drawLabel(FXDC& dc, Layout& l, const FXString& text, int x, int y);
  void drawPowerOfTen(FXDC& dc, Layout& l, double exponent, int x, int y, bool centred);
  static void fillCircle(FXDC& dc, int x, int y, int diameter);
  int curvePointsInside(Layout& l, int x0, int y0, int x1, int y1) const;

  FXApp* app;
  FXColor dataLineColor = 0;
  FXFont* font;
  FXImage* image = nullptr;
  bool plotMade = false;
  bool useUnicode = false;
  /// The note position was left to the program: it may move off the curves.
  bool noteAutomatic = false;
  double plotLeft = 0, plotRight = 0, plotBottom = 0, plotTop = 0;
  std::vector<DrawnLabel> drawnLabels;
  FXString drawnNote;
  PlotScales scales;
  int shortDashLength = 10;
  int longDashLength = 20;
};
