// Generated program code is real code: the C, Fortran and Python routines
// of data sets of several equation types are compiled or run, and their
// values at in-range, break-point and out-of-range arguments must agree
// with the program's own evaluator; the error flag is set only outside
// the range, only in the subroutine form and only for the undefined value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/FormattedEquation.h"
#include "catalog/UnitsDefinitions.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/CodeRoutineWriter.h"
#include "datasheet/GeneratedCodeSupport.h"
#include "datasheet/SpreadsheetFormulaWriter.h"
#include "numeric/GetNumericData.h"
#include "support/ProgramRunSupport.h"

namespace {

using E = EquationTypeEnums;
using O = UserOptionsEnums;
using U = UnitsNamesEnums;

constexpr int THERMAL_CONDUCTIVITY = 1;  // x is temperature
constexpr int STRESS_RUPTURE = 22;       // x is time; Larson-Miller sets
// This stays a finite number so the drivers can print it and the usual relative comparison works
// on it. In the text tests it appears as 1.000000e+100, or with a D in Fortran.
constexpr double UNDEFINED = 1e100;

// One data set. `bounds` must hold one entry more than `equations`: zone k runs from bounds[k] to
// bounds[k + 1], and `zonesOf` reads both lists on that assumption.
struct Case {
  const char* what;
  int property;
  E::EquationFitTypes type;
  // The unit of the routine's argument only. The bounds of a temperature property are in kelvin
  // whatever stands here, and `argumentsOf` converts them to this unit.
  int unit;
  std::vector<double> bounds;
  std::vector<const char*> equations;
};

// Tests pick entries by index (0, 1, 2 and 7), so new cases belong at the end. In "two zones" the
// equations disagree at 500: the first gives 5 + 5 + 2 = 12, the second 0.5 + 6.5 = 7, before any
// unit factor. A routine that takes the wrong zone at the break point therefore fails clearly.
const Case CASES[] = {
    {"one zone", THERMAL_CONDUCTIVITY, E::POLYNOMINAL, U::CELSIUS, {300, 800},
     {"1.0E-02x + 2.0E+00"}},
    {"two zones", THERMAL_CONDUCTIVITY, E::POLYNOMINAL, U::KELVIN, {300, 500, 900},
     {"2.0E-05x2 + 1.0E-02x + 2.0E+00", "1.0E-03x + 6.5E+00"}},
    {"ln-ln", THERMAL_CONDUCTIVITY, E::POLYNOMINAL_FIT_OF_LN_LN, U::CELSIUS, {300, 800},
     {"1.0E-01x + 2.0E+00"}},
    {"ln-ln two zones", THERMAL_CONDUCTIVITY, E::POLYNOMINAL_FIT_OF_LN_LN, U::KELVIN,
     {300, 450, 800}, {"1.0E-01x + 2.0E+00", "-5.0E-02x2 + 1.5E+00x - 3.0E+00"}},
    {"ln x", THERMAL_CONDUCTIVITY, E::POLYNOMINAL_FIT_OF_LN_X, U::FAHRENHEIT, {300, 800},
     {"2.5E+00x + 1.0E+00"}},
    {"ln y", THERMAL_CONDUCTIVITY, E::POLYNOMINAL_FIT_OF_LN_Y, U::RANKINE, {300, 800},
     {"-1.0E-03x + 3.0E+00"}},
    {"Arrhenius", THERMAL_CONDUCTIVITY, E::POLYNOMINAL_FIT_OF_ARRHENIUS, U::KELVIN, {300, 800},
     {"-5.0E+02x + 4.0E+00"}},
    {"Larson-Miller", STRESS_RUPTURE, E::LMP, U::KELVIN, {15, 25}, {"-2.0E-01x + 8.0E+00"}},
    // A jump at a break point that two decimals do not hold.
    {"break point of many digits", THERMAL_CONDUCTIVITY, E::POLYNOMINAL, U::CELSIUS,
     {150.25, 210.4625551, 420.0}, {"1.0E-02x + 2.0E+00", "2.0E-02x + 9.0E+00"}},
};

enum Language { C_LANG, FORTRAN_LANG, PYTHON_LANG };

// Builds the zone description shared by the code writer and the numeric engine, so both work from
// the same equations and bounds.
DataSetZones zonesOf(const Case& c) {
  DataSetZones z;
  z.count = (int)c.equations.size();
  z.type = c.type;
  for (int k = 0; k < z.count; ++k) z.equations[k] = c.equations[k];
  // Runs to `count` inclusive, because two zones have three bounds.
  for (int k = 0; k <= z.count; ++k) z.bounds[k] = c.bounds[k];
  // Set for every case. The grouped Larson-Miller test computes its parameter with the same 20.0,
  // so the two must change together.
  z.lmpConstant = 20.0;
  return z;
}

// `outOfRange` 0 asks for the undefined value outside the range and 1 for the value at the nearer
// end; `expectedAt` follows the same two meanings. Tests that need other texts, names or options
// change the returned context before writing.
DataSetOutputContext contextOf(const Case& c, int format, bool function, int outOfRange) {
  DataSetOutputContext ctx;
  ctx.property = c.property;
  ctx.outputFormat = format;
  ctx.temperatureUnit = c.unit;
  // The display unit the numeric engine reads its values in.
  UnitsDefinitions units;
  units.setAllUnits();
  // The expected values come from an engine working in display units, so the routine needs this
  // factor to print comparable numbers.
  ctx.factor = units.getUnitConversionFactor(c.property);
  ctx.unitNote = "data is in units of W/m-K";
  ctx.name = "Alloy_7_k_0";
  // Longer than 72 characters, so a Fortran routine has to wrap it over several comment lines.
  ctx.reference = "A. Author, A long title of a handbook on the thermal properties of alloys, "
                  "Some Press (1999) p. 123";
  ctx.note = "Measured in argon.";
  ctx.userFields = "Supplier: anyone\n";
  // 0 selects the function form, which only returns a value; 1 selects the subroutine form, which
  // also has an error flag.
  ctx.output.function_or_subroutine = function ? 0 : 1;
  ctx.output.outOfRangeValueType = outOfRange;
  ctx.output.undefinedValue = UNDEFINED;
  return ctx;
}

// The argument in kelvin, by the very expressions the routines use.
double toKelvin(int unit, double t) {
  // The order of the operations matters as well as the formula: a differently rounded result could
  // fall on the other side of a bound than it does in the routine. For example 80.33 deg. F is
  // 48.33 / 1.8 + 273.15 = 300 K. A unit not listed is taken as kelvin.
  switch (unit) {
    case U::CELSIUS: return t + 273.15;
    case U::RANKINE: return t / 1.8;
    case U::FAHRENHEIT: return ((t - 32.0) / 1.8 + 273.15);
    default: return t;
  }
}
// The inverse of `toKelvin` except for rounding. `expectedAt` converts the argument back instead
// of reusing the kelvin value it was made from, so the rounding of this step is in the expected
// value too.
double fromKelvin(int unit, double k) {
  switch (unit) {
    case U::CELSIUS: return k - 273.15;
    case U::RANKINE: return k * 1.8;
    case U::FAHRENHEIT: return (k - 273.15) * 1.8 + 32.0;
    default: return k;
  }
}

// Decides whether the argument is converted between units. The Larson-Miller case has a parameter
// as its argument, which is passed through unchanged.
bool temperatureArgument(const Case& c) { return c.property == THERMAL_CONDUCTIVITY; }

// Taken from the outer bounds of the whole set, so one tolerance holds at the inner break points
// as well.
double toleranceOf(const Case& c) {
  return GetNumericData::zoneTolerance(c.property, c.type, c.bounds.front(), c.bounds.back());
}

// Arguments in the user's unit: the ends, the break points and just either
// side of them, the middle of every zone, and beyond both ends.
std::vector<double> argumentsOf(const Case& c) {
  // For n bounds this gives 5n + 1 arguments: 11 for one zone and 16 for two. They are collected
  // in the units of the bounds and converted at the end.
  std::vector<double> k;
  const double span = c.bounds.back() - c.bounds.front();
  // A fifth of the range beyond the end is far outside any rounding: for 300 to 800 K the two
  // outer points are 200 and 900 K.
  k.push_back(c.bounds.front() - 0.2 * span);
  for (size_t i = 0; i < c.bounds.size(); ++i) {
    k.push_back(c.bounds[i]);
    k.push_back(c.bounds[i] - 1e-9);
    k.push_back(c.bounds[i] + 1e-9);
    // Twice the tolerance is past the band that still counts as the bound. After the last bound
    // this point is out of range; after the first it is simply inside the first zone.
    k.push_back(c.bounds[i] + 2 * toleranceOf(c));
    if (i + 1 < c.bounds.size()) k.push_back(0.5 * (c.bounds[i] + c.bounds[i + 1]));
  }
  k.push_back(c.bounds.back() + 0.2 * span);
  if (!temperatureArgument(c)) return k;
  std::vector<double> user;
  for (double x : k) user.push_back(fromKelvin(c.unit, x));
  return user;
}

// What one call must give. `error` describes the flag of a subroutine with such an argument; the
// test drops it for Python, whose calls print no real flag.
struct Expected {
  double value;
  bool error;
};

// The numeric engine's value, from the zone it picks: a point up to the
// tolerance past a bound counts as at the bound, so it takes the zone below
// an inner bound and lies inside the range at either end.
Expected expectedAt(const Case& c, const DataSetOutputContext& ctx, double arg) {
  const double x = temperatureArgument(c) ? toKelvin(c.unit, arg) : arg;
  const DataSetZones z = zonesOf(c);
  MaterialDataFormOptions form;
  form.iMaterialProperty = c.property;
  form.equationOutputFormat = O::DATA_FORMAT;
  // The engine is built anew for each argument, since the argument itself is one of its
  // constructor values.
  GetNumericData engine(OutputOptions(), IterationOptions(), form, z.equations, z.bounds, 293.15,
                        z.count, c.type, false, true, x, false, "", false, false, 0.33, false);
  const double tolerance = toleranceOf(c);
  // The tolerance is applied at both ends, so a value just outside through rounding is evaluated
  // and not reported as an error.
  if (x >= z.low() - tolerance && x <= z.high() + tolerance) return {engine.valueAt(x), false};
  // Only this branch can raise the flag, and only for the subroutine form, as a function has
  // nowhere to put it.
  if (ctx.output.outOfRangeValueType == 0)
    return {UNDEFINED, ctx.output.function_or_subroutine != 0};
  // The nearer end replaces the argument and no error is raised. For "one zone", 900 K gives the
  // equation's value at 800 K: 8 + 2 = 10 before the unit factor.
  return {engine.valueAt(x < z.low() ? z.low() : z.high()), false};
}

using GeneratedCodeRun::literal;
using GeneratedCodeRun::readFile;
using GeneratedCodeRun::run;
using GeneratedCodeRun::writeFile;

// The calls of one routine for the arguments, each printing the value and
// the error flag on a line.
std::string cCalls(const std::string& name, const std::vector<double>& args, bool function) {
  // Both forms print two fields per line, so one parser reads them. A function has no flag and
  // gets a constant 0. `literal` writes 17 digits after the point, enough for the compiler to read
  // back the very same double.
  std::string s;
  for (double a : args) {
    if (function) {
      s += "  printf(\"%.17e 0\\n\", " + name + "(" + literal(a, false) + "));\n";
    } else {
      // The braces give each call its own `e` and `v`; without them the second call in `main`
      // would declare the names again.
      s += "  { int e = 7; double v = 0; " + name + "(" + literal(a, false) +
           ", &e, &v); printf(\"%.17e %d\\n\", v, e); }\n";
    }
  }
  return s;
}

std::string fortranCalls(const std::string& name, const std::vector<double>& args, bool function) {
  std::string s;
  for (double a : args) {
    if (function) {
      // A function sets no flag, so ERR is cleared by hand; otherwise the WRITE would print a
      // variable that was never set.
      s += "      V = " + name + "(" + literal(a, true) + ")\n      ERR = .FALSE.\n";
    } else {
      // The argument list is split so a long name and a 17-digit literal stay within column 72. In
      // fixed form the "&" must stand in column 6 and a new statement starts in column 7.
      s += "      CALL " + name + "(" + literal(a, true) + ",\n     &  ERR, V)\n";
    }
    // E3 asks for three exponent digits. With the default form Fortran drops the letter for an
    // exponent of 100 or more (1.0+100), which `sscanf` would not read as the undefined value
    // 1e100.
    s += "      WRITE(*,'(ES26.17E3,1X,L1)') V, ERR\n";
  }
  return s;
}

std::string pythonCalls(const std::string& name, const std::vector<double>& args) {
  // Takes no form, because the routine is called for its returned value in both. The constant 0
  // only keeps the two-field line that the test parses.
  std::string s;
  for (double a : args) s += "print('%.17e 0' % " + name + "(" + literal(a, false) + "))\n";
  return s;
}

// The routines of one language in one file, called by one driver.
struct Batch {
  // `declarations` is filled for Fortran functions only: the driver has IMPLICIT NONE, so the type
  // of each external function must be stated. They have to come before the first executable
  // statement, so they are kept apart from the calls.
  std::string routines, declarations, calls;
};

// Holds the working directory for tests that start compilers. The tests share it, so each uses its
// own file names in it.
class GeneratedCode : public ::testing::Test {
protected:
  // Runs once before the first test of the suite, which is why `dir` is static.
  static void SetUpTestSuite() { dir = ProgramRun::makeTempDir(); }
  static std::string dir;

