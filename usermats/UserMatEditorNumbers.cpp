/*
 * Decides whether a form field still stands for the number loaded into it. Loading records each
 * field's text beside its stored number through show(); saving then asks keeps() and the whole-set
 * checks built on it whether stored numbers, zone texts or units text may be reused instead of
 * what the form shows.
 */
#include "usermats/UserMatEditorNumbers.h"

#include "catalog/EquationTypeEnums.h"
#include "usermats/ReadWriteUserMats.h"

bool UserMatEditorNumbers::Field::keeps(const FXString& text, double* value) const {
  // The match is on exact characters, so even an added blank counts as typed; `value` is then left
  // untouched.
  if (!filled || text != shown) return false;
  *value = stored;
  return true;
}

int UserMatEditorNumbers::loadedRowShowing(size_t row, int column, const FXString& text) const {
  double ignored = 0;
  if (row < table.size() && table[row][column].keeps(text, &ignored)) return (int)row;
  int found = -1;
  for (size_t r = 0; r < table.size(); ++r) {
    if (!table[r][column].keeps(text, &ignored)) continue;
    // Rows stored as 1.231 and 1.234 may both show "1.23"; a moved cell could be either, so -1
    // makes the caller read 1.23 as typed. Equal stored numbers are no conflict, and the first
    // such row is returned.
    if (found >= 0 && table[(size_t)found][column].stored != table[r][column].stored) return -1;
    if (found < 0) found = (int)r;
  }
  return found;
}

void UserMatEditorNumbers::show(FXString& formField, Field& field, const FXString& text, double stored) {
  formField = text;
  field.filled = true;
  field.shown = text;
  field.stored = stored;
}

// Zone limits are not compared, since save() passes bounds separately. A true result also
// guarantees that equations[zone] exists.
bool UserMatEditorNumbers::keepsZoneText(const UserMatForm& form, int zone) const {
  if (form.eqnType != eqnType || eqnType == EquationTypeEnums::X_Y_PAIR_USER_DATA) return false;
  if (zone < 0 || zone >= (int)equations.size() || zone >= UserMatForm::MAX_ZONES) return false;
  double ignored = 0;
  for (int p = 0; p < UserMatForm::NUM_COEFFICIENTS; ++p)
    if (!coefficients[zone][p].keeps(form.coefficients[zone][p], &ignored)) return false;
  return true;
}

bool UserMatEditorNumbers::samePoints(const UserMatForm& form, const FXString& units) const {
  // The default units the reader gave a set whose own it did not know are
  // the units of the editor's text for them: its points were taken into them.
  return eqnType == EquationTypeEnums::X_Y_PAIR_USER_DATA && !roomTemperature && !form.roomTemperature &&
         (units == unitsText || units + " " + ReadWriteUserMats::UNASSIGNED_UNITS.text() == unitsText);
}

bool UserMatEditorNumbers::sameValue(const UserMatForm& form, const FXString& units) const {
  double ignored = 0;
  // Units must match because save() then takes the stored value without dividing by a unit factor.
  return roomTemperature && form.roomTemperature && units == unitsText && table.size() == 1 &&
         !form.table.empty() && table[0][1].keeps(form.table[0][1], &ignored);
}

bool UserMatEditorNumbers::keepsUnitsText(const FXString& chosen) const {
  // Without the empty test, an empty `chosen` would match a load that found no units.
  return eqnType == EquationTypeEnums::X_Y_PAIR_USER_DATA && !unitsShown.empty() && chosen == unitsShown &&
         !unitsText.contains(ReadWriteUserMats::UNASSIGNED_UNITS.text());
}
