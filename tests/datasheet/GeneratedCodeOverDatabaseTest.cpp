// Routines of real data sets, one for every equation type and kind of x
// the database holds (single points too), in all four languages, both
// routine forms and both kinds of out-of-range value, with the units,
// temperature units, name orders and comment symbols varied from set to
// set.  Every C routine is compiled as C and as C++, every Fortran routine
// by gfortran, every Python routine is run, all with warnings as errors,
// and each must give the numeric engine's value at both ends, at every
// break point and just either side of it, in every zone's middle and
// outside the range.  C# is checked as text (no compiler here).
//
// The bound: a value agrees to 1e-9 (relative), or else within the slack
// of its point, what the 12-decimal coefficients the routine writes can
// cost there (printingSlack): where the terms nearly cancel, the printed
// digits cannot give 1e-9.  The points that pass only by the slack are
// counted, and the test fails when more of them need it than today, when
// one of them is off by more than today's largest difference allows, or
// when a point is given more slack than today's largest: each says the
// routines or the slack have become less exact.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/GlobalUnits.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitSlots.h"
#include "catalog/UnitsDefinitions.h"
#include "catalog/UserLabels.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/CodeRoutineWriter.h"
#include "datasheet/DataSetCollector.h"
#include "datasheet/DataSheetNames.h"
#include "datasheet/FortranFixedForm.h"
#include "datasheet/GeneratedCodeSupport.h"
#include "datasheet/SpreadsheetFormulaWriter.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "numeric/GetNumericData.h"
#include "support/DataTestSupport.h"
#include "support/ProgramRunSupport.h"

