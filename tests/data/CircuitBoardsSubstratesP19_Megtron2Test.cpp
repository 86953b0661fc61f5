// The MEGTRON 2 laminates R-1577 and R-1577E of
// zDefineCircuitBoardsSubstratesP26: their records behind the group's
// separator, R-1577's electrical values and expansion, its dielectric
// curves by construction under two test methods with their averages, and
// R-1577E's Z expansion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CircuitBoardsSubstratesP19_Support.h"

namespace {

using namespace cb19;

constexpr long R1577 = 10472, R1577E = 10473;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const Run& run() { return classRun(26, 3); }

const Record RECORDS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {R1577, "MEGTRON 2 laminate R-1577", 463.15, 0, 0, 98, 3},
    {R1577E, "MEGTRON 2 laminate R-1577E", 446.15, 0, 0, 2, 0},
};

FXString panasonic() { return ReferencesCircuitBoardsSubstrates::PANASONIC_INDUSTRIAL_DEVICES_DATA_SHEET; }

// One construction of the sheet: style index, cloth style, orientation,
// resin (%), thickness by 2.5.5.9 and by 2.5.5.5 (inch), and the
// breakpoint sets of the permittivity and dissipation factor by each.
struct Construction {
  int style;
  const char* cloth;
  int o;
  const char *resin, *thk9, *thk5;
  char dk9, dk5, df9, df5;
};

const Construction CONSTRUCTIONS[] = {
    {0, "106 x 1", 0, "72", "0.002", "0.002", 'A', 'C', 'B', 'C'},
    {1, "106 x 2", 0, "72", "0.0035", "0.004", 'A', 'C', 'B', 'C'},
    {2, "1078 x 2", 0, "64", "0.0051", "0.006", 'A', 'D', 'A', 'C'},
    {3, "1080 x 1", 0, "59", "0.0025", "0.0025", 'A', 'C', 'A', 'C'},
    {3, "1080 x 1", 1, "64", "0.003", "0.003", 'A', 'D', 'A', 'C'},
    {4, "1080 x 2", 0, "59", "0.0045", "0.005", 'A', 'C', 'A', 'C'},
    {4, "1080 x 2", 1, "64", "0.0051", "0.006", 'A', 'D', 'A', 'C'},
    {5, "1501 x 1", 0, "45", "0.0061", "0.0061", 'A', 'C', 'A', 'C'},
    {6, "1501 x 2", 0, "45", "0.012", "0.012", 'A', 'C', 'A', 'C'},
    {7, "1504 x 1", 0, "42", "0.0051", "0.0051", 'A', 'C', 'A', 'C'},
    {8, "2116 x 1", 0, "46", "0.0041", "0.0041", 'A', 'C', 'A', 'C'},
    {8, "2116 x 1", 1, "52", "0.0045", "0.0045", 'A', 'C', 'A', 'C'},
    {8, "2116 x 1", 2, "56", "0.0045", "0.005", 'A', 'C', 'A', 'C'},
    {9, "2116 x 2", 0, "46", "0.0081", "0.0081", 'A', 'C', 'A', 'C'},
    {9, "2116 x 2", 1, "57", "0.010", "0.010", 'A', 'C', 'A', 'C'},
    {10, "3313 x 1", 0, "53", "0.0035", "0.0035", 'A', 'D', 'A', 'C'},
    {10, "3313 x 1", 1, "57", "0.0035", "0.004", 'A', 'C', 'A', 'C'},
    {11, "3313 x 2", 0, "56", "0.0061", "0.008", 'A', 'C', 'A', 'C'},
    {12, "7628 x 1", 0, "47", "0.0061", "0.008", 'A', 'C', 'A', 'C'},
    {13, "7628 x 2", 0, "47", "0.016", "0.016", 'A', 'C', 'A', 'C'},
    {14, "7628 x 2 + 2116 x 1", 0, "47", "0.020", "0.020", 'A', 'C', 'A', 'C'},
};

