// Length, stress and dielectric-strength markup: each quantity is shown in
// the units the output options ask for, the other system in parentheses.
#include <cmath>

#include "catalog/UserLabels.h"
#include "catalog/UserLabelsText.h"
#include "notes/ConstantsForSinglePointData.h"

using T = UserLabelsText;

namespace {

// Finds quantities between markers, reads the number and unit, and writes them again in the order
// requested. The methods ending in "In" pass the content of each marker pair to a renderer: getLS
// for lengths, getStressString for stresses and getDS for dielectric strengths. A renderer
// computes the value in the other system, then lets the order value choose which of the two texts
// appear and which comes first. Content without a known unit is passed on unconverted. The two
// getLabelsNote methods build sample texts that describe the orders.
constexpr const char* PAD = "   ";
// Magnitudes from 1 upwards are written in the larger unit.
constexpr double ONE = 0.999999999;

// Kilopascals per ksi times 0.001 gives megapascals per ksi, so MPa is divided by this to get ksi
// and ksi is multiplied by it to get MPa.
double mpaPerKsi() { return 0.001 * ConstantsForSinglePointData::KSI_TO_KPA; }

enum class LengthUnit { INCH, MM, CM, NONE };

// The unit may stand anywhere in the text but must be spelled exactly so, in lower case. "2 in"
// gives NONE, and the length is then left unconverted.
LengthUnit lengthUnitOf(const FXString& text) {
  if (text.find("inch") >= 0) return LengthUnit::INCH;
  if (text.find("mm") >= 0) return LengthUnit::MM;
  if (text.find("cm") >= 0) return LengthUnit::CM;
  return LengthUnit::NONE;
}

// The length in the other system: millimetres for inches, inches otherwise.
double convertedLength(LengthUnit unit, const FXString& text) {
  switch (unit) {
    case LengthUnit::INCH: return UserLabels::get_mm_from_inch_str(text);
    case LengthUnit::MM: return UserLabels::get_inch_from_mm_str(text);
    // Centimetres arrive here. The callers return early on NONE, so it must not be passed in.
    default: return UserLabels::get_inch_from_cm_str(text);
  }
}

const char* convertedUnit(LengthUnit unit) { return unit == LengthUnit::INCH ? " mm" : " inch"; }

// The unit of a length whose number cannot be read, as in the "LL(2 mm" a
// nested "LL(LL(2 mm)LL)LL" leaves, is no length to convert: its number
// would read 0 ("2 mm (0 inch)").
// No unit's letter can stand in a number, so the text before it starts
// with one exactly when the whole text does.
LengthUnit convertibleUnitOf(const FXString& text) {
  return T::startsWithNumber(T::trimmed(text)) ? lengthUnitOf(text) : LengthUnit::NONE;
}

// The format has to take an int precision, a double and a string, in that order, as "%.*lf %s"
// does.
FXString stressText(const char* format, double value, const char* unit) {
  return T::formatted(format, UserLabels::getNdForStress(value), value, unit);
}

FXString tinyOrFixed(double scaled, const char* unit) {
  // The fixed form would lose small values: getNdForStress gives 0.0004 no decimals, so it would
  // print as 0. In this form it reads "4.00e-04". Zero takes this path too.
  if (std::fabs(scaled) < 0.1) return T::formatted("%.2le %s", scaled, unit);
  return stressText("%.*lf %s", scaled, unit);
}

FXString inParentheses(const FXString& first, const FXString& second) {
  return first + " (" + second + ")";
}

}  // namespace

// ---- lengths ----------------------------------------------------------------

FXString UserLabels::getLS_Order(UserOptionsEnums::LengthOrder order, bool givenInInches,
                                 FXString us, FXString metric) {
  switch (order) {
    case UserOptionsEnums::MM_AND_INCH: return inParentheses(metric, us);
    case UserOptionsEnums::ONLY_MM: return metric;
    case UserOptionsEnums::ONLY_INCH: return us;
    // Only this order looks at the flag: the system in which the length was written comes first.
    case UserOptionsEnums::AS_ENTERED_IN_DATABASE:
      return givenInInches ? inParentheses(us, metric) : inParentheses(metric, us);
    // INCH_AND_MM has no case of its own and is handled here.
    default: return inParentheses(us, metric);
  }
}

FXString UserLabels::getLS(UserOptionsEnums::LengthOrder order, FXString length) {
  LengthUnit unit = convertibleUnitOf(length);
  if (unit == LengthUnit::NONE) return length;
  // With MM_AND_INCH, "2 inch" converts to 50.8 and gives "50.8 mm (2 inch)". Only the converted
  // half is formatted; the given half keeps its own digits.
  FXString converted = getLengthRemoveZeros(convertedLength(unit, length)) + convertedUnit(unit);
  // getLS_Order expects the US text before the metric one, so given and converted change places
  // with the unit.
  if (unit == LengthUnit::INCH) return getLS_Order(order, true, length, converted);
  return getLS_Order(order, false, converted, length);
}

