// Spreadsheet formulas and the tables of a data set: the nested-if shape,
// Larson-Miller cells, single points, decimal commas; raw data, the
// elastic table with Poisson's ratio and the ZADAR commands.
#include <gtest/gtest.h>

#include <string>

#include "catalog/GlobalUnits.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/DataSetTableWriter.h"
#include "datasheet/SpreadsheetFormulaWriter.h"

namespace {

using E = EquationTypeEnums;
using O = UserOptionsEnums;
using U = UnitsNamesEnums;
using T = DataSetTableWriter;

// Property ids as the data set context takes them. Tests further down also set 0, 4 and 19 as bare
// numbers.
constexpr int THERMAL_CONDUCTIVITY = 1;
constexpr int ELASTIC_MODULUS = 3;
constexpr int ELECTRICAL_CONDUCTIVITY = 10;
constexpr int STRESS_RUPTURE = 22;

// Pass one more bound than equations, in rising order: zone k runs from bounds[k] to bounds[k +
// 1]. So {300, 500, 800} with two equations gives the zones 300 to 500 and 500 to 800.
DataSetZones zones(std::initializer_list<double> bounds, std::initializer_list<const char*> eqs,
                   E::EquationFitTypes type = E::POLYNOMINAL) {
  DataSetZones z;
  int k = 0;
  for (double b : bounds) z.bounds[k++] = b;
  k = 0;
  for (const char* e : eqs) z.equations[k++] = e;
  // k was reset before the second loop, so the count is the number of equations, not of bounds.
  z.count = k;
  z.type = type;
  return z;
}

// The unit given here goes into the context alone. The program-wide unit index is separate state,
// which a test has to set for itself.
DataSetOutputContext context(int property, int format, int unit = U::KELVIN) {
  DataSetOutputContext ctx;
  ctx.property = property;
  ctx.outputFormat = format;
  ctx.temperatureUnit = unit;
  ctx.separator = ",";
  ctx.unitNote = "data is in units of GPa";
  return ctx;
}

// The program-wide temperature unit outlives a test, so the fixture sets it to kelvin on both
// sides of each one. Without that, the Celsius test would change the formulas expected by the
// tests run after it.
class Spreadsheet : public ::testing::Test {
protected:
  void SetUp() override {
    __global_unitsIndexClass.setUnitIndex(U::TEMPERATURE_FAMILY, U::KELVIN);
  }
  void TearDown() override {
    __global_unitsIndexClass.setUnitIndex(U::TEMPERATURE_FAMILY, U::KELVIN);
  }
};

TEST_F(Spreadsheet, OneZoneGivesTheNestedIfShapeInUpperCase) {
  DataSetOutputContext ctx = context(THERMAL_CONDUCTIVITY, O::EXCEL_FORMAT);
  ExcelOptions excel;
  // The cell name is given in lower case on purpose, as the expected formula has A2.
  excel.column_for_excel_str = "a2";
  OutputProblem problem;
  const FXString f =
      SpreadsheetFormulaWriter::write(zones({300, 800}, {"1.0E-02x + 2.0E+00"}), ctx, excel, &problem);
  // The 0.001 widens the range at both ends: 299.9995 is still calculated, while 299.998 gives
  // NA(). The three closing brackets match two range tests and one zone, and the four trailing
  // spaces are part of the exact text.
  EXPECT_STREQ(f.text(),
               "=IF(A2<300.00-0.001,NA(),IF(A2>800.00+0.001,NA(),"
               "IF(A2<=800.00+0.001,1.000000000000E-02*A2 +2.000000000000E+00)))    ");
  EXPECT_EQ(problem.errorNumber, 0);
}

// A zone is chosen by its upper bound, as the numeric engine chooses it: a
// point up to 0.001 K past a bound still counts as at the bound.
TEST_F(Spreadsheet, OutOfRangeValuesAndZonesChosenByTheirUpperBound) {
  DataSetOutputContext ctx = context(THERMAL_CONDUCTIVITY, O::EXCEL_FORMAT);
  ctx.output.useNAForExcelOutOfRangeValue = false;
  // With NA() switched off, type 1 gives the value at the nearer end. The equations are constants,
  // so that is 2 below 300 and 3 above 800.
  ctx.output.outOfRangeValueType = 1;
  ExcelOptions excel;
  const FXString f = SpreadsheetFormulaWriter::write(
      zones({300, 500, 800}, {"2.0E+00", "3.0E+00"}), ctx, excel, nullptr);
  EXPECT_EQ(f.find("=IF(A2<300.00-0.001,2.000000000000E+00,IF(A2>800.00+0.001,3.000000000000E+00,"), 0)
      << f.text();
  // The zone tests run upwards, so the first bound that is not exceeded wins: 500.0005 still gives
  // 2, and 500.002 falls through to 3.
  EXPECT_GE(f.find("IF(A2<=500.00+0.001,2.000000000000E+00,IF(A2<=800.00+0.001,3.000000000000E+00))))    "), 0)
      << f.text();
  // Type 0 writes the undefined value on both sides, with 6 decimals where end values have 12.
  ctx.output.outOfRangeValueType = 0;
  ctx.output.undefinedValue = 1e100;
  const FXString undefined = SpreadsheetFormulaWriter::write(
      zones({300, 800}, {"2.0E+00"}), ctx, excel, nullptr);
  EXPECT_EQ(undefined.find("=IF(A2<300.00-0.001,1.000000E+100,IF(A2>800.00+0.001,1.000000E+100,"), 0);
}

TEST_F(Spreadsheet, CelsiusCellsAreConvertedInTheTests) {
  // Both the program-wide index and the context are set to Celsius, so that they agree.
  __global_unitsIndexClass.setUnitIndex(U::TEMPERATURE_FAMILY, U::CELSIUS);
  DataSetOutputContext ctx = context(THERMAL_CONDUCTIVITY, O::EXCEL_FORMAT, U::CELSIUS);
  ExcelOptions excel;
  const FXString f =
      SpreadsheetFormulaWriter::write(zones({300, 800}, {"2.0E+00"}), ctx, excel, nullptr);
  // The bounds stay in kelvin and the cell is converted instead: a cell holding 26.85 is compared
  // as 300 and is in range.
  EXPECT_EQ(f.find("=IF((A2+273.15)<300.00-0.001,NA(),IF((A2+273.15)>800.00+0.001,NA(),"), 0);
}

TEST_F(Spreadsheet, GroupedLarsonMillerTakesTimeInTheFirstCellAndTemperatureInTheSecond) {
  DataSetOutputContext ctx = context(STRESS_RUPTURE, O::EXCEL_FORMAT);
  ctx.output.lmpGroupArgumentType = 1;
  ExcelOptions excel;
  excel.column_for_excel_str = "C5";
  excel.column_for_excel_2_str = "d5";
  // The bounds are values of the grouped parameter, not temperatures. With 100 in C5 and 800 in D5
  // it is 800 * (20 + 2) / 1000 = 17.6, inside 15 to 25.
  DataSetZones z = zones({15, 25}, {"-2.0E-01x + 8.0E+00"}, E::LMP);
  z.lmpConstant = 20.0;
  const FXString f = SpreadsheetFormulaWriter::write(z, ctx, excel, nullptr);
  // The tolerance is 1E-06 here instead of the 0.001 used for temperatures, and the bound has
  // three decimals.
  EXPECT_EQ(f.find("=IF((D5*(20.00+LOG10(C5))/1000)<15.000-1E-06,NA(),"), 0) << f.text();
  EXPECT_GE(f.find("EXP(-2.000000000000E-01*(D5*(20.00+LOG10(C5))/1000)"), 0) << f.text();
}

// A single value is the value the data sheet shows, in the display unit: a
// conductivity is the reciprocal of the resistivity the set stores.
TEST_F(Spreadsheet, SinglePointIsOneNumber) {
  // The factor applies to the stored value before the reciprocal is taken: 1 / (4.0E-08 * 2) =
  // 1.25E+07. Multiplying afterwards would give 5E+07. The modulus is simply 2.0E+11 * 1e-9 = 200.
  const struct {
    int property;
    double factor;
    const char* stored;
    const char* formula;
  } cases[] = {{ELASTIC_MODULUS, 1e-9, "2.0E+11", "= 2.000000E+02"},
               {ELECTRICAL_CONDUCTIVITY, 2.0, "4.0E-08", "= 1.250000E+07"}};
  for (const auto& c : cases) {
    DataSetOutputContext ctx = context(c.property, O::EXCEL_FORMAT);
    ctx.factor = c.factor;
    DataSetZones z = zones({293.15, 293.15}, {c.stored});
    z.singlePoint = true;
    EXPECT_STREQ(SpreadsheetFormulaWriter::write(z, ctx, ExcelOptions(), nullptr).text(), c.formula);
  }
}

// A bound is written with every digit it has, so a cell just below it
// stays in the zone below.
TEST_F(Spreadsheet, BoundsKeepEveryDigit) {
  DataSetOutputContext ctx = context(THERMAL_CONDUCTIVITY, O::EXCEL_FORMAT);
  const FXString f = SpreadsheetFormulaWriter::write(
      zones({150.25, 210.4625551, 420.0}, {"2.0E+00", "3.0E+00"}), ctx, ExcelOptions(), nullptr);
  // Cut to two decimals, the bound would be 210.46, and a cell of 210.462 would pass 210.46 +
  // 0.001 and land in the upper zone.
  EXPECT_GE(f.find("IF(A2<=210.4625551+0.001,2.000000000000E+00,"), 0) << f.text();
  EXPECT_EQ(f.find("=IF(A2<150.25-0.001,NA(),IF(A2>420.00+0.001,NA(),"), 0) << f.text();
}

TEST_F(Spreadsheet, DecimalCommaForcesSemicolons) {
  DataSetOutputContext ctx = context(THERMAL_CONDUCTIVITY, O::EXCEL_FORMAT);
  ExcelOptions excel;
  excel.excelDecimalSymbol = 1;
  // Separator 0 stands for the comma, as the last check shows. With a decimal comma it must give
  // way, because 300,00 would otherwise read as two arguments.
  excel.excelSeparator = 0;
  const FXString f =
      SpreadsheetFormulaWriter::write(zones({300, 800}, {"2.5E+00"}), ctx, excel, nullptr);
  EXPECT_STREQ(f.text(),
               "=IF(A2<300,00-0,001;NA();IF(A2>800,00+0,001;NA();IF(A2<=800,00+0,001;2,500000000000E+00)))    ");
  EXPECT_STREQ(SpreadsheetFormulaWriter::separator(excel).text(), ";");
  excel.excelDecimalSymbol = 0;
  EXPECT_STREQ(SpreadsheetFormulaWriter::separator(excel).text(), ",");
}

TEST(DataSetTables, SamplingEndsAtTheLastBoundAndNeverLoopsOnABadStep) {
  const DataSetZones z = zones({300, 320, 335}, {"1.0E+00", "2.0E+00"});
  // The fourth step would reach 340, past the end, so the last sample is placed at 335 instead.
  const std::vector<T::Sample> s = T::sampleTemperatures(z, 10.0);
  ASSERT_EQ(s.size(), 5u);  // 300 310 320 330 335
  EXPECT_DOUBLE_EQ(s.back().x, 335.0);
  EXPECT_EQ(s[2].zone, 0);  // 320 still belongs to the zone below
  EXPECT_EQ(s[3].zone, 1);
  const std::vector<T::Sample> exact = T::sampleTemperatures(zones({300, 340}, {"1.0E+00"}), 10.0);
  EXPECT_EQ(exact.size(), 5u);  // an exact multiple: no extra point
  // A step of zero or less never reaches the upper bound, and comparisons with NaN are false, so
  // such steps must not drive the loop. Two samples are expected instead.
  for (double bad : {0.0, -5.0, std::nan("")})
    EXPECT_EQ(T::sampleTemperatures(z, bad).size(), 2u) << bad;
  IterationOptions it;
  it.temperatureIncrementForData = 9.0;
  // The increment is in the user's degrees but the step is in kelvin: 9 Fahrenheit degrees are 9 *
  // 5 / 9 = 5 K, while Celsius degrees need no change.
  EXPECT_DOUBLE_EQ(T::temperatureStep(it, U::FAHRENHEIT), 5.0);
  EXPECT_DOUBLE_EQ(T::temperatureStep(it, U::CELSIUS), 9.0);
}

TEST(DataSetTables, RawDataPrecisionAndTheTemperatureColumnOfOtherVariables) {
  IterationOptions it;
  it.propertyOrTemperatureFirst = 0;
  DataSetOutputContext ctx = context(THERMAL_CONDUCTIVITY, O::RAW_DATA_FORMAT);
  EXPECT_STREQ(T::rawData({300.0}, {12.5}, 293.15, ctx, it).text(),
               "3.000000e+02,1.250000e+01\n");
  ctx.property = 4;  // true stress against strain, at 773.15 K
  ctx.temperatureUnit = U::CELSIUS;
  // 1 puts the property before x, so the stress of 200 leads the line. The set's temperature,
  // 773.15 K, is added as a third column in Celsius, 500,00.
  it.propertyOrTemperatureFirst = 1;
  it.decimalSeparatorDataOutputFormat = 1;
  ctx.separator = ";";
  EXPECT_STREQ(T::rawData({0.05, 0.1}, {200.0, 250.0}, 773.15, ctx, it).text(),
               "2,000000e+02;5,00e-02;500,00\n2,500000e+02;1,00e-01;500,00\n");
  // Two x values with one property value cannot be paired, so the result is empty rather than a
  // shortened table.
  EXPECT_TRUE(T::rawData({1.0, 2.0}, {1.0}, 293.15, ctx, it).empty());
}

TEST(DataSetTables, AbaqusElasticTableWithAPoissonsRatioSet) {
  IterationOptions it;
  it.temperatureIncrementForData = 100.0;
  DataSetOutputContext ctx = context(ELASTIC_MODULUS, O::ABAQUS_FORMAT);
  const DataSetZones modulus = zones({300, 500}, {"-1.0E+08x + 2.3E+11"});
  // The ratio covers a narrower range than the modulus and is held at its ends outside it. At 300
  // the value at 350 is used, 0.035 + 0.26 = 0.295, not the extrapolated 0.290; at 500 it is
  // 0.305, from 450.
  const DataSetZones nu = zones({350, 450}, {"1.0E-04x + 2.6E-01"});
  T::PoissonsRatio ratio;
  // The ratio holds a pointer to the zones, so nu must outlive the calls that use it.
  ratio.zones = &nu;
  EXPECT_STREQ(T::elasticTable(modulus, ratio, ctx, it, true, -1).text(),
               "*ELASTIC\n2.0000e+11,0.295,300.00\n1.9000e+11,0.300,400.00\n1.8000e+11,0.305,500.00");
  // At one temperature: no temperature column; a constant ratio.
  T::PoissonsRatio constant;
  constant.constant = 0.31;
  EXPECT_STREQ(T::elasticTable(modulus, constant, ctx, it, false, 400.0).text(), "1.9000e+11,0.310");
  // ZADAR's three columns always use tabs.
  ctx.outputFormat = O::ZADAR_FORMAT;
  // The constant 0.31 is still set, yet the table shows 0.290: a single value takes precedence
  // over the constant.
  constant.singleValue = 0.29;
  EXPECT_STREQ(T::elasticTable(modulus, constant, ctx, it, true, -1).text(),
               "300.00\t2.0000e+11\t0.290\n400.00\t1.9000e+11\t0.290\n500.00\t1.8000e+11\t0.290");
}

TEST(DataSetTables, ZadarCommandsOfTheSampledSet) {
  IterationOptions it;
  it.temperatureIncrementForData = 100.0;
  it.zadarPropertySpecifier = "EX";
  it.zadarMaterialNumber = "2";
  DataSetOutputContext ctx = context(ELASTIC_MODULUS, O::ZADAR_FORMAT, U::CELSIUS);
  // Steps of 100 K from 300 give 300, 400 and the end point 450, written in Celsius as 26.85,
  // 126.85 and 176.85.
  const DataSetZones z = zones({300, 450}, {"2.0E+00"});
  EXPECT_STREQ(T::zadarCommands(z, ctx, it, false, 0, 0).text(),
               "MPTEMP,,,,,,,,    ! temperature is in degrees C\n"
               "MPTEMP,1,26.85\nMPTEMP,2,126.85\nMPTEMP,3,176.85\n"
               "MPDATA,EX,2,,2.000000e+00    ! data is in units of GPa\n"
               "MPDATA,EX,2,,2.000000e+00\nMPDATA,EX,2,,2.000000e+00");
  // Linear expansion names its reference temperature.
  ctx.property = 0;
  DataSetZones cte = z;
  cte.referenceTemperatureK = 293.15;
  EXPECT_GE(T::zadarCommands(cte, ctx, it, false, 0, 0).find("UIMP,2,REFT,,,20.00\n"), 0);
  // Clamped into a narrower range of its own.
  ctx.property = 19;
  const DataSetZones slope = zones({300, 450}, {"1.0E-03x"});
  // The samples still lie at 300, 400 and 450, but the equation is evaluated at 350, 400 and 400.
  // That gives 0.35, 0.4 and 0.4, so the last two data lines are equal.
  const FXString clamped = T::zadarCommands(slope, ctx, it, true, 350, 400);
  EXPECT_GE(clamped.find("MPDATA,EX,2,,3.500000e-01    !"), 0) << clamped.text();
  EXPECT_GE(clamped.find("MPDATA,EX,2,,4.000000e-01\nMPDATA,EX,2,,4.000000e-01"), 0);
}

}  // namespace

