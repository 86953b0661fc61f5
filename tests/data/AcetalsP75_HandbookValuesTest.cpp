// The KEPITAL grades of zDefineAcetalsP75 against well-established handbook
// values of unfilled and UV-stabilized POM copolymer at room temperature
// and 55 C, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP70_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3 (about 1.39 at 55 C),
// tensile modulus 2.6 to 3.0 GPa, yield 60 to 70 MPa, flexural modulus 2.3
// to 2.7 GPa, flexural strength 80 to 95 MPa, 110 to 130e-6 1/K; the
// UV-stabilized grades alike.
const Case CASES[] = {
    {13320, "KEPITAL F10-02", E, 0, -1, 293.15, 2.7, 0.05},   {13320, "KEPITAL F10-02", RHO, 0, -1, 328.15, 1.39, 0.01},
    {13321, "KEPITAL F10-03H", YS, 0, 0, 293.15, 66, 0.05},   {13323, "KEPITAL F10-03HM", FS, 0, -1, 293.15, 88, 0.05},
    {13324, "KEPITAL F10-52D", MTE, 0, 0, 310, 1.2e-4, 0.15},
    {13325, "KEPITAL F10-52H", FM, 0, -1, 293.15, 2.5, 0.05}, {13327, "KEPITAL F15-33", RHO, 0, -1, 293.15, 1.41, 0.01},
};

}  // namespace

TEST(AcetalsP75_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, AcetalsTest::iupitalFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: densities fall staying positive, dL/L rises: 8
// densities and 10 dL/L.
TEST(AcetalsP75_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(8 + 10, AcetalsTest::expectClassCurveTrends(75, {{RHO, true, true}, {DLL, false, false}}));
}

// The data sheet's own departures, kept: F10-52D yields at 9 MPa, far below
// the 60 to 70 MPa of an unfilled POM copolymer, and F10-03H melts at 184 C
// against the copolymer's 165 C.
TEST(AcetalsP75_HandbookValues, TheDataSheetsOwnDeparturesAreKept) {
  const AcetalsTest::Run& run = AcetalsTest::classRun(75, 9);
  EXPECT_LT(run.value(13324, YS, 0, 0, 293.15), 0.2 * 60);
  EXPECT_GT(run.byId(13321).getTmp(), TempConversion::convertCtoK(178));
}
