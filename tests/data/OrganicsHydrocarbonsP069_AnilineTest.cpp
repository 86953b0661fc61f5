// Aniline (zDefineOrganicsHydrocarbonsP069): the class's one record, its
// identity and its liquid density and dL/L isobars, 0.1 MPa to 100 MPa,
// 293 K to 353.15 K.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP066_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p066;

const Fluids& run() { return run69(); }
constexpr double LOW = ANILINE_LOW, HIGH = ANILINE_HIGH;
constexpr int N = ANILINE_ISOBARS;

double value(int property, int o, double T) { return valueAt(anilineIsobar(property, o), property, T); }
double pressureOf(int o) { return std::stod(ANILINE_PRESSURES[o]); }

// The record, with its temperatures in kelvin as given and the critical
// point as its note; so far its 172 sets are the density, dL/L, CTE and MTE
// isobars.
TEST(OrganicsHydrocarbonsP069_Aniline, TheRecord) {
  ASSERT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(ANILINE, m.getUniqueID());
  EXPECT_EQ("CC(C6H7N)CC (aniline)", str(m.getFullName()));
  EXPECT_EQ("62-53-3", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("200-539-3", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  for (int kind = 0; kind < 11; ++kind) {
    EXPECT_EQ("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)kind))) << kind;
  }
  EXPECT_EQ("C6H5NH2 benzenamine phenylamine aminobenzene", str(m.getOtherNames()));
  EXPECT_EQ("C H N", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 6}, {0, 7}, {6, 1}}),
            str(m.getComposition()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(699, 4.89)), str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(267, m.getTmp());
  EXPECT_DOUBLE_EQ(457, m.getTbp());
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const bool isobars = p == P::DENSITY || p == P::DL_L || p == P::CTE || p == P::MTE;
    EXPECT_EQ(isobars ? N : 0, countSets(m, p).curves) << p;
  }
  EXPECT_EQ(0, countSets(m).singles);
}

// Each isobar's slot, label, note, reference, fit, reference temperature
// (293 K for the dL/L and MTE), version and range; the pressures rise
// strictly.
TEST(OrganicsHydrocarbonsP069_Aniline, TheIsobarsAndTheirTexts) {
  EXPECT_EQ(43, N);
  for (int o = 0; o < N; ++o) {
    expectAnilineIsobar(P::DENSITY, o, 0);
    expectAnilineIsobar(P::DL_L, o, LOW);
    expectAnilineIsobar(P::CTE, o, 0);
    expectAnilineIsobar(P::MTE, o, LOW);
    if (o > 0) {
      EXPECT_GT(pressureOf(o), pressureOf(o - 1)) << ANILINE_PRESSURES[o];
    }
  }
  EXPECT_EQ("at SS(32.5 MPa)SS", run().orientationLabel(ANILINE, P::DENSITY, LIQUID_PHASE, 25));
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(nullptr, run().find(ANILINE, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run().find(ANILINE, p, LIQUID_PHASE, N)) << p;
  }
}

// The densities fall with temperature and rise with each step in pressure
// at every temperature, the liquid stiffening as it is compressed.
// Worked values: 1.021917 and 0.969680 g/cm^3 at 293 K and 353.15 K at 0.1
// MPa, 1.026346 at 293 K at 10 MPa, 1.061178 at 100 MPa.
TEST(OrganicsHydrocarbonsP069_Aniline, TheDensityFallsWithTemperatureAndRisesWithPressure) {
  for (int o = 0; o < N; ++o) {
    SCOPED_TRACE(ANILINE_PRESSURES[o]);
    double before = value(P::DENSITY, o, LOW);
    for (int j = 1; j <= 60; ++j) {
      const double T = LOW + (HIGH - LOW) * j / 60, v = value(P::DENSITY, o, T);
      EXPECT_LT(v, before) << T << " K";
      before = v;
      if (o > 0) {
        EXPECT_GT(v, value(P::DENSITY, o - 1, T)) << T << " K";
      }
    }
    if (o < 2) continue;
    for (double T : {LOW, 323.15, HIGH}) {
      const double perMPa =
          (value(P::DENSITY, o, T) - value(P::DENSITY, o - 1, T)) / (pressureOf(o) - pressureOf(o - 1));
      const double lower =
          (value(P::DENSITY, o - 1, T) - value(P::DENSITY, o - 2, T)) / (pressureOf(o - 1) - pressureOf(o - 2));
      EXPECT_LT(perMPa, 1.05 * lower) << T << " K";
    }
  }
  EXPECT_NEAR(1.021917, value(P::DENSITY, 0, LOW), 5e-7);
  EXPECT_NEAR(0.969680, value(P::DENSITY, 0, HIGH), 5e-7);
  EXPECT_NEAR(1.026346, value(P::DENSITY, 14, LOW), 5e-7);
  EXPECT_NEAR(1.061178, value(P::DENSITY, N - 1, LOW), 5e-7);
}