  // The batch's output lines, compiled and run at once, or why there are none.
  std::vector<std::string> runBatch(Language lang, const Batch& b, std::string* failure) {
    // The compiler and the compiled program write to the same file, and each run truncates it.
    // Compiler messages must therefore be read before the program is started.
    const std::string out = dir + "/out.txt";
    int rc = 0;
    if (lang == C_LANG) {
      writeFile(dir + "/r.c", "#include <math.h>\n#include <stdio.h>\n" + b.routines +
                                  "\nint main(void) {\n" + b.calls + "  return 0;\n}\n");
      // -Werror makes a warning, such as an unused variable in a routine, fail the test. -lm comes
      // after the source because the linker resolves symbols in the order of its arguments.
      rc = run({"gcc", "-std=c99", "-Wall", "-Wextra", "-Werror", "-o", dir + "/r", dir + "/r.c", "-lm"}, out);
    } else if (lang == FORTRAN_LANG) {
      writeFile(dir + "/r.f", b.routines + "\n      PROGRAM DRIVER\n      IMPLICIT NONE\n" +
                                  "      DOUBLE PRECISION V\n      LOGICAL ERR\n" + b.declarations +
                                  b.calls + "      END\n");
      // -ffixed-form applies the column rules, so text past column 72 is cut off and usually
      // breaks the statement. The executable replaces the C one of the same name.
      rc = run({"gfortran", "-ffixed-form", "-fimplicit-none", "-Wall", "-Werror", "-o", dir + "/r", dir + "/r.f"}, out);
    }
    // Python has no compile step. On failure the result is empty, so the caller's comparison of
    // line counts fails and prints `failure`.
    if (lang != PYTHON_LANG && rc != 0) {
      *failure = "does not compile:\n" + readFile(out);
      return {};
    }
    if (lang == PYTHON_LANG) {
      writeFile(dir + "/r.py", b.routines + "\n" + b.calls);
      // "-W error" turns Python's warnings into exceptions, the counterpart of -Werror for the
      // compilers.
      rc = run({"python3", "-W", "error", dir + "/r.py"}, out);
    } else {
      rc = run({dir + "/r"}, out);
    }
    // Also covers a program ended by a signal, for which `run` gives -1. The end of the output is
    // kept because Python puts the exception on the last line of its traceback.
    if (rc != 0) {
      *failure = "does not run:\n" + GeneratedCodeRun::tail(readFile(out));
      return {};
    }
    return GeneratedCodeRun::linesOf(readFile(out));
  }
};
std::string GeneratedCode::dir;

// For each language the routines of all cases, in both forms and with both out-of-range choices,
// go into one program: 9 cases x 4 = 36 routines and 456 output lines. One compilation per
// language replaces 36. Line i of the output is matched with entry i of `lines`, so calls and
// expectations must be added in the same order.
TEST_F(GeneratedCode, RoutinesCompileRunAndAgreeWithTheEvaluator) {
  const struct { Language lang; int format; } languages[] = {
      {C_LANG, O::C_CPP_FORMAT}, {FORTRAN_LANG, O::FORTRAN_FORMAT}, {PYTHON_LANG, O::PYTHON_FORMAT}};
  for (const auto& l : languages) {
    // What each output line must say, and where it comes from.
    struct Line {
      Expected want;
      std::string where;
    };
    std::vector<Line> lines;
    Batch batch;
    // Numbers the routines so that their names differ within one program. It restarts for each
    // language, whose file is separate.
    int n = 0;
    for (const Case& c : CASES) {
      const std::vector<double> args = argumentsOf(c);
      for (bool function : {false, true}) {
        for (int outOfRange : {0, 1}) {
          DataSetOutputContext ctx = contextOf(c, l.format, function, outOfRange);
          const std::string name = "Alloy_7_k_" + std::to_string(n++);
          ctx.name = name.c_str();
          OutputProblem problem;
          const FXString code = CodeRoutineWriter::write(zonesOf(c), ctx, &problem);
          const std::string where = std::string(c.what) + " format " + std::to_string(l.format) +
                                    (function ? " function" : " subroutine") + " out-of-range " +
                                    std::to_string(outOfRange);
          ASSERT_EQ(problem.errorNumber, 0) << where;
          // Setting this environment variable prints every routine, to look at the generated text
          // without changing the test.
          if (std::getenv("VORU_SHOW_CODE")) std::printf("==== %s\n%s", where.c_str(), code.text());
          batch.routines += std::string(code.text()) + "\n";
          if (l.lang == C_LANG) batch.calls += cCalls(name, args, function);
          if (l.lang == PYTHON_LANG) batch.calls += pythonCalls(name, args);
          if (l.lang == FORTRAN_LANG) {
            batch.calls += fortranCalls(name, args, function);
            // The subroutine form needs no declaration, as CALL names no type.
            if (function) batch.declarations += "      DOUBLE PRECISION " + name + "\n";
          }
          for (double a : args) {
            char at[64];
            std::snprintf(at, sizeof at, " at %.17g\n", a);
            // The routine's text is stored with the place, so a wrong value is reported together
            // with the code that gave it.
            lines.push_back({expectedAt(c, ctx, a), where + at + code.text()});
          }
        }
      }
    }
    std::string failure;
    const std::vector<std::string> out = runBatch(l.lang, batch, &failure);
    // Must stop the test here: the loop below indexes `out` by the size of `lines`.
    ASSERT_EQ(out.size(), lines.size()) << failure;
    for (size_t i = 0; i < lines.size(); ++i) {
      double got = 0;
      char flag[8] = {};
      // %7s leaves room for the terminating zero in the 8 bytes of `flag`.
      ASSERT_EQ(std::sscanf(out[i].c_str(), "%lf %7s", &got, flag), 2) << out[i];
      const Expected& want = lines[i].want;
      // The allowed difference is relative, so it suits conductivities of a few units as well as
      // the undefined value 1e100.
      EXPECT_NEAR(got, want.value, 1e-9 * std::fabs(want.value)) << lines[i].where;
      // C prints the flag as an integer and Fortran's L1 as T or F.
      const bool error = flag[0] == '1' || flag[0] == 'T';
      const bool flagged = want.error && l.lang != PYTHON_LANG;
      EXPECT_EQ(error, flagged) << lines[i].where;
    }
  }
}

}  // namespace

