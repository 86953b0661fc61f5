/*
 * Decides which equation types a property may use and builds the texts that explain them, with a
 * few helpers for stored and displayed values. Radios and types are tied together by position in
 * two parallel arrays, which radioOfType searches. The form texts come from getExampleEqn, which
 * formText wraps with a prefix and allFormTexts runs through for each allowed pair of property and
 * type. The methods keep no state, so they can be called in any order.
 */
#include "usermats/UserMatEquationTypes.h"

#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"

// The order must follow the Radio enum and TYPE_OF_RADIO, because a radio's index selects its
// entry in both arrays.
const char* const UserMatEquationTypes::RADIO_LABELS[NUM_RADIOS] = {
    "x-y pairs",           "polynomial",     "polynomial of ln(X)-ln(Y)", "polynomial of ln(X)",
    "polynomial of ln(Y)", "vapor pressure", "heat capacity",             "Arrhenius type"};

// Before C++17 a static constexpr array needs this definition once it is used by reference, as the
// range loop in allFormTexts does.
constexpr int UserMatEquationTypes::TYPE_OF_RADIO[NUM_RADIOS];

namespace {
const char* const FORM_PREFIX = "The equation must be in the following form:\n";
typedef EquationTypeEnums E;
typedef DefinePropNames P;
}

int UserMatEquationTypes::radioOfType(int type) {
  for (int r = 0; r < NUM_RADIOS; ++r)
    if (TYPE_OF_RADIO[r] == type) return r;
  return -1;
}

// The order of the tests matters: x-y pairs pass for any property, and the Arrhenius type is
// settled by the property alone before the narrower rules could refuse it.
bool UserMatEquationTypes::isAllowed(int p, int type) {
  if (type == E::X_Y_PAIR_USER_DATA) return true;
  if (type == E::POLYNOMINAL_FIT_OF_ARRHENIUS) return DefinePropNames::canPropertyBeAnArrheniusFit(p);
  if (radioOfType(type) < 0) return false;
  if (p == P::HEAT_CAPACITY) return type != E::VAPOR_PRESSURE;
  if (p == P::VAPOR_PRESSURE) return type != E::HEAT_CAPACITY;
  // Heat capacity and vapor pressure have returned by now, so their special forms are refused for
  // the remaining properties.
  if (type == E::VAPOR_PRESSURE || type == E::HEAT_CAPACITY) return false;
  if (p == P::ISOCHRONOUS_CREEP || p == P::REFRACTIVE_INDEX_VS_WL || p == P::REFRACTIVE_INDEX_VS_T)
    return type == E::POLYNOMINAL;
  // Curves against time or cycles are fitted in ln x.
  if (p == P::FATIGUE_S_N_CURVE || p == P::FATIGUE_E_N_CURVE || p == P::STRESS_RUPTURE ||
      p == P::CREEP_STRENGTH || p == P::CREEP_MODULUS_PLASTICS)
    return type == E::POLYNOMINAL_FIT_OF_LN_LN || type == E::POLYNOMINAL_FIT_OF_LN_X;
  return true;
}

FXString UserMatEquationTypes::getExampleEqn(int type, int n, const FXString& v) {
  switch (type) {
    case E::POLYNOMINAL_FIT_OF_ARRHENIUS: return "exp(C1/T + C0)";
    case E::VAPOR_PRESSURE: return "C4/T^2 + C3 + C2*T + C1*log10(T) + C0/T";
    case E::HEAT_CAPACITY: return "C3*T^2 + C2/T^2 + C1*T + C0";
    case E::X_Y_PAIR_USER_DATA: return "The data must be in x-y pairs";
    default: break;
  }
  // From here on the form is built from n and v; the types handled above have fixed texts and
  // ignore both. For a plain polynomial, n = 2 and "T" give "C2*T^2 + C1*T + C0".
  const FXString var = EquationTypeEnums::isLogOfXFit(type) ? "ln(" + v + ")" : v;
  FXString text;
  for (int power = n; power >= 1; --power) {
    FXString term;
    if (power >= 2) term.format("C%d*%s^%d", power, var.text(), power);
    else term.format("C1*%s", var.text());
    if (!text.empty()) text += " + ";
    text += term;
  }
  // With n below 1 the loop adds nothing and the form is the constant alone.
  text += text.empty() ? "C0" : " + C0";
  // These types fit ln(Y), so exp turns the sum back into the property's value.
  if (type == E::POLYNOMINAL_FIT_OF_LN_LN || type == E::POLYNOMINAL_FIT_OF_LN_Y) text = "exp(" + text + ")";
  return text;
}

