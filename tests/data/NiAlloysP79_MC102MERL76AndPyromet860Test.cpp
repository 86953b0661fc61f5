// MC-102, MERL 76 and Pyromet alloy 860 (zDefineNiAlloysP79): the three
// records with their set counts and version codes, expansion and density by
// their relations, tensile data, MERL 76's strain-life and stress-life
// fatigue, rupture of MERL 76 and Pyromet alloy 860 on their master curves,
// and MERL 76's creep strength and isochronous creep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/FunctionsForDataInput.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long MC102 = 1957, MERL76 = 14932, PYROMET = 1958;
constexpr int DLL = 0, K = 1, E = 3, UTS = 5, SN = 6, MTE = 8, CP = 9, YS = 13, EN = 14, CTE = 16, RUPTURE = 22,
              RHO = 24, DIF = 25, EL = 29, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  // The function-local static is built on the first call and then shared, so the tests in this
  // file read one set of records and do not depend on the order in which they run.
  static const Alloys a(79, 79);
  return a;
}

}  // namespace

TEST(NiAlloysP79, AppendsThreeAlloys) {
  expectRows(
      alloys(), 79,
      {{MC102, "MC-102", {}, "", "Ni", "64 Ni, 22 Cr, 6 Mo, 6 Nb, 2.5 W, 0.6 Ta, 0.3 Mn, 0.25 Si, 0.04 C (wt %)", 7, 0},
       {MERL76,
        "MERL 76",
        {},
        "",
        "Ni",
        "bal. Ni, 18.5 Co, 12.4 Cr, 5 Al, 4.32 Ti, 3.2 Mo, 0.4 Hf, 0.022 C, 0.02 Mn max, 0.01 S max, 0.01 P max, "
        "0.1 Si max, 0.02 B, 0.06 Zr, 0.3 Fe max, 0.07 Cu max, 0.0002 Pb max (wt %)",
        38,
        0},
       {PYROMET,
        "Pyromet alloy 860",
        {},
        "",
        "Ni Fe",
        "(40-45) Ni, (27-33) Fe, (12-16) Cr, (5-7) Mo, (3.5-4.5) Co, (2.5-3.5) Ti, (0.75-1.5) Al, "
        "(0.008-0.012) B, 0.1 C max, 1 Mn max, 1 Si max (wt %)",
        12,
        0}});
  const Alloys& a = alloys();
  // The per-property counts must add up to the totals in the rows above. For MERL 76, ten single
  // sets plus 2 + 9 + 5 + 6 + 6 make 38; for Pyromet alloy 860, seven plus 5 make 12. Adding a
  // curve means changing both places.
  expectSetsPerProperty(a.byId(MC102), oneEach({DLL, CTE, RHO, MTE, UTS, YS, EL}), 7);
  expectSetsPerProperty(
      a.byId(MERL76),
      oneEach({DLL, MTE, RHO, K, CP, DIF, E, UTS, YS, EL}, {{EN, 2}, {SN, 9}, {RUPTURE, 5}, {CREEP, 6}, {ISO, 6}}), 38);
  expectSetsPerProperty(a.byId(PYROMET), oneEach({DLL, RHO, MTE, CTE, UTS, YS, EL}, {{RUPTURE, 5}}), 12);
  for (long uid : {MC102, MERL76, PYROMET}) {
    const Material& m = a.byId(uid);
    expectOwnIdentifiers(m);
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(uid == MERL76 ? "950" : "948", str(d.getAddEditHistoryVersionStr())) << uid << " " << p;
      // A set with one equation has no inner breakpoint, so there is nothing to join; with two or
      // more, neighbouring equations must give the same value where they meet.
      if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 1e-6);
    });
  }
  EXPECT_EQ(nullptr, a.find(MERL76, CTE, 0));
}

