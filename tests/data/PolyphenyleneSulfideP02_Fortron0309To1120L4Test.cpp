// The unfilled Fortron 0309 and 0320 and the glass fibre Fortron 1115L0 and
// 1120L4 (zDefinePolyphenyleneSulfideP02): records and counts, sources and
// versions, the unfilled grades' shared sets and permittivity, 1115L0's
// strength and elongation over temperature and the stress-strain curves
// by test temperature.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolyphenyleneSulfideTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PolyphenyleneSulfideTest;

constexpr long F0309 = 13275, F0320 = 13276, F1115 = 13277, F1120 = 13278;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;

const Run& run() { return classRun(2, 5); }

// clang-format off
const Record RECORDS[] = {
    {F0309, "Fortron 0309",   363.15, 553.15, 0,  12, 6},
    {F0320, "Fortron 0320",   363.15, 553.15, 0,  12, 7},
    {-1,    "-----",          0,      0,      0,  0,  0},
    {F1115, "Fortron 1115L0", 0,      0,      15, 9,  5},
    {F1120, "Fortron 1120L4", 0,      0,      20, 12, 4},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolyphenyleneSulfideP02_Fortron0309To1120L4, AppendsTwoUnfilledAndAfterASeparatorTwoGlassFibreGrades) {
  expectRecords(run(), RECORDS);
  const std::string n0309 = text(run().byId(F0309).getMaterialNote()),
                    n0320 = text(run().byId(F0320).getMaterialNote());
  // 0320 is 0309 rated V-0 at 3 mm.
  EXPECT_EQ(n0309, n0320.substr(n0320.size() - std::min(n0320.size(), n0309.size())));
  EXPECT_EQ(0u, n0320.find(text(UserLabels::UL_94)));
  EXPECT_EQ(0u, text(run().byId(F1115).getMaterialNote()).find(text(UserLabels::UL_94)));
  EXPECT_EQ(0u, text(run().byId(F1115).getComposition()).find("15% "));
  EXPECT_EQ(0u, text(run().byId(F1120).getComposition()).find("20% "));
}

TEST(PolyphenyleneSulfideP02_Fortron0309To1120L4, SourcesAndVersions) {
  expectDataSheetSources(run());
  EXPECT_EQ(1e15, run().value(F1115, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(1.44, run().value(F1115, P::DENSITY, 0, -1, 293.15));
  EXPECT_TRUE(run().at(F1115, P::DENSITY, 0).isSinglePointData());
}

// 0309 and 0320 share their values but 0320's modulus, which 0309 lacks;
// their melt, resistivity, expansion, density and permittivity sets are
// the same texts; the permittivity 2.8 at 1 kHz and 4.6 at 1 MHz.
TEST(PolyphenyleneSulfideP02_Fortron0309To1120L4, UnfilledGradesShareTheirSets) {
  EXPECT_EQ(nullptr, run().find(F0309, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(3.5, run().value(F0320, P::ELASTIC_MODULUS, 0, -1, 293.15));
  int shared = 0;
  DataTest::forEachDataSet(run().byId(F0309), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const BlockOfData& e = run().at(F0320, p, q, r);
    EXPECT_EQ(text(d.getEquation(0)), text(e.getEquation(0)));
    EXPECT_EQ(text(d.note), text(e.note));
    ++shared;
  });
  EXPECT_EQ(18, shared);
  for (long uid : {F0309, F0320}) {
    PolymerGradesTest::expectResistivityPairOf(run(), uid, 1e9, 0);
    expectMeltConstant(run(), uid, P::SPECIFIC_HEAT, 0.4373805);
    expectFlowExpansion(run(), uid, 5.2e-5, 5.3e-5, 1.35);
  }
  const BlockOfData& d = run().at(F0309, DK, 0, 0);
  EXPECT_EQ("IEC 60250", run().phaseLabel(F0309, DK, 0));
  EXPECT_EQ("tested at $$23C$$", run().orientationLabel(F0309, DK, 0, 0));
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  EXPECT_NEAR(2.8, run().value(F0309, DK, 0, 0, 1000), 0.0005);
  EXPECT_NEAR(4.6, run().value(F0309, DK, 0, 0, 1e6), 0.0005);
  EXPECT_NEAR(0.260576689 * std::log(1e4) + 1, run().value(F0309, DK, 0, 0, 1e4), 1e-9);
}

// 1115L0: the strength over temperature from 128.16 MPa at 293 K to 41.07
// at 493.16 K, the elongation from 2.091 % rising through its breakpoints
// without a jump; 1120L4's expansion group and density to 1.48 g/cm3.
TEST(PolyphenyleneSulfideP02_Fortron0309To1120L4, StrengthAndElongationOverTemperature) {
  EXPECT_NEAR(128.16, run().value(F1115, UTS, 0, 0, 293), 0.005);
  EXPECT_NEAR(41.07, run().value(F1115, UTS, 0, 0, 493.16), 0.005);
  EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(F1115, UTS, 0, 0));
  EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(5)) + ", " + text(ConstantsForPlasticsData::AT_BREAK),
            run().orientationLabel(F1115, EL, 0, 0));
  EXPECT_NEAR(2.091, run().value(F1115, EL, 0, 0, 293), 0.0005);
  const BlockOfData& el = run().at(F1115, EL, 0, 0);
  const double meet[] = {2.749, 10.961};
  for (int k = 1; k <= 2; ++k) {
    const double x = el.getTemperature(k);
    EXPECT_NEAR(meet[k - 1], DataTest::polynomialValue(el.getEquation(k - 1), x), 0.0005) << x;
    EXPECT_NEAR(meet[k - 1], DataTest::polynomialValue(el.getEquation(k), x), 0.0005) << x;
  }
  for (int p : {UTS, EL}) EXPECT_FALSE(run().at(F1115, p, 0, 0).isSinglePointData()) << p;
  expectFlowExpansion(run(), F1120, 2.6e-5, 5.3e-5, 1.48);
}

// The stress-strain curves at 5 mm/min, one orientation per test
// temperature converted at load: from zero stress, segments meeting, each
// ending within 10 % of the grade's strength at its temperature; 1115L0's
// stress at 0.5 % and 1 % strain falling from 50 to 220 C.
TEST(PolyphenyleneSulfideP02_Fortron0309To1120L4, StressStrainCurvesByTestTemperature) {
  expectStressStrainByTemperature(run(), F1115, {50, 80, 120, 150, 180, 200, 220},
                                  [](int, double k) { return run().value(F1115, UTS, 0, 0, k); });
  // 1120L4 keeps at 120 C about the share of its strength that 1115L0 does.
  const double uts = run().value(F1120, UTS, 0, 0, 293.15);
  expectStressStrainByTemperature(run(), F1120, {23, 120}, [uts](int o, double) { return o == 0 ? uts : 0.55 * uts; });
  EXPECT_NEAR(111.83, run().value(F1115, SS, 0, 0, 0.02), 0.005);
  EXPECT_NEAR(121.29, run().value(F1120, SS, 0, 0, 0.0173), 0.005);
}

}  // namespace
