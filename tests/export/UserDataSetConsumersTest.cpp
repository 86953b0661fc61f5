// Every kind of data set the user-material editor makes, as "Save dataset"
// leaves it and as the next start reads it back from user_mats.txt, through
// every place its values leave the program: the data sheet's plot, the
// multi-material plot, Search/Report, the materials listing, the
// SOLIDWORKS, ZADAR Workbench, ZADAR Classic and FLOW-3D files (with the
// Poisson's ratio, shear and bulk modulus ZADAR writes beside a modulus),
// the C, Fortran, C# and Python routines and the spreadsheet formula.  Each
// gives the data sheet's value, in its own units, at the kind's three
// temperatures (a table or a curve: at every row, over a range holding the
// three); the data sheet itself shows what was typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/DataSeparators.h"
#include "catalog/ListBoxIDs.h"
#include "datasheet/CodeRoutineWriter.h"
#include "datasheet/DataSetTableWriter.h"
#include "datasheet/GeneratedCodeSupport.h"
#include "datasheet/SpreadsheetFormulaWriter.h"
#include "export/WriteMaterialListingsFiles.h"
#include "tests/export/UserDataSetReadings.h"
#include "tests/usermats/EditorDataSetKinds.h"

namespace {

namespace K = EditorDataSetKinds;
namespace R = UserDataSetReadings;
namespace G = GeneratedCodeRun;
using E = EquationTypeEnums;
using UO = UserOptionsEnums;
using W = WriteXMLDatabases;
using DP = DefinePropNames;

/// Where the first user material sits in the material array.
constexpr long FIRST_USER_INDEX = 19100;
/// Agreement asked of outputs that keep every digit, and of those that
/// print six decimals in exponent form.
constexpr double EXACT = 1e-9;
constexpr double SIX_DECIMALS = 1e-6;
/// What generated code may lose: its coefficients are printed with 12 decimals.
constexpr double ROUTINE = 1e-8;
/// The failures of one output shown in full; the others are counted.
constexpr int SHOWN = 3;

/// One kind of data set in one of its two forms.
struct Subject {
  const K::Kind* kind;
  Material material;
  std::string form;

  R::Place at() const { return {kind->entries[0].property, kind->entries[0].orientation}; }
  std::string what() const { return kind->name + " (" + form + ")"; }
};

const std::vector<Subject>& subjects() {
  static const std::vector<K::Kind> kinds = K::all();
  static const std::vector<Subject> all = [] {
    std::vector<Subject> s;
    for (size_t i = 0; i < kinds.size(); ++i) {
      const Material saved = K::make(kinds[i], FIRST_USER_INDEX + (long)i);
      s.push_back({&kinds[i], saved, "as saved"});
      s.push_back({&kinds[i], K::throughFile(saved), "read back from the file"});
    }
    return s;
  }();
  return all;
}

/// The selections the values are shown in: the program's own, and
/// inch-pound-second-Btu with Fahrenheit.
std::vector<std::pair<std::string, UnitsIndexClass>> displayUnits() {
  UnitsIndexClass imperial;
  imperial.setConsistentUnits(UO::INCH_LB_S_BTU_F);
  return {{"program units", UnitsIndexClass()}, {"in-lbm-s-Btu-F units", imperial}};
}

/// Every point agrees with the data sheet's value at its x, in the units of
/// the moment: to `relative`, and as far as the printed x's last digit
/// moves the value.
void expectSheetValues(const std::string& where, const Material& m, const R::Place& at,
                       const std::vector<R::Point>& points, double relative) {
  int failed = 0;
  for (const R::Point& p : points) {
    const double want = R::sheetValue(m, at, p.kelvin);
    const double slack = p.xPrinted > 0 ? std::fabs(R::sheetValue(m, at, p.kelvin + p.xPrinted) -
                                                    R::sheetValue(m, at, p.kelvin - p.xPrinted)) / 2
                                        : 0.0;
    if (std::fabs(p.value - want) <= relative * std::fabs(want) + slack) continue;
    if (++failed <= SHOWN)
      ADD_FAILURE() << where << ": " << p.value << " at " << p.kelvin << " K where the data sheet shows " << want;
  }
  if (failed > SHOWN) ADD_FAILURE() << where << ": " << failed - SHOWN << " more points differ";
}

/// A curve or table reaches over the kind's three temperatures.
void expectCovers(const std::string& where, const std::vector<R::Point>& points, const std::vector<double>& kelvins) {
  ASSERT_FALSE(points.empty()) << where << ": no point";
  const auto range = std::minmax_element(points.begin(), points.end(),
                                         [](const R::Point& a, const R::Point& b) { return a.kelvin < b.kelvin; });
  constexpr double PRINTED = 0.01;  // K, a temperature printed with two decimals
  EXPECT_LE(range.first->kelvin, kelvins.front() + PRINTED) << where;
  EXPECT_GE(range.second->kelvin, kelvins.back() - PRINTED) << where;
}

}  // namespace

