// The single-curve plot window: drawing, repainting and the menu options.
#include "catalog/DefinePropNames.h"
#include "catalog/UnitsDefinitions.h"
#include "plot/PlotAxisOptions.h"
#include "plot/PlotIcons.h"
#include "plot/PlotWindow.h"
#include "plot/PlotWindowCommon.h"
#include "plot/PlotWindowGeometry.h"
#include "utilities/Utilities_voru.h"

namespace {
// Compared with the window's property number: makePlot passes an inverted Y axis to the renderer
// for this property alone.
constexpr int SEEBECK = 48;
constexpr int TRANSMISSION = 49;
constexpr int STRAIN_LIFE = 14;
// A necking strain at or above this counts as absent, so there is no marker to redraw.
constexpr double NO_NECKING_STRAIN = 5e9;
// Length of the index array handed to setAllUnits and getPlotAxisLabels; it must cover every slot
// they use.
constexpr int UNIT_SLOTS = 54;

// Returns the button's place in its group, which is also its option value, or -1 for a sender
// outside the group; callers turn -1 into their default.
int indexOfSender(const std::vector<FXRadioButton*>& radios, FXObject* sender) {
  for (size_t i = 0; i < radios.size(); ++i)
    if (radios[i] == sender) return (int)i;
  return -1;
}
}  // namespace

// Copies the options into the widgets and corrects values out of range on the way. It runs again
// after a reset to program defaults, so the menus must already be built and nothing here may
// depend on being run once, apart from the parts guarded by arrowCursor.
void PlotWindow::setDefaults() {
  PlotOptions& o = *plotOptions;
  currentPointIndex = -1;
  checkDashed->setCheck(o.dashedGridLines);
  checkLogGrid->setCheck(o.drawLogGridLinesInsidePlot);
  // The cast turns a negative number into a huge one, so a single test catches both ends: 0 to 3
  // stay, while -1 and 4 become 1.
  if ((unsigned)o.plotLineThickness > 3u) o.plotLineThickness = 1;
  if ((unsigned)o.plotLineColor > 8u) o.plotLineColor = 0;
  // Without a note there is nothing to place, so the position buttons are disabled.
  for (FXRadioButton* r : noteRadios) {
    if (o.plotNote.empty()) r->disable();
    else r->enable();
  }
  checkWheel->setCheck(o.mousewheelChangesXaxisPlot);
  checkBlackWhite->setCheck(o.blackAndWhitePlot);
  checkGrid->setCheck(o.showPlotGridLines);
  checkRtMarker->setCheck(o.showRoomTempMarker);
  checkNecking->setCheck(o.drawTrueStrainAtOnsetOfNeckingMarkOnPlot);
  checkShowValues->setCheck(o.showDataPointValuesInPlot);
  checkInvert->setCheck(o.invertedYaxisScale);
  checkComma->setCheck(o.useCommaInsteadOfDotForDecimalPoint);
  checkStartsAtZero->setCheck(o.y_axisStartsAtZero);
  checkZeroToOne->setCheck(o.y_axisRunsZeroToOne);
  if (property != SEEBECK) checkInvert->disable();
  // True on the first run only, as the cursor is created further down. A later reset to defaults
  // therefore leaves the window at the size the user gave it.
  if (!arrowCursor) {
    // A stored width of 199 becomes 400, while 200 is kept; the result is then fitted between the
    // default size and the screen.
    if (o.userPlotWidth <= 199) o.userPlotWidth = 400;
    if (o.userPlotHeight <= 199) o.userPlotHeight = 400;
    const PlotWindowGeometry::Size size =
        PlotWindowGeometry::fitted({o.userPlotWidth, o.userPlotHeight}, {getDefaultWidth(), getDefaultHeight()},
                                   {getRoot()->getWidth(), getRoot()->getHeight()});
    resize(size.width, size.height);
  }
  checkCurrentPoint->setCheck(o.showCurrentPointSymbol);
  checkRawPoints->setCheck(o.displayRawDataPoints);
  showRawDataPoints = o.displayRawDataPoints;
  setRadios(thicknessRadios, o.plotLineThickness);
  // Anything other than 0 or 2 becomes 1 (black), so exactly one of the three background radios
  // gets checked below.
  if (o.plotBackgroundColor != 0 && o.plotBackgroundColor != 2) o.plotBackgroundColor = 1;
  for (int i = 0; i < 3; ++i) backgroundRadios[i]->setCheck(i == o.plotBackgroundColor);
  setRadios(noteRadios, o.plotNotePosition);
  setRadios(colorRadios, o.plotLineColor);
  setImageOutputScaleFactor();
  if (!arrowCursor) arrowCursor = new FXCursor(getApp(), CURSOR_ARROW);
  // Has to follow the creation of arrowCursor, which it dereferences when the value read-out is
  // off.
  setCursorType();
}

