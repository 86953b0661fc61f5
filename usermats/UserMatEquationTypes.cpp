#include "usermats/UserMatEquationTypes.h"

#include <vector>

#include "catalog/DefinePropNames.h"

const char* const UserMatEquationTypes::RADIO_LABELS[NUM_RADIOS] = {
    "x-y pairs",           "polynomial",     "polynomial of ln(X)-ln(Y)", "polynomial of ln(X)",
    "polynomial of ln(Y)", "vapor pressure", "heat capacity",             "Arrhenius type"};

constexpr int UserMatEquationTypes::TYPE_OF_RADIO[NUM_RADIOS];

namespace {
const char* const FORM_PREFIX = "The equation must be in the following form:\n";
}

int UserMatEquationTypes::radioOfType(int type) {
  for (int r = 0; r < NUM_RADIOS; ++r)
    if (TYPE_OF_RADIO[r] == type) return r;
  return -1;
}

bool UserMatEquationTypes::isAllowed(int p, int type) {
  if (type == 5) return true;
  if (type == 9) return DefinePropNames::canPropertyBeAnArrheniusFit(p);
  if (radioOfType(type) < 0) return false;
  if (p == 17) return type != 1;
  if (p == 18) return type != 4;
  if (type == 1 || type == 4) return false;
  if (p == 39 || p == 45 || p == 46) return type == 0;
  if (p == 6 || p == 14 || p == 22 || p == 30 || p == 37) return type == 3 || type == 7;
  return true;
}

FXString UserMatEquationTypes::getExampleEqn(int type, int n, const FXString& v) {
  switch (type) {
    case 9: return "exp(C1/T + C0)";
    case 1: return "C4/T^2 + C3 + C2*T + C1*log10(T) + C0/T";
    case 4: return "C3*T^2 + C2/T^2 + C1*T + C0";
    case 5: return "The data must be in x-y pairs";
    default: break;
  }
  const FXString var = type == 3 || type == 7 ? "ln(" + v + ")" : v;
  FXString text;
  for (int power = n; power >= 1; --power) {
    FXString term;
    if (power >= 2) term.format("C%d*%s^%d", power, var.text(), power);
    else term.format("C1*%s", var.text());
    if (!text.empty()) text += " + ";
    text += term;
  }
  text += text.empty() ? "C0" : " + C0";
  if (type == 3 || type == 8) text = "exp(" + text + ")";
  return text;
}

FXString UserMatEquationTypes::formText(int type, bool roomTemperature, const FXString& v) {
  if (type == 5 && roomTemperature) return FXString(FORM_PREFIX) + "C0";
  return FXString(FORM_PREFIX) + getExampleEqn(type, 6, v);
}

FXString UserMatEquationTypes::variableOf(int p) {
  if (DefinePropNames::isPropTemperatureDependent(p)) return "T";
  return FoxCompat::upperAscii(DefinePropNames::propName(DefinePropNames::INDEPENDENT_VARIABLE, p));
}

bool UserMatEquationTypes::coefficientUsed(int type, int zone, int power) {
  if (type == 1) return power <= 4;
  if (type == 4) return power <= 3;
  if (type == 9) return zone == 0 && power <= 1;
  return true;
}

bool UserMatEquationTypes::parseButtonEnabled(int type) {
  return type == 0 || type == 3 || type == 7 || type == 8 || type == 9;
}

FXString UserMatEquationTypes::cleanString(FXString text) {
  text.substitute('\r', ' ');
  text.substitute('\n', ' ');
  text.substitute('"', '\'');
  return text.trim();
}

FXString UserMatEquationTypes::reverseEqnOrder(const FXString& text) {
  if (text.contains('E') != 7) return text;
  std::vector<FXString> fields;
  FXString field;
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

int UserMatEquationTypes::getNd(double x) {
  if (x < 0.1) return -1;
  if (x < 1) return 3;
  if (x < 10) return 2;
  if (x < 100) return 1;
  if (x < 1000) return 0;
  return -1;
}
