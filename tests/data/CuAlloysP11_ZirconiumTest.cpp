// Zirconium coppers C15000 and C15100 (zDefineCuAlloysP11): the separator
// and two records it appends, their tables of counts, the resistivity loops
// (two curves a pass for C15000), the stress-strain curves written out of
// index order, the fatigue and rupture curves with their metadata, the
// maker's temper table and the values converted at load.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

// Checks the separator and the two zirconium coppers through one shared set of records, from
// identity and counts down to single points on the curves. Stored figures are compared with
// literals, while the shapes of curves are checked by stepping along them and demanding a fall, a
// constant value or an order between two curves. Other checks use relations between properties,
// such as expansion against its coefficient, elastic moduli against each other, and rupture curves
// against their master curve. These relations catch a slip in one set even where no literal is
// given for it.
const long C15000 = 761, C15100 = 762;

const Coppers& coppers() {
  // Holds class 11 alone, so the positions start at its own separator and no other alloy can be
  // looked up here.
  static const Coppers c(11, 11);
  return c;
}

}  // namespace

TEST(CuAlloysP11, AppendsASeparatorAndTwoRecords) {
  // Three records are appended, one of them the separator. The 53 agrees with the 49 and the 4
  // records in the test of class 10.
  expectAppends({11, 3, 1, -1}, 53);
  // A fatal check, since the lines below read positions 0 to 2.
  ASSERT_EQ(3, coppers().end());
  // The separator is a record like the others but holds no data: it is known by its name, the
  // break string, and still carries the element family.
  EXPECT_EQ(Material::BREAK_STRING.text(), str(coppers().record(0).getFullName()));
  EXPECT_EQ("Cu", str(coppers().record(0).getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(coppers().record(0)));
  const Material& a = coppers().record(1);
  expectIdentity(a, C15000, "UNS C15000", "Copper Zirconium Copper AMZIRC", "bal. Cu, 0.18 Zr (wt %)");
  // The numbers 3 and 5 are skipped; a record lists just the designations it has.
  expectDesignations(a, {{0, "C15000"}, {1, "2.1580"}, {2, "CuZr / CW120C / CW119C"}, {4, "B224"}, {6, "J461 / J463"}});
  EXPECT_EQ(1253.15, a.getTsol());
  EXPECT_EQ(1353.15, a.getTliq());
  const Material& b = coppers().record(2);
  expectIdentity(b, C15100, "UNS C15100", "Copper Zirconium Copper C151 K82",
                 "bal. Cu, (0.1-0.15) Zr, 0.005 Mn max, 0.005 Al max (wt %)");
  expectDesignations(b, {{0, "C15100"}, {2, "CuZr"}});
  EXPECT_EQ(1303.15, b.getTsol());
  for (const Material* m : {&a, &b}) EXPECT_EQ("", str(m->getMaterialNote()));
}

// C15000: 43 sets (42 curves); C15100: 44 (13 curves); six sets of C15000
// carry 978, all others 948.
TEST(CuAlloysP11, TableOfCounts) {
  const Material& a = coppers().byId(C15000);
  const Material& b = coppers().byId(C15100);
  EXPECT_EQ(43, DataTest::countDataSets(a));
  // The one set that is not a curve is the single elastic modulus value on phase 0.
  EXPECT_EQ(42, countSets(a).curves);
  EXPECT_EQ(44, DataTest::countDataSets(b));
  EXPECT_EQ(13, countSets(b).curves);
  std::map<int, int> perProperty;
  std::map<std::string, int> versions;
  for (const Material* m : {&a, &b})
    DataTest::forEachDataSet(*m, [&](int p, int, int, const BlockOfData& d) {
      // The count by property is kept for C15000 alone, the count by version for both records.
      if (m == &a) ++perProperty[p];
      ++versions[str(d.getAddEditHistoryVersionStr())];
    });
  // The counts add up to the 43 sets above. Comparing whole maps also catches a property that
  // should not be there.
  const std::map<int, int> expected = {
      {DP::DL_L, 1}, {DP::CTE, 1}, {DP::DENSITY, 1}, {DP::MTE, 1}, {DP::SPECIFIC_HEAT, 1},
      {DP::THERMAL_CONDUCTIVITY, 1}, {DP::THERMAL_DIFFUSIVITY, 1}, {DP::ELASTIC_MODULUS, 3},
      {DP::ELECTRICAL_RESISTIVITY, 2}, {DP::ELECTRICAL_CONDUCTIVITY, 2}, {DP::ULTIMATE_TENSILE_STRENGTH, 7},
      {DP::YIELD_STRENGTH, 2}, {DP::PERCENT_ELONGATION, 1}, {DP::TRUE_STRESS_TRUE_STRAIN, 5},
      {DP::FATIGUE_S_N_CURVE, 2}, {DP::FATIGUE_E_N_CURVE, 3}, {DP::STRESS_RUPTURE, 9}};
  EXPECT_EQ(expected, perProperty);
  // 81 + 6 = 87, which is 43 + 44, so each set is accounted for.
  EXPECT_EQ((std::map<std::string, int>{{"948", 81}, {"978", 6}}), versions);
  // Samples two of the six: the modulus on phase 1, which has no orientation and is addressed with
  // -1, and the strain-life curve at orientation 2 of phase 0.
  for (int p : {DP::ELASTIC_MODULUS, DP::FATIGUE_E_N_CURVE})
    EXPECT_EQ("978", str(coppers().at(C15000, p, p == DP::ELASTIC_MODULUS ? 1 : 0, p == DP::ELASTIC_MODULUS ? -1 : 2)
                             .getAddEditHistoryVersionStr()));
}

// The loops write each resistivity twice; C15000 two curves a pass, the
// annealed one of a single segment, the cold-drawn one of three.
TEST(CuAlloysP11, ResistivityAndConductivityPairs) {
  const struct {
    long uid;
    int phase, orientation, segments;
    double rho293;
  } rows[] = {{C15000, 0, 0, 1, 1.862e-8}, {C15000, 0, 1, 3, 1.874e-8}, {C15100, 0, 0, 1, 2.079e-8}};
  // The middle row is the cold-drawn curve. Both curves of C15000 sit on phase 0 and differ in the
  // orientation.
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << "|" << r.orientation);
    const BlockOfData& rho = coppers().at(r.uid, DP::ELECTRICAL_RESISTIVITY, r.phase, r.orientation);
    expectTwin(rho, coppers().at(r.uid, DP::ELECTRICAL_CONDUCTIVITY, r.phase, r.orientation), str(rho.note));
    EXPECT_EQ(r.segments, rho.getNumOfEqu());
    // The margin is about 0.1 % of the value, fine enough to tell 1.862e-8 from 1.874e-8 and so to
    // notice the two curves being swapped.
    EXPECT_NEAR(r.rho293, valueAt(rho, DP::ELECTRICAL_RESISTIVITY, 293), 0.002e-8);
    EXPECT_NE("", str(rho.note));
  }
  EXPECT_EQ("annealed material", str(coppers().at(C15000, DP::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_EQ(4, coppers().at(C15000, DP::ELECTRICAL_CONDUCTIVITY, 0, 1).getTemperature(0));
  // Three segments have four limits, numbered 0 to 3, so index 3 is the end of the curve.
  EXPECT_EQ(788.16, coppers().at(C15000, DP::ELECTRICAL_CONDUCTIVITY, 0, 1).getTemperature(3));
  EXPECT_EQ("cold worked", coppers().phaseLabel(C15100, DP::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("solid", coppers().phaseLabel(C15000, DP::ELECTRICAL_RESISTIVITY, 0));
}

// Written in the orientation order 2, 3, 1, 0, 4, each curve lands at its
// own index with its own label and test temperature.
TEST(CuAlloysP11, StressStrainCurvesByIndex) {
  // Listed by index, from warm to cold, and not in the order of writing. -110 F is about 194 K,
  // which puts it between 295 K and 76 K.
  const double refT[] = {295, TempConversion::convertFtoK(-110), 76, 20, 4};
  const char* where[] = {"$$295K$$", "$$-110F$$", "$$76K$$", "$$20K$$", "$$4K$$"};
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = coppers().at(C15000, DP::TRUE_STRESS_TRUE_STRAIN, 0, o);
    EXPECT_DOUBLE_EQ(refT[o], d.getRefTemperatureK());
    // Looks for the temperature anywhere in the label, so other wording around it is allowed.
    EXPECT_NE(std::string::npos, coppers().orientationLabel(C15000, DP::TRUE_STRESS_TRUE_STRAIN, 0, o).find(where[o]));
    // 1e10 marks a figure that is not given.
    expectExtras(d, 1e10, 1e10, 1.0);
    // On these curves the limits returned by getTemperature() are strains; the test temperature is
    // held apart, as the reference temperature.
    EXPECT_GT(valueAt(d, DP::TRUE_STRESS_TRUE_STRAIN, d.getTemperature(1)), valueAt(d, DP::TRUE_STRESS_TRUE_STRAIN, 0));
  }
  // Orientation 0 is the 295 K curve, read at a strain of 0.044.
  EXPECT_NEAR(467.08, coppers().value(C15000, DP::TRUE_STRESS_TRUE_STRAIN, 0, 0, 0.044), 0.01);
}

// Fatigue: the S-N curves carry the R ratio alone, the e-N curves R and
// strain rate and one equation at three temperatures; both lists fall with
// the number of cycles.
TEST(CuAlloysP11, FatigueCurves) {
  for (int q : {0, 1}) {
    const BlockOfData& d = coppers().at(C15000, DP::FATIGUE_S_N_CURVE, q, 0);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
    // R is -1, and 1e10 fills the place where the strain-life curves have their strain rate.
    expectExtras(d, -1, 1e10, 1.0);
    EXPECT_EQ("bal. Cu, 0.13 Zr (wt %)", str(d.getComposition()));
    EXPECT_GT(coppers().value(C15000, DP::FATIGUE_S_N_CURVE, q, 0, 1e6),
              coppers().value(C15000, DP::FATIGUE_S_N_CURVE, q, 0, 1e8));
  }
  // At the same life of 1e7 cycles the rod on phase 1 must bear more stress than the one on phase
  // 0, which would fail if the two curves were exchanged.
  EXPECT_GT(coppers().value(C15000, DP::FATIGUE_S_N_CURVE, 1, 0, 1e7),
            coppers().value(C15000, DP::FATIGUE_S_N_CURVE, 0, 0, 1e7));
  const double tempF[] = {900, 1000, 1100};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = coppers().at(C15000, DP::FATIGUE_E_N_CURVE, 0, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(tempF[o]), d.getRefTemperatureK());
    expectExtras(d, -1, 0.002, 1.0);
    // only the orientation, its label and the test temperature differ
    const BlockOfData& first = coppers().at(C15000, DP::FATIGUE_E_N_CURVE, 0, 0);
    // The segments are compared with those of orientation 0, so a coefficient changed for one
    // temperature has to be changed for all three.
    expectSameSegments(d, first);
    EXPECT_EQ(str(first.note), str(d.note));
    EXPECT_EQ(str(first.getComposition()), str(d.getComposition()));
    EXPECT_EQ(str(first.reference), str(d.reference));
  }
  // The loop converts with the same function as its expected value. This figure is worked by hand,
  // (900 + 459.67) / 1.8 = 755.372, and so tests the conversion itself.
  EXPECT_NEAR(755.37222, coppers().at(C15000, DP::FATIGUE_E_N_CURVE, 0, 0).getRefTemperatureK(), 1e-5);
}

// Rupture: the master curves' information with whole-kelvin ranges, and the
// tested curves on their master curve within its spread.
TEST(CuAlloysP11, RuptureAndMasterCurves) {
  // The first number of lmp is the constant C of the Larson-Miller parameter and the last is the
  // spread in percent; first and last bound the parameter, in thousands.
  const struct {
    int phase;
    ElementTest::Lmp lmp;
    double first, last;
  } masters[] = {{0, {14, 623, 674, 5}, 8.75, 11.12},
                 {1, {16, 773, 924, 20}, 12.913, 16.467},
                 {2, {17, 773, 924, 5}, 13.747, 16.879}};
  for (const auto& m : masters) {
    SCOPED_TRACE(m.phase);
    const BlockOfData* master = coppers().find(C15000, DP::STRESS_RUPTURE, m.phase, 2);
    FeAlloysTest::expectMasterCurve(master, coppers().orientation(C15000, DP::STRESS_RUPTURE, m.phase, 2), m.lmp,
                                    m.first, m.last);
    // Stops the test before the pointer is dereferenced below.
    ASSERT_NE(nullptr, master);
    for (int o : {0, 1}) {
      const BlockOfData& d = coppers().at(C15000, DP::STRESS_RUPTURE, m.phase, o);
      const double T = d.getRefTemperatureK();
      // Time is stepped by a factor and not by a fixed amount, because the parameter depends on
      // its logarithm.
      for (double t = d.getTemperature(0); t <= d.getTemperature(1); t *= 1.5) {
        // Turns time and temperature into the master curve's parameter, T * (C + log10 t) / 1000.
        // On phase 2 at about 923 K, t = 10 gives 923 * 18 / 1000 = 16.61. For t = 100 it would be
        // 17.54, beyond the curve's end, and is held at 16.879 so that the master curve is not
        // read outside its range.
        const double lmp = std::fmax(m.first, std::fmin(m.last, T * (m.lmp.c + std::log10(t)) / 1000));
        const double v = valueAt(d, DP::STRESS_RUPTURE, t);
        // The spread is a percentage of the tested strength: 5 allows 5 % either way, the 20 of
        // phase 1 allows 20 %.
        EXPECT_NEAR(valueAt(*master, DP::STRESS_RUPTURE, lmp), v, 0.01 * m.lmp.spread * v) << o << " at " << t;
        EXPECT_LT(valueAt(d, DP::STRESS_RUPTURE, t * 1.2), v) << o << " at " << t;
      }
    }
    // a master curve falls over its whole range
    for (double P = m.first; P < m.last; P += 0.1)
      EXPECT_GT(valueAt(*master, DP::STRESS_RUPTURE, P), valueAt(*master, DP::STRESS_RUPTURE, P + 0.1)) << P;
  }
  EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(650),
                   coppers().at(C15000, DP::STRESS_RUPTURE, 2, 1).getRefTemperatureK());
  EXPECT_EQ("bal. Cu, 0.13 Zr (wt %)", str(coppers().at(C15000, DP::STRESS_RUPTURE, 0, 2).getComposition()));
  // The composition belongs to the single set: the master curve on phase 0 names its own, this
  // tested curve has none.
  EXPECT_EQ("", str(coppers().at(C15000, DP::STRESS_RUPTURE, 1, 0).getComposition()));
  // C15100 has tested curves but no master curve at orientation 2.
  EXPECT_EQ(nullptr, coppers().find(C15100, DP::STRESS_RUPTURE, 0, 2));
  EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(400),
                   coppers().at(C15100, DP::STRESS_RUPTURE, 0, 1).getRefTemperatureK());
}

