// Label builders for test conditions and material facts: frequencies,
// dielectric values, flammability, standards, cross-head speeds, glass,
// critical-point and printing parameters, powers of ten, interpolated data.
#include <cmath>

#include "catalog/UserLabels.h"
#include "catalog/UserLabelsText.h"
#include "catalog/MaterialStandardsEnums.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

constexpr const char* Dk_str = "Dk";
constexpr const char* Df_str = "Df";
// limitedData() and the two getters at the end share these phrases, so the text written and the
// text handed out stay the same.
constexpr const char* DATA_POINTS_ONLY_AT_LEFT_MARKER = "data given at";
constexpr const char* DATA_POINTS_ONLY_AT_RIGHT_MARKER = "and was interpolated between these values";

void join(FXString& text, const FXString& part) {
  if (!text.empty()) text += ", ";
  text += part;
}

// A value holding "<" brings its own relation and gets no equals sign: "<0.01" gives "Dk <0.01",
// while "3.5" gives "Dk = 3.5".
FXString relationText(const char* symbol, const FXString& value) {
  FXString s;
  s.format("%s%s %s", symbol, value.find('<') >= 0 ? "" : " =", value.text());
  return s;
}

FXString speedLabel(double speed, const FXString& units) {
  // A negative speed means unknown. This result already ends in CROSS_HEAD_SPEED, and speedNote()
  // relies on that.
  if (speed < 0) return "unknown" + UserLabels::CROSS_HEAD_SPEED;
  int decimals = UserLabels::displayDecimals(speed);
  FXString s;
  s.format("%.*lf ", decimals, speed);
  static const char* const ZERO_DECIMALS[] = {"", ".0 ", ".00 ", ".000 "};
  // The index is the number of zeros to remove, and the blank ties them to the end of the number.
  // The range test matters because displayDecimals() can return 4, which is past the table.
  if (decimals >= 1 && decimals <= 3) s = UserLabelsText::replaceAll(s, ZERO_DECIMALS[decimals], " ");
  return s + units;
}

FXString speedLabel(int speed, const FXString& units) {
  if (speed < 0) return "unknown" + UserLabels::CROSS_HEAD_SPEED;
  FXString s;
  s.format("%d ", speed);
  return s + units;
}

template <typename Speed>
FXString speedNote(Speed speed, const FXString& units) {
  FXString s = speedLabel(speed, units);
  // A negative speed already got these words in speedLabel(), so adding them again would double
  // them. A speed of zero goes without.
  if (speed > 0) s += UserLabels::CROSS_HEAD_SPEED;
  return s;
}

// The "C" comes directly before the closing marker because kelvinOf() takes the unit from the last
// character of the inner text.
FXString glassPart(const char* name, int value) {
  FXString s;
  s.format("%s = %s%dC%s", name, UserLabels::TEMPERATURE_MARKER.text(), value,
           UserLabels::TEMPERATURE_MARKER.text());
  return s;
}

// The format must hold exactly one "%d", since one int is all that is passed with it.
FXString intPart(const char* format, int value) {
  FXString s;
  s.format(format, value);
  return s;
}

}  // namespace

FXString UserLabels::getMagneticFrequencyWithUnitsAsText(double f) {
  FXString number;
  const char* unit = "Hz";
  if (f < 0.99999) {
    number = UserLabelsText::fixed(1, f);
  } else if (f > 999999.9) {
    number = UserLabelsText::fixed(1, f * 0.000001);
    unit = "MHz";
  } else if (f > 999.9) {
    number = UserLabelsText::fixed(1, f * 0.001);
    unit = "kHz";
  } else {
    number = UserLabelsText::fixed(0, f);
  }
  if (number.length() > 2 && UserLabelsText::endsWith(number, ".0")) number = number.before('.');
  return number + " " + unit;
}

