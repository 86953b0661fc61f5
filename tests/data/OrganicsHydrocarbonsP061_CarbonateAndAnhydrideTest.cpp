// Dimethyl carbonate and acetic anhydride of zDefineOrganicsHydrocarbonsP061:
// the records after their separator with the carbonate's critical and
// triple point; the carbonate's four liquid isobars of the 2019 mixture
// measurements (1 MPa first: no atmospheric member) with the expansion
// each density gives, its saturated vapour pressure from the triple to the
// critical point and the surface tensions by their methods; the
// anhydride's room-temperature density with its database page.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP060_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p060::Row;
namespace p060 = OrganicsHydrocarbonsTest::p060;

constexpr long CARBONATE = 17842, ANHYDRIDE = 1731;
constexpr int LIQ = 1;
const char* const PRESSURES[] = {"1 MPa", "15 MPa", "30 MPa", "50 MPa"};

const Fluids& run() { return p060::p061Run(); }

const Row ROWS[] = {
    {12, {CARBONATE, "CC(C3H6O3)CC (dimethyl carbonate)", "616-38-6", "210-478-4", "DMC", 3, 6, 3, 275, 363, 90.08, 18}, "C H O", {557, 4.909, 277.06, 2.2}},
    {13, {ANHYDRIDE, "CC(C4H6O3)CC (acetic anhydride)", "108-24-7", "203-564-8", "(CH3CO)2O Ac2O", 4, 6, 3, 200, 413, 102.09, 3}},
};

TEST(OrganicsHydrocarbonsP061_CarbonateAndAnhydride, TheRecordsAfterTheirSeparator) {
  p060::expectSeparator(run(), 11, "");
  for (const Row& r : ROWS) p060::expectRecord(run(), r);
  // The carbonate's 18 sets are all curves: no room-temperature value.
  EXPECT_EQ(18, countSets(run().record(12)).curves);
  EXPECT_EQ(0, countSets(run().record(12)).singles);
}

// The isobars in rising pressure at orientations 0 to 3, each labelled and
// noted by its pressure, the expansion sets with the derivation after it;
// the liquid is denser the higher the pressure, at both ends of the range.
TEST(OrganicsHydrocarbonsP061_CarbonateAndAnhydride, TheCarbonatesIsobars) {
  const std::string estimated = ", estimated from other compositions given in the reference";
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel(PRESSURES[o]));
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
      SCOPED_TRACE(p);
      const BlockOfData& d = run().at(CARBONATE, p, LIQ, o);
      expectBreakpoints(d, {290, 410});
      EXPECT_EQ(label, run().orientationLabel(CARBONATE, p, LIQ, o));
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(CARBONATE, p, LIQ));
      EXPECT_EQ(p == P::DENSITY ? label + estimated
                                : label + estimated + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
                str(d.getNote()));
      EXPECT_EQ(str(ReferencesGovernment::NIST_JML_2019), str(d.getReference()));
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    }
    expectExpansionOfDensity(run().at(CARBONATE, P::DENSITY, LIQ, o), run().at(CARBONATE, P::DL_L, LIQ, o),
                             run().at(CARBONATE, P::CTE, LIQ, o), run().at(CARBONATE, P::MTE, LIQ, o),
                             {310, 350, 410}, 3e-3);
    if (o == 0) continue;
    for (double T : {290.0, 410.0})
      EXPECT_GT(valueAt(run().at(CARBONATE, P::DENSITY, LIQ, o), P::DENSITY, T),
                valueAt(run().at(CARBONATE, P::DENSITY, LIQ, o - 1), P::DENSITY, T))
          << T;
  }
  EXPECT_EQ(nullptr, run().find(CARBONATE, P::DENSITY, LIQ, 4));
  EXPECT_EQ(nullptr, run().find(CARBONATE, P::DENSITY, LIQ));
}

// The vapour pressure of the saturated liquid, ln p against T, from the
// triple point to the critical point of the note, with its pressures
// there; the surface tensions of the 1972 review by their methods.
TEST(OrganicsHydrocarbonsP061_CarbonateAndAnhydride, TheVapourPressureAndSurfaceTensions) {
  const BlockOfData& vp = run().at(CARBONATE, P::VAPOR_PRESSURE, LIQ);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
  expectBreakpoints(vp, {277, 557});
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(CARBONATE, P::VAPOR_PRESSURE, LIQ));
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::NIST_JML_2019), str(vp.getReference()));
  // 2.2 kPa at the triple point 277.06 K, 4.909 MPa at the critical point.
  EXPECT_NEAR(2.2 / 0.133322, valueAt(vp, P::VAPOR_PRESSURE, 277.06), 0.01 * 2.2 / 0.133322);
  EXPECT_NEAR(4909 / 0.133322, valueAt(vp, P::VAPOR_PRESSURE, 557), 0.01 * 4909 / 0.133322);
  struct Tension {
    long uid;
    double lo, hi;
    TextConstant method;
    const char* version;
  };
  const Tension TENSIONS[] = {
      {CARBONATE, 288, 363.16, ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD, "990"},
      {ANHYDRIDE, 253, 383.16, ReferencesThermo::PHYS_CHEM_REF_DATA_1972_CAP_RISE_METHOD, "988"}};
  for (const Tension& t : TENSIONS) {
    SCOPED_TRACE(t.uid);
    const BlockOfData& st = run().at(t.uid, P::SURFACE_TENSION, LIQ);
    expectBreakpoints(st, {t.lo, t.hi});
    EXPECT_EQ(str(t.method), str(st.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
    EXPECT_EQ(t.version, str(st.getAddEditHistoryVersionStr()));
  }
}

// Acetic anhydride's density as written with its database page, and the
// handbook conductivity.
TEST(OrganicsHydrocarbonsP061_CarbonateAndAnhydride, TheAnhydridesRoomTemperatureSets) {
  const BlockOfData& rho = run().at(ANHYDRIDE, P::DENSITY, LIQ);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_DOUBLE_EQ(1.08, valueAt(rho, P::DENSITY, 293.15));
  EXPECT_EQ(p060::databasePage("2276"), str(rho.getReference()));
  EXPECT_EQ("988", str(rho.getAddEditHistoryVersionStr()));
  const BlockOfData& k = run().at(ANHYDRIDE, P::THERMAL_CONDUCTIVITY, LIQ);
  expectBreakpoints(k, {248, 323.16});
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
  EXPECT_EQ("988", str(k.getAddEditHistoryVersionStr()));
}

}  // namespace
