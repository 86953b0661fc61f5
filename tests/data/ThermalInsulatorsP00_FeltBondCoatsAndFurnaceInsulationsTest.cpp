// The second thermal insulators (zDefineThermalInsulatorsP01): their
// records, the compositions built from the atomic weights, the atmospheres
// and phases of the conductivity curves, and the source curves' values.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermalInsulatorsP00_Support.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace ins00;

// The run is built on the first call and then shared by all tests here, which is possible because
// they read it through a const reference. The last argument, 28, equals the number of rows in
// RecordsInOrder, separators included, and the bound of its version loop; a new record changes all
// three.
const Insulators& insulators() {
  static const Insulators r(1, 1, 30, 28);
  return r;
}

// These uids don't follow append order: 12293 to 12295 stand between 2819 and 2820 in the record
// list. Tests therefore look a material up by uid and use the position just where order or
// separators matter.
constexpr long FELT = 2808, BOND_COAT_33CR = 2811, AEROGEL = 2812, CVD_100 = 2815, T30 = 12293, PAPER_970H = 12294,
               MIN_K = 12295, PERLITE = 2824, XONOTLITE = 3241;

// The molecular weight follows from the mol % split: 0.3903 x 101.96 + 0.6097 x 60.08 = 39.80 +
// 36.63, about 76.43 g/mol. Two records share this text, so a change here alters both expected
// rows.
const char* const FIBERFRAX = "52.06 CC(Al2O3)CC, 47.94 CC(SiO2)CC (wt %) or 39.03 CC(Al2O3)CC, 60.97 CC(SiO2)CC (mol %), MW = 76.43 g/mol";
// Just the common beginning of the grades' notes; CalcarbAtmospheres requires a note to start with
// it and leaves the rest open.
const char* const CALCARB_STEM = "Carbon-carbon furnace insulation, based on carbonized rayon fibers, ";
const std::string X = str(ConstantsForEstimatedFrom::EXTRAP_100C_TO_20C);

}  // namespace

