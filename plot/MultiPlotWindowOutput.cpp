// The multi-curve plot window: repaint, value read-out, axis types, program
// defaults, background, Y-axis options and the saved or copied image.
#include "base/FileNameRule.h"
#include "base/Utilities_zrk1.h"
#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "plot/MultiPlotWindow.h"
#include "plot/PlotCurveNavigation.h"
#include "plot/PlotIcons.h"
#include "plot/PlotWindowCommon.h"
#include "utilities/Utilities_voru.h"

namespace {
// Property numbers that decide which Y-axis options may take effect in onCmdYaxisOption.
constexpr int SEEBECK = 48, TRANSMISSION = 49;
constexpr int MEDIUM_NAME = 4;
constexpr int MIN_PLOT_PANE_HEIGHT = 100;
}  // namespace

// Options can change before a renderer exists, in which case they simply stay in plotOptions.
void MultiPlotWindow::handToRenderer() {
  if (plotImage) plotImage->updatePlotOptions(plotOptions);
}

// Draws the canvas for both repaint and timer messages. A repaint of an empty canvas is dropped,
// and nothing is drawn until the canvas has a native window. Without data the background alone is
// painted.
long MultiPlotWindow::onCmdPlot(FXObject*, FXSelector sel, void*) {
  const bool timer = FXSELTYPE(sel) == SEL_TIMEOUT;
  if (!timer && (plotCanvas->getWidth() <= 0 || plotCanvas->getHeight() <= 0)) return 1;
  if (!plotCanvas->id()) return 1;
  getApp()->beginWaitCursor();
  setDefaultPlotSplitterHeight();
  if (!plotImage || !plotImage->hasPlotDataBeenDefined()) MakePlotImage::blank(plotCanvas, plotBackground);
  else plotImage->makePlot(plotCanvas, 1);
  // The checks are refreshed after makePlot because they are worked out from the renderer as well
  // as from the options.
  setInvertZeroYaxisChecks();
  setTitle(FoxCompat::drawableText(getTitleStr()));
  getApp()->endWaitCursor();
  return 1;
}

// The material is named when the tree holds exactly one, as in "Steel Density (800 x 600)".
// Otherwise the title has just the property and the canvas size.
FXString MultiPlotWindow::getTitleStr() const {
  const FXString name = UserLabels::getUnicodePropertyRadioButton(property, DefinePropNames::propName(MEDIUM_NAME, property));
  FXString title;
  if (tree.numMaterials() == 1 && tree.numCurves() > 0) {
    const FXString material = UserLabels::getCompoWithSubScripts(encoding(), tree.curve(0).getMaterialName());
    return title.format("%s %s (%d x %d)", material.text(), name.text(), plotCanvas->getWidth(), plotCanvas->getHeight());
  }
  return title.format("%s (%d x %d)", name.text(), plotCanvas->getWidth(), plotCanvas->getHeight());
}

// Shrinks the plot pane when it is taller than the room in the splitter. With a splitter of 500, a
// bar of 5 and a canvas of 600, the pane is set to 495. A splitter of 80 would give 75, which is
// raised to the minimum of 100. A canvas that already fits is left alone.
void MultiPlotWindow::setDefaultPlotSplitterHeight() {
  const FXint h = plotSplitter->getHeight() - plotSplitter->getBarSize();
  if (plotSplitter->getHeight() >= 1 && plotCanvas->getHeight() >= 1 && h < plotCanvas->getHeight())
    plotSplitter->setSplit(0, h < MIN_PLOT_PANE_HEIGHT ? MIN_PLOT_PANE_HEIGHT : h);
}

void MultiPlotWindow::setInvertZeroYaxisChecks() {
  PlotWindowCommon::enableYAxisChecks(plotImage, property, plotOptions.y_axisScaling, checkInvert, checkStartsAtZero);
}

void MultiPlotWindow::setCursorType() {
  if (plotOptions.showDataPointValuesInPlot) {
    // The old cursor is deleted after the canvas has been given the new one, so the canvas does
    // not point at a freed object in between. A new cross is made each time because its color
    // depends on whether the background is black.
    FXCursor* old = crossCursor;
    crossCursor = PlotIcons::makeCrossCursor(getApp(), plotOptions.plotBackgroundColor == 1);
    // Cursors need their native resource only once the window has one; before that, create is left
    // out here.
    if (id()) crossCursor->create();
    plotCanvas->setDefaultCursor(crossCursor);
    delete old;
    valuesLabel->setText("Values: ");
  } else if (arrowCursor) {
    if (id()) arrowCursor->create();
    plotCanvas->setDefaultCursor(arrowCursor);
    valuesLabel->setText("");
  }
}