namespace {

// Writes a case with the default texts and name. The problem report is dropped, so tests that
// check errors call the writer themselves.
FXString routine(const Case& c, int format, bool function, int outOfRange, bool singlePoint = false) {
  DataSetZones z = zonesOf(c);
  z.singlePoint = singlePoint;
  OutputProblem problem;
  return CodeRoutineWriter::write(z, contextOf(c, format, function, outOfRange), &problem);
}

// `find` gives -1 when the piece is absent, and 0 is a match at the start.
bool contains(const FXString& text, const char* piece) { return text.find(piece) >= 0; }

}  // namespace

// A Fortran text is upper case and ends before column 72 on every line,
// the comment lines and the unit notes included.
TEST(GeneratedCodeText, FortranTextIsUpperCaseBeforeColumn72) {
  // The two-zone case is used because its zone statement is long enough to need a continuation
  // line.
  const FXString f = routine(CASES[1], O::FORTRAN_FORMAT, false, 0);
  // `contains` counts the line breaks, so there is one section more than that; after a final line
  // break the last one is empty and passes both checks.
  const int lines = f.contains('\n') + 1;
  for (int i = 0; i < lines; ++i) {
    const FXString line = f.section('\n', i);
    EXPECT_STREQ(FoxCompat::upperAscii(line).text(), line.text());
    EXPECT_LE(line.length(), 72) << line.text();
  }
  EXPECT_TRUE(contains(f, "\nC MEASURED IN ARGON.\n"));
  EXPECT_TRUE(contains(f, "\nC DATA IS IN UNITS OF W/M-K\n"));
  EXPECT_TRUE(contains(f, "\n     &"));  // the long zone statement is continued
}

