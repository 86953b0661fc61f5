// The acetate, formate and alkanoate esters (zDefineOrganicsHydrocarbonsP060)
// against well-established values: the liquid densities, conductivities
// and surface tensions at room temperature, ethyl acetate's saturated
// density at 40 C, heat capacities, viscosity and vapour pressure at its
// boiling point, ethyl acetoacetate's density and boiling point, methyl
// formate's conductivity and ideal-gas heat capacity, the benzoates'
// densities and surface tensions; the
// source's own deviation (methyl acetate's density); and every supplied set
// of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP060_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p060::handbook;
namespace p060 = OrganicsHydrocarbonsTest::p060;

constexpr const char* MA = "CC(C3H6O2)CC (methyl acetate)";
constexpr const char* EA = "CC(C4H8O2)CC (ethyl acetate)";
constexpr const char* BA = "CC(C6H12O2)CC (butyl acetate)";
constexpr const char* IA = "CC(C7H14O2)CC (isoamyl acetate)";
constexpr const char* EAA = "CC(C6H10O3)CC (ethyl acetoacetate)";

const Case CASES[] = {
    // Methyl acetate: 0.150 W/(m-K) and an ideal-gas heat capacity of 86
    // J/(mol-K) at 25 C; 24.7 mN/m at 20 C.
    {17712, MA, K, 1, -1, 298.15, 1.50e-3, 0.03},
    {17712, MA, HC, 2, -1, 298.15, 86.0 / 4.184, 0.03},
    {17712, MA, ST, 1, -1, 293.15, 0.0247, 0.03},
    // Ethyl acetate: 0.9006 g/cm^3 at 20 C and 0.8763 at 40 C; 0.144
    // W/(m-K), 170 J/(mol-K) as liquid and 113.6 as ideal gas, 0.423 mPa-s
    // at 25 C; 23.8 mN/m at 20 C; one atmosphere at 77.1 C.
    {17630, EA, RHO, 2, -1, 293.15, 0.9006, 0.002},
    {17630, EA, RHO, 2, -1, 313.15, 0.8763, 0.002},
    {17630, EA, K, 1, -1, 298.15, 1.44e-3, 0.03},
    {17630, EA, HC, 1, -1, 298.15, 170.0 / 4.184, 0.02},
    {17630, EA, HC, 2, -1, 298.15, 113.6 / 4.184, 0.03},
    {17630, EA, VIS, 1, -1, 298.15, 0.423e-3, 0.03},
    {17630, EA, ST, 1, -1, 293.15, 0.0238, 0.03},
    {17630, EA, VP, 1, -1, 350.25, 760, 0.02},
    // Butyl acetate: 0.137 W/(m-K) at 25 C, 25.1 mN/m at 20 C.
    {17559, BA, K, 1, -1, 298.15, 1.37e-3, 0.04},
    {17559, BA, ST, 1, -1, 293.15, 0.0251, 0.03},
    // Isoamyl acetate: 0.870 g/cm^3 and 0.87 mPa-s at 20 C.
    {17966, IA, RHO, 1, -1, 293.15, 0.870, 0.003},
    {17966, IA, VIS, 1, -1, 293.15, 0.87e-3, 0.05},
    // Ethyl acetoacetate: 1.028 g/cm^3 at 20 C, boils at 180.8 C.
    {17631, EAA, RHO, 1, -1, 293.15, 1.028, 0.003},
    {17631, EAA, VP, 2, -1, 453.95, 760, 0.02},
    // Methyl formate: 0.187 W/(m-K) and an ideal-gas heat capacity of 64.4
    // J/(mol-K) at 25 C, 25.1 mN/m at 20 C; ethyl formate 23.8 mN/m.
    {17720, "CC(C2H4O2)CC (methyl formate)", K, 1, -1, 298.15, 1.87e-3, 0.03},
    {17720, "CC(C2H4O2)CC (methyl formate)", HC, 2, -1, 298.15, 64.4 / 4.184, 0.03},
    {17720, "CC(C2H4O2)CC (methyl formate)", ST, 1, -1, 293.15, 0.0251, 0.03},
    {17641, "CC(C3H6O2)CC (ethyl formate)", ST, 1, -1, 293.15, 0.0238, 0.03},
    // Ethyl propanoate: 196 J/(mol-K) as liquid at 25 C; methyl benzoate
    // 1.0888 g/cm^3 and 37.2 mN/m at 20 C; ethyl benzoate 1.0468 g/cm^3
    // and 35.0 mN/m at 20 C.
    {17646, "CC(C5H10O2)CC (ethyl propanoate)", HC, 1, -1, 298.15, 196.0 / 4.184, 0.02},
    {17715, "CC(C8H8O2)CC (methyl benzoate)", RHO, 1, -1, 293.15, 1.0888, 0.002},
    {17715, "CC(C8H8O2)CC (methyl benzoate)", ST, 1, -1, 293.15, 0.0372, 0.03},
    {17639, "CC(C9H10O2)CC (ethyl benzoate)", RHO, 1, -1, 293.15, 1.0468, 0.003},
    {17639, "CC(C9H10O2)CC (ethyl benzoate)", ST, 1, -1, 293.15, 0.0350, 0.03},
    // The source's own: methyl acetate's room-temperature density 0.927
    // g/cm^3, 0.8 % under the handbook's 0.934 at 20 C.
    {17712, MA, RHO, 1, -1, 293.15, 0.934, 0.005, S},
};

}  // namespace

TEST(OrganicsHydrocarbonsP060_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(26, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP060_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

TEST(OrganicsHydrocarbonsP060_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  p060::expectSuppliedTrends(OrganicsHydrocarbonsTest::p050::uidsOf(OrganicsHydrocarbonsTest::classRun(60, 40, 30)));
}