// dL/L zero at 293 K with its mean coefficient and expansion coefficient,
// the density its room-temperature value over (1 + dL/L)^3, and MERL 76's
// diffusivity k / (cp density).
TEST(NiAlloysP79, ExpansionDensityAndThermalData) {
  const Alloys& a = alloys();
  // MERL 76 is left out because it has no expansion coefficient curve to compare with the slope of
  // dL/L; its mean coefficient is still checked in the loop below.
  for (long uid : {MC102, PYROMET}) expectExpansionFollowsDlL(a, uid, 1e-3, 3e-3);
  struct Density {
    long uid;
    double rho293;
  };
  for (const Density& d : {Density{MC102, 8.44}, Density{MERL76, 7.80}, Density{PYROMET, 8.21}}) {
    SCOPED_TRACE(d.uid);
    expectDensityFollowsDlL(a, d.uid, d.rho293, 2e-4);
    EXPECT_NEAR(0, valueAt(a.at(d.uid, DLL, 0), DLL, 293), 1e-8);
    EXPECT_EQ(293, a.at(d.uid, MTE, 0).getRefTemperatureK());
    const BlockOfData &dll = a.at(d.uid, DLL, 0), &mte = a.at(d.uid, MTE, 0);
    // The mean coefficient times (T - 293) must give dL/L back: 12.6e-6 at 373 K, for instance,
    // stands for about 1.0e-3. The loop starts 50 K above the reference because at 293 K both
    // sides are zero and the ratio is undefined. A set of n equations has n + 1 breakpoints, so
    // index getNumOfEqu() is the last temperature.
    for (double T = 343; T <= dll.getTemperature(dll.getNumOfEqu()); T += 50)
      EXPECT_NEAR(1, valueAt(mte, MTE, T) * (T - 293) / valueAt(dll, DLL, T), 3e-3) << T;
  }
  // The specific heat is stored in calories, so it needs the joule factor before k / (cp density)
  // comes out in the units of the diffusivity.
  for (double T = 293; T <= 1255; T += 25)
    EXPECT_NEAR(1,
                valueAt(a.at(MERL76, DIF, 0), DIF, T) * JOULES_PER_CALORIE * valueAt(a.at(MERL76, CP, 0), CP, T) *
                    valueAt(a.at(MERL76, RHO, 0), RHO, T) / valueAt(a.at(MERL76, K, 0), K, T),
                2e-3)
        << T;
  EXPECT_EQ(589, a.at(MC102, MTE, 0).getTemperature(1));
  EXPECT_EQ(1033, a.at(MERL76, E, 0).getTemperature(2));
}

// Tensile data: MERL 76 through the room-temperature values of its tested
// lot, the breakpoints of each alloy.
TEST(NiAlloysP79, TensileData) {
  const Alloys& a = alloys();
  EXPECT_NEAR(1613, valueAt(a.at(MERL76, UTS, 0), UTS, 293), 1e-6);
  EXPECT_NEAR(1088, valueAt(a.at(MERL76, YS, 0), YS, 293), 1e-6);
  EXPECT_NEAR(19, valueAt(a.at(MERL76, EL, 0), EL, 293), 1e-6);
  for (int p : {UTS, YS, EL}) {
    EXPECT_EQ(923, a.at(MERL76, p, 0).getTemperature(1));
    EXPECT_EQ(3, a.at(MC102, p, 0).getNumOfEqu());
    // Pyromet alloy 860's elongation changes equation at 977 K, while its two strength curves
    // change at 922 K.
    EXPECT_EQ(p == EL ? 977 : 922, a.at(PYROMET, p, 0).getTemperature(1));
    EXPECT_EQ("solution annealed & aged", a.phaseLabel(PYROMET, p, 0));
    EXPECT_EQ("HIPed, solution annealed & aged", a.phaseLabel(MERL76, p, 0));
  }
}