// A note of lower case, a micro sign and bytes that are no UTF-8, long
// enough to wrap: in Fortran every ASCII letter is upper case, the micro
// sign stays, the bytes are valid UTF-8 and no line passes column 72; the
// routine still compiles and gives the evaluator's value.
TEST_F(GeneratedCode, FortranNoteIsCleanedThenUpperCased) {
  DataSetOutputContext ctx = contextOf(CASES[1], O::FORTRAN_FORMAT, false, 0);
  ctx.note = "measured in argon at 20 \xc2\xb5m/s on a sample cut from the bar, bytes \xff\xfe caf\xc3 "
             "and \xe2\x82 here, viscosity in mPa-s";
  const FXString code = CodeRoutineWriter::write(zonesOf(CASES[1]), ctx, nullptr);
  EXPECT_TRUE(FoxCompat::isValidUtf8(code));
  EXPECT_GE(code.find("C MEASURED IN ARGON AT 20 \xc2\xb5M/S"), 0) << code.text();
  EXPECT_GE(code.find("\xef\xbf\xbd"), 0) << code.text();  // the bytes that are no character
  for (const std::string& line : GeneratedCodeRun::linesOf(code.text())) {
    // `size` counts bytes, so a micro sign counts as two. This is at least as strict as counting
    // characters.
    EXPECT_LE(line.size(), 72u) << line;
    for (char c : line) EXPECT_FALSE(c >= 'a' && c <= 'z') << line;
  }
  FormattedEquation eq;
  eq.setEquation(ctx.factor, CASES[1].property, O::FORTRAN_FORMAT, CASES[1].type, CASES[1].equations[0], false,
                 1.0);
  // 400 K lies in the first zone (300 to 500), so only the first equation is needed: 3.2 + 4 + 2 =
  // 9.2 before the unit factor.
  const double want = eq.value(400.0);
  // The driver follows the routine with nothing between, so this relies on the routine's text
  // ending in a line break. The call is in upper case like the routine, though Fortran ignores
  // case in names.
  writeFile(dir + "/n.f", std::string(code.text()) +
                              "      PROGRAM DRIVER\n      IMPLICIT NONE\n      DOUBLE PRECISION V\n"
                              "      LOGICAL ERR\n      CALL ALLOY_7_K_0(" + literal(400.0, true) + ", ERR, V)\n"
                              "      WRITE(*,'(ES26.17E3)') V\n      END\n");
  const std::string out = dir + "/n.txt";
  ASSERT_EQ(run({"gfortran", "-ffixed-form", "-fimplicit-none", "-Wall", "-Werror", "-o", dir + "/nf", dir + "/n.f"},
                out),
            0)
      << readFile(out) << code.text();
  ASSERT_EQ(run({dir + "/nf"}, out), 0);
  EXPECT_NEAR(std::stod(readFile(out)), want, 1e-9 * want) << code.text();
}

