// The RT/duroid 5870, 5880, 5880LZ and 6002 laminates of
// zDefineCircuitBoardsSubstratesP63: the records in two groups and their
// notes, the sources and versions, the moduli in tension and compression,
// the tension curves from 23 C to 100 C, the thermal values the
// diffusivity follows from, the resistivity pairs and the expansion by
// direction with the density from it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP54_Support.h"
#include "data/CircuitBoardsSubstratesP64_Support.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace cb54;

constexpr long R5870 = 10567, R5880 = 10568, R5880LZ = 10569, R6002 = 10570;
constexpr int E = P::ELASTIC_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION,
              K = P::THERMAL_CONDUCTIVITY, CP = P::SPECIFIC_HEAT, DIF = P::THERMAL_DIFFUSIVITY,
              RES = P::ELECTRICAL_RESISTIVITY, CON = P::ELECTRICAL_CONDUCTIVITY, SR = P::SURFACE_ELECTRICAL_RESISTIVITY;

const Run& run() { return classRun(63, 6); }

// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",            0, 0, 0, 0,  0},
    {R5870,   "RT/duroid 5870",   0, 0, 0, 16, 9},
    {R5880,   "RT/duroid 5880",   0, 0, 0, 16, 9},
    {R5880LZ, "RT/duroid 5880LZ", 0, 0, 0, 10, 4},
    {-1,      "-----",            0, 0, 0, 0,  0},
    {R6002,   "RT/duroid 6002",   0, 0, 0, 10, 13},
};
// clang-format on

std::string note(long uid) { return str(run().byId(uid).getMaterialNote()); }

// A laminate's tension data: the modulus (GPa), strength (MPa) and
// elongation (%) along X and Y at 23 C and at 100 C.
struct Tension {
  long uid;
  double values[3][2][2];  // [modulus, strength, elongation][X, Y][23 C, 100 C]
};

const Tension TENSION[] = {
    {R5870, {{{1.30, 0.49}, {1.28, 0.43}}, {{50, 34}, {42, 34}}, {{9.8, 8.7}, {9.8, 8.6}}}},
    {R5880, {{{1.07, 0.45}, {0.86, 0.38}}, {{29, 20}, {27, 18}}, {{6.0, 7.2}, {4.9, 5.8}}}},
};

}  // namespace

// Every laminate opens with the UL rating; the 5870 and 5880 give the
// permittivity and the dissipation factor at 1 MHz as well, the other two
// close with the thermal coefficient of the permittivity at 10 GHz.
TEST(CircuitBoardsSubstratesP54_RTDuroid, AppendsFourLaminatesInTwoGroups) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(2, run().separators());
  const std::string v0 = str(UserLabels::getULFlammability("V-0")) + ", ";
  for (long uid : {R5870, R5880, R5880LZ, R6002}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ("glass microfiber reinforced PTFE", str(run().byId(uid).getComposition()));
    EXPECT_EQ(0u, note(uid).find(v0 + str(UserLabels::DC_single_value("10 GHz", ""))));
    const bool withMHz = uid == R5870 || uid == R5880;
    EXPECT_EQ(withMHz, note(uid).find(" 1 MHz: ") != std::string::npos) << note(uid);
    EXPECT_EQ(withMHz, note(uid).find(", at 10 GHz: thermal coefficient of Er") == std::string::npos) << note(uid);
  }
  const std::string tail6002 = ", at 10 GHz: " + str(UserLabels::DC_TCEr(0, 100, "12"));
  EXPECT_EQ(note(R6002).size() - tail6002.size(), note(R6002).rfind(tail6002)) << note(R6002);
  const std::string tail5880 = ", " + str(UserLabels::DF_single_value("1 MHz", "0.0004")) + ", " +
                               str(UserLabels::DC_TCEr(-50, 150, "-125"));
  EXPECT_EQ(note(R5880).size() - tail5880.size(), note(R5880).rfind(tail5880)) << note(R5880);
}

