// The dimethylcyclohexanes of zDefineOrganicsHydrocarbonsP035 (its first
// six records): identity (Celsius points converted at load, unique IDs out
// of load order), the single densities of the 1946 measurements, the
// vapour pressure of the saturated liquid in two joined segments and the
// index at the sodium line; 1,cis-2's isobars are in the isobars test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP035_Support.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using p035::run;

struct Row {
  p035::Identity id;
  double density;  // 0: none (1,cis-2's density is its isobars)
  std::vector<double> x;
  double atMiddle, atTbp;  // mm Hg
  double nD20;
};

const Row& row(int k) {
  static const Row ROWS[] = {
      {{17114, "CC(C8H16)CC (1,cis-2-dimethylcyclohexane)", "2207-01-4", "218-621-2", "cis-1,2-Dimethylcyclohexane",
        -50.2, 129.7},
       0, {257, 329, 431}, 63.8435, 759.10, 1.43589},
      {{18470, "CC(C8H16)CC (1,trans-2-dimethylcyclohexane)", "6876-23-9", "229-979-4",
        "trans-1,2-Dimethylcyclohexane", -88.2, 123.4},
       0.776, {252, 324, 424}, 64.351, 760.00, 1.4270},
      {{18055, "CC(C8H16)CC (1,cis-3-dimethylcyclohexane)", "638-04-0", "211-316-5", "cis-1,3-Dimethylcyclohexane",
        -93.4, 124.5},
       0.785, {250, 321, 421}, 63.497, 853.38, 1.4229},
      {{18056, "CC(C8H16)CC (1,trans-3-dimethylcyclohexane)", "2207-03-6", "", "trans-1,3-Dimethyleyclohexane", -77.1,
        120.1},
       0.766, {253, 325, 425}, 64.634, 675.55, 1.4309},
      {{18057, "CC(C8H16)CC (1,cis-4-dimethylcyclohexane)", "624-29-3", "210-840-1", "cis-1,4-Dimethylcyclohexane",
        -87.7, 124.3},
       0.783, {253, 325, 425}, 65.094, 760.01, 1.4297},
      {{18058, "CC(C8H16)CC (1,trans-4-dimethylcyclohexane)", "2207-04-7", "218-622-8",
        "trans-1,4-Dimethylcyclohexane", -37.1, 119.3},
       0.763, {248, 320, 420}, 62.531, 759.99, 1.4209},
  };
  return ROWS[k];
}

// The six records in load order (their IDs not ascending), C8H16 of the C H
// family; 1,cis-2 holds 42 curves and no single value, the others two
// curves after one single density.  1,trans-3's other name keeps the
// stored spelling "Dimethyleyclohexane" and it has no EC number.
TEST(OrganicsHydrocarbonsP035_Dimethylcyclohexanes, IdentityAndSets) {
  ASSERT_EQ(run().start() + p035::RECORDS, run().end());
  for (int k = 0; k < 6; ++k) {
    const Row& r = row(k);
    const Material& m = run().record(k);
    p035::expectIdentity(m, r.id);
    EXPECT_EQ(k == 0 ? 42 : 2, countSets(m).curves) << r.id.name;
    EXPECT_EQ(k == 0 ? 0 : 1, countSets(m).singles) << r.id.name;
  }
  EXPECT_NEAR(402.85, run().record(0).getTbp(), 1e-9);
  EXPECT_NEAR(222.95, run().record(0).getTmp(), 1e-9);
}

// Records 2 to 6 open with the liquid's density of the 1946 measurements,
// version 990; 1,cis-2's density is only its five isobars, no phase-level
// set.  Under the density phase 1 is the liquid, under the vapour pressure
// the saturated liquid.
TEST(OrganicsHydrocarbonsP035_Dimethylcyclohexanes, TheDensities) {
  for (int k = 1; k < 6; ++k) {
    SCOPED_TRACE(row(k).id.name);
    p035::expectRoomDensity(run(), row(k).id.uid, row(k).density, str(ReferencesGovernment::JRNBS_V36_1946), "990");
    EXPECT_EQ(1, countSets(run().record(k), P::DENSITY).all());
  }
  EXPECT_EQ(nullptr, run().find(17114, P::DENSITY, 1));
  EXPECT_EQ(5, countSets(run().record(0), P::DENSITY).all());
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(17114, P::DENSITY, 1));
  EXPECT_EQ("18058|24|1|-1", str(run().at(18058, P::DENSITY, 1).getDatasetUniqueIdentifierStr()));
}

// The review's saturated liquid, noted by its phase, in two segments that
// meet at the middle breakpoint within 1e-11; the values there and at the
// stored boiling point.  The 1,3 isomers' curves are those of the isomers
// their CAS numbers name, so they miss the boiling points the 1946
// measurements give them the other way round: 853 mm Hg at 1,cis-3's
// 124.5 C, 676 at 1,trans-3's 120.1 C.
TEST(OrganicsHydrocarbonsP035_Dimethylcyclohexanes, TheVaporPressures) {
  const std::string saturated = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  for (int k = 0; k < 6; ++k) {
    const Row& r = row(k);
    SCOPED_TRACE(r.id.name);
    Alkylbenzenes::expectReviewVaporPressure(run(), r.id.uid, r.x, saturated);
    const BlockOfData& d = run().at(r.id.uid, P::VAPOR_PRESSURE, 1);
    p035::expectJoined(d, 1e-11);
    EXPECT_NEAR(r.atMiddle, valueAt(d, P::VAPOR_PRESSURE, r.x[1]), 1e-4 * r.atMiddle);
    EXPECT_NEAR(r.atTbp, valueAt(d, P::VAPOR_PRESSURE, run().record(k).getTbp()), 2e-5 * r.atTbp);
  }
  EXPECT_EQ("17114|18|1|-1", str(run().at(17114, P::VAPOR_PRESSURE, 1).getDatasetUniqueIdentifierStr()));
}

// Each record ends with the index at the sodium line, falling with
// temperature: 1.43589 for 1,cis-2 at 20 C.
TEST(OrganicsHydrocarbonsP035_Dimethylcyclohexanes, TheSodiumLines) {
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(row(k).id.name);
    p035::expectSodiumLine(run(), row(k).id.uid, row(k).nD20);
  }
}

}  // namespace
