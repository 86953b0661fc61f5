// The data sheet's Display command (warnings, iteration settings, the
// value at one temperature), the Larson-Miller command, and the hooks of
// the commands whose windows come with later work (units and output options
// dialogs, additions to CAD/FEA databases).
#include "datasheet/MaterialDataForm.h"

#include "catalog/GlobalUnits.h"
#include "utilities/Utilities_voru.h"
#include "catalog/DefinePropNames.h"
#include "catalog/UserOptionsEnums.h"
#include "numeric/CodeOutputTexts.h"
#include "datasheet/DatabaseOutputLauncher.h"
#include "datasheet/ForcedTableSettings.h"
#include "datasheet/SideBySideTables.h"
#include "datasheet/PlotSampling.h"
#include "datasheet/SingleTemperatureInput.h"
#include "catalog/DataSeparators.h"
#include "model/Property.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "numeric/GetNumericData.h"
#include "catalog/FormattedEquation.h"
#include "dialogs/ExcelCellDialog.h"
#include "dialogs/OptionsWindow.h"
#include "dialogs/UnitsWindow.h"
#include "notes/ConstantsForNumberDecimals.h"
#include "widgets/LowTemperatureWarning.h"
#include <cstdio>
#include <fxkeys.h>
#include "datasheet/IterationDialog.h"
#include "datasheet/LMPForm.h"
#include "datasheet/LarsonMillerCurve.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {
using UO = UserOptionsEnums;

// Compared in kelvin with the lowest temperature of the output. The comparison is strict, so a
// table that starts at exactly 293 K raises no low-temperature warning.
constexpr double ROOM_TEMPERATURE_K = 293.0;
// This index and the next are compared with options->iMaterialProperty and with the collector's
// last displayed property, so they must stay in step with the property numbering used there.
constexpr int ELASTIC_MODULUS = 3;
constexpr int POISSONS_RATIO = 19;

// These formats make displayData look up the temperature range before it asks for settings.
// RAW_DATA_FORMAT has a branch of its own there, which needs no range.
bool isTableFormat(int format) {
  return format == UO::DATA_FORMAT || format == UO::ABAQUS_FORMAT || format == UO::ZADAR_FORMAT;
}

// Transport properties whose low-temperature values depend on impurities.
bool isTransportProperty(int property) {
  return property == 1 || property == 2 || property == 10 || property == 25;
}

}  // namespace

// False means that the output must stop, which happens here when the Excel cell dialog is
// cancelled. The low-temperature warning informs the user but does not hold anything back.
bool MaterialDataForm::showWarnings(bool skipWarnings, bool belowRoomTemperature) {
  if (skipWarnings) return true;
  if (belowRoomTemperature && isTransportProperty(options->iMaterialProperty))
    warnOfLowTemperatureData();
  if (options->equationOutputFormat != UO::EXCEL_FORMAT) return true;
  // The orientation's fit takes precedence over the phase's. With neither selected the dialog is
  // told NO_DATA_SET.
  const Orientation* o = selection->selectedOrientation(*options);
  const Phase* phase = selection->selectedPhase(*options);
  const EquationTypeEnums::EquationFitTypes type =
      o ? o->getEquationType() : phase ? phase->getEquationType() : EquationTypeEnums::NO_DATA_SET;
  const bool twoCells = type == EquationTypeEnums::LMP && outputOptions->lmpGroupArgumentType == 1;
  ExcelCellDialog cells(this, type, options->iMaterialProperty, colors, excelOptions, twoCells);
  cells.setData(colorHighlighting, boldHighlighting);
  if (!cells.execute(PLACEMENT_OWNER)) return false;
  // Read back once the dialog has been accepted; a cancelled one has already returned false above.
  cells.getData(excelOptions);
  return true;
}