// Elastic modulus: a single value on the annealed phase, curves on the
// others, the cold-drawn one constant to 77 K.
TEST(CuAlloysP11, ElasticModulusAndTensileCurves) {
  EXPECT_TRUE(coppers().at(C15000, DP::ELASTIC_MODULUS, 0).isSinglePointData());
  EXPECT_EQ("annealed", coppers().phaseLabel(C15000, DP::ELASTIC_MODULUS, 0));
  // The -1 stands for no orientation, as the modulus sits directly on its phase.
  EXPECT_EQ(129, coppers().value(C15000, DP::ELASTIC_MODULUS, 0, -1, 293.15));
  for (double T = 4; T <= 77; T += 7)
    EXPECT_NEAR(118.5947, coppers().value(C15000, DP::ELASTIC_MODULUS, 2, -1, T), 1e-6);
  expectExtras(coppers().at(C15000, DP::ELASTIC_MODULUS, 1), 0.002, 1e10, 1e10);
  // strength falls with temperature on every curve, and more cold work is stronger
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < 3; ++o) {
      // Nine places are tried for seven sets, so empty ones are expected and skipped instead of
      // failing.
      const BlockOfData* d = coppers().find(C15000, DP::ULTIMATE_TENSILE_STRENGTH, q, o);
      if (!d) continue;
      // With n segments the limit numbered n is the end of the curve. Stopping 10 K short of it
      // keeps T + 10 on the curve.
      for (double T = d->getTemperature(0); T < d->getTemperature(d->getNumOfEqu()) - 10; T += 10)
        EXPECT_GT(valueAt(*d, DP::ULTIMATE_TENSILE_STRENGTH, T), valueAt(*d, DP::ULTIMATE_TENSILE_STRENGTH, T + 10))
            << q << "|" << o << " at " << T;
    }
  for (double T = 293; T < 860; T += 25) {
    EXPECT_LT(coppers().value(C15000, DP::ULTIMATE_TENSILE_STRENGTH, 1, 1, T),
              coppers().value(C15000, DP::ULTIMATE_TENSILE_STRENGTH, 1, 2, T))
        << T;
    // At the same phase and orientation the yield strength has to stay below the tensile strength,
    // whatever the temperature.
    EXPECT_LT(coppers().value(C15000, DP::YIELD_STRENGTH, 1, 0, T),
              coppers().value(C15000, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0, T))
        << T;
    EXPECT_LT(coppers().value(C15100, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0, T),
              coppers().value(C15100, DP::ULTIMATE_TENSILE_STRENGTH, 1, 1, T))
        << T;
  }
  for (double T = 293; T < 1073; T += 25) {
    // The added 1 lets the two curves touch or cross slightly: orientation 0 may exceed
    // orientation 1 by less than 1.
    EXPECT_LT(coppers().value(C15000, DP::ULTIMATE_TENSILE_STRENGTH, 2, 0, T),
              coppers().value(C15000, DP::ULTIMATE_TENSILE_STRENGTH, 2, 1, T) + 1)
        << T;
  }
  EXPECT_EQ("bal. Cu, 0.17 Zr (wt %)", str(coppers().at(C15000, DP::ULTIMATE_TENSILE_STRENGTH, 2, 2).getComposition()));
  expectExtras(coppers().at(C15000, DP::YIELD_STRENGTH, 1, 0), 0.002, 1e10, 1.0);
}

