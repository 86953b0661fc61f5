// The alloyed gray, pearlitic and flake-graphite irons of
// zDefineCastIronsP11: the three groups between their separators, the
// expansion, density and coefficients that follow one another, the
// cylinder-head iron's two conductivity sets and the thesis's diffusivity,
// the pearlitic ductile iron's magnetization, the flake-graphite irons'
// tensile strength, and segments that meet.
#include <gtest/gtest.h>

#include <string>

#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& alloyedAndFlake() {
  static const CastIrons c(11, 11, 70, 15);
  return c;
}

constexpr long THESIS_IRON = 347, PEARLITIC_DUCTILE = 9314;
const long EXPANDING[] = {342, 343, 344, 346, 347, 348, 9294, 9295, 349, 350, 351};
const long FLAKE[] = {349, 350, 351};

}  // namespace

TEST(CastIronsP11, ThreeGroupsBetweenSeparators) {
  const CastIrons& r = alloyedAndFlake();
  expectRecordsInARow(r, {342, 343, 344, 345, 346, 347, 348, -1, 9314, 9294, 9295, -1, 349, 350, 351});
  for (int i : {7, 11}) {
    EXPECT_EQ(Material::BREAK_STRING, r.record(i).getFullName()) << i;
    EXPECT_EQ("Fe", str(r.record(i).getElementFamily())) << i;
    EXPECT_EQ(0, DataTest::countDataSets(r.record(i))) << i;
  }
  EXPECT_EQ(1396.15, r.byId(THESIS_IRON).getTsol());
  EXPECT_EQ(1498.15, r.byId(THESIS_IRON).getTliq());
}

TEST(CastIronsP11, ExpansionDensityAndCoefficientsFollowOneAnother) {
  const CastIrons& r = alloyedAndFlake();
  for (long uid : EXPANDING) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = r.at(uid, P::DL_L, 0);
    expectFollowsLinearExpansion(dll, r.at(uid, P::DENSITY, 0), nullptr, 0.001);
    expectCoefficientsFollowLinearExpansion(dll, r.at(uid, P::CTE, 0), r.at(uid, P::MTE, 0), 303, 0.002);
    EXPECT_EQ(293.0, dll.getRefTemperatureK());
  }
}

// The thesis iron holds its cylinder-head conductivity by hardness beside
// the thesis's four-segment curve of another lot; the thesis's diffusivity
// is k / (rho cp) within 4 % where its specific heat is given.
TEST(CastIronsP11, ThesisIronConductivitiesAndDiffusivity) {
  const CastIrons& r = alloyedAndFlake();
  const long U = THESIS_IRON;
  EXPECT_EQ("hardness 219 HB", r.orientationLabel(U, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("unknown hardness", r.orientationLabel(U, P::THERMAL_CONDUCTIVITY, 0, 1));
  const BlockOfData& head = r.at(U, P::THERMAL_CONDUCTIVITY, 0, 0);
  const BlockOfData& thesis = r.at(U, P::THERMAL_CONDUCTIVITY, 0, 1);
  EXPECT_EQ(1, head.getNumOfEqu());
  EXPECT_EQ(4, thesis.getNumOfEqu());
  EXPECT_EQ(1345.0, thesis.getTemperature(4));
  const BlockOfData& cp = r.at(U, P::SPECIFIC_HEAT, 0);
  const BlockOfData& a = r.at(U, P::THERMAL_DIFFUSIVITY, 0);
  for (const BlockOfData* d : {&thesis, &cp, &a}) {
    EXPECT_EQ("992", str(d->getAddEditHistoryVersionStr()));
    EXPECT_EQ(0u, str(d->getComposition()).find("91.88 Fe, 3.72 C"));
  }
  EXPECT_NE(str(r.byId(U).getComposition()), str(a.getComposition()));
  const BlockOfData& rho = r.at(U, P::DENSITY, 0);
  for (double T = 293; T <= cp.getTemperature(1); T += 40) {
    const double rhoCp = valueAt(rho, P::DENSITY, T) * valueAt(cp, P::SPECIFIC_HEAT, T) * 4.184;
    const double expected = valueAt(thesis, P::THERMAL_CONDUCTIVITY, T) / rhoCp;
    EXPECT_NEAR(expected, valueAt(a, P::THERMAL_DIFFUSIVITY, T), 0.04 * expected) << T;
  }
}

TEST(CastIronsP11, PearliticDuctileIronMagnetization) {
  const CastIrons& r = alloyedAndFlake();
  expectMagnetizationPair(r, PEARLITIC_DUCTILE);
  EXPECT_DOUBLE_EQ(293.15, r.at(PEARLITIC_DUCTILE, P::MAGNETIC_FLUX_DENSITY_B, 0).getRefTemperatureK());
}

// The flake-graphite irons keep the relations of their series; their
// tensile strength is constant to 573.0 K and falls to 973.16 K, the Mo iron
// keeping more of it than the plain iron of the same carbon.
TEST(CastIronsP11, FlakeGraphiteSeries) {
  const CastIrons& r = alloyedAndFlake();
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH;
  for (long uid : FLAKE) {
    expectFlakeGraphiteSeries(r, uid);
    const BlockOfData& d = r.at(uid, UTS, 0);
    EXPECT_EQ(973.16, d.getTemperature(2)) << uid;
    EXPECT_EQ(valueAt(d, UTS, 293), valueAt(d, UTS, 560)) << uid;
  }
  const double plain = valueAt(r.at(349, UTS, 0), UTS, 873), mo = valueAt(r.at(351, UTS, 0), UTS, 873);
  EXPECT_GT(mo / valueAt(r.at(351, UTS, 0), UTS, 293), plain / valueAt(r.at(349, UTS, 0), UTS, 293));
}

TEST(CastIronsP11, SegmentsMeetAtTheirBreakpoints) {
  const CastIrons& r = alloyedAndFlake();
  for (int i = 0; i < 15; ++i) expectSegmentsMeet(r.record(i), 1e-4);
}