TEST(CircuitBoardsSubstratesP54_RTDuroid, SourcesAndVersions) {
  EXPECT_EQ(25, expectRogersSets(run(), R5870, 2e13));
  EXPECT_EQ(25, expectRogersSets(run(), R5880, 3e13));
  EXPECT_EQ(14, expectRogersSets(run(), R5880LZ, 2.1e12));
  EXPECT_EQ(23, expectRogersSets(run(), R6002, 1e13));
  for (long uid : {R5870, R5880, R5880LZ, R6002}) {
    EXPECT_EQ("C-96/35/90", run().phaseLabel(uid, SR, 0)) << uid;
    EXPECT_EQ("C-96/35/90", str(run().at(uid, SR, 0).note)) << uid;
    // The dielectric figures stand in the notes alone.
    EXPECT_EQ(nullptr, DataTest::phase(run().byId(uid), P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0)) << uid;
    EXPECT_EQ(nullptr, DataTest::phase(run().byId(uid), P::DISSIPATION_FACTOR, 0)) << uid;
  }
}

// The 5870 and 5880: phase 0 the tension curves along X and Y, phase 1 the
// room-temperature moduli in compression along X, Y and Z, each note
// giving the lower value at 100 C.  The 6002: in tension along X and Y, in
// compression through the thickness alone, at orientation 0.
TEST(CircuitBoardsSubstratesP54_RTDuroid, ModuliInTensionAndCompression) {
  const std::string compression = str(ConstantsForEstimatedFrom::IN_COMPRESSION),
                    tension = str(ConstantsForEstimatedFrom::IN_TENSION);
  const double moduli[2][3] = {{1.21, 1.36, 0.803}, {0.71, 0.71, 0.94}};
  const long laminates[] = {R5870, R5880};
  for (int i = 0; i < 2; ++i) {
    const long uid = laminates[i];
    SCOPED_TRACE(uid);
    EXPECT_EQ("ASTM D638", run().phaseLabel(uid, E, 0));
    EXPECT_EQ(compression, run().phaseLabel(uid, E, 1));
    EXPECT_EQ(nullptr, run().orientation(uid, E, 0, 2));
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(boardDirection(o));
      expectSingleValue(run(), uid, E, o, moduli[i][o], 1);
      EXPECT_EQ(boardDirection(o), run().orientationLabel(uid, E, 1, o));
      const std::string n = str(run().at(uid, E, 1, o).note),
                        head = compression + ", " + boardDirection(o) + ", ASTM(D638)ASTM, at $$100C$$ E = SS(";
      ASSERT_EQ(0u, n.find(head)) << n;
      EXPECT_EQ(n.size() - 7, n.find(" MPa)SS")) << n;
      const double hot = std::atof(n.c_str() + head.size()) / 1000;
      EXPECT_LT(0.4 * moduli[i][o], hot) << n;
      EXPECT_GT(moduli[i][o], hot) << n;
    }
    EXPECT_EQ(nullptr, run().orientation(uid, E, 1, 3));
  }
  EXPECT_EQ(tension, run().phaseLabel(R6002, E, 0));
  EXPECT_EQ(compression, run().phaseLabel(R6002, E, 1));
  for (int o = 0; o < 2; ++o) {
    expectSingleValue(run(), R6002, E, o, 0.828);
    EXPECT_EQ(boardDirection(o), run().orientationLabel(R6002, E, 0, o));
    EXPECT_EQ(tension, str(run().at(R6002, E, 0, o).note));
  }
  expectSingleValue(run(), R6002, E, 0, 2.482, 1);
  EXPECT_EQ("Z-direction", run().orientationLabel(R6002, E, 1, 0));
  EXPECT_EQ(compression, str(run().at(R6002, E, 1, 0).note));
  EXPECT_EQ(nullptr, run().orientation(R6002, E, 1, 1));
  EXPECT_EQ(nullptr, run().orientation(R6002, E, 0, 2));
  for (int p : {E, UTS, EL, CP, DIF}) EXPECT_EQ(nullptr, DataTest::phase(run().byId(R5880LZ), p, 0)) << p;
}

