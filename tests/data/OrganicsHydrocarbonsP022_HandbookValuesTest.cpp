// The C7 to C14 alkenes (zDefineOrganicsHydrocarbonsP022) against
// well-established values: the liquid densities and the refractive index
// at the sodium line at 293 K, the vapour pressures at the boiling points
// and 1-decene's surface tension; and the supplied index curves of sound
// trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/OrganicsHydrocarbonsP020_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Alkanes::handbook;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr int RI_WL = DefinePropNames::REFRACTIVE_INDEX_VS_WL;

const Case CASES[] = {
    // Densities at 293 K, g/cm^3.
    {18461, "CC(C7H14)CC (1-heptene)", RHO, 1, -1, 293.15, 0.6970, 0.003},
    {18462, "CC(C8H16)CC (1-octene)", RHO, 1, -1, 293.15, 0.7149, 0.003},
    {18463, "CC(C9H18)CC (1-nonene)", RHO, 1, -1, 293.15, 0.7292, 0.003},
    {17592, "CC(C10H20)CC (1-decene)", RHO, 1, -1, 293.15, 0.7408, 0.003},
    {17788, "CC(C11H22)CC (1-undecene)", RHO, 1, -1, 293.15, 0.7503, 0.003},
    {18464, "CC(C12H24)CC (1-dodecene)", RHO, 1, -1, 293.15, 0.7584, 0.003},
    {17776, "CC(C13H26)CC (1-tridecene)", RHO, 1, -1, 293.15, 0.7658, 0.003},
    {17769, "CC(C14H28)CC (1-tetradecene)", RHO, 1, -1, 293.15, 0.7745, 0.006},
    // nD at 293 K (orientation 2: the sodium line).
    {18461, "CC(C7H14)CC (1-heptene)", RI, 0, 2, 293.15, 1.3998, 0.0005},
    {18462, "CC(C8H16)CC (1-octene)", RI, 0, 2, 293.15, 1.4087, 0.0005},
    {18463, "CC(C9H18)CC (1-nonene)", RI, 0, 2, 293.15, 1.4157, 0.0005},
    {17592, "CC(C10H20)CC (1-decene)", RI, 0, 2, 293.15, 1.4215, 0.0005},
    {17788, "CC(C11H22)CC (1-undecene)", RI, 0, 2, 293.15, 1.4261, 0.0005},
    {18464, "CC(C12H24)CC (1-dodecene)", RI, 0, 2, 293.15, 1.4300, 0.0005},
    // One atmosphere at the boiling points.
    {18461, "CC(C7H14)CC (1-heptene)", VP, 1, -1, 366.8, 760, 0.01},
    {18462, "CC(C8H16)CC (1-octene)", VP, 1, -1, 394.5, 760, 0.01},
    {17592, "CC(C10H20)CC (1-decene)", VP, 1, -1, 443.7, 760, 0.01},
    {18464, "CC(C12H24)CC (1-dodecene)", VP, 1, -1, 486.5, 760, 0.01},
    // 1-Decene: 23.6 mN/m at 298 K.
    {17592, "CC(C10H20)CC (1-decene)", ST, 1, -1, 298.15, 0.0236, 0.03},
};

}  // namespace

TEST(OrganicsHydrocarbonsP022_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied index lines fall with temperature and the 25 C curves with
// wavelength.
TEST(OrganicsHydrocarbonsP022_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  const std::vector<long> records = {18461, 18462, 18463, 17592, 17788, 18464, 18504};
  handbook().expectNonNegative({RI, RI_WL});
  handbook().expectTrend(RI, -1, 0, 1e4, {}, records);
  handbook().expectTrend(RI_WL, -1, 0, 1e4, {}, records);
  int supplied = 0;
  handbook().forEachSuppliedCurve({RI, RI_WL}, [&](const Material& m, int, int, int, const BlockOfData&) {
    for (long id : records)
      if (m.getUniqueID() == id) ++supplied;
  });
  // Five lines and the 25 C curve of six 1-alkenes.
  EXPECT_EQ(6 * (5 + 1), supplied);
}