TEST(GeneratedCodeText, CSharpFunctionClosesItsChainAndCallsMath) {
  // The Celsius case shows the conversion: the parameter is `tt`, and the local `t` holds the
  // kelvin value that the equation uses.
  const FXString nearest = routine(CASES[2], O::C_SHARP_FORMAT, true, 1);
  EXPECT_TRUE(contains(nearest, "    } else {\n        return "));
  EXPECT_TRUE(contains(nearest, "Math.Exp("));
  EXPECT_TRUE(contains(nearest, "    double t;\n"));
  EXPECT_TRUE(contains(nearest, "    t = tt;\n    // convert t from deg. C to deg. K\n"));
  const FXString subroutine = routine(CASES[1], O::C_SHARP_FORMAT, false, 0);
  EXPECT_TRUE(contains(subroutine, "void Alloy_7_k_0(double t, ref bool error, ref double value)"));
  EXPECT_TRUE(contains(subroutine, "error = true;"));
  EXPECT_FALSE(contains(subroutine, "Math."));  // type 0 of a plain property
}

TEST(GeneratedCodeText, SinglePointRoutineHasNoArgumentAndNoTest) {
  // A copy, since the shared case must keep its equation. The bounds stay in place, so the missing
  // range test must come from the single-point setting and not from missing bounds.
  Case c = CASES[0];
  c.equations = {"4.2E+01"};
  const FXString cpp = routine(c, O::C_CPP_FORMAT, true, 0, true);
  EXPECT_TRUE(contains(cpp, "double Alloy_7_k_0()\n{\n"));
  EXPECT_FALSE(contains(cpp, "if("));
  const FXString fortran = routine(c, O::FORTRAN_FORMAT, false, 0, true);
  // The result is the only parameter: with no argument there is no range to leave, so the error
  // flag is gone too.
  EXPECT_TRUE(contains(fortran, "SUBROUTINE ALLOY_7_K_0(RESULT)"));
  EXPECT_TRUE(contains(fortran, "DOUBLE PRECISION RESULT"));
  EXPECT_FALSE(contains(fortran, "IF("));
}

TEST(GeneratedCodeText, AnEquationThatCannotBePrintedGivesTheErrorAlone) {
  const Case& c = CASES[1];
  // Each pair is an output format and the error number the writer must report for it. A change of
  // either numbering has to be repeated here.
  const int numbers[][2] = {{O::C_CPP_FORMAT, 6}, {O::FORTRAN_FORMAT, 8}, {O::C_SHARP_FORMAT, 9},
                            {O::PYTHON_FORMAT, 10}};
  for (const auto& n : numbers) {
    DataSetOutputContext ctx = contextOf(c, n[0], true, 0);
    ctx.factor = 0.0;  // an unusable unit factor: the printer reports its error marker
    OutputProblem problem;
    const FXString out = CodeRoutineWriter::write(zonesOf(c), ctx, &problem);
    // The whole output must be the marker, so no half-written routine is left around it.
    EXPECT_STREQ(out.text(), "VORU_ERROR");
    EXPECT_EQ(problem.errorNumber, n[1]);
    EXPECT_STREQ(problem.title.text(), "Equation error");
    EXPECT_TRUE(contains(problem.detail, "Equation error:  VORU_ERROR"));
  }
}

