// Type 301 of zDefineFeAlloysP073: the record, the counts of its data sets,
// the temper phases, the expansion relation, the resistivity pair, the
// literal 922 K, the isochronous-creep times, the fatigue metadata and the
// measured points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "data/FeAlloysP070_P0xxSupport.h"
#include "model/Orientation.h"

using namespace FeAlloysP070Test;

namespace {

// Checks the stored data of one steel, type 301, against expected numbers and texts. The tests
// read one shared const object through this accessor and do not change it. A set is addressed by
// material, property, phase and, where it has one, orientation; at() hands back the set itself,
// while find() and orientation() give a pointer that is null for an empty slot. valueAt() then
// evaluates the set, and its argument is a temperature, strain, time, cycle count or creep rate
// depending on the property. The loading test builds its own list instead.
const Steels& s() { return type301(); }

}  // namespace

TEST(FeAlloysP073, AppendsType301) {
  expectRows(s(), 73,
             {{T301,
               "301",
               {{0, "S30100"},
                {1, "1.4310"},
                {2, "X10CrNi18-8"},
                {3, "SUS 301"},
                {5, "301"},
                {4, "A167 / A177 / A554 / A666"},
                {6, "J405"},
                {7, "5517 / 5518 / 5519"},
                {8, "Z12CN17-07 / Z11CN 18-08"},
                {9, "1Cr17Ni7 / 1Cr17Ni8"}},
               "austenitic SINOXX 4310 Ravne PK11VZ 17-7 710 BS 301S21 SS 2331",
               "bal. Fe, (16-18) Cr, (6-8) Ni, 0.15 C max, 2 Mn max, 1 Si max, 0.045 P max, 0.03 S max (wt %)", 190, 0,
               1673.15, 1693.15}});
  // The listed versions cover 3 + 16 + 2 = 21 of the 190 sets, so this is not a full breakdown by
  // version.
  s().expectVersionCounts(190, {{"976", 3}, {"974", 16}, {"994", 2}});
  // The middle figures add up to 190, the total that also stands in the record and in the version
  // count. A data set added to the material changes its property's figure here and all three
  // totals.
  expectPropertyCounts(s().byId(T301),
                       {{0, 1, 0},  {8, 1, 0},   {24, 1, 0},  {1, 1, 0},  {25, 2, 0},  {9, 1, 0},  {3, 5, 0},
                        {11, 1, 0}, {19, 1, 0},  {27, 1, 0},  {2, 1, 0},  {10, 1, 0},  {28, 4, 0}, {5, 14, 0},
                        {13, 6, 0}, {29, 8, 0},  {4, 15, 0},  {22, 12, 0}, {30, 24, 0}, {39, 76, 0}, {6, 12, 0},
                        {51, 2, 0}},
                       190);
}

// The loader puts 301 right behind 201L (202 until its class lands) and before 302HQ-FM.
TEST(FeAlloysP073, LoadsBetweenItsNeighbours) {
  FXArray<Material> m;
  // Loading starts at index 10 and the result is the index after the last record: 15 means five
  // records in slots 10 to 14, of which the first three are checked.
  EXPECT_EQ(15, DataTest::load(m, {"zDefineFeAlloysP071", "zDefineFeAlloysP073", "zDefineFeAlloysP075"}, 10, 20));
  EXPECT_EQ(T201L, m[10].getUniqueID());
  EXPECT_EQ(T301, m[11].getUniqueID());
  EXPECT_EQ(T302HQFM, m[12].getUniqueID());
}

