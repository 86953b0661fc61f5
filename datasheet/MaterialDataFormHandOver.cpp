// The data sheet's hand-over: what setData keeps and applies, what getData
// gives back, the defaults applied at hand-over and the window geometry.
#include "datasheet/MaterialDataForm.h"

#include <algorithm>

#include "catalog/GlobalUnits.h"
#include "utilities/MyError.h"
#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/TemperatureFieldText.h"
#include "datasheet/ThemeHighlighting.h"
#include "widgets/RowScrollWindow.h"
#include "widgets/ScreenFit.h"

namespace {
using UO = UserOptionsEnums;
// A stored width up to this is no real width: the captions decide it.
constexpr int SMALLEST_STORED_WIDTH = 399;
// Room for what getTextWidth does not measure, such as the radio marks and the gaps around the
// captions.
constexpr int EXTRA_WIDTH = 170;
// Stored positions up to this leave the placement to the toolkit.
constexpr int SMALLEST_STORED_POSITION = 10;
}  // namespace

// Keeps the caller's values first, then builds the helpers for the new material, then fills the
// controls, and calls setDefaults once these are in place. The options member is not a parameter
// here and must already be set.
void MaterialDataForm::setData(const Material& m, bool fromSearchReport, bool colour,
                               bool dataCheck, int flow3d, bool temperatureDependent,
                               bool eqnFlag, int lastWritten, double dbStep, int dbRange,
                               bool presetUnits, long lastDbIndex, FILE* dbFile, long matIndex,
                               FXString dataDir, bool bold, FXString lastPath, bool newDb,
                               FXString support, bool unicode, OutputOptions* output,
                               IterationOptions* iteration, UnitOptions* units) {
  colorHighlighting = colour;
  dataCheckRunning = dataCheck;
  flow3dUnits = flow3d;
  temperatureDependentDatabaseData = temperatureDependent;
  equationFlag = eqnFlag;
  lastFileWritten = lastWritten;
  databaseTemperatureStep = dbStep;
  databaseTemperatureRange = dbRange;
  presetUnitSystems = presetUnits;
  lastDatabaseIndex = lastDbIndex;
  databaseFile = dbFile;
  materialIndex = matIndex;
  dataDirectory = dataDir;
  boldHighlighting = bold;
  lastFilePath = lastPath;
  newDatabase = newDb;
  supportAddress = support;
  useUnicode = unicode;
  // These three are kept as pointers, not copies. The caller's objects must therefore outlive the
  // form's use of them, and changes made through them, as in setUpMakingPlotData, reach the
  // caller.
  outputOptions = output;
  iterationOptions = iteration;
  unitOptions = units;
  colorTabsCheck->setCheck(options->enableColorTabsOfMaterialDataForm);
  iterationOptions->makingPlotData = false;

  setShowHideToolbarCmdText();
  // Must follow the assignment of the colour and bold flags, which it reads, and come before the
  // highlighting calls further down.
  ThemeHighlighting::prepare(&highlighter, colorHighlighting, boldHighlighting, colors,
                             getApp()->getNormalFont(), boldFont);

  // Copied before the helpers are built, since both are given the address of this member and not
  // of the caller's object. They are replaced for each material so that neither keeps state of the
  // previous one.
  material = m;
  delete selection;
  selection = new DataSheetSelection(&material);
  delete collector;
  collector = new DataSetCollector(&material, supportAddress);
  showHidePhaseOrientationControls();

  FXString title = material.getFullNamePlainText();
  // The Unicode name is used only if Unicode is on and the material has one; otherwise the plain
  // name stays.
  if (useUnicode && !material.getUnicodeName().empty()) title = material.getUnicodeName();
  setTitle(title.empty() ? FXString(" ") : FoxCompat::drawableText(title));

  setBoldForHighlighting();
  setColorsForHighlighting();
  highLightTabs();
  showUserFields();
  threeColumnCheck->setCheck(options->zadar3ColumnChecked);
  setDatabaseFormatButtons();
  atTemperatureCheck->setCheck(options->singleTemperatureUnitsChk);
  // Shown in the unit beside it, which a CAD/FEA database may have changed.
  temperatureFieldUnit = __global_unitsIndexClass.getTemperatureUnits();
  // The stored text is in the unit that keptUnit reports and is converted to the unit now in
  // force. getData converts it back, so temperatureFieldUnit must keep naming the unit of the text
  // in the field.
  temperatureField->setText(TemperatureFieldText::convert(
      options->singleTemperatureUnitsStr, TemperatureFieldText::keptUnit(*options), temperatureFieldUnit));
  consistentUnitsCheck->setCheck(options->show_consistentUnits_Btn);
  autoCopyCheck->setCheck(options->autoCopyDataToClipBoardOnMaterialDataForm);
  plainNoteCheck->setCheck(options->copyNoteAsPlainText);
  // Disabling it also makes displayNote ignore its check mark.
  if (useUnicode) plainNoteCheck->enable(); else plainNoteCheck->disable();

  if (options->show_consistentUnits_Btn) consistencyIndicator->show();
  else consistencyIndicator->hide();
  // Needs the new selection object, because setDefaults ends in setDataToolTipTemperatureRange,
  // which asks it for the selected phase.
  setDefaults();
  unitsMayHaveChanged = true;
  refreshUnitLabels();
  setWindowSizePosition();
  enableSingleTemperatureUnits();
  setBackColorForUnitsWarning();
  enableDisableMultiPlotRawDataControls();
  // Asked after setDefaults, because clampChoice in there may adjust the output format tested
  // here.
  if (DataSheetSelection::exitAllowed(options->equationOutputFormat, fromSearchReport))
    exitButton->enable();
  else
    exitButton->disable();
  disablePlotDisplayDataButtons();
  // The preset holds only for the calls above; whatever runs after the hand-over finds it false.
  presetUnitSystems = false;
}

