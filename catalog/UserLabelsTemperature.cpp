// Temperature markup: "$$25C$$" is shown in the label temperature units of
// the output options, "25 C (77 F)" by default.
#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "catalog/UserLabelsText.h"
#include "base/UnicodeXmlHTMLSpecialChars.h"

using T = UserLabelsText;
using S = UnicodeXmlHTMLSpecialChars;
using Units = UnitsNamesEnums::TemperatureUnitTypes;

namespace {

// At most 30 temperatures are converted in one text.
constexpr int MAX_TEMPERATURE_MARKERS = 61;

// The text is made in one buffer: a label of the listings holds many
// temperatures, and an FXString grows by a copy at every piece.
void append(std::string& out, const FXString& piece) { out.append(piece.text(), (std::size_t)piece.length()); }

// With one decimal, ".0" can stand only at the end of the number, so removing it turns "25.0" into
// "25" and leaves "25.5" alone. Numbers without decimals need no such step.
void appendNumber(std::string& out, int decimals, double value) {
  FXString s = T::fixed(decimals, value);
  if (decimals == 1) T::removeIn(s, ".0");
  append(out, s);
}

// Kelvin value of the inner text of a temperature marker; *letter gets the
// unit letter, or 0 when the text has none (the number is kelvin then).
double kelvinOf(const FXString& inner, FXchar* letter) {
  *letter = 0;
  // The test for an empty text keeps the index from becoming -1.
  FXchar last = inner.empty() ? 0 : inner[inner.length() - 1];
  // Without a unit letter the whole text is read as the number, and *letter stays 0 to tell the
  // caller so.
  if (last != 'K' && last != 'C' && last != 'F' && last != 'R') return T::leadingNumber(inner);
  *letter = last;
  double x = T::leadingNumber(inner.left(inner.length() - 1));
  if (last == 'K') return x;
  double k = last == 'C' ? TempConversion::convertCtoK(x)
                         : last == 'F' ? TempConversion::convertFtoK(x) : TempConversion::convertRtoK(x);
  return FoxCompat::toDouble(T::fixed(2, k));  // rounded as "%.2lf" writes it
}

// The value in parentheses; false for the options that show one unit only.
bool secondUnit(UserOptionsEnums::TemperatureLabelUnits option, double q, double* value, FXchar* letter) {
  // The value q must already be in the first unit the option names; setLocalTempUnits() picks that
  // same unit for the six options here, and the two lists have to change together.
  switch (option) {
    case UserOptionsEnums::C_AND_F: *value = TempConversion::convertCtoF(q); *letter = 'F'; return true;
    case UserOptionsEnums::C_AND_K: *value = TempConversion::convertCtoK(q); *letter = 'K'; return true;
    case UserOptionsEnums::K_AND_C: *value = TempConversion::convertKtoC(q); *letter = 'C'; return true;
    case UserOptionsEnums::F_AND_C: *value = TempConversion::convertFtoC(q); *letter = 'C'; return true;
    case UserOptionsEnums::F_AND_R: *value = TempConversion::convertFtoR(q); *letter = 'R'; return true;
    case UserOptionsEnums::R_AND_F: *value = TempConversion::convertRtoF(q); *letter = 'F'; return true;
    default: return false;
  }
}

// Kelvin is written without a degree sign. In plain text the sign is empty for the other units as
// well, which gives " C".
void appendUnit(std::string& out, UserLabels::Encoding encoding, FXchar letter) {
  out += ' ';
  if (letter != 'K') append(out, T::pick(encoding, "", S::XML_DEGREE_SYMBOL, S::UNICODE_DEGREE_SYMBOL, S::HTML_DEGREE_SYMBOL));
  out += letter;
}

// With C_AND_F, "25C" becomes 298.15 kelvin, then 25 in the primary unit and 77 in the second, so
// plain text reads "25 C (77 F)".
void appendTemperature(std::string& out, UserLabels::Encoding encoding, UserOptionsEnums::TemperatureLabelUnits option,
                       Units primary, const FXString& inner) {
  FXchar given = 0;
  double kelvin = kelvinOf(inner, &given);
  // Below 100 K one decimal is kept, so "4.2K" does not shrink to 4. The choice is made on the
  // kelvin value and serves both numbers.
  int decimals = kelvin < 100 ? 1 : 0;
  double q = TempConversion::getUserTemp(primary, kelvin);
  // Values close to zero are set to zero, which also avoids a "-0": 273 K is -0.15 C and shows as
  // 0. The second unit is computed from this adjusted value.
  if (std::fabs(q) < 0.2) q = 0;
  appendNumber(out, decimals, q);
  if (given) appendUnit(out, encoding, UserLabels::temperatureLabel(primary));
  double second = 0;
  FXchar letter = 0;
  if (secondUnit(option, q, &second, &letter)) {
    out += " (";
    appendNumber(out, decimals, second);
    appendUnit(out, encoding, letter);
    out += ')';
  }
}

}  // namespace

