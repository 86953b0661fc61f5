// The creep data of 19-9 DX: the layout of its stress-rupture, creep-strength,
// isochronous creep and creep-rate sets, their test temperatures converted
// when loaded, their Larson-Miller and creep metadata, the texts built from
// label operations, and the isochronous curves read against the creep-strength
// sets and master curves they come from.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "data/FeAlloysP057_P061Support.h"
#include "model/Orientation.h"

using namespace FeAlloysTest;
using namespace FeAlloysP057Test;

namespace {

// Unique ID of the 19-9 DX record. The lookups in this group of tests pass it to find, at and
// orientation, and it must match the ID listed in the records test.
const long DX = 9462;
// The two heats' compositions are compared character for character with the text of each data set,
// so spacing, order and decimals all count. The sheet heat also serves the compression tests.
const char* SHEET_HEAT =
    "bal. Fe, 19.81 Cr, 9.06 Ni, 1.43 Mo, 1.30 W, 1.1 Mn, 0.56 Si, 0.5 Ti, 0.29 C, 0.14 Cu, 0.018 P, 0.011 S (wt %)";
const char* BAR_HEAT =
    "bal. Fe, 19.08 Cr, 8.77 Ni, 1.6 Mo, 1.33 W, 1.28 Mn, 0.64 Si, 0.44 Ti, 0.31 C, 0.13 Cu, 0.014 P, 0.02 S (wt %)";
const std::string SHEET_TENSILE =
    "at room temperature: UTS = SS(117.20 ksi)SS, YS = SS(80.60 ksi)SS, 31% elongation, transverse at room "
    "temperature: UTS = SS(117.50 ksi)SS, YS = SS(81.60 ksi)SS, 31% elongation, hardness RA 60 to 62";
const std::string BAR_TENSILE =
    "at room temperature: UTS = SS(128.65 ksi)SS, YS = SS(100.25 ksi)SS, 25% elongation, hardness RA 65 to 67";

// Probes orientation indexes 0 to 19 and collects those that hold a data set, so a comparison with
// an expected set catches both a missing and an extra one. The highest index expected here is 12;
// a grid that reaches 20 or more would need a larger bound.
std::set<int> orientationsOf(long uid, int property, int phase) {
  std::set<int> s;
  for (int o = 0; o < 20; ++o)
    if (steels().find(uid, property, phase, o)) s.insert(o);
  return s;
}
// Shorthand for 19-9 DX. The HP 9-4-25 tests call the longer form with their own ID.
std::set<int> orientationsOf(int property, int phase) { return orientationsOf(DX, property, phase); }

// compare() clamps the length to what s holds, so a string shorter than head gives unequal and
// does not throw.
bool startsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }
// The size test has to come first: the sizes are unsigned, so subtracting a longer tail would wrap
// to a huge position and compare() would throw.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The test temperatures of the tension series by orientation, and of the
// compression series (its orientation 2 is the master curve).
const int TENSION_F[] = {1000, 1200, 1350, 1500};
// Indexed by orientation, like the tension temperatures, but with two entries: index 1 is 1350 F
// here and 1200 F in tension.
const int COMPRESSION_F[] = {1200, 1350};

}  // namespace