// The maker's tempers on phase 0: typical tensile strength, minimum yield
// and elongation; R320 a minimum strength and a maximum elongation.
TEST(CuAlloysP11, MakersTemperTable) {
  const std::string typical = str(ConstantsForEstimatedFrom::TYPICAL_VALUE);
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  // The three lists run in step: position o is the same temper in each and also its orientation
  // index. Position 8 is R320, the one whose strength is a minimum.
  const double uts[] = {272.5, 292.5, 322.5, 355, 395, 427.5, 465, 325, 355};
  const double ys[] = {60, 180, 240, 310, 350, 395, 425, 260, 310};
  const double el[] = {35, 11, 4, 2, 2, 1, 1, 10, 5};
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(o);
    EXPECT_EQ(uts[o], coppers().value(C15100, DP::ULTIMATE_TENSILE_STRENGTH, 0, o, 293.15));
    EXPECT_EQ(ys[o], coppers().value(C15100, DP::YIELD_STRENGTH, 0, o, 293.15));
    EXPECT_EQ(el[o], coppers().value(C15100, DP::PERCENT_ELONGATION, 0, o, 293.15));
    const std::string label = coppers().orientationLabel(C15100, DP::ULTIMATE_TENSILE_STRENGTH, 0, o);
    // Compares the end of the label with the expected wording. A label shorter than that wording
    // makes substr throw, which also fails the test.
    EXPECT_EQ(o == 8 ? minimum : typical, label.substr(label.size() - (o == 8 ? minimum : typical).size()));
    // the notes end as the Part's pattern says
    const std::string ysNote = str(coppers().at(C15100, DP::YIELD_STRENGTH, 0, o).note);
    // 13 is the length of ", 0.2% offset"; together with the length of the minimum wording it
    // marks where the ending begins. Change the number if the text changes.
    EXPECT_EQ(minimum + ", 0.2% offset", ysNote.substr(ysNote.size() - minimum.size() - 13));
  }
  EXPECT_EQ("R320 temper, maximum value", coppers().orientationLabel(C15100, DP::PERCENT_ELONGATION, 0, 8));
  // A find result of 0 means that the note begins with this text, not just that it contains it.
  EXPECT_EQ(0u, str(coppers().at(C15100, DP::YIELD_STRENGTH, 0, 0).note).find("annealed according to ASTM B888, "));
  EXPECT_EQ("cold worked", coppers().phaseLabel(C15100, DP::ULTIMATE_TENSILE_STRENGTH, 1));
  const double E = coppers().value(C15100, DP::ELASTIC_MODULUS, 0, -1, 293.15),
               nu = coppers().value(C15100, DP::POISSONS_RATIO, 0, -1, 293.15);
  // The relations for an isotropic solid, G = E / (2 (1 + nu)) and, below, K = E / (3 (1 - 2 nu)).
  // With nu = 1/3 they give G = 3/8 E and K = E. A new modulus or Poisson's ratio therefore needs
  // new shear and bulk moduli too.
  EXPECT_NEAR(E / (2 * (1 + nu)), coppers().value(C15100, DP::SHEAR_MODULUS, 0, -1, 293.15), 1e-6);
  EXPECT_NEAR(E / (3 * (1 - 2 * nu)), coppers().value(C15100, DP::BULK_MODULUS, 0, -1, 293.15), 1e-6);
}

