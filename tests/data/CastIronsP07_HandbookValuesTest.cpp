// The ferritic ductile irons and the class 20 gray iron against
// well-established handbook values: densities, conductivity, specific heat,
// diffusivity, expansion, moduli and strength at room temperature and
// above, the 2002 iron's own resistivity and what follows from it, and the
// trends of the supplied curves over their whole ranges.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CYS = DefinePropNames::COMP_YIELD_STRENGTH;
constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;
constexpr int EN = DefinePropNames::FATIGUE_E_N_CURVE;
constexpr int TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
constexpr int CTSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN;

const HandbookCheck::Family& ferriticAndGray() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(7, 7), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const THERMOPHYSICAL = "Ferritic ductile iron (3.7 C - 2.2 Si - 0.3 Mn - 0.1 Cu (wt %))";
const char* const MO_07 = "Ferritic ductile iron (3.6 C - 2.2 Si - 0.4 Ni - 0.7 Mo - 0.2 Mn (wt %))";
const char* const MO_28 = "Ferritic ductile iron (3.7 C - 2.8 Si - 0.2 Ni - 0.7 Mo - 0.2 Mn (wt %))";
const char* const SOLUTION_STRENGTHENED = "Ferritic ductile iron (3.3 C - 3.25 Si - 0.13 Mn - 0.002 Ce (wt %))";
const char* const SI_MO = "Ferritic ductile iron (3.3 C - 4 Si - 1.4 Mo - 0.5 Ni - 0.15 Cr (wt %))";
const char* const GRAY_20 = "Gray iron (class 20)";

const Case CASES[] = {
    // Densities: ferritic ductile iron 7.1 g/cm3, gray iron 7.05, the melt
    // of a ductile iron about 7.0 at 1573 K.
    {294, THERMOPHYSICAL, RHO, 0, -1, 293, 7.1, 0.01},
    {294, THERMOPHYSICAL, RHO, 1, -1, 1573, 7.0, 0.02},
    {3391, SOLUTION_STRENGTHENED, RHO, 0, -1, 293.15, 7.1, 0.01},
    {301, GRAY_20, RHO, 0, -1, 293.15, 7.05, 0.02},
    // Ferritic ductile iron: conductivity about 36 W/m-K at 100 C,
    // specific heat 0.46 J/g-K at 20 C and 0.60 at 400 C, diffusivity about
    // 0.10 cm2/s at 20 C, mean expansion 12.5e-6 /K from 20 to 500 C.
    {294, THERMOPHYSICAL, K, 0, -1, 373, 0.36, 0.05},
    {294, THERMOPHYSICAL, CP, 0, -1, 293, 0.46 / 4.184, 0.04},
    {294, THERMOPHYSICAL, CP, 0, -1, 673, 0.60 / 4.184, 0.05},
    {294, THERMOPHYSICAL, DIF, 0, -1, 293, 0.10, 0.1},
    {294, THERMOPHYSICAL, MTE, 0, -1, 773, 12.5e-6, 0.06},
    // Si-Mo ductile iron (4 Si, 1 Mo): 26 W/m-K, 160 GPa, 620 MPa tensile
    // and 500 MPa yield strength at 20 C, about 140 MPa at 700 C.
    {3292, SI_MO, K, 0, -1, 293.15, 0.26, 0.1},
    {3292, SI_MO, E, 0, 0, 293, 160.0, 0.05},
    {3292, SI_MO, UTS, 0, -1, 293, 620.0, 0.06},
    {3292, SI_MO, YS, 0, -1, 293, 500.0, 0.05},
    {3292, SI_MO, UTS, 0, -1, 973, 140.0, 0.15},
    // Annealed ferritic ductile iron: about 460 MPa tensile and 320 MPa
    // yield strength at 20 C, 520 MPa with 2.8 Si, about 150 MPa at 650 C.
    {295, MO_07, UTS, 0, -1, 293, 460.0, 0.06},
    {295, MO_07, YS, 0, -1, 293, 320.0, 0.06},
    {295, MO_07, UTS, 0, -1, 923, 150.0, 0.15},
    {296, MO_28, UTS, 0, -1, 293, 520.0, 0.06},
    // Class 40 gray iron's modulus 110 to 138 GPa at 20 C.
    {301, GRAY_20, E, 0, -1, 293, 124.0, 0.1},
};

}  // namespace

TEST(CastIronsP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, ferriticAndGray().expectAgreeing(CASES));
}

// The source's own: the 2002 iron's resistivity, which its authors
// calculated from the conductivity by the Wiedemann-Franz law, is under half
// of ductile iron's 0.5 to 0.6 micro-ohm-m; its quoted expansion gives a
// mean coefficient of 9.9e-6 /K to 100 C (ductile iron 11.2e-6) and the
// Wiedemann-Franz conductivity rises to 39 W/m-K at 300 C (ferritic ductile
// iron about 35).
TEST(CastIronsP07_HandbookValues, DeviationsAreTheSourcesOwn) {
  const Case own[] = {
      {294, THERMOPHYSICAL, RES, 0, -1, 293, 5.5e-7, 0.15, Q},
      {294, THERMOPHYSICAL, MTE, 0, -1, 373, 11.2e-6, 0.08, DQ, DLL},
      {294, THERMOPHYSICAL, K, 0, -1, 573, 0.35, 0.08, DQ, RES},
  };
  for (const Case& c : own) ferriticAndGray().expectSourcesOwn(c);
}

// The supplied curves stay positive; moduli and strengths fall with
// temperature and the specific heat rises; yield stays under the tensile
// strength; fatigue curves fall with the number of cycles and stress-strain
// curves rise with strain.
TEST(CastIronsP07_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = ferriticAndGray();
  f.expectNonNegative({RHO, K, CP, DIF, MTE, E, UTS, YS, CYS, SN, EN, TSS, CTSS});
  for (int p : {E, UTS, YS, CYS}) f.expectTrend(p, -1, 0.002, 1100);
  f.expectTrend(RHO, -1, 0.0005, 1000);
  f.expectTrend(CP, 1, 0.002, 1000);
  f.expectYieldBelowTensile();
  f.forEachSuppliedCurve({SN, EN}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.0001);
  });
  f.forEachSuppliedCurve({TSS, CTSS}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.0001);
  });
}
