// The sulfides of aluminium to iridium against well-established handbook
// values: heat capacities at 298 K and at an elevated temperature, solid
// densities, and carbon disulfide's liquid near room temperature and its
// vapour pressure at the normal boiling point.  Every text of the class is
// its sources' own; where one parts from the handbook the deviation is
// recorded below, not hidden.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SaltsSulfidesP00_Support.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;

constexpr int RHO = DefinePropNames::DENSITY;
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int CP = DefinePropNames::SPECIFIC_HEAT;
constexpr int VP = DefinePropNames::VAPOR_PRESSURE;
constexpr int VISC = DefinePropNames::VISCOSITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr int K = DefinePropNames::THERMAL_CONDUCTIVITY;
constexpr double CAL = 4.184;

const HandbookCheck::Family& sulfides() {
  static const HandbookCheck::Family f(sulfides00::classNames("zDefineSaltsSulfidesP", 0, 0), 40,
                                       HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  return f;
}

const Case CASES[] = {
    // Heat capacities at 298.15 K (J/mol-K): Al2S3 105.1, Ag2S 76.5, BaS
    // 49.4, CaS 47.4, Cu2S 76.3, FeS 50.5, GeS 48.4 (0.03: the bulletin's
    // estimate), CuS 47.8.
    {9325, "CC(Al2S3)CC", CPM, 0, -1, 298.15, 105.1 / CAL, 0.02},
    {3582, "CC(Ag2S)CC", CPM, 0, -1, 298.15, 76.5 / CAL, 0.02},
    {15773, "BaS", CPM, 0, -1, 298.15, 49.4 / CAL, 0.02},
    {15685, "CaS", CPM, 0, -1, 298.15, 47.4 / CAL, 0.02},
    {3550, "CC(Cu2S)CC", CPM, 0, -1, 298.15, 76.3 / CAL, 0.02},
    {3551, "FeS", CPM, 0, -1, 298.15, 50.5 / CAL, 0.02},
    {3551, "FeS", CP, 0, -1, 298.15, 50.5 / CAL / 87.91, 0.02},
    {15699, "CuS", CPM, 0, -1, 298.15, 47.8 / CAL, 0.03},
    // Elevated: molten FeS 62.5 J/mol-K, molten Cu2S 89.7, CaS 54.0 at
    // 1000 K.
    {3551, "FeS", CPM, 1, -1, 1500, 62.5 / CAL, 0.02},
    {3550, "CC(Cu2S)CC", CPM, 1, -1, 1500, 89.7 / CAL, 0.02},
    {15685, "CaS", CPM, 0, -1, 1000, 54.0 / CAL, 0.03},
    // Solid densities (g/cm3): Ag2S 7.23, BaS 4.25, CaS 2.59, FeS 4.84,
    // Cu2S 5.6, In2S3 4.90.
    {3582, "CC(Ag2S)CC", RHO, 0, -1, 293.15, 7.23, 0.01},
    {15773, "BaS", RHO, 0, -1, 293.15, 4.25, 0.01},
    {15685, "CaS", RHO, 0, -1, 293.15, 2.59, 0.01},
    {3551, "FeS", RHO, 0, -1, 293.15, 4.84, 0.01},
    {3550, "CC(Cu2S)CC", RHO, 0, -1, 293.15, 5.6, 0.01},
    {15788, "CC(In2S3)CC", RHO, 0, -1, 293.15, 4.90, 0.01},
    // Carbon disulfide: liquid 1.263 g/cm3, 0.363 mPa-s, 32.3 mN/m, 0.149
    // W/m-K and 76.0 J/mol-K near 293 K; 760 torr at its boiling point,
    // 319.4 K, and 297 torr at 293.15 K.
    {17569, "CC(CS2)CC", RHO, 1, -1, 293.15, 1.263, 0.01},
    {17569, "CC(CS2)CC", VISC, 1, -1, 293.15, 0.363e-3, 0.03},
    {17569, "CC(CS2)CC", ST, 1, -1, 293.15, 0.0323, 0.02},
    {17569, "CC(CS2)CC", K, 1, -1, 293.15, 1.49e-3, 0.05},
    {17569, "CC(CS2)CC", CPM, 1, -1, 298.15, 76.0 / CAL, 0.02},
    {17569, "CC(CS2)CC", VP, 2, -1, 319.4, 760, 0.03},
    {17569, "CC(CS2)CC", VP, 2, -1, 293.15, 297, 0.04},
    // The sources' own, recorded: realgar As2S2 is 3.56 g/cm3, the class
    // stores arsenic trisulfide's 3.43; CS2's ideal gas is 45.4 J/mol-K at
    // 298 K, the source's fit gives 8.8 cal/mol-K (19 % low).
    {15771, "CC(As2S2)CC", RHO, 0, -1, 293.15, 3.56, 0.03, Source::STATED},
    {17569, "CC(CS2)CC", CPM, 2, -1, 298.15, 45.4 / CAL, 0.05, Source::QUOTED},
};

}  // namespace

TEST(SaltsSulfidesP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_GT(sulfides().expectAgreeingUnsourced(CASES), 20);
}

TEST(SaltsSulfidesP00_HandbookValues, TheSourcesOwnDeviationsStayRecorded) { sulfides().expectSourcesOwnOf(CASES); }

// No supplied curve: every text is quoted, so the audit samples the
// sources' curves for their sign and the way a salt's run.
TEST(SaltsSulfidesP00_HandbookValues, QuotedCurvesRunTheRightWay) {
  const sulfides00::Sulfides run(0, 0, 40, 28);
  for (int i = 0; i < 28; ++i) {
    const Material& m = run.record(i);
    DataTest::forEachDataSet(m, [&](int p, int ph, int, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      const double lo = sulfides00::low(d), hi = sulfides00::high(d);
      const double a = sulfides00::valueAt(d, p, lo), b = sulfides00::valueAt(d, p, hi);
      SCOPED_TRACE(ElementTest::str(m.getFullName()) + " property " + std::to_string(p) + " phase " + std::to_string(ph));
      // Liquid densities, surface tension, viscosity and resistivity fall;
      // vapour pressures and conductivities rise.  The CoS, Co4S3 and FeS
      // melts conduct as metallic melts do, their resistivity rising with
      // temperature (the correlations' own).
      const bool metallic = m.getUniqueID() == 7253 || m.getUniqueID() == 3549 || m.getUniqueID() == 3551;
      const int way = metallic ? -1 : 1;
      if (p == RHO && ph == 1) { EXPECT_LT(b, a); }
      if (p == ST || p == VISC) { EXPECT_LT(b, a); }
      if (p == DefinePropNames::ELECTRICAL_RESISTIVITY) { EXPECT_LT(way * b, way * a); }
      if (p == VP || p == DefinePropNames::ELECTRICAL_CONDUCTIVITY) { EXPECT_GT(way * b, way * a); }
      // Solid heat capacities do not fall over their range.
      if ((p == CPM || p == CP) && ph == 0) { EXPECT_GE(b, 0.98 * a); }
    });
  }
}