// Orientation 0 to 3 of a heat are its tests at 1000, 1200, 1350 and 1500 F
// with their measured points; orientation 4 is the master curve, whose
// parameter range runs between the heat's points of lowest and highest
// parameter, cut after the third decimal.
TEST(FeAlloysP057_P061, StressRuptureOfBothHeats) {
  // One row a heat: its phase, its composition, the number of measured points at each of the four
  // test temperatures, and the metadata of its master curve. The sheet has 5, 7, 9 and 5 points at
  // 1000, 1200, 1350 and 1500 F.
  const struct {
    int phase;
    const char* composition;
    int points[4];
    Lmp lmp;
  } heats[] = {{0, SHEET_HEAT, {5, 7, 9, 5}, {19.5, 810, 1089, 15}}, {1, BAR_HEAT, {4, 6, 5, 5}, {16.5, 810, 1089, 15}}};
  for (const auto& h : heats) {
    SCOPED_TRACE(h.phase);
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4}), orientationsOf(P::STRESS_RUPTURE, h.phase));
    // Both start outside any parameter expected here, so the first measured point replaces them.
    // They are set anew for each heat, since the two heats use different constants (19.5 and 16.5)
    // and their parameters can't be mixed.
    double lo = 1e9, hi = 0;
    for (int o = 0; o < 4; ++o) {
      const Orientation* orientation = steels().orientation(DX, P::STRESS_RUPTURE, h.phase, o);
      const BlockOfData& d = steels().at(DX, P::STRESS_RUPTURE, h.phase, o);
      EXPECT_EQ("tested at $$" + std::to_string(TENSION_F[o]) + "F$$", str(orientation->getName()));
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(TENSION_F[o]), d.getRefTemperatureK());
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_STREQ(h.composition, d.getComposition().text());
      // ASSERT leaves the whole test, because the point count and the parameter range below have
      // no meaning without raw data.
      ASSERT_TRUE(orientation->hasRawData());
      RawData raw = orientation->getRawData();
      EXPECT_EQ(h.points[o], raw.getNumDataPoints()) << o;
      for (const FXString& line : raw.getDataPoints()) {
        // atof reads the number at the head of the line and stops at the first character that
        // doesn't belong to it, so the time must be the first column. A line that starts with
        // other text would read as 0 h.
        double hours = std::atof(line.text());
        // getTemperature() gives the breakpoints of the curve's x axis, whatever its quantity. In
        // these sets that is time in hours; the test temperature is the reference temperature.
        EXPECT_GE(hours, d.getTemperature(0)) << line.text();
        EXPECT_LE(hours, d.getTemperature(1)) << line.text();
        // Uses the heat's own constant, the same one the master curve must carry, so that the
        // range found here can be compared with the stored one.
        double x = lmp(d.getRefTemperatureK(), hours, h.lmp.c);
        lo = std::fmin(lo, x);
        hi = std::fmax(hi, x);
      }
    }
    const BlockOfData* master = steels().find(DX, P::STRESS_RUPTURE, h.phase, 4);
    // Both ends are rounded down, the upper one too: 20.1538 becomes 20153.8, then 20153, then
    // 20.153. The stored range can therefore end up to 0.001 below the highest measured parameter.
    expectMasterCurve(master, steels().orientation(DX, P::STRESS_RUPTURE, h.phase, 4), h.lmp,
                      std::floor(lo * 1000) / 1000, std::floor(hi * 1000) / 1000);
    // The measured points belong to the four test orientations; the master curve is derived from
    // them and carries none of its own.
    EXPECT_FALSE(steels().orientation(DX, P::STRESS_RUPTURE, h.phase, 4)->hasRawData());
    EXPECT_EQ("calculated from the stress-rupture data", str(master->getReference()));
    EXPECT_EQ(str(steels().at(DX, P::STRESS_RUPTURE, h.phase, 0).note), str(master->note));
  }
  EXPECT_EQ("sheet, hot-rolled, annealed at $$1800F$$, cold-rolled, tested in longitudinal direction, longitudinal " +
                SHEET_TENSILE,
            str(steels().at(DX, P::STRESS_RUPTURE, 0, 0).note));
  EXPECT_EQ("LL(0.5 inch)LL diameter bar, hot-rolled, stress relieved at $$1250F$$, longitudinal " + BAR_TENSILE,
            str(steels().at(DX, P::STRESS_RUPTURE, 1, 3).note));
  // each test curve follows its master curve within 20 %: the quoted sheet
  // curve at 1200 F lies up to 17 % above the quoted master curve
  for (int phase = 0; phase < 2; ++phase) {
    const BlockOfData& master = steels().at(DX, P::STRESS_RUPTURE, phase, 4);
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = steels().at(DX, P::STRESS_RUPTURE, phase, o);
      // Samples both ends of the time range and their geometric mean, which is the middle on a
      // logarithmic time scale: for 10 to 1000 h it is 100 h, where the arithmetic mean would be
      // 505 h.
      for (double t : {d.getTemperature(0), std::sqrt(d.getTemperature(0) * d.getTemperature(1)), d.getTemperature(1)}) {
        double x = lmp(d.getRefTemperatureK(), t, master.getLMP_Constant());
        // The master curve's range comes from the measured points, while a test curve may run
        // somewhat past its own points. Its ends can then fall outside the master range, where the
        // fit has no support, so those samples are left out.
        if (x < master.getTemperature(0) || x > master.getTemperature(1)) continue;
        // Dividing the stresses makes the tolerance relative, so it means the same at high and low
        // stress: 117 against 100 gives 1.17 and passes, 125 against 100 does not.
        EXPECT_NEAR(1, creepValue(d, t) / creepValue(master, x), 0.2) << phase << "/" << o << " at " << t << " h";
      }
    }
  }
}

