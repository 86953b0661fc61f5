// The Capron nylon 6 and 66 grades and the Celanyl PA66 grades
// (zDefineNylonsPolyamidesP02): the records between their two separators,
// the sets each carries, and the relations and edge values of the dry and
// conditioned Celanyl data.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace NylonsTest;
using P = DefinePropNames;

// These tests load two families of nylon grades once through run() and check their order, their
// identity and the numbers their sets give. Many checks tie one set to another instead of to a
// literal: moduli to E and Poisson's ratio, density to expansion, and the end of a tensile curve
// to the strength or elongation at that temperature. A change to one set can therefore fail a test
// named after another. What phase and orientation stand for differs by property, so the moisture
// state is found in the phase for some sets and in the orientation for others.
constexpr long GF35 = 13199, GF50 = 13200;

const Nylons& run() {
  // Built at the first call and shared by the tests, which only read it. The last argument, 19, is
  // the number of entries expected: two separators, 15 Capron grades and two Celanyl grades.
  static const Nylons n(2, 2, 70, 19);
  return n;
}

// An orientation of -1 selects a set stored at phase level. x is in kelvin for temperature curves,
// but it is the strain for stress-strain curves.
double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP02_CapronCelanyl, AppendsNineteenEntriesBetweenSeparators) {
  EXPECT_EQ(run().start() + 19, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  expectSeparator(run().record(0));
  expectSeparator(run().record(16));
  // The Capron IDs run without a gap in load order, from 2032 at entry 1 to 2046 at entry 15.
  for (int i = 1; i <= 15; ++i) EXPECT_EQ(2031 + i, run().record(i).getUniqueID()) << i;
  EXPECT_EQ(GF35, run().record(17).getUniqueID());
  EXPECT_EQ(GF50, run().record(18).getUniqueID());
}

TEST(NylonsP02_CapronCelanyl, RecordsCarryTheirIdentity) {
  // A selection of the grades, looked up by ID, so the order of the rows does not matter here.
  const Identity rows[] = {
      {2032, "Capron 5233G", "33% glass reinforced nylon 66", "33% glass reinforced, nylon 66", {}, 0, 0, 33, 36,
       "UL 94: HB (3): RTIe (d = 3 mm) = 125C"},
      {2033, "Capron 8202", "nylon 6", "nylon 6", {}, 0, 0, 0, 30, ""},
      {2036, "Capron 8253", "nylon 6", "nylon type 6 graph copolymer", {}, 0, 0, 0, 30, ""},
      {2039, "Capron 8266G", "40% glass mineral reinforced nylon 66", "40% glass + mineral reinforced, nylon 66", {}, 0, 0,
       40, 36, ""},
      {2045, "Capron 8351", "nylon 6", "nylon type 6 copolymer", {}, 0, 0, 0, 30, ""},
      {2046, "Capron HPN 9233G", "33% glass reinforced, nylon 6", "33% glass reinforced, nylon 6", {}, 0, 0, 33, 30, ""},
      {GF35, "Celanyl A2 HH GF35 BK 9005 (NX)", "35% glass fiber reinforced heat stabilized nylon PA66",
       "35% glass fiber reinforced, black, heat stabilized, PA66", {}, 343.15, 536.15, 35, 36, "UL 94: HB (1.6)"},
      {GF50, "Celanyl A2 HH GF50 BK 9005/1B",
       "50% glass fiber reinforced heat stabilized lubricated nylon PA6/6 Omnilon",
       "50% glass fiber reinforced, black, heat stabilized, PA6/6", {}, 0, 0, 50, 36, ""},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
  }
  // Only the two Celanyl grades and 5233G carry a note; the unfilled grades no filler.
  for (int i = 1; i <= 15; ++i) {
    if (run().record(i).getUniqueID() != 2032) {
      EXPECT_EQ("", str(run().record(i).getMaterialNote())) << i;
    }
  }
  for (long uid : {2033L, 2036L, 2037L, 2044L, 2045L}) EXPECT_EQ(0.0, run().byId(uid).getFillerContentWtPct()) << uid;
}

// Each Capron grade: its shear modulus over temperature, falling through
// the glass transition, and its density, all of one guide.
TEST(NylonsP02_CapronCelanyl, CapronShearModuliAndDensities) {
  // The second number is the first inner breakpoint in kelvin, where the first segment of the
  // shear modulus curve ends.
  const struct {
    long uid;
    int segments;
    double second, density;
  } rows[] = {{2032, 4, 318, 1.39}, {2033, 3, 318, 1.13}, {2034, 3, 308, 1.39}, {2035, 3, 308, 1.59},
              {2036, 3, 313, 1.1},  {2037, 3, 313, 1.08}, {2038, 3, 318, 1.49}, {2039, 3, 313, 1.48},
              {2040, 4, 318, 1.46}, {2041, 4, 308, 1.21}, {2042, 3, 313, 1.34}, {2043, 3, 308, 1.42},
              {2044, 3, 313, 1.07}, {2045, 3, 318, 1.07}, {2046, 4, 313, 1.39}};
  // The reference of the first grade is the yardstick for the densities of all 15, so they must
  // cite the same source word for word.
  const std::string guide = str(run().at(2032, P::SHEAR_MODULUS, 0).getReference());
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& g = run().at(r.uid, P::SHEAR_MODULUS, 0);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(r.uid, P::SHEAR_MODULUS, 0));
    EXPECT_EQ(r.segments, g.getNumOfEqu());
    EXPECT_EQ(223, g.getTemperature(0));
    EXPECT_EQ(r.second, g.getTemperature(1));
    // A curve of n segments has n + 1 temperatures, so the index equal to the segment count gives
    // its upper end.
    EXPECT_EQ(484, g.getTemperature(r.segments));
    // The modulus must more than halve between 296 K and 400 K, which catches swapped segments or
    // a wrong sign without pinning each coefficient.
    EXPECT_GT(valueAt(g, P::SHEAR_MODULUS, 296), 2 * valueAt(g, P::SHEAR_MODULUS, 400));
    const BlockOfData& rho = run().at(r.uid, P::DENSITY, 0);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_NEAR(r.density, valueAt(rho, P::DENSITY, 293.15), 1e-12);
    EXPECT_EQ("", str(rho.note));
    EXPECT_EQ(guide, str(rho.getReference()));
    // Each grade has a shear modulus and a density; 2033 adds its elastic modulus in two moisture
    // states, which makes four.
    EXPECT_EQ(r.uid == 2033 ? 4 : 2, DataTest::countDataSets(run().byId(r.uid)));
  }
  // A glass- or mineral-filled grade is denser than unfilled nylon 6.
  for (long uid : {2040L, 2041L}) EXPECT_GT(at(uid, P::DENSITY, 0, -1, 293.15), 1.13) << uid;
}