namespace {

namespace G = GeneratedCodeRun;
using E = EquationTypeEnums;
using O = UserOptionsEnums;
using U = UnitsNamesEnums;

// Agreement with the engine asked of every routine and formula, beyond
// the slack of the printed digits.
constexpr double AGREEMENT = 1e-9;
constexpr double UNDEFINED = 1e100;
// What a formula's NA() stands for among the expected values.
constexpr double NOT_AVAILABLE = 7.7e77;
constexpr int SINGLE_POINT = -1;  // in the case key, in place of the type
const std::tuple<int, int, int> LONG_NAME = {-2, -2, -2};  // the key of a set with a long name

enum XKind { TEMPERATURE, STRAIN, CYCLES, HOURS, FIELD, FLUX, FREQUENCY, WAVELENGTH, SHEAR_RATE, CREEP_RATE };
const char* const KIND_NAMES[] = {"temperature", "strain", "cycles", "hours", "field",
                                  "flux", "frequency", "wavelength", "shear rate", "creep rate"};

XKind kindOf(int property) {
  if (DefinePropNames::isPropTemperatureDependent(property)) return TEMPERATURE;
  if (DefinePropNames::isPropX_Strain(property)) return STRAIN;
  switch (property) {
    case 6: case 14: return CYCLES;
    case 7: case 15: case 23: return FIELD;
    case 31: case 43: case 44: return FLUX;
    case 41: case 42: return FREQUENCY;
    case 45: case 49: return WAVELENGTH;
    case 34: return SHEAR_RATE;
    case 51: return CREEP_RATE;
    default: return HOURS;
  }
}

// Properties whose output has a rule of its own: the permeabilities divide
// by the field, the conductivity is a reciprocal, vapour pressure and the
// B-H curve have their own forms and units.
int groupOf(int property) {
  switch (property) {
    case 7: case 10: case 15: case 18: case 23: return property;
    default: return -1;
  }
}

struct Case {
  const Material* material = nullptr;
  int property = 0, phase = 0, orientation = -1;
  FXString label;
  DataSetZones zones;
  FXString reference, note;
  std::string what;
};

double engineValue(const Case& c, double x) {
  MaterialDataFormOptions form;
  form.iMaterialProperty = c.property;
  form.equationOutputFormat = O::DATA_FORMAT;
  const DataSetZones& z = c.zones;
  GetNumericData engine(OutputOptions(), IterationOptions(), form, z.equations, z.bounds,
                        z.referenceTemperatureK, z.count, z.type, false, true, x, z.singlePoint,
                        "", false, false, 0.33, false);
  return engine.valueAt(x);
}

bool discontinuous(const Case& c) {
  const DataSetZones& z = c.zones;
  DataSetOutputContext ctx;
  ctx.property = c.property;
  for (int k = 1; k < z.count; ++k) {
    const double a = ctx.valueAt(z, k - 1, z.bounds[k]), b = ctx.valueAt(z, k, z.bounds[k]);
    if (std::fabs(a - b) > 1e-6 * std::max(std::fabs(a), std::fabs(b))) return true;
  }
  return false;
}

bool boundNeedsDigits(const DataSetZones& z) {
  for (int k = 0; k <= z.count; ++k) {
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", z.bounds[k]);
    if (std::strtod(b, nullptr) != z.bounds[k]) return true;
  }
  return false;
}

// How well a set shows the zone rules: more zones, a jump at a break point,
// a bound that two decimals do not hold.
int scoreOf(const Case& c) {
  if (c.zones.singlePoint || c.zones.count < 2) return 0;
  return 2 + (discontinuous(c) ? 2 : 0) + (boundNeedsDigits(c.zones) ? 1 : 0);
}

// One data set for every (equation type or single point, kind of x,
// property group) of the database, the one that shows the zone rules best.
std::vector<Case> pickCases(const MaterialDatabase& db) {
  std::map<std::tuple<int, int, int>, std::pair<int, Case>> best;
  for (long i = 0; i <= db.lastDatabaseIndex; ++i) {
    const Material& m = db.materials[(FXint)i];
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
      const Property* property = m.getProperty(p);
      if (!property) continue;
      for (int q = 0; q < Property::MAX_PHASES; ++q) {
        const Phase* phase = property->getPhase(q);
        if (!phase || !phase->getAvailability()) continue;
        bool shown = false;
        for (int o = 0; o < Phase::MAX_ORIENTATIONS && !shown; ++o)
          shown = phase->getOrientation(o) && phase->getOrientation(o)->getAvailability();
        for (int o = shown ? 0 : -1; o < (shown ? Phase::MAX_ORIENTATIONS : 0); ++o) {
          const Orientation* orientation = o >= 0 ? phase->getOrientation(o) : nullptr;
          if (o >= 0 && (!orientation || !orientation->getAvailability() || !orientation->dataSet))
            continue;
          if (o < 0 && !phase->phaseData) continue;
          Case c;
          c.material = &m;
          c.property = p;
          c.phase = q;
          c.orientation = o;
          DataSetCollector collector(&m, "support@example.org");
          MaterialDataFormOptions options;
          options.iMaterialProperty = p;
          options.iPhaseToGetDataFor = q;
          options.iOrientationToGetDataFor = o < 0 ? 0 : o;
          options.equationOutputFormat = O::C_CPP_FORMAT;
          DataSetCollector::Collected collected;
          if (!collector.collect(options, false, &collected)) continue;
          c.zones = collected.zones;
          auto key = std::make_tuple(c.zones.singlePoint ? SINGLE_POINT : (int)c.zones.type,
                                     (int)kindOf(p), groupOf(p));
          // And one set of a material whose routine names are cut.
          const FXString prefix = DefinePropNames::propName(DefinePropNames::CODE_FUNCTION_PREFIX, p);
          if (!best.count(LONG_NAME) &&
              DataSheetNames::getSubFunctionName(m.getFullNamePlainText(), prefix, 0, false, "", "")
                      .length() > DataSheetNames::MAX_ROUTINE_NAME_LENGTH)
            key = LONG_NAME;
          auto at = best.find(key);
          if (at != best.end() && at->second.first >= 5) continue;
          const int score = scoreOf(c);
          if (at != best.end() && at->second.first >= score) continue;
          c.label = DataSheetNames::getPhaseOrientLabel(q, o, shown);
          // Reference and note as the data sheet shows them in plain text.
          const OutputOptions::Formatting formatting = OutputOptions().formatting;
          c.reference = UserLabels::getLabel(
              formatting, orientation ? orientation->getReference(false, false, UserLabels::PLAIN_TEXT_ENCODING)
                                      : phase->getReference(false, false, UserLabels::PLAIN_TEXT_ENCODING));
          c.note = UserLabels::getLabel(
              UserLabels::PLAIN_TEXT_ENCODING, formatting,
              orientation ? orientation->getNote(m.getTg(), m.getTmp(), m.getTsol(), m.getTliq(),
                                                 m.getTbp(), m.getMaterialNote())
                          : phase->getNote(m.getTg(), m.getTmp(), m.getTsol(), m.getTliq(), m.getTbp(),
                                           m.getMaterialNote()));
          c.what = std::string(m.getFullNamePlainText().text()) + " property " + std::to_string(p) +
                   " phase " + std::to_string(q) + " orientation " + std::to_string(o) + " type " +
                   (c.zones.singlePoint ? std::string("single point") : std::to_string(c.zones.type)) +
                   " x " + KIND_NAMES[kindOf(p)];
          best[key] = {score, c};
        }
      }
    }
  }
  std::vector<Case> cases;
  for (auto& b : best) cases.push_back(b.second.second);
  return cases;
}

