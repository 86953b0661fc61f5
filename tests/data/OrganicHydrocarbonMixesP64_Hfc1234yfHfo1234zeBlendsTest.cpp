// The HFC-1234yf/HFO-1234ze(E) blends of the 2023 report
// (zDefineOrganicHydrocarbonMixesP64): a separator, the 33.6/66.4 mol %
// blend and the 66.7/33.3 one; of the first its identity (two isomers of C3H2F4), its 61 isobars
// (liquid density and the expansion calculated from it, of 4 MPa in two
// segments, vapour density, liquid viscosity and conductivity of the
// tested lots) at their orientations under their labels and notes, the
// reference, reference temperatures, ranges, degrees and version code, the
// identifiers, the expansion each liquid density gives, and how the
// isobars part with the pressure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP60_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::LowGwpBlends;

constexpr long BLEND = 17880;
constexpr int LIQUID = 1, VAPOR = 2;
const OrganicHydrocarbonMixesTest::Mixtures& blends() { return yfZeBlends(); }

// The liquid isobars with the degree of the density, then of the dL/L, CTE
// and MTE (the 4 MPa ones in two segments split at 325 K).
const std::vector<Isobar> LIQUID_ISOBARS = {
    {"1.5", 240, 340.16, 4}, {"4", 240, 380.16, 6}, {"6", 240, 380.16, 5}, {"8", 240, 360.16, 3}, {"10", 240, 310.16, 2}};
std::vector<Isobar> expansion(const std::vector<int>& degrees, int lower, int upper) {
  std::vector<Isobar> out = LIQUID_ISOBARS;
  for (size_t o = 0; o < out.size(); ++o) out[o].degree = degrees[o];
  out[1].degree = lower;
  out[1].mid = 325;
  out[1].upperDegree = upper;
  return out;
}
const std::vector<Isobar> DLL_ISOBARS = expansion({4, 0, 5, 3, 2}, 2, 4);
const std::vector<Isobar> CTE_ISOBARS = expansion({3, 0, 4, 2, 1}, 1, 3);
const std::vector<Isobar> MTE_ISOBARS = expansion({5, 0, 5, 3, 2}, 1, 4);

// The vapour isobars from 0.1 to 0.33 MPa (0.30 MPa written with two
// decimals), all ending at 293.16 K; linear from 0.23 MPa up.
std::vector<Isobar> vapourIsobars() {
  const char* mpa[] = {"0.1",  "0.105", "0.11", "0.115", "0.12", "0.125", "0.13", "0.135", "0.14", "0.145", "0.15",
                       "0.155", "0.16", "0.165", "0.17", "0.175", "0.18", "0.185", "0.19", "0.2",  "0.21",  "0.22",
                       "0.23", "0.24",  "0.25", "0.26",  "0.27", "0.28",  "0.29", "0.30",  "0.31", "0.32",  "0.33"};
  std::vector<Isobar> out;
  for (int k = 0; k < 33; ++k)
    out.push_back({mpa[k], k <= 1 ? 253.0 : k <= 8 ? 263.0 : k <= 21 ? 273.0 : 283.0, 293.16, k <= 21 ? 2 : 1});
  return out;
}
const std::vector<Isobar> VISCOSITY_ISOBARS = {
    {"2", 273, 333.16, 2}, {"5", 273, 393.16, 2}, {"8", 273, 393.16, 2}, {"10", 273, 303.16, 1}, {"12", 273, 303.16, 1}};
const std::vector<Isobar> CONDUCTIVITY_ISOBARS = {{"1", 203, 303.16, 2}, {"6", 203, 343.16, 2}, {"12", 203, 283.16, 2}};

// The tested lots of 32.2 and 32.3 mol % HFC-1234yf.
const Lot VISCOSITY_LOT = {32.2, "32.2 CC(C3H2F4)CC, 67.8 CC(C3H2F4)CC", true};
const Lot CONDUCTIVITY_LOT = {32.3, "32.3 CC(C3H2F4)CC, 67.7 CC(C3H2F4)CC", true};

