// The multi-curve plot window: message map, construction, layout and the
// data exchange with its caller.
#include "plot/MultiPlotWindow.h"

#include "base/Utilities_zrk1.h"
#include "catalog/DefinePropNames.h"
#include "catalog/UnitsDefinitions.h"
#include "catalog/UserLabels.h"
#include "plot/PlotIcons.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/MenuItemButtons.h"
#include "widgets/MenuTitleWin10Style.h"
#include "widgets/ScreenFit.h"
#include "widgets/TreeList_zrk1.h"

// Builds the window in two stages and carries its settings in and out. The constructor makes
// menus, tree pane and controls, then switches off the options the property or the curves do not
// allow; setData later restores the saved sizes and choices, makes the renderer and starts the
// first plot; getData writes the choices back. The map below links widget ids to handlers, with
// the canvas's paint, the replot command and the replot timer all sharing onCmdPlot. Tree items
// and check boxes are stored by row number, the same number the curve tree uses.
FXDEFMAP(MultiPlotWindow) MultiPlotWindowMap[] = {
    FXMAPFUNC(SEL_COMMAND, MultiPlotWindow::ID_REPLOT, MultiPlotWindow::onCmdPlot),
    FXMAPFUNC(SEL_COMMAND, MultiPlotWindow::ID_EXPAND_ALL, MultiPlotWindow::onCmdExpandCollapseAll),
    FXMAPFUNC(SEL_COMMAND, MultiPlotWindow::ID_COLLAPSE_ALL, MultiPlotWindow::onCmdExpandCollapseAll),
    FXMAPFUNC(SEL_COMMAND, MultiPlotWindow::ID_CHECK_ALL, MultiPlotWindow::onCmdCheckAllUncheckAll),
    FXMAPFUNC(SEL_COMMAND, MultiPlotWindow::ID_UNCHECK_ALL, MultiPlotWindow::onCmdCheckAllUncheckAll),
    FXMAPFUNCS(SEL_COMMAND, MultiPlotWindow::ID_GROUP_CHECK, MultiPlotWindow::ID_GROUP_UNCHECK_ALL_BUT,
               MultiPlotWindow::onCmdCheckChildrenUncheckChildren),
    FXMAPFUNCS(SEL_COMMAND, MultiPlotWindow::ID_SCALE_FIRST, MultiPlotWindow::ID_SCALE_LAST,
               MultiPlotWindow::onCmdImageOutputScaleFactor),
    FXMAPFUNCS(SEL_COMMAND, MultiPlotWindow::ID_LINEAR_LINEAR, MultiPlotWindow::ID_ARRHENIUS,
               MultiPlotWindow::onCmdAxesType),
    FXMAPFUNCS(SEL_COMMAND, MultiPlotWindow::ID_BACKGROUND_BLACK, MultiPlotWindow::ID_BACKGROUND_GRAY,
               MultiPlotWindow::onCmdPlotBackground),
    FXMAPFUNC(SEL_COMMAND, MultiPlotWindow::ID_INCLUDE_DATASET, MultiPlotWindow::onCmdIncludeDataset),
    FXMAPFUNC(SEL_COMMAND, MultiPlotWindow::ID_PROGRAM_DEFAULTS, MultiPlotWindow::onCmdProgramDefaults),
    FXMAPFUNC(SEL_COMMAND, MultiPlotWindow::ID_HIGHLIGHT, MultiPlotWindow::onCmdHighlightSelectedCurve),
    FXMAPFUNC(SEL_COMMAND, MultiPlotWindow::ID_SHOW_VALUES, MultiPlotWindow::onCmdShowPlotValues),
    FXMAPFUNC(SEL_COMMAND, MultiPlotWindow::ID_Y_STARTS_AT_ZERO, MultiPlotWindow::onCmdYaxisOption),
    FXMAPFUNC(SEL_COMMAND, MultiPlotWindow::ID_Y_ZERO_TO_ONE, MultiPlotWindow::onCmdYaxisOption),
    FXMAPFUNC(SEL_COMMAND, MultiPlotWindow::ID_INVERT_Y, MultiPlotWindow::onCmdYaxisOption),
    FXMAPFUNC(SEL_RIGHTBUTTONPRESS, MultiPlotWindow::ID_REFERENCE, MultiPlotWindow::onCmdOpenWebSite),
    FXMAPFUNC(SEL_PAINT, MultiPlotWindow::ID_CANVAS, MultiPlotWindow::onCmdPlot),
    FXMAPFUNC(SEL_MOTION, MultiPlotWindow::ID_CANVAS, MultiPlotWindow::onCmdImageMotion),
    FXMAPFUNC(SEL_TIMEOUT, MultiPlotWindow::ID_REPLOT_TIMER, MultiPlotWindow::onCmdPlot),
    FXMAPFUNC(SEL_TIMEOUT, MultiPlotWindow::ID_SAVE_TIMER, MultiPlotWindow::onCmdWritePlotFile),
    FXMAPFUNC(SEL_COMMAND, MultiPlotWindow::ID_COPY_PLOT, MultiPlotWindow::onCmdCopyToClipboard),
    FXMAPFUNC(SEL_COMMAND, MultiPlotWindow::ID_SAVE_PLOT, MultiPlotWindow::onCmdCopyPlot),
    FXMAPFUNC(SEL_KEYRELEASE, MultiPlotWindow::ID_TREE, MultiPlotWindow::onCmdTreeKeyPress),
    FXMAPFUNC(SEL_CLICKED, MultiPlotWindow::ID_TREE, MultiPlotWindow::onCmdTreeSingleClick),
    FXMAPFUNC(SEL_DOUBLECLICKED, MultiPlotWindow::ID_TREE, MultiPlotWindow::onCmdDoubleClickedTree),
    FXMAPFUNC(SEL_RIGHTBUTTONRELEASE, MultiPlotWindow::ID_TREE, MultiPlotWindow::onCmdRightClickTree),
};