FXString UserMatEquationTypes::formText(int type, bool roomTemperature, const FXString& v) {
  // A room-temperature value is a single number, not a table of pairs, hence the lone constant.
  if (type == E::X_Y_PAIR_USER_DATA && roomTemperature) return FXString(FORM_PREFIX) + "C0";
  return FXString(FORM_PREFIX) + getExampleEqn(type, 6, v);
}

std::vector<FXString> UserMatEquationTypes::allFormTexts() {
  std::vector<FXString> texts;
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p)
    for (int type : TYPE_OF_RADIO)
      if (isAllowed(p, type))
        for (bool roomTemperature : {false, true}) texts.push_back(formText(type, roomTemperature, variableOf(p)));
  return texts;
}

FXString UserMatEquationTypes::variableOf(int p) {
  if (DefinePropNames::isPropTemperatureDependent(p)) return "T";
  return FoxCompat::upperAscii(DefinePropNames::propName(DefinePropNames::INDEPENDENT_VARIABLE, p));
}

// The limits match the highest coefficient in getExampleEqn's fixed forms, such as C4 for vapor
// pressure; a change to one needs the other.
bool UserMatEquationTypes::coefficientUsed(int type, int zone, int power) {
  if (type == E::VAPOR_PRESSURE) return power <= 4;
  if (type == E::HEAT_CAPACITY) return power <= 3;
  if (type == E::POLYNOMINAL_FIT_OF_ARRHENIUS) return zone == 0 && power <= 1;
  return true;
}

bool UserMatEquationTypes::parseButtonEnabled(int type) {
  return type == E::POLYNOMINAL || type == E::POLYNOMINAL_FIT_OF_LN_LN || type == E::POLYNOMINAL_FIT_OF_LN_X ||
         type == E::POLYNOMINAL_FIT_OF_LN_Y || type == E::POLYNOMINAL_FIT_OF_ARRHENIUS;
}

FXString UserMatEquationTypes::cleanString(FXString text) {
  text.substitute('\r', ' ');
  text.substitute('\n', ' ');
  text.substitute('"', '\'');
  // Trimming comes last so that line breaks at the ends, blanks by now, go too.
  return text.trim();
}

FXString UserMatEquationTypes::reverseEqnOrder(const FXString& text) {
  if (text.contains('E') != 7) return text;
  std::vector<FXString> fields;
  FXString field;
  // Running one step past the last character stores the final field, which no blank need follow.
  for (FXint i = 0; i <= text.length(); ++i) {
    if (i == text.length() || text[i] == ' ') {
      if (!field.empty()) fields.push_back(field);
      field = FXString();
    } else {
      field.append(text[i]);
    }
  }
  if (fields.size() != 7) return text;
  FXString out;
  for (int i = 6; i >= 0; --i) out += (i == 6 ? "" : " ") + fields[i];
  return out;
}

// Gives three significant digits from 0.1 up to 1000: 0.5 shows as 0.500 and 50 as 50.0. Zero and
// negative values get -1.
int UserMatEquationTypes::getNd(double x) {
  if (x < 0.1) return -1;
  if (x < 1) return 3;
  if (x < 10) return 2;
  if (x < 100) return 1;
  if (x < 1000) return 0;
  return -1;
}
