// The polycarbonate classes from zDefinePolycarbonatesP142 on against
// well-established handbook values of polycarbonates and their blends: room
// temperature and one elevated temperature, the sheets' own deviations, and
// every curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/PolycarbonatesP142_Support.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using PolycarbonatesTest::xenoyHandbook;

// The properties the cases name beyond the shared shorthand.
using PC = DefinePropNames;
constexpr int DK = PC::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = PC::DISSIPATION_FACTOR,
              FM = PC::FLEXURAL_MODULUS;

// The handbook values the cases hold, by kind of grade.
// - PC/PBT and PC/PET blends: density 1.20-1.22 g/cm3 (about 1.20 at 80
//   C, as they expand by 8-9e-5 1/K); tensile and flexural modulus 1.9-2.3
//   GPa; yield about 55 MPa; thermal conductivity 0.18-0.20 W/m-K.
// - Unfilled polycarbonate: density 1.20 g/cm3 (1.18 at 100 C); modulus
//   2.3-2.4 GPa; 6.5-7e-5 1/K; specific heat 0.28-0.30 cal/g-K.
// - Glass-fibre-reinforced grades: 1.25-1.27 g/cm3 and 3.5-4 GPa with 10 %
//   fibre; 22-40e-6 1/K along the flow.
const Case CASES[] = {
    {12103, "XENOY CL100", RHO, 0, -1, 293, 1.21, 0.015},
    {12103, "XENOY CL100", RHO, 0, -1, 353.16, 1.20, 0.015},
    {12103, "XENOY CL100", E, 0, 0, 293.15, 2.1, 0.1},
    {12103, "XENOY CL100", FM, 0, 0, 293.15, 2.1, 0.1},
    {12103, "XENOY CL100", YS, 0, 0, 293.15, 55, 0.1},
    {12103, "XENOY CL100", K, 0, -1, 293.15, 0.0019, 0.07},
    {12104, "XENOY CL100S", RHO, 0, -1, 293, 1.21, 0.015},
    {12104, "XENOY CL100S", RHO, 0, -1, 353.16, 1.20, 0.015},
    {12104, "XENOY CL100S", E, 0, 0, 293.15, 2.1, 0.1},
    {12104, "XENOY CL100S", YS, 0, 0, 293.15, 55, 0.1},
    {12105, "XENOY CL101", RHO, 0, -1, 293, 1.21, 0.015},
    {12105, "XENOY CL101", RHO, 0, -1, 353.16, 1.20, 0.015},
    {12105, "XENOY CL101", E, 0, 0, 293.15, 2.1, 0.1},
    {12105, "XENOY CL101", FM, 0, 0, 293.15, 2.1, 0.1},
    {12105, "XENOY CL101", K, 0, -1, 293.15, 0.0019, 0.07},
    {12108, "XENOY HX5600HP", RHO, 0, -1, 293, 1.21, 0.02},
    {12108, "XENOY HX5600HP", RHO, 0, -1, 313.16, 1.21, 0.02},
    {12108, "XENOY HX5600HP", E, 0, 0, 293.15, 2.1, 0.1},
    {12108, "XENOY HX5600HP", YS, 0, 0, 293.15, 55, 0.1},
    {12109, "XENOY HX6600HP", RHO, 0, -1, 293, 1.21, 0.02},
    {12109, "XENOY HX6600HP", E, 0, 0, 293.15, 2.1, 0.1},
    {12109, "XENOY HX6600HP", FM, 0, 0, 293.15, 2.1, 0.1},
    {12110, "XENOY RCX201", RHO, 0, -1, 293, 1.21, 0.02},
    {12110, "XENOY RCX201", RHO, 0, -1, 303.16, 1.21, 0.02},
    {12110, "XENOY RCX201", FM, 0, -1, 293.15, 2.1, 0.1},
    {12110, "XENOY RCX201", MTE, 0, -1, 300, 6.7e-5, 0.12},
    {12111, "XENOY T2NX2500UV", RHO, 0, -1, 293, 1.21, 0.02},
    {12111, "XENOY T2NX2500UV", RHO, 0, -1, 313.16, 1.21, 0.02},
    {12111, "XENOY T2NX2500UV", E, 0, 0, 293.15, 2.1, 0.1},
    {12111, "XENOY T2NX2500UV", YS, 0, 0, 293.15, 55, 0.1},
    {12111, "XENOY T2NX2500UV", K, 0, -1, 293.15, 0.0019, 0.07},
    {12115, "XENOY X2300WX", RHO, 0, -1, 293, 1.21, 0.02},
    {12115, "XENOY X2300WX", RHO, 0, -1, 313.16, 1.21, 0.02},
    {12115, "XENOY X2300WX", YS, 0, 0, 293.15, 55, 0.1},
    {12115, "XENOY X2300WX", FM, 0, 0, 293.15, 2.1, 0.1},
    {12115, "XENOY X2300WX", MTE, 0, 2, 300, 6.7e-5, 0.1},
    {12116, "XENOY X2420", RHO, 0, -1, 293, 1.27, 0.02},
    {12116, "XENOY X2420", E, 0, 0, 293.15, 3.75, 0.08},
    {12117, "XENOY X2500UV", RHO, 0, -1, 293, 1.21, 0.02},
    {12117, "XENOY X2500UV", RHO, 0, -1, 313.16, 1.21, 0.02},
    {12117, "XENOY X2500UV", E, 0, 0, 293.15, 2.1, 0.1},
    {12117, "XENOY X2500UV", K, 0, -1, 293.15, 0.0019, 0.07},
    {12122, "XENOY X5100", RHO, 0, -1, 293, 1.21, 0.02},
    {12122, "XENOY X5100", RHO, 0, -1, 313.16, 1.21, 0.02},
    {12122, "XENOY X5100", E, 0, 0, 293.15, 2.1, 0.1},
    {12122, "XENOY X5100", FM, 0, 0, 293.15, 2.1, 0.1},
    {12122, "XENOY X5100", YS, 0, 0, 293.15, 55, 0.1},
    {12122, "XENOY X5100", K, 0, -1, 293.15, 0.0019, 0.07},
    {12124, "XENOY X5330WX", RHO, 0, -1, 293, 1.21, 0.02},
    {12124, "XENOY X5330WX", RHO, 0, -1, 313.16, 1.21, 0.02},
    {12124, "XENOY X5330WX", MTE, 0, 2, 300, 6.7e-5, 0.12},
    {12125, "XENOY X5600WX", RHO, 0, -1, 293, 1.21, 0.02},
    {12125, "XENOY X5600WX", RHO, 0, -1, 313.16, 1.21, 0.02},
    {12125, "XENOY X5600WX", MTE, 0, 2, 300, 6.7e-5, 0.12},
    {12128, "XENOY XL1339", RHO, 0, -1, 293, 1.21, 0.02},
    {12128, "XENOY XL1339", RHO, 0, -1, 353.16, 1.20, 0.02},
    {12128, "XENOY XL1339", E, 0, 0, 293.15, 2.1, 0.1},
    {12128, "XENOY XL1339", YS, 0, 0, 293.15, 55, 0.1},
    {12128, "XENOY XL1339", K, 0, -1, 293.15, 0.0019, 0.07},
    {12106, "XENOY HTX575", MTE, 0, 0, 300, 3.1e-5, 0.35},
    {12107, "XENOY HTX975", MTE, 0, 0, 300, 3.1e-5, 0.35},
    // The blends expand by 9-9.5e-5 1/K, above polycarbonate's 6.5-7e-5,
    // as their PBT does; their permittivity of 3.3 and dissipation factor of
    // 0.02 at 1 MHz lie above polycarbonate's 2.9-3.0 and at most 0.01.
    {12103, "XENOY CL100", MTE, 0, 2, 300, 6.7e-5, 0.1, Source::QUOTED},
    {12105, "XENOY CL101", MTE, 0, 2, 300, 6.7e-5, 0.1, Source::QUOTED},
    {12103, "XENOY CL100", DK, 0, 0, 1000, 2.95, 0.05, Source::QUOTED},
    {12104, "XENOY CL100S", DF, 0, 0, 1e6, 0.005, 0.8, Source::QUOTED},
    {12111, "XENOY T2NX2500UV", DF, 0, 0, 1e6, 0.005, 0.8, Source::QUOTED},
    {12109, "XENOY HX6600HP", MTE, 0, 2, 300, 6.7e-5, 0.1, Source::QUOTED},
    {12117, "XENOY X2500UV", MTE, 0, 2, 300, 6.7e-5, 0.1, Source::QUOTED},
    // X2420 with 10 % glass expands by 5e-5 1/K along the flow, above the
    // 22-40e-6 of a glass-fibre grade.
    {12116, "XENOY X2420", MTE, 0, 0, 300, 3.1e-5, 0.3, Source::QUOTED},
    {12122, "XENOY X5100", MTE, 0, 2, 300, 6.7e-5, 0.1, Source::QUOTED},
    // The unfilled X4830 and X4870HH are given the density (1.27 and 1.34
    // g/cm3) and stiffness (3.4 and 4.6 GPa) of filled grades.
    {12119, "XENOY X4830", RHO, 0, -1, 293, 1.21, 0.02, Source::QUOTED},
    {12119, "XENOY X4830", E, 0, 0, 293.15, 2.1, 0.1, Source::STATED},
    {12121, "XENOY X4870HH", RHO, 0, -1, 293, 1.21, 0.02, Source::QUOTED},
    {12121, "XENOY X4870HH", E, 0, 0, 293.15, 2.1, 0.1, Source::STATED},
    // X5330WX and X5600WX are stiffer than the blends' 1.9-2.3 GPa, at
    // 2.55 and 2.48 GPa; the unfilled X5630P is given the density (1.35
    // g/cm3) and stiffness (4.15 GPa) of a filled grade.
    {12124, "XENOY X5330WX", E, 0, 0, 293.15, 2.1, 0.1, Source::STATED},
    {12125, "XENOY X5600WX", FM, 0, 0, 293.15, 2.1, 0.1, Source::STATED},
    {12126, "XENOY X5630P", RHO, 0, -1, 293, 1.21, 0.02, Source::QUOTED},
    {12126, "XENOY X5630P", E, 0, 0, 293.15, 2.1, 0.1, Source::STATED},
    // HX6600HP yields at 43 MPa, below the blends' 55.
    {12109, "XENOY HX6600HP", YS, 0, 0, 293.15, 55, 0.1, Source::STATED},
    // The glass-filled PC/PBT grades are denser and stiffer than
    // glass-filled polycarbonate's 1.25-1.43 g/cm3 and 3.5-8 GPa: HTX575
    // with 30 % fibre 1.54 g/cm3 and 10 GPa, HTX975 with 35 % 1.62 and 10.5.
    {12106, "XENOY HTX575", RHO, 0, -1, 293, 1.34, 0.07, Source::QUOTED},
    {12106, "XENOY HTX575", E, 0, 0, 293.15, 7.5, 0.08, Source::STATED},
    {12107, "XENOY HTX975", RHO, 0, -1, 293, 1.34, 0.07, Source::QUOTED},
    {12107, "XENOY HTX975", E, 0, 0, 293.15, 7.5, 0.08, Source::STATED},
};