// The reference of every other check: at the temperatures the table was
// typed at (and between them) the data sheet shows the typed values, in
// its units, whatever units and scale they were typed in.
TEST(UserDataSetConsumers, TheDataSheetShowsWhatWasTyped) {
  int checked = 0;
  for (const Subject& s : subjects()) {
    const std::vector<double>& stored = s.kind->storedAt;
    UnitsDefinitions units;
    units.setAllUnits();
    for (size_t i = 0; i < stored.size(); ++i) {
      const double want = stored[i] * units.getUnitConversionFactor(s.at().property);
      EXPECT_NEAR(R::sheetValue(s.material, s.at(), s.kind->checkK[i]), want, 1e-7 * std::fabs(want))
          << s.what() << " at " << s.kind->checkK[i] << " K";
      ++checked;
    }
    // Every row of every table, companions too, where it was typed.
    for (const K::Entry& e : s.kind->entries) {
      if (e.type != E::X_Y_PAIR_USER_DATA) continue;
      const R::Place at = {e.property, e.orientation};
      for (const auto& row : e.rows) {
        const double kelvin = e.roomTemperature ? 293.15 : K::kelvin(e.scale, std::atof(row.first));
        const double want = K::stored(e.property, e.unitItem, std::atof(row.second)) *
                            units.getUnitConversionFactor(e.property);
        EXPECT_NEAR(R::sheetValue(s.material, at, kelvin), want, 1e-7 * std::fabs(want))
            << s.what() << ", property " << e.property << " at " << row.first;
        ++checked;
      }
    }
  }
  EXPECT_GE(checked, 100);
}

TEST(UserDataSetConsumers, PlotsAndSearchReportGiveTheDataSheetsValues) {
  for (const auto& units : displayUnits()) {
    R::UnitsFor selected(units.second);
    for (const Subject& s : subjects()) {
      const std::string where = s.what() + ", " + units.first;
      const std::vector<R::Point> plot = R::singlePlot(s.material, s.at());
      expectCovers(where + ", plot", plot, s.kind->checkK);
      expectSheetValues(where + ", plot", s.material, s.at(), plot, EXACT);
      const std::vector<R::Point> multi = R::multiPlot(s.material, s.at());
      expectCovers(where + ", multi-material plot", multi, s.kind->checkK);
      expectSheetValues(where + ", multi-material plot", s.material, s.at(), multi, EXACT);
      const std::vector<R::Point> report = R::searchReport(s.material, s.at(), s.kind->checkK);
      EXPECT_EQ(report.size(), s.kind->checkK.size()) << where;
      expectSheetValues(where + ", Search/Report", s.material, s.at(), report, SIX_DECIMALS);
    }
  }
}

// The listing gives no values: it lists the property of each set, marked
// when the set is a room-temperature value alone, and counts the material
// as the user's when it holds a curve.
TEST(UserDataSetConsumers, TheMaterialsListingListsEverySet) {
  using L = WriteMaterialListingsFiles;
  const std::string dir = ProgramRun::makeTempDir() + "/listing/";
  for (const Subject& s : subjects()) {
    FXArray<Material> materials;
    materials.append(s.material);
    ListBoxStruct boxes[ListBoxIDs::NUM_LIST_BOXES];
    for (int b = 0; b < ListBoxIDs::NUM_LIST_BOXES; ++b) {
      boxes[b].index = b;
      boxes[b].firstIndex = 1;
      boxes[b].lastIndex = 0;
    }
    boxes[ListBoxIDs::NUM_LIST_BOXES - 1].firstIndex = 0;
    L::Request r;
    r.programName = "VORU";
    r.materials = &materials;
    r.listBoxes = boxes;
    r.numListBoxes = ListBoxIDs::NUM_LIST_BOXES;
    r.type = L::MATERIALS_LISTING;
    r.version = "9.95";
    r.directory = dir.c_str();
    r.fileName = "materials_and_data";
    L writer;
    writer.writeFiles(r);
    ASSERT_TRUE(writer.getStatus()) << writer.getStatusString().text();
    const std::string text = ExportFileChecks::bytesOf(dir + "materials_and_data_v9.95.txt");
    const bool single = s.kind->entries[0].roomTemperature;
    const std::string symbol = DP::propName(DP::SHORT_SYMBOL, s.at().property).text();
    EXPECT_NE(text.find(s.kind->name + "\t"), std::string::npos) << s.what();
    EXPECT_NE(text.find("\t" + symbol + (single ? "*\t" : "\t")), std::string::npos) << s.what() << "\n" << text;
    EXPECT_EQ(text.find("the other 1 are yours") != std::string::npos, !single) << s.what();
  }
}

