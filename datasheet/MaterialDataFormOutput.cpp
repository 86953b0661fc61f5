// The data sheet's way from its selection to output text: the collector
// takes the data set out of the material, the preamble is prepared from the
// sheet's units and options, and the writer of the output format is chosen
// (program code, spreadsheet formula, tables, numeric iteration).
#include "datasheet/MaterialDataForm.h"

#include "catalog/DataSeparators.h"
#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/GlobalUnits.h"
#include "catalog/UserLabels.h"
#include "catalog/UserOptionsEnums.h"
#include "numeric/CodeOutputTexts.h"
#include "datasheet/CodeRoutineWriter.h"
#include "datasheet/DataSetCollector.h"
#include "datasheet/DataSetTableWriter.h"
#include "datasheet/DataSheetNames.h"
#include "numeric/GetNumericData.h"
#include "datasheet/SpreadsheetFormulaWriter.h"
#include "utilities/MyError.h"
#include "utilities/Utilities_voru.h"

namespace {
using UO = UserOptionsEnums;
// Index in options->iMaterialProperty at which the Abaqus and Zadar branches of
// getFormattedResultsData bring Poisson's ratio in beside the modulus.
constexpr int ELASTIC_MODULUS = 3;

// Relies on the order of the enumerators: a format numbered between these two goes to
// CodeRoutineWriter, so a new one that is not program code must stay outside the range.
bool isCodeFormat(int format) { return format >= UO::C_CPP_FORMAT && format <= UO::PYTHON_FORMAT; }
}  // namespace

void MaterialDataForm::reportOutputProblem(const OutputProblem& problem) {
  MyError error(this, problem.title, problem.errorNumber, &material, options->iMaterialProperty,
                options->iPhaseToGetDataFor, options->iOrientationToGetDataFor,
                (UO::EquationOutputFormatTypes)options->equationOutputFormat, problem.detail,
                lastDatabaseIndex, supportAddress);
  error.execute(PLACEMENT_OWNER);
}

FXString MaterialDataForm::temperatureUnitLetter() const {
  FXString s;
  s.format("%c", UserLabels::temperatureLabel(__global_unitsIndexClass.getTemperatureUnits()));
  return s;
}

// displayUnits goes through setAllUnits before ctx.setUnits reads it; the reverse order would hand
// the writers the units of an earlier run.
DataSetOutputContext MaterialDataForm::outputContext(EquationTypeEnums::EquationFitTypes type) {
  unitsDefinitions.setAllUnits(displayUnits);
  const int property = options->iMaterialProperty;
  DataSetOutputContext ctx;
  ctx.setUnits(property, type, displayUnits);
  ctx.outputFormat = options->equationOutputFormat;
  ctx.name = DataSheetNames::routineName(
      material.getFullNamePlainText(),
      DefinePropNames::propName(DefinePropNames::CODE_FUNCTION_PREFIX, property),
      outputOptions->matNameOrPropertyFirst, getPhaseOrientLabel());
  ctx.separator = DataSeparators::getSeparator(outputOptions->dataSeparatorSymbol);
  ctx.reference = getReference();
  FXString unicode;
  getNote(&ctx.note, &unicode);
  ctx.userFields = tabTexts[USER_FIELDS_TAB]->getText();
  ctx.output = *outputOptions;
  return ctx;
}

FXString MaterialDataForm::getFormattedResults(bool quiet, bool rangeOnly,
                                               EquationTypeEnums::EquationFitTypes* type,
                                               const FXString& passThrough) {
  return getFormattedResults(quiet, rangeOnly, type, passThrough, false, 0.0);
}

// Works in stages: collect the data set, then either return its range as text or pass the zones on
// to getFormattedResultsData. Callers recognise failure by searching the result for
// FormattedEquation::getErrorStr().
FXString MaterialDataForm::getFormattedResults(bool quiet, bool rangeOnly,
                                               EquationTypeEnums::EquationFitTypes* type,
                                               const FXString& passThrough, bool singleTemperature,
                                               double temperatureK) {
  // Even a range-only call empties the reference and note tabs, which is why samplePlotCurve fills
  // them again after its run.
  clearAllTextOutputs();
  const bool multiColumn = CodeOutputTexts::getMultiColumnE(
      options->equationOutputFormat, options->iMaterialProperty, threeColumnCheck->getCheck() == TRUE);
  DataSetCollector::Collected c;
  const bool collected = collector->collect(*options, multiColumn, &c);
  // Set before the failure check, so a caller can receive a type together with an error text; with
  // no zones its variable stays as it was.
  if (type && c.zones.count > 0) *type = c.zones.type;
  if (!collected) {
    // A text from the collector is returned as the result itself, without a message box. Only when
    // there is none does the user get the box and the caller the general error string.
    if (!c.errorText.empty()) return c.errorText;
    reportOutputProblem(c.problem);
    return FormattedEquation::getErrorStr();
  }
  // Must be stored before the range-only return, because defineIncrementForPlots reads it after
  // just such a call.
  singlePointData = c.zones.singlePoint;
  if (c.poissonsRatioWarning && !quiet && !rangeOnly) {
    FXString text;
    text.format("Poisson's ratio (%.3lf) is only available at room temperature, this value will "
                "used at all temperatures.",
                c.poissonsRatioValue);
    Utilities_voru::ThemedMessageBox(this, colors, "Poisson's ratio warning", text);
  }
  if (rangeOnly)
    return CodeOutputTexts::defineMinMaxStr(collector->getRangeLow(), collector->getRangeHigh(),
                                            temperatureUnitLetter());
  return getFormattedResultsData(c, passThrough, singleTemperature, temperatureK);
}