// Collects the non-empty user fields, one per line, and shows the tab, its spacer and its copy
// command only if there is some text.
void MaterialDataForm::showUserFields() {
  userFieldsShown = false;
  FXString text;
  // Materials up to lastDatabaseIndex belong to the database and show no user fields. With a last
  // index of 500, material 500 is skipped and 501 is read.
  if (materialIndex > lastDatabaseIndex) {
    for (int i = 0; i < Material::MAX_USER_FIELDS; ++i) {
      const FXString field = material.getUserField(i);
      if (!field.empty()) text += field + "\n";
    }
  }
  userFieldsShown = !text.empty();
  // Set even when empty, so the fields of the previous material disappear. getNoteRefCompo reads
  // this tab for the comments in generated code.
  tabTexts[USER_FIELDS_TAB]->setText(text);
  for (int t : {(int)SPACER_TAB, (int)USER_FIELDS_TAB}) {
    if (userFieldsShown) tabItems[t]->show(); else tabItems[t]->hide();
  }
  if (userFieldsShown) copyCommands[USER_FIELDS_TAB]->show();
  else copyCommands[USER_FIELDS_TAB]->hide();
}

// Enables the formats tied to a particular database. With no database material open it returns
// early and leaves the ABAQUS_FORMAT and ZADAR_FORMAT buttons as they are.
void MaterialDataForm::setDatabaseFormatButtons() {
  using S = DataSheetSelection;
  // A range test, so the FLOW3D database constants must stay contiguous, with FLOW3D_SOLIDS_DB
  // first and FLOW3D_CSV_DB last.
  const bool flow3d = options->databaseMaterialOpen && databaseFormat >= S::FLOW3D_SOLIDS_DB &&
                      databaseFormat <= S::FLOW3D_CSV_DB;
  if (flow3d) formatButtons[UO::FLOW_3D_FORMAT]->enable();
  else formatButtons[UO::FLOW_3D_FORMAT]->disable();
  // These three start disabled on each call; at most one of them is enabled again below, when the
  // open database is of its kind.
  formatButtons[UO::ZADAR_XML_FORMAT]->disable();
  formatButtons[UO::ZADAR_CLASSIC_FORMAT]->disable();
  formatButtons[UO::SOLIDWORKS_XML_FORMAT]->disable();
  if (!options->databaseMaterialOpen) return;
  formatButtons[UO::ABAQUS_FORMAT]->disable();
  // Stays -1 for a database without a format of its own; then ZADAR_FORMAT is left alone. A match
  // enables the one special button and disables the general ZADAR_FORMAT button in its place.
  int only = -1;
  if (databaseFormat == S::ZADAR_WB_10_11_DB || databaseFormat == S::ZADAR_WB_12_DB)
    only = UO::ZADAR_XML_FORMAT;
  else if (databaseFormat == S::ZADAR_CLASSIC_DB)
    only = UO::ZADAR_CLASSIC_FORMAT;
  else if (databaseFormat == S::SOLIDWORKS_DB)
    only = UO::SOLIDWORKS_XML_FORMAT;
  if (only >= 0) {
    formatButtons[only]->enable();
    formatButtons[UO::ZADAR_FORMAT]->disable();
  }
}

