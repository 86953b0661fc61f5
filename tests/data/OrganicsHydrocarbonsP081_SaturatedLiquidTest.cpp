// HFC-134a's saturated liquid (zDefineOrganicsHydrocarbonsP081, phase 2):
// the density of the 2004 viscosity and surface-tension study on two
// segments and the dL/L, MTE and CTE calculated from it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP081_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p081;

constexpr int SATURATED_PHASE = 2;

const BlockOfData& saturated(int property) { return run().at(UID, property, SATURATED_PHASE); }

// The four sets: the phase label, the density noted by it and the others
// "calculated from the density" after it, the 2004 study, the reference
// temperatures, the default version and the shared breakpoints.
TEST(OrganicsHydrocarbonsP081_SaturatedLiquid, TheSetsAndTheirTexts) {
  const std::string sat = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string derived = sat + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const struct {
    int property;
    std::string note;
    double refT;
  } sets[] = {{P::DENSITY, sat, 0}, {P::DL_L, derived, 293}, {P::MTE, derived, 293}, {P::CTE, derived, 0}};
  for (const auto& s : sets) {
    SCOPED_TRACE(s.property);
    const BlockOfData& d = saturated(s.property);
    EXPECT_EQ(sat, run().phaseLabel(UID, s.property, SATURATED_PHASE));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P1225_2004), str(d.getReference()));
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    expectBreakpoints(d, {243, 313, 363.16});
  }
  EXPECT_EQ("3008|24|2|-1", str(saturated(P::DENSITY).getDatasetUniqueIdentifierStr()));
}

// The density: 1.38934 g/cm^3 at 243 K, 1.14771 at 313 K from either
// segment, 0.83767 at 363.16 K, falling all the way; below the 2 MPa
// liquid, which is compressed above the vapour pressure, by less than
// 0.6 % from 243 K to 298 K.
TEST(OrganicsHydrocarbonsP081_SaturatedLiquid, TheDensity) {
  const BlockOfData& rho = saturated(P::DENSITY);
  EXPECT_NEAR(1.38934, valueAt(rho, P::DENSITY, 243), 5e-6);
  EXPECT_NEAR(1.14771, valueAt(rho, P::DENSITY, 313 - 1e-9), 5e-6);
  EXPECT_NEAR(1.14771, valueAt(rho, P::DENSITY, 313 + 1e-9), 5e-6);
  EXPECT_NEAR(0.83767, valueAt(rho, P::DENSITY, 363.16), 5e-6);
  double before = 10;
  for (int j = 0; j <= 60; ++j) {
    const double T = 243 + (363.16 - 243) * j / 60, v = valueAt(rho, P::DENSITY, T);
    EXPECT_LT(v, before) << T;
    before = v;
    if (T <= 298) {
      const double liquid2 = valueAt(liquid(P::DENSITY, 0), P::DENSITY, T);
      EXPECT_GT(liquid2, v) << T;
      EXPECT_LT(liquid2 - v, 6e-3 * v) << T;
    }
  }
}

// The dL/L is zero at 293 K and follows (rho(293 K) / rho(T))^(1/3) - 1
// within 1e-5 below 313 K and 2e-4 above; the MTE is the dL/L over
// T - 293 K within 1 %; the CTE the slope of the dL/L, within 1e-6 of it
// below 313 K and, its constant shifted to meet the lower segment, within
// 1 % of its largest value above.  Every property's segments meet at
// 313 K (within 2e-6, the last digit of the upper dL/L's constant).
TEST(OrganicsHydrocarbonsP081_SaturatedLiquid, TheExpansionFollowsTheDensity) {
  const BlockOfData &rho = saturated(P::DENSITY), &dl = saturated(P::DL_L), &mte = saturated(P::MTE),
                    &cte = saturated(P::CTE);
  EXPECT_NEAR(0, valueAt(dl, P::DL_L, 293), 5e-10);
  const double largest = valueAt(cte, P::CTE, 363.16);
  for (int j = 0; j <= 60; ++j) {
    const double T = 243.01 + (363.15 - 243.01) * j / 60, v = valueAt(dl, P::DL_L, T);
    EXPECT_NEAR(dLLFromDensity(rho, 293, T), v, T < 313 ? 1e-5 : 2e-4) << T;
    const double slope = (valueAt(dl, P::DL_L, T + 0.005) - valueAt(dl, P::DL_L, T - 0.005)) / 0.01;
    if (std::fabs(T - 313) > 0.01) { EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), T < 313 ? 1e-6 * slope : 1e-2 * largest) << T; }
    EXPECT_GT(valueAt(cte, P::CTE, T), 0) << T;
    if (std::fabs(T - 293) < 3) continue;
    EXPECT_NEAR(v / (T - 293), valueAt(mte, P::MTE, T), 1e-2 * v / (T - 293)) << T;
  }
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
    const BlockOfData& d = saturated(p);
    EXPECT_NEAR(valueAt(d, p, 313 - 1e-9), valueAt(d, p, 313 + 1e-9), 2e-6 * std::fabs(valueAt(d, p, 313 + 1e-9))) << p;
  }
}

}  // namespace
