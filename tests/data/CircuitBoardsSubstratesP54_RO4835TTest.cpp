// The RO4835T laminates of zDefineCircuitBoardsSubstratesP62, their
// values by laminate thickness: the record going on with the RO4835's
// group, its sources and versions, the four thickness phases of the
// single values, the resistivity pairs, the expansion by thickness and
// direction with the average of all thicknesses in phase 4 and the
// density along that average.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP54_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace cb54;

// Checks one laminate's stored data against expected figures written into the tests. The tests
// read the same run through run() and address a data set by property, phase and orientation. For
// the tabulated properties, the resistivity pairs and the expansion, phases 0 to 3 select a
// thickness, and for the expansion phase 4 holds their mean, which the density check then builds
// on. Notes are compared as whole strings, so a change of wording in a shared note constant
// reaches the expected and the stored text together.
constexpr long RO4835T = 10566;
constexpr int SR = P::SURFACE_ELECTRICAL_RESISTIVITY, E = P::ELASTIC_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH,
              FS = P::FLEXURAL_STRENGTH, K = P::THERMAL_CONDUCTIVITY, RES = P::ELECTRICAL_RESISTIVITY,
              CON = P::ELECTRICAL_CONDUCTIVITY, DLL = P::DL_L, MTE = P::MTE, CTE = P::CTE;

const Run& run() { return classRun(62, 1); }

// The last two numbers count curves and single values. The 46 curves are 3 expansion properties by
// 5 phases by 3 directions, plus one density; the 32 single values are 6 table rows by 4
// thicknesses, plus 4 resistivities and 4 conductivities.
const Record RECORDS[] = {{RO4835T, "RO4835T laminates", 0, 0, 0, 46, 32}};

// Takes q from 0 to 3 only, as the array has no entry for the average in phase 4. The text serves
// both as phase label and as the opening of the notes.
std::string thickness(int q) {
  const char* t[] = {"0.0025", "0.003", "0.004", "0.005"};
  return std::string("LL(") + t[q] + " inch)LL thick";
}

TEST(CircuitBoardsSubstratesP54_RO4835T, AppendsTheLaminateAlone) {
  expectRecords(run(), RECORDS);
  const std::string note = str(run().byId(RO4835T).getMaterialNote()),
                    tail = ", " + str(UserLabels::DF_single_value("10 GHz", "0.0032"));
  EXPECT_EQ(0u, note.find(str(UserLabels::getULFlammability("V-0")) + ", " + str(UserLabels::Tg_str) + " > ")) << note;
  // A last occurrence starting at the note's length less the tail's means that nothing follows the
  // dissipation factor.
  EXPECT_EQ(note.size() - tail.size(), note.rfind(tail)) << note;
  int sets = 0;
  DataTest::forEachDataSet(run().byId(RO4835T), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(str(ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET), str(d.getReference())) << p;
    ++sets;
  });
  EXPECT_EQ(RECORDS[0].curves + RECORDS[0].singles, sets);
}

// Every single value by thickness in phases 0 to 3, its note opened by
// its own thickness; the flexural strength both ways, the modulus and
// tensile strength across the panel alone.
TEST(CircuitBoardsSubstratesP54_RO4835T, SingleValuesByThickness) {
  struct Row {
    // An orientation number counts the directions stored for that property and names no fixed
    // axis: 0 is Y for the modulus but X for the flexural strength.
    int p, o;
    const char* orientation;
    const char* tail;
    double values[4];
  };
  const Row rows[] = {
      {SR, 0, "50% RH", ", 50% relative humidity, IPC650(2.5.17.1)IPC650", {1.17e12, 1.47e12, 1.11e12, 5.83e13}},
      {E, 0, "Y-direction", ", Y-direction, ASTM(D638)ASTM", {11.3, 9.31, 12.4, 11.3}},
      {UTS, 0, "Y-direction", ", Y-direction, ASTM(D638)ASTM", {163, 102, 111, 163}},
      {FS, 0, "X-direction", ", X-direction, ASTM(D790)ASTM", {226, 227, 265, 226}},
      {FS, 1, "Y-direction", ", Y-direction, ASTM(D790)ASTM", {214, 214, 157, 214}},
      {K, 0, "Z-direction", ", Z-direction, ASTM(D5470)ASTM", {0.0052, 0.0052, 0.0054, 0.0052}},
  };
  const Material& m = run().byId(RO4835T);
  for (const Row& r : rows)
    for (int q = 0; q < 4; ++q) {
      SCOPED_TRACE(testing::Message() << r.p << "|" << q << "|" << r.o);
      // The phase has to be passed, since the helper defaults to phase 0 and would compare each
      // thickness with the first.
      expectSingleValue(run(), RO4835T, r.p, r.o, r.values[q], q);
      EXPECT_EQ(thickness(q), run().phaseLabel(RO4835T, r.p, q));
      EXPECT_EQ(r.orientation, run().orientationLabel(RO4835T, r.p, q, r.o));
      EXPECT_EQ(thickness(q) + r.tail, str(run().at(RO4835T, r.p, q, r.o).note));
      EXPECT_EQ(r.p == SR ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(run().at(RO4835T, r.p, q, r.o).getAddEditHistoryVersionStr()));
      EXPECT_EQ(nullptr, DataTest::phase(m, r.p, 4));
    }
  // The flexural strength is left out because its orientation 1 holds the Y-direction.
  for (int p : {E, UTS, K}) EXPECT_EQ(nullptr, DataTest::orientation(m, p, 0, 1)) << p;
  const double volume[] = {1.34e12, 1.24e12, 1.43e12, 6.27e13};
  for (int q = 0; q < 4; ++q) {
    const BlockOfData &r = run().at(RO4835T, RES, q, 0), &c = run().at(RO4835T, CON, q, 0);
    // The notes form a chain within a phase: the surface resistivity's note yields the
    // resistivity's, which in turn yields the conductivity's.
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(RES, run().at(RO4835T, SR, q, 0).note)),
              str(r.note));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(CON, r.note)), str(c.note));
    // Both sets store the same equation text, and the reciprocal arises on reading: 1.34e12 reads
    // as about 7.46e-13 for the conductivity.
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    EXPECT_NEAR(volume[q], FeAlloysTest::valueAt(r, RES, 293), 1e-6 * volume[q]);
    EXPECT_NEAR(1 / volume[q], FeAlloysTest::valueAt(c, CON, 293), 1e-6 / volume[q]);
    EXPECT_EQ("50% RH", run().orientationLabel(RO4835T, RES, q, 0));
  }
}