FXString UserLabels::getLS(UserOptionsEnums::LengthOrder order, FXString first, FXString second) {
  LengthUnit unit = convertibleUnitOf(first);
  // One unit serves both conversions below, so each end has to name it. In "2 to 4 mm" the first
  // end has none, and the range stays unconverted.
  if (unit == LengthUnit::NONE || convertibleUnitOf(second) != unit) return first + DIM_TO_str + second;
  double a = convertedLength(unit, first);
  double b = convertedLength(unit, second);
  FXString ta = getLengthRemoveZeros(a);
  FXString tb = getLengthRemoveZeros(b);
  // Two different values must not read the same.
  if (ta == tb && a != 0 && std::fabs((a - b) / a) > 0.01) {
    // The test above divides by a, hence its check for zero. Both ends are formatted again with
    // one decimal more than their size calls for.
    ta = getLengthRemoveZeros(a, true);
    tb = getLengthRemoveZeros(b, true);
  }
  const char* u = convertedUnit(unit);
  FXString converted = ta + u + DIM_TO_str + tb + u;
  FXString given = first + DIM_TO_str + second;
  if (unit == LengthUnit::INCH) return getLS_Order(order, true, given, converted);
  return getLS_Order(order, false, converted, given);
}

FXString UserLabels::getLS(UserOptionsEnums::LengthOrder order, FXString first, FXString second,
                           FXString third) {
  LengthUnit unit = convertibleUnitOf(first);
  FXString given = first + DIM_x_str + second + DIM_x_str + third;
  // One part with a missing or different unit leaves all three unconverted.
  if (unit == LengthUnit::NONE || convertibleUnitOf(second) != unit || convertibleUnitOf(third) != unit)
    return given;
  const char* u = convertedUnit(unit);
  FXString converted = getLengthRemoveZeros(convertedLength(unit, first)) + u + DIM_x_str +
                       getLengthRemoveZeros(convertedLength(unit, second)) + u + DIM_x_str +
                       getLengthRemoveZeros(convertedLength(unit, third)) + u;
  if (unit == LengthUnit::INCH) return getLS_Order(order, true, given, converted);
  return getLS_Order(order, false, converted, given);
}

FXString UserLabels::convertLengthString(UserOptionsEnums::LengthOrder order, FXString text) {
  lengthsIn(order, text);
  return text;
}

void UserLabels::lengthsIn(UserOptionsEnums::LengthOrder order, FXString& text) {
  T::pairsIn(text, LENGTH_MARKER_LEFT.text(), LENGTH_MARKER_RIGHT.text(), [order](const FXString& inner) {
    // The separators decide the form: none means a single length, one DIM_TO_str a range, one
    // DIM_x_str two dimensions, and two commas three dimensions.
    int commas = inner.contains(',');
    bool range = T::countOf(inner, DIM_TO_str) == 1;
    // A range rules out dimensions, so the two together add at most 1 to n.
    bool dimensions = !range && T::countOf(inner, DIM_x_str) == 1;
    int n = commas + (range || dimensions ? 1 : 0);
    if (n == 0) return getLS(order, T::trimmed(inner));
    if (n == 1 && range) {
      // The separator is cut out from the first 't' to the first 'o' of the content. This works
      // because "inch", "mm" and "cm" contain neither letter; a unit that did would break the
      // split.
      FXString first = T::trimmed(inner.left(inner.find('t')));
      FXString second = T::trimmed(inner.mid(inner.find('o') + 1, inner.length()));
      return getLS(order, first, second);
    }
    if (n == 1 && dimensions) {
      FXint x = inner.find('x');
      FXString pair = getLS(order, T::trimmed(inner.left(x)), T::trimmed(inner.mid(x + 1, inner.length())));
      // The two-part getLS joins with DIM_TO_str in both the given and the converted text, so each
      // occurrence has to be exchanged.
      return T::replaceAll(pair, DIM_TO_str, DIM_x_str);
    }
    // The check on commas keeps out a comma combined with a range or an x, which also makes n
    // equal 2. Such a mixture, like a single comma, falls through to the end.
    if (n == 2 && commas == 2) {
      return getLS(order, T::trimmed(inner.section(',', 0)), T::trimmed(inner.section(',', 1)),
                   T::trimmed(inner.section(',', 2)));
    }
    // No defined rendering: shown as written.
    return T::trimmed(inner);
  });
}

