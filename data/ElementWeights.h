// The atomic-weight array the data classes are handed: the molecular weights
// of the element records, which the element classes write first (index =
// atomic number - 1).  An element that is not compiled in weighs 0.
#pragma once

#include "base/FoxCompat.h"

#include <functional>

class Material;

class ElementWeights {
public:
  static constexpr int COUNT = 103;

  /// Whether the class is one of the element classes, which write the
  /// element records and are handed no weights yet.
  static bool isElementClass(const char* className);
  /// Fills weights (COUNT values) from the first `count` records.
  static void fromRecords(const FXArray<Material>& records, long count, double* weights);

  /// Writes the element records: (records, next-free index, the weights of
  /// no element) as a data class is called.
  using AssignElements = std::function<void(FXArray<Material>&, long*, const double*)>;
  /// Fills weights from the records that `assignElements` writes.
  static void fromElementClasses(const AssignElements& assignElements, double* weights);
};
