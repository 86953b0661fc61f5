// The Apec grades 1697, 1703 and 1745 (zDefinePolycarbonatesP001): counts,
// the data-sheet expansion, density and dielectric sets, Apec 1703's index
// through its stated values, and Apec 1745's tensile family against its
// yield line and its melts.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(1, 1, 8, 3);
  return n;
}

double at(long uid, int p, int phase, int orientation, double x) {
  return valueOf(run(), uid, p, phase, orientation, x);
}

TEST(PolycarbonatesP001_ApecOptical, AppendsThreeGrades) {
  expectRecordCounts(run(), {{13657, 14, 9}, {13658, 13, 9}, {13714, 25, 6}});
  EXPECT_EQ(nullptr, run().find(13714, P::FLEXURAL_STRENGTH, 0, 0));
  EXPECT_EQ(nullptr, run().find(13714, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
  EXPECT_EQ(nullptr, run().find(13658, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  EXPECT_EQ("992", str(run().at(13714, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
}

TEST(PolycarbonatesP001_ApecOptical, DataSheetSets) {
  const struct {
    long uid;
    double density, df1M;
  } grades[] = {{13657, 1.18, 0.009}, {13658, 1.17, 0.008}, {13714, 1.17, 0.008}};
  for (const auto& g : grades) {
    expectDataSheetExpansion(run(), g.uid, g.density, 4e-5 * g.density);
    EXPECT_NEAR(3.00, at(g.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100), 1e-9) << g.uid;
    EXPECT_NEAR(2.90, at(g.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6), 1e-9) << g.uid;
    EXPECT_NEAR(0.001, at(g.uid, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-9) << g.uid;
    EXPECT_NEAR(g.df1M, at(g.uid, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-9) << g.uid;
  }
  const double wavelengths[] = {400, 589.26, 700}, stated[] = {1.6110, 1.5780, 1.5698};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(stated[k], at(13658, P::REFRACTIVE_INDEX_VS_WL, 0, 0, wavelengths[k]), 5e-5) << wavelengths[k];
  }
}

// The yield line passes within 0.6 MPa of each curve's highest stress at its
// temperature; the curves tested to yield end at their highest stress, the
// others fall from it to their stated end stress.
TEST(PolycarbonatesP001_ApecOptical, TensileFamilyMeetsTheYieldLine) {
  const struct {
    double highest, end;
  } stated[] = {{87.42, 87.42}, {80.81, 80.81}, {72.36, 72.36}, {66.93, 65.69},
                {60.96, 59.61}, {52.77, 51.10}, {45.42, 44.67}, {39.16, 38.05}};
  for (int o = 0; o < 8; ++o) {
    const BlockOfData& d = run().at(13714, P::ENG_STRESS_ENG_STRAIN, 0, o);
    SCOPED_TRACE(testing::Message() << "orientation " << o);
    const double end = d.getTemperature(1);
    EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
    double highest = 0;
    for (int k = 1; k <= 1000; ++k) highest = std::max(highest, valueAt(d, P::ENG_STRESS_ENG_STRAIN, end * k / 1000));
    EXPECT_NEAR(stated[o].highest, highest, 0.02);
    EXPECT_NEAR(stated[o].end, valueAt(d, P::ENG_STRESS_ENG_STRAIN, end), 0.01);
    EXPECT_NEAR(at(13714, P::YIELD_STRENGTH, 0, 0, d.getRefTemperatureK()), highest, 0.6);
  }
}

// The melts thin with shear rate and with temperature and pass through the
// values stated at the breakpoints ("about" these, to 1 %).
TEST(PolycarbonatesP001_ApecOptical, MeltsThinWithRateAndTemperature) {
  expectMeltsThin(run(), 13714, {{2167, 531, 43}, {1039, 384, 34}, {544, 275, 28}}, 0.01);
}

}  // namespace
