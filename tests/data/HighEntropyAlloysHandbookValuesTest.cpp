// The high-entropy and equiatomic alloy data against well-established
// values of these fcc solid solutions and Fe-Al-V ferritic alloys: room
// temperature and one elevated temperature, and every supplied curve
// sampled for sign and trend.
#include <cmath>
#include <tuple>

#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/HighEntropyAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
constexpr int SSCC = DefinePropNames::COMP_TRUE_STRESS_STRAIN;
constexpr int YSC = DefinePropNames::COMP_YIELD_STRENGTH;
constexpr int UCS = DefinePropNames::COMPRESSIVE_STRENGTH;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f(DataTest::registeredOnly(HighEntropyAlloysTest::classNames(0, 5)), 200,
                                       HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Recrystallised CoCrNi of about 40 microns: E 226 GPa, G 87 GPa and
// v 0.30 at room temperature, 8.3 g/cm3; yield 280 MPa and tensile strength
// 880 MPa at room temperature, about 195 and 600 MPa at 400 C, elongation
// near 70 % at room temperature.  CoNi and FeNi near 35 microns: yield
// about 110 and 125 MPa, tensile strength about 540 and 480 MPa at room
// temperature; the softer binaries keep half their yield at 400 C.  The
// Mn-containing ternaries yield near 215-220 MPa at room temperature.
// Fe84Al8V8 hot-rolled: about 440 MPa at 0 C, falling below 100 MPa at 700 C.
// CoCrFeNi near 25 microns: G 84 GPa at room temperature and about 72 GPa
// at 400 C, E 215 GPa, yield 230 and tensile strength 650 MPa at room
// temperature, yield about 160 MPa at 400 C; CoFeMnNi near 50 microns and
// CoCrMnNi near 35 microns yield near 170 and 250 MPa at room temperature.
// Cast CrFeNiMn: about 7.8 g/cm3.  CoCrFeMnNi: E 200 GPa at room
// temperature and about 150 GPa at 600 C, conductivity 0.11 W/cm-K at room
// temperature and about 0.16 at 300 C, resistivity about 1e-6 ohm-m, yield
// about 410 MPa at 6 microns.  AlCoCrFeNi2.1: E about 200 GPa.  The
// Co-Fe-Cr-Ni-Mn-Mo alloy expands like the cobalt-base superalloys, about
// 1.75e-5/K from room temperature to 800 C.  Equiatomic CrMnFeCoNi
// (Cr20): 7.92 g/cm3, expanding 0.61 % to 400 C; the nickel-rich Cr0 about
// 8.1 g/cm3 with G near that of CoFeMnNi, 77 GPa; Cr26 E about 203 GPa and
// a mean expansion about 1.6e-5/K to 400 C.  The Cr24Mn6Fe40Co24Ni6 alloy
// with 4 a/o Al conducts about 0.13 W/cm-K at room temperature and 0.19 at
// 300 C; the sintered Ni25Fe27Co26Cr21Mo2 bears about 1200 MPa in
// compression at room temperature.  NbTiVZr: about 6.5 g/cm3 by its
// elements' volumes, its source's 6.1 within 8 %.  HfNbTaTiZr: 9.9 g/cm3,
// yield about 1030 MPa at room temperature and a plateau near 620 MPa at
// 1000 K.
const Case CASES[] = {
    {10253, "CoCrNi", E, 1, -1, 293, 226, 0.03},
    {10253, "CoCrNi", G, 1, -1, 293, 87, 0.03},
    {10253, "CoCrNi", NU, 1, -1, 293, 0.30, 0.03},
    {10253, "CoCrNi", RHO, 0, -1, 293, 8.3, 0.02},
    {10253, "CoCrNi", YS, 0, -1, 293, 280, 0.10},
    {10253, "CoCrNi", YS, 0, -1, 673, 195, 0.10},
    {10253, "CoCrNi", UTS, 0, -1, 293, 880, 0.08},
    {10253, "CoCrNi", UTS, 0, -1, 673, 600, 0.10},
    {10253, "CoCrNi", EL, 0, -1, 293, 68, 0.15},
    {12280, "CoNi", YS, 0, -1, 293, 110, 0.10},
    {12280, "CoNi", YS, 0, -1, 673, 51, 0.15},
    {12280, "CoNi", UTS, 0, -1, 293, 538, 0.05},
    {12281, "FeNi", YS, 0, -1, 293, 125, 0.10},
    {12281, "FeNi", UTS, 0, -1, 293, 480, 0.08},
    {12281, "FeNi", UTS, 0, -1, 673, 330, 0.10},
    {12281, "FeNi", E, 0, -1, 293, 166, 0.05},
    {12283, "CoMnNi", YS, 0, -1, 293, 215, 0.10},
    {12284, "FeMnNi", YS, 0, -1, 293, 220, 0.10},
    {12284, "FeMnNi", YS, 0, -1, 673, 150, 0.15},
    {15084, "CC(Fe84Al8V8)CC", YS, 0, -1, 273, 440, 0.05},
    {15084, "CC(Fe84Al8V8)CC", YS, 0, -1, 973, 90, 0.15},
    {12279, "CoCrFeNi", G, 0, -1, 293, 84, 0.03},
    {12279, "CoCrFeNi", G, 0, -1, 673, 72, 0.05},
    {12279, "CoCrFeNi", E, 0, -1, 293, 215, 0.05},
    {12279, "CoCrFeNi", YS, 0, -1, 293, 230, 0.12},
    {12279, "CoCrFeNi", YS, 0, -1, 673, 160, 0.15},
    {12279, "CoCrFeNi", UTS, 0, -1, 293, 650, 0.10},
    {12286, "CoFeMnNi", YS, 0, -1, 293, 170, 0.12},
    {12286, "CoFeMnNi", UTS, 0, -1, 673, 410, 0.10},
    {12285, "CoCrMnNi", YS, 0, -1, 293, 250, 0.12},
    {12285, "CoCrMnNi", UTS, 0, -1, 293, 740, 0.10},
    {15093, "CrFeNiMn", RHO, 0, -1, 293, 7.8, 0.03},
    {10216, "CoCrFeMnNi", E, 0, -1, 293, 200, 0.03},
    {10216, "CoCrFeMnNi", E, 0, -1, 873, 150, 0.05},
    {10216, "CoCrFeMnNi", K, 0, -1, 293, 0.11, 0.10},
    {10216, "CoCrFeMnNi", K, 0, -1, 573, 0.16, 0.10},
    {10216, "CoCrFeMnNi", RES, 0, 0, 293, 1.0e-6, 0.08},
    {10216, "CoCrFeMnNi", YS, 0, -1, 293, 410, 0.05},
    {15077, "CC(AlCoCrFeNi2.1)CC", E, 0, -1, 293, 200, 0.05},
    {9030, "CC(Co29Fe24Cr23Ni20Mn2Mo1.5CN0.5)CC", RHO, 0, -1, 293, 8.29, 0.01},
    {9030, "CC(Co29Fe24Cr23Ni20Mn2Mo1.5CN0.5)CC", MTE, 0, -1, 1073, 1.75e-5, 0.08},
    {15157, "CC(Cr20Mn20Fe20Co20Ni20)CC", RHO, 0, -1, 293, 7.92, 0.01},
    {15157, "CC(Cr20Mn20Fe20Co20Ni20)CC", RHO, 0, -1, 673, 7.92 * (1 - 3 * 0.0061), 0.01},
    {15151, "CC(Mn20Fe20Co20Ni40)CC", RHO, 0, -1, 293, 8.1, 0.02},
    {15151, "CC(Mn20Fe20Co20Ni40)CC", G, 0, -1, 293, 77, 0.03},
    {15160, "CC(Cr26Mn20Fe20Co20Ni14)CC", E, 0, -1, 293, 203, 0.03},
    {15160, "CC(Cr26Mn20Fe20Co20Ni14)CC", MTE, 0, -1, 673, 1.6e-5, 0.08},
    {15108, "CC(Cr24Mn6Fe40Co24Ni6)CC + 4 a/o Al", K, 0, -1, 293, 0.13, 0.10},
    {15108, "CC(Cr24Mn6Fe40Co24Ni6)CC + 4 a/o Al", K, 0, -1, 573, 0.19, 0.10},
    {15073, "CC(Ni25Fe27Co26Cr21Mo2)CC", UCS, 0, -1, 293, 1200, 0.10},
    {15097, "NbTiVZr", RHO, 0, -1, 293, 6.5, 0.08},
    {481, "HfNbTaTiZr", RHO, 0, -1, 293, 9.9, 0.02},
    {481, "HfNbTaTiZr", YS, 1, 0, 293, 1030, 0.05},
    {481, "HfNbTaTiZr", YS, 1, 0, 1000, 620, 0.05},
    // The density study's CoCrFeMnNi is 4 % above the alloy's usual 8.0 g/cm3.
    {10216, "CoCrFeMnNi", RHO, 0, -1, 293, 8.0, 0.03, Source::STATED},
};

}  // namespace

