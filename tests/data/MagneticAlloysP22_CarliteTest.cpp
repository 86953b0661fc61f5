// M-3X and M-3 LITE CARLITE and, after a separator, M-3 and M-4 CARLITE
// electrical steel (zDefineMagneticAlloysP22): the five records, the
// sources and versions, the values the grain-oriented grades share, their DC
// groups and their loss curves by frequency and test method.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  static const MagneticAlloys run(22, 22, 420, 5);
  return run;
}

constexpr long M3X_LITE = 10273, M3_LITE = 10274, M3 = 10268, M4 = 10269;
const long GRADES[] = {M3X_LITE, M3_LITE, M3, M4};

TEST(MagneticAlloysP22_Carlite, AppendsFourGradesWithASeparator) {
  EXPECT_EQ(m().start() + 5, m().end());
  SoldersTest::expectSeparator(m().record(2), "");
  expectIdentityRows(m(),
                     {{M3X_LITE, "M-3X LITE CARLITE electrical steel", "magnetic", "Fe", "", "", "hardness B81", 8, 9},
                      {M3_LITE, "M-3 LITE CARLITE electrical steel", "magnetic", "Fe", "", "", "hardness B81", 8, 9}});
  expectIdentityRows(m(),
                     {{M3, "M-3 CARLITE electrical steel", "magnetic", "Fe", "", "", "hardness B81", 16, 9},
                      {M4, "M-4 CARLITE electrical steel", "magnetic", "Fe",
                       "bal. Fe, 3.1 Si, 0.003 C, 0.07 Mn, 0.01 P, 0.001 S (wt %)", "", "hardness B81", 16, 9}},
                     3);
  EXPECT_EQ("23G045 / 23H070", str(m().byId(M3).getMaterialStandard(MaterialStandardsEnums::ASTM)));
  EXPECT_EQ("27G051 / 27H074", str(m().byId(M4).getMaterialStandard(MaterialStandardsEnums::ASTM)));
  for (long uid : GRADES) {
    DataTest::forEachDataSet(m().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      SCOPED_TRACE(str(d.getDatasetUniqueIdentifierStr()));
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(p == P::DENSITY ? "" : "AK Steel Corporation Technical Data Sheet, West Chester, Ohio, USA",
                str(d.getReference()));
    });
    expectGrainOrientedValues(m(), uid, uid == M3 || uid == M4 ? 5.25e-7 : 5.1e-7);
  }
}

TEST(MagneticAlloysP22_Carlite, DcGroups) {
  double lastField = 0;
  for (long uid : GRADES) {
    const Slot slot = {uid, 0, 0, DC};
    expectMagnetisationSlot(m(), slot, "", "", false);
    expectHBReadsBHBack(m(), slot, 0.06);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X,
              m().at(uid, P::MAGNETIC_FLUX_DENSITY_B, 0, 0).getEquationType());
    // M-3X needs the least field at 1.7 T, then M-3 LITE, M-3 and M-4.
    const double field = DataTest::curveValue(m().at(uid, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0), 1.7);
    EXPECT_GT(field, lastField) << uid;
    lastField = field;
  }
  const BlockOfData& b = m().at(M3, P::MAGNETIC_FLUX_DENSITY_B, 0, 0);
  expectThrough(b, {{0.8, 0.0085}, {76.2, 1.62}, {7900, 1.95}}, 0.005);
  EXPECT_EQ("stress relief annealed, GOES, 50/50", m().phaseLabel(M3_LITE, P::MAGNETIC_FLUX_DENSITY_B, 0));
  EXPECT_EQ("stress relief annealed, GOES", m().phaseLabel(M4, P::MAGNETIC_FIELD_INTENSITY_H, 0));
}

TEST(MagneticAlloysP22_Carlite, LossByFrequencyAndTestMethod) {
  // The LITE grades: annealed Epstein strips at 50 and 60 Hz on phase 0.
  for (long uid : {M3X_LITE, M3_LITE}) {
    expectGoLossByMethod(m(), uid, 0, {"ASTM A343", "ASTM A343"});
    EXPECT_EQ("stress relief annealed, GOES", m().phaseLabel(uid, P::MAGNETIC_CORE_LOSS, 0));
    EXPECT_EQ(nullptr, m().find(uid, P::MAGNETIC_CORE_LOSS, 1, 0));
  }
  // The CARLITE grades: sheared strips on phase 1, sheet tester, Epstein and
  // their average at 50 and 60 Hz.
  for (long uid : {M3, M4}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(nullptr, m().find(uid, P::MAGNETIC_CORE_LOSS, 0, 0));
    expectGoLossByMethod(m(), uid, 1, goTestMethods());
    for (int o = 0; o < 6; ++o) {
      EXPECT_EQ(2, m().at(uid, P::MAGNETIC_CORE_LOSS, 1, o).getNumOfEqu());
      EXPECT_EQ(3, m().at(uid, P::MAGNETIC_EXCITING_POWER, 1, o).getNumOfEqu());
      for (double B : {0.5, 1.8})
        EXPECT_GT(DataTest::curveValue(m().at(uid, P::MAGNETIC_EXCITING_POWER, 1, o), B),
                  DataTest::curveValue(m().at(uid, P::MAGNETIC_CORE_LOSS, 1, o), B))
            << o << ", " << B;
    }
    // 60 Hz above 50 Hz; the Epstein test above the sheet tester.
    const auto loss = [&](int o) { return DataTest::curveValue(m().at(uid, P::MAGNETIC_CORE_LOSS, 1, o), 1.5); };
    EXPECT_GT(loss(1), loss(0));
    EXPECT_GT(loss(2), loss(0));
    EXPECT_GT(loss(2), loss(4));
  }
  // The notes of M-4 name the test by property.
  EXPECT_NE(str(m().at(M4, P::MAGNETIC_CORE_LOSS, 1, 0).getNote()),
            str(m().at(M4, P::MAGNETIC_EXCITING_POWER, 1, 0).getNote()));
  EXPECT_EQ(str(m().at(M4, P::MAGNETIC_CORE_LOSS, 1, 1).getNote()),
            str(m().at(M4, P::MAGNETIC_EXCITING_POWER, 1, 1).getNote()));
  const BlockOfData& loss50 = m().at(M3, P::MAGNETIC_CORE_LOSS, 1, 0);
  expectThrough(loss50, {{0.1, 0.0032}, {1.1, 0.34}, {1.7, 1.00}, {1.9, 1.75}}, 0.02);
}

}  // namespace
