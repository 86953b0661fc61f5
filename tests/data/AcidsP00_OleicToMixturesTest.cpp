// Oleic acid to the acetic acid and water mixtures (zDefineAcidsP01): the
// records and the separator, oleic acid's pressure series, the heat-capacity
// fits with the molecular weight appended, the shared propanoic acid and
// water texts, and the mixtures by composition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/AcidsP00_Support.h"
#include "model/Orientation.h"
#include "notes/CommonData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace acids00;

// Pairs of neighbouring ids tell the water-free and hydrated forms apart: OXALIC and TARTARIC are
// anhydrous, while OXALIC2 and TARTARIC2 contain crystal water. MIXTURES is the acetic acid and
// water record, which follows the separator.
constexpr long OLEIC = 16192, OXALIC = 17924, OXALIC2 = 17925, PALMITIC = 16190, PENTANOIC = 17746, ISOPENTANOIC = 17964,
               PHOSPHORIC = 15903, PROPANOIC = 17759, STEARIC = 16191, SULFURIC = 17400, SUCCINIC = 17926, TARTARIC = 17929,
               TARTARIC2 = 17930, UNDECANOIC = 17785, MIXTURES = 17696;

// Lists in ascending order the orientation indices that hold a set for one property and phase.
// Gaps stay visible, as in {0, 1, 2, 3, 4, 7}, and a set filed without an orientation does not
// appear.
std::vector<int> filled(const Acids& r, long uid, int p, int phase) {
  std::vector<int> o;
  // The bound of 64 leaves room above the longest series here, the 35 viscosity pressures; a set
  // at index 64 or higher would go unnoticed.
  for (int k = 0; k < 64; ++k)
    if (r.find(uid, p, phase, k)) o.push_back(k);
  return o;
}

}  // namespace

