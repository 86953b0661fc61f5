// The aluminides (zDefineIntermetallicsAlloysP00): the fifteen records and
// their data sets by number, the loop pairs from one curve, the Al3Ni melt
// at 1500 K, the tested lots, the phase labels of the LiAl powder and the
// version codes of the sets added in later releases.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/IntermetallicsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace IntermetallicsTest;
using P = DefinePropNames;

const Compounds& a() { return aluminides(); }

constexpr int Li = 2, Mg = 11, Al = 12, Fe = 25, Co = 26, Ni = 27, Cu = 28, La = 56, Ce = 57, Nd = 59, Ho = 66,
              Lu = 70;
constexpr long AL3NI = 1549, AL3NI2 = 15190, CEAL2 = 1550, COAL = 1551, CUAL = 15702, CUAL2 = 15703, CU3AL = 15701,
               FEAL = 1552, FE3AL = 1553, HOAL2 = 1554, LAAL2 = 1555, LIAL = 16277, LUAL2 = 1556, MG4AL3 = 15725,
               NDAL2 = 1557;

// Append order, with the sets each record holds (curves, single values).
const std::vector<Row> ROWS = {
    {{AL3NI, "CC(Al3Ni)CC", "nickel aluminide", "NiAl3", "Al Ni", Compo::WITH_MW, {{Al, 3}, {Ni, 1}}, 1125}, 10, 0},
    {{AL3NI2, "CC(Al3Ni2)CC", "nickel aluminide", "Ni2Al3", "Al Ni", Compo::WITH_MW, {{Al, 3}, {Ni, 2}}}, 2, 0},
    {{CEAL2, "CC(CeAl2)CC", "cerium aluminide", "Al2Ce", "Ce Al", Compo::WITH_MW, {{Ce, 1}, {Al, 2}}}, 4, 0},
    {{COAL, "CoAl", "cobalt aluminide", "AlCo", "Co Al", Compo::WITH_MW, {{Co, 1}, {Al, 1}}}, 7, 0},
    {{CUAL, "CuAl", "copper-aluminum", "AlCu", "Cu Al", Compo::WITH_MW, {{Cu, 1}, {Al, 1}}}, 2, 0},
    {{CUAL2, "CC(CuAl2)CC", "copper aluminide", "Al2Cu", "Cu Al", Compo::WITH_MW, {{Cu, 1}, {Al, 2}}}, 2, 1},
    {{CU3AL, "CC(Cu3Al)CC", "copper-aluminum", "AlCu3", "Cu Al", Compo::WITH_MW, {{Cu, 3}, {Al, 1}}}, 2, 0},
    {{FEAL, "FeAl", "iron aluminide", "AlFe", "Fe Al", Compo::WITH_MW, {{Fe, 1}, {Al, 1}}}, 7, 0},
    {{FE3AL, "CC(Fe3Al)CC", "iron aluminide", "AlFe3", "Fe Al", Compo::WITH_MW, {{Fe, 3}, {Al, 1}}}, 4, 0},
    {{HOAL2, "CC(HoAl2)CC", "holmium aluminide", "Al2Ho", "Ho Al", Compo::WITH_MW, {{Ho, 1}, {Al, 2}}}, 4, 0},
    {{LAAL2, "CC(LaAl2)CC", "lanthanum aluminide", "Al2La", "La Al", Compo::WITH_MW, {{La, 1}, {Al, 2}}}, 8, 0},
    {{LIAL, "LiAl", "lithium aluminide", "AlLi", "Li Al", Compo::WITH_MW, {{Li, 1}, {Al, 1}}}, 3, 1},
    {{LUAL2, "CC(LuAl2)CC", "lutetium aluminide", "Al2Lu", "Lu Al", Compo::WITH_MW, {{Lu, 1}, {Al, 2}}}, 1, 1},
    {{MG4AL3, "CC(Mg4Al3)CC", "magnesium-aluminum", "Al3Mg4", "Mg Al", Compo::WITH_MW, {{Mg, 4}, {Al, 3}}}, 2, 0},
    {{NDAL2, "CC(NdAl2)CC", "neodymium aluminide", "Al2Nd", "Nd Al", Compo::WITH_MW, {{Nd, 1}, {Al, 2}}}, 4, 0},
};

double at(long uid, int p, int phase, double T, int orientation = -1) {
  return DataChecker::value(a().at(uid, p, phase, orientation), p, T);
}

