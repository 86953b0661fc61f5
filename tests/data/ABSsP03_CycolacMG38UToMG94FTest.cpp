// The CYCOLAC grades MG38U to MG94F (zDefineABSsP03): records and counts,
// the data sheet's expansion along and across the flow with its weighted
// average, and the density along the average.
#include <gtest/gtest.h>

#include <string>

#include "data/ABSsTestSupport.h"

namespace {

using namespace ABSsTest;

// Reads one class of seven grades back through run() and tests it from three sides: record texts
// and identifiers, expansion and density curves, and equality between sibling grades. The curve
// checks start from coefficients and a density at 293 K, and the remaining values follow from
// these. The sibling test takes MG47 as the pattern and compares the other MG47 grades with it set
// by set.
constexpr long MG38U = 9914, MG47 = 9915, MG47F = 9916, MG47N = 9917, MG47U = 9918, MG94 = 9919, MG94F = 9920;

const Run& run() { return classRun(3, 7); }

// clang-format off
const Record RECORDS[] = {
    {MG38U, "CYCOLAC MG38U", 0, 0, 0, 10, 0},
    {MG47,  "CYCOLAC MG47",  0, 0, 0, 10, 0},
    {MG47F, "CYCOLAC MG47F", 0, 0, 0, 10, 0},
    {MG47N, "CYCOLAC MG47N", 0, 0, 0, 10, 0},
    {MG47U, "CYCOLAC MG47U", 0, 0, 0, 10, 0},
    {MG94,  "CYCOLAC MG94",  0, 0, 0, 10, 0},
    {MG94F, "CYCOLAC MG94F", 0, 0, 0, 10, 0},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(ABSsP03_CycolacMG38UToMG94F, AppendsSevenGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("9914|0|0|0", text(run().at(MG38U, P::DL_L, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9914|24|0|-1", text(run().at(MG38U, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  // The MG47U texts are built from those of MG47, so rewording one grade without the other fails
  // here.
  EXPECT_EQ(text(run().byId(MG47).getComposition()) + ", improved UV", text(run().byId(MG47U).getComposition()));
  EXPECT_EQ(text(run().byId(MG47).getOtherNames()) + ", improved UV", text(run().byId(MG47U).getOtherNames()));
}

TEST(ABSsP03_CycolacMG38UToMG94F, ExpansionByFlowDirection) {
  expectFlowExpansion(run(), MG38U, 8.82e-5, 8.64e-5, 233, 233, 313.16, 1.05);
  for (long uid : {MG47, MG47F, MG47N, MG47U}) expectFlowExpansion(run(), uid, 8.82e-5, 8.82e-5, 233, 233, 313.16, 1.04);
  expectFlowExpansion(run(), MG94, 8.82e-5, 8.46e-5, 233, 233, 313.16, 1.04);
  // MG94F is checked from 293 to 333.16 K, unlike the other grades, which run from 233 to 313.16
  // K.
  expectFlowExpansion(run(), MG94F, 8.7e-5, 8.7e-5, 293, 293, 333.16, 1.04);
  // 8.82e-5 * (313.16 - 293) = 1.778112e-3.
  EXPECT_NEAR(1.778112e-3, run().value(MG38U, P::DL_L, 0, 0, 313.16), 1e-12);
  // At 293 K the strain is zero, so the density curve has to return the room temperature value
  // itself.
  for (long uid : {MG47, MG94, MG94F}) EXPECT_NEAR(1.04, run().value(uid, P::DENSITY, 0, -1, 293), 1e-8) << uid;
  EXPECT_NEAR(1.05, run().value(MG38U, P::DENSITY, 0, -1, 293), 1e-8);
}

// The MG47 grades: one layout but for their identity.
TEST(ABSsP03_CycolacMG38UToMG94F, TheMG47GradesShareTheirSets) {
  for (long uid : {MG47F, MG47N, MG47U}) {
    int compared = 0;
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      const BlockOfData& c = run().at(MG47, p, q, o);
      EXPECT_EQ(text(c.note), text(d.note)) << uid << " " << p;
      EXPECT_EQ(text(c.getEquation(0)), text(d.getEquation(0))) << uid << " " << p;
      ++compared;
    });
    // The walk visits the sets of the sibling, so a set it lacks would pass unseen. Comparing the
    // tally with the count of MG47 catches that.
    EXPECT_EQ(DataTest::countDataSets(run().byId(MG47)), compared) << uid;
  }
}

}  // namespace