// The closing records of zDefinePolycarbonatesP147: XENOY XL1562, the
// printing filament and Zelux polycarbonate.
const Case CLOSING_CASES[] = {
    {12129, "XENOY XL1562", RHO, 0, -1, 293, 1.21, 0.02},
    {12129, "XENOY XL1562", RHO, 0, -1, 353.16, 1.20, 0.02},
    {12129, "XENOY XL1562", E, 0, 0, 293.15, 2.1, 0.1},
    {12129, "XENOY XL1562", FM, 0, 0, 293.15, 2.1, 0.1},
    {12129, "XENOY XL1562", DK, 0, 0, 1000, 2.95, 0.05},
    {15591, "UltiMaker PC White 1642", RHO, 0, 0, 293, 1.20, 0.01},
    {15591, "UltiMaker PC White 1642", RHO, 0, 0, 373.16, 1.18, 0.015},
    {15591, "UltiMaker PC White 1642", E, 0, 0, 293.15, 2.35, 0.05},
    {15591, "UltiMaker PC White 1642", CP, 0, 0, 293.15, 0.29, 0.05},
    {15591, "UltiMaker PC White 1642", MTE, 0, 0, 300, 6.7e-5, 0.1},
    {1793, "Zelux polycarbonate", RHO, 0, -1, 293.15, 1.20, 0.01},
    {12129, "XENOY XL1562", MTE, 0, 2, 300, 6.7e-5, 0.1, Source::QUOTED},
    // The printed filament conducts 0.256 W/m-K, above polycarbonate's
    // 0.19-0.20, in the article's hot-disk measurement.
    {15591, "UltiMaker PC White 1642", K, 0, 0, 293.15, 0.00195, 0.07, Source::STATED},
};

}  // namespace

