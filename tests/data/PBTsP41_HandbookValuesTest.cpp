// The grade of zDefinePBTsP41 against well-established handbook values of
// unfilled PBT at room temperature and at 100 C, and every curve of the
// class sampled for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

constexpr int SV = P::SPECIFIC_VOLUME, AV = P::APPARENT_VISCOSITY;

// Unfilled PBT: 1.31 g/cm3 (specific volume 0.763 cm3/g), modulus about
// 2.5 GPa, yield and tensile strength about 55 MPa at 23 C and some 23 MPa
// at 100 C, flexural strength about 85 MPa and modulus 2.4 GPa at 23 C,
// 0.45 GPa at 100 C; specific heat 1.25 J/g-K (0.30 cal/g-K) at room
// temperature, about 1.95 J/g-K (0.47 cal/g-K) in the melt at 250 C;
// volume resistivity some 1e14 ohm-m; permittivity 3.2 and dissipation
// factor 0.02 at 1 MHz; expansion some 1.2e-4 1/K above the glass
// transition; melt viscosity some 250 Pa-s at 250 C and 1000 1/s.
const Case CASES[] = {
    {3349, "NOVADURAN 5010R5", RHO, 0, -1, 293.15, 1.31, 0.03},
    {3349, "NOVADURAN 5010R5", SV, 0, -1, 300, 0.763, 0.03},
    {3349, "NOVADURAN 5010R5", E, 0, -1, 293.15, 2.5, 0.15},
    {3349, "NOVADURAN 5010R5", YS, 0, -1, 293.15, 55, 0.15},
    {3349, "NOVADURAN 5010R5", UTS, 0, 0, 296.15, 55, 0.1},
    {3349, "NOVADURAN 5010R5", UTS, 0, 0, 373.15, 23, 0.2},
    {3349, "NOVADURAN 5010R5", FS, 0, 0, 296.15, 85, 0.15},
    {3349, "NOVADURAN 5010R5", FM, 0, 0, 296.15, 2.4, 0.15},
    {3349, "NOVADURAN 5010R5", FM, 0, 0, 373.15, 0.45, 0.25},
    {3349, "NOVADURAN 5010R5", CP, 0, -1, 296.15, 0.30, 0.1},
    {3349, "NOVADURAN 5010R5", CP, 1, -1, 523.15, 0.47, 0.1},
    {3349, "NOVADURAN 5010R5", RES, 0, -1, 296.15, 1e14, 0.5},
    {3349, "NOVADURAN 5010R5", DK, 0, 0, 1e6, 3.2, 0.1},
    {3349, "NOVADURAN 5010R5", DF, 0, 0, 1e6, 0.02, 0.25},
    {3349, "NOVADURAN 5010R5", MTE, 0, 2, 373.15, 1.2e-4, 0.3},
    {3349, "NOVADURAN 5010R5", AV, 1, 1, 1000, 250, 0.3},
};

const HandbookCheck::Family& family() { return PBTsTest::classFamily(41); }

}  // namespace

TEST(PBTsP41_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, family().expectAgreeingUnsourced(CASES));
}

// Every curve of the class over its x axis runs the line's way: 3 dL/L,
// 3 MTE, 3 CTE, the density, the tensile strength and the permittivity;
// the flexural strength and modulus fall with temperature, the creep
// modulus, stress rupture and creep strength with time, the melt
// viscosity with shear rate; the specific heat rises with temperature in
// each phase, the specific volume too, the transmission with wavelength,
// the isochronous stress with strain from 0 at 0.  The stress-strain curves (rising to
// their highest stress, then falling) and the dissipation factor (over its
// loss peak near 4 MHz) have courses of their own, which the class's
// tests check; so has the sheet's specific heat of the solid, which dips
// by 0.2 % at 300 K before the glass transition.
TEST(PBTsP41_HandbookValues, CurvesRunTheRightWay) {
  std::vector<PolymerGradesTest::Trend> trends;
  for (const PolymerGradesTest::Trend& t : PBTsTest::P31Line::lineTrends()) {
    if (t.property != SS && t.property != DF) trends.push_back(t);
  }
  for (int p : {FS, FM, (int)P::CREEP_MODULUS_PLASTICS, (int)P::STRESS_RUPTURE, (int)P::CREEP_STRENGTH, AV}) {
    trends.push_back({p, true, true});
  }
  for (int p : {CP, SV, (int)P::TRANSMISSION_VS_WL}) trends.push_back({p, false, true});
  trends.push_back({P::ISOCHRONOUS_CREEP, false, false});
  EXPECT_EQ(3 + 3 + 3 + 1 + 1 + 1 + 1 + 1 + 3 + 3 + 13 + 4 + 1 + 5 + 27 + 4,
            PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(41), trends, {{3349, CP, 0, -1}}));
}
