// zDefineThermoelectricsP04 against well-established values of the
// clathrates: type-I Si clathrates metallic with |S| of 40 to 130 uV/K and
// about 2 W/m-K, type-VIII Ba8Ga16Sn30 with S near -200 uV/K at room
// temperature and about 0.65 W/m-K; every supplied curve stays positive
// where it must and the figure of merit stays below 1.5 (type-VIII
// Ba8Ga16Sn30 crystals reach about 1.1 to 1.4 near 500 to 550 K).
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p04() {
  static const HandbookCheck::Family f(ThermoelectricsTest::classNames(4, 4), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const CU = "CC(Ba8Cu4.8Si41.2)CC";
const char* const BGIS = "CC(Ba8Ga15.9-xInxSn30.1)CC";

const Case CASES[] = {
    {15644, "CC(Ba8AuxSi46-x-y)CC", SB, 1, -1, 300, -50, 0.2},
    {15644, "CC(Ba8AuxSi46-x-y)CC", RES, 2, -1, 300, 2.5e-5, 0.3},
    {15546, CU, SB, 0, 3, 600, -70, 0.2},
    {15546, CU, RES, 1, 3, 300, 2e-5, 0.35},
    {15427, "CC(Ba8Eu2AuGa13Si32)CC", K, 0, -1, 300, 0.019, 0.15},
    {15454, "CC(Ba8Sr2AuGa13Si32)CC", SB, 0, -1, 800, -105, 0.2},
    {15455, "CC(Ba8Sr2AuGa14Si31)CC", RES, 0, -1, 300, 6e-6, 0.3},
    {15603, BGIS, SB, 0, 0, 300, -205, 0.1},
    {15603, BGIS, K, 1, 1, 300, 0.0065, 0.15},
    {15603, BGIS, SB, 1, 4, 500, -255, 0.1},
    {15581, "CC(Ba8Ga16Sn30)CC", K, 0, -1, 300, 0.0068, 0.1},
    {15581, "CC(Ba8Ga16Sn30)CC", SB, 1, -1, 298, -190, 0.1},
};

}  // namespace

TEST(ThermoelectricsP04_HandbookValues, ValuesAgree) { EXPECT_EQ(12, p04().expectAgreeing(CASES)); }

TEST(ThermoelectricsP04_HandbookValues, SuppliedCurvesArePositive) {
  p04().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY});
}

TEST(ThermoelectricsP04_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(4, 4, 25, 12);
  EXPECT_EQ(9, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.5));
}
