/*
 * Reads the text of one equation segment into numbers, applies the units factor to them and then
 * evaluates or prints the result. A text passes through normalised and readNormalised into an
 * EquationSegment; use then scales that into powerOfX and y_Terms, which value and EquationPrinter
 * share. A segment read beforehand enters at use through setSegment, so both routes scale alike.
 * The units factor has to be in place before use runs, and value answers 0 unless the last use
 * succeeded. The user-material functions at the end mostly pass their arguments on to
 * UserMatEquations.
 */
#include "catalog/FormattedEquation.h"

#include <cmath>

#include "base/EquationGrammar.h"
#include "catalog/DefinePropNames.h"
#include "catalog/EquationPrinter.h"
#include "catalog/TempConversion.h"
#include "catalog/UserMatEquations.h"
#include "notes/ConstantsForNumberDecimals.h"

typedef EquationTypeEnums E;

namespace {

constexpr TextConstant ERROR_MARKER{"VORU_ERROR"};
// Smallest magnitude of units factor that use accepts. The 0 set by zeroLocals lies below it, so a
// parse before a factor is given fails instead of returning zeros as results.
constexpr double MIN_UNITS_FACTOR = 1e-20;
static_assert(FormattedEquation::MAX_NUM_TERMS_IN_POLY_EQN == EquationGrammar::MAX_TERMS,
              "a segment holds the terms the grammar reads");

}  // namespace

// Sets the members that zeroLocals leaves alone. A later zeroLocals therefore keeps the property,
// the x text, the output format, the x correction and the stored equation text.
FormattedEquation::FormattedEquation()
    : property(0), xUnitsCorrection(1.0), xStr("x"),
      outputFormat(UserOptionsEnums::C_CPP_FORMAT) {
  zeroLocals();
}

void FormattedEquation::zeroLocals() {
  numTerms = 0;
  equationType = E::POLYNOMINAL;
  unitsFactor = 0.0;
  lnUnitsFactor = 0.0;
  // Natural logarithm of 10, with which value turns 10^s into exp(s * ln10).
  ln10 = 2.302585092994046;
  for (int i = 0; i < MAX_NUM_TERMS_IN_POLY_EQN; ++i) {
    powerOfX[i] = 0;
    y_Terms[i] = 0.0;
  }
  outputStr = "";
  parsed = false;
}

bool FormattedEquation::setEquation(double factor, int prop, int format, int type,
                                    const FXString& equation, bool /*asBH*/, double correction) {
  xUnitsCorrection = correction;
  // The x text is only a filler, since value never reads xStr.
  setEquationString(prop, format, type, "junk", equation);
  unitsFactor = factor;
  parse();
  // Drops any error message, so the returned flag is the only sign of a failed parse.
  outputStr = "";
  return parsed;
}

FXString FormattedEquation::getEquationString(double factor, int prop, int format, int type,
                                              const FXString& x, const FXString& equation,
                                              bool asBH) {
  setEquationString(prop, format, type, x, equation);
  unitsFactor = factor;
  return getEquationString(asBH);
}

FXString FormattedEquation::normalised(int type, const FXString& equation) {
  // A stored x-y segment carries the user's points in front of its line;
  // every value and printed form of it is the line's, whoever asks.
  if (type == E::X_Y_PAIR_USER_DATA) return adjustUserMatPointDataEqn(type, equation);
  // For vapour pressure the signs are joined to their numbers: "5.0 - 3.0 + 2.0" becomes "5.0 -3.0
  // 2.0". An exponent such as E+03 is untouched, because the patterns need a blank on both sides
  // of the sign.
  if (type != E::VAPOR_PRESSURE) return equation;
  FXString text = equation;
  text.substitute(" + ", " ");
  text.substitute(" - ", " -");
  text.simplify();
  return text;
}

// Only stores; the terms in y_Terms are still those of the previous parse. A parse has to follow
// before value is used, with unitsFactor set by the caller.
void FormattedEquation::setEquationString(int prop, int format, int type, const FXString& x,
                                          const FXString& equation) {
  property = prop;
  outputFormat = static_cast<UserOptionsEnums::EquationOutputFormatTypes>(format);
  equationType = static_cast<E::EquationFitTypes>(type);
  xStr = x;
  equationStr = normalised(type, equation);
}

