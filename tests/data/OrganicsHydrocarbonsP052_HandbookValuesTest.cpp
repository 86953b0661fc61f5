// The decanols and undecanols (zDefineOrganicsHydrocarbonsP052) against
// well-established values: the liquid densities at 20 C, the vapour
// pressure of one atmosphere at the boiling point, the sodium-line index at
// 20 C, 1-decanol's heat capacity, conductivity, viscosity and surface
// tension at room temperature and its density compressed to 40 MPa; the
// source's own deviation (1-decanol's density); and every supplied set of
// sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP050_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p050::handbook;
namespace p050 = OrganicsHydrocarbonsTest::p050;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr const char* DE1 = "CC(C10H22O)CC (1-decanol)";
constexpr const char* DE2 = "CC(C10H22O)CC (2-decanol)";
constexpr const char* UN1 = "CC(C11H24O)CC (1-undecanol)";
constexpr const char* UN2 = "CC(C11H24O)CC (2-undecanol)";

const Case CASES[] = {
    // 1-Decanol: 0.8297 g/cm^3 at 20 C, 1.8 % denser at 40 MPa (a
    // compressibility near 0.75 /GPa); 370.6 J/(mol-K), 0.162 W/(m-K) and
    // 10.9 mPa-s at 25 C; 28.9 mN/m and nD 1.4372 at 20 C; one atmosphere
    // at 230.2 C.
    {17106, DE1, RHO, 1, 3, 293.15, 0.8297 * 1.018, 0.006},
    {17106, DE1, HC, 1, -1, 298.15, 370.6 / 4.184, 0.01},
    {17106, DE1, K, 1, -1, 298.15, 1.62e-3, 0.03},
    {17106, DE1, VIS, 1, 0, 298.15, 10.9e-3, 0.04},
    {17106, DE1, ST, 1, -1, 293.15, 0.0289, 0.03},
    {17106, DE1, RI, 0, 0, 293.15, 1.4372, 0.0005},
    {17106, DE1, VP, 1, -1, 503.35, 760, 0.01},
    // 2-Decanol: 0.8250 g/cm^3 at 20 C; boils at 209.7 C.
    {18677, DE2, RHO, 1, -1, 293.15, 0.8250, 0.002},
    {18677, DE2, VP, 1, -1, 482.85, 760, 0.01},
    // 1-Undecanol: 0.8298 g/cm^3 and nD 1.4392 at 20 C; one atmosphere at
    // 242.8 C.
    {17786, UN1, RHO, 1, -1, 293.15, 0.8298, 0.002},
    {17786, UN1, RI, 0, 0, 293.15, 1.4392, 0.001},
    {17786, UN1, VP, 1, -1, 515.95, 760, 0.01},
    // 2-Undecanol boils at 230 C.
    {18689, UN2, VP, 1, -1, 503.15, 760, 0.01},
    // The source's own: 1-decanol's one-atmosphere density gives 0.8279
    // g/cm^3 at 20 C, 0.22 % under the handbook's 0.8297.
    {17106, DE1, RHO, 1, 0, 293.15, 0.8297, 0.002, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP052_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP052_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied sets of this class run the handbook way (the line's stay
// non-negative, see the octanols' audit).
TEST(OrganicsHydrocarbonsP052_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  p050::expectSuppliedTrends(p050::uidsOf(OrganicsHydrocarbonsTest::classRun(52, 40, 24)));
}