// Each format that takes the property: the file its program reads holds the
// data sheet's values in the file's units at every row, over the whole
// range; beside a modulus ZADAR's files hold the data sheet's Poisson's
// ratio and shear and bulk modulus of the same place.
TEST(UserDataSetConsumers, CadFeaFilesHoldTheDataSheetsValues) {
  int files = 0, companions = 0;
  for (const R::Target& target : R::targets()) {
    for (const Subject& s : subjects()) {
      const R::Place at = s.at();
      if (!W::formatWritesProperty(target.format, at.property)) continue;
      const std::string where = s.what() + ", " + target.name;
      R::TargetUnits units(target);
      const R::Written file = R::writeFile(s.material, at, target);
      ++files;
      EXPECT_TRUE(file.wrote) << where << ": " << file.messages;
      EXPECT_TRUE(file.messages.empty()) << where << ": " << file.messages;
      if (target.format == W::SOLIDWORKS_DB || target.format == W::ZADAR_WB_12_DB) {
        EXPECT_TRUE(ExportFileChecks::wellFormed("user.xml", file.text.c_str())) << where;
      }
      R::UnitsFor written(units.units());
      const int unit = R::temperatureUnit();
      const auto main = file.tables.find(at.property);
      ASSERT_NE(main, file.tables.end()) << where << "\n" << file.text;
      const std::vector<R::Point> points = R::pointsOf(target, main->second, unit);
      expectCovers(where, points, s.kind->checkK);
      expectSheetValues(where, s.material, at, points, SIX_DECIMALS);
      if (at.property != DP::ELASTIC_MODULUS || !W::isZadar(target.format)) continue;
      for (int p : {DP::POISSONS_RATIO, DP::SHEAR_MODULUS, DP::BULK_MODULUS}) {
        const R::Place beside = {p, at.orientation};
        const Phase* phase;
        const Orientation* o;
        DataSetCollector::selectedSet(s.material, p, 0, at.orientation, &phase, &o);
        // Classic has no bulk modulus.
        if (!phase || (at.orientation >= 0 && !o) || (target.format == W::ZADAR_CLASSIC_DB && p == DP::BULK_MODULUS))
          continue;
        const auto table = file.tables.find(p);
        ASSERT_NE(table, file.tables.end()) << where << ", property " << p << "\n" << file.text;
        const std::vector<R::Point> rows = R::pointsOf(target, table->second, unit);
        expectCovers(where + ", beside the modulus", rows, s.kind->checkK);
        expectSheetValues(where + ", property " + std::to_string(p) + " beside the modulus", s.material, beside, rows,
                          SIX_DECIMALS);
        ++companions;
      }
    }
  }
  EXPECT_GE(files, 60);
  EXPECT_GE(companions, 10);
}

