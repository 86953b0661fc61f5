#include "usermats/UserMatZones.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>

#include "catalog/EquationTypeEnums.h"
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

UserMatZones::Reading UserMatZones::readWhole(const FXString& text, double* value) {
  *value = 0;
  if (FXString(text).trim().empty()) return READ;
  double v = 0;
  switch (readBound(text, &v)) {
    case TypedNumber::ACCEPTED: *value = v; return READ;
    case TypedNumber::NOT_A_NUMBER: return NOT_A_NUMBER;
    default: return TOO_LARGE;
  }
}

FXString UserMatZones::refusal(Reading reading, const FXString& name) {
  if (reading == READ) return FXString();
  return "The " + name + (reading == TOO_LARGE ? " is too large." : " must be a number.");
}

const UserMatEditorNumbers::Field* UserMatZones::loadedCoefficient(const UserMatForm& form,
                                                                   const UserMatEditorNumbers* loaded, int zone,
                                                                   int power) {
  if (!loaded) return nullptr;
  // A room-temperature value's C0 is its table cell.
  if (isRoomTemperatureValue(form))
    return zone == 0 && power == 0 && loaded->table.size() == 1 ? &loaded->table[0][1] : nullptr;
  return &loaded->coefficients[zone][power];
}

bool UserMatZones::zoneLoaded(const UserMatForm& form, const UserMatEditorNumbers* loaded, int zone) {
  return loaded && loaded->eqnType == form.eqnType && loaded->roomTemperature == isRoomTemperatureValue(form) &&
         zone >= 0 && zone < (int)loaded->equations.size();
}

bool UserMatZones::isRoomTemperatureValue(const UserMatForm& form) {
  // The box sets the x-y pairs; a fitted equation is read from its zones.
  return form.roomTemperature && form.eqnType == EquationTypeEnums::X_Y_PAIR_USER_DATA;
}

FXString UserMatZones::boundRefusal(TypedNumber::Verdict verdict, const char* name) {
  FXString text;
  if (verdict == TypedNumber::NOT_A_NUMBER) return text.format("The %s temperature must be a number.", name);
  if (verdict == TypedNumber::TOO_HIGH) return text.format("The %s temperature is too large.", name);
  return FXString();
}

TypedNumber::Verdict UserMatZones::readBound(const FXString& text, double* value) {
  // The whole field is the bound: "12abc", "1e" or an empty field is none.
  const TypedNumber::Verdict verdict = TypedNumber::read(text, {-DBL_MAX, DBL_MAX}, value);
  // "inf" reads as infinite, but it is a word, not a number too large.
  const bool digits = std::any_of(text.text(), text.text() + text.length(),
                                  [](char c) { return std::isdigit((unsigned char)c) != 0; });
  return verdict == TypedNumber::ACCEPTED || digits ? verdict : TypedNumber::NOT_A_NUMBER;
}

TypedNumber::Verdict UserMatZones::readBoundField(const UserMatEditorNumbers::Field* loaded, const FXString& text,
                                                  double* value, bool* kept) {
  *kept = loaded && loaded->keeps(text, value);
  return *kept ? TypedNumber::ACCEPTED : readBound(text, value);
}

// The ranges are those of a bound typed: a stored one left as loaded is one
// the file's reader took, and stays.
bool UserMatZones::readBounds(const UserMatForm& form, int zone, const UserMatEditorNumbers* loaded, double* min,
                              double* max, Result* r) {
  bool minKept = false, maxKept = false;
  const TypedNumber::Verdict minRead =
      readBoundField(loaded ? &loaded->zoneMin[zone] : nullptr, form.zoneMin[zone], min, &minKept);
  if (minRead == TypedNumber::NOT_A_NUMBER || minRead == TypedNumber::TOO_HIGH) {
    r->field = MIN_FIELD;
    r->message = boundRefusal(minRead, "minimum");
    return false;
  }
  if (minRead == TypedNumber::TOO_LOW || (!minKept && *min < 0)) {
    r->field = MIN_FIELD;
    r->message = "The minimum temperature must be greater than 0.";
    return false;
  }
  // A room-temperature value has its temperature alone.
  if (isRoomTemperatureValue(form)) return true;
  const TypedNumber::Verdict maxRead =
      readBoundField(loaded ? &loaded->zoneMax[zone] : nullptr, form.zoneMax[zone], max, &maxKept);
  if (maxRead == TypedNumber::NOT_A_NUMBER || maxRead == TypedNumber::TOO_HIGH) {
    r->field = MAX_FIELD;
    r->message = boundRefusal(maxRead, "maximum");
    return false;
  }
  if (maxRead == TypedNumber::TOO_LOW || (!(minKept && maxKept) && *max <= *min)) {
    r->field = MAX_FIELD;
    r->message = "The minimum temperature must be less than the maximum temperature.";
    return false;
  }
  return true;
}

UserMatZones::Result UserMatZones::getEquations(UserMatForm& form, const UserMatEditorNumbers* loaded) {
  Result r;
  if (isRoomTemperatureValue(form) && !form.table.empty()) {
    form.zoneMin[0] = form.table[0][0];
    form.coefficients[0][0] = form.table[0][1];
  }
  int n = FoxCompat::toInt(form.zoneCount.trim());
  if (n > UserMatForm::MAX_ZONES) n = UserMatForm::MAX_ZONES;
  if (n <= 0) {
    r.message = "Unknown error (AddMaterial).";
    return r;
  }
  // The terms a type hides (empty fields) are the loaded set's only under
  // its own type: chosen another, an empty field is no term.
  const bool loadedType = loaded && loaded->eqnType == form.eqnType;
  double previousMax = 0;
  for (int i = 0; i < n; ++i) {
    if (i > 0) form.zoneMin[i] = form.zoneMax[i - 1];
    double min = 0, max = 0;
    r.zone = i;
    if (!readBounds(form, i, loaded, &min, &max, &r)) return r;
    double c[UserMatForm::NUM_COEFFICIENTS];
    bool anyNonZero = false;
    // A zone left as loaded may hold none but zeros: the reader took it so.
    bool asLoaded = zoneLoaded(form, loaded, i);
    for (int p = 0; p < UserMatForm::NUM_COEFFICIENTS; ++p) {
      const UserMatEditorNumbers::Field* field = loadedType ? loadedCoefficient(form, loaded, i, p) : nullptr;
      // A stored number the file's reader would refuse is no number to keep.
      const bool kept = field && field->keeps(form.coefficients[i][p], &c[p]) && std::isfinite(c[p]);
      asLoaded = asLoaded && (kept || (!(field && field->filled) && FXString(form.coefficients[i][p]).trim().empty()));
      const Reading read = kept ? READ : readWhole(form.coefficients[i][p], &c[p]);
      if (read != READ) {
        r.field = coefficientField(p);
        // With more zones than one, the zone tells the field too.
        FXString name, zone;
        name.format("coefficient C%d", p);
        if (n > 1) name += zone.format(" of zone %d", i + 1);
        r.message = refusal(read, name);
        return r;
      }
      if (c[p] != 0) anyNonZero = true;
    }
    if (!anyNonZero && !asLoaded) {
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
