// The IsoClad 917 and 933, Kappa 438 and MAGTREX 555 laminates of
// zDefineCircuitBoardsSubstratesP54: the records in their three groups
// with their notes, sources and versions, the room-temperature values
// converted from the sheets' units, the resistivity pairs, the expansion
// by direction with the density along it and the dielectric curves
// against frequency.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP54_Support.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForMeasuredAccording.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace cb54;

constexpr long ISO917 = 10527, ISO933 = 10522, KAPPA = 10523, MAGTREX = 10532;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const Run& run() { return classRun(54, 7); }

// The IsoClad 933 is appended after the 917 though its unique ID is lower;
// no separator stands between the two IsoClad laminates.
// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",                0, 0, 0, 0,  0},
    {ISO917,  "IsoClad 917 laminate", 0, 0, 0, 13, 5},
    {ISO933,  "IsoClad 933 laminate", 0, 0, 0, 10, 5},
    {-1,      "-----",                0, 0, 0, 0,  0},
    {KAPPA,   "Kappa 438 laminate",   0, 0, 0, 11, 12},
    {-1,      "-----",                0, 0, 0, 0,  0},
    {MAGTREX, "MAGTREX 555 laminate", 0, 0, 0, 11, 15},
};
// clang-format on

TEST(CircuitBoardsSubstratesP54_IsoCladKappaMagtrex, AppendsFourLaminatesInThreeGroups) {
  expectRecords(run(), RECORDS);
  const auto composition = [](long uid) { return str(run().byId(uid).getComposition()); };
  EXPECT_EQ(composition(ISO917), composition(ISO933));
  EXPECT_NE(std::string::npos, composition(ISO917).find("PTFE"));
  EXPECT_NE(std::string::npos, composition(KAPPA).find("hydrocarbon"));
  EXPECT_NE(std::string::npos, composition(MAGTREX).find("thermoplastic"));
}

// The IsoClad 933's note carries its 10 GHz values, which no dielectric
// set of its own gives; the MAGTREX 555's opens with its Curie point.
TEST(CircuitBoardsSubstratesP54_IsoCladKappaMagtrex, MaterialNotes) {
  const auto note = [](long uid) { return str(run().byId(uid).getMaterialNote()); };
  const std::string v0 = str(UserLabels::getULFlammability("V-0"));
  EXPECT_EQ(v0, note(ISO917));
  EXPECT_EQ(v0 + ", " + str(UserLabels::DC_DF_single_value("10 GHz", "2.33", "0.0016")) + ", " +
                str(UserLabels::DC_TCEr(-10, 140, "-132")),
            note(ISO933));
  EXPECT_EQ(0u, note(KAPPA).find(v0 + ", breakdown strength = "));
  EXPECT_EQ(0u, note(MAGTREX).find(str(ConstantsForDiscontinuities::CURIE) + " point near "));
  for (int p : {DK, DF}) EXPECT_EQ(nullptr, run().find(ISO933, p, 0, 0)) << p;
}

TEST(CircuitBoardsSubstratesP54_IsoCladKappaMagtrex, SourcesAndVersions) {
  const double surface[] = {0, 1e15, 1e14, 0, 6.2e13, 0, 1.74e14};
  for (int i = 0; i < 7; ++i) {
    const Record& r = RECORDS[i];
    if (r.uid == -1) continue;
    EXPECT_EQ(r.curves + r.singles, expectRogersSets(run(), r.uid, surface[i]));
  }
}

// The sheets' ksi, Msi and J/(g-K) values are stored in MPa, GPa and
// cal/(g-K), multiplied out at load.
struct Converted {
  long uid;
  int property, orientation;
  double sheet, factor;
};

TEST(CircuitBoardsSubstratesP54_IsoCladKappaMagtrex, ValuesConvertedFromTheSheetsUnits) {
  const double ksiGpa = ConstantsForSinglePointData::KSI_TO_GPA, ksiMpa = ConstantsForSinglePointData::KSI_TO_MPA,
               msiGpa = 6.895, jToCal = ConstantsForSinglePointData::JOULES_TO_CALS;
  const Converted rows[] = {
      {ISO917, P::FLEXURAL_MODULUS, -1, 213, ksiGpa},      {ISO933, P::FLEXURAL_MODULUS, -1, 239, ksiGpa},
      {KAPPA, P::FLEXURAL_STRENGTH, 0, 25, ksiMpa},        {KAPPA, P::FLEXURAL_STRENGTH, 1, 19, ksiMpa},
      {KAPPA, P::ULTIMATE_TENSILE_STRENGTH, 0, 16, ksiMpa}, {KAPPA, P::ULTIMATE_TENSILE_STRENGTH, 1, 12, ksiMpa},
      {KAPPA, P::ELASTIC_MODULUS, 0, 2.264, msiGpa},       {KAPPA, P::ELASTIC_MODULUS, 1, 2.098, msiGpa},
      {KAPPA, P::FLEXURAL_MODULUS, 0, 2.337, msiGpa},      {KAPPA, P::FLEXURAL_MODULUS, 1, 2.123, msiGpa},
      {MAGTREX, P::SPECIFIC_HEAT, -1, 0.763, jToCal},
  };
  for (const Converted& c : rows) {
    SCOPED_TRACE(testing::Message() << c.uid << ": " << c.property << "|" << c.orientation);
    EXPECT_TRUE(run().at(c.uid, c.property, 0, c.orientation).isSinglePointData());
    // The stored text keeps the product to seven digits.
    EXPECT_NEAR(c.sheet * c.factor, run().value(c.uid, c.property, 0, c.orientation, 293.15), 1e-6 * c.sheet * c.factor);
  }
  // Machine direction at orientation 0, cross-machine direction at 1.
  for (long uid : {KAPPA, MAGTREX})
    for (int p : {P::FLEXURAL_STRENGTH, P::ULTIMATE_TENSILE_STRENGTH, P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS}) {
      EXPECT_EQ("machine direction", run().orientationLabel(uid, p, 0, 0)) << uid << " " << p;
      EXPECT_EQ("cross-machine direction", run().orientationLabel(uid, p, 0, 1)) << uid << " " << p;
      EXPECT_EQ(0u, str(run().at(uid, p, 0, 1).note).find("cross-machine direction, ")) << uid << " " << p;
    }
}