// Every dL/L isobar is zero at 293 K within 1e-11, rises with temperature,
// follows (rho(293 K) / rho(T))^(1/3) - 1 of its density within 3e-7 and
// lies lower at higher pressure: 0.017643 at 353.15 K at 0.1 MPa, 0.013551
// at 100 MPa.
TEST(OrganicsHydrocarbonsP069_Aniline, TheDlLFollowsTheDensity) {
  for (int o = 0; o < N; ++o) {
    SCOPED_TRACE(ANILINE_PRESSURES[o]);
    const BlockOfData& rho = anilineIsobar(P::DENSITY, o);
    EXPECT_NEAR(0, value(P::DL_L, o, LOW), 1e-11);
    double before = 0;
    for (int j = 1; j <= 60; ++j) {
      const double T = LOW + (HIGH - LOW) * j / 60, v = value(P::DL_L, o, T);
      EXPECT_NEAR(dLLFromDensity(rho, LOW, T), v, 3e-7) << T << " K";
      EXPECT_GT(v, before) << T << " K";
      before = v;
    }
    if (o > 0) {
      EXPECT_LT(value(P::DL_L, o, HIGH), value(P::DL_L, o - 1, HIGH));
    }
  }
  EXPECT_NEAR(0.017643, value(P::DL_L, 0, HIGH), 5e-7);
  EXPECT_NEAR(0.013551, value(P::DL_L, N - 1, HIGH), 5e-7);
}

// Each CTE isobar is the slope of its dL/L, rising with temperature and
// lower at each higher pressure; each MTE isobar its dL/L over T - 293 K
// within 0.005 %, at 293 K the CTE of its pressure within 0.005 %, rising.
// Worked values: the CTE 2.7626e-4 /K at 293 K and 3.1130e-4 at 353.15 K at
// 0.1 MPa, 2.1776e-4 at 293 K at 100 MPa; the MTE 2.7625e-4 at 293 K at 0.1
// MPa.
TEST(OrganicsHydrocarbonsP069_Aniline, TheCteAndMteFollowTheDlL) {
  for (int o = 0; o < N; ++o) {
    SCOPED_TRACE(ANILINE_PRESSURES[o]);
    const double atLow = value(P::MTE, o, LOW);
    EXPECT_NEAR(value(P::CTE, o, LOW), atLow, 5e-5 * atLow);
    double cteBefore = 0, mteBefore = 0;
    for (int j = 0; j <= 60; ++j) {
      const double T = LOW + 0.5 + (HIGH - LOW - 0.51) * j / 60;
      const double c = value(P::CTE, o, T), m = value(P::MTE, o, T);
      const double slope = (value(P::DL_L, o, T + 0.01) - value(P::DL_L, o, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, c, 1e-6 * c) << T << " K";
      EXPECT_NEAR(value(P::DL_L, o, T) / (T - LOW), m, 5e-5 * m) << T << " K";
      EXPECT_GT(c, cteBefore) << T << " K";
      EXPECT_GT(m, mteBefore) << T << " K";
      cteBefore = c;
      mteBefore = m;
    }
    if (o == 0) continue;
    for (double T : {LOW, 323.15, HIGH}) {
      EXPECT_LT(value(P::CTE, o, T), value(P::CTE, o - 1, T)) << T << " K";
    }
  }
  EXPECT_NEAR(2.7626e-4, value(P::CTE, 0, LOW), 5e-9);
  EXPECT_NEAR(3.1130e-4, value(P::CTE, 0, HIGH), 5e-9);
  EXPECT_NEAR(2.1776e-4, value(P::CTE, N - 1, LOW), 5e-9);
  EXPECT_NEAR(2.7625e-4, value(P::MTE, 0, LOW), 5e-9);
}

}  // namespace