#include "datasheet/ForcedTableSettings.h"

TEST(ForcedTableSettings, AbaqusWritesCommasAndPutsTheUsersChoicesBack) {
  IterationOptions it;
  OutputOptions out;
  // The starting values all differ from the ones forced below, so both the change and the return
  // to them can be seen.
  it.propertyOrTemperatureFirst = 0;
  it.decimalSeparatorDataOutputFormat = 1;
  out.dataSeparatorSymbol = O::TAB_SEPARATOR;
  out.outOfRangeValueType = 0;
  {
    ForcedTableSettings forced(&it, &out);
    forced.force(O::ABAQUS_FORMAT);
    EXPECT_EQ(out.dataSeparatorSymbol, O::COMMA_SEPARATOR);
    EXPECT_EQ(it.propertyOrTemperatureFirst, 1);
    EXPECT_EQ(it.decimalSeparatorDataOutputFormat, 0);
    EXPECT_EQ(out.outOfRangeValueType, 1);
    // The saved value must win over a change made while the settings are forced, so the tab comes
    // back, not this semicolon.
    out.dataSeparatorSymbol = O::SEMICOLON_SEPARATOR;  // as the iteration dialog may
  }
  EXPECT_EQ(out.dataSeparatorSymbol, O::TAB_SEPARATOR);
  EXPECT_EQ(it.propertyOrTemperatureFirst, 0);
  EXPECT_EQ(it.decimalSeparatorDataOutputFormat, 1);
  EXPECT_EQ(out.outOfRangeValueType, 0);
  {
    // The out-of-range type is put back as before, but the separator is left alone, so the comma
    // set inside the block survives its end.
    ForcedTableSettings forced(&it, &out);
    forced.force(O::ZADAR_FORMAT);
    EXPECT_EQ(out.outOfRangeValueType, 1);
    out.dataSeparatorSymbol = O::COMMA_SEPARATOR;  // ZADAR keeps what its dialog chose
  }
  EXPECT_EQ(out.outOfRangeValueType, 0);
  EXPECT_EQ(out.dataSeparatorSymbol, O::COMMA_SEPARATOR);
}

