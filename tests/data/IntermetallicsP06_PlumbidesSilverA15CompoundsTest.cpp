// The germanide, plumbide, silver, Laves and A15 compounds
// (zDefineIntermetallicsAlloysP06): the twenty-five records and their data
// sets by number, the resistivity and heat-capacity loops, the melts of the
// KPb2 lot, the expansion by axis, the A15 expansion sets, the elastic
// constants and the element families, names and units stored in their sound
// form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/IntermetallicsTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace IntermetallicsTest;
using P = DefinePropNames;

// Loaded at an index away from 0.
const Compounds& a() {
  static const Compounds c(6, 6, 180, 25);
  return c;
}

constexpr int Mg = 11, Al = 12, K = 18, Sc = 20, Cr = 23, Fe = 25, Cu = 28, Zn = 29, Ga = 30, Ge = 31, Nb = 40, Mo = 41,
              Rh = 44, Ag = 46, In = 48, Nd = 59, Os = 75, Ir = 76, Pt = 77, Au = 78, Tl = 80, Pb = 81;
constexpr long NDGEFE = 2618, KPB = 18568, KPB2 = 18569, GA2MG5 = 1600, TL2MG5 = 1601, AL3SC = 1602, AGAL12 = 15749,
               AG2AL = 15750, AG3AL = 15751, AGMG = 1603, AUIN2 = 1604, CR3IR = 1606, CR3RH = 1605, CUGA2 = 14652,
               MGCU2 = 1607, MGZN2 = 15731, MO3OS = 1608, NB3AU = 1610, NB3IR = 14893, NB3OS = 1609, NB3PT = 1611;
const std::vector<Amount> NDGEFE_ATOMS = {{Nd, 1}, {Ge, 1.33}, {Fe, 0.67}};
const Row SEPARATOR = {{-1, "-----", "", "", "", Compo::LITERAL, {}}, 0, 0};

