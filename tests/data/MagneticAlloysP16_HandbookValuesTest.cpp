// The chrome-core grades and the solenoid stainless steels of
// zDefineMagneticAlloysP16 against well-established values of 8 %, 12 %
// and 17-18 % chromium ferritic steels, the single values the source states
// apart from them, and every curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& grades() { return MagneticAlloysTest::handbookRun(16); }

// Ferritic chromium steels: 8 % Cr about 7.77 g/cm3 and 0.49 uohm-m; 12 % Cr
// (type 410 class) 7.72 g/cm3, 0.57 uohm-m, 10.3e-6 1/K near room
// temperature and 0.44 J/g-K; 17 % Cr with 1.25 % Si (430FR) 7.70 g/cm3 and
// 0.76 uohm-m; 18 % Cr, 2 % Mo (type 444 class) 7.70 g/cm3 and 10.0e-6 1/K;
// moduli near 200 GPa (dynamic 215); annealed bar 1.5-1.6 T at 8 kA/m with
// 12-13 % Cr, about 1.3 T with 17 % Cr.
const std::vector<Case> AGREE = {
    {1653, "Carpenter Stainless Type 430FR solenoid quality", RHO, 0, -1, 293, 7.70, 0.01},
    {1653, "Carpenter Stainless Type 430FR solenoid quality", RES, 0, -1, 293.15, 7.6e-7, 0.05},
    {1653, "Carpenter Stainless Type 430FR solenoid quality", K, 0, 0, 373.15, 0.23, 0.08},
    {1653, "Carpenter Stainless Type 430FR solenoid quality", E, 0, -1, 293.15, 215, 0.03},
    {1653, "Carpenter Stainless Type 430FR solenoid quality", BH, 0, 0, 8000, 1.32, 0.04},
    {1654, "Chrome core 8", RHO, 0, -1, 293, 7.77, 0.01},
    {1654, "Chrome core 8", RES, 0, -1, 293.15, 4.9e-7, 0.1},
    {1654, "Chrome core 8", MTE, 0, -1, 373.15, 11.2e-6, 0.1},
    {1654, "Chrome core 8", E, 0, -1, 293.15, 200, 0.05},
    {1655, "Chrome core 8-FM", BH, 0, 0, 7344, 1.62, 0.04},
    {1656, "Chrome core 12", RHO, 0, -1, 293, 7.72, 0.01},
    {1656, "Chrome core 12", RES, 0, -1, 293.15, 5.7e-7, 0.1},
    {1656, "Chrome core 12", MTE, 0, -1, 373.15, 10.3e-6, 0.1},
    {1656, "Chrome core 12", CP, 0, -1, 293.15, 0.44 / 4.184, 0.05},
    {1657, "Chrome core 12-FM", BH, 0, 0, 7960, 1.6, 0.04},
    {1658, "Chrome core 13-FM", RHO, 0, -1, 293, 7.62, 0.01},
    {1658, "Chrome core 13-FM", MTE, 0, -1, 373.15, 10.5e-6, 0.1},
    {1658, "Chrome core 13-FM", BH, 0, 0, 15900, 1.62, 0.04},
    {11731, "Chrome core 13-XP", BH, 0, 0, 7920, 1.5, 0.04},
    {3109, "Chrome Core 18-FM Solenoid Quality Stainless", RHO, 0, -1, 293, 7.70, 0.01},
    {3109, "Chrome Core 18-FM Solenoid Quality Stainless", MTE, 0, -1, 373.15, 10.2e-6, 0.05},
    {3109, "Chrome Core 18-FM Solenoid Quality Stainless", CP, 0, -1, 293.15, 0.46 / 4.184, 0.03},
};

TEST(MagneticAlloysP16_HandbookValues, ChromiumSteelValuesAgree) {
  EXPECT_EQ(22, SoldersTest::expectAllAgree(grades(), AGREE));
}

// The source's own single values: a low specific heat of the 8 % grades
// (0.415 J/g-K against about 0.45) and a low modulus of the 13 % grades.
const std::vector<Case> STATED = {
    {1654, "Chrome core 8", CP, 0, -1, 293.15, 0.45 / 4.184, 0.05, S},
    {1658, "Chrome core 13-FM", E, 0, -1, 293.15, 200, 0.05, S},
    {11731, "Chrome core 13-XP", E, 0, -1, 293.15, 200, 0.05, S},
};

TEST(MagneticAlloysP16_HandbookValues, TheSourcesOwnValuesDeviate) {
  for (const Case& c : STATED) grades().expectSourcesOwn(c);
}

// Every curve is sampled: the magnetisation curves, their H-B curves, the
// expansion, the melt emissivity and Poisson's ratio rise; density and the
// moduli fall; specific heat, conductivity and diffusivity turn at the
// Curie point and the permeabilities, stored as their B-H curves, are
// sampled for their sign.
TEST(MagneticAlloysP16_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{BH, 1},  {HB, 1},   {MU, 0},
                                        {MUR, 0}, {DLL, 1},  {CTE, 1},
                                        {MTE, 1}, {RHO, -1}, {DefinePropNames::NORMAL_TOTAL_EMISSIVITY, 1},
                                        {CP, 0},  {K, 0},    {DIF, 0},
                                        {E, -1},  {G, -1},   {NU, 1},
                                        {B, -1}};
  EXPECT_EQ(67, SoldersTest::expectEveryCurveRuns(grades().materials(), grades().size(), direction));
}

}  // namespace
