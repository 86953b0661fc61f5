// The butylbenzenes of zDefineOrganicsHydrocarbonsP031: identity, the
// liquid isobars of n-butylbenzene at 26 pressures (density, and the
// dL/L, CTE and MTE calculated from it), sec-butylbenzene's single
// density, and both records' conductivity, vapour pressure, surface
// tension and refractive index.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP030_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Alkylbenzenes::expectOpticalBlock;
using Alkylbenzenes::expectReviewVaporPressure;

constexpr long N_BUTYL = 17560;
constexpr long SEC_BUTYL = 17561;
const Fluids& run() { return classRun(31, 40, 2); }

// Two records in load order, of the C H family, their points in kelvin;
// 117 curves on n-butylbenzene, 13 curves and one single value on
// sec-butylbenzene, 131 distinct identifiers.
TEST(OrganicsHydrocarbonsP031_Butylbenzenes, TheRecordsAndTheirSets) {
  ASSERT_EQ(run().start() + 2, run().end());
  const std::string composition =
      IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 10}, {0, 14}});
  struct Row {
    long uid;
    const char* name;
    const char* cas;
    const char* ec;
    double Tmp, Tbp;
    int curves, singles;
  };
  const Row ROWS[] = {{N_BUTYL, "CC(C10H14)CC (n-butylbenzene)", "104-51-8", "203-209-7", 185, 456, 117, 0},
                      {SEC_BUTYL, "CC(C10H14)CC (sec-butylbenzene)", "135-98-8", "205-227-0", 198, 447, 13, 1}};
  std::set<std::string> ids;
  for (int k = 0; k < 2; ++k) {
    const Row& r = ROWS[k];
    SCOPED_TRACE(r.name);
    const Material& m = run().record(k);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    EXPECT_EQ(composition, str(m.getComposition()));
    EXPECT_DOUBLE_EQ(134.22, m.getMolecularWeight());
    EXPECT_DOUBLE_EQ(r.Tmp, m.getTmp());
    EXPECT_DOUBLE_EQ(r.Tbp, m.getTbp());
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
    DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData& d) {
      EXPECT_TRUE(ids.insert(str(d.getDatasetUniqueIdentifierStr())).second) << str(d.getDatasetUniqueIdentifierStr());
    });
  }
  EXPECT_EQ(131u, ids.size());
  // n-Butylbenzene's density only at the isobars (see below),
  // sec-butylbenzene's only at phase level.
  EXPECT_EQ("17560|24|1|25", str(run().at(N_BUTYL, P::DENSITY, 1, 25).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17561|24|1|-1", str(run().at(SEC_BUTYL, P::DENSITY, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, run().orientation(SEC_BUTYL, P::DENSITY, 1, 0));
}

// Every isobar under its pressure's label, the same orientation in all
// four properties; the density noted by the label, the expansion by the
// label and the derivation; the 2003 tables, 293 K to 350 K, version 992.
TEST(OrganicsHydrocarbonsP031_Butylbenzenes, TheIsobarsLabelsAndFields) {
  EXPECT_EQ("at SS(1 bar)SS", Alkylbenzenes::tablesLabel(0));
  EXPECT_EQ("at SS(120 bar)SS", Alkylbenzenes::tablesLabel(13));
  Alkylbenzenes::expectTablesIsobarFields(run(), N_BUTYL);
}

// Each pressure's expansion is that of its density (dL/L zero at 293 K,
// within 3e-8 of the density's, the CTE its slope, the MTE its mean from
// 293 K); the density at 293 K rises with pressure from 0.86036 to 0.88394
// g/cm^3 and the dL/L at 350 K falls from 0.018814 to 0.015596.
TEST(OrganicsHydrocarbonsP031_Butylbenzenes, TheIsobarsExpansionFollowsTheirDensity) {
  Alkylbenzenes::expectTablesIsobarExpansion(run(), N_BUTYL, 1e-11, 3e-8, 2e-5);
  const auto at = [](int p, int o, double T) { return valueAt(run().at(N_BUTYL, p, 1, o), p, T); };
  EXPECT_NEAR(0.86036, at(P::DENSITY, 0, 293), 1e-5);
  EXPECT_NEAR(0.81357, at(P::DENSITY, 0, 350), 1e-5);
  EXPECT_NEAR(0.88394, at(P::DENSITY, 25, 293), 1e-5);
  EXPECT_NEAR(0.018814, at(P::DL_L, 0, 350), 1e-6);
  EXPECT_NEAR(0.015596, at(P::DL_L, 25, 350), 1e-6);
  EXPECT_NEAR(3.1804e-4, at(P::CTE, 0, 293), 1e-8);
  EXPECT_NEAR(3.3008e-4, at(P::MTE, 0, 350), 1e-8);
}

// The single-pressure sets of both records: conductivity (the handbook's,
// version 988) and surface tension (maximum bubble pressure, 990) of the
// liquid, falling as it warms; the review's vapour pressure under the
// saturated liquid's name, n-butylbenzene's 754 mm Hg at its 456 K and
// sec-butylbenzene's one atmosphere at its 447 K; the index of the 1950
// measurements on phase 0.
TEST(OrganicsHydrocarbonsP031_Butylbenzenes, TheSinglePressureSets) {
  struct Row {
    long uid;
    double kLow;
    std::vector<double> vp;
  };
  const Row ROWS[] = {{N_BUTYL, 248, {295, 460, 660}}, {SEC_BUTYL, 273, {285, 447, 645}}};
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& k = run().at(r.uid, P::THERMAL_CONDUCTIVITY, 1);
    const BlockOfData& st = run().at(r.uid, P::SURFACE_TENSION, 1);
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
    EXPECT_EQ("", str(k.getNote()));
    EXPECT_EQ("988", str(k.getAddEditHistoryVersionStr()));
    expectBreakpoints(k, {r.kLow, 373.16});
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD), str(st.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
    EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
    expectBreakpoints(st, {283, 373.16});
    for (int p : {P::THERMAL_CONDUCTIVITY, P::SURFACE_TENSION}) {
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(r.uid, p, 1));
      const BlockOfData& d = run().at(r.uid, p, 1);
      EXPECT_GT(valueAt(d, p, d.getTemperature(0)), valueAt(d, p, 373.16));
      EXPECT_GT(valueAt(d, p, 373.16), 0);
    }
    expectReviewVaporPressure(run(), r.uid, r.vp);
    const BlockOfData& vp = run().at(r.uid, P::VAPOR_PRESSURE, 1);
    EXPECT_NEAR(valueAt(vp, P::VAPOR_PRESSURE, r.vp[1] - 1e-12), valueAt(vp, P::VAPOR_PRESSURE, r.vp[1] + 1e-12),
                1e-11 * valueAt(vp, P::VAPOR_PRESSURE, r.vp[1]));
    expectOpticalBlock(run(), r.uid, 2e-5);
  }
  EXPECT_NEAR(754, valueAt(run().at(N_BUTYL, P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, 456), 0.5);
  EXPECT_NEAR(760, valueAt(run().at(SEC_BUTYL, P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, 446.6), 0.05);
  const BlockOfData& rho = run().at(SEC_BUTYL, P::DENSITY, 1);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_NEAR(0.863, valueAt(rho, P::DENSITY, 293.15), 1e-12);
  EXPECT_EQ("988", str(rho.getAddEditHistoryVersionStr()));
  EXPECT_NE(std::string::npos, str(rho.getReference()).find("/wiki/Sec-Butylbenzene"));
}

}  // namespace
