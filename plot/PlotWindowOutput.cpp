// The single-curve plot window: value read-out by click and wheel, axis
// limits, canvas and font size, and the image and points-file outputs.
#include <cmath>

#include "base/TypedNumber.h"
#include "base/AtomicFileWriter.h"
#include "base/Utilities_zrk1.h"
#include "plot/PlotAxisRange.h"
#include "plot/PlotAxisRangeInput.h"
#include "plot/PlotCurveNavigation.h"
#include "plot/PlotPointsFile.h"
#include "plot/PlotWindow.h"
#include "plot/PlotWindowCommon.h"
#include "plot/PlotWindowGeometry.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"

namespace {
constexpr int STRAIN_LIFE = 14;
constexpr int PERCENT = 100;
/// The platform whose wheel modifier is 0x10 in place of Control.
constexpr int OS_WITH_OTHER_WHEEL_MASK = 2;
constexpr FXuint OTHER_WHEEL_MASK = 0x10;
constexpr int SIZE_BUTTON_WIDTH = 100, SIZE_BUTTON_HEIGHT = 30;

// Takes the text by value because substitute changes it in place.
FXString withComma(FXString text, bool comma) { return comma ? text.substitute('.', ',') : text; }
}  // namespace

// Shows the values of one point in the label and, if the option is on, tells the renderer which
// point to mark. The mark appears only with the next drawing, so callers run makePlot afterwards.
// An index outside the visible range or the data changes nothing.
void PlotWindow::printDataPoint(long index) {
  if (!plotRenderer || index < firstVisibleIndex || index > lastVisibleIndex || index >= xValues.no()) return;
  // An Arrhenius plot counts its points from the other end: with 9 as the last visible index,
  // point 2 is marked as 7. The values in the label are still read at the index itself.
  if (plotOptions->showCurrentPointSymbol)
    plotRenderer->setCurrentDataPointIndex(plotRenderer->getIsArrheniusPlot() ? lastVisibleIndex - index : index);
  // The stored strain-life values are fractions; on a percent axis 0.02 must read as 2, in step
  // with the axis labels.
  const double factor = property == STRAIN_LIFE && plotRenderer->isYaxisPercent() ? PERCENT : 1;
  const FXString text = Utilities_voru::getStringForPlotValue(property, xValues[index], factor * yValues[index]);
  valuesLabel->setText(withComma(text, plotOptions->useCommaInsteadOfDotForDecimalPoint));
}

// Picks the data point under a click in three steps: the column must lie in the plot box, it must
// hold a pixel of the curve, and its x value must lead to a point. A click that fails any step
// leaves the current point as it was.
long PlotWindow::onLeftMouseClick(FXObject*, FXSelector, void* ptr) {
  if (!plotOptions->showDataPointValuesInPlot || !plotRenderer || !plotRenderer->getImage()) return 1;
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  double xMin, xMax, yMin, yMax, left, right, bottom, top;
  plotRenderer->getAxisMinMax(xMin, xMax, yMin, yMax);
  plotRenderer->getDrawingParameters(left, right, bottom, top);
  // The visible range may have changed since the last event, and both clickedPoint and
  // printDataPoint depend on it.
  plotRenderer->getArrayParameters(firstVisibleIndex, lastVisibleIndex);
  // The event comes from the canvas: its coordinates are those the renderer drew in.
  const FXint x = event->win_x, y = event->win_y;
  double f;
  if (x < 0 || y < 0 || !PlotCurveNavigation::fractionInBox(x, left, right, f)) return 1;
  FXImage* image = plotRenderer->getImage();
  if (x >= image->getWidth()) return 1;
  // getPixel reads the client-side copy of the pixels, so they are fetched back from the display
  // first.
  image->restore();
  const FXColor line = plotRenderer->getDataLineColor();
  bool onCurve = false;
  // Looks for the exact line colour anywhere in the clicked column, so the click need not hit the
  // curve itself. The first and the last pixel row are left out.
  for (FXint row = 1; row < image->getHeight() - 1 && !onCurve; ++row) onCurve = image->getPixel(x, row) == line;
  if (!onCurve) return 1;
  double v;
  // Turns the fraction f across the box into a value on the x axis, taking the Arrhenius or
  // logarithmic scale and the temperature unit into account.
  if (!PlotCurveNavigation::axisValue(f, xMin, xMax, plotRenderer->getIsArrheniusPlot(), xAxisIsLog,
                                      plotOptions->temperatureUnits, v))
    return 1;
  const long j = PlotCurveNavigation::clickedPoint(xValues, firstVisibleIndex, lastVisibleIndex, v);
  if (j < 0) return 1;
  currentPointIndex = j;
  printDataPoint(currentPointIndex);
  makePlot();
  return 1;
}

