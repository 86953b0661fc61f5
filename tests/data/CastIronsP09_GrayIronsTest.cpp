// The gray irons of zDefineCastIronsP09: the records in load order, the
// cylinder-head iron's expansion, density and magnetization curves at four
// test temperatures, the LGI expansion the S9 iron shares with the class 35
// iron, the conductivity lines of the alloying study, the water-pipe iron's
// elastic constants and stress-life curves, the alloyed irons' rupture
// lines closed by their master curves, and segments that meet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& grayIrons() {
  static const CastIrons c(9, 9, 70, 19);
  return c;
}

constexpr long CYLINDER_HEAD = 307, S8 = 308, S9 = 309, WATER_PIPE = 18887;
const long ALLOYING[] = {308, 309, 310, 311, 312, 313, 314, 315, 316, 317, 318};

}  // namespace

TEST(CastIronsP09, NineteenGrayIronsInLoadOrder) {
  expectRecordsInARow(grayIrons(), {307, 308, 309, 18887, 9273, 9274, 9275, 9277, 9278, 9279, 310, 311, 312, 313, 314,
                                    315, 316, 317, 318});
  EXPECT_TRUE(grayIrons().byId(WATER_PIPE).getComposition().empty());
  EXPECT_EQ("water pipes", str(grayIrons().byId(WATER_PIPE).getOtherNames()));
}

// The cylinder-head iron's solid sets are orientation-level ("hardness 185
// HB") and follow its quoted expansion; the melt's expansion and density
// follow the quoted coefficient from 1464 K.
TEST(CastIronsP09, CylinderHeadExpansionAndDensity) {
  const CastIrons& r = grayIrons();
  const long U = CYLINDER_HEAD;
  const BlockOfData& dll = r.at(U, P::DL_L, 0, 0);
  EXPECT_EQ("hardness 185 HB", r.orientationLabel(U, P::DL_L, 0, 0));
  expectFollowsLinearExpansion(dll, r.at(U, P::DENSITY, 0, 0), nullptr, 0.001);
  expectCoefficientsFollowLinearExpansion(dll, r.at(U, P::CTE, 0, 0), r.at(U, P::MTE, 0, 0), 303, 0.001);
  const BlockOfData& melt = r.at(U, P::DL_L, 1);
  EXPECT_EQ(1464.0, melt.getRefTemperatureK());
  EXPECT_TRUE(r.at(U, P::DENSITY, 1).getNote().empty());
  expectCoefficientsFollowLinearExpansion(melt, r.at(U, P::CTE, 1), r.at(U, P::MTE, 1), 1474, 0.001);
  const BlockOfData& rho = r.at(U, P::DENSITY, 1);
  for (double T = 1464; T <= 1773; T += 30) {
    const double expected = std::cbrt(valueAt(rho, P::DENSITY, 1464) / valueAt(rho, P::DENSITY, T)) - 1;
    EXPECT_NEAR(expected, valueAt(melt, P::DL_L, T), 2e-5) << T;
  }
}

// One magnetization pair per test temperature, the phases in rising test
// temperature, 20 C, 750 F, 900 F and 1100 F; the quoted pairs at 20 C and
// 750 F part by up to 8 % at their lowest fields.
TEST(CastIronsP09, CylinderHeadMagnetizationByTemperature) {
  const CastIrons& r = grayIrons();
  const double kelvin[] = {293.15, 672.04, 755.37, 866.48};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    expectMagnetizationPair(r, CYLINDER_HEAD, 0.02, q < 2 ? 0.08 : 0.03, q);
    EXPECT_NEAR(kelvin[q], r.at(CYLINDER_HEAD, P::MAGNETIC_FLUX_DENSITY_B, q).getRefTemperatureK(), 0.005);
    EXPECT_EQ(r.phaseLabel(CYLINDER_HEAD, P::MAGNETIC_FLUX_DENSITY_B, q),
              r.phaseLabel(CYLINDER_HEAD, P::MAGNETIC_FIELD_INTENSITY_H, q));
  }
  EXPECT_EQ("tested at $$900F$$", r.phaseLabel(CYLINDER_HEAD, P::MAGNETIC_FIELD_INTENSITY_H, 2));
}