void MaterialDataForm::setDefaults() {
  makingPlotData = false;
  // Comes first because the lines below use the choices in options, the output format among them,
  // to set the buttons.
  DataSheetSelection::clampChoice(options);
  // A button's index is its format number, so a single comparison checks the chosen button and
  // clears the others.
  for (int f = 0; f < NUM_FORMATS; ++f) formatButtons[f]->setCheck(f == options->equationOutputFormat);
  setZadar3ColumnCheck();
  const int tab = options->whichTabToStartWith;
  // A stored tab that is out of range, or that is the spacer, falls back to tab 0.
  tabBook->setCurrent(tab >= 0 && tab < NUM_TABS && tab != SPACER_TAB ? tab : 0);
  // Must come before the tool tips at the end, since getToolTip takes unit labels from
  // displayUnits.
  unitsDefinitions.setAllUnits(displayUnits);
  setAvailableProperties();
  setDisplayButtonText();
  unitsMayHaveChanged = true;
  refreshUnitLabels();
  setDataToolTipTemperatureRange();
}

// Works out the size from the stored values or the captions and fits it to the screen. The
// position is only remembered here; show applies it.
void MaterialDataForm::setWindowSizePosition() {
  propertiesGroup->layout();
  formatGroup->layout();
  int width = options->materialDataFormWidth;
  if (width <= SMALLEST_STORED_WIDTH) {
    // The captions decide: the widest property caption of each column of
    // the property matrix, and the widest format caption.
    int propertyWidth = 0;
    // Rounds up to whole rows for five columns, and the buttons are numbered down each column.
    // With 12 properties, (12 + 4) / 5 gives 3 rows: column 1 holds 3 to 5, and column 4 would
    // start at 12 and adds no width.
    int rows = (DataSheetSelection::NUM_PROPERTIES + 4) / 5;
    for (int c = 0; c < 5; ++c) {
      int widest = 0;
      for (int r = 0; r < rows; ++r) {
        const int id = c * rows + r;
        if (id >= DataSheetSelection::NUM_PROPERTIES) break;
        FXRadioButton* b = propertyButtons[id];
        widest = std::max(widest, b->getFont()->getTextWidth(b->getText()));
      }
      propertyWidth += widest;
    }
    int formatWidth = 0;
    for (FXRadioButton* b : formatButtons)
      formatWidth = std::max(formatWidth, b->getFont()->getTextWidth(b->getText()));
    // For example, columns of 90, 80, 100, 70 and 60 pixels and a widest format caption of 120
    // give 400 + 120 + 170 = 690.
    width = propertyWidth + formatWidth + EXTRA_WIDTH;
  }
  int height = options->materialDataFormHeight;
  // The least height that holds the tabs and the selection groups, with the orientation group
  // counted twice. Groups of 300, 200, 50 and 40 need 630, so a stored 600 is raised and a stored
  // 700 is kept.
  const int needed = tabBook->getDefaultHeight() + propertiesGroup->getDefaultHeight() +
                     phaseGroup->getDefaultHeight() + 2 * orientationGroup->getDefaultHeight();
  if (height < needed) height = needed;
  // One row of radio buttons is what the arrows and the wheel move by.
  const FXMatrix* rows = static_cast<const FXMatrix*>(propertyButtons[0]->getParent());
  selectionScroll->setRowHeight(propertyButtons[0]->getDefaultHeight() + rows->getVSpacing());
  buttonScroll->setRowHeight(displayButton->getDefaultHeight());
  // Fitted as the main window is: a stored size larger than the screen
  // (a damaged settings file, another screen) shrinks to fit it.  The
  // captions widen it once it is shown (show).
  ScreenFit::resizeWithin(this, width, height);
  const int left = options->materialDataFormLeft, top = options->materialDataFormTop;
  // Each side is judged alone, and -1 marks it as not stored: a left of 10 or less becomes -1,
  // while 11 is used.
  storedLeft = left > SMALLEST_STORED_POSITION ? left : -1;
  storedTop = top > SMALLEST_STORED_POSITION ? top : -1;
}

