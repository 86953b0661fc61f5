// The data sheet's display of numeric tables (Data and Abaqus) through
// GetNumericData, the Larson-Miller command, and the hooks of the commands
// whose windows come with later work (code output, plots, units and output
// options dialogs, additions to CAD/FEA databases).
#include "datasheet/MaterialDataForm.h"

#include "catalog/GlobalUnits.h"
#include "utilities/Utilities_voru.h"
#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UserOptionsEnums.h"
#include "numeric/GetNumericData.h"
#include "datasheet/IterationDialog.h"
#include "datasheet/LMPForm.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {
using UO = UserOptionsEnums;

bool isNumericTable(int format) { return format == UO::DATA_FORMAT || format == UO::ABAQUS_FORMAT; }
}  // namespace

// The data set the sheet shows: the orientation's, else the phase's.
bool MaterialDataForm::formatSelectedData(FXString* text, FXString* problem) {
  *text = FXString();
  const Phase* phase = selection->selectedPhase(*options);
  if (!phase || !selection->isPropertySelected()) {
    *problem = "no data set is selected";
    return false;
  }
  const Orientation* o = selection->selectedOrientation(*options);
  const int n = o ? o->getNumEquation() : phase->getNumEquation();
  if (n < 1) {
    *problem = "the data set holds no equation";
    return false;
  }
  FXString equations[GetNumericData::MAX_EQUATIONS];
  double bounds[GetNumericData::MAX_EQUATIONS + 1];
  const int zones = n > GetNumericData::MAX_EQUATIONS ? GetNumericData::MAX_EQUATIONS : n;
  for (int i = 0; i < zones; ++i) equations[i] = o ? o->getEquation(i) : phase->getEquation(i);
  for (int i = 0; i <= zones; ++i) bounds[i] = o ? o->getTemperature(i) : phase->getTemperature(i);
  const double refT = o ? o->getRefTemperatureK() : phase->getRefTemperatureK();
  const bool singlePoint = o ? o->isSinglePointData() : phase->isSinglePointData();
  const EquationTypeEnums::EquationFitTypes type = o ? o->getEquationType() : phase->getEquationType();
  const double rate = o ? o->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()
                        : phase->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
  FXString rateText;
  if (rate < ConstantsForCreepFatigueData::UNKNOWN_VALUE / 2) rateText.format("%.3le", rate);

  // "at T = " gives the one value at the typed temperature.
  bool singleValue = false;
  double singleX = 0.0;
  if (atTemperatureCheck->isEnabled() && atTemperatureCheck->getCheck()) {
    bool ok = false;
    const double typed = FoxCompat::toDouble(temperatureField->getText(), &ok);
    if (ok) {
      singleValue = true;
      singleX = TempConversion::getTempK(__global_unitsIndexClass.getTemperatureUnits(), typed);
    }
  }
  GetNumericData data(*outputOptions, *iterationOptions, *options, equations, bounds, refT, zones,
                      type, false, singleValue, singleX, singlePoint, rateText, false,
                      outputOptions->printAbaqusHeaders, iterationOptions->constantPoissonsRatio,
                      equationFlag);
  if (!data.getResults(text)) {
    data.getStatus(problem);
    return false;
  }
  if (iterationOptions->decimalSeparatorDataOutputFormat == 1) text->substitute(".", ",", true);
  return true;
}

bool MaterialDataForm::displaySelectedData(FXString* why) {
  FXString text, problem;
  const bool shown = formatSelectedData(&text, &problem);
  if (why) *why = problem;
  tabTexts[DATA_TAB]->setText(text);
  displayReference();
  displayNote();
  if (shown) {
    writeButton->enable();
    appendButton->enable();
    saveCommand->enable();
    appendCommand->enable();
  }
  return shown;
}

bool MaterialDataForm::askIterationSettings() {
  const Phase* phase = selection->selectedPhase(*options);
  if (!phase) return false;
  const Orientation* o = selection->selectedOrientation(*options);
  const int n = o ? o->getNumEquation() : phase->getNumEquation();
  const double lo = o ? o->getTemperature(0) : phase->getTemperature(0);
  const double hi = o ? o->getTemperature(n) : phase->getTemperature(n);
  const double refT = o ? o->getRefTemperatureK() : phase->getRefTemperatureK();
  const double rate = o ? o->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()
                        : phase->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
  const auto type = o ? o->getEquationType() : phase->getEquationType();
  IterationDialog dialog(this, FXString().format("%le %le", lo, hi),
                         FXString().format("%le %le", refT, rate), type, false, "",
                         threeColumnCheck->getCheck() == TRUE,
                         (UO::EquationOutputFormatTypes)options->equationOutputFormat,
                         options->iMaterialProperty, colors, useUnicode);
  dialog.setData(outputOptions->printAbaqusHeaders, false,
                 (UO::DataSeperatorTypes)outputOptions->dataSeparatorSymbol, false, false,
                 boldHighlighting, colorHighlighting, iterationOptions);
  if (!dialog.execute(PLACEMENT_OWNER)) return false;
  bool headers = outputOptions->printAbaqusHeaders;
  UO::DataSeperatorTypes separator = (UO::DataSeperatorTypes)outputOptions->dataSeparatorSymbol;
  dialog.getData(&headers, &separator);
  outputOptions->printAbaqusHeaders = headers;
  outputOptions->dataSeparatorSymbol = separator;
  return true;
}

