// The zirconium-copper-aluminium glasses and Vitreloy 1 against
// well-established values: room-temperature elastic constants, Vitreloy 1's
// density, strength and moduli and the surface tension of its melt, and the
// densities the rule of mixtures of the elements' atomic volumes gives.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/MetallicGlassesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int ST = DefinePropNames::SURFACE_TENSION;

const HandbookCheck::Family& glasses() {
  static const HandbookCheck::Family f(MetallicGlassesTest::classNames(1, 1), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const ZR_PD = "CC(Zr50Cu31Al10Pd9)CC";
const char* const CU_ZR = "CC(Cu47.5Zr47.5Al5)CC";
const char* const CU_ZR_HF = "CC(Cu47.5Zr38Hf9.5Al5)CC";
const char* const VIT1 = "CC(Zr41Ti14Cu12.5Ni10Be22.5)CC";

const Case CASES[] = {
    // Cu-Zr-Al glasses: E near 88 GPa, v 0.36 to 0.37; hafnium stiffens.
    {9391, ZR_PD, E, 0, -1, 293, 88.0, 0.06},
    {9392, CU_ZR, E, 0, -1, 293, 88.0, 0.06},
    {9392, CU_ZR, NU, 0, -1, 293, 0.365, 0.03},
    {9393, CU_ZR_HF, E, 0, -1, 293, 92.0, 0.08},
    {9393, CU_ZR_HF, G, 0, -1, 293, 34.0, 0.08},
    // Cu47.5Zr47.5Al5 from the atomic volumes of its elements: 7.1 g/cm3.
    {9392, CU_ZR, RHO, 0, -1, 293, 7.1, 0.03},
    // Vitreloy 1: 6.1 g/cm3, about 1.9 GPa yield, E 96 to 101 GPa, G 34 to
    // 37 GPa, v 0.35 to 0.36, K about 114 GPa; its melt about 1.5 N/m.
    {15117, VIT1, RHO, 0, -1, 293.15, 6.11, 0.01},
    {15117, VIT1, YS, 0, -1, 293.15, 1900.0, 0.05},
    {15117, VIT1, E, 0, -1, 293.15, 98.0, 0.04},
    {15117, VIT1, G, 0, -1, 293.15, 35.5, 0.06},
    {15117, VIT1, NU, 0, -1, 293.15, 0.355, 0.03},
    {15117, VIT1, B, 0, -1, 293.15, 114.0, 0.05},
    {15117, VIT1, ST, 1, -1, 1000, 1.5, 0.12},
};

// Two stated densities lie some 14 % below the rule of mixtures of the
// elements' atomic volumes (7.05 and 7.95 g/cm3), which glasses follow to a
// few per cent: the source's values, kept.
const Case SOURCES_OWN[] = {
    {9391, ZR_PD, RHO, 0, -1, 293.15, 7.05, 0.05, S},
    {9393, CU_ZR_HF, RHO, 0, -1, 293.15, 7.95, 0.05, S},
};

}  // namespace

TEST(MetallicGlassesP01_HandbookValues, RoomTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (glasses().expectAgrees(c)) ++checked;
  EXPECT_EQ(13, checked);
}

TEST(MetallicGlassesP01_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  for (const Case& c : SOURCES_OWN) glasses().expectSourcesOwn(c);
}

// The glasses soften and their Poisson's ratio rises as they warm; nothing
// supplied goes below zero.
TEST(MetallicGlassesP01_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  glasses().expectNonNegative({E, G, NU, B});
  for (int p : {E, G, B}) glasses().expectTrend(p, -1, 1e-4, 400);
  glasses().expectTrend(NU, +1, 1e-4, 400);
}