// As wide as the captions of the selection groups ask (with their units
// they grow), so that no column of them is clipped; the screen may still
// leave them to the horizontal scroll bar.
bool MaterialDataForm::widenToCaptions() {
  if (!id()) return false;  // sizes are known once the window exists
  layout();
  // Positive when the content is wider than the viewport, that is, when a part of the columns is
  // cut off.
  const int hidden = selectionScroll->getContentWidth() - selectionScroll->getViewportWidth();
  const int screen = getApp()->getRootWindow()->getWidth();
  int width = getWidth() + (hidden > 0 ? hidden : 0);
  // A root window width of 1 or less is not taken as a screen size, so no limit applies then.
  if (screen > 1 && width > screen) width = screen;
  // The window is never made narrower here. At width 900 with 60 pixels hidden it asks for 960; a
  // screen of 920 allows 920, while one of 800 leaves it unchanged.
  if (width <= getWidth()) return false;
  resize(width, getHeight());
  return true;
}

// The order matters: the toolkit places the window first, the stored position then overrides that,
// the captions may widen it, and the fit to the screen comes last because moving and widening can
// push it over the edge.
void MaterialDataForm::show(FXuint placement) {
  FXDialogBox::show(placement);
  if (storedLeft >= 0 || storedTop >= 0)
    move(storedLeft >= 0 ? storedLeft : getX(), storedTop >= 0 ? storedTop : getY());
  widenToCaptions();
  ScreenFit::fit(this);
}

// The counterpart of setData. Flags and the last path go out through the pointers, which must not
// be null, while geometry, tab and check marks are written into options for the next opening.
void MaterialDataForm::getData(bool* bold, bool* colour, bool* exitFlag, FXString* lastPath) {
  *bold = boldHighlighting;
  *colour = colorHighlighting;
  *exitFlag = exitProgram;
  *lastPath = lastFilePath;
  options->materialDataFormWidth = getWidth();
  options->materialDataFormHeight = getHeight();
  options->materialDataFormLeft = getX();
  options->materialDataFormTop = getY();
  options->whichTabToStartWith = tabBook->getCurrent();
  options->enableColorTabsOfMaterialDataForm = colorTabsCheck->getCheck() == TRUE;
  options->zadar3ColumnChecked = threeColumnCheck->getCheck() == TRUE;
  options->singleTemperatureUnitsChk = atTemperatureCheck->getCheck() == TRUE;
  // Converted from the unit shown back to the unit kept in options, the reverse of the step in
  // setData.
  options->singleTemperatureUnitsStr =
      TemperatureFieldText::convert(temperatureField->getText(), temperatureFieldUnit,
                                    TemperatureFieldText::keptUnit(*options));
  options->autoCopyDataToClipBoardOnMaterialDataForm = autoCopyCheck->getCheck() == TRUE;
  options->copyNoteAsPlainText = plainNoteCheck->getCheck() == TRUE;
}

// ---- raw data -------------------------------------------------------------------------

