// The texts of a compiled class evaluated at build time: the program must
// read every record exactly as it did when it built the texts at start-up,
// and the texts that depend on the element weights must still follow the
// weights the class is given.
#include <gtest/gtest.h>

#include <cstring>

#include "DataBlobEncoder.h"
#include "DataFileParser.h"
#include "DataNameTable.h"
#include "DataSourceTree.h"
#include "DataTextFolder.h"
#include "WholeSourceTree.h"
#include "data/DataDump.h"
#include "data/DataSetWriter.h"
#include "data/ElementWeights.h"
#include "model/Material.h"

namespace {

const DataNameTable& catalogueNames() { return ToolsTest::catalogueNames(VORU_BINARY_DIR); }

std::vector<std::uint8_t> compile(const std::string& text) {
  std::string error;
  DataFileParser parser(catalogueNames());
  DataClassDef def;
  EXPECT_TRUE(parser.parseClassText(text, "test.vdat", def, error)) << error;
  return DataBlobEncoder().encode(def);
}

// Every record the table writes, in the data dump's form; `records`, the
// most it may write, is the array made for them (a table that writes more
// ends the program).  The records refer to the table's strings and are gone
// before the table is.
std::string dump(const std::vector<std::uint8_t>& blob, const double* weights, std::size_t records = 100) {
  FXArray<Material> materials;
  materials.no((FXint)records);
  long index = 0;
  DataSetWriter::write(blob.data(), blob.data() + blob.size(), materials, &index, weights, "test");
  std::string out;
  for (long i = 0; i < index; ++i) out += DataDump::material(materials[(FXint)i], i).text();
  return out;
}

// Joined texts, builders with text and number arguments, a shared label,
// and two compositions worked out from the element weights.
const char* const MIXED = R"DATA(class zDefineTestP00
record
setUniqueID 7
setFullName "CC(40 AgBr - 60 AgCl)CC"
setComposition CompoStr::getCompoStrForSaltMixesCompoundsAndAtoms("40 AgBr - 60 AgCl (mol %)", 46, 100, 34, 40, 16, 60)
setMaterialNote UserLabels::getOrganicLiquidCriticalValuesLabel(507.4, 3.01)
loop $p in DENSITY VISCOSITY
curve $p 1 PhaseOrientationNames::LIQUID_PHASE 2 UserLabels::getPressureMeasuredAtLabel("5 MPa")
  note UserLabels::getPressureMeasuredAtLabel("5 MPa") + ", " + ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C
  ref "Test citation (1999)"
  composition CompoStr::getCompoStr_from_at(47, 40, 35, 40, 17, 20)
  fit POLYNOMINAL
  x 293 350
  eq stated "1.0E-04x + 2.0E+00"
  version PhaseOrientationNames::DEFAULT_VERSION_HISTORY + " 990"
end
)DATA";

// Weights of a class handed the element records' weights, and others.
struct Weights {
  double none[103] = {0}, given[103], other[103];
  Weights() {
    for (int z = 0; z < 103; ++z) {
      given[z] = 1.0 + 2.1 * z;
      other[z] = 3.0 + 1.7 * z;
    }
  }
};

TEST(DataTextFolder, FoldedTablesWriteTheSameRecords) {
  const std::vector<std::uint8_t> blob = compile(MIXED);
  DataTextFolder::Counts counts;
  const std::vector<std::uint8_t> folded = DataTextFolder::fold(blob, &counts);
  EXPECT_NE(folded, blob);
  EXPECT_GE(counts.folded, 4u);  // the name, the note, the label, the history ...
  EXPECT_EQ(counts.kept, 2u);    // ... but not the two compositions
  EXPECT_EQ(counts.weighted, 0u);
  const Weights w;
  EXPECT_EQ(dump(folded, w.given), dump(blob, w.given));
  EXPECT_EQ(dump(folded, w.none), dump(blob, w.none));
  // The compositions still follow the weights the class is given.
  EXPECT_NE(dump(folded, w.given), dump(folded, w.none));
}

TEST(DataTextFolder, TextsWorkedOutForTheWeightsGivenServeOnlyThoseWeights) {
  const std::vector<std::uint8_t> blob = compile(MIXED);
  const Weights w;
  DataTextFolder::Counts counts;
  const std::vector<std::uint8_t> folded = DataTextFolder::fold(blob, &counts, w.given);
  EXPECT_EQ(counts.kept, 2u);
  EXPECT_EQ(counts.weighted, 2u);
  for (const double* weights : {w.given, w.other, w.none})
    EXPECT_EQ(dump(folded, weights), dump(blob, weights));
}

TEST(DataTextFolder, AWeightedTextOutsideTheTableEndsTheProgram) {
  const Weights w;
  std::vector<std::uint8_t> folded = DataTextFolder::fold(compile(MIXED), nullptr, w.given);
  // The first weighted text's index, right after the weights and the count.
  std::size_t at = folded.size();
  for (std::size_t i = 0; i + 1 < folded.size(); ++i)
    if (folded[i] == 5 && std::memcmp(&folded[i + 1], &w.given[0], sizeof(double)) == 0) at = i;
  ASSERT_LT(at, folded.size());
  at += 1 + 103 * sizeof(double) + 4;
  folded[at] = 0xff;
  folded[at + 1] = 0xff;
  EXPECT_DEATH(dump(folded, w.given), "text index out of range");
}

TEST(DataTextFolder, FoldingTwiceChangesNothingMore) {
  const std::vector<std::uint8_t> once = DataTextFolder::fold(compile(MIXED));
  DataTextFolder::Counts counts;
  EXPECT_EQ(DataTextFolder::fold(once, &counts), once);
  EXPECT_EQ(counts.folded, 0u);  // the literals are left alone
  EXPECT_EQ(counts.kept, 2u);
}

TEST(DataTextFolder, ADamagedTableIsLeftAsItIs) {
  std::vector<std::uint8_t> blob = compile(MIXED);
  blob.resize(blob.size() / 3);
  EXPECT_EQ(DataTextFolder::fold(blob), blob);
  const std::vector<std::uint8_t> empty;
  EXPECT_EQ(DataTextFolder::fold(empty), empty);
}

// The whole database before and after: every class compiled from its data
// file reads the same with its texts folded as with its texts evaluated at
// load, handed the weights the loader hands it.
TEST(DataTextFolder, EveryClassOfTheDatabaseReadsTheSameFolded) {
  const ToolsTest::SourceTree& tree = ToolsTest::wholeSourceTree(VORU_SOURCE_DIR, VORU_BINARY_DIR);
  ASSERT_EQ(tree.faults, 0);
  const std::vector<DataClassDef>& classes = tree.classes;
  const std::vector<std::vector<std::uint8_t>>& tables = tree.tables;
  ASSERT_GT(classes.size(), 1000u);
  std::vector<std::vector<std::uint8_t>> folded = tables;
  DataSourceTree::foldTexts(classes, folded);
  double none[ElementWeights::COUNT] = {0}, weights[ElementWeights::COUNT];
  DataSourceTree::elementWeights(classes, tables, weights);
  ASSERT_GT(weights[0], 1.0);  // hydrogen
  int differ = 0;
  for (std::size_t i = 0; i < classes.size() && differ < 5; ++i) {
    const double* given = DataSourceTree::handedWeights(classes[i], none, weights);
    const std::size_t records = classes[i].records.size();
    if (dump(folded[i], given, records) != dump(tables[i], given, records)) {
      ADD_FAILURE() << classes[i].name << " reads differently with its texts folded";
      ++differ;
    }
  }
}

}  // namespace