// Unlike getMagneticFrequencyWithUnitsAsText(), this switches at the exact powers, goes up to THz
// and keeps one decimal in Hz: 2.5e9 gives "2.5 GHz". The scale is chosen before rounding, so
// 999.96 reads "1000 Hz".
FXString UserLabels::Hz_str(double f) {
  static const struct {
    double from;
    const char* unit;
  } SCALES[] = {{1e12, "THz"}, {1e9, "GHz"}, {1e6, "MHz"}, {1e3, "kHz"}};
  // The first scale that fits wins, so the table must stay sorted from large to small.
  for (const auto& scale : SCALES) {
    if (f >= scale.from) return UserLabelsText::removeAll(UserLabelsText::formatted("%.*lf %s", 1, f / scale.from, scale.unit), ".0");
  }
  return UserLabelsText::removeAll(UserLabelsText::formatted("%.*lf Hz", 1, f), ".0");
}

FXString UserLabels::get_DC_str(FXString value) { return relationText(Dk_str, value); }
FXString UserLabels::get_DF_str(FXString value) { return relationText(Df_str, value); }
FXString UserLabels::DC_single_value_no_Hz(FXString dk) { return get_DC_str(dk); }

FXString UserLabels::DC_DF_no_Hz_single_value(FXString dk, FXString df) {
  return get_DC_str(dk) + ", " + get_DF_str(df);
}

FXString UserLabels::DC_single_value(FXString frequency, FXString dk) {
  return "at " + frequency + ": " + get_DC_str(dk);
}

FXString UserLabels::DF_single_value(FXString frequency, FXString df) {
  return "at " + frequency + ": " + get_DF_str(df);
}

FXString UserLabels::DC_DF_single_value(FXString frequency, FXString dk, FXString df) {
  return "at " + frequency + ": " + get_DC_str(dk) + ", " + get_DF_str(df);
}

// The result still holds markup: the two temperatures stand between "$$" markers and the unit ends
// in a degree token that degreeTokensIn() replaces.
FXString UserLabels::DC_TCEr(int t1C, int t2C, FXString value) {
  FXString s;
  s.format("thermal coefficient of Er from $$%dC$$ to $$%dC$$ = %s ppm/%sC", t1C, t2C, value.text(),
           getDegreeSymbolNoSpace().text());
  return s;
}

FXString UserLabels::getULFlammability(FXString rating) {
  return getULFlammability(rating, FXString(), FXString(), 0);
}

FXString UserLabels::getULFlammability(FXString rating, FXString ratingThickness) {
  return getULFlammability(rating, ratingThickness, FXString(), 0);
}

// The type of the second argument decides the meaning: with an int the first text is the RTI
// thickness, with a text it is the flammability rating.
FXString UserLabels::getULFlammability(FXString rtiThickness, int rtiTemperatureC) {
  return getULFlammability(FXString(), FXString(), rtiThickness, rtiTemperatureC);
}

// Each thickness controls what depends on it: the rating thickness shows only with a rating, and
// the RTI temperature only with an RTI thickness. A ": " joins the two halves when both are there.
FXString UserLabels::getULFlammability(FXString rating, FXString ratingThickness,
                                       FXString rtiThickness, int rtiTemperatureC) {
  FXString text;
  if (!rating.empty()) {
    text = UL_94 + rating;
    if (!ratingThickness.empty()) text += " (" + ratingThickness + ")";
  }
  if (!rtiThickness.empty()) {
    FXString rti;
    rti.format("%s%s) = %dC", UL_RTIe.text(), rtiThickness.text(), rtiTemperatureC);
    if (!text.empty()) text += ": ";
    text += rti;
  }
  return text;
}

// The array must hold NUM_STANDARDS entries in the order of STANDARD_NAMES, as no length is
// passed. Null gives an empty text and empty entries are skipped.
FXString UserLabels::getMatStandardsStr(const FXString* designations) {
  FXString text;
  if (!designations) return text;
  for (int i = 0; i < MaterialStandardsEnums::NUM_STANDARDS; ++i) {
    if (designations[i].empty()) continue;
    FXString name = UserLabelsText::replaceAll(MaterialStandardsEnums::STANDARD_NAMES[i], "&&", "&");
    join(text, FoxCompat::upperCase(name) + " " + designations[i]);
  }
  return text;
}

