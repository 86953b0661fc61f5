// The Celstran PP-GF40 grades of zDefinePolypropylenesP04 against
// well-established handbook values of polypropylene with 40 % long glass
// fibre: room temperature and 80 C, the supplied curves sampled for sign
// and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolypropylenesP04_Support.h"

namespace {

using namespace pp04::Handbook;

const HandbookCheck::Family& grades() { return pp04::classFamily(4); }

// PP with 40 % long glass fibre (plastics handbooks and the makers'
// tables): 1.21 to 1.23 g/cm3, tensile modulus about 9 GPa, tensile
// strength about 120 MPa at 23 C and 65 MPa at 80 C, elongation about 2 %,
// flexural modulus about 8.5 GPa at 23 C and 6.5 GPa at 80 C, flexural
// strength about 190 MPa; expansion about 2e-5 1/K along the flow and 9e-5
// across it.  The impact-modified 0501 is the softest, its flexural
// modulus at 80 C (5.0 GPa) the sheet's own, 20 % below the others'.
const Case CASES[] = {
    {13420, "Celstran PP-GF40-0414 P7/P10", RHO, 0, -1, 293, 1.22, 0.02},
    {13420, "Celstran PP-GF40-0414 P7/P10", E, 0, -1, 293.15, 9.0, 0.08},
    {13420, "Celstran PP-GF40-0414 P7/P10", UTS, 0, 0, 296.15, 120, 0.1},
    {13420, "Celstran PP-GF40-0414 P7/P10", UTS, 0, 0, 353.15, 65, 0.15},
    {13420, "Celstran PP-GF40-0414 P7/P10", MTE, 0, 0, 300, 2.0e-5, 0.25},
    {13420, "Celstran PP-GF40-0414 P7/P10", MTE, 0, 1, 300, 9.0e-5, 0.15},
    {13420, "Celstran PP-GF40-0414 P7/P10", RHO, 0, -1, 353, 1.20, 0.02},
    {13421, "Celstran PP-GF40-0414 P10/10", FM, 0, -1, 296.15, 8.5, 0.1},
    {13421, "Celstran PP-GF40-0414 P10/10", FM, 0, -1, 353.15, 6.5, 0.1},
    {13421, "Celstran PP-GF40-0414 P10/10", EL, 0, 0, 293.15, 2.0, 0.2},
    {13423, "Celstran PP-GF40-0453 XVA Black", RHO, 0, -1, 293.15, 1.22, 0.02},
    {13423, "Celstran PP-GF40-0453 XVA Black", FS, 0, -1, 293.15, 190, 0.1},
    {13424, "Celstran PP-GF40-0455 P10 Titan Black", UTS, 0, 0, 353.15, 65, 0.15},
    {13424, "Celstran PP-GF40-0455 P10 Titan Black", SS, 0, 0, 0.0196, 115, 0.1},
    {13425, "Celstran PP-GF40-0455 P10/10", SS, 0, 1, 0.0248, 65, 0.15},
    {13393, "Celstran PP-GF40-04CN15", FS, 0, -1, 296.15, 190, 0.1},
};

}  // namespace

TEST(PolypropylenesP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, grades().expectAgreeingUnsourced(CASES));
}

TEST(PolypropylenesP04_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, MTE, CTE, UTS, EL, FM, FS, SS});
}

// The density, strengths and flexural moduli fall with temperature
// staying positive, dL/L and the elongation rise with it and the stress
// with strain: 1 density, 3 dL/L, 4 strengths, 4 elongations, 7 flexural
// moduli, 7 flexural strengths and 16 stress-strain curves.  The 0414
// P10/10's 100 C curve is the sheet's own: it peaks at 67 MPa near 2.5 %
// strain and ends at 64 MPa at 2.81 %, so it is left out.
TEST(PolypropylenesP04_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 3 + 4 + 4 + 7 + 7 + 16,
            PolymerGradesTest::expectCurveTrends(grades(),
                                                 {{RHO, true, true},
                                                  {DLL, false, false},
                                                  {UTS, true, true},
                                                  {EL, false, true},
                                                  {FM, true, true},
                                                  {FS, true, true},
                                                  {SS, false, false}},
                                                 {{13421, SS, 0, 4}}));
}
