// The A15, shape-memory, quasicrystal, antimonide and RPdIn compounds
// (zDefineIntermetallicsAlloysP07): the thirty records and their data sets by
// number, the resistivity and heat-capacity loops, Ti3Au's quoted expansion,
// the Fe-Pd(-Pt) moduli, IrSb3's sample, and the hexagonal compounds by axis.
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
  // A function-local static, so the table is built on the first call and every test in this file
  // reads that one const instance. The last argument, 30, equals the number of rows in ROWS, so
  // adding or removing a row means changing both.
  static const Compounds c(7, 7, 210, 30);
  return c;
}

// The values are zero-based positions in the periodic table, one less than the atomic number:
// iron, element 26, is 25 and gold, element 79, is 78. Writing an atomic number here would select
// the next element along.
constexpr int Al = 12, Ti = 21, V = 22, Fe = 25, Co = 26, Cu = 28, Ga = 30, As = 32, Pd = 45, Ag = 46, In = 48, Sb = 50,
              Er = 67, Yb = 69, Ir = 76, Pt = 77, Au = 78;
constexpr long TI3AU = 1612, TI3IR = 1613, TI3PT = 1614, V3AS = 14618, V3GA = 14891, V3SB = 14892, V6GASB = 2174,
               FEPD = 1615, FEPDPT1 = 1616, FEPDPT2 = 1617, FEPDPT4 = 1618, ALCUFE = 1619, AG3SB = 15752, COSB = 15697,
               CU2SB = 15705, CU3SB = 15704, IRSB3 = 1621, YBINCU4 = 3236, ERPDIN = 1622, YBPDIN = 1623, SBPD = 15679,
               SB2PD = 15680, SBPD3 = 15681, SB2PT = 15682;
// Uid -1, no atoms and two zeros at the end, so a separator counts as a record but adds nothing to
// the totals checked below. The family text is empty here, which lets one constant serve all six
// places.
const Row SEPARATOR = {{-1, "-----", "", "", "", Compo::LITERAL, {}}, 0, 0};
const char* const FE_PD_PT = "iron-palladium-platinum alloy";
const char* const IRSB3_OTHER_NAMES = "Ir4Sb12 skutterudites Sb3Ir Sb12Ir4";
// The quasicrystal's amounts are percentages (62 + 25.5 + 12.5 = 100), while the iron-palladium
// rows below give fractions (0.7 + 0.29 + 0.01 = 1). Both scales appear under Compo::AT, so keep a
// row on the scale it already uses.
const std::vector<Amount> V6GASB_ATOMS = {{V, 6}, {Ga, 1}, {Sb, 1}}, ALCUFE_ATOMS = {{Al, 62}, {Cu, 25.5}, {Fe, 12.5}},
                          YBINCU4_ATOMS = {{Yb, 1}, {In, 1}, {Cu, 4}};

