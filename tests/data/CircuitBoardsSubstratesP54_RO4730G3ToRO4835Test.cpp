// The RO4730G3, RO4830 and RO4835 laminates of
// zDefineCircuitBoardsSubstratesP61: the records, the RO4730G3 going on
// with the RO4725JXR's group and the other two behind a separator, their
// notes, sources and versions, the room-temperature values, the
// resistivity pairs, the expansion (the RO4830's by dielectric
// thickness) with the density along it and the RO4830's permittivity.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP54_Support.h"
#include "notes/ConstantsForMeasuredAccording.h"

namespace {

using namespace cb54;

// RO4835 is uid 10565 here, the standard laminate; the P57 tests give the same name to the LoPro
// grade, uid 10540.
constexpr long G3 = 10564, RO4830 = 10541, RO4835 = 10565;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, K = P::THERMAL_CONDUCTIVITY,
              FS = P::FLEXURAL_STRENGTH, SR = P::SURFACE_ELECTRICAL_RESISTIVITY, DLL = P::DL_L, MTE = P::MTE,
              CTE = P::CTE;

const Run& run() { return classRun(61, 4); }

// clang-format off
const Record RECORDS[] = {
    {G3,     "RO4730G3 laminates", 0, 0, 0, 10, 6},
    {-1,     "-----",              0, 0, 0, 0,  0},
    {RO4830, "RO4830 laminate",    0, 0, 0, 19, 3},
    {RO4835, "RO4835 laminates",   0, 0, 0, 10, 7},
};
// clang-format on

const char* const DIELECTRICS[] = {"LL(0.005 inch)LL thick dielectric", "LL(0.0095 inch)LL thick dielectric"};

TEST(CircuitBoardsSubstratesP54_RO4730G3ToRO4835, AppendsThreeLaminatesInTwoGroups) {
  expectRecords(run(), RECORDS);
  const auto note = [](long uid) { return str(run().byId(uid).getMaterialNote()); };
  EXPECT_EQ(0u, note(G3).find(str(UserLabels::Tg_str) + " > $$280C$$, ")) << note(G3);
  const std::string v0 = str(UserLabels::getULFlammability("V-0"));
  EXPECT_EQ(0u, note(RO4830).find(v0 + ", " + str(UserLabels::DC_TCEr(-50, 150, "-30")) + ", ")) << note(RO4830);
  // The 2 is the length of the comma and space before the coefficient, so the match has to start
  // where that closing piece begins: the note ends in the thermal coefficient.
  EXPECT_EQ(note(RO4835).size() - 2 - str(UserLabels::DC_TCEr(-100, 250, "50")).size(),
            note(RO4835).rfind(", " + str(UserLabels::DC_TCEr(-100, 250, "50"))));
  // Their dissipation factors stand in their notes only.
  for (long uid : {G3, RO4830, RO4835})
    EXPECT_EQ(nullptr, DataTest::phase(run().byId(uid), P::DISSIPATION_FACTOR, 0)) << uid;
}

TEST(CircuitBoardsSubstratesP54_RO4730G3ToRO4835, SourcesAndVersions) {
  EXPECT_EQ(16, expectRogersSets(run(), G3, 7.2e11));
  // These literals are the curves and single values of RECORDS added up and change with them. The
  // RO4830's 22 are 18 expansion curves (three properties, two thicknesses, three directions), one
  // permittivity curve, two conductivities and one surface resistivity.
  EXPECT_EQ(22, expectRogersSets(run(), RO4830, 1.1e14));
  EXPECT_EQ(17, expectRogersSets(run(), RO4835, 7e14));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(RO4830, SR, 0));
  EXPECT_EQ("IPC650(2.5.17.1)IPC650", str(run().at(RO4830, SR, 0).note));
}

// The RO4730G3's flexural strengths by direction; the RO4835's at phase
// level noted with the Y direction, its modulus and tensile strength in
// orientation 0 across the panel.
TEST(CircuitBoardsSubstratesP54_RO4730G3ToRO4835, MechanicalAndThermalValues) {
  expectSingleValue(run(), G3, FS, 0, 181);
  expectSingleValue(run(), G3, FS, 1, 139);
  EXPECT_EQ("ASTM D790", run().phaseLabel(G3, FS, 0));
  expectSingleValue(run(), RO4835, FS, -1, 186);
  // A phase-level value has no orientation label, so the note is where the direction can be read.
  EXPECT_EQ("Y-direction, IPC650(2.4.4)IPC650", str(run().at(RO4835, FS, 0).note));
  expectSingleValue(run(), RO4835, P::ELASTIC_MODULUS, 0, 7.78);
  expectSingleValue(run(), RO4835, P::ULTIMATE_TENSILE_STRENGTH, 0, 136);
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH}) {
    EXPECT_EQ("Y-direction", run().orientationLabel(RO4835, p, 0, 0)) << p;
    EXPECT_EQ(nullptr, run().find(RO4835, p, 0, 1)) << p;
  }
  expectSingleValue(run(), G3, K, -1, 0.0045);
  expectSingleValue(run(), RO4835, K, -1, 0.0066);
  const double k[] = {0.0045, 0.0047};
  for (int q = 0; q < 2; ++q) {
    // The last argument is the phase, one for each dielectric thickness: 0.0045 belongs to the
    // 0.005 inch dielectric in phase 0 and 0.0047 to the 0.0095 inch one in phase 1.
    expectSingleValue(run(), RO4830, K, 0, k[q], q);
    EXPECT_EQ(DIELECTRICS[q], run().phaseLabel(RO4830, K, q));
    EXPECT_EQ(std::string(DIELECTRICS[q]) + ", Z-direction, calculated value by Rogers Corp.",
              str(run().at(RO4830, K, q, 0).note));
  }
  PolymerGradesTest::expectResistivityPairOf(run(), G3, 9e11, 0);
  PolymerGradesTest::expectResistivityPairOf(run(), RO4835, 5e12, 0);
  // The RO4830 has neither a volume resistivity pair nor a density, so it is missing from the pair
  // checks above and from the density checks of the next test.
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::DENSITY})
    EXPECT_EQ(nullptr, DataTest::phase(run().byId(RO4830), p, 0)) << p;
}

