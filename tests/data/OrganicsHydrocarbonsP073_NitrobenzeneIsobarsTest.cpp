// Nitrobenzene's liquid isobars (zDefineOrganicsHydrocarbonsP073): the
// density, dL/L, CTE and MTE at 52 pressures of 0.1 MPa to 100 MPa, their
// slots and texts, the relations between the families and their order by
// pressure.
#include <gtest/gtest.h>

#include <cmath>

#include "data/OrganicsHydrocarbonsP073_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p073;

// Each of the four families holds the 52 isobars at phase 1 and no other
// set there; the density's and dL/L's carry no reference temperature and
// 293 K, the CTE's none and the MTE's 293 K; from 35 MPa on the note adds
// the carrying of the 25 C values to 20 C, the label never does.
TEST(OrganicsHydrocarbonsP073_NitrobenzeneIsobars, TheIsobarsAndTheirTexts) {
  const struct {
    int property;
    double refT;
  } FAMILIES[] = {{P::DENSITY, 0}, {P::DL_L, T0}, {P::CTE, 0}, {P::MTE, T0}};
  for (const auto& f : FAMILIES) {
    for (int o = 0; o < ISOBARS; ++o) expectIsobar(f.property, o, f.refT);
    EXPECT_EQ(ISOBARS + (f.property == P::DENSITY ? 2 : 1), countSets(run().record(0), f.property).curves);
  }
  EXPECT_EQ("at SS(0.1 MPa)SS", label(0));
  EXPECT_EQ("at SS(100 MPa)SS", label(ISOBARS - 1));
  EXPECT_EQ(label(34), str(isobar(P::DL_L, 34).getNote()));
  EXPECT_EQ("at SS(35 MPa)SS, extrapolated from $$25C$$ to $$20C$$", str(isobar(P::DENSITY, 35).getNote()));
  EXPECT_EQ("17734|24|1|51", str(isobar(P::DENSITY, 51).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17734|0|1|0", str(isobar(P::DL_L, 0).getDatasetUniqueIdentifierStr()));
}

// Every dL/L isobar is zero at 293 K and lies within 1.9e-4 of the dL/L its
// density gives (the quoted ones stray as far, at 100 MPa); each CTE is the
// slope of its dL/L and each MTE within 0.04 % of the dL/L over T - 293 K.
TEST(OrganicsHydrocarbonsP073_NitrobenzeneIsobars, TheIsobarsHoldTheirRelations) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    EXPECT_NEAR(0, isobarAt(P::DL_L, o, T0), 1e-11);
    for (int j = 1; j <= 20; ++j) {
      const double T = LOW + (HIGH - LOW) * j / 20 - 0.01, d = isobarAt(P::DL_L, o, T);
      EXPECT_NEAR(dLLFromDensity(isobar(P::DENSITY, o), T0, T), d, 1.9e-4) << T;
      const double slope = (isobarAt(P::DL_L, o, T + 0.005) - isobarAt(P::DL_L, o, T - 0.005)) / 0.01;
      EXPECT_NEAR(slope, isobarAt(P::CTE, o, T), 1e-6 * slope) << T;
      EXPECT_NEAR(d / (T - T0), isobarAt(P::MTE, o, T), 4e-4 * d / (T - T0)) << T;
    }
  }
}

// The compressed liquid is denser: at 293 K and at 358.15 K each density
// isobar lies above the one of the pressure before, and the dL/L of each
// lies below it at 358.15 K: the compressed liquid expands less.  The
// dL/L's x2 coefficient, and
// with it the CTE's and the MTE's slope, is positive to 47.5 MPa and
// negative from 50 MPa on.
TEST(OrganicsHydrocarbonsP073_NitrobenzeneIsobars, TheIsobarsOrderedByPressure) {
  for (int o = 1; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    EXPECT_GT(isobarAt(P::DENSITY, o, LOW), isobarAt(P::DENSITY, o - 1, LOW));
    EXPECT_GT(isobarAt(P::DENSITY, o, HIGH), isobarAt(P::DENSITY, o - 1, HIGH));
    EXPECT_LT(isobarAt(P::DL_L, o, HIGH), isobarAt(P::DL_L, o - 1, HIGH));
  }
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const int sign = o <= 40 ? 1 : -1;
    for (int p : {P::CTE, P::MTE}) EXPECT_GT(sign * (isobarAt(p, o, HIGH) - isobarAt(p, o, LOW)), 0) << p;
  }
}

// Worked values at 0.1 MPa and 100 MPa: the density 1.203530 and 1.139185
// g/cm^3 at 293 K and 358.15 K, and 1.252409 and 1.201567; the dL/L 0.018476
// and 0.013948 at 358.15 K; the CTE 2.741065e-4 rising to 2.930736e-4 1/K,
// and 2.181595e-4 falling to 2.100070e-4; the MTE at 293 K 2.741922e-4 1/K,
// within 0.04 % of the CTE there.
TEST(OrganicsHydrocarbonsP073_NitrobenzeneIsobars, WorkedValues) {
  const int TOP = ISOBARS - 1;
  EXPECT_NEAR(1.203530, isobarAt(P::DENSITY, 0, LOW), 5e-7);
  EXPECT_NEAR(1.139185, isobarAt(P::DENSITY, 0, HIGH), 5e-7);
  EXPECT_NEAR(1.252409, isobarAt(P::DENSITY, TOP, LOW), 5e-7);
  EXPECT_NEAR(1.201567, isobarAt(P::DENSITY, TOP, HIGH), 5e-7);
  EXPECT_NEAR(0.018476, isobarAt(P::DL_L, 0, HIGH), 5e-7);
  EXPECT_NEAR(0.013948, isobarAt(P::DL_L, TOP, HIGH), 5e-7);
  EXPECT_NEAR(2.741065e-4, isobarAt(P::CTE, 0, LOW), 5e-11);
  EXPECT_NEAR(2.930736e-4, isobarAt(P::CTE, 0, HIGH), 5e-11);
  EXPECT_NEAR(2.181595e-4, isobarAt(P::CTE, TOP, LOW), 5e-11);
  EXPECT_NEAR(2.100070e-4, isobarAt(P::CTE, TOP, HIGH), 5e-11);
  EXPECT_NEAR(2.741922e-4, isobarAt(P::MTE, 0, LOW), 5e-11);
  EXPECT_NEAR(isobarAt(P::CTE, 0, LOW), isobarAt(P::MTE, 0, LOW), 4e-4 * isobarAt(P::CTE, 0, LOW));
}

}  // namespace