FXString FormattedEquation::getEquationString(bool asBH) {
  // On failure outputStr holds the error message, so the caller receives that in place of a
  // formula.
  if (!parse()) return outputStr;
  // A coefficient that the units factor carried past the doubles would be
  // printed as "inf", which no language reads as a number.
  for (int i = 0; i < numTerms; ++i) {
    // For example 1e300 scaled by 1e10 overflows to infinity. Only the printing is refused: parsed
    // stays true.
    if (!std::isfinite(y_Terms[i])) {
      outputStr.format("%s - coefficient %d is no finite number", ERROR_MARKER.text(), i);
      return outputStr;
    }
  }
  // The segment points into this object's own arrays and copies no terms, so it is to be used only
  // while they stay unchanged.
  const EquationPrinter::Segment segment = {equationType, property, outputFormat, xStr,
                                            numTerms, powerOfX, y_Terms};
  outputStr = EquationPrinter::print(segment, asBH);
  return outputStr;
}

// Returns false so that a caller can report and leave in one statement. With numTerms at 0,
// getPowerOfX and getCoefficient answer 0 for every term.
bool FormattedEquation::fail(const char* message) {
  outputStr = message;
  numTerms = 0;
  parsed = false;
  return false;
}

// Normalises just as setEquationString does; without that step a segment read ahead could differ
// from the same text read by parse.
EquationSegment FormattedEquation::readSegment(int prop, int type, const FXString& equation) {
  return readNormalised(prop, type, normalised(type, equation));
}

// Expects text that has been through normalised, except for user materials, where the points of an
// x-y segment are wanted as well. No units enter here, so one result can be scaled with different
// factors. Errors are returned in status and turned into messages by use.
EquationSegment FormattedEquation::readNormalised(int prop, int type, const FXString& text) {
  EquationSegment s;
  if (text.find('=') >= 0) {
    s.status = EquationSegment::EQUALS_SIGN;
    return s;
  }
  if (type == E::VAPOR_PRESSURE) {
    int n = 0;
    if (EquationGrammar::splitNumbers(text.text(), text.length(), s.numbers, &n) != EquationGrammar::PARSED)
      s.status = EquationSegment::TOO_MANY_TERMS;
    else
      s.count = (std::uint8_t)n;
  } else if (type == E::HEAT_CAPACITY) {
    // Specific heat carries a fifth number, the molar mass, dividing the other four.
    const bool perMass = prop == DefinePropNames::SPECIFIC_HEAT;
    const int expected = NUM_TERMS_IN_HEAT_CAPACITY_EQN + (perMass ? 1 : 0);
    double v[NUM_TERMS_IN_HEAT_CAPACITY_EQN + 1] = {0};
    // The molar mass is tested only for a specific heat, and the negated test also turns away NaN.
    // With v[0] = 36 and v[4] = 18 the stored first number is 2.
    if (EquationGrammar::scanNumbers(text.text(), v, expected) != expected ||
        (perMass && !(v[4] != 0.0 && std::isfinite(v[4])))) {
      s.status = EquationSegment::BAD_HEAT_CAPACITY;
      return s;
    }
    for (int i = 0; i < NUM_TERMS_IN_HEAT_CAPACITY_EQN; ++i) s.numbers[i] = perMass ? v[i] / v[4] : v[i];
    s.count = NUM_TERMS_IN_HEAT_CAPACITY_EQN;
  } else if (E::isPolynomialFamily(type)) {
    EquationGrammar::Term terms[EquationGrammar::MAX_TERMS];
    int n = 0;
    switch (EquationGrammar::parsePolynomial(text.text(), text.length(), terms, &n)) {
      case EquationGrammar::PARSED: break;
      case EquationGrammar::POWER_TOO_HIGH: s.status = EquationSegment::POWER_TOO_HIGH; return s;
      default: s.status = EquationSegment::TOO_MANY_TERMS; return s;
    }
    for (int k = 0; k < n; ++k) {
      s.powers[k] = (std::int8_t)terms[k].power;
      s.numbers[k] = terms[k].coefficient;
      // Marks the constant terms, which take the logarithm of the units factor in usePolynomial. A
      // constant in third place (k = 2) sets the bit of value 4.
      if (terms[k].constant) s.constants |= (std::uint8_t)(1u << k);
    }
    s.count = (std::uint8_t)n;
  } else {
    s.status = EquationSegment::UNKNOWN_TYPE;
  }
  return s;
}

