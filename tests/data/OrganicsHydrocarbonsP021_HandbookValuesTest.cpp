// The C4 to C6 alkynes, dienes and alkenes (zDefineOrganicsHydrocarbonsP021)
// against well-established values: the liquid densities at 293 K, the
// refractive index at the sodium line at 293 K, the vapour pressures at the
// boiling points, 1-pentene's liquid and 1-hexene's surface tension; and
// the supplied index curves of sound trend.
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
    {17568, "CC(C4H6)CC (2-butyne)", RHO, 1, -1, 293.15, 0.691, 0.005},
    {18072, "CC(C5H6)CC (1,3-cyclopentadiene)", RHO, 1, -1, 293.15, 0.802, 0.005},
    {18456, "CC(C5H8)CC (1,2-pentadiene)", RHO, 1, -1, 293.15, 0.6926, 0.003},
    {18459, "CC(C5H8)CC (1,4-pentadiene)", RHO, 1, -1, 293.15, 0.6608, 0.003},
    {17589, "CC(C5H8)CC (cyclopentene)", RHO, 1, -1, 293.15, 0.7720, 0.003},
    {17716, "CC(C5H8)CC (isoprene)", RHO, 1, -1, 293.15, 0.6810, 0.003},
    {17752, "CC(C5H8)CC (1-pentyne)", RHO, 1, -1, 293.15, 0.6901, 0.003},
    {17749, "CC(C5H10)CC (1-pentene)", RHO, 1, -1, 293.15, 0.6405, 0.003},
    {18500, "CC(C6H12)CC (4-methyl-1-pentene)", RHO, 1, -1, 293.15, 0.6642, 0.003},
    {17673, "CC(C6H12)CC (1-hexene)", RHO, 1, -1, 293.15, 0.6731, 0.003},
    // nD at 293 K (orientation 2: the sodium line; 4-methyl-1-pentene's
    // only line).
    {18456, "CC(C5H8)CC (1,2-pentadiene)", RI, 0, 2, 293.15, 1.4209, 0.0005},
    {18457, "CC(C5H8)CC (1,cis-3-pentadiene)", RI, 0, 2, 293.15, 1.4363, 0.0005},
    {18458, "CC(C5H8)CC (1,trans-3-pentadiene)", RI, 0, 2, 293.15, 1.4301, 0.0005},
    {18460, "CC(C5H8)CC (2,3-pentadiene)", RI, 0, 2, 293.15, 1.4284, 0.0005},
    {17589, "CC(C5H8)CC (cyclopentene)", RI, 0, 2, 293.15, 1.4225, 0.0005},
    {17716, "CC(C5H8)CC (isoprene)", RI, 0, 2, 293.15, 1.4219, 0.0005},
    {17749, "CC(C5H10)CC (1-pentene)", RI, 0, 2, 293.15, 1.3715, 0.0005},
    {18500, "CC(C6H12)CC (4-methyl-1-pentene)", RI, 0, 0, 293.15, 1.3828, 0.0005},
    {17673, "CC(C6H12)CC (1-hexene)", RI, 0, 2, 293.15, 1.3879, 0.0005},
    // The elevated one: 1-hexene's nD at 303 K.
    {17673, "CC(C6H12)CC (1-hexene)", RI, 0, 2, 303.15, 1.3822, 0.0006},
    // 1,4-pentadiene's 20 C dispersion at the sodium line.
    {18459, "CC(C5H8)CC (1,4-pentadiene)", RI_WL, 0, 0, 589.26, 1.3888, 0.0005},
    // One atmosphere at the boiling points.
    {18072, "CC(C5H6)CC (1,3-cyclopentadiene)", VP, 1, -1, 314.15, 760, 0.03},
    {18456, "CC(C5H8)CC (1,2-pentadiene)", VP, 1, -1, 318, 760, 0.01},
    {18459, "CC(C5H8)CC (1,4-pentadiene)", VP, 1, -1, 299.1, 760, 0.01},
    {17589, "CC(C5H8)CC (cyclopentene)", VP, 1, -1, 317.5, 760, 0.01},
    {17716, "CC(C5H8)CC (isoprene)", VP, 1, -1, 307.2, 760, 0.01},
    {17749, "CC(C5H10)CC (1-pentene)", VP, 1, -1, 303, 760, 0.01},
    {17673, "CC(C6H12)CC (1-hexene)", VP, 1, -1, 336.7, 760, 0.01},
    // 1-Pentene: 2.18 J/(g-K) at 293 K, 16.0 mN/m at 293 K; 1-hexene 17.9
    // mN/m at 298 K.
    {17749, "CC(C5H10)CC (1-pentene)", CP, 1, -1, 293.15, 2.18 / 4.184, 0.02},
    {17749, "CC(C5H10)CC (1-pentene)", ST, 1, -1, 293.15, 0.0160, 0.02},
    {17673, "CC(C6H12)CC (1-hexene)", ST, 1, -1, 298.15, 0.0179, 0.02},
};

}  // namespace

TEST(OrganicsHydrocarbonsP021_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(31, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied index lines fall with temperature and the 25 C curves with
// wavelength; none is negative.
TEST(OrganicsHydrocarbonsP021_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  const std::vector<long> records = {18456, 18457, 18458, 18460, 17589, 17716, 17749, 17673};
  handbook().expectNonNegative({RI, RI_WL});
  handbook().expectTrend(RI, -1, 0, 1e4, {}, records);
  handbook().expectTrend(RI_WL, -1, 0, 1e4, {}, records);
  int supplied = 0;
  handbook().forEachSuppliedCurve({RI, RI_WL}, [&](const Material& m, int, int, int, const BlockOfData&) {
    for (long id : records)
      if (m.getUniqueID() == id) ++supplied;
  });
  // Five lines of eight records and the 25 C curves of seven.
  EXPECT_EQ(5 * 8 + 7, supplied);
}
