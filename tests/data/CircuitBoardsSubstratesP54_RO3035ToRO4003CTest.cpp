// The RO3035, RO3203, RO3206, RO3210 and RO4003C laminates of
// zDefineCircuitBoardsSubstratesP56: the records, the first four going on
// with the RO3000 group and the RO4003C behind a separator, their notes,
// sources and versions, the room-temperature values (moduli in ksi and
// specific heats converted at load, the diffusivities they give), the
// resistivity pairs, the expansion with the density along it and the
// permittivity curves of the RO3035 and RO4003C.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP54_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForMeasuredAccording.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace cb54;

constexpr long RO3035 = 10531, RO3203 = 12268, RO3206 = 12269, RO3210 = 10555, RO4003C = 10536;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, K = P::THERMAL_CONDUCTIVITY,
              CP = P::SPECIFIC_HEAT, DIF = P::THERMAL_DIFFUSIVITY, E = P::ELASTIC_MODULUS;

const Run& run() { return classRun(56, 6); }

// The class opens with a material: its first four join the group of the
// class before.
// clang-format off
const Record RECORDS[] = {
    {RO3035,  "RO3035 laminate",  0, 0, 0, 12, 6},
    {RO3203,  "RO3203 laminate",  0, 0, 0, 10, 8},
    {RO3206,  "RO3206 laminate",  0, 0, 0, 10, 8},
    {RO3210,  "RO3210 laminate",  0, 0, 0, 10, 8},
    {-1,      "-----",            0, 0, 0, 0,  0},
    {RO4003C, "RO4003C laminate", 0, 0, 0, 11, 9},
};
// clang-format on

TEST(CircuitBoardsSubstratesP54_RO3035ToRO4003C, AppendsFiveLaminates) {
  expectRecords(run(), RECORDS);
  for (long uid : {RO3203, RO3206, RO3210})
    EXPECT_EQ("ceramic-filled, woven glass reinforced laminate", str(run().byId(uid).getComposition())) << uid;
}

// The woven-glass grades' notes carry their process and design
// permittivity, loss and thermal coefficient, which no set of theirs
// gives.
TEST(CircuitBoardsSubstratesP54_RO3035ToRO4003C, MaterialNotes) {
  const auto note = [](long uid) { return str(run().byId(uid).getMaterialNote()); };
  const std::string v0 = str(UserLabels::getULFlammability("V-0"));
  EXPECT_EQ(v0, note(RO3035));
  const char* design[][2] = {{"3.02 (process)", "3.02 (design)"}, {"6.15 (process)", "6.6 (design)"},
                             {"10.2 (process)", "10.8 (design)"}};
  const long woven[] = {RO3203, RO3206, RO3210};
  for (int i = 0; i < 3; ++i) {
    const std::string head = v0 + ", " + str(UserLabels::DC_single_value("10 GHz", design[i][0])) + ", " +
                             str(UserLabels::DC_single_value("8 GHz to 40 GHz", design[i][1])) + ", ";
    EXPECT_EQ(0u, note(woven[i]).find(head)) << note(woven[i]);
    EXPECT_NE(std::string::npos, note(woven[i]).find(", thermal coefficient of Er from $$0C$$ to $$100C$$ = "));
    EXPECT_EQ(nullptr, run().find(woven[i], DK, 0, 0)) << woven[i];
  }
  EXPECT_EQ(0u, note(RO4003C).find("breakdown strength"));
}

TEST(CircuitBoardsSubstratesP54_RO3035ToRO4003C, SourcesAndVersions) {
  const double surface[] = {1e13, 1e13, 1e9, 1e9, 0, 4.2e15};
  for (int i = 0; i < 6; ++i)
    if (RECORDS[i].uid != -1) {
      EXPECT_EQ(RECORDS[i].curves + RECORDS[i].singles, expectRogersSets(run(), RECORDS[i].uid, surface[i]));
    }
}

// The woven-glass grades' moduli along the machine and across it, from
// ksi; the RO3035's and RO4003C's by X and Y, the RO4003C's tensile
// strengths after its moduli.
TEST(CircuitBoardsSubstratesP54_RO3035ToRO4003C, MechanicalValues) {
  const double ksi = ConstantsForSinglePointData::KSI_TO_GPA;
  struct Row {
    long uid;
    double e0, e1;
    const char* label0;
  };
  const Row rows[] = {{RO3035, 1.025, 1.006, "X-direction"},
                      {RO3203, 409 * ksi, 351 * ksi, "machine direction"},
                      {RO3206, 462 * ksi, 462 * ksi, "machine direction"},
                      {RO3210, 579 * ksi, 517 * ksi, "machine direction"},
                      {RO4003C, 19.65, 19.45, "X-direction"}};
  for (const Row& r : rows) {
    expectSingleValue(run(), r.uid, E, 0, r.e0);
    expectSingleValue(run(), r.uid, E, 1, r.e1);
    EXPECT_EQ("ASTM D638", run().phaseLabel(r.uid, E, 0));
    EXPECT_EQ(r.label0, run().orientationLabel(r.uid, E, 0, 0));
    EXPECT_EQ(std::string(r.label0) + ", ASTM(D638)ASTM", str(run().at(r.uid, E, 0, 0).note));
  }
  EXPECT_EQ(str(run().at(RO3206, E, 0, 0).getEquation(0)), str(run().at(RO3206, E, 0, 1).getEquation(0)));
  expectSingleValue(run(), RO4003C, P::ULTIMATE_TENSILE_STRENGTH, 0, 139);
  expectSingleValue(run(), RO4003C, P::ULTIMATE_TENSILE_STRENGTH, 1, 100);
  expectSingleValue(run(), RO4003C, P::FLEXURAL_STRENGTH, -1, 276);
  EXPECT_EQ("IPC-TM-650 2.4.4", run().phaseLabel(RO4003C, P::FLEXURAL_STRENGTH, 0));
}