long MaterialDataForm::onCmdDisplayData(FXObject* sender, FXSelector, void*) {
  const int format = options->equationOutputFormat;
  if (format == UO::FLOW_3D_FORMAT || format >= UO::ZADAR_XML_FORMAT) {
    // Additions to a CAD/FEA database come with the database window.
    return 1;
  }
  if (!isNumericTable(format)) {
    // Program code, spreadsheet formulas and raw data come with the
    // code-output formatter; the tabs still show the note and reference.
    displayReference();
    displayNote();
    return 1;
  }
  const bool byUser = sender != nullptr;
  const bool single = atTemperatureCheck->isEnabled() && atTemperatureCheck->getCheck();
  if (byUser && !single && !askIterationSettings()) return 1;
  FXString problem;
  if (!displaySelectedData(&problem)) {
    if (byUser)
      Utilities_voru::ThemedMessageBox(this, colors, "Data error",
                                       "The data cannot be displayed: " + problem + ".");
    return 1;
  }
  if (byUser) {
    enableCopyCommands(true);
    if (autoCopyCheck->getCheck()) copyText(tabTexts[DATA_TAB]);
  } else {
    enableCopyCommands(false);
  }
  const int tab = options->autoSwitchToTabIndex;
  if (!makingPlotData && tab >= 1 && tab <= 3) tabBook->setCurrent(tab - 1);
  return 1;
}

long MaterialDataForm::onCmdDoubleClickOutputFormatTimer(FXObject*, FXSelector, void*) {
  return onCmdDisplayData(displayButton, FXSEL(SEL_COMMAND, ID_DISPLAY), nullptr);
}

long MaterialDataForm::onCmdDoubleClickPlotDataTimer(FXObject*, FXSelector, void*) {
  return onCmdPlot(plotButton, FXSEL(SEL_COMMAND, ID_PLOT), nullptr);
}

// Plots come with the plot window; the tabs show what the plot would.
long MaterialDataForm::onCmdPlot(FXObject*, FXSelector, void*) {
  enableCopyCommands(false);
  disableCopyCommands(false);
  writeButton->disable();
  appendButton->disable();
  displayReference();
  displayNote();
  return 1;
}

long MaterialDataForm::onCmdMultiPlot(FXObject*, FXSelector, void*) { return 1; }

long MaterialDataForm::onCmdOutputOrientationsData(FXObject*, FXSelector, void*) { return 1; }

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
  // The units dialog itself comes with the options dialogs; what follows
  // it is done here already.
  unitsMayHaveChanged = true;
  clearAllTextOutputs();
  setDataToolTipTemperatureRange();
  setBackColorForUnitsWarning();
  tabBook->setFocus();
  return 1;
}

long MaterialDataForm::onCmdOptions(FXObject*, FXSelector, void*) {
  unitsMayHaveChanged = true;
  clearAllTextOutputs();
  setDataToolTipTemperatureRange();
  tabBook->setFocus();
  return 1;
}

long MaterialDataForm::onCmdLMP(FXObject*, FXSelector, void*) {
  const Orientation* o = selection->selectedOrientation(*options);
  if (!o || o->getEquationType() != EquationTypeEnums::LMP || o->getNumEquation() < 1) return 1;
  FXString title = material.getDisplayName();
  if (title.empty()) title = material.getFullNamePlainText();
  LMPForm form(this, o, title, o->getLMP_info(), options->iMaterialProperty, colors, osType,
               outputOptions);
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
               iterationOptions, unitOptions);
  form.execute(PLACEMENT_OWNER);
  form.getData(&options->showUnitsInPropLabels, &options->LMPTempStr, &options->LMPTimeStr,
               &options->editorWindowWidth, &options->editorWindowHeight, &lastFilePath);
  unitsMayHaveChanged = true;
  setBackColorForUnitsWarning();
  return 1;
}
