// The multi-plot dialog: property radios, curve counts, units, and the
// multi-curve window it opens.
#include "plot/MultiMaterialsPropertyPlots.h"

#include "base/Utilities_zrk1.h"
#include "catalog/DefinePropNames.h"
#include "catalog/OutputOptions.h"
#include "catalog/UnitsDefinitions.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserLabels.h"
#include "dialogs/DialogIcons.h"
#include "dialogs/UnitsWindow.h"
#include "plot/MultiPlotWindow.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/HighLightWidgets.h"
#include "widgets/MenuButtonWin10Style.h"
#include "widgets/ScreenFit.h"
#include "widgets/WidgetIcons.h"

// The button and the double-click timer share onCmdMultiPlot. A press on a radio reaches
// onCmdPropertyClick before the radio acts on it; the selection follows later as SEL_COMMAND.
FXDEFMAP(MultiMaterialsPropertyPlots) MultiMaterialsPropertyPlotsMap[] = {
    FXMAPFUNC(SEL_COMMAND, MultiMaterialsPropertyPlots::ID_UNITS, MultiMaterialsPropertyPlots::onCmdUnits),
    FXMAPFUNC(SEL_COMMAND, MultiMaterialsPropertyPlots::ID_MULTI_PLOT, MultiMaterialsPropertyPlots::onCmdMultiPlot),
    FXMAPFUNC(SEL_COMMAND, MultiMaterialsPropertyPlots::ID_PROPERTY, MultiMaterialsPropertyPlots::onCmdSelectProperty),
    FXMAPFUNC(SEL_LEFTBUTTONPRESS, MultiMaterialsPropertyPlots::ID_PROPERTY,
              MultiMaterialsPropertyPlots::onCmdPropertyClick),
    FXMAPFUNC(SEL_TIMEOUT, MultiMaterialsPropertyPlots::ID_PLOT_TIMER, MultiMaterialsPropertyPlots::onCmdMultiPlot),
};

FXIMPLEMENT(MultiMaterialsPropertyPlots, FXDialogBox, MultiMaterialsPropertyPlotsMap,
            ARRAYNUMBER(MultiMaterialsPropertyPlotsMap))

namespace {
constexpr int MEDIUM_NAME = 4;
constexpr int BUTTON_WIDTH = 120, BUTTON_HEIGHT = 30;
// Property ids whose unit labels get their degree symbol from a function of their own in
// displayUnits.
constexpr int MTE = 8, CTE = 16;
constexpr int RADIO_COLUMNS = 5;
}  // namespace