// Phase 4 the means of phases 0 to 3, its spread in its notes; the
// density along that average, 1.81 g/cm3 at 293 K.
TEST(CircuitBoardsSubstratesP54_RO4835T, ExpansionByThicknessAndDensity) {
  // Rows are phases and columns X, Y and Z. The last row is the mean, for Y (1.6 + 1.6 + 1.3 +
  // 1.6) / 4 = 1.525, times 1e-5.
  const double a[5][3] = {{1.4e-5, 1.6e-5, 6.2e-5}, {1.5e-5, 1.6e-5, 6.0e-5}, {1.7e-5, 1.3e-5, 6.0e-5},
                          {1.4e-5, 1.6e-5, 6.2e-5}, {1.5e-5, 1.525e-5, 6.1e-5}};
  const char* spread[] = {"10", "15", "5"};
  for (int o = 0; o < 3; ++o) {
    double sum = 0;
    for (int q = 0; q < 5; ++q) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      if (q < 4) sum += a[q][o];
      const std::string base = "limited data, " + boardDirection(o) + ", " +
                               (q < 4 ? thickness(q) : std::string("average of all thicknesses, +/- ") + spread[o] +
                                                           "% spread in the data") +
                               ", IPC650(2.4.41)IPC650";
      for (int p : {DLL, MTE, CTE}) {
        const BlockOfData& d = run().at(RO4835T, p, q, o);
        // The mean coefficient is the source value, so its note lacks the remark on calculation
        // that the other two carry.
        EXPECT_EQ(p == MTE ? base : base + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(d.note));
        EXPECT_EQ(boardDirection(o), run().orientationLabel(RO4835T, p, q, o));
        EXPECT_EQ(218, d.getTemperature(0));
        EXPECT_EQ(561, d.getTemperature(1));
        EXPECT_EQ(p == CTE ? 0.0 : 293.0, d.getRefTemperatureK());
      }
      EXPECT_NEAR(a[q][o], run().value(RO4835T, MTE, q, o, 400), 1e-12);
      EXPECT_NEAR(0, run().value(RO4835T, DLL, q, o, 293), 1e-12);
      // 268 is 561 - 293, the span from the reference temperature; in phase 0 along X the
      // expansion is 1.4e-5 * 268 = 0.003752.
      EXPECT_NEAR(a[q][o] * 268, run().value(RO4835T, DLL, q, o, 561), 1e-10);
    }
    // Compares the expected table with itself; the check at 400 K above ties its rows to the
    // stored data.
    EXPECT_NEAR(sum / 4, a[4][o], 1e-12) << o;
  }
  EXPECT_EQ("average of all thicknesses", run().phaseLabel(RO4835T, MTE, 4));
  const BlockOfData& rho = run().at(RO4835T, P::DENSITY, 0);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(RO4835T, P::DENSITY, 0));
  EXPECT_EQ("based on the average of all thicknesses, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
            str(rho.note));
  EXPECT_EQ(nullptr, DataTest::orientation(run().byId(RO4835T), P::DENSITY, 0, 0));
  EXPECT_NEAR(1.81, run().value(RO4835T, P::DENSITY, 0, -1, 293), 1e-7);
  for (double t : {218.0, 561.0}) {
    double grown = 1;
    // Multiplies the growth of the three directions in phase 4 into a volume ratio. At 561 K it is
    // about 1.0246, giving a density near 1.767; at 218 K it falls below 1 and the density rises
    // above 1.81.
    for (int o = 0; o < 3; ++o) grown *= 1 + run().value(RO4835T, DLL, 4, o, t);
    EXPECT_NEAR(1.81 / grown, run().value(RO4835T, P::DENSITY, 0, -1, t), 2e-3) << t;
  }
}

}  // namespace
