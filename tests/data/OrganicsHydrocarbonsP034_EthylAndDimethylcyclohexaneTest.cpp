// Ethylcyclohexane and 1,1-dimethylcyclohexane, the last two records of
// zDefineOrganicsHydrocarbonsP034: the liquid isobars of the 1989
// synthetic-fuel measurements at five pressures (pressure by pressure the
// density and its expansion, then conductivity, specific heat, heat
// capacity and diffusivity), the vapour pressure, surface tension and
// sodium-line index; 1,1-dimethylcyclohexane's density, vapour pressure
// and optical block.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP030_Support.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Synfuel1989::MPA;

constexpr long ECH = 17115;
constexpr long DMCH = 18052;
const Fluids& run() { return classRun(34, 40, 7); }

const double HIGH[] = {372, 372, 424, 441, 441};
const double TD_LOW[] = {325, 325, 327, 327, 327};

double at(int p, int o, double T) { return valueAt(run().at(ECH, p, 1, o), p, T); }

// The two records after methylcyclohexane, C8H16 of the C H family, their
// points in Celsius; 43 curves, and 11 curves with one single value.
TEST(OrganicsHydrocarbonsP034_EthylAndDimethylcyclohexane, Identity) {
  const std::string composition =
      IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 8}, {0, 16}});
  const Material& e = run().record(5);
  const Material& d = run().record(6);
  EXPECT_EQ(ECH, e.getUniqueID());
  EXPECT_EQ(DMCH, d.getUniqueID());
  EXPECT_EQ("CC(C8H16)CC (ethylcyclohexane)", str(e.getFullName()));
  EXPECT_EQ("CC(C8H16)CC (1,1-dimethylcyclohexane)", str(d.getFullName()));
  EXPECT_EQ("1678-91-7", str(e.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("209-687-3", str(d.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  for (const Material* m : {&e, &d}) {
    EXPECT_EQ(composition, str(m->getComposition()));
    EXPECT_EQ("C H", str(m->getElementFamily()));
    EXPECT_EQ("", str(m->getOtherNames()));
  }
  EXPECT_NEAR(161.85, e.getTmp(), 1e-9);
  EXPECT_NEAR(404.95, e.getTbp(), 1e-9);
  EXPECT_NEAR(240.15, d.getTmp(), 1e-9);
  EXPECT_NEAR(392.65, d.getTbp(), 1e-9);
  EXPECT_EQ(43, countSets(e).curves);
  EXPECT_EQ(0, countSets(e).singles);
  EXPECT_EQ(11, countSets(d).curves);
  EXPECT_EQ(1, countSets(d).singles);
}

// The eight properties at every pressure: labels, notes built from the
// pressure, the basis and the derivation; the 1989 reference, version 980
// (the 0.1 MPa diffusivity the default history); the breakpoints.
TEST(OrganicsHydrocarbonsP034_EthylAndDimethylcyclohexane, TheIsobarsFields) {
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(MPA[o]);
    for (const Synfuel1989::Set& s : Synfuel1989::sets(o, HIGH[o], 327, TD_LOW[o], HIGH[o] + 0.16))
      Synfuel1989::expectSet(run(), ECH, o, s);
  }
}

// At every pressure: the expansion that of the density (dL/L within 1.2e-5
// and zero at 293 K, the CTE its slope, the MTE its mean within 0.04 %);
// the heat capacity 112.2 times the specific heat; the diffusivity k /
// (4.184 cp rho) within 0.21 %; denser, more conducting with pressure.
// At 0.1 MPa and 350 K: 9.6125e-4 W/(cm-K), 0.39234 cal/(g-K), 44.021
// cal/(mol-K), 0.75043 g/cm^3 and 7.8031e-4 cm^2/s.
TEST(OrganicsHydrocarbonsP034_EthylAndDimethylcyclohexane, TheIsobarsRelations) {
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(MPA[o]);
    const BlockOfData& rho = run().at(ECH, P::DENSITY, 1, o);
    EXPECT_NEAR(0, at(P::DL_L, o, 293), 1e-11);
    for (int k = 1; k <= 30; ++k) {
      const double T = 293 + (HIGH[o] - 293) * k / 30;
      const double d = dLLFromDensity(rho, 293, T);
      EXPECT_NEAR(d, at(P::DL_L, o, T), 1.2e-5) << T;
      EXPECT_NEAR(d / (T - 293), at(P::MTE, o, T), 4e-4 * at(P::MTE, o, T)) << T;
      const double h = 0.01, slope = (at(P::DL_L, o, T + h) - at(P::DL_L, o, T - h)) / (2 * h);
      EXPECT_NEAR(slope, at(P::CTE, o, T), 1e-6 * slope) << T;
    }
    Synfuel1989::expectTransportRelations(run(), ECH, o, TD_LOW[o], HIGH[o] + 0.16, 2.1e-3);
    if (o > 0) {
      EXPECT_GT(at(P::DENSITY, o, 330), at(P::DENSITY, o - 1, 330));
      EXPECT_GT(at(P::THERMAL_CONDUCTIVITY, o, 330), at(P::THERMAL_CONDUCTIVITY, o - 1, 330));
    }
  }
  EXPECT_NEAR(9.6125e-4, at(P::THERMAL_CONDUCTIVITY, 0, 350), 1e-8);
  EXPECT_NEAR(0.39234, at(P::SPECIFIC_HEAT, 0, 350), 1e-5);
  EXPECT_NEAR(44.021, at(P::HEAT_CAPACITY, 0, 350), 1e-3);
  EXPECT_NEAR(0.75043, at(P::DENSITY, 0, 350), 1e-5);
  EXPECT_NEAR(7.8031e-4, at(P::THERMAL_DIFFUSIVITY, 0, 350), 1e-8);
  EXPECT_NEAR(0.79600, at(P::DENSITY, 0, 293.15), 1e-5);
}

// Ethylcyclohexane's single-pressure sets and 1,1-dimethylcyclohexane's:
// the review's vapour pressures, the surface tension by differential
// capillary rise (0.025129 N/m at 298.15 K), the sodium-line index
// 1.433040 at 293 K; 1,1-dimethylcyclohexane's density 0.77 and its
// optical block, 1.4290 at the sodium line and 20 C.
TEST(OrganicsHydrocarbonsP034_EthylAndDimethylcyclohexane, TheOtherSets) {
  Alkylbenzenes::expectReviewVaporPressure(run(), ECH, {243, 453.15});
  Alkylbenzenes::expectReviewVaporPressure(run(), DMCH, {248, 420});
  EXPECT_NEAR(760, valueAt(run().at(ECH, P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, 404.95), 2);
  EXPECT_NEAR(760, valueAt(run().at(DMCH, P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, 392.65), 2);
  const BlockOfData& st = run().at(ECH, P::SURFACE_TENSION, 1);
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_DIFF_CAP_RISE_METHOD), str(st.getNote()));
  expectBreakpoints(st, {278, 333.16});
  EXPECT_NEAR(0.025129, valueAt(st, P::SURFACE_TENSION, 298.15), 1e-6);
  const BlockOfData& nD = run().at(ECH, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  expectBreakpoints(nD, {293, 298.16});
  EXPECT_NEAR(1.433040, valueAt(nD, P::REFRACTIVE_INDEX_VS_T, 293), 1e-6);
  const BlockOfData& rho = run().at(DMCH, P::DENSITY, 1);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_NEAR(0.77, valueAt(rho, P::DENSITY, 293.15), 1e-12);
  EXPECT_NE(std::string::npos, str(rho.getReference()).find("/wiki/Hexamethylbenzene"));
  Alkylbenzenes::expectOpticalBlock(run(), DMCH, 3e-5);
  EXPECT_NEAR(1.4290, valueAt(run().at(DMCH, P::REFRACTIVE_INDEX_VS_T, 0, 2), P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-5);
}

}  // namespace
