/*
 * Moves a database by adopting the material array and copying the small fixed-size tables, then
 * sets the source's last index back to -1.
 */
#include "loader/MaterialDatabase.h"

MaterialDatabase& MaterialDatabase::operator=(MaterialDatabase&& other) {
  if (this == &other) return *this;
  materials.adopt(other.materials);
  lastDatabaseIndex = other.lastDatabaseIndex;
  for (int j = 0; j < NUM_DATABASE_LIST_BOXES; ++j) listBoxes[j] = other.listBoxes[j];
  for (int j = 0; j < Elements::NUM_ELEMENTS; ++j) {
    atomicWeights[j] = other.atomicWeights[j];
    elementPhases[j] = other.elementPhases[j];
  }
  other.lastDatabaseIndex = -1;
  return *this;
}
