// zDefineThermoelectricsP43 against well-established values of lead
// telluride: about 3.5 W/m-K with the electronic part of a heavily doped
// n-type sample, about -150 uV/K at 1e19 carriers per cm^3, 2.1 W/m-K for a
// crystal at room temperature lowered by Tl, a diffusivity near
// 0.018 cm^2/s.  Supplied curves positive, thermal conductivities falling
// but the nanopowder's, resistivities rising in the bulk samples and
// falling in the films and nanopowder, Seebeck coefficients of one carrier
// type growing in size to 560 K, figures of merit below 1.5.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "notes/ReferencesThermoelectrics.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SB = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& p43() { return ThermoelectricsTest::handbookFamily(43); }

const Case CASES[] = {
    {15648, "PbTe (Ge & Na doped)", K, 0, -1, 300, 0.035, 0.2}, {2515, "PbTe (Sb doped)", SB, 1, 3, 300, -150, 0.15},
    {2515, "PbTe (Sb doped)", DIF, 1, 1, 300, 0.018, 0.2},      {15465, "PbTe (Tl doped)", K, 1, 0, 300, 0.021, 0.15},
    {15568, "PbTe (Ti doped)", K, 1, 3, 400, 0.028, 0.2},
};

}  // namespace

TEST(ThermoelectricsP43_HandbookValues, ValuesAgree) { EXPECT_EQ(5, p43().expectAgreeing(CASES)); }

TEST(ThermoelectricsP43_HandbookValues, SuppliedCurvesArePositiveWithTheirTrends) {
  p43().expectNonNegative({K, RES, DefinePropNames::ELECTRICAL_CONDUCTIVITY, DIF, DefinePropNames::FLEXURAL_STRENGTH});
  p43().expectTrend(K, -1, 1e-3, 650, {15561});
  p43().expectTrend(K, +1, 1e-3, 380, {15648, 2515, 15550, 15568, 15465});
  p43().expectTrend(DIF, -1, 1e-3, 830);
  p43().expectTrend(RES, +1, 1e-3, 530, {15550, 15561});
  p43().expectTrend(RES, -1, 1e-3, 450, {15648, 2515, 15568});
}

// The nanopowders' coefficients start flat, as their source gives them.
TEST(ThermoelectricsP43_HandbookValues, SeebeckCoefficientsGrowInSize) {
  const std::string mixed = ThermoelectricsTest::str(ReferencesThermoelectrics::MIXED_TYPE_CARRIERS);
  const std::string powder = ThermoelectricsTest::str(ReferencesThermoelectrics::PBTE_NANOPOWDER_IJP_2021_BASE_NOTE);
  EXPECT_EQ(9, ThermoelectricsTest::expectSeebeckGrowsInSize(p43(), 560, [&](const std::string& note) {
              return note.find(mixed) != std::string::npos || note == powder;
            }));
}

TEST(ThermoelectricsP43_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(43, 43, 25, 6);
  EXPECT_EQ(15, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.5));
}