// The units of case i: each temperature unit in turn, another unit of the
// property's own family each time, and a field or flux unit other than
// the stored one for the magnetic curves.
void selectUnits(const Case& c, size_t i) {
  __global_unitsIndexClass.setUnitIndex(U::TEMPERATURE_FAMILY, (int)(i % 4));
  const int family = UnitSlots::family(c.property);
  if (family > U::TEMPERATURE_FAMILY) {
    const int n = U::getNumUnits(family);
    if (n > 0) __global_unitsIndexClass.setUnitIndex(family, (int)((i / 4 + 1) % n));
  }
  const XKind kind = kindOf(c.property);
  const int xFamily = kind == FIELD ? U::MAGNETIC_FIELD_FAMILY : kind == FLUX ? U::MAGNETIC_FLUX_FAMILY : -1;
  if (xFamily >= 0) {
    const int n = U::getNumUnits(xFamily);
    __global_unitsIndexClass.setUnitIndex(xFamily, n > 1 ? 1 + (int)(i % (n - 1)) : 0);
  }
}

// The program-wide units as the test program started with them.
class StartUnits {
public:
  StartUnits() {
    for (int family = 0; family < U::NUM_UNIT_FAMILIES; ++family)
      units[family] = __global_unitsIndexClass.getUnitIndex(family);
  }
  void restore() const {
    for (int family = 0; family < U::NUM_UNIT_FAMILIES; ++family)
      __global_unitsIndexClass.setUnitIndex(family, units[family]);
  }

private:
  int units[U::NUM_UNIT_FAMILIES];
};
// Taken at the first call, which comes before a test changes any unit.
const StartUnits& startUnits() {
  static const StartUnits units;
  return units;
}

void defaultUnits() { startUnits().restore(); }

struct Variant {
  bool function;
  int outOfRange;
  const char* tag;
};
const Variant VARIANTS[] = {{false, 0, "s0"}, {false, 1, "s1"}, {true, 0, "f0"}, {true, 1, "f1"}};

// One evaluation a routine must give: its argument in the user's units and
// the value and error flag it must return, and how far the value may be off
// beyond the agreement asked for because the routine writes each
// coefficient with 12 decimals.
struct Point {
  double arg;
  double want;
  bool error;
  double slack;
  std::string where;
};

// A coefficient written with 12 decimals is off by at most half a unit of
// the 13th significant digit; with margin:
constexpr double PRINTED_COEFFICIENT = 1e-12;

// What the printing slack let through over the points of a test: the points
// that agree only within it, the largest difference among them and the
// largest slack one of them was given, both relative to the engine's value.
struct SlackUse {
  long points = 0;
  double largestDifference = 0.0;
  double largestAllowance = 0.0;
};

// What the slack lets through today (972 routine evaluations and 216
// formula values, none off by more than 5.23e-7; slack up to 2.95e-4 and
// 5.01e-5), which no change may raise.  A difference of 1e-6, a rounding
// error no reader of a routine would accept, fails even where the slack
// would allow it.
constexpr SlackUse ROUTINE_SLACK_TODAY = {972, 6e-7, 3e-4};
constexpr SlackUse FORMULA_SLACK_TODAY = {216, 6e-7, 5.1e-5};