// The wheel has two uses: below the plot box it changes the visible x range, if that option is on,
// and elsewhere it steps the current point. Event coordinates grow downwards, so a win_y above
// bottom means the area under the x axis.
long PlotWindow::onMouseWheel(FXObject*, FXSelector, void* ptr) {
  if (!plotRenderer) return 1;
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  const FXuint mask = osType == OS_WITH_OTHER_WHEEL_MASK ? OTHER_WHEEL_MASK : (FXuint)CONTROLMASK;
  const bool shift = (event->state & SHIFTMASK) != 0, control = (event->state & mask) != 0;
  plotRenderer->getArrayParameters(firstVisibleIndex, lastVisibleIndex);
  double left, right, bottom, top;
  plotRenderer->getDrawingParameters(left, right, bottom, top);
  const bool arrhenius = plotRenderer->getIsArrheniusPlot();
  if (plotOptions->mousewheelChangesXaxisPlot && event->win_y > bottom) {
    // Either modifier key has the same effect here, and the half of the canvas under the pointer
    // is passed along as well. The two indices are then handed to the renderer before the redraw,
    // or it would draw the old range.
    PlotCurveNavigation::wheelRange(firstVisibleIndex, lastVisibleIndex, pointCount, event->code, shift || control,
                                    event->win_x < plotCanvas->getWidth() / 2, arrhenius);
    plotRenderer->setMinMaxArrayIndex(firstVisibleIndex, lastVisibleIndex);
    makePlot();
    return 1;
  }
  // Without points there is no xValues[0] or yValues[0] to pass on below.
  if (!plotOptions->showDataPointValuesInPlot || pointCount == 0) return 1;
  // Here Shift and Control count separately, as pointStep derives the step from both.
  currentPointIndex = PlotCurveNavigation::wheelPoint(
      currentPointIndex, firstVisibleIndex, lastVisibleIndex, event->code,
      PlotCurveNavigation::pointStep(shift, control), arrhenius, xAxisIsLog, xValues[0], yAxisIsLog, yValues[0]);
  printDataPoint(currentPointIndex);
  makePlot();
  return 1;
}

// Lets the user type the axis limits. In v and t, entries 0 and 1 are the x limits and entries 2
// and 3 the y limits, each minimum first.
long PlotWindow::onCmdMinMaxPlotLimits(FXObject*, FXSelector, void*) {
  if (pointCount < 2) {
    Utilities_voru::ThemedMessageBox(this, colors, "Axis range error", "Unknown data error.");
    return 1;
  }
  if (!plotRenderer) return 1;
  double v[4];
  plotRenderer->getAxisMinMax(v[0], v[1], v[2], v[3]);
  plotRenderer->getAxisTypes(xAxisIsLog, yAxisIsLog);
  // A logarithmic axis reports its limits as powers of ten, while the dialog shows plain values: a
  // limit of 3 becomes 1000. The axis types must therefore be fetched before this loop.
  for (int i = 0; i < 4; ++i)
    if (i < 2 ? xAxisIsLog : yAxisIsLog) v[i] = std::pow(10.0, v[i]);
  FXString xFormat, yFormat, t[4];
  plotRenderer->getAxisLabelFormats(xFormat, yFormat);
  for (int i = 0; i < 4; ++i)
    t[i] = PlotAxisRangeInput::shown(i < 2 ? xFormat : yFormat, i < 2 ? xAxisIsLog : yAxisIsLog, v[i]);
  PlotAxisRange dialog(this, colors);
  dialog.setData(t[0], t[1], t[2], t[3]);
  // Limits that the axis cannot draw (a label of 300 digits ran off the
  // window and took the frame and the curve with it) are refused.
  dialog.setAxes(PlotAxisRangeInput::axis(xFormat, xAxisIsLog, v[0], v[1]),
                 PlotAxisRangeInput::axis(yFormat, yAxisIsLog, v[2], v[3]));
  if (dialog.execute(PLACEMENT_OWNER)) {
    // An empty field keeps the limit the dialog showed.
    dialog.getData(&v[0], &v[1], &v[2], &v[3]);
    // The limits go back as plain values, on logarithmic axes too.
    plotRenderer->setPlotMinMaxXYvalues(v[0], v[1], v[2], v[3]);
  } else {
    // Leaving the dialog without accepting it makes the same call as onCmdResetMinMaxPlotLimits,
    // so limits set earlier are not kept.
    plotRenderer->resetMinMaxArrayIndex();
  }
  makePlot();
  return 1;
}

