// Compiling a data file in a test and writing it into material records, as
// the loader writes the embedded tables.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "DataBlobEncoder.h"
#include "DataFileParser.h"
#include "DataNameTable.h"
#include "data/DataSetWriter.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"

namespace DataSetWriterTest {

/// The table of a data file; namesFile: the build's catalogue names
/// (gen/notes/catalogue_names.txt of the build folder).
inline std::vector<std::uint8_t> compile(const std::string& text, const char* namesFile) {
  DataNameTable names;
  std::string error;
  EXPECT_TRUE(names.readNamesFile(namesFile, error)) << error;
  DataFileParser parser(names);
  DataClassDef def;
  EXPECT_TRUE(parser.parseClassText(text, "test.vdat", def, error)) << error;
  return DataBlobEncoder().encode(def);
}

// The data sets refer to the table's strings: each table stays to the end
// of the test program, as the compiled-in tables stay in the program.
inline long write(const std::vector<std::uint8_t>& blob, FXArray<Material>& materials, long start = 0) {
  static std::deque<std::vector<std::uint8_t>> kept;
  kept.push_back(blob);
  long index = start;
  DataSetWriter::write(kept.back().data(), kept.back().data() + kept.back().size(), materials, &index, nullptr, "test");
  return index;
}

inline const BlockOfData* setAt(const Material& m, int p, int q, int r = -1) {
  const Property* prop = m.getProperty(p);
  const Phase* ph = prop ? prop->getPhase(q) : nullptr;
  if (!ph) return nullptr;
  if (r < 0) return ph->getDataSet();
  const Orientation* o = ph->getOrientation(r);
  return o ? o->getDataSet() : nullptr;
}

/// The same data set for change, from a record that may change (which drops
/// its link to the record index): built first if it was deferred.
inline BlockOfData* changeableSetAt(Material& m, int p, int q, int r) {
  Property* prop = m.getProperty(p);
  Phase* ph = prop ? prop->getPhase(q) : nullptr;
  Orientation* o = ph ? ph->getOrientation(r) : nullptr;
  if (!o || !o->getDataSet()) return nullptr;
  return o->dataSet.built();
}

}  // namespace DataSetWriterTest
