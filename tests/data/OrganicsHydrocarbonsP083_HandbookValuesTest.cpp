// The iodo-, bromo- and chloro-compound class
// (zDefineOrganicsHydrocarbonsP083) against well-established values: the
// iodomethanes' and iodoethane's ideal gas at room temperature and warmer,
// the room-temperature densities, the liquids' conductivities and surface
// tensions, the bromochloromethanes' vapour pressures at room temperature
// and at the boiling point, the chloroanilines' densities and
// 2-chloroaniline's refractive index; CFC-11's saturated and compressed
// liquid, vapour, ideal gas and vapour pressure; the sources' own deviations
// (diiodomethane's vapour pressure at its boiling point and its surface
// tension, epichlorohydrin's approximate density); and every supplied set
// of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP083_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p083::handbook;
namespace p083 = OrganicsHydrocarbonsTest::p083;

constexpr const char* CI4 = "CC(CI4)CC (tetraiodomethane)";
constexpr const char* CH2I2 = "CC(CH2I2)CC (diiodomethane)";
constexpr const char* CHI3 = "CC(CHI3)CC (triiodomethane)";
constexpr const char* CH3I = "CC(CH3I)CC (iodomethane)";
constexpr const char* C2H5I = "CC(C2H5I)CC (iodoethane)";
constexpr const char* C3H7I_1 = "CC(C3H7I)CC (1-iodopropane)";
constexpr const char* C3H7I_2 = "CC(C3H7I)CC (2-iodopropane)";
constexpr const char* C4H9I = "CC(C4H9I)CC (1-iodobutane)";
constexpr const char* C6H5I = "CC(C6H5I)CC (iodobenzene)";
constexpr const char* C6H13I = "CC(C6H13I)CC (1-iodohexane)";
constexpr const char* CBRCL3 = "CC(CBrCl3)CC (trichlorobromomethane)";
constexpr const char* CH2BRCL = "CC(CH2BrCl)CC (bromochloromethane)";
constexpr const char* ECH = "CC(C3H5ClO)CC (epichlorohydrin)";
constexpr const char* CA2 = "CC(C6H6ClN)CC (2-chloroaniline)";
constexpr const char* CA3 = "CC(C6H6ClN)CC (3-chloroaniline)";
constexpr const char* CFC11 = "CC(CCl3F)CC (CFC-11)";
constexpr double CAL = 4.184;
constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;