TEST(ThermalInsulatorsP01, RecordsInOrder) {
  // Every separator carries uid -1, so it can't be told from the others by uid, just by its place
  // among the rows.
  const Row SEPARATOR = {-1, "", "", "", "", 0, 0};
  // The two numbers ending a row agree with the sets the later tests read. PAPER_970H has 5 and 1:
  // two gases in each of two compressed phases plus one curve uncompressed make five conductivity
  // curves, and its density is the single value.
  expectRows(insulators(),
             {
                 {FELT, "CC(Y2O3)CC-stabilized CC(ZrO2)CC felt", "Zr", "CC(91 ZrO2 + HfO2, 8 Y2O3)CC (wt %)", "", 3, 1},
                 SEPARATOR,
                 {2809, "plasma sprayed Ni - 15.6 Cr - 5.2 Al - 0.2 Y", "Ni", "bal. Ni, 15.6 Cr, 5.2 Al, 0.2 Y (wt %)", "", 1, 0},
                 {2810, "plasma sprayed Ni - 17.2 Cr - 11.6 Al - 0.98 Y", "Ni", "bal. Ni, 17.2 Cr, 11.6 Al, 0.98 Y (wt %)", "", 1, 0},
                 {BOND_COAT_33CR, "plasma sprayed Ni - 33 Cr - 6.2 Al - 0.95 Y", "Ni", "bal. Ni, 33 Cr, 6.2 Al, 0.95 Y (wt %)", "", 1, 0},
                 SEPARATOR,
                 {AEROGEL, "Aerogel (CC(SiO2)CC based)", "Si", "100% CC(SiO2)CC", "", 1, 1},
                 SEPARATOR,
                 {2813, "Calcarb CVD 20", "C", "", "", 3, 1},
                 {2814, "Calcarb CVD 24", "C", "", "", 3, 1},
                 {CVD_100, "Calcarb CVD 100", "C", "", "", 3, 1},
                 {2816, "Calcarb standard (board)", "C", "", "insulation", 3, 1},
                 {2817, "Calcarb standard (cylinder)", "C", "", "insulation", 3, 1},
                 {2818, "Calcarb D", "C", "", "insulation", 3, 1},
                 {2819, "Calcarb HD", "C", "", "insulation", 3, 1},
                 SEPARATOR,
                 {T30, "Fiberfrax T-30LR laminate", "Al Si O COMPLEX_OXIDES", FIBERFRAX, "battery insulation", 3, 1},
                 {PAPER_970H, "Fiberfrax 970-H paper", "Al Si O COMPLEX_OXIDES", FIBERFRAX, "battery insulation", 5, 1},
                 {MIN_K, "Min-K TE1400 board", "Ti Si O COMPLEX_OXIDES",
                  "84.15 CC(SiO2)CC, 15.85 CC(TiO2)CC (wt %) or 87.59 CC(SiO2)CC, 12.41 CC(TiO2)CC (mol %), MW = 62.54 g/mol",
                  "battery insulation", 5, 1},
                 SEPARATOR,
                 {2820, "Elastopor H2100/3", "C", "", "", 1, 1},
                 {2821, "Elastopor H2130/5", "C", "", "", 1, 1},
                 {2822, "Elastopor EXH2130/14", "C", "", "", 1, 1},
                 {2823, "Elastopor H116/9", "C", "", "", 1, 1},
                 SEPARATOR,
                 {PERLITE, "Perlite", "",
                  "47.5 O, 33.8 Si, 7.2 Al, 3.5 K, 3.4 Na, 0.6 Fe, 0.6 Ca, 0.2 Mg, 0.2 others, 3 bound water (wt %)", "", 1, 0},
                 {2825, "Kaolite 1600", "", "Portland cement and vermiculite", "", 1, 0},
                 {XONOTLITE, "Xonotlite (6 CaO - 6 CC(SiO2)CC - CC(H2O)CC)", "Ca Si O",
                  "33.63 Ca, 23.57 Si, 42.52 O, 0.282 H (wt %) or 18.18 Ca, 18.18 Si, 57.58 O, 6.06 H (at %)", "", 4, 0},
             });
  const Insulators& r = insulators();
  // The tolerance of 1e-9 demands the weight as rounded in the composition text. The unrounded sum
  // for this mixture, about 76.429, would fail.
  EXPECT_NEAR(76.43, r.byId(T30).getMolecularWeight(), 1e-9);
  EXPECT_NEAR(76.43, r.byId(PAPER_970H).getMolecularWeight(), 1e-9);
  // Same derivation as for the other mixture: 0.8759 x 60.08 + 0.1241 x 79.87 = 52.63 + 9.91,
  // about 62.54.
  EXPECT_NEAR(62.54, r.byId(MIN_K).getMolecularWeight(), 1e-9);
  // The composition is given but the weight stays 0. The atomic percentages come from the formula
  // in the name: 6 Ca, 6 Si, 19 O and 2 H make 33 atoms, so Ca is 6/33 = 18.18 and O is 19/33 =
  // 57.58.
  EXPECT_EQ(0.0, r.byId(XONOTLITE).getMolecularWeight());
  EXPECT_EQ("Carborundum Corp., Niagara Falls, NY", str(r.byId(PAPER_970H).getMaterialNote()));
  EXPECT_EQ("Schuller Specialty Insulations, Denver, CO", str(r.byId(MIN_K).getMaterialNote()));
  for (long uid : {2820L, 2821L, 2822L, 2823L}) EXPECT_EQ(85, (int)r.byId(uid).getGenericPolymerType()) << uid;
  // Goes by position so that the separators, which share one uid, are checked too.
  for (int i = 0; i < 28; ++i) expectVersion(r.record(i), "948");
  // The identifier joins uid, property, phase and orientation. A set stored directly at its phase
  // has -1 in the last place, as here; the next one names phase 1, orientation 1.
  EXPECT_EQ("2808|24|0|-1", str(r.at(FELT, P::DENSITY, 0).datasetUniqueIdentifier.str()));
  EXPECT_EQ("12294|1|1|1", str(r.at(PAPER_970H, P::THERMAL_CONDUCTIVITY, 1, 1).datasetUniqueIdentifier.str()));
}

