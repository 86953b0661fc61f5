// The non-oriented steel NO35-1750H (zDefineMagneticAlloysP30), the last
// record of the family: its sources and versions, the room temperature
// values and the maker's expansion, and the B-H, H-B and core-loss curves
// from 50 Hz to 10 kHz with the maker's 10 kHz loss.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  static const MagneticAlloys run(30, 30, 580, 1);
  return run;
}

constexpr long NO35 = 16181;
const std::string SHEET = "LL(0.35 mm)LL non-oriented sheet";

TEST(MagneticAlloysP30_NO35, AppendsOneGradeOfFiftySixSets) {
  EXPECT_EQ(m().start() + 1, m().end());
  expectTataRecords(m(), {{NO35, "Tata NO35-1750H electrical steel"}}, {SHEET});
  expectTataValues(m(), NO35, SHEET, {5.9e-7, 0.21, 535, 435, 17, 185});
  EXPECT_NEAR(1.695e6, 1 / DataTest::curveValue(m().at(NO35, P::ELECTRICAL_CONDUCTIVITY, 0), 293.15), 1e3);
  EXPECT_NEAR(7.650, DataTest::curveValue(m().at(NO35, P::DENSITY, 0), 293.15), 5e-4);
}

TEST(MagneticAlloysP30_NO35, MagneticCurvesByFrequency) {
  const std::vector<std::string> plain(9, SHEET);
  expectTataSeries(m(), NO35, SHEET, plain, plain, 0.08);
  expectTataCurvesJoin(m(), NO35, 1e-5);
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& b = m().at(NO35, P::MAGNETIC_FLUX_DENSITY_B, 0, o);
    const BlockOfData& h = m().at(NO35, P::MAGNETIC_FIELD_INTENSITY_H, 0, o);
    // Each H-B curve starts at the induction its B-H curve gives at 20 A/m.
    EXPECT_NEAR(h.getTemperature(0), DataTest::curveValue(b, 20), 1e-6);
    EXPECT_EQ(3, b.getNumOfEqu());
    EXPECT_EQ(o == 4 ? 6 : o >= 7 ? 4 : 5, h.getNumOfEqu());
    EXPECT_EQ(o >= 7 ? 1 : 2, m().at(NO35, P::MAGNETIC_CORE_LOSS, 0, o).getNumOfEqu());
  }
  EXPECT_EQ(0.6, m().at(NO35, P::MAGNETIC_CORE_LOSS, 0, 7).getTemperature(1));
  EXPECT_EQ(0.3, m().at(NO35, P::MAGNETIC_CORE_LOSS, 0, 8).getTemperature(1));
}

TEST(MagneticAlloysP30_NO35, TheMakersOwnCurvesAndValues) {
  expectThrough(m().at(NO35, P::MAGNETIC_FLUX_DENSITY_B, 0, 0),
                {{20, 0.0770}, {50, 0.6000}, {400, 1.3778}, {20000, 1.8883}}, 1e-4);
  expectThrough(m().at(NO35, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0), {{0.077, 20.0}, {0.6, 50.0}}, 0.005);
  expectThrough(m().at(NO35, P::MAGNETIC_CORE_LOSS, 0, 0), {{0.1, 0.0200}, {0.4, 0.2000}, {1.5, 2.066}}, 0.001);
  expectThrough(m().at(NO35, P::MAGNETIC_CORE_LOSS, 0, 3), {{1.0, 16.29}}, 0.001);
  expectThrough(m().at(NO35, P::MAGNETIC_CORE_LOSS, 0, 8), {{0.1, 39.60}, {0.3, 275.0}}, 0.001);
}

}  // namespace
