// Writes the records of one compiled data-definition class into the
// material array: the one writer every data class hands its table to.
#pragma once

#include "base/FoxCompat.h"

#include <cstdint>

class Material;

class DataSetWriter {
public:
  /// Appends the class's records at *index, raising *index by one per record
  /// and calling the Material setters for each identity field and data set.
  /// Writing past the end of the array, or a damaged table, ends the
  /// program with a message: the array is sized by the loader beforehand.
  /// The table must stay as long as the records: their data sets refer to
  /// its strings, and the deferred ones are read from it when first used
  /// (the compiled-in tables stay for the whole run).
  static void write(const unsigned char* begin, const unsigned char* end, FXArray<Material>& materials,
                    long* index, const double* atomicWeights, const char* className);

  /// Called for every data set written, with the record's index, the set's
  /// place (orientation -1 at phase level) and its checker hints.  For the
  /// data checker; no observer is set in the program.
  typedef void (*Observer)(long index, int property, int phase, int orientation, std::uint32_t hints);
  static void setObserver(Observer observer);

  /// Whether the data sets get texts of their own instead of referring to
  /// the compiled tables' strings and the catalogue's texts (the form the
  /// loaded database is compared with); off in the program.
  static void setCopiesTexts(bool copies);

  /// Whether the data sets (but the Larson-Miller and raw-point curves) are
  /// left in the table until they are first read (see DeferredDataSet)
  /// instead of built at once; on in the program, off where the texts are
  /// copied.
  static void setDefersSets(bool defers);
};
