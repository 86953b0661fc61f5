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

const char* const PRESSURES[] = {"1 bar",   "3 bar",   "5 bar",   "10 bar",  "20 bar",  "30 bar",  "40 bar",
                                 "50 bar",  "60 bar",  "70 bar",  "80 bar",  "90 bar",  "100 bar", "120 bar",
                                 "140 bar", "160 bar", "180 bar", "200 bar", "225 bar", "250 bar", "275 bar",
                                 "300 bar", "325 bar", "350 bar", "375 bar", "400 bar"};
constexpr int ISOBARS = sizeof(PRESSURES) / sizeof(PRESSURES[0]);

std::string label(int o) { return str(UserLabels::getPressureMeasuredAtLabel(PRESSURES[o])); }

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
  // n-Butylbenzene's density only at the isobars, sec-butylbenzene's only
  // at phase level.
  EXPECT_EQ(nullptr, run().find(N_BUTYL, P::DENSITY, 1));
  EXPECT_EQ("17560|24|1|25", str(run().at(N_BUTYL, P::DENSITY, 1, 25).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, run().find(N_BUTYL, P::DENSITY, 1, 26));
  EXPECT_EQ("17561|24|1|-1", str(run().at(SEC_BUTYL, P::DENSITY, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, run().orientation(SEC_BUTYL, P::DENSITY, 1, 0));
}

// Every isobar under its pressure's label, the same orientation in all
// four properties; the density noted by the label, the expansion by the
// label and the derivation; the 2003 tables, 293 K to 350 K, version 992.
TEST(OrganicsHydrocarbonsP031_Butylbenzenes, TheIsobarsLabelsAndFields) {
  EXPECT_EQ("at SS(1 bar)SS", label(0));
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE})
    for (int o = 0; o < ISOBARS; ++o) {
      SCOPED_TRACE(testing::Message() << p << " at " << PRESSURES[o]);
      const BlockOfData& d = run().at(N_BUTYL, p, 1, o);
      EXPECT_EQ(label(o), run().orientationLabel(N_BUTYL, p, 1, o));
      EXPECT_EQ(p == P::DENSITY ? label(o) : label(o) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
                str(d.getNote()));
      EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_125_2003), str(d.getReference()));
      EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      expectBreakpoints(d, {293, 350});
    }
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(N_BUTYL, P::DENSITY, 1));
}

// Each pressure's expansion is that of its density (dL/L zero at 293 K,
// the CTE its slope, the MTE its mean from 293 K); the density at 293 K
// rises with pressure from 0.86036 to 0.88394 g/cm^3 and the dL/L at 350
// K falls from 0.018814 to 0.015596.
TEST(OrganicsHydrocarbonsP031_Butylbenzenes, TheIsobarsExpansionFollowsTheirDensity) {
  double lastRho = 0, lastDll = 1;
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const BlockOfData& rho = run().at(N_BUTYL, P::DENSITY, 1, o);
    const BlockOfData& dll = run().at(N_BUTYL, P::DL_L, 1, o);
    const BlockOfData& cte = run().at(N_BUTYL, P::CTE, 1, o);
    const BlockOfData& mte = run().at(N_BUTYL, P::MTE, 1, o);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-11);
    for (double T : {300.0, 320.0, 350.0}) EXPECT_NEAR(dLLFromDensity(rho, 293, T), valueAt(dll, P::DL_L, T), 3e-8) << T;
    expectExpansionOfDensity(rho, dll, cte, mte, {300, 320, 340, 350}, 1e-4);
    EXPECT_NEAR(valueAt(cte, P::CTE, 293), valueAt(mte, P::MTE, 293), 2e-5 * valueAt(cte, P::CTE, 293));
    EXPECT_GT(valueAt(rho, P::DENSITY, 293), lastRho);
    EXPECT_LT(valueAt(dll, P::DL_L, 350), lastDll);
    lastRho = valueAt(rho, P::DENSITY, 293);
    lastDll = valueAt(dll, P::DL_L, 350);
  }
  EXPECT_NEAR(0.88394, lastRho, 1e-5);
  EXPECT_NEAR(0.015596, lastDll, 1e-6);
  EXPECT_NEAR(0.86036, valueAt(run().at(N_BUTYL, P::DENSITY, 1, 0), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.81357, valueAt(run().at(N_BUTYL, P::DENSITY, 1, 0), P::DENSITY, 350), 1e-5);
  EXPECT_NEAR(0.018814, valueAt(run().at(N_BUTYL, P::DL_L, 1, 0), P::DL_L, 350), 1e-6);
  EXPECT_NEAR(3.1804e-4, valueAt(run().at(N_BUTYL, P::CTE, 1, 0), P::CTE, 293), 1e-8);
  EXPECT_NEAR(3.3008e-4, valueAt(run().at(N_BUTYL, P::MTE, 1, 0), P::MTE, 350), 1e-8);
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