void expectNoMoreSlackThan(const SlackUse& used, const SlackUse& today) {
  EXPECT_LE(used.points, today.points) << "more points agree with the engine only within the printing slack";
  EXPECT_LE(used.largestDifference, today.largestDifference)
      << "a point differs from the engine by more than the slack has ever let through";
  EXPECT_LE(used.largestAllowance, today.largestAllowance) << "a point is given more slack than before";
}

// What the printed coefficients can cost at x (stored unit): each term's
// size times PRINTED_COEFFICIENT, carried through the form of the equation
// type (an error in an exponent is a relative error of the value) and the
// property's transform (reciprocal, division by the field).  Only sets whose
// terms nearly cancel pass the agreement asked for: a polynomial of high
// degree in ln T, or in a wavelength in nm, shown in a unit other than the
// stored one (whose coefficients then carry all the digits of the factor).
double printingSlack(const Case& c, double x, double want) {
  const DataSetZones& z = c.zones;
  const double tolerance = GetNumericData::zoneTolerance(c.property, z.type, z.low(), z.high());
  const int zone = z.singlePoint ? 0 : GetNumericData::zoneFor(z.bounds, z.count, x, 0, tolerance);
  UnitsDefinitions units;
  units.setAllUnits();
  FormattedEquation eq;
  eq.setEquation(units.getUnitConversionFactor(c.property), c.property, O::DATA_FORMAT, z.type,
                 z.equations[zone], false, 1.0);
  double y = want;  // the equation's own value, before the property's transform
  if (c.property == 10) y = 1.0 / want;
  if (c.property == 7 || c.property == 15) y = want * x;
  double terms = 0.0;
  bool exponent = E::isExponentialFit(z.type);
  if (z.type == E::VAPOR_PRESSURE) {
    const double pieces[5] = {1.0 / x, std::log10(x), x, 1.0, 1.0 / (x * x * x)};
    for (int i = 0; i < 5; ++i) terms += std::fabs(eq.getCoefficient(i) * pieces[i]) * std::log(10.0);
    exponent = true;
  } else if (z.type == E::HEAT_CAPACITY) {
    const double pieces[4] = {1.0, x, 1.0 / (x * x), x * x};
    for (int i = 0; i < 4; ++i) terms += std::fabs(eq.getCoefficient(i) * pieces[i]);
  } else {
    double v = z.type == E::POLYNOMINAL_FIT_OF_ARRHENIUS ? 1.0 / x : x;
    if (E::isLogOfXFit(z.type)) v = std::log(v);
    for (int i = 0; i < eq.getNumTerms(); ++i)
      terms += std::fabs(eq.getCoefficient(i)) * std::pow(std::fabs(v), eq.getPowerOfX(i));
  }
  double slack = PRINTED_COEFFICIENT * terms * (exponent ? std::fabs(y) : 1.0);
  if (c.property == 10) slack /= y * y;
  if (c.property == 7 || c.property == 15) slack /= std::fabs(x);
  return slack;
}

struct Routine {
  const Case* c;
  int format;
  bool function;
  bool singlePoint;
  std::string name;
  std::string code;
  std::vector<Point> points;
};

// x in the stored unit: both ends and just past them, every break point
// and just either side of it and within and past the tolerance above it,
// every zone's middle, and beyond both ends.
std::vector<double> storedPoints(const Case& c) {
  const DataSetZones& z = c.zones;
  if (z.singlePoint) return {z.low()};
  const double lo = z.low(), hi = z.high();
  const double tolerance = GetNumericData::zoneTolerance(c.property, z.type, lo, hi);
  auto near = [](double b) { return std::max(1e-9, std::fabs(b) * 1e-12); };
  std::vector<double> x = {lo, hi, lo - near(lo), hi + near(hi)};
  for (int k = 0; k < z.count; ++k) x.push_back(0.5 * (z.bounds[k] + z.bounds[k + 1]));
  for (int k = 1; k < z.count; ++k) {
    const double b = z.bounds[k];
    x.push_back(b);
    x.push_back(b - near(b));
    x.push_back(b + near(b));
    if (tolerance > 0) {
      x.push_back(b + 0.5 * tolerance);
      if (b + 2 * tolerance < z.bounds[k + 1]) x.push_back(b + 2 * tolerance);
    }
  }
  const double beyond = std::max(0.1 * (hi - lo), 10 * tolerance + near(hi));
  x.push_back(lo - beyond);
  x.push_back(hi + beyond);
  return x;
}