// The felt's atmospheres are orientations of its phase "felt"; the vacuum
// curve's two segments meet at 950 K.
TEST(ThermalInsulatorsP01, FeltAtmospheres) {
  const Insulators& r = insulators();
  // The position in this array is the orientation index, so its order must match the stored one.
  const char* words[] = {"air", "vacuum", "argon"};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ("felt", r.phaseLabel(FELT, P::THERMAL_CONDUCTIVITY, 0));
    EXPECT_EQ(std::string("in ") + words[o], r.orientationLabel(FELT, P::THERMAL_CONDUCTIVITY, 0, o));
    const std::string note = str(r.at(FELT, P::THERMAL_CONDUCTIVITY, 0, o).note);
    // Taking the text from the last "measured in " to the end requires the note to close with the
    // atmosphere, whatever comes before. If the phrase were absent, substr would get npos and
    // throw, which also fails the test.
    EXPECT_EQ(std::string("measured in ") + words[o], note.substr(note.rfind("measured in ")));
  }
  EXPECT_EQ("", str(r.at(FELT, P::DENSITY, 0).getReference()));
  const BlockOfData& vacuum = r.at(FELT, P::THERMAL_CONDUCTIVITY, 0, 1);
  EXPECT_NEAR(6.398e-4, valueAt(vacuum, P::THERMAL_CONDUCTIVITY, 1000.0), 1e-7);
  // Both neighbouring polynomials are evaluated directly at the breakpoint, since a lookup by
  // temperature would show just one side. Each within 1e-7 of the same number limits a jump to
  // 2e-7.
  EXPECT_NEAR(5.9465e-4, DataTest::polynomialValue(vacuum.getEquation(0), 950.0), 1e-7);
  EXPECT_NEAR(5.9465e-4, DataTest::polynomialValue(vacuum.getEquation(1), 950.0), 1e-7);
  // Argon conducts less than air and more than vacuum.
  for (double T : across(293.0, 2060.0)) {
    const double ar = valueAt(r.at(FELT, P::THERMAL_CONDUCTIVITY, 0, 2), P::THERMAL_CONDUCTIVITY, T);
    EXPECT_LT(ar, valueAt(r.at(FELT, P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, T)) << T;
    // The lower bound is 95 % of the vacuum value, not the value itself: at 1000 K, with vacuum at
    // 6.398e-4, argon must exceed about 6.08e-4. The bound against air above is strict.
    EXPECT_GT(ar, 0.95 * valueAt(vacuum, P::THERMAL_CONDUCTIVITY, T)) << T;
  }
}