TEST(FeAlloysP073, PhysicalSets) {
  const Steels& t = s();
  const BlockOfData& dll = t.at(T301, 0, 0);
  EXPECT_NEAR(-2.181e-3, valueAt(dll, 0, 22), 0.001e-3);
  EXPECT_NEAR(0, valueAt(dll, 0, 293), 1e-13);
  EXPECT_NEAR(0.01610, valueAt(dll, 0, 1144), 0.00001);
  // above 88 K dL/L is the mean coefficient times (T - 293)
  for (double T : {100.0, 500.0, 1100.0}) EXPECT_NEAR(valueAt(t.at(T301, 8, 0), 8, T) * (T - 293), valueAt(dll, 0, T), 1e-9) << T;
  // The curve is not monotonic: it falls from 0.17485 at 380 K to 0.16585 at 405 K and is higher
  // again at 500 K, so the points on both sides of the drop matter.
  const BlockOfData& k = t.at(T301, 1, 0);
  EXPECT_NEAR(0.17485, valueAt(k, 1, 380), 0.0001);
  EXPECT_NEAR(0.16585, valueAt(k, 1, 405), 0.0001);
  EXPECT_GT(valueAt(k, 1, 500), valueAt(k, 1, 405));
  EXPECT_NEAR(0.05475, valueAt(t.at(T301, 25, 0, 1), 25, 1200), 0.00001);
  // The two sets are reciprocals of each other: 1 / 7.172e-7 = 1.3943e6, the pair of values
  // expected at 293 K below.
  expectTwin(t.at(T301, 2, 0), t.at(T301, 10, 0), "");
  EXPECT_NEAR(7.172e-7, valueAt(t.at(T301, 2, 0), 2, 293), 0.001e-7);
  EXPECT_NEAR(1.2587e-6, valueAt(t.at(T301, 2, 0), 2, 1173.16), 0.0001e-6);
  EXPECT_NEAR(1.3943e6, valueAt(t.at(T301, 10, 0), 10, 293), 0.0002e6);
  // Null means only that phase 0 has no set directly at phase level; a set held by an orientation
  // would not show up here.
  EXPECT_EQ(nullptr, t.find(T301, 28, 0));
  EXPECT_NEAR(0.5078, valueAt(t.at(T301, 28, 1), 28, 1783), 0.0001);
  EXPECT_NEAR(0.6228, valueAt(t.at(T301, 28, 1), 28, 1922), 0.0001);
  // G from E and v, K from E and G
  for (double T : {20.0, 150.0, 300.0}) {
    // The tolerance scales with E. With a Poisson ratio near 0.3 the shear modulus is about 0.38
    // E, so 0.002 E allows roughly half a percent.
    const double E = valueAt(t.at(T301, 3, 0), 3, T), nu = valueAt(t.at(T301, 19, 0), 19, T);
    EXPECT_NEAR(E / (2 * (1 + nu)), valueAt(t.at(T301, 11, 0), 11, T), 0.002 * E) << T;
  }
}

