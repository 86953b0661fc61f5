// The TC350 Plus and TC600 laminates and, after a separator, the TMM 3
// and TMM 4 laminates of zDefineCircuitBoardsSubstratesP66: the records,
// the sources, the resistivities, the strengths converted from ksi and
// Msi, the thermal values by direction, the expansion and density, and
// the TC600's permittivity and dissipation factor against frequency.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP64_Support.h"

namespace {

using namespace cb64;

// Checks the five records that class 66 of the board substrate family appends against values
// written out here. The tests and the diffusivity helper read the data through run(), so they
// share one loaded copy and need no order among themselves. A lookup names the unique ID,
// property, phase and orientation, with -1 for phase level, and value() adds the temperature or
// frequency to evaluate at. What an index stands for depends on the property: a direction, a
// humidity condition or a test temperature.
constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int DF = DefinePropNames::DISSIPATION_FACTOR;

// The count of 5 includes the separator, so it must change together with the rows of the first
// test when a record is added.
const Run& run() { return classRun(66, 5); }

// Builds the material note in its fixed order: head, process permittivity, design permittivity,
// dissipation factor, temperature coefficient. `t1` does double duty: besides opening the
// coefficient's temperature range, the value 50 selects "10 GHz" for the design permittivity, and
// any other start, such as the TMMs' -55, selects "8 GHz to 40 GHz".
std::string notedDielectric(const std::string& head, const char* process, const char* design, const char* df, int t1,
                            int t2, const char* tcer) {
  return head + str(UserLabels::DC_single_value("10 GHz", process)) + ", " +
         str(UserLabels::DC_single_value(t1 == 50 ? "10 GHz" : "8 GHz to 40 GHz", design)) + ", " +
         str(UserLabels::DF_single_value("10 GHz", df)) + ", " + str(UserLabels::DC_TCEr(t1, t2, tcer));
}

/// The diffusivity along `o` of `uid` is its conductivity along `o` over
/// the density at 293 K and the specific heat in J/(g-K), to five digits.
void expectDiffusivity(long uid, int o, const char* dir) {
  SCOPED_TRACE(testing::Message() << uid << " " << dir);
  const double k = run().value(uid, P::THERMAL_CONDUCTIVITY, 0, o, 293.15);
  // The stored specific heat is in calories, so dividing by JOULES_TO_CALS brings it back to
  // joules before it meets the conductivity.
  const double cpJ = run().value(uid, P::SPECIFIC_HEAT, 0, -1, 293.15) / ConstantsForSinglePointData::JOULES_TO_CALS;
  // The density is read at 293 and the rest at 293.15. With the TC600's expansions, which sum to
  // 5.3e-5 per K, the 0.15 K shifts the volume by about 8e-6, well inside the 1e-4 tolerance.
  const double rho = DataTest::curveValue(run().at(uid, P::DENSITY, 0), 293);
  const double d = run().value(uid, P::THERMAL_DIFFUSIVITY, 0, o, 293.15);
  EXPECT_NEAR(k / (rho * cpJ), d, 1e-4 * d);
  EXPECT_EQ(std::string(dir) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(run().at(uid, P::THERMAL_DIFFUSIVITY, 0, o).note));
  EXPECT_EQ(dir, run().orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, o));
  EXPECT_EQ("", str(run().at(uid, P::SPECIFIC_HEAT, 0).note));
}

}  // namespace

TEST(CircuitBoardsSubstratesP64_TC350PlusToTMM4, AppendsFourLaminatesAndASeparator) {
  const std::string ul = str(UserLabels::getULFlammability("V-0"));
  const std::string n350 = notedDielectric(ul + ", breakdown strength = DS(650 V/mil)DS, ", "3.50 (process)",
                                           "3.62 (design)", "0.0017", 50, 150, "-42");
  // The TC600's note stops at the breakdown strength because its permittivity and dissipation
  // factor are stored as curves, whose own notes carry the coefficient.
  const std::string n600 = ul + ", breakdown strength = DS(850 V/mil)DS";
  const std::string nTmm3 = notedDielectric("breakdown strength (Z-direction) = DS(441 V/mil)DS, ", "3.27 (process)",
                                            "3.45 (design)", "0.0020 (process)", -55, 125, "37");
  const std::string nTmm4 = notedDielectric("breakdown strength (Z-direction) = DS(371 V/mil)DS, ", "4.50 (process)",
                                            "4.70 (design)", "0.0020 (process)", -55, 125, "15");
  const char* tc = "ceramic-filled PTFE, woven fiberglass laminate";
  const char* tmm = "ceramic, hydrocarbon, thermoset composite";
  // The last two numbers of a row add up to the data sets counted in the next test: 10 + 12 = 22
  // for the TC350 Plus, 12 + 18 = 30 for the TC600. The separator keeps its place in the append
  // order.
  const Record rows[] = {
      {10544, "TC350 Plus laminate", tc, 0, n350.c_str(), 10, 12},
      {10545, "TC600 laminate", tc, 0, n600.c_str(), 12, 18},
      {-1, "", "", 0, "", 0, 0},
      {10576, "TMM 3 laminate", tmm, 0, nTmm3.c_str(), 10, 10},
      {10577, "TMM 4 laminate", tmm, 0, nTmm4.c_str(), 10, 10},
  };
  expectRecords(run(), rows);
  // These three give their permittivity in the note alone, so no set may exist for it. The TC600
  // is left out because it does have one at orientation 0.
  for (long uid : {10544L, 10576L, 10577L}) EXPECT_EQ(nullptr, run().orientation(uid, DK, 0, 0)) << uid;
}