double toUserUnit(const Case& c, const DataSetOutputContext& ctx, double x) {
  if (c.zones.type == E::LMP) return x;
  if (kindOf(c.property) == TEMPERATURE)
    return TempConversion::getUserTemp(__global_unitsIndexClass.getTemperatureUnits(), x);
  if (kindOf(c.property) == FIELD || kindOf(c.property) == FLUX) return x * ctx.xFactor();
  return x;
}

// What an output gives outside the range: "not available", the undefined
// value (with the error flag of a subroutine) or the value at the nearer end.
struct OutOfRange {
  bool notAvailable;
  int valueType;  // OutputOptions::outOfRangeValueType
  bool errorFlag;
};

std::vector<Point> pointsOf(const Case& c, const DataSetOutputContext& ctx, const OutOfRange& rule,
                            long* skipped) {
  const DataSetZones& z = c.zones;
  const double tolerance = GetNumericData::zoneTolerance(c.property, z.type, z.low(), z.high());
  std::vector<Point> points;
  for (double x : storedPoints(c)) {
    Point p;
    p.arg = toUserUnit(c, ctx, x);
    p.error = false;
    p.slack = 0.0;
    char where[96];
    std::snprintf(where, sizeof where, "x = %.17g (stored unit), argument %.17g", x, p.arg);
    p.where = where;
    const bool below = !z.singlePoint && x < z.low() - tolerance;
    const bool above = !z.singlePoint && x > z.high() + tolerance;
    if ((below || above) && rule.notAvailable) {
      p.want = NOT_AVAILABLE;
    } else if ((below || above) && rule.valueType == 0) {
      p.want = UNDEFINED;
      p.error = rule.errorFlag;
    } else if (below || above) {
      p.want = engineValue(c, below ? z.low() : z.high());
      // The end value is written with 12 decimals, and the routine gives it as written.
      p.slack = PRINTED_COEFFICIENT * std::fabs(p.want);
    } else {
      p.want = engineValue(c, x);
      p.slack = printingSlack(c, x, p.want);
    }
    // Where the data sheet itself has no number there is nothing to agree with.
    if (!std::isfinite(p.want)) {
      ++*skipped;
      continue;
    }
    points.push_back(p);
  }
  return points;
}

DataSetOutputContext contextOf(const Case& c, size_t i, const Variant& v, int format) {
  DataSetOutputContext ctx;
  int slots[UnitSlots::NUM_SLOTS] = {};
  ctx.setUnits(c.property, c.zones.type, slots);
  ctx.outputFormat = format;
  const int order = (int)(i % 2);
  ctx.name = DataSheetNames::routineName(
      c.material->getFullNamePlainText() + " " + v.tag,
      DefinePropNames::propName(DefinePropNames::CODE_FUNCTION_PREFIX, c.property), order, c.label);
  ctx.reference = c.reference;
  ctx.note = c.note;
  ctx.output.function_or_subroutine = v.function ? 0 : 1;
  ctx.output.outOfRangeValueType = v.outOfRange;
  ctx.output.undefinedValue = UNDEFINED;
  ctx.output.c_cpp_comment_symbol = (int)(i % 2);
  ctx.output.fortran_comment_symbol = (int)(i % 3);
  return ctx;
}

std::string cCall(const Routine& r, const Point& p) {
  const std::string a = r.singlePoint ? std::string() : G::literal(p.arg, false);
  if (r.function) return "  printf(\"%.17e 0\\n\", " + r.name + "(" + a + "));\n";
  return "  { int e = 7; double v = 0; " + r.name + "(" + a + (a.empty() ? "" : ", ") +
         (r.singlePoint ? "&v); e = 0;" : "&e, &v);") + " printf(\"%.17e %d\\n\", v, e); }\n";
}

// A driver statement, continued on further lines where it is long (names of
// up to 63 characters with a 17-digit argument).
std::string fortranStatement(const std::string& statement) {
  return std::string(FortranFixedForm::continuationLines(("      " + statement).c_str()).text()) + "\n";
}

