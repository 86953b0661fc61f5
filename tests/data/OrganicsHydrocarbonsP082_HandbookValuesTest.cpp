// The fluorinated refrigerant class (zDefineOrganicsHydrocarbonsP082)
// against well-established values: HFC-143a's saturated liquid density,
// viscosity and surface tension, vapour pressure, gas conductivity and
// viscosity and ideal-gas heat capacity at room temperature and warmer;
// HFC-152a's the same and its liquid isobars, its diffusivity and surface
// tension; HFC-161's liquid density, vapour pressure, surface tension and
// ideal gas; HFC-227ea's saturated liquid and vapour and its gas; the
// hexafluoropropanes' vapour pressure, ideal gas and gas; HFC-245ca's
// saturated liquid and vapour, ideal gas and gas; HFC-1234yf's and
// HFO-1234ze(E)'s saturated liquid and vapour and surface tension;
// HFO-1336mzz-Z's liquid density, heat and conductivity; fluorobenzene's
// liquid density, conductivity and surface tension; the data sheet's own low vapour pressures; and every supplied
// set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP082_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p082::handbook;
namespace p082 = OrganicsHydrocarbonsTest::p082;

constexpr const char* R143A = "CC(C2H3F3)CC (HFC-143a)";
constexpr const char* R152A = "CC(C2H4F2)CC (HFC-152a)";
constexpr const char* R161 = "CC(C2H5F)CC (HFC-161)";
constexpr const char* R227EA = "CC(C3HF7)CC (HFC-227ea)";
constexpr const char* R236A = "CC(C3H2F6)CC (HFC-236a)";
constexpr const char* R236EA = "CC(C3H2F6)CC (HFC-236ea)";
constexpr const char* R236FA = "CC(C3H2F6)CC (HFC-236fa)";
constexpr const char* R245CA = "CC(C3H3F5)CC (HFC-245ca)";
constexpr const char* R1234YF = "CC(C3H2F4)CC (HFC-1234yf)";
constexpr const char* R1234ZEE = "CC(C3H2F4)CC (HFO-1234ze(E))";
constexpr const char* R1336MZZZ = "CC(C4H2F6)CC (HFO-1336mzz-Z)";
constexpr const char* C6H5F = "CC(C6H5F)CC (fluorobenzene)";