// The 79 creep-strength sets: 21 phases (sheet in tension, in compression,
// bar), orientation index by test temperature with gaps kept, the strain in
// percent as first extra value, and the master curves' metadata.
TEST(FeAlloysP057_P061, CreepStrengthLayoutAndMetadata) {
  // Strain in percent by phase: 0 to 6 sheet in tension, 7 to 13 sheet in compression, 14 to 20
  // bar. The compression series has 0.4 % and stops at 2 %, so the same offset within a series can
  // mean another strain: phase 4 is 1 %, phase 11 is 0.5 %.
  const double strain[21] = {0.1, 0.2, 0.3, 0.5, 1, 2, 5, 0.1, 0.2, 0.3, 0.4, 0.5, 1, 2, 0.1, 0.2, 0.3, 0.5, 1, 2, 5};
  const std::set<int> all5 = {0, 1, 2, 3, 4}, tests4 = {0, 1, 2, 3}, comp = {0, 1, 2};
  // Indexes stay tied to the test temperature even where a test is missing. Phase 0 holds just 2
  // and 3 (1350 and 1500 F), and phase 20 holds the 1000 F test at 0 and its master curve at 4.
  const std::set<int> layout[21] = {{2, 3}, tests4, tests4, tests4, tests4, tests4, all5, comp, comp,   comp, comp,
                                    comp,   comp, {1, 2}, all5, all5,   all5,   all5,   all5, all5, {0, 4}};
  // The fifteen master curves, each with its parameter range as first and last. Phases 0 to 5 have
  // none, which agrees with the layout above, where index 4 first appears in phase 6.
  const struct {
    int phase, orientation;
    Lmp lmp;
    double first, last;
  } masters[] = {{6, 4, {22.5, 810, 1089, 20}, 20.153, 27.362}, {7, 2, {26, 921, 1006, 5}, 23.05, 28.08},
                 {8, 2, {31.5, 921, 1006, 5}, 28.399, 34.098},  {9, 2, {19, 921, 1006, 5}, 16.874, 21.76},
                 {10, 2, {24.5, 921, 1006, 5}, 22.107, 27.44},  {11, 2, {26.5, 921, 1006, 5}, 24.066, 29.565},
                 {12, 2, {27, 921, 1006, 5}, 25.129, 29.373},   {13, 2, {27, 921, 1006, 5}, 26.183, 29.31},
                 {14, 4, {20, 810, 1089, 10}, 15.651, 21.774},  {15, 4, {17, 810, 1089, 15}, 13.66, 19.163},
                 {16, 4, {19, 810, 1089, 10}, 15.407, 21.605},  {17, 4, {21, 810, 1089, 10}, 17.416, 24.057},
                 {18, 4, {21, 810, 1089, 10}, 17.783, 24.403},  {19, 4, {19, 810, 1089, 10}, 16.488, 22.516},
                 {20, 4, {19, 810, 1089, 10}, 16.978, 22.858}};
  int sets = 0, fit7 = 0;
  for (int phase = 0; phase < 21; ++phase) {
    SCOPED_TRACE(phase);
    EXPECT_EQ(layout[phase], orientationsOf(P::CREEP_STRENGTH, phase));
    const bool compression = phase >= 7 && phase <= 13, bar = phase >= 14;
    const std::string label = steels().phaseLabel(DX, P::CREEP_STRENGTH, phase);
    char head[48];
    // %g drops trailing zeros, so 0.1 prints as "0.1" and 5 as "5", the way the labels write them;
    // %% prints one percent sign.
    std::snprintf(head, sizeof head, "%g%% plastic strain, ", strain[phase]);
    EXPECT_TRUE(startsWith(label, head)) << label;
    // Comparing two bools checks both directions: compression labels must end this way and the
    // others must not.
    EXPECT_EQ(compression, endsWith(label, ", in compression")) << label;
    for (int o : layout[phase]) {
      const BlockOfData& d = steels().at(DX, P::CREEP_STRENGTH, phase, o);
      ++sets;
      // Creep-strength sets keep their strain in percent in this shared extra value. The
      // isochronous sets below keep a time there and carry strain as a fraction on their x axis.
      EXPECT_EQ(strain[phase], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(1, d.getNumOfEqu());
      EXPECT_STREQ(bar ? BAR_HEAT : SHEET_HEAT, d.getComposition().text());
      EXPECT_TRUE(startsWith(str(d.note), "plastic strain, elastic strain is not included, ")) << str(d.note);
      // Master curves leave the loop here because they have no test temperature: index 4 in
      // tension or 2 in compression would read past the end of the temperature arrays below.
      const bool isMaster = o == (compression ? 2 : 4);
      if (isMaster) continue;
      ++fit7;
      EXPECT_EQ(7, (int)d.getEquationType());
      const int f = compression ? COMPRESSION_F[o] : TENSION_F[o];
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(f), d.getRefTemperatureK());
      EXPECT_EQ("tested at $$" + std::to_string(f) + "F$$", steels().orientationLabel(DX, P::CREEP_STRENGTH, phase, o));
      // The stress that gives a fixed strain falls as the time allowed grows, so the curve must be
      // higher at the start of its range than at its end.
      EXPECT_GT(creepValue(d, d.getTemperature(0)), creepValue(d, d.getTemperature(1))) << o;
    }
  }
  // Sheet in tension has 2 + 5 x 4 + 5 = 27 sets, compression 6 x 3 + 2 = 20 and bar 6 x 5 + 2 =
  // 32, which makes 79. Taking off the 15 master curves leaves 64 test curves.
  EXPECT_EQ(79, sets);
  EXPECT_EQ(64, fit7);
  for (const auto& m : masters) {
    SCOPED_TRACE(m.phase);
    const BlockOfData* d = steels().find(DX, P::CREEP_STRENGTH, m.phase, m.orientation);
    expectMasterCurve(d, steels().orientation(DX, P::CREEP_STRENGTH, m.phase, m.orientation), m.lmp, m.first, m.last);
    // The pointer is dereferenced from here on, so a missing master curve has to end the test.
    ASSERT_TRUE(d);
    EXPECT_EQ("calculated from the creep strength data", str(d->getReference()));
    EXPECT_GT(creepValue(*d, m.first), creepValue(*d, m.last));
  }
  EXPECT_EQ("plastic strain, elastic strain is not included, LL(0.5 inch)LL diameter bar, hot-rolled, stress "
            "relieved at $$1250F$$, longitudinal " + BAR_TENSILE,
            str(steels().at(DX, P::CREEP_STRENGTH, 14, 0).note));
  EXPECT_TRUE(startsWith(str(steels().at(DX, P::CREEP_STRENGTH, 20, 4).note),
                         "plastic strain, elastic strain is not included, limited data, LL(0.5 inch)LL"));
  EXPECT_TRUE(startsWith(str(steels().at(DX, P::CREEP_STRENGTH, 7, 0).note),
                         "plastic strain, elastic strain is not included, in compression, in compression, sheet"));
  EXPECT_EQ(TempConversion::convertFtoK(1000), steels().at(DX, P::CREEP_STRENGTH, 20, 0).getRefTemperatureK());
  // Phase 19, orientation 2 is the bar at 2 % strain and 1350 F; the value is the last hour of its
  // range, compared exactly.
  EXPECT_EQ(143.16, steels().at(DX, P::CREEP_STRENGTH, 19, 2).getTemperature(1));
}