// The data sheet's Abaqus table of a modulus, which takes the Poisson's ratio
// of its place: each line's modulus and ratio are the data sheet's at the
// line's temperature.
TEST(UserDataSetConsumers, TheAbaqusTableOfAModulusHoldsItsPoissonsRatio) {
  int lines = 0;
  for (const Subject& s : subjects()) {
    const R::Place at = s.at();
    if (at.property != DP::ELASTIC_MODULUS) continue;
    DataSetCollector collector(&s.material, "");
    DataSetCollector::Collected c;
    ASSERT_TRUE(collector.collect(R::formAt(at, UO::ABAQUS_FORMAT), true, &c)) << s.what();
    ASSERT_GT(c.poisson.count, 0) << s.what();
    DataSetTableWriter::PoissonsRatio ratio;
    ratio.zones = &c.poisson;
    DataSetOutputContext ctx;
    int slots[UnitSlots::NUM_SLOTS] = {};
    ctx.setUnits(at.property, c.zones.type, slots);
    ctx.outputFormat = UO::ABAQUS_FORMAT;
    ctx.separator = DataSeparators::getSeparator(OutputOptions().dataSeparatorSymbol);
    IterationOptions iteration;
    iteration.temperatureIncrementForData = 25.0;
    const FXString table = DataSetTableWriter::elasticTable(c.zones, ratio, ctx, iteration, true, -1);
    std::vector<R::Point> modulus, poisson;
    for (const std::string& line : ExportFileChecks::lines(table)) {
      const std::vector<double> v = R::numbersIn(line);
      if (v.size() != 3) continue;
      const double kelvin = TempConversion::getTempK(R::temperatureUnit(), v[2]);
      modulus.push_back({kelvin, v[0], 0.005});
      poisson.push_back({kelvin, v[1], 0.005});
    }
    lines += (int)modulus.size();
    expectCovers(s.what() + ", Abaqus table", modulus, s.kind->checkK);
    expectSheetValues(s.what() + ", Abaqus modulus", s.material, at, modulus, 1e-4);  // "%.4e"
    // The ratio has three decimals: half a thousandth of 0.25 to 0.45.
    expectSheetValues(s.what() + ", Abaqus Poisson's ratio", s.material, {DP::POISSONS_RATIO, at.orientation},
                      poisson, 2.1e-3);
  }
  EXPECT_GE(lines, 100);
}

namespace {

/// One routine or formula and what it must give.
struct Routine {
  std::string where, name, code;
  int format = 0;
  bool singlePoint = false;
  std::vector<double> arguments;  ///< in the display unit
  std::vector<double> want;       ///< the data sheet's values there
};

std::string call(const Routine& r, double argument) {
  const bool fortran = r.format == UO::FORTRAN_FORMAT;
  const std::string a = r.singlePoint ? std::string() : G::literal(argument, fortran);
  switch (r.format) {
    case UO::C_CPP_FORMAT: return "  printf(\"%.17e\\n\", " + r.name + "(" + a + "));\n";
    case UO::FORTRAN_FORMAT:
      return "      V = " + r.name + "(\n     &" + a + ")\n      WRITE(*,'(ES26.17E3)') V\n";
    case UO::PYTHON_FORMAT: return "print('%.17e' % " + r.name + "(" + a + "))\n";
    default: return "show(formula('" + r.code + "'), " + G::literal(argument, false) + ")\n";
  }
}

/// The program that runs every routine of one language at its arguments,
/// one value a line.
std::vector<std::string> run(int format, const std::vector<Routine>& routines, const std::string& dir,
                             std::string* failure) {
  std::string source, calls, declarations;
  for (const Routine& r : routines) {
    if (r.format != format) continue;
    if (format != UO::EXCEL_FORMAT) source += r.code + "\n";
    if (format == UO::FORTRAN_FORMAT) declarations += "      DOUBLE PRECISION " + r.name + "\n";
    for (double a : r.arguments) calls += call(r, a);
  }
  const std::string out = dir + "/out.txt";
  int rc = 0;
  std::vector<std::string> program;
  switch (format) {
    case UO::C_CPP_FORMAT:
      G::writeFile(dir + "/r.c", "#include <math.h>\n#include <stdio.h>\n" + source + "int main(void) {\n" + calls +
                                     "  return 0;\n}\n");
      rc = G::run({"gcc", "-std=c99", "-Wall", "-Wextra", "-Werror", "-o", dir + "/r", dir + "/r.c", "-lm"}, out);
      program = {dir + "/r"};
      break;
    case UO::FORTRAN_FORMAT:
      G::writeFile(dir + "/r.f", source + "      PROGRAM DRIVER\n      IMPLICIT NONE\n      DOUBLE PRECISION V\n" +
                                     declarations + calls + "      END\n");
      rc = G::run({"gfortran", "-ffixed-form", "-fimplicit-none", "-Wall", "-Werror", "-o", dir + "/f", dir + "/r.f"},
                  out);
      program = {dir + "/f"};
      break;
    case UO::PYTHON_FORMAT:
      G::writeFile(dir + "/r.py", source + calls);
      program = {"python3", "-W", "error", dir + "/r.py"};
      break;
    default:
      G::writeFile(dir + "/formulas.py", std::string(G::FORMULA_PRELUDE) + calls);
      program = {"python3", "-W", "error", dir + "/formulas.py"};
  }
  if (rc != 0) {
    *failure = "does not compile:\n" + G::tail(G::readFile(out));
    return {};
  }
  if (G::run(program, out) != 0) {
    *failure = "does not run:\n" + G::tail(G::readFile(out));
    return {};
  }
  return G::linesOf(G::readFile(out));
}

}  // namespace

