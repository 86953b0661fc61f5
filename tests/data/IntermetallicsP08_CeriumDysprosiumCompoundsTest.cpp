// The last intermetallic compounds (zDefineIntermetallicsAlloysP08): the
// eighteen records and their data sets by number, the separators' element
// families, the Tc-Ru expansion, the cerium compounds' low-temperature heat
// capacity, the arsenides' resistivity loops, Dy2AlFe10Mn6's negative
// expansion by axis and the Dy(Fe1-xAlx)2 series in its orientation slots.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/IntermetallicsTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace IntermetallicsTest;
using P = DefinePropNames;

// Loaded at an index away from 0.
const Compounds& a() {
  // Built once, on the first call, and read by all tests of this file through a const reference.
  // The 18 must agree with the number of rows in ROWS.
  static const Compounds c(8, 8, 250, 18);
  return c;
}

// Zero-based positions in the periodic table, one below the atomic number: technetium, element 43,
// is 42 and dysprosium, element 66, is 65.
constexpr int Mg = 11, Al = 12, K = 18, Mn = 24, Fe = 25, Ni = 27, Ge = 31, As = 32, Zr = 39, Tc = 42, Ru = 43, Ba = 55,
              La = 56, Ce = 57, Tb = 64, Dy = 65, Pt = 77, Bi = 82;
constexpr long TC76 = 1624, TC51 = 1625, TC26 = 1626, TB5GE3 = 2631, ZR2NI = 16611, KBABI = 18850, CERUAL = 15412,
               CE4RUMG = 15409, LAPTAS = 14607, LAPT2AS = 14608, DY2ALFE10MN6 = 3397, DYFEAL = 16563;
// Builds a separator row with the given family text, because the separators in this table do not
// all share one. Uid -1, the empty atom list and the two zeros keep it out of the totals.
Row separator(const char* family) { return {{-1, "-----", "", "", family, Compo::LITERAL, {}}, 0, 0}; }
const char* const TC_RU = "technetium-ruthenium alloy";
const char* const LA_PT_AS = "lanthanum-platinum-arsenic";
const char* const DY_AL_FE_MN = "dysprosium-aluminum-iron-manganese alloy";
const char* const DY_FE_AL = "dysprosium-iron-aluminum solid solution";
const std::vector<Amount> KBABI_ATOMS = {{K, 1}, {Ba, 1}, {Bi, 1}}, CE4RUMG_ATOMS = {{Ce, 4}, {Ru, 1}, {Mg, 1}},
                          LAPT2AS_ATOMS = {{La, 1}, {Pt, 2}, {As, 1}},
                          DY2ALFE10MN6_ATOMS = {{Dy, 2}, {Al, 1}, {Fe, 10}, {Mn, 6}};

// Twelve compounds and six separators give the eighteen records. A separator's family need not
// match the row beneath it: "Zr Ni" also stands before Tb5Ge3, and "Ce Ru Zr Ni Al" before KBaBi.
// The order and texts are compared as stored.
const std::vector<Row> ROWS = {
    separator(""),
    {{TC76, "CC(Tc0.76Ru0.24)CC", TC_RU, "", "Tc Ru", Compo::AT, {{Tc, 76}, {Ru, 24}}}, 4, 0},
    {{TC51, "CC(Tc0.51Ru0.49)CC", TC_RU, "", "Tc Ru", Compo::AT, {{Tc, 51}, {Ru, 49}}}, 4, 0},
    {{TC26, "CC(Tc0.26Ru0.74)CC", TC_RU, "", "Tc Ru", Compo::AT, {{Tc, 26}, {Ru, 74}}}, 4, 0},
    separator("Zr Ni"),
    {{TB5GE3, "CC(Tb5Ge3)CC", "terbium germanide", "terbium", "Tb Ge", Compo::WITH_MW, {{Tb, 5}, {Ge, 3}}}, 10, 0},
    separator("Zr Ni"),
    {{ZR2NI, "CC(Zr2Ni)CC", "zirconium-nickel", "NiZr2", "Zr Ni", Compo::WITH_MW, {{Zr, 2}, {Ni, 1}}, 1284.15}, 1, 0},
    separator("Ce Ru Zr Ni Al"),
    {{KBABI, "KBaBi", "potassium-barium-bismuth", "Zintl KBiBa BaBiK BaKBi BiKBa BiBaK", "K Ba Bi", Compo::WITH_MW,
      KBABI_ATOMS},
     13,
     0},
    separator("Ce Ru Zr Ni Al"),
    {{CERUAL, "CeRuAl", "cerium-ruthenium-aluminum", "", "Ce Ru Al", Compo::WITH_MW, {{Ce, 1}, {Ru, 1}, {Al, 1}}},
     2,
     1},
    {{CE4RUMG, "CC(Ce4RuMg)CC", "cerium-ruthenium-magnesium", "", "Ce Ru Mg", Compo::WITH_MW, CE4RUMG_ATOMS}, 2, 0},
    {{LAPTAS, "LaPtAs", LA_PT_AS, "", "La Pt As", Compo::WITH_MW, {{La, 1}, {Pt, 1}, {As, 1}}}, 2, 0},
    {{LAPT2AS, "CC(LaPt2As)CC", LA_PT_AS, "", "La Pt As", Compo::WITH_MW, LAPT2AS_ATOMS}, 2, 0},
    separator("Dy Fe Al"),
    {{DY2ALFE10MN6, "CC(Dy2AlFe10Mn6)CC", DY_AL_FE_MN, "negative thermal expansion", "Dy Al Fe Mn", Compo::WITH_MW,
      DY2ALFE10MN6_ATOMS},
     6,
     0},
    {{DYFEAL, "CC(Dy(Fe1-xAlx)2)CC", DY_FE_AL, "", "Dy Fe Al", Compo::WITH_MW, {{Dy, 1}, {Fe, 2}}}, 13, 0},
};

