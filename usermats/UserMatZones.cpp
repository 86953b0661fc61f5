#include "usermats/UserMatZones.h"

#include "catalog/FormattedEquation.h"

double UserMatZones::leadingNumber(const FXString& text) {
  const char* end = nullptr;
  return FoxCompat::scanDouble(text.text(), &end);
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
    const double min = leadingNumber(form.zoneMin[i]);
    const double max = leadingNumber(form.zoneMax[i]);
    r.zone = i;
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
      c[p] = leadingNumber(form.coefficients[i][p]);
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
