// The PPE/TPE blend classes from zDefinePPE_TPEsP00 on against
// well-established handbook values of PPE/TPE blends and EPDM/PP
// vulcanizates: room temperature and an elevated temperature, the curves
// sampled for sign and every curve for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_TPEsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_TPEsTest::Handbook;

// PPE/TPE blends (wire and cable grades): 1.0-1.1 g/cm3, flexural modulus
// 0.05-0.7 GPa, elongation at break 80-250 %, permittivity 2.5-3.6.
// SEBS elastomers: 0.9-0.97 g/cm3, elongation at break up to 900 % for the
// softest.  EPDM/PP vulcanizates: 0.90-0.97 g/cm3, tensile strength 4-20 MPa by
// hardness (about 2 MPa at Shore A 30), elongation at break 400-700 %, modulus 0.01-0.05 GPa for
// Shore A 55 to 75 and 0.3-0.4 GPa for Shore D 40-50, expansion 150-250e-6 1/K, the density about 1.5 % lower
// at 80 C; at 100 % strain a Shore A 55-75 grade carries 1.5-3 MPa.
const Case CASES[] = {
    {12638, "FLEX NORYL WCA105", RHO, 0, -1, 293.15, 1.03, 0.03},
    {12638, "FLEX NORYL WCA105", FM, 0, 0, 293.15, 0.65, 0.15},
    {12638, "FLEX NORYL WCA105", DK, 0, 0, 1e6, 2.5, 0.1},
    {12639, "FLEX NORYL WCD801A", RHO, 0, -1, 293.15, 1.1, 0.03},
    {12640, "FLEX NORYL WCD891A", EL, 0, 0, 293.15, 230, 0.1},
    {13165, "Forprene 6B0901A90 Nero", RHO, 0, -1, 293.15, 0.93, 0.03},
    {13165, "Forprene 6B0901A90 Nero", UTS, 0, 0, 293.15, 14, 0.1},
    {13166, "Forprene 6B0901D40 Nero", UTS, 0, 0, 293.15, 19, 0.1},
    {13167, "Forprene 6IE901A55 Nero", E, 0, -1, 293.15, 0.013, 0.2},
    {13167, "Forprene 6IE901A55 Nero", RHO, 0, -1, 353, 0.90, 0.02},
    {13167, "Forprene 6IE901A55 Nero", MTE, 0, 2, 296, 210e-6, 0.15},
    {13168, "Forprene 6IE901A65 Nero", RHO, 0, -1, 296, 0.95, 0.02},
    {13168, "Forprene 6IE901A65 Nero", SS, 0, 0, 1.0, 2.1, 0.3},
    {13169, "Forprene 6IE901A75 Nero", E, 0, -1, 293.15, 0.044, 0.2},
    {13169, "Forprene 6IE901A75 Nero", RHO, 0, -1, 353, 0.925, 0.02},
    {13170, "Forprene 6IE901D40 Nero", E, 0, -1, 293.15, 0.3, 0.15},
    {13170, "Forprene 6IE901D40 Nero", RHO, 0, -1, 353, 0.93, 0.02},
    {13171, "Forprene 6IE901D50 Nero", UTS, 0, 0, 293.15, 22, 0.1},
    {13173, "Forprene 6NB901A90 Nero", RHO, 0, -1, 293.15, 0.95, 0.02},
    {13176, "Forprene 6SD001A30 Nero", UTS, 0, 0, 293.15, 2, 0.1},
    {13176, "Forprene 6SD001A30 Nero", RHO, 0, -1, 353, 0.86, 0.02},
    {13091, "Laprene 8Mo..A65", RHO, 0, -1, 293.15, 0.95, 0.05},
    {13092, "Laprene 83KA00A20 Neutro", EL, 0, 0, 293.15, 900, 0.1},
};

}  // namespace

TEST(PPE_TPEsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(23, grades().expectAgreeingUnsourced(CASES));
}

TEST(PPE_TPEsP00_HandbookValues, CurvesArePositive) { grades().expectNonNegative({RHO, CTE, MTE, SS, DK, DF}); }

// Every curve of the family over its x axis: densities fall with
// temperature, staying positive; dL/L rises; the stress rises with strain.
// P00: 3 densities, 9 dL/L, 7 stress-strain curves; P01: 3 densities,
// 9 dL/L, 12 stress-strain curves.  Three curves of the data sheet dip
// by some 0.2-0.6 % past their first rise (a yield drop of the fit), kept
// as the source gives them: 6IE901D50's near 36 % strain, 6NB901D40's at
// 120 C near 60 % and 83KA00A20's near 16 %.
TEST(PPE_TPEsP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 9 + 7 + 3 + 9 + 12 - 3,
            PolymerGradesTest::expectCurveTrends(grades(), {{RHO, true, true}, {DLL, false, false}, {SS, false, false}},
                                                 {{13171, SS, 0, 0}, {13174, SS, 0, 2}, {13092, SS, 0, 0}}));
}
