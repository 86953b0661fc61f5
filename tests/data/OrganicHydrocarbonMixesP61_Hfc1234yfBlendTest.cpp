// The 66.7/33.3 mol % HFC-1234yf/HFC-134a blend of the 2023 report
// (zDefineOrganicHydrocarbonMixesP61): the one record and its identity,
// its 64 isobars (liquid density and the expansion calculated from it,
// vapour density, liquid viscosity and conductivity of the tested lots) at
// their orientations under their labels and notes, the reference,
// reference temperatures, ranges, degrees and version code, the
// identifiers, the expansion each liquid density gives, and how the
// isobars part with the pressure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP60_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::LowGwpBlends;

constexpr long BLEND = 17877;
constexpr int LIQUID = 1, VAPOR = 2;

const OrganicHydrocarbonMixesTest::Mixtures& blend() { return OrganicHydrocarbonMixesTest::classRun(61, 40, 1); }

// The liquid isobars with the degree of the density; of dL/L and MTE one
// table, of the CTE one below it.
const std::vector<Isobar> LIQUID_ISOBARS = {
    {"1.5", 240, 360.16, 6}, {"4", 250, 400.16, 4}, {"6", 250, 400.16, 4}, {"8", 260, 360.16, 3}, {"10", 260, 310.16, 2}};
const std::vector<Isobar> EXPANSION_ISOBARS = {
    {"1.5", 240, 360.16, 6}, {"4", 250, 400.16, 6}, {"6", 250, 400.16, 6}, {"8", 260, 360.16, 4}, {"10", 260, 310.16, 3}};
const std::vector<Isobar> VISCOSITY_ISOBARS = {{"2", 273, 333.16, 2},  {"4", 273, 363.16, 2},  {"6", 273, 393.16, 2},
                                               {"8", 273, 303.16, 2},  {"10", 273, 303.16, 1}, {"12", 273, 303.16, 1}};
const std::vector<Isobar> CONDUCTIVITY_ISOBARS = {{"1", 203, 303.16, 2}, {"6", 203, 343.16, 2}, {"12", 203, 283.16, 2}};

// The vapour isobars from 0.065 to 0.42 MPa: every range ends at 293.16 K;
// quadratic up to 0.3 MPa, linear above.
std::vector<Isobar> vapourIsobars() {
  const char* mpa[] = {"0.065", "0.07", "0.075", "0.08", "0.085", "0.09",  "0.095", "0.1",  "0.105",
                       "0.11",  "0.115", "0.12", "0.125", "0.13", "0.135", "0.14",  "0.145", "0.15",
                       "0.16",  "0.17", "0.18", "0.19",  "0.2",  "0.21",  "0.22",  "0.23", "0.24",
                       "0.25",  "0.275", "0.3", "0.325", "0.35", "0.375", "0.4",   "0.42"};
  std::vector<Isobar> out;
  for (int k = 0; k < 35; ++k) out.push_back({mpa[k], k <= 13 ? 253.0 : k <= 29 ? 273.0 : 283.0, 293.16, k <= 29 ? 2 : 1});
  return out;
}

// The conductivity lot 64.7/35.3; the viscosity lot, which the report
// copies from the other blend with one compound twice, the blend's own
// 66.7/33.3.
const Lot VISCOSITY_LOT = {66.7, "66.7 CC(C3H2F4)CC, 33.3 CC(C2H2F4)CC"};
const Lot CONDUCTIVITY_LOT = {64.7, "64.7 CC(C3H2F4)CC, 35.3 CC(C2H2F4)CC"};

