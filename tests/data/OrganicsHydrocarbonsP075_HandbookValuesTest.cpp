// The alkanolamines, tetryl and the bromides
// (zDefineOrganicsHydrocarbonsP075) against well-established values: the
// liquid densities at 20 C, the halomethanes' boiling points, the ideal
// gas at 25 C, bromoethane's and 1,2-dibromoethane's conductivity and
// surface tension; the sources' own deviations (tetryl's bulk density of
// the chemical database).  Every equation of the class is its source's
// own: no supplied set to sample.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP074_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p074::handbook75;

constexpr const char* EAE = "CC(C4H11NO)CC (2-(ethylamino)ethanol)";
constexpr const char* DEAE = "CC(C6H15NO)CC (2-(diethylamino)ethanol)";
constexpr const char* TET = "CC(C7H5N5O8)CC (tetryl)";
constexpr const char* CBR = "CC(CBr4)CC (tetrabromomethane)";
constexpr const char* MEB = "CC(CH3Br)CC (bromomethane)";
constexpr const char* ETB = "CC(C2H5Br)CC (bromoethane)";
constexpr const char* EDB = "CC(C2H4Br2)CC (1,2-dibromoethane)";

const Case CASES[] = {
    // 2-(Ethylamino)ethanol: 0.914 g/cm^3; 2-(diethylamino)ethanol:
    // 0.884 g/cm^3 at 25 C, about 1.4 mm Hg at 20 C.
    {18454, EAE, RHO, 1, -1, 293.15, 0.914, 0.01},
    {18453, DEAE, RHO, 1, -1, 298.15, 0.884, 0.01},
    {18453, DEAE, VP, 1, -1, 293.15, 1.4, 0.25},
    // Tetrabromomethane boils at 189.5 C; its ideal gas holds
    // 91.2 J/(mol-K) at 25 C.
    {17887, CBR, VP, 1, -1, 462.65, 760, 0.02},
    {17887, CBR, HC, 2, -1, 298.15, 91.2 / 4.184, 0.01},
    // Bromomethane boils at 3.6 C; its ideal gas holds 42.4 J/(mol-K) at
    // 25 C.
    {17885, MEB, VP, 1, -1, 276.7, 760, 0.02},
    {17885, MEB, HC, 2, -1, 298.15, 42.4 / 4.184, 0.01},
    // Bromoethane: 1.4604 g/cm^3 and 24.2 mN/m at 20 C, about 0.10 W/(m-K)
    // at 25 C; its ideal gas holds 64.5 J/(mol-K) at 25 C.
    {17550, ETB, RHO, 1, -1, 293.15, 1.4604, 0.005},
    {17550, ETB, ST, 1, -1, 293.15, 0.0242, 0.02},
    {17550, ETB, K, 1, -1, 298.15, 1.0e-3, 0.05},
    {17550, ETB, HC, 2, -1, 298.15, 64.5 / 4.184, 0.02},
    // 1,2-Dibromoethane: 2.1792 g/cm^3 and 39.6 mN/m at 20 C, about
    // 0.10 W/(m-K) at 20 C.
    {17593, EDB, RHO, 1, -1, 293.15, 2.1792, 0.005},
    {17593, EDB, ST, 1, -1, 293.15, 0.0396, 0.03},
    {17593, EDB, K, 1, -1, 293.15, 1.0e-3, 0.05},
    // The source's own: the chemical database's 1.57 g/cm^3 for tetryl is
    // the bulk powder's; the crystal holds 1.73 g/cm^3.
    {12288, TET, RHO, 0, -1, 293.15, 1.73, 0.03, S},
};

}  // namespace

TEST(OrganicsHydrocarbonsP075_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, handbook75().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP075_HandbookValues, TheSourcesOwnDeviations) { handbook75().expectSourcesOwnOf(CASES); }
