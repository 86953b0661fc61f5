#include "datasheet/SpreadsheetFormulaWriter.h"

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/UserOptionsEnums.h"
#include "numeric/CodeOutputTexts.h"
#include "notes/ConstantsForNumberDecimals.h"

namespace {

using E = EquationTypeEnums;
constexpr int SEMICOLON_CHOICE = 1;
constexpr int DECIMAL_COMMA_CHOICE = 1;
// A field or flux factor this close to 1 needs no conversion.
constexpr double UNIT_FACTOR_TOLERANCE = 1e-6;

}  // namespace

FXString SpreadsheetFormulaWriter::separator(const ExcelOptions& excel) {
  const bool semicolon =
      excel.excelSeparator == SEMICOLON_CHOICE || excel.excelDecimalSymbol == DECIMAL_COMMA_CHOICE;
  return semicolon ? ";" : ",";
}

FXString SpreadsheetFormulaWriter::write(const DataSetZones& z, const DataSetOutputContext& ctx,
                                         const ExcelOptions& excel, OutputProblem* problem) {
  const FXString sep = separator(excel);
  FXString f;
  if (z.singlePoint) {
    // The value the data sheet shows: the equation read in the display unit,
    // so a conductivity is the reciprocal of the resistivity it stores.
    const double value = ctx.valueAt(z, 0, z.low());
    f = "= " + (std::isfinite(value) ? FXString().format("%.*le", ConstantsForNumberDecimals::VALUES_DECIMALS, value)
                                     : CodeOutputTexts::undefinedText(ctx.output.undefinedValue));
  } else {
    FXString cell = excel.column_for_excel_str;
    if (z.type == E::LMP && ctx.output.lmpGroupArgumentType == 1) {
      const FXString temperatureCell =
          FormattedEquation::getExcelTemperatureStr(FoxCompat::upperAscii(excel.column_for_excel_2_str));
      cell.format("(%s*(%.2lf+log10(%s))/1000)", temperatureCell.text(), z.lmpConstant,
                  excel.column_for_excel_str.text());
    }
    FXString ref = cell;
    if (DefinePropNames::isPropTemperatureDependent(ctx.property)) {
      ref = FormattedEquation::getExcelTemperatureStr(cell);
    } else if (DefinePropNames::isPropA_Magnetic(ctx.property) &&
               std::fabs(ctx.xFactor() - 1.0) > UNIT_FACTOR_TOLERANCE) {
      cell = "(" + cell + "/" +
             CodeOutputTexts::exactText(ctx.xFactor(), ConstantsForNumberDecimals::VALUES_DECIMALS) +
             ")";
      ref = cell;
    }
    // Zones and ends tested as the numeric engine picks zones (see the code
    // routines).
    const ZoneTests t = ctx.zoneTests(z, "+", "-");
    FXString below, above;
    if (ctx.output.useNAForExcelOutOfRangeValue) {
      below = above = "NA()";
    } else if (ctx.output.outOfRangeValueType != 0) {
      below = CodeOutputTexts::formatExcelEqn(
          CodeOutputTexts::endValueText(t.lowValue, ctx.output.undefinedValue));
      above = CodeOutputTexts::formatExcelEqn(
          CodeOutputTexts::endValueText(t.highValue, ctx.output.undefinedValue));
    } else {
      below = above =
          CodeOutputTexts::formatExcelEqn(CodeOutputTexts::undefinedText(ctx.output.undefinedValue));
    }
    f = "=if(" + ref + "<" + t.low + sep + below + sep + "if(" + ref + ">" + t.high(z) + sep + above +
        sep;
    FormattedEquation printer;
    for (int k = 0; k < z.count; ++k) {
      const FXString expression = printer.getEquationString(
          ctx.factor, ctx.property, UserOptionsEnums::EXCEL_FORMAT, z.type, cell, z.equations[k], false);
      if (expression.find(FormattedEquation::getErrorStr()) >= 0) {
        if (problem) {
          problem->errorNumber = 7;
          problem->title = "Equation error";
          problem->detail.format("Equation error:  %s", expression.text());
        }
        return FormattedEquation::getErrorStr();
      }
      f += "if(" + ref + "<=" + t.tops[k] + sep + CodeOutputTexts::formatExcelEqn(expression);
      if (k < z.count - 1) f += sep;
    }
    for (int i = 0; i < z.count + 2; ++i) f += ")";
    f += "    ";
  }
  if (excel.excelDecimalSymbol == DECIMAL_COMMA_CHOICE) f.substitute(".", ",", true);
  // Cell and function names in capitals; the cell texts come from the
  // options, so only ASCII letters are changed.
  return FoxCompat::upperAscii(f);
}