TEST_F(GeneratedCode, GroupedLarsonMillerRoutinesTakeTemperatureAndTime) {
  const Case& c = CASES[7];
  // Guards the index: if the cases are reordered, the test stops here and does not try a
  // two-argument call on another equation type.
  ASSERT_EQ(c.type, E::LMP);
  const double t = 773.15, timeH = 1000.0;
  // 773.15 x (20 + 3) / 1000 = 17.78245, which lies inside the bounds 15 to 25, so the zone
  // equation applies and no out-of-range value can come into play.
  const double lmp = t * (20.0 + std::log10(timeH)) / 1000.0;  // 17.78245
  FormattedEquation eq;
  eq.setEquation(contextOf(c, O::C_CPP_FORMAT, true, 0).factor, c.property, O::C_CPP_FORMAT, c.type,
                 c.equations[0], false, 1.0);
  const double want = eq.value(lmp);
  for (bool function : {false, true}) {
    DataSetOutputContext ctx = contextOf(c, O::C_CPP_FORMAT, function, 0);
    // Makes the routine take temperature and time and form the parameter itself; with the setting
    // left alone it takes the parameter as its one argument.
    ctx.output.lmpGroupArgumentType = 1;
    const FXString code = CodeRoutineWriter::write(zonesOf(c), ctx, nullptr);
    std::string program = "#include <math.h>\n#include <stdio.h>\n" + std::string(code.text()) +
                          "int main(void) {\n";
    program += function ? "  printf(\"%.17e\\n\", Alloy_7_k_0(773.15, 1000.0));\n"
                        : "  int e = 0; double v = 0; Alloy_7_k_0(773.15, 1000.0, &e, &v);\n"
                          "  printf(\"%.17e\\n\", v);\n";
    program += "  return 0;\n}\n";
    writeFile(dir + "/g.c", program);
    const std::string out = dir + "/g.txt";
    ASSERT_EQ(run({"gcc", "-std=c99", "-Wall", "-Werror", "-o", dir + "/g", dir + "/g.c", "-lm"}, out), 0)
        << readFile(out) << code.text();
    ASSERT_EQ(run({dir + "/g"}, out), 0);
    EXPECT_NEAR(std::stod(readFile(out)), want, 1e-9 * want) << code.text();
  }
  DataSetOutputContext f = contextOf(c, O::FORTRAN_FORMAT, false, 0);
  f.output.lmpGroupArgumentType = 1;
  const FXString fortran = CodeRoutineWriter::write(zonesOf(c), f, nullptr);
  writeFile(dir + "/g.f", std::string(fortran.text()) +
                              "      PROGRAM DRIVER\n      IMPLICIT NONE\n      DOUBLE PRECISION V\n"
                              "      LOGICAL ERR\n      CALL ALLOY_7_K_0(773.15D0, 1000.0D0, ERR, V)\n"
                              "      WRITE(*,'(ES26.17E3)') V\n      END\n");
  ASSERT_EQ(run({"gfortran", "-ffixed-form", "-fimplicit-none", "-Wall", "-Werror", "-o", dir + "/gf", dir + "/g.f"},
                dir + "/g.txt"),
            0)
      << readFile(dir + "/g.txt") << fortran.text();
  ASSERT_EQ(run({dir + "/gf"}, dir + "/g.txt"), 0);
  EXPECT_NEAR(std::stod(readFile(dir + "/g.txt")), want, 1e-9 * want) << fortran.text();
  // The same temperature and time are given to C, Fortran and Python, and each must match the one
  // `want`.
  DataSetOutputContext py = contextOf(c, O::PYTHON_FORMAT, true, 0);
  py.output.lmpGroupArgumentType = 1;
  const FXString python = CodeRoutineWriter::write(zonesOf(c), py, nullptr);
  writeFile(dir + "/g.py", std::string(python.text()) + "\nprint('%.17e' % Alloy_7_k_0(773.15, 1000.0))\n");
  ASSERT_EQ(run({"python3", dir + "/g.py"}, dir + "/g.txt"), 0) << readFile(dir + "/g.txt");
  EXPECT_NEAR(std::stod(readFile(dir + "/g.txt")), want, 1e-9 * want) << python.text();
}

namespace {

// Texts a user material (or an edited database file) can hold in its
// reference, note and user fields, each trying another way out of a comment.
const char* const HOSTILE_TEXTS[] = {
    "a */ *value = -1.0; return; /* rest",
    "a */ return -1.0; /* rest",
    "first line\n    *value = -1.0; return;\nlast line",
    "first line\r\n\treturn -1.0\r\n      RESULT = -1.0D0\n      RETURN",
    "a carriage return alone\r\treturn -1.0",
    "ends in a backslash \\",
    "ends in a trigraph ?\?/",
    "a /* nested opener and a // line comment",
    "bytes that are no UTF-8: \xff\xfe caf\xc3 and \xe2\x82",
    "tab\tform feed\fvertical tab\vbell\x07 escape\x1b delete\x7f",
    "C# line ends: next line\xc2\x85 line separator\xe2\x80\xa8 paragraph\xe2\x80\xa9 value = -1.0;",
    "bidirectional controls: \xe2\x80\xae reversed \xe2\x81\xa6 isolate",
    "Caf\xc3\xa9 \xc3\x9f \xc2\xb5m: only its ASCII letters change case",
};

// 0 gives a text with no blank to break at, so wrapping has to cut inside the word. Any other
// value repeats an 11-byte piece until 2000 bytes are reached: 182 x 11 = 2002. Its two-byte
// letters show whether a cut splits a character.
std::string longTexts(int i) {
  if (i == 0) return std::string(2000, 'x');
  std::string s;
  while (s.size() < 2000) s += "word \xc3\xa9t\xc3\xa9 ";
  return s;
}

// The hostile texts, and two of 2,000 characters (one without a blank).
std::vector<std::string> hostileTexts() {
  // The fixed texts keep their positions at the front, because the Fortran check below refers to
  // one of them by its index, 12. The long ones follow as 13 and 14.
  std::vector<std::string> texts(std::begin(HOSTILE_TEXTS), std::end(HOSTILE_TEXTS));
  texts.push_back(longTexts(0));
  texts.push_back(longTexts(1));
  return texts;
}

struct CommentChoice {
  int format;
  int symbol;  // c_cpp_comment_symbol or fortran_comment_symbol
};

// Puts the same text into reference, note and user fields, since each reaches the comments by its
// own field. The user fields get it twice with line ends, to cover more than one entry.
FXString hostileRoutine(const std::string& text, const CommentChoice& choice, const std::string& name) {
  DataSetOutputContext ctx = contextOf(CASES[1], choice.format, false, 0);
  ctx.name = name.c_str();
  ctx.reference = text.c_str();
  ctx.note = text.c_str();
  ctx.userFields = (text + "\n" + text + "\n").c_str();
  // Both options get the number, so callers need not know which one the chosen format reads.
  ctx.output.c_cpp_comment_symbol = choice.symbol;
  ctx.output.fortran_comment_symbol = choice.symbol;
  return CodeRoutineWriter::write(zonesOf(CASES[1]), ctx, nullptr);
}

}  // namespace

