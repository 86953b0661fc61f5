// The data sheet's Plot and Multi-plot commands: the selected data set (or
// every data set of the property) sampled into curves by the display path
// in plot mode, with the notes, names and raw points of the plot, handed
// to the plot windows through the sheet's PlotWindowLauncher.
#include "datasheet/MaterialDataForm.h"

#include "base/FileNameRule.h"
#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/UserLabels.h"
#include "model/DataSetOrder.h"
#include "numeric/CodeOutputTexts.h"
#include "datasheet/PlotSampling.h"
#include "datasheet/PlotWindowLauncher.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "plot/MakePlotImage.h"
#include "plot/PlotWindowCommon.h"
#include "plot/MultiMaterialsCurveCollector.h"
#include "data/FunctionsForDataInput.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForStressStrainData.h"
#include "utilities/MyError.h"
#include "utilities/Utilities_voru.h"

namespace {
using UO = UserOptionsEnums;
// These are indexes into propertyButtons, since onCmdSelectProperty stores a button's index in
// options->iMaterialProperty. The switch in conditionsNote mixes them with plain numbers from the
// same numbering, so a reordering of the buttons has to reach both.
constexpr int LINEAR_EXPANSION = 0;
constexpr int THERMAL_EXPANSION = 8;
constexpr int TRUE_STRESS = 4;
constexpr int REFRACTIVE_INDEX_AGAINST_TEMPERATURE = 46;
constexpr int SPECIFIC_VOLUME = 40;

}  // namespace

// Needs a getFormattedResults run of the same data set just before it, because singlePointData and
// the collector's last type come from that run. False means that no usable range could be had, and
// the callers then drop the curve.
bool MaterialDataForm::defineIncrementForPlots(const FXString& range, bool multiPlot) {
  const int property = options->iMaterialProperty;
  FXString bounds = range;
  // The variables that are not temperature take a fresh range of the set.
  if (!DefinePropNames::isPropTemperatureDependent(property) && property != 45 && property != 49) {
    bounds = getFormattedResults(true, true, nullptr, "");
    if (bounds.find(FormattedEquation::getErrorStr()) >= 0) return false;
  }
  double lo = 0, hi = 0;
  if (!CodeOutputTexts::readMinMaxStr(bounds, &lo, &hi)) return false;
  // One room-temperature value is one point: there is no range to step
  // through, and the steps of the last curve stay as they were.
  if (singlePointData) return true;
  return PlotSampling::defineIncrement(property, collector->getLastType(), lo, hi, multiPlot,
                                       iterationOptions);
}

// Samples the selected data set into plotX and plotY.
bool MaterialDataForm::samplePlotCurve() {
  // Points left from an earlier curve would make the count test at the end pass although nothing
  // was sampled.
  plotX.clear();
  plotY.clear();
  // Raised for this one run only. numericTable tests the sheet's own makingPlotData, a separate
  // field, so the caller must have the sheet in plot mode already.
  iterationOptions->makingPlotData = true;
  const FXString text = getFormattedResults(true, false, nullptr, "");
  iterationOptions->makingPlotData = false;
  displayReference();
  displayNote();
  // Both tests are needed: an array run returns an empty text, which holds no error string even
  // when no point came out.
  return text.find(FormattedEquation::getErrorStr()) < 0 && plotX.no() > 0;
}