// Before every output while the option is on; a multi-plot asks once for
// all its data sets.
void MaterialDataForm::warnOfLowTemperatureData() {
  if (!outputOptions->showLowTemperatureDataWarning) return;
  // The asked flag is set before the window opens, so later data sets of the same multi-plot
  // return here. It is not cleared in this method, so whoever starts a new collection must do
  // that.
  if (collectingMultiPlot && lowTemperatureWarningAsked) return;
  if (collectingMultiPlot) lowTemperatureWarningAsked = true;
  LowTemperatureWarning warning(this, colors.windowBackgroundColor, colors.widgetBackgroundColor);
  warning.execute(PLACEMENT_OWNER);
  // Starts as true so that the option stays on unless the window reports otherwise.
  bool showAgain = true;
  warning.getData(&showAgain);
  outputOptions->showLowTemperatureDataWarning = showAgain;
}

// "at T = " in a table format: the table is the one value at that
// temperature.
bool MaterialDataForm::singleTemperatureAsked() const {
  // ZADAR_FORMAT is left out although isTableFormat accepts it, so a ticked box has no effect on
  // that format here. The check box must be enabled as well as ticked, since a disabled one can
  // keep its tick.
  const int format = options->equationOutputFormat;
  return (format == UO::DATA_FORMAT || format == UO::ABAQUS_FORMAT) && !makingPlotData &&
         DefinePropNames::isPropTemperatureDependent(options->iMaterialProperty) &&
         atTemperatureCheck->isEnabled() && atTemperatureCheck->getCheck();
}

// Finds out whether the output goes below room temperature, then hands over to the two-argument
// overload. The range look-up runs even when skipWarnings is true, so a failed look-up still
// returns false for a temperature-dependent property.
bool MaterialDataForm::showWarnings(bool skipWarnings) {
  if (!DefinePropNames::isPropTemperatureDependent(options->iMaterialProperty))
    return showWarnings(skipWarnings, false);
  // With both flags true the call yields the temperature range as text instead of a table;
  // readMinMaxStr turns that text back into two numbers.
  const FXString range = getFormattedResults(true, true, nullptr, "");
  if (range.find(FormattedEquation::getErrorStr()) >= 0) return false;
  double lo = 0, hi = 0;
  // Without a readable range nothing is known about low temperatures, so the output goes on as if
  // it stayed above room temperature.
  if (!CodeOutputTexts::readMinMaxStr(range, &lo, &hi)) return showWarnings(skipWarnings, false);
  // The output reaches below room temperature only where the data do and
  // the user did not ask for one value above it.
  double lowest = lo;
  if (singleTemperatureAsked()) {
    const double typed = SingleTemperatureInput::kelvin(temperatureField->getText(),
                                                        __global_unitsIndexClass.getTemperatureUnits());
    // With data from 200 K, a typed 350 K gives max(200, 350) = 350 and no warning, while a typed
    // 100 K gives 200 and does warn. Text that is no number leaves the data's own minimum in
    // place; singleTemperatureK refuses it later.
    if (std::isfinite(typed)) lowest = std::max(lo, typed);
  }
  return showWarnings(skipWarnings, lowest < ROOM_TEMPERATURE_K);
}