// The 6002's tensile strength under ASTM D638 and its elongation at break,
// the same along X and Y; the condition its phase, the direction its
// orientation.
TEST(CircuitBoardsSubstratesP54_RTDuroid, StrengthAndElongationOf6002) {
  const std::string atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  EXPECT_EQ("ASTM D638", run().phaseLabel(R6002, UTS, 0));
  EXPECT_EQ(atBreak, run().phaseLabel(R6002, EL, 0));
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(boardDirection(o));
    expectSingleValue(run(), R6002, UTS, o, 6.9);
    expectSingleValue(run(), R6002, EL, o, 7.3);
    EXPECT_EQ(boardDirection(o), run().orientationLabel(R6002, UTS, 0, o));
    EXPECT_EQ(boardDirection(o), run().orientationLabel(R6002, EL, 0, o));
    EXPECT_EQ(boardDirection(o) + ", ASTM(D638)ASTM", str(run().at(R6002, UTS, 0, o).note));
    EXPECT_EQ(str(run().at(R6002, UTS, 0, o).note) + ", " + atBreak, str(run().at(R6002, EL, 0, o).note));
  }
}

// Each tension curve runs from 293 K to 100 C (373.16 K) through the
// sheet's values at 23 C and 100 C, taken at 296 K and 373 K; the
// elongation is labelled and noted at break, the Y sets as the X ones.
TEST(CircuitBoardsSubstratesP54_RTDuroid, TensionCurvesFrom23CTo100C) {
  const std::string atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  const int properties[] = {E, UTS, EL};
  for (const Tension& t : TENSION)
    for (int i = 0; i < 3; ++i)
      for (int o = 0; o < 2; ++o) {
        const int p = properties[i];
        SCOPED_TRACE(testing::Message() << t.uid << ": " << p << "|0|" << o);
        const BlockOfData& d = run().at(t.uid, p, 0, o);
        EXPECT_FALSE(d.isSinglePointData());
        ASSERT_EQ(1, d.getNumOfEqu());
        EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
        EXPECT_EQ(293, d.getTemperature(0));
        EXPECT_EQ(373.16, d.getTemperature(1));
        EXPECT_EQ(0.0, d.getRefTemperatureK());
        EXPECT_EQ("ASTM D638", run().phaseLabel(t.uid, p, 0));
        const double v23 = t.values[i][o][0], v100 = t.values[i][o][1];
        EXPECT_NEAR(v23, run().value(t.uid, p, 0, o, 296), 1e-6 * v23);
        EXPECT_NEAR(v100, run().value(t.uid, p, 0, o, 373), 1e-6 * v100);
        const std::string modulus = str(run().at(t.uid, E, 0, o).note);
        EXPECT_EQ(modulus.size() - boardDirection(o).size() - 16, modulus.find(boardDirection(o))) << modulus;
        EXPECT_EQ(p == EL ? modulus + ", " + atBreak : modulus, str(d.note));
        EXPECT_EQ(p == EL ? boardDirection(o) + ", " + atBreak : boardDirection(o),
                  run().orientationLabel(t.uid, p, 0, o));
        std::string y = str(run().at(t.uid, p, 0, 0).note);
        y.replace(y.find("X-direction"), 1, "Y");
        EXPECT_EQ(y, str(run().at(t.uid, p, 0, 1).note));
      }
  for (long uid : {R5870, R5880}) EXPECT_EQ(nullptr, run().orientation(uid, E, 0, 2)) << uid;
}

