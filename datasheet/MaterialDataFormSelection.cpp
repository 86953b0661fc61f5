// The data sheet's selection and control state: which radio buttons are
// enabled and checked (DataSheetSelection decides), their captions, the
// enabling of the other controls, highlighting, tab colours, unit labels
// and the unit-consistency indicator.
#include "datasheet/MaterialDataForm.h"

#include "datasheet/TemperatureFieldText.h"

#include "catalog/GlobalUnits.h"
#include "catalog/DefinePropNames.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserLabels.h"
#include "catalog/UserOptionsEnums.h"
#include "model/DataSetOrder.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/HighLightWidgets.h"
#include "widgets/RowScrollWindow.h"
#include "base/UnicodeXmlHTMLSpecialChars.h"

namespace {
using UO = UserOptionsEnums;
using UN = UnitsNamesEnums;
// 100000000 ns are 0.1 s; FoxCompat::timeoutMs turns them into the milliseconds that addTimeout
// takes.
constexpr long long DOUBLE_CLICK_DELAY_NS = 100000000LL;
// Written as alpha, red, green, blue, so 0xffc8ffc8 is a pale green and 0xffffc8c8 a pale red.
// FoxCompat::fromARGB must turn them into an FXColor, which can pack its bytes in another order.
constexpr FXuint CONSISTENT_COLOR = 0xffc8ffc8;
constexpr FXuint INCONSISTENT_COLOR = 0xffffc8c8;
// One entry for each tab index; 0 means no colour of its own, and highLightTabs then uses the
// plain background.
constexpr FXuint TAB_COLORS[MaterialDataForm::NUM_TABS] = {0xffc8ffff, 0xffffc8ff, 0xffffffc8, 0,
                                                          0xffc8c8ff};
// The families compared with the consistent systems.
constexpr int COMPARED_FAMILIES[] = {
    UN::TEMPERATURE_FAMILY,       UN::THERMAL_CONDUCTIVITY_FAMILY, UN::THERMAL_DIFFUSIVITY_FAMILY,
    UN::SPECIFIC_HEAT_FAMILY,     UN::HEAT_CAPACITY_FAMILY,        UN::ELECTRICAL_RESISTIVITY_FAMILY,
    UN::ELECTRICAL_CONDUCTIVITY_FAMILY, UN::MODULUS_FAMILY,        UN::STRESS_FAMILY,
    UN::DENSITY_FAMILY,           UN::VAPOR_PRESSURE_FAMILY,       UN::VISCOSITY_FAMILY,
    UN::MAGNETIC_FLUX_FAMILY,     UN::MAGNETIC_FIELD_FAMILY,       UN::ABSOLUTE_PERMEABILITY_FAMILY,
    UN::SURFACE_TENSION_FAMILY,   UN::SEEBECK_COEFF_FAMILY,        UN::STRAIN_RATE_FAMILY};

}  // namespace

int MaterialDataForm::senderIndex(FXObject* sender, FXRadioButton* const* buttons, int n) const {
  // A sender that is not in the row gives 0, the same as the first button, so callers cannot tell
  // the two apart and have to wire only the row's buttons to the command.
  for (int i = 0; i < n; ++i)
    if (buttons[i] == sender) return i;
  return 0;
}

void MaterialDataForm::showHidePhaseOrientationControls() {
  if (selection->getHighestOrientation() < 0) orientationGroup->hide();
  else orientationGroup->show();
}

void MaterialDataForm::setAvailableProperties() {
  // The selection works first, on options, and the buttons only show its answer.
  // setAvailablePhases then carries the change on to the phases, the orientations and the text
  // tabs.
  selection->setAvailableProperties(options, databaseFormat);
  for (int id = 0; id < DataSheetSelection::NUM_PROPERTIES; ++id) {
    if (selection->isPropertyEnabled(id)) propertyButtons[id]->enable();
    else propertyButtons[id]->disable();
    // isPropertySelected is asked as well, since options holds an index even when no property is
    // selected; without the test that button would appear checked.
    propertyButtons[id]->setCheck(selection->isPropertySelected() && id == options->iMaterialProperty);
  }
  setAvailablePhases(true);
  highLightWidgets();
}

