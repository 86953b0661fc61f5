// The butanols and the C5 alcohols of zDefineOrganicsHydrocarbonsP046
// against well-established values: the liquid densities and sodium-line
// indices at 20 C, the conductivity, heat capacities, bulk modulus,
// viscosity and vapour pressure at room temperature, one atmosphere at
// the boiling points; the sources' own deviations (isobutanol's surface
// tension).  The sign and trend of the supplied sets are sampled with the
// line's (the zDefineOrganicsHydrocarbonsP045 handbook test).
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP045_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p045::handbook;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr const char* BU2 = "CC(C4H10O)CC (2-butanol)";
constexpr const char* IBU = "CC(C4H10O)CC (isobutanol)";
constexpr const char* TBU = "CC(C4H10O)CC (tert-butanol)";
constexpr const char* IAA = "CC(C5H12O)CC (isoamyl alcohol)";
constexpr const char* SIA = "CC(C5H12O)CC (sec-isoamyl alcohol)";

const Case CASES[] = {
    // 2-Butanol: 0.8063 g/cm^3 and nD 1.3978 at 20 C; 0.134 W/(m-K), 196.9
    // J/(mol-K) in the liquid and 112.7 in the ideal gas at 25 C; Ks = 1.16
    // GPa at 25 C (0.8025 g/cm^3, about 1205 m/s); one atmosphere at 99.5
    // C.
    {17558, BU2, RHO, 1, 0, 293.15, 0.8063, 0.002},
    {17558, BU2, RI, 0, 2, 293.15, 1.3978, 0.001},
    {17558, BU2, K, 1, -1, 298.15, 1.34e-3, 0.05},
    {17558, BU2, HC, 1, 0, 298.15, 196.9 / 4.184, 0.01},
    {17558, BU2, HC, 3, -1, 298.15, 112.7 / 4.184, 0.02},
    {17558, BU2, B, 1, -1, 298.15, 1.16, 0.03},
    {17558, BU2, VP, 1, -1, 372.65, 760, 0.02},
    // Isobutanol: 0.8018 g/cm^3 and nD 1.3959 at 20 C; 181.5 J/(mol-K) and
    // 10.4 mm Hg at 25 C; one atmosphere at 107.9 C.
    {17920, IBU, RHO, 1, -1, 293.15, 0.8018, 0.002},
    {17920, IBU, RI, 0, 2, 293.15, 1.3959, 0.0005},
    {17920, IBU, HC, 1, -1, 298.15, 181.5 / 4.184, 0.01},
    {17920, IBU, VP, 1, -1, 298.15, 10.4, 0.03},
    {17920, IBU, VP, 1, -1, 381.05, 760, 0.02},
    // tert-Butanol: 0.7758 g/cm^3, 3.35 mPa-s at 30 C; 220 J/(mol-K) in
    // the liquid at 300 K and 113.6 in the ideal gas at 25 C; one
    // atmosphere at 82.4 C.
    {17066, TBU, RHO, 1, -1, 303.15, 0.7758, 0.003},
    {17066, TBU, VIS, 1, 0, 303.15, 3.35e-3, 0.05},
    {17066, TBU, HC, 1, -1, 300, 220.0 / 4.184, 0.02},
    {17066, TBU, HC, 2, -1, 298.15, 113.6 / 4.184, 0.02},
    {17066, TBU, VP, 0, -1, 355.55, 760, 0.02},
    // Isoamyl alcohol: 0.8104 g/cm^3 and nD 1.4053 at 20 C, 209 J/(mol-K)
    // at 25 C, one atmosphere at 131.1 C; sec-isoamyl alcohol: 0.8180
    // g/cm^3 at 20 C, one atmosphere at 112 C.
    {17965, IAA, RHO, 1, -1, 293.15, 0.8104, 0.002},
    {17965, IAA, RI, 0, 2, 293.15, 1.4053, 0.0005},
    {17965, IAA, HC, 1, -1, 298.15, 209.0 / 4.184, 0.02},
    {17965, IAA, VP, 2, -1, 404.25, 760, 0.03},
    {18604, SIA, RHO, 1, -1, 293.15, 0.8180, 0.002},
    {18604, SIA, VP, 1, -1, 385.15, 760, 0.03},
    // The sources' own: isobutanol's surface tension gives 25.5 mN/m at 20
    // C, 11 % over the 22.9 of the 1972 review's isobutanol line (24.53 -
    // 0.0795 t); 1-butanol's lies there.
    {17920, IBU, ST, 1, -1, 293.15, 0.0229, 0.03, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP046_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(23, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP046_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }
