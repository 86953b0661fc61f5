// The whole built-in database loaded as the program loads it, with every
// record read in the data dump's form, once per test program: the tests
// that compare the database loaded or copied another way against it share
// it, since reading every record takes seconds.
#pragma once

#include <string>
#include <vector>

#include "data/DataDump.h"
#include "data/RecordIndex.h"
#include "loader/DatabaseLoader.h"
#include "model/Material.h"

namespace LoaderTest {

const long EXPECTED_ENTRIES = 21947;

/// Every record in the data dump's form.  Reading a record builds its data
/// tree when the load left it to be built.
inline std::vector<std::string> dumpAll(const MaterialDatabase& db) {
  std::vector<std::string> out;
  for (long i = 0; i <= db.lastDatabaseIndex; ++i) out.push_back(DataDump::material(db.materials[(FXint)i], i).text());
  return out;
}

struct ProgramLoad {
  ProgramLoad() : db(DatabaseLoader(EXPECTED_ENTRIES).load(nullptr)) {
    for (long i = 0; i <= db.lastDatabaseIndex; ++i) {
      treesLeft += db.materials[(FXint)i].hasDeferredTree();
      treesMarked += RecordIndex::of(db.materials[(FXint)i]).treeDeferred();
    }
    records = dumpAll(db);
  }
  MaterialDatabase db;
  long treesLeft = 0;    ///< records whose data tree the load left to be built
  long treesMarked = 0;  ///< records the compiled index marks so
  std::vector<std::string> records;  ///< every record dumped: all trees are built since
};

/// Loaded on first use; the records are not changed afterwards.
inline const ProgramLoad& programLoad() {
  static const ProgramLoad* load = new ProgramLoad;
  return *load;
}

}  // namespace LoaderTest