// The test conditions of a data set whose curve is not against temperature.
FXString MaterialDataForm::conditionsNote(const Phase* phase, const Orientation* o,
                                          EquationTypeEnums::EquationFitTypes type) const {
  const int property = options->iMaterialProperty;
  const UserLabels::Encoding enc = useUnicode ? UserLabels::UNICODE_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
  const OutputOptions::Formatting& fmt = outputOptions->formatting;
  // An orientation, when there is one, stands for the data set; otherwise the phase does. phase
  // must not be null in either case, as the strain-rate case can read its name even with an
  // orientation.
  const double refT = o ? o->getRefTemperatureK() : phase->getRefTemperatureK();
  // One stored number whose meaning follows the property: creep strain for 30, stress in MPa for
  // 37, strain rate per second for 4, 12, 35 and 36, hours for 39, R ratio for 6 and 14, frequency
  // for the magnetic properties.
  const double extra = o ? o->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()
                         : phase->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
  const double kt = o ? o->getKtForFatigue() : 1.0;
  const FXString fullNote =
      o ? o->getNote(material.getTg(), material.getTmp(), material.getTsol(), material.getTliq(),
                     material.getTbp(), material.getMaterialNote())
        : phase->getNote(material.getTg(), material.getTmp(), material.getTsol(), material.getTliq(),
                         material.getTbp(), material.getMaterialNote());
  FXString note;
  // A Larson-Miller note starts empty here, so the text added below can begin with a joining sign
  // or word such as " & " or " at "; plotNoteFor puts it behind the constant.
  if (type != EquationTypeEnums::LMP) note = PlotSampling::noteTemperature(refT, fmt);
  switch (property) {
    case 30:
      if (PlotSampling::isKnown(extra))
        note += " & " + Utilities_voru::getCreepStrainString(extra, Utilities_voru::getCreepStrainType(fullNote));
      break;
    case 37: {
      FXString text;
      text.format("%s%.4lf MPa%s", UserLabels::STRESS_MARKER_LEFT.text(), extra,
                  UserLabels::STRESS_MARKER_RIGHT.text());
      const FXString label = UserLabels::getLabel(enc, fmt, text);
      if (!label.empty()) note += " at " + label;
      break;
    }
    case 4: case 12: case 35: case 36:
      // Three cases in turn: a known rate is written with its exponent, a phase name that holds
      // the cross-head speed unit is quoted whole, and anything else is noted as an unknown strain
      // rate.
      if (PlotSampling::isKnown(extra)) {
        const FXString rate = UserLabels::convertScientificNotationString(
            enc, fmt.powerOfTenTypeForLabelsNotes, UserLabels::getScientificNotationStr(extra, 3));
        note += UserLabels::getLabel(enc, fmt, FXString().format(" (%s/s strain rate)", rate.text()));
      } else if (phase->getName().find(UserLabels::CROSS_HEAD_SPEED_UNITS_MM_MIN.text()) >= 0) {
        note += " (" + phase->getName() + ")";
      } else {
        note += FXString().format(" (%s)", ConstantsForStressStrainData::UNKNOWN_STRAIN_RATE_STR.text());
      }
      break;
    case 39:
      // Times below 0.1 h are given in seconds, below 1 h with one decimal, below 1000 h as whole
      // hours, and from there on with separating commas. So 0.05 gives 180 s, 0.5 gives 0.5 h and
      // 24 gives 24 h.
      if (extra < 1000.0) {
        FXString t;
        if (extra < 0.1)
          t.format(" & %.*lf %s", 0, extra * 3600.0, "s");
        else
          t.format(" & %.*lf %s", extra < 1.0 ? 1 : 0, extra, "h");
        note += t;
      } else {
        note += " & " + FunctionsForDataInput::getValueAsStringWithCommas(extra) + " h";
      }
      break;
    case 6: case 14: {
      note += " (" + UserLabels::R_RatioAsTextForNote(extra) + ", " + UserLabels::KtAsTextForNote(kt) + ")";
      const FXString where = o ? o->getName() : phase->getName();
      // Thermo-mechanical fatigue gets no note at all: the temperature and the ratios put together
      // above are thrown away.
      if (where.find(ConstantsForCreepFatigueData::THERMO_MECHNICAL_FATIGUE.text()) >= 0) note = FXString();
      break;
    }
    case LINEAR_EXPANSION: case THERMAL_EXPANSION:
      note = MakePlotImage::getPlotTrefLabel() + note;
      break;
    default:
      if (DefinePropNames::isPropA_Magnetic(property) && PlotSampling::isKnown(extra))
        note += " " + UserLabels::getMagneticFrequencyWithUnitsAsText(extra);
      break;
  }
  return note;
}

// The note box of a single plot: the Larson-Miller constant, the test
// conditions, the wavelength, the pressure of a specific volume.
FXString MaterialDataForm::plotNoteFor(const Phase* phase, const Orientation* o,
                                       EquationTypeEnums::EquationFitTypes type) const {
  const int property = options->iMaterialProperty;
  FXString note;
  if (o && type == EquationTypeEnums::LMP) note = "C = " + o->getLMP_info().getConstantStr();
  // A property plotted against temperature needs no test temperature in its note; the two
  // expansions are exceptions because their values depend on a reference temperature.
  const bool withConditions = !DefinePropNames::isPropTemperatureDependent(property) ||
                              property == LINEAR_EXPANSION || property == THERMAL_EXPANSION;
  if (phase && withConditions) {
    const FXString conditions = conditionsNote(phase, o, type);
    note = type == EquationTypeEnums::LMP ? note + conditions : conditions;
  }
  if (!phase) return note;
  const double extra = o ? o->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()
                         : phase->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
  if (property == REFRACTIVE_INDEX_AGAINST_TEMPERATURE) note = PlotSampling::wavelengthNote(extra);
  if (property == SPECIFIC_VOLUME) {
    const UserLabels::Encoding enc = useUnicode ? UserLabels::UNICODE_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
    note = UserLabels::getLabel(enc, outputOptions->formatting, UserLabels::getSpecificVolumeLabel(extra)) + note;
  }
  return note;
}

