// Aluminium alloy 2219's test curves: true stress-strain curves with their
// strain rates and test temperatures, axial and rotating-beam fatigue by
// notch and weld, stress rupture with a master curve per temper and the
// strain-life curves of T851 bar.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/AlAlloysP16_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/LarsonMillerCheck.h"

using namespace AlAlloy2219;

namespace {

constexpr int SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, FSN = DefinePropNames::FATIGUE_S_N_CURVE,
              FEN = DefinePropNames::FATIGUE_E_N_CURVE, SR = DefinePropNames::STRESS_RUPTURE;

// Orientations of the stress-rupture phases, master curve last, and the
// master's Larson-Miller record (constant, lowest and highest K, spread).
struct RupturePhase {
  int curves;
  double c;
  int lo, hi, spread;
};
const RupturePhase RUPTURE[] = {
    {1, 0, 0, 0, 0},       {7, 17, 422, 645, 15},   {2, 17, 533, 589, 5},  {5, 29, 505, 645, 15}, {6, 30, 297, 645, 10},
    {7, 30, 297, 645, 10}, {8, 15, 373, 645, 15},   {8, 25, 297, 645, 15}, {9, 22, 297, 645, 25}, {2, 22, 477, 534, 5},
    {2, 25, 477, 534, 5},  {7, 16.5, 422, 589, 15}, {8, 18, 297, 589, 20}};

}  // namespace

TEST(AlAlloysP16Curves, SetsPerProperty) {
  const AlAlloysTest::PropertySets rows[] = {{SSC, 31}, {FSN, 23}, {SR, 84}, {FEN, 3}};
  EXPECT_EQ(141, AlAlloysTest::expectSetsPerProperty(alloy(), rows));
}

// Strain rates are unknown but for the O-temper forging, of the later
// version; -320 F and 20.4 K stay as written, 20 C and -110 F are converted
// at load and the weld's 25 C is 298 K.  The weld's curves start at its
// yield strength and end at its tensile strength as true stress.
TEST(AlAlloysP16Curves, StressStrainCurves) {
  DataTest::forEachDataSet(alloy(), [](int p, int q, int o, const BlockOfData& d) {
    if (p != SSC) return;
    EXPECT_EQ(q == 5 ? 0.00033 : 1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << "|" << o;
    EXPECT_EQ(q == 5 ? "994" : "948", str(d.getAddEditHistoryVersionStr())) << q << "|" << o;
    EXPECT_EQ(0.0, d.getTemperature(0));
  });
  const double sheetT[] = {293.15, 194.2611, 77.6, 20.4};
  for (int q = 1; q <= 3; ++q)
    for (int o = 0; o < 8; ++o) EXPECT_NEAR(sheetT[o % 4], set(SSC, q, o).getRefTemperatureK(), 1e-4) << q << "|" << o;
  const double weldT[] = {298, 77, 20};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = set(SSC, 4, o);
    EXPECT_EQ(weldT[o], d.getRefTemperatureK());
    EXPECT_NEAR(1.0, valueAt(d, SSC, 0.0) / valueAt(set(YS, 1, 0), YS, weldT[o]), 0.005) << o;
    const double end = d.getTemperature(2);
    EXPECT_NEAR(1.0, valueAt(d, SSC, end) / (valueAt(set(UTS, 1, 0), UTS, weldT[o]) * std::exp(end)), 0.005) << o;
  }
  EXPECT_EQ(0.143, set(SSC, 5, 0).getTemperature(2));
  EXPECT_NE(std::string::npos, str(set(SSC, 5, 0).note).find("UTS = SS(26.50 ksi)SS, YS = SS(15.20 ksi)SS"));
}

// Every S-N set is R = -1 with no e-N rate; the notched sets carry Kt 3.5.
// At each temperature the notched and welded sheet stays below the
// unnotched; the hot rotating-beam curves are the 20 C curve times the ratio
// of the endurance limits their notes state.
TEST(AlAlloysP16Curves, FatigueCurves) {
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 9; ++o) {
      const BlockOfData& d = set(FSN, q, o);
      AlAlloysTest::expectExtras(d, -1, 1e10, o / 3 == 1 ? 3.5 : 1.0);
      EXPECT_EQ((int)EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, (int)d.getEquationType());
      if (o < 3) continue;
      const BlockOfData& plain = set(FSN, q, o % 3);
      const double lo = std::fmax(d.getTemperature(0), plain.getTemperature(0));
      const double hi = std::fmin(d.getTemperature(d.getNumOfEqu()), plain.getTemperature(plain.getNumOfEqu()));
      ASSERT_GT(lo, 0.0) << q << "|" << o;
      for (double n = lo; n <= hi; n *= 1.5)
        EXPECT_LT(valueAt(d, FSN, n), valueAt(plain, FSN, n)) << q << "|" << o << " at " << n;
    }
  const double limits[] = {110, 95, 70, 55, 41};
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = set(FSN, 2, o);
    AlAlloysTest::expectExtras(d, -1, 1e10, 1.0);
    EXPECT_NE(std::string::npos, str(d.note).find("SS(" + std::to_string((int)limits[o]) + " MPa)SS"));
    for (double n : {d.getTemperature(0), 1e6, 1e8})
      EXPECT_NEAR(limits[o] / 110, valueAt(d, FSN, n) / valueAt(set(FSN, 2, 0), FSN, n), 1e-5) << o << " at " << n;
  }
}