// One phase or orientation button: hidden above the highest index in use,
// else captioned with the rendered name ("(RT) " in front of a single
// room-temperature value, "&" doubled) when available, with blanks when
// not.  Returns the caption's width.
int MaterialDataForm::captionChoiceButton(FXRadioButton* b, bool inUse, bool available,
                                          const FXString& name, bool singlePoint,
                                          const char* emptyCaption) {
  if (!inUse) {
    b->disable();
    b->hide();
    return 0;
  }
  b->show();
  FXString caption = emptyCaption;
  if (available) {
    caption = UserLabels::getLabel(encoding(), outputOptions->formatting, name);
    // The marker goes in before labelText, so the whole caption is escaped once. FOX reads a
    // single & in a label as the mark of a hot key, so R&D has to become R&&D.
    if (singlePoint)
      caption.prepend(ConstantsForSinglePointData::SINGLE_POINT_DATA_TEMPERATURE_LABEL_SYMBOL.text());
    caption = FoxCompat::labelText(caption);  // a phase or orientation name of the user's
    b->enable();
  } else {
    b->disable();
  }
  b->setText(caption);
  return b->getFont()->getTextWidth(caption);
}

// select true lets the selection choose phase and orientation anew and sets the check marks. With
// false, as after a change of units, the captions and enabled states are written again and the
// checked buttons stay.
void MaterialDataForm::setAvailablePhases(bool select) {
  if (select) selection->setAvailablePhases(options, true);
  const int highest = selection->getHighestPhase();
  const Property* property = material.getAvailableProperty(options->iMaterialProperty)
                                 ? material.getProperty(options->iMaterialProperty)
                                 : nullptr;
  widestPhaseCaption = 0;
  for (int j = 0; j < DataSheetSelection::NUM_PHASES; ++j) {
    const Phase* phase = property ? property->getPhase(j) : nullptr;
    const bool available = selection->isPhaseEnabled(j) && phase;
    // The room-temperature marker goes on the phase only when the phase holds the data itself;
    // where orientations are read, they carry the marker.
    const int width = captionChoiceButton(
        phaseButtons[j], j <= highest, available, available ? phase->getName() : FXString(),
        available && !DataSetOrder::readsOrientations(*phase) && phase->isSinglePointData(),
        PHASE_LABEL);
    widestPhaseCaption = std::max(widestPhaseCaption, width);
    if (select && j <= highest) phaseButtons[j]->setCheck(available && j == options->iPhaseToGetDataFor);
  }
  // Runs for either value of select, because the orientations belong to the phase settled just
  // above.
  setAvailableOrientations(select);
}

void MaterialDataForm::setAvailableOrientations(bool select) {
  if (select) selection->setAvailableOrientations(options, true);
  const int highest = selection->getHighestOrientation();
  const Phase* phase = selection->selectedPhase(*options);
  widestOrientationCaption = 0;
  for (int k = 0; k < DataSheetSelection::NUM_ORIENTATIONS; ++k) {
    const Orientation* o = phase ? phase->getOrientation(k) : nullptr;
    const bool available = selection->isOrientationEnabled(k) && o;
    const int width = captionChoiceButton(orientationButtons[k], k <= highest, available,
                                          available ? o->getName() : FXString(),
                                          available && o->isSinglePointData(), ORIENTATION_LABEL);
    widestOrientationCaption = std::max(widestOrientationCaption, width);
    if (select && k <= highest)
      orientationButtons[k]->setCheck(available && k == options->iOrientationToGetDataFor);
  }
  afterOrientationsChanged();
}

// The clearing must come first: it empties the reference and note tabs that the last two calls
// fill. Since setAvailableOrientations ends here in every case, a mere refresh of the unit labels
// also goes through this clearing.
void MaterialDataForm::afterOrientationsChanged() {
  clearAllTextOutputs();
  setupLMPbutton();
  setOutputOrientationsDataMenuCmd();
  displayReference();
  displayNote();
}

// ---- selection commands -------------------------------------------------------------