FXString UserLabels::getLabelsNoteLengthOrderNames(UserOptionsEnums::LengthOrder order) {
  FXString s;
  switch (order) {
    case UserOptionsEnums::MM_AND_INCH:
      // The inch value comes from the same conversion and rounding that labels use, so the sample
      // follows any change made there.
      s.format("mm and inch%s-->%s%s (%s inch)", PAD, PAD, "25.4 mm",
               getLengthRemoveZeros(get_inch_from_mm_str("25.4 mm")).text());
      return s + " ";
    case UserOptionsEnums::ONLY_MM: return FXString("Only mm") + PAD + "-->" + PAD + "25 mm ";
    case UserOptionsEnums::INCH_AND_MM:
      s.format("inch and mm%s-->%s%s (%s mm)", PAD, PAD, "1 inch",
               getLengthRemoveZeros(get_mm_from_inch_str("1 inch")).text());
      return s + " ";
    case UserOptionsEnums::ONLY_INCH: return FXString("Only inch") + PAD + "-->" + PAD + "1 inch ";
    case UserOptionsEnums::AS_ENTERED_IN_DATABASE: return "as-entered in database";
    default: return "unknown";
  }
}

// ---- stresses -----------------------------------------------------------------

FXString UserLabels::getStressString(UserOptionsEnums::StressOrder order, FXString text) {
  FXString trimmedText = T::trimmed(text);
  // A comma takes precedence over a blank, so "85, MPa" and "85 MPa" are read alike.
  FXchar split = text.find(',') >= 0 ? ',' : ' ';
  FXint at = trimmedText.find(split);
  FXString numberPart = T::trimmed(at < 0 ? trimmedText : trimmedText.left(at));
  // Upper case makes the unit tests below ignore case. Everything after the separator has to be
  // the unit: "85 MPa min" gives "MPA MIN", matches nothing and is returned unconverted.
  const FXString unit = FoxCompat::upperAscii(
      at < 0 ? FXString() : T::trimmed(trimmedText.mid(at + 1, trimmedText.length())));
  double v = T::leadingNumber(numberPart);

  // The unit fills just one of these; the other is derived from it after the chain.
  double mpa = 0;
  double ksi = 0;
  if (unit == "MPA") mpa = v;
  else if (unit == "GPA") mpa = v * 1000;
  else if (unit == "KPA") mpa = v * 0.001;
  else if (unit == "PA") mpa = v * 0.000001;
  else if (unit == "ATM") mpa = v * 101.3 * 0.001;
  else if (unit == "KSI") ksi = v;
  else if (unit == "PSI") ksi = v * 0.001;
  else if (unit == "MSI") ksi = v * 1000;
  else if (unit == "BAR") ksi = v * 0.0145;
  else return trimmedText;
  // This list must match the units that set mpa above. A metric unit added there but not here
  // would have its mpa overwritten with a value derived from a ksi of 0.
  bool metricGiven = unit == "MPA" || unit == "GPA" || unit == "KPA" || unit == "PA" || unit == "ATM";
  if (metricGiven) ksi = mpa / mpaPerKsi();
  else mpa = ksi * mpaPerKsi();

  FXString metric;
  // The tests run from the largest unit down, and the first that reaches 1 wins: 0.5 MPa fails as
  // GPa and as MPa and is shown as "500 kPa". The limit lies just under 1, so exactly 1 still
  // passes.
  if (std::fabs(mpa * 0.001) > ONE) metric = stressText("%.*lf %s", mpa * 0.001, "GPa");
  else if (std::fabs(mpa) > ONE) metric = stressText("%.*lf %s", mpa, "MPa");
  else if (std::fabs(mpa * 1000) > ONE) metric = stressText("%.*lf %s", mpa * 1000, "kPa");
  else metric = tinyOrFixed(mpa * 1000000, "Pa");
  FXString us;
  // No unit lies between ksi and psi, so 0.5 ksi is shown as "500 psi".
  if (std::fabs(ksi * 0.001) > ONE) us = stressText("%.*lf %s", ksi * 0.001, "Msi");
  else if (std::fabs(ksi) > ONE) us = stressText("%.*lf %s", ksi, "ksi");
  else us = tinyOrFixed(ksi * 1000, "psi");

  FXString result;
  switch (order) {
    case UserOptionsEnums::KSI_AND_MPA: result = inParentheses(us, metric); break;
    case UserOptionsEnums::ONLY_MPA: result = metric; break;
    case UserOptionsEnums::ONLY_KSI: result = us; break;
    // MPA_AND_KSI is handled here, along with any value not listed.
    default: result = inParentheses(metric, us); break;
  }
  // Atmospheres and bars also show the value as given.
  if (unit == "ATM") result = T::replaceAll(result, "(", "(" + numberPart + " atm/");
  else if (unit == "BAR") result = T::replaceAll(result, "(", "(" + numberPart + " bar/");
  return result;
}

