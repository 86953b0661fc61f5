// The C18 to C24 alcohols and the small oxygen compounds
// (zDefineOrganicsHydrocarbonsP055) against well-established values:
// 1-octadecanol's melt density and sodium-line index, ethylene oxide's
// liquid density, surface tension, ideal-gas heat capacity, gas
// conductivity and vapour pressure at the boiling point; ethylene oxide's
// gas and vapour sets of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP053_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p053::handbook;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr int TC = DefinePropNames::THERMAL_CONDUCTIVITY;
constexpr const char* OD1 = "CC(C18H38O)CC (1-octadecanol)";
constexpr const char* EO = "CC(C2H4O)CC (ethylene oxide)";
constexpr const char* DEE = "CC(C6H14O2)CC (1,2-diethoxyethane)";
constexpr const char* UND = "CC(C11H22O)CC (6-undecanone)";
constexpr const char* ACP = "CC(C8H8O)CC (acetophenone)";
constexpr const char* EP2 = "CC(C8H10O)CC (2-ethylphenol)";
constexpr const char* EP3 = "CC(C8H10O)CC (3-ethylphenol)";
constexpr const char* X24 = "CC(C8H10O)CC (2,4-dimethylphenol)";
constexpr const char* X26 = "CC(C8H10O)CC (2,6-dimethylphenol)";

const Case CASES[] = {
    // 1-Octadecanol melt: 0.812 g/cm^3 at 60 C; nD 1.4388 at 60 C.
    {17884, OD1, RHO, 1, -1, 333.15, 0.812, 0.004},
    {17884, OD1, RI, 0, 0, 333.15, 1.4388, 0.0005},
    // Ethylene oxide: 0.882 g/cm^3 at 10 C; 24.3 mN/m at 20 C; 48.2
    // J/(mol-K) as the ideal gas at 25 C; 0.0124 W/(m-K) as the gas at
    // 25 C; one atmosphere at 10.7 C.
    {2128, EO, RHO, 2, -1, 283.15, 0.882, 0.005},
    {2128, EO, ST, 1, -1, 293.15, 0.0243, 0.03},
    {2128, EO, HC, 2, -1, 298.15, 48.2 / 4.184, 0.02},
    {2128, EO, TC, 2, -1, 298.15, 1.24e-4, 0.05},
    {2128, EO, VP, 2, -1, 283.8, 760, 0.02},
    // 1,2-Diethoxyethane: 0.130 W/(m-K) at 25 C.
    {17602, DEE, TC, 1, -1, 298.15, 1.30e-3, 0.05},
    // 6-Undecanone: 0.138 W/(m-K) at 25 C; 26 mN/m at 25 C.
    {17787, UND, TC, 1, -1, 298.15, 1.38e-3, 0.05},
    {17787, UND, ST, 1, -1, 298.15, 0.0260, 0.05},
    // Acetophenone: 0.148 W/(m-K) at 25 C; 1 mm Hg at 37.1 C, 10 at 78 C,
    // 100 at 133.6 C.
    {1736, ACP, TC, 1, -1, 298.15, 1.48e-3, 0.05},
    {1736, ACP, VP, 1, -1, 310.25, 1.0, 0.1},
    {1736, ACP, VP, 1, -1, 351.15, 10, 0.1},
    {1736, ACP, VP, 1, -1, 406.75, 100, 0.1},
    // 2- and 3-ethylphenol: 100 mm Hg at 141.8 C and near 151.5 C.
    {18176, EP2, VP, 1, -1, 414.95, 100, 0.1},
    {18177, EP3, VP, 1, -1, 424.65, 100, 0.15},
    // 2,4- and 2,6-xylenol: one atmosphere at 211 C and 203 C; 2,4-xylenol
    // 0.098 mm Hg at 25 C, the supplied Antoine form 0.15 (50 % above, as
    // one heat of vaporization at the boiling point carries it so far down).
    {18179, X24, VP, 1, -1, 484.15, 760, 0.03},
    {18179, X24, VP, 1, -1, 298.15, 0.098, 0.6},
    {18181, X26, VP, 1, -1, 476.15, 760, 0.02},
};

}  // namespace

TEST(OrganicsHydrocarbonsP055_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, handbook().expectAgreeingUnsourced(CASES));
}

// Ethylene oxide's saturated vapour densifies and its gas conducts better as
// they warm; its liquid's heat capacity rises.  6-Undecanone's and
// acetophenone's liquids conduct less and 6-undecanone's surface tension
// falls as they warm; the phenols' and ethylanisoles' vapour pressures
// rise.
TEST(OrganicsHydrocarbonsP055_HandbookValues, EthyleneOxideRunsTheHandbookWay) {
  const std::vector<long> eo = {2128};
  handbook().expectTrend(RHO, +1, 0, 1e4, {}, eo);
  handbook().expectTrend(TC, +1, 0, 1e4, {}, eo);
  handbook().expectTrend(HC, +1, 0, 1e4, {}, eo);
  handbook().expectTrend(TC, -1, 0, 1e4, {}, {17787, 1736});
  handbook().expectTrend(VP, +1, 0, 1e4, {}, {1736, 18176, 18178, 18179, 18180, 18181, 18182, 18183, 18184, 18185, 18186, 18187, 18188, 18189, 18190, 18191, 18192, 18193, 18194, 18195});
  handbook().expectTrend(ST, -1, 0, 1e4, {}, {17787});
  handbook().expectNonNegative({RHO, TC, HC, CP});
}