long MaterialDataForm::onCmdSelectProperty(FXObject* sender, FXSelector, void*) {
  options->iMaterialProperty = senderIndex(sender, propertyButtons, DataSheetSelection::NUM_PROPERTIES);
  for (int id = 0; id < DataSheetSelection::NUM_PROPERTIES; ++id)
    propertyButtons[id]->setCheck(id == options->iMaterialProperty);
  setAvailablePhases(true);
  setupLMPbutton();
  setDataToolTipTemperatureRange();
  // Has to follow setAvailablePhases, since it looks for raw data of the settled data set and
  // counts the available phases and orientations.
  enableDisableMultiPlotRawDataControls();
  highLightWidgets();
  return 1;
}

long MaterialDataForm::onCmdSelectPhase(FXObject* sender, FXSelector, void*) {
  options->iPhaseToGetDataFor = senderIndex(sender, phaseButtons, DataSheetSelection::NUM_PHASES);
  for (int j = 0; j < DataSheetSelection::NUM_PHASES; ++j)
    phaseButtons[j]->setCheck(j == options->iPhaseToGetDataFor);
  setAvailableOrientations(true);
  enableDisableMultiPlotRawDataControls();
  highLightWidgets();
  return 1;
}

long MaterialDataForm::onCmdSelectOrientation(FXObject* sender, FXSelector, void*) {
  options->iOrientationToGetDataFor =
      senderIndex(sender, orientationButtons, DataSheetSelection::NUM_ORIENTATIONS);
  for (int k = 0; k < DataSheetSelection::NUM_ORIENTATIONS; ++k)
    orientationButtons[k]->setCheck(k == options->iOrientationToGetDataFor);
  // Nothing below an orientation has to be chosen again, so only the texts and the LMP button are
  // renewed; the clearing comes before the two displays that fill the tabs.
  clearAllTextOutputs();
  setupLMPbutton();
  highLightWidgets();
  displayReference();
  displayNote();
  return 1;
}

long MaterialDataForm::onCmdSelectFormat(FXObject* sender, FXSelector, void*) {
  // Stored before everything else, because the clearing, the single-temperature controls and the
  // button captions all depend on the format now in options.
  options->equationOutputFormat = senderIndex(sender, formatButtons, NUM_FORMATS);
  for (int f = 0; f < NUM_FORMATS; ++f) formatButtons[f]->setCheck(f == options->equationOutputFormat);
  enableSingleTemperatureUnits();
  setZadar3ColumnCheck();
  clearAllTextOutputs();
  setAvailableProperties();
  setDisplayButtonText();
  setOutputOrientationsDataMenuCmd();
  highLightWidgets();
  disablePlotDisplayDataButtons();
  return 1;
}

// A press disables the copy commands; a double-click displays or plots
// after a short delay, once the radio button has taken the click.
long MaterialDataForm::onCmdRadioPress(FXObject*, FXSelector sel, void* ptr) {
  const int id = FXSELID(sel);
  const bool formatButton = id == ID_SELECT_FORMAT;
  disableCopyCommands(true);
  // Pressing a format button leaves the clipboard as it is; a press on another choice clears it.
  if (!formatButton) clearClipBoard();
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  if (!event || event->click_count != 2) return 0;
  const bool left = FXSELTYPE(sel) == SEL_LEFTBUTTONPRESS;
  // A left double-click plots and one with another button displays, but on a format button either
  // one displays, through a timer of its own. A double-click on a property does nothing more while
  // no property is selected.
  int timer = left ? ID_PLOT_TIMER : ID_DISPLAY_TIMER;
  if (formatButton) timer = ID_DISPLAY_FROM_FORMAT_TIMER;
  if (id == ID_SELECT_PROPERTY && !selection->isPropertySelected()) return 0;
  getApp()->addTimeout(this, timer, FoxCompat::timeoutMs(DOUBLE_CLICK_DELAY_NS));
  // Returning 0 tells FOX that the press was not consumed, so the radio button still handles it
  // and gets checked.
  return 0;
}

// ---- enabling ---------------------------------------------------------------------------

void MaterialDataForm::disablePlotDisplayDataButtons() {
  if (selection->anyPropertyEnabled()) {
    plotButton->enable();
    displayButton->enable();
  } else {
    plotButton->disable();
    displayButton->disable();
  }
}

