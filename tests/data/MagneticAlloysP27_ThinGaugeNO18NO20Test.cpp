// The thin-gauge non-oriented steels NO18-1160H, NO18-1280N and NO20-1200H
// (zDefineMagneticAlloysP27): the three records, the sources and versions,
// the room temperature values and the maker's expansion, and the B-H, H-B
// and core-loss curves from 50 Hz to 10 kHz.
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
  static const MagneticAlloys run(27, 27, 520, 3);
  return run;
}

constexpr long NO18H = 16172, NO18N = 16173, NO20H = 16174;
const long GRADES[] = {NO18H, NO18N, NO20H};
const std::string SHEET[] = {"LL(0.18 mm)LL non-oriented sheet", "LL(0.18 mm)LL non-oriented sheet",
                             "LL(0.2 mm)LL non-oriented sheet"};

TEST(MagneticAlloysP27_ThinGauge, AppendsThreeGradesOfFiftySixSets) {
  EXPECT_EQ(m().start() + 3, m().end());
  expectTataRecords(m(),
                    {{NO18H, "Tata NO18-1160H electrical steel"},
                     {NO18N, "Tata NO18-1280N electrical steel"},
                     {NO20H, "Tata NO20-1200H electrical steel"}},
                    {SHEET[0], SHEET[1], SHEET[2]});
}

TEST(MagneticAlloysP27_ThinGauge, ValuesAndTheSharedExpansion) {
  const TataValues hGrade = {5.9e-7, 0.21, 535, 445, 17, 185};
  expectTataValues(m(), NO18H, SHEET[0], hGrade);
  expectTataValues(m(), NO18N, SHEET[1], {5.1e-7, 0.23, 470, 370, 19, 190});
  expectTataValues(m(), NO20H, SHEET[2], hGrade);
  // The conductivity set holds the resistivity; the program gives its reciprocal.
  EXPECT_NEAR(1.695e6, 1 / DataTest::curveValue(m().at(NO18H, P::ELECTRICAL_CONDUCTIVITY, 0), 293.15), 1e3);
  for (long uid : {NO18N, NO20H})
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY})
      EXPECT_TRUE(sameCurve(m().at(NO18H, p, 0), m().at(uid, p, 0))) << uid << ", " << p;
  expectThrough(m().at(NO18H, P::DL_L, 0), {{273, -2.4e-4}, {373.16, 9.6192e-4}}, 1e-6);
  expectThrough(m().at(NO18H, P::DENSITY, 0), {{273, 7.6555}, {373.16, 7.6280}}, 1e-4);
  expectThrough(m().at(NO18H, P::MTE, 0), {{273, 1.2e-5}, {373.16, 1.2e-5}}, 1e-9);
}

TEST(MagneticAlloysP27_ThinGauge, MagneticCurvesByFrequency) {
  const std::vector<std::string> frequencies = {"50 Hz", "100 Hz",  "200 Hz", "400 Hz", "700 Hz",
                                                "1 kHz", "2.5 kHz", "5 kHz",  "10 kHz"};
  std::vector<std::string> named;
  for (const std::string& f : frequencies) named.push_back(SHEET[1] + ", " + f);
  for (int i : {0, 2}) {
    const std::vector<std::string> plain(9, SHEET[i]);
    expectTataSeries(m(), GRADES[i], SHEET[i], plain, plain, 0.08);
  }
  // Only NO18-1280N names the frequency in its B-H notes; its H-B notes do not.
  expectTataSeries(m(), NO18N, SHEET[1], named, std::vector<std::string>(9, SHEET[1]), 0.08);
}

TEST(MagneticAlloysP27_ThinGauge, EveryMagneticCurveJoinsItsSegments) {
  for (long uid : GRADES) expectTataCurvesJoin(m(), uid, 1e-5);
}

TEST(MagneticAlloysP27_ThinGauge, TheMakersOwnCurves) {
  // NO18-1160H at 50 Hz: the B-H curve and the H-B curve that reads it back.
  expectThrough(m().at(NO18H, P::MAGNETIC_FLUX_DENSITY_B, 0, 0),
                {{20, 0.065}, {50, 0.58}, {400, 1.360}, {20000, 1.880}}, 0.001);
  expectThrough(m().at(NO18H, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0), {{0.065, 20.0}, {0.58, 50.0}, {1.88, 20040}},
                0.005);
  expectThrough(m().at(NO18H, P::MAGNETIC_CORE_LOSS, 0, 0), {{0.1, 0.02}, {0.5, 0.26}, {1.9, 3.53}}, 0.01);
  // NO20-1200H at 2.5 kHz ends in the maker's straight piece, 1.3 T at
  // 400 A/m to 1.4 T at 800 A/m, which the estimate below it meets.
  const BlockOfData& b = m().at(NO20H, P::MAGNETIC_FLUX_DENSITY_B, 0, 6);
  ASSERT_EQ(4, b.getNumOfEqu());
  expectThrough(b, {{400, 1.3}, {800, 1.4}}, 1e-6);
  EXPECT_NEAR(1.3, DataTest::curveValue(b, 399.9), 1e-3);
  // Only NO20-1200H's loss at 10 kHz is one segment.
  for (long uid : GRADES)
    for (int o = 0; o < 9; ++o)
      EXPECT_EQ(uid == NO20H && o == 8 ? 1 : 2, m().at(uid, P::MAGNETIC_CORE_LOSS, 0, o).getNumOfEqu()) << uid << o;
}

}  // namespace
