// Acetonitrile's isobars (zDefineOrganicsHydrocarbonsP065, phase 1), 0.1 MPa
// to 500 MPa, 293 K to 373.16 K: each dL/L the cubic the density isobar of
// its pressure implies, its slope the CTE and the MTE from 293 K; the
// compressed liquid denser and expanding less, more viscous at each higher
// pressure.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP062_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p062;

double value(int property, int o, double T) {
  return valueAt(run65().at(ACETONITRILE, property, LIQUID_SLOT, o), property, T);
}

// Each dL/L isobar is zero at 293 K within 1e-10 and within 6e-7 of (rho(293
// K) / rho(T))^(1/3) - 1 of its density line; the CTE is its slope and the
// MTE dL/L / (T - 293 K) within 0.02 %.  The 350 MPa dL/L is the
// measurements' own, its density line the one it follows.  Worked values at
// 293 K: 4.72e-4 /K at 0.1 MPa (a volume expansion of 1.41e-3 /K), 2.726e-4
// at 350 MPa.
TEST(OrganicsHydrocarbonsP065_IsobarRelations, TheExpansionFollowsEachDensityIsobar) {
  expectExpansionIsobars(run65(), ACETONITRILE, PD, 6e-7, 2e-4);
  for (int o = 0; o < 16; ++o) {
    SCOPED_TRACE(PD[o]);
    EXPECT_NEAR(0, value(P::DL_L, o, 293), 1e-10);
    EXPECT_EQ(std::string::npos, str(run65().at(ACETONITRILE, P::DENSITY, LIQUID_SLOT, o).getEquation(0)).find("x2"));
    EXPECT_NE(std::string::npos, str(run65().at(ACETONITRILE, P::DL_L, LIQUID_SLOT, o).getEquation(0)).find("x3"));
    EXPECT_EQ(std::string::npos, str(run65().at(ACETONITRILE, P::MTE, LIQUID_SLOT, o).getEquation(0)).find("x3"));
    if (o > 0) {
      for (double T : {293.0, 373.16}) EXPECT_LT(value(P::CTE, o, T), value(P::CTE, o - 1, T)) << T << " K";
    }
  }
  EXPECT_NEAR(4.697e-4, value(P::CTE, 0, 293), 5e-7);
  EXPECT_NEAR(2.7259e-4, value(P::CTE, 12, 293), 5e-8);
}

// The viscosity rises with pressure at every temperature, about four and a
// half times from 0.1 MPa to 500 MPa at 323 K.
TEST(OrganicsHydrocarbonsP065_IsobarRelations, TheViscosityRisesWithPressure) {
  expectRisingWithPressure(run65(), ACETONITRILE, P::VISCOSITY, 30);
  const double ratio = value(P::VISCOSITY, 29, 323) / value(P::VISCOSITY, 0, 323);
  EXPECT_GT(ratio, 3.5);
  EXPECT_LT(ratio, 5.5);
}

}  // namespace
