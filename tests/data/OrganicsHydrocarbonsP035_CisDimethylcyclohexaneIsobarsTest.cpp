// 1,cis-2-Dimethylcyclohexane, the first record of
// zDefineOrganicsHydrocarbonsP035: the liquid isobars of the 1989
// synthetic-fuel measurements at five pressures, pressure by pressure the
// density and its expansion, then conductivity, specific heat, heat
// capacity and diffusivity property by property.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP035_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Synfuel1989::MPA;
using p035::run;

constexpr long DMCH = 17114;

const double HIGH[] = {359, 359, 406, 433, 461};
const double TRANSPORT_HIGH[] = {359.16, 359.16, 406, 433.16, 461.16};

double at(int p, int o, double T) { return valueAt(run().at(DMCH, p, 1, o), p, T); }

// The eight properties at every pressure: the label, notes built from the
// pressure, the basis and the derivation; the 1989 reference, version 980
// (the 0.1 MPa diffusivity the default history); the breakpoints, the
// transport group from 325 K (at 3.5 MPa to 406 K, not 406.16).
TEST(OrganicsHydrocarbonsP035_CisDimethylcyclohexaneIsobars, TheFields) {
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(MPA[o]);
    for (const Synfuel1989::Set& s : Synfuel1989::sets(o, HIGH[o], 325, 325, TRANSPORT_HIGH[o])) {
      Synfuel1989::expectSet(run(), DMCH, o, s);
      SCOPED_TRACE(s.property);
      const BlockOfData& d = run().at(DMCH, s.property, 1, o);
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(DMCH, s.property, 1));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
      EXPECT_EQ(nullptr, run().find(DMCH, s.property, 1, 5));
      EXPECT_EQ(nullptr, run().find(DMCH, s.property, 1));
    }
  }
  EXPECT_EQ("17114|25|1|0", str(run().at(DMCH, P::THERMAL_DIFFUSIVITY, 1, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17114|25|1|1", str(run().at(DMCH, P::THERMAL_DIFFUSIVITY, 1, 1).getDatasetUniqueIdentifierStr()));
  // No transport set below 325 K, where the expansion group starts at 293 K.
  EXPECT_LT(300, run().at(DMCH, P::THERMAL_CONDUCTIVITY, 1, 0).getTemperature(0));
}

// At every pressure: the dL/L zero at 293 K and (rho(293 K) / rho(T))^(1/3)
// - 1 within 2.4e-6, the CTE its slope, the MTE its mean within 0.04 %;
// the heat capacity 112.2 times the specific heat; the diffusivity k /
// (4.184 cp rho) within 0.1 %; denser, more conducting and of lower
// specific heat with pressure.
TEST(OrganicsHydrocarbonsP035_CisDimethylcyclohexaneIsobars, TheRelations) {
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(MPA[o]);
    const BlockOfData& rho = run().at(DMCH, P::DENSITY, 1, o);
    EXPECT_NEAR(0, at(P::DL_L, o, 293), 1e-10);
    for (int k = 1; k <= 30; ++k) {
      const double T = 293 + (HIGH[o] - 293) * k / 30;
      const double d = dLLFromDensity(rho, 293, T);
      EXPECT_NEAR(d, at(P::DL_L, o, T), 2.4e-6) << T;
      EXPECT_NEAR(at(P::DL_L, o, T) / (T - 293), at(P::MTE, o, T), 4e-4 * at(P::MTE, o, T)) << T;
      const double h = 0.01, slope = (at(P::DL_L, o, T + h) - at(P::DL_L, o, T - h)) / (2 * h);
      EXPECT_NEAR(slope, at(P::CTE, o, T), 1e-6 * slope) << T;
    }
    Synfuel1989::expectTransportRelations(run(), DMCH, o, 325, TRANSPORT_HIGH[o], 1e-3);
    if (o > 0) {
      EXPECT_GT(at(P::DENSITY, o, 340), at(P::DENSITY, o - 1, 340));
      EXPECT_GT(at(P::THERMAL_CONDUCTIVITY, o, 340), at(P::THERMAL_CONDUCTIVITY, o - 1, 340));
      EXPECT_LT(at(P::SPECIFIC_HEAT, o, 340), at(P::SPECIFIC_HEAT, o - 1, 340));
      EXPECT_LT(at(P::CTE, o, 340), at(P::CTE, o - 1, 340));
    }
  }
}

// The 0.1 MPa values at 340 K: 0.76292 g/cm^3, 9.7460e-4 W/(cm-K), 0.37688
// cal/(g-K), 42.286 cal/(mol-K) (112.2 times it, not the record's 112.21)
// and 8.1009e-4 cm^2/s; the 7 MPa diffusivity's cubic, 8.1462e-4 cm^2/s
// at 340 K.
TEST(OrganicsHydrocarbonsP035_CisDimethylcyclohexaneIsobars, TheValues) {
  EXPECT_NEAR(0.76292, at(P::DENSITY, 0, 340), 1e-5);
  EXPECT_NEAR(9.7460e-4, at(P::THERMAL_CONDUCTIVITY, 0, 340), 1e-8);
  EXPECT_NEAR(0.37688, at(P::SPECIFIC_HEAT, 0, 340), 1e-5);
  EXPECT_NEAR(42.286, at(P::HEAT_CAPACITY, 0, 340), 1e-3);
  EXPECT_GT(std::fabs(112.21 * at(P::SPECIFIC_HEAT, 0, 340) - at(P::HEAT_CAPACITY, 0, 340)), 1e-3);
  EXPECT_NEAR(8.1009e-4, at(P::THERMAL_DIFFUSIVITY, 0, 340), 1e-8);
  EXPECT_NEAR(8.1462e-4, at(P::THERMAL_DIFFUSIVITY, 3, 340), 1e-8);
}

}  // namespace