// A larger creep strain needs a larger stress at the same time and
// temperature: each series' curves keep their order wherever two neighbouring
// strains share a time range (within the 2 % a curve fitted in ln t may
// stray near its ends).
TEST(FeAlloysP057_P061, CreepStrengthRisesWithStrain) {
  // Three series of seven phases. The bound q + 1 keeps each pair inside one series: 5 is paired
  // with 6, but 6 is not paired with 7, which would set 5 % in tension against 0.1 % in
  // compression.
  const int firstPhase[] = {0, 7, 14}, phases[] = {7, 7, 7};
  for (int s = 0; s < 3; ++s)
    for (int q = firstPhase[s]; q + 1 < firstPhase[s] + phases[s]; ++q)
      for (int o : orientationsOf(P::CREEP_STRENGTH, q)) {
        // a exists because orientationsOf has just found it. b can be missing where the next
        // strain has no test at that temperature, as with phase 13, which has no orientation 0.
        const BlockOfData* a = steels().find(DX, P::CREEP_STRENGTH, q, o);
        const BlockOfData* b = steels().find(DX, P::CREEP_STRENGTH, q + 1, o);
        // master curves of neighbouring strains use their own constants: at
        // one parameter they stand for different times
        if (!b || a->getEquationType() != 7 || b->getEquationType() != 7) continue;
        // The time range both curves cover: the later start and the earlier end. If they don't
        // overlap, hi is not above lo and the loop below takes no samples.
        double lo = std::fmax(a->getTemperature(0), b->getTemperature(0));
        double hi = std::fmin(a->getTemperature(1), b->getTemperature(1));
        for (int k = 0; k <= 10 && hi > lo; ++k) {
          // Eleven times spaced evenly in the logarithm, ends included. For 1 to 1000 h, k = 5
          // gives about 31.6 h.
          double x = lo * std::pow(hi / lo, k / 10.0);
          // The allowance is relative: where the larger strain needs 100, the smaller one must
          // stay below 102.
          EXPECT_LT(creepValue(*a, x), creepValue(*b, x) * 1.02) << "phase " << q << ", orientation " << o << " at " << x;
        }
      }
}

namespace {

// The test condition of one isochronous phase. The phase number is the position in the table
// below, and first to last is an unbroken run of indexes into the time grid.
struct IsoPhase {
  int fahrenheit;
  const char* kind;  // "sheet", "compression", "bar"
  int first, last;   // orientations (times)
};

// The runs hold 5 + 8 + 8 + 8 curves for the sheet in tension, 10 + 10 + 8 + 6 in compression and
// 6 + 4 + 5 + 5 for the bar, 83 in all. Compression includes 1250 and 1300 F, which the
// creep-strength tests don't have.
const IsoPhase ISO[12] = {{1000, "sheet", 2, 6},       {1200, "sheet", 0, 7},       {1350, "sheet", 0, 7},
                          {1500, "sheet", 0, 7},       {1200, "compression", 1, 10}, {1250, "compression", 0, 9},
                          {1300, "compression", 0, 7}, {1350, "compression", 0, 5}, {1000, "bar", 0, 5},
                          {1200, "bar", 2, 5},         {1350, "bar", 2, 6},         {1500, "bar", 0, 4}};
// The time grid and the texts below are parallel arrays indexed by orientation: index 8 is 1000 h
// and is written "1,000" in labels and notes. A change to one needs the same change in the other.
const double HOURS[11] = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000, 3000, 10000};
const char* TIME_TEXT[11] = {"0.1", "0.3", "1", "3", "10", "30", "100", "300", "1,000", "3,000", "10,000"};

// The creep-strength phase of a tension series' strain (-1 when none).
int tensionPhase(const std::string& kind, double strain) {
  // Strains as fractions, in the order of the percent values of phases 0 to 6 and 14 to 20. For
  // the bar, 0.01 is found at i = 4 and gives phase 18, the 1 % set. The small tolerance absorbs
  // rounding and is far below the gap between two levels.
  const double levels[7] = {0.001, 0.002, 0.003, 0.005, 0.01, 0.02, 0.05};
  for (int i = 0; i < 7; ++i)
    if (std::fabs(strain - levels[i]) < 1e-12) return (kind == "bar" ? 14 : 0) + i;
  // Reached for breakpoints without a creep-strength set, such as 0.004, which the tension series
  // lack.
  return -1;
}

