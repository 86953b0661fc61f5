// zDefineThermoelectricsP41 against well-established values of lead
// telluride: about 2 W/m-K for the In-doped samples at 450 K and 3 W/m-K
// with the electronic part of the heavily Bi-doped ones, the mean
// expansion near 2e-5 /K of the Cd-substituted crystal, composites a
// little below lead telluride's 2 W/m-K and 0.016 cm^2/s.  Supplied curves
// positive, thermal conductivities and diffusivities falling to 650 K, the
// In and Bi/In samples' resistivities rising, the crystal's mean expansion
// rising and density falling, the n-type and CdSe samples' Seebeck
// coefficients growing in size to 600 K, figures of merit below 1.5.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "notes/ReferencesThermoelectrics.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p41() { return ThermoelectricsTest::handbookFamily(41); }

const char* const BI_IN = "PbTe (Bi & In doped)";
const char* const CD = "PbTe (Cd doped)";
const char* const CU2SE = "CC(PbTe + Cu2Se)CC composites";

const Case CASES[] = {
    {9326, BI_IN, K, 1, 0, 450, 0.019, 0.2},  {9326, BI_IN, K, 2, 0, 400, 0.029, 0.2},
    {9326, BI_IN, K, 3, 0, 300, 0.020, 0.15}, {15649, CD, MTE, 0, -1, 250, 2.0e-5, 0.1},
    {15468, CU2SE, K, 1, 1, 300, 0.016, 0.2}, {15468, CU2SE, DIF, 1, 1, 300, 0.0135, 0.2},
};

}  // namespace

TEST(ThermoelectricsP41_HandbookValues, ValuesAgree) { EXPECT_EQ(6, p41().expectAgreeing(CASES)); }

TEST(ThermoelectricsP41_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p41().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, DIF, MTE, RHO});
  p41().expectTrend(K, -1, 1e-3, 650);
  p41().expectTrend(DIF, -1, 1e-3, 650);
  p41().expectTrend(RES, +1, 1e-3, 760, {15573, 15468});
  p41().expectTrend(MTE, +1, 1e-3, 300);
  p41().expectTrend(RHO, -1, 1e-3, 300);
}

// The composites' few electrons give way to excited holes: only the In,
// Bi/In and CdSe samples' coefficients grow in size.
TEST(ThermoelectricsP41_HandbookValues, SeebeckCoefficientsGrowInSize) {
  const std::string composites = ThermoelectricsTest::str(ReferencesThermoelectrics::PBTE_JPD_2016_BASE_NOTE);
  EXPECT_EQ(14, ThermoelectricsTest::expectSeebeckGrowsInSize(
                    p41(), 600, [&](const std::string& note) { return note.find(composites) == 0; }));
}

TEST(ThermoelectricsP41_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(41, 41, 25, 4);
  EXPECT_EQ(15, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.5));
}