std::string fortranCall(const Routine& r, const Point& p) {
  const std::string a = r.singlePoint ? std::string() : G::literal(p.arg, true);
  std::string s;
  if (r.function) {
    s = fortranStatement("V = " + r.name + "(" + a + ")") + "      ERR = .FALSE.\n";
  } else {
    s = "      ERR = .FALSE.\n" + fortranStatement("CALL " + r.name + "(" + a + (a.empty() ? "" : ", ") +
                                                   (r.singlePoint ? "V)" : "ERR, V)"));
  }
  return s + "      WRITE(*,'(ES26.17E3,1X,L1)') V, ERR\n";
}

std::string pythonCall(const Routine& r, const Point& p) {
  const std::string a = r.singlePoint ? std::string() : G::literal(p.arg, false);
  return "print('%.17e 0' % " + r.name + "(" + a + "))\n";
}

// Compares a program's output lines with the points of the routines, in
// order; returns the failures (the first few with their routines, then how
// many more) and adds to *slack what the printing slack let through.
std::vector<std::string> compare(const std::vector<const Routine*>& routines,
                                 const std::vector<std::string>& lines, const char* language,
                                 SlackUse* slack) {
  const long SHOWN = 8;
  std::vector<std::string> failures;
  long failed = 0;
  size_t line = 0;
  for (const Routine* r : routines) {
    for (const Point& p : r->points) {
      if (line >= lines.size()) {
        failures.push_back(std::string(language) + ": output ends early");
        return failures;
      }
      double got = 0;
      char flag[8] = {};
      const std::string& text = lines[line++];
      const bool read =
          text == "NA 0" ? (got = NOT_AVAILABLE, flag[0] = '0', true)
                         : std::sscanf(text.c_str(), "%lf %7s", &got, flag) == 2;
      const bool error = flag[0] == '1' || flag[0] == 'T';
      const double scale = std::max(std::fabs(p.want), 1e-300);
      const double difference = std::fabs(got - p.want);
      const bool agrees = read && difference <= AGREEMENT * scale;
      const bool withinSlack = read && difference <= AGREEMENT * scale + p.slack;
      if (withinSlack && error == p.error) {
        if (agrees) continue;
        ++slack->points;
        slack->largestDifference = std::max(slack->largestDifference, difference / scale);
        slack->largestAllowance = std::max(slack->largestAllowance, p.slack / scale);
        continue;
      }
      if (++failed > SHOWN) continue;
      char b[160];
      std::snprintf(b, sizeof b, " gives %.17g (error flag %d) where the engine gives %.17g (%d)", got, error,
                    p.want, p.error);
      failures.push_back(std::string(language) + " " + r->c->what + ", " + p.where + b + "\n" + r->code);
    }
  }
  if (failed > SHOWN)
    failures.push_back(std::string(language) + ": " + std::to_string(failed - SHOWN) + " more points fail");
  return failures;
}