// Fifteen texts with eight comment styles are written around the same two-zone routine. A text
// that leaves its comment either breaks the compilation or changes the result, for instance to -1,
// so agreement with the one value `want` shows it stayed inside. C# is checked as text by
// `csharpProblem`.
TEST_F(GeneratedCode, OutsideTextsStayInsideTheirComments) {
  const std::vector<std::string> texts = hostileTexts();
  const CommentChoice choices[] = {{O::C_CPP_FORMAT, 0}, {O::C_CPP_FORMAT, 1},
                                   {O::FORTRAN_FORMAT, 0}, {O::FORTRAN_FORMAT, 1},
                                   {O::FORTRAN_FORMAT, 2}, {O::PYTHON_FORMAT, 0},
                                   {O::C_SHARP_FORMAT, 0}, {O::C_SHARP_FORMAT, 1}};
  const double at = 400.0;  // kelvin, in the first zone
  FormattedEquation eq;
  eq.setEquation(contextOf(CASES[1], O::C_CPP_FORMAT, false, 0).factor, CASES[1].property,
                 O::C_CPP_FORMAT, CASES[1].type, CASES[1].equations[0], false, 1.0);
  const double want = eq.value(at);
  std::string c = "#include <math.h>\n#include <stdio.h>\n", cMain = "int main(void) {\n";
  std::string fortran, fortranCalls, python, pythonCalls;
  // Counts for C, Fortran and Python, in this order: 15 texts with 2, 3 and 1 styles should give
  // 30, 45 and 15 output lines.
  int routines[3] = {0, 0, 0};
  for (size_t t = 0; t < texts.size(); ++t) {
    for (const CommentChoice& choice : choices) {
      // Text, format and symbol together make the name unique, so the routines of one language can
      // share a file.
      const std::string name = "note_" + std::to_string(t) + "_" + std::to_string(choice.format) +
                               "_" + std::to_string(choice.symbol);
      const FXString code = hostileRoutine(texts[t], choice, name);
      const std::string where = "text " + std::to_string(t) + ", format " +
                                std::to_string(choice.format) + ", comment symbol " +
                                std::to_string(choice.symbol) + ":\n" + code.text();
      EXPECT_TRUE(FoxCompat::isValidUtf8(code)) << where;
      switch (choice.format) {
        case O::C_CPP_FORMAT:
          c += std::string(code.text()) + "\n";
          cMain += "  { int e = 0; double v = 0; " + name + "(" + literal(at, false) +
                   ", &e, &v); printf(\"%.17e\\n\", v); }\n";
          ++routines[0];
          break;
        case O::FORTRAN_FORMAT:
          for (const std::string& line : GeneratedCodeRun::linesOf(code.text()))
            EXPECT_LE(line.size(), 72u) << line << "\n" << where;
          // Only the ASCII letters of a comment change case.
          EXPECT_STREQ(FoxCompat::upperAscii(code).text(), code.text()) << where;
          // The index of the text with accented letters in `HOSTILE_TEXTS`. Bytes of non-ASCII
          // letters must come through unchanged while the ASCII letters around them become upper
          // case.
          if (t == 12) {
            EXPECT_GE(code.find("CAF\xc3\xa9 \xc3\x9f \xc2\xb5M: ONLY ITS ASCII LETTERS CHANGE CASE"), 0) << where;
          }
          fortran += std::string(code.text()) + "\n";
          fortranCalls += "      CALL " + name + "(" + literal(at, true) + ",\n     & ERR, V)\n" +
                          "      WRITE(*,'(ES26.17E3)') V\n";
          ++routines[1];
          break;
        case O::PYTHON_FORMAT:
          python += std::string(code.text()) + "\n";
          pythonCalls += "print('%.17e' % " + name + "(" + literal(at, false) + "))\n";
          ++routines[2];
          break;
        // Only the C# choices get here, as the other formats have their own cases above.
        default: {
          const std::string problem = GeneratedCodeRun::csharpProblem(code.text(), name);
          EXPECT_TRUE(problem.empty()) << problem << "\n" << where;
        }
      }
    }
  }
  // A failed ASSERT inside the lambda leaves only the lambda, so the remaining languages are still
  // checked. The count is compared first because a routine that ended the program early would
  // leave fewer lines, each of them possibly right.
  auto agree = [&](const std::string& output, int count, const char* language) {
    const std::vector<std::string> lines = GeneratedCodeRun::linesOf(output);
    ASSERT_EQ((int)lines.size(), count) << language << "\n" << output.substr(0, 3000);
    for (const std::string& line : lines) EXPECT_NEAR(std::stod(line), want, 1e-9 * want) << language;
  };
  const std::string out = dir + "/notes.txt";
  writeFile(dir + "/notes.c", c + cMain + "  return 0;\n}\n");
  ASSERT_EQ(run({"gcc", "-std=c99", "-Wall", "-Wextra", "-Werror", "-o", dir + "/notes", dir + "/notes.c"}, out), 0)
      << readFile(out).substr(0, 3000);
  // The same file must also pass as C++. Only the syntax is checked, and the program run below is
  // the one built by gcc.
  ASSERT_EQ(run({"g++", "-x", "c++", "-Wall", "-Wextra", "-Werror", "-fsyntax-only", dir + "/notes.c"}, out), 0)
      << readFile(out).substr(0, 3000);
  ASSERT_EQ(run({dir + "/notes"}, out), 0);
  agree(readFile(out), routines[0], "C");
  writeFile(dir + "/notes.f", fortran + "      PROGRAM DRIVER\n      IMPLICIT NONE\n" +
                                  "      DOUBLE PRECISION V\n      LOGICAL ERR\n" + fortranCalls +
                                  "      END\n");
  ASSERT_EQ(run({"gfortran", "-ffixed-form", "-fimplicit-none", "-Wall", "-Werror", "-o", dir + "/notesf", dir + "/notes.f"}, out), 0)
      << readFile(out).substr(0, 3000);
  ASSERT_EQ(run({dir + "/notesf"}, out), 0);
  agree(readFile(out), routines[1], "Fortran");
  writeFile(dir + "/notes.py", python + pythonCalls);
  ASSERT_EQ(run({"python3", "-W", "error", dir + "/notes.py"}, out), 0) << readFile(out).substr(0, 3000);
  agree(readFile(out), routines[2], "Python");
}

