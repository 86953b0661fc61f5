// The calcium, palladium and zirconium glasses and the glass-forming melts
// against well-established values for metallic glasses: room-temperature
// elastic constants, the conductivity and specific heat of a glass below
// its transition, melt densities, heat capacities and resistivities, and
// the emissivity of zirconium alloys.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/MetallicGlassesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int HC = DefinePropNames::HEAT_CAPACITY;
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int EPS = DefinePropNames::HEMI_TOTAL_EMISSIVITY;

const HandbookCheck::Family& glasses() {
  static const HandbookCheck::Family f(MetallicGlassesTest::classNames(0, 0), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// 3R per mole of atoms, in cal/mol-K, and per gram of a glass of mean atomic
// weight mw.
constexpr double DULONG_PETIT = 3 * 8.314 / 4.184;
constexpr double perGram(double mw) { return DULONG_PETIT / mw; }

const char* const CA65 = "CC(Ca0.65Mg0.15Zn0.2)CC";
const char* const CA55 = "CC(Ca0.55Mg0.18Zn0.11Cu0.16)CC";
const char* const PD_NI = "CC(Pd0.4Ni0.4P0.2)CC";
const char* const PD_CU = "CC(Pd0.4Ni0.1Cu0.3P0.2)CC";
const char* const ZR_CU_AL = "CC(Zr50Cu40Al10)CC";
const char* const ZR_NI_AL = "CC(Zr0.5Cu0.3Ni0.1Al0.1)CC";
const char* const VIT105 = "CC(Zr0.525Cu0.179Ni0.146Al0.1Ti0.05)CC";
const char* const ZR_AG = "CC(Zr50Cu40Ag10)CC";
const char* const ZR_NI = "CC(Zr64Ni36)CC";
const char* const ZR65 = "CC(Zr0.65Cu0.075Ni0.1Al0.075)CC";
const char* const VIT106 = "CC(Zr0.57Cu0.154Ni0.126Al0.1Nb0.05)CC";
const char* const ZR60 = "CC(Zr0.6Cu0.18Al0.1Ni0.09Co0.03)CC";

const Case CASES[] = {
    // Calcium glasses are the softest bulk glasses: E 20 to 30 GPa, v 0.30.
    {9394, CA65, E, 0, -1, 293, 25.0, 0.15},
    {9395, CA55, E, 0, -1, 293, 25.0, 0.15},
    {9395, CA55, NU, 0, -1, 293, 0.30, 0.05},
    // Zirconium-copper based glasses: E near 90 GPa, G near 33 GPa, v 0.36 to
    // 0.37; a few per cent stiffer at 0 K.
    {9387, ZR_CU_AL, E, 0, -1, 293, 90.0, 0.06},
    {9387, ZR_CU_AL, G, 0, -1, 293, 33.0, 0.08},
    {9386, ZR_NI_AL, NU, 0, -1, 293, 0.365, 0.03},
    {9388, VIT105, E, 0, -1, 293, 92.0, 0.05},
    {9388, VIT105, E, 0, -1, 0, 96.0, 0.05},
    {9342, ZR_AG, E, 0, -1, 293, 90.0, 0.06},
    {9342, ZR_AG, NU, 0, -1, 293, 0.37, 0.04},
    // A palladium glass below its transition: about 5 to 6 W/m-K, Cp near 3R.
    {1546, PD_NI, K, 0, -1, 293, 0.055, 0.2},
    {1546, PD_NI, CP, 0, -1, 293, perGram(72.24), 0.05},
    {1548, PD_CU, CP, 0, -1, 350, perGram(73.70), 0.05},
    // Glass-forming melts: a Pd-Ni-P melt some tens of mPa-s a little above
    // its liquidus; the Ni-Nb eutectic melt about 8.2 g/cm3.
    {1546, PD_NI, VIS, 1, -1, 1100, 0.04, 0.5},
    {1544, "CC(Ni0.595Nb0.405)CC", RHO, 1, -1, 1448, 8.2, 0.04},
    // Zirconium-based melts: about 4.4 to 4.6 R per mole of atoms, the
    // crystallised alloy near 3.2 R below the liquidus.
    {18598, ZR65, HC, 1, -1, 1100, 4.5 * 8.314 / 4.184, 0.06},
    {17364, ZR60, HC, 1, -1, 1128, 4.5 * 8.314 / 4.184, 0.06},
    {18597, VIT106, HC, 0, -1, 1050, 3.7 * 8.314 / 4.184, 0.06},
    {18598, ZR65, HC, 0, 0, 400, DULONG_PETIT, 0.05},
    // Resistivity of zirconium-based alloys: crystalline about 1 uohm-m,
    // the melt about 1.5 uohm-m.
    {18599, ZR_NI, RES, 0, -1, 800, 1.1e-6, 0.15},
    {18599, ZR_NI, RES, 1, -1, 1300, 1.5e-6, 0.15},
    {18598, ZR65, RES, 1, -1, 1138, 1.5e-6, 0.15},
    // Total hemispherical emissivity of a zirconium alloy's clean surface
    // near its melting point: about 0.3.
    {18599, ZR_NI, EPS, 0, -1, 1300, 0.3, 0.15},
    {17364, ZR60, EPS, 1, -1, 1160, 0.3, 0.15},
};

}  // namespace

TEST(MetallicGlassesP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (glasses().expectAgrees(c)) ++checked;
  EXPECT_EQ(24, checked);
}

// A glass softens as it warms, more steeply past its transition; its
// Poisson's ratio rises; below the melts (1000 K) the heat capacity of a
// glass or a crystal only rises; a melt grows more fluid; nothing supplied
// goes below zero.
TEST(MetallicGlassesP00_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  glasses().expectNonNegative({E, G, NU, B, K, CP, HC, RES, VIS, EPS, RHO});
  for (int p : {E, G, B, RHO, VIS}) glasses().expectTrend(p, -1, 1e-4, 2000);
  glasses().expectTrend(NU, +1, 1e-4, 2000);
  for (int p : {HC, CP}) glasses().expectTrend(p, +1, 1e-4, 1000);
}
