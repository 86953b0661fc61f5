// The RT/duroid 6202PR laminate, the SpeedWave 300P prepreg and the TC350
// laminate of zDefineCircuitBoardsSubstratesP65, each after a separator:
// the records, the sources, the resistivities, the expansion (SpeedWave
// split at Tg), the density and thermal values, and the permittivity and
// dissipation factor against frequency.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP64_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace cb64;

constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int DF = DefinePropNames::DISSIPATION_FACTOR;

const Run& run() { return classRun(65, 5); }

}  // namespace

// The 0.02 inch permittivity of the 6202PR is the sheet's 2.90 (its 2.09
// transposed, below PTFE's own).
TEST(CircuitBoardsSubstratesP64_RTDuroid6202PRToTC350, AppendsThreeMaterialsBetweenSeparators) {
  const std::string ul = str(UserLabels::getULFlammability("V-0"));
  const std::string n6202 = ul + ", LL(0.005 inch)LL thick: " + str(UserLabels::DC_single_value("10 GHz", "2.90")) +
                            ", LL(0.01 inch)LL thick: " + str(UserLabels::DC_single_value("10 GHz", "2.98")) +
                            ", LL(0.02 inch)LL thick: " + str(UserLabels::DC_single_value("10 GHz", "2.90")) + ", " +
                            str(UserLabels::DF_single_value("10 GHz", "0.0020")) + ", " +
                            str(UserLabels::DC_TCEr(0, 100, "13"));
  const std::string nSpeed = ul + ", breakdown strength (Z-direction) = DS(1016 V/mil)DS";
  const std::string nTC350 = ul + ", breakdown strength = DS(780 V/mil)DS";
  const Record rows[] = {
      {10575, "RT/duroid 6202PR", "woven glass reinforced PTFE", 0, n6202.c_str(), 10, 13},
      {-1, "", "", 0, "", 0, 0},
      {10542, "SpeedWave 300P prepreg", "glass reinforced resin", 493.15, nSpeed.c_str(), 32, 2},
      {-1, "", "", 0, "", 0, 0},
      {10543, "TC350 laminate", "ceramic-filled PTFE, woven fiberglass laminate", 0, nTC350.c_str(), 12, 13},
  };
  expectRecords(run(), rows);
  EXPECT_EQ(2, run().separators());
}

TEST(CircuitBoardsSubstratesP64_RTDuroid6202PRToTC350, EverySetCitesTheRogersSheet) {
  EXPECT_EQ(23, expectRogersSources(run(), 10575));
  EXPECT_EQ(34, expectRogersSources(run(), 10542));
  EXPECT_EQ(25, expectRogersSources(run(), 10543));
}

