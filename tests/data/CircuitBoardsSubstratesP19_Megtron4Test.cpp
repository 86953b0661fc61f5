// The MEGTRON 4 laminate R-5725 of zDefineCircuitBoardsSubstratesP27:
// its record behind the group's separator, the electrical values, the
// expansion, and the dielectric curves of its 37 constructions by core
// type under two test methods with their averages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CircuitBoardsSubstratesP19_Support.h"

namespace {

using namespace cb19;

// Checks the data sets stored for one laminate, R5725, against a hand-written table and a few
// literal values. Each test reads the same class run through run() and passes it to the shared
// expect helpers, which compare labels, notes, breakpoints and values. CONSTRUCTIONS drives the
// dielectric tests: each row gives the phase and orientation at which a curve is looked up under
// either test method, and the averages test sums over the same rows. The tests only read the run,
// so they need no order among themselves.
constexpr long R5725 = 10474;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

// The 2 agrees with the two rows of RECORDS, separator and laminate.
const Run& run() { return classRun(27, 2); }

// The separator has id -1 and zeros throughout. The laminate's 483.15 returns, cut to 483, as the
// split of the Z expansion below.
const Record RECORDS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {R5725, "MEGTRON 4 laminate R-5725", 483.15, 0, 0, 158, 3},
};

// One construction of the sheet: thickness (inch), cloth style, resin
// (%); by 2.5.5.9 its phase, core type, orientation and dissipation-factor
// segments; by 2.5.5.5 its phase, core type, orientation and the
// permittivity's inner breakpoint (0: one segment).
struct Construction {
  // Kept as text because the three are pasted unchanged into the expected labels and notes:
  // "0.0020" for "0.002" would fail the comparison.
  const char *thk, *cloth, *resin;
  int q9;
  const char* core9;
  int o9, dfSegments, q5;
  const char* core5;
  int o5;
  double inner;
};

const Construction CONSTRUCTIONS[] = {
    {"0.002", "106 x 1", "72", 0, "2", 0, 2, 27, "2", 0, 4e9},
    {"0.002", "1067 x 1", "66", 0, "2", 1, 1, 27, "2", 1, 8e9},
    {"0.0024", "1080 x 1", "59", 1, "2.5", 0, 1, 28, "2.5", 0, 0},
    {"0.0031", "1080 x 1", "65", 2, "3", 0, 1, 29, "3", 0, 6e9},
    {"0.0035", "1078 x 1", "68", 3, "3.4", 0, 2, 29, "3", 1, 6e9},
    {"0.0035", "106 x 2", "69", 4, "3.5", 0, 2, 30, "4", 0, 4e9},
    {"0.0035", "3313 x 1", "51", 4, "3.5", 1, 2, 30, "4", 1, 0},
    {"0.0039", "3313 x 1", "57", 5, "4", 0, 1, 30, "4", 2, 0},
    {"0.0039", "1067 x 2", "66", 5, "4", 1, 1, 30, "4", 3, 8e9},
    {"0.0043", "2116 x 1", "51", 6, "4.5", 0, 2, 31, "5", 0, 0},
    {"0.0047", "1080 x 2", "57", 7, "4.7", 0, 1, 31, "5", 1, 0},
    {"0.0051", "2116 x 1", "56", 8, "5", 0, 1, 31, "5", 2, 0},
    {"0.0051", "1080 x 2", "60", 8, "5", 1, 1, 31, "5", 3, 0},
    {"0.0051", "1078 x 2", "59", 8, "5", 2, 1, 31, "5", 4, 0},
    {"0.0055", "1080 x 2", "63", 9, "5.5", 0, 1, 32, "6", 0, 6.6666e9},
    {"0.0059", "1080 x 2", "65", 10, "6", 0, 1, 32, "6", 1, 6e9},
    {"0.0059", "1504 x 1", "49", 10, "6", 1, 2, 32, "6", 2, 0},
    {"0.0059", "1078 x 2", "65", 10, "6", 2, 1, 32, "6", 3, 6e9},
    {"0.0071", "3313 x 2", "51", 11, "7", 0, 2, 33, "7", 0, 0},
    {"0.0071", "1067 x 3", "70", 11, "7", 1, 2, 33, "7", 1, 0},
    {"0.0075", "7628 x 1", "45", 12, "7.5", 0, 2, 34, "7.5", 0, 0},
    {"0.0079", "3313 x 2", "57", 13, "8", 0, 1, 35, "8", 0, 0},
    {"0.0079", "2116 x 2", "47", 13, "8", 1, 2, 35, "8", 1, 0},
    {"0.0091", "2116 x 2", "52", 14, "9", 0, 1, 36, "9", 0, 0},
    {"0.0098", "2116 x 2", "56", 15, "10", 0, 1, 37, "10", 0, 0},
    {"0.0118", "1504 x 2", "49", 16, "12", 0, 2, 38, "12", 0, 0},
    {"0.015", "7628 x 2", "45", 17, "15", 0, 2, 39, "15", 0, 0},
    {"0.0181", "7628 x 2 + 3313 x 1", "45", 18, "18", 0, 2, 40, "18", 0, 0},
    {"0.0201", "7628 x 2 + 1080 x 2", "49", 19, "20", 0, 2, 41, "20", 0, 0},
    {"0.0201", "7628 x 2 + 2116 x 1", "48", 19, "20", 1, 2, 41, "20", 1, 0},
    {"0.022", "7628 x 3", "44", 20, "22", 0, 2, 42, "22", 0, 0},
    {"0.024", "7628 x 3", "48", 21, "24", 0, 2, 43, "24", 0, 0},
    {"0.026", "7628 x 3 + 2116 x 1", "45", 22, "26", 0, 2, 44, "26", 0, 0},
    {"0.028", "7628 x 4", "42", 23, "28", 0, 2, 45, "28", 0, 0},
    {"0.0311", "7628 x 4", "47", 24, "31", 0, 2, 46, "31", 0, 0},
    {"0.0394", "7628 x 5", "47", 25, "40", 0, 2, 47, "40", 0, 0},
    {"0.0472", "7628 x 6", "47", 26, "47", 0, 2, 48, "47", 0, 0},
};

