// The TMM 6, TMM 10, TMM 10i and TMM 13i laminates and, after a
// separator, the XtremeSpeed RO1200 bondply of
// zDefineCircuitBoardsSubstratesP67: the records, the sources, the
// resistivities, the flexural values from ksi and Msi, the thermal
// values along Z, the expansion and density, and the bondply's
// permittivity and dissipation factor in ln f.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP64_Support.h"
#include "notes/ConstantsForMeasuredAccording.h"

namespace {

using namespace cb64;

// Checks the six records that class 67 appends: four TMM laminates, a separator and a bondply. The
// table TMMS holds the source figures of three laminates and drives two of the tests, which loop
// over it and compare each figure, converted where needed, with the stored value. The TMM 13i and
// the bondply are checked by separate calls because they carry different sets of data. The tests
// read through the shared run() and do not depend on each other.
constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int DF = DefinePropNames::DISSIPATION_FACTOR;

const Run& run() { return classRun(67, 6); }

// Differs between laminates only in the figures passed in. The 8 GHz to 40 GHz design band and the
// -55 to 125 range are fixed here, so a laminate stated otherwise cannot use it.
std::string tmmNote(const char* kv, const char* process, const char* design, const char* df, const char* tcer) {
  return std::string("breakdown strength (Z-direction) = DS(") + kv + " V/mil)DS, " +
         str(UserLabels::DC_single_value("10 GHz", process)) + ", " +
         str(UserLabels::DC_single_value("8 GHz to 40 GHz", design)) + ", " +
         str(UserLabels::DF_single_value("10 GHz", df)) + ", " + str(UserLabels::DC_TCEr(-55, 125, tcer));
}

// The figures stay in the source's units: strength in ksi, modulus in Msi, specific heat in
// joules. `k` is the conductivity along Z, `volume` the volume resistivity, and `ax` serves both X
// and Y.
struct Tmm {
  long uid;
  double ksi, msi, k, cpJ, rho, volume, ax, az;
};

// TMM 13i gives its conductivity and expansion alone (ksi 0: none).
const Tmm TMMS[] = {
    {10578, 15.02, 1.75, 0.0072, 0.78, 2.37, 1.0e12, 1.8e-5, 2.6e-5},
    {10579, 13.62, 1.79, 0.0076, 0.74, 2.77, 2.0e12, 2.1e-5, 2.0e-5},
    {10580, 0, 1.8, 0.0076, 0.72, 2.77, 2.0e12, 1.9e-5, 2.0e-5},
};

}  // namespace

TEST(CircuitBoardsSubstratesP64_TMM6ToRO1200Bondply, AppendsFourLaminatesASeparatorAndTheBondply) {
  const std::string n6 = tmmNote("362", "6.00 (process)", "6.3 (design)", "0.0023 (process)", "-11");
  const std::string n10 = tmmNote("285", "9.20 (process)", "9.8 (design)", "0.0022 (process)", "-38");
  const std::string n10i = tmmNote("267", "9.80 (process)", "9.9 (design)", "0.0020 (process)", "-43");
  const std::string n13i = tmmNote("213", "12.85 (process)", "12.2 (design)", "0.0019 (process)", "-70");
  // The bondply's note has no permittivity or dissipation factor, since those are stored as curves
  // and checked in the last test.
  const std::string nBond = str(UserLabels::getULFlammability("V-0")) + ", breakdown strength = DS(880 V/mil)DS";
  const char* tmm = "ceramic, hydrocarbon, thermoset composite";
  // Rows follow the append order, not the IDs: the bondply's 10535 comes last. The final two
  // numbers sum to the set counts of the next test, such as 10 + 1 = 11 for the TMM 13i.
  const Record rows[] = {
      {10578, "TMM 6 laminate", tmm, 0, n6.c_str(), 10, 10},
      {10579, "TMM 10 laminate", tmm, 0, n10.c_str(), 10, 10},
      {10580, "TMM 10i laminate", tmm, 0, n10i.c_str(), 10, 8},
      {10581, "TMM 13i laminate", tmm, 0, n13i.c_str(), 10, 1},
      {-1, "", "", 0, "", 0, 0},
      {10535, "XtremeSpeed RO1200 Bondply", "ceramic-filled, non-reinforced PTFE bondply", 0, nBond.c_str(), 12, 4},
  };
  expectRecords(run(), rows);
  for (long uid : {10578L, 10579L, 10580L, 10581L}) {
    EXPECT_EQ(nullptr, run().orientation(uid, DK, 0, 0)) << uid;
    EXPECT_EQ(nullptr, run().orientation(uid, DF, 0, 0)) << uid;
  }
}