TEST(NylonsP02_CapronCelanyl, Capron8202ModulusDryAndAt50PercentHumidity) {
  EXPECT_EQ("DAM", run().phaseLabel(2033, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("50% RH", run().phaseLabel(2033, P::ELASTIC_MODULUS, 1));
  for (int q : {0, 1}) {
    const BlockOfData& e = run().at(2033, P::ELASTIC_MODULUS, q);
    // The moisture state is the phase here, and the set hangs on the phase itself, so no
    // orientation may exist beside it.
    EXPECT_EQ(nullptr, run().orientation(2033, P::ELASTIC_MODULUS, q, 0));
    // This stops the test on a wrong segment count, because the temperatures read below exist only
    // for two segments.
    ASSERT_EQ(2, e.getNumOfEqu());
    EXPECT_EQ(293, e.getTemperature(0));
    EXPECT_EQ(373, e.getTemperature(1));
    EXPECT_EQ(453.16, e.getTemperature(2));
  }
  // The text has no x term: at 50% RH the modulus is constant from 373 K to the end of the curve.
  EXPECT_EQ("5.502185000E-01", str(run().at(2033, P::ELASTIC_MODULUS, 1).getEquation(1)));
  // Moisture softens the moulded nylon: dry above humid at every temperature.
  for (double x = 293; x <= 453; x += 10)
    EXPECT_GT(at(2033, P::ELASTIC_MODULUS, 0, -1, x), at(2033, P::ELASTIC_MODULUS, 1, -1, x)) << x;
}

TEST(NylonsP02_CapronCelanyl, CelanylSetCounts) {
  const auto a = countSets(run().byId(GF35)), b = countSets(run().byId(GF50));
  EXPECT_EQ(24, a.curves);
  EXPECT_EQ(9, a.singles);
  EXPECT_EQ(8, b.curves);
  EXPECT_EQ(14, b.singles);
  // The 13 stress-strain curves are seven dry and six conditioned, and they are part of the 24
  // counted above. For GF50 the six are five dry and one conditioned.
  EXPECT_EQ(13, countSets(run().byId(GF35), P::ENG_STRESS_ENG_STRAIN).curves);
  EXPECT_EQ(6, countSets(run().byId(GF50), P::ENG_STRESS_ENG_STRAIN).curves);
}

// The shear and bulk moduli are E / (2 (1 + v)) and E / (3 (1 - 2 v)) of the
// same moisture state, v = 0.35.
TEST(NylonsP02_CapronCelanyl, CelanylElasticConstantsFollowEAndV) {
  // With v = 0.35 the shear modulus is E / 2.7 and the bulk modulus E / 0.9. The moisture state is
  // the orientation for these properties, so the same o is used on both sides; mixing the states
  // would break the relation.
  for (long uid : {GF35, GF50}) {
    for (int o : {0, 1}) {
      SCOPED_TRACE(testing::Message() << uid << " " << o);
      EXPECT_EQ(0.35, at(uid, P::POISSONS_RATIO, 0, o, 293.15));
      expectModuliFollowEAndV(run(), uid, o, o);
      EXPECT_EQ(run().orientationLabel(uid, P::ELASTIC_MODULUS, 0, o), run().orientationLabel(uid, P::BULK_MODULUS, 0, o));
    }
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, P::ELASTIC_MODULUS, 0));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(uid, P::SHEAR_MODULUS, 0));
    EXPECT_EQ("ISO 527, 5 mm/min", run().phaseLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0));
  }
}

