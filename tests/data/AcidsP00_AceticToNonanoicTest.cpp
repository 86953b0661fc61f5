// Acetic to nonanoic acid (zDefineAcidsP00): the seventeen records with
// their designations, formulas and critical points, the heat capacities
// and their specific heats, the texts shared with the organic mixtures,
// the tested batches, and the labels and codes particular to some records.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/AcidsP00_Support.h"
#include "model/Orientation.h"
#include "notes/CommonData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace acids00;

// Unique ids address a record through byId, at and find, while record(i) goes by position. The ids
// do not rise in record order: nonanoic acid, the last record, has 16186, below the 17801 of
// butyric acid, the fourth.
constexpr long ACETIC = 3431, BORIC = 15902, BROMIC = 2164, BUTYRIC = 17801, CAPRIC = 16187, CARBOLIC = 17757, ERUCIC = 16193,
               FORMIC = 17653, HEPTANOIC = 17662, HEXANOIC = 17671, LACTIC = 17928, LAURIC = 16188, LEVULINIC = 17657,
               MALEIC = 17927, METABORIC = 15901, MYRISTIC = 16189, NONANOIC = 16186;

// Each atom entry pairs a zero-based element index, the atomic number less one, with a count.
// Carbon is therefore 5, hydrogen 0 and oxygen 7, and CHO(2, 4, 2) gives {5, 2}, {0, 4}, {7, 2}
// for acetic acid. The rows without carbon spell their atoms out by the same rule, with boron at 4
// and bromine at 34.
const std::vector<Atoms> CHO(int c, int h, int o) { return {{5, (double)c}, {0, (double)h}, {7, (double)o}}; }

}  // namespace