// Only the Kappa 438's conductivity is a Z-direction value.
TEST(CircuitBoardsSubstratesP54_IsoCladKappaMagtrex, ThermalValues) {
  const int K = P::THERMAL_CONDUCTIVITY;
  for (long uid : {ISO917, ISO933, MAGTREX}) EXPECT_NE(nullptr, run().find(uid, K, 0)) << uid;
  EXPECT_EQ(nullptr, run().find(KAPPA, K, 0));
  EXPECT_EQ("Z-direction", run().orientationLabel(KAPPA, K, 0, 0));
  // The MAGTREX 555's diffusivity from its conductivity, specific heat
  // and density at room temperature.
  const double k = run().value(MAGTREX, K, 0, -1, 293.15), cp = run().value(MAGTREX, P::SPECIFIC_HEAT, 0, -1, 293.15),
               rho = run().value(MAGTREX, P::DENSITY, 0, -1, 296.15);
  EXPECT_NEAR(k / (rho * cp * 4.184), run().value(MAGTREX, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 0.01 * 1.78e-3);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(run().at(MAGTREX, P::THERMAL_DIFFUSIVITY, 0).note));
}

TEST(CircuitBoardsSubstratesP54_IsoCladKappaMagtrex, ResistivityPairs) {
  const std::pair<long, double> rows[] = {{ISO917, 1.5e14}, {ISO933, 3.5e12}, {KAPPA, 2.9e13}, {MAGTREX, 61500}};
  for (const auto& r : rows) {
    PolymerGradesTest::expectResistivityPairOf(run(), r.first, r.second, 0);
    EXPECT_EQ(r.first == ISO917 || r.first == ISO933 ? "C-96/35/90" : "condition A",
              run().orientationLabel(r.first, P::ELECTRICAL_RESISTIVITY, 0, 0));
  }
}

// The IsoClad curves end at 100 C written 373.16 K.
TEST(CircuitBoardsSubstratesP54_IsoCladKappaMagtrex, ExpansionAndDensity) {
  expectExpansion(run(), ISO917, 273, 373.16, "IPC650(2.4.24)IPC650", {4.6e-5, 4.7e-5, 2.36e-4});
  expectExpansion(run(), ISO933, 273, 373.16, "IPC650(2.4.24)IPC650", {3.1e-5, 3.5e-5, 2.03e-4});
  expectExpansion(run(), KAPPA, 218, 591, "IPC650(2.4.41)IPC650", {1.3e-5, 1.6e-5, 4.2e-5});
  expectExpansion(run(), MAGTREX, 218, 561, "IPC650(2.4.41)IPC650", {2.2e-5, 2.5e-5, 2.5e-5});
  // The MAGTREX 555's Y and Z directions share their texts.
  for (int p : {P::DL_L, P::MTE, P::CTE})
    EXPECT_EQ(str(run().at(MAGTREX, p, 0, 1).getEquation(0)), str(run().at(MAGTREX, p, 0, 2).getEquation(0))) << p;
}

TEST(CircuitBoardsSubstratesP54_IsoCladKappaMagtrex, DielectricCurves) {
  const int POLY = 0, LN_X = 7;
  // The IsoClad 917's two grades, each phase labelled by its 10 GHz value
  // and noted after it; one dissipation factor for both.
  const char* grades[] = {"2.17", "2.20"};
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& d = expectDielectric(run(), ISO917, DK, q, POLY, 2.3e9, 2.65e10);
    const std::string label = str(UserLabels::DC_single_value("10 GHz", grades[q]));
    EXPECT_EQ(label, run().phaseLabel(ISO917, DK, q));
    EXPECT_EQ(0u, str(d.note).find(label + ", ")) << str(d.note);
    EXPECT_EQ(1e10, d.getTemperature(1));
    EXPECT_NEAR(std::stod(grades[q]), run().value(ISO917, DK, q, 0, 1e10), 1e-3);
  }
  expectDielectric(run(), ISO917, DF, 0, POLY, 2.3e9, 2.65e10);
  EXPECT_EQ(nullptr, run().find(ISO917, DF, 1, 0));
  const BlockOfData& kappa = expectDielectric(run(), KAPPA, DK, 0, LN_X, 1e8, 1e10);
  EXPECT_NE(std::string::npos,
            str(kappa.note).find(str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_MICROSTRIP_DIFFERENTIAL_PHASE_LENGTH)));
  expectDielectric(run(), MAGTREX, DK, 0, LN_X, 1.1e8, 5e9);
  EXPECT_EQ("X/Y direction", run().phaseLabel(MAGTREX, DK, 0));
  for (long uid : {KAPPA, MAGTREX}) EXPECT_EQ(nullptr, run().find(uid, DF, 0, 0)) << uid;
}

}  // namespace