TEST(OrganicHydrocarbonMixesP64_Hfc1234yfHfo1234zeBlends, SeparatorThenTheBlends) {
  EXPECT_EQ(blends().start() + 3, blends().end());
  EXPECT_EQ(-1, blends().materials()[(FXint)blends().end()].getUniqueID());
  EXPECT_EQ(17881, blends().record(2).getUniqueID());
  const Material& s = blends().record(0);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("C H F", str(s.getElementFamily()));
  EXPECT_EQ(0, countSets(s).curves);
  const Material& m = blends().record(1);
  EXPECT_EQ(BLEND, m.getUniqueID());
  EXPECT_EQ("33.6 CC(C3H2F4)CC - 66.4 CC(C3H2F4)CC (mol %) (HFC-1234yf/HFO-1234ze(E))", str(m.getFullName()));
  EXPECT_EQ("754-12-1 / 29118-24-9", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("468-710-7 / 471-480-0", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H F", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  // Two isomers: the weight per cent the mole per cent, the molecular
  // weight that of C3H2F4.
  const std::string compo = str(m.getComposition());
  EXPECT_EQ(0u, compo.find("33.6 CC(C3H2F4)CC, 66.4 CC(C3H2F4)CC (wt %) or ")) << compo;
  expectComposition(compo, "33.6 CC(C3H2F4)CC, 66.4 CC(C3H2F4)CC", {{r1234(), 33.6}, {r1234(), 66.4}});
  EXPECT_NEAR(r1234().molarMass(), m.getMolecularWeight(), 0.006);
}

TEST(OrganicHydrocarbonMixesP64_Hfc1234yfHfo1234zeBlends, SixtyOneIsobarsUnderTheirLabels) {
  const Material& m = blends().record(1);
  EXPECT_EQ(61, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  EXPECT_EQ(38, countSets(m, P::DENSITY).curves);
  expectBlendFamilies(blends(), BLEND, LIQUID_ISOBARS, DLL_ISOBARS, CTE_ISOBARS, MTE_ISOBARS, vapourIsobars(),
                      VISCOSITY_ISOBARS, VISCOSITY_LOT, CONDUCTIVITY_ISOBARS, CONDUCTIVITY_LOT);
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_LE(0, o) << p;
    EXPECT_TRUE(q == LIQUID || (q == VAPOR && p == P::DENSITY)) << p << " " << q;
    const bool split = o == 1 && isExpansion(p);
    EXPECT_EQ(split ? 2 : 1, d.getNumOfEqu()) << p;
  });
}

TEST(OrganicHydrocarbonMixesP64_Hfc1234yfHfo1234zeBlends, Identifiers) {
  EXPECT_EQ("17880|24|1|0", str(blends().at(BLEND, P::DENSITY, LIQUID, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17880|24|2|32", str(blends().at(BLEND, P::DENSITY, VAPOR, 32).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17880|26|1|4", str(blends().at(BLEND, P::VISCOSITY, LIQUID, 4).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17880|1|1|2",
            str(blends().at(BLEND, P::THERMAL_CONDUCTIVITY, LIQUID, 2).getDatasetUniqueIdentifierStr()));
}

// Each one-segment liquid isobar's expansion is the one its density gives:
// dL/L zero at 293 K (within 1e-9), the CTE its slope term by term, the
// dL/L within 1e-3 of the cube-root ratio and the MTE within 1 % of the
// secant from 293 K.  The report's 4 MPa curves in two segments: dL/L and
// CTE meet at 325 K (0.0326677 and 1.12948e-3/K), the dL/L zero at 293 K,
// the MTE near the secant.
TEST(OrganicHydrocarbonMixesP64_Hfc1234yfHfo1234zeBlends, ExpansionOfEachLiquidDensity) {
  for (int o = 0; o < (int)LIQUID_ISOBARS.size(); ++o) {
    if (o == 1) continue;
    SCOPED_TRACE(LIQUID_ISOBARS[o].mpa);
    expectExpansionFamily(blends().at(BLEND, P::DENSITY, LIQUID, o), blends().at(BLEND, P::DL_L, LIQUID, o),
                          blends().at(BLEND, P::CTE, LIQUID, o), blends().at(BLEND, P::MTE, LIQUID, o),
                          LIQUID_ISOBARS[o].lo, LIQUID_ISOBARS[o].hi, 1e-9, 1e-3, 0.01);
  }
  const BlockOfData& dll = blends().at(BLEND, P::DL_L, LIQUID, 1);
  const BlockOfData& cte = blends().at(BLEND, P::CTE, LIQUID, 1);
  const BlockOfData& mte = blends().at(BLEND, P::MTE, LIQUID, 1);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-9);
  EXPECT_NEAR(0.0326677, valueAt(dll, P::DL_L, 324.9999), 2e-7);
  EXPECT_NEAR(0.0326677, valueAt(dll, P::DL_L, 325.0001), 2e-7);
  EXPECT_NEAR(1.12948e-3, valueAt(cte, P::CTE, 324.9999), 5e-9);
  EXPECT_NEAR(1.12948e-3, valueAt(cte, P::CTE, 325.0001), 5e-9);
  for (double T : {260.0, 310.0, 350.0, 375.0}) {
    const double secant = valueAt(dll, P::DL_L, T) / (T - 293);
    EXPECT_NEAR(secant, valueAt(mte, P::MTE, T), 0.02 * secant) << T;
  }
}

// The values of the report's texts: the 1.5 MPa liquid 1.31416 g/cm^3 at
// 240 K and 0.962151 at 340.16 K, the 0.1 MPa vapour 5.64706e-3 g/cm^3 at
// 253 K, the 2 MPa viscosity 2.49565e-4 Pa-s at 273 K, the 1 MPa
// conductivity 1.03980e-3 W/(cm-K) at 203 K.
TEST(OrganicHydrocarbonMixesP64_Hfc1234yfHfo1234zeBlends, ValuesOfTheReportsTexts) {
  EXPECT_NEAR(1.31416, valueAt(blends().at(BLEND, P::DENSITY, LIQUID, 0), P::DENSITY, 240), 5e-6);
  EXPECT_NEAR(0.962151, valueAt(blends().at(BLEND, P::DENSITY, LIQUID, 0), P::DENSITY, 340.16), 5e-7);
  EXPECT_NEAR(5.64706e-3, valueAt(blends().at(BLEND, P::DENSITY, VAPOR, 0), P::DENSITY, 253), 5e-9);
  EXPECT_NEAR(2.49565e-4, valueAt(blends().at(BLEND, P::VISCOSITY, LIQUID, 0), P::VISCOSITY, 273), 5e-10);
  EXPECT_NEAR(1.03980e-3,
              valueAt(blends().at(BLEND, P::THERMAL_CONDUCTIVITY, LIQUID, 0), P::THERMAL_CONDUCTIVITY, 203), 5e-9);
}

TEST(OrganicHydrocarbonMixesP64_Hfc1234yfHfo1234zeBlends, EveryPropertyRisesWithThePressure) {
  expectRisingWithPressure(blends(), BLEND, P::DENSITY, LIQUID, LIQUID_ISOBARS);
  expectRisingWithPressure(blends(), BLEND, P::DENSITY, VAPOR, vapourIsobars());
  expectRisingWithPressure(blends(), BLEND, P::VISCOSITY, LIQUID, VISCOSITY_ISOBARS);
  expectRisingWithPressure(blends(), BLEND, P::THERMAL_CONDUCTIVITY, LIQUID, CONDUCTIVITY_ISOBARS);
}

}  // namespace