TEST(AcidsP00, RecordsAreTheAcidsOfTheirFormulas) {
  const Acids& r = acidsP00();
  // The range is half open: seventeen records lie from start up to, but not including, end, and
  // the slot at end must hold the id -1. A record added to the group moves this count, the rows,
  // the sets and the loop bound together.
  EXPECT_EQ(r.start() + 17, r.end());
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  // The rows stand in record order, because the loop pairs rows[i] with record(i). After the atoms
  // come the critical temperature and pressure, then the melting and boiling points in kelvin; a 0
  // fills a place for which the row gives no figure.
  const AcidRecord rows[] = {
      {ACETIC, "Acetic acid (CC(C2H4O2)CC)", "64-19-7", "200-580-7", "ethanoic acid", "C H O", CHO(2, 4, 2), 594.8, 5.78, 289, 391},
      {BORIC, "Boric acid (CC(H3BO3)CC)", "10043-35-3", "233-139-2", "boric acid B(OH)3 borates", "H B O", {{0, 3}, {4, 1}, {7, 3}}, 0, 0, 444.3, 573},
      {BROMIC, "Bromic acid (CC(KBrO3)CC)", "7758-01-2", "231-829-8", "Potassium bromate", "K Br O", {{18, 1}, {34, 1}, {7, 3}}, 0, 0, 623, 643},
      {BUTYRIC, "Butyric acid (CC(C4H8O2)CC)", "107-92-6", "203-532-3", "butanoic acid BUTANIC ACID Ethylacetic acid", "C H O", CHO(4, 8, 2), 628.2, 5.3, 268, 437},
      {CAPRIC, "Capric acid (CC(C10H20O2)CC)", "334-48-5", "206-376-4", "decanoic acid decylic acid", "C H O", CHO(10, 20, 2), 730.8, 2.293, 305, 542},
      {CARBOLIC, "Carbolic acid (CC(C6H6O)CC)", "108-95-2", "203-632-7",
       "C6H5OH phenol Benzenol Phenolic acid Phenylic acid Hydroxybenzene Phenic acid Phenyl alcohol Phenyl hydroxide", "C H O", CHO(6, 6, 1), 0, 0, 316, 455},
      {ERUCIC, "Erucic acid (CC(C22H42O2)CC)", "112-86-7", "204-011-3", "", "C H O", CHO(22, 42, 2), 853.4, 0.987, 307, 655},
      {FORMIC, "Formic acid (CC(CH2O2)CC)", "64-18-6", "200-579-1", "methanoic acid", "H C O", CHO(1, 2, 2), 0, 0, 281.6, 374},
      {HEPTANOIC, "Heptanoic acid (CC(C7H14O2)CC)", "111-14-8", "203-838-7", "ENANTHIC acid", "H C O", CHO(7, 14, 2), 0, 0, 264, 500},
      {HEXANOIC, "Hexanoic acid (CC(C6H12O2)CC)", "142-62-1", "205-550-7", "Caproic acid hexanoic acid", "C H O", CHO(6, 12, 2), 0, 0, 270, 476},
      {LACTIC, "Lactic acid (CC(C3H6O3)CC)", "50-21-5", "200-018-0", "2-hydroxypropanoic acid 2-hydroxypropionic acid", "C H O", CHO(3, 6, 3), 0, 0, 290, 0},
      {LAURIC, "Lauric acid (CC(C12H24O2)CC)", "143-07-7", "205-582-1", "", "C H O", CHO(12, 24, 2), 756.2, 1.922, 317, 498},
      {LEVULINIC, "Levulinic acid (CC(C5H8O3)CC)", "123-76-2", "204-649-2", "4-Oxopentanoic acid", "H C O", CHO(5, 8, 3), 0, 0, 306, 518},
      {MALEIC, "Maleic acid (CC(C4H4O4)CC)", "110-16-7", "203-742-5", "cis-butenedioic acid", "C H O", CHO(4, 4, 4), 0, 0, 403, 0},
      {METABORIC, "Metaboric acid (CC(HBO2)CC)", "13460-50-9", "236-659-8", "metaboric acid Oxoborinic acid boric acid", "H B O", {{0, 1}, {4, 1}, {7, 2}}, 0, 0, 509, 0},
      {MYRISTIC, "Myristic acid (CC(C14H28O2)CC)", "544-63-8", "208-875-2", "TETRADECANOIC ACID", "C H O", CHO(14, 28, 2), 756.2, 1.922, 327, 524},
      {NONANOIC, "Nonanoic acid (CC(C9H18O2)CC)", "112-05-0", "203-931-2", "Pelargonic acid", "C H O", CHO(9, 18, 2), 717, 2.518, 287, 527}};
  // Each pair is the number of curves and the number of single values of the record at the same
  // position. Bromic acid at index 2 has {10, 2}, and its two single values are the heat capacity
  // and the specific heat tested below.
  const int sets[][2] = {{16, 0}, {2, 1}, {10, 2}, {16, 0}, {6, 0}, {5, 1}, {5, 0}, {15, 0}, {2, 1},
                         {1, 1},  {12, 0}, {5, 0}, {9, 0}, {2, 1}, {4, 1}, {6, 0}, {6, 0}};
  for (int i = 0; i < 17; ++i) {
    expectAcidRecord(r.record(i), rows[i]);
    EXPECT_EQ(sets[i][0], countSets(r.record(i)).curves) << rows[i].fullName;
    EXPECT_EQ(sets[i][1], countSets(r.record(i)).singles) << rows[i].fullName;
  }
  // Both rows list the same critical pair, 756.2 and 1.922, so the two notes must read the same.
  EXPECT_EQ(str(r.byId(LAURIC).getMaterialNote()), str(r.byId(MYRISTIC).getMaterialNote()));
}

