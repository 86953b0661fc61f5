// Type 347 stainless steel of zDefineFeAlloysP091: the record, its resistivity
// pair, converted test temperatures, tensile, stress-strain, rupture and
// fatigue metadata, and its creep-strength and isochronous-creep sets.
#include <gtest/gtest.h>

#include "data/FeAlloysP086_P092Support.h"
#include "model/Orientation.h"

using namespace FeAlloysP086Test;

namespace {

const Steels& type347() { return only(91); }

// Orientation -1 addresses a set stored directly under its phase, while 0 and up address one of
// several sets below that phase. This returns a reference, so use it where the set must exist and
// call find where absence is part of the test.
const BlockOfData& set(int property, int phase, int orientation = -1) {
  return type347().at(S347, property, phase, orientation);
}

}  // namespace

TEST(FeAlloysP091, AppendsItsRecord) {
  expectRows(type347(), 91,
             {{S347, "347",
               {{0, "S34700"}, {1, "1.4550"}, {2, "X6CrNiNb18-10"}, {3, "SUS 347"}, {5, "347"},
                {4, "A167 / A182 / A193 / A479"}, {6, "J405"}, {7, "5512 5556"}, {8, "Z6CNNb18-10"},
                {9, "0Cr18Ni11Nb"}},
               "austenitic 8R40 SINOXX 4550 Ravne PK11NB SA479 QQ-S-763",
               "bal. Fe, (17-19) Cr, (9-13) Ni, 10xC min to 1 max [Nb+Ta], 0.08 C, 2 Mn max (wt %)", 136, 0, 1643.15,
               1698.15}});
}

TEST(FeAlloysP091, SetsPerProperty) {
  const struct {
    int property, sets;
  } rows[] = {{0, 1},  {1, 2},  {2, 1},  {3, 1},  {4, 4},  {5, 3},  {6, 14}, {8, 1},  {9, 1},  {10, 1},
              {11, 1}, {13, 3}, {14, 6}, {19, 1}, {20, 1}, {22, 6}, {24, 1}, {25, 2}, {26, 1}, {27, 1},
              {28, 4}, {29, 3}, {30, 19}, {39, 58}};
  int all = 0;
  for (const auto& r : rows) {
    EXPECT_EQ(r.sets, countSets(type347().byId(S347), r.property).all()) << "property " << r.property;
    all += r.sets;
  }
  // Adding a set means changing its row above, this total and the 136 in AppendsItsRecord. A
  // property left out of the table passes the loop, so only the totals can reveal it.
  EXPECT_EQ(136, all);
}

TEST(FeAlloysP091, ResistivityPairAndLevels) {
  const std::string note = "data below $$20C$$ is for annealed, Rockwell hardness B89, 16 micron average grain size";
  expectTwin(set(2, 0), set(10, 0), note);
  for (double x : {4.0, 50.0, 293.0, 1000.0})
    EXPECT_NEAR(1, valueAt(set(2, 0), 2, x) * valueAt(set(10, 0), 10, x), 1e-9) << x;
  // the solid conductivity is orientation-level, the liquid's phase-level
  EXPECT_NE(nullptr, type347().find(S347, 1, 0, 0));
  // Leaving out the orientation does not fall back to orientation 0: the set found one line
  // earlier under 0 stays invisible here. Code that looks up the solid must therefore name the
  // orientation.
  EXPECT_EQ(nullptr, type347().find(S347, 1, 0));
  EXPECT_NE(nullptr, type347().find(S347, 1, 1));
  EXPECT_NEAR(0, valueAt(set(1, 0, 0), 1, 0), 1e-12);
  // diffusivity: orientation 1 annealed, orientation 0 cold-rolled
  EXPECT_EQ("annealed", type347().orientationLabel(S347, 25, 0, 1));
  EXPECT_EQ("cold-rolled", type347().orientationLabel(S347, 25, 0, 0));
  EXPECT_EQ(116, set(25, 0, 1).getTemperature(0));
  EXPECT_EQ(2300, set(26, 1).getTemperature(1));
}

