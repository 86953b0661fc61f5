// The 33.6/66.4 mol % HFC-1234yf/HFC-134a blend of the 2023 report, last
// record of zDefineOrganicHydrocarbonMixesP60: its 63 isobars (liquid
// density and the expansion calculated from it, vapour density, liquid
// viscosity and conductivity of the tested lots) at their orientations
// under their labels and notes, the reference, reference temperatures,
// ranges, degrees and version code, the identifiers, the expansion each
// liquid density gives, and how the isobars part with the pressure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP60_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::LowGwpBlends;

constexpr long BLEND = 17876;
constexpr int LIQUID = 1, VAPOR = 2;

// The liquid isobars with the degree of the density (dL/L one above it,
// the CTE and MTE at it).
const std::vector<Isobar> LIQUID_ISOBARS = {
    {"1.5", 240, 295.16, 2}, {"4", 240, 360.16, 4}, {"6", 240, 380.16, 4}, {"8", 240, 380.16, 4}, {"10", 240, 325.16, 2}};
const std::vector<Isobar> VISCOSITY_ISOBARS = {
    {"2", 273, 333.16, 2}, {"5", 273, 393.16, 2}, {"8", 273, 393.16, 3}, {"10", 273, 303.16, 1}, {"12", 273, 303.16, 1}};
const std::vector<Isobar> CONDUCTIVITY_ISOBARS = {{"1", 203, 343.16, 2}, {"6", 203, 343.16, 2}, {"12", 203, 283.16, 2}};

// The vapour isobars: every range ends at 293.16 K, the start rising with
// the pressure; quadratic up to 0.3 MPa, linear above.
std::vector<Isobar> vapourIsobars() {
  const char* mpa[] = {"0.06", "0.065", "0.07", "0.075", "0.08", "0.085", "0.09", "0.095", "0.1",
                       "0.105", "0.11", "0.115", "0.12", "0.125", "0.13", "0.135", "0.14", "0.145",
                       "0.15", "0.16", "0.17", "0.18", "0.19", "0.2",  "0.21", "0.22", "0.23",
                       "0.24", "0.25", "0.275", "0.3", "0.325", "0.35", "0.375", "0.4"};
  std::vector<Isobar> out;
  for (int k = 0; k < 35; ++k)
    out.push_back({mpa[k], k <= 14 ? 253.0 : k <= 24 ? 263.0 : k <= 30 ? 273.0 : 283.0, 293.16, k <= 30 ? 2 : 1});
  return out;
}

// The tested lots: the viscosity lot 31.9/68.1, the conductivity lot
// 32/68.
const Lot VISCOSITY_LOT = {31.9, "31.9 CC(C3H2F4)CC, 68.1 CC(C2H2F4)CC"};
const Lot CONDUCTIVITY_LOT = {32, "32 CC(C3H2F4)CC, 68 CC(C2H2F4)CC"};

TEST(OrganicHydrocarbonMixesP60_Hfc1234yfBlend, SixtyThreeIsobarsUnderTheirLabels) {
  const Material& m = run().byId(BLEND);
  EXPECT_EQ(63, countSets(m).curves);
  EXPECT_EQ(40, countSets(m, P::DENSITY).curves);
  expectBlendIsobars(run(), BLEND, P::DENSITY, LIQUID, LIQUID_ISOBARS, 0, nullptr);
  expectBlendIsobars(run(), BLEND, P::DL_L, LIQUID, LIQUID_ISOBARS, 1, nullptr);
  expectBlendIsobars(run(), BLEND, P::CTE, LIQUID, LIQUID_ISOBARS, 0, nullptr);
  expectBlendIsobars(run(), BLEND, P::MTE, LIQUID, LIQUID_ISOBARS, 0, nullptr);
  expectBlendIsobars(run(), BLEND, P::DENSITY, VAPOR, vapourIsobars(), 0, nullptr);
  expectBlendIsobars(run(), BLEND, P::VISCOSITY, LIQUID, VISCOSITY_ISOBARS, 0, &VISCOSITY_LOT);
  expectBlendIsobars(run(), BLEND, P::THERMAL_CONDUCTIVITY, LIQUID, CONDUCTIVITY_ISOBARS, 0, &CONDUCTIVITY_LOT);
  DataTest::forEachDataSet(m, [&](int p, int, int o, const BlockOfData& d) {
    EXPECT_LE(0, o) << p;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
  });
}

