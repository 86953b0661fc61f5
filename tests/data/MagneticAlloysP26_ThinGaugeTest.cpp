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
const std::vector<double> HZ = {50, 100, 200, 400, 700, 1000, 2500, 5000, 10000};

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
    FeAlloysTest::expectTwin(m().at(uid, P::ELECTRICAL_RESISTIVITY, 0), m().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0),
                             SHEET[i]);
    EXPECT_EQ(5.1e-7, DataTest::curveValue(m().at(uid, P::ELECTRICAL_RESISTIVITY, 0), 293.15));
    EXPECT_EQ(0.23, DataTest::curveValue(m().at(uid, P::THERMAL_CONDUCTIVITY, 0), 293.15));
    const struct {
      int property;
      double value;
    } rolling[] = {{P::ULTIMATE_TENSILE_STRENGTH, 470},
                   {P::YIELD_STRENGTH, 370},
                   {P::PERCENT_ELONGATION, 19},
                   {P::ELASTIC_MODULUS, 190}};
    for (const auto& r : rolling) {
      EXPECT_EQ(r.value, DataTest::curveValue(m().at(uid, r.property, 0, 0), 293.15)) << r.property;
      EXPECT_EQ("in rolling direction", m().orientationLabel(uid, r.property, 0, 0));
    }
    EXPECT_EQ(std::string(SHEET[i]) + ", in rolling direction", str(m().at(uid, P::PERCENT_ELONGATION, 0, 0).note));
    expectExpansionBlock(m(), uid, 273, 373.16, 7.65, SHEET[i]);
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY})
      EXPECT_TRUE(sameCurve(m().at(NO10, p, 0), m().at(uid, p, 0))) << p;
  }
  const BlockOfData& dll = m().at(NO10, P::DL_L, 0);
  expectThrough(dll, {{273, -2.4e-4}, {373.16, 9.6192e-4}}, 1e-6);
  expectThrough(m().at(NO10, P::CTE, 0), {{273, 1.2e-5}, {373.16, 1.2e-5}}, 1e-9);
}

TEST(MagneticAlloysP26_ThinGauge, MagneticCurvesByFrequency) {
  for (int i = 0; i < 3; ++i) {
    const long uid = GRADES[i];
    SCOPED_TRACE(uid);
    double lastAt400 = 1e9, lastLoss = 0;
    for (int o = 0; o < 9; ++o) {
      Slot slot = {uid, 0, o, HZ[o]};
      const std::string named = std::string(SHEET[i]) + ", 50 Hz";
      if (uid == NO15 && o == 0) slot.hbNote = named.c_str();
      const std::string base = expectMagnetisationSlot(m(), slot, "", "", false);
      expectHBReadsBHBack(m(), slot, 0.08);
      EXPECT_EQ(acLabel(HZ[o]), m().orientationLabel(uid, P::MAGNETIC_CORE_LOSS, 0, o));
      EXPECT_EQ(HZ[o],
                m().at(uid, P::MAGNETIC_CORE_LOSS, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(SHEET[i], str(m().at(uid, P::MAGNETIC_CORE_LOSS, 0, o).getNote()));
      EXPECT_EQ(i == 1 && o == 0 ? std::string(SHEET[i]) + ", 50 Hz" : SHEET[i], base) << o;
      // The faster the field alternates, the less the induction at 400 A/m
      // (within the estimate's 2 %) and the more the loss at 0.3 T.
      const double at400 = DataTest::curveValue(m().at(uid, P::MAGNETIC_FLUX_DENSITY_B, 0, o), 400);
      EXPECT_LE(at400, lastAt400 * 1.02) << o;
      lastAt400 = at400;
      const double loss = DataTest::curveValue(m().at(uid, P::MAGNETIC_CORE_LOSS, 0, o), 0.3);
      EXPECT_GT(loss, lastLoss) << o;
      lastLoss = loss;
    }
    EXPECT_EQ(nullptr, m().find(uid, P::MAGNETIC_EXCITING_POWER, 0, 0));
    // Only NO12 and NO15 name the frequency in the 50 Hz H-B note.
    EXPECT_EQ(i == 0 ? SHEET[i] : std::string(SHEET[i]) + ", 50 Hz",
              str(m().at(uid, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0).getNote()));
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
