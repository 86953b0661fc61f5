// The built-in database as the loader hands it to the program: the material
// array and, for each list box it fills, the index range, count and class.
#pragma once

#include "base/FoxCompat.h"
#include "model/Elements.h"
#include "model/Material.h"
#include "model/MaterialTypes.h"

struct MaterialDatabase {
  /// List boxes the database fills (the user-material list, id 100, is
  /// filled by the program).
  static constexpr int NUM_DATABASE_LIST_BOXES = 100;

  /// Where one list box's entries lie in the material array.
  struct ListBoxRange {
    long firstIndex = 0;  ///< index of the first entry
    long lastIndex = -1;  ///< of the last entry; below firstIndex when empty
    int count = 0;        ///< entries that are not separator records
    MaterialTypes::MatType type = MaterialTypes::UNKNOWN;  ///< class of every entry
  };

  FXArray<Material> materials;  ///< every entry in load order, elements first
  long lastDatabaseIndex = -1;  ///< index of the last built-in entry
  ListBoxRange listBoxes[NUM_DATABASE_LIST_BOXES];
  double atomicWeights[Elements::NUM_ELEMENTS] = {};  ///< by atomic number - 1; 0 when missing
  int elementPhases[Elements::NUM_ELEMENTS] = {};     ///< 0 solid, 1 liquid, 2 gas at room temperature

  MaterialDatabase() = default;
  /// Takes over the other's material array without copying it.
  MaterialDatabase(MaterialDatabase&& other) { *this = static_cast<MaterialDatabase&&>(other); }
  MaterialDatabase& operator=(MaterialDatabase&& other);
  MaterialDatabase(const MaterialDatabase&) = delete;
  MaterialDatabase& operator=(const MaterialDatabase&) = delete;
};
