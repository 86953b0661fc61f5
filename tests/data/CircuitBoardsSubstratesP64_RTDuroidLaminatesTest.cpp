// The Rogers RT/duroid laminates 6006, 6010.2LM, 6035HTC and 6202 of
// zDefineCircuitBoardsSubstratesP64: the records and their notes, the
// sources, the resistivities, the mechanical values by direction, the
// thermal values, the expansion of one mean coefficient per direction and
// the density from it.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP64_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace cb64;

// Every test reads this one run; its 4 matches the number of rows AppendsTheFourLaminates expects.
const Run& run() { return classRun(64, 4); }

/// A laminate's note: UL 94 V-0, the dielectric figures and the thermal
/// coefficient of the permittivity.
std::string noteOf(const std::string& dielectric, int t2, const char* tcer) {
  // The parts join with ", " in this fixed order because the record check compares the whole note
  // as one exact string. The coefficient's range starts at -50 for each laminate and ends at t2,
  // 170 or 150 here.
  return str(UserLabels::getULFlammability("V-0")) + ", " + dielectric + ", " +
         str(UserLabels::DC_TCEr(-50, t2, tcer));
}

// Each permittivity text carries its own qualifier, as in "6.15 (process)", so the two figures
// stay distinguishable in the joined note. 6202 has a single permittivity and bypasses this
// helper.
std::string processDesign(const char* process, const char* design, const char* df) {
  return str(UserLabels::DC_single_value("10 GHz", process)) + ", " +
         str(UserLabels::DC_single_value("8 GHz to 40 GHz", design)) + ", " +
         str(UserLabels::DF_single_value("10 GHz", df));
}

// One laminate's expected values, filled by position, so the field order must match the rows of
// LAMINATES. Surface is in ohm, volume in ohm-m.
struct Laminate {
  long uid;
  double surface, volume;
  const char* base;  // the resistivity's note
  // The expansion's range in K, the mean coefficients along X, Y and Z in 1/K, and the density in
  // g/cm3 at 293 K.
  double lo, hi, ax, ay, az, rho;
};

const Laminate LAMINATES[] = {
    {10571, 7.0e13, 2.0e11, "condition A, IPC650(2.5.17.1)IPC650", 273.0, 423.16, 4.7e-5, 3.4e-5, 1.17e-4, 2.7},
    {10572, 5.0e12, 5.0e9, "condition A, IPC650(2.5.17.1)IPC650", 273.0, 423.16, 2.4e-5, 2.4e-5, 4.7e-5, 3.1},
    {10573, 1.0e14, 1.0e12, "condition A, IPC650(2.5.17.1)IPC650", 218.0, 561.0, 1.9e-5, 1.9e-5, 3.9e-5, 2.2},
    {10574, 1.0e15, 1.0e10, "condition A, ASTM(D257)ASTM", 218.0, 561.0, 1.5e-5, 1.5e-5, 3.0e-5, 2.1},
};

}  // namespace

TEST(CircuitBoardsSubstratesP64_RTDuroidLaminates, AppendsTheFourLaminates) {
  const std::string n6006 = noteOf(processDesign("6.15 (process)", "6.45 (design)", "0.0027"), 170, "-410");
  const std::string n6010 = noteOf(processDesign("10.2 (process)", "10.7 (design)", "0.0023"), 170, "-425");
  const std::string n6035 = noteOf(processDesign("3.60 (process)", "3.6 (design)", "0.0013"), 150, "-66");
  const std::string n6202 = noteOf(str(UserLabels::DC_DF_single_value("10 GHz", "2.90", "0.0015")), 150, "5");
  // The ten curves are dL/L, MTE and CTE in three directions, nine in all, plus the density. The
  // rows keep bare pointers into the note strings above, so those must be named variables that
  // outlive the check.
  const Record rows[] = {
      {10571, "RT/duroid 6006", "glass microfiber reinforced PTFE", 0, n6006.c_str(), 10, 17},
      {10572, "RT/duroid 6010.2LM", "ceramic-filled PTFE", 0, n6010.c_str(), 10, 17},
      {10573, "RT/duroid 6035HTC", "ceramic-filled PTFE", 0, n6035.c_str(), 10, 6},
      {10574, "RT/duroid 6202", "woven glass reinforced PTFE", 0, n6202.c_str(), 10, 13},
  };
  expectRecords(run(), rows);
  EXPECT_EQ(0, run().separators());
}

// The dielectric figures live in the notes alone.
TEST(CircuitBoardsSubstratesP64_RTDuroidLaminates, EverySetCitesTheRogersSheet) {
  int sets = 0;
  for (const Laminate& l : LAMINATES) {
    sets += expectRogersSources(run(), l.uid);
    // Orientation -1 asks for a set held by the phase itself rather than by one of its directions.
    EXPECT_EQ(nullptr, run().find(l.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, -1));
    EXPECT_EQ(nullptr, run().find(l.uid, P::DISSIPATION_FACTOR, 0, -1));
  }
  // The sum of curves and single values in the record rows: 27 + 27 + 16 + 23. Adding or dropping
  // a set means changing both places.
  EXPECT_EQ(93, sets);
}

