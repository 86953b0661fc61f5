// The PET classes from zDefinePETsP00 on against well-established handbook
// values of PET, printed PET-G, PET film and glass fibre filled PET: room
// temperature and elevated temperatures, the sources' own deviations, every
// curve sampled for its trend and every curve's segments meeting.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PETsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PETsTest::Handbook;

// Amorphous PET (polymer handbooks): 1.335 g/cm3, thermal conductivity
// 0.19 W/m-K, diffusivity 1.2e-7 m2/s and specific heat 1.17 J/g-K near
// room temperature, 1.82 J/g-K in the melt-like state at 400 K above Tg
// (molar 221 J/mol-K of the 192.17 g/mol unit at 298 K); crystalline PET
// of 1.455 to 1.515 g/cm3 by the unit cells reported.  PET-G: 1.27 g/cm3, 2.1 GPa, 50 MPa.  PET film
// (Mylar): Dk 3.3 at 60 Hz and 3.0 at 1 MHz, Df 0.0025 at 60 Hz and 0.016
// at 1 MHz, volume resistivity about 1e18 ohm-cm at 25 C.  30 % glass
// fibre PET: 1.56-1.60 g/cm3, 9-11 GPa, 150-160 MPa, 2-2.5 % at break;
// 45 %: about 1.70 g/cm3, 15-17 GPa, 175 MPa.
const Case CASES[] = {
    {1806, "PET (CC(C10H8O4)CC)", RHO, 0, 1, 293, 1.335, 0.01},
    {1806, "PET (CC(C10H8O4)CC)", RHO, 0, 0, 293, 1.48, 0.03},
    {1806, "PET (CC(C10H8O4)CC)", K, 0, 0, 300, 0.0019, 0.1},
    {1806, "PET (CC(C10H8O4)CC)", DIF, 0, 0, 300, 0.0012, 0.1},
    {1806, "PET (CC(C10H8O4)CC)", CP, 0, 0, 300, 1.17 / 4.184, 0.05},
    {1806, "PET (CC(C10H8O4)CC)", CP, 0, 0, 400, 1.82 / 4.184, 0.05},
    {1806, "PET (CC(C10H8O4)CC)", HC, 0, 0, 298, 221 / 4.184, 0.05},
    {15123, "PET-G (polyethylene terephthalate glycol)", RHO, 0, -1, 293, 1.27, 0.01},
    {15123, "PET-G (polyethylene terephthalate glycol)", E, 0, -1, 293.15, 2.1, 0.05},
    {15123, "PET-G (polyethylene terephthalate glycol)", UTS, 0, -1, 293.15, 50, 0.15},
    {10589, "Mylar 92 C", DK, 0, 0, 60, 3.3, 0.02},
    {10589, "Mylar 92 C", DK, 0, 0, 1e6, 3.0, 0.02},
    {10589, "Mylar 92 C", DF, 0, 0, 60, 0.0025, 0.05},
    {10589, "Mylar 92 C", DF, 0, 0, 1e6, 0.016, 0.05},
    {10588, "Mylar 24 C", DK, 0, 0, 100, 3.3, 0.02},
    {3360, "Impet 330R", RHO, 0, -1, 293, 1.57, 0.015},
    {3360, "Impet 330R", E, 0, 0, 293.15, 10.5, 0.1},
    {3360, "Impet 330R", UTS, 0, 0, 293.15, 155, 0.08},
    {3360, "Impet 330R", EL, 0, 0, 293.15, 2.3, 0.15},
    {3361, "Impet 340R", RHO, 0, -1, 293, 1.70, 0.03},
    {3361, "Impet 340R", E, 0, 0, 293.15, 16, 0.1},
    {3361, "Impet 340R", UTS, 0, 0, 293.15, 175, 0.08},
    // The film's resistivity, 2.7e15 ohm-m at 293 K against about 1e16 of
    // the handbooks, is the brochure's own curve, quoted.
    {10589, "Mylar 92 C", RES, 0, -1, 298, 1e16, 0.3, Q},
    // The cryogenic handbook's estimated modulus, 7.0 GPa at 300 K, and
    // strength, 145 MPa, are those of oriented film, above the 2.7-3.5 GPa
    // and 55-80 MPa of moulded PET: quoted.
    {1806, "PET (CC(C10H8O4)CC)", E, 0, -1, 300, 3.1, 0.15, Q},
    {1806, "PET (CC(C10H8O4)CC)", UTS, 0, -1, 300, 70, 0.15, Q},
};

}  // namespace