#include "datasheet/SideBySideTables.h"

TEST(SideBySideTables, ShorterBlocksAreFilledWithTwoSeparators) {
  // A separator follows each block, the last one too. The second block has no second row, so b,2
  // and its separator are followed by two more, which keeps the columns aligned for blocks of two
  // columns.
  EXPECT_STREQ(SideBySideTables::join({"a,1\nb,2\nc,3", "x,9"}, ",").text(),
               "a,1,x,9,\nb,2,,,\nc,3,,,\n");
  EXPECT_STREQ(SideBySideTables::join({}, ",").text(), "");
}

#include "datasheet/DatabaseOutputLauncher.h"
#include "datasheet/DataSheetSelection.h"

TEST(DatabaseOutputLauncher, ErrorMessageNamesTheDatabaseAndTheStep) {
  using D = DataSheetSelection;
  // The format picks the name, and the database refines it for the XML format with several
  // versions, where one that does not fit gives x. With DATA_FORMAT the database is not consulted,
  // and the step is printed as passed, even -1.
  const struct { int format, database, step; const char* want; } cases[] = {
      {O::SOLIDWORKS_XML_FORMAT, D::SOLIDWORKS_DB, 2, "SolidWorks XML error (2)"},
      {O::ZADAR_XML_FORMAT, D::ZADAR_WB_12_DB, 0, "ZADAR XML 12+ error (0)"},
      {O::ZADAR_XML_FORMAT, D::ZADAR_WB_10_11_DB, 1, "ZADAR XML 10/11 error (1)"},
      {O::ZADAR_XML_FORMAT, D::FLOW3D_CSV_DB, 3, "ZADAR XML x error (3)"},
      {O::FLOW_3D_FORMAT, D::FLOW3D_SOLIDS_DB, -1, "FLOW-3D error (-1)"},
      {O::ZADAR_CLASSIC_FORMAT, D::ZADAR_CLASSIC_DB, 2, "ZADAR Classic error (2)"},
      {O::DATA_FORMAT, D::ZADAR_CLASSIC_DB, 2, "Unknown database type error (2)"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(DatabaseOutputLauncher::errorMessage(c.format, c.database, c.step).text(), c.want);
}