// The data sheet's code output in C, Fortran and Python, compiled and run,
// and its spreadsheet formula, evaluated as a spreadsheet does, give the
// data sheet's values at the three temperatures in the units shown; the C#
// routine is checked as text (there is no C# compiler here).
TEST(UserDataSetConsumers, RoutinesAndFormulasGiveTheDataSheetsValues) {
  const std::string dir = ProgramRun::makeTempDir();
  std::vector<Routine> routines;
  const int formats[] = {UO::C_CPP_FORMAT, UO::FORTRAN_FORMAT, UO::C_SHARP_FORMAT, UO::PYTHON_FORMAT,
                         UO::EXCEL_FORMAT};
  for (const auto& units : displayUnits()) {
    R::UnitsFor selected(units.second);
    for (const Subject& s : subjects()) {
      for (int format : formats) {
        Routine r;
        r.where = s.what() + ", " + units.first + ", output format " + std::to_string(format);
        r.format = format;
        r.name = "User_set_" + std::to_string(routines.size());
        const DataSetCollector::Collected c = R::collected(s.material, s.at(), format);
        DataSetOutputContext ctx;
        int slots[UnitSlots::NUM_SLOTS] = {};
        ctx.setUnits(s.at().property, c.zones.type, slots);
        ctx.outputFormat = format;
        ctx.name = r.name.c_str();
        ctx.output.function_or_subroutine = 0;
        OutputProblem problem;
        const FXString code = format == UO::EXCEL_FORMAT
                                  ? SpreadsheetFormulaWriter::write(c.zones, ctx, ExcelOptions(), &problem)
                                  : CodeRoutineWriter::write(c.zones, ctx, &problem);
        ASSERT_EQ(problem.errorNumber, 0) << r.where << "\n" << problem.detail.text();
        r.code = code.text();
        if (format == UO::FORTRAN_FORMAT) r.name = FoxCompat::upperAscii(ctx.name).text();
        r.singlePoint = c.zones.singlePoint;
        for (double k : s.kind->checkK) {
          r.arguments.push_back(TempConversion::getUserTemp(R::temperatureUnit(), k));
          r.want.push_back(R::sheetValue(s.material, s.at(), k));
        }
        if (format == UO::C_SHARP_FORMAT) {
          const std::string problemText = G::csharpProblem(r.code, r.name);
          EXPECT_TRUE(problemText.empty()) << r.where << ": " << problemText << "\n" << r.code;
          continue;
        }
        ASSERT_EQ(r.code.find('\''), std::string::npos) << r.where << "\n" << r.code;
        routines.push_back(r);
      }
    }
  }
  for (int format : {UO::C_CPP_FORMAT, UO::FORTRAN_FORMAT, UO::PYTHON_FORMAT, UO::EXCEL_FORMAT}) {
    std::string failure;
    const std::vector<std::string> lines = run(format, routines, dir, &failure);
    ASSERT_TRUE(failure.empty()) << "output format " << format << " " << failure;
    size_t line = 0;
    int failed = 0;
    for (const Routine& r : routines) {
      if (r.format != format) continue;
      for (size_t i = 0; i < r.want.size(); ++i, ++line) {
        ASSERT_LT(line, lines.size()) << "output format " << format << ": the output ends early";
        const double got = std::strtod(lines[line].c_str(), nullptr);
        // A formula writes a single value with six decimals.
        const double agreement = r.singlePoint && format == UO::EXCEL_FORMAT ? SIX_DECIMALS : ROUTINE;
        if (std::fabs(got - r.want[i]) <= agreement * std::fabs(r.want[i])) continue;
        if (++failed <= SHOWN)
          ADD_FAILURE() << r.where << ": " << lines[line] << " at " << r.arguments[i] << " where the data sheet shows "
                        << r.want[i] << "\n" << r.code;
      }
    }
    if (failed > SHOWN) ADD_FAILURE() << "output format " << format << ": " << failed - SHOWN << " more values differ";
    EXPECT_EQ(line, lines.size()) << "output format " << format;
  }
}