long PlotWindow::onCmdResetMinMaxPlotLimits(FXObject*, FXSelector, void*) {
  if (!plotRenderer) return 1;
  plotRenderer->resetMinMaxArrayIndex();
  makePlot();
  return 1;
}

long PlotWindow::onCmdEnterImageSize(FXObject*, FXSelector, void*) {
  FXDialogBox dialog(this, "Resize image", DECOR_TITLE | DECOR_BORDER);
  // The widgets belong to their parents, and the dialog on the stack deletes them when the
  // function returns.
  FXVerticalFrame* frame = new FXVerticalFrame(&dialog, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  FXMatrix* grid = new FXMatrix(frame, 5, MATRIX_BY_COLUMNS);
  new FXLabel(grid, "W (pixels):");
  FXTextField* widthField =
      new FXTextField(grid, 10, nullptr, 0, TypedNumber::INTEGER_FIELD_STYLE | FRAME_SUNKEN | FRAME_THICK);
  new FXLabel(grid, "");
  new FXLabel(grid, "H (pixels):");
  FXTextField* heightField =
      new FXTextField(grid, 10, nullptr, 0, TypedNumber::INTEGER_FIELD_STYLE | FRAME_SUNKEN | FRAME_THICK);
  widthField->setText(FXStringVal(plotCanvas->getWidth()));
  heightField->setText(FXStringVal(plotCanvas->getHeight()));
  new FXLabel(frame, " ");
  FXHorizontalFrame* buttons = new FXHorizontalFrame(frame, LAYOUT_CENTER_X);
  new FXButton(buttons, "Cancel", nullptr, &dialog, FXDialogBox::ID_CANCEL,
               BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0, SIZE_BUTTON_WIDTH, SIZE_BUTTON_HEIGHT);
  new FXButton(buttons, "OK", nullptr, &dialog, FXDialogBox::ID_ACCEPT,
               BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0, SIZE_BUTTON_WIDTH, SIZE_BUTTON_HEIGHT);
  ChangeWidgetColors::changeWidgetColors(&dialog, colors);
  using G = PlotWindowGeometry;
  // What the window needs around the canvas. It is measured from the current layout and taken to
  // stay the same at any size.
  const G::Size chrome{getWidth() - plotCanvas->getWidth(), getHeight() - plotCanvas->getHeight()};
  // The last scale factor stands for the largest one, so the table must stay in ascending order.
  const G::Size largest = G::largestCanvas({getRoot()->getWidth(), getRoot()->getHeight()}, chrome,
                                           PlotOptions::IMAGE_SCALE_FACTORS[PlotOptions::NUM_IMAGE_SCALE_FACTORS - 1]);
  const G::Size smallest = G::smallestCanvas({getDefaultWidth(), getDefaultHeight()}, chrome, MIN_CANVAS_SIZE);
  // A size the window cannot take is refused and the dialog asked again
  // with what was typed.
  G::Size size{0, 0};
  while (true) {
    if (!dialog.execute(PLACEMENT_OWNER)) return 1;
    FXString refusal;
    if (G::readCanvasSize(widthField->getText(), heightField->getText(), smallest, largest, &size, &refusal)) break;
    Utilities_voru::ThemedMessageBox(this, colors, "Resize image", refusal);
  }
  // The window grows by as much as the canvas should: with a window 800 wide, a canvas of 700 and
  // a typed 900, it becomes 1000. layout then gives the canvas its new size at once, before
  // makePlot draws on it.
  resize(getWidth() + size.width - plotCanvas->getWidth(), getHeight() + size.height - plotCanvas->getHeight());
  layout();
  makePlot();
  return 1;
}

// The size is read from the label of the radio button that sent the command, so those labels must
// be numbers. Any other kind of sender is ignored.
long PlotWindow::onCmdChangeFontSize(FXObject* sender, FXSelector, void*) {
  FXRadioButton* radio = dynamic_cast<FXRadioButton*>(sender);
  if (!radio) return 1;
  int size = FoxCompat::toInt(radio->getText());
  // Both limits are taken from the ends of FONT_SIZES, which therefore has to be in ascending
  // order.
  if (size < FONT_SIZES[0]) size = FONT_SIZES[0];
  if (size > FONT_SIZES[NUM_FONT_SIZES - 1]) size = FONT_SIZES[NUM_FONT_SIZES - 1];
  plotOptions->dataPlotFontSize = size;
  // The buttons are switched by hand, so that exactly the sender stays checked.
  for (FXRadioButton* r : fontRadios) r->setCheck(r == radio);
  FXString caption;
  fontCascade->setText(caption.format("Font size (%d)", size));
  updateFont(1);
  makePlot();
  return 1;
}

long PlotWindow::onCmdCopyPlot(FXObject*, FXSelector, void*) {
  // A reference, so the name chosen in the dialog is stored straight in the options, where it
  // outlasts this function.
  FXString& path = plotOptions->plotFilePath;
  if (!Utilities_zrk1::saveFile(this, "Save plot", "Bitmap (*.bmp)", FXPath::name(path), dataDirectory, &path,
                                false, colors))
    return 1;
  // The picture is not written here: the work is left to ID_SAVE_TIMER after a delay, so that the
  // file dialog has gone from the screen.
  PlotWindowCommon::saveWhenDialogIsGone(getApp(), this, ID_SAVE_TIMER, SAVE_DELAY_NS);
  return 1;
}

long PlotWindow::onCmdWritePlotFile(FXObject*, FXSelector, void*) {
  makeHighResolutionImage(true);
  return 1;
}

long PlotWindow::onCmdCopyToClipboard(FXObject*, FXSelector, void*) {
  makeHighResolutionImage(false);
  return 1;
}

// Shared by the file and the clipboard command; toFile tells which one is meant.
void PlotWindow::makeHighResolutionImage(bool toFile) {
  PlotWindowCommon::saveOrCopy(this, colors, plotRenderer, plotCanvas->getWidth(), plotCanvas->getHeight(),
                               *plotOptions, toFile);
  // The screen's cached image was freed: draw it again at the canvas size.
  makePlot();
}

long PlotWindow::onCmdWritePlotDataToFile(FXObject*, FXSelector, void*) {
  if (!outputOptions) return 1;
  FXString filter;
  filter.format("Plot data (*.%s)", PlotPointsFile::EXTENSION);
  const FXString directory = outputOptions->directoryForUserDataFilesStr;
  FXString path = directory + "/" + PlotPointsFile::DEFAULT_NAME;
  plotOptions->plotFilePath = path;
  // Asks again until the trimmed path names a file. Each new round starts from the path of the
  // last one, and cancelling ends the command without writing.
  do {
    if (!Utilities_zrk1::saveFile(this, "", filter, "", directory, &path, false, colors)) return 1;
    path = path.trim();
  } while (!PlotPointsFile::namesAFile(path));
  plotOptions->plotFilePath = path;
  int errorNumber = 0;
  // On failure errorNumber carries the cause into the message. The chosen path stays in the
  // options either way.
  if (!PlotPointsFile::write(path, xValues, yValues, &errorNumber))
    Utilities_voru::ThemedMessageBox(
        this, colors, "File write error",
        AtomicFileWriter::failureText(
            errorNumber, "Cannot open file for writing\n\nYou may not have write permissions for this directory. (4)",
            "plot data file", path));
  return 1;
}