void MaterialDataForm::makePlot() {
  // plotOptions outlives the plot, so both fields are reset first; otherwise a plot of another
  // property would carry the necking strain of an earlier true-stress plot.
  plotOptions->plotNote = FXString();
  plotOptions->trueStrainAtOnsetOfNecking = 1e10;
  if (!selection->isPropertySelected()) return;
  if (!showWarnings(true)) return;
  // From here on every way out goes through doneMakingPlotData; the two returns above come before
  // plot mode and need none.
  setUpMakingPlotData();
  // The range run comes first because it also sets singlePointData and the collector's last type,
  // which the increment, the note and the curve depend on.
  const FXString range = getFormattedResults(true, true, nullptr, "");
  if (range.find(FormattedEquation::getErrorStr()) >= 0 || !defineIncrementForPlots(range, false)) {
    doneMakingPlotData();
    return;
  }
  const Phase* phase = selection->selectedPhase(*options);
  const Orientation* o = selection->selectedOrientation(*options);
  const EquationTypeEnums::EquationFitTypes type = collector->getLastType();
  PlotWindowLauncher::SingleCurve curve;
  if (phase) {
    curve.phaseName = phase->getName();
    curve.dataSetNote = o ? o->getNote(0, 0, 0, 0, 0, "") : phase->getNote(0, 0, 0, 0, 0, "");
  }
  if (o) curve.orientationName = o->getName();
  plotOptions->plotNote = plotNoteFor(phase, o, type);
  if (options->iMaterialProperty == TRUE_STRESS && phase) {
    plotOptions->trueStrainAtOnsetOfNecking = o ? o->getTrueStrainAtOnsetOfNecking_eNStrainRate()
                                                : phase->getTrueStrainAtOnsetOfNecking_eNStrainRate();
    if (PlotSampling::isKnown(plotOptions->trueStrainAtOnsetOfNecking))
      plotOptions->plotNote += PlotSampling::neckingNote(plotOptions->trueStrainAtOnsetOfNecking);
  }
  writeButton->disable();
  appendButton->disable();
  if (!samplePlotCurve()) {
    MyError error(this, "Plot error", 12, &material, options->iMaterialProperty,
                  options->iPhaseToGetDataFor, options->iOrientationToGetDataFor,
                  (UO::EquationOutputFormatTypes)options->equationOutputFormat,
                  "numberOfPoints error in Plot", lastDatabaseIndex, supportAddress);
    error.execute(PLACEMENT_OWNER);
    doneMakingPlotData();
    return;
  }
  writeButton->disable();
  appendButton->disable();
  // The path is only a suggestion made of the user's data directory and a title from the
  // material's name. It goes to the window in plotOptions->plotFilePath and is read back after the
  // launch, where an empty path leaves lastFilePath alone.
  lastOutputFileName = outputOptions->directoryForUserDataFilesStr + "/" +
                       FileNameRule::suggestTitle(getSubFunctionName(material.getFullNamePlainText(), true),
                                                  PlotWindowCommon::PICTURE_EXTENSION);
  plotOptions->plotFilePath = lastOutputFileName;
  curve.x = plotX;
  curve.y = plotY;
  curve.materialName = material.getFullNamePlainText();
  if (useUnicode && !material.getUnicodeName().empty()) curve.materialName = material.getUnicodeName();
  curve.equationType = type;
  curve.property = options->iMaterialProperty;
  curve.arrheniusAllowed = DefinePropNames::isPropTemperatureDependent(options->iMaterialProperty);
  curve.useUnicode = useUnicode;
  curve.userDirectory = dataDirectory;
  RawData raw;
  double referenceT = 0;
  plotOptions->rawDataPointsAdded = false;
  // Raw points join the curve only when there is at least one and both arrays have the same
  // length. rawDataPointsAdded is true just for the launch and is lowered again after it.
  if (isThereRawData(&raw) && getRawDataPoints(raw, &referenceT, &curve.rawX, &curve.rawY) &&
      curve.rawX.no() > 0 && curve.rawX.no() == curve.rawY.no()) {
    curve.withRawPoints = true;
    plotOptions->rawDataPointsAdded = true;
  }
  if (plotLauncher) plotLauncher->runSingleCurve(this, curve, colors, osType, plotOptions, outputOptions);
  plotOptions->rawDataPointsAdded = false;
  if (!plotOptions->plotFilePath.empty()) lastFilePath = plotOptions->plotFilePath;
  doneMakingPlotData();
}

