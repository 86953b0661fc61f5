// The polyol ester and small amine class (zDefineOrganicsHydrocarbonsP063)
// against well-established values: the ester's density, conductivity,
// specific heat and viscosity at one atmosphere near room temperature and
// at 100 C, the density and viscosity under pressure, the bulk modulus; the
// amines' liquid densities, heat capacities and vapour pressures at room
// temperature and their boiling points; and every supplied set of sound
// trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP063_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p063::handbook;
namespace p063 = OrganicsHydrocarbonsTest::p063;

constexpr const char* POE9 = "CC(C41H76O8)CC (pentaerythritol tetranonanoate)";
constexpr const char* MA = "CC(CH5N)CC (methylamine)";
constexpr const char* EI = "CC(C2H5N)CC (ethylenimine)";
constexpr const char* EA = "CC(C2H7N)CC (ethylamine)";
constexpr const char* AZ = "CC(C3H7N)CC (azetidine)";
constexpr const char* PA = "CC(C3H9N)CC (propylamine)";
constexpr const char* IPA = "CC(C3H9N)CC (isopropylamine)";
constexpr const char* TMA = "CC(C3H9N)CC (trimethylamine)";

const Case CASES[] = {
    // One atmosphere: 0.961 g/cm^3 at 20 C and 0.906 at 100 C; 0.141
    // W/(m-K) at 20 C and 0.131 at 100 C; 1.87 J/(g-K) at 40 C; 28 mPa-s at
    // 40 C and 6.0 mPa-s at 100 C (an ISO 32 grade of high viscosity index).
    {17853, POE9, RHO, 1, 0, 293.15, 0.961, 0.005},
    {17853, POE9, RHO, 1, 0, 373.15, 0.906, 0.006},
    {17853, POE9, K, 1, 0, 293.15, 1.41e-3, 0.04},
    {17853, POE9, K, 1, 0, 373.15, 1.31e-3, 0.05},
    {17853, POE9, CP, 1, -1, 313.15, 1.87 / 4.184, 0.04},
    {17853, POE9, VIS, 1, 0, 313.15, 28e-3, 0.10},
    {17853, POE9, VIS, 1, 0, 373.15, 6.0e-3, 0.12},
    // At 50 MPa and 20 C the liquid is 2.4 % denser (a compressibility of
    // about 5e-4 /MPa); at 100 MPa and 50 C the viscosity is 3.5 times the
    // one-atmosphere 19.7 mPa-s (a pressure-viscosity coefficient of 12.5
    // /GPa).
    {17853, POE9, RHO, 1, 5, 293.15, 0.984, 0.006},
    {17853, POE9, VIS, 1, 23, 323.15, 19.7e-3 * 3.5, 0.15},
    // The isothermal bulk modulus near 1.8 GPa at 20 C.
    {17853, POE9, B, 1, 0, 293.15, 1.8, 0.06},
    // Methylamine: the saturated liquid 0.656 g/cm^3 at 25 C; the ideal gas
    // 50.1 J/(mol-K) at 25 C and 94.9 at 1000 K; the liquid 102 J/(mol-K) at
    // its boiling point, one atmosphere at -6.3 C, 19.7 mN/m at 20 C.
    {17827, MA, RHO, 1, -1, 298.15, 0.656, 0.005},
    {17827, MA, HC, 2, 0, 298.15, 50.1 / 4.184, 0.02},
    {17827, MA, HC, 2, 0, 1000, 94.9 / 4.184, 0.02},
    {17827, MA, HC, 1, -1, 266.8, 102 / 4.184, 0.03},
    {17827, MA, VP, 1, -1, 266.8, 760, 0.03},
    {17827, MA, ST, 1, -1, 293.15, 0.0197, 0.05},
    // Ethylenimine: the liquid 0.832 g/cm^3 at 20 C, 160 mm Hg at 20 C and
    // one atmosphere at 56 C, the ideal gas 53.0 J/(mol-K) at 25 C.
    {18117, EI, RHO, 1, -1, 293.15, 0.832, 0.005},
    {18117, EI, VP, 1, -1, 293.15, 160, 0.05},
    {18117, EI, VP, 1, -1, 329.15, 760, 0.03},
    {18117, EI, HC, 2, -1, 298.15, 53.0 / 4.184, 0.03},
    // Ethylamine: the saturated liquid 0.683 g/cm^3 at 20 C, one
    // atmosphere at 16.6 C, the liquid 130 J/(mol-K) and the ideal gas 71.5
    // J/(mol-K) at 25 C, 20 mN/m at 20 C.
    {17897, EA, RHO, 1, -1, 293.15, 0.683, 0.005},
    {17897, EA, VP, 1, -1, 289.75, 760, 0.03},
    {17897, EA, HC, 1, -1, 298.15, 130 / 4.184, 0.03},
    {17897, EA, HC, 2, 0, 298.15, 71.5 / 4.184, 0.02},
    {17897, EA, ST, 1, -1, 293.15, 0.0200, 0.05},
    // Azetidine: 0.847 g/cm^3 at 20 C, one atmosphere at 61 C.
    {18118, AZ, RHO, 1, -1, 293.15, 0.847, 0.005},
    {18118, AZ, VP, 1, -1, 334.15, 760, 0.03},
    // Propylamine: 0.7173 g/cm^3 at 20 C, one atmosphere at 47.2 C, the
    // liquid 162 J/(mol-K) and the ideal gas 91.3 J/(mol-K) at 25 C, 22.4
    // mN/m at 20 C.
    {17898, PA, RHO, 2, -1, 293.15, 0.7173, 0.005},
    {17898, PA, VP, 1, -1, 320.35, 760, 0.03},
    {17898, PA, HC, 1, -1, 298.15, 162 / 4.184, 0.03},
    {17898, PA, HC, 2, 0, 298.15, 91.3 / 4.184, 0.02},
    {17898, PA, ST, 1, -1, 293.15, 0.0224, 0.05},
    // Isopropylamine: 0.689 g/cm^3 at 20 C, one atmosphere at 31.8 C, the
    // ideal gas 96 J/(mol-K) at 25 C.
    {17899, IPA, RHO, 2, -1, 293.15, 0.689, 0.005},
    {17899, IPA, VP, 1, -1, 304.95, 760, 0.03},
    {17899, IPA, HC, 2, 0, 298.15, 96.0 / 4.184, 0.02},
    // Trimethylamine: the liquid 0.633 g/cm^3 under its own pressure at 20
    // C; 0.118 W/(m-K) at 250 K.
    {17780, TMA, RHO, 1, -1, 293.15, 0.633, 0.005},
    {17780, TMA, K, 1, -1, 250, 1.18e-3, 0.05},
};

}  // namespace

TEST(OrganicsHydrocarbonsP063_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(37, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP063_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  p063::expectSuppliedTrends(OrganicsHydrocarbonsTest::p050::uidsOf(p063::run()));
}
