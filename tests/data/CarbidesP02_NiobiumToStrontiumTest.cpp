// The niobium to strontium carbides (zDefineCarbidesP02): eighteen records
// in seven groups, the heat-capacity fits with their specific heats, Nb2C's
// expansion per crystal structure and axis, and the silicon carbides' data
// per grade, specimen and creep test.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/BoridesTestSupport.h"
#include "data/CarbidesTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace CarbidesTest;
using P = DefinePropNames;

constexpr long NB2C = 192, NB4C3 = 15996, NDC2 = 193, ND2C3 = 194, NI3C = 16003, PRC2 = 195, PR2C3 = 196,
               SIC_A = 197, SIC_B = 198, SMC2 = 199, SM2C3 = 200, SRC2 = 16044;
const Carbides& run() {
  static const Carbides c(2, 2, 130, 18);
  return c;
}
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

TEST(CarbidesP02_NiobiumToStrontium, EighteenRecordsInSevenGroups) {
  expectRecords(run(), 18, {3, 6, 8, 11, 14, 17},
                {{1, NB2C, 24, 0}, {2, NB4C3, 2, 0}, {4, NDC2, 2, 1}, {5, ND2C3, 2, 1}, {7, NI3C, 2, 0}, {9, PRC2, 2, 3},
                 {10, PR2C3, 2, 1}, {12, SIC_A, 35, 1}, {13, SIC_B, 7, 9}, {15, SMC2, 2, 1}, {16, SM2C3, 2, 1},
                 {18, SRC2, 2, 0}},
                84, 18);
  for (long uid : {NB2C, NB4C3, NDC2, ND2C3, NI3C, PRC2, PR2C3, SIC_A, SIC_B, SMC2, SM2C3, SRC2})
    EXPECT_EQ(uid == PRC2 ? 2535 + 273.15 : 0.0, run().byId(uid).getTmp()) << uid;
  expectIdentity(run().byId(NB2C), {NB2C, "CC(Nb2C)CC", "diniobium carbide", "niobium carbide NbC0.5", "Nb C", {{40, 2}, {5, 1}}, 0});
  expectIdentity(run().byId(PR2C3), {PR2C3, "CC(Pr2C3)CC", "praseodymium carbide", "praseodymium carbide", "Pr C", {{58, 2}, {5, 3}}, 0});
  expectIdentity(run().byId(SIC_B), {SIC_B, "SiC (beta)", "silicon carbide", "silicon carbide", "Si C", {{13, 1}, {5, 1}}, 0});
  expectIdentity(run().byId(SRC2), {SRC2, "CC(SrC2)CC", "strontium dicarbide", "strontium carbide strontium dicarbide", "Sr C", {{37, 1}, {5, 2}}, 0});
}

// The Bureau of Mines fits carry the formula weight as their fifth number;
// the two-segment polynomials of the rare-earth carbides and the silicon
// carbides divide by it.
TEST(CarbidesP02_NiobiumToStrontium, SpecificHeatsFollowTheirHeatCapacities) {
  for (long uid : {NB2C, NB4C3, NI3C, SRC2}) {
    SCOPED_TRACE(uid);
    BoridesTest::expectSpecificHeatOfFit(run().byId(uid), run().at(uid, P::HEAT_CAPACITY, 0),
                                         run().at(uid, P::SPECIFIC_HEAT, 0));
  }
  for (long uid : {NDC2, ND2C3, PRC2, PR2C3, SMC2, SM2C3, SIC_A, SIC_B}) {
    SCOPED_TRACE(uid);
    expectSpecificHeatOfCurve(run().byId(uid), run().at(uid, P::HEAT_CAPACITY, 0), run().at(uid, P::SPECIFIC_HEAT, 0));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, run().at(uid, P::SPECIFIC_HEAT, 0).getEquationType());
  }
  // The rare-earth sets are continuous at 750 K, and the sesquicarbides
  // hold more heat than the dicarbides of their metal.
  for (long uid : {NDC2, ND2C3, PRC2, PR2C3, SMC2, SM2C3})
    EXPECT_NEAR(value(uid, P::HEAT_CAPACITY, 0, -1, 749.999), value(uid, P::HEAT_CAPACITY, 0, -1, 750.001), 1e-3) << uid;
  for (auto pair : {std::make_pair(NDC2, ND2C3), std::make_pair(PRC2, PR2C3), std::make_pair(SMC2, SM2C3)})
    for (double x : {300.0, 1000.0})
      EXPECT_GT(value(pair.second, P::HEAT_CAPACITY, 0, -1, x), 1.5 * value(pair.first, P::HEAT_CAPACITY, 0, -1, x));
}

