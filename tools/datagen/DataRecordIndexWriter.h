// Writes the compiled record index (data/RecordIndexFormat.h): every class's
// table is written into records with the program's own writer, as the
// loader writes it, and each record is read as the loader, the lists and
// the searches read it.  What the program would work out at every start or
// search is written here once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DataClassDef.h"

class DataRecordIndexWriter {
public:
  /// The index of the classes, whose tables are those the program embeds
  /// (texts folded); weights are those the classes after the element
  /// classes are handed (DataSourceTree::elementWeights).
  static std::vector<std::uint8_t> build(const std::vector<DataClassDef>& classes,
                                         const std::vector<std::vector<std::uint8_t>>& tables,
                                         const double* weights);

  /// Writes <out>/DataRecordIndex.bin and the source that embeds it,
  /// <out>/DataRecordIndex.cpp (named relative to binBase as the class
  /// sources are); only files whose content changed are rewritten.
  static bool write(const std::string& outDir, const std::string& binBase, const std::vector<std::uint8_t>& index,
                    std::string& error);
};
