// Crystalline silica (zDefineSimpleOxidesP16): quartz, cristobalite,
// tridymite and coesite; their sets by property and version, the shared melt
// and vapour sets, the resistivity pair, the axes, and the transitions kept as
// breakpoints of the solid curves.
#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SimpleOxidesP08_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SimpleOxidesTest;
using P = DefinePropNames;

// The ids rise in the order of the record positions 0 to 3, a match the first test fixes; the
// later tests find their sets by id and not by position.
constexpr long QUARTZ = 2710, CRISTOBALITE = 2711, TRIDYMITE = 2712, COESITE = 2713;
const long IDS[] = {QUARTZ, CRISTOBALITE, TRIDYMITE, COESITE};
// Built on the first call and then shared by the tests here; it is const, so no test can alter the
// records another one reads.
const Oxides& run() { static const Oxides o(16, 16, 410, 4); return o; }
// Finds the set, then evaluates it at x. An orientation o of -1 selects a set stored without
// orientation; 0 and up select the polycrystal or an axis.
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

// A property without sets gets no entry, so comparing the whole map catches a set under an
// unexpected property as well as a wrong count.
std::map<int, int> setsPerProperty(const Material& m) {
  std::map<int, int> n;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData&) { ++n[p]; });
  return n;
}

TEST(SimpleOxidesP16_CrystallineSilica, TheFourRecords) {
  // The last two numbers of a row are the curves and the single points. Their sum must match the
  // per-property counts below: quartz has 27 + 0, the other three 17 in all, for example 15 + 2
  // for cristobalite.
  const SimpleOxidesP08::MaterialRow materials[] = {
      {0, {QUARTZ, "CC(SiO2)CC (quartz)", "", "silicon dioxide", "Si O", {{13, 1}, {7, 2}}, 1743.15}, 27, 0},
      {1, {CRISTOBALITE, "CC(SiO2)CC (cristobalite)", "", "silicon dioxide", "Si O", {{13, 1}, {7, 2}}, 0}, 15, 2},
      {2, {TRIDYMITE, "CC(SiO2)CC (tridymite)", "", "silicon dioxide", "Si O", {{13, 1}, {7, 2}}, 0}, 17, 0},
      {3, {COESITE, "CC(SiO2)CC (coesite)", "", "silicon dioxide", "Si O", {{13, 1}, {7, 2}}, 0}, 16, 1}};
  EXPECT_EQ(run().start() + 4, run().end());
  for (const auto& m : materials) {
    SimpleOxidesTest::expectIdentity(run().record(m.position), m.id);
    EXPECT_EQ(m.curves, FeAlloysTest::countSets(run().record(m.position)).curves) << m.id.fullName;
    EXPECT_EQ(m.singles, FeAlloysTest::countSets(run().record(m.position)).singles) << m.id.fullName;
    // The tolerance is wide enough for both molar masses used as divisors in the sets, 60.0843 for
    // the melt and 60.0855 for the solids.
    EXPECT_NEAR(60.0843, run().record(m.position).getMolecularWeight(), 0.005);
    EXPECT_EQ("", str(run().record(m.position).getMaterialNote()));
  }
  const std::map<int, int> quartz = {{0, 3}, {8, 3}, {24, 1}, {9, 2}, {17, 2}, {18, 1}, {2, 1}, {10, 1}, {26, 1},
                                     {38, 1}, {1, 4}, {25, 3}, {3, 1}, {11, 1}, {19, 1}, {27, 1}};
  const std::map<int, int> cristobalite = {{1, 2}, {25, 1}, {0, 3}, {8, 3}, {24, 1}, {17, 2}, {9, 2}, {18, 1}, {26, 1}, {38, 1}};
  const std::map<int, int> tridymite = {{0, 4}, {8, 4}, {24, 1}, {17, 2}, {9, 2}, {18, 1}, {26, 1}, {38, 1}, {1, 1}};
  const std::map<int, int> coesite = {{1, 2}, {0, 3}, {16, 3}, {8, 3}, {24, 1}, {17, 1}, {9, 1}, {18, 1}, {26, 1}, {38, 1}};
  EXPECT_EQ(quartz, setsPerProperty(run().record(0)));
  EXPECT_EQ(cristobalite, setsPerProperty(run().record(1)));
  EXPECT_EQ(tridymite, setsPerProperty(run().record(2)));
  EXPECT_EQ(coesite, setsPerProperty(run().record(3)));
  // Versions: the default but for the vapour's conductivity and quartz's
  // conductivity and diffusivity of the polycrystal and its axes.
  std::map<std::string, int> versions;
  for (int i = 0; i < 4; ++i)
    DataTest::forEachDataSet(run().record(i), [&](int, int, int, const BlockOfData& d) { ++versions[str(d.getAddEditHistoryVersionStr())]; });
  const std::string v948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  // The counts add up to 70 + 4 + 2 + 2 = 78, the same total as 27 + 17 + 17 + 17 sets. The four
  // of "898" are the vapour's conductivity, once in each record, so adding a set means changing
  // this map and the record's own.
  const std::map<std::string, int> expectedVersions = {{v948, 70}, {"898", 4}, {"970", 2}, {v948 + " 970", 2}};
  EXPECT_EQ(expectedVersions, versions);
  // The identifier joins id, property, phase and orientation; a set without orientation ends in
  // -1, as the next line shows.
  EXPECT_EQ("2710|0|0|0", str(run().at(QUARTZ, P::DL_L, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2713|1|0|-1", str(run().at(COESITE, P::THERMAL_CONDUCTIVITY, 0).getDatasetUniqueIdentifierStr()));
}

// The melt and vapour sets are one description, identical in all four
// records; the vapour's viscosity is a curve of its own.
TEST(SimpleOxidesP16_CrystallineSilica, SharedMeltAndVapourSets) {
  const struct {
    int property, phase;
  } shared[] = {{P::HEAT_CAPACITY, 1}, {P::SPECIFIC_HEAT, 1}, {P::VAPOR_PRESSURE, 1}, {P::VISCOSITY, 2}, {P::SURFACE_TENSION, 1}, {P::THERMAL_CONDUCTIVITY, 2}};
  for (const auto& s : shared) {
    // Quartz serves as the reference, so an edit to the shared melt or vapour data has to reach
    // the four records alike or this loop fails.
    const BlockOfData& first = run().at(QUARTZ, s.property, s.phase);
    for (long id : IDS) {
      const BlockOfData& d = run().at(id, s.property, s.phase);
      EXPECT_TRUE(FeAlloysTest::sameCurve(first, d)) << id << " " << s.property;
      EXPECT_EQ(str(first.note), str(d.note)) << id << " " << s.property;
      EXPECT_EQ(str(first.reference), str(d.reference)) << id << " " << s.property;
      EXPECT_EQ(str(first.getAddEditHistoryVersionStr()), str(d.getAddEditHistoryVersionStr())) << id;
    }
  }
  EXPECT_EQ("898", str(run().at(TRIDYMITE, P::THERMAL_CONDUCTIVITY, 2).getAddEditHistoryVersionStr()));
  // The loop has shown the sets to be equal, so a spot value may be read from any one of the four
  // records.
  EXPECT_NEAR(7.60, value(COESITE, P::VAPOR_PRESSURE, 1, -1, 1980), 0.02);
  EXPECT_NEAR(759, value(COESITE, P::VAPOR_PRESSURE, 1, -1, 2500), 2);
  EXPECT_NEAR(0.2982, value(CRISTOBALITE, P::SURFACE_TENSION, 1, -1, 1773), 1e-4);
  EXPECT_NEAR(0.3075, value(CRISTOBALITE, P::SURFACE_TENSION, 1, -1, 2073.16), 1e-4);
  // Calories per mole over calories per gram leaves grams per mole, so the ratio is the molar mass
  // the melt's specific heat was divided by.
  EXPECT_NEAR(60.0843, value(QUARTZ, P::HEAT_CAPACITY, 1, -1, 2000) / value(QUARTZ, P::SPECIFIC_HEAT, 1, -1, 2000), 1e-3);
  EXPECT_NE(str(run().at(QUARTZ, P::VISCOSITY, 2).getEquation(0)), str(run().at(QUARTZ, P::THERMAL_CONDUCTIVITY, 2).getEquation(0)));
}

// Quartz's resistivity stored again as its conductivity, one text for both;
// the notes differ by the reciprocal note only.
TEST(SimpleOxidesP16_CrystallineSilica, QuartzResistivityPair) {
  const BlockOfData& r = run().at(QUARTZ, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& c = run().at(QUARTZ, P::ELECTRICAL_CONDUCTIVITY, 0);
  // The stored curve is the same under both properties, yet the values are reciprocal (6722 x
  // 1.488e-4 is about 1), so the inversion takes place on evaluation and not in the data.
  EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
  EXPECT_EQ(str(r.note) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.note));
  EXPECT_EQ(str(r.reference), str(c.reference));
  EXPECT_NEAR(6722, value(QUARTZ, P::ELECTRICAL_RESISTIVITY, 0, -1, 983), 5);
  EXPECT_NEAR(1.488e-4, value(QUARTZ, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 983), 1e-7);
  for (double x = 983; x <= 1747; x += 76.4)
    EXPECT_NEAR(1.0, value(QUARTZ, P::ELECTRICAL_RESISTIVITY, 0, -1, x) * value(QUARTZ, P::ELECTRICAL_CONDUCTIVITY, 0, -1, x), 1e-9) << x;
}

// Expansion: every axis 0 at 293 K; orientation 2 is the c-axis but in
// tridymite (b-axis, its c-axis at 3); the mean coefficients follow their
// dL/L; coesite's axes carry the polycrystal's texts.
TEST(SimpleOxidesP16_CrystallineSilica, ExpansionByAxis) {
  const struct {
    long id;
    int orientations;
  } records[] = {{QUARTZ, 3}, {CRISTOBALITE, 3}, {TRIDYMITE, 4}, {COESITE, 3}};
  for (const auto& rec : records)
    for (int o = 0; o < rec.orientations; ++o) {
      EXPECT_NEAR(0.0, value(rec.id, P::DL_L, 0, o, 293), 2e-11) << rec.id << " " << o;
      EXPECT_DOUBLE_EQ(293, run().at(rec.id, P::MTE, 0, o).getRefTemperatureK());
      for (double x = 100; x < 1500; x += 97) {
        // Close to 293 K the quotient tends to 0/0, and at 523 K cristobalite's dL/L jumps. With
        // this start and step only 294 K falls inside a window; another step may bring in more
        // points.
        if (std::fabs(x - 293) < 30 || std::fabs(x - 523) < 5) continue;
        const double ratio = value(rec.id, P::DL_L, 0, o, x) / (x - 293);
        // The 8 % margin is needed because some mean coefficients are curves of their own and only
        // approximate the quotient; coesite's are held to it far more tightly below.
        EXPECT_NEAR(1.0, value(rec.id, P::MTE, 0, o, x) / ratio, 0.08) << rec.id << " " << o << " at " << x;
      }
    }
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(QUARTZ, P::DL_L, 0, 2));
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(CRISTOBALITE, P::DL_L, 0, 2));
  EXPECT_EQ(str(PhaseOrientationNames::B_AXIS()), run().orientationLabel(TRIDYMITE, P::DL_L, 0, 2));
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(TRIDYMITE, P::DL_L, 0, 3));
  // Quartz expands more normal to c than along it; its polycrystal the mean.
  for (double x = 150; x < 850; x += 100) {
    // Below 293 K both strains are contractions and the order of the signed values flips.
    // Multiplying by x - 293, which is -143 at 150 K, makes one inequality serve on both sides.
    EXPECT_GT(value(QUARTZ, P::DL_L, 0, 1, x) * (x - 293), value(QUARTZ, P::DL_L, 0, 2, x) * (x - 293)) << x;
    // Two of the three perpendicular directions are normal to c, hence the weight of 2.
    EXPECT_NEAR(value(QUARTZ, P::DL_L, 0, 0, x), (2 * value(QUARTZ, P::DL_L, 0, 1, x) + value(QUARTZ, P::DL_L, 0, 2, x)) / 3, 1e-9) << x;
  }
  // Tridymite's a-axis mean coefficient has three segments, its c-axis an
  // inner breakpoint of its own.
  EXPECT_EQ(3, run().at(TRIDYMITE, P::MTE, 0, 1).getNumOfEqu());
  // Index 0 is the start of the curve, so index 1 is its first inner breakpoint. The mean
  // coefficient breaks at 673 K and dL/L at 753 K; the two need not share breakpoints.
  EXPECT_DOUBLE_EQ(673, run().at(TRIDYMITE, P::MTE, 0, 3).getTemperature(1));
  EXPECT_DOUBLE_EQ(753, run().at(TRIDYMITE, P::DL_L, 0, 3).getTemperature(1));
  for (int p : {P::DL_L, P::CTE, P::MTE})
    for (int o = 1; o < 3; ++o) {
      // The axes repeat the polycrystal's curve but carry a note of their own, common to both
      // axes.
      EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(COESITE, p, 0, 0), run().at(COESITE, p, 0, o))) << p << " " << o;
      EXPECT_NE(str(run().at(COESITE, p, 0, 0).note), str(run().at(COESITE, p, 0, o).note));
      EXPECT_EQ(str(run().at(COESITE, p, 0, 1).note), str(run().at(COESITE, p, 0, o).note));
    }
  for (double x = 80; x < 1770; x += 85) {
    // A central difference over 0.02 K. The CTE is thus the plain derivative of dL/L, referred to
    // the length at 293 K and not divided by the current length.
    const double slope = (value(COESITE, P::DL_L, 0, 0, x + 0.01) - value(COESITE, P::DL_L, 0, 0, x - 0.01)) / 0.02;
    EXPECT_NEAR(slope, value(COESITE, P::CTE, 0, 0, x), 1e-11) << x;
    if (std::fabs(x - 293) > 5) {
      EXPECT_NEAR(value(COESITE, P::DL_L, 0, 0, x) / (x - 293), value(COESITE, P::MTE, 0, 0, x), 1e-11) << x;
    }
  }
}

