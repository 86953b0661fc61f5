// The two Celstran 60 % long-glass-fibre grades (zDefineNylonsPolyamidesP08):
// the records and their sets, GF60-02's curves over temperature and strain
// and GF60-0101's flexural lines through 23 C and 80 C.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsTestSupport.h"

namespace {

using namespace NylonsTest;
using P = DefinePropNames;

// Checks two appended grade records, their set counts and selected curves. run() creates the
// shared Nylons object on first use and returns it as const, so the tests are independent of each
// other. The first test establishes the position and identity of the records, and the others go by
// unique id: 13459 for strength, elongation and stress-strain data, 13460 for the flexural lines.
const Nylons& run() {
  static const Nylons n(8, 8, 170, 2);
  return n;
}

// Returns one value of one set. The phase-level density is reached with orientation -1, the
// tensile and elongation data with 0 or 1.
double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP08_CelstranGf60, AppendsTwoGrades) {
  EXPECT_EQ(run().start() + 2, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  const Identity rows[] = {
      {13459, "Celstran PA66-GF60-02 AD3002 Black", "60% long glass fiber heat resistant polyamide 66 nylon 66 PA66",
       "60% long glass fiber filled, heat resistant, PA66", {}, 0, 533.15, 60, 36, ""},
      {13460, "Celstran PA66-GF60-0101 P10",
       "60% long glass fiber heat resistant polyamide 66 nylon 66 PA66 PA6 PA66/6 coploymer",
       "60% long glass fiber filled, heat resistant, PA66/6 coploymer", {}, 0, 513.15, 60, 32, ""},
  };
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(rows[i].fullName);
    // Records are taken by position here, so their order is checked along with their content,
    // whereas the density lookup goes by id.
    expectIdentity(run().record(i), rows[i]);
    EXPECT_EQ(1.69, at(rows[i].uid, P::DENSITY, 0, -1, 293.15));
  }
  const auto a = countSets(run().byId(13459)), b = countSets(run().byId(13460));
  EXPECT_EQ(6, a.curves);
  EXPECT_EQ(9, a.singles);
  EXPECT_EQ(4, b.curves);
  EXPECT_EQ(7, b.singles);
}

TEST(NylonsP08_CelstranGf60, Gf60AD3002CurvesOverTemperature) {
  const BlockOfData& uts = run().at(13459, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
  EXPECT_EQ(373, uts.getTemperature(1));
  // The two equations meet at 373 K and must agree there to within the rounding of 148.91. The
  // upper end used below, 423.16 K, lies just above 150 C.
  EXPECT_NEAR(148.91, DataTest::polynomialValue(uts.getEquation(0), 373), 0.01);
  EXPECT_NEAR(148.91, DataTest::polynomialValue(uts.getEquation(1), 373), 0.01);
  EXPECT_NEAR(316.86, valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 233), 0.01);
  EXPECT_NEAR(125.68, valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 423.16), 0.01);
  // In percent, these elongations match the end strains of the stress-strain curves: 1.70, 1.61
  // and 1.50 against 0.017, 0.0161 and 0.015.
  EXPECT_NEAR(1.70, at(13459, P::PERCENT_ELONGATION, 0, 0, 233), 0.005);
  EXPECT_NEAR(1.61, at(13459, P::PERCENT_ELONGATION, 0, 0, 296.15), 0.005);
  EXPECT_NEAR(1.50, at(13459, P::PERCENT_ELONGATION, 0, 0, 423.16), 0.005);
  EXPECT_EQ(203, at(13459, P::ULTIMATE_TENSILE_STRENGTH, 0, 1, 293.15));
}

// Four curves, one per test temperature converted at load, each one segment
// from zero stress to the fracture strain.
TEST(NylonsP08_CelstranGf60, Gf60AD3002StressStrainCurves) {
  const struct {
    int celsius;
    double end, stress;
  } rows[] = {{-40, 0.017, 318.59}, {23, 0.0161, 248.69}, {100, 0.0152, 148.41}, {150, 0.015, 125.37}};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(13459, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_DOUBLE_EQ(rows[o].celsius + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1, d.getNumOfEqu());
    // With a single equation, breakpoint 1 is the end of the curve, and for this property the
    // breakpoints are strains. The stress reached there is close to the strength curve, for
    // example 148.41 at 100 C against 148.91 at 373 K.
    EXPECT_EQ(rows[o].end, d.getTemperature(1));
    EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
    EXPECT_NEAR(rows[o].stress, valueAt(d, P::ENG_STRESS_ENG_STRAIN, rows[o].end), 0.01);
    EXPECT_EQ("tested at $$" + std::to_string(rows[o].celsius) + "C$$, tested to fracture",
              run().orientationLabel(13459, P::ENG_STRESS_ENG_STRAIN, 0, o));
  }
  // Index 4 must be empty, which limits the phase to the four listed temperatures.
  EXPECT_EQ(nullptr, run().find(13459, P::ENG_STRESS_ENG_STRAIN, 0, 4));
  EXPECT_EQ("5 mm/min", run().phaseLabel(13459, P::ENG_STRESS_ENG_STRAIN, 0));
}

TEST(NylonsP08_CelstranGf60, Gf60FlexuralLines) {
  // The first strength line loses 160 over 57 K, about 2.81 per K, so it begins near 458.4 at 293
  // K. Orientation 1 holds the second, lower line of each property.
  const struct {
    int property, orientation;
    double at296, at353;
  } rows[] = {{P::FLEXURAL_MODULUS, 0, 18.0, 13.0},
              {P::FLEXURAL_MODULUS, 1, 13.0, 11.5},
              {P::FLEXURAL_STRENGTH, 0, 450, 290},
              {P::FLEXURAL_STRENGTH, 1, 320, 230}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.property << " " << r.orientation);
    const BlockOfData& d = run().at(13460, r.property, 0, r.orientation);
    EXPECT_EQ(293, d.getTemperature(0));
    EXPECT_EQ(353.16, d.getTemperature(1));
    EXPECT_NEAR(r.at296, valueAt(d, r.property, 296), 1e-4);
    EXPECT_NEAR(r.at353, valueAt(d, r.property, 353), 1e-4);
  }
  EXPECT_EQ("conditioned", run().orientationLabel(13460, P::FLEXURAL_STRENGTH, 0, 1));
}

}  // namespace
