// Nimonic 115 (zDefineNiAlloysP48): the record with its set counts, the
// room-temperature single values (the specific heat converted from J/g-K,
// the resistivity pair, a diffusivity that agrees with the conductivity
// curve), the phase labels by property, and rupture on its master curve.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long N115 = 1920;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, MTE = 8, CP = 9, COND = 10, YS = 13, CTE = 16, RUPTURE = 22,
              RHO = 24, DIF = 25, EL = 29;

const Alloys& alloys() {
  static const Alloys a(48, 48);
  return a;
}

}  // namespace

TEST(NiAlloysP48, AppendsNimonic115) {
  Row r{N115,
        "Nimonic 115",
        {{1, "2.4636"}},
        "",
        "Ni",
        "bal. Ni, (14-16) Cr, (13-15.5) Co, (4.5-5.5) Al, (3.5-4.5) Ti, (3-5) Mo, (0.12-0.2) C, 1 Si max, 0.2 Cu max, "
        "1 Fe max, 1 Mn max, 0.015 S max, (0.01-0.025) B, 0.015 Zr max (wt %)",
        15,
        4,
        1533.15,
        1588.15};
  expectRows(alloys(), 48, {r});
  const Material& m = alloys().byId(N115);
  expectOwnIdentifiers(m);
  expectSetsPerProperty(m, oneEach({CP, DIF, RES, COND, DLL, CTE, RHO, MTE, K, E, UTS, YS, EL}, {{RUPTURE, 6}}), 19);
  expectDefaultVersionsAndContinuity(m);
  EXPECT_EQ(1143.16, m.getProperty(E) ? alloys().at(N115, E, 0).getTemperature(1) : 0);
}

// The single values: the specific heat stored in cal/g-K, one resistivity
// under both properties with the reciprocal remark only on the
// conductivity, and a diffusivity that is k / (4.184 rho cp) at 293 K of
// the record's conductivity and density curves.
TEST(NiAlloysP48, RoomTemperatureSingleValues) {
  const Alloys& a = alloys();
  const BlockOfData &cp = a.at(N115, CP, 0), &dif = a.at(N115, DIF, 0);
  EXPECT_TRUE(cp.isSinglePointData());
  EXPECT_NEAR(0.444 / 4.184, valueAt(cp, CP, 293.15), 1e-9);
  EXPECT_NEAR(0.030287, valueAt(dif, DIF, 293.15), 1e-9);
  const double k = valueAt(a.at(N115, K, 0), K, 293), rho = valueAt(a.at(N115, RHO, 0), RHO, 293);
  EXPECT_NEAR(1, 0.030287 * 4.184 * rho * valueAt(cp, CP, 293.15) / k, 0.01);
  const BlockOfData &r = a.at(N115, RES, 0), &c = a.at(N115, COND, 0);
  EXPECT_TRUE(r.isSinglePointData() && c.isSinglePointData());
  EXPECT_NEAR(1.39e-6, valueAt(r, RES, 293.15), 1e-15);
  EXPECT_NEAR(1 / 1.39e-6, valueAt(c, COND, 293.15), 1);
  EXPECT_EQ("", str(r.note));
  EXPECT_EQ(ElementTest::reciprocalNote(""), str(c.note));
  EXPECT_NE("", str(c.note));
  EXPECT_EQ(str(r.reference), str(c.reference));
}

// One phase index, three labels; the tensile strength above the quoted yield
// strength with its rise to 922 K.
TEST(NiAlloysP48, PhaseLabelsAndTensileData) {
  const Alloys& a = alloys();
  for (int p : {DLL, CTE, RHO, MTE, K, E}) EXPECT_EQ("solid", a.phaseLabel(N115, p, 0));
  for (int p : {UTS, YS, EL}) EXPECT_EQ("solution annealed & aged", a.phaseLabel(N115, p, 0));
  EXPECT_EQ("bar material", a.phaseLabel(N115, RUPTURE, 0));
  for (double T : {293.0, 811.0, 922.0, 1033.0, 1144.0, 1255.41})
    EXPECT_LT(valueAt(a.at(N115, YS, 0), YS, T), valueAt(a.at(N115, UTS, 0), UTS, T)) << T;
  EXPECT_GT(valueAt(a.at(N115, YS, 0), YS, 922), valueAt(a.at(N115, YS, 0), YS, 811));
  for (double T : {500.0, 900.0, 1255.41})
    EXPECT_NEAR(valueAt(a.at(N115, DLL, 0), DLL, T) / (T - 293), valueAt(a.at(N115, MTE, 0), MTE, T), 1e-11);
}

// Five test temperatures in deg F, the 815 C label at 1500 F, and every curve
// on the master curve of orientation 5.
TEST(NiAlloysP48, RuptureOnItsMasterCurve) {
  const Alloys& a = alloys();
  expectMasterCurve(&a.at(N115, RUPTURE, 0, 5), a.orientation(N115, RUPTURE, 0, 5), {20, 1033, 1256, 5}, 22.72, 28.87);
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = a.at(N115, RUPTURE, 0, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1400 + 100 * o), d.getRefTemperatureK()) << o;
    EXPECT_EQ(100, d.getTemperature(0));
    EXPECT_EQ(1000, d.getTemperature(1));
    // the quoted 1400 F curve lies within 2% of the quoted master curve, the others on it
    EXPECT_LE(6, expectOnMasterCurve(a, N115, RUPTURE, 0, o, 5, o == 0 ? 0.02 : 1e-4)) << o;
  }
  EXPECT_EQ("tested at $$815C$$", a.orientationLabel(N115, RUPTURE, 0, 1));
  EXPECT_NEAR(1088.71, a.at(N115, RUPTURE, 0, 1).getRefTemperatureK(), 0.01);
}