// Finds the fewest decimals that show the value within a small tolerance: 12.5 gives 1, since 125
// is whole, and 0.025 gives 3. The loop tries 0 to 3, and 4 is the answer when none fits.
int UserLabels::displayDecimals(double x) {
  double a = std::fabs(x);
  double scale = 1;
  for (int decimals = 0; decimals < 4; ++decimals, scale *= 10) {
    if (std::fabs(scale * a - std::trunc(scale * a)) < 0.0001) return decimals;
  }
  return 4;
}

// The Label methods give number and unit; the Note methods go through speedNote(), which adds the
// CROSS_HEAD_SPEED words for a positive speed.
FXString UserLabels::getCrossHeadSpeedLabel(int speed) { return speedLabel(speed, CROSS_HEAD_SPEED_UNITS_MM_MIN); }
FXString UserLabels::getCrossHeadSpeedLabel(double speed) { return speedLabel(speed, CROSS_HEAD_SPEED_UNITS_MM_MIN); }
FXString UserLabels::getCrossHeadSpeedNote(int speed) { return speedNote(speed, CROSS_HEAD_SPEED_UNITS_MM_MIN); }
FXString UserLabels::getCrossHeadSpeedNote(double speed) { return speedNote(speed, CROSS_HEAD_SPEED_UNITS_MM_MIN); }
FXString UserLabels::getCrossHeadSpeedMetersSecondLabel(int speed) { return speedLabel(speed, CROSS_HEAD_SPEED_UNITS_M_S); }
FXString UserLabels::getCrossHeadSpeedMetersSecondLabel(double speed) { return speedLabel(speed, CROSS_HEAD_SPEED_UNITS_M_S); }
FXString UserLabels::getCrossHeadSpeedMetersSecondNote(int speed) { return speedNote(speed, CROSS_HEAD_SPEED_UNITS_M_S); }
FXString UserLabels::getCrossHeadSpeedMetersSecondNote(double speed) { return speedNote(speed, CROSS_HEAD_SPEED_UNITS_M_S); }

FXString UserLabels::getGlassCriticalTempsC(int strain, int annealing, int softening, int working) {
  FXString text;
  if (strain > 0) join(text, glassPart("strain point", strain));
  if (annealing > 0) join(text, glassPart("annealing point", annealing));
  if (softening > 0) join(text, glassPart("softening point", softening));
  if (working > 0) join(text, glassPart("working point", working));
  return text;
}

// The critical pressure shows only together with a critical temperature. The triple pressure has
// no test of its own, so it is written, even as zero, whenever the triple temperature is positive.
FXString UserLabels::getOrganicLiquidCriticalValuesLabel(double criticalT, double criticalP,
                                                         double tripleT, double tripleP) {
  const char* t = TEMPERATURE_MARKER.text();
  FXString text;
  if (criticalT > 0) {
    text.format("critical point: %s%.1lfK%s", t, criticalT, t);
    if (criticalP > 0) {
      FXString p;
      p.format(" and %s%.2lf MPa%s", STRESS_MARKER_LEFT.text(), criticalP, STRESS_MARKER_RIGHT.text());
      text += p;
    }
  }
  if (tripleT > 0) {
    FXString p;
    // The format follows the size so that small pressures keep their digits: 0.0061 gives
    // "6.1e-03", 0.61 gives "0.61" and 101.3 gives "101.3".
    if (tripleP < 0.01) p.format("%.1le", tripleP);
    else if (tripleP < 1) p.format("%.2lf", tripleP);
    else p.format("%.1lf", tripleP);
    FXString triple;
    triple.format("triple point: %s%.1lfK%s and %s kPa", t, tripleT, t, p.text());
    join(text, triple);
  }
  return text;
}

