// The non-oriented steels NO20-1300H, NO20-1350N and NO25-1350H
// (zDefineMagneticAlloysP28): the three records, the sources and versions,
// the room temperature values and the maker's expansion, and the B-H, H-B
// and core-loss curves from 50 Hz to 10 kHz with the maker's own pieces.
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
  static const MagneticAlloys run(28, 28, 540, 3);
  return run;
}

constexpr long NO20H = 16175, NO20N = 16176, NO25H = 16177;
const long GRADES[] = {NO20H, NO20N, NO25H};
// The label writes the thickness as 0.2 mm, though the names say NO20.
const std::string SHEET[] = {"LL(0.2 mm)LL non-oriented sheet", "LL(0.2 mm)LL non-oriented sheet",
                             "LL(0.25 mm)LL non-oriented sheet"};

TEST(MagneticAlloysP28_NO20NO25, AppendsThreeGradesOfFiftySixSets) {
  EXPECT_EQ(m().start() + 3, m().end());
  expectTataRecords(m(),
                    {{NO20H, "Tata NO20-1300H electrical steel"},
                     {NO20N, "Tata NO20-1350N electrical steel"},
                     {NO25H, "Tata NO25-1350H electrical steel"}},
                    {SHEET[0], SHEET[1], SHEET[2]});
}

TEST(MagneticAlloysP28_NO20NO25, ValuesAndTheSharedExpansion) {
  expectTataValues(m(), NO20H, SHEET[0], {5.9e-7, 0.21, 550, 445, 17, 185});
  expectTataValues(m(), NO20N, SHEET[1], {5.1e-7, 0.23, 450, 360, 19, 190});
  expectTataValues(m(), NO25H, SHEET[2], {5.9e-7, 0.21, 535, 445, 17, 185});
  const struct {
    long uid;
    double conductivity;
  } reciprocal[] = {{NO20H, 1.695e6}, {NO20N, 1.961e6}, {NO25H, 1.695e6}};
  for (const auto& c : reciprocal)
    EXPECT_NEAR(c.conductivity, 1 / DataTest::curveValue(m().at(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0), 293.15), 1e3);
  for (long uid : {NO20N, NO25H})
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY})
      EXPECT_TRUE(sameCurve(m().at(NO20H, p, 0), m().at(uid, p, 0))) << uid << ", " << p;
}

TEST(MagneticAlloysP28_NO20NO25, MagneticCurvesByFrequency) {
  for (int i = 0; i < 3; ++i) {
    const std::vector<std::string> plain(9, SHEET[i]);
    expectTataSeries(m(), GRADES[i], SHEET[i], plain, plain, 0.08);
    expectTataCurvesJoin(m(), GRADES[i], 1e-5);
    for (int o = 0; o < 9; ++o) {
      const BlockOfData& b = m().at(GRADES[i], P::MAGNETIC_FLUX_DENSITY_B, 0, o);
      EXPECT_EQ(20, b.getTemperature(0)) << o;
      if (o < 2) {
        EXPECT_EQ(20000, b.getTemperature(b.getNumOfEqu())) << o;
      }
      // Only the loss at 10 kHz is one segment.
      EXPECT_EQ(o == 8 ? 1 : 2, m().at(GRADES[i], P::MAGNETIC_CORE_LOSS, 0, o).getNumOfEqu()) << o;
    }
  }
  EXPECT_EQ(0.4, m().at(NO25H, P::MAGNETIC_CORE_LOSS, 0, 8).getTemperature(1));
  EXPECT_EQ(0.5, m().at(NO20N, P::MAGNETIC_CORE_LOSS, 0, 8).getTemperature(1));
}

TEST(MagneticAlloysP28_NO20NO25, TheMakersOwnCurvesAndValues) {
  expectThrough(m().at(NO20H, P::MAGNETIC_FLUX_DENSITY_B, 0, 0),
                {{20, 0.053}, {50, 0.49}, {400, 1.3603}, {20000, 1.8799}}, 0.001);
  expectThrough(m().at(NO20H, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0), {{0.053, 20.0}, {0.49, 50.0}, {1.87, 18955}},
                0.005);
  expectThrough(m().at(NO20H, P::MAGNETIC_CORE_LOSS, 0, 0), {{0.1, 0.0301}, {0.7, 0.598}, {1.5, 2.382}, {1.9, 3.805}},
                0.002);
  // The loss at 400 Hz and 1.0 T the sheet gives for each grade.
  const double at400[] = {12.10, 12.09, 12.46};
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(at400[i], DataTest::curveValue(m().at(GRADES[i], P::MAGNETIC_CORE_LOSS, 0, 3), 1.0), 0.01) << i;
  // NO20-1300H at 2.5 kHz ends in the maker's straight piece (1.30 T at
  // 400 A/m to 1.41 T at 800 A/m), and its H-B curve in the piece that reads
  // it back; NO25-1350H's H-B curve there begins on 0.049 to 0.05 T.
  const BlockOfData& b = m().at(NO20H, P::MAGNETIC_FLUX_DENSITY_B, 0, 6);
  ASSERT_EQ(4, b.getNumOfEqu());
  expectThrough(b, {{400, 1.30}, {800, 1.41}}, 1e-6);
  expectThrough(m().at(NO20H, P::MAGNETIC_FIELD_INTENSITY_H, 0, 6), {{1.3, 398.6}, {1.41, 797.1}}, 0.001);
  const BlockOfData& h = m().at(NO25H, P::MAGNETIC_FIELD_INTENSITY_H, 0, 6);
  EXPECT_EQ(0.049, h.getTemperature(0));
  EXPECT_EQ(0.05, h.getTemperature(1));
}

}  // namespace
