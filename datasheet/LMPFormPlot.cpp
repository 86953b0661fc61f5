// The Larson-Miller form's plot (time or temperature against stress in the
// single-curve plot window) and its units and output-options commands.
#include "datasheet/LMPForm.h"

#include <climits>

#include "base/FileNameRule.h"
#include "base/TypedNumber.h"
#include "catalog/GlobalUnits.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserLabels.h"
#include "datasheet/LarsonMillerCurve.h"
#include "datasheet/PlotSampling.h"
#include "plot/PlotWindowCommon.h"
#include "datasheet/TemperatureFieldText.h"
#include "dialogs/OptionsWindow.h"
#include "dialogs/UnitsWindow.h"
#include "base/Utilities_zrk1.h"
#include "utilities/Utilities_voru.h"

namespace {
// The plot's necking-strain value for "none".
constexpr double NO_NECKING_STRAIN = 1e10;
// Creep strains up to this (per cent) are not named in the note.
constexpr double SMALLEST_NAMED_CREEP_STRAIN = 0.001;
}  // namespace

// The note box: the temperature or the time the curve is drawn for, and
// the creep strain of a creep-strength curve.
FXString LMPForm::plotNote(int mode, double kelvin) const {
  FXString note;
  if (mode == LarsonMillerCurve::TEMPERATURE_GIVEN) {
    note = PlotSampling::noteTemperature(kelvin, outputOptions->formatting);
  } else {
    FXString time = FXString(timeField->getText()).trim();
    long hours = 0;
    // Thousands separators only in a time typed as a whole number.
    if (TypedNumber::readInteger(time, {INT_MIN, INT_MAX}, &hours) == TypedNumber::ACCEPTED)
      time = Utilities_zrk1::AddCommas((int)hours);
    note = time + " h";
  }
  if (creepValue > SMALLEST_NAMED_CREEP_STRAIN)
    note += " & " + Utilities_voru::getCreepStrainString(creepValue, creepStrainType);
  return note;
}

FXString LMPForm::plotAxisLabel(int mode) const {
  if (mode == LarsonMillerCurve::TEMPERATURE_GIVEN) return "Time (h)";
  FXString label = FXString().format("Temperature (%c)", unitLetter());
  if (useUnicode) label = UnitsNamesEnums::addDegreeSymbolTemperatureLabels(label);
  return label;
}

long LMPForm::onCmdPlot(FXObject*, FXSelector, void*) {
  const bool haveT = !FXString(temperatureField->getText()).trim().empty();
  const bool haveTime = !FXString(timeField->getText()).trim().empty();
  if (haveT && haveTime) {
    error("To make a plot you can only enter the temperature or the time, not both.");
    return 1;
  }
  if (!haveT && !haveTime) {
    error("To make a plot you must enter the temperature or the time.");
    return 1;
  }
  const int mode = setPlotType();
  if (mode == LarsonMillerCurve::BOTH_OR_NONE) {
    error("Undefined axis type.");
    return 1;
  }
  writeButton->disable();
  appendButton->disable();
  plotMode = true;
  const bool made = display(false);
  plotMode = false;
  if (!made) return 1;
  if (plotX.no() < 1) {
    error("There is no data in the allowed time/temperature range.");
    return 1;
  }
  // Beside the file written last, else in the folder for text files.
  const FXString folder = lastFilePath.empty() ? directory : FXPath::directory(lastFilePath);
  plotOptions->plotFilePath =
      folder + "/" + FileNameRule::suggestTitle(subFunctionName(true), PlotWindowCommon::PICTURE_EXTENSION);
  double kelvin = 0;
  readTemperatureK(&kelvin, false);
  plotOptions->plotNote = plotNote(mode, kelvin);
  plotOptions->trueStrainAtOnsetOfNecking = NO_NECKING_STRAIN;

  PlotWindowLauncher::SingleCurve curve;
  curve.x = plotX;
  curve.y = plotY;
  curve.materialName = title;
  curve.equationType = 0;
  curve.property = property;
  curve.arrheniusAllowed = false;
  curve.useUnicode = useUnicode;
  curve.userDirectory = directory;
  curve.xAxisLabel = plotAxisLabel(mode);
  if (plotLauncher) plotLauncher->runSingleCurve(this, curve, colors, osType, plotOptions, outputOptions);
  if (!plotOptions->plotFilePath.empty()) lastFilePath = plotOptions->plotFilePath;
  return 1;
}

// After the units or the label units changed: what was shown in the old
// units goes, and the typed temperature is written in the form's new unit.
void LMPForm::afterUnitsChanged(int previousUnit) {
  results->setText("");
  for (FXText* tab : tabTexts) tab->setText("");
  writeButton->disable();
  appendButton->disable();
  rebuildLabels();
  temperatureField->setText(
      TemperatureFieldText::convert(temperatureField->getText(), previousUnit, formUnit()));
  setTimeToolTip();
}

// The units dialog as the data sheet runs it; every text shown in the old
// units is made again.
long LMPForm::onCmdUnits(FXObject*, FXSelector, void*) {
  const int previousUnit = formUnit();
  UnitsWindow::run(this, colors, &showUnitsInLabels, colorHighlighting, presetUnitSystems,
                   boldHighlighting, useUnicode, unitOptions);
  afterUnitsChanged(previousUnit);
  plotOptions->temperatureUnits = __global_unitsIndexClass.getTemperatureUnits();
  tabBook->setFocus();
  return 1;
}

long LMPForm::onCmdOptions(FXObject*, FXSelector, void*) {
  const int previousUnit = formUnit();
  OptionsWindow window(this, colors, useUnicode, outputOptions);
  window.setData(directory, boldHighlighting, colorHighlighting);
  window.execute(PLACEMENT_OWNER);
  window.getData(outputOptions);
  afterUnitsChanged(previousUnit);
  tabBook->setFocus();
  return 1;
}