// Opens the iteration dialog and stores the header and separator choices in outputOptions. On
// cancel it returns false before either is written, and the caller is expected to abandon the
// output.
bool MaterialDataForm::askIterationSettings(const FXString& range, const FXString& conditions,
                                            bool multiColumn, bool singleTemperature) {
  const Orientation* o = selection->selectedOrientation(*options);
  const Phase* phase = selection->selectedPhase(*options);
  const bool raw = options->equationOutputFormat == UO::RAW_DATA_FORMAT;
  // Raw data is not computed from a fit, so the dialog is given the polynomial type whatever the
  // selected curve uses. The same type stands in when neither orientation nor phase is selected.
  const EquationTypeEnums::EquationFitTypes type =
      raw ? EquationTypeEnums::POLYNOMINAL
          : o ? o->getEquationType() : phase ? phase->getEquationType() : EquationTypeEnums::POLYNOMINAL;
  IterationDialog dialog(this, range, conditions, type, false, "", multiColumn,
                         (UO::EquationOutputFormatTypes)options->equationOutputFormat,
                         options->iMaterialProperty, colors, useUnicode);
  dialog.setData(outputOptions->printAbaqusHeaders, collector->fullPoissonsRatioSet(),
                 (UO::DataSeperatorTypes)outputOptions->dataSeparatorSymbol, singleTemperature,
                 false, boldHighlighting, colorHighlighting, iterationOptions);
  if (!dialog.execute(PLACEMENT_OWNER)) return false;
  // Both variables start from the current settings, so a value the dialog leaves alone is stored
  // back unchanged.
  bool headers = outputOptions->printAbaqusHeaders;
  UO::DataSeperatorTypes separator = (UO::DataSeperatorTypes)outputOptions->dataSeparatorSymbol;
  dialog.getData(&headers, &separator);
  // The raw format leaves the stored header choice as it was, so that the next table output still
  // finds it.
  if (!raw) outputOptions->printAbaqusHeaders = headers;
  outputOptions->dataSeparatorSymbol = separator;
  return true;
}

// The strain-curve conditions the iteration dialog shows.
FXString MaterialDataForm::iterationConditions() const {
  // An empty string tells the dialog that there are no conditions to show.
  if (!DefinePropNames::isPropX_Strain(options->iMaterialProperty)) return FXString();
  const Orientation* o = selection->selectedOrientation(*options);
  const Phase* phase = selection->selectedPhase(*options);
  const double refT = o ? o->getRefTemperatureK() : phase ? phase->getRefTemperatureK() : 0.0;
  double rate = o ? o->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()
                  : phase ? phase->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() : 0.0;
  // The factor depends on the units currently set, so setAllUnits must have run before this
  // method; displayData does that at its start.
  rate *= unitsDefinitions.getStrainRateUnitConversionFactor();
  FXString s;
  // Reference temperature without decimals, a space, then the rate in exponent form. With two
  // decimals, 293 K and a rate of 0.001 would read "293 1.00e-03".
  s.format("%.0lf %.*le", refT, ConstantsForNumberDecimals::VALUES_DECIMALS, rate);
  return s;
}

// "at T = ": the typed temperature in kelvin, refused with the field
// turned blue when it is empty, no number or outside the data.
bool MaterialDataForm::singleTemperatureK(const FXString& range, double* temperatureK) {
  // The limits come from the range text the caller has already looked up, and the refusal message
  // quotes them in the user's unit. displayData resets the field's colour on the next attempt.
  const int unit = __global_unitsIndexClass.getTemperatureUnits();
  double lo = 0, hi = 0;
  CodeOutputTexts::readMinMaxStr(range, &lo, &hi);
  const SingleTemperatureInput::Verdict verdict =
      SingleTemperatureInput::read(temperatureField->getText(), unit, lo, hi, temperatureK);
  if (verdict == SingleTemperatureInput::ACCEPTED) return true;
  Utilities_voru::ThemedMessageBox(
      this, colors, "Error",
      SingleTemperatureInput::refusal(verdict, unit, lo, hi, temperatureUnitLabel->getText()));
  temperatureField->setBackColor(FXRGB(0, 0, 255));
  return false;
}