bool FormattedEquation::setSegment(double factor, int prop, int type, const EquationSegment& segment,
                                   double correction) {
  xUnitsCorrection = correction;
  property = prop;
  // The format is a placeholder, as value does not depend on it. xStr and equationStr are not
  // touched either and may belong to another segment.
  outputFormat = static_cast<UserOptionsEnums::EquationOutputFormatTypes>(0);
  equationType = static_cast<E::EquationFitTypes>(type);
  unitsFactor = factor;
  use(segment);
  outputStr = "";
  return parsed;
}

// Reads the stored text anew on each call and scales it with the current unitsFactor.
bool FormattedEquation::parse() { return use(readNormalised(property, equationType, equationStr)); }

bool FormattedEquation::use(const EquationSegment& segment) {
  // Cleared first, so that each early return below leaves value answering 0.
  parsed = false;
  if (segment.status == EquationSegment::EQUALS_SIGN) {
    outputStr = "error '=' in equation";
    return false;
  }
  // Written as a negated >= so that a NaN factor fails too; a plain < would let it through.
  if (!(std::fabs(unitsFactor) >= MIN_UNITS_FACTOR)) {
    outputStr.format("%s - units=%.*le", ERROR_MARKER.text(),
                     ConstantsForNumberDecimals::VALUES_DECIMALS, unitsFactor);
    outputStr.substitute(',', '.');
    return false;
  }
  // value reads fixed places of y_Terms for vapour pressure and heat capacity, whatever numTerms
  // says, so leftovers of a longer segment would enter its sum.
  for (int i = 0; i < MAX_NUM_TERMS_IN_POLY_EQN; ++i) {
    powerOfX[i] = 0;
    y_Terms[i] = 0.0;
  }
  numTerms = 0;
  // A logarithm left over from an exponential form would otherwise be added to the constant of the
  // next plain polynomial.
  lnUnitsFactor = 0.0;
  if (equationType == E::VAPOR_PRESSURE)
    parsed = useVaporPressure(segment);
  else if (equationType == E::HEAT_CAPACITY)
    parsed = useHeatCapacity(segment);
  else if (E::isPolynomialFamily(equationType))
    parsed = usePolynomial(segment);
  else
    return fail("error in EquationTypeEnums::EquationFitTypes");
  return parsed;
}

bool FormattedEquation::usePolynomial(const EquationSegment& segment) {
  switch (segment.status) {
    case EquationSegment::READ: break;
    case EquationSegment::POWER_TOO_HIGH: return fail("error in power of x in equation");
    default: return fail("error in MAX_NUM_TERMS_IN_POLY_EQN");
  }
  if (E::isExponentialFit(equationType)) {
    // The factor of an exponential form enters as ln(factor) added to the constant.
    lnUnitsFactor = std::log(unitsFactor);
    // f * exp(s) equals exp(s + ln f), so the coefficients themselves must stay unscaled: with 1
    // here the multiplication in the loop changes nothing. A factor of 1000 adds about 6.908 to
    // the constant.
    unitsFactor = 1.0;
  }
  const int n = segment.count;
  bool hasConstant = false;
  for (int k = 0; k < n; ++k) {
    const bool constant = (segment.constants >> k) & 1u;
    powerOfX[k] = segment.powers[k];
    y_Terms[k] = segment.numbers[k] * unitsFactor + (constant ? lnUnitsFactor : 0.0);
    hasConstant = hasConstant || constant;
  }
  numTerms = n;
  if (!hasConstant && lnUnitsFactor != 0.0 && n < MAX_NUM_TERMS_IN_POLY_EQN) {
    // No constant term to carry the units factor: add one.
    y_Terms[n] = lnUnitsFactor;
    // powerOfX[n] is still 0 from the clearing in use, which makes the added term a constant. A
    // factor of 1 has logarithm 0 and adds no term.
    numTerms = n + 1;
  }
  return true;
}