TEST(ThermalInsulatorsP01, BondCoatModulusAndSourceCurves) {
  const Insulators& r = insulators();
  const BlockOfData& e = r.at(BOND_COAT_33CR, P::ELASTIC_MODULUS, 0);
  EXPECT_NEAR(230.84, valueAt(e, P::ELASTIC_MODULUS, 293.0), 0.01);
  EXPECT_NEAR(196.30, DataTest::polynomialValue(e.getEquation(0), 873.0), 0.01);
  EXPECT_NEAR(196.30, DataTest::polynomialValue(e.getEquation(1), 873.0), 0.01);
  // Breakpoint 1 closes the first segment; 1173.16 K is 900 C plus 273.16. The comparison is
  // exact, so an offset of 273.15 would fail.
  for (long uid : {2809L, 2810L}) EXPECT_EQ(1173.16, r.at(uid, P::ELASTIC_MODULUS, 0).getTemperature(1));
  const BlockOfData& perlite = r.at(PERLITE, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(0.0, valueAt(perlite, P::THERMAL_CONDUCTIVITY, 0.0));
  // The tolerance is tighter than for the felt because the value is so small: 1e-7 would be almost
  // 5 % of it.
  EXPECT_NEAR(2.1695e-06, DataTest::polynomialValue(perlite.getEquation(0), 50.0), 1e-10);
  EXPECT_NEAR(2.1695e-06, DataTest::polynomialValue(perlite.getEquation(1), 50.0), 1e-10);
  EXPECT_EQ(280.0, r.at(AEROGEL, P::THERMAL_CONDUCTIVITY, 0).getTemperature(0));
  EXPECT_EQ(410.0, r.at(AEROGEL, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
}

// Each Calcarb grade: vacuum, argon, nitrogen at orientations 1, 2, 0 from
// 673 K, in that order of rising conductivity; CVD 100 two segments in the
// gases and a shorter range.
TEST(ThermalInsulatorsP01, CalcarbAtmospheres) {
  const Insulators& r = insulators();
  // Indexed by uid - 2813, so the uids must stay consecutive and in this order: CVD_100 is 2815
  // and reads entry 2, which is 1.0.
  const double densities[] = {0.2, 0.24, 1.0, 0.17, 0.14, 0.25, 0.4};
  for (long uid = 2813; uid <= 2819; ++uid) {
    SCOPED_TRACE(uid);
    EXPECT_DOUBLE_EQ(densities[uid - 2813], valueAt(r.at(uid, P::DENSITY, 0), P::DENSITY, 293.15));
    const BlockOfData& vacuum = r.at(uid, P::THERMAL_CONDUCTIVITY, 0, 1);
    const BlockOfData& argon = r.at(uid, P::THERMAL_CONDUCTIVITY, 0, 2);
    // Orientation 0 is nitrogen here but air for the felt; an index means an atmosphere just
    // within its own material.
    const BlockOfData& nitrogen = r.at(uid, P::THERMAL_CONDUCTIVITY, 0, 0);
    EXPECT_EQ("in nitrogen", r.orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, 0));
    EXPECT_EQ("in vacuum", r.orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, 1));
    EXPECT_EQ("in argon", r.orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, 2));
    EXPECT_EQ(673.0, vacuum.getTemperature(0));
    // A position of 0 means the note begins with the stem; a missing stem gives npos and fails.
    EXPECT_EQ(0, str(vacuum.note).find(CALCARB_STEM));
    EXPECT_EQ(uid == CVD_100 ? 2 : 1, argon.getNumOfEqu());
    // A curve of n segments has n + 1 breakpoints, so index n is the upper end of its range
    // whether there are one or two segments.
    EXPECT_EQ(uid == CVD_100 ? 2073.16 : 2273.16, nitrogen.getTemperature(nitrogen.getNumOfEqu()));
    // The scan stops at the grade's own upper limit, so the gas curves aren't compared beyond
    // their range.
    for (double T : across(673.0, uid == CVD_100 ? 2073.16 : 2273.16)) {
      EXPECT_LT(valueAt(vacuum, P::THERMAL_CONDUCTIVITY, T), valueAt(argon, P::THERMAL_CONDUCTIVITY, T)) << T;
      EXPECT_LT(valueAt(argon, P::THERMAL_CONDUCTIVITY, T), valueAt(nitrogen, P::THERMAL_CONDUCTIVITY, T)) << T;
    }
  }
  // With two segments, breakpoint 1 is the inner joint; for the one-segment argon curves the same
  // index is the end of the range.
  EXPECT_EQ(1073.0, r.at(CVD_100, P::THERMAL_CONDUCTIVITY, 0, 2).getTemperature(1));
}