TEST(CircuitBoardsSubstratesP54_RO3035ToRO4003C, ThermalValuesAndResistivityPairs) {
  const double toCal = ConstantsForSinglePointData::JOULES_TO_CALS;
  const std::pair<long, double> heats[] = {{RO3203, 0.95}, {RO3206, 0.85}, {RO3210, 0.79}};
  for (const auto& h : heats) {
    expectSingleValue(run(), h.first, CP, -1, h.second * toCal);
    EXPECT_EQ("", str(run().at(h.first, CP, 0).note));
    const double k = run().value(h.first, K, 0, -1, 293.15), rho = run().value(h.first, P::DENSITY, 0, -1, 293);
    EXPECT_NEAR(k / (rho * h.second), run().value(h.first, DIF, 0, -1, 293.15), 1e-4 * k / (rho * h.second));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(run().at(h.first, DIF, 0).note));
  }
  for (long uid : {RO3035, RO4003C})
    for (int p : {CP, DIF}) EXPECT_EQ(nullptr, run().find(uid, p, 0)) << uid;
  EXPECT_EQ("ASTM(D5470)ASTM", str(run().at(RO3035, K, 0).note));
  for (long uid : {RO3203, RO3206, RO3210, RO4003C}) EXPECT_EQ("ASTM(C518)ASTM", str(run().at(uid, K, 0).note));
  const std::pair<long, double> volumes[] = {{RO3035, 1e11}, {RO3203, 1e11}, {RO3206, 1e7}, {RO3210, 1e7},
                                             {RO4003C, 1.7e14}};
  for (const auto& v : volumes) PolymerGradesTest::expectResistivityPairOf(run(), v.first, v.second, 0);
}

// Only the RO3035's expansion notes name the 50 % relative humidity; at
// 293 K the density curves give the sheets' densities.
TEST(CircuitBoardsSubstratesP54_RO3035ToRO4003C, ExpansionAndDensity) {
  const std::string method = "IPC650(2.4.41)IPC650";
  expectExpansion(run(), RO3035, 218, 561, "50% relative humidity, " + method, {1.7e-5, 1.7e-5, 2.4e-5});
  expectExpansion(run(), RO3203, 223, 561, method, {1.3e-5, 1.3e-5, 5.8e-5});
  expectExpansion(run(), RO3206, 223, 561, method, {1.3e-5, 1.3e-5, 3.4e-5});
  expectExpansion(run(), RO3210, 223, 561, method, {1.3e-5, 1.3e-5, 3.4e-5});
  expectExpansion(run(), RO4003C, 218, 591, method, {1.1e-5, 1.4e-5, 4.6e-5});
  const std::pair<long, double> densities[] = {{RO3035, 2.1}, {RO3203, 2.1}, {RO3206, 2.7}, {RO3210, 3.0},
                                               {RO4003C, 1.79}};
  for (const auto& d : densities) EXPECT_NEAR(d.second, run().value(d.first, P::DENSITY, 0, -1, 293), 1e-4);
}

// The RO3035's process and design curves share their breakpoints; the
// RO4003C's note names the test method before the thermal coefficient.
TEST(CircuitBoardsSubstratesP54_RO3035ToRO4003C, DielectricCurves) {
  const std::string method =
      str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_MICROSTRIP_DIFFERENTIAL_PHASE_LENGTH);
  const double at10GHz[] = {3.51, 3.61};
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& d = expectDielectric(run(), RO3035, DK, q, 7, 1e9, 5e10);
    EXPECT_EQ(1.73e10, d.getTemperature(1));
    expectContinuous(run(), RO3035, DK, q, 0, 1e-6);
    EXPECT_NEAR(at10GHz[q], run().value(RO3035, DK, q, 0, 1e10), 0.01) << q;
    const std::string label = run().phaseLabel(RO3035, DK, q), note = str(d.note);
    EXPECT_EQ(0u, note.find(label + ", ")) << note;
    EXPECT_EQ(note.size() - method.size(), note.rfind(method)) << note;
  }
  const BlockOfData& d = expectDielectric(run(), RO4003C, DK, 0, 7, 1e9, 5e10);
  EXPECT_NEAR(3.65, run().value(RO4003C, DK, 0, 0, 1e10), 0.01);
  const std::string note = str(d.note), coefficient = str(UserLabels::DC_TCEr(-50, 150, "40"));
  EXPECT_EQ(note.size() - coefficient.size(), note.rfind(coefficient)) << note;
  EXPECT_LT(note.find(method), note.find(coefficient)) << note;
  EXPECT_EQ(nullptr, run().find(RO4003C, DK, 1, 0));
}

}  // namespace