// The compression master curve of a strain (-1 when none).
int compressionPhase(double strain) {
  // These levels differ from the tension ones: 0.004 is included and 0.05 is not. A strain of
  // 0.004 is found at i = 3 and gives phase 10, the 0.4 % set.
  const double levels[7] = {0.001, 0.002, 0.003, 0.004, 0.005, 0.01, 0.02};
  for (int i = 0; i < 7; ++i)
    if (std::fabs(strain - levels[i]) < 1e-12) return 7 + i;
  return -1;
}

}  // namespace

// The 83 isochronous curves: one phase a test condition, one orientation a
// time on the common grid, the time as extra value and in label and note,
// a curve from 0 MPa at no strain rising through its breakpoints.
TEST(FeAlloysP057_P061, IsochronousCurvesNameTheirTimeAndStartAtZero) {
  int sets = 0;
  for (int q = 0; q < 12; ++q) {
    SCOPED_TRACE(q);
    const IsoPhase& ph = ISO[q];
    const std::string kind = ph.kind;
    std::set<int> times;
    for (int o = ph.first; o <= ph.last; ++o) times.insert(o);
    EXPECT_EQ(times, orientationsOf(P::ISOCHRONOUS_CREEP, q));
    const std::string tail = kind == "bar" ? ", bar, hot-rolled, stress relieved at $$1250F$$"
                                           : std::string(", sheet, hot-rolled, annealed at $$1800F$$, cold-rolled") +
                                                 (kind == "compression" ? ", in compression" : "");
    EXPECT_EQ("tested at $$" + std::to_string(ph.fahrenheit) + "F$$, plastic strain" + tail,
              steels().phaseLabel(DX, P::ISOCHRONOUS_CREEP, q));
    for (int o : times) {
      ++sets;
      const BlockOfData& d = steels().at(DX, P::ISOCHRONOUS_CREEP, q, o);
      EXPECT_EQ(std::string(TIME_TEXT[o]) + " h", steels().orientationLabel(DX, P::ISOCHRONOUS_CREEP, q, o));
      EXPECT_EQ(HOURS[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(ph.fahrenheit), d.getRefTemperatureK());
      EXPECT_EQ(0, (int)d.getEquationType());
      EXPECT_STREQ(kind == "bar" ? BAR_HEAT : SHEET_HEAT, d.getComposition().text());
      const std::string note = str(d.note);
      EXPECT_TRUE(endsWith(note, std::string(", data for ") + TIME_TEXT[o] +
                                     " h, plastic strain, elastic strain is not included"))
          << note;
      // The flag and the search result must agree, so the text has to appear in compression notes
      // and must be absent from the tension and bar notes.
      EXPECT_EQ(kind == "compression", note.find("calculated from the creep strength Larson-Miller parameter") !=
                                           std::string::npos);
      // The x axis is now plastic strain as a fraction. A curve of n equations has n + 1
      // breakpoints, so index getNumOfEqu() is its last strain, at most 0.05 or 5 %.
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_LE(d.getTemperature(d.getNumOfEqu()), 0.05);
      EXPECT_NEAR(0.0, creepValue(d, 0.0), 1e-9);
      // Compares the stress at each breakpoint with the one before it, which shows that the curve
      // rises from piece to piece; the course inside a piece is not sampled.
      for (int k = 1; k <= d.getNumOfEqu(); ++k)
        EXPECT_GT(creepValue(d, d.getTemperature(k)), creepValue(d, d.getTemperature(k - 1))) << o << " at " << k;
    }
  }
  EXPECT_EQ(83, sets);
  EXPECT_EQ("sheet, hot-rolled, annealed at $$1800F$$, cold-rolled, tested in longitudinal direction, longitudinal " +
                SHEET_TENSILE +
                ", the data between 0 and EE(2^-3)EE strain is interpolated and should be used with caution, data for "
                "1 h, plastic strain, elastic strain is not included",
            str(steels().at(DX, P::ISOCHRONOUS_CREEP, 0, 2).note));
  EXPECT_TRUE(endsWith(str(steels().at(DX, P::ISOCHRONOUS_CREEP, 4, 10).note),
                       "hardness RA 60 to 62, calculated from the creep strength Larson-Miller parameter, the data "
                       "between 0 and EE(1^-3)EE strain is interpolated and should be used with caution, data for "
                       "10,000 h, plastic strain, elastic strain is not included"));
}

// An isochronous curve is its creep-strength data read at one time: at each
// breakpoint strain that has a creep-strength set (its test curve at that
// temperature where it covers the time; in compression the master curve of
// the strain) the two agree within a few per cent.
TEST(FeAlloysP057_P061, IsochronousCurvesAgreeWithTheCreepStrengthData) {
  // Counts the comparisons made, since breakpoints without a counterpart are skipped. Without the
  // check at the end, a mismatch of strains or times could skip them all and still pass.
  int compared = 0;
  for (int q = 0; q < 12; ++q) {
    const IsoPhase& ph = ISO[q];
    const std::string kind = ph.kind;
    const double kelvin = TempConversion::convertFtoK(ph.fahrenheit);
    for (int o = ph.first; o <= ph.last; ++o) {
      const BlockOfData& iso = steels().at(DX, P::ISOCHRONOUS_CREEP, q, o);
      // Starts at 1 because breakpoint 0 is zero strain, which has no creep-strength set and no
      // stress to divide by.
      for (int k = 1; k <= iso.getNumOfEqu(); ++k) {
        const double strain = iso.getTemperature(k), stress = creepValue(iso, strain);
        // NAN makes EXPECT_NEAR fail, so a path that forgot to set the expected stress could not
        // pass unnoticed.
        double expected = NAN;
        if (kind == "compression") {
          int cp = compressionPhase(strain);
          if (cp < 0) continue;
          const BlockOfData& master = steels().at(DX, P::CREEP_STRENGTH, cp, 2);
          // Temperature and time are merged into one parameter with this strain's own constant.
          // This lets the master curve answer for 1250 and 1300 F as well, where there is no test
          // curve to read.
          expected = creepValue(master, lmp(kelvin, HOURS[o], master.getLMP_Constant()));
        } else {
          // The search below has no end test. It stops because the sheet and bar phases use the
          // four tension temperatures alone, 1350 F giving index 2; a new temperature in the phase
          // table must be added there too.
          int cp = tensionPhase(kind, strain), temperature = 0;
          while (TENSION_F[temperature] != ph.fahrenheit) ++temperature;
          const BlockOfData* d = cp < 0 ? nullptr : steels().find(DX, P::CREEP_STRENGTH, cp, temperature);
          // The 0.1 % of slack keeps a grid time that sits on the edge of the range: a curve
          // starting at 100.05 h is still read at 100 h, since 100.05 x 0.999 is about 99.95.
          if (!d || HOURS[o] < d->getTemperature(0) * 0.999 || HOURS[o] > d->getTemperature(1) * 1.001) continue;
          expected = creepValue(*d, HOURS[o]);
        }
        ++compared;
        EXPECT_NEAR(1, stress / expected, 0.04)
            << "phase " << q << ", " << HOURS[o] << " h, strain " << strain << ": " << stress << " v " << expected;
      }
    }
  }
  EXPECT_GT(compared, 250);
}

// The creep-rate sets: six orientations of the sheet (four in tension, two
// in compression), four of the bar, each with its measured points inside
// its range, converted test temperature and version history 994.
TEST(FeAlloysP057_P061, CreepRateCurvesKeepTheirMeasuredPoints) {
  // Orientations 4 and 5 of the sheet repeat the 1200 and 1350 F of orientations 1 and 2 in
  // compression, so here the index alone doesn't follow the temperature and each row names its
  // own.
  const struct {
    int phase, orientation, fahrenheit, points;
    const char* head;
  } cases[] = {{0, 0, 1000, 3, "sheet, hot-rolled, annealed at $$1800F$$, cold-rolled, in tension, "},
               {0, 1, 1200, 9, "sheet, hot-rolled, annealed at $$1800F$$, cold-rolled, in tension, "},
               {0, 2, 1350, 11, "sheet, hot-rolled, annealed at $$1800F$$, cold-rolled, in tension, "},
               {0, 3, 1500, 6, "sheet, hot-rolled, annealed at $$1800F$$, cold-rolled, in tension, "},
               {0, 4, 1200, 4, "sheet, hot-rolled, annealed at $$1800F$$, cold-rolled, in compression, "},
               {0, 5, 1350, 4, "sheet, hot-rolled, annealed at $$1800F$$, cold-rolled, in compression, "},
               {1, 0, 1000, 4, "LL(0.5 inch)LL diameter bar, hot-rolled, stress relieved at $$1250F$$, in tension, "},
               {1, 1, 1200, 4, "LL(0.5 inch)LL diameter bar, hot-rolled, stress relieved at $$1250F$$, in tension, "},
               {1, 2, 1350, 5, "LL(0.5 inch)LL diameter bar, hot-rolled, stress relieved at $$1250F$$, in tension, "},
               {1, 3, 1500, 3, "LL(0.5 inch)LL diameter bar, hot-rolled, stress relieved at $$1250F$$, in tension, "}};
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5}), orientationsOf(P::CREEP_RATE, 0));
  EXPECT_EQ((std::set<int>{0, 1, 2, 3}), orientationsOf(P::CREEP_RATE, 1));
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.phase << "/" << c.orientation);
    const Orientation* o = steels().orientation(DX, P::CREEP_RATE, c.phase, c.orientation);
    // The && tests the pointer first, so hasRawData() is not called on a missing orientation;
    // failing here ends the test before the data set is dereferenced.
    ASSERT_TRUE(o && o->hasRawData());
    const BlockOfData& d = *o->getDataSet();
    EXPECT_EQ(std::string(c.head) + "minimum creep rate", str(d.note));
    // The loading is taken from the expected note, so the orientation's label and its note are
    // held to the same word.
    const std::string loading = std::string(c.head).find("compression") != std::string::npos ? "compression" : "tension";
    EXPECT_EQ("tested at $$" + std::to_string(c.fahrenheit) + "F$$, in " + loading, str(o->getName()));
    EXPECT_EQ(3, (int)d.getEquationType());
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(c.fahrenheit), d.getRefTemperatureK());
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    EXPECT_STREQ(c.phase == 0 ? SHEET_HEAT : BAR_HEAT, d.getComposition().text());
    RawData raw = o->getRawData();
    EXPECT_EQ(c.points, raw.getNumDataPoints());
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (const FXString& line : raw.getDataPoints()) {
      double rate = std::atof(line.text());
      // The x axis is creep rate. Points may lie 1 % outside the curve's range, so a range
      // starting at 1e-7 still takes a point at 0.99e-7.
      EXPECT_GE(rate, lo * 0.99) << line.text();
      EXPECT_LE(rate, hi * 1.01) << line.text();
    }
    EXPECT_LT(creepValue(d, lo), creepValue(d, hi));
  }
  // the stress of a creep rate falls with the test temperature
  for (double rate : {3e-8, 1e-7})
    EXPECT_GT(creepValue(steels().at(DX, P::CREEP_RATE, 0, 2), rate), creepValue(steels().at(DX, P::CREEP_RATE, 0, 3), rate));
  EXPECT_GT(creepValue(steels().at(DX, P::CREEP_RATE, 1, 1), 1e-7), creepValue(steels().at(DX, P::CREEP_RATE, 1, 2), 1e-7));
}