// Each specific heat beside a heat capacity is that curve over the
// record's molecular weight; metaboric acid's heat-capacity fits carry the
// weight as their fifth number.
TEST(AcidsP00, SpecificHeatsFollowTheHeatCapacities) {
  const Acids& r = acidsP00();
  // Phase 0 is the solid and 1 the liquid. Orientation -1 asks for a set filed without an
  // orientation index, while 0 and 1 choose among indexed sets, as lactic acid needs.
  struct Pair {
    long uid;
    int phase, orientation;
  };
  // Bromic acid is left out because its heat capacity and specific heat are single values, not
  // curves; the end of this test checks their quotient directly.
  const Pair pairs[] = {{ACETIC, 0, -1}, {ACETIC, 1, -1}, {ACETIC, 2, -1}, {BORIC, 0, -1}, {BUTYRIC, 2, -1}, {BUTYRIC, 0, -1},
                        {BUTYRIC, 1, -1}, {CARBOLIC, 2, -1}, {FORMIC, 0, -1}, {FORMIC, 1, -1}, {FORMIC, 2, -1}, {LACTIC, 0, 0},
                        {LACTIC, 0, 1}, {LACTIC, 1, 0}, {LACTIC, 2, 0}, {MALEIC, 0, -1}, {METABORIC, 0, -1}, {METABORIC, 1, -1}};
  for (const Pair& p : pairs) {
    // The comparison runs inside a shared helper, so without this trace a failure there would not
    // tell which of the pairs it came from.
    SCOPED_TRACE(testing::Message() << p.uid << " phase " << p.phase << " orientation " << p.orientation);
    expectSpecificHeatOfHeatCapacity(r.byId(p.uid), r.at(p.uid, P::HEAT_CAPACITY, p.phase, p.orientation),
                                     r.at(p.uid, P::SPECIFIC_HEAT, p.phase, p.orientation));
  }
  // Here the specific heat is not a rescaled curve but the same fit text with the weight string
  // added at its end. The two strings are joined with nothing between them, so any separator has
  // to stand at the end of the heat-capacity text already.
  for (int phase : {0, 1}) {
    const BlockOfData& hc = r.at(METABORIC, P::HEAT_CAPACITY, phase);
    EXPECT_EQ(4, (int)hc.getEquationType());
    EXPECT_EQ(str(hc.getEquation(0)) + str(r.byId(METABORIC).getMolecularWeightStr()),
              str(r.at(METABORIC, P::SPECIFIC_HEAT, phase).getEquation(0)));
  }
  // The liquid curve begins at 509 K, the melting point in the record's row.
  EXPECT_EQ(509.0, r.at(METABORIC, P::HEAT_CAPACITY, 1).getTemperature(0));
  // Bromate: the single values 25.07 cal/mol-K and its quotient by 167.0.
  EXPECT_NEAR(25.07 / 167.0, valueAt(r.at(BROMIC, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
}

// Acetic and butyric acid share their liquid texts with the organic
// mixtures: one catalogue text, one set of bounds.
TEST(AcidsP00, SharedTextsAreTheCatalogues) {
  const Acids& r = acidsP00();
  struct Shared {
    long uid;
    int property;
    FXString text;
    double from, to;
  };
  // The dL/L row and the MTE row are held to the density bounds, so a change to the temperature
  // range of the density must carry over to these sets as well.
  const Shared shared[] = {
      {ACETIC, P::DENSITY, CommonData::ACETIC_ACID_DENSITY_EQN.str(), CommonData::ACETIC_ACID_DENSITY_T0, CommonData::ACETIC_ACID_DENSITY_T1},
      {ACETIC, P::DL_L, CommonData::ACETIC_ACID_DL_L_EQN.str(), CommonData::ACETIC_ACID_DENSITY_T0, CommonData::ACETIC_ACID_DENSITY_T1},
      {ACETIC, P::VISCOSITY, CommonData::ACETIC_ACID_VISCO_EQN.str(), CommonData::ACETIC_ACID_VISCO_T0, CommonData::ACETIC_ACID_VISCO_T1},
      {ACETIC, P::SURFACE_TENSION, CommonData::ACETIC_ACID_ST_EQN.str(), CommonData::ACETIC_ACID_ST_T0, CommonData::ACETIC_ACID_ST_T1},
      {BUTYRIC, P::MTE, CommonData::BUTYRIC_ACID_MTE_EQN.str(), CommonData::BUTYRIC_ACID_DENSITY_T0, CommonData::BUTYRIC_ACID_DENSITY_T1},
      {BUTYRIC, P::VISCOSITY, CommonData::BUTYRIC_ACID_VISCO_EQN.str(), CommonData::BUTYRIC_ACID_VISCO_T0, CommonData::BUTYRIC_ACID_VISCO_T1},
      {BUTYRIC, P::SURFACE_TENSION, CommonData::BUTYRIC_ACID_ST_EQN.str(), CommonData::BUTYRIC_ACID_ST_T0, CommonData::BUTYRIC_ACID_ST_T1}};
  for (const Shared& s : shared) {
    const BlockOfData& d = r.at(s.uid, s.property, 1);
    EXPECT_EQ(str(s.text), str(d.getEquation(0))) << s.uid << " " << s.property;
    // Exact comparison of doubles is intended: the bounds should be the catalogue constants
    // themselves, with no arithmetic that could round them.
    EXPECT_EQ(s.from, d.getTemperature(0));
    EXPECT_EQ(s.to, d.getTemperature(1));
  }
  // The coefficients mean nothing without the form of equation they feed, so a matching text is
  // not enough and the type is checked too.
  EXPECT_EQ(9, (int)r.at(ACETIC, P::VISCOSITY, 1).getEquationType());
  EXPECT_EQ("908", str(r.at(ACETIC, P::SURFACE_TENSION, 1).getAddEditHistoryVersionStr()));
}

// Erucic acid's five sets and nonanoic acid's five of six carry the tested
// batch; dL/L and MTE start from 293 K or from the first breakpoint above it.
TEST(AcidsP00, TestedBatchesAndReferenceTemperatures) {
  const Acids& r = acidsP00();
  // The density set serves as the reference batch against which the other properties of the same
  // acid are compared.
  const std::string erucic = str(r.at(ERUCIC, P::DENSITY, 1).composition.getComposition());
  const std::string nonanoic = str(r.at(NONANOIC, P::DENSITY, 1).composition.getComposition());
  // Without these two checks the comparisons below would also pass if no set had a batch at all.
  EXPECT_FALSE(erucic.empty());
  EXPECT_FALSE(nonanoic.empty());
  // These four properties and the density make the five sets that share a batch. They are all of
  // erucic acid's sets, which the first test counts as {5, 0}.
  for (int p : {P::DL_L, P::CTE, P::MTE, P::VISCOSITY}) {
    EXPECT_EQ(erucic, str(r.at(ERUCIC, p, 1).composition.getComposition())) << p;
    EXPECT_EQ(nonanoic, str(r.at(NONANOIC, p, 1).composition.getComposition())) << p;
  }
  // Thermal conductivity is nonanoic acid's sixth set and must stay without a batch, so the batch
  // may not be applied to the whole record.
  EXPECT_EQ("", str(r.at(NONANOIC, P::THERMAL_CONDUCTIVITY, 1).composition.getComposition()));
  // Lauric acid melts at 317 K, above 293, and starts there; formic acid melts at 281.6 K and
  // keeps 293. Levulinic acid's 298 is neither 293 nor the 306 of its row, so these values cannot
  // simply be worked out from the melting points.
  const std::map<long, double> refs = {{CAPRIC, 305}, {ERUCIC, 307}, {LAURIC, 317}, {LEVULINIC, 298}, {MYRISTIC, 327}, {FORMIC, 293}, {NONANOIC, 293}, {LACTIC, 293}};
  for (const auto& e : refs)
    for (int p : {P::DL_L, P::MTE}) {
      EXPECT_EQ(e.second, r.at(e.first, p, 1).getRefTemperatureK()) << e.first << " " << p;
      // CTE is a local slope and needs no starting temperature, so its reference stays 0 even
      // where dL/L and MTE have one.
      EXPECT_EQ(0.0, r.at(e.first, P::CTE, 1).getRefTemperatureK());
    }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(r.at(LAURIC, P::DL_L, 1).note));
}

TEST(AcidsP00, LabelsAndCodesOfSomeRecords) {
  const Acids& r = acidsP00();
  // Lactic acid: heat data by form, its density in the saturated liquid.
  EXPECT_EQ((std::vector<int>{0, 1}), std::vector<int>({r.find(LACTIC, P::HEAT_CAPACITY, 0, 0) ? 0 : -1, r.find(LACTIC, P::HEAT_CAPACITY, 0, 1) ? 1 : -1}));
  // Lactic acid's solid heat capacities are filed under orientations 0 and 1, so a lookup without
  // an orientation must find nothing.
  EXPECT_EQ(nullptr, r.find(LACTIC, P::HEAT_CAPACITY, 0));
  // each form's label is its note
  for (int q : {0, 1, 2}) EXPECT_EQ(str(r.at(LACTIC, P::SPECIFIC_HEAT, q, 0).note), str(r.orientation(LACTIC, P::SPECIFIC_HEAT, q, 0)->getName()));
  EXPECT_EQ(str(r.at(LACTIC, P::SPECIFIC_HEAT, 0, 1).note), str(r.orientation(LACTIC, P::SPECIFIC_HEAT, 0, 1)->getName()));
  EXPECT_EQ(r.phaseLabel(LACTIC, P::HEAT_CAPACITY, 2), r.phaseLabel(LACTIC, P::SPECIFIC_HEAT, 2));
  // This rules out the plain liquid label for phase 2 without fixing its wording; the line above
  // requires both heat properties to use the same one.
  EXPECT_NE(str(PhaseOrientationNames::LIQUID_PHASE), r.phaseLabel(LACTIC, P::HEAT_CAPACITY, 2));
  // The second form exists in phase 0 alone, so orientation 1 has no counterpart in phase 1.
  EXPECT_EQ(nullptr, r.find(LACTIC, P::HEAT_CAPACITY, 1, 1));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), r.phaseLabel(LACTIC, P::DENSITY, 1));
  // Levulinic acid's index at the sodium D line.
  const BlockOfData& n = r.at(LEVULINIC, P::REFRACTIVE_INDEX_VS_T, 1);
  // One numeric field serves several purposes, as its name shows; for a refractive index it holds
  // the wavelength in nanometres.
  EXPECT_DOUBLE_EQ(589.26, n.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz);
  EXPECT_EQ(0.0, n.getRefTemperatureK());
  // The phase label is put together from the phase name, a comma and the wavelength note, so a
  // change to either text reaches this label.
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE) + ", " +
                str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM)),
            r.phaseLabel(LEVULINIC, P::REFRACTIVE_INDEX_VS_T, 1));
  EXPECT_EQ("988 990", str(r.at(LEVULINIC, P::SURFACE_TENSION, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("970 974", str(r.at(BORIC, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  // Bromate: the axes, the polycrystal at index 0, its CTE notes at 5%.
  EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), str(r.orientation(BROMIC, P::DL_L, 0, 0)->getName()));
  // Orientation indices are positions: 0 is the polycrystal and 1 the a axis, so an entry put in
  // ahead of them would shift the lookups here.
  EXPECT_EQ(str(PhaseOrientationNames::A_AXIS()), str(r.orientation(BROMIC, P::CTE, 0, 1)->getName()));
  // A result of 0 from find means that the note begins with this text; finding it further along
  // would fail.
  EXPECT_EQ(0, str(r.at(BROMIC, P::CTE, 0, 2).note).find("5% error, "));
  EXPECT_EQ(0, str(r.at(BROMIC, P::MTE, 0, 2).note).find("3% error, "));
  for (int p : {P::DL_L, P::CTE, P::MTE}) EXPECT_EQ("948", str(r.at(BROMIC, p, 0, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("970", str(r.at(BROMIC, P::HEAT_CAPACITY, 0).getAddEditHistoryVersionStr()));
  // The note repeats the phase label.
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), str(r.at(BUTYRIC, P::HEAT_CAPACITY, 2).note));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(r.at(CARBOLIC, P::VAPOR_PRESSURE, 1).note));
  // Equal values at 280 and 298 K show that the conductivity is stated as a constant across that
  // span.
  EXPECT_DOUBLE_EQ(valueAt(r.at(BUTYRIC, P::THERMAL_CONDUCTIVITY, 1), P::THERMAL_CONDUCTIVITY, 280),
                   valueAt(r.at(BUTYRIC, P::THERMAL_CONDUCTIVITY, 1), P::THERMAL_CONDUCTIVITY, 298));
  // The curve keeps the 1.0 that its source states. The handbook cases set 1.07 beside it and mark
  // that row S, so the two tests have to be changed together.
  EXPECT_DOUBLE_EQ(1.0, valueAt(r.at(CARBOLIC, P::DENSITY, 1), P::DENSITY, 293.15));
}
