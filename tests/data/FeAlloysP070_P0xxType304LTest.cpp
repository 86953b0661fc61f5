// Types 304 Cu and 304L of zDefineFeAlloysP077: the records, the counts of
// their data sets, the sets they share with 304, the resistivity pair, the
// compressive flow stress, the 5 mm plate, and the creep, fatigue and
// creep-rate metadata of 304L.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "data/FeAlloysP070_P0xxSupport.h"
#include "model/Orientation.h"

using namespace FeAlloysP070Test;

namespace {

// Checks the data of two related steels, 304 Cu and 304L, which are held together in one object
// that the tests reach through this accessor. Much of their data is also that of 304, so one test
// fetches the 304 object as well and compares set by set. The others check expected numbers and
// relations between sets, such as derivatives, reciprocals, joints between segments and test
// curves against their master curve. In those checks the reference temperature often holds the
// test temperature, and the breakpoints returned by getTemperature() can be strains, cycles or
// creep rates.
const Steels& s() { return type304Cu304L(); }

}  // namespace

TEST(FeAlloysP077, AppendsItsRecordsInOrder) {
  expectRows(s(), 77,
             {{T304CU, "304 Cu", {{1, "1.4567"}, {2, "X3CrNiCu1894"}, {5, "304 Cu"}, {3, "SUS XM7"}, {8, "Z3CNU 18-10"}, {9, "0Cr18Ni9Cu3"}},
               "4567", "bal. Fe, (17-18) Cr, (8.5-10) Ni, (3-3.5) Cu, 0.03 C max (wt %)", 10, 0, 1673.15, 1693.15},
              {T304L,
               "304L",
               {{0, "S30403"},
                {1, "1.4306 / 1.4307"},
                {2, "X2CrNi18-9 / X2CrNi19-11"},
                {3, "SUS 304L"},
                {4, "A167 / A182 / A193 / A213 / A276 / A314 / A320 / A479"},
                {6, "J405"},
                {7, "5511 / 5639 / 5647 / 5697"},
                {8, "Z2CN18-10 / Z3CN18-10 / Z3CN19-10M"},
                {9, "00Cr19Ni10"}},
               "austenitic MIL-S-862 QQ-S-763 QQS-W-423 4306 4307 SS 2352 18-8L 19-11L 720 BS 304S11 304 ELC SIS 2338",
               "bal. Fe, (18-22) Cr, (8-10.5) Ni, 0.03 C max, 2 Mn max, 0.1 N max, 0.045 P max, 0.03 S max, 1 Si max (wt %)",
               138, 0, 1673.15, 1693.15}});
  // 148 is the 10 sets of 304 Cu plus the 138 of 304L. The listed versions account for 61 of them,
  // so the list is not a full breakdown.
  s().expectVersionCounts(148, {{"976", 13}, {"948 976", 4}, {"978", 1}, {"974", 16}, {"982", 1}, {"994", 26}});
  expectPropertyCounts(s().byId(T304CU), {{0, 1, 0}, {16, 1, 0}, {8, 1, 0}, {24, 1, 0}, {1, 2, 0}, {9, 2, 0}, {25, 1, 0}, {26, 1, 0}},
                       10);
  expectPropertyCounts(s().byId(T304L),
                       {{0, 2, 0},  {16, 2, 0}, {8, 2, 0},  {24, 2, 0},  {1, 2, 0},  {25, 2, 0}, {9, 2, 0},
                        {26, 1, 0}, {18, 1, 0}, {2, 1, 0},  {10, 1, 0},  {28, 2, 0},  {3, 1, 0},  {11, 1, 0},
                        {19, 1, 0}, {27, 1, 0}, {20, 2, 0}, {5, 13, 0},  {13, 5, 0},  {29, 7, 0}, {21, 10, 0},
                        {48, 1, 0}, {4, 24, 0}, {12, 14, 0}, {22, 6, 0}, {6, 15, 0},  {14, 9, 0}, {51, 8, 0}},
                       138);
}

// The loader puts 304 Cu and 304L right behind 304.
TEST(FeAlloysP077, FollowsType304) {
  FXArray<Material> m;
  // The result is the index after the last record: start 10 plus 304, 304 Cu and 304L gives 13.
  EXPECT_EQ(13, DataTest::load(m, {"zDefineFeAlloysP076", "zDefineFeAlloysP077"}, 10, 20));
  EXPECT_EQ(T304, m[10].getUniqueID());
  EXPECT_EQ(T304CU, m[11].getUniqueID());
  EXPECT_EQ(T304L, m[12].getUniqueID());
}

