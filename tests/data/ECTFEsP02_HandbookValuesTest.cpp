// The Halar 513LC, 901 and 902, 930LC and 1400LC grades against
// well-established handbook values of ECTFE: density, moduli, strengths
// and conductivity at room temperature, density and expansion at 100 C;
// the sources' own deviations.
#include <gtest/gtest.h>

#include "data/ECTFEsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace ECTFEsTest::Handbook;

const HandbookCheck::Family& grades() { return ECTFEsTest::handbookFamily(); }

// ECTFE: 1.68 g/cm3, 1.63 at 100 C along its expansion; tensile modulus
// about 1.55 GPa, flexural modulus 1.66 GPa, yield strength about 31 MPa,
// tensile strength about 50 MPa and elongation at break about 250 %;
// thermal conductivity 0.00155 W/cm-K; linear expansion about 9e-5 1/K at
// room temperature and 1.5e-4 at 100 C.
const Case CASES[] = {
    {12470, "Halar 513LC", RHO, 0, -1, 293, 1.68, 0.01},
    {12470, "Halar 513LC", E, 0, 0, 293, 1.55, 0.15},
    {12470, "Halar 513LC", YS, 0, 0, 293, 31, 0.1},
    {12470, "Halar 513LC", UTS, 0, 0, 293, 50, 0.15},
    {12470, "Halar 513LC", EL, 0, 0, 293, 250, 0.1},
    {12470, "Halar 513LC", K, 0, 0, 293, 0.00155, 0.05},
    {12474, "Halar 1400LC", E, 0, 0, 293, 1.55, 0.15},
    {12474, "Halar 1400LC", FM, 0, 0, 293, 1.66, 0.1},
    {12474, "Halar 1400LC", RHO, 0, -1, 323, 1.665, 0.01},
    {3148, "Halar 901", RHO, 0, -1, 293, 1.68, 0.01},
    {3148, "Halar 901", RHO, 0, -1, 373, 1.63, 0.01},
    {3148, "Halar 901", CTE, 0, -1, 373, 1.5e-4, 0.1},
    {3149, "Halar 902", RHO, 0, -1, 293, 1.68, 0.03},
    {3149, "Halar 902", YS, 0, 0, 293, 31, 0.1},
    {3149, "Halar 902", UTS, 0, 0, 293, 50, 0.1},
    {3149, "Halar 902", FM, 0, 0, 293, 1.66, 0.1},
    // The elongation at break of Halar 902 (4 %) and of 1400LC (10 %) are
    // far below the 250 % of the other grades: their sources' own values,
    // stated.
    {3149, "Halar 902", EL, 0, 0, 293, 250, 0.1, S},
    {12474, "Halar 1400LC", EL, 0, 0, 293, 250, 0.1, S},
    // Halar 901's coefficient starts at 7.3e-5 1/K, a fifth below the
    // handbook's 9e-5, and its and 902's storage modulus at 23 C is about
    // 0.75 GPa: the design guide's own curves, quoted.
    {3148, "Halar 901", CTE, 0, -1, 293, 9e-5, 0.15, Q},
    {3148, "Halar 901", E, 0, 0, 296, 1.55, 0.15, Q},
    {3149, "Halar 902", E, 0, 0, 296, 1.55, 0.15, Q},
};

}  // namespace

TEST(ECTFEsP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, grades().expectAgreeingUnsourced(CASES));
}

TEST(ECTFEsP02_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }
