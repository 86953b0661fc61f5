// HCFC-141b's density isobars (zDefineOrganicsHydrocarbonsP088): the
// liquid's at five pressures of 0.45 MPa to 20 MPa and the gas's at ten of
// 0.1 MPa to 0.325 MPa, each with its dL/L, MTE and CTE; their slots and
// texts, the relations within each pressure and the order by pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP088_Support.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p088;
using R = ReferencesInternationalJournalOfThermophysics;

constexpr int LIQUIDS = sizeof(LIQUID_ISOBARS) / sizeof(LIQUID_ISOBARS[0]);
constexpr int GASES = sizeof(GAS_ISOBARS) / sizeof(GAS_ISOBARS[0]);

// The liquid's density is noted by its label, its expansion adds the
// calculation from the density; the gas's four families carry the label
// alone.  The dL/L and MTE refer to 293 K in the liquid, 353 K in the gas.
TEST(OrganicsHydrocarbonsP088_HCFC141bIsobars, TheIsobarsAndTheirTexts) {
  const std::string LIQ = str(PhaseOrientationNames::LIQUID_PHASE), GAS_LABEL = str(PhaseOrientationNames::GAS_PHASE);
  const std::string FROM_DENSITY = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const auto POLY = EquationTypeEnums::POLYNOMINAL;
  const struct {
    int property;
    double liquidRefT, gasRefT;
  } FAMILIES[] = {{P::DENSITY, 0, 0}, {P::DL_L, 293, 353}, {P::MTE, 293, 353}, {P::CTE, 0, 0}};
  for (const auto& f : FAMILIES) {
    for (int o = 0; o < LIQUIDS; ++o) {
      const std::string note = label(LIQUID_ISOBARS[o]) + (f.property == P::DENSITY ? "" : FROM_DENSITY);
      expectIsobar(f.property, LIQUID_PHASE, LIQ.c_str(), o, LIQUID_ISOBARS[o], note, str(R::IJTP_V16_P851_1995), POLY,
                   f.liquidRefT);
    }
    for (int o = 0; o < GASES; ++o) {
      expectIsobar(f.property, GAS_PHASE, GAS_LABEL.c_str(), o, GAS_ISOBARS[o], label(GAS_ISOBARS[o]), str(R::IJTP_V14_P79_1993), POLY,
                   f.gasRefT);
    }
  }
  EXPECT_EQ("at SS(0.1 MPa)SS, atmospheric pressure", str(isobar(P::DENSITY, GAS_PHASE, 0).getNote()));
  EXPECT_EQ("at SS(0.325 MPa)SS", label(GAS_ISOBARS[GASES - 1]));
  EXPECT_EQ("17246|16|3|9", str(isobar(P::CTE, GAS_PHASE, 9).getDatasetUniqueIdentifierStr()));
}

// Within each pressure: the dL/L is zero at its reference temperature
// (within 5e-7) and within 1e-3 of its largest value of what its density
// gives (the supplied ones within 3e-4; the quoted atmospheric gas one
// strays 3.4e-5, 8e-4 of its value, at 313 K), the CTE within 1 % of its
// slope (the quoted liquid one strays 0.3 %) and the MTE within 0.5 % of
// the dL/L over T - Tref.
TEST(OrganicsHydrocarbonsP088_HCFC141bIsobars, TheIsobarsHoldTheirRelations) {
  const struct {
    int phase;
    const Isobar* isobars;
    int count;
    double refT;
  } FAMILIES[] = {{LIQUID_PHASE, LIQUID_ISOBARS, LIQUIDS, 293}, {GAS_PHASE, GAS_ISOBARS, GASES, 353}};
  for (const auto& f : FAMILIES) {
    for (int o = 0; o < f.count; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << f.phase << " orientation " << o);
      const Isobar& i = f.isobars[o];
      EXPECT_NEAR(0, isobarAt(P::DL_L, f.phase, o, f.refT), 5e-7);
      double largest = 0;
      for (double T : {i.low, i.high}) largest = std::fmax(largest, std::fabs(isobarAt(P::DL_L, f.phase, o, T)));
      for (int j = 0; j <= 20; ++j) {
        const double T = i.low + (i.high - i.low) * j / 20, d = isobarAt(P::DL_L, f.phase, o, T);
        EXPECT_NEAR(dLLFromDensity(isobar(P::DENSITY, f.phase, o), f.refT, T), d, 1e-3 * largest) << T;
        const double lo = std::fmax(i.low, T - 0.005), hi = std::fmin(i.high, T + 0.005);
        const double slope = (isobarAt(P::DL_L, f.phase, o, hi) - isobarAt(P::DL_L, f.phase, o, lo)) / (hi - lo);
        EXPECT_NEAR(slope, isobarAt(P::CTE, f.phase, o, T), 0.01 * slope) << T;
        if (std::fabs(T - f.refT) > 5) {
          EXPECT_NEAR(d / (T - f.refT), isobarAt(P::MTE, f.phase, o, T), 5e-3 * std::fabs(d / (T - f.refT))) << T;
        }
      }
    }
  }
}