// Matches the cursor and the read-out label to the show-values option. The cross is made anew each
// time because its colour depends on whether the background is black.
void PlotWindow::setCursorType() {
  if (plotOptions->showDataPointValuesInPlot) {
    // The old cursor is deleted only after the canvas has been given the new one, so the canvas
    // does not point to a deleted object.
    FXCursor* old = crossCursor;
    crossCursor = PlotIcons::makeCrossCursor(getApp(), plotOptions->plotBackgroundColor == 1);
    // With a native window in place, a new cursor needs its own native resource now; before that,
    // id() is 0 and there is nothing to attach it to.
    if (id()) crossCursor->create();
    plotCanvas->setDefaultCursor(crossCursor);
    delete old;
    valuesLabel->setText("Values: ");
  } else {
    if (id()) arrowCursor->create();
    plotCanvas->setDefaultCursor(arrowCursor);
    setTitle(FoxCompat::drawableText(getTitleStr()));
    valuesLabel->setText("");
  }
}

void PlotWindow::setImageOutputScaleFactor() {
  PlotWindowCommon::showImageScale(*plotOptions, scaleRadios, saveTitle);
}

// The renderer may still hold the deleted font until the last line passes it the new one, so no
// drawing may come in between.
void PlotWindow::updateFont(int scale) {
  delete plotFont;
  plotFont = PlotWindowCommon::makePlotFont(getApp(), plotOptions->dataPlotFontSize, scale);
  if (plotRenderer) plotRenderer->updateFont(plotFont);
}

// Draws the plot on any drawable, building the renderer first if needed. The on-screen overload
// passes scale 1; a larger scale enlarges the font along with the image. Font and options are
// handed over on each call, so a drawing at scale 3 leaves no trace in the next one at scale 1.
void PlotWindow::makePlot(FXDrawable* canvas, int scale) {
  // Works on a copy so that the inversion can be dropped for other properties without changing the
  // caller's stored choice.
  PlotOptions local(*plotOptions);
  local.invertedYaxisScale = checkInvert->getCheck() && property == SEEBECK;
  // A renderer keeps the points it was given, so switching raw points needs a new one. With raw
  // points set, wanted (true) but not in the plot (false), the two flags differ and the rebuild
  // starts.
  const bool rebuild = !plotRenderer || (rawDataPointsSet && showRawDataPoints != rawDataPointsInPlot);
  if (rebuild) {
    int unitIndices[UNIT_SLOTS] = {};
    UnitsDefinitions units;
    units.setAllUnits(unitIndices);
    FXString xTitle, yTitle;
    MakePlotImage::getPlotAxisLabels(property, useUnicodeSymbols, unitIndices, phaseName, orientationName, note,
                                     xTitle, yTitle);
    if (!xAxisLabelOverride.empty()) xTitle = xAxisLabelOverride;
    if (!yAxisLabelOverride.empty()) yTitle = yAxisLabelOverride;
    delete plotRenderer;
    plotRenderer = new MakePlotImage(getApp(), false, plotFont, xTitle, yTitle, equationType, property, local);
    // Records what this renderer really receives: raw points count as shown only if the combined
    // array is longer than the plain curve.
    rawDataPointsInPlot = plotOptions->displayRawDataPoints && curveDataWithRawPoints.no() > curveData.no();
    plotRenderer->passXYData(rawDataPointsInPlot ? curveDataWithRawPoints : curveData);
    plotRenderer->setData(useUnicodeSymbols);
  }
  // Must come before drawing, as it replaces the font the renderer was built with or used last by
  // one of the right scale.
  updateFont(scale);
  plotRenderer->updatePlotOptions(local);
  plotRenderer->makePlot(canvas, scale);
  // Read after drawing, when the renderer has settled the scales; the Y-axis checks updated below
  // rely on the same result.
  plotRenderer->getAxisTypes(xAxisIsLog, yAxisIsLog);
  plotMade = true;
  setInvertZeroYaxisChecks();
}