// KPb2 and AgMg name one element alone as their family, and Nb3Ir's
// compound name misspells iridium: the stored texts are "K", "Ag" and
// "niobium-iridum", as given.
const std::vector<Row> ROWS = {
    SEPARATOR,
    {{NDGEFE, "CC(NdGe1.33Fe0.67)CC", "neodymium-germanium-iron alloy", "", "Nd Ge Fe", Compo::AT, NDGEFE_ATOMS}, 9, 0},
    SEPARATOR,
    {{KPB, "KPb", "potassium plumbide", "", "K Pb", Compo::WITH_MW, {{K, 1}, {Pb, 1}}, 848.15}, 8, 0},
    {{KPB2, "CC(KPb2)CC", "potassium plumbide", "", "K", Compo::WITH_MW, {{K, 1}, {Pb, 2}}, 620.15}, 8, 0},
    SEPARATOR,
    {{GA2MG5, "CC(Ga2Mg5)CC", "gallium-magnesium", "Mg5Ga2", "Ga Mg", Compo::WITH_MW, {{Ga, 2}, {Mg, 5}}}, 2, 1},
    {{TL2MG5, "CC(Tl2Mg5)CC", "thallium-magnesium", "Mg5Tl2", "Tl Mg", Compo::WITH_MW, {{Tl, 2}, {Mg, 5}}}, 2, 1},
    SEPARATOR,
    {{AL3SC, "CC(Al3Sc)CC", "scandium aluminide", "ScAl3", "Al Sc", Compo::WITH_MW, {{Al, 3}, {Sc, 1}}}, 6, 4},
    {{AGAL12, "CC(AgAl12)CC", "silver-aluminum", "Al12Ag", "Ag Al", Compo::WITH_MW, {{Ag, 1}, {Al, 12}}}, 2, 0},
    {{AG2AL, "CC(Ag2Al)CC", "silver-aluminum", "AlAg2", "Ag Al", Compo::WITH_MW, {{Ag, 2}, {Al, 1}}}, 2, 1},
    {{AG3AL, "CC(Ag3Al)CC", "silver-aluminum", "AlAg3", "Ag Al", Compo::WITH_MW, {{Ag, 3}, {Al, 1}}}, 2, 1},
    {{AGMG, "AgMg", "silver-magnesium", "MgAg", "Ag", Compo::WITH_MW, {{Ag, 1}, {Mg, 1}}}, 6, 1},
    {{AUIN2, "CC(AuIn2)CC", "gold indide", "In2Au", "Au In", Compo::WITH_MW, {{Au, 1}, {In, 2}}}, 4, 0},
    {{CR3IR, "CC(Cr3Ir)CC", "chromium-iridium", "IrCr3", "Cr Ir", Compo::WITH_MW, {{Cr, 3}, {Ir, 1}}}, 4, 0},
    {{CR3RH, "CC(Cr3Rh)CC", "chromium-rhodium", "RhCr3", "Cr Rh", Compo::WITH_MW, {{Cr, 3}, {Rh, 1}}}, 4, 0},
    {{CUGA2, "CC(CuGa2)CC", "copper gallide", "Ga2Cu", "Cu Ga", Compo::WITH_MW, {{Cu, 1}, {Ga, 2}}}, 10, 0},
    {{MGCU2, "CC(MgCu2)CC", "magnesium-copper", "Cu2Mg", "Cu Mg", Compo::WITH_MW, {{Cu, 2}, {Mg, 1}}}, 8, 1},
    {{MGZN2, "CC(MgZn2)CC", "magnesium-zinc", "Zn2Mg", "Mg Zn", Compo::WITH_MW, {{Mg, 1}, {Zn, 2}}}, 2, 1},
    {{MO3OS, "CC(Mo3Os)CC", "molybdenum-osmium", "OsMo3", "Mo Os", Compo::WITH_MW, {{Mo, 3}, {Os, 1}}}, 4, 0},
    {{NB3AU, "CC(Nb3Au)CC", "niobium-gold", "AuNb3", "Nb Au", Compo::WITH_MW, {{Nb, 3}, {Au, 1}}}, 4, 0},
    {{NB3IR, "CC(Nb3Ir)CC", "niobium-iridum", "IrNb3", "Nb Ir", Compo::WITH_MW, {{Nb, 3}, {Ir, 1}}}, 2, 1},
    {{NB3OS, "CC(Nb3Os)CC", "niobium-osmium", "OsNb3", "Nb Os", Compo::WITH_MW, {{Nb, 3}, {Os, 1}}}, 4, 0},
    {{NB3PT, "CC(Nb3Pt)CC", "niobium-platinum", "PtNb3", "Nb Pt", Compo::WITH_MW, {{Nb, 3}, {Pt, 1}}}, 4, 0},
};

double at(long uid, int p, int phase, double x, int orientation = -1) {
  return a().value(uid, p, phase, x, orientation);
}
std::string note(long uid, int p, int phase, int orientation = -1) { return a().note(uid, p, phase, orientation); }
std::string ref(long uid, int p, int phase, int orientation = -1) { return a().reference(uid, p, phase, orientation); }

TEST(IntermetallicsP06_PlumbidesSilverA15Compounds, AppendsTwentyFiveRecords) {
  expectRecords(a(), ROWS, 97, 12);
  EXPECT_EQ(620.15, a().byId(KPB2).getTsol());
  EXPECT_EQ(685.15, a().byId(KPB2).getTliq());
  expectOnlyMaterialNote(a(), NB3IR, "Debye temperature near $$409K$$");
  // Every ID from 1600 to 1611, not in that order.
  for (long uid = 1600; uid <= 1611; ++uid) EXPECT_EQ(uid, a().byId(uid).getUniqueID());
}