long MultiPlotWindow::onCmdShowPlotValues(FXObject*, FXSelector, void*) {
  plotOptions.showDataPointValuesInPlot = checkShowValues->getCheck();
  setCursorType();
  return 1;
}

long MultiPlotWindow::onCmdImageMotion(FXObject*, FXSelector, void* ptr) {
  if (plotOptions.showDataPointValuesInPlot) {
    const FXEvent* event = static_cast<const FXEvent*>(ptr);
    showPlotValue(event->win_x, event->win_y);
  }
  // Returning 0 tells FOX that the motion was not consumed.
  return 0;
}

// Turns a pointer position into data values, using the renderer's current drawing area, axis
// limits and axis types. Where no value can be worked out, the label gets the text for an empty
// read-out.
void MultiPlotWindow::showPlotValue(FXint px, FXint py) {
  if (!plotImage) return;
  PlotCurveNavigation::Axes a{};
  plotImage->getDrawingParameters(a.left, a.right, a.bottom, a.top);
  plotImage->getAxisMinMax(a.xMin, a.xMax, a.yMin, a.yMax);
  plotImage->getAxisTypes(a.xLog, a.yLog);
  a.invertedY = plotImage->getInvertedYaxisScale();
  a.arrhenius = plotImage->getIsArrheniusPlot();
  a.temperatureUnits = plotOptions.temperatureUnits;
  double x, y;
  // The pointer position comes from the canvas: the renderer's own pixels.
  if (!PlotCurveNavigation::valueAt(px, py, a, x, y)) {
    valuesLabel->setText(Utilities_voru::getStringForPlotValue());
    return;
  }
  FXString text = Utilities_voru::getStringForPlotValue(property, x, y);
  // Each dot in the finished text is replaced, so "12.5" reads "12,5".
  if (plotOptions.useCommaInsteadOfDotForDecimalPoint) text.substitute('.', ',');
  valuesLabel->setText(text);
}

// Both axes are first reset to scale 1, linear, and each case then changes what differs: 2 is
// logarithmic and 4 is the Arrhenius X-axis. ID_LINEAR_LOG therefore ends with X at 1 and Y at 2,
// the X-axis being named first. Cases with a linear X-axis also switch off the log option for
// creep and rupture plots.
long MultiPlotWindow::onCmdAxesType(FXObject*, FXSelector sel, void*) {
  PlotOptions& o = plotOptions;
  o.y_axisStartsAtZero = checkStartsAtZero->getCheck();
  o.x_axisSettings = o.y_axisSettings = 1;
  o.x_axisScaling = o.y_axisScaling = 1;
  switch (FXSELID(sel)) {
    case ID_LINEAR_LINEAR: o.x_axisPlotCreepStrengthStressRuptureAsLog = false; break;
    case ID_LINEAR_LOG: o.y_axisScaling = 2, o.x_axisPlotCreepStrengthStressRuptureAsLog = false; break;
    case ID_LOG_LINEAR: o.x_axisScaling = 2; break;
    case ID_LOG_LOG: o.x_axisScaling = 2, o.y_axisScaling = 2; break;
    case ID_ARRHENIUS: o.x_axisScaling = 4, o.y_axisScaling = 2; break;
    default: o.x_axisPlotCreepStrengthStressRuptureAsLog = false; break;
  }
  handToRenderer();
  plotCanvas->update();
  return 1;
}

// Replaces the whole options record, so the background and font size are saved first and put back
// afterwards. The window's local defaults come next, and the start-at-zero value is read last from
// its check box so that the box and the record agree.
long MultiPlotWindow::onCmdProgramDefaults(FXObject*, FXSelector, void*) {
  const int background = plotOptions.plotBackgroundColor, fontSize = plotOptions.dataPlotFontSize;
  plotOptions = PlotOptions();
  plotOptions.plotBackgroundColor = background;
  plotOptions.dataPlotFontSize = fontSize;
  definePlotOptionsLocalDefaultSettings();
  plotOptions.y_axisStartsAtZero = checkStartsAtZero->getCheck();
  handToRenderer();
  plotCanvas->update();
  return 1;
}

