// The renderer object: curves, options, queries, colours and line styles.
#include "plot/MakePlotImage.h"

#include "catalog/UserLabels.h"
#include "catalog/UnitsNamesEnums.h"
#include "widgets/FallbackFont.h"
#include "widgets/ImageExport.h"

// The application and the font are only borrowed and must outlive their use here; the destructor
// deletes nothing but the image.
MakePlotImage::MakePlotImage(FXApp* app_, bool multiCurve, FXFont* font_, const FXString& xTitle,
                             const FXString& yTitle, int equationType, int property, PlotOptions options)
    : app(app_), font(font_), scales(property, equationType, options) {
  scales.xTitle = xTitle;
  scales.yTitle = yTitle;
  scales.shownYTitle = yTitle;
  scales.multiCurve = multiCurve;
  scales.firstXTickPass = true;
}

MakePlotImage::MakePlotImage(FXApp* app_, FXFont* font_, const FXString& xTitle, const FXString& yTitle,
                             int equationType, int property, PlotOptions options)
    : MakePlotImage(app_, false, font_, xTitle, yTitle, equationType, property, options) {}

MakePlotImage::~MakePlotImage() { delete image; }

void MakePlotImage::passXYData(FXArray<PlotData> curves) { scales.passXYData(curves); }

// Takes over the new image. Passing the one already held is harmless because of the comparison,
// and a null pointer just drops the old one.
void MakePlotImage::updateImage(FXImage* newImage) {
  if (newImage != image) delete image;
  image = newImage;
}

// The options must be in place before setUpPlot, which works on the scales that hold them.
void MakePlotImage::updatePlotOptions(PlotOptions newOptions) {
  scales.options = newOptions;
  noteAutomatic = false;
  scales.setUpPlot();
}

void MakePlotImage::setPlotMinMaxXYvalues(double xMinimum, double xMaximum, double yMinimum, double yMaximum) {
  scales.setPlotMinMaxXYvalues(xMinimum, xMaximum, yMinimum, yMaximum);
}

void MakePlotImage::forceYAxisLabel(const FXString& title) {
  scales.yTitle = title;
  scales.shownYTitle = title;
}

void MakePlotImage::getDrawingParameters(double& left, double& right, double& bottom, double& top) const {
  left = plotLeft;
  right = plotRight;
  bottom = plotBottom;
  top = plotTop;
}

// The last index is that of the first curve; without curves it is -1.
void MakePlotImage::getArrayParameters(FXlong& first, FXlong& last) const {
  first = scales.firstIndex;
  last = scales.curves.empty() ? -1 : scales.curves[0].lastIndex;
}

void MakePlotImage::getAxisMinMax(double& xMinimum, double& xMaximum, double& yMinimum, double& yMaximum) const {
  xMinimum = scales.xMin;
  xMaximum = scales.xMax;
  yMinimum = scales.yMin;
  yMaximum = scales.yMax;
}

void MakePlotImage::getAxisTypes(bool& xLogarithmic, bool& yLogarithmic) const {
  xLogarithmic = scales.xLog;
  yLogarithmic = scales.yLog;
}

void MakePlotImage::getAxisLabelFormats(FXString& xFormat, FXString& yFormat) const {
  xFormat = scales.xFormat;
  yFormat = scales.yFormat;
}

void MakePlotImage::blank(FXDrawable* canvas, FXColor color) {
  // A canvas without an id has not been created yet in the window system, so there is nothing to
  // draw on.
  if (!canvas || canvas->getWidth() <= 0 || canvas->getHeight() <= 0 || !canvas->id()) return;
  FXDCWindow dc(canvas);
  dc.setForeground(color);
  dc.fillRectangle(0, 0, canvas->getWidth(), canvas->getHeight());
}

void MakePlotImage::getPlotColors(FXColor& background, FXColor& foreground) const {
  switch (scales.options.plotBackgroundColor) {
    case 1: background = BLACK_COLOR; foreground = WHITE_COLOR; break;
    case 2: background = GRAY_COLOR; foreground = BLACK_COLOR; break;
    default: background = WHITE_COLOR; foreground = BLACK_COLOR; break;
  }
}

// Runs through the 21 colours solid, then with short and long dashes, and from index 63 on repeats
// that with the wider line. Index 25 gives colour 4 in short dashes; index 70 gives colour 7,
// solid and wide. A negative index counts as 0.
void MakePlotImage::getPlotLineStyle(FXColor background, FXlong curveIndex, FXColor& color, int& widthIndex,
                                     bool& dashed, int& dashType) {
  const FXlong i = curveIndex < 0 ? 0 : curveIndex;
  const int c = (int)(i % NUM_COLORS);
  color = FXRGB(COLOR_R[c], COLOR_G[c], COLOR_B[c]);
  // A curve in the background's colour would vanish: the white of index 20 becomes black on a
  // white plot.
  if (color == background) color = background == BLACK_COLOR ? WHITE_COLOR : BLACK_COLOR;
  dashType = (int)((i / NUM_COLORS) % 3);
  dashed = dashType == SHORT_DASHES || dashType == LONG_DASHES;
  widthIndex = i < 3 * NUM_COLORS ? 1 : 2;
}

bool MakePlotImage::saveImage(const FXString& path, int width, int height, int scale, int* errorNumber) {
  // Cleared first, so that a false result from before the write leaves 0 here.
  if (errorNumber) *errorNumber = 0;
  return exportLarge(width, height, scale, [&path, errorNumber](FXApp* a, FXImage* picture) {
    return ImageExport::saveBMP(a, picture, path, errorNumber);
  });
}

bool MakePlotImage::copyImage(int width, int height, int scale) {
  return exportLarge(width, height, scale, [](FXApp* a, FXImage* picture) { return ImageExport::copyToClipboard(a, picture); });
}

// Borrows the renderer's own members for the large drawing, then puts them back: the font is
// swapped, the plot box saved and the image thrown away. The output function runs before this
// returns and must not keep the picture, which is deleted right after it.
bool MakePlotImage::exportLarge(int width, int height, int scale, const std::function<bool(FXApp*, FXImage*)>& output) {
  if (!app || !font || width < 1 || height < 1 || scale < 1) return false;
  FXFontDesc desc;
  font->getFontDesc(desc);
  desc.size = (FXushort)(desc.size * scale);
  FXFont* large = FallbackFont::make(app, desc);
  // The drawing reads the member font, so the window's font is parked here and put back before the
  // large one is deleted.
  FXFont* windowFont = font;
  font = large;
  // The window's clicks go on being read against its own drawing.
  const double left = plotLeft, right = plotRight, bottom = plotBottom, top = plotTop;
  renderImage(width * scale, height * scale, scale);
  plotLeft = left;
  plotRight = right;
  plotBottom = bottom;
  plotTop = top;
  // Without an image the output is not called and the result is false.
  const bool done = image && output(app, image);
  // The large image is some 66 MB at 8x: it goes at once, not at the next repaint.
  delete image;
  // Null keeps the destructor and updateImage from deleting the picture a second time. getImage
  // returns null until the next drawing.
  image = nullptr;
  font = windowFont;
  delete large;
  return done;
}