TEST(IntermetallicsP08_CeriumDysprosiumCompounds, AppendsEighteenRecords) {
  // 63 and 1 are the column sums of the two numbers ending each row: 12 + 10 + 1 + 13 + 8 + 6 + 13
  // = 63, with CERUAL supplying the single 1. Update them together with the rows.
  expectRecords(a(), ROWS, 63, 1);
  const std::string magnetic = str(ConstantsForDiscontinuities::MAGNETIC_TRANSFORMATION),
                    curie = str(ConstantsForDiscontinuities::CURIE);
  // Seven records have a material note and the five listed after the loop must have none, which
  // covers all twelve compounds. The transition wording comes from the shared constants, so only
  // the temperatures and the text around them are fixed here.
  const std::pair<long, std::string> notes[] = {{KBABI, "ZrBeSi-type structure, hexagonal, P63/mmc"},
                                                {CERUAL, magnetic + " near $$1K$$"},
                                                {CE4RUMG, magnetic + " near $$1.8K$$"},
                                                {LAPTAS, curie + " point estimated to be near $$345K$$"},
                                                {LAPT2AS, curie + " point near $$213K$$"},
                                                {DY2ALFE10MN6, curie + " point near $$175K$$"},
                                                {DYFEAL, curie + " point near $$635K$$"}};
  for (const auto& n : notes) EXPECT_EQ(n.second, str(a().byId(n.first).getMaterialNote())) << n.first;
  for (long uid : {TC76, TC51, TC26, TB5GE3, ZR2NI}) EXPECT_EQ("", str(a().byId(uid).getMaterialNote())) << uid;
  // The Tc-Ru alloys have no molecular weight; the compounds that of their formula.
  for (long uid : {TC76, TC51, TC26}) EXPECT_EQ(0.0, a().byId(uid).getMolecularWeight()) << uid;
  // The row's formula is the nominal DyFe2, without aluminium, so this weight is not that of the
  // substituted members. The test asks only that it is present.
  EXPECT_GT(a().byId(DYFEAL).getMolecularWeight(), 0.1);
  // Each record uses one version code for all of its sets.
  const std::pair<long, std::string> versions[] = {{TC26, "948"},   {TB5GE3, "948"},       {ZR2NI, "978"},
                                                   {KBABI, "994"},  {CERUAL, "960"},       {CE4RUMG, "960"},
                                                   {LAPTAS, "948"}, {DY2ALFE10MN6, "948"}, {DYFEAL, "978"}};
  // All sets of a listed record are visited, so giving a single property a new version code fails
  // here. Such a record would then need its own checks by property.
  for (const auto& v : versions)
    DataTest::forEachDataSet(a().byId(v.first), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(v.second, str(d.getAddEditHistoryVersionStr())) << v.first << " " << p;
    });
}

