// Type 321 stainless steel of zDefineFeAlloysP089: the record, its resistivity
// pair, converted test temperatures, tensile, stress-strain, rupture and
// fatigue metadata, and its creep-strength, isochronous-creep and creep-rate
// sets with their master curves and measured points.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP086_P092Support.h"
#include "model/Orientation.h"

using namespace FeAlloysP086Test;

namespace {

const Steels& type321() { return only(89); }

// Shorthand for the one uid of this file. It returns a reference, so it suits sets that have to
// exist; tests that expect gaps use find and check the pointer for null.
const BlockOfData& set(int property, int phase, int orientation = -1) {
  return type321().at(S321, property, phase, orientation);
}

}  // namespace

TEST(FeAlloysP089, AppendsItsRecord) {
  // 136 and 0 mean that every set is a curve and none a single value, unlike the 317 records. The
  // closing temperatures are 1400 and 1425 C in kelvin.
  expectRows(type321(), 89,
             {{S321, "321",
               {{0, "S32100"}, {1, "1.4541"}, {2, "X6CrNiTi18-10"}, {3, "SUS 321"}, {5, "321"},
                {4, "A167 / A182 / A193"}, {6, "J405"}, {7, "5510 / 5557 / 5570"}, {8, "Z6CNT18-10"},
                {9, "0Cr18Ni10Ti / 1Cr18Ni11Ti / H0Cr20Ni10Ti"}},
               "SINOXX 4541 Ravne PK11SP BS 321S31 321S51 SS 2337 18-10Ti 731 17440",
               "bal. Fe, (17-19) Cr, (9-12) Ni, 5x[C+N] min, 0.7 Ti max, 0.1 N, 0.08 C, 2 Mn max (wt %)", 136, 0,
               1673.15, 1698.15}});
}

TEST(FeAlloysP089, SetsPerProperty) {
  // Some counts are products or sums: 21 stress-strain curves are three rates times seven
  // orientations, and the nine sets of property 22 are eight isotherms and a master curve. The 40
  // and 28 are counted again, phase by phase, in the creep tests below.
  const struct {
    int property, sets;
  } rows[] = {{0, 1},  {1, 1},  {2, 1},  {3, 1},  {4, 21}, {5, 2},  {6, 9},  {8, 1},  {9, 1},
              {10, 1}, {11, 1}, {13, 2}, {14, 2}, {19, 1}, {20, 1}, {22, 9}, {24, 1}, {25, 1},
              {27, 1}, {28, 3}, {29, 2}, {30, 40}, {39, 28}, {51, 5}};
  int all = 0;
  for (const auto& r : rows) {
    EXPECT_EQ(r.sets, countSets(type321().byId(S321), r.property).all()) << "property " << r.property;
    all += r.sets;
  }
  EXPECT_EQ(136, all);
}

TEST(FeAlloysP089, ResistivityPair) {
  const std::string note =
      "data below $$20C$$ is for annealed, Rockwell hardness B91, 45 micron average grain size, data above $$20C$$ "
      "was multiplied by 1.05 to match the low temperature data";
  expectTwin(set(2, 0), set(10, 0), note);
  // This value and the next are one point seen from both sides: 1 / 5.357165403e-7 is about
  // 1.866659e6.
  EXPECT_NEAR(5.357165403e-7, valueAt(set(2, 0), 2, 4), 1e-16);
  EXPECT_NEAR(1.866659e6, valueAt(set(10, 0), 10, 4), 1);
  // The points lie on both sides of 20 C, where the note says two sets of data were joined, so a
  // segment corrected in only one of the pair shows up.
  for (double x : {10.0, 100.0, 600.0, 1100.0})
    EXPECT_NEAR(1, valueAt(set(2, 0), 2, x) * valueAt(set(10, 0), 10, x), 1e-9) << x;
}