// Shown for two properties only, and enabled only on an orientation whose caption holds the master
// curve title. The caption is read from the button, so this must run after
// setAvailableOrientations has written it.
void MaterialDataForm::setupLMPbutton() {
  const int p = options->iMaterialProperty;
  if (p != DefinePropNames::STRESS_RUPTURE && p != DefinePropNames::CREEP_STRENGTH) {
    lmpButton->hide();
    return;
  }
  lmpButton->show();
  lmpButton->disable();
  const int k = options->iOrientationToGetDataFor;
  if (selection->isOrientationEnabled(k) &&
      orientationButtons[k]->getText().find(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE.text()) >= 0)
    lmpButton->enable();
}

void MaterialDataForm::enableSingleTemperatureUnits() {
  const int f = options->equationOutputFormat;
  const bool on = (f == UO::DATA_FORMAT || f == UO::ABAQUS_FORMAT) &&
                  DefinePropNames::isPropTemperatureDependent(options->iMaterialProperty);
  if (on) {
    atTemperatureCheck->enable();
    temperatureField->enable();
  } else {
    atTemperatureCheck->disable();
    temperatureField->disable();
  }
}

void MaterialDataForm::setZadar3ColumnCheck() {
  if (options->equationOutputFormat == UO::ZADAR_FORMAT) threeColumnCheck->enable();
  else threeColumnCheck->disable();
}

void MaterialDataForm::setOutputOrientationsDataMenuCmd() {
  if (options->equationOutputFormat == UO::DATA_FORMAT && selection->phaseHasOrientations())
    allOrientationsCommand->enable();
  else
    allOrientationsCommand->disable();
}

void MaterialDataForm::setDisplayButtonText() {
  const int f = options->equationOutputFormat;
  // The >= relies on the order of the enumerators: ZADAR_XML_FORMAT and all formats after it are
  // treated as database formats, so the place of a new format in the list decides its caption.
  if (f == UO::FLOW_3D_FORMAT || f >= UO::ZADAR_XML_FORMAT) {
    displayButton->setText("Add to database");
    displayButton->setTipText("Display a new window where you can select which data to add to your database");
  } else if (autoCopyCheck->getCheck()) {
    displayButton->setText("Display data (AC)");
    displayButton->setTipText(
        "Display the selected data and automatically copy the contents of the \"Data\" tab to the clipboard");
  } else {
    displayButton->setText("Display data");
    displayButton->setTipText("Display the selected data");
  }
}

void MaterialDataForm::enableDisableMultiPlotRawDataControls() {
  FXRadioButton* raw = formatButtons[UO::RAW_DATA_FORMAT];
  RawData points;
  if (isThereRawData(&points)) {
    raw->enable();
  } else {
    raw->disable();
    // A format that has lost its data cannot stay chosen. Both buttons and options change
    // together, and the single-temperature controls are set afterwards because the format may now
    // be DATA_FORMAT.
    if (options->equationOutputFormat == UO::RAW_DATA_FORMAT) {
      raw->setCheck(FALSE);
      formatButtons[UO::DATA_FORMAT]->setCheck(TRUE);
      options->equationOutputFormat = UO::DATA_FORMAT;
    }
  }
  enableSingleTemperatureUnits();
  if (selection->getNumAvailablePhases() > 1 || selection->getNumAvailableOrientations() > 1)
    multiPlotButton->enable();
  else
    multiPlotButton->disable();
}

void MaterialDataForm::clearAllTextOutputs() {
  const int f = options->equationOutputFormat;
  // For these two formats the data tab keeps its text. Writing and saving are disabled whatever
  // the format.
  if (f != UO::ZADAR_XML_FORMAT && f != UO::ZADAR_CLASSIC_FORMAT) tabTexts[DATA_TAB]->setText("");
  tabTexts[REFERENCE_TAB]->setText("");
  tabTexts[NOTE_TAB]->setText("");
  writeButton->disable();
  appendButton->disable();
  saveCommand->disable();
  appendCommand->disable();
}

// ---- units -------------------------------------------------------------------------------

long MaterialDataForm::onUpdUnits(FXObject*, FXSelector, void*) {
  // FOX sends its update messages again and again while idle, so the flag keeps the labels from
  // being rebuilt each time.
  if (unitsMayHaveChanged) refreshUnitLabels();
  return 1;
}

