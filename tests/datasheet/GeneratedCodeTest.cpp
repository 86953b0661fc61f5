// Generated program code is real code: the C, Fortran and Python routines
// of data sets of several equation types are compiled or run, and their
// values at in-range, break-point and out-of-range arguments must agree
// with the program's own evaluator; the error flag is set only outside
// the range, only in the subroutine form and only for the undefined value.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/FormattedEquation.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/CodeRoutineWriter.h"
#include "support/ProgramRunSupport.h"

extern char** environ;

namespace {

using E = EquationTypeEnums;
using O = UserOptionsEnums;
using U = UnitsNamesEnums;

constexpr int THERMAL_CONDUCTIVITY = 1;  // x is temperature
constexpr int STRESS_RUPTURE = 22;       // x is time; Larson-Miller sets
constexpr double UNDEFINED = 1e100;

struct Case {
  const char* what;
  int property;
  E::EquationFitTypes type;
  int unit;
  std::vector<double> bounds;
  std::vector<const char*> equations;
};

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
};

enum Language { C_LANG, FORTRAN_LANG, PYTHON_LANG };

DataSetZones zonesOf(const Case& c) {
  DataSetZones z;
  z.count = (int)c.equations.size();
  z.type = c.type;
  for (int k = 0; k < z.count; ++k) z.equations[k] = c.equations[k];
  for (int k = 0; k <= z.count; ++k) z.bounds[k] = c.bounds[k];
  z.lmpConstant = 20.0;
  return z;
}

DataSetOutputContext contextOf(const Case& c, int format, bool function, int outOfRange) {
  DataSetOutputContext ctx;
  ctx.property = c.property;
  ctx.outputFormat = format;
  ctx.temperatureUnit = c.unit;
  ctx.unitNote = "data is in units of W/m-K";
  ctx.name = "Alloy_7_k_0";
  ctx.reference = "A. Author, A long title of a handbook on the thermal properties of alloys, "
                  "Some Press (1999) p. 123";
  ctx.note = "Measured in argon.";
  ctx.userFields = "Supplier: anyone\n";
  ctx.output.function_or_subroutine = function ? 0 : 1;
  ctx.output.outOfRangeValueType = outOfRange;
  ctx.output.undefinedValue = UNDEFINED;
  return ctx;
}

// The argument in kelvin, by the very expressions the routines use.
double toKelvin(int unit, double t) {
  switch (unit) {
    case U::CELSIUS: return t + 273.15;
    case U::RANKINE: return t / 1.8;
    case U::FAHRENHEIT: return ((t - 32.0) / 1.8 + 273.15);
    default: return t;
  }
}
double fromKelvin(int unit, double k) {
  switch (unit) {
    case U::CELSIUS: return k - 273.15;
    case U::RANKINE: return k * 1.8;
    case U::FAHRENHEIT: return (k - 273.15) * 1.8 + 32.0;
    default: return k;
  }
}

bool temperatureArgument(const Case& c) { return c.property == THERMAL_CONDUCTIVITY; }

// Arguments in the user's unit: the ends, the break points, the middle of
// every zone, and beyond both ends.
std::vector<double> argumentsOf(const Case& c) {
  std::vector<double> k;
  const double span = c.bounds.back() - c.bounds.front();
  k.push_back(c.bounds.front() - 0.2 * span);
  for (size_t i = 0; i < c.bounds.size(); ++i) {
    k.push_back(c.bounds[i]);
    if (i + 1 < c.bounds.size()) k.push_back(0.5 * (c.bounds[i] + c.bounds[i + 1]));
  }
  k.push_back(c.bounds.back() + 0.2 * span);
  if (!temperatureArgument(c)) return k;
  std::vector<double> user;
  for (double x : k) user.push_back(fromKelvin(c.unit, x));
  return user;
}

struct Expected {
  double value;
  bool error;
};

// The evaluator, with the zone the chain picks: a zone holds its lower
// bound, the last one its upper bound as well.
Expected expectedAt(const Case& c, const DataSetOutputContext& ctx, double arg) {
  const double x = temperatureArgument(c) ? toKelvin(c.unit, arg) : arg;
  const DataSetZones z = zonesOf(c);
  auto value = [&](int zone, double at) {
    FormattedEquation eq;
    eq.setEquation(1.0, c.property, ctx.outputFormat, c.type, z.equations[zone], false, 1.0);
    return eq.value(at);
  };
  for (int k = 0; k < z.count; ++k) {
    const bool last = k == z.count - 1;
    if (x >= z.bounds[k] && (x < z.bounds[k + 1] || (last && x <= z.bounds[k + 1])))
      return {value(k, x), false};
  }
  if (ctx.output.outOfRangeValueType == 0)
    return {UNDEFINED, ctx.output.function_or_subroutine != 0};
  return x < z.low() ? Expected{value(0, z.low()), false}
                     : Expected{value(z.count - 1, z.high()), false};
}

