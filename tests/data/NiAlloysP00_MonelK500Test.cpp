// Monel K-500 (zDefineNiAlloysP05): its one record, its sets per property,
// the resistivity pair, the 64 hot compression curves, the fatigue version
// histories and metadata, and the temperatures converted at load.
#include <gtest/gtest.h>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// Part 5 appends just this record, and the tests below look up its sets by this id, then by
// property, phase and orientation.
constexpr long K500 = 1846;

// Loading happens on the first call only; the tests then read the same const table.
const Alloys& monelK500() {
  static const Alloys a(5, 5);
  return a;
}

}  // namespace

TEST(NiAlloysP05, AppendsOneRecord) {
  expectRows(monelK500(), 5,
             {{K500, "Monel K-500",
               {{0, "N05500"}, {1, "2.4374 / 2.4375"}, {2, "NiCu30Al / NiCu30Al3Ti / NW5500"}, {4, "B865"}, {7, "4676"}},
               "QQ-N-286", "Ni",
               "63 Ni+Co min, (27-33) Cu, (2.3-3.15) Al, 2 Fe max, 1.5 Mn max, (0.35-0.85) Ti, 0.25 C max, 0.01 S max, 0.5 Si "
               "max (wt %)",
               113, 0, 1588.15, 1638.15}});
  EXPECT_EQ("Curie temperature = $$-150F$$", str(monelK500().byId(K500).getMaterialNote()));
  expectOwnIdentifiers(monelK500().byId(K500));
}

TEST(NiAlloysP05, SetsPerProperty) {
  // Each pair is a property and the number of its sets over all phases and orientations. Adding or
  // removing a set means changing its pair here, the total below and the count in the record row.
  const int counts[][2] = {{0, 2}, {1, 1},  {2, 1},  {3, 1},   {4, 6},  {5, 3},  {6, 12}, {8, 2},  {9, 1},
                           {10, 1}, {12, 64}, {13, 3}, {16, 2}, {22, 4}, {24, 2}, {25, 1}, {28, 4}, {29, 3}};
  int all = 0;
  for (const auto& c : counts) {
    EXPECT_EQ(c[1], countSets(monelK500().byId(K500), c[0]).all()) << "property " << c[0];
    all += c[1];
  }
  // The sum closes the table: a property left out of the pairs would bring it below the 113 sets
  // of the record.
  EXPECT_EQ(113, all);
  // the emissivities lie on four labelled phases, not on "solid"
  const char* phases[] = {"polished", "clean & smooth", "as-received", "prolonged heating above $$2000F$$"};
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(phases[q], monelK500().phaseLabel(K500, 28, q));
    EXPECT_NE(nullptr, monelK500().find(K500, 28, q));
  }
}

TEST(NiAlloysP05, ResistivityPairSharesOneText) {
  const Alloys& a = monelK500();
  expectTwin(a.at(K500, 2, 0), a.at(K500, 10, 0), "");
  EXPECT_EQ("1846|10|0|-1", str(a.at(K500, 10, 0).getDatasetUniqueIdentifierStr()));
  // The two figures are reciprocals, 1 / 6.08e-7 being about 1.64e6, so both ends of the pair are
  // tied to one resistivity.
  EXPECT_NEAR(6.08e-7, valueAt(a.at(K500, 2, 0), 2, 293), 0.01e-7);
  EXPECT_NEAR(1.64e6, valueAt(a.at(K500, 10, 0), 10, 293), 0.01e6);
  EXPECT_NEAR(179.3, valueAt(a.at(K500, 3, 0), 3, 293), 0.05);
  EXPECT_EQ("", str(a.at(K500, 3, 0).note));
}

TEST(NiAlloysP05, CompressionCurvesByRateAndTemperature) {
  const Alloys& a = monelK500();
  // The phase index picks the rate and the orientation the temperature, which makes 8 * 8 = 64
  // curves. The lambda gives the segments expected: one for the slowest rate at 1150 and 1200 C
  // (phase 0, orientations 6 and 7), two elsewhere.
  expectFlowCurveGrid(a, K500, {0.001, 0.01, 0.05, 0.1, 0.5, 1, 5, 20}, {800, 900, 950, 1000, 1050, 1100, 1150, 1200},
                      [](int p, int o) { return p == 0 && o >= 6 ? 1 : 2; }, 0.2);
  // The far corner of the grid, 20/s at 1200 C, shows that neither index is swapped or off by one;
  // its labels are checked below.
  const BlockOfData& last = a.at(K500, 12, 7, 7);
  EXPECT_EQ("1846|12|7|7", str(last.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(0.1, last.getTemperature(1));
  EXPECT_EQ(0.51, last.getTemperature(2));
  EXPECT_EQ("20/s, heat treated & aged condition", a.phaseLabel(K500, 12, 7));
  EXPECT_EQ("tested at $$1200C$$", a.orientationLabel(K500, 12, 7, 7));
}

TEST(NiAlloysP05, FatigueHistoriesAndMetadata) {
  const Alloys& a = monelK500();
  for (int o = 0; o < 8; ++o) {
    const BlockOfData& d = a.at(K500, 6, 0, o);
    // Orientations 0 to 3 carry both histories and 4 to 7 the later one alone. The last expected
    // value below splits at the same place, 1.0 against 3.2.
    EXPECT_EQ(o < 4 ? "948 974" : "974", str(d.getAddEditHistoryVersionStr())) << o;
    expectExtras(d, -1, 1e10, o < 4 ? 1.0 : 3.2);
  }
  EXPECT_EQ(2, a.at(K500, 6, 0, 0).getNumOfEqu());
  // This is -423 F converted at load: (-423 - 32) * 5 / 9 + 273.15 = 20.3722 K. The next line is
  // 80 F, or 299.8167 K.
  EXPECT_NEAR(20.3722, a.at(K500, 6, 0, 3).getRefTemperatureK(), 1e-4);
  EXPECT_NEAR(299.8167, a.at(K500, 4, 0, 0).getRefTemperatureK(), 1e-4);
  EXPECT_EQ("flexure fatigue at 30 Hz, LL(0.051 inch)LL sheet, cold-rolled, half-hard and age-hardened, at room "
            "temperature: UTS = SS(182.00 ksi)SS, YS = SS(163.00 ksi)SS, 8.5% elongation, maximum stress",
            str(a.at(K500, 6, 0, 0).note));
  for (int q = 1; q < 4; ++q) expectExtras(a.at(K500, 6, q, 0), -1, 1e10, 1.0);
  // The master curve follows three single-temperature curves, hence orientation 3. Its lower limit
  // agrees with 755 * (9 + 2) / 1000 = 8.3.
  expectMasterCurve(a.find(K500, 22, 0, 3), a.orientation(K500, 22, 0, 3), {9, 755, 867, 10}, 8.3, 11.28);
  // only the wire in hydrogen names its batch, and only its twin's note the UTS
  EXPECT_EQ("", str(a.at(K500, 4, 1, 0).getComposition()));
  // Only a fragment is searched for, so the rest of the composition text may change without
  // breaking the test.
  EXPECT_NE(std::string::npos, str(a.at(K500, 4, 1, 1).getComposition()).find(" 300 CC(H2)CC"));
  EXPECT_NE(std::string::npos, str(a.at(K500, 4, 1, 0).note).find("UTS = SS(1275 MPa)SS"));
  EXPECT_EQ(std::string::npos, str(a.at(K500, 4, 1, 1).note).find("UTS"));
  EXPECT_NE(std::string::npos, str(a.at(K500, 4, 1, 0).note).find("(8;deg;C/h to 14;deg;C/h)"));
}