void MaterialDataForm::refreshUnitLabels() {
  if (unitsMayHaveChanged) {
    unitsDefinitions.setAllUnits(displayUnits);
    FXString letter;
    letter.format("%c", UnitsDefinitions::getUnitLabel(52, displayUnits)[0]);
    temperatureUnitLabel->setText(useUnicode ? UnitsNamesEnums::addDegreeSymbolTemperatureLabels(letter)
                                             : letter);
    // The field's number goes with its label into the new unit.
    const int unit = __global_unitsIndexClass.getTemperatureUnits();
    // A negative temperatureFieldUnit means that no unit has been shown yet, so there is nothing
    // to convert. Later the number must follow its label: 100 typed as Celsius and left standing
    // beside F would mean about 38 degrees Celsius.
    if (temperatureFieldUnit >= 0 && unit != temperatureFieldUnit)
      temperatureField->setText(
          TemperatureFieldText::convert(temperatureField->getText(), temperatureFieldUnit, unit));
    temperatureFieldUnit = unit;
    for (int id = 0; id < DataSheetSelection::NUM_PROPERTIES; ++id) {
      FXString caption = DefinePropNames::propName(DefinePropNames::MEDIUM_NAME, id);
      if (options->showUnitsInPropLabels) {
        FXString label = UnitsDefinitions::getUnitLabel(id, displayUnits);
        if (useUnicode)
          label = (id == 8 || id == 16) ? UnitsNamesEnums::addDegreeSymbolMteCteLabels(label)
                                        : UnitsNamesEnums::replaceASCIIWithUnicodeInUnitNames(label);
        caption += " (" + label + ")";
      }
      if (useUnicode) caption = UserLabels::getUnicodePropertyRadioButton(id, caption);
      propertyButtons[id]->setText(caption);
    }
    propertiesGroup->recalc();
    // False, since new units must not change which phase and orientation are chosen.
    setAvailablePhases(false);
  }
  unitsMayHaveChanged = false;
}

void MaterialDataForm::setBackColorForUnitsWarning() {
  // Index 1 counts as consistent at once and the loop is skipped. Otherwise one of the ten systems
  // must agree with the global units in every compared family; a single different family rules out
  // that system only.
  bool consistent = unitOptions && unitOptions->unitsSelectIndex == 1;
  for (int s = 0; s < 10 && !consistent; ++s) {
    bool same = true;
    for (int family : COMPARED_FAMILIES)
      same = same && consistentSystems[s].getUnitIndex(family) ==
                         __global_unitsIndexClass.getUnitIndex(family);
    consistent = same;
  }
  consistencyIndicator->setBackColor(FoxCompat::fromARGB(consistent ? CONSISTENT_COLOR : INCONSISTENT_COLOR));
  consistencyIndicator->setTipText(consistent ? "Units are consistent" : "Units are not consistent");
  if (options->show_consistentUnits_Btn) consistencyIndicator->show();
  else consistencyIndicator->hide();
}

long MaterialDataForm::onCmdShowConsistentUnits(FXObject*, FXSelector, void*) {
  // Stored before the call below, which reads the option to show or hide the indicator; the tool
  // bar is then laid out again for the changed contents.
  options->show_consistentUnits_Btn = consistentUnitsCheck->getCheck() == TRUE;
  setBackColorForUnitsWarning();
  toolBar->recalc();
  return 1;
}

// ---- highlighting, tabs, tool bar -------------------------------------------------------

void MaterialDataForm::setBoldForHighlighting() {
  boldCheck->setCheck(boldHighlighting);
  colorsCheck->setCheck(colorHighlighting);
  highlighter->updateHighlightingOptions(colorHighlighting, boldHighlighting);
  highLightWidgets();
}

void MaterialDataForm::setColorsForHighlighting() {
  FXString caption = colorsCheck->getText();
  if (useUnicode) caption.substitute("->", UnicodeXmlHTMLSpecialChars::UNICODE_RIGHT_ARROW.text(), true);
  colorsCheck->setText(caption);
  setBoldForHighlighting();
}

long MaterialDataForm::onCmdBoldForHighlighting(FXObject*, FXSelector, void*) {
  boldHighlighting = boldCheck->getCheck() == TRUE;
  setBoldForHighlighting();
  return 1;
}