// Densities from the room-temperature density and the polycrystal's
// expansion; the alpha-beta changes as breakpoints.
TEST(SimpleOxidesP16_CrystallineSilica, DensitiesAndTransitions) {
  const struct {
    long id;
    double rho293;
  } densities[] = {{QUARTZ, 2.65}, {CRISTOBALITE, 2.33}, {TRIDYMITE, 2.26}, {COESITE, 3.01}};
  for (const auto& d : densities)
    for (double x = 80; x < 1570; x += 37) {
      if (std::fabs(x - 523) < 1) continue;
      // Mass is conserved while the volume grows as the cube of the length. For cristobalite just
      // below 523 K, 2.33 / 1.00582^3 gives about 2.290, and just above, 2.33 / 1.01897^3 gives
      // about 2.202, the values tested below.
      EXPECT_NEAR(1.0, value(d.id, P::DENSITY, 0, -1, x) * std::pow(1 + value(d.id, P::DL_L, 0, 0, x), 3) / d.rho293, 3e-4) << d.id << " at " << x;
    }
  EXPECT_EQ("2.534900E+00", str(run().at(QUARTZ, P::DENSITY, 0).getEquation(1)));
  // Small enough that a curve's slope adds nothing noticeable, yet enough to land in the segment
  // on the chosen side of a breakpoint.
  const double eps = 1e-6;
  EXPECT_NEAR(0.00582, value(CRISTOBALITE, P::DL_L, 0, 0, 523 - eps), 1e-5);
  EXPECT_NEAR(0.01897, value(CRISTOBALITE, P::DL_L, 0, 0, 523 + eps), 1e-5);
  EXPECT_NEAR(2.2895, value(CRISTOBALITE, P::DENSITY, 0, -1, 523 - eps), 5e-4);
  EXPECT_NEAR(2.2022, value(CRISTOBALITE, P::DENSITY, 0, -1, 523 + eps), 5e-4);
  // Cristobalite's heat capacity steps at 543 K although its dL/L and density jump at 523 K, so
  // the breakpoints of one property cannot be reused for another.
  const struct {
    long id;
    double at, below, above;
  } steps[] = {{QUARTZ, 847, 21.77, 16.63}, {CRISTOBALITE, 543, 14.64, 14.94}, {TRIDYMITE, 390, 12.99, 13.50}, {TRIDYMITE, 500, 14.96, 14.66}};
  for (const auto& s : steps) {
    EXPECT_NEAR(s.below, value(s.id, P::HEAT_CAPACITY, 0, -1, s.at - eps), 0.01) << s.id << " at " << s.at;
    EXPECT_NEAR(s.above, value(s.id, P::HEAT_CAPACITY, 0, -1, s.at + eps), 0.01) << s.id << " at " << s.at;
  }
  // Unlike the steps above, this breakpoint is a continuous join.
  EXPECT_NEAR(value(TRIDYMITE, P::HEAT_CAPACITY, 0, -1, 659 - eps), value(TRIDYMITE, P::HEAT_CAPACITY, 0, -1, 659 + eps), 1e-4);
  // The solid specific heats are the heat capacities per 60.0855 g.
  for (long id : {QUARTZ, CRISTOBALITE, TRIDYMITE}) {
    const BlockOfData& hc = run().at(id, P::HEAT_CAPACITY, 0);
    for (double x = hc.getTemperature(0) + 1; x < 2000; x += 61)
      EXPECT_NEAR(60.0855, value(id, P::HEAT_CAPACITY, 0, -1, x) / value(id, P::SPECIFIC_HEAT, 0, -1, x), 1e-4) << id << " at " << x;
  }
  // Quartz's moduli through the transition near 845.7 K: E at its minimum,
  // Poisson's ratio negative on both sides of it.
  EXPECT_NEAR(57.42, value(QUARTZ, P::ELASTIC_MODULUS, 0, -1, 845.7), 0.01);
  EXPECT_NEAR(-0.295, value(QUARTZ, P::POISSONS_RATIO, 0, -1, 845.7), 0.003);
  // Follows from the two values above: E / (3 (1 - 2 nu)) = 57.42 / (3 x 1.59) = 12.04.
  EXPECT_NEAR(12.04, value(QUARTZ, P::BULK_MODULUS, 0, -1, 845.7), 0.25);
  EXPECT_GT(value(QUARTZ, P::POISSONS_RATIO, 0, -1, 700), 0);
  for (double x = 730; x < 849; x += 9) EXPECT_LT(value(QUARTZ, P::POISSONS_RATIO, 0, -1, x), 0) << x;
  EXPECT_GT(value(QUARTZ, P::POISSONS_RATIO, 0, -1, 855), 0);
  for (double x = 295; x < 1320; x += 25) {
    const double E = value(QUARTZ, P::ELASTIC_MODULUS, 0, -1, x), G = value(QUARTZ, P::SHEAR_MODULUS, 0, -1, x);
    // Compared as a difference and not as a ratio, since Poisson's ratio passes through zero
    // within this range.
    EXPECT_NEAR(E / (2 * G) - 1, value(QUARTZ, P::POISSONS_RATIO, 0, -1, x), 0.01) << x;
    // The isotropic relation B = E G / (3 (3G - E)), rearranged to give 1; with E 95.6 and G 44.3
    // it yields about 37.8.
    EXPECT_NEAR(1.0, value(QUARTZ, P::BULK_MODULUS, 0, -1, x) * 3 * (3 * G - E) / (E * G), 0.03) << x;
  }
}

