// Type 304 of zDefineFeAlloysP076: the record, the counts of its data sets,
// the resistivity pair, the melt and emissivity slots, the cold-work table,
// the converted test temperatures, the creep and fatigue metadata, the
// isochronous-creep times and the curves that follow from a master curve.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "data/FeAlloysP070_P0xxSupport.h"
#include "model/Orientation.h"

using namespace FeAlloysP070Test;

namespace {

const Steels& s() { return type304(); }

/// The Larson-Miller parameter of T (K) and t (h) with the constant C.
double lmp(double T, double hours, double C) { return T * (C + std::log10(hours)) / 1000; }

}  // namespace

TEST(FeAlloysP076, AppendsType304) {
  expectRows(type304(), 76,
             {{T304,
               "304",
               {{0, "S30400"},
                {1, "1.4301"},
                {2, "X5CrNi18-10 / X5CrNi18-9"},
                {3, "SUS 304"},
                {5, "304"},
                {4, "A167 / A182 / A193 / A276 / A314 / A320 / A479"},
                {6, "J405"},
                {7, "5501 / 5513 / 5639 / 5647 / 5697"},
                {8, "Z6CN18-09 / Z7CN18-09"},
                {9, "0Cr18Ni9"}},
               "Project 70+ austenitic SINOXX 4301 Ravne PK11EX MIL-S-862 QQ-S-763 QQS-W-423 18-8 BS 304S31 SS 2333 725",
               "bal. Fe, (18-22) Cr, (8-10.5) Ni, 0.08 C max, 2 Mn max, 0.045 P max, 0.03 S max, 1 Si max (wt %)", 182, 21,
               1673.15, 1723.15}});
  s().expectVersionCounts(203, {{"976", 10}, {"948 976", 2}, {"948 990", 1}, {"994", 15}, {"978", 6}});
  expectPropertyCounts(s().byId(T304),
                       {{0, 2, 0},  {16, 2, 0},  {8, 2, 0},  {24, 2, 0},  {1, 2, 0},  {9, 2, 0},   {25, 2, 0},
                        {26, 1, 0}, {18, 1, 0},  {38, 5, 0}, {3, 1, 0},   {11, 1, 0}, {19, 1, 0},  {27, 1, 0},
                        {2, 1, 0},  {10, 1, 0},  {20, 3, 0}, {28, 3, 0},  {5, 3, 7},  {13, 3, 7},  {29, 3, 7},
                        {4, 23, 0}, {12, 26, 0}, {22, 18, 0}, {30, 12, 0}, {39, 19, 0}, {14, 17, 0}, {6, 15, 0},
                        {51, 10, 0}},
                       203);
}

// The loader puts 304 right behind 303Al.
TEST(FeAlloysP076, FollowsType303Al) {
  FXArray<Material> m;
  EXPECT_EQ(14, DataTest::load(m, {"zDefineFeAlloysP075", "zDefineFeAlloysP076"}, 10, 20));
  EXPECT_EQ(T303AL, m[12].getUniqueID());
  EXPECT_EQ(T304, m[13].getUniqueID());
}

