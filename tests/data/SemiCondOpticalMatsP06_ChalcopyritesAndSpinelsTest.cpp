// zDefineSemiCondOpticalMatsP06: the chalcopyrite and spinel sulfides
// AgInS2 (tetragonal and orthorhombic), AgIn5S8, CdCr2S4, CdIn2S4, three
// CuInS2-AgInS2 solid solutions, CuGaS2 and CuInS2, then CuSbS2,
// ZnMo2Re2S8 and HoMo6S8: the records, the axes and HoMo6S8's twins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/SemiCondOpticalMatsTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& sulfides() {
  static const Mats run(6, 6, 40, 12);
  return run;
}

const long AGINS2 = 2562, CDCR2S4 = 2530, CDIN2S4 = 2528, CUSBS2 = 16374, HOMO6S8 = 2173;
const long SOLUTIONS[] = {2555, 2556, 2557};

TEST(SemiCondOpticalMatsP06_ChalcopyritesAndSpinels, AppendsTheRecordsAtTheIndex) {
  using C = Compo;
  // clang-format off
  expectRecords(sulfides(), {
      {{AGINS2, "CC(AgInS2)CC", "", "", "Ag In S", C::WITH_MW, {{46, 1}, {48, 1}, {15, 2}}}, 23, 0},
      {{2535, "CC(AgIn5S8)CC", "", "", "Ag In S", C::WITH_MW, {{46, 1}, {48, 5}, {15, 8}}}, 4, 0},
      {{CDCR2S4, "CC(CdCr2S4)CC", "", "", "Cd Cr S", C::WITH_MW, {{47, 1}, {23, 2}, {15, 4}}}, 4, 0},
      {{CDIN2S4, "CC(CdIn2S4)CC", "", "", "Cd In S", C::WITH_MW, {{47, 1}, {48, 2}, {15, 4}}}, 4, 0},
      {{2555, "CC(Cu0.7Ag0.3InS2)CC", "", "", "Cu Ag In S", C::AT, {{28, 0.7}, {46, 0.3}, {48, 1}, {15, 2}}}, 9, 0},
      {{2556, "CC(Cu0.5Ag0.5InS2)CC", "", "", "Cu Ag In S", C::AT, {{28, 0.5}, {46, 0.5}, {48, 1}, {15, 2}}}, 9, 0},
      {{2557, "CC(Cu0.3Ag0.7InS2)CC", "", "", "Cu Ag In S", C::AT, {{28, 0.3}, {46, 0.7}, {48, 1}, {15, 2}}}, 9, 0},
      {{2546, "CC(CuGaS2)CC", "", "", "Cu Ga S", C::WITH_MW, {{28, 1}, {30, 1}, {15, 2}}}, 10, 0},
      {{2549, "CC(CuInS2)CC", "", "", "Cu In S", C::WITH_MW, {{28, 1}, {48, 1}, {15, 2}}}, 10, 0},
      {{CUSBS2, "CC(CuSbS2)CC", "", "", "Cu Sb S", C::WITH_MW, {{28, 1}, {50, 1}, {15, 2}}, 824.15}, 2, 1},
      {{2175, "CC(ZnMo2Re2S8)CC", "", "", "Zn Mo Re S", C::WITH_MW, {{29, 1}, {41, 2}, {74, 2}, {15, 8}}}, 4, 0},
      {{HOMO6S8, "CC(HoMo6S8)CC", "", "Chevrel phase", "Ho Mo S", C::WITH_MW, {{66, 1}, {41, 6}, {15, 8}}}, 2, 1},
  }, 90, 2);
  // clang-format on
  for (long uid : SOLUTIONS) EXPECT_EQ(0.0, sulfides().byId(uid).getMolecularWeight()) << uid;
}

