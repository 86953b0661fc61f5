// The metal matrix composites against their producers' room-temperature
// values, the rule of mixtures and their matrices' expansion; the stored
// curves are their sources' own fits.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/MetalMatrixCompositesP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& composites() {
  static const HandbookCheck::Family f(mmc00::classNames(0, 0), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// AlBeMet 162: 2.071 g/cm3, 210 W/m-K, 13.9E-06 /K near room temperature;
// Beralcast 363: 2.16 g/cm3, 105 W/m-K, 202 GPa; A359 with 20 vol % SiC
// 2.77 g/cm3; 6061 with 20 vol % SiC by the rule of mixtures (2.70 and
// 3.21 g/cm3) 2.80 g/cm3 and about 105 GPa.
const Case CASES[] = {
    {1659, "AlBeMet 162", RHO, 0, -1, 293, 2.071, 0.01},
    {1659, "AlBeMet 162", K, 0, 1, 293, 2.10, 0.08},
    {1659, "AlBeMet 162", CTE, 0, 1, 298, 13.9e-6, 0.02},
    {3018, "Beralcast 363", RHO, 0, -1, 293.15, 2.16, 0.01},
    {3018, "Beralcast 363", K, 0, 0, 293, 1.05, 0.05},
    {3018, "Beralcast 363", E, 0, -1, 293.15, 202, 0.01},
    {1661, "A359 Al - 20 vol % SiC", RHO, 0, -1, 293, 2.77, 0.01},
    {1664, "6061 Al - 20 vol % SiC", RHO, 0, -1, 293.15, 2.80, 0.02},
    {1664, "6061 Al - 20 vol % SiC", E, 0, -1, 293, 105, 0.05},
};

// The source's AlBeMet modulus curve gives 182 GPa at room temperature,
// 6 % under the producer's 193 GPa.
const Case SOURCES_OWN[] = {
    {1659, "AlBeMet 162", E, 0, -1, 293, 193, 0.04, Q},
};

const HandbookCheck::Family& p01() {
  static const HandbookCheck::Family f(mmc00::classNames(1, 1), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// The SUPREMEX grades by the rule of mixtures (2124 aluminium 2.78 g/cm3,
// SiC 3.21 g/cm3): 2.85 and 2.89 g/cm3; 2124 with 20 % SiC whiskers 108
// GPa (the whisker composites' 105 to 115 GPa).
const Case P01_CASES[] = {
    {15085, "SUPREMEX 217XG", RHO, 0, -1, 293.15, 2.853, 0.01},
    {15086, "SUPREMEX 225XE", RHO, 0, -1, 293.15, 2.888, 0.01},
    {1665, "2124 Al - 20 vol % SiC", E, 0, -1, 293, 110, 0.05},
};

// The stated densities of the whisker, particle and graphite composites
// run under their rules of mixtures: 2.77 against 2.87 g/cm3 (2124, 20 %
// SiC), 2.775 against 2.92 (7090 at 2.82, 25 % SiC) and 2.1 against 2.40
// (6061, 43 % P55 fibres at 2.0 g/cm3).
const Case P01_SOURCES_OWN[] = {
    {1665, "2124 Al - 20 vol % SiC", RHO, 0, -1, 293.15, 2.866, 0.02, S},
    {1666, "7090 Al - 25 vol % SiC", RHO, 0, -1, 293.15, 2.92, 0.03, S},
    {1668, "6061 Al - 43 vol % graphite", RHO, 0, -1, 293.15, 2.40, 0.05, S},
};

const HandbookCheck::Family& p02() {
  static const HandbookCheck::Family f(mmc00::classNames(2, 2), 40, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

// By the rule of mixtures (NiAl 5.90, AlN 3.26, Beta-21S 4.94, SCS-6 fibre
// 3.0, 2124 aluminium 2.78 and SiC 3.21 g/cm3): NiAl with 1 and 5 % AlN
// 5.874 and 5.768, Ti-15Mo-3Al with 35 % SiC fibres 4.26, SUPREMEX 225XF
// 2.888 g/cm3.  Copper with 10 % graphite expands nearly as copper does:
// 16.5E-06 /K at 20 C, about 19E-06 /K at 600 K.
const Case P02_CASES[] = {
    {9664, "NiAl - 1 AlN (vol %)", RHO, 0, -1, 293.15, 5.874, 0.01},
    {1678, "NiAl - 5 AlN (vol %)", RHO, 0, -1, 293.15, 5.768, 0.01},
    {1672, "Ti - 15 Mo - 3 Al / 35 vol % SiC fibers", RHO, 0, -1, 293.15, 4.26, 0.03},
    {15087, "SUPREMEX 225XF", RHO, 0, -1, 293.15, 2.888, 0.01},
    {15192, "Cu - 10 vol % graphite powder", CTE, 0, -1, 293, 16.5e-6, 0.05},
    {15192, "Cu - 10 vol % graphite powder", CTE, 0, -1, 600, 19.0e-6, 0.05},
};

// Stated densities off their rules of mixtures: NiAl with 10 % AlN 5.106
// against 5.636 and with 30 % 5.268 against 5.108 (above the full density:
// the 10 and 30 % values may be each other's), Ti-6Al-4V with 10 % TiC
// 4.15 against 4.48, W with 30 % ZrC 13.9 against 15.5 g/cm3.
const Case P02_SOURCES_OWN[] = {
    {1679, "NiAl - 10 AlN (vol %)", RHO, 0, -1, 293.15, 5.636, 0.02, S},
    {817, "NiAl - 30 AlN (vol %)", RHO, 0, -1, 293.15, 5.108, 0.02, S},
    {1673, "Ti - 6 Al - 4 V / 10 vol % TiC particles", RHO, 0, -1, 293.15, 4.48, 0.03, S},
    {1681, "W - 30 ZrC (vol %)", RHO, 0, -1, 293.15, 15.5, 0.03, S},
};

}  // namespace

TEST(MetalMatrixCompositesP00_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(9, composites().expectAgreeing(CASES));
}

TEST(MetalMatrixCompositesP00_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  composites().expectSourcesOwnOf(SOURCES_OWN);
}

TEST(MetalMatrixCompositesP01_HandbookValues, RoomTemperatureValuesAgree) { EXPECT_EQ(3, p01().expectAgreeing(P01_CASES)); }

TEST(MetalMatrixCompositesP01_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  p01().expectSourcesOwnOf(P01_SOURCES_OWN);
}

TEST(MetalMatrixCompositesP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, p02().expectAgreeing(P02_CASES));
}

TEST(MetalMatrixCompositesP02_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  p02().expectSourcesOwnOf(P02_SOURCES_OWN);
}

// The expansion coefficients derived from their linear expansions stay
// positive and rise with temperature.
TEST(MetalMatrixCompositesP02_HandbookValues, SuppliedCurvesArePositiveAndRise) {
  for (const HandbookCheck::Family* f : {&p01(), &p02()}) {
    f->expectNonNegative({CTE});
    f->expectTrend(CTE, 1, 0.0, 1e9);
  }
}