FXString MaterialDataForm::numericTable(const DataSetCollector::Collected& c,
                                        const FXString& passThrough, bool singleTemperature,
                                        double temperatureK) {
  options->includeArticleTitleInReference = outputOptions->includeArticleTitleInReference;
  options->enquoteArticleTitleInReference = outputOptions->enquoteArticleTitleInReference;
  // In array mode the points go to plotX and plotY and the returned text is empty, so an empty
  // result is no sign of failure there; samplePlotCurve counts the points instead.
  const bool asArrays = makingPlotData && !tableWhileSampling;
  GetNumericData data(*outputOptions, *iterationOptions, *options, c.zones.equations,
                      c.zones.bounds, c.zones.referenceTemperatureK, c.zones.count, c.zones.type,
                      asArrays, singleTemperature, temperatureK, c.zones.singlePoint, passThrough,
                      collector->fullPoissonsRatioSet(), outputOptions->printAbaqusHeaders,
                      iterationOptions->constantPoissonsRatio, false);
  FXString text;
  if (asArrays) {
    data.getResults(&plotX, &plotY);
    return text;
  }
  // Failure here is told through numericProblem and not through the error string, so a caller has
  // to look at both.
  if (!data.getResults(&text)) {
    data.getStatus(&numericProblem);
    return text;
  }
  // Replaces every point in the finished text, whatever it belongs to: 12.5 becomes 12,5.
  if (iterationOptions->decimalSeparatorDataOutputFormat == 1) text.substitute(".", ",", true);
  return text;
}

FXString MaterialDataForm::rawDataTable(const DataSetOutputContext& ctx) {
  RawData raw;
  if (!isThereRawData(&raw)) return FXString();
  double referenceT = 0;
  FXArray<double> x, y;
  if (!getRawDataPoints(raw, &referenceT, &x, &y) || x.no() < 1 || x.no() != y.no())
    return FXString();
  return DataSetTableWriter::rawData(std::vector<double>(x.data(), x.data() + x.no()),
                                     std::vector<double>(y.data(), y.data() + y.no()), referenceT,
                                     ctx, *iterationOptions);
}

// Chooses the writer by format first and by property second. The order of the Zadar tests matters:
// the modulus with the three-column box checked is taken by the elastic table, the modulus without
// it and other properties with it by zadarCommands, and the rest fall through to numericTable.
FXString MaterialDataForm::getFormattedResultsData(const DataSetCollector::Collected& c,
                                                   const FXString& passThrough,
                                                   bool singleTemperature, double temperatureK) {
  const int format = options->equationOutputFormat;
  const int property = options->iMaterialProperty;
  // Emptied so that the status of an earlier table is not taken for one of this run.
  numericProblem = FXString();
  const DataSetOutputContext ctx = outputContext(c.zones.type);
  OutputProblem problem;
  FXString text;
  if (isCodeFormat(format)) {
    text = CodeRoutineWriter::write(c.zones, ctx, &problem);
  } else if (format == UO::EXCEL_FORMAT) {
    text = SpreadsheetFormulaWriter::write(c.zones, ctx, *excelOptions, &problem);
  } else if (format == UO::RAW_DATA_FORMAT) {
    text = rawDataTable(ctx);
  } else if (format == UO::FLOW_3D_FORMAT || format == UO::SOLIDWORKS_XML_FORMAT) {
    text = FXString();
  } else if ((format == UO::ABAQUS_FORMAT && property == ELASTIC_MODULUS) ||
             (format == UO::ZADAR_FORMAT && property == ELASTIC_MODULUS && threeColumnCheck->getCheck())) {
    DataSetTableWriter::PoissonsRatio ratio;
    // ratio.zones points into c and is not a copy; c belongs to the caller and outlives the
    // elasticTable call.
    if (c.poisson.count > 0) ratio.zones = &c.poisson;
    ratio.singleValue = collector->singlePoissonsRatio();
    ratio.constant = iterationOptions->constantPoissonsRatio;
    // The temperature the display read and checked.
    const double single = singleTemperature ? temperatureK : -1.0;
    // A single of -1.0 cannot be a Kelvin temperature, so it marks a run that was not asked for
    // one temperature.
    text = DataSetTableWriter::elasticTable(c.zones, ratio, ctx, *iterationOptions,
                                            outputOptions->printAbaqusHeaders, single);
  } else if (format == UO::ZADAR_FORMAT &&
             (property == ELASTIC_MODULUS || threeColumnCheck->getCheck())) {
    text = DataSetTableWriter::zadarCommands(c.zones, ctx, *iterationOptions,
                                             collector->stretchedPoissonsRatio(),
                                             collector->getPoissonsRangeLow(),
                                             collector->getPoissonsRangeHigh());
  } else {
    text = numericTable(c, passThrough, singleTemperature, temperatureK);
  }
  // Zero means no problem. Only the code and spreadsheet writers receive the problem object;
  // whatever text they wrote is dropped when they report one.
  if (problem.errorNumber != 0) {
    reportOutputProblem(problem);
    return FormattedEquation::getErrorStr();
  }
  return text;
}