// The weighted-average expansion is (parallel + 2 transverse) / 3 of the
// two directions' texts, coefficient by coefficient to eight digits; the
// density follows from it.
TEST(NylonsP02_CapronCelanyl, Gf35ExpansionAndDensity) {
  for (int p : {P::DL_L, P::MTE}) {
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(testing::Message() << p << " segment " << k);
      for (double x : {250.0, 300.0, 340.0, 350.0, 400.0, 423.0}) {
        // Each temperature is used only with the segment that covers it: 250, 300 and 340 K with
        // segment 0, and 350, 400 and 423 K with segment 1. Evaluating a segment outside its range
        // would compare extrapolated values.
        if ((k == 0) != (x <= 343)) continue;
        const double par = DataTest::polynomialValue(run().at(GF35, p, 0, 0).getEquation(k), x);
        const double tr = DataTest::polynomialValue(run().at(GF35, p, 0, 1).getEquation(k), x);
        const double w = DataTest::polynomialValue(run().at(GF35, p, 0, 2).getEquation(k), x);
        // The tolerance is relative to w, so it would shrink to nothing at a temperature where the
        // average crosses zero. Keep this in mind when adding temperatures to the list.
        EXPECT_NEAR((par + 2 * tr) / 3, w, 1e-5 * std::fabs(w)) << x;
      }
    }
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = run().at(GF35, p, 0, o);
      EXPECT_EQ(293, d.getRefTemperatureK());
      EXPECT_EQ(343, d.getTemperature(1));
      EXPECT_EQ(423.16, d.getTemperature(2));
    }
  }
  // The expansion of this grade is held as DL_L and MTE, and a CTE set must not appear beside
  // them.
  EXPECT_EQ(nullptr, run().find(GF35, P::CTE, 0, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION), run().orientationLabel(GF35, P::MTE, 0, 2));
  const double rho0 = at(GF35, P::DENSITY, 0, -1, 293);
  EXPECT_NEAR(1.41, rho0, 1e-4);
  for (double x = 243; x <= 423; x += 10)
    EXPECT_NEAR(rho0 / std::pow(1 + at(GF35, P::DL_L, 0, 2, x), 3), at(GF35, P::DENSITY, 0, -1, x), 2e-4) << x;
  // Every other temperature curve of the grade is referred to 0.
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION})
    for (int o : {0, 1}) EXPECT_EQ(0, run().at(GF35, p, 0, o).getRefTemperatureK());
}