// Runs a program without a shell; its standard output and error go to
// `output`.  Returns the exit code.
int run(const std::vector<std::string>& argv, const std::string& output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  const int started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

std::string literal(double x, bool fortran) {
  char b[64];
  std::snprintf(b, sizeof b, "%.17e", x);
  std::string s = b;
  if (fortran) s[s.find('e')] = 'D';
  return s;
}

std::string cDriver(const std::string& code, const std::vector<double>& args, bool function) {
  std::string s = "#include <math.h>\n#include <stdio.h>\n" + code + "\nint main(void) {\n";
  for (double a : args) {
    if (function) {
      s += "  printf(\"%.17e 0\\n\", Alloy_7_k_0(" + literal(a, false) + "));\n";
    } else {
      s += "  { int e = 7; double v = 0; Alloy_7_k_0(" + literal(a, false) +
           ", &e, &v); printf(\"%.17e %d\\n\", v, e); }\n";
    }
  }
  return s + "  return 0;\n}\n";
}

std::string fortranDriver(const std::string& code, const std::vector<double>& args, bool function) {
  std::string s = code + "\n      PROGRAM DRIVER\n      IMPLICIT NONE\n      DOUBLE PRECISION V\n"
                         "      LOGICAL ERR\n";
  if (function) s += "      DOUBLE PRECISION ALLOY_7_K_0\n";
  for (double a : args) {
    if (function) {
      s += "      V = ALLOY_7_K_0(" + literal(a, true) + ")\n      ERR = .FALSE.\n";
    } else {
      s += "      CALL ALLOY_7_K_0(" + literal(a, true) + ",\n     &  ERR, V)\n";
    }
    s += "      WRITE(*,'(ES26.17E3,1X,L1)') V, ERR\n";
  }
  return s + "      END\n";
}

std::string pythonDriver(const std::string& code, const std::vector<double>& args) {
  std::string s = code + "\n";
  for (double a : args) s += "print('%.17e 0' % Alloy_7_k_0(" + literal(a, false) + "))\n";
  return s;
}

class GeneratedCode : public ::testing::Test {
protected:
  static void SetUpTestSuite() { dir = ProgramRun::makeTempDir(); }
  static std::string dir;

  // The routine's output lines for the arguments, or why there are none.
  std::vector<std::string> runRoutine(Language lang, const std::string& code,
                                      const std::vector<double>& args, bool function,
                                      std::string* failure) {
    const std::string out = dir + "/out.txt";
    int rc = 0;
    if (lang == C_LANG) {
      writeFile(dir + "/r.c", cDriver(code, args, function));
      rc = run({"gcc", "-std=c99", "-Wall", "-Werror", "-o", dir + "/r", dir + "/r.c", "-lm"}, out);
    } else if (lang == FORTRAN_LANG) {
      writeFile(dir + "/r.f", fortranDriver(code, args, function));
      rc = run({"gfortran", "-ffixed-form", "-fimplicit-none", "-Werror=line-truncation", "-o",
                dir + "/r", dir + "/r.f"},
               out);
    }
    if (lang != PYTHON_LANG && rc != 0) {
      *failure = "does not compile:\n" + readFile(out);
      return {};
    }
    if (lang == PYTHON_LANG) {
      writeFile(dir + "/r.py", pythonDriver(code, args));
      rc = run({"python3", dir + "/r.py"}, out);
    } else {
      rc = run({dir + "/r"}, out);
    }
    if (rc != 0) {
      *failure = "does not run:\n" + readFile(out);
      return {};
    }
    std::vector<std::string> lines;
    std::istringstream in(readFile(out));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};
std::string GeneratedCode::dir;

TEST_F(GeneratedCode, RoutinesCompileRunAndAgreeWithTheEvaluator) {
  const struct { Language lang; int format; } languages[] = {
      {C_LANG, O::C_CPP_FORMAT}, {FORTRAN_LANG, O::FORTRAN_FORMAT}, {PYTHON_LANG, O::PYTHON_FORMAT}};
  for (const Case& c : CASES) {
    const std::vector<double> args = argumentsOf(c);
    for (const auto& l : languages) {
      for (bool function : {false, true}) {
        for (int outOfRange : {0, 1}) {
          const DataSetOutputContext ctx = contextOf(c, l.format, function, outOfRange);
          OutputProblem problem;
          const FXString code = CodeRoutineWriter::write(zonesOf(c), ctx, &problem);
          const std::string where = std::string(c.what) + " format " + std::to_string(l.format) +
                                    (function ? " function" : " subroutine") + " out-of-range " +
                                    std::to_string(outOfRange);
          ASSERT_EQ(problem.errorNumber, 0) << where;
          if (std::getenv("VORU_SHOW_CODE")) std::printf("==== %s\n%s", where.c_str(), code.text());
          std::string failure;
          const std::vector<std::string> lines =
              runRoutine(l.lang, code.text(), args, function, &failure);
          ASSERT_EQ(lines.size(), args.size()) << where << "\n" << failure << "\n" << code.text();
          for (size_t i = 0; i < args.size(); ++i) {
            double got = 0;
            char flag[8] = {};
            ASSERT_EQ(std::sscanf(lines[i].c_str(), "%lf %7s", &got, flag), 2) << lines[i];
            const Expected want = expectedAt(c, ctx, args[i]);
            EXPECT_NEAR(got, want.value, 1e-9 * std::fabs(want.value))
                << where << " at " << args[i] << "\n" << code.text();
            const bool error = flag[0] == '1' || flag[0] == 'T';
            const bool flagged = want.error && l.lang != PYTHON_LANG;
            EXPECT_EQ(error, flagged) << where << " at " << args[i];
          }
        }
      }
    }
  }
}

}  // namespace

namespace {

FXString routine(const Case& c, int format, bool function, int outOfRange, bool singlePoint = false) {
  DataSetZones z = zonesOf(c);
  z.singlePoint = singlePoint;
  OutputProblem problem;
  return CodeRoutineWriter::write(z, contextOf(c, format, function, outOfRange), &problem);
}

bool contains(const FXString& text, const char* piece) { return text.find(piece) >= 0; }

}  // namespace

TEST(GeneratedCodeText, FortranIsUpperCaseWithStatementsBeforeColumn72) {
  const FXString f = routine(CASES[1], O::FORTRAN_FORMAT, false, 0);
  EXPECT_STREQ(FXString(f).upper().text(), f.text());
  const int lines = f.contains('\n') + 1;
  for (int i = 0; i < lines; ++i) {
    const FXString line = f.section('\n', i);
    if (!line.empty() && line[0] != 'C') {
      EXPECT_LE(line.length(), 72) << line.text();
    }
  }
  EXPECT_TRUE(contains(f, "\n     &"));  // the long zone statement is continued
}

TEST(GeneratedCodeText, CSharpFunctionClosesItsChainAndCallsMath) {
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
  Case c = CASES[0];
  c.equations = {"4.2E+01"};
  const FXString cpp = routine(c, O::C_CPP_FORMAT, true, 0, true);
  EXPECT_TRUE(contains(cpp, "double Alloy_7_k_0()\n{\n"));
  EXPECT_FALSE(contains(cpp, "if("));
  const FXString fortran = routine(c, O::FORTRAN_FORMAT, false, 0, true);
  EXPECT_TRUE(contains(fortran, "SUBROUTINE ALLOY_7_K_0(RESULT)"));
  EXPECT_TRUE(contains(fortran, "DOUBLE PRECISION RESULT"));
  EXPECT_FALSE(contains(fortran, "IF("));
}

TEST(GeneratedCodeText, AnEquationThatCannotBePrintedGivesTheErrorAlone) {
  const Case& c = CASES[1];
  const int numbers[][2] = {{O::C_CPP_FORMAT, 6}, {O::FORTRAN_FORMAT, 8}, {O::C_SHARP_FORMAT, 9},
                            {O::PYTHON_FORMAT, 10}};
  for (const auto& n : numbers) {
    DataSetOutputContext ctx = contextOf(c, n[0], true, 0);
    ctx.factor = 0.0;  // an unusable unit factor: the printer reports its error marker
    OutputProblem problem;
    const FXString out = CodeRoutineWriter::write(zonesOf(c), ctx, &problem);
    EXPECT_STREQ(out.text(), "VORU_ERROR");
    EXPECT_EQ(problem.errorNumber, n[1]);
    EXPECT_STREQ(problem.title.text(), "Equation error");
    EXPECT_TRUE(contains(problem.detail, "Equation error:  VORU_ERROR"));
  }
}

TEST_F(GeneratedCode, GroupedLarsonMillerRoutinesTakeTemperatureAndTime) {
  const Case& c = CASES[7];
  ASSERT_EQ(c.type, E::LMP);
  const double t = 773.15, timeH = 1000.0;
  const double lmp = t * (20.0 + std::log10(timeH)) / 1000.0;  // 17.78245
  FormattedEquation eq;
  eq.setEquation(1.0, c.property, O::C_CPP_FORMAT, c.type, c.equations[0], false, 1.0);
  const double want = eq.value(lmp);
  for (bool function : {false, true}) {
    DataSetOutputContext ctx = contextOf(c, O::C_CPP_FORMAT, function, 0);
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
  ASSERT_EQ(run({"gfortran", "-ffixed-form", "-fimplicit-none", "-o", dir + "/gf", dir + "/g.f"},
                dir + "/g.txt"),
            0)
      << readFile(dir + "/g.txt") << fortran.text();
  ASSERT_EQ(run({dir + "/gf"}, dir + "/g.txt"), 0);
  EXPECT_NEAR(std::stod(readFile(dir + "/g.txt")), want, 1e-9 * want) << fortran.text();
  DataSetOutputContext py = contextOf(c, O::PYTHON_FORMAT, true, 0);
  py.output.lmpGroupArgumentType = 1;
  const FXString python = CodeRoutineWriter::write(zonesOf(c), py, nullptr);
  writeFile(dir + "/g.py", std::string(python.text()) + "\nprint('%.17e' % Alloy_7_k_0(773.15, 1000.0))\n");
  ASSERT_EQ(run({"python3", dir + "/g.py"}, dir + "/g.txt"), 0) << readFile(dir + "/g.txt");
  EXPECT_NEAR(std::stod(readFile(dir + "/g.txt")), want, 1e-9 * want) << python.text();
}