TEST(PETsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(22, grades().expectAgreeingUnsourced(CASES));
}

TEST(PETsP00_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

TEST(PETsP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, E, FM, UTS, SS, CM, CS, IC, CP, K, DIF, DK, DF, EN, RES});
}

// Every curve of the family over its x axis: density, moduli, strengths,
// resistivity, permittivity, the creep modulus, the creep strength and the
// fatigue strains fall, staying positive; conductivity, specific heat and
// heat capacity rise with temperature, dL/L with temperature and the
// tensile and isochronous stresses with strain.  The exempted curves run
// the other way in their sources: the printed PET-G's stress passes its
// yield peak at 3.5 % strain; Mylar 24 C's permittivity at 125 C rises
// from 1 to 10 kHz; Impet 330R's data sheet gives a permittivity rising
// from 2.83 at 100 Hz to 3.46 at 1 MHz; Petra 230's modulus curve, a
// parabola through its last points, turns up by about 2 % above 417 K;
// the specific heats of Rynite 530, 555, SST 35, FR515 and FR530 peak near
// 472 K, where their melt freezes.
// 13 curves of the generic PET and PET-G, 6 of the films, 13 of Impet
// 330R and 340R, 26 of Impet 830R to 2700 GV1/30, 61 of 2700 GV1/45, 2
// of Petra 110, 6 of Petra 130, 1 of Petra 130 FR BK-112, 2 of Petra 140,
// 5 of Petra 230, 1 of Petra 239, 2 of Petra 7030, 13 each of Rynite 408
// and 415HP, 12 of Rynite 520, 13 each of Rynite 530 and 545, 40 of
// Rynite 555, 46 of Rynite 935, 12 of Rynite 940, 13 of SST 35, 7 of
// FR330, 14 each of FR515 and FR530, 11 of FR530L, 13 each of FR543,
// FR943, FR945 and FR946 and 5 of UltiMaker CPE.
TEST(PETsP00_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> exempted = {
      {10588, DK, 0, 2}, {3360, DK, 0, 0}, {15123, SS, 0, 0}, {2220, E, 0, -1}, {2202, CP, 0, -1},
      {2204, CP, 0, 0},  {2207, CP, 0, 0}, {2209, CP, 0, 0},  {2210, CP, 0, 0}};
  EXPECT_EQ(13 + 6 + 13 + 26 + 61 + 2 + 6 + 1 + 2 + 5 + 1 + 2 + 13 + 13 + 12 + 13 + 13 + 40 + 46 + 12 + 13 + 7 + 14 +
                14 + 11 + 13 + 13 + 13 + 13 + 5,
            PolymerGradesTest::expectCurveTrends(grades(),
                                                 {{RHO, true, true},
                                                  {E, true, true},
                                                  {UTS, true, true},
                                                  {RES, true, true},
                                                  {DK, true, true},
                                                  {CM, true, true},
                                                  {EN, true, true},
                                                  {CS, true, true},
                                                  {IC, false, false},
                                                  {K, false, true},
                                                  {CP, false, true},
                                                  {HC, false, true},
                                                  {DLL, false, false},
                                                  {SS, false, false}},
                                                 exempted));
}

// Every curve's segments give one value at each inner breakpoint, to 0.1 %,
// but for the generic PET's specific heat and heat capacity, which step up
// at the glass transition, 342 K, by 0.41 J/g-K (the reference data's
// 78 J/mol-K), and Mylar 24 C's permittivity and dissipation lines, read
// from a few frequencies.
TEST(PETsP00_HandbookValues, SegmentsJoinAtInnerBreakpoints) {
  const std::vector<CastIronsTest::SetSlot> steps = {{CP, 0, 0}, {HC, 0, 0}};
  for (long i = 0; i < grades().size(); ++i) {
    const Material& m = grades().materials()[(FXint)i];
    if (m.getUniqueID() == 1806) {
      CastIronsTest::expectSegmentsMeet(m, 1e-3, steps);
    } else {
      CastIronsTest::expectSegmentsMeet(m, 1e-3);
    }
  }
  const Material& pet = grades().materials()[0];
  const BlockOfData* cp = DataTest::dataSet(pet, CP, 0, 0);
  ASSERT_NE(nullptr, cp);
  EXPECT_NEAR(0.41 / 4.184, DataChecker::value(*cp, CP, 342.01) - DataChecker::value(*cp, CP, 341.99), 0.01);
}