TEST(IntermetallicsP00_Aluminides, AppendsFifteenRecordsAtTheIndex) {
  expectRecords(a(), ROWS, 62, 3);
  for (size_t i = 0; i < ROWS.size(); ++i) {
    EXPECT_EQ("", str(a().record((int)i).getMaterialNote())) << i;
    EXPECT_EQ(0.0, a().record((int)i).getTsol()) << i;
    EXPECT_EQ(0.0, a().record((int)i).getTliq()) << i;
  }
}

// Every composition ends with the formula's molecular weight, which the
// record takes as its own (as the text writes it, to 0.01 g/mol).
TEST(IntermetallicsP00_Aluminides, CompositionsGiveTheMolecularWeight) {
  const double* w = atomicWeights();
  EXPECT_NEAR(3 * w[Al] + w[Ni], a().byId(AL3NI).getMolecularWeight(), 0.005);
  EXPECT_NEAR(w[Cu] + w[Al], a().byId(CUAL).getMolecularWeight(), 0.005);
  EXPECT_NEAR(4 * w[Mg] + 3 * w[Al], a().byId(MG4AL3).getMolecularWeight(), 0.005);
  EXPECT_NE(std::string::npos, str(a().byId(CU3AL).getComposition()).find("75 Cu, 25 Al (at %)"));
}

// The telling values of Al3Ni's melt at 1500 K: density, viscosity (a
// polynomial in 1/T whose exponential is the value), resistivity and its
// reciprocal from the same text.
TEST(IntermetallicsP00_Aluminides, Al3NiMeltAt1500K) {
  EXPECT_NEAR(3.54716, at(AL3NI, P::DENSITY, 1, 1500), 1e-5);
  EXPECT_NEAR(0.0028043, at(AL3NI, P::VISCOSITY, 1, 1500), 1e-7);
  EXPECT_NEAR(9.780036e-07, at(AL3NI, P::ELECTRICAL_RESISTIVITY, 1, 1500), 1e-12);
  EXPECT_NEAR(1.022491e+06, at(AL3NI, P::ELECTRICAL_CONDUCTIVITY, 1, 1500), 1.0);
  EXPECT_EQ(9, a().at(AL3NI, P::VISCOSITY, 1).getEquationType());
  // The expansion of the melt is zero at its lower breakpoint.
  EXPECT_EQ(1398.0, a().at(AL3NI, P::DL_L, 1).getRefTemperatureK());
  EXPECT_EQ(1398.0, a().at(AL3NI, P::MTE, 1).getRefTemperatureK());
  EXPECT_EQ(0.0, a().at(AL3NI, P::CTE, 1).getRefTemperatureK());
  EXPECT_NEAR(0.0, at(AL3NI, P::DL_L, 1, 1398), 1e-6);
}

// The two specific-heat segments of Al3Ni meet at 560 K; the heat capacity
// is the same curve times the molar mass.
TEST(IntermetallicsP00_Aluminides, Al3NiSpecificHeatSegmentsMeet) {
  const BlockOfData& cp = a().at(AL3NI, P::SPECIFIC_HEAT, 0);
  ASSERT_EQ(2, cp.getNumOfEqu());
  EXPECT_NEAR(0.177463, DataTest::polynomialValue(cp.getEquation(0), 560), 1e-6);
  EXPECT_NEAR(0.177463, DataTest::polynomialValue(cp.getEquation(1), 560), 1e-6);
  const double mw = a().byId(AL3NI).getMolecularWeight();
  for (double T : {293.0, 500.0, 800.0, 1093.16})
    EXPECT_NEAR(mw * at(AL3NI, P::SPECIFIC_HEAT, 0, T), at(AL3NI, P::HEAT_CAPACITY, 0, T), 1e-4 * mw) << T;
}