TEST(AcidsP00_OleicToMixtures, RecordsAndTheSeparator) {
  const Acids& r = acidsP01();
  // Sixteen is fourteen acids, one separator and one mixture record.
  EXPECT_EQ(r.start() + 16, r.end());
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  const std::vector<Atoms> none;
  // Hydrates count their water among the atoms. Oxalic acid dihydrate is C2H2O4 plus two H2O,
  // which makes cho(2, 6, 6), and tartaric acid hydrate is C4H6O6 plus one H2O, which makes cho(4,
  // 8, 7).
  auto cho = [](double c, double h, double o) { return std::vector<Atoms>{{5, c}, {0, h}, {7, o}}; };
  // Rows follow record order, since the loop matches them by position. Pentanoic and isopentanoic
  // acid have the same atoms, so only their ids, names, designations and temperatures tell these
  // two rows apart.
  const AcidRecord rows[] = {
      {OLEIC, "Oleic acid (CC(C18H34O2)CC)", "112-80-1", "204-007-1", "", "C H O", cho(18, 34, 2), 819.4, 1.276, 286.5, 633},
      {OXALIC, "Oxalic acid anhydrous (CC(C2H2O4)CC)", "144-62-7", "205-634-3", "1,2-ethanedioic acid Diformic acid Dicarboxylic acid Carboxylformic acid Wood bleach anhydrous", "C H O", cho(2, 2, 4), 0, 0, 462, 0},
      {OXALIC2, "Oxalic acid dihydrate (CC(C2H2O4)CC-2CC(H2O)CC)", "6153-56-6", "612-167-2", "1,2-ethanedioic acid Diformic acid Dicarboxylic acid Carboxylformic acid Wood bleach dihydrate", "C H O", cho(2, 6, 6), 0, 0, 372, 0},
      {PALMITIC, "Palmitic acid (CC(C16H32O2)CC)", "57-10-3", "200-312-9", "", "C H O", cho(16, 32, 2), 0, 0, 336, 624},
      {PENTANOIC, "Pentanoic acid (CC(C5H10O2)CC)", "109-52-4", "203-677-2", "valerianic acid valeric acid butanecarboxylic acid", "C H O", cho(5, 10, 2), 0, 0, 239, 458},
      {ISOPENTANOIC, "Isopentanoic acid (CC(C5H10O2)CC)", "503-74-2", "207-975-3", "isovalerianic acid isovaleric acid delphinic acid 3-Methylbutyric Acid", "C H O", cho(5, 10, 2), 0, 0, 244, 449.6},
      {PHOSPHORIC, "Phosphoric acid (CC(H3PO4)CC)", "7664-38-2", "231-633-2", "orthophosphoric acid", "H P O", {{0, 3}, {14, 1}, {7, 4}}, 0, 0, 0, 0},
      {PROPANOIC, "Propanoic acid (CC(C3H6O2)CC)", "79-09-4", "201-176-3", "Propionic acid", "C H O", cho(3, 6, 2), 0, 0, 252, 414},
      {STEARIC, "Stearic acid (CC(C18H36O2)CC)", "57-11-4", "200-313-4", "", "C H O", cho(18, 36, 2), 0, 0, 342, 656},
      {SULFURIC, "Sulfuric acid (CC(H2SO4)CC)", "7664-93-9", "231-639-5", "sulfuric acid", "H S O", {{0, 2}, {15, 1}, {7, 4}}, 0, 0, 283.5, 563},
      {SUCCINIC, "Succinic acid (CC(C4H6O4)CC)", "110-15-6", "203-740-4", "amber acid asuccin butanedioic acid 1,4-butanedioic acid dihydrofumaric acid 1,2-ethanedicarboxylic acid katasuccin wormwood acid", "C H O", cho(4, 6, 4), 0, 0, 457.6, 508},
      {TARTARIC, "Tartaric acid anhydrous (CC(C4H6O6)CC)", "87-69-4", "201-766-0", "L-2,3-Dihydroxybutanedioic acid Dextrotartaric acid", "C H O", cho(4, 6, 6), 0, 0, 443, 0},
      {TARTARIC2, "Tartaric acid hydrate (CC(C4H6O6)CC-CC(H2O)CC)", "133-37-9", "205-105-7", "DL-2,3-Dihydroxybutanedioic acid Racemic acid", "C H O", cho(4, 8, 7), 0, 0, 479, 0},
      {UNDECANOIC, "Undecanoic acid (CC(C11H22O2)CC)", "112-37-8", "203-964-2", "", "C H O", cho(11, 22, 2), 0, 0, 302, 501}};
  // Pairs of curves and single values in record order. Oleic acid's 71 curves are nine pressures
  // for each of four volumetric properties, 36 in all, plus 35 viscosities.
  const int sets[][2] = {{71, 0}, {2, 1}, {2, 1}, {5, 0}, {2, 1}, {1, 1}, {8, 0}, {7, 0}, {5, 0}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {1, 1}};
  // The loop stops after the acids, because positions 14 and 15 are the separator and the
  // mixtures, which do not fit the row layout and are checked by hand below.
  for (int i = 0; i < 14; ++i) {
    expectAcidRecord(r.record(i), rows[i]);
    EXPECT_EQ(sets[i][0], countSets(r.record(i)).curves) << rows[i].fullName;
    EXPECT_EQ(sets[i][1], countSets(r.record(i)).singles) << rows[i].fullName;
  }
  // The separator carries the id -1, the same as the slot at end, so a scan that stopped at the
  // first -1 would miss the mixtures behind it. Its position has to be told from the range, not
  // from the id.
  const Material& sep = r.record(14);
  EXPECT_TRUE(sep.getFullName() == Material::BREAK_STRING);
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ("", str(sep.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(sep));
  // A mixture has no single formula, so composition and molecular weight stay empty at record
  // level and each orientation carries its own batch. The designations join those of both
  // components with a slash, the acid first.
  const Material& mix = r.record(15);
  EXPECT_EQ(MIXTURES, mix.getUniqueID());
  EXPECT_EQ("CC(C2H4O2)CC - CC(H2O)CC " + str(PhaseOrientationNames::MIXTURES) + " (acetic acid/water)", str(mix.getFullName()));
  FeAlloysTest::expectDesignations(mix, {{MaterialStandardsEnums::CAS, "64-19-7 / 7732-18-5"}, {MaterialStandardsEnums::EC, "200-580-7 / 231-791-2"}});
  EXPECT_EQ("C H O", str(mix.getElementFamily()));
  EXPECT_EQ("", str(mix.getComposition()));
  EXPECT_EQ(0.0, mix.getMolecularWeight());
  // Fourteen curves are the six conductivities and eight viscosities listed in the last test.
  EXPECT_EQ(14, countSets(mix).curves);
}

// Oleic acid: nine pressures for the volumetric sets, thirty-five for the
// viscosity, one index meaning different pressures in the two groups.
TEST(AcidsP00_OleicToMixtures, OleicAcidPressureSeries) {
  const Acids& r = acidsP01();
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(9u, filled(r, OLEIC, p, 1).size()) << p;
  EXPECT_EQ(35u, filled(r, OLEIC, P::VISCOSITY, 1).size());
  // At index 0 the two groups take the 0.1 MPa label from different sources: density uses the
  // ready-made name, viscosity the general pressure label.
  EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()), str(r.orientation(OLEIC, P::DENSITY, 1, 0)->getName()));
  EXPECT_EQ(str(UserLabels::getPressureMeasuredAtLabel("0.1 MPa")), str(r.orientation(OLEIC, P::VISCOSITY, 1, 0)->getName()));
  // The same index 8 stands for 300 MPa here and for 70 MPa in the viscosity series, so an index
  // may not be carried from one group to the other.
  EXPECT_EQ(str(UserLabels::getPressureMeasuredAtLabel("300 MPa")), str(r.orientation(OLEIC, P::DENSITY, 1, 8)->getName()));
  EXPECT_EQ(str(UserLabels::getPressureMeasuredAtLabel("70 MPa")), str(r.orientation(OLEIC, P::VISCOSITY, 1, 8)->getName()));
  // The note is the orientation's label with a remark added, so it has to follow any change to the
  // label text.
  EXPECT_EQ(str(UserLabels::getPressureMeasuredAtLabel("300 MPa")) + ", limited data", str(r.at(OLEIC, P::MTE, 1, 8).note));
  // The first viscosity set alone in its series carries the batch; the other 34 pressures leave it
  // empty.
  EXPECT_NE("", str(r.at(OLEIC, P::VISCOSITY, 1, 0).composition.getComposition()));
  for (int o = 1; o < 35; ++o) EXPECT_EQ("", str(r.at(OLEIC, P::VISCOSITY, 1, o).composition.getComposition()));
  // Denser and more viscous as the pressure rises.
  for (int o = 1; o <= 8; ++o) {
    // Each pressure is compared with the one before it at the same 340 K, so the check also
    // requires the orientations to be stored in order of rising pressure. The comparison is
    // strict, and two equal curves side by side would fail.
    EXPECT_GT(valueAt(r.at(OLEIC, P::DENSITY, 1, o), P::DENSITY, 340), valueAt(r.at(OLEIC, P::DENSITY, 1, o - 1), P::DENSITY, 340)) << o;
    // The loop starts at 1, so the 333 K reference is required of the eight raised pressures and
    // says nothing about index 0.
    EXPECT_EQ(333.0, r.at(OLEIC, P::DL_L, 1, o).getRefTemperatureK());
  }
  for (int o = 1; o < 35; ++o)
    EXPECT_GT(valueAt(r.at(OLEIC, P::VISCOSITY, 1, o), P::VISCOSITY, 340), valueAt(r.at(OLEIC, P::VISCOSITY, 1, o - 1), P::VISCOSITY, 340)) << o;
  // The note is built from the critical temperature and pressure in the record's row, so the two
  // must be edited together.
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(819.4, 1.276)), str(r.byId(OLEIC).getMaterialNote()));
}

