// The 66.7/33.3 mol % HFC-1234yf/HFO-1234ze(E) blend, last record of
// zDefineOrganicHydrocarbonMixesP64: its identity, its 67 isobars (liquid
// density and the expansion calculated from it, of 4 and 6 MPa in two
// segments, vapour density, liquid viscosity and conductivity of the
// tested lot) at their orientations under their labels and notes, the
// reference, reference temperatures, ranges, degrees and version code, the
// identifiers, the expansion each liquid density gives, and how the
// isobars part with the pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP60_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::LowGwpBlends;

constexpr long BLEND = 17881;
constexpr int LIQUID = 1, VAPOR = 2;

const OrganicHydrocarbonMixesTest::Mixtures& blends() { return yfZeBlends(); }

// The liquid isobars with the degree of the density, then those of the
// dL/L, CTE and MTE (of 4 and 6 MPa two segments, split at 310 K; the
// 6 MPa MTE at 325 K).
const std::vector<Isobar> LIQUID_ISOBARS = {
    {"1.5", 240, 325.16, 3}, {"4", 240, 380.16, 6}, {"6", 240, 380.16, 5}, {"8", 250, 380.16, 4}, {"10", 293, 310.16, 2}};
std::vector<Isobar> expansion(const std::vector<int>& degrees, int lower, int upper, double mid6) {
  std::vector<Isobar> out = LIQUID_ISOBARS;
  for (size_t o = 0; o < out.size(); ++o) out[o].degree = degrees[o];
  for (int o : {1, 2}) {
    out[o].degree = lower;
    out[o].mid = o == 1 ? 310 : mid6;
    out[o].upperDegree = upper;
  }
  return out;
}
const std::vector<Isobar> DLL_ISOBARS = expansion({3, 0, 0, 4, 2}, 2, 4, 310);
const std::vector<Isobar> CTE_ISOBARS = expansion({2, 0, 0, 3, 1}, 1, 3, 310);
const std::vector<Isobar> MTE_ISOBARS = expansion({3, 0, 0, 4, 2}, 2, 4, 325);

// The vapour isobars from 0.05 to 0.34 MPa, all ending at 293.16 K; linear
// from 0.26 MPa up.
std::vector<Isobar> vapourIsobars() {
  const char* mpa[] = {"0.05", "0.055", "0.06", "0.065", "0.07", "0.075", "0.08", "0.085", "0.09", "0.095",
                       "0.1",  "0.105", "0.11", "0.115", "0.12", "0.125", "0.13", "0.135", "0.14", "0.15",
                       "0.16", "0.17",  "0.18", "0.19",  "0.2",  "0.21",  "0.22", "0.23",  "0.24", "0.25",
                       "0.26", "0.27",  "0.28", "0.29",  "0.3",  "0.31",  "0.32", "0.33",  "0.34"};
  std::vector<Isobar> out;
  for (int k = 0; k < 39; ++k)
    out.push_back({mpa[k], k <= 14 ? 253.0 : k <= 22 ? 263.0 : k <= 29 ? 273.0 : 281.0, 293.16, k <= 29 ? 2 : 1});
  return out;
}
const std::vector<Isobar> VISCOSITY_ISOBARS = {
    {"2", 273, 333.16, 2}, {"4", 273, 363.16, 2}, {"6", 273, 393.16, 2}, {"8", 273, 393.16, 2}, {"10", 273, 393.16, 2}};
const std::vector<Isobar> CONDUCTIVITY_ISOBARS = {{"1", 203, 303.16, 2}, {"6", 203, 343.16, 2}, {"12", 203, 283.16, 2}};

// The tested lot of 64.2 mol % HFC-1234yf, on the viscosity and the
// conductivity alike.
const Lot LOT = {64.2, "64.2 CC(C3H2F4)CC, 35.8 CC(C3H2F4)CC", true};