// Separators take a row of their own: 24 compounds and 6 separators make the thirty records. The
// three platinum-bearing alloys carry the family "Fe Pd", without Pt, just like the plain
// iron-palladium one.
const std::vector<Row> ROWS = {
    {{TI3AU, "CC(Ti3Au)CC", "titanium-gold", "AuTi3", "Ti Au", Compo::WITH_MW, {{Ti, 3}, {Au, 1}}}, 4, 0},
    {{TI3IR, "CC(Ti3Ir)CC", "titanium-iridium", "IrTi3", "Ti Ir", Compo::WITH_MW, {{Ti, 3}, {Ir, 1}}}, 4, 0},
    {{TI3PT, "CC(Ti3Pt)CC", "titanium-platinum", "PtTi3", "Ti Pt", Compo::WITH_MW, {{Ti, 3}, {Pt, 1}}}, 4, 0},
    {{V3AS, "CC(V3As)CC", "vanadium arsenide", "AsV3", "V As", Compo::WITH_MW, {{V, 3}, {As, 1}}}, 4, 0},
    {{V3GA, "CC(V3Ga)CC", "vanadium gallide", "GaV3", "V Ga", Compo::WITH_MW, {{V, 3}, {Ga, 1}}}, 4, 0},
    {{V3SB, "CC(V3Sb)CC", "vanadium antimonide", "SbV3", "V Sb", Compo::WITH_MW, {{V, 3}, {Sb, 1}}}, 2, 1},
    {{V6GASB, "CC(V6GaSb)CC", "vanadium-gallium-antimony alloy", "", "V Ga Sb", Compo::WITH_MW, V6GASB_ATOMS}, 4, 0},
    SEPARATOR,
    {{FEPD, "CC(Fe0.7Pd0.3)CC", "iron-palladium alloy", "", "Fe Pd", Compo::AT, {{Fe, 0.7}, {Pd, 0.3}}}, 1, 0},
    {{FEPDPT1, "CC(Fe0.7Pd0.29Pt0.01)CC", FE_PD_PT, "", "Fe Pd", Compo::AT, {{Fe, 0.7}, {Pd, 0.29}, {Pt, 0.01}}}, 1, 0},
    {{FEPDPT2, "CC(Fe0.7Pd0.28Pt0.02)CC", FE_PD_PT, "", "Fe Pd", Compo::AT, {{Fe, 0.7}, {Pd, 0.28}, {Pt, 0.02}}}, 1, 0},
    {{FEPDPT4, "CC(Fe0.7Pd0.26Pt0.04)CC", FE_PD_PT, "", "Fe Pd", Compo::AT, {{Fe, 0.7}, {Pd, 0.26}, {Pt, 0.04}}}, 1, 0},
    SEPARATOR,
    {{ALCUFE, "CC(Al62Cu25.5Fe12.5)CC", "aluminum-copper-iron quasicrystal", "", "Al Cu Fe", Compo::AT, ALCUFE_ATOMS},
     3,
     0},
    SEPARATOR,
    {{AG3SB, "CC(Ag3Sb)CC", "silver antimonide", "SbAg3", "Ag Sb", Compo::WITH_MW, {{Ag, 3}, {Sb, 1}}, 835.15}, 2, 0},
    {{COSB, "CoSb", "cobalt antimonide", "SbCo", "Co Sb", Compo::WITH_MW, {{Co, 1}, {Sb, 1}}}, 2, 0},
    {{CU2SB, "CC(Cu2Sb)CC", "copper antimonide", "SbCu2", "Cu Sb", Compo::WITH_MW, {{Cu, 2}, {Sb, 1}}}, 2, 0},
    {{CU3SB, "CC(Cu3Sb)CC", "copper antimonide", "SbCu3", "Cu Sb", Compo::WITH_MW, {{Cu, 3}, {Sb, 1}}}, 2, 0},
    {{IRSB3, "CC(IrSb3)CC", "iridium antimonide", IRSB3_OTHER_NAMES, "Ir Sb", Compo::WITH_MW, {{Ir, 1}, {Sb, 3}}},
     7,
     0},
    SEPARATOR,
    {{YBINCU4, "CC(YbInCu4)CC", "ytterbium-indium-copper", "", "Yb In Cu", Compo::WITH_MW, YBINCU4_ATOMS, 1273.15},
     3,
     1},
    SEPARATOR,
    {{ERPDIN, "ErPdIn", "erbium-palladium-indium", "", "Er Pd In", Compo::WITH_MW, {{Er, 1}, {Pd, 1}, {In, 1}}}, 12, 0},
    {{YBPDIN, "YbPdIn", "ytterbium-palladium-indium", "", "Yb Pd In", Compo::WITH_MW, {{Yb, 1}, {Pd, 1}, {In, 1}}},
     12,
     0},
    SEPARATOR,
    {{SBPD, "SbPd", "palladium antimonide", "PdSb", "Sb Pd", Compo::WITH_MW, {{Sb, 1}, {Pd, 1}}}, 2, 0},
    {{SB2PD, "CC(Sb2Pd)CC", "palladium antimonide", "PdSb2", "Sb Pd", Compo::WITH_MW, {{Sb, 2}, {Pd, 1}}}, 2, 0},
    {{SBPD3, "CC(SbPd3)CC", "palladium antimonide", "Pd3Sb", "Sb Pd", Compo::WITH_MW, {{Sb, 1}, {Pd, 3}}}, 2, 0},
    {{SB2PT, "CC(Sb2Pt)CC", "platinum antimonide", "PtSb2", "Sb Pt", Compo::WITH_MW, {{Sb, 2}, {Pt, 1}}}, 2, 0},
};

// The part after the uid and property is fixed at phase 0, which suits this file because its sets
// are all solid. Orientation -1 is passed on when the caller names none.
std::string version(long uid, int p, int orientation = -1) {
  return str(a().at(uid, p, 0, orientation).getAddEditHistoryVersionStr());
}

