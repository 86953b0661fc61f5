// Defaults and copying of the export property-selection options record.
#include "export/MultiplePropOutputOptions.h"

#include <new>

// The constructor counts its fields in numMembers while it sets them, group by group: 1 + 52 * 3 +
// 3 + 1 + 1 = 162, which must equal NUM_MEMBERS. Adding a field means changing both the tally here
// and the constant, or each copy into the object reports a false status.
MultiplePropOutputOptions::MultiplePropOutputOptions() : status(true), numMembers(0) {
  usePoissonsRatioFromDBforFEA = true;
  numMembers += 1;
  clearZadarClassicWritten();
  numMembers += NUM_PROPERTIES * NUM_DIRECTIONS;
  multiplePropOutput_w = DEFAULT_WIDTH;
  multiplePropOutput_h = DEFAULT_HEIGHT;
  constantPoissonsRatio = 0.0;
  numMembers += 3;
  numMembers += 1;  // the material name starts empty
  poissonsRatioType = DATABASE_POISSONS_RATIO;
  numMembers += 1;
}

void MultiplePropOutputOptions::clearZadarClassicWritten() {
  for (auto& row : zadarClassicWritten)
    for (bool& written : row) written = false;
}

MultiplePropOutputOptions& MultiplePropOutputOptions::operator=(const MultiplePropOutputOptions& other) {
  if (this != &other) copy(other);
  return *this;
}

MultiplePropOutputOptions& MultiplePropOutputOptions::operator=(const MultiplePropOutputOptions* other) {
  copy(other);
  return *this;
}

// A null pointer or the object itself leaves everything as it was, status included.
void MultiplePropOutputOptions::copy(const MultiplePropOutputOptions* other) {
  if (other && other != this) copy(*other);
}

void MultiplePropOutputOptions::copy(const MultiplePropOutputOptions& other) {
  status = other.status;
  usePoissonsRatioFromDBforFEA = other.usePoissonsRatioFromDBforFEA;
  for (int p = 0; p < NUM_PROPERTIES; ++p)
    for (int d = 0; d < NUM_DIRECTIONS; ++d) zadarClassicWritten[p][d] = other.zadarClassicWritten[p][d];
  multiplePropOutput_w = other.multiplePropOutput_w;
  multiplePropOutput_h = other.multiplePropOutput_h;
  constantPoissonsRatio = other.constantPoissonsRatio;
  poissonsRatioType = other.poissonsRatioType;
  // This check must follow the copy of other.status, which would otherwise overwrite its result.
  // numMembers is the object's own tally and is not copied.
  if (numMembers != NUM_MEMBERS) status = false;
  try {
    databaseMaterialName = other.databaseMaterialName;
  } catch (const std::bad_alloc&) {
    // The numbers and flags are already taken over at this point; a failed allocation for the name
    // shows only in getStatus().
    status = false;
  }
}
