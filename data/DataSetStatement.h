// The reading of one data-set statement of a compiled table (CURVE or
// SINGLE, see DataBlobFormat.h): its place first, then its values.  The
// loader reads the place of every set and either its values (the sets it
// builds at once) or only passes over them (the sets it defers); a deferred
// set reads its values from the same statement when it is first used.
#pragma once

#include <cstdint>
#include <vector>

#include "data/DataBlobReader.h"
#include "data/DataExpressionEvaluator.h"
#include "model/DeferredDataSet.h"
#include "model/SharedText.h"

class DataSetStatement {
 public:
  /// Where a data set goes: its flags, property, phase and orientation (-1
  /// at phase level) with their labels.
  struct Place {
    std::uint32_t flags = 0;
    int property = 0, phase = 0, orientation = -1;
    SharedText phaseLabel, orientationLabel;
  };
  /// The Larson-Miller numbers and raw points of a curve, when it has them.
  struct Extras {
    double lmp[4] = {0, 0, 0, 0};
    std::vector<FXString> raw;
  };

  /// labels: the labels are evaluated (otherwise passed over).
  static void readPlace(DataBlobReader& in, DataExpressionEvaluator& ev, Place& place, bool labels);
  /// The values after the place of a CURVE or SINGLE statement (any other
  /// fails the table).  texts: its texts are evaluated (otherwise their
  /// indices are checked and passed over, and out's texts are left as they
  /// were).  extras, for a curve's Larson-Miller numbers and raw points,
  /// may be null where they are not wanted.
  static void readValues(DataBlobReader& in, DataExpressionEvaluator& ev, std::uint8_t statement,
                         const Place& place, bool texts, DeferredDataSet::Values& out, Extras* extras);
  /// Whether a set with these flags may be deferred: the Larson-Miller and
  /// raw-point forms are built at once (they fill in their orientation).
  static bool deferrable(std::uint32_t flags);
};
