// The branched octanols and the nonanols (zDefineOrganicsHydrocarbonsP051)
// against well-established values: the liquid densities at 20 C, the
// vapour pressure of one atmosphere at the boiling point, the sodium-line
// index at 20 C, 1-nonanol's conductivity and surface tension at room
// temperature; the source's own deviation (2-ethylhexanol's viscosity);
// and every supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP050_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p050::handbook;
namespace p050 = OrganicsHydrocarbonsTest::p050;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr const char* EH = "CC(C8H18O)CC (2-ethylhexanol)";
constexpr const char* MH44 = "CC(C8H18O)CC (4-methyl-4-heptanol)";
constexpr const char* NO1 = "CC(C9H20O)CC (1-nonanol)";
constexpr const char* NO2 = "CC(C9H20O)CC (2-nonanol)";
constexpr const char* NO3 = "CC(C9H20O)CC (3-nonanol)";
constexpr const char* DIBC = "CC(C9H20O)CC (2,6-dimethyl-4-heptanol)";

const Case CASES[] = {
    // 2-Ethylhexanol: 0.8333 g/cm^3 and nD 1.4316 at 20 C; boils at 184.6 C.
    {17809, EH, RHO, 1, -1, 293.15, 0.8333, 0.002},
    {17809, EH, RI, 0, 0, 293.15, 1.4316, 0.0005},
    {17809, EH, VP, 1, -1, 457.75, 760, 0.01},
    // 4-Methyl-4-heptanol boils at 161.1 C.
    {18658, MH44, VP, 1, -1, 434.25, 760, 0.01},
    // 1-Nonanol: 0.8280 g/cm^3 and nD 1.4333 at 20 C, 0.163 W/(m-K) at
    // 25 C, 28.3 mN/m at 20 C; one atmosphere at 213.1 C.
    {17738, NO1, RHO, 1, -1, 293.15, 0.8280, 0.002},
    {17738, NO1, RI, 0, 0, 293.15, 1.4333, 0.0005},
    {17738, NO1, K, 1, -1, 298.15, 1.63e-3, 0.03},
    {17738, NO1, ST, 1, -1, 293.15, 0.0283, 0.02},
    {17738, NO1, VP, 1, -1, 486.25, 760, 0.01},
    // 2- and 3-nonanol boil at 198.5 C and 194.7 C.
    {18665, NO2, VP, 1, -1, 471.65, 760, 0.01},
    {18666, NO3, VP, 1, -1, 467.85, 760, 0.01},
    // 2,6-Dimethyl-4-heptanol: 0.8114 g/cm^3 and nD 1.4242 at 20 C.
    {18671, DIBC, RHO, 1, -1, 293.15, 0.8114, 0.002},
    {18671, DIBC, RI, 0, 0, 293.15, 1.4242, 0.0005},
    // The source's own: 2-ethylhexanol's viscosity extrapolated to 20 C
    // gives 11.2 mPa-s, 14 % over the handbook's 9.8.
    {17809, EH, VIS, 1, -1, 293.15, 9.8e-3, 0.08, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP051_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP051_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied sets of this class run the handbook way (the line's stay
// non-negative, see the octanols' audit).
TEST(OrganicsHydrocarbonsP051_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  p050::expectSuppliedTrends(p050::uidsOf(OrganicsHydrocarbonsTest::classRun(51, 40, 23)));
}