TEST(OrganicHydrocarbonMixesP60_Hfc1234yfBlend, Identifiers) {
  EXPECT_EQ("17876|24|1|0", str(run().at(BLEND, P::DENSITY, LIQUID, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17876|24|2|0", str(run().at(BLEND, P::DENSITY, VAPOR, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17876|24|2|34", str(run().at(BLEND, P::DENSITY, VAPOR, 34).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17876|1|1|2",
            str(run().at(BLEND, P::THERMAL_CONDUCTIVITY, LIQUID, 2).getDatasetUniqueIdentifierStr()));
}

// Each liquid isobar's expansion is the one its density gives: dL/L zero
// at 293 K (within 1e-9) and within 0.0006 of the cube-root ratio, the CTE
// its slope term by term, the MTE within 1 % of the secant from 293 K.
TEST(OrganicHydrocarbonMixesP60_Hfc1234yfBlend, ExpansionOfEachLiquidDensity) {
  for (int o = 0; o < (int)LIQUID_ISOBARS.size(); ++o) {
    SCOPED_TRACE(LIQUID_ISOBARS[o].mpa);
    expectExpansionFamily(run().at(BLEND, P::DENSITY, LIQUID, o), run().at(BLEND, P::DL_L, LIQUID, o),
                          run().at(BLEND, P::CTE, LIQUID, o), run().at(BLEND, P::MTE, LIQUID, o), LIQUID_ISOBARS[o].lo,
                          LIQUID_ISOBARS[o].hi, 1e-9, 6e-4, 0.01);
  }
}

// The values of the report's texts: 1.35056 g/cm^3 at 240 K (1.5 MPa),
// 2.66535e-3 g/cm^3 at 293.16 K (0.06 MPa vapour), 2.41859e-4 Pa-s at
// 273 K (2 MPa), 1.10509e-3 W/(cm-K) at 203 K (1 MPa).
TEST(OrganicHydrocarbonMixesP60_Hfc1234yfBlend, ValuesOfTheReportsTexts) {
  EXPECT_NEAR(1.35056, valueAt(run().at(BLEND, P::DENSITY, LIQUID, 0), P::DENSITY, 240), 5e-6);
  EXPECT_NEAR(2.66535e-3, valueAt(run().at(BLEND, P::DENSITY, VAPOR, 0), P::DENSITY, 293.16), 5e-9);
  EXPECT_NEAR(2.41859e-4, valueAt(run().at(BLEND, P::VISCOSITY, LIQUID, 0), P::VISCOSITY, 273), 5e-10);
  EXPECT_NEAR(1.10509e-3, valueAt(run().at(BLEND, P::THERMAL_CONDUCTIVITY, LIQUID, 0), P::THERMAL_CONDUCTIVITY, 203),
              5e-9);
}

// Wherever two neighbouring isobars share a range the higher pressure
// gives the denser vapour and liquid, the more viscous and better
// conducting liquid; the 0.125 MPa vapour isobar has a curve of its own
// between those of 0.12 and 0.13 MPa (the report repeats the 0.12 MPa
// text there).
TEST(OrganicHydrocarbonMixesP60_Hfc1234yfBlend, EveryPropertyRisesWithThePressure) {
  expectRisingWithPressure(run(), BLEND, P::DENSITY, LIQUID, LIQUID_ISOBARS);
  expectRisingWithPressure(run(), BLEND, P::DENSITY, VAPOR, vapourIsobars());
  expectRisingWithPressure(run(), BLEND, P::VISCOSITY, LIQUID, VISCOSITY_ISOBARS);
  expectRisingWithPressure(run(), BLEND, P::THERMAL_CONDUCTIVITY, LIQUID, CONDUCTIVITY_ISOBARS);
  EXPECT_NE(str(run().at(BLEND, P::DENSITY, VAPOR, 12).getEquation(0)),
            str(run().at(BLEND, P::DENSITY, VAPOR, 13).getEquation(0)));
}

}  // namespace
