// The single-curve plot window: message map, construction and menus.
#include "plot/PlotWindow.h"

#include "base/Utilities_zrk1.h"
#include "plot/PlotIcons.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/ColumnMenuPane.h"
#include "widgets/MenuItemButtons.h"
#include "widgets/MenuTitleWin10Style.h"

// Builds the dialog around one curve, sends its FOX messages to handlers and frees what it owns.
// The constructor stores the data and the options pointer first, because the menus take their
// check marks from the options; it then rules out axis types, adds the canvas and colours the
// finished widgets. The options object is shared with the caller: building the menus can correct
// its font size, getData writes the window size into it, and the destructor resets an Arrhenius
// scale. Menu items and toolbar buttons for the axis types send the same IDs, so one handler
// serves both.
FXDEFMAP(PlotWindow) PlotWindowMap[] = {
    FXMAPFUNC(SEL_CLOSE, 0, PlotWindow::onCmdQuit),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_QUIT, PlotWindow::onCmdQuit),
    FXMAPFUNC(SEL_PAINT, PlotWindow::ID_CANVAS, PlotWindow::onPaint),
    FXMAPFUNC(SEL_LEFTBUTTONPRESS, PlotWindow::ID_CANVAS, PlotWindow::onLeftMouseClick),
    FXMAPFUNC(SEL_MOUSEWHEEL, PlotWindow::ID_CANVAS, PlotWindow::onMouseWheel),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_AXIS_OPTIONS, PlotWindow::onCmdOther),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_PROGRAM_DEFAULTS, PlotWindow::onCmdProgramDefaults),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_BLACK_AND_WHITE, PlotWindow::onCmdCheckOption),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_GRID_LINES, PlotWindow::onCmdCheckOption),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_RT_MARKER, PlotWindow::onCmdCheckOption),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_NECKING_MARKER, PlotWindow::onCmdCheckOption),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_CURRENT_POINT_SYMBOL, PlotWindow::onCmdCheckOption),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_RAW_POINTS, PlotWindow::onCmdCheckOption),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_WHEEL_CHANGES_X, PlotWindow::onCmdCheckOption),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_CURVE_COLOR, PlotWindow::onCmdPlotCurveColor),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_LINE_THICKNESS, PlotWindow::onCmdPlotLineThickness),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_SHOW_VALUES, PlotWindow::onCmdShowPlotValues),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_CHANGED_OTHER_OPTIONS, PlotWindow::onCmdChangedOtherPlotOptions),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_IMAGE_SIZE, PlotWindow::onCmdEnterImageSize),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_Y_STARTS_AT_ZERO, PlotWindow::onCmdYaxisOption),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_Y_ZERO_TO_ONE, PlotWindow::onCmdYaxisOption),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_INVERT_Y, PlotWindow::onCmdYaxisOption),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_COMMA, PlotWindow::onCmdYaxisOption),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_AXIS_BUTTONS_ON_TOOLBAR, PlotWindow::onCmdShowPlotAxisTypeOnToolbar),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_DEFAULT_AXES, PlotWindow::onCmdDefaultAxisType),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_WRITE_POINTS, PlotWindow::onCmdWritePlotDataToFile),
    FXMAPFUNCS(SEL_COMMAND, PlotWindow::ID_NOTE_POSITION_FIRST, PlotWindow::ID_NOTE_POSITION_LAST,
               PlotWindow::onCmdPlotNotePosition),
    FXMAPFUNCS(SEL_COMMAND, PlotWindow::ID_SCALE_FIRST, PlotWindow::ID_SCALE_LAST,
               PlotWindow::onCmdImageOutputScaleFactor),
    FXMAPFUNCS(SEL_COMMAND, PlotWindow::ID_LINEAR_LINEAR, PlotWindow::ID_ARRHENIUS, PlotWindow::onCmdAxesType),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_BACKGROUND_WHITE, PlotWindow::onCmdPlotBackground),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_BACKGROUND_BLACK, PlotWindow::onCmdPlotBackground),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_BACKGROUND_GRAY, PlotWindow::onCmdPlotBackground),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_FONT_SIZE, PlotWindow::onCmdChangeFontSize),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_SET_LIMITS, PlotWindow::onCmdMinMaxPlotLimits),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_RESET_LIMITS, PlotWindow::onCmdResetMinMaxPlotLimits),
    FXMAPFUNC(SEL_TIMEOUT, PlotWindow::ID_SAVE_TIMER, PlotWindow::onCmdWritePlotFile),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_COPY_PLOT, PlotWindow::onCmdCopyToClipboard),
    FXMAPFUNC(SEL_COMMAND, PlotWindow::ID_SAVE_PLOT, PlotWindow::onCmdCopyPlot),
};