// Runs in a fixed order: warnings, range look-up, typed temperature, iteration dialog, and then
// the real formatting. Each return before shown is set goes through Restore, which puts the old
// tab texts back, so a new early exit needs no clean-up of its own for the tabs.
void MaterialDataForm::displayData() {
  if (!selection->isPropertySelected()) return;
  // The range look-ups before the dialogs empty the tabs; a cancelled
  // dialog or a refused temperature leaves them as they were.
  struct Tabs {
    // Reference, note, data: restoreTabs relies on this order.
    FXString texts[3];
    bool filesEnabled;
  } before = {{tabTexts[REFERENCE_TAB]->getText(), tabTexts[NOTE_TAB]->getText(),
               tabTexts[DATA_TAB]->getText()},
              writeButton->isEnabled() != 0};
  bool shown = false;
  // Holds shown by reference, so the destructor sees its value at the moment of leaving and not
  // the false it had here. The variables it refers to are declared before it and therefore outlive
  // it.
  struct Restore {
    MaterialDataForm* sheet;
    const Tabs& tabs;
    const bool& shown;
    ~Restore() {
      if (!shown) sheet->restoreTabs(tabs.texts, tabs.filesEnabled);
    }
  } restore{this, before, shown};
  // Format and property are copied at the start, so the property recorded at the end is the one
  // asked for, even if options changes during formatting.
  const int format = options->equationOutputFormat;
  const int property = options->iMaterialProperty;
  ForcedTableSettings forced(iterationOptions, outputOptions);
  // Must come before the first look-up, because the strain-rate conversion and the formatted
  // values depend on the units in force.
  unitsDefinitions.setAllUnits(displayUnits);
  if (!showWarnings(false)) return;
  if (format == UO::ZADAR_FORMAT) forced.force(format);
  // Removes the blue left by an earlier refusal before the temperature is judged again.
  temperatureField->setBackColor(colors.widgetBackgroundColor);

  bool single = false;
  double temperatureK = 0.0;
  if (isTableFormat(format) && !makingPlotData) {
    // A second look-up, since showWarnings keeps its range text to itself. An error string ends
    // the command with the former tabs restored.
    const FXString range = getFormattedResults(true, true, nullptr, "");
    if (range.find(FormattedEquation::getErrorStr()) >= 0) return;
    if (format == UO::ABAQUS_FORMAT) forced.force(format);
    if (singleTemperatureAsked()) {
      if (!singleTemperatureK(range, &temperatureK)) return;
      single = true;
    }
    // Poisson's ratio shown straight after the elastic modulus, without the three-column table,
    // goes on with the iteration settings as they stand, so the dialog is not opened a second
    // time.
    const bool poissonAfterModulus = format == UO::ZADAR_FORMAT && property == POISSONS_RATIO &&
                                     collector->getLastDisplayedProperty() == ELASTIC_MODULUS &&
                                     !threeColumnCheck->getCheck();
    // One value at one temperature has no rows to step through, so there is nothing to ask.
    // ABAQUS_FORMAT still opens the dialog in that case, for its header and separator choices.
    const bool dataAtTemperature = format == UO::DATA_FORMAT && single;
    if (!poissonAfterModulus && !dataAtTemperature) {
      const bool multiColumn = format == UO::ZADAR_FORMAT &&
                               CodeOutputTexts::getMultiColumnE(format, property, threeColumnCheck->getCheck() == TRUE);
      // A value of -5 or lower leaves the option untouched; a higher one is placed in the
      // iteration options before the dialog opens, so the dialog receives it.
      if (collector->singlePoissonsRatio() > -5)
        iterationOptions->constantPoissonsRatio = collector->singlePoissonsRatio();
      if (!askIterationSettings(range, iterationConditions(), multiColumn,
                                format == UO::ABAQUS_FORMAT && single))
        return;
    }
  } else if (format == UO::RAW_DATA_FORMAT && !makingPlotData) {
    if (!askIterationSettings("", "", false, false)) return;
  }

  // Raised for this one formatting call and lowered right after it, so that a later table is not
  // taken for plot data.
  iterationOptions->makingPlotData = makingPlotData;
  const FXString text = getFormattedResults(false, false, nullptr, "", single, temperatureK);
  iterationOptions->makingPlotData = false;
  if (text.find(FormattedEquation::getErrorStr()) >= 0) return;
  // From here on Restore leaves the tabs alone, so all failure checks that should bring the old
  // texts back belong above this line.
  shown = true;
  displayReference();
  tabTexts[DATA_TAB]->setText(text);
  // The text stays in the data tab even when a numeric problem is reported. While plot data is
  // being made no box interrupts the work.
  if (!numericProblem.empty() && !makingPlotData)
    Utilities_voru::ThemedMessageBox(this, colors, "Data error",
                                     "The data cannot be displayed: " + numericProblem + ".");
  enableFileButtons();
  // The next call reads this to recognise Poisson's ratio following the elastic modulus.
  collector->setLastDisplayedProperty(property);
  displayNote();
}

