// The decane isomers of zDefineOrganicsHydrocarbonsP019 (its first
// two records): identity, the single density and the refractive index at
// the sodium line of the 1950 syntheses.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP020_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Liquids::LIQUID_PHASE;

using P019::run;

// Each row of the table is checked against the record of the same index, so the rows must keep the
// order of the records.
TEST(OrganicsHydrocarbonsP019_DecaneIsomers, IdentityDensityAndIndex) {
  // A wrong record count ends the test here, before any record is fetched by index.
  ASSERT_EQ(run().start() + P019::RECORDS, run().end());
  struct Row {
    long uid;
    const char* name;
    const char* cas;
    const char* ec;
    double Tmp, Tbp;
    double nD;  // at 293 K
  };
  // The second isomer is expected to have an empty EC number and a Tmp of exactly 0, so supplying
  // either value in the data means changing its row too.
  const Row ROWS[] = {
      {18498, "2-methylnonane", "871-83-0 / 34464-38-5", "252-052-0 / 212-814-5", 198.55, 440.15, 1.410000},
      {18499, "2,3-dimethyloctane", "7146-60-3", "", 0, 437.45, 1.414910},
  };
  // Both isomers are C10H22, so one string serves both rows; the pairs hold a zero-based element
  // index and an atom count, carbon being 5 and hydrogen 0.
  const std::string composition =
      IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 10}, {0, 22}});
  for (int k = 0; k < 2; ++k) {
    const Row& r = ROWS[k];
    SCOPED_TRACE(r.name);
    const Material& m = run().record(k);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(std::string("CC(C10H22)CC (") + r.name + ")", str(m.getFullName()));
    EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    EXPECT_EQ(composition, str(m.getComposition()));
    EXPECT_DOUBLE_EQ(142.28, m.getMolecularWeight());
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
    // The curve is the refractive index, which spans two breakpoints, and the single is the
    // density; a set added to either isomer breaks these counts.
    EXPECT_EQ(1, countSets(m).curves);
    EXPECT_EQ(1, countSets(m).singles);
    const BlockOfData& d = run().at(r.uid, P::DENSITY, LIQUID_PHASE);
    EXPECT_NEAR(0.726, valueAt(d, P::DENSITY, 293.15), 1e-12);
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_1950_SYNTHESES_OLEFINS_PARAFFINS), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    const BlockOfData& ri = run().at(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(ri.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_1950_SYNTHESES_OLEFINS_PARAFFINS), str(ri.getReference()));
    // The set keeps the wavelength to two decimals, 589.26, while its label above rounds it to
    // 589.3.
    EXPECT_DOUBLE_EQ(589.26, ri.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("992", str(ri.getAddEditHistoryVersionStr()));
    expectBreakpoints(ri, {293, 298.16});
    // Evaluated at the lower breakpoint, 293 K, where the curve begins.
    EXPECT_NEAR(r.nD, valueAt(ri, P::REFRACTIVE_INDEX_VS_T, 293), 1e-6);
  }
}

}  // namespace