// Quartz's conductivity from 0 K, the peak near 11 K; the diffusivities
// from conductivity, specific heat and density, cristobalite's single point
// from its own curves at 293.15 K.
TEST(SimpleOxidesP16_CrystallineSilica, ConductivityAndDiffusivity) {
  for (int o = 0; o < 3; ++o) {
    EXPECT_DOUBLE_EQ(0.0, run().at(QUARTZ, P::THERMAL_CONDUCTIVITY, 0, o).getTemperature(0));
    // An exact zero is required at the lower end of the curve, with no tolerance.
    EXPECT_EQ(0.0, value(QUARTZ, P::THERMAL_CONDUCTIVITY, 0, o, 0.0)) << o;
  }
  double peak = 0, peakAt = 0;
  for (double x = 8; x <= 15; x += 0.01) {
    const double k = value(QUARTZ, P::THERMAL_CONDUCTIVITY, 0, 0, x);
    // The strict comparison keeps the first of equal maxima, and the comma ties both assignments
    // to the one condition.
    if (k > peak) peak = k, peakAt = x;
  }
  EXPECT_NEAR(12.89, peak, 0.15);
  EXPECT_NEAR(11.2, peakAt, 0.5);
  for (int o = 0; o < 3; ++o)
    for (double x = 12; x < 800; x *= 1.4) {
      const double k = value(QUARTZ, P::THERMAL_CONDUCTIVITY, 0, o, x), cp = value(QUARTZ, P::SPECIFIC_HEAT, 0, -1, x), rho = value(QUARTZ, P::DENSITY, 0, -1, x);
      // Diffusivity is k / (cp rho), and 4.184 turns the specific heat from calories to joules to
      // match watts. Near 300 K, 0.076 / (4.184 x 0.1774 x 2.65) is about 0.039 cm2/s.
      EXPECT_NEAR(1.0, value(QUARTZ, P::THERMAL_DIFFUSIVITY, 0, o, x) * 4.184 * cp * rho / k, 0.03) << o << " at " << x;
    }
  const double cp = value(CRISTOBALITE, P::SPECIFIC_HEAT, 0, -1, 293.15), rho = value(CRISTOBALITE, P::DENSITY, 0, -1, 293.15);
  const BlockOfData& k = run().at(CRISTOBALITE, P::THERMAL_CONDUCTIVITY, 0);
  const BlockOfData& dif = run().at(CRISTOBALITE, P::THERMAL_DIFFUSIVITY, 0);
  // A single point can be compared only at its own temperature, which is why the specific heat and
  // density are read at 293.15 K. Changing either curve there means recalculating the stored
  // point.
  EXPECT_TRUE(k.isSinglePointData());
  EXPECT_DOUBLE_EQ(293.15, dif.getTemperature(0));
  EXPECT_NEAR(value(CRISTOBALITE, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), value(CRISTOBALITE, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15) / (4.184 * cp * rho), 5e-9);
}

}  // namespace
