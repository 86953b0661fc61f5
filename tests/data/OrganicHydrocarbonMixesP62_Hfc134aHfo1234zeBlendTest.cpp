// The 33.3/66.7 mol % HFC-134a/HFO-1234ze(E) blend of the 2023 report
// (zDefineOrganicHydrocarbonMixesP62): a separator and the blend, its
// identity, its 98 isobars (liquid density and the expansion calculated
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

constexpr long BLEND = 17878;

const OrganicHydrocarbonMixesTest::Mixtures& blend() { return OrganicHydrocarbonMixesTest::classRun(62, 40, 2); }

// The liquid isobars with the degree of the density; the expansion's own
// ranges (of 4 MPa 240 to 360.16 K) and the degrees of dL/L, CTE and MTE.
const std::vector<Isobar> LIQUID_ISOBARS = {{"1.5", 245, 305.16, 2}, {"4", 245, 380.16, 4}, {"6", 245, 385.16, 4},
                                            {"8", 245, 380.16, 4},   {"10", 245, 380.16, 3}, {"12", 245, 380.16, 3},
                                            {"14", 245, 380.16, 3},  {"15", 260, 380.16, 2}, {"16", 280, 380.16, 2}};
std::vector<Isobar> expansion(const std::vector<int>& degrees) {
  std::vector<Isobar> out = withDegrees(LIQUID_ISOBARS, degrees);
  out[1].lo = 240;
  out[1].hi = 360.16;
  return out;
}
const std::vector<Isobar> DLL_ISOBARS = expansion({3, 5, 5, 5, 4, 4, 3, 3, 3});
const std::vector<Isobar> CTE_ISOBARS = expansion({2, 4, 4, 4, 3, 3, 2, 2, 2});
const std::vector<Isobar> MTE_ISOBARS = expansion({2, 4, 4, 3, 3, 3, 3, 3, 2});

// The vapour isobars from 0.05 to 0.325 MPa, all ending at 293.16 K;
// quadratic up to 0.22 MPa, linear above.
std::vector<Isobar> vapourIsobars() {
  const char* mpa[] = {"0.05", "0.055", "0.06", "0.065", "0.07", "0.075", "0.08",  "0.085", "0.09",
                       "0.095", "0.1",  "0.105", "0.11", "0.115", "0.12", "0.125", "0.13", "0.135",
                       "0.14", "0.15",  "0.16", "0.17", "0.18",  "0.19", "0.2",   "0.21", "0.22",
                       "0.23", "0.24",  "0.25", "0.265", "0.28", "0.295", "0.31", "0.325"};
  std::vector<Isobar> out;
  for (int k = 0; k < 35; ++k)
    out.push_back({mpa[k], k <= 8 ? 253.0 : k <= 19 ? 263.0 : k <= 26 ? 273.0 : 283.0, 293.16, k <= 26 ? 2 : 1});
  return out;
}

// Viscosity from 2 to 40 MPa, conductivity from 1 to 50 MPa, all quadratic.
std::vector<Isobar> viscosityIsobars() {
  const char* mpa[] = {"2",  "5",    "7.5", "10", "12.5", "15", "17.5", "20",
                       "22.5", "25", "27.5", "30", "32.5", "35", "37.5", "40"};
  std::vector<Isobar> out;
  for (int k = 0; k < 16; ++k) out.push_back({mpa[k], 273, k == 0 ? 333.16 : 393.16, 2});
  return out;
}
std::vector<Isobar> conductivityIsobars() {
  const char* mpa[] = {"1", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"};
  std::vector<Isobar> out;
  for (int k = 0; k < 11; ++k) out.push_back({mpa[k], 203, k == 0 ? 323.16 : 343.16, 2});
  return out;
}

const Isobars ISOBARS = {LIQUID_ISOBARS,  DLL_ISOBARS,         CTE_ISOBARS,          MTE_ISOBARS,
                         vapourIsobars(), viscosityIsobars(), conductivityIsobars()};

TEST(OrganicHydrocarbonMixesP62_Hfc134aHfo1234zeBlend, SeparatorThenTheBlend) {
  EXPECT_EQ(blend().start() + 2, blend().end());
  EXPECT_EQ(-1, blend().materials()[(FXint)blend().end()].getUniqueID());
  const Material& s = blend().record(0);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("C H F", str(s.getElementFamily()));
  EXPECT_EQ(0, countSets(s).curves);
  const Material& m = blend().record(1);
  expectIdentity(m, BLEND, "33.3 CC(C2H2F4)CC - 66.7 CC(C3H2F4)CC (mol %) (HFC-134a/HFO-1234ze(E))",
                 "33.3 CC(C2H2F4)CC, 66.7 CC(C3H2F4)CC", 33.3, 66.7);
}

TEST(OrganicHydrocarbonMixesP62_Hfc134aHfo1234zeBlend, NinetyEightIsobarsUnderTheirLabels) {
  expectIsobarsUnderTheirLabels(blend(), BLEND, blend().record(1), 98, 44, ISOBARS);
}

TEST(OrganicHydrocarbonMixesP62_Hfc134aHfo1234zeBlend, Identifiers) {
  expectIdentifiers(blend(), BLEND, 34);
}

// Each liquid isobar's expansion is the one its density gives, where both
// are given: dL/L zero at 293 K (within 5e-10), the CTE its slope term by
// term, the dL/L within 1.5e-3 of the cube-root ratio and the MTE within
// 1.5 % of the secant from 293 K.
TEST(OrganicHydrocarbonMixesP62_Hfc134aHfo1234zeBlend, ExpansionOfEachLiquidDensity) {
  expectExpansionOfEachLiquidDensity(blend(), BLEND, ISOBARS, {5e-10, 1.5e-3, 0.015}, {5e-10, 1.5e-3, 0.015});
}

// The report's 1.5 MPa liquid text evaluated: 1.19729 g/cm^3 at 293 K.
TEST(OrganicHydrocarbonMixesP62_Hfc134aHfo1234zeBlend, ValueOfTheReportsText) {
  EXPECT_NEAR(1.19729, valueAt(blend().at(BLEND, P::DENSITY, LIQUID, 0), P::DENSITY, 293), 5e-6);
}

TEST(OrganicHydrocarbonMixesP62_Hfc134aHfo1234zeBlend, EveryPropertyRisesWithThePressure) {
  expectEveryPropertyRisingWithThePressure(blend(), BLEND, ISOBARS);
}

}  // namespace