// Sorts every data set of the record by its version history. The ten marked 994 must be creep-rate
// sets, which are the 6 + 4 of the test above, and the other 199 bring the total to the 209
// expected in the records test.
TEST(FeAlloysP057_P061, The19_9DxVersionHistories) {
  int v994 = 0, v948 = 0;
  DataTest::forEachDataSet(steels().byId(DX), [&](int p, int, int, const BlockOfData& d) {
    const std::string v = str(d.getAddEditHistoryVersionStr());
    if (v == "994") {
      ++v994;
      EXPECT_EQ(P::CREEP_RATE, p);
    } else {
      // Anything that isn't 994 is counted here and then compared with 948, so a third version
      // shows up as a failure with its text.
      ++v948;
      EXPECT_EQ("948", v);
    }
  });
  EXPECT_EQ(10, v994);
  EXPECT_EQ(199, v948);
}

namespace {

// Unique ID of the HP 9-4-25 record, passed to the longer form of orientationsOf.
const long HP25 = 8988;

struct Hp25IsoPhase {
  int fahrenheit;
  bool forgings;
  int first, last;
};
// Plate has 10 + 10 + 9 + 8 + 6 = 43 curves and forgings 10 + 9 + 8 + 7 + 5 = 39, together 82. The
// hotter the test, the earlier its run of times ends.
const Hp25IsoPhase HP25_ISO[10] = {{700, false, 3, 12}, {750, false, 2, 11}, {800, false, 1, 9}, {850, false, 0, 7},
                                   {900, false, 0, 5},  {700, true, 3, 12},  {750, true, 2, 10},  {800, true, 1, 8},
                                   {850, true, 0, 6},   {900, true, 0, 4}};
// This grid is not the one of 19-9 DX: it leaves out 0.3 and 3 h and runs on to 1,000,000 h. Index
// 3 means 30 h here and 3 h there, so the two sets of arrays must not be mixed.
const double HP25_HOURS[13] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000};
const char* HP25_TIME_TEXT[13] = {"0.1",   "1",      "10",      "30",      "100",     "300",      "1,000",
                                  "3,000", "10,000", "30,000", "100,000", "300,000", "1,000,000"};

}  // namespace