TEST(CircuitBoardsSubstratesP64_TC350PlusToTMM4, EverySetCitesTheRogersSheet) {
  // Comparing the returned count catches a set that was dropped or added, which a check of the
  // citations alone would let pass.
  EXPECT_EQ(22, expectRogersSources(run(), 10544));
  EXPECT_EQ(30, expectRogersSources(run(), 10545));
  EXPECT_EQ(20, expectRogersSources(run(), 10576));
  EXPECT_EQ(20, expectRogersSources(run(), 10577));
}

// TC laminates under their humidity conditions by orientation; TMM at
// phase level.  The surface resistivity of the TMM 3 is a minimum value.
TEST(CircuitBoardsSubstratesP64_TC350PlusToTMM4, Resistivities) {
  PolymerGradesTest::expectResistivityPairOf(run(), 10544, 9.4e15, 0);
  PolymerGradesTest::expectResistivityPairOf(run(), 10545, 1.6e13, 0);
  // For the TC600 the last argument picks a humidity condition and not a direction: index 1 is the
  // one labelled "E24/125" below. The surface resistivity keeps the same condition as a phase,
  // hence its lookups with phase 1 and orientation -1.
  PolymerGradesTest::expectResistivityPairOf(run(), 10545, 2.4e12, 1);
  PolymerGradesTest::expectResistivityPairOf(run(), 10576, 3.0e13, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), 10577, 6.0e12, -1);
  EXPECT_EQ("E24/125", run().orientationLabel(10545, P::ELECTRICAL_RESISTIVITY, 0, 1));
  EXPECT_EQ("E24/125", run().phaseLabel(10545, SR, 1));
  EXPECT_DOUBLE_EQ(9.0e14, run().value(10545, SR, 1, -1, 293.15));
  EXPECT_EQ("C-96/35/90", str(run().at(10544, SR, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, "ASTM(D257)ASTM")),
            str(run().at(10576, SR, 0).note));
  // rfind with position 0 can match only at the start, so this asks that the note begin with these
  // words, whatever the helper above returns.
  EXPECT_EQ(0u, str(run().at(10576, SR, 0).note).rfind("minimum value, ", 0));
  EXPECT_EQ("IPC650(2.5.17.1)IPC650", str(run().at(10577, SR, 0).note));
}