// Each loop pair stores one curve: the conductivity the resistivity's texts,
// the specific heat the heat capacity's followed by the molecular weight.
TEST(IntermetallicsP00_Aluminides, LoopPairsShareOneCurve) {
  using PON = PhaseOrientationNames;
  expectPair(a().byId(AL3NI), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 1, -1, "");
  expectPair(a().byId(FEAL), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
  for (long uid : {CUAL, CUAL2, CU3AL, MG4AL3}) {
    const Material& m = a().byId(uid);
    expectPair(m, P::HEAT_CAPACITY, P::SPECIFIC_HEAT, 0, -1, str(m.getMolecularWeightStr()));
    EXPECT_EQ(4, a().at(uid, P::SPECIFIC_HEAT, 0).getEquationType());
    EXPECT_EQ(str(PON::SOLID_PHASE), a().phaseLabel(uid, P::SPECIFIC_HEAT, 0));
  }
  EXPECT_EQ("10.25 4.2e-3 0.0 0.0", str(a().at(CUAL, P::HEAT_CAPACITY, 0).getEquation(0)));
  EXPECT_NEAR(12.35, at(CUAL, P::HEAT_CAPACITY, 0, 500), 1e-9);
  EXPECT_NEAR(12.35 / a().byId(CUAL).getMolecularWeight(), at(CUAL, P::SPECIFIC_HEAT, 0, 500), 1e-12);
  // The notes of the resistivity passes.
  EXPECT_EQ("3% measurement uncertainty", str(a().at(AL3NI, P::ELECTRICAL_RESISTIVITY, 1).getNote()));
  EXPECT_EQ("3% measurement uncertainty, " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(a().at(AL3NI, P::ELECTRICAL_CONDUCTIVITY, 1).getNote()));
  EXPECT_EQ("", str(a().at(FEAL, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(a().at(FEAL, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()));
}

// LiAl's density is a solid single value at orientation 0; its other sets
// sit in phase 0 under the powder's own label.
TEST(IntermetallicsP00_Aluminides, LiAlPowderHasItsOwnPhaseLabel) {
  EXPECT_EQ("solid", a().phaseLabel(LIAL, P::DENSITY, 0));
  EXPECT_EQ("orthorhombic Pbam", a().orientationLabel(LIAL, P::DENSITY, 0, 0));
  EXPECT_TRUE(a().at(LIAL, P::DENSITY, 0, 0).isSinglePointData());
  EXPECT_NEAR(1.73943661971831, DataTest::curveValue(a().at(LIAL, P::DENSITY, 0, 0), 293.15), 1e-6);
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ("cold-pressed powder (71% dense)", a().phaseLabel(LIAL, p, 0)) << p;
    EXPECT_EQ(373.0, a().at(LIAL, p, 0).getTemperature(0));
  }
  EXPECT_DOUBLE_EQ(6.5, DataTest::curveValue(a().at(LUAL2, P::DENSITY, 0, 0), 293.15));
  EXPECT_EQ("cubic", a().orientationLabel(LUAL2, P::DENSITY, 0, 0));
  EXPECT_DOUBLE_EQ(4.36, DataTest::curveValue(a().at(CUAL2, P::DENSITY, 0), 293.15));
}

// The rare-earth dialuminides conduct from 0 K, where the curve is 0.
TEST(IntermetallicsP00_Aluminides, ConductivityFromAbsoluteZero) {
  const BlockOfData& la = a().at(LAAL2, P::THERMAL_CONDUCTIVITY, 0);
  ASSERT_EQ(3, la.getNumOfEqu());
  const double laBreaks[] = {0, 30, 125, 300.16};
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(laBreaks[k], la.getTemperature(k));
  const BlockOfData& lu = a().at(LUAL2, P::THERMAL_CONDUCTIVITY, 0);
  ASSERT_EQ(2, lu.getNumOfEqu());
  EXPECT_EQ(150.0, lu.getTemperature(1));
  EXPECT_EQ(300.0, lu.getTemperature(2));
  EXPECT_NEAR(0.0, at(LAAL2, P::THERMAL_CONDUCTIVITY, 0, 0), 1e-12);
  EXPECT_NEAR(0.0, at(LUAL2, P::THERMAL_CONDUCTIVITY, 0, 0), 1e-12);
}

// CoAl's melt has constant heat capacity and specific heat; Fe3Al's CTE
// breaks at its transformations, its dL/L and mean coefficient 3 to 4 K
// below, its density runs over the whole range.
TEST(IntermetallicsP00_Aluminides, CoAlMeltAndFe3AlBreakpoints) {
  EXPECT_EQ("1.700048E+01", str(a().at(COAL, P::HEAT_CAPACITY, 1).getEquation(0)));
  EXPECT_EQ("1.978763E-01", str(a().at(COAL, P::SPECIFIC_HEAT, 1).getEquation(0)));
  EXPECT_EQ(1921.0, a().at(COAL, P::SPECIFIC_HEAT, 1).getTemperature(0));
  const double cte[] = {293, 816, 1197, 1573.16}, dll[] = {293, 813, 1193, 1573.16};
  for (int k = 0; k <= 3; ++k) {
    EXPECT_EQ(cte[k], a().at(FE3AL, P::CTE, 0).getTemperature(k));
    EXPECT_EQ(dll[k], a().at(FE3AL, P::DL_L, 0).getTemperature(k));
    EXPECT_EQ(dll[k], a().at(FE3AL, P::MTE, 0).getTemperature(k));
  }
  EXPECT_EQ(1, a().at(FE3AL, P::DENSITY, 0).getNumOfEqu());
  EXPECT_EQ(1573.16, a().at(FE3AL, P::DENSITY, 0).getTemperature(1));
}

// The tested lots: CoAl's expansion lot a literal, its modulus lot and
// FeAl's built from atom per cent, and FA-129 with iron as the balance.
TEST(IntermetallicsP00_Aluminides, TestedLotsCarryTheirCompositions) {
  for (int p : {P::DL_L, P::DENSITY, P::MTE, P::CTE})
    EXPECT_EQ("bal. Co, (44.94-51.31) Al (at %)", str(a().at(COAL, p, 0).getComposition())) << p;
  EXPECT_EQ(compositionOf(Compo::AT, {{Co, 49.3}, {Al, 50.49}}),
            str(a().at(COAL, P::ELASTIC_MODULUS, 0).getComposition()));
  EXPECT_EQ(compositionOf(Compo::AT, {{Fe, 45.66}, {Al, 54.14}}),
            str(a().at(FEAL, P::ELASTIC_MODULUS, 0).getComposition()));
  const std::string fa129 = compositionOf(Compo::AT, {{Fe, 66.3}, {Al, 28}, {23, 5}, {40, 0.5}, {5, 0.2}});
  EXPECT_NE(std::string::npos, fa129.find("66.3 Fe, 28 Al")) << fa129;
  for (int p : {P::DL_L, P::CTE, P::DENSITY, P::MTE})
    EXPECT_EQ(fa129, str(a().at(FE3AL, p, 0).getComposition())) << p;
  EXPECT_EQ("", str(a().at(FEAL, P::DL_L, 0).getComposition()));
}

// CeAl2 and HoAl2 cite one X-ray study, their densities that study and the
// compound's entry of the online database.
TEST(IntermetallicsP00_Aluminides, DialuminidesShareTheirCitation) {
  const std::string study = str(a().at(CEAL2, P::DL_L, 0).getReference());
  EXPECT_EQ(study, str(a().at(HOAL2, P::DL_L, 0).getReference()));
  for (long uid : {CEAL2, HOAL2, NDAL2}) {
    const std::string ref = str(a().at(uid, P::DL_L, 0).getReference());
    for (int p : {P::MTE, P::CTE}) EXPECT_EQ(ref, str(a().at(uid, p, 0).getReference())) << uid;
    const std::string density = str(a().at(uid, P::DENSITY, 0, 0).getReference());
    EXPECT_EQ(0u, density.find(ref + "|||")) << density;
    EXPECT_EQ("cubic", a().orientationLabel(uid, P::DENSITY, 0, 0));
    EXPECT_EQ(nullptr, a().find(uid, P::DENSITY, 0));
  }
  EXPECT_NE(std::string::npos, str(a().at(HOAL2, P::DENSITY, 0, 0).getReference()).find("HoAl2"));
}

// The sets added in later releases carry their codes; all others 948.
TEST(IntermetallicsP00_Aluminides, LaterSetsCarryTheirVersionCodes) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (size_t i = 0; i < ROWS.size(); ++i) {
    const long uid = ROWS[i].id.uid;
    DataTest::forEachDataSet(a().record((int)i), [&](int p, int, int, const BlockOfData& d) {
      std::string want = def;
      if (uid == AL3NI2 || (uid == AL3NI && (p == P::SPECIFIC_HEAT || p == P::HEAT_CAPACITY))) want = "958";
      if (uid == AL3NI && p == P::SURFACE_TENSION) want = "960";
      if (uid == CUAL || uid == CU3AL || uid == MG4AL3 || (uid == CUAL2 && p != P::DENSITY)) want = "970";
      if (uid == CUAL2 && p == P::DENSITY) want = "988";
      if (uid == LIAL) want = "974";
      if (uid == LAAL2 && (p == P::DL_L || p == P::MTE || p == P::CTE || p == P::DENSITY)) want = def + " 978";
      EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << uid << " " << p;
    });
  }
}

}  // namespace