TEST(FeAlloysP073, TemperPhases) {
  const Steels& t = s();
  // The position in this array is the phase index, and the tensile, yield and elongation
  // properties must agree on it.
  const char* tempers[] = {"annealed", "cold-rolled quarter hard", "cold-rolled half hard", "extra hard", "60% cold-rolled"};
  for (int p : {5, 13, 29})
    for (int ph = 0; ph < 5; ++ph) EXPECT_EQ(tempers[ph], t.phaseLabel(T301, p, ph)) << p;
  for (int ph = 0; ph < 4; ++ph)
    for (int p : {5, 13, 29}) EXPECT_NE(nullptr, t.find(T301, p, ph)) << p << " " << ph;
  // Phase 4 keeps its sets in orientations, so the phase-level lookup is null although the phase
  // has data. For property 5 the four phase-level sets and ten orientations make the 14 counted
  // above.
  for (int p : {5, 13, 29}) EXPECT_EQ(nullptr, t.find(T301, p, 4));
  for (int o = 0; o < 10; ++o) EXPECT_NE(nullptr, t.orientation(T301, 5, 4, o));
  EXPECT_EQ("notched, Kt = 3.2, longitudinal", t.orientationLabel(T301, 5, 4, 2));
  EXPECT_EQ("weld joint, longitudinal", t.orientationLabel(T301, 29, 4, 2));
  EXPECT_EQ(nullptr, t.orientation(T301, 13, 4, 2));
  EXPECT_EQ(nullptr, t.orientation(T301, 29, 4, 4));
  // the extra hard yield is the constant 1520.347 MPa from 195 K on
  const BlockOfData& ys = t.at(T301, 13, 3);
  // At the breakpoint itself a small tolerance is allowed; inside the constant segment the value
  // has to match to double precision.
  EXPECT_NEAR(1520.347, valueAt(ys, 13, 195), 0.001);
  EXPECT_DOUBLE_EQ(1520.347, valueAt(ys, 13, 293.16));
  // This getter returns one extra number whose meaning depends on the property: a strain rate
  // here, the creep strain for property 30 and the hours for property 39. The literals are stored
  // unchanged, so exact comparison works.
  EXPECT_EQ(0.000333, ys.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1.667e-05, t.at(T301, 13, 4, 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.0025, t.at(T301, 5, 4, 9).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // stress-strain: zero strain to the end, test temperatures converted at load
  const BlockOfData& ss = t.at(T301, 4, 0, 0);
  // For property 4 the argument is strain, not temperature. The curve begins at 317.45 for zero
  // strain, unlike the isochronous curves, which must begin at zero stress.
  EXPECT_NEAR(317.45, valueAt(ss, 4, 0), 0.01);
  EXPECT_NEAR(1584.3, valueAt(ss, 4, 0.4), 0.1);
  EXPECT_DOUBLE_EQ(273.15, ss.getRefTemperatureK());
  EXPECT_EQ(0.00103, ss.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // The orientations step through 0 to 90 C in tens, so the last one, o = 9, is 363.15 K.
  for (int o = 0; o < 10; ++o) EXPECT_DOUBLE_EQ(273.15 + 10 * o, t.at(T301, 4, 0, o).getRefTemperatureK());
  EXPECT_EQ(85.0, t.at(T301, 4, 1, 4).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("bal. Fe, 17.4 Cr, 6.5 Ni, 1.19 Mn, 0.1 Mo, 0.023 C, 0.48 Si, 0.138 N, 0.03 P, 0.0003 S (wt %)",
            str(t.at(T301, 4, 1, 2).composition.getComposition()));
}

TEST(FeAlloysP073, CreepSets) {
  const Steels& t = s();
  // the two sets that take the literal 922 K; the others labelled 1200 F the conversion
  EXPECT_EQ(922.0, t.at(T301, 22, 1, 3).getRefTemperatureK());
  EXPECT_EQ(922.0, t.at(T301, 30, 0, 0).getRefTemperatureK());
  // 1200 F converts to (1200 + 459.67) * 5 / 9 = 922.0389 K. The difference of 0.039 K from the
  // literal is far above the tolerance, so replacing one form by the other fails here.
  EXPECT_DOUBLE_EQ(922.0388888888889, t.at(T301, 22, 0, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(922.0388888888889, t.at(T301, 30, 1, 0).getRefTemperatureK());
  // The first figure in braces is the Larson-Miller constant C in P = T (C + log10 t) / 1000. With
  // C = 20 and 922 K, the lower limit 18.03 corresponds to about 0.36 h.
  expectMasterCurve(t.find(T301, 22, 0, 3), t.orientation(T301, 22, 0, 3), {20, 922, 1145, 10}, 18.03, 24.88);
  expectMasterCurve(t.find(T301, 22, 1, 4), t.orientation(T301, 22, 1, 4), {19, 699, 923, 10}, 12.74, 19.72);
  expectMasterCurve(t.find(T301, 22, 2, 2), t.orientation(T301, 22, 2, 2), {24, 921, 1006, 10}, 22.482, 27.051);
  expectMasterCurve(t.find(T301, 30, 5, 2), t.orientation(T301, 30, 5, 2), {34.5, 921, 1006, 10}, 31.092, 37.3);
  expectMasterCurve(t.find(T301, 30, 7, 2), t.orientation(T301, 30, 7, 2), {31.5, 921, 1006, 10}, 29.267, 34.437);
  // This set takes hours, whereas the master curve on the next line takes the parameter P. At
  // 922.04 K, 0.3 h gives P = 17.96, just below 18.03, which fits the slightly higher stress.
  EXPECT_NEAR(397.36, valueAt(t.at(T301, 22, 0, 0), 22, 0.3), 0.01);
  EXPECT_NEAR(385.30, valueAt(t.at(T301, 22, 0, 3), 22, 18.03), 0.01);
  EXPECT_NEAR(277.22, valueAt(t.at(T301, 22, 2, 0), 22, 2.42), 0.01);
  // creep-strength phases: strain as the extra value, rod phases 8 to 10 at 1350 F only
  const double strains[] = {1, 2, 0.1, 0.2, 0.3, 0.5, 1, 2, 3, 4, 5};
  for (int ph = 0; ph < 11; ++ph)
    for (int o = 0; o < 4; ++o) {
      // Empty slots are skipped, so this loop checks the strain of the sets that exist but not
      // that they exist; the property count covers that.
      const BlockOfData* d = t.find(T301, 30, ph, o);
      if (d) {
        EXPECT_EQ(strains[ph], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << ph;
      }
    }
  // Orientation 0 stays empty and the data sits at index 1, so code that walks these phases must
  // not stop at the first null.
  for (int ph : {8, 9, 10}) {
    EXPECT_EQ(nullptr, t.orientation(T301, 30, ph, 0));
    EXPECT_NE(nullptr, t.orientation(T301, 30, ph, 1));
  }
  // isochronous creep: phase 0 from 1 h, labels with thousands separators
  EXPECT_EQ(nullptr, t.orientation(T301, 39, 0, 0));
  EXPECT_EQ("1,000 h", t.orientationLabel(T301, 39, 0, 6));
  EXPECT_EQ(1000.0, t.at(T301, 39, 0, 6).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("1,000,000 h", t.orientationLabel(T301, 39, 0, 12));
  EXPECT_EQ(0.1, t.at(T301, 39, 1, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(295.849, valueAt(t.at(T301, 39, 0, 1), 39, 0.01), 0.001);
  int iso = 0;
  for (int ph = 0; ph < 11; ++ph)
    for (int o = 0; o < 13; ++o) {
      const BlockOfData* d = t.find(T301, 39, ph, o);
      if (!d) continue;
      ++iso;
      // Exact zero is required: a curve with any offset at zero strain fails.
      EXPECT_EQ(0.0, valueAt(*d, 39, 0)) << ph << " " << o;
      // a longer time gives less stress at the same strain
      const BlockOfData* next = t.find(T301, 39, ph, o + 1);
      if (next) {
        EXPECT_GT(valueAt(*d, 39, 0.005), valueAt(*next, 39, 0.005)) << ph << " " << o;
      }
    }
  // Matching the 76 sets of the property count shows that the loop limits of 11 phases and 13
  // orientations reach them all.
  EXPECT_EQ(76, iso);
  EXPECT_NE(std::string::npos, str(t.at(T301, 39, 9, 1).note).find("strain is interpolated"));
}

TEST(FeAlloysP073, FatigueAndMeasuredPoints) {
  const Steels& t = s();
  const Extras extras[] = {{T301, 6, 0, 0, -1, 1e10, 1},   {T301, 6, 1, 3, -1, 1e10, 3.1}, {T301, 6, 2, 0, 1e10, 1e10, 1},
                           {T301, 6, 2, 1, 1e10, 1e10, 4}, {T301, 6, 2, 3, 1e10, 1e10, 1}};
  for (const auto& e : extras) t.expectExtras(e);
  EXPECT_DOUBLE_EQ(t.at(T301, 6, 0, 3).getRefTemperatureK(), t.at(T301, 6, 1, 3).getRefTemperatureK());
  // This is -423 F: (-423 + 459.67) * 5 / 9 = 20.3722 K.
  EXPECT_NEAR(20.3722, t.at(T301, 6, 1, 3).getRefTemperatureK(), 0.0001);
  EXPECT_NEAR(1309.7, valueAt(t.at(T301, 6, 0, 0), 6, 10000), 0.1);
  EXPECT_NEAR(493.885, valueAt(t.at(T301, 6, 0, 0), 6, 5e6), 0.001);
  // the constant second segments continue their first segments
  for (int ph : {0, 1, 2})
    for (int o = 0; o < 4; ++o) {
      const BlockOfData* d = t.find(T301, 6, ph, o);
      // Two equations have three breakpoints: index 0 is the start, 1 the joint and 2 the end.
      // Curves with another number of segments have no such joint to test.
      if (!d || d->getNumOfEqu() != 2) continue;
      const double x = d->getTemperature(1);
      EXPECT_NEAR(valueAt(*d, 6, x * 0.99999), valueAt(*d, 6, x * 1.00001), 0.05) << ph << " " << o;
      EXPECT_EQ(1e7, d->getTemperature(2));
    }
  // measured points: counts, order and ranges
  struct Raw {
    int property, phase, orientation, count;
    const char* first;
    const char* last;
  };
  // First and last lines are compared as text, so the number format counts too. In the property 22
  // sets time falls as stress rises; in the property 51 sets the creep rate rises with it.
  for (const Raw& r : {Raw{22, 2, 0, 8, "2104.000000 144.8", "2.420000 275.8"}, Raw{22, 2, 1, 8, "805.000000 82.7", "0.500000 206.9"},
                       Raw{51, 0, 0, 7, "1.444444E-09 144.8", "1.222222E-06 241.3"}, Raw{51, 0, 1, 9, "1.986111E-09 69.0", "1.638889E-05 172.4"}}) {
    const RawData raw = t.orientation(T301, r.property, r.phase, r.orientation)->getRawData();
    // A wrong count ends the test here, before the first and last lines are read.
    ASSERT_EQ(r.count, raw.numDataPoints);
    EXPECT_EQ(r.first, str(raw.lines.front()));
    EXPECT_EQ(r.last, str(raw.lines.back()));
    const BlockOfData& d = t.at(T301, r.property, r.phase, r.orientation);
    // Starting from zero also requires the first stress to be positive, and the strict comparison
    // rejects two points of equal stress.
    double lastStress = 0;
    for (const FXString& line : raw.lines) {
      double x = 0, y = 0;
      ASSERT_EQ(2, std::sscanf(line.text(), "%lf %lf", &x, &y));
      EXPECT_GE(x, d.getTemperature(0));
      EXPECT_LE(x, d.getTemperature(1));
      EXPECT_GT(y, lastStress);  // in rising stress
      lastStress = y;
    }
  }
  // The fitted line passes near the measured points without meeting them: 147.48 here against
  // 144.8 measured at 1.444444E-09, and 241.11 against 241.3 at the upper end.
  EXPECT_NEAR(147.48, valueAt(t.at(T301, 51, 0, 0), 51, 1.44e-9), 0.01);
  EXPECT_NEAR(241.11, valueAt(t.at(T301, 51, 0, 0), 51, 1.23e-6), 0.01);
  EXPECT_EQ("994", str(t.at(T301, 51, 0, 1).getAddEditHistoryVersionStr()));
}