// Every rupture phase but the O temper's ends with its master curve; the
// test-temperature curves lie on it (the quoted 300 F T81 sheet curve within
// the master's spread), and the curves the source repeats are the same texts.
TEST(AlAlloysP16Curves, RuptureCurvesOnTheirMasterCurves) {
  for (int q = 0; q < 13; ++q) {
    const RupturePhase& r = RUPTURE[q];
    EXPECT_EQ(r.curves + (q > 0), AlAlloysTest::orientations(alloy(), SR, q)) << q;
    if (q == 0) continue;
    const BlockOfData& master = set(SR, q, r.curves);
    EXPECT_EQ("Master curve (LMP)", str(DataTest::orientationLabel(alloy(), SR, q, r.curves)));
    EXPECT_EQ("calculated from the stress-rupture data", str(master.getReference()));
    EXPECT_EQ(6, (int)master.getEquationType());
    EXPECT_EQ(0.0, master.getRefTemperatureK());
    EXPECT_EQ(r.c, master.getLMP_Constant());
    EXPECT_EQ(r.lo, master.getLMP_MinT());
    EXPECT_EQ(r.hi, master.getLMP_MaxT());
    EXPECT_EQ(r.spread, master.getLMP_info().percentSpread);
    for (int o = 0; o < r.curves; ++o) {
      const BlockOfData& d = set(SR, q, o);
      EXPECT_EQ(3, (int)d.getEquationType()) << q << "|" << o;
      if ((q == 5 && (o == 4 || o == 6)) || ((q == 6 || q == 7) && o == 7)) continue;  // repeated below
      const double tolerance = q == 1 && o == 0 ? r.spread / 100.0 : 0.015;
      EXPECT_LT(0, LarsonMillerCheck::expectOnMaster(d, SR, master, d.getRefTemperatureK(), r.c,
                                                     LarsonMillerCheck::logTimes(d, 12), tolerance))
          << q << "|" << o;
    }
  }
  EXPECT_EQ(str(set(SR, 4, 3).getEquation(0)), str(set(SR, 5, 4).getEquation(0)));
  EXPECT_EQ(str(set(SR, 4, 5).getEquation(0)), str(set(SR, 5, 6).getEquation(0)));
  for (int q : {6, 7}) EXPECT_EQ(str(set(SR, 1, 6).getEquation(0)), str(set(SR, q, 7).getEquation(0)));
  EXPECT_EQ(10.0, set(SR, 6, 0).getTemperature(1));
  EXPECT_EQ(10.0, set(SR, 7, 0).getTemperature(1));
  for (int o = 2; o <= 8; ++o) EXPECT_EQ(o < 7 ? 1e5 : 1e4, set(SR, 8, o).getTemperature(1)) << o;
  EXPECT_EQ("T37 temper, sheet longitudinal to the rolling direction", str(set(SR, 2, 0).note));
  EXPECT_EQ("T37 temper, sheet longitudinal to rolling direction", str(DataTest::phaseLabel(alloy(), SR, 2)));
}

// The strain-life curves fall with cycles and lie higher the colder the
// test; all are R = -1, unnotched.
TEST(AlAlloysP16Curves, StrainLifeCurves) {
  const double T[] = {4, 78, 293.15};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = set(FEN, 0, o);
    EXPECT_EQ(T[o], d.getRefTemperatureK());
    AlAlloysTest::expectExtras(d, -1, 1e10, 1.0);
    EXPECT_EQ(3, (int)d.getEquationType());
    if (o > 0) {
      EXPECT_LT(valueAt(d, FEN, 1e4), valueAt(set(FEN, 0, o - 1), FEN, 1e4)) << o;
    }
  }
}