TEST(FeAlloysP091, TensileStressStrainAndRupture) {
  const Steels& s = type347();
  EXPECT_EQ("mill annealed", s.phaseLabel(S347, 5, 1));
  EXPECT_EQ("annealed", s.phaseLabel(S347, 13, 1));
  EXPECT_EQ("annealed", s.phaseLabel(S347, 29, 1));
  EXPECT_EQ("2.500162518E+02", str(set(13, 0).getEquation(1)));
  // One accessor serves several quantities, and the property decides which: here it is the strain
  // rate, in CreepStrength the strain and in IsochronousCurves the time in hours. The values are
  // compared exactly because they are stored constants, not results of a conversion.
  for (int p : {5, 13, 29}) {
    EXPECT_EQ(0.000333, set(p, 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1e10, set(p, 2).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  const double refT[] = {4, 77, 168.15, 293.15};
  const double necking[] = {0.346, 0.346, 0.346, 0.413};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = set(4, 0, o);
    EXPECT_NEAR(refT[o], d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(0.000167, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(necking[o], d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
  }
  EXPECT_EQ(1, set(4, 0, 3).getNumOfEqu());
  // For a stress-strain curve getTemperature returns a strain breakpoint, not a temperature. With
  // one equation, breakpoints 0 and 1 are its two ends, so the curve runs up to a strain of 1.2.
  EXPECT_EQ(1.2, set(4, 0, 3).getTemperature(1));
  const double rupture[] = {800, 1000, 1200, 1350, 1500};
  // Orientations 0 to 4 are the single-temperature curves, listed in Fahrenheit and stored in
  // kelvin: 800 F becomes (800 - 32) * 5/9 + 273.15 = 699.82 K. Orientation 5 is the master curve
  // and is checked separately below.
  for (int o = 0; o < 5; ++o) EXPECT_NEAR(fToK(rupture[o]), set(22, 0, o).getRefTemperatureK(), 1e-9);
  expectMasterCurve(s.find(S347, 22, 0, 5), s.orientation(S347, 22, 0, 5), {20, 699, 1089, 10}, 15.39, 27.22);
}

TEST(FeAlloysP091, FatigueMetadata) {
  const Steels& s = type347();
  // The phase selects the stress concentration factor, 1.0, 3.2 or 6.4, and the orientation one of
  // four curves for it. These 12 sets and the two of phase 3 make up the 14 that SetsPerProperty
  // expects.
  for (int o = 0; o < 4; ++o) {
    expectExtras(set(6, 0, o), -1, 1e10, 1.0);
    expectExtras(set(6, 1, o), -1, 1e10, 3.2);
    expectExtras(set(6, 2, o), -1, 1e10, 6.4);
  }
  // the 70 F Kt = 6.4 curve has no lot composition and one reference
  EXPECT_TRUE(set(6, 2, 0).getComposition().empty());
  EXPECT_FALSE(set(6, 2, 1).getComposition().empty());
  EXPECT_NE(str(set(6, 2, 0).getReference()), str(set(6, 2, 1).getReference()));
  EXPECT_TRUE(set(14, 1, 2).getComposition().empty());
  EXPECT_FALSE(set(14, 1, 3).getComposition().empty());
  // the one flexure note without a comma before the strength label
  const std::string n45 = str(set(6, 1, 1).note), n44 = str(set(6, 1, 0).note);
  EXPECT_NE(std::string::npos, n45.find("sheet at room temperature:"));
  EXPECT_NE(std::string::npos, n44.find("sheet, at room temperature:"));
  EXPECT_NEAR(242, valueAt(set(6, 3, 0), 6, 5e6), 1e-9);
  EXPECT_NEAR(180, valueAt(set(6, 3, 1), 6, 5e6), 1e-9);
  // The factor 0.999999 puts the point about 2.6 cycles below 2629401.08. The curve must already
  // be within 0.01 of 180 there, so it meets the level value checked at 5e6 without a jump.
  EXPECT_NEAR(valueAt(set(6, 3, 1), 6, 2629401.08 * 0.999999), 180, 0.01);
  expectExtras(set(14, 2, 0), -1, 0.01, 1.0);
  EXPECT_NEAR(573.15, set(14, 2, 0).getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(fToK(-423), set(6, 0, 3).getRefTemperatureK(), 1e-9);
  EXPECT_EQ(2, set(14, 1, 3).getNumOfEqu());
  EXPECT_EQ("974", str(set(14, 1, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("958", str(set(6, 3, 1).getAddEditHistoryVersionStr()));
  (void)s;
}

TEST(FeAlloysP091, CreepStrength) {
  const Steels& s = type347();
  // In each row, last is the orientation of the master curve, and the orientations below it are
  // the single-temperature curves. That gives 4 + 4 + 4 + 7 = 19 sets, the count for property 30.
  // The strain is in percent: phase 3, labelled 1% plastic strain, carries 1 and not 0.01.
  const struct {
    int phase, last;
    double strain;
    ElementTest::Lmp lmp;
    double first, end;
  } phases[] = {{0, 3, 1, {20, 921, 1145, 15}, 17.72, 23.46},
                {1, 3, 2, {20, 921, 1145, 15}, 17.66, 23.87},
                {2, 3, 5, {20, 921, 1145, 14}, 17.57, 23.69},
                {3, 6, 1, {12, 810, 1089, 15}, 12.96, 18.52}};
  for (const auto& p : phases) {
    SCOPED_TRACE(p.phase);
    for (int o = 0; o <= p.last; ++o)
      EXPECT_EQ(p.strain, set(30, p.phase, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    expectMasterCurve(s.find(S347, 30, p.phase, p.last), s.orientation(S347, 30, p.phase, p.last), p.lmp, p.first,
                      p.end);
    // The master curve merges several temperatures, so its reference temperature is 0. Code
    // reading this field must not take that 0 for a test temperature.
    EXPECT_EQ(0, set(30, p.phase, p.last).getRefTemperatureK());
    for (int o = 0; o < p.last; ++o) {
      const BlockOfData& d = set(30, p.phase, o);
      // Breakpoints 0 and 1 are times here, so this demands that strength falls over the first
      // segment. The loop stops before the master curve, which does not run over time.
      EXPECT_GT(valueAt(d, 30, d.getTemperature(0)), valueAt(d, 30, d.getTemperature(1))) << o;
    }
  }
  // The constant has to come from the phase's own row, because phase 3 uses 12 where the others
  // use 20.
  for (const auto& p : phases) expectOnMasterCurve(s, S347, 30, p.phase, p.last, p.lmp.c, 0.15);
  expectOnMasterCurve(s, S347, 22, 0, 5, 20, 0.10);
  EXPECT_EQ("1% plastic strain, annealed, long time", s.phaseLabel(S347, 30, 3));
  EXPECT_NE(str(set(30, 0, 0).note), str(set(30, 0, 3).note));
  EXPECT_EQ(str(set(30, 3, 0).note), str(set(30, 3, 6).note));
  // more strain takes more stress at one time and temperature
  EXPECT_LT(valueAt(set(30, 0, 1), 30, 10), valueAt(set(30, 1, 1), 30, 10));
  EXPECT_LT(valueAt(set(30, 1, 1), 30, 10), valueAt(set(30, 2, 1), 30, 10));
}

TEST(FeAlloysP091, IsochronousCurves) {
  const Steels& s = type347();
  const char* const labels[] = {"0.1 h",   "1 h",     "10 h",     "30 h",     "100 h",     "300 h",
                                "1,000 h", "3,000 h", "10,000 h", "30,000 h", "100,000 h", "300,000 h"};
  const double hours[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000};
  // The hotter the phase, the fewer curves it has: 11 at 1200 F down to 2 at 1600 F. The entries
  // add up to 58.
  const int perPhase[] = {11, 10, 9, 8, 6, 5, 4, 3, 2};
  int all = 0;
  for (int ph = 0; ph < 9; ++ph) {
    int n = 0;
    // A missing phase and time pair is skipped without failing, so the count per phase is what
    // catches a lost curve. The orientation is a fixed index into labels and hours, even where
    // earlier times are absent.
    for (int o = 0; o < 12; ++o)
      if (const BlockOfData* d = s.find(S347, 39, ph, o)) {
        SCOPED_TRACE(testing::Message() << ph << " " << o);
        ++n;
        EXPECT_EQ(labels[o], s.orientationLabel(S347, 39, ph, o));
        EXPECT_EQ(hours[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        // Phases step by 50 F from 1200 F, so phase 2 is 1300 F, or 977.59 K.
        EXPECT_NEAR(fToK(1200 + 50 * ph), d->getRefTemperatureK(), 1e-9);
        EXPECT_NEAR(0, valueAt(*d, 39, 0), 1e-9);
        // A curve of n equations has breakpoints 0 to n, which is why i may equal getNumOfEqu.
        // Stress has to rise from each breakpoint to the next; points between them are not
        // sampled.
        for (int i = 1; i <= d->getNumOfEqu(); ++i)
          EXPECT_GT(valueAt(*d, 39, d->getTemperature(i)), valueAt(*d, 39, d->getTemperature(i - 1)));
      }
    EXPECT_EQ(perPhase[ph], n) << ph;
    all += n;
  }
  EXPECT_EQ(58, all);
  EXPECT_EQ(nullptr, s.find(S347, 39, 0, 0));
  // The first pair needs make_pair because it fixes the element type of the list; a bare {2, 8}
  // gives the compiler nothing to deduce it from.
  for (const auto& k : {std::make_pair(0, 11), {2, 8}, {3, 7}}) {
    EXPECT_EQ(2, set(39, k.first, k.second).getNumOfEqu());
    EXPECT_EQ(0.02, set(39, k.first, k.second).getTemperature(1));
    EXPECT_NE(std::string::npos, str(set(39, k.first, k.second).note).find("EE(2^-2)EE"));
  }
  EXPECT_NE(std::string::npos, str(set(39, 0, 6).note).find("data for 1,000 h,"));
  // the stress falls with time at one strain
  EXPECT_GT(valueAt(set(39, 0, 1), 39, 0.02), valueAt(set(39, 0, 8), 39, 0.02));
}