TEST(AcidsP00_OleicToMixtures, HeatCapacitiesAndSpecificHeats) {
  const Acids& r = acidsP01();
  // These specific heats repeat the heat-capacity fit and add the molecular weight, so they go
  // through the fit helper instead of the one that compares a curve with its quotient.
  for (int phase : {0, 1}) expectSpecificHeatOfFit(r.byId(PHOSPHORIC), r.at(PHOSPHORIC, P::HEAT_CAPACITY, phase), r.at(PHOSPHORIC, P::SPECIFIC_HEAT, phase));
  expectSpecificHeatOfFit(r.byId(SULFURIC), r.at(SULFURIC, P::HEAT_CAPACITY, 1), r.at(SULFURIC, P::SPECIFIC_HEAT, 1));
  EXPECT_EQ(315.5, r.at(PHOSPHORIC, P::HEAT_CAPACITY, 1).getTemperature(0));
  // Labels belong to a property and not to the phase number alone: phase 1 is the saturated liquid
  // for the density but the plain liquid for the heat capacity.
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), r.phaseLabel(PHOSPHORIC, P::DENSITY, 1));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), r.phaseLabel(PHOSPHORIC, P::HEAT_CAPACITY, 1));
  struct Pair {
    long uid;
    int orientation;
  };
  // The tartaric acids file their solid data under orientation 0 and the other three without an
  // orientation. A lookup with the wrong choice finds no set, as the check further down shows for
  // both tartaric acids.
  for (const Pair& p : {Pair{OXALIC, -1}, Pair{OXALIC2, -1}, Pair{SUCCINIC, -1}, Pair{TARTARIC, 0}, Pair{TARTARIC2, 0}}) {
    SCOPED_TRACE(p.uid);
    expectSpecificHeatOfHeatCapacity(r.byId(p.uid), r.at(p.uid, P::HEAT_CAPACITY, 0, p.orientation), r.at(p.uid, P::SPECIFIC_HEAT, 0, p.orientation), 5e-4);
  }
  // Succinic acid's heat capacity is made of seven consecutive equations, so its specific heat has
  // to be compared across all of them.
  EXPECT_EQ(7, r.at(SUCCINIC, P::HEAT_CAPACITY, 0).getNumOfEqu());
  for (long uid : {TARTARIC, TARTARIC2}) {
    // The form is named by the orientation label, which must be the same for both properties, or
    // the pair would seem to describe different samples.
    EXPECT_EQ(str(r.orientation(uid, P::HEAT_CAPACITY, 0, 0)->getName()), str(r.orientation(uid, P::SPECIFIC_HEAT, 0, 0)->getName()));
    EXPECT_EQ(nullptr, r.find(uid, P::HEAT_CAPACITY, 0));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), r.phaseLabel(uid, P::DENSITY, 1));
  }
}

