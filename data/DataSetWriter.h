// Writes the records of one compiled data-definition class into the
// material array: the one writer every data class hands its table to.
#pragma once

#include "base/FoxCompat.h"

#include <cstdint>

class DataBlobReader;
class DataExpressionEvaluator;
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

  /// Called for every statement written, with the record's index (-1
  /// before the first record), the statement's tag, where it begins and
  /// ends in the table, and for a record field its field number (-1 for
  /// the others).  For the data compiler, which records where each record's
  /// statements lie; no observer is set in the program.
  typedef void (*StatementObserver)(long index, std::uint8_t statement, std::uint32_t begin, std::uint32_t end,
                                    int field);
  static void setStatementObserver(StatementObserver observer);

  /// Writes one data-set statement of the table of deferred source
  /// `source` (its tag read from `in`, the statement at offset `at`) into
  /// the record, as a load writes it: for a record whose data tree is built
  /// when it is first read.
  static void writeSet(DataBlobReader& in, DataExpressionEvaluator& ev, Material& m, std::uint8_t statement,
                       std::uint32_t at, std::uint32_t source);

  /// Whether the data sets (but the Larson-Miller and raw-point curves) are
  /// left in the table until they are first read (see DeferredDataSet)
  /// instead of built at once; on in the program, off where the texts are
  /// copied.
  /// With the program's compiled record index installed, the data trees of
  /// the records it marks are not even made at load: each is built from its
  /// statements the first time it is read (Material::deferTree), as the load
  /// would have built it.
  static void setDefersSets(bool defers);
};