// HP 9-4-25: stress rupture and creep strength of plate and forgings at 700
// and 900 F with their master curves' metadata.
TEST(FeAlloysP057_P061, Hp9425StressRuptureAndCreepStrength) {
  // Phase 0 has its two tests but no master curve; phase 1 has a master curve at index 2.
  EXPECT_EQ((std::set<int>{0, 1}), orientationsOf(HP25, P::STRESS_RUPTURE, 0));
  EXPECT_EQ((std::set<int>{0, 1, 2}), orientationsOf(HP25, P::STRESS_RUPTURE, 1));
  expectMasterCurve(steels().find(HP25, P::STRESS_RUPTURE, 1, 2), steels().orientation(HP25, P::STRESS_RUPTURE, 1, 2),
                    {11.5, 644, 756, 10}, 8.07, 10.94);
  EXPECT_EQ(TempConversion::convertFtoK(900), steels().at(HP25, P::STRESS_RUPTURE, 0, 1).getRefTemperatureK());
  EXPECT_EQ(3, (int)steels().at(HP25, P::STRESS_RUPTURE, 1, 1).getEquationType());
  EXPECT_EQ("LL(2.5 inch)LL thick forgings, 1025 T temper, 1025 T temper, 1 h at $$1600F$$, air cool, 1 h at $$1525F$$, "
            "oil quench, 2 + 2 h at $$1025F$$",
            str(steels().at(HP25, P::STRESS_RUPTURE, 1, 0).note));
  // Phases 0 and 1 are the plate at 0.2 and 0.5 % strain, 2 and 3 the forgings at the same
  // strains. The isochronous test below picks its master curves by this order.
  const struct {
    int phase;
    double strain;
    Lmp lmp;
    double first, last;
  } masters[] = {{0, 0.2, {18, 644, 756, 5}, 12.24, 15.86},
                 {1, 0.5, {23, 644, 756, 5}, 15.47, 19.64},
                 {2, 0.2, {22, 644, 756, 5}, 14.83, 18.21},
                 {3, 0.5, {31, 644, 756, 5}, 20.62, 25.68}};
  for (const auto& m : masters) {
    SCOPED_TRACE(m.phase);
    EXPECT_EQ((std::set<int>{0, 1, 2}), orientationsOf(HP25, P::CREEP_STRENGTH, m.phase));
    const BlockOfData* master = steels().find(HP25, P::CREEP_STRENGTH, m.phase, 2);
    expectMasterCurve(master, steels().orientation(HP25, P::CREEP_STRENGTH, m.phase, 2), m.lmp, m.first, m.last);
    ASSERT_TRUE(master);
    EXPECT_EQ(m.strain, master->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("calculated from the creep strength data", str(master->getReference()));
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = steels().at(HP25, P::CREEP_STRENGTH, m.phase, o);
      const int f = o == 0 ? 700 : 900;
      EXPECT_EQ(m.strain, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(3, (int)d.getEquationType());
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(f), d.getRefTemperatureK());
      // each test curve follows its master curve within its 5 % band
      for (double t : {10.0, 100.0, 1000.0})
        EXPECT_NEAR(1, creepValue(d, t) / creepValue(*master, lmp(d.getRefTemperatureK(), t, m.lmp.c)), 0.05)
            << f << " F, " << t << " h";
    }
  }
}