// Propanoic acid and water take their texts from the catalogue, shared
// with the organic mixtures.
TEST(AcidsP00_OleicToMixtures, SharedTexts) {
  const Acids& r = acidsP01();
  EXPECT_EQ(str(CommonData::PROPANOIC_ACID_DENSITY_EQN.str()), str(r.at(PROPANOIC, P::DENSITY, 1).getEquation(0)));
  EXPECT_EQ(str(CommonData::PROPANOIC_ACID_VISCO_EQN.str()), str(r.at(PROPANOIC, P::VISCOSITY, 1).getEquation(0)));
  // The viscosity here is of type 0, while acetic acid's is of type 9; a catalogue text has to be
  // used together with its own equation type.
  EXPECT_EQ(0, (int)r.at(PROPANOIC, P::VISCOSITY, 1).getEquationType());
  EXPECT_EQ(CommonData::PROPANOIC_ACID_ST_T1, r.at(PROPANOIC, P::SURFACE_TENSION, 1).getTemperature(1));
  // Orientation 0 is pure water and 7 the pure acid, so both ends of the series take catalogue
  // texts. The acid's viscosity is the same text that the acetic acid record uses.
  EXPECT_EQ(str(CommonData::WATER_LIQUID_EQN_TC.str()), str(r.at(MIXTURES, P::THERMAL_CONDUCTIVITY, 1, 0).getEquation(0)));
  EXPECT_EQ(str(CommonData::WATER_LIQUID_EQN_VISCO.str()), str(r.at(MIXTURES, P::VISCOSITY, 1, 0).getEquation(0)));
  EXPECT_EQ("882 952", str(r.at(MIXTURES, P::VISCOSITY, 1, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(CommonData::ACETIC_ACID_VISCO_EQN.str()), str(r.at(MIXTURES, P::VISCOSITY, 1, 7).getEquation(0)));
  EXPECT_EQ("", str(r.byId(UNDECANOIC).getOtherNames()));
}

// The mixtures: water, six acid shares and the acid, each orientation's
// batch its composition; the conductivity is missing at 84 and 92 wt %.
TEST(AcidsP00_OleicToMixtures, MixturesByComposition) {
  const Acids& r = acidsP01();
  // Indices 5 and 6 are left free instead of closing the gap, so that one index means the same
  // composition in both properties: 7 is the pure acid in each.
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 7}), filled(r, MIXTURES, P::THERMAL_CONDUCTIVITY, 1));
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}), filled(r, MIXTURES, P::VISCOSITY, 1));
  // These texts serve twice, as the expected orientation names and as the input from which the
  // expected batches of the mixed entries are computed. A change in wording therefore affects both
  // checks.
  const char* labels[] = {"CC(H2O)CC",
                          "12 CC(C2H4O2)CC, 88 CC(H2O)CC (wt %)",
                          "25 CC(C2H4O2)CC, 75 CC(H2O)CC (wt %)",
                          "50 CC(C2H4O2)CC, 50 CC(H2O)CC (wt %)",
                          "75 CC(C2H4O2)CC, 25 CC(H2O)CC (wt %)",
                          "84 CC(C2H4O2)CC, 16 CC(H2O)CC (wt %)",
                          "92 CC(C2H4O2)CC, 8 CC(H2O)CC (wt %)",
                          "CC(C2H4O2)CC"};
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    EXPECT_EQ(labels[o], str(r.orientation(MIXTURES, P::VISCOSITY, 1, o)->getName()));
    const std::string batch = str(r.at(MIXTURES, P::VISCOSITY, 1, o).composition.getComposition());
    // The two ends are pure compounds whose labels hold no shares, so their batches come from the
    // atoms: H2O is {0, 2}, {7, 1} and the acid {5, 2}, {0, 4}, {7, 2}. The labels between them
    // are parsed for their weight percentages.
    if (o == 0) EXPECT_EQ(SimpleOxidesTest::formulaComposition({{0, 2}, {7, 1}}), batch);
    else if (o == 7) EXPECT_EQ(SimpleOxidesTest::formulaComposition({{5, 2}, {0, 4}, {7, 2}}), batch);
    else EXPECT_EQ(str(CompoStr::getCompoStrForOrganicMixesAsCompounds(ElementTest::atomicWeights(), labels[o])), batch);
    // The lookup guards indices 5 and 6, which have a viscosity but no conductivity to compare.
    if (r.find(MIXTURES, P::THERMAL_CONDUCTIVITY, 1, o)) { EXPECT_EQ(batch, str(r.at(MIXTURES, P::THERMAL_CONDUCTIVITY, 1, o).composition.getComposition())); }
    EXPECT_EQ(0.0, r.at(MIXTURES, P::VISCOSITY, 1, o).getRefTemperatureK());
  }
  // The 12 and 25 wt % conductivities are the same curve. A strict fall from each share to the
  // next would therefore fail at index 2, which is why the loop below compares every share with
  // water at index 0.
  FeAlloysTest::expectSameSegments(r.at(MIXTURES, P::THERMAL_CONDUCTIVITY, 1, 1), r.at(MIXTURES, P::THERMAL_CONDUCTIVITY, 1, 2));
  // Conductivity falls from water's towards the acid's as the acid share grows.
  for (int o = 1; o <= 4; ++o)
    EXPECT_LT(valueAt(r.at(MIXTURES, P::THERMAL_CONDUCTIVITY, 1, o), P::THERMAL_CONDUCTIVITY, 300),
              valueAt(r.at(MIXTURES, P::THERMAL_CONDUCTIVITY, 1, 0), P::THERMAL_CONDUCTIVITY, 300));
  // This closes the range from below: at 300 K the 75 wt % mixture must still conduct better than
  // the pure acid.
  EXPECT_GT(valueAt(r.at(MIXTURES, P::THERMAL_CONDUCTIVITY, 1, 4), P::THERMAL_CONDUCTIVITY, 300),
            valueAt(r.at(MIXTURES, P::THERMAL_CONDUCTIVITY, 1, 7), P::THERMAL_CONDUCTIVITY, 300));
}