// Messages the map does not list go on to FXDialogBox, which is how the Close commands with
// ID_CANCEL work.
FXIMPLEMENT(MultiPlotWindow, FXDialogBox, MultiPlotWindowMap, ARRAYNUMBER(MultiPlotWindowMap))

namespace {
constexpr int SEEBECK = 48, TRANSMISSION = 49;
constexpr int BIG_BUTTON_WIDTH = 140, BIG_BUTTON_HEIGHT = 50;
constexpr int CONTROL_SPACING = 24;
constexpr int MEDIUM_NAME = 4;
// In the order of AxisButton below, because one index picks both the caption and the button.
constexpr const char* AXIS_CAPTIONS[MultiPlotWindow::NUM_AXIS_BUTTONS] = {
    "Default", " linear-linear ", " linear-log ", " log-linear ", " log-log ", " Arrhenius "};
// After DEFAULT_AXES the order must also follow the ids from ID_LINEAR_LINEAR to ID_ARRHENIUS,
// since the button ids are computed from the index.
enum AxisButton { DEFAULT_AXES = 0, LIN_LIN, LIN_LOG, LOG_LIN, LOG_LOG, ARRHENIUS };
}  // namespace

// The renderer is not made here, so nothing can be drawn until setData has run.
MultiPlotWindow::MultiPlotWindow(FXTopWindow* owner, FXArray<PlotData> curves, int prop, bool unicode,
                                 ProgramOSTypes::OS_TYPE os, OutputOptions output, PlotOptions options,
                                 UIColorsStruct c, FXString supportAddress)
    : FXDialogBox(owner, "Multi-curve plot", DECOR_TITLE | DECOR_CLOSE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 800,
                  600, 0, 0, 0, 0, 0, 0),
      tree(curves), plotOptions(options), outputOptions(output), property(prop), useUnicodeSymbols(unicode),
      osType(os), errorReportAddress(supportAddress) {
  setIcon(owner->getIcon());
  // Runs after the initializer list has copied the caller's options, so that its three settings
  // win over what was passed in.
  definePlotOptionsLocalDefaultSettings();
  updateFont(1);
  // The menus and the tree pane both give this font to labels, so it has to exist before they are
  // built. The same holds for the two icons and the menus.
  boldFont = Utilities_voru::getBoldFont(getApp());
  UnitsDefinitions units;
  // Fills the unit choices that setData needs for the axis titles.
  units.setAllUnits(unitIndices);
  saveIcon = PlotIcons::make(getApp(), PlotIcons::SAVE);
  copyIcon = PlotIcons::make(getApp(), PlotIcons::COPY);
  buildMenus();
  FXVerticalFrame* frame = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4);
  leftRightSplitter = new FXSplitter(frame, this, ID_SPLITTER, SPLITTER_HORIZONTAL | SPLITTER_TRACKING |
                                                                   LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // Must come before the plot splitter: the first child is pane 0, whose width setData and getData
  // treat as the tree's.
  buildTreePane(leftRightSplitter);
  plotSplitter = new FXSplitter(leftRightSplitter, this, ID_SPLITTER, SPLITTER_VERTICAL | SPLITTER_TRACKING |
                                                                          LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXHorizontalFrame* canvasFrame = new FXHorizontalFrame(plotSplitter, FRAME_LINE | LAYOUT_FILL_X | LAYOUT_FILL_Y,
                                                         0, 0, 0, 0, 0, 0, 0, 0);
  plotCanvas = new FXCanvas(canvasFrame, this, ID_CANVAS, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // An empty second pane. It gives the splitter a bar below the canvas, so that the canvas height
  // can be dragged and saved.
  new FXHorizontalFrame(plotSplitter, FRAME_LINE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  buildControls(frame);
  // Needs the axis buttons, so it follows buildControls.
  disableAxisButtonsByData();
  // Inverting is left to the Seebeck property and the 0 to 1 range to transmission. Any other
  // property, for example 39, has both boxes disabled.
  if (property == SEEBECK) {
    checkZeroToOne->disable();
  } else {
    checkInvert->disable();
    if (property != TRANSMISSION) checkZeroToOne->disable();
  }
  Utilities_zrk1::assignUIColorsStruct(c, &colors);
  // Comes after all widgets have been made, so that none misses the colours.
  ChangeWidgetColors::changeWidgetColors(this, colors);
  // Menu panes are popup windows of their own and not children of the dialog, so each needs its
  // own call.
  for (FXMenuPane* pane : panes) ChangeWidgetColors::changeWidgetColors(pane, colors);
  // The theme leaves splitters alone; their bars would otherwise show black.
  leftRightSplitter->setBackColor(colors.windowBackgroundColor);
  plotSplitter->setBackColor(colors.windowBackgroundColor);
}

// Child widgets are deleted by their FOX parent; what is deleted here are the objects that have no
// such parent.
MultiPlotWindow::~MultiPlotWindow() {
  // Pending timers go first, or the application could later send a timeout to a window that no
  // longer exists.
  getApp()->removeTimeout(this, ID_SAVE_TIMER);
  getApp()->removeTimeout(this, ID_REPLOT_TIMER);
  delete popUpPane;
  delete saveIcon;
  delete copyIcon;
  // The renderer was given plotFont, so it is deleted before the font.
  delete plotImage;
  for (FXMenuPane* pane : panes) delete pane;
  // The canvas outlives this body, since the base class deletes it. It goes back to the
  // application's cursor before the window's own cursors are deleted.
  plotCanvas->setDefaultCursor(getApp()->getDefaultCursor(DEF_ARROW_CURSOR));
  delete crossCursor;
  delete arrowCursor;
  delete plotFont;
  delete boldFont;
}

// The base class runs first because item heights depend on a font that can be measured properly
// only once it has been created.
void MultiPlotWindow::create() {
  FXDialogBox::create();
  // The column beside the tree lines up only when every box is as high as a row.
  const FXint rowHeight = items.empty() ? 0 : treeList->getItemHeight(items[0]);
  // Only children with a fixed height are rows. The closing label of the column has no such hint
  // and keeps its own height.
  for (FXWindow* w = checkColumn->getFirst(); w; w = w->getNext())
    if (w->getLayoutHints() & LAYOUT_FIX_HEIGHT) w->setHeight(rowHeight);
  // Marks the column for a new layout, since the heights were changed directly.
  checkColumn->recalc();
}

void MultiPlotWindow::definePlotOptionsLocalDefaultSettings() {
  plotOptions.drawTrueStrainAtOnsetOfNeckingMarkOnPlot = false;
  plotOptions.automaticAxisNumberFormats = true;
  plotOptions.showTemperatureScale2ndXaxisOnArrheniusPlots = true;
}

void MultiPlotWindow::buildMenus() {
  FXMenuBar* bar = new FXMenuBar(this, LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
  FXMenuPane* file = new FXMenuPane(this);
  // Each pane is listed here for two reasons: the constructor colours the listed panes and the
  // destructor deletes them.
  panes.push_back(file);
  new FXMenuCommand(file, "Close", nullptr, this, FXDialogBox::ID_CANCEL);
  new MenuTitleWin10Style(bar, "File", nullptr, file);
  FXMenuPane* save = new FXMenuPane(this);
  panes.push_back(save);
  // Copying to the clipboard is offered only for system type 0; the others get the save command
  // alone, without a shortcut in its text.
  if (osType == 0) {
    new FXMenuCommand(save, "&Copy plot to clipboard\tCtl-C", copyIcon, this, ID_COPY_PLOT);
    new FXMenuCommand(save, "&Save plot to file\tCtl-S", saveIcon, this, ID_SAVE_PLOT);
  } else {
    new FXMenuCommand(save, "&Save plot to file", saveIcon, this, ID_SAVE_PLOT);
  }
  new FXMenuSeparator(save);
  FXString caption;
  // Radio button i sends ID_SCALE_FIRST + i, so the index of the scale factor can be recovered
  // from the message id.
  for (int i = 0; i < PlotOptions::NUM_IMAGE_SCALE_FACTORS; ++i)
    scaleRadios.push_back(MenuItemButtons::addRadio(
        save, caption.format("Scale image by %dx when saving", PlotOptions::IMAGE_SCALE_FACTORS[i]), this,
        ID_SCALE_FIRST + i));
  saveTitle = new MenuTitleWin10Style(bar, "Save", nullptr, save);
  FXMenuPane* options = new FXMenuPane(this);
  panes.push_back(options);
  new FXMenuCommand(options, "Reset to program defaults", nullptr, this, ID_PROGRAM_DEFAULTS);
  new FXMenuSeparator(options);
  checkShowValues = MenuItemButtons::addCheck(options, "Show values", this, ID_SHOW_VALUES);
  new FXMenuSeparator(options);
  // The slots are 0 white, 1 black and 2 gray, which is neither the order in the menu nor that of
  // the ids. Keep the slot numbers when moving these lines.
  backgroundRadios[1] = MenuItemButtons::addRadio(options, "Black background", this, ID_BACKGROUND_BLACK);
  backgroundRadios[0] = MenuItemButtons::addRadio(options, "White background", this, ID_BACKGROUND_WHITE);
  backgroundRadios[2] = MenuItemButtons::addRadio(options, "Gray background", this, ID_BACKGROUND_GRAY);
  new MenuTitleWin10Style(bar, "Options", nullptr, options);
  // Fixed width with no width given means 0, so the empty warning takes no room in the bar, and
  // the values label fills what is left.
  warningLabel = new FXLabel(bar, "", nullptr, LAYOUT_RIGHT | LAYOUT_FIX_WIDTH | LAYOUT_CENTER_Y);
  warningLabel->setFont(boldFont);
  valuesLabel = new FXLabel(bar, "Values = ", nullptr, JUSTIFY_CENTER_X | LAYOUT_FILL_X | LAYOUT_CENTER_Y);
}

// Puts a column of check boxes and the tree side by side, with entry r of items and of checkBoxes
// belonging to row r of the curve tree.
void MultiPlotWindow::buildTreePane(FXComposite* parent) {
  FXVerticalFrame* pane = new FXVerticalFrame(parent, FRAME_LINE | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  FXScrollWindow* scroll = new FXScrollWindow(pane, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // Both columns sit in one frame inside the scroll window, so they scroll together and a box
  // stays beside its item.
  FXHorizontalFrame* row = new FXHorizontalFrame(scroll, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  // Padding and spacing are all 0; a gap of even one pixel per row would add up and push the boxes
  // away from their items.
  checkColumn = new FXVerticalFrame(row, LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  treeList = new TreeList_zrk1(row, this, ID_TREE,
                               TREELIST_SINGLESELECT | TREELIST_SHOWS_LINES | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  const UserLabels::Encoding e = encoding();
  std::vector<FXTreeItem*> parents;
  // Parents must come before their children in the row list, because the parent item is looked up
  // in items while that list is still growing.
  for (int r = 0; r < tree.numTreeRows(); ++r) {
    const MultiPlotCurveTree::Row& row = tree.row(r);
    FXString text;
    if (row.kind == MultiPlotCurveTree::MATERIAL_ROW) text = UserLabels::getCompoWithSubScripts(e, row.text);
    else text = UserLabels::getLabel(e, outputOptions.formatting, row.text);
    // A phase head without a name still gets a row, with blanks as its text.
    if (row.kind == MultiPlotCurveTree::PHASE_HEAD_ROW && text.empty()) text = "  ";
    FXTreeItem* parentItem = row.parent >= 0 ? items[row.parent] : nullptr;
    // The row number travels as the item's data pointer, so a clicked item can be led back to its
    // row.
    FXTreeItem* item =
        treeList->appendItem(parentItem, FoxCompat::drawableText(text), nullptr, nullptr, (void*)(FXival)r);
    items.push_back(item);
    // Head rows get a box too, although it is never shown, so that checkBoxes can be indexed by
    // row without a translation.
    FXCheckButton* box = new FXCheckButton(checkColumn, "  ", this, ID_INCLUDE_DATASET,
                                           CHECKBUTTON_NORMAL | LAYOUT_FIX_HEIGHT | LAYOUT_FILL_X, 0, 0, 0, 0,
                                           2, 2, 0, 0);
    checkBoxes.push_back(box);
    // A hidden widget takes no space in the column, so a label of the same fixed height stands in
    // for it and the rows below stay in line.
    if (row.kind != MultiPlotCurveTree::CURVE_ROW) {
      box->disable();
      box->hide();
      const bool material = row.kind == MultiPlotCurveTree::MATERIAL_ROW;
      FXLabel* label = new FXLabel(checkColumn, material ? "Material: " : "  ", nullptr,
                                   LAYOUT_FIX_HEIGHT | JUSTIFY_LEFT, 0, 0, 0, 0, 2, 2, 0, 0);
      if (material) label->setFont(boldFont);
    }
  }
  new FXLabel(checkColumn, "  ");
  if (!items.empty()) treeList->selectItem(items[0]);
}

void MultiPlotWindow::buildControls(FXComposite* parent) {
  FXVerticalFrame* below = new FXVerticalFrame(parent, LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 4, 4);
  materialField = new FXTextField(below, 10, nullptr, 0, TEXTFIELD_READONLY | FRAME_SUNKEN | LAYOUT_FILL_X);
  // With a single material the name would be the same for every curve, so the field is left out.
  if (!tree.multipleMaterials()) materialField->hide();
  // Room for three lines of text and 4 pixels more: a text height of 14 gives 46.
  FXHorizontalFrame* noteFrame = new FXHorizontalFrame(below, FRAME_SUNKEN | LAYOUT_FILL_X | LAYOUT_FIX_HEIGHT, 0, 0,
                                                       0, 3 * getApp()->getNormalFont()->getTextHeight("X") + 4,
                                                       0, 0, 0, 0);
  noteBox = new FXText(noteFrame, nullptr, 0, TEXT_WORDWRAP | TEXT_OVERSTRIKE | TEXT_READONLY | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // The map ties this id to a right button press, so that is the click that opens the reference.
  referenceField = new FXTextField(below, 10, this, ID_REFERENCE, TEXTFIELD_READONLY | FRAME_SUNKEN | LAYOUT_FILL_X);
  referenceField->setTipText(UserLabels::FOLLOW_DOI_LINK.text());
  FXHorizontalFrame* controls =
      new FXHorizontalFrame(below, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, CONTROL_SPACING, 0);
  FXGroupBox* key = new FXGroupBox(controls, "Curve line key", GROUPBOX_NORMAL | FRAME_GROOVE);
  FXString text;
  // The letters come from the class constants and have to agree with those styleKey writes beside
  // the check boxes.
  new FXLabel(key, text.format("\"S\" = solid line\n\"%s\" = short dashed line\n\"%s\" = long dashed line\n #  = line weight",
                               SHORT_DASH_SYMBOL, LONG_DASH_SYMBOL), nullptr, JUSTIFY_LEFT);
  FXVerticalFrame* checks = new FXVerticalFrame(controls, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  // Captions and tips take the limit from the curve tree, so they follow if it changes.
  const int limit = MultiPlotCurveTree::MAX_DRAWN_CURVES;
  new FXButton(checks, text.format("Check all\n(up to %d)", limit), nullptr, this, ID_CHECK_ALL,
               BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0, BIG_BUTTON_WIDTH, BIG_BUTTON_HEIGHT);
  new FXButton(checks, "Uncheck all", nullptr, this, ID_UNCHECK_ALL,
               BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0, BIG_BUTTON_WIDTH, BIG_BUTTON_HEIGHT);
  countLabel = new FXLabel(checks, "Number of curves = 0/0", nullptr, JUSTIFY_LEFT);
  // Has no target, so ticking it changes nothing in the open window. getData stores its state for
  // the next opening.
  checkAutoCheckAll = new FXCheckButton(checks, text.format("Auto check all curves (up to %d)", limit));
  checkAutoCheckAll->setTipText(text.format("Check all curves (up to %d) when this window is opened.", limit));
  FXGroupBox* axes = new FXGroupBox(controls, "Axis type", GROUPBOX_NORMAL | FRAME_GROOVE);
  FXMatrix* grid = new FXMatrix(axes, 3, MATRIX_BY_COLUMNS);
  // Button 0 shares the command of the menu's reset to program defaults. The others count on from
  // ID_LINEAR_LINEAR: button 1 sends that id and button 5 sends ID_ARRHENIUS.
  for (int i = 0; i < NUM_AXIS_BUTTONS; ++i)
    axisButtons[i] = new FXButton(grid, AXIS_CAPTIONS[i], nullptr, this,
                                  i == DEFAULT_AXES ? ID_PROGRAM_DEFAULTS : ID_LINEAR_LINEAR + i - 1,
                                  BUTTON_NORMAL | LAYOUT_FILL_X);
  FXVerticalFrame* yOptions = new FXVerticalFrame(controls, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  checkStartsAtZero = new FXCheckButton(yOptions, "Y-axis starts at 0", this, ID_Y_STARTS_AT_ZERO);
  checkZeroToOne = new FXCheckButton(yOptions, "Y-axis runs 0 to 1", this, ID_Y_ZERO_TO_ONE);
  checkZeroToOne->setTipText(text.format("Only available for the %s.", DefinePropNames::propName(MEDIUM_NAME, TRANSMISSION).text()));
  checkInvert = new FXCheckButton(yOptions, "Invert the Y-axis scale", this, ID_INVERT_Y);
  checkInvert->setTipText(text.format(
      "Invert the Y-axis scale if all values are negative. Currently only available for the %s.",
      DefinePropNames::propName(MEDIUM_NAME, SEEBECK).text()));
  checkHighlight = new FXCheckButton(yOptions, "Highlight selected curve", this, ID_HIGHLIGHT);
  checkHighlight->setTipText("Highlight the selected curve to make it more visible.");
  new FXButton(controls, "Close", nullptr, this, FXDialogBox::ID_CANCEL,
               BUTTON_NORMAL | LAYOUT_RIGHT | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0, BIG_BUTTON_WIDTH,
               BIG_BUTTON_HEIGHT);
}

// Only ever disables, and relies on the buttons being enabled when made.
void MultiPlotWindow::disableAxisButtonsByData() {
  bool logX = true, logY = true;
  for (int i = 0; i < tree.numCurves(); ++i) {
    // One curve that forbids a logarithmic axis is enough to clear the flag for the whole plot.
    // With no curves both flags stay true.
    logX &= tree.curve(i).getAllowLogX();
    logY &= tree.curve(i).getAllowLogY();
  }
  // The first word of a caption is the X axis and the second the Y axis, so log-linear needs a
  // logarithmic X.
  if (!logX) axisButtons[LOG_LIN]->disable();
  if (!logY) axisButtons[LIN_LOG]->disable(), axisButtons[LOG_LOG]->disable(), axisButtons[ARRHENIUS]->disable();
  // An Arrhenius plot has reciprocal temperature on its X axis, so it makes sense only for a
  // property that varies with temperature.
  if (!DefinePropNames::isPropTemperatureDependent(property)) axisButtons[ARRHENIUS]->disable();
}

UserLabels::Encoding MultiPlotWindow::encoding() const {
  return useUnicodeSymbols ? UserLabels::UNICODE_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
}

void MultiPlotWindow::setData(MultiMaterialsPropertyPlotsOptions* options, const FXString& directory, int equation) {
  // Without a caller's record the window keeps its sizes in one of its own.
  if (!options) options = &ownOptions;
  // Only the pointer is kept, so the caller's record must live until getData has written to it.
  multiPlotOptions = options;
  saveDirectory = directory;
  equationType = equation;
  // Brings the saved sizes within their limits before they are used in the lines that follow.
  options->applyWindowLimits();
  ScreenFit::resizeWithin(this, options->multiPlotWidth, options->multiPlotHeight);
  leftRightSplitter->setSplit(0, options->multiPlotLeftRightSplitterWidth);
  plotSplitter->setSplit(0, options->multiPlotPlotSplitterHeight);
  checkHighlight->setCheck(options->highlightSelectedCurve);
  checkStartsAtZero->setCheck(plotOptions.y_axisStartsAtZero);
  // The saved option may be set from a transmission plot. For another property, whose box is
  // disabled, the box stays unticked.
  checkZeroToOne->setCheck(property == TRANSMISSION && plotOptions.y_axisRunsZeroToOne);
  checkInvert->setCheck(plotOptions.invertedYaxisScale);
  // The background saved for this window replaces the one in the plot options, and must do so
  // before it is applied and before the renderer is made from those options.
  plotOptions.plotBackgroundColor = options->multiPlotPlotBackgroundColor;
  setPlotBackground();
  setImageOutputScaleFactor();
  expandCollapseAll(true);
  // The renderer is made once; a later setData keeps it and only loads the settings again.
  if (!plotImage) {
    FXString xTitle, yTitle;
    MakePlotImage::getPlotAxisLabels(property, useUnicodeSymbols, unitIndices, " ", " ", " ", xTitle, yTitle);
    plotImage = new MakePlotImage(getApp(), true, plotFont, xTitle, yTitle, equationType, property, plotOptions);
    plotImage->setData(useUnicodeSymbols);
  }
  // Must precede the first rebuild: after a reset that rebuild counts as changed even when its
  // list is empty, so the renderer is certain to get a list.
  tree.resetChecks();
  colorCheckBoxes();
  if (options->checkAllWhenLoadingMultiPlot) {
    checkAutoCheckAll->setCheck(true);
    // Goes through the button's own handler with the button's selector, so opening with all curves
    // checked takes the same path as a click.
    onCmdCheckAllUncheckAll(nullptr, FXSEL(SEL_COMMAND, ID_CHECK_ALL), nullptr);
  } else {
    // The first rebuild hands its (empty) list to the renderer.
    updatePlotData();
  }
  checkShowValues->setCheck(plotOptions.showDataPointValuesInPlot);
  setInvertZeroYaxisChecks();
  // Guarded because setData can run more than once, and a second cursor would leave the first
  // without an owner.
  if (!arrowCursor) arrowCursor = new FXCursor(getApp(), CURSOR_ARROW);
  setCursorType();
}

// The first argument is ignored. The results go to the record that setData was given, or to the
// window's own when that was null.
void MultiPlotWindow::getData(MultiMaterialsPropertyPlotsOptions*, int* imageScaleIndex) {
  // Still null if setData was never called; then there is no record to fill, but the scale index
  // is handed out all the same.
  if (multiPlotOptions) {
    MultiMaterialsPropertyPlotsOptions& o = *multiPlotOptions;
    o.checkAllWhenLoadingMultiPlot = checkAutoCheckAll->getCheck();
    o.multiPlotWidth = getWidth();
    o.multiPlotHeight = getHeight();
    o.multiPlotLeft = getX();
    o.multiPlotTop = getY();
    o.multiPlotLeftRightSplitterWidth = leftRightSplitter->getSplit(0);
    o.multiPlotPlotSplitterHeight = plotSplitter->getSplit(0);
    o.multiPlotPlotBackgroundColor = plotOptions.plotBackgroundColor;
    o.highlightSelectedCurve = checkHighlight->getCheck();
  }
  if (imageScaleIndex) *imageScaleIndex = plotOptions.imageOutputScaleFactorIndex;
}