// The tetragonal crystals' polycrystals average their a and c axes; the
// orthorhombic AgInS2's its three axes, its c axis at orientation 3.
TEST(SemiCondOpticalMatsP06_ChalcopyritesAndSpinels, PolycrystalsAverageTheirAxes) {
  for (long uid : {2546L, 2549L, 2555L, 2556L, 2557L}) expectPolycrystalAveragesAxes(sulfides(), uid, {300.0, 600.0});
  EXPECT_EQ("tetragonal", sulfides().phaseLabel(AGINS2, P::DL_L, 0));
  EXPECT_EQ("orthorhombic", sulfides().phaseLabel(AGINS2, P::DL_L, 1));
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), sulfides().orientationLabel(AGINS2, P::DL_L, 0, 2));
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), sulfides().orientationLabel(AGINS2, P::DL_L, 1, 3));
  EXPECT_EQ(str(PhaseOrientationNames::B_AXIS()), sulfides().orientationLabel(AGINS2, P::DL_L, 1, 2));
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    for (double T : {300.0, 900.0}) {
      double sum = 0;
      for (int o = 1; o <= 3; ++o) sum += valueAt(sulfides().at(AGINS2, p, 1, o), p, T);
      EXPECT_NEAR(sum / 3, valueAt(sulfides().at(AGINS2, p, 1, 0), p, T), 1e-9) << p << " at " << T;
    }
  }
  for (int phase : {0, 1}) EXPECT_NE(nullptr, sulfides().find(AGINS2, P::DENSITY, phase));
}

// The cubic crystals and the quoted curves: each record's coefficient is the
// slope of its dL/L and its mean coefficient the dL/L over T - 293 K;
// CdCr2S4's mean coefficient is its constant.
TEST(SemiCondOpticalMatsP06_ChalcopyritesAndSpinels, CoefficientsFollowTheExpansion) {
  for (long uid : {2535L, CDCR2S4, CDIN2S4, 2175L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = sulfides().at(uid, P::DL_L, 0);
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-8);
    for (double T : {400.0, 600.0}) {
      const double slope = (valueAt(dll, P::DL_L, T + 0.5) - valueAt(dll, P::DL_L, T - 0.5));
      EXPECT_NEAR(slope, valueAt(sulfides().at(uid, P::CTE, 0), P::CTE, T), 1e-9) << T;
      EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - 293), valueAt(sulfides().at(uid, P::MTE, 0), P::MTE, T), 1e-9) << T;
    }
  }
  EXPECT_EQ(std::string::npos, str(sulfides().at(CDCR2S4, P::MTE, 0).getEquation(0)).find('x'));
  EXPECT_EQ("", str(sulfides().at(CDIN2S4, P::CTE, 0).getNote()));
}

// CuSbS2's solid and liquid conductivities leave its melting range open;
// HoMo6S8's conductivity is its resistivity curve.
TEST(SemiCondOpticalMatsP06_ChalcopyritesAndSpinels, CopperAntimonySulfideAndTheChevrelPhase) {
  const BlockOfData& solid = sulfides().at(CUSBS2, P::THERMAL_CONDUCTIVITY, 0);
  const BlockOfData& liquid = sulfides().at(CUSBS2, P::THERMAL_CONDUCTIVITY, 1);
  EXPECT_EQ(806.0, solid.getTemperature(2));
  EXPECT_EQ(826.0, liquid.getTemperature(0));
  EXPECT_EQ("988", str(solid.getAddEditHistoryVersionStr()));
  EXPECT_EQ("978", str(liquid.getAddEditHistoryVersionStr()));
  EXPECT_EQ("978", str(sulfides().at(CUSBS2, P::DENSITY, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("orthorhombic", sulfides().orientationLabel(CUSBS2, P::DENSITY, 0, 0));
  expectConductivityTwins(sulfides(), HOMO6S8, 0, {-1});
  EXPECT_EQ("10% error", str(sulfides().at(HOMO6S8, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  EXPECT_EQ("cubic", sulfides().orientationLabel(HOMO6S8, P::DENSITY, 0, 0));
}

}  // namespace