void PlotWindow::makePlot() {
  // Before the canvas has a native window or an area there is nothing to draw on. plotMade then
  // stays as it was, and a later paint does the work.
  if (!plotCanvas->id() || plotCanvas->getWidth() <= 0 || plotCanvas->getHeight() <= 0) return;
  makePlot(plotCanvas, 1);
}

void PlotWindow::blitCachedImage() {
  FXImage* image = plotRenderer ? plotRenderer->getImage() : nullptr;
  // Both the image and the canvas need native resources before one can be copied to the other.
  if (!image || !image->id() || !plotCanvas->id()) return;
  FXDCWindow dc(plotCanvas);
  dc.drawImage(image, 0, 0);
}

long PlotWindow::onPaint(FXObject*, FXSelector, void*) {
  const int w = getWidth(), h = getHeight();
  // Only a new size or a missing renderer needs a full drawing here, since the option handlers
  // redraw by themselves. From 400 x 400 to 500 x 400 draws anew; an uncovered window of the same
  // size gets the kept image.
  if (w > 0 && h > 0 && (w != lastPaintWidth || h != lastPaintHeight || !plotRenderer)) {
    makePlot();
    setTitle(FoxCompat::drawableText(getTitleStr()));
    lastPaintWidth = w;
    lastPaintHeight = h;
    return 1;
  }
  // A window moved over the canvas and away again leaves it to be painted
  // anew: the last drawing is kept by the renderer and copied back.
  blitCachedImage();
  return 1;
}

void PlotWindow::setInvertZeroYaxisChecks() {
  PlotWindowCommon::enableYAxisChecks(plotRenderer, property, plotOptions->y_axisScaling, checkInvert,
                                      checkStartsAtZero);
  // Depends on the property alone, unlike the two checks above, which also follow the drawn limits
  // and scale.
  if (property == TRANSMISSION) checkZeroToOne->enable();
  else checkZeroToOne->disable();
}

// Common end of the axis option handlers. Before the first drawing it does nothing, as the stored
// options are picked up by that drawing anyway.
void PlotWindow::afterOptionChange() {
  if (!plotMade) return;
  if (property == STRAIN_LIFE) printDataPoint(currentPointIndex);
  makePlot();
}

long PlotWindow::onCmdQuit(FXObject*, FXSelector, void*) {
  // Goes through the dialog's own Cancel command, so the menu entry ends a modal execute just as
  // Cancel does, with result 0.
  handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_CANCEL), nullptr);
  return 1;
}

long PlotWindow::onCmdOther(FXObject*, FXSelector, void*) {
  // The dialog works on the same options object through the pointer. No redraw follows here;
  // onCmdChangedOtherPlotOptions is the handler that does one.
  PlotAxisOptions dialog(this, colors, plotOptions, useUnicodeSymbols);
  dialog.execute(PLACEMENT_OWNER);
  return 1;
}

long PlotWindow::onCmdProgramDefaults(FXObject*, FXSelector, void*) {
  // The background and the note are to survive the reset, so they are put back before setDefaults
  // copies the options into the widgets.
  const int background = plotOptions->plotBackgroundColor;
  plotOptions->setDefaults();
  plotOptions->plotBackgroundColor = background;
  plotOptions->plotNote = savedPlotNote;
  setDefaults();
  if (plotMade) makePlot();
  return 1;
}

