// The 66.3/33.7 mol % HFC-134a/HFO-1234ze(E) blend of the 2023 report
// (zDefineOrganicHydrocarbonMixesP63): the one record, in the group of the
// 33.3/66.7 blend, its
// identity, its 108 isobars (liquid density and the expansion calculated
// from it, vapour density, liquid viscosity and conductivity) at their
// orientations under their labels and notes, the reference, reference
// temperatures, ranges, degrees and version code, the identifiers, the
// expansion each liquid density gives, and how the isobars part with the
// pressure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP60_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::LowGwpBlends;
using namespace OrganicHydrocarbonMixesTest::LowGwpBlends::Hfc134aHfo1234ze;

constexpr long BLEND = 17879;

const OrganicHydrocarbonMixesTest::Mixtures& blend() { return OrganicHydrocarbonMixesTest::classRun(63, 40, 1); }

// The liquid isobars, all ending at 380.16 K, with the degree of the
// density, and the degrees of dL/L, CTE and MTE on the same ranges.
const std::vector<Isobar> LIQUID_ISOBARS = {
    {"1.5", 245, 380.16, 5}, {"4", 245, 380.16, 5},  {"6", 245, 380.16, 4},  {"8", 245, 380.16, 4},
    {"10", 245, 380.16, 3},  {"12", 245, 380.16, 3}, {"14", 260, 380.16, 3}, {"15", 260, 380.16, 3},
    {"16", 260, 380.16, 3},  {"17", 280, 380.16, 3}, {"18", 280, 380.16, 3}};
std::vector<Isobar> expansion(const std::vector<int>& degrees) { return withDegrees(LIQUID_ISOBARS, degrees); }
const std::vector<Isobar> DLL_ISOBARS = expansion({6, 5, 4, 4, 4, 4, 3, 3, 3, 3, 3});
const std::vector<Isobar> CTE_ISOBARS = expansion({5, 4, 3, 3, 2, 2, 2, 2, 2, 2, 2});
const std::vector<Isobar> MTE_ISOBARS = expansion({5, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3});

// The vapour isobars from 0.05 to 0.35 MPa, all ending at 293.16 K;
// quadratic up to 0.24 MPa, linear above.
std::vector<Isobar> vapourIsobars() {
  const char* mpa[] = {"0.05", "0.055", "0.06", "0.065", "0.07", "0.075", "0.08", "0.085", "0.09", "0.095",
                       "0.1",  "0.105", "0.11", "0.115", "0.12", "0.125", "0.13", "0.135", "0.14", "0.15",
                       "0.16", "0.17",  "0.18", "0.19",  "0.2",  "0.21",  "0.22", "0.23",  "0.24", "0.25",
                       "0.265", "0.28", "0.295", "0.31", "0.325", "0.34", "0.35"};
  std::vector<Isobar> out;
  for (int k = 0; k < 37; ++k)
    out.push_back({mpa[k], k <= 12 ? 253.0 : k <= 21 ? 263.0 : k <= 28 ? 273.0 : 283.0, 293.16, k <= 28 ? 2 : 1});
  return out;
}

// Viscosity from 2 to 40 MPa (cubic from 7.5 MPa up), conductivity from 1
// to 50 MPa (quadratic).
std::vector<Isobar> viscosityIsobars() {
  const char* mpa[] = {"2",  "5",    "7.5", "10", "12.5", "15", "17.5", "20",
                       "22.5", "25", "27.5", "30", "32.5", "35", "37.5", "40"};
  std::vector<Isobar> out;
  for (int k = 0; k < 16; ++k) out.push_back({mpa[k], 273, k == 0 ? 333.16 : 393.16, k < 2 ? 2 : 3});
  return out;
}
std::vector<Isobar> conductivityIsobars() {
  const char* mpa[] = {"1", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"};
  std::vector<Isobar> out;
  for (int k = 0; k < 11; ++k) out.push_back({mpa[k], 203, k == 0 ? 283.16 : 343.16, 2});
  return out;
}

const Isobars ISOBARS = {LIQUID_ISOBARS,  DLL_ISOBARS,         CTE_ISOBARS,          MTE_ISOBARS,
                         vapourIsobars(), viscosityIsobars(), conductivityIsobars()};

TEST(OrganicHydrocarbonMixesP63_Hfc134aHfo1234zeBlend, OneRecordAndItsIdentity) {
  EXPECT_EQ(blend().start() + 1, blend().end());
  EXPECT_EQ(-1, blend().materials()[(FXint)blend().end()].getUniqueID());
  EXPECT_EQ(-1, blend().materials()[(FXint)blend().start() - 1].getUniqueID());
  const Material& m = blend().record(0);
  expectIdentity(m, BLEND, "66.3 CC(C2H2F4)CC - 33.7 CC(C3H2F4)CC (mol %) (HFC-134a/HFO-1234ze(E))",
                 "66.3 CC(C2H2F4)CC, 33.7 CC(C3H2F4)CC", 66.3, 33.7);
}

TEST(OrganicHydrocarbonMixesP63_Hfc134aHfo1234zeBlend, HundredAndEightIsobarsUnderTheirLabels) {
  expectIsobarsUnderTheirLabels(blend(), BLEND, blend().record(0), 108, 48, ISOBARS);
}

TEST(OrganicHydrocarbonMixesP63_Hfc134aHfo1234zeBlend, Identifiers) {
  expectIdentifiers(blend(), BLEND, 36);
}

// Each liquid isobar's expansion is the one its density gives: dL/L zero
// at 293 K (within 2e-8, the constant of the sixth-degree 1.5 MPa text
// printed to ten digits; 1e-9 on the others), the CTE its slope (of 10 and
// 12 MPa a quadratic through it), the dL/L within 1e-3 of the cube-root
// ratio and the MTE within 1.5 % of the secant from 293 K.  The report's
// own 1.5 MPa density and dL/L, through the critical region, part by up to
// 0.034 above 345 K: kept as it gives them.
TEST(OrganicHydrocarbonMixesP63_Hfc134aHfo1234zeBlend, ExpansionOfEachLiquidDensity) {
  expectExpansionOfEachLiquidDensity(blend(), BLEND, ISOBARS, {2e-8, 0.04, 0.015}, {1e-9, 1e-3, 0.015});
}

// The report's texts evaluated: 1.18804 g/cm^3 at 300 K (1.5 MPa liquid),
// 8.12778e-4 W/(cm-K) at 283.16 K (1 MPa), 1.65968e-2 g/cm^3 at 293.16 K
// (0.35 MPa vapour).
TEST(OrganicHydrocarbonMixesP63_Hfc134aHfo1234zeBlend, ValuesOfTheReportsTexts) {
  EXPECT_NEAR(1.18804, valueAt(blend().at(BLEND, P::DENSITY, LIQUID, 0), P::DENSITY, 300), 5e-6);
  EXPECT_NEAR(8.12778e-4,
              valueAt(blend().at(BLEND, P::THERMAL_CONDUCTIVITY, LIQUID, 0), P::THERMAL_CONDUCTIVITY, 283.16), 5e-10);
  EXPECT_NEAR(1.65968e-2, valueAt(blend().at(BLEND, P::DENSITY, VAPOR, 36), P::DENSITY, 293.16), 5e-8);
}

TEST(OrganicHydrocarbonMixesP63_Hfc134aHfo1234zeBlend, EveryPropertyRisesWithThePressure) {
  expectEveryPropertyRisingWithThePressure(blend(), BLEND, ISOBARS);
}

}  // namespace
