// The Hostaform grades of zDefineAcetalsP50 against well-established
// handbook values of dissipative, conductive and unfilled POM copolymer:
// room temperature and 80 C, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP50_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.5 to 2.9 GPa, yield
// 60 to 65 MPa, 100 to 120e-6 1/K.  Carbon-black filled dissipative and
// conductive grades: denser (1.42 to 1.5), about 2.7 to 3.2 GPa, yield
// about 48 to 55 MPa falling to about 0.57 of it at 80 C.
const Case CASES[] = {
    {13531, "Hostaform EC140XF", E, 0, -1, 293.15, 2.8, 0.08},
    {13531, "Hostaform EC140XF", YS, 0, 0, 296.15, 48, 0.08},
    {13531, "Hostaform EC140XF", YS, 0, 0, 353.15, 27.5, 0.1},
    {13531, "Hostaform EC140XF", RHO, 0, -1, 293.15, 1.42, 0.01},
    {13532, "Hostaform EC141SXF 10/9022", E, 0, -1, 293.15, 3.1, 0.08},
    {13532, "Hostaform EC141SXF 10/9022", YS, 0, 0, 296.15, 54, 0.08},
    {13532, "Hostaform EC141SXF 10/9022", YS, 0, 0, 353.15, 31, 0.2},
    {13532, "Hostaform EC141SXF 10/9022", RHO, 0, -1, 328, 1.48, 0.02},
    {13533, "Hostaform EC270TX", RHO, 0, -1, 293.15, 1.38, 0.02},
    {13534, "Hostaform LG450UV-D", CTE, 0, 2, 300, 1.15e-4, 0.1},
    {13535, "Hostaform LM25", E, 0, -1, 293.15, 2.6, 0.08},
    {13535, "Hostaform LM25", YS, 0, 0, 293.15, 63, 0.05},
    {13535, "Hostaform LM25", RHO, 0, -1, 293.15, 1.41, 0.005},
    {13535, "Hostaform LM25", RHO, 0, -1, 328, 1.394, 0.005},
    {13535, "Hostaform LM25", CTE, 0, 0, 300, 1.1e-4, 0.1},
};

}  // namespace

TEST(AcetalsP50_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, AcetalsTest::conductiveHostaformGrades().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities and yield strengths fall staying
// positive and dL/L rises with temperature: 4 densities, 12 dL/L and 2
// yield strengths.
TEST(AcetalsP50_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 12 + 2,
            AcetalsTest::expectClassCurveTrends(50, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}}));
}
