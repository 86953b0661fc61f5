// The grade of zDefinePBTsP44 against well-established handbook values of
// 30 % glass-fibre PBT at room temperature and at 100 C, and every curve
// of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

constexpr int SV = P::SPECIFIC_VOLUME, AV = P::APPARENT_VISCOSITY;

// 30 % glass-fibre PBT: 1.53 g/cm3 (specific volume 0.654 cm3/g), modulus
// about 10 GPa, tensile strength about 135 MPa at 23 C and some 65 MPa at
// 100 C, flexural strength about 200 MPa and modulus 8.5-9 GPa at 23 C,
// some 115 MPa and 4.7 GPa at 100 C; volume resistivity some 1e14 ohm-m;
// permittivity 3.8 at 1 MHz; expansion some 2e-5 1/K in the flow
// direction; melt viscosity some 300 Pa-s at 250 C and 1000 1/s.
const Case CASES[] = {
    {3318, "NOVADURAN 5010G30", RHO, 0, -1, 293.15, 1.53, 0.03},
    {3318, "NOVADURAN 5010G30", SV, 0, -1, 293, 0.654, 0.03},
    {3318, "NOVADURAN 5010G30", E, 0, -1, 293.15, 10, 0.1},
    {3318, "NOVADURAN 5010G30", UTS, 0, 0, 296.15, 135, 0.1},
    {3318, "NOVADURAN 5010G30", UTS, 0, 0, 373.15, 65, 0.2},
    {3318, "NOVADURAN 5010G30", FS, 0, 0, 296.15, 200, 0.1},
    {3318, "NOVADURAN 5010G30", FS, 0, 0, 373.15, 115, 0.2},
    {3318, "NOVADURAN 5010G30", FM, 0, 0, 296.15, 8.8, 0.1},
    {3318, "NOVADURAN 5010G30", FM, 0, 0, 373.15, 4.7, 0.2},
    {3318, "NOVADURAN 5010G30", RES, 0, -1, 296.15, 1e14, 1},
    {3318, "NOVADURAN 5010G30", DK, 0, 0, 1e6, 3.8, 0.1},
    {3318, "NOVADURAN 5010G30", MTE, 0, 0, 293.15, 2e-5, 0.2},
    {3318, "NOVADURAN 5010G30", AV, 1, 1, 1000, 300, 0.3},
};

const HandbookCheck::Family& family() { return PBTsTest::classFamily(44); }

}  // namespace

TEST(PBTsP44_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, family().expectAgreeingUnsourced(CASES));
}

// Every curve of the class over its x axis runs the line's way: 3 dL/L,
// 3 MTE, 3 CTE, the density, the tensile strength, the permittivity and
// the 9 stress-strain curves; the flexural strength and modulus fall with
// temperature, the creep modulus, the stress rupture (and its master
// curve with the parameter) and the creep strength with time, the melt
// viscosity with shear rate; the specific volume rises with temperature,
// the isochronous stress with strain from 0 at 0.  The dissipation factor
// (over its loss peak) and the transmission through 3.2 mm (the sheet's
// own curve, a little past its highest at 596 nm) have courses of their
// own, which the class's tests check.
TEST(PBTsP44_HandbookValues, CurvesRunTheRightWay) {
  std::vector<PolymerGradesTest::Trend> trends;
  for (const PolymerGradesTest::Trend& t : PBTsTest::P31Line::lineTrends()) {
    if (t.property != DF) trends.push_back(t);
  }
  for (int p : {FS, FM, (int)P::CREEP_MODULUS_PLASTICS, (int)P::STRESS_RUPTURE, (int)P::CREEP_STRENGTH, AV}) {
    trends.push_back({p, true, true});
  }
  for (int p : {SV, (int)P::TRANSMISSION_VS_WL}) trends.push_back({p, false, true});
  trends.push_back({P::ISOCHRONOUS_CREEP, false, false});
  EXPECT_EQ(3 + 3 + 3 + 1 + 1 + 1 + 9 + 1 + 1 + 4 + 4 + 10 + 4 + 5 + 3 + 36,
            PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(44), trends, {{3318, P::TRANSMISSION_VS_WL, 0, 0}}));
}