// The RO4830's expansion by dielectric thickness, its notes without the
// thickness, which its phase labels carry.
TEST(CircuitBoardsSubstratesP54_RO4730G3ToRO4835, ExpansionAndDensity) {
  expectExpansion(run(), G3, 218, 561, "IPC650(2.4.24)IPC650", {1.59e-5, 1.44e-5, 3.52e-5});
  expectExpansion(run(), RO4835, 218, 561, "IPC650(2.4.41)IPC650", {1.0e-5, 1.2e-5, 3.1e-5});
  EXPECT_NEAR(1.58, run().value(G3, P::DENSITY, 0, -1, 293), 1e-4);
  EXPECT_NEAR(1.92, run().value(RO4835, P::DENSITY, 0, -1, 293), 1e-4);
  // Rows follow DIELECTRICS, columns the board directions. The sets are checked one by one because
  // they fill two phases, while the expectExpansion calls above name no phase.
  const double a[2][3] = {{2.3e-5, 2.3e-5, 1.1e-4}, {2.1e-5, 2.1e-5, 8.3e-5}};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const std::string base = "limited data, " + boardDirection(o) + ", IPC650(2.4.41)IPC650";
      for (int p : {DLL, MTE, CTE}) {
        const BlockOfData& d = run().at(RO4830, p, q, o);
        EXPECT_EQ(DIELECTRICS[q], run().phaseLabel(RO4830, p, q));
        EXPECT_EQ(boardDirection(o), run().orientationLabel(RO4830, p, q, o));
        // The MTE set carries the plain note; DL_L and CTE are derived from it and say so at the
        // end, so a change to the base text reaches all three.
        EXPECT_EQ(p == MTE ? base : base + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(d.note));
        EXPECT_EQ(273, d.getTemperature(0));
        EXPECT_EQ(423.16, d.getTemperature(1));
        // DL_L and MTE are measured from 293 K, while CTE holds at a point and stores 0 as its
        // reference temperature.
        EXPECT_EQ(p == CTE ? 0.0 : 293.0, d.getRefTemperatureK());
      }
      EXPECT_NEAR(a[q][o], run().value(RO4830, CTE, q, o, 350), 1e-12);
      EXPECT_NEAR(0, run().value(RO4830, DLL, q, o, 293), 1e-12);
      // DL_L is the coefficient times the distance from 293 K, and 423.16 - 293 = 130.16. In phase
      // 0 along the first direction that gives 2.3e-5 * 130.16, about 0.00299, at the upper end of
      // the range.
      EXPECT_NEAR(a[q][o] * 130.16, run().value(RO4830, DLL, q, o, 423.16), 1e-10);
    }
}

// From about 3.33 at 1 GHz through 3.26 at 10 GHz to 3.23 at 100 GHz.
TEST(CircuitBoardsSubstratesP54_RO4730G3ToRO4835, RO4830Permittivity) {
  const BlockOfData& d = expectDielectric(run(), RO4830, DK, 0, 7, 1e9, 1e11);
  EXPECT_EQ("LL(0.005 inch)LL thick dielectric, standard Cu", run().phaseLabel(RO4830, DK, 0));
  const std::pair<double, double> points[] = {{1e9, 3.33}, {1e10, 3.26}, {1e11, 3.23}};
  // The first number of each pair is the frequency in Hz. Both ends of the range are sampled, so a
  // fit that drifts at its limits fails as well as one that is off in the middle.
  for (const auto& f : points) EXPECT_NEAR(f.second, run().value(RO4830, DK, 0, 0, f.first), 0.01) << f.first;
  const std::string note = str(d.note),
                    method = str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_MICROSTRIP_DIFFERENTIAL_PHASE_LENGTH);
  // The note says "thick, standard copper" where the phase label says "thick dielectric, standard
  // Cu", so neither text can be built from the other and each is spelled out.
  EXPECT_EQ(0u, note.find("LL(0.005 inch)LL thick, standard copper, ")) << note;
  EXPECT_LT(note.find(method), note.find("thermal coefficient")) << note;
  for (long uid : {G3, RO4835}) EXPECT_EQ(nullptr, DataTest::phase(run().byId(uid), DK, 0)) << uid;
  // Permittivity has a single phase although expansion and conductivity have two; phase 1 of those
  // has no counterpart here.
  EXPECT_EQ(nullptr, DataTest::phase(run().byId(RO4830), DK, 1));
}

}  // namespace