TEST(HighEntropyAlloysHandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && alloys().expectAgrees(c)) ++checked;
  EXPECT_EQ(54, checked);
}

TEST(HighEntropyAlloysHandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) alloys().expectSourcesOwn(c);
}

TEST(HighEntropyAlloysHandbookValues, SuppliedCurvesArePositive) {
  alloys().expectNonNegative({UTS, YS, YSC, UCS, EL, SSC, SSCC, G, E, K, RHO, MTE, CTE, NU, B});
}

// Strength, moduli and elongation of these alloys fall with temperature
// from 77 K on and their conductivity rises; FeMnNi's elongation comes back above room temperature, as its tensile
// tests at 200 and 400 C stretch further than the one at 20 C, so the
// elongation is held to its trend up to room temperature only.
TEST(HighEntropyAlloysHandbookValues, SuppliedCurvesRunTheRightWay) {
  // HfNbTaTiZr's tensile strength comes back up at 750 K, as its source's
  // tensile tests at 650 and 750 K stand above the one at 550 K.
  alloys().expectTrend(UTS, -1, 0.002, 1e9, {481});
  alloys().expectTrend(UTS, -1, 0.002, 600);
  alloys().expectTrend(YS, -1, 0.002, 1e9);
  alloys().expectTrend(YSC, -1, 0.002, 1e9);
  alloys().expectTrend(UCS, -1, 0.002, 1e9);
  alloys().expectTrend(G, -1, 0.002, 1e9);
  alloys().expectTrend(E, -1, 0.002, 1e9);
  alloys().expectTrend(K, 1, 0.002, 1e9);
  alloys().expectTrend(RHO, -1, 0.0005, 1e9);
  alloys().expectTrend(DLL, 1, 0.0, 1e9);
  alloys().expectTrend(CTE, 1, 0.0, 1e9);
  alloys().expectTrend(B, -1, 0.002, 1e9);
  alloys().expectTrend(EL, -1, 0.002, 1e9, {12284});
  alloys().expectTrend(EL, -1, 0.002, 293.15);
  // HfNbTaTiZr's yield curve over temperature and its tensile strengths
  // come from different tests of the source: at room temperature the yield
  // curve's 1090 MPa stands above the one tensile test's 1055 MPa.
  alloys().expectYieldBelowTensile({std::make_tuple(481L, 0, 0)});
}

// A tensile or compression curve hardens from its yield to its last point;
// Nb-Ti-V-Zr0.5 in hot compression softens instead, as its source's 800 C
// curve does.
TEST(HighEntropyAlloysHandbookValues, StressStrainCurvesHarden) {
  int curves = 0;
  alloys().forEachSuppliedCurve({SSC, SSCC}, [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
    if (m.getUniqueID() == 15400) {
      HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.02, NAN, true);
      return;
    }
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.0, NAN, true);
    ++curves;
  });
  EXPECT_EQ(113, curves);
}
