/*
 * Builds the formula as text: a plain number for a single point, otherwise nested ifs that test
 * below the range, above it, and then zone by zone. Two operands run through it: cell is what the
 * equation is evaluated on, ref is what the bounds are compared with. Numbers are written with
 * decimal points throughout and changed to commas only at the end.
 */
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

FXString formatted(const char* format, int decimals, double v) {
  FXString s;
  s.format(format, decimals, v);
  return CodeOutputTexts::formatExcelEqn(s);
}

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
    f.format("= %.*le", ConstantsForNumberDecimals::VALUES_DECIMALS,
             FoxCompat::toDouble(FXString(z.equations[0]).trim()) * ctx.factor);
  } else {
    FXString cell = excel.column_for_excel_str;
    // Here the first column holds the time and the second the temperature, and together they
    // replace the plain cell. A temperature of 800, a time of 100 and a constant of 20 give
    // 800*(20+2)/1000 = 17.6.
    if (z.type == E::LMP && ctx.output.lmpGroupArgumentType == 1) {
      const FXString temperatureCell =
          FormattedEquation::getExcelTemperatureStr(FoxCompat::upperCase(excel.column_for_excel_2_str));
      cell.format("(%s*(%.2lf+log10(%s))/1000)", temperatureCell.text(), z.lmpConstant,
                  excel.column_for_excel_str.text());
    }
    FXString ref = cell;
    if (DefinePropNames::isPropTemperatureDependent(ctx.property)) {
      // Only the comparison uses the converted temperature; the printer still receives the plain
      // cell. In the magnetic branch both operands are divided by the factor.
      ref = FormattedEquation::getExcelTemperatureStr(cell);
    } else if (DefinePropNames::isPropA_Magnetic(ctx.property) &&
               std::fabs(ctx.xFactor() - 1.0) > UNIT_FACTOR_TOLERANCE) {
      // The copy is needed because format overwrites cell while its old text is still an argument.
      cell.format("(%s/%.*le)", FXString(cell).text(), ConstantsForNumberDecimals::VALUES_DECIMALS,
                  ctx.xFactor());
      ref = cell;
    }
    FXString lowB, highB;
    CodeOutputTexts::getT1T2Strings(ctx.property, z.type, z.low(), z.high(), &lowB, &highB);
    FXString below, above;
    if (ctx.output.useNAForExcelOutOfRangeValue) {
      below = above = "NA()";
    } else if (ctx.output.outOfRangeValueType != 0) {
      // Outside the range the result stays at the value of the nearest end: the first zone at its
      // low bound, the last zone at its high bound.
      below = formatted("%.*le", ConstantsForNumberDecimals::EQN_DECIMALS, ctx.valueAt(z, 0, z.low()));
      above = formatted("%.*le", ConstantsForNumberDecimals::EQN_DECIMALS,
                        ctx.valueAt(z, z.count - 1, z.high()));
    } else {
      below = above =
          formatted("%.*le", ConstantsForNumberDecimals::VALUES_DECIMALS, ctx.output.undefinedValue);
    }
    f = "=if(" + ref + "<" + lowB + sep + below + sep + "if(" + ref + ">" + highB + sep + above + sep;
    FormattedEquation printer;
    for (int k = 0; k < z.count; ++k) {
      const FXString expression = printer.getEquationString(
          ctx.factor, ctx.property, UserOptionsEnums::EXCEL_FORMAT, z.type, cell, z.equations[k], false);
      // find gives -1 when the error text is absent. One zone that fails abandons the whole
      // formula.
      if (expression.find(FormattedEquation::getErrorStr()) >= 0) {
        if (problem) {
          problem->errorNumber = 7;
          problem->title = "Equation error";
          problem->detail.format("Equation error:  %s", expression.text());
        }
        return FormattedEquation::getErrorStr();
      }
      FXString lo, hi;
      CodeOutputTexts::getT1T2Strings(ctx.property, z.type, z.bounds[k], z.bounds[k + 1], &lo, &hi);
      // Only the upper bound is tested, since the earlier ifs have already taken the smaller
      // values. With zones 0 to 10 and 10 to 20, a value of 10 uses the first and 15 the second.
      f += "if(" + ref + "<=" + hi + sep + CodeOutputTexts::formatExcelEqn(expression);
      // The last if gets no else argument, because values above the range were dealt with at the
      // front.
      if (k < z.count - 1) f += sep;
    }
    // One parenthesis for each zone and two for the range tests: 3 zones close with 5.
    for (int i = 0; i < z.count + 2; ++i) f += ")";
    f += "    ";
  }
  // Must come after all numbers are in place, as it replaces every point in the text: "0.5"
  // becomes "0,5".
  if (excel.excelDecimalSymbol == DECIMAL_COMMA_CHOICE) f.substitute(".", ",", true);
  return FoxCompat::upperCase(f);
}
