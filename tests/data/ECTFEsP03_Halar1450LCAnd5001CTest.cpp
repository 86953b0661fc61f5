// Halar 1450LC, with the typical properties of Halar ECTFE, and Halar
// 5001C, with the data sheet's values: the two records around their
// separator and their fifteen sets each.
#include <gtest/gtest.h>

#include <string>

#include "data/ECTFEsTestSupport.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace ECTFEsTest;

constexpr long H1450LC = 12475, H5001C = 12473;

const ECTFEs& run() { return classRun(3, 3); }

// clang-format off
const Record RECORDS[] = {
    {H1450LC, "Halar 1450LC", 358.15, 515.15, 0, 4, 11},
    {-1,      "-----",        0,      0,      0, 0, 0},
    {H5001C,  "Halar 5001C",  358.15, 515.15, 0, 4, 11},
};
// clang-format on

}  // namespace

TEST(ECTFEsP03_Halar1450LCAnd5001C, TheRecordsAreTheTwoGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {H1450LC, H5001C}) EXPECT_EQ(sheetNote(), str(run().byId(uid).getMaterialNote())) << uid;
  EXPECT_EQ(15, expectAllCite(run(), H1450LC, str(ReferencesSolvay::SOLVAY_HALAR_TYPICAL_PROPERTIES)));
  EXPECT_EQ(15, expectAllCite(run(), H5001C, str(ReferencesSolvay::SOLVAY_DATA_SHEET)));
}

// The two grades differ in their modulus, tensile strength, specific heat
// (1450LC's at phase level) and diffusivity; every other set is the same
// text for text and value for value.
TEST(ECTFEsP03_Halar1450LCAnd5001C, TheGradesShareTheSheetsLayout) {
  expectSheetGrade(run(), {H1450LC, 1.655, 30, 54, 250, 0.95, true, 0.0009398496});
  expectSheetGrade(run(), {H5001C, 1.66, 30, 47, 250, 0.962, false, 0.0009281259});
  EXPECT_EQ(nullptr, run().find(H1450LC, P::SPECIFIC_HEAT, 0, 0));
  EXPECT_EQ("12475|9|0|-1", str(run().at(H1450LC, P::SPECIFIC_HEAT, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12473|9|0|0", str(run().at(H5001C, P::SPECIFIC_HEAT, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12475|10|0|0", str(run().at(H1450LC, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getDatasetUniqueIdentifierStr()));
  int same = 0;
  DataTest::forEachDataSet(run().byId(H5001C), [&](int p, int q, int r, const BlockOfData& d) {
    if (p == P::ELASTIC_MODULUS || p == P::ULTIMATE_TENSILE_STRENGTH || p == P::SPECIFIC_HEAT ||
        p == P::THERMAL_DIFFUSIVITY)
      return;
    const BlockOfData& other = run().at(H1450LC, p, q, r);
    EXPECT_TRUE(FeAlloysTest::sameCurve(other, d)) << p;
    EXPECT_EQ(str(other.note), str(d.note)) << p;
    ++same;
  });
  EXPECT_EQ(11, same);
}