std::vector<double> breakpoints(char set) {
  switch (set) {
    case 'A': return {1e6, 1e8, 1e9};
    case 'B': return {1e6, 1e9};
    case 'C': return {2e9, 1e10};
    case 'D': return {2e9, 4e9, 1e10};
    case 'E': return {1e6, 1.2e9, 1e10};
    default: return {1e6, 1e10};
  }
}

TEST(CircuitBoardsSubstratesP19_Megtron2, AppendsTwoLaminatesBehindASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("", str(run().byId(R1577).getOtherNames()));
  EXPECT_EQ("", str(run().byId(R1577).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::DC_DF_single_value("10 GHz", "4.1", "0.013")), str(run().byId(R1577E).getMaterialNote()));
  EXPECT_EQ(101, expectSources(run(), R1577, panasonic()));
  EXPECT_EQ(2, expectSources(run(), R1577E, panasonic()));
}

TEST(CircuitBoardsSubstratesP19_Megtron2, ResistivitiesOfTheSolid) {
  expectConditions(run(), R1577, {{"solid", 1e14, 1e13, false}});
  EXPECT_EQ("IPC650(2.5.17.1)IPC650", str(run().at(R1577, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
}

// R-1577's X and Y on the 0.032 inch, #3313 x 8 ply specimen with its
// spread, Z split at Tg; R-1577E's Z alone at orientation 0.
TEST(CircuitBoardsSubstratesP19_Megtron2, ExpansionByDirection) {
  const std::string specimen = ", +/- 10% spread in the data, LL(0.032 inch)LL thick, #3313 x 8 ply";
  expectDirection(run(), R1577, {0, 273, 0, 453.16, 1.5e-5, "limited data, X-direction" + specimen, false});
  expectDirection(run(), R1577, {1, 273, 0, 453.16, 1.5e-5, "limited data, Y-direction" + specimen, false});
  expectDirection(run(), R1577, {2, 273, 463, 493.16, 3.4e-5, "limited data, Z-direction", true});
  expectDirection(run(), R1577E, {0, 273, 446, 476, 3.5e-5, "limited data, Z-direction", true, "Z-direction"});
  EXPECT_EQ(nullptr, run().find(R1577E, P::DL_L, 0, 2));
}

// Phase 16 m + style (m 0: IPC-TM-650 2.5.5.9, 1: 2.5.5.5), the thickness
// and resin content as the orientation; the method's own thickness in
// each.
TEST(CircuitBoardsSubstratesP19_Megtron2, DielectricCurvesByConstruction) {
  const std::string limited = str(UserLabels::limitedData("1 MHz, 100 MHz, and 1 GHz"));
  int curves = 0;
  for (const Construction& c : CONSTRUCTIONS) {
    for (int m = 0; m < 2; ++m) {
      const int q = 16 * m + c.style;
      const std::string thk = m == 0 ? c.thk9 : c.thk5, cloth = std::string("cloth style ") + c.cloth,
                        specimen = "LL(" + thk + " inch)LL thick, " + c.resin + "% resin";
      for (int p : {DK, DF}) {
        SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << c.o);
        const BlockOfData& d = run().at(R1577, p, q, c.o);
        EXPECT_EQ((m == 0 ? "IPC-650 2.5.5.9, " : "IPC-650 2.5.5.5, ") + cloth, run().phaseLabel(R1577, p, q));
        EXPECT_EQ("tested at $$23C$$, " + specimen, run().orientationLabel(R1577, p, q, c.o));
        EXPECT_EQ(cloth + ", " + specimen + ", " +
                      (m == 0 ? limited + ", IPC650(2.5.5.9)IPC650" : std::string("IPC650(2.5.5.5)IPC650")),
                  str(d.note));
        expectFrequencySet(d, p, breakpoints(p == DK ? (m == 0 ? c.dk9 : c.dk5) : (m == 0 ? c.df9 : c.df5)));
        ++curves;
      }
    }
  }
  EXPECT_EQ(84, curves);
  // Three thicknesses of 2116 x 1, two of 1080, 2116 x 2 and 3313 x 1, one
  // of the others; the averages at phase level only.
  for (int q = 0; q <= 32; ++q) {
    int n = 0;
    while (run().find(R1577, DK, q, n)) ++n;
    const int style = q % 16;
    const int want = q == 32 || style == 15 ? 0 : style == 8 ? 3 : (style == 3 || style == 4 || style == 9 || style == 10) ? 2 : 1;
    EXPECT_EQ(want, n) << q;
    EXPECT_EQ(want == 0, run().find(R1577, DK, q) != nullptr) << q;
  }
  EXPECT_NEAR(3.97, run().value(R1577, DK, 0, 0, 1e6), 1e-6);
  EXPECT_NEAR(3.83, run().value(R1577, DK, 0, 0, 1e8), 1e-6);
  EXPECT_NEAR(3.80, run().value(R1577, DK, 0, 0, 1e9), 1e-6);
  for (double f : {1e6, 1e7, 1e8, 1e9}) EXPECT_NEAR(0.011, run().value(R1577, DF, 0, 0, f), 1e-12) << f;
}

// The averages at phase level: per method (phases 15 and 31) and over
// both (32), each the mean of the constructions at its breakpoints.
TEST(CircuitBoardsSubstratesP19_Megtron2, AveragesOfAllSamples) {
  const std::string limited = str(UserLabels::limitedData("1 MHz, 100 MHz, and 1 GHz"));
  const struct {
    int p, q;
    const char* phase;
    std::string note;
    char set;
  } averages[] = {
      {DK, 15, "IPC-650 2.5.5.9, average of all samples",
       "average of all samples, +/- 10% spread in the data, " + limited + ", IPC650(2.5.5.9)IPC650", 'A'},
      {DK, 31, "IPC-650 2.5.5.5, average of all samples",
       "average of all samples, +/- 10% spread in the data, IPC650(2.5.5.5)IPC650", 'C'},
      {DK, 32, "average of all samples", "average of all samples, +/- 15% spread in the data", 'E'},
      {DF, 15, "IPC-650 2.5.5.9, average of all samples",
       "average of all samples, +/- 20% spread in the data, " + limited + ", IPC650(2.5.5.9)IPC650", 'A'},
      {DF, 31, "IPC-650 2.5.5.5, average of all samples",
       "average of all samples, +/- 15% spread in the data, IPC650(2.5.5.5)IPC650", 'C'},
      {DF, 32, "average of all samples", "average of all samples, +/- 20% spread in the data", 'F'},
  };
  for (const auto& a : averages) {
    SCOPED_TRACE(testing::Message() << a.p << "|" << a.q);
    const BlockOfData& d = run().at(R1577, a.p, a.q);
    EXPECT_EQ(a.phase, run().phaseLabel(R1577, a.p, a.q));
    EXPECT_EQ(a.note, str(d.note));
    expectFrequencySet(d, a.p, breakpoints(a.set));
    EXPECT_EQ(nullptr, run().find(R1577, a.p, a.q, 0));
  }
  // Each method's average lies within the spread of its constructions at
  // its first and last breakpoints (the sheet's own curves included).
  for (int p : {DK, DF}) {
    for (int m = 0; m < 2; ++m) {
      const std::vector<double> x = breakpoints(m == 0 ? 'A' : 'C');
      for (double f : {x.front(), x.back()}) {
        double sum = 0;
        for (const Construction& c : CONSTRUCTIONS) sum += run().value(R1577, p, 16 * m + c.style, c.o, f);
        const double mean = sum / 21;
        EXPECT_NEAR(mean, run().value(R1577, p, 16 * m + 15, -1, f), 0.005 * mean) << p << " " << m << " " << f;
      }
    }
  }
}

}  // namespace