std::string described(const SlackUse& slack) {
  char b[200];
  std::snprintf(b, sizeof b, "%ld off by more than 1e-9 within what the printed digits allow, by at most %.3g; "
                "largest allowance %.3g", slack.points, slack.largestDifference, slack.largestAllowance);
  return b;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// The data sets of the tables below, picked once per test program.
const std::vector<Case>& databaseCases() {
  static const std::vector<Case> cases = pickCases(DataTest::wholeDatabase());
  return cases;
}

class GeneratedCodeOverDatabase : public ::testing::Test {
protected:
  static void SetUpTestSuite() { dir = ProgramRun::makeTempDir(); }
  void SetUp() override { startUnits(); }
  void TearDown() override { defaultUnits(); }
  static std::string dir;
};
std::string GeneratedCodeOverDatabase::dir;

TEST_F(GeneratedCodeOverDatabase, EveryRoutineCompilesAndGivesTheEnginesValues) {
  const auto started = std::chrono::steady_clock::now();
  const std::vector<Case>& cases = databaseCases();
  const double pickSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ASSERT_GE(cases.size(), 30u);

  std::vector<Routine> routines;
  long skipped = 0, points = 0;
  SlackUse slack;
  const int formats[] = {O::C_CPP_FORMAT, O::FORTRAN_FORMAT, O::C_SHARP_FORMAT, O::PYTHON_FORMAT};
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    selectUnits(c, i);
    for (const Variant& v : VARIANTS) {
      for (int format : formats) {
        const DataSetOutputContext ctx = contextOf(c, i, v, format);
        OutputProblem problem;
        const FXString code = CodeRoutineWriter::write(c.zones, ctx, &problem);
        ASSERT_EQ(problem.errorNumber, 0) << c.what << "\n" << problem.detail.text();
        Routine r;
        r.c = &c;
        r.format = format;
        r.function = v.function || format == O::PYTHON_FORMAT;
        r.singlePoint = c.zones.singlePoint;
        r.name = format == O::FORTRAN_FORMAT ? FoxCompat::upperAscii(ctx.name).text() : ctx.name.text();
        r.code = code.text();
        const bool subroutine = !v.function && format != O::PYTHON_FORMAT;
        r.points = pointsOf(c, ctx, {false, v.outOfRange, subroutine}, &skipped);
        routines.push_back(r);
      }
    }
  }
  defaultUnits();

  std::vector<const Routine*> cRoutines, fortranRoutines, pythonRoutines;
  std::set<std::string> names;
  std::string cSource = "#include <math.h>\n#include <stdio.h>\n";
  std::string fortranSource, fortranDeclarations, fortranCalls, pythonDefinitions, pythonCalls;
  std::string cMain = "int main(void) {\n";
  std::string kinds;
  for (const Case& c : cases) kinds += "  " + c.what + "\n";
  for (const Routine& r : routines) {
    ASSERT_TRUE(names.insert(r.name + "/" + std::to_string(r.format)).second) << r.name;
    for (const Point& p : r.points) {
      if (r.format == O::C_CPP_FORMAT) cMain += cCall(r, p);
      if (r.format == O::FORTRAN_FORMAT) fortranCalls += fortranCall(r, p);
      if (r.format == O::PYTHON_FORMAT) pythonCalls += pythonCall(r, p);
    }
    switch (r.format) {
      case O::C_CPP_FORMAT:
        cSource += r.code + "\n";
        cRoutines.push_back(&r);
        break;
      case O::FORTRAN_FORMAT:
        fortranSource += r.code + "\n";
        if (r.function) fortranDeclarations += fortranStatement("DOUBLE PRECISION " + r.name);
        fortranRoutines.push_back(&r);
        break;
      case O::PYTHON_FORMAT:
        pythonDefinitions += r.code + "\n";
        pythonRoutines.push_back(&r);
        break;
      default: {
        const std::string problem = G::csharpProblem(r.code, r.name);
        EXPECT_TRUE(problem.empty()) << "C# " << r.c->what << ": " << problem << "\n" << r.code;
      }
    }
  }

  // C, and the same text as C++.
  const std::string out = dir + "/out.txt";
  G::writeFile(dir + "/all.c", cSource + cMain + "  return 0;\n}\n");
  ASSERT_EQ(G::run({"gcc", "-std=c99", "-Wall", "-Wextra", "-Werror", "-o", dir + "/c", dir + "/all.c",
                    "-lm"},
                   out),
            0)
      << G::readFile(out).substr(0, 4000);
  ASSERT_EQ(G::run({"g++", "-x", "c++", "-Wall", "-Wextra", "-Werror", "-fsyntax-only", dir + "/all.c"}, out), 0)
      << G::readFile(out).substr(0, 4000);
  ASSERT_EQ(G::run({dir + "/c"}, out), 0);
  std::vector<std::string> failures = compare(cRoutines, G::linesOf(G::readFile(out)), "C", &slack);
  EXPECT_TRUE(failures.empty()) << joined(failures);

  // Fortran: the driver declares the functions.
  G::writeFile(dir + "/all.f", fortranSource +
                                   "      PROGRAM DRIVER\n      IMPLICIT NONE\n      DOUBLE PRECISION V\n"
                                   "      LOGICAL ERR\n" +
                                   fortranDeclarations + fortranCalls + "      END\n");
  ASSERT_EQ(G::run({"gfortran", "-ffixed-form", "-fimplicit-none", "-Wall", "-Werror", "-o", dir + "/f", dir + "/all.f"}, out), 0)
      << G::readFile(out).substr(0, 4000);
  ASSERT_EQ(G::run({dir + "/f"}, out), 0);
  failures = compare(fortranRoutines, G::linesOf(G::readFile(out)), "Fortran", &slack);
  EXPECT_TRUE(failures.empty()) << joined(failures);

  // Python, warnings as errors.
  G::writeFile(dir + "/all.py", pythonDefinitions + pythonCalls);
  ASSERT_EQ(G::run({"python3", "-W", "error", dir + "/all.py"}, out), 0) << G::tail(G::readFile(out));
  failures = compare(pythonRoutines, G::linesOf(G::readFile(out)), "Python", &slack);
  EXPECT_TRUE(failures.empty()) << joined(failures);
  expectNoMoreSlackThan(slack, ROUTINE_SLACK_TODAY);

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  for (const Routine& r : routines)
    if (r.format != O::C_SHARP_FORMAT) points += (long)r.points.size();
  std::printf("%zu data sets, %zu routines, %ld evaluations (%s), %ld points without a finite engine "
              "value; picked in %.2f s, all in %.2f s\n%s",
              cases.size(), routines.size(), points, described(slack).c_str(), skipped, pickSeconds, seconds,
              kinds.c_str());
}