// The TMM 13i's estimated conductivity cites the selection guide, at
// phase level.
TEST(CircuitBoardsSubstratesP64_TMM6ToRO1200Bondply, EverySetCitesItsSource) {
  EXPECT_EQ(20, expectRogersSources(run(), 10578));
  EXPECT_EQ(20, expectRogersSources(run(), 10579));
  EXPECT_EQ(18, expectRogersSources(run(), 10580));
  EXPECT_EQ(11, expectRogersSources(run(), 10581, P::THERMAL_CONDUCTIVITY));
  EXPECT_EQ(16, expectRogersSources(run(), 10535));
  EXPECT_DOUBLE_EQ(0.0076, run().value(10581, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
  EXPECT_EQ("value reported as estimated in the reference", str(run().at(10581, P::THERMAL_CONDUCTIVITY, 0).note));
}

TEST(CircuitBoardsSubstratesP64_TMM6ToRO1200Bondply, TmmValuesByDirection) {
  for (const Tmm& t : TMMS) {
    SCOPED_TRACE(t.uid);
    // The TMM 6 has 1.0e15 and the other two a twenty-fifth of it, 4.0e13.
    EXPECT_DOUBLE_EQ(1.0e15 / (t.uid == 10578 ? 1 : 25), run().value(t.uid, SR, 0, -1, 293.15));
    EXPECT_EQ("IPC650(2.5.17.1)IPC650", str(run().at(t.uid, SR, 0).note));
    PolymerGradesTest::expectResistivityPairOf(run(), t.uid, t.volume, -1);
    for (int o : {0, 1}) {
      // The modulus is checked before the strength because the `continue` below would otherwise
      // skip it for the laminate without a strength.
      const double e = run().value(t.uid, P::FLEXURAL_MODULUS, 0, o, 293.15);
      EXPECT_NEAR(t.msi * ConstantsForSinglePointData::MSI_TO_GPA, e, 1e-6 * e);  // stored to seven digits
      // Zero marks a strength the source does not give. The set must then be absent, so a stored
      // zero would fail here.
      if (t.ksi == 0) {
        EXPECT_EQ(nullptr, run().orientation(t.uid, P::FLEXURAL_STRENGTH, 0, o));
        continue;
      }
      const double s = run().value(t.uid, P::FLEXURAL_STRENGTH, 0, o, 293.15);
      EXPECT_NEAR(t.ksi * ConstantsForSinglePointData::KSI_TO_MPA, s, 1e-6 * s);
    }
    const double k = run().value(t.uid, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15);
    EXPECT_DOUBLE_EQ(t.k, k);
    // The source's joules become the stored calories. The tolerance below is relative and much
    // tighter than that of the converted moduli.
    const double cp = t.cpJ * ConstantsForSinglePointData::JOULES_TO_CALS;
    EXPECT_NEAR(cp, run().value(t.uid, P::SPECIFIC_HEAT, 0, -1, 293.15), 5e-9 * cp);
    const double d = run().value(t.uid, P::THERMAL_DIFFUSIVITY, 0, 0, 293.15);
    // Takes density and specific heat from the table and not from the stored data. For the TMM 6
    // that is 0.0072 / (2.37 x 0.78), about 0.003895.
    EXPECT_NEAR(k / (t.rho * t.cpJ), d, 1e-4 * d);
    // The same index 0 means Z for the thermal values and X for the flexural ones, so the labels
    // are checked to keep the two from being mixed up.
    EXPECT_EQ("Z-direction", run().orientationLabel(t.uid, P::THERMAL_DIFFUSIVITY, 0, 0));
    EXPECT_EQ("X-direction", run().orientationLabel(t.uid, P::FLEXURAL_MODULUS, 0, 0));
  }
  EXPECT_EQ("", str(run().at(10578, P::SPECIFIC_HEAT, 0).note));
  // Estimated values must say so in their notes, while the TMM 6's specific heat, just above, must
  // have no note at all.
  EXPECT_EQ("value estimated by Rogers Corp.", str(run().at(10580, P::SPECIFIC_HEAT, 0).note));
  EXPECT_EQ("Y-direction, condition A, value estimated by Rogers Corp.",
            str(run().at(10580, P::FLEXURAL_MODULUS, 0, 1).note));
  // The conductivity is the reciprocal of the TMM 6's volume resistivity, 1 / 1.0e12. The
  // tolerance of 1e-18 is one part in a million of it.
  EXPECT_NEAR(1e-12, run().value(10578, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-18);
}

TEST(CircuitBoardsSubstratesP64_TMM6ToRO1200Bondply, ExpansionAndDensity) {
  for (const Tmm& t : TMMS) {
    expectConstantExpansion(run(), t.uid, 273, 413.16, {t.ax, t.ax, t.az});
    expectDensityFromExpansion(run(), t.uid, t.rho);
  }
  // The TMM 13i is not in TMMS, whose loop would ask it for flexural and specific heat values, so
  // its expansion and density are checked here.
  expectConstantExpansion(run(), 10581, 273, 413.16, {1.9e-5, 1.9e-5, 2.0e-5});
  expectDensityFromExpansion(run(), 10581, 3.0);
  // The part of the note the three directions share, the humidity and the method. Only the
  // direction in front of it changes.
  const char* rh = ", 50% relative humidity, IPC650(2.4.41)IPC650";
  expectConstantExpansion(run(), 10535, 218, 561, {2.9e-5, 2.9e-5, 2.9e-5},
                          {std::string("limited data, X-direction") + rh, std::string("limited data, Y-direction") + rh,
                           std::string("limited data, Z-direction") + rh});
  expectDensityFromExpansion(run(), 10535, 2.1);
}

// The bondply's resistivity under the humidity condition, its
// conductivity along Z; its curves in ln f from 1 to 50 GHz: the
// permittivity about 3.0395, 2.9892 and 2.9700 at 1, 10 and 50 GHz, the
// dissipation factor about 0.000798, 0.000884 and 0.001375.
TEST(CircuitBoardsSubstratesP64_TMM6ToRO1200Bondply, BondplyValuesAndDielectricCurves) {
  PolymerGradesTest::expectResistivityPairOf(run(), 10535, 8.9e11, 0);
  EXPECT_EQ("C-96/35/90", run().orientationLabel(10535, P::ELECTRICAL_RESISTIVITY, 0, 0));
  // The humidity condition labels an orientation for the volume resistivity but a phase for the
  // surface resistivity, so each needs its own kind of lookup.
  EXPECT_EQ("C-96/35/90", run().phaseLabel(10535, SR, 0));
  EXPECT_EQ("Z-direction", run().orientationLabel(10535, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ(2, expectDielectricCurves(run(), 10535, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X));
  const std::string note = "LL(0.0025 inch to 0.005 inch)LL thick, design value, " +
                           str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_MICROSTRIP_DIFFERENTIAL_PHASE_LENGTH);
  EXPECT_EQ(note, str(run().at(10535, DK, 0, 0).note));
  EXPECT_EQ(note, str(run().at(10535, DF, 0, 0).note));
  // Parallel arrays, matched by index. The frequencies go to value() in Hz, although the curves
  // are fitted in ln f.
  const double f[] = {1e9, 1e10, 5e10}, dk[] = {3.0395, 2.9892, 2.9700}, df[] = {0.000798, 0.000884, 0.001375};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(dk[i], run().value(10535, DK, 0, 0, f[i]), 2e-4) << f[i];
    EXPECT_NEAR(df[i], run().value(10535, DF, 0, 0, f[i]), 2e-6) << f[i];
  }
  EXPECT_EQ(1e9, run().at(10535, DF, 0, 0).getTemperature(0));
  // The upper limit stands at index 1, so a single zone covers the whole range from 1 to 50 GHz.
  EXPECT_EQ(5e10, run().at(10535, DF, 0, 0).getTemperature(1));
}