// The S9 iron carries the class 35 iron's LGI expansion; its density covers
// 293 to 303.16 K only.  The alloying study's lines fall by the quoted S8
// line's share.
TEST(CastIronsP09, SharedExpansionAndConductivityLines) {
  const CastIrons& r = grayIrons();
  static const CastIrons classes(8, 8, 70, 11);
  expectSameSets(classes, 302, r, S9, {{P::DL_L, 0, -1}, {P::CTE, 0, -1}, {P::MTE, 0, -1}});
  EXPECT_EQ(str(classes.at(302, P::DL_L, 0).getComposition()), str(r.at(S9, P::MTE, 0).getComposition()));
  EXPECT_EQ(303.16, r.at(S9, P::DENSITY, 0).getTemperature(1));
  const BlockOfData& quoted = r.at(S8, P::THERMAL_CONDUCTIVITY, 0);
  const double fall = valueAt(quoted, P::THERMAL_CONDUCTIVITY, 673.16) / valueAt(quoted, P::THERMAL_CONDUCTIVITY, 293);
  for (long uid : ALLOYING) {
    const BlockOfData& k = r.at(uid, P::THERMAL_CONDUCTIVITY, 0);
    EXPECT_NEAR(fall, valueAt(k, P::THERMAL_CONDUCTIVITY, 673.16) / valueAt(k, P::THERMAL_CONDUCTIVITY, 293), 1e-4)
        << uid;
    if (uid != S9) {
      EXPECT_TRUE(r.at(uid, P::DENSITY, 0).isSinglePointData()) << uid;
    }
  }
}

// The water-pipe iron's shear and bulk moduli follow its modulus and
// Poisson's ratio; its stress-life curves are ordered by probability of
// survival, the R = 0.1 curves under the fully reversed ones, each at 20 C
// with its R ratio and version 994.
TEST(CastIronsP09, WaterPipeElasticConstantsAndStressLife) {
  const CastIrons& r = grayIrons();
  auto single = [&](int p) { return valueAt(r.at(WATER_PIPE, p, 0), p, 293.15); };
  const double E = single(P::ELASTIC_MODULUS), v = single(P::POISSONS_RATIO);
  EXPECT_NEAR(E / (2 * (1 + v)), single(P::SHEAR_MODULUS), 0.1);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), single(P::BULK_MODULUS), 0.1);
  const int SN = P::FATIGUE_S_N_CURVE;
  auto stress = [&](int o, double n) { return valueAt(r.at(WATER_PIPE, SN, 0, o), SN, n); };
  for (double n = 1000; n <= 1e6; n *= 10) {
    for (int first : {0, 3, 6}) {
      EXPECT_GT(stress(first, n), stress(first + 1, n)) << first << " at " << n;
      EXPECT_GT(stress(first + 1, n), stress(first + 2, n)) << first << " at " << n;
    }
    for (int o = 0; o < 3; ++o) EXPECT_GT(stress(o, n), stress(o + 3, n)) << o << " at " << n;
    EXPECT_GT(stress(1, n), stress(9, n)) << n;
    EXPECT_GT(stress(1, n), stress(10, n)) << n;
  }
  for (int o = 0; o <= 10; ++o) {
    const BlockOfData& d = r.at(WATER_PIPE, SN, 0, o);
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK()) << o;
    FeAlloysTest::expectExtras(d, o >= 3 && o <= 5 ? 0.1 : -1.0, 1e10, 1.0);
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr())) << o;
  }
  EXPECT_EQ("tested at $$20C$$, R = -1, tension-torsional out-of-phase, Ps = 50%, stress amplitude",
            r.orientationLabel(WATER_PIPE, SN, 0, 10));
}

// Each alloyed iron with lines at 800 F and 1000 F has them closed by its
// master curve; the two with one line have it at 1000 F.
TEST(CastIronsP09, RuptureLinesClosedByMasterCurves) {
  const CastIrons& r = grayIrons();
  const struct {
    long uid;
    double c;
  } lots[] = {{9273, 24.5}, {9277, 26.5}, {9278, 27.0}, {9279, 25.0}};
  for (const auto& lot : lots) expectLotClosedByMasterCurve(r, lot.uid, 0, 2, {lot.c, 699, 811, 5});
  for (long uid : {9274L, 9275L}) {
    EXPECT_EQ(nullptr, r.find(uid, P::STRESS_RUPTURE, 0, 1)) << uid;
    EXPECT_NEAR(810.93, r.at(uid, P::STRESS_RUPTURE, 0, 0).getRefTemperatureK(), 0.005) << uid;
  }
}

TEST(CastIronsP09, SegmentsMeetAtTheirBreakpoints) {
  const CastIrons& r = grayIrons();
  for (int i = 0; i < 19; ++i) expectSegmentsMeet(r.record(i), 1e-4);
}