// Each polycrystal set is the mean of its axes: (a + b + c) / 3 for the
// orthorhombic form, (2 a + c) / 3 for the hexagonal ones; the coefficients
// are the slope and the secant of their expansion, which is 0 at 293 K.
TEST(CarbidesP02_NiobiumToStrontium, ExpansionByStructureAndAxis) {
  EXPECT_EQ("rhombohedral", run().phaseLabel(NB2C, P::DL_L, 2));
  EXPECT_EQ("hexagonal", run().phaseLabel(NB2C, P::MTE, 3));
  EXPECT_EQ(nullptr, run().find(NB2C, P::DL_L, 0));
  EXPECT_EQ(nullptr, run().find(NB2C, P::CTE, 3, 3));
  EXPECT_EQ(str(PhaseOrientationNames::B_AXIS()), run().orientationLabel(NB2C, P::CTE, 2, 2));
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(NB2C, P::CTE, 3, 2));
  struct Structure {
    long uid;
    int phase;
    std::vector<double> weights;  // of orientations 1, 2, ...
    double from, to;
  };
  const Structure structures[] = {{NB2C, 2, {1, 1, 1}, 293, 1468.16},
                                  {NB2C, 3, {2, 1}, 293, 1468.16},
                                  {SIC_A, 0, {2, 1}, 293, 1273.16}};
  for (const Structure& s : structures) {
    SCOPED_TRACE(std::to_string(s.uid) + " phase " + std::to_string(s.phase));
    for (double x : {500.0, 900.0, 1250.0}) {
      double mean = 0, sum = 0;
      for (size_t o = 0; o < s.weights.size(); ++o) {
        mean += s.weights[o] * value(s.uid, P::DL_L, s.phase, (int)o + 1, x);
        sum += s.weights[o];
      }
      EXPECT_NEAR(mean / sum, value(s.uid, P::DL_L, s.phase, 0, x), 1e-3 * std::fabs(mean / sum)) << x;
    }
    for (int o = 0; o <= (int)s.weights.size(); ++o) {
      EXPECT_NEAR(0.0, value(s.uid, P::DL_L, s.phase, o, 293), 1e-8) << o;
      const double x = 0.5 * (s.from + s.to), h = 1.0;
      const double slope = (value(s.uid, P::DL_L, s.phase, o, x + h) - value(s.uid, P::DL_L, s.phase, o, x - h)) / (2 * h);
      EXPECT_NEAR(slope, value(s.uid, P::CTE, s.phase, o, x), 1e-3 * slope) << o;
      EXPECT_NEAR(value(s.uid, P::DL_L, s.phase, o, x) / (x - 293), value(s.uid, P::MTE, s.phase, o, x), 1e-3 * slope) << o;
    }
  }
  // Nb2C's density is that of its hexagonal form.
  EXPECT_EQ("hexagonal", run().orientationLabel(NB2C, P::DENSITY, 0, 0));
  const double rho0 = value(NB2C, P::DENSITY, 0, 0, 293);
  for (double x : {700.0, 1400.0})
    EXPECT_NEAR(rho0 / std::pow(1 + value(NB2C, P::DL_L, 3, 0, x), 3), value(NB2C, P::DENSITY, 0, 0, x), 1e-4 * rho0);
  // SiC's polycrystal expansion runs down to 20 K without a step at 290 K.
  EXPECT_NEAR(value(SIC_A, P::DL_L, 0, 0, 289.999), value(SIC_A, P::DL_L, 0, 0, 290.001), 2e-8);
  EXPECT_NEAR(value(SIC_A, P::MTE, 0, 0, 289.999), value(SIC_A, P::MTE, 0, 0, 290.001), 2e-9);
  EXPECT_LT(value(SIC_A, P::DL_L, 0, 0, 20), -1e-4);
}

// Resistivity and conductivity come from one call site: identical texts,
// the conductivity's note adds how it is derived.
TEST(CarbidesP02_NiobiumToStrontium, ResistivityPairsShareTheirTexts) {
  struct Pair {
    long uid;
    int orientation;
    bool single;
  };
  for (const Pair& c : {Pair{PRC2, -1, true}, Pair{SIC_A, 0, false}, Pair{SIC_A, 1, false}, Pair{SIC_B, 0, true},
                        Pair{SIC_B, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.uid) + " " + std::to_string(c.orientation));
    const BlockOfData& r = run().at(c.uid, P::ELECTRICAL_RESISTIVITY, 0, c.orientation);
    const BlockOfData& k = run().at(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0, c.orientation);
    expectResistivityPair(r, k, false);
    EXPECT_EQ(c.single, r.isSinglePointData());
    if (c.orientation >= 0) {
      EXPECT_EQ(run().orientationLabel(c.uid, P::ELECTRICAL_RESISTIVITY, 0, c.orientation),
                run().orientationLabel(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0, c.orientation));
    }
    const double x = c.single ? 293.15 : 600.0;
    EXPECT_NEAR(1.0, value(c.uid, P::ELECTRICAL_RESISTIVITY, 0, c.orientation, x) *
                         value(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0, c.orientation, x), 1e-9);
  }
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, run().at(SIC_A, P::ELECTRICAL_CONDUCTIVITY, 0, 1).getEquationType());
  // A semiconductor: the resistivity falls as it warms.
  for (int o : {0, 1})
    EXPECT_LT(value(SIC_A, P::ELECTRICAL_RESISTIVITY, 0, o, 900), 0.01 * value(SIC_A, P::ELECTRICAL_RESISTIVITY, 0, o, 300));
}