// The 6202PR's resistivity stands along Z under condition A; the TC350's
// two conditions are orientations of the resistivity, phases of the
// surface resistivity.
TEST(CircuitBoardsSubstratesP64_RTDuroid6202PRToTC350, ResistivitiesAndTheirConditions) {
  PolymerGradesTest::expectResistivityPairOf(run(), 10575, 1e14, 0);
  EXPECT_EQ("condition A", run().phaseLabel(10575, P::ELECTRICAL_CONDUCTIVITY, 0));
  EXPECT_EQ("Z-direction", run().orientationLabel(10575, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_NEAR(1e-14, run().value(10575, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-20);
  PolymerGradesTest::expectResistivityPairOf(run(), 10543, 7.4e10, 0);
  PolymerGradesTest::expectResistivityPairOf(run(), 10543, 1.4e12, 1);
  EXPECT_EQ("E24/125", run().orientationLabel(10543, P::ELECTRICAL_CONDUCTIVITY, 0, 1));
  EXPECT_EQ("C-96/35/90", run().phaseLabel(10543, SR, 0));
  EXPECT_EQ("E24/125", run().phaseLabel(10543, SR, 1));
  EXPECT_DOUBLE_EQ(4.3e14, run().value(10543, SR, 1, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(10542, P::ELECTRICAL_RESISTIVITY, 0, 0));
}

TEST(CircuitBoardsSubstratesP64_RTDuroid6202PRToTC350, ExpansionDensityAndThermalValues) {
  expectConstantExpansion(run(), 10575, 218, 561, {1.5e-5, 1.5e-5, 3.0e-5});
  expectDensityFromExpansion(run(), 10575, 2.1);
  expectThermalValues(run(), 10575, 0.0068, 0.93, 2.1);
  const std::string extrap = str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C);
  expectConstantExpansion(run(), 10543, 293, 423.16, {7e-6, 7e-6, 2.3e-5},
                          {"limited data, X-direction, " + extrap + ", IPC650(2.4.41)IPC650",
                           "limited data, Y-direction, " + extrap + ", IPC650(2.4.41)IPC650",
                           "limited data, Z-direction, " + extrap + ", IPC650(2.4.24)IPC650"});
  // The TC350 sheet's quadratic parts from the density of its expansion by
  // up to 5.0e-4 g/cm3 (0.02 %) mid-range, 2.30005 at 293 K: the source's own.
  expectDensityFromExpansion(run(), 10543, 2.3, 6e-4);
  expectThermalValues(run(), 10543, 0.0072, 0.9, 2.3);
  EXPECT_DOUBLE_EQ(0.0048, run().value(10542, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15));
  EXPECT_EQ("Z-direction", run().orientationLabel(10542, P::THERMAL_CONDUCTIVITY, 0, 0));
}

// In the plane one coefficient to 483.16 K; through it 3.5e-5 1/K to Tg
// (493 K) and 2.4e-4 above, dL/L continuous there, the mean coefficient
// above it dL/L / (T - 293 K) within 0.1 %, and no coefficient set.
TEST(CircuitBoardsSubstratesP64_RTDuroid6202PRToTC350, SpeedWaveExpansionSplitsAtTg) {
  expectConstantExpansion(run(), 10542, 293, 483.16, {1.5e-5, 1.5e-5},
                          {"limited data, X-direction", "limited data, Y-direction"});
  const BlockOfData &dll = run().at(10542, P::DL_L, 0, 2), &mte = run().at(10542, P::MTE, 0, 2);
  EXPECT_EQ(nullptr, run().find(10542, P::CTE, 0, 2));
  const std::string warning = str(ConstantsForPlasticsData::TG_WARNING);
  EXPECT_EQ("limited data, Z-direction, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()) + ", " + warning,
            str(dll.note));
  EXPECT_EQ("limited data, Z-direction, " + warning, str(mte.note));
  for (const BlockOfData* d : {&dll, &mte}) {
    ASSERT_EQ(2, d->getNumOfEqu());
    EXPECT_EQ(293, d->getTemperature(0));
    EXPECT_EQ(493, d->getTemperature(1));
    EXPECT_EQ(523.16, d->getTemperature(2));
    EXPECT_EQ(293, d->getRefTemperatureK());
  }
  EXPECT_NEAR(DataTest::polynomialValue(dll.getEquation(0), 493), DataTest::polynomialValue(dll.getEquation(1), 493), 1e-9);
  EXPECT_NEAR(3.5e-5 * 100, DataTest::curveValue(dll, 393), 1e-9);
  EXPECT_NEAR(3.5e-5 * 200 + 2.4e-4 * 20, DataTest::curveValue(dll, 513), 1e-9);
  for (double t : {493.0, 500.0, 510.0, 523.16}) {
    const double mean = DataTest::curveValue(dll, t) / (t - 293);
    EXPECT_NEAR(mean, DataTest::curveValue(mte, t), 1e-3 * mean) << t;
  }
}

// The glass styles' permittivity and dissipation factor, design values
// from 1 to 20 GHz (the dissipation factor in two segments split at
// 5 GHz), and their average at phase level alone.
TEST(CircuitBoardsSubstratesP64_RTDuroid6202PRToTC350, SpeedWaveDielectricCurves) {
  EXPECT_EQ(24, expectDielectricCurves(run(), 10542, EquationTypeEnums::POLYNOMINAL));
  DataTest::forEachDataSet(run().byId(10542), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != DK && p != DF) return;
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ(q == 6, o == -1);
    EXPECT_EQ(1e9, d.getTemperature(0));
    EXPECT_EQ(2e10, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(p == DK ? 1 : 2, d.getNumOfEqu());
    if (p == DF) {
      EXPECT_EQ(5e9, d.getTemperature(1));
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), 5e9), DataTest::polynomialValue(d.getEquation(1), 5e9),
                  2e-5);
    }
    const std::string note = str(d.note);
    EXPECT_EQ(0u, note.rfind(run().phaseLabel(10542, p, q) + ", ", 0));
    EXPECT_EQ(", design value", note.substr(note.size() - 14));
  });
  EXPECT_EQ("average of all samples", run().phaseLabel(10542, DK, 6));
  EXPECT_EQ(nullptr, run().orientation(10542, DK, 6, 0));
  EXPECT_NE(str(run().at(10542, DK, 6).note), str(run().at(10542, DF, 6).note));
  // The average lies within the samples' range at 1, 10 and 20 GHz.
  for (double f : {1e9, 1e10, 2e10}) {
    const double avg = run().value(10542, DK, 6, -1, f);
    EXPECT_GT(avg, run().value(10542, DK, 0, 0, f));
    EXPECT_LT(avg, run().value(10542, DK, 5, 0, f));
  }
}

// The TC350's curves are polynomials in ln f: the permittivity about
// 3.510 at 2 GHz and 3.505 at 10 GHz, the dissipation factor continuous
// at 9.17 GHz (about 0.00164) and 17.2 GHz (about 0.00190).
TEST(CircuitBoardsSubstratesP64_RTDuroid6202PRToTC350, TC350CurvesInLnF) {
  EXPECT_EQ(2, expectDielectricCurves(run(), 10543, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X));
  EXPECT_NEAR(3.510, run().value(10543, DK, 0, 0, 2e9), 2e-3);
  EXPECT_NEAR(3.505, run().value(10543, DK, 0, 0, 1e10), 2e-3);
  EXPECT_EQ("Resonant cavity method", run().phaseLabel(10543, DK, 0));
  EXPECT_EQ(str(run().at(10543, DF, 0, 0).note) + ", " + str(UserLabels::DC_TCEr(-40, 150, "-9")),
            str(run().at(10543, DK, 0, 0).note));
  const BlockOfData& df = run().at(10543, DF, 0, 0);
  ASSERT_EQ(3, df.getNumOfEqu());
  for (int k : {1, 2}) {
    const double x = std::log(df.getTemperature(k));
    EXPECT_NEAR(DataTest::polynomialValue(df.getEquation(k - 1), x), DataTest::polynomialValue(df.getEquation(k), x),
                2e-5)
        << k;
  }
  EXPECT_NEAR(0.00164, run().value(10543, DF, 0, 0, 9.17e9), 3e-5);
  EXPECT_NEAR(0.00190, run().value(10543, DF, 0, 0, 1.72e10), 3e-5);
}
