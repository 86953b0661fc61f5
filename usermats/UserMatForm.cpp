/*
 * Resets the editor's data set and tells whether the user has altered it since a snapshot was
 * taken. The comparison first gathers differences in bounds, coefficients and table cells, any of
 * which settles the answer. Units, equation type and descriptive texts are looked at only
 * afterwards, and only if either form holds data.
 */
#include "usermats/UserMatForm.h"

// Units, equation type, user fields, name, reference and note are left as they are.
void UserMatForm::clearDataSet() {
  referenceTemperature = "293";
  metaData = FXString();
  zoneCount = "1";
  for (int z = 0; z < MAX_ZONES; ++z) {
    zoneMin[z] = zoneMax[z] = FXString();
    for (int p = 0; p < NUM_COEFFICIENTS; ++p) coefficients[z][p] = FXString();
  }
  for (Row& row : table) row[0] = row[1] = FXString();
}

bool UserMatForm::hasAnyDataChanged(const UserMatForm& snapshot) const {
  bool changed = false;
  bool holdsData = false;
  for (int z = 0; z < MAX_ZONES; ++z) {
    if (zoneMin[z] != snapshot.zoneMin[z] || zoneMax[z] != snapshot.zoneMax[z]) changed = true;
    for (int p = 0; p < NUM_COEFFICIENTS; ++p) {
      // Either side counts as holding data, so emptying a filled field is noticed too.
      if (!coefficients[z][p].empty() || !snapshot.coefficients[z][p].empty()) holdsData = true;
      if (coefficients[z][p] != snapshot.coefficients[z][p]) changed = true;
    }
  }
  // Comparing sizes first also keeps the cell loop from indexing past the shorter table.
  if (table.size() != snapshot.table.size()) {
    changed = true;
  } else {
    // The hidden x cell of a room-temperature value is no data of the user's.
    const bool singleRow = table.size() == 1;
    for (size_t r = 0; r < table.size(); ++r)
      for (int c = 0; c < 2; ++c) {
        if (singleRow && c == 0) continue;
        if (!table[r][c].empty() || !snapshot.table[r][c].empty()) holdsData = true;
        if (table[r][c] != snapshot.table[r][c]) changed = true;
      }
  }
  // A changed bound counts on its own: the user is typing a new zone.
  if (changed) return true;
  if (!holdsData) return false;
  for (int f = 0; f < UserMatUnitsChoice::NUM_FAMILIES; ++f)
    if (unitsItems[f] != snapshot.unitsItems[f]) return true;
  if (eqnType != snapshot.eqnType || roomTemperature != snapshot.roomTemperature) return true;
  if (userFields != snapshot.userFields) return true;
  return name != snapshot.name || reference != snapshot.reference || note != snapshot.note;
}