TEST(CircuitBoardsSubstratesP64_RTDuroidLaminates, ResistivitiesAndTheirReciprocal) {
  for (const Laminate& l : LAMINATES) expectResistivities(run(), l.uid, l.surface, l.volume, l.base);
  // The reciprocal of 6006's volume resistivity: 1 / 2.0e11 ohm-m = 5.0e-12.
  EXPECT_NEAR(5.0e-12, run().value(10571, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-18);
}

TEST(CircuitBoardsSubstratesP64_RTDuroidLaminates, ExpansionAndDensityByDirection) {
  for (const Laminate& l : LAMINATES) {
    expectConstantExpansion(run(), l.uid, l.lo, l.hi, {l.ax, l.ay, l.az});
    // Density is rho divided by the product of the three (1 + dL/L). For 6006 at 423.16 K, 130.16
    // K above 293 K, the product is about 1.026, which takes 2.7 down to about 2.632 g/cm3.
    expectDensityFromExpansion(run(), l.uid, l.rho);
  }
}

// The specific heat is the sheets' J/(g-K) converted; 6035HTC gives none.
TEST(CircuitBoardsSubstratesP64_RTDuroidLaminates, ThermalValuesAndDiffusivity) {
  // The diffusivity is k / (rho cp), here 0.0049 / (2.7 x 0.97), or about 0.00187 cm2/s. The
  // densities passed here repeat those of LAMINATES and must change with them.
  expectThermalValues(run(), 10571, 0.0049, 0.97, 2.7);
  expectThermalValues(run(), 10572, 0.0086, 1.0, 3.1);
  expectThermalValues(run(), 10574, 0.0068, 0.93, 2.1);
  // Checked directly, since expectThermalValues also demands a specific heat and a diffusivity.
  EXPECT_DOUBLE_EQ(0.0144, run().value(10573, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) EXPECT_EQ(nullptr, run().find(10573, p, 0, -1)) << p;
  // With these absent, the six single values of 6035HTC are the surface resistivity, the
  // resistivity, the conductivity, the thermal conductivity and two moduli.
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH})
    EXPECT_EQ(nullptr, run().orientation(10573, p, 0, 0)) << p;
}

// The moduli: in tension along X and Y, in compression along Z; 6035HTC
// along and across the machine direction after 40 h at 50 % RH.
TEST(CircuitBoardsSubstratesP64_RTDuroidLaminates, ModuliByDirection) {
  const std::string tension = str(ConstantsForEstimatedFrom::IN_TENSION),
                    compression = str(ConstantsForEstimatedFrom::IN_COMPRESSION);
  // 6035HTC is left out because its moduli are labelled by machine direction and have no second
  // phase.
  for (long uid : {10571L, 10572L, 10574L}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(tension, run().phaseLabel(uid, P::ELASTIC_MODULUS, 0));
    EXPECT_EQ(compression, run().phaseLabel(uid, P::ELASTIC_MODULUS, 1));
    EXPECT_EQ("X-direction", run().orientationLabel(uid, P::ELASTIC_MODULUS, 0, 0));
    EXPECT_EQ("Y-direction", run().orientationLabel(uid, P::ELASTIC_MODULUS, 0, 1));
    EXPECT_EQ("Z-direction", run().orientationLabel(uid, P::ELASTIC_MODULUS, 1, 0));
    // Compression holds Z alone, at orientation 0 of its phase, so an orientation index means a
    // different direction in each phase.
    EXPECT_EQ(nullptr, run().orientation(uid, P::ELASTIC_MODULUS, 1, 1));
    // A result of 0 from rfind with start 0 means the note begins with this text; what follows is
    // left unchecked.
    EXPECT_EQ(0u, str(run().at(uid, P::ELASTIC_MODULUS, 1, 0).note).rfind(compression + ", Z-direction, ", 0));
  }
  // Phase 1, orientation 0 is compression along Z; the next line's phase 0, orientation 1 is
  // tension along Y.
  EXPECT_DOUBLE_EQ(1.069, run().value(10571, P::ELASTIC_MODULUS, 1, 0, 293.15));
  EXPECT_DOUBLE_EQ(0.559, run().value(10572, P::ELASTIC_MODULUS, 0, 1, 293.15));
  EXPECT_EQ("machine direction", run().orientationLabel(10573, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ("cross-machine direction", run().orientationLabel(10573, P::ELASTIC_MODULUS, 0, 1));
  EXPECT_EQ(nullptr, run().orientation(10573, P::ELASTIC_MODULUS, 1, 0));
}

// The elongation of 6006 and 6010.2LM takes the condition as phase and
// the direction at break as orientation; that of 6202 the reverse.
TEST(CircuitBoardsSubstratesP64_RTDuroidLaminates, ElongationLabels) {
  const std::string atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  for (long uid : {10571L, 10572L}) {
    EXPECT_EQ("condition A", run().phaseLabel(uid, P::PERCENT_ELONGATION, 0));
    // The direction and the at-break words share one label here because the phase is already taken
    // by the condition.
    EXPECT_EQ("X-direction, " + atBreak, run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0));
    EXPECT_EQ("Y-direction, " + atBreak, run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 1));
    EXPECT_EQ("condition A", run().phaseLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0));
  }
  EXPECT_EQ(atBreak, run().phaseLabel(10574, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ("X-direction", run().orientationLabel(10574, P::PERCENT_ELONGATION, 0, 0));
  // For 6202 the tensile strength's phase names the test method, where 6006 and 6010.2LM name the
  // condition.
  EXPECT_EQ("ASTM D638", run().phaseLabel(10574, P::ULTIMATE_TENSILE_STRENGTH, 0));
  // Orientation 1 is the Y-direction in both labelling schemes, so these two values compare like
  // with like.
  EXPECT_DOUBLE_EQ(4.9, run().value(10574, P::PERCENT_ELONGATION, 0, 1, 293.15));
  EXPECT_DOUBLE_EQ(5.0, run().value(10571, P::PERCENT_ELONGATION, 0, 1, 293.15));
  EXPECT_EQ(nullptr, run().orientation(10574, P::FLEXURAL_MODULUS, 0, 0));
}