// The spreadsheet formulas of the same data sets, evaluated as a
// spreadsheet evaluates them, choose the engine's zones and give its values;
// outside the range NA(), the undefined value or the value at the nearer end.
TEST_F(GeneratedCodeOverDatabase, EveryFormulaGivesTheEnginesValues) {
  const auto started = std::chrono::steady_clock::now();
  const std::vector<Case>& cases = databaseCases();
  const OutOfRange rules[] = {{true, 0, false}, {false, 0, false}, {false, 1, false}};
  std::vector<Routine> formulas;
  long skipped = 0;
  SlackUse slack;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    selectUnits(c, i);
    for (const OutOfRange& rule : rules) {
      DataSetOutputContext ctx = contextOf(c, i, {false, rule.valueType, "x"}, O::EXCEL_FORMAT);
      ctx.output.useNAForExcelOutOfRangeValue = rule.notAvailable;
      OutputProblem problem;
      const FXString text = SpreadsheetFormulaWriter::write(c.zones, ctx, ExcelOptions(), &problem);
      ASSERT_EQ(problem.errorNumber, 0) << c.what << "\n" << problem.detail.text();
      Routine r;
      r.c = &c;
      r.format = O::EXCEL_FORMAT;
      r.function = true;
      r.singlePoint = c.zones.singlePoint;
      r.code = text.text();
      r.points = pointsOf(c, ctx, rule, &skipped);
      // A single value is written with 6 decimals.
      if (r.singlePoint)
        for (Point& p : r.points) p.slack = 1e-6 * std::fabs(p.want);
      formulas.push_back(r);
    }
  }
  defaultUnits();
  std::string python = G::FORMULA_PRELUDE;
  std::vector<const Routine*> all;
  for (size_t k = 0; k < formulas.size(); ++k) {
    const Routine& r = formulas[k];
    ASSERT_EQ(r.code.find('\''), std::string::npos) << r.code;
    python += "f = formula('" + r.code + "')\n";
    for (const Point& p : r.points) python += "show(f, " + G::literal(p.arg, false) + ")\n";
    all.push_back(&r);
  }
  const std::string out = dir + "/formulas.txt";
  G::writeFile(dir + "/formulas.py", python);
  ASSERT_EQ(G::run({"python3", "-W", "error", dir + "/formulas.py"}, out), 0) << G::tail(G::readFile(out));
  const std::vector<std::string> failures = compare(all, G::linesOf(G::readFile(out)), "Formula", &slack);
  EXPECT_TRUE(failures.empty()) << joined(failures);
  expectNoMoreSlackThan(slack, FORMULA_SLACK_TODAY);
  std::printf("%zu formulas checked (%s) in %.2f s\n", formulas.size(), described(slack).c_str(),
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

}  // namespace