// Only C_OR_F and CURRENT_UNIT_ONLY look at the selected unit; the options with two units fix the
// primary one themselves, and C_AND_F and C_AND_K do so through the default.
UnitsNamesEnums::TemperatureUnitTypes UserLabels::setLocalTempUnits(
    UserOptionsEnums::TemperatureLabelUnits option, UnitsNamesEnums::TemperatureUnitTypes selected) {
  switch (option) {
    case UserOptionsEnums::C_OR_F:
      // Four units fall into two groups here: Rankine goes with Fahrenheit, Kelvin with Celsius.
      return selected == UnitsNamesEnums::RANKINE || selected == UnitsNamesEnums::FAHRENHEIT
                 ? UnitsNamesEnums::FAHRENHEIT
                 : UnitsNamesEnums::CELSIUS;
    case UserOptionsEnums::CURRENT_UNIT_ONLY: return selected;
    case UserOptionsEnums::K_AND_C: return UnitsNamesEnums::KELVIN;
    case UserOptionsEnums::F_AND_C:
    case UserOptionsEnums::F_AND_R: return UnitsNamesEnums::FAHRENHEIT;
    case UserOptionsEnums::R_AND_F: return UnitsNamesEnums::RANKINE;
    default: return UnitsNamesEnums::CELSIUS;
  }
}

char UserLabels::temperatureLabel(UnitsNamesEnums::TemperatureUnitTypes unit) {
  switch (unit) {
    case UnitsNamesEnums::CELSIUS: return 'C';
    case UnitsNamesEnums::FAHRENHEIT: return 'F';
    case UnitsNamesEnums::RANKINE: return 'R';
    default: return 'K';
  }
}

FXString UserLabels::convertTemperatureString(Encoding encoding,
                                              UserOptionsEnums::TemperatureLabelUnits option,
                                              UnitsNamesEnums::TemperatureUnitTypes selected,
                                              FXString text) {
  temperaturesIn(encoding, option, selected, text);
  return text;
}

void UserLabels::temperaturesIn(Encoding encoding, UserOptionsEnums::TemperatureLabelUnits option,
                                UnitsNamesEnums::TemperatureUnitTypes selected, FXString& text) {
  // The same marker is searched for both ends, so hits 0 and 1 enclose the first temperature, hits
  // 2 and 3 the second.
  const FXString& marker = getTemperatureSymbol_left();
  FXint pos = T::findFrom(text, marker, 0);
  if (pos < 0) return;
  std::vector<FXint> at;
  // The search resumes behind the marker just found, so hits do not overlap and "$$$$" counts as
  // two.
  for (; pos >= 0; pos = T::findFrom(text, marker, pos + marker.length())) at.push_back(pos);
  int count = (int)at.size();
  // An odd number of markers cannot be paired. In that case, or with too many, just the markers go
  // and the inner texts stay unconverted. As odd counts fail, 60 markers or 30 temperatures is the
  // real maximum.
  if (!isEven(count) || count > MAX_TEMPERATURE_MARKERS) {
    T::removeIn(text, marker.text());
    return;
  }

  Units primary = setLocalTempUnits(option, selected);
  // The text itself stays untouched until adopt() at the end, because the positions in "at" and
  // the pointers into the text refer to its old content.
  std::string result(text.text(), (std::size_t)at[0]);
  for (int k = 0; k < count; k += 2) {
    FXint innerStart = at[k] + marker.length();
    appendTemperature(result, encoding, option, primary, text.mid(innerStart, at[k + 1] - innerStart));
    FXint restStart = at[k + 1] + marker.length();
    // The plain text behind a pair runs to the next opening marker, or to the end of the text
    // after the last pair.
    FXint restEnd = k + 2 < count ? at[k + 2] : text.length();
    result.append(text.text() + restStart, (std::size_t)(restEnd - restStart));
  }
  FXString rendered(result.data(), (FXint)result.size());
  text.adopt(rendered);
}