bool FormattedEquation::useVaporPressure(const EquationSegment& segment) {
  if (segment.status != EquationSegment::READ) return fail("error in MAX_NUM_TERMS_IN_POLY_EQN");
  for (int i = 0; i < segment.count; ++i) y_Terms[i] = segment.numbers[i];
  // The numbers form an exponent of 10, so the factor enters as its decimal logarithm: 1000 adds 3
  // to the fourth number, the one that stands without x.
  y_Terms[3] += std::log10(unitsFactor);
  numTerms = segment.count;
  return true;
}

bool FormattedEquation::useHeatCapacity(const EquationSegment& segment) {
  if (segment.status != EquationSegment::READ)
    return fail("error in EquationTypeEnums::EquationFitTypes::HEAT_CAPACITY_EQN");
  // The form is linear in its coefficients, so scaling each one scales the whole sum. The molar
  // mass was already divided out in readNormalised.
  for (int i = 0; i < NUM_TERMS_IN_HEAT_CAPACITY_EQN; ++i) y_Terms[i] = segment.numbers[i] * unitsFactor;
  numTerms = NUM_TERMS_IN_HEAT_CAPACITY_EQN;
  return true;
}

double FormattedEquation::value(double x) const {
  // Without this check, terms left by an earlier or failed parse would be evaluated.
  if (!parsed) return 0.0;
  const double* c = y_Terms;
  const double corr = xUnitsCorrection;
  double y = 0.0;
  double divisor = x;  // what the permeabilities divide by
  switch (equationType) {
    case E::IDEAL_GAS_DENSITY:
      y = c[0] / x;
      break;
    case E::HEAT_CAPACITY:
      y = c[0] + c[1] * x + c[2] / (x * x) + c[3] * (x * x);
      break;
    case E::VAPOR_PRESSURE:
      y = std::exp((c[1] * std::log10(x) + c[0] / x + c[2] * x + c[3] + c[4] / (x * x * x)) * ln10);
      break;
    default: {
      if (!E::isPolynomialFamily(equationType)) return 0.0;
      const double u = equationType == E::POLYNOMINAL_FIT_OF_ARRHENIUS ? 1.0 / x : x;
      double v = u;
      // User points and Larson-Miller curves take x as given, without the magnetic correction.
      if (equationType != E::X_Y_PAIR_USER_DATA && equationType != E::LMP) {
        const double scaled = DefinePropNames::isPropA_Magnetic(property) ? u / corr : u;
        v = E::isLogOfXFit(equationType) ? std::log(scaled) : scaled;
        // The divisor is the corrected field, never its logarithm. For a magnetic property with x
        // = 10 and a correction of 2, a ln x type evaluates its polynomial at ln 5 but divides by
        // 5.
        divisor = E::isLogOfXFit(equationType) ? u / corr : v;
      } else {
        divisor = v;
      }
      double s = 0.0;
      for (int i = 0; i < numTerms; ++i) s += c[i] * (powerOfX[i] <= 0 ? 1.0 : std::pow(v, powerOfX[i]));
      // The sum is ln y for the exponential types and already contains ln of the units factor, so
      // exp gives y in the display unit.
      y = E::isExponentialFit(equationType) ? std::exp(s) : s;
    }
  }
  // The reciprocal is taken after scaling, so the units factor applies to the stored quantity and
  // not to the conductivity: doubling the factor halves the result.
  if (property == DefinePropNames::ELECTRICAL_CONDUCTIVITY) return 1.0 / y;
  // There is no asBH choice here; the result matches the form printed with asBH false.
  if (property == DefinePropNames::RELATIVE_PERMEABILITY ||
      property == DefinePropNames::ABSOLUTE_PERMEABILITY)
    return y / divisor;
  return y;
}

FXString FormattedEquation::getErrorStr() { return ERROR_MARKER; }

double FormattedEquation::getConvertedTemperature(int unit, double x) {
  return TempConversion::getUserTemp(unit, x);
}

FXString FormattedEquation::getExcelTemperatureStr(const FXString& cell) {
  return EquationPrinter::excelTemperature(cell);
}

FXString FormattedEquation::formatUserMat(const double coefficients[7], int type) {
  return UserMatEquations::formatUserMat(coefficients, type);
}