const Case CASES[] = {
    // HFC-143a: the saturated liquid 0.928 g/cm^3 at 25 C and 0.730 at 60
    // C; 1.262 MPa (9466 mm Hg) at 25 C and 2.88 MPa at 60 C; 0.123
    // mPa-s at 25 C and 0.093 at 50 C; 4.4 mN/m at 25 C and 10.2 at -20 C.
    {3420, R143A, RHO, 2, -1, 298.15, 0.928, 0.01},
    {3420, R143A, RHO, 2, -1, 333.15, 0.730, 0.02},
    {3420, R143A, VP, 1, -1, 298.15, 9466, 0.02},
    {3420, R143A, VP, 1, -1, 333.15, 2.88 / 0.101325 * 760, 0.03},
    {3420, R143A, VIS, 1, -1, 298.15, 0.123e-3, 0.06},
    {3420, R143A, VIS, 1, -1, 323.15, 0.093e-3, 0.08},
    {3420, R143A, ST, 2, -1, 298.15, 4.4e-3, 0.08},
    {3420, R143A, ST, 2, -1, 253.15, 10.2e-3, 0.08},
    // The gas at one atmosphere 13.0 mW/(m-K) at 300 K and 16.5 at 353 K,
    // rising toward 20 mW/(m-K) at 1.9 MPa and 80 C; the saturated vapour
    // 12.6 uPa-s at 25 C.
    {3420, R143A, K, 2, 0, 300, 1.30e-4, 0.05},
    {3420, R143A, K, 2, 0, 353.15, 1.65e-4, 0.05},
    {3420, R143A, K, 2, 9, 353.15, 2.0e-4, 0.08},
    {3420, R143A, VIS, 2, -1, 298.15, 12.6e-6, 0.12},
    // The ideal gas 78.2 J/(mol-K) at 25 C and 106.5 at 500 K; 0.930
    // J/(g-K) at 25 C.
    {3420, R143A, HC, 2, -1, 298.15, 78.2 / 4.184, 0.02},
    {3420, R143A, HC, 2, -1, 500, 106.5 / 4.184, 0.03},
    {3420, R143A, CP, 2, -1, 298.15, 0.930 / 4.184, 0.02},
    // HFC-152a: the saturated liquid 0.899 g/cm^3 at 25 C and 0.960 at 0
    // C; 0.596 MPa (4471 mm Hg) at 25 C and 1.177 MPa at 50 C; the liquid
    // at 2.5 MPa 0.168 mPa-s and at 2 MPa 0.100 W/(m-K) at 25 C, 0.090
    // W/(m-K) at 50 C; the saturated liquid 0.171 mPa-s, 9.9 mN/m and 6.1e-8
    // m^2/s at 25 C.
    {3421, R152A, RHO, 2, -1, 298.15, 0.899, 0.005},
    {3421, R152A, RHO, 2, -1, 273.15, 0.960, 0.01},
    // The data sheet's quoted vapour pressure runs 15 % low at 25 C and 8 %
    // at 50 C: its own.
    {3421, R152A, VP, 1, -1, 298.15, 4471, 0.02, Q},
    {3421, R152A, VP, 1, -1, 323.15, 1.177 / 0.101325 * 760, 0.02, Q},
    {3421, R152A, VIS, 1, 0, 298.15, 0.168e-3, 0.05},
    {3421, R152A, K, 1, 0, 298.15, 1.00e-3, 0.04},
    {3421, R152A, K, 1, 0, 323.15, 0.90e-3, 0.05},
    {3421, R152A, VIS, 2, -1, 298.15, 0.171e-3, 0.06},
    {3421, R152A, ST, 1, -1, 298.15, 9.9e-3, 0.06},
    {3421, R152A, DIF, 2, -1, 298.15, 6.1e-4, 0.05},
    // The gas 14.0 mW/(m-K) at 300 K and 21.7 at 400 K, 10.1 uPa-s at 300
    // K; the ideal gas 68.5 J/(mol-K) at 25 C and 95.5 at 500 K.
    {3421, R152A, K, 2, -1, 300, 1.40e-4, 0.04},
    {3421, R152A, K, 2, -1, 400, 2.17e-4, 0.04},
    {3421, R152A, VIS, 3, -1, 300, 10.1e-6, 0.06},
    {3421, R152A, HC, 2, -1, 298.15, 68.5 / 4.184, 0.02},
    {3421, R152A, HC, 2, -1, 500, 95.5 / 4.184, 0.03},
    // HFC-161: the liquid 0.712 g/cm^3 at 25 C, 0.92 MPa at 25 C, 9.0 mN/m
    // at 25 C; the ideal gas 58.6 J/(mol-K) at 25 C and 86.6 at 500 K.
    {3429, R161, RHO, 1, -1, 298.15, 0.712, 0.01},
    {3429, R161, VP, 1, -1, 298.15, 0.92 / 0.101325 * 760, 0.03},
    {3429, R161, ST, 1, -1, 298.15, 9.0e-3, 0.06},
    {3429, R161, HC, 2, -1, 298.15, 58.6 / 4.184, 0.03},
    {3429, R161, HC, 2, -1, 500, 86.6 / 4.184, 0.03},
    // HFC-227ea: the saturated liquid 1.388 g/cm^3 and 0.245 mPa-s at 25 C,
    // its vapour 0.036 g/cm^3 at 25 C; 1.15 g/cm^3 at 75 C; the gas 12.6
    // mW/(m-K) at 300 K.
    {17856, R227EA, RHO, 1, -1, 298.15, 1.388, 0.01},
    {17856, R227EA, RHO, 1, -1, 348.15, 1.15, 0.02},
    {17856, R227EA, VIS, 1, -1, 298.15, 0.245e-3, 0.06},
    {17856, R227EA, RHO, 2, -1, 298.15, 0.036, 0.06},
    {17856, R227EA, K, 2, -1, 300, 1.26e-4, 0.10},
    // The hexafluoropropanes: 0.272 MPa at 25 C (HFC-236a's vapour
    // pressure, that of the 1,1,1,3,3,3 isomer); the ideal gas near 126
    // J/(mol-K) (HFC-236ea) and 120 (HFC-236fa) at 25 C; the gas 11.6 and
    // 12.5 mW/(m-K) at 300 K.
    {3430, R236A, VP, 1, -1, 298.15, 0.272 / 0.101325 * 760, 0.04},
    {17265, R236EA, HC, 3, -1, 298.15, 126.0 / 4.184, 0.04},
    {17266, R236FA, HC, 3, -1, 298.15, 120.5 / 4.184, 0.03},
    {17265, R236EA, K, 2, -1, 300, 1.16e-4, 0.05},
    {17266, R236FA, K, 2, -1, 300, 1.25e-4, 0.05},
    // HFC-245ca: the saturated liquid 1.385 g/cm^3 and 0.40 mPa-s at 25 C,
    // one atmosphere near 25 C; the ideal gas 100 J/(mol-K) at 311 K; the
    // gas 11.6 mW/(m-K) at 300 K.
    {17267, R245CA, RHO, 1, -1, 298.15, 1.385, 0.01},
    {17267, R245CA, VIS, 1, -1, 298.15, 0.40e-3, 0.06},
    {17267, R245CA, RHO, 2, -1, 298.15, 5.6e-3, 0.06},
    {17267, R245CA, HC, 3, -1, 311, 100.0 / 4.184, 0.03},
    {17267, R245CA, K, 2, -1, 300, 1.16e-4, 0.06},
    // HFC-1234yf: the saturated liquid 1.092 g/cm^3, 0.155 mPa-s and 6.6
    // mN/m at 25 C, its vapour 0.0379 g/cm^3 at 25 C.
    {17849, R1234YF, RHO, 1, -1, 298.15, 1.092, 0.01},
    {17849, R1234YF, RHO, 2, -1, 298.15, 0.0379, 0.07},
    {17849, R1234YF, VIS, 1, -1, 298.15, 0.155e-3, 0.06},
    {17849, R1234YF, ST, 1, -1, 298.15, 6.6e-3, 0.08},
    // HFO-1234ze(E): the saturated liquid 1.163 g/cm^3, 0.197 mPa-s and 8.9
    // mN/m at 25 C and 1.040 g/cm^3 at 60 C, its vapour 0.0263 g/cm^3 at 25 C.
    {17850, R1234ZEE, RHO, 1, -1, 298.15, 1.163, 0.01},
    {17850, R1234ZEE, RHO, 1, -1, 333.15, 1.040, 0.02},
    {17850, R1234ZEE, RHO, 2, -1, 298.15, 0.0263, 0.07},
    {17850, R1234ZEE, VIS, 1, -1, 298.15, 0.197e-3, 0.06},
    {17850, R1234ZEE, ST, 1, -1, 298.15, 8.9e-3, 0.05},
    // HFO-1336mzz-Z: the liquid 1.356 g/cm^3, 1.17 J/(g-K) and 0.075
    // W/(m-K) at 25 C.
    {17989, R1336MZZZ, RHO, 1, -1, 298.15, 1.356, 0.01},
    {17989, R1336MZZZ, HC, 1, -1, 298.15, 1.17 * 164.05 / 4.184, 0.03},
    {17989, R1336MZZZ, K, 1, -1, 298.15, 7.5e-4, 0.06},
    // Fluorobenzene: the liquid 1.024 g/cm^3, 0.00129 W/(cm-K) and 27.3
    // mN/m at 20 C.
    {17648, C6H5F, RHO, 1, -1, 293.15, 1.024, 0.01},
    {17648, C6H5F, K, 1, -1, 293.15, 1.29e-3, 0.08},
    {17648, C6H5F, ST, 1, -1, 293.15, 27.3e-3, 0.03},
};

}  // namespace

TEST(OrganicsHydrocarbonsP082_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(63, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP082_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

TEST(OrganicsHydrocarbonsP082_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  p082::expectSuppliedTrends(OrganicsHydrocarbonsTest::p050::uidsOf(p082::run()));
}