TEST(OrganicHydrocarbonMixesP61_Hfc1234yfBlend, OneRecordAndItsIdentity) {
  EXPECT_EQ(blend().start() + 1, blend().end());
  EXPECT_EQ(-1, blend().materials()[(FXint)blend().end()].getUniqueID());
  EXPECT_EQ(-1, blend().materials()[(FXint)blend().start() - 1].getUniqueID());
  const Material& m = blend().record(0);
  EXPECT_EQ(BLEND, m.getUniqueID());
  EXPECT_EQ("66.7 CC(C3H2F4)CC - 33.3 CC(C2H2F4)CC (mol %) (HFC-1234yf/HFC-134a)", str(m.getFullName()));
  EXPECT_EQ("754-12-1 / 811-97-2", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("468-710-7 / 212-377-0", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H F", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  // The name's trailing words leave the composition as its amounts give it.
  expectComposition(str(m.getComposition()), "66.7 CC(C3H2F4)CC, 33.3 CC(C2H2F4)CC", {{r1234(), 66.7}, {r134a(), 33.3}});
  EXPECT_NEAR(meanMolarMass({{r1234(), 66.7}, {r134a(), 33.3}}), m.getMolecularWeight(), 0.006);
}

TEST(OrganicHydrocarbonMixesP61_Hfc1234yfBlend, SixtyFourIsobarsUnderTheirLabels) {
  const Material& m = blend().record(0);
  EXPECT_EQ(64, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  EXPECT_EQ(40, countSets(m, P::DENSITY).curves);
  expectBlendIsobars(blend(), BLEND, P::DENSITY, LIQUID, LIQUID_ISOBARS, 0, nullptr);
  expectBlendIsobars(blend(), BLEND, P::DL_L, LIQUID, EXPANSION_ISOBARS, 0, nullptr);
  expectBlendIsobars(blend(), BLEND, P::CTE, LIQUID, EXPANSION_ISOBARS, -1, nullptr);
  expectBlendIsobars(blend(), BLEND, P::MTE, LIQUID, EXPANSION_ISOBARS, 0, nullptr);
  expectBlendIsobars(blend(), BLEND, P::DENSITY, VAPOR, vapourIsobars(), 0, nullptr);
  expectBlendIsobars(blend(), BLEND, P::VISCOSITY, LIQUID, VISCOSITY_ISOBARS, 0, &VISCOSITY_LOT);
  expectBlendIsobars(blend(), BLEND, P::THERMAL_CONDUCTIVITY, LIQUID, CONDUCTIVITY_ISOBARS, 0, &CONDUCTIVITY_LOT);
  DataTest::forEachDataSet(m, [&](int p, int, int o, const BlockOfData& d) {
    EXPECT_LE(0, o) << p;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
  });
}

TEST(OrganicHydrocarbonMixesP61_Hfc1234yfBlend, Identifiers) {
  EXPECT_EQ("17877|24|1|0", str(blend().at(BLEND, P::DENSITY, LIQUID, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17877|24|2|34", str(blend().at(BLEND, P::DENSITY, VAPOR, 34).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17877|1|1|2",
            str(blend().at(BLEND, P::THERMAL_CONDUCTIVITY, LIQUID, 2).getDatasetUniqueIdentifierStr()));
}

// Each liquid isobar's expansion is the one its density gives: dL/L zero
// at 293 K (within 1e-7, the constant of a sixth-degree text printed to
// ten digits), the CTE its slope term by term, the dL/L within 0.001 of
// the cube-root ratio and the MTE within 1 % of the secant from 293 K.
// The report's own 1.5 MPa texts part from their density by up to 0.0035
// in dL/L near 360 K and 2.5 % in the MTE: kept as it gives them.
TEST(OrganicHydrocarbonMixesP61_Hfc1234yfBlend, ExpansionOfEachLiquidDensity) {
  for (int o = 0; o < (int)LIQUID_ISOBARS.size(); ++o) {
    SCOPED_TRACE(LIQUID_ISOBARS[o].mpa);
    expectExpansionFamily(blend().at(BLEND, P::DENSITY, LIQUID, o), blend().at(BLEND, P::DL_L, LIQUID, o),
                          blend().at(BLEND, P::CTE, LIQUID, o), blend().at(BLEND, P::MTE, LIQUID, o),
                          LIQUID_ISOBARS[o].lo, LIQUID_ISOBARS[o].hi, 1e-7, o == 0 ? 4e-3 : 1e-3, o == 0 ? 0.025 : 0.01);
  }
}

// The values of the report's texts: 1.31538 g/cm^3 at 240 K (1.5 MPa),
// 4.61243e-3 g/cm^3 at 293.16 K (0.1 MPa vapour).
TEST(OrganicHydrocarbonMixesP61_Hfc1234yfBlend, ValuesOfTheReportsTexts) {
  EXPECT_NEAR(1.31538, valueAt(blend().at(BLEND, P::DENSITY, LIQUID, 0), P::DENSITY, 240), 5e-6);
  EXPECT_NEAR(4.61243e-3, valueAt(blend().at(BLEND, P::DENSITY, VAPOR, 7), P::DENSITY, 293.16), 5e-9);
}

TEST(OrganicHydrocarbonMixesP61_Hfc1234yfBlend, EveryPropertyRisesWithThePressure) {
  expectRisingWithPressure(blend(), BLEND, P::DENSITY, LIQUID, LIQUID_ISOBARS);
  expectRisingWithPressure(blend(), BLEND, P::DENSITY, VAPOR, vapourIsobars());
  expectRisingWithPressure(blend(), BLEND, P::VISCOSITY, LIQUID, VISCOSITY_ISOBARS);
  expectRisingWithPressure(blend(), BLEND, P::THERMAL_CONDUCTIVITY, LIQUID, CONDUCTIVITY_ISOBARS);
}

}  // namespace