TEST(PolycarbonatesP142_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(61, xenoyHandbook().expectAgreeingUnsourced(CASES));
}

TEST(PolycarbonatesP142_HandbookValues, DeviationsAreTheSourcesOwn) { xenoyHandbook().expectSourcesOwnOf(CASES); }

TEST(PolycarbonatesP142_HandbookValues, ClosingRecordsAgree) {
  EXPECT_EQ(11, xenoyHandbook().expectAgreeingUnsourced(CLOSING_CASES));
  xenoyHandbook().expectSourcesOwnOf(CLOSING_CASES);
}

// Every curve of the line stays positive over its range; the density falls
// with temperature, dL/L rises, the mean and instantaneous coefficients
// keep to their range either way, the dissipation factor rises with
// frequency and the permittivity does not rise (but XENOY XL1562's, which
// its data sheet gives as 2.8 at 50 Hz and 2.9 at 1 MHz); the emissivity
// of Zelux falls with temperature.
TEST(PolycarbonatesP142_HandbookValues, CurvesArePositiveAndRunTheRightWay) {
  PolycarbonatesTest::expectXenoyCurvesFollow(
      {{RHO, -1}, {DLL, 1}, {MTE, 0}, {CTE, 0}, {DK, -1, {12129}}, {DF, 1}, {PC::HEMI_TOTAL_EMISSIVITY, -1}});
}