FXString UserLabels::convertStressString(UserOptionsEnums::StressOrder order, FXString text) {
  stressesIn(order, text);
  return text;
}

void UserLabels::stressesIn(UserOptionsEnums::StressOrder order, FXString& text) {
  T::pairsIn(text, STRESS_MARKER_LEFT.text(), STRESS_MARKER_RIGHT.text(),
             [order](const FXString& inner) { return getStressString(order, T::trimmed(inner)); });
}

FXString UserLabels::getLabelsNoteStressOrderNames(UserOptionsEnums::StressOrder order) {
  const double mpa = 85;
  const double ksi = mpa / mpaPerKsi();
  // The sample gets its decimals by the same rule as real stresses: 85 MPa is whole and needs
  // none, while about 12.3 ksi needs one.
  const int dm = getNdForStress(mpa);
  const int dk = getNdForStress(ksi);
  FXString s;
  switch (order) {
    case UserOptionsEnums::MPA_AND_KSI:
      s.format("MPa and ksi%s-->%s%.*lf MPa (%.*lf ksi)", PAD, PAD, dm, mpa, dk, ksi);
      return s + " ";
    case UserOptionsEnums::KSI_AND_MPA:
      s.format("ksi and MPa%s-->%s%.*lf ksi (%.*lf MPa)", PAD, PAD, dk, ksi, dm, mpa);
      return s + " ";
    case UserOptionsEnums::ONLY_MPA:
      s.format("Only MPa%s-->%s%.*lf MPa ", PAD, PAD, dm, mpa);
      return s;
    case UserOptionsEnums::ONLY_KSI:
      s.format("Only ksi%s-->%s%.*lf ksi ", PAD, PAD, dk, ksi);
      return s;
    default: return "unknown";
  }
}

// ---- dielectric strengths --------------------------------------------------------

FXString UserLabels::getDS(UserOptionsEnums::StressOrder order, FXString text) {
  // One mil is 0.0254 mm, so 1 kV/mm equals 25.4 V/mil.
  const double VMIL_PER_KVMM = 25.4;
  double number = T::leadingNumber(text.before(' '));
  double vmil = 0;
  double kvmm = 0;
  // The blank in front of the unit matters: "kV/mil" also contains "V/mil", and without the blank
  // such a value would be read a thousand times too small.
  if (text.find(" V/mil") >= 0) {
    vmil = number;
    kvmm = vmil / VMIL_PER_KVMM;
  } else if (text.find(" kV/mil") >= 0) {
    vmil = number * 1000;
    kvmm = vmil / VMIL_PER_KVMM;
  } else if (text.find(" kV/mm") >= 0) {
    kvmm = number;
    vmil = kvmm * VMIL_PER_KVMM;
    // A converted value above 99 is rounded to a multiple of 5: 20 kV/mm gives 508 and is shown as
    // 510 V/mil. Values given per mil skip this step.
    if (vmil > 99) vmil = std::round(vmil / 5) * 5;
  } else {
    return text;
  }
  FXString kv = T::fixed(1, kvmm);
  // A value that rounds to a whole number drops its decimal, so "20.0" becomes "20".
  if (T::endsWith(kv, ".0")) kv = T::fixed(0, kvmm);
  FXString v = T::fixed(0, vmil);
  // The stress order is reused here: the ksi side stands for V/mil and the MPa side for kV/mm.
  switch (order) {
    case UserOptionsEnums::KSI_AND_MPA: return v + " V/mil (" + kv + " kV/mm)";
    case UserOptionsEnums::ONLY_MPA: return kv + " kV/mm";
    case UserOptionsEnums::ONLY_KSI: return v + " V/mil";
    default: return kv + " kV/mm (" + v + " V/mil)";
  }
}

FXString UserLabels::convertDielectricStrengthString(UserOptionsEnums::StressOrder order, FXString text) {
  dielectricStrengthsIn(order, text);
  return text;
}

// The content is trimmed before getDS sees it, because getDS takes the number from the text before
// the first blank, and a leading blank would leave nothing to read.
void UserLabels::dielectricStrengthsIn(UserOptionsEnums::StressOrder order, FXString& text) {
  T::pairsIn(
      text, DIELECTRIC_STRENGTH_MARKER_LEFT.text(), DIELECTRIC_STRENGTH_MARKER_RIGHT.text(),
      [order](const FXString& inner) { return getDS(order, T::trimmed(inner)); }, true);
}