// HP 9-4-25: 82 isochronous curves calculated from the creep-strength master
// curves, on a 13-step time grid; at 0.2 % and 0.5 % each gives the stress of
// the master curve of that strain and product at its time and temperature.
TEST(FeAlloysP057_P061, Hp9425IsochronousCurvesFollowTheMasterCurves) {
  int sets = 0;
  for (int q = 0; q < 10; ++q) {
    SCOPED_TRACE(q);
    const Hp25IsoPhase& ph = HP25_ISO[q];
    std::set<int> times;
    for (int o = ph.first; o <= ph.last; ++o) times.insert(o);
    EXPECT_EQ(times, orientationsOf(HP25, P::ISOCHRONOUS_CREEP, q));
    EXPECT_EQ("tested at $$" + std::to_string(ph.fahrenheit) + "F$$, plastic strain, " +
                  (ph.forgings ? "forgings" : "plate") + ", 1025 T temper",
              steels().phaseLabel(HP25, P::ISOCHRONOUS_CREEP, q));
    // Picks the master curves by product: phases 0 and 1 for plate, 2 and 3 for forgings, the
    // lower one being 0.2 % and the higher 0.5 %. Index 2 is the master curve in each.
    const BlockOfData& master02 = steels().at(HP25, P::CREEP_STRENGTH, ph.forgings ? 2 : 0, 2);
    const BlockOfData& master05 = steels().at(HP25, P::CREEP_STRENGTH, ph.forgings ? 3 : 1, 2);
    const double kelvin = TempConversion::convertFtoK(ph.fahrenheit);
    // Starts above any stress expected, so the first curve passes. It is reset for each phase, and
    // the set hands out the times in rising order, which the comparison of neighbours below
    // depends on.
    double previous = 1e9;
    for (int o : times) {
      ++sets;
      const BlockOfData& d = steels().at(HP25, P::ISOCHRONOUS_CREEP, q, o);
      EXPECT_EQ(std::string(HP25_TIME_TEXT[o]) + " h", steels().orientationLabel(HP25, P::ISOCHRONOUS_CREEP, q, o));
      EXPECT_EQ(HP25_HOURS[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(kelvin, d.getRefTemperatureK());
      // Two pieces meet at 0.2 % strain, the first from 0 to 0.002 and the second from there to
      // 0.005, so both ends of the second piece are strains that have a master curve.
      EXPECT_EQ(2, d.getNumOfEqu());
      EXPECT_EQ(0.002, d.getTemperature(1));
      EXPECT_EQ(0.005, d.getTemperature(2));
      EXPECT_TRUE(endsWith(str(d.note), "calculated from the creep strength Larson-Miller parameter, the data between 0 "
                                        "and EE(2^-3)EE strain is interpolated and should be used with caution, "
                                        "data for " +
                                            std::string(HP25_TIME_TEXT[o]) +
                                            " h, plastic strain, elastic strain is not included"))
          << str(d.note);
      EXPECT_NEAR(0.0, creepValue(d, 0), 1e-9);
      const double s2 = creepValue(d, 0.002), s5 = creepValue(d, 0.005);
      // Evaluates both pieces at their common strain. They are separate polynomials, and a larger
      // difference would be a step in the curve at 0.002.
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), 0.002), DataTest::polynomialValue(d.getEquation(1), 0.002),
                  0.01);
      EXPECT_GT(s5, s2);
      // At a fixed strain, a longer time must give a lower stress than the time before it.
      EXPECT_LT(s2, previous) << o;
      previous = s2;
      // Reads the master curve at this phase's temperature and this curve's time, so 750, 800 and
      // 850 F are checked too, although the creep-strength tests were made at 700 and 900 F.
      EXPECT_NEAR(1, s2 / creepValue(master02, lmp(kelvin, HP25_HOURS[o], master02.getLMP_Constant())), 0.005) << o;
      EXPECT_NEAR(1, s5 / creepValue(master05, lmp(kelvin, HP25_HOURS[o], master05.getLMP_Constant())), 0.005) << o;
    }
  }
  EXPECT_EQ(82, sets);
  EXPECT_EQ(1000000.0,
            steels().at(HP25, P::ISOCHRONOUS_CREEP, 0, 12).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}