FXString UserLabels::getLPDF(int laserPowerW, int scanSpeedMmS, int layerThicknessMicrons,
                             int hatchSpacingMicrons, int spotSizeMicrons, int rotationDegrees,
                             int substratePreheatC) {
  FXString text;
  if (laserPowerW > 0) join(text, intPart("laser power = %d W", laserPowerW));
  if (scanSpeedMmS > 0) join(text, intPart("scan speed = %d mm/s", scanSpeedMmS));
  if (layerThicknessMicrons > 0) join(text, intPart("layer thickness = %d microns", layerThicknessMicrons));
  if (hatchSpacingMicrons > 0) join(text, intPart("hatch spacing = %d microns", hatchSpacingMicrons));
  if (spotSizeMicrons > 0) join(text, intPart("laser spot size = %d microns", spotSizeMicrons));
  if (rotationDegrees > 0) join(text, intPart("%d degree rotation between layers", rotationDegrees));
  // The preheat has three states: a positive value is a temperature, a negative one says there was
  // no preheating, and zero writes nothing. The other parameters are left out when zero or
  // negative.
  if (substratePreheatC > 0) join(text, intPart("substrate preheated to $$%dC$$", substratePreheatC));
  else if (substratePreheatC < 0) join(text, "substrate was not preheated");
  return text;
}

// This is the markup that powerOfTen() takes apart: "2.5" and -6 give "EE(2.5^-6)EE". The mantissa
// must not hold the separator, because the split is made at the first one.
FXString UserLabels::getPowerOfTenString(FXString mantissa, int exponent) {
  return UserLabelsText::formatted("%s%s%c%d%s", SCI_NOTATION_MARKER_LEFT.text(), mantissa.text(), EXP_SEP_CHAR,
                                   exponent, SCI_NOTATION_MARKER_RIGHT.text());
}

FXString UserLabels::getScientificNotationStr(double value, int minExponent) {
  // The comparison is negated so that NaN, which fails any comparison, also ends up as unknown.
  if (!(value < 0.5 * ConstantsForCreepFatigueData::UNKNOWN_VALUE)) return ConstantsForStressStrainData::UNKNOWN_STRAIN_RATE_STR;
  // The exponent is read from the rounded text, not from the value: 0.0009999 is written
  // "1.00e-03" and so has exponent -3, matching its mantissa.
  const FXString e = UserLabelsText::scientific(2, value);  // "%.2le"
  FXint at = e.find('e');
  FXString mantissa = at < 0 ? e : e.left(at);
  int exponent = at < 0 ? 0 : FoxCompat::toInt(e.mid(at + 1, e.length()));
  // Exponents nearer zero than the minimum are written as ordinary decimals. The extra decimal
  // keeps three significant digits: with a minimum of 3, 0.0256789 has exponent -2 and becomes
  // "0.0257".
  if (std::abs(exponent) < minExponent) {
    return UserLabelsText::removeTrailingZeros(UserLabelsText::fixed(std::abs(minExponent) + 1, value));
  }
  return getPowerOfTenString(UserLabelsText::removeTrailingZeros(mantissa), exponent);
}

FXString UserLabels::limitedData(FXString text) {
  FXString s;
  s.format("%s %s %s", DATA_POINTS_ONLY_AT_LEFT_MARKER, text.text(), DATA_POINTS_ONLY_AT_RIGHT_MARKER);
  return s;
}

// The string is built on the first call and lives until the program ends, so callers may keep the
// reference.
const FXString& UserLabels::get_data_only_at_left_marker() {
  static const FXString marker = DATA_POINTS_ONLY_AT_LEFT_MARKER;
  return marker;
}

const FXString& UserLabels::get_data_only_at_right_marker() {
  static const FXString marker = DATA_POINTS_ONLY_AT_RIGHT_MARKER;
  return marker;
}