const Case CASES[] = {
    // The ideal gas: CI4 95.9 J/(mol-K) at 25 C and 106 at 800 K; CH2I2
    // 57.7 at 25 C and 72 at 500 K; CHI3 75 at 25 C; CH3I 44.1 at 25 C and
    // 57 at 500 K; C2H5I 66.9 at 25 C and 95 at 500 K.
    {p083::CI4, CI4, HC, 2, -1, 298.15, 95.9 / CAL, 0.02},
    {p083::CI4, CI4, HC, 2, -1, 800, 106.0 / CAL, 0.03},
    {p083::CH2I2, CH2I2, HC, 2, -1, 298.15, 57.7 / CAL, 0.02},
    {p083::CH2I2, CH2I2, HC, 2, -1, 500, 72.0 / CAL, 0.04},
    {p083::CHI3, CHI3, HC, 2, -1, 298.15, 75.0 / CAL, 0.04},
    {p083::CH3I, CH3I, HC, 2, -1, 298.15, 44.1 / CAL, 0.02},
    {p083::CH3I, CH3I, HC, 2, -1, 500, 57.0 / CAL, 0.05},
    {p083::CH3I, CH3I, CP, 2, -1, 298.15, 44.1 / CAL / 141.94, 0.02},
    {p083::C2H5I, C2H5I, HC, 2, -1, 298.15, 66.9 / CAL, 0.03},
    {p083::C2H5I, C2H5I, HC, 2, -1, 500, 95.0 / CAL, 0.05},
    // The liquids at 20 C: CI4 4.32 g/cm^3 (solid), CH2I2 3.325, CHI3 4.01,
    // CH3I 2.28, C2H5I 1.94, 1-iodopropane 1.747, 2-iodopropane 1.70,
    // 1-iodobutane 1.617, iodobenzene 1.823, 1-iodohexane 1.437, CBrCl3
    // 2.01; the chloroanilines 1.213 and 1.216.
    {p083::CI4, CI4, RHO, 0, -1, 293.15, 4.32, 0.01},
    {p083::CH2I2, CH2I2, RHO, 1, -1, 293.15, 3.325, 0.01},
    {p083::CHI3, CHI3, RHO, 1, -1, 293.15, 4.01, 0.01},
    {p083::CH3I, CH3I, RHO, 1, -1, 293.15, 2.28, 0.01},
    {p083::C2H5I, C2H5I, RHO, 1, -1, 293.15, 1.94, 0.01},
    {p083::C3H7I_1, C3H7I_1, RHO, 1, -1, 293.15, 1.747, 0.01},
    {p083::C3H7I_2, C3H7I_2, RHO, 1, -1, 293.15, 1.70, 0.01},
    {p083::C4H9I, C4H9I, RHO, 1, -1, 293.15, 1.617, 0.01},
    {p083::C6H5I, C6H5I, RHO, 1, -1, 293.15, 1.823, 0.01},
    {p083::C6H13I, C6H13I, RHO, 1, -1, 293.15, 1.437, 0.01},
    {p083::CBRCL3, CBRCL3, RHO, 1, -1, 293.15, 2.01, 0.01},
    {p083::CHLOROANILINE_2, CA2, RHO, 1, -1, 293.15, 1.213, 0.01},
    {p083::CHLOROANILINE_3, CA3, RHO, 1, -1, 293.15, 1.216, 0.01},
    // The conductivities at 25 C: CH2I2 0.098 W/(m-K), C2H5I 0.090,
    // 1-iodopropane 0.087, 2-iodopropane 0.085, iodobenzene 0.101,
    // epichlorohydrin 0.131; iodobenzene 0.089 at 100 C.
    {p083::CH2I2, CH2I2, K, 1, -1, 298.15, 0.98e-3, 0.08},
    {p083::C2H5I, C2H5I, K, 1, -1, 298.15, 0.90e-3, 0.08},
    {p083::C3H7I_1, C3H7I_1, K, 1, -1, 298.15, 0.87e-3, 0.08},
    {p083::C3H7I_2, C3H7I_2, K, 1, -1, 298.15, 0.85e-3, 0.08},
    {p083::C6H5I, C6H5I, K, 1, -1, 298.15, 1.01e-3, 0.08},
    {p083::C6H5I, C6H5I, K, 1, -1, 373.15, 0.89e-3, 0.08},
    {p083::ECH, ECH, K, 1, -1, 298.15, 1.31e-3, 0.08},
    // The surface tensions at 20 C: CH3I 30.3 mN/m, C2H5I 29.2,
    // 1-iodopropane 29.3, 2-iodopropane 27.7, 1-iodobutane 29.1, iodobenzene
    // 39.7 and 30.8 at 100 C, 1-iodohexane 29.6, epichlorohydrin 36.7.
    {p083::CH3I, CH3I, ST, 1, -1, 293.15, 30.3e-3, 0.05},
    {p083::C2H5I, C2H5I, ST, 1, -1, 293.15, 29.2e-3, 0.05},
    {p083::C3H7I_1, C3H7I_1, ST, 1, -1, 293.15, 29.3e-3, 0.05},
    {p083::C3H7I_2, C3H7I_2, ST, 1, -1, 293.15, 27.7e-3, 0.05},
    {p083::C4H9I, C4H9I, ST, 1, -1, 293.15, 29.1e-3, 0.05},
    {p083::C6H5I, C6H5I, ST, 1, -1, 293.15, 39.7e-3, 0.05},
    {p083::C6H5I, C6H5I, ST, 1, -1, 373.15, 30.8e-3, 0.06},
    {p083::C6H13I, C6H13I, ST, 1, -1, 293.15, 29.6e-3, 0.05},
    {p083::ECH, ECH, ST, 1, -1, 293.15, 36.7e-3, 0.05},
    // The vapour pressures: CBrCl3 39 mm Hg at 25 C and one atmosphere at
    // 104.7 C; CH2BrCl 117 mm Hg at 20 C and one atmosphere at 68 C;
    {p083::CBRCL3, CBRCL3, VP, 1, -1, 298.15, 39.0, 0.08},
    {p083::CBRCL3, CBRCL3, VP, 1, -1, 377.85, 760, 0.03},
    {p083::CH2BRCL, CH2BRCL, VP, 1, -1, 293.15, 117, 0.05},
    {p083::CH2BRCL, CH2BRCL, VP, 1, -1, 341.15, 760, 0.03},
    // 2-Chloroaniline's refractive index 1.5895 at 20 C, 1.585 at 30 C.
    {p083::CHLOROANILINE_2, CA2, RI, 1, -1, 303.15, 1.585, 0.005},
    // CFC-11: the saturated liquid's 1.476 g/cm^3 at 25 C and 1.39 at
    // 60 C, its specific heat 0.870 J/(g-K) at 25 C, its thermal
    // diffusivity 6.8e-4 cm^2/s at 25 C (0.087 W/(m-K) over the density
    // and specific heat); the liquid's conductivity 0.087 W/(m-K) at 25 C
    // and 0.077 at 60 C, its viscosity 0.415 mPa-s at 25 C; the vapour's
    // conductivity 0.0079 W/(m-K) at 25 C; the ideal gas's 78.07
    // J/(mol-K) at 25 C and 93.0 at 500 K; the vapour pressure 89.0 kPa
    // at 20 C and 40.2 kPa at 0 C.
    {p083::CFC_11, CFC11, RHO, 2, -1, 298.15, 1.476, 0.01},
    {p083::CFC_11, CFC11, RHO, 2, -1, 333.15, 1.39, 0.02},
    {p083::CFC_11, CFC11, CP, 2, -1, 298.15, 0.870 / CAL, 0.03},
    {p083::CFC_11, CFC11, DefinePropNames::THERMAL_DIFFUSIVITY, 2, -1, 298.15, 6.8e-4, 0.05},
    {p083::CFC_11, CFC11, K, 1, 0, 298.15, 0.87e-3, 0.05},
    {p083::CFC_11, CFC11, K, 1, 0, 333.15, 0.77e-3, 0.05},
    {p083::CFC_11, CFC11, VIS, 1, 0, 298.15, 0.415e-3, 0.06},
    {p083::CFC_11, CFC11, K, 4, 0, 298.15, 0.79e-4, 0.05},
    {p083::CFC_11, CFC11, HC, 3, -1, 298.15, 78.07 / CAL, 0.01},
    {p083::CFC_11, CFC11, HC, 3, -1, 500, 93.0 / CAL, 0.03},
    {p083::CFC_11, CFC11, VP, 1, -1, 293.15, 89.0 * 7.50062, 0.02},
    {p083::CFC_11, CFC11, VP, 1, -1, 273.15, 40.2 * 7.50062, 0.03},
    // The sources' own: CFC-11's 1981 surface tension gives 16.4 mN/m at
    // 25 C, 9 % under the handbook's 18.0 (its saturated liquid's dL/L,
    // up to 2.4e-4 off its density at 253 K, is checked with the
    // expansion);
    {p083::CFC_11, CFC11, ST, 2, -1, 298.15, 18.0e-3, 0.05, Q},
    // diiodomethane's vapour pressure reaches 598 mm Hg
    // at its 455 K boiling point, its surface tension is 67 mN/m at 20 C
    // (the handbook's 50.8); epichlorohydrin's density 1.5 g/cm^3 is an
    // approximate value (the handbook's 1.18); bromochloromethane's CAMEO
    // density 1.93 g/cm^3 is 3 % under the handbook's 1.991.
    {p083::CH2I2, CH2I2, VP, 1, -1, 455, 760, 0.05, Q},
    {p083::CH2I2, CH2I2, ST, 1, -1, 293.15, 50.8e-3, 0.05, Q},
    {p083::ECH, ECH, RHO, 1, -1, 293.15, 1.18, 0.05, S},
    {p083::CH2BRCL, CH2BRCL, RHO, 1, -1, 293.15, 1.991, 0.02, S},
};

}  // namespace

TEST(OrganicsHydrocarbonsP083_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(56, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP083_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

TEST(OrganicsHydrocarbonsP083_HandbookValues, SuppliedSetsRunTheHandbookWay) { p083::expectSuppliedTrends(); }