// The thermal curves: one specific heat for both records, written in two
// property orders; the expansion of C15100 from 273 K; dL/L = MTE (T - 293 K).
TEST(CuAlloysP11, ThermalCurves) {
  // The two records must stay equal here, although each has its own copy written in a different
  // order.
  expectSameSet(coppers().at(C15000, DP::SPECIFIC_HEAT, 0), coppers().at(C15100, DP::SPECIFIC_HEAT, 0),
                DP::SPECIFIC_HEAT);
  EXPECT_EQ(273, coppers().at(C15100, DP::DL_L, 0).getTemperature(0));
  EXPECT_EQ(923.16, coppers().at(C15000, DP::DL_L, 0).getTemperature(1));
  EXPECT_EQ(773.16, coppers().at(C15000, DP::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  for (long uid : {C15000, C15100})
    for (double T = 300; T <= 573; T += 30) {
      SCOPED_TRACE(testing::Message() << uid << " at " << T);
      // The mean coefficient counts from 293 K: at 300 K the expansion is 7 times the coefficient,
      // at 570 K 277 times. The loop starts above 293 K, where both sides would be zero and prove
      // nothing.
      EXPECT_NEAR(coppers().value(uid, DP::MTE, 0, -1, T) * (T - 293), coppers().value(uid, DP::DL_L, 0, -1, T), 2e-9);
      // The coefficient is the slope of the expansion curve, taken from half a kelvin below to
      // half a kelvin above. The interval is 1 K, so the difference needs no division.
      EXPECT_NEAR(coppers().value(uid, DP::CTE, 0, -1, T),
                  coppers().value(uid, DP::DL_L, 0, -1, T + 0.5) - coppers().value(uid, DP::DL_L, 0, -1, T - 0.5),
                  1e-10);
    }
  EXPECT_NEAR(8.89, coppers().value(C15000, DP::DENSITY, 0, -1, 293), 1e-4);
  // The margin of 1e-4 separates the two alloys, whose densities differ by 0.01.
  EXPECT_NEAR(8.90, coppers().value(C15100, DP::DENSITY, 0, -1, 293), 1e-4);
}