TEST(FeAlloysP076, PhysicalSetsAndSlots) {
  const Steels& t = s();
  // the resistivity text serves both sets; the conductivity is its reciprocal
  expectTwin(t.at(T304, 2, 0), t.at(T304, 10, 0), "");
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(t.at(T304, 10, 0).note));
  EXPECT_NEAR(7.160e-7, valueAt(t.at(T304, 2, 0), 2, 293), 0.001e-7);
  EXPECT_NEAR(1.3967e6, valueAt(t.at(T304, 10, 0), 10, 293), 0.0005e6);
  // dL/L is constant below 23 K and zero at its reference temperature
  const BlockOfData& dll = t.at(T304, 0, 0);
  EXPECT_DOUBLE_EQ(-3.001132537e-3, valueAt(dll, 0, 4));
  EXPECT_DOUBLE_EQ(-3.001132537e-3, valueAt(dll, 0, 22.9));
  EXPECT_NEAR(0, valueAt(dll, 0, 293), 1e-6);
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(0.19, valueAt(t.at(T304, 9, 1), 9, 2500));
  // melt-only properties, and the vapour pressure over the whole range
  for (int p : {26, 38}) {
    EXPECT_EQ(nullptr, t.find(T304, p, 0)) << p;
    EXPECT_EQ("liquid", t.phaseLabel(T304, p, 1)) << p;
  }
  EXPECT_EQ(nullptr, t.find(T304, 18, 1));
  EXPECT_EQ("entire range", t.phaseLabel(T304, 18, 0));
  const BlockOfData& vp = t.at(T304, 18, 0);
  EXPECT_NEAR(0.138, valueAt(vp, 18, 1910), 0.002);
  EXPECT_NEAR(4166, valueAt(vp, 18, 3500), 10);
  EXPECT_NEAR(0.00642, valueAt(t.at(T304, 26, 1), 26, 1700), 0.00002);
  // surface tension by sulfur content: more sulfur, lower tension
  const char* sulfur[] = {"30 ppm sulfur", "80 ppm sulfur", "100 ppm sulfur", "250 ppm sulfur", "average of all"};
  for (int o = 0; o < 5; ++o) EXPECT_EQ(sulfur[o], t.orientationLabel(T304, 38, 1, o));
  for (int o = 0; o + 1 < 4; ++o)
    EXPECT_GT(valueAt(t.at(T304, 38, 1, o), 38, 1900), valueAt(t.at(T304, 38, 1, o + 1), 38, 1900)) << o;
  EXPECT_EQ("bal. Fe, 17.98 Cr, 0.056 C, 9.01 Ni, 0.48 Mn, 0.38 Si, 0.016 P, 0.019 S (wt %)",
            str(t.at(T304, 28, 1).composition.getComposition()));
  // emissivity slots by index, whatever the order they were added in
  EXPECT_EQ("polished", t.orientationLabel(T304, 20, 0, 0));
  EXPECT_EQ("oxidized", t.orientationLabel(T304, 20, 0, 1));
  EXPECT_EQ("grit blasted black oxidized", t.orientationLabel(T304, 20, 0, 2));
  EXPECT_EQ("slightly corroded", t.orientationLabel(T304, 28, 0, 0));
  EXPECT_EQ("polished", t.orientationLabel(T304, 28, 0, 1));
  // 1088.71 K is stored as written, not the 1088.7056 K of 1500 F
  EXPECT_EQ(1088.71, t.at(T304, 5, 0).getTemperature(3));
  EXPECT_EQ(3.3e-05, t.at(T304, 13, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

TEST(FeAlloysP076, ColdWorkTable) {
  const Steels& t = s();
  const double uts[] = {573, 672, 795, 920, 1012, 1089, 1149}, ys[] = {240, 510, 693, 831, 930, 988, 1020},
               el[] = {52, 36, 24.5, 16, 9, 4.1, 1.3};
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    const std::string label = std::to_string(10 * k) + "% cold worked";
    for (int p : {5, 13, 29}) {
      EXPECT_TRUE(t.at(T304, p, 2, k).isSinglePointData());
      EXPECT_EQ(label, t.orientationLabel(T304, p, 2, k));
      EXPECT_EQ("effect of cold work on room temperature value", t.phaseLabel(T304, p, 2));
    }
    EXPECT_DOUBLE_EQ(uts[k], valueAt(t.at(T304, 5, 2, k), 5, 293.15));
    EXPECT_DOUBLE_EQ(ys[k], valueAt(t.at(T304, 13, 2, k), 13, 293.15));
    EXPECT_DOUBLE_EQ(el[k], valueAt(t.at(T304, 29, 2, k), 29, 293.15));
    const std::string base = k == 0 ? "0% cold worked, annealed" : "annealed then " + label;
    EXPECT_EQ(base, str(t.at(T304, 5, 2, k).note));
    EXPECT_EQ(base + ", 0.2% offset", str(t.at(T304, 13, 2, k).note));
    EXPECT_EQ(base + ", in LL(2 inch)LL", str(t.at(T304, 29, 2, k).note));
  }
  // the cold-rolled sheet: one lot and one note per direction for all six sets
  for (int p : {5, 13, 29})
    for (int o : {0, 1}) {
      const BlockOfData& d = t.at(T304, p, 1, o);
      EXPECT_EQ(1.67e-05, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(str(t.at(T304, 5, 1, 0).composition.getComposition()), str(d.composition.getComposition()));
      EXPECT_EQ(str(t.at(T304, 5, 1, o).note), str(d.note));
    }
  // the transverse elongation meets its quoted line at 199.7 K
  const BlockOfData& tr = t.at(T304, 29, 1, 1);
  EXPECT_NEAR(valueAt(tr, 29, 199.69), valueAt(tr, 29, 199.71), 0.01);
}

TEST(FeAlloysP076, StressStrainTemperaturesAndRates) {
  const Steels& t = s();
  const ReferenceTemperature temps[] = {
      {T304, 4, 0, 0, 293.15},   {T304, 4, 0, 2, 922.0388888888889}, {T304, 4, 0, 3, 1088.7055555555555},
      {T304, 4, 1, 0, 77},       {T304, 4, 1, 1, 153.15},            {T304, 4, 4, 1, 588.7055555555555},
      {T304, 12, 1, 4, 673.15},  {T304, 22, 0, 0, 755.3722222222223}, {T304, 22, 0, 9, 0},
      {T304, 30, 1, 0, 295.15},  {T304, 6, 0, 2, 77.6},              {T304, 6, 0, 5, 20},
      {T304, 6, 0, 1, 194.26111111111112}, {T304, 14, 4, 0, 293.15},  {T304, 14, 2, 3, 294.26111111111112},
      {T304, 51, 0, 0, 810.92777777777775}};
  for (const auto& r : temps) t.expectReferenceTemperature(r);
  // the sets of unknown strain rate carry 1e10 and say so in their label
  for (int o = 0; o < 10; ++o) {
    const std::string label = t.orientationLabel(T304, 4, 1, o);
    EXPECT_EQ(1e10, t.at(T304, 4, 1, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(label.size() - 19, label.rfind("unknown strain rate")) << label;
  }
  // compression: five rates of five temperatures each, one lot
  const double rates[] = {0.001, 0.01, 0.1, 1, 10};
  for (int ph = 1; ph <= 5; ++ph)
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = t.at(T304, 12, ph, o);
      EXPECT_EQ(rates[ph - 1], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(ph == 5 ? 0.49 : (ph == 3 && o == 3 ? 0.9 : 0.87), d.getTemperature(2));
      EXPECT_EQ(str(t.at(T304, 12, 1, 0).composition.getComposition()), str(d.composition.getComposition()));
    }
  EXPECT_EQ(0u, str(t.at(T304, 12, 2, 1).note).find("commercial, hot-rolled material"));
  EXPECT_NE(std::string::npos, str(t.at(T304, 12, 2, 1).note).find(", approximately 30% martensite after deformation, "));
  EXPECT_EQ(std::string::npos, str(t.at(T304, 12, 5, 0).note).find("martensite after"));
}

TEST(FeAlloysP076, CreepAndMasterCurves) {
  const Steels& t = s();
  expectMasterCurve(t.find(T304, 22, 0, 9), t.orientation(T304, 22, 0, 9), {15.5, 753, 1350, 15}, 13.97, 22.76);
  expectMasterCurve(t.find(T304, 22, 1, 7), t.orientation(T304, 22, 1, 7), {18.5, 866, 1256, 15}, 16.691, 25.985);
  expectMasterCurve(t.find(T304, 30, 0, 7), t.orientation(T304, 30, 0, 7), {7.2, 810, 1089, 10}, 9.08, 13.29);
  // the parameter of 900 F at 1000 h and of 1000 F at 10000 h start the master curves
  EXPECT_NEAR(13.97, lmp(755.3722222222223, 1000, 15.5), 0.005);
  EXPECT_NEAR(9.08, lmp(810.9277777777778, 10000, 7.2), 0.005);
  // creep strength of phase 0: orientations 1 to 7, none at 0
  EXPECT_EQ(nullptr, t.orientation(T304, 30, 0, 0));
  for (int o = 1; o <= 7; ++o) EXPECT_EQ(1.0, t.at(T304, 30, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // the curves the producer's master curves stand for agree with them at both ends
  // (the 1500 F creep curve is the producer's own, 9 % above its master curve)
  struct Follows {
    int property, phase, first, last, master;
    double C;
  };
  for (const Follows& f : {Follows{22, 0, 2, 8, 9, 15.5}, Follows{22, 1, 1, 6, 7, 18.5}, Follows{30, 0, 2, 5, 7, 7.2}}) {
    const BlockOfData& master = t.at(T304, f.property, f.phase, f.master);
    for (int o = f.first; o <= f.last; ++o) {
      const BlockOfData& d = t.at(T304, f.property, f.phase, o);
      for (int end : {0, 1}) {
        const double h = d.getTemperature(end);
        const double P = lmp(d.getRefTemperatureK(), h, f.C);
        EXPECT_NEAR(valueAt(master, f.property, P), valueAt(d, f.property, h), 0.002 * valueAt(d, f.property, h))
            << f.property << " " << f.phase << " " << o << " at " << h << " h";
      }
    }
  }
  // room-temperature creep strength rises with the strain at any time
  for (int ph = 1; ph < 5; ++ph) EXPECT_LT(valueAt(t.at(T304, 30, ph, 0), 30, 0.1), valueAt(t.at(T304, 30, ph + 1, 0), 30, 0.1));
}

TEST(FeAlloysP076, IsochronousCreepTimes) {
  const Steels& t = s();
  struct Time {
    int phase, orientation;
    const char* label;
    double hours;
  };
  const Time times[] = {{0, 0, "10 s", 10.0 / 3600}, {0, 1, "100 s", 100.0 / 3600}, {0, 2, "0.1 h", 0.1},
                        {0, 9, "300 h", 300},        {0, 10, "1,000 h", 1000},       {0, 11, "3,000 h", 3000},
                        {1, 0, "10 s", 10.0 / 3600}, {1, 6, "500 s", 500.0 / 3600}};
  for (const Time& x : times) {
    SCOPED_TRACE(x.label);
    const BlockOfData& d = t.at(T304, 39, x.phase, x.orientation);
    EXPECT_EQ(x.label, t.orientationLabel(T304, 39, x.phase, x.orientation));
    EXPECT_DOUBLE_EQ(x.hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const std::string unit = x.label[std::string(x.label).size() - 1] == 's' ? " s, " : " h, ";
    const std::string time = std::string(x.label).substr(0, std::string(x.label).size() - 2);
    EXPECT_NE(std::string::npos, str(d.note).find("data for " + time + unit + "plastic strain")) << str(d.note);
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(0.0, valueAt(d, 39, 0));  // no stress without strain
    EXPECT_DOUBLE_EQ(295.15, d.getRefTemperatureK());
  }
  // a longer time gives less stress at the same strain
  for (int o = 0; o + 1 < 12; ++o)
    EXPECT_GT(valueAt(t.at(T304, 39, 0, o), 39, 0.003), valueAt(t.at(T304, 39, 0, o + 1), 39, 0.003)) << o;
  for (int o = 0; o + 1 < 7; ++o)
    EXPECT_GT(valueAt(t.at(T304, 39, 1, o), 39, 0.015), valueAt(t.at(T304, 39, 1, o + 1), 39, 0.015)) << o;
}

TEST(FeAlloysP076, FatigueMetadata) {
  const Steels& t = s();
  const Extras extras[] = {{T304, 14, 0, 0, -1, 1e10, 1},   {T304, 14, 1, 2, -1, 0.004, 1}, {T304, 14, 2, 0, -1, 0.005, 1},
                           {T304, 14, 2, 8, -1, 4e-5, 1},   {T304, 14, 4, 1, -1, 0.001, 1}, {T304, 6, 0, 0, -1, 1e10, 1},
                           {T304, 6, 0, 3, -1, 1e10, 2.75}, {T304, 6, 0, 5, -1, 1e10, 2.75}, {T304, 6, 0, 7, -1, 1e10, 3.9},
                           {T304, 6, 3, 2, -1, 0.005, 1}};
  for (const auto& e : extras) t.expectExtras(e);
  // label and note end with the same kind text
  const struct {
    int property, phase, orientation;
    const char* kind;
  } kinds[] = {{14, 0, 0, "total strain amplitude"}, {14, 1, 1, "total strain range"}, {14, 2, 1, "elastic strain amplitude"},
               {14, 2, 2, "plastic strain amplitude"}, {14, 2, 5, "elastic strain range"}, {14, 3, 1, "plastic strain range"},
               {14, 4, 0, "equivalent strain amplitude"}, {6, 0, 4, "maximum stress"}, {6, 3, 2, "maximum stress"}};
  for (const auto& k : kinds) {
    const std::string label = t.orientationLabel(T304, k.property, k.phase, k.orientation);
    const std::string note = str(t.at(T304, k.property, k.phase, k.orientation).note);
    const std::string kind = k.kind;
    EXPECT_EQ(label.size() - kind.size(), label.rfind(kind)) << label;
    EXPECT_EQ(note.size() - kind.size(), note.rfind(kind)) << note;
  }
  // total = elastic + plastic strain amplitude of the same tests
  for (double N : {160.0, 1000.0, 5250.0})
    EXPECT_NEAR(valueAt(t.at(T304, 14, 2, 0), 14, N),
                valueAt(t.at(T304, 14, 2, 1), 14, N) + valueAt(t.at(T304, 14, 2, 2), 14, N), 2e-6)
        << N;
  // constant segments of the S-N curves
  EXPECT_NEAR(391.15, valueAt(t.at(T304, 6, 3, 1), 6, 14000), 1e-6);
  EXPECT_NEAR(391.15, valueAt(t.at(T304, 6, 3, 1), 6, 2e8), 1e-6);
  EXPECT_NEAR(366.8853, valueAt(t.at(T304, 6, 0, 5), 6, 9e5), 1e-6);
  EXPECT_NEAR(229.9682617, valueAt(t.at(T304, 6, 3, 0), 6, 5e6), 1e-6);
  // notches shorten the life of the bar
  EXPECT_LT(valueAt(t.at(T304, 6, 0, 3), 6, 1e5), valueAt(t.at(T304, 6, 0, 0), 6, 1e5));
  EXPECT_LT(valueAt(t.at(T304, 6, 0, 6), 6, 1e5), valueAt(t.at(T304, 6, 0, 3), 6, 1e5));
}

TEST(FeAlloysP076, OnlyCreepRateSetsCarryRawPoints) {
  const Steels& t = s();
  const int counts[] = {9, 28, 23, 13, 8, 5};
  for (int o = 0; o < 6; ++o) ASSERT_EQ(counts[o], t.orientation(T304, 51, 0, o)->getRawData().numDataPoints) << o;
  for (int o = 0; o < 4; ++o) EXPECT_EQ(2, t.orientation(T304, 51, 1, o)->getRawData().numDataPoints) << o;
  EXPECT_EQ("5.229189E-11 136.6", str(t.orientation(T304, 51, 0, 0)->getRawData().lines[0]));
  // the points lie inside the breakpoints, in rising creep rate
  for (int ph : {0, 1})
    for (int o = 0; o < (ph ? 4 : 6); ++o) {
      const Orientation* orientation = t.orientation(T304, 51, ph, o);
      const BlockOfData& d = t.at(T304, 51, ph, o);
      double last = 0;
      for (const FXString& line : orientation->getRawData().lines) {
        double x = 0, y = 0;
        ASSERT_EQ(2, std::sscanf(line.text(), "%lf %lf", &x, &y));
        EXPECT_GE(x, d.getTemperature(0));
        EXPECT_LE(x, d.getTemperature(1));
        EXPECT_GT(x, last);
        last = x;
        EXPECT_NEAR(valueAt(d, 51, x), y, 0.06 * y) << str(line);  // the measured points scatter about the line
      }
    }
  int withRaw = 0;
  const Material& m = t.byId(T304);
  DataTest::forEachDataSet(m, [&](int p, int phase, int o, const BlockOfData&) {
    const Orientation* orientation = o < 0 ? nullptr : DataTest::orientation(m, p, phase, o);
    if (orientation && orientation->hasRawData()) {
      EXPECT_EQ(51, p);
      ++withRaw;
    }
  });
  EXPECT_EQ(10, withRaw);
}