// The tensile curves: phase the moisture state, orientation the test
// temperature; the conditioned runs skip 85 C.
TEST(NylonsP02_CapronCelanyl, StressStrainCurves) {
  // An orientation number is a position in the list of test temperatures, not a fixed temperature.
  // Since the conditioned runs of GF35 leave out 85 C, 120 C is orientation 4 when dry but 3 when
  // conditioned, and 180 C is 6 and 5.
  const struct {
    long uid;
    int phase, orientation, celsius, segments;
    double end;
  } rows[] = {{GF35, 0, 0, -30, 1, 0.022}, {GF35, 0, 2, 23, 2, 0.024},  {GF35, 0, 3, 85, 2, 0.051},
              {GF35, 0, 4, 120, 2, 0.051}, {GF35, 0, 6, 180, 2, 0.054}, {GF35, 1, 0, -30, 1, 0.027},
              {GF35, 1, 3, 120, 2, 0.043}, {GF35, 1, 5, 180, 2, 0.046}, {GF50, 0, 0, -40, 1, 0.022},
              {GF50, 0, 2, 23, 2, 0.019},  {GF50, 0, 4, 120, 2, 0.033}, {GF50, 1, 0, 23, 1, 0.024}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.phase << " " << r.orientation);
    const BlockOfData& d = run().at(r.uid, P::ENG_STRESS_ENG_STRAIN, r.phase, r.orientation);
    // Strain takes the x axis, so the test temperature is stored as the reference temperature; -30
    // C becomes 243.15 K.
    EXPECT_EQ(r.celsius + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(r.segments, d.getNumOfEqu());
    // For this property getTemperature gives strains, so the last one is the strain at which the
    // curve ends.
    EXPECT_EQ(r.end, d.getTemperature(r.segments));
    EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
    EXPECT_EQ("tested at $$" + std::to_string(r.celsius) + "C$$, tested to fracture",
              run().orientationLabel(r.uid, P::ENG_STRESS_ENG_STRAIN, r.phase, r.orientation));
    EXPECT_EQ(std::string(r.phase ? "conditioned" : "dry") + ", 5 mm/min",
              run().phaseLabel(r.uid, P::ENG_STRESS_ENG_STRAIN, r.phase));
  }
  EXPECT_EQ("dry, ISO(527)ISO, 5 mm/min cross-head speed, tested to fracture, strain rate is approximated",
            str(run().at(GF35, P::ENG_STRESS_ENG_STRAIN, 0, 0).note));
  // The conditioned list is one shorter than the dry one, so it stops at orientation 5.
  EXPECT_EQ(nullptr, run().find(GF35, P::ENG_STRESS_ENG_STRAIN, 1, 6));
  // A dry curve ends at the dry tensile strength of its temperature.
  for (int o : {0, 2, 3, 6}) {
    const BlockOfData& d = run().at(GF35, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const double x = d.getTemperature(d.getNumOfEqu());
    // The strength set has the moisture state as its orientation, so 0 is dry there, while the
    // curve has it as its phase. The two were fitted apart, hence the margin of one percent.
    EXPECT_NEAR(at(GF35, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, d.getRefTemperatureK()),
                valueAt(d, P::ENG_STRESS_ENG_STRAIN, x), 0.01 * valueAt(d, P::ENG_STRESS_ENG_STRAIN, x))
        << o;
  }
}

TEST(NylonsP02_CapronCelanyl, Gf50DryCurvesConditionedValues) {
  const BlockOfData& uts = run().at(GF50, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
  EXPECT_FALSE(uts.isSinglePointData());
  EXPECT_EQ(233, uts.getTemperature(0));
  // The upper limit lies just above 120 C, which is 393.15 K, so a strength asked for at that test
  // temperature still falls within the curve.
  EXPECT_EQ(393.16, uts.getTemperature(1));
  // Dry and conditioned data differ in form: orientation 0 is a curve over temperature,
  // orientation 1 a single value.
  EXPECT_TRUE(run().at(GF50, P::ULTIMATE_TENSILE_STRENGTH, 0, 1).isSinglePointData());
  EXPECT_EQ(143, at(GF50, P::ULTIMATE_TENSILE_STRENGTH, 0, 1, 293.15));
  EXPECT_EQ(4, run().at(GF50, P::PERCENT_ELONGATION, 0, 0).getNumOfEqu());
  EXPECT_EQ(2.5, at(GF50, P::PERCENT_ELONGATION, 0, 1, 293.15));
  EXPECT_EQ("ISO(178)ISO", str(run().at(GF50, P::FLEXURAL_STRENGTH, 0, 0).note));
  EXPECT_EQ(320, at(GF50, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
  // The dry elongation curve is continuous, and the dry tensile curves end
  // at its values.
  const BlockOfData& el = run().at(GF50, P::PERCENT_ELONGATION, 0, 0);
  // Only the three inner breakpoints are compared, each from the segment on its left and the one
  // on its right.
  for (int k = 1; k < 4; ++k)
    EXPECT_NEAR(DataTest::polynomialValue(el.getEquation(k - 1), el.getTemperature(k)),
                DataTest::polynomialValue(el.getEquation(k), el.getTemperature(k)), 1e-3);
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = run().at(GF50, P::ENG_STRESS_ENG_STRAIN, 0, o);
    // Elongation is in percent and the curve's end is a plain strain, so 2.2 percent corresponds
    // to 0.022. The margin of 0.001 is a tenth of a percentage point.
    EXPECT_NEAR(valueAt(el, P::PERCENT_ELONGATION, d.getRefTemperatureK()) / 100, d.getTemperature(d.getNumOfEqu()),
                0.001)
        << o;
  }
}

}  // namespace