void FormattedEquation::setUserMatEquationString(const FXString& equation, int type) {
  setEquationString(0, outputFormat, type, xStr, equation);
  // The points of an x-y segment are read back too, by their places.
  if (type == E::X_Y_PAIR_USER_DATA) equationStr = equation;
  // A factor of 1 hands the coefficients back as the text gives them, and since ln 1 is 0 no
  // constant term is added.
  unitsFactor = 1.0;
}

bool FormattedEquation::getUserMatEquationCoefficients(double* coefficients, bool asBH) {
  // Called for the parse it performs; the printed form is not used here.
  getEquationString(asBH);
  if (!parsed || !coefficients) return false;
  const bool inTextOrder = equationType == E::VAPOR_PRESSURE || equationType == E::HEAT_CAPACITY;
  // An x-y segment is a list of numbers (its points, then its line), read
  // back by place; a polynomial is read by power, whatever powers its text
  // leaves out ("2.0E+00x3 + 1.0E+00" is 2 x^3 + 1, not 2 x + 1).
  if (inTextOrder || equationType == E::X_Y_PAIR_USER_DATA) {
    // Writes only numTerms entries and leaves the rest of the caller's array as it was. For an x-y
    // segment the last number of the text lands at index 0.
    for (int i = 0; i < numTerms; ++i) coefficients[i] = y_Terms[inTextOrder ? i : numTerms - 1 - i];
    return true;
  }
  // The grammar takes negative powers too ("x-1"); no coefficient index holds one.
  for (int i = 0; i < numTerms; ++i)
    if (powerOfX[i] < 0 || powerOfX[i] >= MAX_NUM_TERMS_IN_POLY_EQN) return false;
  // Reached only once every power has passed the check, so a refused text leaves the caller's
  // array untouched. The array needs room for all seven entries, however few terms the text has.
  for (int i = 0; i < MAX_NUM_TERMS_IN_POLY_EQN; ++i) coefficients[i] = 0.0;
  // Adds instead of assigning, so two terms of the same power with coefficients 2 and 3 give 5.
  for (int i = 0; i < numTerms; ++i) coefficients[powerOfX[i]] += y_Terms[i];
  return true;
}

int FormattedEquation::getTemperatureUnitsIndex(const FXString& units) {
  return UserMatEquations::getTemperatureUnitsIndex(units);
}

void FormattedEquation::getPropertyIndex(int prop, double xFactor, double yFactor, int* xUnitIndex,
                                         int* yUnitIndex) {
  UserMatEquations::getPropertyIndex(prop, xFactor, yFactor, xUnitIndex, yUnitIndex);
}

bool FormattedEquation::getUserMatXYTableValues(int prop, const FXString& units, double x1,
                                                double y1, double x2, double y2, double* slope,
                                                double* intercept, double* x1Out, double* x2Out,
                                                bool wantUnitIndexes, int* xUnitIndex,
                                                int* yUnitIndex) {
  return UserMatEquations::getUserMatXYTableValues(prop, units, x1, y1, x2, y2, slope, intercept,
                                                   x1Out, x2Out, wantUnitIndexes, xUnitIndex,
                                                   yUnitIndex);
}

void FormattedEquation::getUserMatSinglePointValue(int prop, const FXString& units, double x,
                                                   double y, double* xOut, double* yOut,
                                                   bool wantUnitIndexes, int* xUnitIndex,
                                                   int* yUnitIndex) {
  UserMatEquations::getUserMatSinglePointValue(prop, units, x, y, xOut, yOut, wantUnitIndexes,
                                               xUnitIndex, yUnitIndex);
}

// normalised relies on this cut, so a change to it alters both the values and the printed forms of
// x-y segments.
FXString FormattedEquation::adjustUserMatPointDataEqn(int type, const FXString& equation) {
  return UserMatEquations::adjustUserMatPointDataEqn(type, equation);
}

// A term out of range gives 0, which looks just like the power of a constant term; use getNumTerms
// for the bounds.
int FormattedEquation::getPowerOfX(int term) const {
  return term >= 0 && term < numTerms ? powerOfX[term] : 0;
}

double FormattedEquation::getCoefficient(int term) const {
  return term >= 0 && term < numTerms ? y_Terms[term] : 0.0;
}