// Stores one check's state in the options. Cases that break go on to a redraw; those that return
// early have stored a choice that does not alter the present picture.
long PlotWindow::onCmdCheckOption(FXObject*, FXSelector sel, void*) {
  PlotOptions& o = *plotOptions;
  switch (FXSELID(sel)) {
    case ID_BLACK_AND_WHITE: o.blackAndWhitePlot = checkBlackWhite->getCheck(); break;
    // The three grid checks are read together, so whichever of them was clicked, all three options
    // end up matching the menu.
    case ID_GRID_LINES:
      o.showPlotGridLines = checkGrid->getCheck();
      o.dashedGridLines = checkDashed->getCheck();
      o.drawLogGridLinesInsidePlot = checkLogGrid->getCheck();
      break;
    case ID_RT_MARKER:
      o.showRoomTempMarker = checkRtMarker->getCheck();
      // The choice is stored even so, but a plot that does not run over temperature has no room
      // temperature to mark.
      if (!DefinePropNames::isPropTemperatureDependent(property)) return 1;
      break;
    case ID_NECKING_MARKER:
      o.drawTrueStrainAtOnsetOfNeckingMarkOnPlot = checkNecking->getCheck();
      if (o.trueStrainAtOnsetOfNecking >= NO_NECKING_STRAIN) return 1;
      break;
    case ID_CURRENT_POINT_SYMBOL: o.showCurrentPointSymbol = checkCurrentPoint->getCheck(); break;
    case ID_RAW_POINTS:
      o.displayRawDataPoints = checkRawPoints->getCheck();
      // Makes the wish differ from rawDataPointsInPlot, which is how makePlot learns that it needs
      // a new renderer.
      showRawDataPoints = o.displayRawDataPoints;
      break;
    case ID_WHEEL_CHANGES_X: o.mousewheelChangesXaxisPlot = checkWheel->getCheck(); return 1;
    default: break;
  }
  makePlot();
  return 1;
}

long PlotWindow::onCmdPlotCurveColor(FXObject* sender, FXSelector, void*) {
  const int i = indexOfSender(colorRadios, sender);
  // A sender outside the group selects colour 0, the same fallback setDefaults uses.
  plotOptions->plotLineColor = i < 0 ? 0 : i;
  setRadios(colorRadios, plotOptions->plotLineColor);
  makePlot();
  return 1;
}

long PlotWindow::onCmdPlotLineThickness(FXObject* sender, FXSelector, void*) {
  const int i = indexOfSender(thicknessRadios, sender);
  // The fallback is thickness 1 and not 0, as in setDefaults.
  plotOptions->plotLineThickness = i < 0 ? 1 : i;
  setRadios(thicknessRadios, plotOptions->plotLineThickness);
  makePlot();
  return 1;
}

long PlotWindow::onCmdShowPlotValues(FXObject*, FXSelector, void*) {
  plotOptions->showDataPointValuesInPlot = checkShowValues->getCheck();
  setCursorType();
  makePlot();
  return 1;
}

long PlotWindow::onCmdChangedOtherPlotOptions(FXObject*, FXSelector, void*) {
  afterOptionChange();
  return 1;
}

long PlotWindow::onCmdYaxisOption(FXObject*, FXSelector sel, void*) {
  PlotOptions& o = *plotOptions;
  switch (FXSELID(sel)) {
    case ID_Y_STARTS_AT_ZERO: o.y_axisStartsAtZero = checkStartsAtZero->getCheck(); break;
    case ID_Y_ZERO_TO_ONE: o.y_axisRunsZeroToOne = checkZeroToOne->getCheck(); break;
    case ID_INVERT_Y: o.invertedYaxisScale = checkInvert->getCheck(); break;
    case ID_COMMA: o.useCommaInsteadOfDotForDecimalPoint = checkComma->getCheck(); break;
    default: break;
  }
  afterOptionChange();
  return 1;
}