// The resistivity loops: one text twice, the conductivity its reciprocal,
// the notes of the pass; the Mg5Ga2-type compounds as cast.
TEST(IntermetallicsP06_PlumbidesSilverA15Compounds, ResistivityLoopPairs) {
  const std::string cast =
      "orthorhombic structure, melted pure metals in a graphite crucible, DC four terminal "
      "method in helium";
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  for (long uid : {GA2MG5, TL2MG5}) {
    expectPair(a().byId(uid), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, 0, "");
    EXPECT_EQ("cast", a().orientationLabel(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
    EXPECT_EQ(cast, note(uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
    EXPECT_EQ(cast + ", " + reciprocal, note(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
    EXPECT_EQ(ref(GA2MG5, P::ELECTRICAL_RESISTIVITY, 0, 0), ref(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
    EXPECT_EQ("orthorhombic", a().orientationLabel(uid, P::DENSITY, 0, 0));
  }
  EXPECT_NEAR(2.18817e-07, at(GA2MG5, P::ELECTRICAL_RESISTIVITY, 0, 300, 0), 1e-12);
  EXPECT_NEAR(4.57003e+06, at(GA2MG5, P::ELECTRICAL_CONDUCTIVITY, 0, 300, 0), 20);
  const BlockOfData& ga = a().at(GA2MG5, P::ELECTRICAL_RESISTIVITY, 0, 0);
  EXPECT_NEAR(4.27059e-08, DataTest::polynomialValue(ga.getEquation(0), 60), 1e-13);
  EXPECT_NEAR(4.27059e-08, DataTest::polynomialValue(ga.getEquation(1), 60), 1e-13);
  // Tl2Mg5 sits near Ga2Mg5: a residual near 3 uohm-cm and 20 to 25 uohm-cm at 260 K.
  EXPECT_NEAR(3.0e-8, at(TL2MG5, P::ELECTRICAL_RESISTIVITY, 0, 3.8, 0), 0.1e-8);
  EXPECT_NEAR(at(GA2MG5, P::ELECTRICAL_RESISTIVITY, 0, 260, 0), at(TL2MG5, P::ELECTRICAL_RESISTIVITY, 0, 260, 0),
              0.3 * at(GA2MG5, P::ELECTRICAL_RESISTIVITY, 0, 260, 0));
  expectPair(a().byId(NB3IR), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
  // Nb3Ir's fit in ohm-m: 13.6 uohm-cm at 298 K, where the source's ohm-cm
  // coefficients read as ohm-m would give a hundred times that.
  EXPECT_NEAR(1.35862e-07, at(NB3IR, P::ELECTRICAL_RESISTIVITY, 0, 298), 1e-12);
  EXPECT_NEAR(7.36043e+06, at(NB3IR, P::ELECTRICAL_CONDUCTIVITY, 0, 298), 100);
  const BlockOfData& nb3ir = a().at(NB3IR, P::ELECTRICAL_RESISTIVITY, 0);
  EXPECT_EQ("9.52009924E-14x2 + 9.59913572E-11x + 9.88019972E-08", str(nb3ir.getEquation(2)));
  EXPECT_NEAR(DataTest::polynomialValue(nb3ir.getEquation(0), 43), DataTest::polynomialValue(nb3ir.getEquation(1), 43),
              1e-10);
  EXPECT_EQ("", note(NB3IR, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(reciprocal, note(NB3IR, P::ELECTRICAL_CONDUCTIVITY, 0));
}

// The five type-4 loops: the specific heat is the heat-capacity text with
// the record's molecular weight as its fifth number.
TEST(IntermetallicsP06_PlumbidesSilverA15Compounds, HeatCapacityLoopPairs) {
  for (long uid : {AGAL12, AG2AL, AG3AL, AGMG, MGZN2}) {
    const Material& m = a().byId(uid);
    expectPair(m, P::HEAT_CAPACITY, P::SPECIFIC_HEAT, 0, -1, str(m.getMolecularWeightStr()));
    EXPECT_EQ(4, a().at(uid, P::HEAT_CAPACITY, 0).getEquationType()) << uid;
    EXPECT_EQ("970", str(a().at(uid, P::HEAT_CAPACITY, 0).getAddEditHistoryVersionStr())) << uid;
    EXPECT_EQ(293.0, a().at(uid, P::HEAT_CAPACITY, 0).getTemperature(0)) << uid;
  }
  EXPECT_EQ("59.8 54.0e-3 0.0 0.0", str(a().at(AGAL12, P::HEAT_CAPACITY, 0).getEquation(0)));
  EXPECT_NEAR(59.8 + 54.0e-3 * 500, at(AGAL12, P::HEAT_CAPACITY, 0, 500), 1e-9);
  // MgCu2 and Al3Sc write their heat capacity and specific heat as separate
  // polynomials, whose ratio is the molecular weight.
  for (long uid : {MGCU2, AL3SC})
    for (double T : {100.0, 293.0, 400.0}) {
      const double mw = a().byId(uid).getMolecularWeight();
      EXPECT_NEAR(mw, at(uid, P::HEAT_CAPACITY, 0, T) / at(uid, P::SPECIFIC_HEAT, 0, T), 0.001 * mw) << uid << " " << T;
    }
  EXPECT_EQ(0, a().at(MGCU2, P::HEAT_CAPACITY, 1).getEquationType());
  EXPECT_NE(ref(MGCU2, P::HEAT_CAPACITY, 0), ref(MGCU2, P::HEAT_CAPACITY, 1));
}

// The potassium plumbide melts: KPb2's volumetric sets name the analysed
// lot (K the balance of 66.66 at % Pb), the caloric and transport sets do
// not; the melt expansion starts at the first breakpoint.
TEST(IntermetallicsP06_PlumbidesSilverA15Compounds, PotassiumPlumbideMelts) {
  const std::string lot = compositionOf(Compo::AT, {{K, 0}, {Pb, 66.66}});
  EXPECT_NE(std::string::npos, lot.find("33.34 K")) << lot;
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(lot, str(a().at(KPB2, p, 1).getComposition())) << p;
    EXPECT_EQ("", str(a().at(KPB, p, 1).getComposition())) << p;
    EXPECT_EQ("988", str(a().at(KPB2, p, 1).getAddEditHistoryVersionStr())) << p;
  }
  for (int p : {P::THERMAL_CONDUCTIVITY, P::HEAT_CAPACITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ("", str(a().at(KPB2, p, 1).getComposition())) << p;
    EXPECT_EQ("992", str(a().at(KPB, p, 1).getAddEditHistoryVersionStr())) << p;
  }
  EXPECT_NEAR(6.37982, at(KPB2, P::DENSITY, 1, 800), 1e-9);
  const long melts[] = {KPB, KPB2};
  const double starts[] = {862, 713};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(starts[i], a().at(melts[i], P::DL_L, 1).getRefTemperatureK());
    EXPECT_EQ(starts[i], a().at(melts[i], P::MTE, 1).getRefTemperatureK());
    EXPECT_NEAR(0.0, at(melts[i], P::DL_L, 1, starts[i]), 1e-11);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), a().phaseLabel(melts[i], P::THERMAL_DIFFUSIVITY, 1));
    // The diffusivity follows the melt's conduction, specific heat and density.
    for (double T : {900.0, 1000.0}) {
      const double k = at(melts[i], P::THERMAL_CONDUCTIVITY, 1, T), cp = at(melts[i], P::SPECIFIC_HEAT, 1, T);
      const double d = at(melts[i], P::THERMAL_DIFFUSIVITY, 1, T);
      EXPECT_NEAR(k / (4.184 * cp * at(melts[i], P::DENSITY, 1, T)), d, 0.01 * d) << melts[i] << " " << T;
    }
  }
}

// Expansion by axis: the polycrystal is (2a + c) / 3 of the tetragonal
// axes; the germanide's polycrystal is the source's own.  CuGa2's density
// carries the label of its tetragonal (P4/mmm) cell, where the cubic label
// would contradict its note.
TEST(IntermetallicsP06_PlumbidesSilverA15Compounds, ExpansionByAxis) {
  for (long uid : {NDGEFE, CUGA2}) expectPolycrystalOfTwoAxes(a(), uid, 400);
  EXPECT_NEAR(4.8e-14, at(NDGEFE, P::DL_L, 0, 293, 0), 1e-13);
  EXPECT_NEAR(4.70732e-03, at(NDGEFE, P::DL_L, 0, 923.16, 0), 1e-8);
  EXPECT_EQ("tetragonal", a().orientationLabel(CUGA2, P::DENSITY, 0, 0));
  EXPECT_NE(std::string::npos, note(CUGA2, P::DENSITY, 0, 0).find("space group P4/mmm"));
  EXPECT_EQ(note(CUGA2, P::DENSITY, 0, 0).substr(0, note(CUGA2, P::DENSITY, 0, 0).rfind(", ")),
            note(CUGA2, P::DL_L, 0, 1).substr(0, note(CUGA2, P::DL_L, 0, 1).rfind(", ")));
}

// The A15 compounds' lattice expansion: the density of the cubic cell cites
// the expansion study and the compound's own entry in the online database;
// the expansion sets the study alone.
TEST(IntermetallicsP06_PlumbidesSilverA15Compounds, A15ExpansionSets) {
  const std::string study = ref(CR3IR, P::DL_L, 0);
  for (long uid : {CR3IR, CR3RH, MO3OS, NB3AU, NB3OS, NB3PT}) {
    const std::string density = ref(uid, P::DENSITY, 0, 0), name = str(a().byId(uid).getFullName());
    EXPECT_EQ("cubic", a().orientationLabel(uid, P::DENSITY, 0, 0));
    EXPECT_EQ(0u, density.find(study + str(NoteAndReference::getReferenceSeparator()))) << uid;
    EXPECT_EQ(density.size() - name.size(), density.rfind(name)) << uid;
    const BlockOfData& dll = a().at(uid, P::DL_L, 0);
    for (int p : {P::DL_L, P::CTE, P::MTE}) {
      EXPECT_EQ(study, ref(uid, p, 0)) << uid;
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_LATTICE_PARAMS), note(uid, p, 0)) << uid;
      EXPECT_EQ(dll.getTemperature(1), a().at(uid, p, 0).getTemperature(1)) << uid;
    }
    EXPECT_EQ(dll.getTemperature(1), a().at(uid, P::DENSITY, 0, 0).getTemperature(1)) << uid;
  }
  EXPECT_EQ(691.0, a().at(NB3PT, P::DL_L, 0).getTemperature(1));
}

// Elastic constants: Al3Sc's single values and the curves of AgMg (from
// 0 K) and MgCu2 hang together as E = 2G(1 + v) and E = 3B(1 - 2v).
TEST(IntermetallicsP06_PlumbidesSilverA15Compounds, ElasticConstantsHangTogether) {
  const auto single = [](int p) { return DataTest::curveValue(a().at(AL3SC, p, 0), 293); };
  const double E = single(P::ELASTIC_MODULUS), v = single(P::POISSONS_RATIO);
  EXPECT_DOUBLE_EQ(166, E);
  EXPECT_NEAR(E, 2 * single(P::SHEAR_MODULUS) * (1 + v), 0.002 * E);
  EXPECT_NEAR(E, 3 * single(P::BULK_MODULUS) * (1 - 2 * v), 0.002 * E);
  for (int p : {P::ELASTIC_MODULUS, P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS}) {
    EXPECT_TRUE(a().at(AL3SC, p, 0).isSinglePointData()) << p;
    EXPECT_EQ("958", str(a().at(AL3SC, p, 0).getAddEditHistoryVersionStr())) << p;
  }
  EXPECT_EQ(note(AL3SC, P::ELASTIC_MODULUS, 0), note(AL3SC, P::POISSONS_RATIO, 0));
  EXPECT_EQ(0u, note(AL3SC, P::BULK_MODULUS, 0).find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V)));
  EXPECT_EQ(0.0, a().at(AGMG, P::ELASTIC_MODULUS, 0).getTemperature(0));
  for (long uid : {AGMG, MGCU2}) {
    const BlockOfData& e = a().at(uid, P::ELASTIC_MODULUS, 0);
    for (double T : {e.getTemperature(0), 293.0, e.getTemperature(1)}) {
      const double Et = at(uid, P::ELASTIC_MODULUS, 0, T), vt = at(uid, P::POISSONS_RATIO, 0, T);
      EXPECT_NEAR(Et, 2 * at(uid, P::SHEAR_MODULUS, 0, T) * (1 + vt), 0.005 * Et) << uid << " " << T;
      EXPECT_NEAR(Et, 3 * at(uid, P::BULK_MODULUS, 0, T) * (1 - 2 * vt), 0.01 * Et) << uid << " " << T;
    }
  }
  for (long uid : {AG2AL, AG3AL}) {
    EXPECT_EQ(0u, note(uid, P::ELASTIC_MODULUS, 0).find("measured by micro-indentation"));
  }
  EXPECT_DOUBLE_EQ(110, DataTest::curveValue(a().at(AG3AL, P::ELASTIC_MODULUS, 0), 293));
}

}  // namespace