bool MaterialDataForm::appendDataset(FXArray<PlotData>* curves, const FXString& displayName,
                                     const FXString& phaseName, const FXString& orientationName,
                                     const FXString& reference, const FXString& composition,
                                     const FXString& note) {
  const FXString range = getFormattedResults(true, true, nullptr, "");
  if (range.find(FormattedEquation::getErrorStr()) >= 0) return false;
  if (!defineIncrementForPlots(range, true)) return false;
  // The display run in plot mode fills the curve; a multi-plot asks the
  // low-temperature question once for all its data sets.
  plotX.clear();
  plotY.clear();
  displayData();
  if (plotX.no() < 1) return false;
  // The number given to the curve is its position in the list, so the numbers stay without gaps
  // when data sets are skipped: with two curves stored, the next gets 2.
  PlotData curve(curves->no(), material.getUniqueID(), material.getListBoxIndex(),
                 options->iPhaseToGetDataFor, options->iOrientationToGetDataFor, plotX, plotY,
                 displayName, material.getFullNamePlainText(), phaseName, orientationName, reference,
                 composition, note);
  curves->append(curve);
  return true;
}

// property must be the one in options->iMaterialProperty: the walk goes by the argument, while
// appendDataset samples by the options. The walk also overwrites the chosen phase and orientation,
// which the caller has to save and restore.
bool MaterialDataForm::getDataForMultiPlot(int property, FXArray<PlotData>* curves) {
  collectingMultiPlot = true;
  lowTemperatureWarningAsked = false;
  setUpMakingPlotData();
  const UserLabels::Encoding enc = useUnicode ? UserLabels::UNICODE_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
  const bool titles = outputOptions->includeArticleTitleInReference;
  const bool quotes = outputOptions->enquoteArticleTitleInReference;
  // The material's data sets as every other reader takes them.
  DataSetOrder::walk(material, property, [&](const DataSetOrder::Level& level) {
    const Orientation* o = level.orientationNode;
    // Larson-Miller sets are left out of a multi-plot. The callback returns true for them as for a
    // sampled set, and appendDataset's answer is dropped, so a set that fails just adds no curve.
    if (o && o->getEquationType() == EquationTypeEnums::LMP) return true;
    options->iPhaseToGetDataFor = level.phase;
    options->iOrientationToGetDataFor = level.orientation;
    const MultiMaterialsCurveCollector::CurveTexts t =
        MultiMaterialsCurveCollector::textsOf(material, level, titles, quotes, enc);
    appendDataset(curves, material.getDisplayName(), level.phaseNode->getName(), o ? o->getName() : FXString(),
                  t.reference, t.composition, t.note);
    return true;
  });
  doneMakingPlotData();
  collectingMultiPlot = false;
  return true;
}

long MaterialDataForm::onCmdPlot(FXObject*, FXSelector, void*) {
  enableCopyCommands(false);
  disableCopyCommands(false);
  makePlot();
  return 1;
}

// Reached by the timer that onCmdRadioPress starts for a left double-click; unlike the Plot
// command it leaves the copy commands alone, as the press has already dealt with them.
long MaterialDataForm::onCmdDoubleClickPlotDataTimer(FXObject*, FXSelector, void*) {
  makePlot();
  return 1;
}

long MaterialDataForm::onCmdMultiPlot(FXObject*, FXSelector, void*) {
  const int phase = options->iPhaseToGetDataFor;
  const int orientation = options->iOrientationToGetDataFor;
  // Taken from the checked button, the first one found; with none checked property stays -1 and no
  // curve is collected.
  int property = -1;
  for (int id = 0; id < DataSheetSelection::NUM_PROPERTIES && property < 0; ++id)
    if (propertyButtons[id]->getCheck()) property = id;
  if (property >= 0) {
    FXArray<PlotData> curves;
    getDataForMultiPlot(property, &curves);
    PlotWindowLauncher::MultiCurve about;
    about.property = property;
    about.lastEquationType = collector->getLastType();
    about.lastOutputFileName = lastOutputFileName;
    about.supportAddress = supportAddress;
    about.useUnicode = useUnicode;
    if (plotLauncher)
      plotLauncher->runMultiCurve(this, curves, about, colors, osType, *outputOptions, *plotOptions,
                                  multiPlotOptions, &plotOptions->imageOutputScaleFactorIndex);
  }
  // Puts back the choice that the walk through the data sets has overwritten, so options agree
  // with the checked buttons again.
  options->iPhaseToGetDataFor = phase;
  options->iOrientationToGetDataFor = orientation;
  return 1;
}
