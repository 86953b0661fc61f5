// M-5 and M-6 CARLITE and, after a separator, M-2 Mill-Anneal electrical
// steel (zDefineMagneticAlloysP23): the four records, the sources and
// versions, the values by direction, the DC groups, the loss by frequency
// and test method, and the yield strength of the strip against temperature.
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
  // The 4 records take 430 to 433, short of the 440 at which the P24 tests load theirs.
  static const MagneticAlloys run(23, 23, 430, 4);
  return run;
}

// These short names are local to the file: M5 and M6 are the CARLITE grades here, while the P24
// tests use the same names for the Mill-Anneal grades 10278 and 10279.
constexpr long M5 = 10270, M6 = 10271, M2_MILL = 10275;
const std::string AK_SHEET = "AK Steel Corporation Technical Data Sheet, West Chester, Ohio, USA";

TEST(MagneticAlloysP23_CarliteMillAnneal, AppendsThreeGradesWithASeparator) {
  EXPECT_EQ(m().start() + 4, m().end());
  SoldersTest::expectSeparator(m().record(2), "");
  expectIdentityRows(m(), {{M5, "M-5 CARLITE electrical steel", "magnetic", "Fe", "", "", "hardness B81", 16, 9},
                           {M6, "M-6 CARLITE electrical steel", "magnetic", "Fe", "", "", "hardness B81", 16, 9}});
  // Position 3 follows M-5, M-6 and the separator, which stand at 0, 1 and 2.
  expectIdentityRows(
      m(), {{M2_MILL, "M-2 Mill-Anneal GOES electrical steel", "magnetic", "Fe", "", "", "hardness B81", 10, 6}}, 3);
  const struct {
    long uid;
    const char* astm;
  } standards[] = {{M5, "30G058 / 30H083"}, {M6, "35G066 / 35H094"}, {M2_MILL, "18G041"}};
  for (const auto& s : standards) {
    EXPECT_EQ(s.astm, str(m().byId(s.uid).getMaterialStandard(MaterialStandardsEnums::ASTM)));
    DataTest::forEachDataSet(m().byId(s.uid), [&](int p, int, int, const BlockOfData& d) {
      SCOPED_TRACE(str(d.getDatasetUniqueIdentifierStr()));
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
      // The grade is tested along with the property because the second source belongs to the M-2
      // Mill-Anneal yield strength alone; a yield strength of M-5 or M-6 must still name the AK
      // Steel sheet.
      const std::string ref = p == P::DENSITY ? ""
                              : p == P::YIELD_STRENGTH && s.uid == M2_MILL
                                  ? "Allegheny Technologies Technical Data Sheet"
                                  : AK_SHEET;
      EXPECT_EQ(ref, str(d.getReference()));
    });
  }
  expectGrainOrientedValues(m(), M5, 5.25e-7);
  expectGrainOrientedValues(m(), M6, 5.25e-7);
  // The mill-annealed grade has the moduli and physical values only.
  FeAlloysTest::expectTwin(m().at(M2_MILL, P::ELECTRICAL_RESISTIVITY, 0),
                           m().at(M2_MILL, P::ELECTRICAL_CONDUCTIVITY, 0), "");
  // Orientation 1 is the diagonal direction, the stiffest of the three: the P24 tests list 122,
  // 236 and 200 GPa along, diagonal and across for Mill-Anneal grades.
  EXPECT_EQ(236, DataTest::curveValue(m().at(M2_MILL, P::ELASTIC_MODULUS, 0, 1), 293.15));
  // Yield strength is not in this list because the grade does have it, as two curves that
  // YieldStrengthAgainstTemperature reads.
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION})
    EXPECT_EQ(nullptr, m().find(M2_MILL, p, 0, 0)) << p;
}

TEST(MagneticAlloysP23_CarliteMillAnneal, DcGroups) {
  // The DC curves of all three grades are on phase 0, although the loss curves of M-5 and M-6 are
  // on phase 1.
  for (long uid : {M5, M6, M2_MILL}) {
    const Slot slot = {uid, 0, 0, DC};
    expectMagnetisationSlot(m(), slot, "", "", false);
    expectHBReadsBHBack(m(), slot, 0.05);
  }
  expectThrough(m().at(M5, P::MAGNETIC_FLUX_DENSITY_B, 0, 0), {{0.8, 0.013}, {7900, 1.97}}, 0.03);
  // M-6 needs a little more field than M-5.
  EXPECT_GT(DataTest::curveValue(m().at(M6, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0), 1.7),
            DataTest::curveValue(m().at(M5, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0), 1.7));
  EXPECT_EQ("stress relief annealed, GOES, 50/50", m().phaseLabel(M2_MILL, P::MAGNETIC_FLUX_DENSITY_B, 0));
  EXPECT_EQ("stress relief annealed, GOES", m().phaseLabel(M5, P::MAGNETIC_FIELD_INTENSITY_H, 0));
}

