// zDefineFeAlloysP084: type 316H -- its record, the type 316 data it shares
// from the blocks, the hot-compression grid and the rupture and creep-rate
// sets of Rollmet pipe.
#include <gtest/gtest.h>

#include "data/FeAlloysP078_P085Support.h"
#include "model/Orientation.h"

using namespace FeAlloysP078Test;

// Checks type 316H from a catalogue that also holds type 316, so that curves of both can be
// compared directly. Each test finds a set by unique ID, property, phase and orientation and reads
// its breakpoints with getTemperature(), whatever the x axis is: strain for the compression
// curves, time for rupture. The tests move from the record and its counts to the curves shared
// with 316, then to the compression and rupture sets. None relies on another having run.
TEST(FeAlloysP084, AppendsItsRecord) {
  const Steels& s = types316And316H();
  const Material& m = s.byId(T316H);
  expectIdentity(m, T316H, "316H", "",
                 "bal. Fe, (16-18) Cr, (10-14) Ni, (2-3) Mo, (0.04-0.1) C, 2 Mn max, 0.75 Si max, 0.045 P max, 0.03 S max "
                 "(wt %)");
  expectDesignations(m, {{0, "S31609"}, {1, "1.4401"}, {4, "A213 / A312 / A269 / A358"}, {9, "0Cr17Ni12Mo2"}});
  EXPECT_EQ(1648.15, m.getTsol());
  EXPECT_EQ(1673.15, m.getTliq());
  const SetCounts n = countSets(m);
  EXPECT_EQ(58, n.curves);
  EXPECT_EQ(0, n.singles);
  // These are the 4 strain rates times 5 temperatures that CompressionGrid walks, so extending the
  // grid changes its loops and this count.
  EXPECT_EQ(20, countSets(m, 12).curves);
  expectAppends({84, 1, T316H}, 40, 100);
  EXPECT_EQ("", str(s.at(T316H, 0, 0).note));
  EXPECT_EQ("", str(s.at(T316H, 1, 1).note));
}

// The thermal, elastic and emissivity sets are those of 316, under 316H's own notes.
TEST(FeAlloysP084, SharesTheType316Data) {
  const Steels& s = types316And316H();
  const struct {
    int property, phase, orientation;
  } shared[] = {{0, 0, -1},  {8, 0, -1},  {24, 0, -1}, {16, 0, -1}, {0, 1, -1},  {16, 1, -1}, {8, 1, -1},
                {24, 1, -1}, {1, 0, -1},  {1, 1, -1},  {25, 0, 1},  {25, 0, 0},  {9, 0, -1},  {9, 1, -1},
                {25, 1, -1}, {28, 1, -1}, {26, 1, -1}, {38, 1, 0},  {38, 1, 1},  {38, 1, 2},  {38, 1, 3},
                {38, 1, 4},  {3, 0, -1},  {11, 0, -1}, {19, 0, -1}, {27, 0, -1}, {2, 0, -1},  {10, 0, -1},
                {28, 0, 0},  {28, 0, 1},  {28, 0, 2}};
  // An orientation of -1 addresses a set held directly by its phase. Sets 3|0 and 38|1|2 must
  // match here yet differ in note or composition below, so sameCurve() must not compare those
  // texts.
  for (const auto& c : shared) {
    SCOPED_TRACE(testing::Message() << c.property << "|" << c.phase << "|" << c.orientation);
    EXPECT_TRUE(sameCurve(s.at(T316, c.property, c.phase, c.orientation), s.at(T316H, c.property, c.phase, c.orientation)));
  }
  // the notes say whose data they are; the 50 ppm lot's calcium differs
  EXPECT_NE(str(s.at(T316, 3, 0).note), str(s.at(T316H, 3, 0).note));
  EXPECT_NE(str(s.at(T316, 38, 1, 2).getComposition()), str(s.at(T316H, 38, 1, 2).getComposition()));
  EXPECT_EQ(str(s.at(T316, 38, 1, 0).getComposition()), str(s.at(T316H, 38, 1, 0).getComposition()));
  expectTwin(s.at(T316H, 2, 0), s.at(T316H, 10, 0), "same data as for 316");
}