void MaterialDataForm::enableFileButtons() {
  writeButton->enable();
  appendButton->enable();
  saveCommand->enable();
  appendCommand->enable();
}

void MaterialDataForm::restoreTabs(const FXString texts[3], bool filesEnabled) {
  tabTexts[REFERENCE_TAB]->setText(texts[0]);
  tabTexts[NOTE_TAB]->setText(texts[1]);
  tabTexts[DATA_TAB]->setText(texts[2]);
  // Buttons are enabled again where they were enabled before; a false value changes nothing and
  // does not disable them.
  if (filesEnabled) {
    enableFileButtons();
  }
}

// The counterpart of displayData without dialogs: it returns success and gives the reason for a
// failure through why, which may be null. Unlike displayData it leaves the new text in the data
// tab even when that text is an error.
bool MaterialDataForm::displaySelectedData(FXString* why) {
  tableWhileSampling = true;
  iterationOptions->makingPlotData = makingPlotData;
  const bool single = atTemperatureCheck->isEnabled() && atTemperatureCheck->getCheck();
  double temperatureK = 0.0;
  if (single) {
    const int unit = __global_unitsIndexClass.getTemperatureUnits();
    temperatureK = SingleTemperatureInput::kelvin(temperatureField->getText(), unit);
    // A temperature that cannot be read returns before any formatting, so the tabs keep their
    // contents.
    if (!std::isfinite(temperatureK)) {
      tableWhileSampling = false;
      if (why) *why = SingleTemperatureInput::refusal(SingleTemperatureInput::NOT_A_NUMBER, unit, 0, 0, "");
      return false;
    }
  }
  const FXString text = getFormattedResults(true, false, nullptr, "", single, temperatureK);
  iterationOptions->makingPlotData = false;
  tableWhileSampling = false;
  // Three signs of failure are checked: no text, the general error string, and the message about
  // expected data, which is searched for separately.
  const bool shown = !text.empty() && text.find(FormattedEquation::getErrorStr()) < 0 &&
                     text.find("Error - expected data") < 0;
  // A recorded numeric problem is preferred as the reason; otherwise the output text itself
  // serves. Success clears the caller's string.
  if (why) *why = shown ? FXString() : numericProblem.empty() ? text : numericProblem;
  tabTexts[DATA_TAB]->setText(text);
  displayReference();
  displayNote();
  if (shown) {
    enableFileButtons();
    collector->setLastDisplayedProperty(options->iMaterialProperty);
  }
  return shown;
}

// Also called directly by the temperature field's handlers with a null sender, which marks a
// refresh not started from a button or menu.
long MaterialDataForm::onCmdDisplayData(FXObject* sender, FXSelector, void*) {
  const int format = options->equationOutputFormat;
  // The comparison relies on the order of the enum: ZADAR_XML_FORMAT and whatever has a higher
  // value is treated as a database format.
  if (format == UO::FLOW_3D_FORMAT || format >= UO::ZADAR_XML_FORMAT) {
    addMaterialToDatabase();
    return 1;
  }
  const int property = options->iMaterialProperty;
  displayData();
  // Puts back the property selected before the display, in case producing the output changed it.
  options->iMaterialProperty = property;
  // A refresh from the keyboard or wheel disables the copy commands and skips the automatic copy,
  // so turning the wheel does not replace the clipboard at each notch.
  if (sender) {
    enableCopyCommands(true);
    if (autoCopyCheck->getCheck()) copyText(tabTexts[DATA_TAB]);
  } else {
    enableCopyCommands(false);
  }
  // The setting counts tabs from 1 and the tab book from 0, so 3 selects tab 2. A value outside 1
  // to 3 leaves the current tab in front.
  const int tab = options->autoSwitchToTabIndex;
  if (!makingPlotData && tab >= 1 && tab <= 3) tabBook->setCurrent(tab - 1);
  return 1;
}