long PlotWindow::onCmdShowPlotAxisTypeOnToolbar(FXObject*, FXSelector, void*) {
  plotOptions->showPlotAxisScaleTypesOnToolbar = checkToolbar->getCheck();
  setToolbarPlotAxisButtons();
  return 1;
}

long PlotWindow::onCmdDefaultAxisType(FXObject*, FXSelector, void*) {
  PlotOptions& o = *plotOptions;
  // Undoes the choice made by onCmdAxesType, which sets these to 1; the scalings and the number
  // format flag go back with them.
  o.x_axisSettings = o.y_axisSettings = 0;
  o.x_axisScaling = o.y_axisScaling = 0;
  o.automaticAxisNumberFormats = false;
  afterOptionChange();
  return 1;
}

long PlotWindow::onCmdAxesType(FXObject*, FXSelector sel, void*) {
  PlotOptions& o = *plotOptions;
  o.x_axisSettings = o.y_axisSettings = 1;
  // Both tables are indexed by the button's distance from ID_LINEAR_LINEAR, with 1 for linear and
  // 2 for logarithmic. ID_LOG_LINEAR is at distance 2 and gives X 2 and Y 1; ID_ARRHENIUS at 4
  // gives the X scaling 4 with a logarithmic Y.
  static const int X_SCALING[] = {1, 1, 2, 2, 4};
  static const int Y_SCALING[] = {1, 2, 1, 2, 2};
  // There is no range check, so only the five axis ids may be routed to this handler.
  const int i = (int)FXSELID(sel) - ID_LINEAR_LINEAR;
  o.x_axisScaling = X_SCALING[i];
  o.y_axisScaling = Y_SCALING[i];
  // A button chooses the scales only: the tick labels keep the formats the
  // program chooses, as on the default axes, until the user sets formats
  // in the axis options.
  o.automaticAxisNumberFormats = true;
  if (o.x_axisScaling == PlotOptions::AXIS_LINEAR) o.x_axisPlotCreepStrengthStressRuptureAsLog = false;
  afterOptionChange();
  // afterOptionChange returns early before the first drawing, so this call brings the checks in
  // line with the new Y scaling in that case too.
  setInvertZeroYaxisChecks();
  // Comes after the redraw, since the renderer must have tried the new scales before it can say
  // which one it refused.
  explainRefusedLogAxes();
  return 1;
}

long PlotWindow::onCmdPlotNotePosition(FXObject*, FXSelector sel, void*) {
  // The first position id gives 0 and the last gives 5, the same numbers as the places in
  // noteRadios.
  plotOptions->plotNotePosition = (int)FXSELID(sel) - ID_NOTE_POSITION_FIRST;
  setRadios(noteRadios, plotOptions->plotNotePosition);
  makePlot();
  return 1;
}

long PlotWindow::onCmdPlotBackground(FXObject*, FXSelector sel, void*) {
  const FXSelector id = FXSELID(sel);
  // White is the value for any id other than black or gray.
  plotOptions->plotBackgroundColor = id == ID_BACKGROUND_BLACK ? 1 : (id == ID_BACKGROUND_GRAY ? 2 : 0);
  for (int i = 0; i < 3; ++i) backgroundRadios[i]->setCheck(i == plotOptions->plotBackgroundColor);
  // The cross cursor is coloured for the background, so it is replaced before the plot is redrawn.
  setCursorType();
  makePlot();
  return 1;
}

long PlotWindow::onCmdImageOutputScaleFactor(FXObject*, FXSelector sel, void*) {
  // Nothing is redrawn: the canvas is drawn at scale 1, and the factor matters only for a saved or
  // copied image.
  plotOptions->imageOutputScaleFactorIndex = (int)FXSELID(sel) - ID_SCALE_FIRST;
  setImageOutputScaleFactor();
  return 1;
}

void PlotWindow::explainRefusedLogAxes() {
  if (!plotRenderer) return;
  const FXString why = plotRenderer->logAxisRefusal();
  if (!why.empty()) Utilities_voru::ThemedMessageBox(this, colors, "Axis type", why);
}