// Each creep test keeps its measured points; its range runs from the first
// point's rate to the last's, at the test temperature converted from
// Celsius.  The lines fitted here pass through their points; the 900 C line
// is the source's and lies off them.
TEST(CarbidesP02_NiobiumToStrontium, CreepTestsKeepTheirPoints) {
  struct Test {
    int phase, orientation;
    double celsius;
    int points;
  };
  const Test tests[] = {{0, 0, 900, 2},  {0, 1, 1000, 3}, {0, 2, 1100, 2}, {0, 3, 1200, 2},
                        {1, 0, 1650, 2}, {1, 1, 1750, 4}, {1, 2, 1850, 2}};
  for (const Test& t : tests) {
    SCOPED_TRACE(t.celsius);
    const BlockOfData& d = run().at(SIC_A, P::CREEP_RATE, t.phase, t.orientation);
    EXPECT_DOUBLE_EQ(t.celsius + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType());
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    const Orientation* o = run().orientation(SIC_A, P::CREEP_RATE, t.phase, t.orientation);
    ASSERT_TRUE(o && o->hasRawData());
    const std::vector<FXString> points = o->getRawData().getDataPoints();
    ASSERT_EQ((size_t)t.points, points.size());
    double worst = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      const std::string line = str(points[i]);
      const double rate = std::strtod(line.c_str(), nullptr), stress = std::strtod(line.c_str() + line.find(' '), nullptr);
      if (i == 0) {
        EXPECT_DOUBLE_EQ(rate, d.getTemperature(0));
      }
      if (i + 1 == points.size()) {
        EXPECT_DOUBLE_EQ(rate, d.getTemperature(1));
      }
      worst = std::fmax(worst, std::fabs(FeAlloysTest::valueAt(d, P::CREEP_RATE, rate) / stress - 1));
    }
    if (t.celsius == 900) {
      EXPECT_GT(worst, 0.25);
    } else {
      EXPECT_LT(worst, 0.02);
    }
    const std::string note = str(d.note);
    EXPECT_NE(std::string::npos, note.find(t.phase == 0 ? "45 degrees from the " : "along the ")) << note;
  }
  EXPECT_EQ("tested at $$1750C$$", run().orientationLabel(SIC_A, P::CREEP_RATE, 1, 1));
  EXPECT_EQ(nullptr, run().find(SIC_A, P::CREEP_RATE, 1, 3));
}

