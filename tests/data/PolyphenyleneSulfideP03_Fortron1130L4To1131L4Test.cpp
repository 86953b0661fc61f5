// The 30 % glass fibre Fortron 1130L4, 1130T4 and 1131L4
// (zDefinePolyphenyleneSulfideP03): records and counts, sources and
// versions, the resistivity limits, 1130L4's strength and elongation over
// temperature and stress-strain curves by test temperature, the other two
// grades' values at room temperature, and the expansion groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalog/UserLabels.h"
#include "data/PolyphenyleneSulfideTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PolyphenyleneSulfideTest;

constexpr long L4 = 13279, T4 = 13280, FR = 13281;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;

const Run& run() { return classRun(3, 3); }

// clang-format off
const Record RECORDS[] = {
    {L4, "Fortron 1130L4", 363.15, 0,      30, 17, 6},
    {T4, "Fortron 1130T4", 363.15, 553.15, 30, 10, 8},
    {FR, "Fortron 1131L4", 363.15, 553.15, 30, 10, 8},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolyphenyleneSulfideP03_Fortron1130L4To1131L4, AppendsThreeGlassFibreGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {L4, T4, FR}) {
    EXPECT_EQ(0u, text(run().byId(uid).getMaterialNote()).find(text(UserLabels::UL_94))) << uid;
    EXPECT_EQ(0u, text(run().byId(uid).getComposition()).find("30% glass ")) << uid;
  }
  EXPECT_NE(std::string::npos, text(run().byId(T4).getComposition()).find("impact modified"));
  EXPECT_NE(std::string::npos, text(run().byId(FR).getComposition()).find("flame retardant"));
}

TEST(PolyphenyleneSulfideP03_Fortron1130L4To1131L4, SourcesAndVersions) { expectDataSheetSources(run()); }

// Every grade: a surface resistivity of at least 1e15 ohm, a volume
// resistivity of at most 1e13 ohm-m to IEC 62631-3-1 and its conductivity
// of at least the reciprocal, the limit notes built for each property.
TEST(PolyphenyleneSulfideP03_Fortron1130L4To1131L4, ResistivityLimits) {
  for (long uid : {L4, T4, FR}) expectResistivityLimits(run(), uid, 1e15, 1e13);
}

// 1130L4: the strength over temperature from 173.322 MPa at 233 K to
// 59.985 at 473.16 K, its segments meeting at 296 and 393 K; the
// elongation meeting at 353 K; no single strength or elongation, which the
// other two grades give.
TEST(PolyphenyleneSulfideP03_Fortron1130L4To1131L4, StrengthAndElongationOverTemperatureOf1130L4) {
  EXPECT_NEAR(173.322, run().value(L4, UTS, 0, 0, 233), 0.0005);
  EXPECT_NEAR(59.985, run().value(L4, UTS, 0, 0, 473.16), 0.0005);
  const BlockOfData &uts = run().at(L4, UTS, 0, 0), &el = run().at(L4, EL, 0, 0);
  const double meet[] = {165.813, 73.397};
  for (int k = 1; k <= 2; ++k) {
    const double x = uts.getTemperature(k);
    EXPECT_NEAR(meet[k - 1], DataTest::polynomialValue(uts.getEquation(k - 1), x), 0.0005) << x;
    EXPECT_NEAR(DataTest::polynomialValue(uts.getEquation(k - 1), x), DataTest::polynomialValue(uts.getEquation(k), x),
                1e-5)
        << x;
  }
  EXPECT_NEAR(1.9422, DataTest::polynomialValue(el.getEquation(0), 353), 0.00005);
  EXPECT_NEAR(1.9422, DataTest::polynomialValue(el.getEquation(1), 353), 0.00005);
  EXPECT_FALSE(uts.isSinglePointData());
  EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(5)) + ", " + text(ConstantsForPlasticsData::AT_BREAK),
            run().orientationLabel(L4, EL, 0, 0));
  EXPECT_EQ(160.0, run().value(T4, UTS, 0, 0, 293.15));
  EXPECT_EQ(2.3, run().value(T4, EL, 0, 0, 293.15));
  for (long uid : {T4, FR}) {
    EXPECT_TRUE(run().at(uid, UTS, 0, 0).isSinglePointData()) << uid;
    EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
  }
}

// 1130L4's stress-strain curves at -40 to 200 C against its strength curve;
// at 23 C 167.33 MPa at 1.8 %, at 120 C the segments meeting at 2.5 %.
TEST(PolyphenyleneSulfideP03_Fortron1130L4To1131L4, StressStrainCurvesOf1130L4) {
  expectStressStrainByTemperature(run(), L4, {-40, 23, 80, 120, 200}, [](int, double k) {
    return run().value(L4, UTS, 0, 0, std::max(233.0, std::min(473.16, k)));
  });
  EXPECT_NEAR(167.33, run().value(L4, SS, 0, 1, 0.018), 0.005);
  EXPECT_NEAR(63.136, run().value(L4, SS, 0, 3, 0.025), 0.0005);
}

// The expansion groups: the impact modifier lowers the density, the flame
// retardant raises the cross-flow expansion.
TEST(PolyphenyleneSulfideP03_Fortron1130L4To1131L4, ExpansionByFlowDirection) {
  expectFlowExpansion(run(), L4, 2.9e-5, 5.2e-5, 1.58);
  expectFlowExpansion(run(), T4, 1.8e-5, 5.6e-5, 1.51);
  expectFlowExpansion(run(), FR, 2.9e-5, 6.2e-5, 1.56);
  EXPECT_NEAR(1.01964e-3, run().value(L4, P::DL_L, 0, 0, 328.16), 1e-9);
}

}  // namespace
