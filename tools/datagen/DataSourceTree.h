// The data files of the built-in database, compiled together: every folder
// below the source folder that holds *.vdat files is a family; its *.vblk
// files (and those of the common folder) hold blocks shared by its
// classes.  A class file is named like its class.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DataClassDef.h"
#include "DataNameTable.h"

class DataSourceTree {
public:
  /// Parses and encodes every class, in family and file-name order.  Each
  /// faulty file or block file is reported on stderr and counted.
  static int compile(const std::string& source, const DataNameTable& names, std::vector<DataClassDef>& classes,
                     std::vector<std::vector<std::uint8_t>>& tables);

  /// The weights the loader hands the classes after the element classes
  /// (ElementWeights::COUNT values): those of the records the element
  /// tables write, in class-name order.
  static void elementWeights(const std::vector<DataClassDef>& classes,
                             const std::vector<std::vector<std::uint8_t>>& tables, double* weights);

  /// The weights the loader hands the class: none (nullptr) to a class that
  /// takes no weights, `none` (all 0) to the element classes, `weights` to
  /// the others.
  static const double* handedWeights(const DataClassDef& def, const double* none, const double* weights);

  /// The tables as the program gets them: texts folded for the weights
  /// each class is handed (none for the element classes).
  static void foldTexts(const std::vector<DataClassDef>& classes, std::vector<std::vector<std::uint8_t>>& tables);
};