// Names FXDialogBox as the base class, so messages the map doesn't list, such as the Close item's
// ID_CANCEL, go on to the dialog's own map.
FXIMPLEMENT(PlotWindow, FXDialogBox, PlotWindowMap, ARRAYNUMBER(PlotWindowMap))

namespace {
constexpr int INITIAL_SIZE = 400;
// Rows are fixed and columns grow, so the font sizes run down a column of seven before the next
// one starts.
constexpr int FONT_GRID_ROWS = 7;
// Every decoration but the resize handles' shrinking below the size at
// which the menus, the axis-type buttons and the read-out all show.
constexpr FXuint DECORATIONS = DECOR_ALL & ~DECOR_SHRINKABLE;
// The widest read-out the value texts make: two exponent numbers.
constexpr const char* WIDEST_READOUT = "Values: x = -8.888e-308   y = -8.888e-308";
// The captions, button texts, IDs and AxisChoice values below are parallel: one index picks the
// same axis type in each. A new type has to go at the same position in all four.
constexpr const char* AXIS_CAPTIONS[PlotWindow::NUM_AXIS_BUTTONS] = {
    "Default", "Linear-linear", "Linear-log", "Log-linear", "Log-log", "Arrhenius"};
// FOX shows the part before the tab on the button and the part after it as the tool tip.
constexpr const char* AXIS_BUTTONS[PlotWindow::NUM_AXIS_BUTTONS] = {
    "Default", "Lin-lin\tlinear-linear", "Lin-log\tlinear-log", "Log-lin\tlog-linear", "Log-log\tlog-log",
    "Arrh\tArrhenius"};
constexpr FXSelector AXIS_IDS[PlotWindow::NUM_AXIS_BUTTONS] = {
    PlotWindow::ID_DEFAULT_AXES, PlotWindow::ID_LINEAR_LINEAR, PlotWindow::ID_LINEAR_LOG,
    PlotWindow::ID_LOG_LINEAR, PlotWindow::ID_LOG_LOG, PlotWindow::ID_ARRHENIUS};
enum AxisChoice { AXIS_DEFAULT = 0, LIN_LIN, LIN_LOG, LOG_LIN, LOG_LOG, ARRHENIUS };
}  // namespace

// Both option objects are borrowed, since the destructor deletes neither. `options` and `owner`
// are dereferenced at once and must not be null; a null `output` just leaves out the menu entry
// for writing the data.
PlotWindow::PlotWindow(FXTopWindow* owner, FXArray<double> x, FXArray<double> y, const FXString& title,
                       const FXString& phase, const FXString& orientation, const FXString& noteText,
                       int equation, int prop, UIColorsStruct c, bool arrhenius, ProgramOSTypes::OS_TYPE os,
                       PlotOptions* options, OutputOptions* output)
    : FXDialogBox(owner, "Plot", DECORATIONS, 0, 0, INITIAL_SIZE, INITIAL_SIZE, 0, 0, 0, 0, 0, 0),
      arrheniusAllowed(arrhenius), property(prop), plotTitle(title), phaseName(phase),
      orientationName(orientation), note(noteText), osType(os), equationType(equation), plotOptions(options),
      outputOptions(output) {
  savedPlotNote = plotOptions->plotNote;
  curveData.append(PlotData(x, y));
  pointCount = x.no();
  setIcon(owner->getIcon());
  // The icons have to exist before buildMenus, which hands them to the menu commands.
  for (int i = 0; i < PlotIcons::NUM_PICTURES; ++i) icons[i] = PlotIcons::make(getApp(), (PlotIcons::Picture)i);
  xValues = x;
  yValues = y;
  buildMenus();
  updateFont(1);
  setTitle(FoxCompat::drawableText(plotTitle));
  // A single value at or below 0 sets the flag for its axis, because such a value has no
  // logarithm. Empty arrays leave both flags false.
  bool anyXNotPositive = false, anyYNotPositive = false;
  for (FXint i = 0; i < x.no(); ++i) anyXNotPositive |= x[i] <= 0;
  for (FXint i = 0; i < y.no(); ++i) anyYNotPositive |= y[i] <= 0;
  // Disables the menu item and the toolbar button together, so that neither offers a choice the
  // other refuses. Both arrays are filled by buildMenus, which must have run.
  auto disable = [&](int choice) {
    axisItems[choice]->disable();
    axisButtons[choice]->disable();
  };
  if (anyXNotPositive) disable(LOG_LIN);
  if (anyYNotPositive) disable(LIN_LOG), disable(LOG_LOG), disable(ARRHENIUS);
  if (!arrheniusAllowed) disable(ARRHENIUS);
  // At first the whole curve is visible. With no points the last index is -1, one below the first.
  firstVisibleIndex = 0;
  lastVisibleIndex = pointCount - 1;
  // Created after the menu bar and the read-out, because FOX packs children in order and the
  // canvas takes the space that is left.
  FXHorizontalFrame* frame = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4);
  plotCanvas = new FXCanvas(frame, this, ID_CANVAS, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  setDefaults();
  setToolbarPlotAxisButtons();
  Utilities_zrk1::assignUIColorsStruct(c, &colors);
  ChangeWidgetColors::changeWidgetColors(this, colors);
  // Menu panes are popups with windows of their own, not children of the dialog, so they are
  // coloured one by one. This comes after all widgets have been made.
  for (FXMenuPane* pane : panes) ChangeWidgetColors::changeWidgetColors(pane, colors);
}

