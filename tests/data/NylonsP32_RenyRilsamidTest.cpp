// The Reny polyamide MXD6 grades PG-1050A, W-38S2 and XJ1521L and the
// Rilsamid polyamide 12 grades AECNO TL and AECV Black T8L
// (zDefineNylonsPolyamidesP32), four separators among them: set counts
// and metadata, the Reny electrical and expansion sets, XJ1521L's values
// under the conditioning phases, and the Rilsamid melt viscosity, yield
// strength and tensile curves, each tensile curve tested to yield ending
// at the yield strength of its temperature.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(32, 32, 2, 9);
  return n;
}

constexpr int PA12 = 29;

TEST(NylonsP32_RenyRilsamid, AppendsFiveGradesAndFourSeparators) {
  expectRecordCounts(run(),
                     {{-1, 0, 0}, {10021, 12, 16}, {-1, 0, 0}, {12043, 10, 13}, {-1, 0, 0}, {12646, 10, 8}, {-1, 0, 0},
                      {11763, 7, 2}, {11764, 7, 6}},
                     91);
  for (const RenyGrade& g : std::vector<RenyGrade>{{10021, 50, true}, {12043, 30, true}, {12646, 50, false}})
    expectRenyMetadata(run(), g);
  for (long uid : {10021L, 12043L, 12646L, 11763L, 11764L})
    expectVersions(run(), uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  // The Rilsamid grades: polyamide 12 melting at 178 C, no filler content.
  for (long uid : {11763L, 11764L}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(PA12, (int)m.getGenericPolymerType()) << uid;
    EXPECT_DOUBLE_EQ(178 + 273.15, m.getTmp()) << uid;
    EXPECT_EQ(0.0, m.getFillerContentWtPct()) << uid;
    EXPECT_EQ(0.0, m.getMolecularWeight()) << uid;
    EXPECT_FALSE(str(m.getMaterialNote()).empty()) << uid;
    EXPECT_EQ(1.01, valueAt(run().at(uid, P::DENSITY, 0), P::DENSITY, 293.15)) << uid;
    EXPECT_EQ("", str(run().at(uid, P::DENSITY, 0).note)) << uid;
  }
}

// PG-1050A has both conditionings, W-38S2 and AECV Black T8L one each;
// XJ1521L and AECNO TL have no electrical values.
TEST(NylonsP32_RenyRilsamid, ElectricalValues) {
  const auto sigma = [](long uid, int o) {
    return valueAt(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, o), P::ELECTRICAL_CONDUCTIVITY, 293.15);
  };
  expectResistivityPair(run(), 10021, 0, 0);
  expectResistivityPair(run(), 10021, 0, 1);
  EXPECT_NEAR(5e-15, sigma(10021, 0), 1e-27);
  EXPECT_NEAR(1.25e-13, sigma(10021, 1), 1e-25);
  for (long uid : {12043L, 11764L}) {
    expectResistivityPair(run(), uid, 0, 0);
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 1)) << uid;
    EXPECT_EQ(1, countSets(run().byId(uid), P::SURFACE_ELECTRICAL_RESISTIVITY).singles) << uid;
  }
  EXPECT_NEAR(5e-14, sigma(12043, 0), 1e-26);
  EXPECT_NEAR(5e-7, sigma(11764, 0), 1e-19);
  EXPECT_EQ(run().orientationLabel(11764, P::ELECTRICAL_RESISTIVITY, 0, 0),
            run().phaseLabel(11764, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  for (long uid : {12646L, 11763L})
    for (int p : {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
      EXPECT_EQ(0, countSets(run().byId(uid), p).singles) << uid << " " << p;
}

// XJ1521L's data sheet puts the conditioning in the phase: tensile values
// at phase level dry and conditioned, flexural ones dry only under the
// cross-head speed; its dry tensile-strength note has no conditioning.
TEST(NylonsP32_RenyRilsamid, XjValuesUnderTheConditioningPhases) {
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH})
    for (int q : {0, 1}) {
      EXPECT_NE(nullptr, run().find(12646, p, q)) << p << " " << q;
      EXPECT_EQ(nullptr, run().orientation(12646, p, q, 0)) << p << " " << q;
    }
  for (int q : {0, 1}) EXPECT_NE(nullptr, run().find(12646, P::PERCENT_ELONGATION, q, 0)) << q;
  for (int p : {P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS}) {
    EXPECT_NE(nullptr, run().find(12646, p, 0, 0)) << p;
    EXPECT_EQ(nullptr, run().find(12646, p, 1, 0)) << p;
    EXPECT_EQ(run().orientationLabel(12646, p, 0, 0), run().orientationLabel(12646, P::FLEXURAL_MODULUS, 0, 0));
  }
  const std::string e = str(run().at(12646, P::ELASTIC_MODULUS, 0).note);
  const std::string uts = str(run().at(12646, P::ULTIMATE_TENSILE_STRENGTH, 0).note);
  EXPECT_GT(e.size(), uts.size());
  EXPECT_EQ(uts, e.substr(e.size() - uts.size()));
}

TEST(NylonsP32_RenyRilsamid, RenyExpansionAndDielectrics) {
  const struct {
    long uid;
    double density;
  } grades[] = {{10021, 1.57}, {12043, 1.64}, {12646, 1.74}};
  for (const auto& g : grades) expectRenyExpansion(run(), g.uid, g.density);
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(o == 2, str(run().at(12646, P::MTE, 0, o).note) == str(run().at(12646, P::CTE, 0, o).note)) << o;
  }
  EXPECT_EQ(14, expectTestedAtTheirLabelTemperature(run(), {10021, 12043, 12646, 11763, 11764}));
  // AECV Black T8L's dissipation factor is linear in ln f as its
  // permittivity is, both at phase 0 "IEC 60250".
  expectRenyDielectrics(run(), {{10021, 0, 5.0, 4.0, 0.026, 0.012}, {11764, 0, 4.0, 3.0, 0.0431, 0.0193}});
  EXPECT_EQ(run().at(11764, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getEquationType(),
            run().at(11764, P::DISSIPATION_FACTOR, 0, 0).getEquationType());
}

// The melt of AECNO TL at 220, 240 and 260 C: thinning with the shear rate
// and thinner the hotter it is.
TEST(NylonsP32_RenyRilsamid, MeltViscosityAtThreeTemperatures) {
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(11763, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_EQ(10, d.getTemperature(0));
    EXPECT_EQ(2000, d.getTemperature(1));
    double last = 1e30;
    for (double rate = 10; rate <= 2000; rate *= 1.2) {
      const double v = valueAt(d, P::APPARENT_VISCOSITY, rate);
      EXPECT_LT(v, last) << o << " at " << rate;
      last = v;
      if (o > 0) {
        EXPECT_LT(v, valueAt(run().at(11763, P::APPARENT_VISCOSITY, 1, o - 1), P::APPARENT_VISCOSITY, rate));
      }
    }
  }
  EXPECT_NEAR(4369, valueAt(run().at(11763, P::APPARENT_VISCOSITY, 1, 0), P::APPARENT_VISCOSITY, 10), 5);
}

// Each tensile curve starts at the origin, rises and carries its strain
// rate; a curve tested to yield ends at the yield strength the grade's
// curve gives at its temperature, which carries no strain rate.
TEST(NylonsP32_RenyRilsamid, TensileCurvesMeetTheYieldStrength) {
  EXPECT_EQ(3, expectTensileCurves(run(), 11763));
  EXPECT_EQ(4, expectTensileCurves(run(), 11764));
  const struct {
    long uid;
    int orientation;
  } toYield[] = {{11763, 0}, {11763, 1}, {11763, 2}, {11764, 0}, {11764, 1}};
  for (const auto& t : toYield) {
    const BlockOfData& ss = run().at(t.uid, P::ENG_STRESS_ENG_STRAIN, 0, t.orientation);
    const BlockOfData& ys = run().at(t.uid, P::YIELD_STRENGTH, 0);
    const double end = valueAt(ss, P::ENG_STRESS_ENG_STRAIN, ss.getTemperature(ss.getNumOfEqu()));
    const double yield = valueAt(ys, P::YIELD_STRENGTH, ss.getRefTemperatureK());
    EXPECT_NEAR(yield, end, 0.005 * yield) << t.uid << " " << t.orientation;
    EXPECT_EQ(0.008, ss.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1e10, ys.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  EXPECT_EQ(243, run().at(11763, P::YIELD_STRENGTH, 0).getTemperature(0));
  EXPECT_EQ(333.16, run().at(11763, P::YIELD_STRENGTH, 0).getTemperature(1));
  EXPECT_EQ(296, run().at(11764, P::YIELD_STRENGTH, 0).getTemperature(1));
  // The sheet's 23 C curve of AECV Black T8L: its segments meet at 0.0285.
  expectJoins(run(), 11764, {{P::ENG_STRESS_ENG_STRAIN, 0, 1, 0, 0.0285, 36.77, 0.01}});
}

}  // namespace
