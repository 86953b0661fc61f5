// Writes the generated sources of the compiled data classes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DataClassDef.h"

class DataGenOutput {
public:
  /// `binBase`, when given, is the folder the compiler runs in: each source
  /// names its table relative to it, so a class's source reads the same in
  /// every build folder and a compiler cache shared by several build folders
  /// can answer it.  Without it (or for a table outside it) the table is
  /// named by the path it was written to.
  explicit DataGenOutput(const std::string& outDir, const std::string& binBase = "")
      : outDir_(outDir), binBase_(binBase) {}

  /// Writes <out>/<family>/<class>.bin and the .cpp that pulls it in (only
  /// files whose content changed are rewritten, so unchanged classes are not
  /// rebuilt).  The .cpp holds the table alone and includes nothing: the
  /// registry's source writes the records of every class.
  bool writeClass(const DataClassDef& def, const std::vector<std::uint8_t>& blob, std::string& error);

  /// Writes <out>/DataClassesTable.cpp, the registry of all classes with the
  /// operation that writes each class's records from its table.
  bool writeTable(const std::vector<DataClassDef>& classes, std::string& error);

  /// The lines of a source that embed the file at binPath (as the compiler
  /// names it) between the symbols <symbol>_begin and <symbol>_end.
  static std::string embedding(const std::string& symbol, const std::string& binPath);

  /// Writes `content` to `path` unless the file already holds exactly that.
  static bool writeIfChanged(const std::string& path, const std::string& content, std::string& error);

private:
  std::string outDir_;
  std::string binBase_;
};