// The battery insulations: the compressed paper's phases, helium above
// argon, the extrapolation note appended.
TEST(ThermalInsulatorsP01, BatteryInsulationPhases) {
  const Insulators& r = insulators();
  EXPECT_EQ("compressed 47%", r.phaseLabel(PAPER_970H, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ("compressed 65%", r.phaseLabel(PAPER_970H, P::THERMAL_CONDUCTIVITY, 1));
  EXPECT_EQ("uncompressed", r.phaseLabel(PAPER_970H, P::THERMAL_CONDUCTIVITY, 2));
  EXPECT_EQ("in air", r.orientationLabel(PAPER_970H, P::THERMAL_CONDUCTIVITY, 2, 0));
  // No second orientation exists in the uncompressed phase, which is why that phase is left out of
  // the gas comparison below.
  EXPECT_EQ(nullptr, r.orientation(PAPER_970H, P::THERMAL_CONDUCTIVITY, 2, 1));
  EXPECT_EQ(698.16, r.at(PAPER_970H, P::THERMAL_CONDUCTIVITY, 2, 0).getTemperature(1));
  EXPECT_EQ("measured in argon, nominal thickness LL(3 mm)LL, " + X, str(r.at(T30, P::THERMAL_CONDUCTIVITY, 0, 0).note));
  EXPECT_EQ("perpendicular", r.phaseLabel(MIN_K, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ("parallel", r.phaseLabel(MIN_K, P::THERMAL_CONDUCTIVITY, 1));
  EXPECT_EQ(923.16, r.at(MIN_K, P::THERMAL_CONDUCTIVITY, 0, 2).getTemperature(1));
  const struct {
    long uid;
    int phase;
  } pairs[] = {{T30, 0}, {PAPER_970H, 0}, {PAPER_970H, 1}, {MIN_K, 0}, {MIN_K, 1}};
  // Orientation 1 is helium and 0 is argon in each listed phase, so every pair added must store
  // both in that order.
  for (const auto& p : pairs)
    for (double T : across(293.0, 473.16))
      EXPECT_GT(valueAt(r.at(p.uid, P::THERMAL_CONDUCTIVITY, p.phase, 1), P::THERMAL_CONDUCTIVITY, T),
                valueAt(r.at(p.uid, P::THERMAL_CONDUCTIVITY, p.phase, 0), P::THERMAL_CONDUCTIVITY, T))
          << p.uid << " " << p.phase << " " << T;
}

// The xonotlite boards: the source's 199.4 kg/m3 curve, the others about it;
// the foams' notes name their isocyanate.
TEST(ThermalInsulatorsP01, XonotliteDensitiesAndFoams) {
  const Insulators& r = insulators();
  // Listed by rising density, which the comparison of each orientation with the one before it
  // relies on.
  const char* labels[] = {"124.5 kg/m^3", "165 kg/m^3", "199.4 kg/m^3", "234 kg/m^3"};
  const double ends[] = {947.0, 977.16, 935.0, 911.0};
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(labels[o], r.orientationLabel(XONOTLITE, P::THERMAL_CONDUCTIVITY, 0, o));
    EXPECT_EQ(ends[o], r.at(XONOTLITE, P::THERMAL_CONDUCTIVITY, 0, o).getTemperature(1));
  }
  // At room temperature the denser board conducts more through its solid.
  for (int o = 1; o < 4; ++o)
    EXPECT_GT(valueAt(r.at(XONOTLITE, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, 293.0),
              valueAt(r.at(XONOTLITE, P::THERMAL_CONDUCTIVITY, 0, o - 1), P::THERMAL_CONDUCTIVITY, 293.0));
  for (long uid : {2820L, 2821L, 2822L, 2823L}) {
    const std::string note = str(r.at(uid, P::THERMAL_CONDUCTIVITY, 0).note);
    // One foam, 2822, names a different isocyanate from the other three; the search accepts the
    // name anywhere in the note.
    EXPECT_NE(std::string::npos, note.find(uid == 2822 ? "LUPRANAT M50" : "LUPRANAT M20")) << uid;
    EXPECT_EQ(368.16, r.at(uid, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  }
}
