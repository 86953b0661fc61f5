// The thin-gauge non-oriented steels NO10, NO12 and NO15 after their
// separator (zDefineMagneticAlloysP26): the four records, the sources and
// versions, the room temperature values and the maker's expansion shared by
// the grades, and the B-H, H-B and core-loss curves from 50 Hz to 10 kHz.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  static const MagneticAlloys run(26, 26, 500, 4);
  return run;
}

constexpr long NO10 = 16169, NO12 = 16170, NO15 = 16171;
const long GRADES[] = {NO10, NO12, NO15};
const char* SHEET[] = {"LL(0.1 mm)LL non-oriented sheet", "LL(0.12 mm)LL non-oriented sheet",
                       "LL(0.15 mm)LL non-oriented sheet"};

TEST(MagneticAlloysP26_ThinGauge, AppendsASeparatorAndThreeGrades) {
  EXPECT_EQ(m().start() + 4, m().end());
  SoldersTest::expectSeparator(m().record(0), "");
  const char* other = "magnetic EN 10303:2015 IEC 60404-8-8:2017";
  expectIdentityRows(m(),
                     {{NO10, "Tata NO10-1270N electrical steel", other, "Fe", "", "", "", 49, 7},
                      {NO12, "Tata NO12-1180N electrical steel", other, "Fe", "", "", "", 49, 7},
                      {NO15, "Tata NO15-1230N electrical steel", other, "Fe", "", "", "", 49, 7}},
                     1);
  for (int i = 0; i < 3; ++i) {
    expectEverySetCites(m(), GRADES[i], "Tata Steel, product data sheet (electrical steel)", "974");
    DataTest::forEachDataSet(m().byId(GRADES[i]), [&](int p, int q, int, const BlockOfData&) {
      EXPECT_EQ(0, q);
      EXPECT_EQ(SHEET[i], m().phaseLabel(GRADES[i], p, 0)) << p;
    });
  }
}

TEST(MagneticAlloysP26_ThinGauge, SharedValuesAndExpansion) {
  for (int i = 0; i < 3; ++i) {
    const long uid = GRADES[i];
    SCOPED_TRACE(uid);
    expectTataValues(m(), uid, SHEET[i], {5.1e-7, 0.23, 470, 370, 19, 190});
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY})
      EXPECT_TRUE(sameCurve(m().at(NO10, p, 0), m().at(uid, p, 0))) << p;
  }
  const BlockOfData& dll = m().at(NO10, P::DL_L, 0);
  expectThrough(dll, {{273, -2.4e-4}, {373.16, 9.6192e-4}}, 1e-6);
  expectThrough(m().at(NO10, P::CTE, 0), {{273, 1.2e-5}, {373.16, 1.2e-5}}, 1e-9);
}

TEST(MagneticAlloysP26_ThinGauge, MagneticCurvesByFrequency) {
  for (int i = 0; i < 3; ++i) {
    // Only NO12 names the frequency in its 50 Hz B-H note, and NO12 and
    // NO15 in their 50 Hz H-B notes.
    std::vector<std::string> bh(9, SHEET[i]), hb(9, SHEET[i]);
    if (i == 1) bh[0] = std::string(SHEET[i]) + ", 50 Hz";
    if (i > 0) hb[0] = std::string(SHEET[i]) + ", 50 Hz";
    expectTataSeries(m(), GRADES[i], SHEET[i], bh, hb, 0.08);
  }
  // The maker's own curves of 0.1 mm sheet at 50 Hz.
  expectThrough(m().at(NO10, P::MAGNETIC_FLUX_DENSITY_B, 0, 0), {{20, 0.02}, {70, 0.55}, {400, 1.35}, {20000, 1.91}},
                0.005);
  expectThrough(m().at(NO10, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0), {{0.02, 20}, {1.91, 20000}}, 0.03);
  expectThrough(m().at(NO10, P::MAGNETIC_CORE_LOSS, 0, 0), {{0.1, 0.020}, {0.6, 0.47}, {1.9, 4.65}}, 0.02);
  // Thicker sheet loses more at 1 kHz.
  EXPECT_LT(DataTest::curveValue(m().at(NO10, P::MAGNETIC_CORE_LOSS, 0, 5), 1.0),
            DataTest::curveValue(m().at(NO15, P::MAGNETIC_CORE_LOSS, 0, 5), 1.0));
}

}  // namespace