void MultiPlotWindow::setPlotBackground() {
  int& b = plotOptions.plotBackgroundColor;
  // The reference writes the corrected value back into the options. A value such as 7 becomes 2,
  // giving a gray background and the third radio button, so the index always matches one of the
  // three buttons.
  if (b != 0 && b != 1) b = 2;
  plotBackground = b == 0 ? MakePlotImage::WHITE_COLOR : (b == 1 ? MakePlotImage::BLACK_COLOR : MakePlotImage::GRAY_COLOR);
  for (int i = 0; i < 3; ++i) backgroundRadios[i]->setCheck(i == b);
}

// The order matters: setPlotBackground updates plotBackground, which colorCheckBoxes reads for its
// line styles. The cursor is set again at the end because the cross depends on the background.
long MultiPlotWindow::onCmdPlotBackground(FXObject*, FXSelector sel, void*) {
  const FXSelector id = FXSELID(sel);
  plotOptions.plotBackgroundColor = id == ID_BACKGROUND_BLACK ? 1 : (id == ID_BACKGROUND_WHITE ? 0 : 2);
  setPlotBackground();
  colorCheckBoxes();
  handToRenderer();
  plotCanvas->update();
  setCursorType();
  return 1;
}

long MultiPlotWindow::onCmdYaxisOption(FXObject*, FXSelector sel, void*) {
  switch (FXSELID(sel)) {
    case ID_Y_STARTS_AT_ZERO:
      plotOptions.y_axisStartsAtZero = checkStartsAtZero->getCheck();
      updatePlotData();
      break;
    case ID_Y_ZERO_TO_ONE:
      // The zero-to-one range is tied to one property, so a check left on has no effect for
      // others. The inverted axis below follows the same rule with its own property.
      plotOptions.y_axisRunsZeroToOne = checkZeroToOne->getCheck() && property == TRANSMISSION;
      updatePlotData();
      break;
    default: plotOptions.invertedYaxisScale = property == SEEBECK && checkInvert->getCheck(); break;
  }
  handToRenderer();
  plotCanvas->update();
  return 1;
}

void MultiPlotWindow::setImageOutputScaleFactor() {
  PlotWindowCommon::showImageScale(plotOptions, scaleRadios, saveTitle);
}

long MultiPlotWindow::onCmdImageOutputScaleFactor(FXObject*, FXSelector sel, void*) {
  // The index is the distance from ID_SCALE_FIRST, so the scale IDs must be consecutive and in
  // index order.
  plotOptions.imageOutputScaleFactorIndex = (int)FXSELID(sel) - ID_SCALE_FIRST;
  setImageOutputScaleFactor();
  return 1;
}

// The old font is freed before the new one is made, so the renderer must be given the replacement
// straight away and must not draw in between.
void MultiPlotWindow::updateFont(int scale) {
  delete plotFont;
  plotFont = PlotWindowCommon::makePlotFont(getApp(), plotOptions.dataPlotFontSize, scale);
  if (plotImage) plotImage->updateFont(plotFont);
}

long MultiPlotWindow::onCmdCopyPlot(FXObject*, FXSelector, void*) {
  // A material's name is made a file name of this folder ("Steel A/B" is
  // no folder A and file B).
  const FXString name = tree.numMaterials() == 1 && tree.numCurves() > 0
                            ? FileNameRule::suggestTitle(tree.curve(0).getMaterialNamePlainText(),
                                                        PlotWindowCommon::PICTURE_EXTENSION)
                            : FXPath::name(plotOptions.plotFilePath);
  // The dialog works on a copy of the path, so cancelling leaves the stored path unchanged.
  FXString path = plotOptions.plotFilePath;
  if (!Utilities_zrk1::saveFile(this, "Save plot", "Bitmap (*.bmp)", name, saveDirectory, &path, false, colors))
    return 1;
  plotOptions.plotFilePath = path;
  // The picture is written later from a timer, after the file dialog has disappeared from the
  // screen.
  PlotWindowCommon::saveWhenDialogIsGone(getApp(), this, ID_SAVE_TIMER, SAVE_DELAY);
  return 1;
}

long MultiPlotWindow::onCmdWritePlotFile(FXObject*, FXSelector, void*) {
  makeHighResolutionImage(true);
  return 1;
}

long MultiPlotWindow::onCmdCopyToClipboard(FXObject*, FXSelector, void*) {
  makeHighResolutionImage(false);
  return 1;
}

// Serves both saving and copying; toFile selects which. The current canvas size is passed along as
// the base for the output picture.
void MultiPlotWindow::makeHighResolutionImage(bool toFile) {
  PlotWindowCommon::saveOrCopy(this, colors, plotImage, plotCanvas->getWidth(), plotCanvas->getHeight(),
                               plotOptions, toFile);
  // The screen plot goes back to its own size.
  plotCanvas->update();
}