// The database formats add the material to the open CAD/FEA database; a
// failure on the way is reported with the step it came at.
void MaterialDataForm::addMaterialToDatabase() {
  if (!databaseLauncher) return;
  // Declared outside the try block so that the handler can read it. addMaterial receives its
  // address to record progress; an exception before the first update is reported as
  // BEFORE_WAIT_CURSOR.
  int step = DatabaseOutputLauncher::BEFORE_WAIT_CURSOR;
  try {
    databaseLauncher->addMaterial(this, material, options->equationOutputFormat, databaseFormat,
                                  colors, &step);
  } catch (...) {
    OutputProblem problem;
    problem.errorNumber = 21;
    problem.title =
        DatabaseOutputLauncher::errorMessage(options->equationOutputFormat, databaseFormat, step);
    reportOutputProblem(problem);
  }
}

long MaterialDataForm::onKeyPressSingleTemperature(FXObject*, FXSelector, void* ptr) {
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  // Returning 0 marks the key as not handled, so FOX lets the text field process ordinary typing.
  // Both Enter keys trigger a display.
  if (event->code != KEY_Return && event->code != KEY_KP_Enter) return 0;
  onCmdDisplayData(nullptr, 0, nullptr);
  return 1;
}

long MaterialDataForm::onMouseSingleTemperature(FXObject*, FXSelector, void* ptr) {
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  const Phase* phase = selection->selectedPhase(*options);
  const Orientation* o = selection->selectedOrientation(*options);
  if (!phase) return 1;
  // n equations have n + 1 boundary temperatures, so index 0 is the lower end and index n the
  // upper. With two equations the indices run 0, 1, 2.
  const int n = o ? o->getNumEquation() : phase->getNumEquation();
  const double lo = o ? o->getTemperature(0) : phase->getTemperature(0);
  const double hi = o ? o->getTemperature(n) : phase->getTemperature(n);
  const double v = SingleTemperatureInput::wheel(temperatureField->getText(), event->code > 0,
                                                 (event->state & SHIFTMASK) != 0,
                                                 __global_unitsIndexClass.getTemperatureUnits(), lo, hi);
  // Written without decimals, so a result of 300.6 appears as 301, and that rounded number is what
  // the display then reads.
  temperatureField->setText(FXString().format("%.0lf", v));
  // Refreshes at once in DATA_FORMAT, where a single temperature needs no iteration dialog. In
  // ABAQUS_FORMAT each notch would open one.
  if (options->equationOutputFormat == UO::DATA_FORMAT && atTemperatureCheck->getCheck())
    onCmdDisplayData(nullptr, 0, nullptr);
  return 1;
}

long MaterialDataForm::onCmdDoubleClickOutputFormatTimer(FXObject*, FXSelector, void*) {
  // Passes the button as sender, so the double click counts as a real press: the copy commands are
  // enabled and the automatic copy applies.
  return onCmdDisplayData(displayButton, FXSEL(SEL_COMMAND, ID_DISPLAY), nullptr);
}

long MaterialDataForm::onCmdOutputOrientationsData(FXObject*, FXSelector, void*) {
  if (options->equationOutputFormat == UO::DATA_FORMAT) printDataForAllOrientations();
  return 1;
}