long MaterialDataForm::onCmdColorsForHighlighting(FXObject*, FXSelector, void*) {
  colorHighlighting = colorsCheck->getCheck() == TRUE;
  setBoldForHighlighting();
  return 1;
}

void MaterialDataForm::highLightWidgets() {
  if (highlighter) highlighter->highLightWidgets(this);
}

long MaterialDataForm::onCmdOutputAt1Temp(FXObject*, FXSelector, void*) {
  highLightWidgets();
  return 1;
}

void MaterialDataForm::highLightTabs() {
  const bool coloured = colorTabsCheck->getCheck() == TRUE;
  for (int t = 0; t < NUM_TABS; ++t) {
    FXColor back = displayButton->getBackColor();
    if (coloured && TAB_COLORS[t] != 0) back = FoxCompat::fromARGB(TAB_COLORS[t]);
    if (t != SPACER_TAB) tabItems[t]->setBackColor(back);
    // Computed from the tab's actual background, so it has to follow the change of colour; the
    // spacer keeps its background and still gets a matching text colour.
    tabItems[t]->setTextColor(ChangeWidgetColors::getFontColor(tabItems[t]->getBackColor()));
  }
}

long MaterialDataForm::onCmdHighLightTabs(FXObject*, FXSelector, void*) {
  options->enableColorTabsOfMaterialDataForm = colorTabsCheck->getCheck() == TRUE;
  highLightTabs();
  return 1;
}

void MaterialDataForm::setShowHideToolbarCmdText() {
  // The menu text names what the next click will do, the opposite of the present state.
  if (options->showMatWindowToolbar) {
    toolBar->show();
    hideToolbarCommand->setText("Hide the toolbar");
  } else {
    toolBar->hide();
    hideToolbarCommand->setText("Show the toolbar");
  }
  resize(getWidth(), getHeight());
  recalc();
}

long MaterialDataForm::onCmdShowHideToolbar(FXObject*, FXSelector, void*) {
  options->showMatWindowToolbar = !options->showMatWindowToolbar;
  setShowHideToolbarCmdText();
  return 1;
}

long MaterialDataForm::onCmdAutoCopyDataTab(FXObject*, FXSelector, void*) {
  setDisplayButtonText();
  return 1;
}

// The spacer tab pushes the User Fields tab to the right end of the tab
// bar: its caption takes the blanks that fill the width the other four tab
// buttons leave (its own width not counted, so that the caption settles).
void MaterialDataForm::setSpacerTabText() {
  int used = 0;
  for (int t = 0; t < NUM_TABS; ++t)
    if (t != SPACER_TAB) used += tabItems[t]->getWidth();
  const int blank = tabItems[SPACER_TAB]->getFont()->getTextWidth(" ", 1);
  // With a tab bar 600 wide, 400 used and blanks 4 wide, n is 50 and the caption gets 48 blanks. A
  // font without a blank width gives 0, which avoids the division, and n up to 2 gives an empty
  // caption.
  const int n = blank > 0 ? (tabBook->getWidth() - used) / blank : 0;
  FXString caption;
  if (n > 2) caption.assign(' ', n - 2);
  // setText makes FOX lay the window out again and layout calls this method, so an unchanged
  // caption must not be set or the two would keep calling for each other.
  if (caption != tabItems[SPACER_TAB]->getText()) tabItems[SPACER_TAB]->setText(caption);
}

long MaterialDataForm::onCmdResized(FXObject* sender, FXSelector sel, void* ptr) {
  if (userFieldsShown) setSpacerTabText();
  FXDialogBox::handle(sender, sel, ptr);
  return 0;
}

void MaterialDataForm::layout() {
  // The base class goes first, because the spacer and the scroll test use the widths it assigns.
  // Widening from inside the layout would disturb it, so a chore does it later, and only while the
  // sheet is narrower than the screen.
  FXDialogBox::layout();
  if (userFieldsShown && tabBook) setSpacerTabText();
  // Captions grow with other units and with the bold font of a highlighted
  // button: the sheet widens to them once this layout is done.
  if (shown() && selectionScroll &&
      selectionScroll->getContentWidth() > selectionScroll->getViewportWidth() &&
      getWidth() < getApp()->getRootWindow()->getWidth())
    getApp()->addChore(this, ID_WIDEN_TO_CAPTIONS);
}