TEST(MagneticAlloysP23_CarliteMillAnneal, LossByFrequencyAndTestMethod) {
  for (long uid : {M5, M6}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(nullptr, m().find(uid, P::MAGNETIC_CORE_LOSS, 0, 0));
    // The six data sets pair three test methods with two frequencies: 0 and 1 are the sheet
    // tester, 2 and 3 the Epstein test, 4 and 5 their average, with 50 Hz on the even and 60 Hz on
    // the odd index.
    expectGoLossByMethod(m(), uid, 1, goTestMethods());
    for (int o = 0; o < 6; ++o) {
      for (int p : {P::MAGNETIC_CORE_LOSS, P::MAGNETIC_EXCITING_POWER}) {
        const std::string note = str(m().at(uid, p, 1, o).getNote());
        // The search text includes the opening bracket and the unit, so 0.3 mm cannot match inside
        // a note that says 0.35 mm.
        EXPECT_NE(std::string::npos, note.find(uid == M5 ? "LL(0.3 mm)LL" : "LL(0.35 mm)LL"));
      }
    }
    // Only the exciting power's average notes name the average again.
    const std::string tail = ", average of ASTM A343 and A804";
    // Index 4 is the average at 50 Hz and index 5 the average at 60 Hz.
    const std::string cl = str(m().at(uid, P::MAGNETIC_CORE_LOSS, 1, 4).getNote());
    const std::string ep = str(m().at(uid, P::MAGNETIC_EXCITING_POWER, 1, 5).getNote());
    // compare() looks at the last 31 characters, the length of tail, and returns 0 only if the
    // note ends in it; a note of 100 characters is compared from position 69. The note must be at
    // least as long as tail, otherwise the unsigned subtraction wraps and compare() throws
    // std::out_of_range.
    EXPECT_NE(0, cl.compare(cl.size() - tail.size(), tail.size(), tail));
    EXPECT_EQ(0, ep.compare(ep.size() - tail.size(), tail.size(), tail));
  }
  // The thicker M-6 loses more.
  EXPECT_GT(DataTest::curveValue(m().at(M6, P::MAGNETIC_CORE_LOSS, 1, 0), 1.5),
            DataTest::curveValue(m().at(M5, P::MAGNETIC_CORE_LOSS, 1, 0), 1.5));
  expectThrough(m().at(M5, P::MAGNETIC_CORE_LOSS, 1, 0), {{0.1, 0.0043}, {1.9, 1.98}}, 0.02);
  for (int o = 0; o < 2; ++o)
    EXPECT_EQ(
        o == 0 ? 50 : 60,
        m().at(M2_MILL, P::MAGNETIC_EXCITING_POWER, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // As an exciting power curve runs over flux density, this 1.5 is in teslas.
  EXPECT_EQ(1.5, m().at(M2_MILL, P::MAGNETIC_EXCITING_POWER, 0, 1).getTemperature(2));
}

TEST(MagneticAlloysP23_CarliteMillAnneal, YieldStrengthAgainstTemperature) {
  const struct {
    int orientation;
    const char* label;
    double cold, hot;
  } rows[] = {{0, "longitudinal", 329, 7}, {1, "transverse", 344, 9}};
  for (const auto& r : rows) {
    const BlockOfData& d = m().at(M2_MILL, P::YIELD_STRENGTH, 0, r.orientation);
    EXPECT_EQ(r.label, m().orientationLabel(M2_MILL, P::YIELD_STRENGTH, 0, r.orientation));
    EXPECT_EQ("typical values", m().phaseLabel(M2_MILL, P::YIELD_STRENGTH, 0));
    EXPECT_EQ(0, d.getRefTemperatureK());
    // The tolerance is 2 MPa at both ends. It is tight for the cold value, 327 to 331 MPa
    // lengthwise, but wide for the hot one, where 5 to 9 MPa passes for an expected 7.
    EXPECT_NEAR(r.cold, DataTest::curveValue(d, 293), 2);
    EXPECT_NEAR(r.hot, DataTest::curveValue(d, 1144), 2);
  }
}

}  // namespace