// MERL 76 fatigue: strain-life at 1200 F, the 900 s hold shorter-lived;
// stress-life for Kt 1, 2 and 3 at three temperatures, weaker with Kt and
// with temperature.
TEST(NiAlloysP79, FatigueOfMERL76) {
  const Alloys& a = alloys();
  for (int o : {0, 1}) {
    const BlockOfData& d = a.at(MERL76, EN, 0, o);
    expectExtras(d, -1, 1e10, 1);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1200), d.getRefTemperatureK());
    expectNoteEndsWithLabelKind(a.orientationLabel(MERL76, EN, 0, o), str(d.note));
  }
  for (double N : {300.0, 1000.0, 3000.0})
    EXPECT_LT(valueAt(a.at(MERL76, EN, 0, 1), EN, N), valueAt(a.at(MERL76, EN, 0, 0), EN, N)) << N;
  const int FAHRENHEIT[3] = {800, 1000, 1175};
  // The phase index selects the stress concentration and the orientation index the temperature, so
  // phase 1, orientation 2 is Kt 2.0 at 1175 F.
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ("Kt = " + std::to_string(q + 1) + ".0", a.phaseLabel(MERL76, SN, q));
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d =
          expectFatigueSet(a, MERL76, SN, q, o, -1, q + 1.0, TempConversion::convertFtoK(FAHRENHEIT[o]));
      EXPECT_EQ("tested at $$" + std::to_string(FAHRENHEIT[o]) + "F$$, R = -1, axial, maximum stress",
                a.orientationLabel(MERL76, SN, q, o));
      // Each curve is compared at 2e4 cycles with its neighbour at the next lower Kt and the next
      // lower temperature; the guards skip the first row and column, which have no such neighbour.
      if (q > 0) {
        EXPECT_LT(valueAt(d, SN, 2e4), valueAt(a.at(MERL76, SN, q - 1, o), SN, 2e4));
      }
      if (o > 0) {
        EXPECT_LT(valueAt(d, SN, 2e4), valueAt(a.at(MERL76, SN, q, o - 1), SN, 2e4));
      }
    }
  }
  // Kt 2.0 at 800 F: ln(1e4) is 9.2103, which gives about 449.5.
  EXPECT_NEAR(-98.297424 * std::log(1e4) + 1354.80858, valueAt(a.at(MERL76, SN, 1, 0), SN, 1e4), 1e-6);
}