TEST(FeAlloysP089, TestTemperatures) {
  const double rupture[] = {900, 1000, 1100, 1200, 1300, 1350, 1400, 1500};
  // The list is in Fahrenheit and its order is the orientation order: orientation 5 is 1350 F,
  // which is 1318 / 1.8 + 273.15 = 1005.37 K.
  for (int o = 0; o < 8; ++o) EXPECT_NEAR(fToK(rupture[o]), set(22, 0, o).getRefTemperatureK(), 1e-9) << o;
  // Orientation 8 is the master curve; it joins all the temperatures, so it carries 0 instead of
  // one of them.
  EXPECT_EQ(0, set(22, 0, 8).getRefTemperatureK());
  // the stress-strain curves keep the rounded kelvin values of the data
  const double stressStrain[] = {299.82, 477.59, 699.82, 922.05, 477.59, 699.82, 922.05};
  for (int ph = 0; ph < 3; ++ph)
    for (int o = 0; o < 7; ++o) EXPECT_EQ(stressStrain[o], set(4, ph, o).getRefTemperatureK()) << ph << " " << o;
  // Both sets are for 1200 F, but the stress-strain curve stores 922.05 and the rupture curve the
  // converted 922.04. The check fails if one is brought into line with the other.
  EXPECT_NE(set(4, 0, 3).getRefTemperatureK(), set(22, 0, 3).getRefTemperatureK());
  EXPECT_NEAR(293.15, set(6, 0, 0).getRefTemperatureK(), 1e-9);
  EXPECT_EQ(77, set(6, 0, 1).getRefTemperatureK());
  EXPECT_EQ(20, set(6, 0, 8).getRefTemperatureK());
  EXPECT_NEAR(873.15, set(14, 0, 1).getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(fToK(1350), set(30, 4, 4).getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(fToK(1000), set(39, 0, 6).getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(fToK(1200), set(51, 0, 3).getRefTemperatureK(), 1e-9);
  // The master curve sits behind the isotherms of its phase, at orientation 7 in phase 4 and at 2
  // in phases 9 to 13, and has no test temperature of its own.
  for (int ph : {4, 9, 10, 11, 12, 13}) EXPECT_EQ(0, set(30, ph, ph == 4 ? 7 : 2).getRefTemperatureK()) << ph;
}

TEST(FeAlloysP089, TensileFatigueAndRuptureMetadata) {
  const Steels& s = type321();
  EXPECT_EQ("stabilized at $$2000F$$", s.phaseLabel(S321, 5, 0));
  EXPECT_EQ("mill annealed", s.phaseLabel(S321, 29, 1));
  EXPECT_EQ("annealed, EE(5^-5)EE/s", s.phaseLabel(S321, 4, 2));
  EXPECT_EQ("liquid", s.phaseLabel(S321, 28, 1));
  EXPECT_EQ("annealed", s.phaseLabel(S321, 22, 0));
  for (int p : {5, 13, 29}) {
    // Phases 0 and 1 of the tensile properties are separate data sets with different extra values,
    // so exchanging the phases fails here even where the curves look alike.
    EXPECT_EQ(1e10, set(p, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.000333, set(p, 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(20, set(p, 1).getTemperature(0));
    EXPECT_EQ(293.16, set(p, 1).getTemperature(1));
  }
  // The phase index selects the strain rate; 0.00005 is the 5^-5 in the label of phase 2.
  const double rates[] = {1, 0.01, 0.00005};
  for (int ph = 0; ph < 3; ++ph)
    for (int o = 0; o < 7; ++o) {
      EXPECT_EQ(rates[ph], set(4, ph, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      // getTemperature returns the start of the horizontal axis whatever the property plots there.
      // For these curves it is strain, so 0 means that they start unstrained.
      EXPECT_EQ(0, set(4, ph, o).getTemperature(0));
    }
  // 755 and 1089 are the lowest and highest rupture temperatures, 900 and 1500 F, rounded to whole
  // kelvins.
  expectMasterCurve(s.find(S321, 22, 0, 8), s.orientation(S321, 22, 0, 8), {17.5, 755, 1089, 18}, 15.285, 23.243);
  // The 1350 F curve names the composition of its material while the 1300 F curve leaves it empty,
  // so the two must not be given common metadata.
  EXPECT_FALSE(set(22, 0, 5).getComposition().empty());
  EXPECT_TRUE(set(22, 0, 4).getComposition().empty());
  // Orientations 3 to 5 differ from the other six in the last extra value, 3.5 against 1.0.
  for (int o = 0; o < 9; ++o) expectExtras(set(6, 0, o), -1, 1e10, (o >= 3 && o <= 5) ? 3.5 : 1.0);
  for (int o = 0; o < 2; ++o) expectExtras(set(14, 0, o), -1, 1e10, 1.0);
  // the welded 77 K S-N curve holds its endurance stress flat
  for (double n : {800000.0, 2000000.0, 4000000.0}) EXPECT_NEAR(210.3386, valueAt(set(6, 0, 7), 6, n), 1e-6);
  EXPECT_EQ(80000000, set(6, 0, 6).getTemperature(1));
  EXPECT_FALSE(set(28, 1).getComposition().empty());
  EXPECT_EQ(1783, set(28, 1).getTemperature(0));
  EXPECT_EQ(1, set(1, 0).getTemperature(0));
  EXPECT_EQ(1672, set(1, 0).getTemperature(3));
  for (int p : {0, 8, 24, 3}) EXPECT_EQ(0, set(p, 0).getTemperature(0)) << p;
}

TEST(FeAlloysP089, CreepStrengthPhasesAndMasterCurves) {
  const Steels& s = type321();
  EXPECT_EQ("0.2% plastic strain, annealed", s.phaseLabel(S321, 30, 0));
  EXPECT_EQ("5% plastic strain, annealed", s.phaseLabel(S321, 30, 8));
  EXPECT_EQ("0.1% plastic strain, LL(0.064 inch)LL thick sheet, annealed, in compression", s.phaseLabel(S321, 30, 9));
  EXPECT_EQ("tested at $$1100F$$", s.orientationLabel(S321, 30, 4, 1));
  EXPECT_EQ("tested at $$1350F$$", s.orientationLabel(S321, 30, 9, 1));
  EXPECT_EQ("Master curve (LMP)", s.orientationLabel(S321, 30, 9, 2));
  // the creep strain of each phase is the extra value of every set in it
  const double tension[] = {0.2, 0.3, 0.5, 0.7, 1, 2, 3, 4, 5}, compression[] = {0.1, 0.2, 0.3, 0.5, 1, 2};
  // The loops visit 15 * 8 = 120 slots and find returns null for the empty ones. Since 40 is also
  // the property's full count, no set can lie outside this grid.
  int sets = 0;
  for (int ph = 0; ph < 15; ++ph)
    for (int o = 0; o < 8; ++o)
      if (const BlockOfData* d = s.find(S321, 30, ph, o)) {
        ++sets;
        EXPECT_EQ(ph < 9 ? tension[ph] : compression[ph - 9], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
            << ph << " " << o;
      }
  EXPECT_EQ(40, sets);
  int onePercent = 0;
  for (int o = 0; o < 8; ++o) onePercent += s.find(S321, 30, 4, o) != nullptr;
  EXPECT_EQ(8, onePercent);  // rows of two sources and the master curve in one phase
  // 810 and 1089 stand for 1000 and 1500 F, the range of the isotherms joined in this phase.
  expectMasterCurve(s.find(S321, 30, 4, 7), s.orientation(S321, 30, 4, 7), {24, 810, 1089, 25}, 21.145, 31.569);
  EXPECT_TRUE(set(30, 4, 7).getComposition().empty());
  // These are the compression phases for 0.1 to 1% strain. 921 and 1006 enclose their tests at
  // 1200 and 1350 F, about 922.04 and 1005.37 K, and the leading constant falls from 33.5 to 19 as
  // the strain grows.
  const struct {
    int phase;
    ElementTest::Lmp lmp;
    double first, last;
  } masters[] = {{9, {33.5, 921, 1006, 15}, 31.049, 34.989},
                 {10, {27.5, 921, 1006, 15}, 24.711, 29.374},
                 {11, {24.5, 921, 1006, 9}, 22.222, 26.572},
                 {12, {21, 921, 1006, 8}, 18.88, 23.316},
                 {13, {19, 921, 1006, 9}, 18.235, 21.687}};
  for (const auto& m : masters) {
    SCOPED_TRACE(m.phase);
    expectMasterCurve(s.find(S321, 30, m.phase, 2), s.orientation(S321, 30, m.phase, 2), m.lmp, m.first, m.last);
    EXPECT_FALSE(set(30, m.phase, 2).getComposition().empty());
  }
  // The last compression phase, 2%, has neither a first curve nor a master curve; find is used
  // because the sets are expected to be absent.
  EXPECT_EQ(nullptr, s.find(S321, 30, 14, 0));
  EXPECT_EQ(nullptr, s.find(S321, 30, 14, 2));
  EXPECT_EQ(0.2, set(30, 4, 2).getTemperature(0));
  // 17.5 and 24 repeat the leading numbers given to expectMasterCurve above, so they have to be
  // changed together.
  expectOnMasterCurve(s, S321, 22, 0, 8, 17.5, 0.18);
  expectOnMasterCurve(s, S321, 30, 4, 7, 24, 0.25);
  // only the 1200 F 1% curve names both sources
  EXPECT_NE(str(set(30, 4, 2).getReference()), str(set(30, 4, 1).getReference()));
}

// Strength falls with time and rises with the creep strain allowed; a slipped
// coefficient breaks one of the two.
TEST(FeAlloysP089, CreepStrengthTrends) {
  // Stopping at orientation 6 leaves out the master curve of phase 4. Those of phases 9 to 13, at
  // orientation 2, are still included, and strength has to fall along their axis too.
  for (int ph = 0; ph < 15; ++ph)
    for (int o = 0; o < 7; ++o)
      if (const BlockOfData* d = type321().find(S321, 30, ph, o)) {
        // Index 1 ends the first segment, so the comparison covers that segment and not
        // necessarily the whole curve.
        const double lo = d->getTemperature(0), hi = d->getTemperature(1);
        EXPECT_GT(valueAt(*d, 30, lo), valueAt(*d, 30, hi)) << ph << " " << o;
        EXPECT_GT(valueAt(*d, 30, hi), 0) << ph << " " << o;
      }
  // at 1350 F and 100 h, 0.2% to 5% plastic strain
  double last = 0;
  // Orientation 4 is the 1350 F curve. The phases run through 0.2, 0.5, 1, 2, 3, 4 and 5% strain,
  // so each strength has to exceed the one before; phases 1 and 3 are not part of the series.
  for (int ph : {0, 2, 4, 5, 6, 7, 8}) {
    const double v = valueAt(set(30, ph, 4), 30, 100);
    EXPECT_GT(v, last) << ph;
    last = v;
  }
}

TEST(FeAlloysP089, IsochronousCurves) {
  const Steels& s = type321();
  // The orientation index selects the time, and the same text is checked against both the label
  // and the stored number, so orientation 3 must read "3 h" and hold 3.
  const char* const times[] = {"0.1", "0.3", "1", "3", "10", "30", "100", "300"};
  EXPECT_EQ("tested at $$1200F$$, plastic strain", s.phaseLabel(S321, 39, 1));
  EXPECT_EQ("tested at $$1350F$$, plastic strain, LL(0.064 inch)LL thick sheet, annealed, in compression",
            s.phaseLabel(S321, 39, 4));
  int sets = 0;
  for (int ph = 0; ph < 5; ++ph)
    for (int o = 0; o < 8; ++o)
      if (const BlockOfData* d = s.find(S321, 39, ph, o)) {
        SCOPED_TRACE(testing::Message() << ph << " " << o);
        ++sets;
        EXPECT_EQ(std::string(times[o]) + " h", s.orientationLabel(S321, 39, ph, o));
        EXPECT_EQ(std::atof(times[o]), d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_EQ(0, d->getTemperature(0));
        // Zero plastic strain has to give zero stress, so every curve passes through the origin.
        EXPECT_NEAR(0, valueAt(*d, 39, 0), 1e-9);
        const int n = d->getNumOfEqu();
        // Stress has to grow from each breakpoint to the next. With several segments this also
        // catches a jump downwards where two of them meet.
        for (int i = 1; i <= n; ++i) EXPECT_GT(valueAt(*d, 39, d->getTemperature(i)), valueAt(*d, 39, d->getTemperature(i - 1)));
      }
  // Only 28 of the 40 slots are filled, as some temperatures lack the shortest or longest times;
  // the number agrees with the count for property 39.
  EXPECT_EQ(28, sets);
  EXPECT_EQ(1, set(39, 0, 6).getNumOfEqu());
  // Strain is a fraction on this axis, so the 100 h curve at 1000 F ends at 0.5%.
  EXPECT_EQ(0.005, set(39, 0, 6).getTemperature(1));
  EXPECT_EQ(4, set(39, 1, 3).getNumOfEqu());
  EXPECT_TRUE(set(39, 1, 3).getComposition().empty());
  EXPECT_FALSE(set(39, 2, 3).getComposition().empty());
  // Within the 1200 F phase the 30 h and the 100 h curves come from different references.
  EXPECT_NE(str(set(39, 1, 5).getReference()), str(set(39, 1, 6).getReference()));
  // a longer time gives a lower stress at the same strain
  EXPECT_GT(valueAt(set(39, 2, 3), 39, 0.01), valueAt(set(39, 2, 5), 39, 0.01));
}

TEST(FeAlloysP089, CreepRatesCarryTheirPoints) {
  const Steels& s = type321();
  // points is the number of measured points and fit the equation type of the curve through them;
  // the sets with eight or nine points use type 7, those with six use type 3. first and last are
  // the stored texts, strain rate before stress.
  const struct {
    int orientation, points, fit;
    const char *first, *last;
  } rows[] = {{0, 9, 7, "1.388889E-09 289.6", "1.250000E-08 358.5"},
              {1, 8, 7, "4.722222E-09 82.7", "1.388889E-06 241.3"},
              {2, 9, 7, "2.055556E-08 41.4", "2.222222E-05 172.4"},
              {3, 6, 3, "4.638889E-09 124.1", "6.944444E-08 241.3"},
              {4, 6, 3, "5.666667E-09 34.5", "1.555556E-06 137.9"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.orientation);
    const Orientation* o = s.orientation(S321, 51, 0, r.orientation);
    // The checks up to the size have to be ASSERTs: the code after them dereferences the pointer
    // and takes front and back, which need a point to be there.
    ASSERT_NE(nullptr, o);
    ASSERT_TRUE(o->hasRawData());
    const std::vector<FXString> p = o->getRawData().getDataPoints();
    ASSERT_EQ((size_t)r.points, p.size());
    EXPECT_EQ(r.first, str(p.front()));
    EXPECT_EQ(r.last, str(p.back()));
    const BlockOfData& d = set(51, 0, r.orientation);
    EXPECT_EQ(r.fit, d.getEquationType());
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    // every point lies near the curve (within 10% in stress)
    FXArray<double> x, y;
    RawData::getData(p, &x, &y);
    // The tolerance scales with the measured stress: a point at 289.6 may lie up to 28.96 from the
    // curve.
    for (int i = 0; i < x.no(); ++i) EXPECT_NEAR(y[i], valueAt(d, 51, x[i]), 0.1 * y[i]) << i;
  }
  // The points are kept in the order given, not sorted by rate: the third one, at 1E-09, lies
  // below the first at 1.388889E-09. That lowest rate is where the fitted curve has to begin.
  EXPECT_EQ("1.000000E-09 303.4", str(s.orientation(S321, 51, 0, 0)->getRawData().getDataPoints()[2]));
  EXPECT_EQ(1e-9, set(51, 0, 0).getTemperature(0));
}