// Every orientation's table of the selected phase side by side, each over
// its own range with the rows the increment gives (as plot sampling keeps
// them); the dialog tells the range and step of that table.
void MaterialDataForm::printDataForAllOrientations() {
  const int selected = options->iOrientationToGetDataFor;
  // The loop below overwrites the selected orientation for each table; this puts it back on every
  // exit, including a cancelled dialog or a failed table.
  struct Restore {
    int* orientation;
    int value;
    ~Restore() { *orientation = value; }
  } restore{&options->iOrientationToGetDataFor, selected};
  unitsDefinitions.setAllUnits(displayUnits);
  const Phase* phase = selection->selectedPhase(*options);
  if (!phase) return;
  // The orientations the sheet offers: one the user dropped gives no table.
  const std::vector<int> curves = selection->orientationsWithCurves(*options);
  // The limits start inverted so that the first curve replaces both. Curves over 100 to 500 and
  // 300 to 900 give an overall range of 100 to 900, and a widest single range of 300 to 900, since
  // 600 exceeds 400.
  double lo = 1e100, hi = -1e100, widestLo = 0.0, widestHi = 0.0;
  EquationTypeEnums::EquationFitTypes type = EquationTypeEnums::POLYNOMINAL;
  for (int k : curves) {
    const Orientation* o = phase->getOrientation(k);
    const double first = o->getTemperature(0), last = o->getTemperature(o->getNumEquation());
    lo = FXMIN(lo, first);
    hi = FXMAX(hi, last);
    if (last - first > widestHi - widestLo) widestLo = first, widestHi = last;
    type = o->getEquationType();
  }
  // Must precede the range text, because without curves lo and hi still hold their starting
  // values.
  if (curves.empty()) return;
  const FXString range = CodeOutputTexts::defineMinMaxStr(lo, hi, temperatureUnitLetter());
  IterationDialog dialog(this, range, "", type, false, "", false,
                         (UO::EquationOutputFormatTypes)options->equationOutputFormat,
                         options->iMaterialProperty, colors, useUnicode);
  dialog.setData(false, false, (UO::DataSeperatorTypes)outputOptions->dataSeparatorSymbol, false,
                 false, boldHighlighting, colorHighlighting, iterationOptions);
  dialog.keepFewRows(widestLo, widestHi);
  if (!dialog.execute(PLACEMENT_OWNER)) return;
  // getData needs somewhere to put the header choice; this output prints none, so the value is not
  // stored.
  bool headers = false;
  UO::DataSeperatorTypes separator = (UO::DataSeperatorTypes)outputOptions->dataSeparatorSymbol;
  dialog.getData(&headers, &separator);
  outputOptions->dataSeparatorSymbol = separator;
  std::vector<FXString> blocks;
  for (int k : curves) {
    options->iOrientationToGetDataFor = k;
    iterationOptions->makingPlotData = true;
    const FXString text = getFormattedResults(true, false, nullptr, "");
    iterationOptions->makingPlotData = false;
    // One failed orientation ends the whole output: its error text replaces the data tab and the
    // tables collected so far are dropped.
    if (text.find(FormattedEquation::getErrorStr()) >= 0) {
      tabTexts[DATA_TAB]->setText(text);
      return;
    }
    blocks.push_back(text);
  }
  // Uses the separator just chosen in the dialog, so this must follow the assignment to
  // outputOptions.
  tabTexts[DATA_TAB]->setText(
      SideBySideTables::join(blocks, DataSeparators::getSeparator(outputOptions->dataSeparatorSymbol)));
  // The table leaves the window as a displayed one does, with the
  // reference and note of the selected orientation.
  options->iOrientationToGetDataFor = selected;
  displayReference();
  displayNote();
  enableFileButtons();
  enableCopyCommands(true);
  if (autoCopyCheck->getCheck()) copyText(tabTexts[DATA_TAB]);
}