void MaterialDataForm::reportEmptyRawData(int errorNumber) {
  // The number tells the callers apart: isThereRawData passes 3 and getRawDataPoints passes 4.
  MyError error(this, "Raw data error", errorNumber, &material, options->iMaterialProperty,
                options->iPhaseToGetDataFor, options->iOrientationToGetDataFor,
                (UO::EquationOutputFormatTypes)options->equationOutputFormat, "", lastDatabaseIndex,
                supportAddress);
  error.execute(PLACEMENT_OWNER);
}

// Fills raw from the current selection and returns true only if it has at least one point. A
// property without raw data support, no phase or no raw data returns false silently; a raw data
// set without points is reported to the user.
bool MaterialDataForm::isThereRawData(RawData* raw) {
  if (!DefinePropNames::propertySupportsRawData(options->iMaterialProperty)) return false;
  const Phase* phase = selection->selectedPhase(*options);
  if (!phase) return false;
  const Orientation* o = selection->selectedOrientation(*options);
  // A selected orientation decides alone; raw data of the phase is not used in its place.
  if (o ? !o->hasRawData() : !phase->hasRawData()) return false;
  *raw = o ? o->getRawData() : phase->getRawData();
  if (raw->getNumDataPoints() < 1) {
    reportEmptyRawData(3);
    return false;
  }
  return true;
}

bool MaterialDataForm::getRawDataPoints(const RawData& raw, double* referenceTemperature,
                                        FXArray<double>* x, FXArray<double>* y) {
  *referenceTemperature = 0;
  // Emptied before the checks, so a false return cannot leave points of an earlier call in the
  // arrays.
  x->clear();
  y->clear();
  const Phase* phase = selection->selectedPhase(*options);
  if (!phase) return false;
  const Orientation* o = selection->selectedOrientation(*options);
  if (o ? !o->hasRawData() : !phase->hasRawData()) return false;
  *referenceTemperature = o ? o->getRefTemperatureK() : phase->getRefTemperatureK();
  if (raw.getNumDataPoints() < 1) {
    reportEmptyRawData(4);
    return false;
  }
  RawData::getData(raw.getDataPoints(), x, y);
  const int property = options->iMaterialProperty;
  // y is scaled by the factor of the chosen property. x is converted only when it is a
  // temperature, and unit 0 needs no conversion. The reference temperature is handed out as the
  // model gives it.
  const double factor = unitsDefinitions.getUnitConversionFactor(property);
  const int unit = __global_unitsIndexClass.getTemperatureUnits();
  for (int i = 0; i < y->no(); ++i) (*y)[i] *= factor;
  if (DefinePropNames::isPropTemperatureDependent(property) && unit != 0)
    for (int i = 0; i < x->no(); ++i) (*x)[i] = TempConversion::getUserTemp(unit, (*x)[i]);
  return true;
}

// ---- plot sampling switch ---------------------------------------------------------------

void MaterialDataForm::setUpMakingPlotData() {
  // Saves the four settings that plot sampling overrides. There is only one set of slots, so calls
  // must not be nested: a second call before doneMakingPlotData would save the plot values over
  // the user's.
  savedPlotSettings[0] = options->equationOutputFormat;
  savedPlotSettings[1] = iterationOptions->propertyOrTemperatureFirst;
  savedPlotSettings[2] = iterationOptions->decimalSeparatorDataOutputFormat;
  savedPlotSettings[3] = outputOptions->dataSeparatorSymbol;
  // Sampling runs with fixed format and separators, so the output does not vary with the user's
  // settings.
  options->equationOutputFormat = UO::DATA_FORMAT;
  iterationOptions->propertyOrTemperatureFirst = 0;
  iterationOptions->decimalSeparatorDataOutputFormat = 0;
  outputOptions->dataSeparatorSymbol = 0;
  makingPlotData = true;
}

// Must follow each setUpMakingPlotData, on failure paths too; otherwise the user's format and
// separators stay replaced.
void MaterialDataForm::doneMakingPlotData() {
  options->equationOutputFormat = savedPlotSettings[0];
  iterationOptions->propertyOrTemperatureFirst = savedPlotSettings[1];
  iterationOptions->decimalSeparatorDataOutputFormat = savedPlotSettings[2];
  outputOptions->dataSeparatorSymbol = savedPlotSettings[3];
  makingPlotData = false;
}