// Frees the popups, icons, font, cursors and renderer, which FOX does not delete with the dialog's
// child widgets.
PlotWindow::~PlotWindow() {
  // A timer still pending would otherwise send its message to a deleted window.
  getApp()->removeTimeout(this, ID_SAVE_TIMER);
  // The options outlive the window, so an Arrhenius scale left in them would carry over to the
  // next plot that uses them.
  if (plotOptions && plotOptions->x_axisScaling == PlotOptions::AXIS_ARRHENIUS)
    plotOptions->x_axisScaling = PlotOptions::AXIS_LINEAR;
  for (FXIcon* icon : icons) delete icon;
  delete plotRenderer;
  for (FXMenuPane* pane : panes) delete pane;
  delete plotFont;
  // The canvas itself is deleted later, by the base class. Until then it must not point to one of
  // the cursors deleted below.
  if (plotCanvas) plotCanvas->setDefaultCursor(getApp()->getDefaultCursor(DEF_ARROW_CURSOR));
  delete crossCursor;
  delete arrowCursor;
}

// FOX's setCheck doesn't notify the target unless asked to, so setting the initial state doesn't
// run the handler for `id`.
FXCheckButton* PlotWindow::addCheck(FXComposite* pane, const char* caption, FXSelector id, bool state) {
  FXCheckButton* check = MenuItemButtons::addCheck(pane, caption, this, id);
  check->setCheck(state);
  return check;
}

// The read-out label starts out empty and so asks for almost no width; measuring the widest text
// in the label's own font reserves the room beforehand. Before the label exists, the dialog's
// width counts alone.
FXint PlotWindow::getDefaultWidth() {
  const FXint readout = valuesLabel ? valuesLabel->getFont()->getTextWidth(WIDEST_READOUT) +
                                          valuesLabel->getPadLeft() + valuesLabel->getPadRight() +
                                          2 * valuesLabel->getBorderWidth() + 2 * READOUT_PADDING
                                    : 0;
  return FXMAX(FXDialogBox::getDefaultWidth(), readout);
}

// The base height already includes the canvas's own default, so just the difference to
// MIN_CANVAS_SIZE is added: a default of 1 adds MIN_CANVAS_SIZE - 1, and a canvas that is tall
// enough adds nothing.
FXint PlotWindow::getDefaultHeight() {
  const FXint canvas = plotCanvas ? plotCanvas->getDefaultHeight() : 0;
  return FXDialogBox::getDefaultHeight() + FXMAX(MIN_CANVAS_SIZE - canvas, 0);
}