// Builds the widgets only. The counts, the enabled radios and the selection come with setData,
// which must run before a plot can open: until then dataFormOptions is null and onCmdMultiPlot
// returns at once.
MultiMaterialsPropertyPlots::MultiMaterialsPropertyPlots(FXTopWindow* owner, UIColorsStruct c,
                                                         ProgramOSTypes::OS_TYPE os, FXString address)
    : FXDialogBox(owner, "Multi-plot", DECOR_TITLE | DECOR_CLOSE | DECOR_BORDER | DECOR_RESIZE),
      supportAddress(address), osType(os) {
  setIcon(owner->getIcon());
  unitsIcon = WidgetIcons::make(getApp(), DialogIcons::UNITS_WINDOW);
  FXToolBar* bar = new FXToolBar(this, LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
  new MenuButtonWin10Style(bar, "\tUnits", unitsIcon, this, ID_UNITS);
  FXVerticalFrame* frame = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  propertiesBox = new FXGroupBox(frame, "Properties", GROUPBOX_NORMAL | FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // As large as its radios where the screen has room; on a narrower
  // screen, or at a larger font, they scroll sideways (show).
  propertiesScroll = new RowScrollWindow(propertiesBox, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  propertiesScroll->setAsksForContentWidth(true);
  propertiesScroll->setAsksForContentHeight(true);
  FXMatrix* matrix = new FXMatrix(propertiesScroll, RADIO_COLUMNS, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  for (int i = 0; i < NUM_PROPERTIES; ++i) {
    // radios is indexed by property id, while the matrix fills in display order: if
    // propertyOrderInUI[0] were 7, the first radio would be radios[7]. The table must name each id
    // from 0 to 51 once, since later loops use the entries without a null test.
    const int p = DefinePropNames::propertyOrderInUI[i];
    radios[p] = new FXRadioButton(matrix, DefinePropNames::propName(MEDIUM_NAME, p), this, ID_PROPERTY);
  }
  FXHorizontalFrame* row = new FXHorizontalFrame(frame, LAYOUT_FILL_X);
  new FXButton(row, "Multi-plot", nullptr, this, ID_MULTI_PLOT,
               BUTTON_NORMAL | JUSTIFY_CENTER_X | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0, BUTTON_WIDTH,
               BUTTON_HEIGHT);
  FXVerticalFrame* labels = new FXVerticalFrame(row, LAYOUT_FILL_X);
  new FXLabel(labels, "(A property will only be enabled if there is more than 1 curve for this property)");
  countLabel = new FXLabel(labels, "");
  new FXButton(row, "Close", nullptr, this, FXDialogBox::ID_CANCEL,
               BUTTON_NORMAL | LAYOUT_RIGHT | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0, BUTTON_WIDTH,
               BUTTON_HEIGHT);
  // colors must be filled before it is applied, and applied after the last child is made.
  Utilities_zrk1::assignUIColorsStruct(c, &colors);
  ChangeWidgetColors::changeWidgetColors(this, colors);
  boldFont = Utilities_voru::getBoldFont(getApp());
}

MultiMaterialsPropertyPlots::~MultiMaterialsPropertyPlots() {
  // A timer still pending after a double click would otherwise call a destroyed dialog.
  getApp()->removeTimeout(this, ID_PLOT_TIMER);
  // The highlighter was given boldFont, so it goes before the font.
  delete highlighter;
  delete boldFont;
  delete unitsIcon;
}

void MultiMaterialsPropertyPlots::show(FXuint placement) {
  FXDialogBox::show(placement);
  // The radios are made alike, so the default height of the first in display order stands for a
  // whole row.
  propertiesScroll->setRowHeight(radios[DefinePropNames::propertyOrderInUI[0]]->getDefaultHeight());
  // Wider than the screen, it is narrowed to it and the radios scroll
  // sideways: the scroll bar below them takes a height of its own.
  if (getWidth() > getRoot()->getWidth())
    resize(getWidth(), getHeight() + propertiesScroll->horizontalScrollBar()->getDefaultHeight());
  // Comes last, so that it works on the height with the scroll bar already added.
  ScreenFit::fit(this);
}

void MultiMaterialsPropertyPlots::setData(const FXArray<Material>& set, bool colorsFlag, bool boldFlag,
                                          bool unicode, bool presets, UnitOptions* units,
                                          MultiMaterialsPropertyPlotsOptions* multi, PlotOptions plot,
                                          IterationOptions iteration, MaterialDataFormOptions* dataForm,
                                          long lastIndex) {
  useColorsForHighlighting = colorsFlag;
  useBoldFont = boldFlag;
  useUnicodeSymbols = unicode;
  presetsEnabled = presets;
  unitOptions = units;
  multiPlotOptions = multi;
  plotOptions = plot;
  iterationOptions = iteration;
  dataFormOptions = dataForm;
  lastDatabaseIndex = lastIndex;
  UnitsDefinitions definitions;
  definitions.setAllUnits(unitIndices);
  materials = set;
  // The highlighter takes its flags, colors and fonts when constructed, so each call makes a new
  // one. On the first call the pointer is null and the delete does nothing.
  delete highlighter;
  highlighter = new HighLightWidgets(useColorsForHighlighting, useBoldFont, colors.windowBackgroundColor,
                                     colors.highlight_color, getApp()->getNormalFont(), boldFont);
  if (dataFormOptions->showUnitsInPropLabels) displayUnits();
  // The counts decide both which radios are enabled and which property is selected, so they come
  // first.
  MultiMaterialsCurveCollector::countCurves(materials, counts);
  for (int p = 0; p < NUM_PROPERTIES; ++p) {
    if (counts[p] > 1) radios[p]->enable();
    else radios[p]->disable();
  }
  // The choice is written back to the caller's record. When no property has more than one curve it
  // becomes -1, which leaves the radios unchecked and the count label empty.
  dataFormOptions->iMaterialProperty =
      MultiMaterialsCurveCollector::selectProperty(counts, dataFormOptions->iMaterialProperty);
  setSelectedProperty();
}

void MultiMaterialsPropertyPlots::getData(MultiMaterialsPropertyPlotsOptions*, int* imageScaleIndex) {
  // The dialog works on its own copy of the plot options, so a scale index changed in a plot
  // window gets back to the caller through this call.
  if (imageScaleIndex) *imageScaleIndex = plotOptions.imageOutputScaleFactorIndex;
}

// Brings the radios and the count label in line with the stored property, so the record must be
// changed before the call. Before setData there is no record, and nothing is selected.
void MultiMaterialsPropertyPlots::setSelectedProperty() {
  const int selected = dataFormOptions ? dataFormOptions->iMaterialProperty : -1;
  for (int p = 0; p < NUM_PROPERTIES; ++p) radios[p]->setCheck(p == selected);
  FXString text;
  countLabel->setText(selected >= 0 && selected < NUM_PROPERTIES
                          ? text.format("(%d curves available)", counts[selected])
                          : FXString());
  if (highlighter) highlighter->highLightWidgets(this);
}

void MultiMaterialsPropertyPlots::displayUnits() {
  UnitsDefinitions definitions;
  definitions.setAllUnits(unitIndices);
  const bool withUnits = dataFormOptions && dataFormOptions->showUnitsInPropLabels;
  for (int p = 0; p < NUM_PROPERTIES; ++p) {
    FXString label = DefinePropNames::propName(MEDIUM_NAME, p);
    if (withUnits) {
      FXString unit = UnitsDefinitions::getUnitLabel(p, unitIndices);
      if (useUnicodeSymbols)
        unit = p == MTE || p == CTE ? UnitsNamesEnums::addDegreeSymbolMteCteLabels(unit)
                                    : UnitsNamesEnums::replaceASCIIWithUnicodeInUnitNames(unit);
      label += " (" + unit + ")";
    }
    // Runs on the finished label, so the unit appended above is part of what it gets.
    if (useUnicodeSymbols) label = UserLabels::getUnicodePropertyRadioButton(p, label);
    radios[p]->setText(label);
  }
  // New texts can change the radios' widths; recalc marks the layout to be done again.
  propertiesBox->recalc();
}

long MultiMaterialsPropertyPlots::onCmdSelectProperty(FXObject* sender, FXSelector, void*) {
  // The radio is matched by its address, and its index is the property id. A sender that is not in
  // the array leaves -1, which selects nothing.
  int selected = -1;
  for (int p = 0; p < NUM_PROPERTIES; ++p)
    if (radios[p] == sender) selected = p;
  if (dataFormOptions) dataFormOptions->iMaterialProperty = selected;
  setSelectedProperty();
  return 1;
}

long MultiMaterialsPropertyPlots::onCmdPropertyClick(FXObject*, FXSelector, void* ptr) {
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  bool anyChecked = false;
  for (FXRadioButton* r : radios) anyChecked |= r->getCheck() == TRUE;
  // The plot is opened by a timer rather than from here, so that handling of this press ends
  // first; the 100000000 ns become 100 ms. With no radio checked there is nothing to plot and no
  // timer starts.
  if (event && event->click_count == 2 && anyChecked)
    getApp()->addTimeout(this, ID_PLOT_TIMER, FoxCompat::timeoutMs(DOUBLE_CLICK_DELAY));
  // Zero tells FOX that the press was not handled, so the radio still carries out its normal
  // click.
  return 0;
}

long MultiMaterialsPropertyPlots::onCmdUnits(FXObject*, FXSelector, void*) {
  UnitsWindow units(this, colors);
  bool show = dataFormOptions && dataFormOptions->showUnitsInPropLabels;
  units.setData(show, useColorsForHighlighting, presetsEnabled, useBoldFont, useUnicodeSymbols, unitOptions);
  // execute blocks until the window closes. Its result is not looked at, so the flag is read back
  // and the labels are renewed however the window was closed.
  units.execute(PLACEMENT_SCREEN);
  units.getData(&show);
  if (dataFormOptions) dataFormOptions->showUnitsInPropLabels = show;
  displayUnits();
  return 1;
}

long MultiMaterialsPropertyPlots::onCmdMultiPlot(FXObject*, FXSelector, void*) {
  const int property = dataFormOptions ? dataFormOptions->iMaterialProperty : -1;
  // Guards the dereference of dataFormOptions below as well: a null record gives -1 and ends here
  // without a message.
  if (property < 0 || property >= NUM_PROPERTIES) return 1;
  int equationType = 0;
  getApp()->beginWaitCursor();
  FXArray<PlotData> curves =
      MultiMaterialsCurveCollector::collect(materials, iterationOptions, *dataFormOptions, useUnicodeSymbols,
                                            equationType);
  // Ended before the message box and begun anew while the window is built, so that no wait cursor
  // shows when the user has to act.
  getApp()->endWaitCursor();
  // An enabled radio does not ensure two curves, since countCurves includes sets that collect
  // drops: of 3 counted sets with 2 Larson-Miller ones, at most 1 curve is left.
  if (curves.no() < 2) {
    Utilities_voru::ThemedMessageBox(this, colors, "Data error", "Only 1 dataset was found.");
    return 1;
  }
  OutputOptions output;
  getApp()->beginWaitCursor();
  MultiPlotWindow window(this, curves, property, useUnicodeSymbols, osType, output, plotOptions, colors,
                         supportAddress);
  window.setData(multiPlotOptions, output.directoryForUserDataFilesStr, equationType);
  getApp()->endWaitCursor();
  window.execute(PLACEMENT_OWNER);
  // Keeps the scale index in plotOptions, so the next plot window is given it and getData can
  // report it.
  window.getData(multiPlotOptions, &plotOptions.imageOutputScaleFactorIndex);
  return 1;
}
