// Zenite 6244L and 6330 (zDefineLCPsP18): records and counts, the data
// sheet's versions and references, the resistivity pairs, the expansion
// groups, the dielectric lines at 23 C, and 6330's tensile strength and
// elongation at 50 mm/min over temperature, melt specific heat and
// stress-strain curves from -20 to 150 C.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "notes/ConstantsForData.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long Z6244 = 13184, Z6330 = 13185;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              SS = P::ENG_STRESS_ENG_STRAIN;

const LCPs& run() { return classRun(18, 2); }

// clang-format off
const Record RECORDS[] = {
    {Z6244, "Zenite 6244L", 0, 628.15, 40, 12, 8},
    {Z6330, "Zenite 6330",  0, 608.15, 30, 23, 7},
};
// clang-format on

TEST(LCPsP18_Zenite6244LAnd6330, AppendsTwoGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {Z6244, Z6330}) {
    expectDataSheetVersions(run(), uid);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference()))
          << uid << ", " << p << "|" << q << "|" << r;
    });
  }
  EXPECT_EQ(0u, str(run().byId(Z6330).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0", "0.85-1.5"))));
}

TEST(LCPsP18_Zenite6244LAnd6330, ResistivityExpansionAndDielectricLines) {
  // One stored number, the notes from the maximum-minimum builder.
  expectMaxResistivityPair(run(), Z6244, 1e14);
  expectMaxResistivityPair(run(), Z6330, 1e13);
  expectVectraExpansion(run(), Z6244, 6e-6, 5e-5, 1.73, 253, 373.16);
  expectVectraExpansion(run(), Z6330, 8e-6, 4e-5, 1.64, 253, 373.16);
  expectThroughPoints(run(), Z6244, DK, 0, 0, {{100, 4.4}, {1e6, 3.6}});
  expectThroughPoints(run(), Z6244, DF, 0, 0, {{100, 0.013}, {1e6, 0.023}});
  expectThroughPoints(run(), Z6330, DK, 0, 0, {{100, 3.8}, {1e6, 3.4}});
  expectThroughPoints(run(), Z6330, DF, 0, 0, {{100, 0.014}, {1e6, 0.031}});
  for (long uid : {Z6244, Z6330}) EXPECT_EQ(296.15, run().at(uid, DK, 0, 0).getRefTemperatureK()) << uid;
}

// 6330's strength and elongation at 5 mm/min as values and at 50 mm/min
// over temperature, the standard heading their notes; no flexural strength.
// 6244L has no curves of them, no specific heat and no stress-strain data.
TEST(LCPsP18_Zenite6244LAnd6330, TensileValuesAndCurvesOf6330) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
  EXPECT_TRUE(run().at(Z6330, UTS, 0, 0).isSinglePointData());
  EXPECT_EQ(130.0, run().value(Z6330, UTS, 0, 0, 293));
  EXPECT_EQ(5.0, run().value(Z6330, EL, 0, 0, 293));
  const BlockOfData &s = run().at(Z6330, UTS, 0, 1), &e = run().at(Z6330, EL, 1, 0);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(Z6330, UTS, 0, 1));
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(Z6330, EL, 1));
  EXPECT_EQ(423.16, s.getTemperature(1));
  EXPECT_EQ(423.16, e.getTemperature(2));
  EXPECT_NEAR(valueAt(e, EL, 313 - 1e-9), run().value(Z6330, EL, 1, 0, 313 + 1e-9), 1e-3);
  for (const BlockOfData* d : {&s, &e}) EXPECT_EQ(0u, str(d->note).find("ISO(527)ISO, "));
  EXPECT_EQ(nullptr, run().find(Z6330, P::FLEXURAL_STRENGTH, 0));
  EXPECT_EQ(nullptr, run().find(Z6244, UTS, 0, 1));
  EXPECT_EQ(nullptr, run().find(Z6244, P::SPECIFIC_HEAT, 1));
  EXPECT_EQ(nullptr, run().find(Z6244, SS, 0, 0));
}

// 1.41 J/g-K over the 10 K above the melting point.
TEST(LCPsP18_Zenite6244LAnd6330, MeltSpecificHeatOf6330) {
  const BlockOfData& cp = run().at(Z6330, P::SPECIFIC_HEAT, 1);
  const double tm = run().byId(Z6330).getTmp();
  EXPECT_EQ(tm, cp.getTemperature(0));
  EXPECT_EQ(tm + ConstantsForData::CONST_VALUE_DT, cp.getTemperature(1));
  EXPECT_NEAR(1.41 / 4.184, run().value(Z6330, P::SPECIFIC_HEAT, 1, -1, tm + 5), 1e-6);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(Z6330, P::SPECIFIC_HEAT, 1));
  EXPECT_EQ(str(ConstantsForPlasticsData::AVERAGE_VALUE_FOR_MELTS), str(cp.note));
}

// At 50 mm/min from -20 to 150 C, each from zero, its pieces agreeing to
// five significant digits.
TEST(LCPsP18_Zenite6244LAnd6330, StressStrainCurvesOf6330) {
  expectStressStrainAt50MmMin(run(), Z6330, {-20, 0, 23, 40, 60, 90, 120, 150}, 1e-5);
}

}  // namespace