// The 5870, 5880 and 5880LZ conduct through the thickness (orientation 0
// "Z-direction"), the 6002 at phase level; the specific heat is the
// sheets' J/(g-K) converted, its note empty, and the diffusivity is the
// conductivity over the specific heat and the density.
TEST(CircuitBoardsSubstratesP54_RTDuroid, ThermalValuesAndDiffusivity) {
  struct Row {
    long uid;
    double k, cpJ, rho;
  };
  const Row rows[] = {{R5870, 0.0022, 0.96, 2.2}, {R5880, 0.002, 0.96, 2.2}, {R5880LZ, 0.0033, 0, 1.4}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.uid);
    expectSingleValue(run(), r.uid, K, 0, r.k);
    EXPECT_EQ("Z-direction", run().orientationLabel(r.uid, K, 0, 0));
    EXPECT_EQ("Z-direction, ASTM(C518)ASTM", str(run().at(r.uid, K, 0, 0).note));
    EXPECT_EQ(nullptr, run().find(r.uid, K, 0, -1));
    if (r.cpJ == 0) continue;
    const double cp = r.cpJ * ConstantsForSinglePointData::JOULES_TO_CALS;
    EXPECT_NEAR(cp, run().value(r.uid, CP, 0, -1, 293.15), 5e-9 * cp);
    EXPECT_EQ("", str(run().at(r.uid, CP, 0).note));
    const double dif = run().value(r.uid, DIF, 0, 0, 293.15);
    EXPECT_NEAR(r.k / (r.rho * r.cpJ), dif, 5e-5 * dif);
    EXPECT_NEAR(r.rho, run().value(r.uid, P::DENSITY, 0, -1, 293), 1e-5);
    EXPECT_EQ("Z-direction", run().orientationLabel(r.uid, DIF, 0, 0));
    EXPECT_EQ("Z-direction, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
              str(run().at(r.uid, DIF, 0, 0).note));
    EXPECT_EQ(nullptr, run().find(r.uid, DIF, 0, -1));
  }
  EXPECT_NEAR(0.2294455066921606, run().value(R5870, CP, 0, -1, 293.15), 1e-9);
  cb64::expectThermalValues(run(), R6002, 0.006, 0.93, 2.1);
  EXPECT_NEAR(0.2222753346080306, run().value(R6002, CP, 0, -1, 293.15), 1e-9);
  EXPECT_EQ(nullptr, run().orientation(R6002, K, 0, 0));
  EXPECT_EQ(nullptr, run().orientation(R6002, DIF, 0, 0));
}

// One resistivity stored twice per laminate, the conductivity reading its
// reciprocal; the three laminates tested after humidity share one note.
TEST(CircuitBoardsSubstratesP54_RTDuroid, ResistivityPairs) {
  PolymerGradesTest::expectResistivityPairOf(run(), R5870, 2e11, 0);
  PolymerGradesTest::expectResistivityPairOf(run(), R5880, 2e11, 0);
  PolymerGradesTest::expectResistivityPairOf(run(), R5880LZ, 1.74e11, 0);
  PolymerGradesTest::expectResistivityPairOf(run(), R6002, 1e10, 0);
  const std::string humid = str(run().at(R5870, RES, 0, 0).note);
  for (long uid : {R5870, R5880, R5880LZ}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(humid, str(run().at(uid, RES, 0, 0).note));
    EXPECT_NE(std::string::npos, humid.find("$$35C$$ and 90% relative humidity"));
    for (int p : {RES, CON}) EXPECT_EQ("C-96/35/90", run().orientationLabel(uid, p, 0, 0)) << p;
  }
  EXPECT_EQ(0u, str(run().at(R6002, RES, 0, 0).note).find("condition A, Z-direction, "));
  for (int p : {RES, CON}) {
    EXPECT_EQ("condition A", run().orientationLabel(R6002, p, 0, 0)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(R6002, p, 0)) << p;
    EXPECT_EQ(nullptr, run().find(R6002, p, 0, -1)) << p;
  }
  EXPECT_NEAR(1e-10, run().value(R6002, CON, 0, 0, 293.15), 1e-16);
}

// The density and expansion of a laminate share their breakpoints; the
// density gives the room-temperature value at 293 K and follows the
// volume growth of the three directions to six digits.
TEST(CircuitBoardsSubstratesP54_RTDuroid, ExpansionAndDensityByDirection) {
  struct Row {
    long uid;
    double lo, hi, rho;
    Directions a;
  };
  const Row rows[] = {
      {R5870, 273, 373.16, 2.2, {2.2e-5, 2.8e-5, 1.73e-4}},
      {R5880, 273, 373.16, 2.2, {3.1e-5, 4.8e-5, 2.37e-4}},
      {R5880LZ, 273, 423.16, 1.4, {5.4e-5, 4.7e-5, 4.0e-5}},
      {R6002, 218, 561, 2.1, {1.6e-5, 1.6e-5, 2.4e-5}},
  };
  for (const Row& r : rows) {
    expectExpansion(run(), r.uid, r.lo, r.hi, "IPC650(2.4.41)IPC650", r.a);
    cb64::expectDensityFromExpansion(run(), r.uid, r.rho, 1e-5 * r.rho);
  }
}