// "Same data as 304": one text from one place for 304, 304 Cu and 304L.
TEST(FeAlloysP077, SharesThe304Data) {
  const Steels& a = type304();
  const Steels& b = s();
  // The slot in 304 is stored separately because shared data need not have the same orientation
  // index: the set at orientation 0 of property 28 in 304L is orientation 1 in 304. An orientation
  // of -1 addresses the set at phase level.
  struct Shared {
    long uid;
    int property, phase, orientation, orientation304;
  };
  const Shared shared[] = {
      {T304L, 16, 0, -1, -1}, {T304L, 8, 0, -1, -1}, {T304L, 24, 0, -1, -1}, {T304L, 0, 1, -1, -1},
      {T304L, 16, 1, -1, -1}, {T304L, 8, 1, -1, -1}, {T304L, 24, 1, -1, -1}, {T304L, 1, 0, -1, -1}, {T304L, 1, 1, -1, -1},
      {T304L, 25, 0, -1, -1}, {T304L, 25, 1, -1, -1}, {T304L, 9, 0, -1, -1}, {T304L, 9, 1, -1, -1}, {T304L, 26, 1, -1, -1},
      {T304L, 3, 0, -1, -1},  {T304L, 11, 0, -1, -1}, {T304L, 19, 0, -1, -1}, {T304L, 27, 0, -1, -1}, {T304L, 20, 0, 0, 0},
      {T304L, 20, 0, 1, 1},   {T304L, 28, 0, 0, 1},   {T304L, 28, 1, -1, -1}, {T304CU, 1, 0, -1, -1}, {T304CU, 1, 1, -1, -1},
      {T304CU, 9, 0, -1, -1}, {T304CU, 9, 1, -1, -1}, {T304CU, 25, 1, -1, -1}, {T304CU, 26, 1, -1, -1}};
  for (const Shared& x : shared) {
    SCOPED_TRACE(testing::Message() << x.uid << "|" << x.property << "|" << x.phase << "|" << x.orientation);
    // Curve and reference are compared but not the note, since the copies may add words such as
    // "same data as 304" to theirs.
    expectSameCurve(a.at(T304, x.property, x.phase, x.orientation304), b.at(x.uid, x.property, x.phase, x.orientation));
    EXPECT_EQ(str(a.at(T304, x.property, x.phase, x.orientation304).getReference()),
              str(b.at(x.uid, x.property, x.phase, x.orientation).getReference()));
  }
  // dL/L: the same texts, cited with the 304L expansion above 1200 K
  for (int k = 0; k < 3; ++k) EXPECT_EQ(str(a.at(T304, 0, 0).getEquation(k)), str(b.at(T304L, 0, 0).getEquation(k)));
  // The reference of this set differs from that of 304, which is why the set is missing from the
  // table above and only its equation texts are compared.
  EXPECT_NE(std::string::npos, str(b.at(T304L, 0, 0).getReference()).find("(1991)"));
  EXPECT_EQ("annealed, same data as 304", str(b.at(T304L, 0, 0).note));
  EXPECT_EQ("dynamic method, same data as for 304", str(b.at(T304L, 3, 0).note));
  EXPECT_EQ("dynamic method", str(a.at(T304, 3, 0).note));
  EXPECT_EQ("10% spread in data, data for 304", str(b.at(T304CU, 1, 0).note));
  EXPECT_EQ(str(b.at(T304CU, 1, 0).note), str(b.at(T304L, 1, 0).note));
  EXPECT_EQ("electropolished, same data as for 304", str(b.at(T304L, 20, 0, 0).note));
  // 304 Cu has no electrical, elastic or strength data; its melt only these four
  for (int p : {2, 10, 3, 5, 13}) EXPECT_EQ(0, countSets(b.byId(T304CU), p).all()) << p;
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p)
    EXPECT_EQ(p == 1 || p == 9 || p == 25 || p == 26, b.find(T304CU, p, 1) != nullptr) << p;
}

