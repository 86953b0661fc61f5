// The alkylnaphthalenes of zDefineOrganicsHydrocarbonsP038: identity
// (points converted from Celsius, none for the tert-butylnaphthalenes),
// the room-temperature density and the vapour pressure of each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP036_Support.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Cycloalkanes;
using Liquids::LIQUID_PHASE;

// Each row holds the expected values for one material, and both tests read the same table. The
// first test matches rows to loaded records by position, the second finds the density and vapour
// pressure by the row's uid, so a row must be right in both its place and its uid.
struct Row : HydrocarbonIdentity {
  // Temperatures are in kelvin, so a boiling point of 268 C is entered as 541.15; 0 stands for a
  // point the record does not give.
  double Tmp, Tbp, density;
  // Chooses only the expected label of the vapour pressure; the set is looked up at LIQUID_PHASE
  // either way.
  bool saturated;
  // The two ends of the vapour-pressure range in kelvin, expected to be its only breakpoints.
  double low, high;
};

// Keep the rows in load order, because the row index is also the record index.
const Row ROWS[] = {
    {18037, "1-isopropylnaphthalene", "6158-45-8", "249-535-3", "", 13, 14, 257.15, 541.15, 0.99, true, 402, 575.16},
    {18038, "2-isopropylnaphthalene", "2027-17-0", "217-976-0", "", 13, 14, 287.65, 541.35, 0.975, true, 402, 577.16},
    {18039, "1,3,5-trimethylnaphthalene", "2131-39-7", "218-355-7", "", 13, 14, 319.15, 543.15, 1.0, true, 415, 557.6},
    {18040, "1,3,7-trimethylnaphthalene", "2131-38-6", "218-354-1", "", 13, 14, 286.15, 543.15, 1.0, true, 409, 553.15},
    {18041, "1,4,5-trimethylnaphthalene", "2131-41-1", "218-356-2", "", 13, 14, 333.15, 418.15, 1.0, true, 415, 558.15},
    {18042, "1-n-butylnaphthalene", "1634-09-9 / 31711-50-9", "", "1-butylnaphthalene", 14, 16, 253.15, 560.15, 0.97,
     true, 413, 566},
    {18043, "2-n-butylnaphthalene", "1134-62-9", "", "", 14, 16, 253.15, 560.15, 0.97, false, 418, 560},
    {18044, "1-tert-butylnaphthalene", "17085-91-5", "", "", 14, 16, 0, 0, 0.97, true, 407, 554},
    {18045, "2-tert-butylnaphthalene", "2876-35-9", "", "", 14, 16, 0, 0, 0.97, true, 407, 556},
};

// Nine records in load order, each a density and a vapour pressure.
TEST(OrganicsHydrocarbonsP038_Alkylnaphthalenes, TheRecords) {
  ASSERT_EQ(run38().start() + P038_RECORDS, run38().end());
  // The bound equals the number of rows and stops short of entry 9, which is a separator without
  // data; a row added to the table needs it raised.
  for (int k = 0; k < 9; ++k) {
    const Row& r = ROWS[k];
    SCOPED_TRACE(r.name);
    const Material& m = run38().record(k);
    // The first row gives "CC(C13H14)CC (1-isopropylnaphthalene)".
    const std::string name =
        "CC(C" + std::to_string(r.carbons) + "H" + std::to_string(r.hydrogens) + ")CC (" + r.name + ")";
    expectHydrocarbonIdentity(m, r.uid, name, r.cas, r.ec, r.otherNames, r.carbons, r.hydrogens);
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
    EXPECT_EQ(1, countSets(m).curves);
    EXPECT_EQ(1, countSets(m).singles);
  }
}

// The density at phase 1 of the liquid, no note, version 990; the vapour
// pressure of the 1983 review at phase 1 under the saturated liquid's
// label (the liquid's for 2-n-butylnaphthalene), rising over its range.
TEST(OrganicsHydrocarbonsP038_Alkylnaphthalenes, DensityAndVapourPressure) {
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.name);
    const BlockOfData& rho = run38().at(r.uid, P::DENSITY, LIQUID_PHASE);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(r.density, valueAt(rho, P::DENSITY, 298.15));
    EXPECT_EQ("", std::string(rho.note.text()));
    EXPECT_EQ("990", str(rho.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run38().phaseLabel(r.uid, P::DENSITY, LIQUID_PHASE));
    const BlockOfData& vp = run38().at(r.uid, P::VAPOR_PRESSURE, LIQUID_PHASE);
    EXPECT_EQ(str(r.saturated ? PhaseOrientationNames::SATURATED_LIQUID_PHASE : PhaseOrientationNames::LIQUID_PHASE),
              run38().phaseLabel(r.uid, P::VAPOR_PRESSURE, LIQUID_PHASE));
    EXPECT_EQ("", str(vp.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983), str(vp.getReference()));
    EXPECT_EQ("990", str(vp.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
    expectBreakpoints(vp, {r.low, r.high});
    // Both temperatures of a pair must lie inside the range: from 402 to 575.16 the last pair is
    // 562 and 572, and the remaining 3.16 K is not compared.
    for (double T = r.low; T + 10 <= r.high; T += 10)
      EXPECT_GT(valueAt(vp, P::VAPOR_PRESSURE, T + 10), valueAt(vp, P::VAPOR_PRESSURE, T)) << T;
  }
  // The identifier joins uid, property, phase and orientation, the last being -1 where none is
  // given.
  EXPECT_EQ("18037|24|1|-1", str(run38().at(18037, P::DENSITY, LIQUID_PHASE).getDatasetUniqueIdentifierStr()));
  // At the boiling point the curve should give about one atmosphere, 760 mm Hg; the tolerance
  // admits 760 to 770.
  EXPECT_NEAR(765, valueAt(run38().at(18037, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 541.15), 5);
}

}  // namespace
