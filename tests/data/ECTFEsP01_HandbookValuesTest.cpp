// The Halar 300, 350 and 500 families against well-established handbook
// values of ECTFE: density, moduli, strengths, conductivity and expansion
// at room temperature, density and expansion at 100 C, the dielectric
// lines and the refractive index; the sources' own deviations.
#include <gtest/gtest.h>

#include "data/ECTFEsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace ECTFEsTest::Handbook;

const HandbookCheck::Family& grades() { return ECTFEsTest::handbookFamily(); }

constexpr int RI = P::REFRACTIVE_INDEX_VS_T;

// ECTFE: 1.68 g/cm3, 1.63 at 100 C along its expansion; tensile modulus
// about 1.55 GPa, flexural modulus 1.66 GPa, yield strength about 31 MPa,
// tensile strength about 50 MPa; thermal conductivity 0.00155 W/cm-K;
// specific heat about 0.28 cal/g-K at 23 C; linear expansion about 9e-5
// 1/K at room temperature and 1.5e-4 at 100 C; relative permittivity 2.5
// at 1 kHz and 2.6 at 1 MHz, dissipation factor 0.0016 at 1 kHz and 0.015
// at 1 MHz; refractive index 1.447.
const Case CASES[] = {
    {12467, "Halar 300DA", RHO, 0, -1, 293, 1.68, 0.01},
    {12467, "Halar 300DA", E, 0, 0, 293, 1.55, 0.15},
    {12467, "Halar 300DA", YS, 0, 0, 293, 31, 0.1},
    {12467, "Halar 300DA", UTS, 0, 0, 293, 50, 0.15},
    {12467, "Halar 300DA", FM, 0, 0, 293, 1.66, 0.1},
    {12467, "Halar 300DA", K, 0, 0, 293, 0.00155, 0.05},
    {12467, "Halar 300DA", CTE, 0, 0, 293, 9e-5, 0.15},
    {3152, "Halar 300", RHO, 0, -1, 293, 1.68, 0.01},
    {3152, "Halar 300", RHO, 0, -1, 373, 1.63, 0.01},
    {3152, "Halar 300", CTE, 0, -1, 293, 9e-5, 0.15},
    {3152, "Halar 300", CTE, 0, -1, 373, 1.5e-4, 0.1},
    {3150, "Halar 350", YS, 0, -1, 293, 31, 0.1},
    {3150, "Halar 350", UTS, 0, -1, 296, 50, 0.1},
    {3150, "Halar 350", FM, 0, -1, 296, 1.66, 0.1},
    {3147, "Halar 500", RHO, 0, -1, 373, 1.63, 0.01},
    {3147, "Halar 500", CTE, 0, -1, 373, 1.5e-4, 0.1},
    {3147, "Halar 500", DK, 0, 0, 1000, 2.5, 0.03},
    {3147, "Halar 500", DF, 0, 0, 1e6, 0.015, 0.25},
    {3147, "Halar 500", RI, 0, 0, 293, 1.447, 0.01},
    // The data sheet's specific heat, 0.962 J/g-K, lies 18 % below the
    // handbook's 0.28 cal/g-K: the sheet's own, stated.
    {12467, "Halar 300DA", CP, 0, 0, 293, 0.28, 0.15, S},
    // The design guide's modulus of Halar 350 over temperature and the
    // storage modulus of Halar 500 give about 0.8 GPa at 23 C, half the
    // handbook's tensile modulus: the guide's own curves, quoted.
    {3150, "Halar 350", E, 0, -1, 296, 1.55, 0.15, Q},
    {3147, "Halar 500", E, 0, 0, 296, 1.55, 0.15, Q},
    // The moulded films of the journal article give 2.40 at 1 MHz and a
    // dissipation factor of 0.0047 at 1 kHz: the article's own lines.
    {3147, "Halar 500", DK, 0, 0, 1e6, 2.6, 0.05, Q},
    {3147, "Halar 500", DF, 0, 0, 1000, 0.0016, 0.25, Q},
};

}  // namespace

TEST(ECTFEsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, grades().expectAgreeingUnsourced(CASES));
}

TEST(ECTFEsP01_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

// ECTFE's volume resistivity is above 1e13 ohm-m at room temperature in
// every grade that gives one.
TEST(ECTFEsP01_HandbookValues, ResistivitiesAreThoseOfAnInsulator) {
  for (long uid : {12467L, 12468L, 12469L, 3151L}) {
    const int orientation = uid == 3151 ? -1 : 0;
    EXPECT_GT(DataChecker::value(ECTFEsTest::classRun(1, 10).at(uid, RES, 0, orientation), RES, 293), 1e13) << uid;
  }
}