// The silicon carbides' derived sets follow the sets they come from: the
// sintered grade's diffusivity from its conductivity, specific heat and
// density, its Poisson's ratio and bulk modulus from E and G; the CVD grades'
// values sit at orientation level, one per grade.
TEST(CarbidesP02_NiobiumToStrontium, SiliconCarbideDerivedSets) {
  for (double x : {300.0, 500.0, 900.0, 1250.0}) {
    const double k = value(SIC_A, P::THERMAL_CONDUCTIVITY, 0, 0, x), cp = value(SIC_A, P::SPECIFIC_HEAT, 0, -1, x);
    const double rho = value(SIC_A, P::DENSITY, 0, -1, x), d = value(SIC_A, P::THERMAL_DIFFUSIVITY, 0, 0, x);
    EXPECT_NEAR(k / (4.184 * cp * rho), d, 0.01 * d) << x;
  }
  for (double x : {400.0, 1500.0}) {
    const double e = value(SIC_A, P::ELASTIC_MODULUS, 0, 0, x), g = value(SIC_A, P::SHEAR_MODULUS, 0, 0, x);
    EXPECT_NEAR(e / (2 * g) - 1, value(SIC_A, P::POISSONS_RATIO, 0, 0, x), 1e-4) << x;
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), value(SIC_A, P::BULK_MODULUS, 0, 0, x), 1e-3 * e) << x;
  }
  EXPECT_EQ("Hexoloy SA", run().phaseLabel(SIC_A, P::FLEXURAL_STRENGTH, 0));
  EXPECT_EQ("Hexoloy SA", run().phaseLabel(SIC_A, P::COMPRESSIVE_STRENGTH, 0));
  EXPECT_EQ(run().orientationLabel(SIC_A, P::THERMAL_CONDUCTIVITY, 0, 1), run().orientationLabel(SIC_A, P::THERMAL_DIFFUSIVITY, 0, 1));
  EXPECT_NE(std::string::npos, run().orientationLabel(SIC_A, P::THERMAL_CONDUCTIVITY, 0, 1).find(", 96.8% dense"));
  EXPECT_EQ(run().orientationLabel(SIC_A, P::ELECTRICAL_RESISTIVITY, 0, 1) + ", 96.8% dense",
            run().orientationLabel(SIC_A, P::THERMAL_CONDUCTIVITY, 0, 1));
  EXPECT_EQ(str(PhaseOrientationNames::SPARK_PLASMA_SINTERED()), run().orientationLabel(SIC_A, P::SEEBECK_COEFF, 0, 0));
  EXPECT_EQ(str(run().at(SIC_A, P::THERMAL_CONDUCTIVITY, 0, 1).note), str(run().at(SIC_A, P::SEEBECK_COEFF, 0, 0).note));
  // Beta SiC: the diffusivity values are k / (4.184 cp rho) of the grade's
  // conductivity with one room-temperature cp and density for both.
  const double rhoCp =
      value(SIC_B, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15) / value(SIC_B, P::THERMAL_DIFFUSIVITY, 0, 0, 293.15);
  EXPECT_NEAR(rhoCp, value(SIC_B, P::THERMAL_CONDUCTIVITY, 0, 1, 293.15) / value(SIC_B, P::THERMAL_DIFFUSIVITY, 0, 1, 293.15),
              1e-5 * rhoCp);
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::ELASTIC_MODULUS, P::ELECTRICAL_RESISTIVITY}) {
    EXPECT_TRUE(run().at(SIC_B, p, 0, 0).isSinglePointData()) << p;
    EXPECT_EQ(nullptr, run().find(SIC_B, p, 0)) << p;
  }
  EXPECT_EQ("CVD", run().orientationLabel(SIC_B, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY),
            str(run().at(SIC_B, P::THERMAL_DIFFUSIVITY, 0, 1).getReference()));
  const BlockOfData& ri = run().at(SIC_B, P::REFRACTIVE_INDEX_VS_WL, 0);
  EXPECT_DOUBLE_EQ(23 + 273.15, ri.getRefTemperatureK());
  EXPECT_EQ("tested at $$23C$$, CVD", run().phaseLabel(SIC_B, P::REFRACTIVE_INDEX_VS_WL, 0));
  // Both references of the CVD grades are shared by all their sets.
  const std::string cvd = str(run().at(SIC_B, P::ELASTIC_MODULUS, 0, 0).getReference());
  EXPECT_NE(std::string::npos, cvd.find("|||"));
  EXPECT_EQ(cvd, str(ri.getReference()));
  EXPECT_EQ(cvd, str(run().at(SIC_B, P::ELECTRICAL_CONDUCTIVITY, 0, 1).getReference()));
}

// Version codes that differ from the default, and ranges that start or end
// away from their neighbours'.
TEST(CarbidesP02_NiobiumToStrontium, VersionsAndRanges) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  expectVersionsAndRanges(run(), {
      {SIC_A, P::DL_L, 0, 0, def + " 988", 20, 1273.16},
      {SIC_A, P::THERMAL_DIFFUSIVITY, 0, 0, def + " 978", 273, 1273.16},
      {SIC_A, P::THERMAL_CONDUCTIVITY, 0, 0, def, 283, 1273.16},
      {SIC_A, P::FLEXURAL_STRENGTH, 0, -1, "978", 273, 2058.16},
      {SIC_A, P::NORMAL_TOTAL_EMISSIVITY, 0, -1, def, 350, 1100},
      {SIC_A, P::CTE, 0, 0, def, 290, 1273.16},
      {SIC_A, P::HEAT_CAPACITY, 0, -1, def, 64, 1883.16},
      {SIC_B, P::SPECIFIC_HEAT, 0, -1, def, 5, 2500},
      {SIC_B, P::DENSITY, 0, -1, "976", 293, 1073.16},
      {PRC2, P::DENSITY, 0, -1, "992", 293.15, 293.15},
      {SM2C3, P::HEAT_CAPACITY, 0, -1, def, 293, 1477.61},
      {NB4C3, P::SPECIFIC_HEAT, 0, -1, "970", 293, 2000.16},
      {NB2C, P::SPECIFIC_HEAT, 0, -1, def, 293, 2000.16},
      {NI3C, P::HEAT_CAPACITY, 0, -1, "970", 293, 800.16},
  });
}

}  // namespace
