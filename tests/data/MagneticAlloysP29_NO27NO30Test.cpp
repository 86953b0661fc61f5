// The non-oriented steels NO27-1400H, NO27-1450H and NO30-1500H
// (zDefineMagneticAlloysP29): the three records, the sources and versions,
// the room temperature values and the maker's expansion, and the B-H, H-B
// and core-loss curves from 50 Hz to 10 kHz with the maker's 10 kHz loss.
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
  static const MagneticAlloys run(29, 29, 560, 3);
  return run;
}

constexpr long NO27A = 16178, NO27B = 16179, NO30 = 16180;
const long GRADES[] = {NO27A, NO27B, NO30};
// The label writes 0.3 mm for NO30.
const std::string SHEET[] = {"LL(0.27 mm)LL non-oriented sheet", "LL(0.27 mm)LL non-oriented sheet",
                             "LL(0.3 mm)LL non-oriented sheet"};

TEST(MagneticAlloysP29_NO27NO30, AppendsThreeGradesOfFiftySixSets) {
  EXPECT_EQ(m().start() + 3, m().end());
  expectTataRecords(m(),
                    {{NO27A, "Tata NO27-1400H electrical steel"},
                     {NO27B, "Tata NO27-1450H electrical steel"},
                     {NO30, "Tata NO30-1500H electrical steel"}},
                    {SHEET[0], SHEET[1], SHEET[2]});
}

TEST(MagneticAlloysP29_NO27NO30, ValuesAndTheSharedExpansion) {
  // Only NO27-1450H differs, in its tensile strength.
  for (int i = 0; i < 3; ++i) {
    expectTataValues(m(), GRADES[i], SHEET[i], {5.9e-7, 0.21, i == 1 ? 535.0 : 545.0, 445, 17, 185});
    EXPECT_NEAR(1.695e6, 1 / DataTest::curveValue(m().at(GRADES[i], P::ELECTRICAL_CONDUCTIVITY, 0), 293.15), 1e3);
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY})
      EXPECT_TRUE(sameCurve(m().at(NO27A, p, 0), m().at(GRADES[i], p, 0))) << i << ", " << p;
  }
}

TEST(MagneticAlloysP29_NO27NO30, MagneticCurvesByFrequency) {
  for (int i = 0; i < 3; ++i) {
    const long uid = GRADES[i];
    const std::vector<std::string> plain(9, SHEET[i]);
    expectTataSeries(m(), uid, SHEET[i], plain, plain, 0.08);
    expectTataCurvesJoin(m(), uid, 1e-5);
    for (int o = 0; o < 9; ++o) {
      expectHBWithinInB(m(), uid, o, 0.013);
      // NO30-1500H's B-H curve at 2.5 kHz alone has four segments.
      EXPECT_EQ(uid == NO30 && o == 6 ? 4 : 3, m().at(uid, P::MAGNETIC_FLUX_DENSITY_B, 0, o).getNumOfEqu()) << o;
      const BlockOfData& loss = m().at(uid, P::MAGNETIC_CORE_LOSS, 0, o);
      EXPECT_EQ(o == 8 ? 1 : 2, loss.getNumOfEqu()) << o;
    }
    EXPECT_EQ(uid == NO30 ? 5 : 6, m().at(uid, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0).getNumOfEqu());
    const BlockOfData& at10k = m().at(uid, P::MAGNETIC_CORE_LOSS, 0, 8);
    EXPECT_EQ(0.1, at10k.getTemperature(0));
    EXPECT_EQ(0.4, at10k.getTemperature(1));
  }
}

TEST(MagneticAlloysP29_NO27NO30, TheMakersOwnCurves) {
  const BlockOfData& b = m().at(NO27A, P::MAGNETIC_FLUX_DENSITY_B, 0, 0);
  expectThrough(b, {{20, 0.062}, {50, 0.52}, {400, 1.370}, {20000, 1.890}}, 0.001);
  EXPECT_NEAR(0.52, DataTest::curveValue(b, 49.999), 1e-4);
  EXPECT_NEAR(0.52, DataTest::curveValue(b, 50.001), 1e-4);
  expectThrough(m().at(NO27A, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0), {{0.062, 20.0}, {0.52, 50.0}}, 0.005);
  const BlockOfData& loss = m().at(NO27A, P::MAGNETIC_CORE_LOSS, 0, 0);
  expectThrough(loss, {{0.1, 0.010}, {0.4, 0.21}, {1.5, 2.18}}, 0.02);
  EXPECT_NEAR(0.21, DataTest::curveValue(loss, 0.39999), 0.005);
  EXPECT_NEAR(0.21, DataTest::curveValue(loss, 0.40001), 0.005);
  // The estimates at 5 kHz lose less than the maker's 10 kHz curves.
  for (long uid : GRADES)
    for (double B : {0.1, 0.2, 0.4})
      EXPECT_LT(DataTest::curveValue(m().at(uid, P::MAGNETIC_CORE_LOSS, 0, 7), B),
                DataTest::curveValue(m().at(uid, P::MAGNETIC_CORE_LOSS, 0, 8), B) / 2)
          << uid << ", " << B;
}

}  // namespace