// The compressed liquid is denser and expands less: at each end of the
// range every liquid isobar lies above the one of the pressure before, and
// its dL/L and CTE below at 313.16 K.  The gas is denser the higher the
// pressure; every density falls and every dL/L rises with temperature.
TEST(OrganicsHydrocarbonsP088_HCFC141bIsobars, TheIsobarsOrderedByPressure) {
  for (int o = 1; o < LIQUIDS; ++o) {
    SCOPED_TRACE(LIQUID_ISOBARS[o].pressure);
    for (double T : {LIQUID_ISOBARS[o].low, LIQUID_ISOBARS[o].high}) {
      EXPECT_GT(isobarAt(P::DENSITY, LIQUID_PHASE, o, T), isobarAt(P::DENSITY, LIQUID_PHASE, o - 1, T)) << T;
    }
    EXPECT_LT(isobarAt(P::DL_L, LIQUID_PHASE, o, 313.16), isobarAt(P::DL_L, LIQUID_PHASE, o - 1, 313.16));
    EXPECT_LT(isobarAt(P::CTE, LIQUID_PHASE, o, 293), isobarAt(P::CTE, LIQUID_PHASE, o - 1, 293));
  }
  for (int o = 1; o < GASES; ++o) {
    SCOPED_TRACE(GAS_ISOBARS[o].pressure);
    for (double T : {GAS_ISOBARS[o].low, GAS_ISOBARS[o].high}) {
      EXPECT_GT(isobarAt(P::DENSITY, GAS_PHASE, o, T), isobarAt(P::DENSITY, GAS_PHASE, o - 1, T)) << T;
    }
  }
  const struct {
    int phase;
    const Isobar* isobars;
    int count;
  } FAMILIES[] = {{LIQUID_PHASE, LIQUID_ISOBARS, LIQUIDS}, {GAS_PHASE, GAS_ISOBARS, GASES}};
  for (const auto& f : FAMILIES) {
    for (int o = 0; o < f.count; ++o) {
      const Isobar& i = f.isobars[o];
      for (int j = 1; j <= 10; ++j) {
        const double T = i.low + (i.high - i.low) * j / 10, before = T - (i.high - i.low) / 10;
        EXPECT_LT(isobarAt(P::DENSITY, f.phase, o, T), isobarAt(P::DENSITY, f.phase, o, before)) << o << " at " << T;
        EXPECT_GT(isobarAt(P::DL_L, f.phase, o, T), isobarAt(P::DL_L, f.phase, o, before)) << o << " at " << T;
      }
    }
  }
}

// Worked values of the quoted isobars: the liquid at 0.45 MPa 1.244183
// g/cm^3 at 293 K, its CTE 4.998548e-4 1/K there; the gas at atmospheric
// pressure 4.122700e-3 g/cm^3 at 353 K, its CTE at 373.16 K 9.598e-4 1/K;
// the supplied 20 MPa liquid 1.2817 g/cm^3 at 293 K, 3.0 % above 0.45 MPa.
TEST(OrganicsHydrocarbonsP088_HCFC141bIsobars, WorkedValues) {
  EXPECT_NEAR(1.244183, isobarAt(P::DENSITY, LIQUID_PHASE, 0, 293), 5e-7);
  EXPECT_NEAR(4.998548e-4, isobarAt(P::CTE, LIQUID_PHASE, 0, 293), 5e-11);
  EXPECT_NEAR(4.122700e-3, isobarAt(P::DENSITY, GAS_PHASE, 0, 353), 5e-9);
  EXPECT_NEAR(9.598e-4, isobarAt(P::CTE, GAS_PHASE, 0, 373.16), 5e-8);
  EXPECT_NEAR(1.2817, isobarAt(P::DENSITY, LIQUID_PHASE, 4, 293), 5e-5);
}

}  // namespace