TEST(FeAlloysP077, PhysicalSetsOf304L) {
  const Steels& t = s();
  // Conductivity and resistivity are a reciprocal pair, so a change to the equation of one has to
  // be carried over to the other.
  expectTwin(t.at(T304L, 2, 0), t.at(T304L, 10, 0), "");
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(t.at(T304L, 10, 0).note));
  EXPECT_EQ("4.850000170558E-07", str(t.at(T304L, 2, 0).getEquation(0)));
  EXPECT_EQ(1672.0, t.at(T304L, 10, 0).getTemperature(3));
  const BlockOfData& vp = t.at(T304L, 18, 1);
  EXPECT_EQ("", str(vp.note));
  EXPECT_EQ("978", str(vp.getAddEditHistoryVersionStr()));
  int arrhenius = 0;
  // The walk covers both records. Three sets of equation type 9 are expected: property 26 in each
  // steel and property 18 in 304L alone, which is what the second condition inside enforces.
  t.forEachSet([&](const Material& m, int p, int, int, const BlockOfData& d) {
    if (d.getEquationType() == 9) {
      ++arrhenius;
      EXPECT_TRUE(p == 18 || p == 26) << p;
      EXPECT_TRUE(m.getUniqueID() == T304L || p == 26);
    }
  });
  EXPECT_EQ(3, arrhenius);
  // Melt expansion is referred to 1700 K and solid expansion to 293 K. The two must not be mixed,
  // because a mean coefficient has meaning only together with its reference temperature.
  EXPECT_EQ(1700.0, t.at(T304L, 0, 1).getRefTemperatureK());
  EXPECT_EQ(1700.0, t.at(T304L, 8, 1).getRefTemperatureK());
  EXPECT_EQ(293.0, t.at(T304L, 8, 0).getRefTemperatureK());
  // The instantaneous coefficient is a slope at one temperature and needs no reference, so the
  // stored value is 0.
  EXPECT_EQ(0.0, t.at(T304L, 16, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, t.at(T304L, 24, 1).getRefTemperatureK());
  // 304 Cu: dL/L is the mean coefficient times (T - 293), the coefficient its derivative
  for (double T : {350.0, 500.0, 700.0}) {
    EXPECT_NEAR(valueAt(t.at(T304CU, 8, 0), 8, T) * (T - 293), valueAt(t.at(T304CU, 0, 0), 0, T), 2e-7) << T;
    // The two points lie 1 K apart, so their difference is already the slope per kelvin and needs
    // no division. At 500 K it is the value at 500.5 minus the value at 499.5.
    EXPECT_NEAR(valueAt(t.at(T304CU, 0, 0), 0, T + 0.5) - valueAt(t.at(T304CU, 0, 0), 0, T - 0.5),
                valueAt(t.at(T304CU, 16, 0), 16, T), 1e-9)
        << T;
  }
}