// Each pane made here or in buildOptionsMenu is also put into `panes`; the constructor colours and
// the destructor deletes what that list holds, so a pane left out of it would get neither.
void PlotWindow::buildMenus() {
  FXMenuBar* bar = new FXMenuBar(this, LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
  FXMenuPane* file = new FXMenuPane(this);
  panes.push_back(file);
  if (outputOptions) {
    new FXMenuCommand(file, "Write the plot data to a file...", icons[PlotIcons::COPY], this, ID_WRITE_POINTS);
    new FXMenuSeparator(file);
  }
  new FXMenuCommand(file, "Close", nullptr, this, FXDialogBox::ID_CANCEL);
  new MenuTitleWin10Style(bar, "File", nullptr, file);

  FXMenuPane* save = new FXMenuPane(this);
  panes.push_back(save);
  // Just osType 0 gets the clipboard command and the keyboard shortcuts; FOX reads the text after
  // the tab as the accelerator.
  if (osType == 0) {
    new FXMenuCommand(save, "&Copy plot to clipboard\tCtl-C", icons[PlotIcons::COPY], this, ID_COPY_PLOT);
    new FXMenuCommand(save, "&Save plot to file\tCtl-S", icons[PlotIcons::SAVE], this, ID_SAVE_PLOT);
  } else {
    new FXMenuCommand(save, "&Save plot to file", icons[PlotIcons::SAVE], this, ID_SAVE_PLOT);
  }
  new FXMenuSeparator(save);
  FXString caption;
  // Each radio button's ID is ID_SCALE_FIRST plus its index in IMAGE_SCALE_FACTORS, so the ID
  // range in the message map has to be as long as that array.
  for (int i = 0; i < PlotOptions::NUM_IMAGE_SCALE_FACTORS; ++i) {
    caption.format("Scale image by %dx when saving", PlotOptions::IMAGE_SCALE_FACTORS[i]);
    scaleRadios.push_back(MenuItemButtons::addRadio(save, caption, this, ID_SCALE_FIRST + i));
  }
  saveTitle = new MenuTitleWin10Style(bar, "Save", nullptr, save);

  ColumnMenuPane* options = new ColumnMenuPane(this);
  panes.push_back(options);
  buildOptionsMenu(options);
  new MenuTitleWin10Style(bar, "Options", nullptr, options);

  FXMenuPane* size = new FXMenuPane(this);
  panes.push_back(size);
  new FXMenuCommand(size, "Enter image size...", nullptr, this, ID_IMAGE_SIZE);
  new MenuTitleWin10Style(bar, "Image size", nullptr, size);
  buildAxisButtons(bar);

  // The read-out has a row of its own: beside the menus it had only what
  // they and the buttons left over.
  FXHorizontalFrame* readout = new FXHorizontalFrame(this, LAYOUT_SIDE_TOP | LAYOUT_FILL_X, 0, 0, 0, 0,
                                                     READOUT_PADDING, READOUT_PADDING, 0, 0, 0, 0);
  valuesLabel = new FXLabel(readout, "", nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X | LAYOUT_CENTER_Y);
}

void PlotWindow::buildAxisButtons(FXMenuBar* bar) {
  // In a frame of their own so that they keep their order at the right end.
  FXHorizontalFrame* row = new FXHorizontalFrame(bar, LAYOUT_RIGHT | LAYOUT_CENTER_Y, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0);
  // Button i takes its text and ID from the same index, which lets the constructor disable it by
  // AxisChoice.
  for (int i = 0; i < NUM_AXIS_BUTTONS; ++i)
    axisButtons[i] = new FXButton(row, AXIS_BUTTONS[i], nullptr, this, AXIS_IDS[i],
                                  BUTTON_TOOLBAR | FRAME_RAISED | LAYOUT_CENTER_Y);
}

// Check boxes take their state from the options here. Of the radio groups, the font sizes alone
// get their mark in this method; the others are just collected for later.
void PlotWindow::buildOptionsMenu(ColumnMenuPane* pane) {
  PlotOptions& o = *plotOptions;
  new FXMenuCommand(pane, "Axis options...", nullptr, this, ID_AXIS_OPTIONS);
  new FXMenuCommand(pane, "Set min/max plot limits...", nullptr, this, ID_SET_LIMITS);
  new FXMenuCommand(pane, "Reset min/max plot limits", nullptr, this, ID_RESET_LIMITS);
  new FXMenuCommand(pane, "Reset to program defaults", icons[PlotIcons::RESET], this, ID_PROGRAM_DEFAULTS);
  new FXMenuSeparator(pane);
  new FXLabel(pane, "(the following may be effected by other defaults you have selected)", nullptr, JUSTIFY_LEFT);
  for (int i = 0; i < NUM_AXIS_BUTTONS; ++i)
    axisItems[i] = new FXMenuCommand(pane, AXIS_CAPTIONS[i], nullptr, this, AXIS_IDS[i]);
  new FXMenuSeparator(pane);
  checkStartsAtZero = addCheck(pane, "Y-axis starts at 0", ID_Y_STARTS_AT_ZERO, o.y_axisStartsAtZero);
  checkZeroToOne = addCheck(pane, "Y-axis runs 0 to 1", ID_Y_ZERO_TO_ONE, o.y_axisRunsZeroToOne);
  checkInvert = addCheck(pane, "Invert the Y-axis scale", ID_INVERT_Y, o.invertedYaxisScale);
  checkComma = addCheck(pane, "Use a comma instead of a dot for the decimal point", ID_COMMA,
                        o.useCommaInsteadOfDotForDecimalPoint);
  new FXMenuSeparator(pane);
  FXMenuPane* fonts = new FXMenuPane(this);
  panes.push_back(fonts);
  FXMatrix* grid = new FXMatrix(fonts, FONT_GRID_ROWS, MATRIX_BY_ROWS);
  bool found = false;
  // A stored size that is not on offer is replaced in the shared options before the radio buttons
  // are made. Without this no button would be checked, and the submenu title would show a size
  // missing from the list.
  for (int size : FONT_SIZES) found |= size == o.dataPlotFontSize;
  if (!found) o.dataPlotFontSize = DEFAULT_FONT_SIZE;
  FXString caption;
  for (int size : FONT_SIZES) {
    // All sizes share one ID, so the ID alone doesn't tell which was picked; fontRadios keeps the
    // buttons in the order of FONT_SIZES.
    FXRadioButton* r = MenuItemButtons::addRadio(grid, caption.format("%d", size), this, ID_FONT_SIZE);
    r->setCheck(size == o.dataPlotFontSize);
    fontRadios.push_back(r);
  }
  fontCascade = new FXMenuCascade(pane, caption.format("Font size (%d)", o.dataPlotFontSize), nullptr, fonts);
  // Too long for one column beside its title on a screen 1000 pixels high.
  pane->startColumn();
  checkShowValues = addCheck(pane, "Show values when graph is clicked on", ID_SHOW_VALUES, o.showDataPointValuesInPlot);
  checkCurrentPoint = addCheck(pane, "Show plot symbol indicating current point", ID_CURRENT_POINT_SYMBOL,
                               o.showCurrentPointSymbol);
  checkRawPoints = addCheck(pane, "Show raw data points when available", ID_RAW_POINTS, o.displayRawDataPoints);
  checkToolbar = addCheck(pane, "Show plot axis types buttons on toolbar", ID_AXIS_BUTTONS_ON_TOOLBAR,
                          o.showPlotAxisScaleTypesOnToolbar);
  checkWheel = addCheck(pane, "Mouse wheel changes X-axis limits", ID_WHEEL_CHANGES_X, o.mousewheelChangesXaxisPlot);
  new FXMenuSeparator(pane);
  checkBlackWhite = addCheck(pane, "Black && white plot", ID_BLACK_AND_WHITE, o.blackAndWhitePlot);
  // The array index is not the menu order: white is 0, black 1 and gray 2, although black is
  // listed first.
  backgroundRadios[1] = MenuItemButtons::addRadio(pane, "Black background", this, ID_BACKGROUND_BLACK);
  backgroundRadios[0] = MenuItemButtons::addRadio(pane, "White background", this, ID_BACKGROUND_WHITE);
  backgroundRadios[2] = MenuItemButtons::addRadio(pane, "Gray background", this, ID_BACKGROUND_GRAY);
  new FXMenuSeparator(pane);
  // These three boxes send the same ID, so a message doesn't say by its ID which of them was
  // changed.
  checkGrid = addCheck(pane, "Show grid lines", ID_GRID_LINES, o.showPlotGridLines);
  checkDashed = addCheck(pane, "Dashed grid lines", ID_GRID_LINES, o.dashedGridLines);
  checkLogGrid = addCheck(pane, "Draw log grid lines inside plot", ID_GRID_LINES, o.drawLogGridLinesInsidePlot);
  checkRtMarker = addCheck(pane, "Show room temperature marker", ID_RT_MARKER, o.showRoomTempMarker);
  checkNecking = addCheck(pane, "Show true strain at necking marker", ID_NECKING_MARKER,
                          o.drawTrueStrainAtOnsetOfNeckingMarkOnPlot);
  new FXMenuSeparator(pane);
  FXMenuPane* notes = new FXMenuPane(this);
  panes.push_back(notes);
  // The order matters: a caption's index is its offset from ID_NOTE_POSITION_FIRST and its place
  // in noteRadios.
  const char* noteCaptions[NUM_NOTE_POSITIONS] = {"Do not show note", "Upper left corner", "Upper right corner",
                                                  "Lower right corner", "Lower left corner", "Auto position"};
  for (int i = 0; i < NUM_NOTE_POSITIONS; ++i)
    noteRadios.push_back(MenuItemButtons::addRadio(notes, noteCaptions[i], this, ID_NOTE_POSITION_FIRST + i));
  new FXMenuCascade(pane, "Plot note position...", nullptr, notes);
  new FXMenuSeparator(pane);
  FXMenuPane* colorsPane = new FXMenuPane(this);
  panes.push_back(colorsPane);
  // The colours share one ID as well; a button's place in colorRadios equals the colour's index in
  // PLOT_LINE_COLOR_NAMES. The line thicknesses below work the same way.
  for (const char* name : PlotOptions::PLOT_LINE_COLOR_NAMES)
    colorRadios.push_back(MenuItemButtons::addRadio(colorsPane, name, this, ID_CURVE_COLOR));
  new FXMenuCascade(pane, "Plot curve color...", nullptr, colorsPane);
  new FXMenuSeparator(pane);
  FXMenuPane* thickness = new FXMenuPane(this);
  panes.push_back(thickness);
  for (const char* name : PlotOptions::LINE_THICKNESSES_NAMES)
    thicknessRadios.push_back(MenuItemButtons::addRadio(thickness, name, this, ID_LINE_THICKNESS));
  new FXMenuCascade(pane, "Plot line thickness...", nullptr, thickness);
}

void PlotWindow::setToolbarPlotAxisButtons() {
  for (FXButton* b : axisButtons) {
    if (plotOptions->showPlotAxisScaleTypesOnToolbar) b->show();
    else b->hide();
  }
  // The frame around the buttons has to be laid out again once they are shown or hidden. Its id is
  // 0 until the window has been created, as during the constructor's call, and then there is no
  // layout to redo yet.
  if (axisButtons[0]->getParent()->id()) axisButtons[0]->getParent()->recalc();
}

// At most one button ends up checked. An index outside the list, such as -1, clears them all.
void PlotWindow::setRadios(std::vector<FXRadioButton*>& radios, int checkedIndex) {
  for (size_t i = 0; i < radios.size(); ++i) radios[i]->setCheck((int)i == checkedIndex);
}

// Stores the values without redrawing, so a plot already on screen does not change by this call.
void PlotWindow::setData(bool unicode, const FXString& directory) {
  useUnicodeSymbols = unicode;
  dataDirectory = directory;
}

void PlotWindow::setData(bool unicode, const FXString& directory, const FXString& xAxisLabel,
                         const FXString& yAxisLabel) {
  setData(unicode, directory);
  xAxisLabelOverride = xAxisLabel;
  yAxisLabelOverride = yAxisLabel;
}

// Builds a second list, the curves plus the raw points drawn as symbols without a line, and leaves
// curveData as it is. Calling it again starts from curveData, so new raw points replace the
// earlier ones instead of adding to them.
void PlotWindow::setRawDataPoints(const FXArray<double>& x, const FXArray<double>& y) {
  rawDataPointsSet = true;
  curveDataWithRawPoints.no(curveData.no());
  for (FXint i = 0; i < curveData.no(); ++i) curveDataWithRawPoints[i] = curveData[i];
  PlotData raw(x, y);
  raw.setDrawPoints(true);
  raw.setDrawLine(false);
  curveDataWithRawPoints.append(raw);
}

// The argument is ignored and the values go into the window's own options object. The size stored
// is that of the whole window, menus included, unlike the canvas size in getTitleStr.
void PlotWindow::getData(PlotOptions*) {
  plotOptions->showPlotAxisScaleTypesOnToolbar = checkToolbar->getCheck();
  plotOptions->userPlotWidth = getWidth();
  plotOptions->userPlotHeight = getHeight();
}

// Keeps the pointer and makes no copy, so the object has to outlive the window, whose destructor
// still writes to it. Check marks in the menus are not updated here.
void PlotWindow::updatePlotOptions(PlotOptions* options) {
  plotOptions = options;
  makePlot();
}

// Reports the canvas size, which is the plot area without the menus and the read-out.
FXString PlotWindow::getTitleStr() const {
  FXString t;
  return t.format("%s (%d x %d)", plotTitle.text(), plotCanvas->getWidth(), plotCanvas->getHeight());
}