// An end where the equation gives no finite number (ln x at 0), and an
// undefined value that is none, still give routines and formulas that
// hold only numbers: the undefined value in their place.
TEST(GeneratedCodeText, NoOutputHoldsAValueThatIsNoNumber) {
  // Below the range the nearest end is 0, where ln x is minus infinity. That is a value which
  // cannot be written as a literal, so the undefined value must appear in its place.
  const Case atZero = {"ln x from 0", THERMAL_CONDUCTIVITY, E::POLYNOMINAL_FIT_OF_LN_X, U::KELVIN,
                       {0, 800}, {"2.5E+00x + 1.0E+00"}};
  const std::regex noNumber("\\b(inf|nan|infinity)\\b", std::regex::icase);
  for (int format : {O::C_CPP_FORMAT, O::FORTRAN_FORMAT, O::C_SHARP_FORMAT, O::PYTHON_FORMAT}) {
    for (bool function : {false, true}) {
      // Out-of-range choice 1 makes the writer work out the values at both ends, which is where
      // the infinity would arise.
      const std::string code = routine(atZero, format, function, 1).text();
      EXPECT_FALSE(std::regex_search(code, noNumber)) << code;
      EXPECT_NE(code.find(format == O::FORTRAN_FORMAT ? "1.000000D+100" : "1.000000e+100"),
                std::string::npos)
          << code;
      DataSetOutputContext ctx = contextOf(CASES[1], format, function, 0);
      // HUGE_VAL is infinity, so here the replacement value itself is unusable, while the
      // equations of this case are finite throughout the range.
      ctx.output.undefinedValue = HUGE_VAL;
      const std::string undefined = CodeRoutineWriter::write(zonesOf(CASES[1]), ctx, nullptr).text();
      EXPECT_FALSE(std::regex_search(undefined, noNumber)) << undefined;
    }
  }
  DataSetOutputContext ctx = contextOf(atZero, O::EXCEL_FORMAT, true, 1);
  // With NA() switched off the formula has to hold the undefined value as a number, which the
  // search below then looks for.
  ctx.output.useNAForExcelOutOfRangeValue = false;
  const std::string formula =
      SpreadsheetFormulaWriter::write(zonesOf(atZero), ctx, ExcelOptions(), nullptr).text();
  EXPECT_FALSE(std::regex_search(formula, noNumber)) << formula;
  EXPECT_NE(formula.find("1.000000E+100"), std::string::npos) << formula;
}

// A Fortran function of a 63-character name: every line, comments too, ends
// before column 72, and the declaration it asks the caller to uncomment
// compiles in the caller once its comment openers are taken away.
TEST_F(GeneratedCode, FortranDeclarationToUncommentCompilesInTheCaller) {
  DataSetOutputContext ctx = contextOf(CASES[7], O::FORTRAN_FORMAT, true, 0);
  // The pieces make 40 + 32 = 72 characters, cut to 63, the longest name standard Fortran allows.
  // This is the tightest case for the column limit.
  ctx.name = FXString('L', 40) + "_ong_name_of_sixty_three_chars_0";
  ctx.name.trunc(63);
  const FXString code = CodeRoutineWriter::write(zonesOf(CASES[7]), ctx, nullptr);
  // The commented declaration and its commented continuation lines.
  std::string declaration;
  for (const std::string& line : GeneratedCodeRun::linesOf(code.text())) {
    EXPECT_LE(line.size(), 72u) << line << "\n" << code.text();
    const bool opens = line.rfind("C       DOUBLE PRECISION ", 0) == 0;
    // Continuation lines count only once the declaration has begun, so a wrapped comment earlier
    // in the text is not taken for part of it.
    const bool continues = !declaration.empty() && line.rfind("C      &", 0) == 0;
    // Dropping "C " moves the rest two columns left: DOUBLE lands in column 7 and the "&" in
    // column 6, just where fixed form wants them.
    if (opens || continues) declaration += line.substr(2) + "\n";
  }
  ASSERT_FALSE(declaration.empty()) << code.text();
  // The driver has IMPLICIT NONE, so the call compiles only if the extracted declaration gives the
  // name its type. The name has a continuation line to itself: 6 columns, 63 characters and the
  // bracket end in column 70.
  writeFile(dir + "/decl.f", std::string(code.text()) + "\n      PROGRAM DRIVER\n      IMPLICIT NONE\n" +
                                 declaration + "      WRITE(*,'(ES26.17E3)')\n     &" + ctx.name.text() +
                                 "(\n     &2.0D1)\n      END\n");
  const std::string out = dir + "/decl.txt";
  ASSERT_EQ(run({"gfortran", "-ffixed-form", "-fimplicit-none", "-Wall", "-Werror", "-o", dir + "/decl",
                 dir + "/decl.f"},
                out),
            0)
      << readFile(out) << code.text() << declaration;
}