TEST(FeAlloysP084, CompressionGrid) {
  const Steels& s = types316And316H();
  const char* rates[] = {"0.01/s", "0.1/s", "1/s", "10/s"};
  const double rate[] = {0.01, 0.1, 1, 10};
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(rates[q], s.phaseLabel(T316H, 12, q));
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = s.at(T316H, 12, q, o);
      EXPECT_DOUBLE_EQ(1223.15 + 50 * o, d.getRefTemperatureK());
      EXPECT_EQ(rate[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      // Three segments occur only at 1/s with 1423.15 K and at 10/s with 1273.15 K. With n
      // segments the breakpoints run from 0 to n, so index n is the curve's end.
      EXPECT_EQ((q == 2 && o == 4) || (q == 3 && o == 1) ? 3 : 2, d.getNumOfEqu());
      const double last = d.getTemperature(d.getNumOfEqu());
      EXPECT_GE(last, 0.56);
      EXPECT_LE(last, 0.616);
      // hotter is softer, faster is harder
      if (o > 0) { EXPECT_LT(valueAt(d, 12, 0.3), valueAt(s.at(T316H, 12, q, o - 1), 12, 0.3)); }
      if (q > 0) { EXPECT_GT(valueAt(d, 12, 0.3), valueAt(s.at(T316H, 12, q - 1, o), 12, 0.3)); }
      // Only inner breakpoints are visited. Stepping 1e-9 to either side evaluates the two
      // adjoining segments, so a slipped coefficient shows as a jump.
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(valueAt(d, 12, x - 1e-9), valueAt(d, 12, x + 1e-9), 0.01);
      }
    }
  }
}

TEST(FeAlloysP084, RuptureAndCreepRate) {
  const Steels& s = types316And316H();
  // 1050, 1200 and 1400F in kelvin, to three decimals: (1050 - 32) * 5 / 9 + 273.15 = 838.70556.
  // The 5e-4 tolerance below covers that rounding.
  const double refT[] = {838.706, 922.039, 1033.15}, ends[] = {2600, 2300, 590};
  const int points[] = {9, 11, 6};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    EXPECT_NEAR(refT[o], s.at(T316H, 22, 0, o).getRefTemperatureK(), 5e-4);
    EXPECT_EQ(20.0, s.at(T316H, 22, 0, o).getTemperature(0));
    EXPECT_EQ(ends[o], s.at(T316H, 22, 0, o).getTemperature(1));
    const Orientation* c = s.orientation(T316H, 51, 0, o);
    ASSERT_TRUE(c);
    EXPECT_EQ(points[o], c->getRawData().getNumDataPoints());
    EXPECT_EQ("994", str(s.at(T316H, 51, 0, o).getAddEditHistoryVersionStr()));
  }
  expectMasterCurve(s.find(T316H, 22, 0, 3), s.orientation(T316H, 22, 0, 3), {22.5, 838, 1034, 5}, 20, 26.107);
  EXPECT_EQ("annealed at $$1850F$$", s.phaseLabel(T316H, 51, 0));
  EXPECT_EQ("annealed at $$1850F$$", s.phaseLabel(T316H, 22, 0));
  // two raw points of the 1200F set share one rate
  const std::vector<FXString> p = s.orientation(T316H, 51, 0, 1)->getRawData().getDataPoints();
  // Compared as text, so the trailing zero of 200.0 counts. Both points must survive in stored
  // order, which merging equal rates would break.
  EXPECT_EQ("1.083333E-07 206.9", str(p[2]));
  EXPECT_EQ("1.083333E-07 200.0", str(p[3]));
}