// The source's Tc0.76Ru0.24 expansion: CTE its derivative, the mean
// coefficient its slope from 293 K; the other alloys a little below it.
TEST(IntermetallicsP08_CeriumDysprosiumCompounds, TechnetiumRutheniumExpansion) {
  // 293 K is the reference temperature, so the length change must vanish there. The mean
  // coefficient divides by T - 293 and relies on this zero.
  EXPECT_NEAR(0.0, a().value(TC76, P::DL_L, 0, 293), 1e-10);
  EXPECT_NEAR(0.0083174, a().value(TC76, P::DL_L, 0, 1273.16), 1e-7);
  EXPECT_NEAR(8.379936e-06, a().value(TC76, P::CTE, 0, 800), 1e-12);
  EXPECT_NEAR(7.592758e-06, a().value(TC76, P::MTE, 0, 800), 1e-12);
  // The divisor 507 is 800 - 293. With the mean coefficient of 7.592758e-06 this puts dL/L at
  // about 3.8495e-03, linking the two sets and not just their separate numbers.
  EXPECT_NEAR(a().value(TC76, P::DL_L, 0, 800) / 507, a().value(TC76, P::MTE, 0, 800), 1e-12);
  // The two ruthenium-richer alloys are each compared with Tc0.76Ru0.24, not with one another:
  // less expansion at 800 K and a higher density at 293 K.
  for (long uid : {TC51, TC26}) {
    EXPECT_LT(a().value(uid, P::CTE, 0, 800), a().value(TC76, P::CTE, 0, 800)) << uid;
    EXPECT_GT(a().value(uid, P::DENSITY, 0, 293), a().value(TC76, P::DENSITY, 0, 293)) << uid;
    EXPECT_EQ("", a().note(uid, P::DL_L, 0));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), a().note(uid, P::MTE, 0));
  }
}