TEST(FeAlloysP077, TensileAndFlowStressOf304L) {
  const Steels& t = s();
  // compressive flow stress: phase 1 (10/s) named and filled before phase 0
  const char* strains[] = {"0.1", "0.2", "0.3", "0.4", "0.6"};
  for (int ph : {0, 1}) {
    // Labels are checked by index, so the order in which the phases were added must not affect
    // which strain rate a phase stands for.
    EXPECT_EQ(ph ? "10/s strain rate" : "0.01/s strain rate", t.phaseLabel(T304L, 21, ph));
    for (int o = 0; o < 5; ++o) {
      EXPECT_EQ(std::string("flow stress at ") + strains[o] + " strain", t.orientationLabel(T304L, 21, ph, o));
      EXPECT_EQ(ph ? 10.0 : 0.01, t.at(T304L, 21, ph, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      if (o) {  // more strain, more stress
        // The first orientation has no predecessor, and its index minus one would be -1, the
        // address of a phase-level set.
        EXPECT_GT(valueAt(t.at(T304L, 21, ph, o), 21, 600), valueAt(t.at(T304L, 21, ph, o - 1), 21, 600)) << o;
      }
    }
  }
  // The two phases word their notes differently, "true stress" here and "true stress values" in
  // the next check, so one common text would not serve both.
  EXPECT_NE(std::string::npos, str(t.at(T304L, 21, 1, 1).note).find(", true stress at 0.2 strain"));
  EXPECT_NE(std::string::npos, str(t.at(T304L, 21, 0, 1).note).find(", true stress values at 0.2 strain"));
  // the cold-rolled sheet: ten tensile sets of one lot at 2.5e-3/s
  for (int o = 0; o < 10; ++o) {
    const BlockOfData& d = t.at(T304L, 5, 2, o);
    EXPECT_EQ(0.0025, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(t.at(T304L, 5, 2, 0).composition.getComposition()), str(d.composition.getComposition()));
    // Orientations 3 and 7 are the curves made of two segments; the other eight have a single
    // equation.
    EXPECT_EQ(o == 3 || o == 7 ? 2 : 1, d.getNumOfEqu()) << o;
  }
  EXPECT_EQ(1.667e-05, t.at(T304L, 29, 2, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // the 5 mm plate: each stress-strain note names its own test
  const struct {
    int orientation;
    const char* temperature;
    double kelvin;
  } plate[] = {{0, "$$77K$$", 77}, {1, "$$-80C$$", 193.15}, {2, "$$-40C$$", 233.15}, {3, "$$25C$$", 298.15}};
  for (const auto& p : plate) {
    const BlockOfData& d = t.at(T304L, 4, 5, p.orientation);
    EXPECT_DOUBLE_EQ(p.kelvin, d.getRefTemperatureK());
    EXPECT_NE(std::string::npos, str(d.note).find(std::string("at ") + p.temperature + ": UTS"));
    // Position 0 means that the note must begin with this text, not merely contain it.
    EXPECT_EQ(0u, str(d.note).find("LL(5 mm)LL thick, as-received"));
  }
  // the tests' tensile values lie on the plate's strength curves
  EXPECT_NEAR(1787, valueAt(t.at(T304L, 5, 3, 0), 5, 77), 0.03 * 1787);
  EXPECT_NEAR(215, valueAt(t.at(T304L, 13, 3, 0), 13, 298.15), 0.03 * 215);
  EXPECT_NEAR(111, valueAt(t.at(T304L, 29, 3, 0), 29, 298.15), 0.03 * 111);
  // Fahrenheit, Celsius and kelvin sources are mixed here: -20 F gives (-20 + 459.67) * 5 / 9 =
  // 244.2611 K, 300 C gives 573.15 K, while 110, 4 and 78 are already kelvin.
  const ReferenceTemperature temps[] = {{T304L, 4, 1, 0, 244.26111111111111}, {T304L, 4, 1, 3, 422.03888888888889},
                                        {T304L, 4, 1, 4, 588.70555555555552}, {T304L, 4, 4, 2, 573.15},
                                        {T304L, 12, 2, 2, 1073.15},           {T304L, 22, 0, 0, 755.3722222222223},
                                        {T304L, 6, 0, 0, 110},                {T304L, 14, 0, 0, 4},
                                        {T304L, 14, 0, 1, 78},                {T304L, 51, 2, 0, 1033.15}};
  for (const auto& r : temps) t.expectReferenceTemperature(r);
  // strain starts at 0; the longest curve ends at 1.64
  double longest = 0;
  for (int ph = 0; ph < 6; ++ph)
    for (int o = 0; o < 8; ++o) {
      const BlockOfData* d = t.find(T304L, 4, ph, o);
      if (!d) continue;
      EXPECT_EQ(0.0, d->getTemperature(0));
      // A set with n equations has n + 1 breakpoints, so the index n is the end of the curve. Here
      // that is its largest strain.
      longest = std::fmax(longest, d->getTemperature(d->getNumOfEqu()));
    }
  EXPECT_EQ(1.64, longest);
}

TEST(FeAlloysP077, CreepAndFatigueOf304L) {
  const Steels& t = s();
  // every set of the five properties is at orientation level
  for (int p : {12, 22, 6, 14, 51})
    for (int ph = 0; ph < 6; ++ph) EXPECT_EQ(nullptr, t.find(T304L, p, ph)) << p << " " << ph;
  // For compression the breakpoints are strains; the curves checked here reach 0.5 in phase 0 and
  // 1.0 in phase 1.
  EXPECT_EQ(0.5, t.at(T304L, 12, 0, 0).getTemperature(2));
  EXPECT_EQ(1.0, t.at(T304L, 12, 1, 4).getTemperature(2));
  EXPECT_EQ(nullptr, t.find(T304L, 12, 0, 4));
  // Orientation 5 is the master curve over the parameter P; orientations 0 to 4 are the test
  // curves over hours that the loop below compares with it.
  expectMasterCurve(t.find(T304L, 22, 0, 5), t.orientation(T304L, 22, 0, 5), {19, 755, 1089, 10}, 15.85, 26.14);
  for (int o = 0; o < 5; ++o) {
    // the test curves agree with the master curve at both ends
    const BlockOfData& d = t.at(T304L, 22, 0, o);
    for (double h : {100.0, 100000.0}) {
      // The constant 19 must be the one given for the master curve above. For the first curve,
      // 755.37 K at 100 h gives 755.37 * 21 / 1000 = 15.86, just inside the lower limit 15.85.
      const double P = d.getRefTemperatureK() * (19 + std::log10(h)) / 1000;
      const double v = valueAt(d, 22, h), m = valueAt(t.at(T304L, 22, 0, 5), 22, P);
      // The first curve departs much more from the master curve and is allowed 25 %, the other
      // four 0.5 %.
      EXPECT_NEAR(m, v, o == 0 ? 0.25 * m : 0.005 * m) << o << " at " << h << " h";
    }
  }
  const Extras extras[] = {{T304L, 6, 0, 0, 0.1, 1e10, 1}, {T304L, 6, 1, 2, -1, 1e10, 1}, {T304L, 6, 4, 1, -1, 1e10, 1},
                           {T304L, 14, 0, 2, -1, 1e10, 1}, {T304L, 14, 1, 0, -1, 0.0004, 1}, {T304L, 14, 1, 5, -1, 0.005, 1}};
  for (const auto& e : extras) t.expectExtras(e);
  // the constant second segments continue their first segments
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = t.at(T304L, 6, 1, o);
    const double x = d.getTemperature(1);
    EXPECT_NEAR(valueAt(d, 6, x * 0.9999), valueAt(d, 6, x * 1.0001), 0.01) << o;
  }
  // the inner breakpoints are where the first segment meets the constant, as written
  EXPECT_EQ(2150207.85406, t.at(T304L, 14, 1, 4).getTemperature(1));
  // Exact comparison keeps the digits of the breakpoint: moving it would open a step between the
  // sloping segment and the constant one.
  EXPECT_EQ(355943.9172609, t.at(T304L, 14, 1, 5).getTemperature(1));
  for (int o : {4, 5}) {
    const BlockOfData& d = t.at(T304L, 14, 1, o);
    const double x = d.getTemperature(1);
    // These values are strains, far smaller numbers than the stresses of property 6, hence 1e-7 in
    // place of 0.01.
    EXPECT_NEAR(valueAt(d, 14, x * 0.9999), valueAt(d, 14, x * 1.0001), 1e-7) << o;
  }
  // raw points: three from the 1954 report, two from the 1979 one, inside the breakpoints
  for (int ph = 0; ph < 4; ++ph)
    for (int o = 0; o < 2; ++o) {
      const Orientation* orientation = t.orientation(T304L, 51, ph, o);
      // A missing orientation ends the test here, because the pointer is dereferenced for its raw
      // data below.
      ASSERT_NE(nullptr, orientation);
      const BlockOfData& d = t.at(T304L, 51, ph, o);
      const RawData raw = orientation->getRawData();
      // Four phases of two orientations make up the eight creep-rate sets counted for 304L.
      EXPECT_EQ(ph < 2 ? 3 : 2, raw.numDataPoints);
      for (const FXString& line : raw.lines) {
        double x = 0, y = 0;
        ASSERT_EQ(2, std::sscanf(line.text(), "%lf %lf", &x, &y));
        EXPECT_GE(x, d.getTemperature(0));
        EXPECT_LE(x, d.getTemperature(1));
      }
      EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    }
  EXPECT_EQ("7.648667E-09 103.1", str(t.orientation(T304L, 51, 0, 0)->getRawData().lines[0]));
  // In this set the stress goes from 43.2 down to 37.9 and then up to 71.4. The points keep their
  // order, so a check for rising stress would not hold here.
  const RawData dip = t.orientation(T304L, 51, 1, 1)->getRawData();
  EXPECT_NE(std::string::npos, str(dip.lines[0]).find(" 43.2"));
  EXPECT_NE(std::string::npos, str(dip.lines[1]).find(" 37.9"));
  EXPECT_NE(std::string::npos, str(dip.lines[2]).find(" 71.4"));
  // The lower breakpoint is a little below the first measured rate, 3.888889E-07, so that point
  // lies inside the range.
  EXPECT_EQ(3.8e-07, t.at(T304L, 51, 3, 1).getTemperature(0));
  EXPECT_EQ("3.888889E-07 62.1", str(t.orientation(T304L, 51, 3, 1)->getRawData().lines[0]));
}
