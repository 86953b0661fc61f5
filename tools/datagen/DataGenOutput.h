// Writes the generated sources of the compiled data classes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DataClassDef.h"

class DataGenOutput {
public:
  explicit DataGenOutput(const std::string& outDir) : outDir_(outDir) {}

  /// Writes <out>/<family>/<class>.bin, .h and .cpp (only files whose
  /// content changed are rewritten, so unchanged classes are not rebuilt).
  bool writeClass(const DataClassDef& def, const std::vector<std::uint8_t>& blob, std::string& error);

  /// Writes <out>/DataClassesTable.cpp, the registry of all classes.
  bool writeTable(const std::vector<DataClassDef>& classes, std::string& error);

  /// Writes `content` to `path` unless the file already holds exactly that.
  static bool writeIfChanged(const std::string& path, const std::string& content, std::string& error);

private:
  std::string outDir_;
};