// The resistivity loops: one text twice, the conductivity its reciprocal,
// the notes of the pass.
TEST(IntermetallicsP08_CeriumDysprosiumCompounds, ResistivityLoopPairs) {
  // The leading comma is part of the expected text because all three compounds have a note of
  // their own, to which the reciprocal remark is appended.
  const std::string reciprocal = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const std::pair<long, std::string> pairs[] = {{KBABI, "polycrystal, approximately 70% dense"},
                                                {LAPTAS, "orthorhombic Pmmm space group"},
                                                {LAPT2AS, "orthorhombic Pmmm space group"}};
  for (const auto& pr : pairs) {
    expectPair(a().byId(pr.first), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
    EXPECT_EQ(pr.second, a().note(pr.first, P::ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ(pr.second + reciprocal, a().note(pr.first, P::ELECTRICAL_CONDUCTIVITY, 0));
  }
  // The two values check each other: 1 / 1.99941924e-05 = 50014.52.
  EXPECT_NEAR(1.99941924e-05, a().value(LAPT2AS, P::ELECTRICAL_RESISTIVITY, 0, 250), 1e-12);
  EXPECT_NEAR(50014.52, a().value(LAPT2AS, P::ELECTRICAL_CONDUCTIVITY, 0, 250), 0.01);
  // One property is taken from each arsenide on purpose: equality across both compound and
  // property shows that they cite the same study.
  EXPECT_EQ(str(a().at(LAPT2AS, P::ELECTRICAL_RESISTIVITY, 0).getReference()),
            str(a().at(LAPTAS, P::ELECTRICAL_CONDUCTIVITY, 0).getReference()));
  EXPECT_EQ("polycrystal, approximately 70% dense, p-type", a().note(KBABI, P::SEEBECK_COEFF, 0));
  // Phase 1 is the liquid here, as the label on the next line confirms; a lookup in phase 0 would
  // ask for a solid set.
  EXPECT_NEAR(1.5495691, a().value(ZR2NI, P::SURFACE_TENSION, 1, 1300), 1e-7);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), a().phaseLabel(ZR2NI, P::SURFACE_TENSION, 1));
}

// CeRuAl's quoted heat capacity and both cerium compounds' specific heat
// over their molecular weight; the density is the class's single value.
TEST(IntermetallicsP08_CeriumDysprosiumCompounds, CeriumCompoundsHeatCapacity) {
  EXPECT_NEAR(12.016876, a().value(CERUAL, P::HEAT_CAPACITY, 0, 100), 1e-6);
  EXPECT_NEAR(18.685718, a().value(CERUAL, P::HEAT_CAPACITY, 0, 303.16), 1e-6);
  const BlockOfData& hc = a().at(CERUAL, P::HEAT_CAPACITY, 0);
  // Segments 3 and 4 meet at 56 K. Evaluating both equations there shows that the curve has no
  // step, which one lookup by temperature could not.
  EXPECT_NEAR(7.313018, DataTest::polynomialValue(hc.getEquation(3), 56), 1e-6);
  EXPECT_NEAR(7.313018, DataTest::polynomialValue(hc.getEquation(4), 56), 1e-6);
  for (long uid : {CERUAL, CE4RUMG}) {
    const double mw = a().byId(uid).getMolecularWeight();
    const BlockOfData& h = a().at(uid, P::HEAT_CAPACITY, 0);
    // The loop follows the segments of the heat capacity, so a segment added later is tested
    // without a change here. A set with n equations has n + 1 temperatures, which keeps the index
    // k + 1 in range.
    for (int k = 0; k < h.getNumOfEqu(); ++k) {
      // The midpoint lies clear of the breakpoints, where a lookup could fall to either neighbour.
      const double T = (h.getTemperature(k) + h.getTemperature(k + 1)) / 2;
      // Dividing heat capacity by specific heat must give back the molecular weight. The tolerance
      // is relative, 0.1% of that weight, so it is equally strict for both compounds despite their
      // different formulas.
      EXPECT_NEAR(mw, a().value(uid, P::HEAT_CAPACITY, 0, T) / a().value(uid, P::SPECIFIC_HEAT, 0, T), 1e-3 * mw)
          << uid << " " << T;
    }
    EXPECT_EQ(a().note(uid, P::HEAT_CAPACITY, 0), a().note(uid, P::SPECIFIC_HEAT, 0));
    EXPECT_EQ(a().reference(CERUAL, P::HEAT_CAPACITY, 0), a().reference(uid, P::SPECIFIC_HEAT, 0));
  }
  // A density stored as a single point has no polynomial to evaluate, hence the check on its kind
  // before the value is read through curveValue.
  const BlockOfData& rho = a().at(CERUAL, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_DOUBLE_EQ(7.674, DataTest::curveValue(rho, 293));
}

// Dy2AlFe10Mn6 contracts on warming from 145 K to 250 K; its c-axis is
// 3 polycrystal - 2a, and the a-axis mean coefficient above 253 K is the
// bare constant.  Tb5Ge3 and KBaBi hold their polycrystal at (2a + c) / 3.
// The space group of the Th2Ni17 type is stored as P63/mmc.
TEST(IntermetallicsP08_CeriumDysprosiumCompounds, NegativeExpansionAndAxes) {
  // Between these two points dL/L falls by 5.5051e-04 over 50 K, about -1.1e-05 per kelvin. A lost
  // sign in the polynomial would show up here first.
  EXPECT_NEAR(2.5219e-04, a().value(DY2ALFE10MN6, P::DL_L, 0, 200, 0), 1e-8);
  EXPECT_NEAR(-2.9832e-04, a().value(DY2ALFE10MN6, P::DL_L, 0, 250, 0), 1e-8);
  const BlockOfData& poly = a().at(DY2ALFE10MN6, P::DL_L, 0, 0);
  // The first two segments meet at 277 K, where the curve is already rising again: from
  // -2.9832e-04 at 250 K through -1.3325e-04 to zero at 293 K.
  EXPECT_NEAR(-1.3325e-04, DataTest::polynomialValue(poly.getEquation(0), 277), 1e-8);
  EXPECT_NEAR(-1.3325e-04, DataTest::polynomialValue(poly.getEquation(1), 277), 1e-8);
  EXPECT_NEAR(0.0, a().value(DY2ALFE10MN6, P::DL_L, 0, 293, 0), 1e-12);
  // With dL/L linear in temperature and zero at 293 K, dL/L over T - 293 is the same at any
  // temperature, so the second segment is a single number. The text comparison also fixes its
  // digits.
  EXPECT_EQ("8.067803325E-06", str(a().at(DY2ALFE10MN6, P::MTE, 0, 1).getEquation(1)));
  for (double T : {120.0, 145.0, 200.0, 250.0, 320.0, 500.0}) {
    // Orientation 0 is the polycrystal, 1 the a-axis and 2 the c-axis. Putting c = 3 polycrystal -
    // 2a into (2a + c) / 3 returns the polycrystal, so the 2e-6 margin is only for differences
    // between the fits.
    const double mean = (2 * a().value(DY2ALFE10MN6, P::DL_L, 0, T, 1) + a().value(DY2ALFE10MN6, P::DL_L, 0, T, 2)) / 3;
    EXPECT_NEAR(a().value(DY2ALFE10MN6, P::DL_L, 0, T, 0), mean, 2e-6) << T;
  }
  EXPECT_NE(std::string::npos, a().note(DY2ALFE10MN6, P::DL_L, 0, 0).find("P63/mmc space group"));
  // The a-axis mean coefficient repeats the polycrystal's dL/L note and adds the remark on
  // smoothing, so an edit to the first note must be made in both.
  EXPECT_EQ(a().note(DY2ALFE10MN6, P::DL_L, 0, 0) + ", smoothed near $$250K$$", a().note(DY2ALFE10MN6, P::MTE, 0, 1));
  expectPolycrystalOfTwoAxes(a(), TB5GE3, 500);
  expectPolycrystalOfTwoAxes(a(), KBABI, 200);
  EXPECT_EQ("hexagonal", a().orientationLabel(TB5GE3, P::DENSITY, 0, 0));
  // The density's reference must open with the a-axis expansion reference followed by the
  // separator, which means that at least a separator comes after the expansion study.
  EXPECT_EQ(0u, a().reference(TB5GE3, P::DENSITY, 0, 0)
                    .find(a().reference(TB5GE3, P::DL_L, 0, 1) + str(NoteAndReference::getReferenceSeparator())));
}

// The Dy(Fe1-xAlx)2 series: the nominal DyFe2 at orientation 0 with no lot,
// the aluminium-substituted members with their analysed lot; the expansion
// coefficients of one segment are the derivative of the first dL/L segment.
TEST(IntermetallicsP08_CeriumDysprosiumCompounds, CompositionSeries) {
  // The array index is also the orientation number, so labels and iron amounts must stay in the
  // same order as the stored sets.
  const char* labels[] = {"CC(DyFe2)CC", "CC(DyFe1.8Al0.2)CC", "CC(DyFe1.6Al0.4)CC", "CC(DyFe1.4Al0.6)CC"};
  const double fe[] = {2, 1.8, 1.6, 1.4};
  for (int o = 0; o < 4; ++o)
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      EXPECT_EQ(labels[o], a().orientationLabel(DYFEAL, p, 0, o)) << o << " " << p;
      // Iron and aluminium share two sites, so aluminium is 2 minus iron: orientation 1 has Fe 1.8
      // and Al 0.2, which is x = 0.1 in Dy(Fe1-xAlx)2. Orientation 0 must have an empty lot.
      const std::string lot = o == 0 ? "" : compositionOf(Compo::AT, {{Dy, 1}, {Fe, fe[o]}, {Al, 2 - fe[o]}});
      EXPECT_EQ(lot, str(a().at(DYFEAL, p, 0, o).getComposition())) << o << " " << p;
    }
  EXPECT_EQ("", str(a().at(DYFEAL, P::DENSITY, 0, 0).getComposition()));
  EXPECT_EQ(505.0, a().at(DYFEAL, P::CTE, 0, 1).getTemperature(1));
  EXPECT_EQ(311.0, a().at(DYFEAL, P::CTE, 0, 2).getTemperature(1));
  EXPECT_EQ(703.16, a().at(DYFEAL, P::MTE, 0, 2).getTemperature(3));
  for (int o : {1, 2}) {
    const BlockOfData& cte = a().at(DYFEAL, P::CTE, 0, o);
    const BlockOfData& dll = a().at(DYFEAL, P::DL_L, 0, o);
    // The last sample sits 1 K below the end of the first CTE segment, 504 K for orientation 1 and
    // 310 K for orientation 2, so that the lookup stays within that segment.
    for (double T : {100.0, 250.0, cte.getTemperature(1) - 1}) {
      // A central difference over 0.02 K, taken on the first dL/L equation itself so that no
      // change of segment can enter the slope.
      const double h = 0.01, slope = (DataTest::polynomialValue(dll.getEquation(0), T + h) -
                                      DataTest::polynomialValue(dll.getEquation(0), T - h)) /
                                     (2 * h);
      // The tolerance is 0.01% of the slope and so presumes a positive one; a negative slope would
      // make the tolerance negative and the check could not pass.
      EXPECT_NEAR(slope, a().value(DYFEAL, P::CTE, 0, T, o), 1e-4 * slope) << o << " " << T;
    }
  }
  EXPECT_NE(a().reference(DYFEAL, P::DENSITY, 0, 0), a().reference(DYFEAL, P::DL_L, 0, 0));
  // Together with the inequality above, this requires the density reference to begin with the
  // expansion reference and then continue with further text.
  EXPECT_EQ(0u, a().reference(DYFEAL, P::DENSITY, 0, 0).find(a().reference(DYFEAL, P::DL_L, 0, 0)));
}

}  // namespace