TEST(IntermetallicsP07_A15AntimonidesQuasicrystal, AppendsThirtyRecords) {
  // 83 and 2 are the sums of the two numbers that end each row: 26 + 4 + 3 + 15 + 3 + 24 + 8 = 83,
  // and one each from V3SB and YBINCU4 makes 2. A change to a row's numbers must be carried into
  // these totals.
  expectRecords(a(), ROWS, 83, 2);
  expectOnlyMaterialNote(a(), V3SB, "Debye temperature near $$398K$$");
  // Every set is solid, in phase 0.
  for (int i = 0; i < a().records(); ++i)
    DataTest::forEachDataSet(a().record(i), [&](int p, int phase, int, const BlockOfData&) {
      // The number and the label are checked separately, since a set could sit in phase 0 and
      // still be labelled as something other than solid.
      EXPECT_EQ(0, phase) << i << " " << p;
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), a().phaseLabel(a().record(i).getUniqueID(), p, 0));
    });
}

// The resistivity loops: one text twice, the conductivity its reciprocal.
// V3Sb's fit is the source's as it gives it, in ohm-cm coefficients read as
// ohm-m: 6.39e-5 at 100 K, a hundred times its 63.9 uohm-cm.
TEST(IntermetallicsP07_A15AntimonidesQuasicrystal, ResistivityLoopPairs) {
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  for (long uid : {V3SB, YBINCU4}) {
    // The last argument is the text by which the second set differs from the first. It is empty
    // here because both sets hold the same equations, whereas the heat-capacity loop passes the
    // molecular weight.
    expectPair(a().byId(uid), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
    EXPECT_EQ("", a().note(uid, P::ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ(reciprocal, a().note(uid, P::ELECTRICAL_CONDUCTIVITY, 0));
  }
  // At 100 K the middle fit gives 1.0597e-6 + 4.6221e-6 + 5.82177e-5 = 6.38995e-5, and one over
  // that is 15649.57, the conductivity expected on the next line.
  EXPECT_NEAR(6.38995e-05, a().value(V3SB, P::ELECTRICAL_RESISTIVITY, 0, 100), 1e-10);
  EXPECT_NEAR(15649.57, a().value(V3SB, P::ELECTRICAL_CONDUCTIVITY, 0, 100), 0.1);
  const BlockOfData& v3sb = a().at(V3SB, P::ELECTRICAL_RESISTIVITY, 0);
  const double joins[][2] = {{50, 6.07937e-05}, {246.5, 7.60503e-05}};
  for (int k = 0; k < 2; ++k) {
    // Equations k and k + 1 are evaluated directly at their shared breakpoint, because a lookup by
    // temperature yields one value and could not show a jump between neighbours.
    EXPECT_NEAR(joins[k][1], DataTest::polynomialValue(v3sb.getEquation(k), joins[k][0]), 1e-10);
    EXPECT_NEAR(joins[k][1], DataTest::polynomialValue(v3sb.getEquation(k + 1), joins[k][0]), 1e-10);
  }
  // This compares the stored text and not its value, so rewriting a coefficient with fewer digits
  // or another exponent style fails even when the curve stays the same.
  EXPECT_EQ("1.05971420E-10x2 + 4.62212591E-08x + 5.82176680E-05", str(v3sb.getEquation(1)));
  expectPair(a().byId(IRSB3), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, 0, "");
  // The thermal conductivity's note serves as the expected text for both electrical sets. Because
  // it is not empty, the reciprocal remark follows it after a comma; for V3Sb and YbInCu4, which
  // have no note of their own, the remark stands alone.
  const std::string sample = a().note(IRSB3, P::THERMAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ(sample, a().note(IRSB3, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ(sample + ", " + reciprocal, a().note(IRSB3, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
}

// The eight type-4 loops: the specific heat is the heat-capacity text with
// the record's molecular weight as its fifth number; ErPdIn and YbPdIn give
// theirs as polynomials over the molecular weight to one decimal.
TEST(IntermetallicsP07_A15AntimonidesQuasicrystal, HeatCapacityLoopPairs) {
  for (long uid : {AG3SB, COSB, CU2SB, CU3SB, SBPD, SB2PD, SBPD3, SB2PT}) {
    const Material& m = a().byId(uid);
    // The molecular weight is taken as the record's own string, so the comparison depends on its
    // exact digits and not on a rounded number.
    expectPair(m, P::HEAT_CAPACITY, P::SPECIFIC_HEAT, 0, -1, str(m.getMolecularWeightStr()));
    EXPECT_EQ(4, a().at(uid, P::HEAT_CAPACITY, 0).getEquationType()) << uid;
    EXPECT_EQ("970", version(uid, P::HEAT_CAPACITY)) << uid;
    // Cobalt antimonide is the one record of the eight whose specific heat is marked as estimated;
    // the other seven must have an empty note.
    EXPECT_EQ(uid == COSB ? "estimated" : "", a().note(uid, P::SPECIFIC_HEAT, 0)) << uid;
  }
  // Four numbers make up the heat-capacity text; the matching specific-heat text has the molecular
  // weight after them as a fifth.
  EXPECT_EQ("19.53 16.0e-3 0.0 0.0", str(a().at(AG3SB, P::HEAT_CAPACITY, 0).getEquation(0)));
  EXPECT_NE(a().reference(AG3SB, P::HEAT_CAPACITY, 0), a().reference(CU2SB, P::HEAT_CAPACITY, 0));
  EXPECT_NEAR(18.994098, a().value(ERPDIN, P::HEAT_CAPACITY, 0, 500), 1e-6);
  EXPECT_NEAR(4.88909e-02, a().value(ERPDIN, P::SPECIFIC_HEAT, 0, 500), 1e-7);
  const long rpdin[] = {ERPDIN, YBPDIN};
  // These are the rounded divisors built into the specific-heat polynomials: 18.994098 / 388.5 =
  // 0.0488909 at 500 K. With a tolerance of 1e-6 on the ratio, a divisor changed by as little as
  // 0.01 fails.
  const double mw[] = {388.5, 394.3};
  for (int i = 0; i < 2; ++i)
    for (double T : {350.0, 600.0, 950.0}) {
      EXPECT_NEAR(mw[i], a().value(rpdin[i], P::HEAT_CAPACITY, 0, T) / a().value(rpdin[i], P::SPECIFIC_HEAT, 0, T),
                  1e-6)
          << rpdin[i] << " " << T;
    }
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 988", version(ERPDIN, P::SPECIFIC_HEAT));
}

// Ti3Au's quoted density and dL/L; the A15 compounds' density cites the
// expansion study and the compound's own database entry.
TEST(IntermetallicsP07_A15AntimonidesQuasicrystal, A15Expansion) {
  // The expansion is referred to 293 K, where the quoted polynomial leaves a residue of 5.76e-11
  // instead of an exact zero. The test pins that residue, so tidying the constant term would break
  // it.
  EXPECT_NEAR(5.76e-11, a().value(TI3AU, P::DL_L, 0, 293), 1e-13);
  EXPECT_NEAR(8.26175e-03, a().value(TI3AU, P::DL_L, 0, 783.16), 1e-8);
  // Density falls with the cube of the length: 8.459974 / 1.00826175^3 is about 8.2537, in line
  // with the value expected at 783.16 K. Changing the expansion therefore calls for a new density
  // as well.
  EXPECT_NEAR(8.459974, a().value(TI3AU, P::DENSITY, 0, 293, 0), 1e-6);
  EXPECT_NEAR(8.253703, a().value(TI3AU, P::DENSITY, 0, 783.16, 0), 1e-6);
  const std::string sep = str(NoteAndReference::getReferenceSeparator());
  for (long uid : {TI3AU, TI3IR, TI3PT, V3AS, V3GA}) {
    const std::string density = a().reference(uid, P::DENSITY, 0, 0), name = str(a().byId(uid).getFullName());
    EXPECT_EQ("cubic", a().orientationLabel(uid, P::DENSITY, 0, 0));
    // The density reference is built in order: the expansion study first, then the separator, and
    // the compound's full name at the very end. The two checks fix the start and the end and leave
    // the middle open.
    EXPECT_EQ(0u, density.find(a().reference(uid, P::DL_L, 0) + sep)) << uid;
    EXPECT_EQ(density.size() - name.size(), density.rfind(name)) << uid;
    for (int p : {P::CTE, P::MTE}) {
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_LATTICE_PARAMS), a().note(uid, p, 0)) << uid;
    }
  }
  // The titanium compounds Ti3Au and Ti3Pt share one study, while V3Ga must cite a different one.
  EXPECT_EQ(a().reference(TI3AU, P::DL_L, 0), a().reference(TI3PT, P::MTE, 0));
  EXPECT_NE(a().reference(TI3AU, P::DL_L, 0), a().reference(V3GA, P::DL_L, 0));
  // V6GaSb differs from the five compounds above: its dL/L has no note, and its mean coefficient
  // is marked as calculated from dL/L and not from lattice parameters.
  EXPECT_EQ("", a().note(V6GASB, P::DL_L, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), a().note(V6GASB, P::MTE, 0));
}

// The source's Fe0.7Pd0.28Pt0.02 modulus meets itself at its breakpoints;
// the other alloys' moduli start from the martensite near 46 GPa.
TEST(IntermetallicsP07_A15AntimonidesQuasicrystal, ShapeMemoryModuli) {
  const BlockOfData& e = a().at(FEPDPT2, P::ELASTIC_MODULUS, 0);
  // Three joins need at least four equations. The modulus climbs from 46.4 to 53.4 within the 3 K
  // between the first two, so a small shift of a breakpoint moves the value far beyond the 2e-3
  // allowed.
  const double joins[][2] = {{245, 46.3876}, {248, 53.4044}, {268, 63.4614}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(joins[k][1], DataTest::polynomialValue(e.getEquation(k), joins[k][0]), 2e-3) << k;
    EXPECT_NEAR(joins[k][1], DataTest::polynomialValue(e.getEquation(k + 1), joins[k][0]), 2e-3) << k;
  }
  EXPECT_NEAR(79.06058, a().value(FEPDPT2, P::ELASTIC_MODULUS, 0, 300), 1e-5);
  for (long uid : {FEPD, FEPDPT1, FEPDPT2, FEPDPT4}) {
    const BlockOfData& d = a().at(uid, P::ELASTIC_MODULUS, 0);
    // The starting temperature is read from the data, so each alloy is tested at the beginning of
    // its own range. The accepted window is 45.5 to 46.5.
    EXPECT_NEAR(46, a().value(uid, P::ELASTIC_MODULUS, 0, d.getTemperature(0)), 0.5) << uid;
    EXPECT_EQ("ferromagnetic shape memory alloy", a().note(uid, P::ELASTIC_MODULUS, 0));
    EXPECT_EQ(a().reference(FEPDPT2, P::ELASTIC_MODULUS, 0), a().reference(uid, P::ELASTIC_MODULUS, 0));
  }
}

// IrSb3's expansion runs from 0 K (its CTE from 50 K) on the sample its
// notes describe: the expansion and conduction sets carry the one label of
// the 98% dense sample, where the expansion's 96% would contradict the note.
// The hexagonal RPdIn compounds hold their polycrystal at (2a + c) / 3.
TEST(IntermetallicsP07_A15AntimonidesQuasicrystal, SamplesAndAxes) {
  for (int p : {P::DL_L, P::MTE, P::CTE, P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY}) {
    EXPECT_EQ("hot-pressed, 98% dense", a().orientationLabel(IRSB3, p, 0, 0)) << p;
    EXPECT_NE(std::string::npos, a().note(IRSB3, p, 0, 0).find("98% dense")) << p;
  }
  // Temperature 0 of a set is the lower end of its first segment. Expansion and density must both
  // reach down to 0 K, while the CTE may not start before 50 K.
  EXPECT_EQ(0.0, a().at(IRSB3, P::DL_L, 0, 0).getTemperature(0));
  EXPECT_EQ(0.0, a().at(IRSB3, P::DENSITY, 0).getTemperature(0));
  EXPECT_EQ(50.0, a().at(IRSB3, P::CTE, 0, 0).getTemperature(0));
  EXPECT_NEAR(9.357, a().value(IRSB3, P::DENSITY, 0, 293), 0.002);
  expectPolycrystalOfTwoAxes(a(), ERPDIN, 500);
  expectPolycrystalOfTwoAxes(a(), YBPDIN, 500);
  // The notes are read from the polycrystal at orientation 0, the versions from the axis at
  // orientation 1. Only the erbium compound's expansion sets have 988 added to the default
  // history; its density, checked after the loop, keeps the plain default.
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::ESTIMATED_FROM_SINGLE_CRYSTAL_PARAMETERS), a().note(ERPDIN, p, 0, 0)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 988", version(ERPDIN, p, 1)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), version(YBPDIN, p, 1)) << p;
  }
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), version(ERPDIN, P::DENSITY));
  EXPECT_EQ("cubic", a().orientationLabel(YBINCU4, P::DENSITY, 0, 0));
  EXPECT_EQ(80.0, a().at(ALCUFE, P::CTE, 0).getTemperature(0));
}

}  // namespace
