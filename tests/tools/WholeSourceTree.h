// The built-in database compiled from its data files, once per test
// program: the tests that check every class share it, since compiling the
// whole tree takes seconds.  The callers pass the tree's folders
// (VORU_SOURCE_DIR, VORU_BINARY_DIR), which the build gives only to the
// test files that name them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DataClassDef.h"
#include "DataNameTable.h"
#include "DataSourceTree.h"

namespace ToolsTest {

/// The catalogue names the build generated, read once.
inline const DataNameTable& catalogueNames(const std::string& binaryDir) {
  static const DataNameTable* names = [&] {
    DataNameTable* table = new DataNameTable;
    std::string error;
    EXPECT_TRUE(table->readNamesFile(binaryDir + "/gen/notes/catalogue_names.txt", error)) << error;
    return table;
  }();
  return *names;
}

struct SourceTree {
  std::vector<DataClassDef> classes;
  std::vector<std::vector<std::uint8_t>> tables;  ///< as compiled, texts not folded
  int faults = 0;                                 ///< files that did not compile
};

/// Every class of the data folder, compiled as the data compiler compiles
/// it before it folds the texts.
inline const SourceTree& wholeSourceTree(const std::string& sourceDir, const std::string& binaryDir) {
  static const SourceTree* tree = [&] {
    SourceTree* t = new SourceTree;
    t->faults = DataSourceTree::compile(sourceDir + "/data", catalogueNames(binaryDir), t->classes, t->tables);
    return t;
  }();
  return *tree;
}

}  // namespace ToolsTest