TEST(CircuitBoardsSubstratesP19_Megtron4, AppendsTheLaminateBehindASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("R-5725 laminate", str(run().byId(R5725).getComposition()));
  // 161 is the record row's 158 + 3. It is made up of 148 construction curves, 2 averages, 8
  // expansion sets (three each for X and Y, two for the split Z) and 3 electrical values.
  EXPECT_EQ(161, expectSources(run(), R5725, ReferencesCircuitBoardsSubstrates::PANASONIC_INDUSTRIAL_DEVICES_DATA_SHEET));
}

// The pair noted by the shared builder alone.
TEST(CircuitBoardsSubstratesP19_Megtron4, ResistivitiesOfTheSolid) {
  // The false skips the check that the surface note opens with "solid", and the {""} expects an
  // empty resistivity note where the helper would otherwise require the surface resistivity's
  // note.
  expectConditions(run(), R5725, {{"solid", 1e14, 1e13, false}}, {""});
  EXPECT_EQ("IPC650(2.5.17.1)IPC650", str(run().at(R5725, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
}

TEST(CircuitBoardsSubstratesP19_Megtron4, ExpansionByDirection) {
  const std::string specimen = ", +/- 10% spread in the data, LL(0.032 inch)LL thick, #3313 x 8 ply";
  expectDirection(run(), R5725, {0, 273, 0, 473.16, 1.3e-5, "limited data, X-direction" + specimen, false});
  expectDirection(run(), R5725, {1, 273, 0, 473.16, 1.4e-5, "limited data, Y-direction" + specimen, false});
  // A split above 0 makes the helper expect two segments, the Tg warning in the notes and no CTE
  // set; X and Y pass 0 and must have one segment and a CTE.
  expectDirection(run(), R5725, {2, 273, 483, 513.16, 3.5e-5, "limited data, Z-direction", true});
  // dL/L is zero at 293 K, so at the split it is 3.5e-5 x (483 - 293) = 0.00665.
  EXPECT_NEAR(0.00665, run().value(R5725, P::DL_L, 0, 2, 483), 1e-12);
}

// The core type as the phase (27 by 2.5.5.9, 22 by 2.5.5.5), the
// thickness, cloth and resin content as the orientation, the same label
// under both methods.
TEST(CircuitBoardsSubstratesP19_Megtron4, DielectricCurvesByConstruction) {
  const std::string limited = str(UserLabels::limitedData("1 MHz, 100 MHz, and 1 GHz"));
  int curves = 0;
  for (const Construction& c : CONSTRUCTIONS) {
    const std::string specimen =
        std::string("LL(") + c.thk + " inch)LL, cloth style " + c.cloth + ", " + c.resin + "% resin";
    for (int m = 0; m < 2; ++m) {
      const int q = m == 0 ? c.q9 : c.q5, o = m == 0 ? c.o9 : c.o5;
      const std::string core = m == 0 ? c.core9 : c.core5;
      for (int p : {DK, DF}) {
        SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
        const BlockOfData& d = run().at(R5725, p, q, o);
        EXPECT_EQ((m == 0 ? "IPC-650 2.5.5.9, core type " : "IPC-650 2.5.5.5, core type ") + core,
                  run().phaseLabel(R5725, p, q));
        EXPECT_EQ("tested at $$23C$$, " + specimen, run().orientationLabel(R5725, p, q, o));
        EXPECT_EQ("core type " + core + ", " + specimen + ", " +
                      (m == 0 ? limited + ", IPC650(2.5.5.9)IPC650" : std::string("IPC650(2.5.5.5)IPC650")),
                  str(d.note));
        std::vector<double> x;
        if (m == 0) {
          // The || binds before the ?:, so the permittivity takes three breakpoints in every row,
          // while the dissipation factor does so only where dfSegments is 2.
          x = p == DK || c.dfSegments == 2 ? std::vector<double>{1e6, 1e8, 1e9} : std::vector<double>{1e6, 1e9};
        } else {
          // Only the permittivity uses inner: the first row gives 2, 4 and 10 GHz for it, but 2
          // and 10 GHz for the dissipation factor. Breakpoints are compared exactly, so 6.6666e9
          // must match to the last digit.
          x = p == DK && c.inner > 0 ? std::vector<double>{2e9, c.inner, 1e10} : std::vector<double>{2e9, 1e10};
        }
        expectFrequencySet(d, p, x);
        // Past the sheet's own first three, within the sheet's range at
        // the breakpoints: 3.41 to 4.36 and 0.004 to 0.0082.
        for (double f : x) {
          // The pointer difference is the row index, which works only while c is a reference into
          // the array. The first row's permittivity of 3.39 would fall below the 3.41 limit.
          if (&c - CONSTRUCTIONS < 3) break;
          const double v = run().value(R5725, p, q, o, f);
          // The 1e-12 belongs to the dissipation factor's branch alone; the permittivity is held
          // to exactly 3.41, and to 4.36 below.
          EXPECT_GE(v, p == DK ? 3.41 : 0.004 - 1e-12) << f;
          EXPECT_LE(v, p == DK ? 4.36 : 0.0082 + 1e-12) << f;
        }
        ++curves;
      }
    }
  }
  // 37 rows x 2 methods x 2 properties.
  EXPECT_EQ(148, curves);
  // Phase 31 (core type 5 by 2.5.5.5) holds the most constructions, five.
  int most = 0, at = -1;
  // Orientations are counted until the first one not found, so they must run from 0 without a gap.
  // Phase 49, the averages, counts one.
  for (int q = 0; q <= 49; ++q) {
    int n = 0;
    while (run().find(R5725, DK, q, n)) ++n;
    EXPECT_GT(n, 0) << q;
    // The strict comparison keeps the lowest phase on a tie.
    if (n > most) most = n, at = q;
  }
  EXPECT_EQ(5, most);
  EXPECT_EQ(31, at);
  EXPECT_EQ(nullptr, run().find(R5725, DK, 50, 0));
  EXPECT_NEAR(3.39, run().value(R5725, DK, 0, 0, 1e6), 1e-9);
  EXPECT_NEAR(3.39, run().value(R5725, DK, 0, 0, 1e8), 1e-6);
  EXPECT_NEAR(3.38, run().value(R5725, DK, 0, 0, 1e9), 1e-6);
  EXPECT_NEAR(0.005, run().value(R5725, DF, 0, 0, 1e8), 1e-7);
  EXPECT_NEAR(0.006, run().value(R5725, DF, 0, 0, 1e9), 1e-7);
}

// The averages over all samples at phase 49, orientation 0; each within
// its stated spread of the constructions' mean at 1 MHz and 10 GHz.
TEST(CircuitBoardsSubstratesP19_Megtron4, AveragesOfAllSamples) {
  // spread repeats the percentage in the note as a fraction, 20% as 0.2; change the two together.
  const struct {
    int p;
    const char* note;
    std::vector<double> x;
    double spread;
  } averages[] = {{DK, "average of all samples, +/- 20% spread in the data", {1e6, 2e9, 1e10}, 0.2},
                  {DF, "average of all samples, +/- 15% spread in the data", {1e6, 1e10}, 0.15}};
  for (const auto& a : averages) {
    SCOPED_TRACE(a.p);
    const BlockOfData& d = run().at(R5725, a.p, 49, 0);
    EXPECT_EQ("average of all samples", run().phaseLabel(R5725, a.p, 49));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(R5725, a.p, 49, 0));
    EXPECT_EQ(a.note, str(d.note));
    expectFrequencySet(d, a.p, a.x);
    EXPECT_EQ(nullptr, run().find(R5725, a.p, 49, 1));
    for (int m = 0; m < 2; ++m) {
      const double f = m == 0 ? 1e6 : 1e10;
      double sum = 0;
      for (const Construction& c : CONSTRUCTIONS)
        sum += run().value(R5725, a.p, m == 0 ? c.q9 : c.q5, m == 0 ? c.o9 : c.o5, f);
      // The number of rows in CONSTRUCTIONS, written out; a row added or removed changes this and
      // the 148 above.
      const double mean = sum / 37;
      EXPECT_NEAR(mean, run().value(R5725, a.p, 49, 0, f), a.spread * mean) << f;
    }
  }
}

}  // namespace