// Units are locked while a data check runs or a database is open, as values in two unit systems
// would otherwise meet in one run or one database.
long MaterialDataForm::onCmdUnits(FXObject*, FXSelector, void*) {
  if (dataCheckRunning) {
    Utilities_voru::ThemedMessageBox(this, colors, "Units",
                                     "You cannot change the units when you're running a datacheck.");
    return 1;
  }
  if (options->databaseOpen) {
    Utilities_voru::ThemedMessageBox(
        this, colors, "Units",
        "You cannot change the units once you've starting building a database.");
    return 1;
  }
  UnitsWindow::run(this, colors, &options->showUnitsInPropLabels, colorHighlighting, false,
                   boldHighlighting, useUnicode, unitOptions);
  // Plot options keep their own copy of the temperature unit, so it has to follow the global one.
  // The texts are then cleared because their numbers were written in the former units.
  plotOptions->temperatureUnits = __global_unitsIndexClass.getTemperatureUnits();
  unitsMayHaveChanged = true;
  clearAllTextOutputs();
  setDataToolTipTemperatureRange();
  setBackColorForUnitsWarning();
  tabBook->setFocus();
  return 1;
}

// The result of execute is not looked at: however the window is closed, its data is read and the
// displayed texts are cleared, so the user displays the data again under the current options.
long MaterialDataForm::onCmdOptions(FXObject*, FXSelector, void*) {
  OptionsWindow window(this, colors, useUnicode, outputOptions);
  window.setData(dataDirectory, boldHighlighting, colorHighlighting);
  window.execute(PLACEMENT_OWNER);
  window.getData(outputOptions);
  unitsMayHaveChanged = true;
  clearAllTextOutputs();
  setDataToolTipTemperatureRange();
  tabBook->setFocus();
  return 1;
}

long MaterialDataForm::onCmdLMP(FXObject*, FXSelector, void*) {
  const Orientation* o = selection->selectedOrientation(*options);
  // The null test must stay first, since the other conditions read from o. A curve of another
  // type, one without equations or an implausible record ends in error 25, and the form is not
  // opened.
  if (!o || o->getEquationType() != EquationTypeEnums::LMP || o->getNumEquation() < 1 ||
      !LarsonMillerCurve::plausibleRecord(material.getUniqueID(), o->getLMP_Constant(),
                                          o->getLMP_MinT(), o->getLMP_MaxT())) {
    OutputProblem problem;
    problem.errorNumber = 25;
    problem.title = "Data error LMP";
    reportOutputProblem(problem);
    return 1;
  }
  // The plain full name is used when the material has no display name.
  FXString title = material.getDisplayName();
  if (title.empty()) title = material.getFullNamePlainText();
  LMPForm form(this, o, title, o->getLMP_info(), options->iMaterialProperty, colors, osType,
               outputOptions);
  // The getter serves several quantities, so its value is passed on as creep for creep strength
  // alone; other properties send 0.0.
  const double creep = options->iMaterialProperty == DefinePropNames::CREEP_STRENGTH
                           ? o->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()
                           : 0.0;
  form.setData(options->showUnitsInPropLabels, options->LMPTempStr, options->LMPTimeStr,
               colorHighlighting, equationFlag, presetUnitSystems,
               (UO::EquationOutputFormatTypes)options->equationOutputFormat,
               outputOptions->directoryForUserDataFilesStr, material.getTg(), material.getTmp(),
               material.getTsol(), material.getTliq(), material.getTbp(), boldHighlighting, creep,
               options->editorWindowWidth, options->editorWindowHeight, lastFilePath,
               options->useLinuxOSXSystemTextEditor_Chk, material.getMaterialNote(),
               Utilities_voru::getCreepStrainType(o->getNote(0, 0, 0, 0, 0, "")), useUnicode,
               plotOptions, iterationOptions, unitOptions);
  // The launcher has to be set before execute, which returns only after the form is closed.
  form.setPlotWindowLauncher(plotLauncher);
  form.execute(PLACEMENT_OWNER);
  // Brings back the label option, the temperature and time texts, the editor size and the last
  // file path, so the next call of the form starts from them.
  form.getData(&options->showUnitsInPropLabels, &options->LMPTempStr, &options->LMPTimeStr,
               &options->editorWindowWidth, &options->editorWindowHeight, &lastFilePath);
  unitsMayHaveChanged = true;
  setBackColorForUnitsWarning();
  return 1;
}