// Rupture on the master curves; MERL 76's creep strength below its rupture
// strength and rising with the strain, and its isochronous curves through
// the creep-strength curves at their time and temperature.
TEST(NiAlloysP79, RuptureCreepAndIsochronousCreep) {
  const Alloys& a = alloys();
  expectMasterCurve(&a.at(MERL76, RUPTURE, 0, 4), a.orientation(MERL76, RUPTURE, 0, 4), {26.7, 921, 1033, 20}, 25.835,
                    30.828);
  expectMasterCurve(&a.at(PYROMET, RUPTURE, 0, 4), a.orientation(PYROMET, RUPTURE, 0, 4), {17.0, 922, 1089, 5}, 17.51,
                    21.79);
  const int MERL_F[4] = {1200, 1300, 1350, 1400}, PYROMET_F[4] = {1200, 1300, 1400, 1500};
  for (int o = 0; o < 4; ++o) {
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(MERL_F[o]), a.at(MERL76, RUPTURE, 0, o).getRefTemperatureK());
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(PYROMET_F[o]), a.at(PYROMET, RUPTURE, 0, o).getRefTemperatureK());
    // Orientations 0 to 3 are the isotherms and orientation 4 is the master curve they are held
    // to, within 1 %. The two alloys share the index but not the temperatures: orientation 2 is
    // 1350 F for MERL 76 and 1400 F for Pyromet alloy 860.
    EXPECT_LE(3, expectOnMasterCurve(a, MERL76, RUPTURE, 0, o, 4, 0.01)) << o;
    EXPECT_LE(3, expectOnMasterCurve(a, PYROMET, RUPTURE, 0, o, 4, 0.01)) << o;
  }
  EXPECT_EQ("for " + str(a.at(PYROMET, RUPTURE, 0, 0).note), str(a.at(PYROMET, RUPTURE, 0, 4).note));
  // These temperatures are indexed by orientation for the creep strength but by phase for the
  // isochronous curves further down, so reordering them affects both loops.
  const int CREEP_F[3] = {1200, 1350, 1400};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = a.at(MERL76, CREEP, q, o);
      expectExtras(d, q == 0 ? 0.1 : 0.2, 1e10, 1);
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(CREEP_F[o]), d.getRefTemperatureK());
      const BlockOfData& r = a.at(MERL76, RUPTURE, 0, 4);
      for (double t : {d.getTemperature(0), d.getTemperature(1)}) {
        // Creep strength is a function of time and the rupture master curve of the Larson-Miller
        // parameter, so the time is converted first. At 1200 F (922.04 K) and 100 h the parameter
        // is 922.04 x (26.7 + 2) / 1000, about 26.46. The constant 26.7 must stay equal to the one
        // given for the master curve above.
        const double lmp = LarsonMillerCheck::parameter(d.getRefTemperatureK(), 26.7, t);
        EXPECT_LT(valueAt(d, CREEP, t), valueAt(r, RUPTURE, lmp)) << t;
      }
      if (q == 1) {
        const BlockOfData& lower = a.at(MERL76, CREEP, 0, o);
        // The later of the two starting times lies at or after the start of both curves, so
        // neither is read before its first breakpoint.
        const double t = std::max(d.getTemperature(0), lower.getTemperature(0));
        EXPECT_GT(valueAt(d, CREEP, t), valueAt(lower, CREEP, t));
      }
    }
  const double TIMES[3] = {30, 100, 300};
  int curves = 0;
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData* d = a.find(MERL76, ISO, q, o);
      // The grid has gaps: 1200 F has 100 h alone, 1350 F has all three times, and 1400 F has 100
      // h and 300 h. That makes the 6 curves counted at the end.
      EXPECT_EQ(q == 1 || (q == 0 && o == 1) || (q == 2 && o > 0), d != nullptr);
      if (!d) continue;
      ++curves;
      const double T = TempConversion::convertFtoK(CREEP_F[q]);
      // The cast to int gives "30" as in the label; to_string on the double would give
      // "30.000000".
      const std::string t = std::to_string((int)TIMES[o]);
      expectExtras(*d, TIMES[o], 1e10, 1);
      EXPECT_DOUBLE_EQ(T, d->getRefTemperatureK());
      EXPECT_EQ(t + " h", a.orientationLabel(MERL76, ISO, q, o));
      // The expected note contains the curve's first inner breakpoint, so moving that breakpoint
      // changes the note text too.
      EXPECT_EQ(str(a.at(MERL76, RUPTURE, 0, 0).note) + ", " +
                    str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(d->getTemperature(1), t.c_str())),
                str(d->note));
      EXPECT_EQ(0, valueAt(*d, ISO, 0));
      for (int k = 1; k <= 20; ++k) ASSERT_LT(valueAt(*d, ISO, 1e-4 * (k - 1)), valueAt(*d, ISO, 1e-4 * k)) << k;
      // Creep phase s holds the strength at 0.1 % or 0.2 % strain, which is 0.001 or 0.002 on the
      // isochronous axis. The isochronous phase q is passed as the creep orientation because both
      // stand for the same temperature.
      for (int s = 0; s < 2; ++s)
        EXPECT_NEAR(1, valueAt(*d, ISO, 0.001 * (s + 1)) / valueAt(a.at(MERL76, CREEP, s, q), CREEP, TIMES[o]), 0.03)
            << s;
      // The next shorter time may be one of the gaps, as for 100 h at 1200 F and at 1400 F, and
      // the comparison is then skipped.
      if (const BlockOfData* shorter = o > 0 ? a.find(MERL76, ISO, q, o - 1) : nullptr) {
        EXPECT_LT(valueAt(*d, ISO, 0.0015), valueAt(*shorter, ISO, 0.0015));
      }
    }
  EXPECT_EQ(6, curves);
  EXPECT_NEAR(477.308, valueAt(a.at(MERL76, ISO, 1, 0), ISO, 0.001), 1e-3);
}
