// Apec 1795, Apec 1797 and Apec 1803 (zDefinePolycarbonatesP002): counts,
// the data-sheet sets, the refractive index scaled between the grades, Apec
// 1803's tensile family against its yield lines, the melts and the
// specific-volume isobars.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(2, 2, 8, 3);
  return n;
}

double at(long uid, int p, int phase, int orientation, double x) {
  return valueOf(run(), uid, p, phase, orientation, x);
}

TEST(PolycarbonatesP002_Apec1795To1803, AppendsThreeGrades) {
  expectRecordCounts(run(), {{13659, 17, 9}, {13660, 13, 9}, {13661, 34, 7}});
  EXPECT_EQ(0u, str(run().byId(13660).getMaterialNote()).find("Vicat softening temperature"));
}

// The expansion, density and dielectric sets of the data sheets; the index
// of Apec 1803 is Apec 1795's scaled by 1.573 / 1.576.
TEST(PolycarbonatesP002_Apec1795To1803, DataSheetSetsAndIndex) {
  const struct {
    long uid;
    double density, dk100, dk1M, df1M;
  } grades[] = {{13659, 1.17, 3.0, 2.9, 0.009}, {13660, 1.17, 3.0, 2.9, 0.009}, {13661, 1.15, 2.9, 2.8, 0.008}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    expectDataSheetExpansion(run(), g.uid, g.density, 4e-5 * g.density);
    EXPECT_NEAR(g.dk100, at(g.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100), 1e-9);
    EXPECT_NEAR(g.dk1M, at(g.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6), 1e-9);
    EXPECT_NEAR(0.001, at(g.uid, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-9);
    EXPECT_NEAR(g.df1M, at(g.uid, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-9);
  }
  for (double w = 400; w <= 700; w += 50) {
    EXPECT_NEAR(at(13659, P::REFRACTIVE_INDEX_VS_WL, 0, 0, w) * 1.573 / 1.576,
                at(13661, P::REFRACTIVE_INDEX_VS_WL, 0, 0, w), 1e-6)
        << w;
  }
  EXPECT_NEAR(1.576, at(13659, P::REFRACTIVE_INDEX_VS_WL, 0, 0, 589.26), 1e-6);
}

// Each curve starts at zero, rises to its stated end stress, within 3 % of
// the yield-strength line at its temperature, at a strain within 0.4
// percentage points of the elongation-at-yield line; segments meet.
TEST(PolycarbonatesP002_Apec1795To1803, TensileFamilyMeetsTheYieldLines) {
  // The quoted 120 C curve turns over by 0.004 MPa at its end.
  expectTensileFamilyOnYieldLines(run(), 13661, 10,
                                  {87.11, 83.38, 78.02, 71.13, 65.95, 60.31, 51.81, 44.32, 41.03, 39.02}, 0.005);
}

// The melts give the stated values and thin with shear rate and with
// temperature.
TEST(PolycarbonatesP002_Apec1795To1803, Melts) {
  expectMeltsThin(run(), 13659, {{540.5, 260.3, 24.73}, {279.3, 175.8, 20.46}, {157.9, 117.3, 17.28}}, 1e-3);
  expectMeltsThin(run(), 13661, {{2676, 594.0, 51.71}, {1065, 394.0, 37.67}, {480.9, 256.8, 29.03}}, 1e-3);
}

// The isobars give the stated volumes at 293 and 613.16 K, meet at their
// breakpoints within 5e-6 cm3/g, grow with temperature and shrink with
// pressure.
TEST(PolycarbonatesP002_Apec1795To1803, SpecificVolumeIsobars) {
  expectIsobars(run(), 13661,
                {{0.1, {{293, 0.86913}, {613.16, 0.96783}}},
                 {20, {{293, 0.86501}, {613.16, 0.95148}}},
                 {40, {{293, 0.86040}, {613.16, 0.93593}}},
                 {80, {{293, 0.85451}, {613.16, 0.91236}}},
                 {120, {{293, 0.84865}, {613.16, 0.89900}}},
                 {160, {{293, 0.84285}, {613.16, 0.88020}}}});
}

}  // namespace
