#include "usermats/UserMatZones.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/TypedNumber.h"
#include "catalog/FormattedEquation.h"

double UserMatZones::leadingNumber(const FXString& text) {
  const char* end = nullptr;
  return FoxCompat::scanDouble(text.text(), &end);
}

UserMatZones::Reading UserMatZones::readTyped(const FXString& text, double* value) {
  *value = 0;
  const FXString typed = FXString(text).trim();
  const char* start = typed.text();
  const char* end = start;
  FoxCompat::scanDouble(start, &end);
  if (end == start) return READ;
  double v = 0;
  if (!TypedNumber::parse(typed.left((FXint)(end - start)), &v)) return NOT_A_NUMBER;
  if (!std::isfinite(v))
    return std::any_of(start, end, [](char c) { return std::isdigit((unsigned char)c) != 0; }) ? TOO_LARGE
                                                                                                 : NOT_A_NUMBER;
  *value = v;
  return READ;
}

FXString UserMatZones::refusal(Reading reading, const FXString& name) {
  if (reading == READ) return FXString();
  return "The " + name + (reading == TOO_LARGE ? " is too large." : " must be a number.");
}

UserMatZones::Result UserMatZones::getEquations(UserMatForm& form) {
  Result r;
  if (form.roomTemperature && !form.table.empty()) {
    form.zoneMin[0] = form.table[0][0];
    form.coefficients[0][0] = form.table[0][1];
  }
  int n = FoxCompat::toInt(form.zoneCount.trim());
  if (n > UserMatForm::MAX_ZONES) n = UserMatForm::MAX_ZONES;
  if (n <= 0) {
    r.message = "Unknown error (AddMaterial).";
    return r;
  }
  double previousMax = 0;
  for (int i = 0; i < n; ++i) {
    if (i > 0) form.zoneMin[i] = form.zoneMax[i - 1];
    double min = 0, max = 0;
    const Reading minRead = readTyped(form.zoneMin[i], &min);
    const Reading maxRead = readTyped(form.zoneMax[i], &max);
    r.zone = i;
    if (minRead != READ || maxRead != READ) {
      r.field = minRead != READ ? MIN_FIELD : MAX_FIELD;
      r.message = minRead != READ ? refusal(minRead, "minimum temperature") : refusal(maxRead, "maximum temperature");
      return r;
    }
    if (min < 0) {
      r.field = MIN_FIELD;
      r.message = "The minimum temperature must be greater than 0.";
      return r;
    }
    if (!form.roomTemperature && max <= min) {
      r.field = MAX_FIELD;
      r.message = "The minimum temperature must be less than the maximum temperature.";
      return r;
    }
    double c[UserMatForm::NUM_COEFFICIENTS];
    bool anyNonZero = false;
    for (int p = 0; p < UserMatForm::NUM_COEFFICIENTS; ++p) {
      const Reading read = readTyped(form.coefficients[i][p], &c[p]);
      if (read != READ) {
        r.field = C0_FIELD;
        r.message = refusal(read, FXString().format("coefficient C%d", p));
        return r;
      }
      if (c[p] != 0) anyNonZero = true;
    }
    if (!anyNonZero) {
      r.field = C0_FIELD;
      r.message = "At least 1 coefficient must be non-zero.";
      return r;
    }
    r.bounds[i] = i == 0 ? min : previousMax;
    r.equations[i] = FormattedEquation::formatUserMat(c, form.eqnType);
    previousMax = max;
  }
  r.bounds[n] = previousMax;
  r.n = n;
  r.field = NO_FIELD;
  r.ok = true;
  return r;
}