TEST(OrganicHydrocarbonMixesP64_Hfc1234yf67Blend, Identity) {
  const Material& m = blends().record(2);
  EXPECT_EQ(BLEND, m.getUniqueID());
  EXPECT_EQ("66.7 CC(C3H2F4)CC - 33.3 CC(C3H2F4)CC (mol %) (HFC-1234yf/HFO-1234ze(E))", str(m.getFullName()));
  EXPECT_EQ("754-12-1 / 29118-24-9", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("468-710-7 / 471-480-0", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H F", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  const std::string compo = str(m.getComposition());
  EXPECT_EQ(0u, compo.find("66.7 CC(C3H2F4)CC, 33.3 CC(C3H2F4)CC (wt %) or ")) << compo;
  EXPECT_NEAR(r1234().molarMass(), m.getMolecularWeight(), 0.006);
}

TEST(OrganicHydrocarbonMixesP64_Hfc1234yf67Blend, SixtySevenIsobarsUnderTheirLabels) {
  const Material& m = blends().record(2);
  EXPECT_EQ(67, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  EXPECT_EQ(44, countSets(m, P::DENSITY).curves);
  expectBlendFamilies(blends(), BLEND, LIQUID_ISOBARS, DLL_ISOBARS, CTE_ISOBARS, MTE_ISOBARS, vapourIsobars(),
                      VISCOSITY_ISOBARS, LOT, CONDUCTIVITY_ISOBARS, LOT);
  int split = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_LE(0, o) << p;
    EXPECT_TRUE(q == LIQUID || (q == VAPOR && p == P::DENSITY)) << p << " " << q;
    if (d.getNumOfEqu() == 2) ++split;
  });
  EXPECT_EQ(6, split);
}

TEST(OrganicHydrocarbonMixesP64_Hfc1234yf67Blend, Identifiers) {
  EXPECT_EQ("17881|24|1|0", str(blends().at(BLEND, P::DENSITY, LIQUID, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17881|0|1|4", str(blends().at(BLEND, P::DL_L, LIQUID, 4).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17881|24|2|38", str(blends().at(BLEND, P::DENSITY, VAPOR, 38).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17881|1|1|2",
            str(blends().at(BLEND, P::THERMAL_CONDUCTIVITY, LIQUID, 2).getDatasetUniqueIdentifierStr()));
}

// The one-segment isobars' expansion is the one their density gives: dL/L
// zero at 293 K (within 1e-9) and within 0.0023 of the cube-root ratio,
// the CTE its slope term by term, the MTE within 1.1 % of the secant from
// 293 K.
TEST(OrganicHydrocarbonMixesP64_Hfc1234yf67Blend, ExpansionOfTheOneSegmentIsobars) {
  for (int o : {0, 3, 4}) {
    SCOPED_TRACE(LIQUID_ISOBARS[o].mpa);
    expectExpansionFamily(blends().at(BLEND, P::DENSITY, LIQUID, o), blends().at(BLEND, P::DL_L, LIQUID, o),
                          blends().at(BLEND, P::CTE, LIQUID, o), blends().at(BLEND, P::MTE, LIQUID, o),
                          LIQUID_ISOBARS[o].lo, LIQUID_ISOBARS[o].hi, 1e-9, 2.3e-3, 0.011);
  }
}

// The two-segment isobars of 4 and 6 MPa: every curve's segments meet at
// the inner breakpoint, the dL/L is zero at 293 K and within 0.0023 of
// the density's cube-root ratio, the CTE is the slope of each dL/L segment
// term by term but for the upper constant, the MTE within 1.1 % of the
// secant and at 293 K within 0.7 % of the CTE.
TEST(OrganicHydrocarbonMixesP64_Hfc1234yf67Blend, ExpansionOfTheTwoSegmentIsobars) {
  for (int o : {1, 2}) {
    SCOPED_TRACE(LIQUID_ISOBARS[o].mpa);
    const BlockOfData& rho = blends().at(BLEND, P::DENSITY, LIQUID, o);
    const BlockOfData& dll = blends().at(BLEND, P::DL_L, LIQUID, o);
    const BlockOfData& cte = blends().at(BLEND, P::CTE, LIQUID, o);
    const BlockOfData& mte = blends().at(BLEND, P::MTE, LIQUID, o);
    for (const BlockOfData* d : {&dll, &cte, &mte}) {
      const double mid = d->getTemperature(1);
      const std::vector<double> lower = coefficients(str(d->getEquation(0)));
      const std::vector<double> upperSeg = coefficients(str(d->getEquation(1)));
      double a = 0, b = 0;
      for (size_t k = 0; k < lower.size(); ++k) a += lower[k] * std::pow(mid, (double)k);
      for (size_t k = 0; k < upperSeg.size(); ++k) b += upperSeg[k] * std::pow(mid, (double)k);
      EXPECT_NEAR(a, b, 1e-6 * std::fabs(a)) << mid;
    }
    for (int s = 0; s < 2; ++s) {
      const std::vector<double> d = coefficients(str(dll.getEquation(s)));
      const std::vector<double> c = coefficients(str(cte.getEquation(s)));
      ASSERT_EQ(d.size(), c.size() + 1);
      for (size_t k = s == 0 ? 0 : 1; k < c.size(); ++k)
        EXPECT_NEAR((k + 1) * d[k + 1], c[k], 6e-10 * std::fabs(c[k])) << s << " " << k;
    }
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-9);
    EXPECT_NEAR(valueAt(cte, P::CTE, 293), valueAt(mte, P::MTE, 293), 0.007 * valueAt(cte, P::CTE, 293));
    for (int i = 0; i <= 20; ++i) {
      const double T = 240 + 140.16 * i / 20;
      const double v = valueAt(dll, P::DL_L, T);
      EXPECT_NEAR(OrganicsHydrocarbonsTest::dLLFromDensity(rho, 293, T), v, 2.3e-3) << T;
      if (std::fabs(T - 293) > 2) { EXPECT_NEAR(v / (T - 293), valueAt(mte, P::MTE, T), 0.011 * v / (T - 293)) << T; }
    }
  }
}

// The values of the report's texts: the 1.5 MPa liquid 1.29552 g/cm^3 at
// 240 K and 1.01003 at 325.16 K, the 4 MPa liquid 0.606058 at 380.16 K,
// the 0.05 MPa vapour 2.7594e-3 g/cm^3 at 253 K, the 2 MPa viscosity
// 2.63004e-4 Pa-s at 273 K, the 12 MPa conductivity 1.03878e-3 W/(cm-K)
// at 203 K; at 310 K the 4 MPa dL/L 1.72805e-2 and CTE 1.07902e-3/K, at
// 325 K the 6 MPa MTE 1.01607e-3/K, from both segments.
TEST(OrganicHydrocarbonMixesP64_Hfc1234yf67Blend, ValuesOfTheReportsTexts) {
  EXPECT_NEAR(1.29552, valueAt(blends().at(BLEND, P::DENSITY, LIQUID, 0), P::DENSITY, 240), 5e-6);
  EXPECT_NEAR(1.01003, valueAt(blends().at(BLEND, P::DENSITY, LIQUID, 0), P::DENSITY, 325.16), 5e-6);
  EXPECT_NEAR(0.606058, valueAt(blends().at(BLEND, P::DENSITY, LIQUID, 1), P::DENSITY, 380.16), 5e-7);
  EXPECT_NEAR(2.7594e-3, valueAt(blends().at(BLEND, P::DENSITY, VAPOR, 0), P::DENSITY, 253), 5e-8);
  EXPECT_NEAR(2.63004e-4, valueAt(blends().at(BLEND, P::VISCOSITY, LIQUID, 0), P::VISCOSITY, 273), 5e-10);
  EXPECT_NEAR(1.03878e-3,
              valueAt(blends().at(BLEND, P::THERMAL_CONDUCTIVITY, LIQUID, 2), P::THERMAL_CONDUCTIVITY, 203), 5e-9);
  for (double T : {309.9999, 310.0001}) {
    EXPECT_NEAR(1.72805e-2, valueAt(blends().at(BLEND, P::DL_L, LIQUID, 1), P::DL_L, T), 5e-7) << T;
    EXPECT_NEAR(1.07902e-3, valueAt(blends().at(BLEND, P::CTE, LIQUID, 1), P::CTE, T), 5e-9) << T;
  }
  for (double T : {324.9999, 325.0001})
    EXPECT_NEAR(1.01607e-3, valueAt(blends().at(BLEND, P::MTE, LIQUID, 2), P::MTE, T), 5e-9) << T;
}

TEST(OrganicHydrocarbonMixesP64_Hfc1234yf67Blend, EveryPropertyRisesWithThePressure) {
  expectRisingWithPressure(blends(), BLEND, P::DENSITY, LIQUID, LIQUID_ISOBARS);
  expectRisingWithPressure(blends(), BLEND, P::DENSITY, VAPOR, vapourIsobars());
  expectRisingWithPressure(blends(), BLEND, P::VISCOSITY, LIQUID, VISCOSITY_ISOBARS);
  expectRisingWithPressure(blends(), BLEND, P::THERMAL_CONDUCTIVITY, LIQUID, CONDUCTIVITY_ISOBARS);
}

}  // namespace