// The TMM strengths and moduli are the sheets' ksi and Msi, the same
// double along X and Y.
TEST(CircuitBoardsSubstratesP64_TC350PlusToTMM4, TmmValuesConvertedFromKsiAndMsi) {
  struct Tmm {
    long uid;
    double ksi, msi;
  };
  for (const Tmm& t : {Tmm{10576, 16.53, 1.72}, Tmm{10577, 15.91, 1.76}}) {
    SCOPED_TRACE(t.uid);
    for (int o : {0, 1}) {
      const double s = run().value(t.uid, P::FLEXURAL_STRENGTH, 0, o, 293.15);
      const double e = run().value(t.uid, P::FLEXURAL_MODULUS, 0, o, 293.15);
      EXPECT_NEAR(t.ksi * ConstantsForSinglePointData::KSI_TO_MPA, s, 1e-6 * s);  // stored to seven digits
      EXPECT_NEAR(t.msi * ConstantsForSinglePointData::MSI_TO_GPA, e, 1e-6 * e);
    }
    // Comparing the equation texts is stricter than the tolerances above: X and Y must be stored
    // with identical digits.
    EXPECT_EQ(str(run().at(t.uid, P::FLEXURAL_STRENGTH, 0, 0).getEquation(0)),
              str(run().at(t.uid, P::FLEXURAL_STRENGTH, 0, 1).getEquation(0)));
    EXPECT_EQ("Y-direction, condition A, ASTM(D790)ASTM", str(run().at(t.uid, P::FLEXURAL_MODULUS, 0, 1).note));
  }
  // A literal result, independent of the conversion constant: 16.53 ksi x 6.895 = 113.97435 MPa.
  EXPECT_NEAR(113.97435, run().value(10576, P::FLEXURAL_STRENGTH, 0, 1, 293.15), 1e-4);
  // The TC600's modulus stands at phase level, noted for the machine direction.
  EXPECT_DOUBLE_EQ(1.93, run().value(10545, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run().orientation(10545, P::ELASTIC_MODULUS, 0, 0));
}

TEST(CircuitBoardsSubstratesP64_TC350PlusToTMM4, ThermalValuesByDirection) {
  // Orientation 0 is not a fixed axis. Where only the through-thickness value is given it is Z,
  // while the TC600 has X, Y and Z at 0, 1 and 2, so the expected label is passed with the index.
  expectDiffusivity(10544, 0, "Z-direction");
  expectDiffusivity(10545, 0, "X-direction");
  expectDiffusivity(10545, 1, "Y-direction");
  expectDiffusivity(10545, 2, "Z-direction");
  expectDiffusivity(10576, 0, "Z-direction");
  expectDiffusivity(10577, 0, "Z-direction");
  EXPECT_DOUBLE_EQ(0.011, run().value(10545, P::THERMAL_CONDUCTIVITY, 0, 2, 293.15));
  // The conductivity must stand under its direction only, so a lookup at phase level has to come
  // back null.
  EXPECT_EQ(nullptr, run().find(10544, P::THERMAL_CONDUCTIVITY, 0, -1));
}

TEST(CircuitBoardsSubstratesP64_TC350PlusToTMM4, ExpansionAndDensity) {
  // The limits are in kelvin, 218 to 561 being about -55 to 288 °C, and the three coefficients per
  // kelvin run in the order X, Y, Z.
  expectConstantExpansion(run(), 10544, 218, 561, {1.0e-5, 9.0e-6, 3.8e-5});
  expectDensityFromExpansion(run(), 10544, 2.22);
  const std::string extrap = str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C);
  // The TC600 needs its own notes: its range starts at 293 K, reached by extrapolation, and Z
  // cites a different method from X and Y.
  expectConstantExpansion(run(), 10545, 293, 423.16, {9e-6, 9e-6, 3.5e-5},
                          {"limited data, X-direction, " + extrap + ", IPC650(2.4.41)IPC650",
                           "limited data, Y-direction, " + extrap + ", IPC650(2.4.41)IPC650",
                           "limited data, Z-direction, " + extrap + ", IPC650(2.4.24)IPC650"});
  expectDensityFromExpansion(run(), 10545, 2.9);
  expectConstantExpansion(run(), 10576, 273, 413.16, {1.5e-5, 1.5e-5, 2.3e-5});
  expectDensityFromExpansion(run(), 10576, 1.78);
  expectConstantExpansion(run(), 10577, 273, 413.16, {1.6e-5, 1.6e-5, 2.1e-5});
  expectDensityFromExpansion(run(), 10577, 2.07);
}

// The permittivity in ln f, its zones agreeing at 4.8 GHz, about 6.152 at
// 10 GHz; the dissipation factor constant to 8.8756 GHz, linear above,
// both zones 1.751799e-3 there.
TEST(CircuitBoardsSubstratesP64_TC350PlusToTMM4, TC600DielectricCurves) {
  const BlockOfData &dk = run().at(10545, DK, 0, 0), &df = run().at(10545, DF, 0, 0);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, dk.getEquationType());
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, df.getEquationType());
  for (const BlockOfData* d : {&dk, &df}) {
    // 296.15 K is the 23 °C that the orientation label names at the end of this test.
    EXPECT_DOUBLE_EQ(296.15, d->getRefTemperatureK());
    // For these curves getTemperature returns frequencies in Hz. Two zones have three limits, so
    // index 2 is the upper end, and the join at index 1 is tested through the equations below.
    EXPECT_EQ(1.6e9, d->getTemperature(0));
    EXPECT_EQ(2.5e10, d->getTemperature(2));
  }
  // polynomialValue evaluates the bare polynomial, so a fit in ln x must be handed the logarithm,
  // here about 22.29. The dissipation factor, a plain polynomial, takes the frequency itself.
  const double lnx = std::log(4.8e9);
  EXPECT_NEAR(DataTest::polynomialValue(dk.getEquation(0), lnx), DataTest::polynomialValue(dk.getEquation(1), lnx), 1e-6);
  EXPECT_NEAR(6.152, run().value(10545, DK, 0, 0, 1e10), 2e-3);
  EXPECT_NEAR(1.751799e-3, DataTest::polynomialValue(df.getEquation(0), 8.8756e9), 1e-9);
  EXPECT_NEAR(1.751799e-3, DataTest::polynomialValue(df.getEquation(1), 8.8756e9), 1e-9);
  // The two notes share their wording, and the permittivity's alone goes on to the temperature
  // coefficient.
  EXPECT_EQ(str(df.note) + ", at 10 GHz: " + str(UserLabels::DC_TCEr(-40, 150, "-75")), str(dk.note));
  EXPECT_EQ("Resonant cavity method", run().phaseLabel(10545, DK, 0));
  EXPECT_EQ("tested at $$23C$$", run().orientationLabel(10545, DF, 0, 0));
}
