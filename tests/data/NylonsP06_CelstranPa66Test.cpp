// The Celstran long-glass-fibre PA66 grades (zDefineNylonsPolyamidesP06): a
// separator and six grades, the sets each carries, the lines through the
// values at 23 C and 80 C, the elastic constants and the stress-strain
// curves with their strain rates.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace NylonsTest;
using P = DefinePropNames;

// Checks a block of seven appended records and their property sets against values written out in
// tables. run() builds one Nylons object on the first call and keeps it as a function-local
// static, so the tests share it through a const reference and need no order among themselves.
// Whole records are reached by position or unique id, single data sets by id, property, phase and
// orientation, and at() or valueAt() then evaluates a set at one x. Where segments meet, the raw
// equations are evaluated instead, so that both sides of a joint can be compared.
const Nylons& run() {
  static const Nylons n(6, 6, 150, 7);
  return n;
}

// Looks the set up first and then evaluates it at x. An orientation of -1 addresses a set stored
// at phase level, with no orientation below it.
double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP06_CelstranPa66, AppendsASeparatorAndSixGrades) {
  EXPECT_EQ(run().start() + 7, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  expectSeparator(run().record(0));
  // Counting starts at 1 because record 0 is the separator, so record 1 must be 13445 and record 6
  // must be 13450.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(13444 + i, run().record(i).getUniqueID()) << i;
}

TEST(NylonsP06_CelstranPa66, RecordsCarryTheirIdentity) {
  const Identity rows[] = {
      {13445, "Celstran PA66-GF20-02 P11/12", "20% long glass fiber heat resistant polyamide 66 nylon 66 PA66",
       "20% long glass fiber filled, heat resistant, PA66", {}, 0, 533.15, 20, 36, ""},
      {13446, "Celstran PA66-GF30-02 AD3002 Black", "30% long glass fiber heat resistant polyamide 66 nylon 66 PA66",
       "30% long glass fiber filled, heat resistant, black, PA66", {}, 0, 0, 30, 36, ""},
      {13447, "Celstran PA66-GF40-01", "40% long glass fiber polyamide 66 nylon 66 PA66",
       "40% long glass fiber filled, PA66", {}, 0, 0, 40, 36, ""},
      {13448, "Celstran PA66-GF40-02 AD3002 Black", "40% long glass fiber heat resistant polyamide 66 nylon 66 PA66",
       "40% long glass fiber filled, heat resistant, PA66", {}, 0, 0, 40, 36, ""},
      {13449, "Celstran PA66-GF40-02 Natural", "40% long glass fiber polyamide 6 nylon 6 PA66",
       "40% long glass fiber filled, natural, PA66", {}, 0, 534.15, 40, 36, ""},
      {13450, "Celstran PA66-GF40-02 P11/15", "40% long glass fiber heat stabilized polyamide 6 nylon 6 PA66",
       "40% long glass fiber filled, heat stabilized, PA66", {}, 0, 534.15, 40, 36, ""},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
  }
}

TEST(NylonsP06_CelstranPa66, SetCounts) {
  const std::vector<SetCountRow> rows = {{13445, 2, 9, 0}, {13446, 4, 6, 4}, {13447, 4, 1, 0},
              {13448, 9, 7, 7}, {13449, 2, 4, 0}, {13450, 11, 8, 5}};
  // The total is curves plus singles over the six grades: 11 + 10 + 5 + 16 + 6 + 19 = 67. The
  // fourth column is not part of that sum.
  EXPECT_EQ(67, expectSetCounts(run(), rows, [](long, int p, const BlockOfData& d) {
              EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p;
            }));
}

// A flexural value given at 23 C and 80 C: the line through the sheet's two
// values at 296 K and 353 K, from 293 K to 353.16 K.
TEST(NylonsP06_CelstranPa66, LinesThroughTwoTemperatures) {
  // For 13445 the modulus drops from 7.1 to 4.4 over 57 K, about -0.0474 per K, which puts the
  // line near 7.24 at its 293 K end. The upper end of 353.16 K keeps 80 C, 353.15 K, inside the
  // range.
  const struct {
    long uid;
    int property, orientation;
    double at296, at353;
  } rows[] = {{13445, P::FLEXURAL_MODULUS, 0, 7.1, 4.4}, {13447, P::FLEXURAL_STRENGTH, 0, 300, 215},
              {13449, P::FLEXURAL_STRENGTH, -1, 365, 210}, {13450, P::FLEXURAL_MODULUS, 1, 10, 7}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.property);
    const BlockOfData& d = run().at(r.uid, r.property, 0, r.orientation);
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(293, d.getTemperature(0));
    EXPECT_EQ(353.16, d.getTemperature(1));
    EXPECT_NEAR(r.at296, valueAt(d, r.property, 296), 1e-5 * r.at296);
    EXPECT_NEAR(r.at353, valueAt(d, r.property, 353), 1e-5 * r.at353);
    EXPECT_NE(std::string::npos, str(d.note).find("data given at $$23C$$ and $$80C$$ and was interpolated"));
  }
}

TEST(NylonsP06_CelstranPa66, ElasticConstantsFollowEAndV) {
  for (long uid : {13448L, 13450L}) {
    // In isotropic elasticity this ratio gives G = E / 2.836 and K = E / 0.492. The divisor of K,
    // 3 (1 - 2v), is so small here that a change of 0.001 in v moves K by about 1.2 %, hence the
    // exact comparison.
    EXPECT_EQ(0.418, at(uid, P::POISSONS_RATIO, 0, -1, 293.15));
    expectModuliFollowEAndV(run(), uid, uid == 13448 ? -1 : 0, -1);
  }
  EXPECT_EQ("", str(run().at(13448, P::POISSONS_RATIO, 0).note));
  EXPECT_EQ("dry", str(run().at(13450, P::POISSONS_RATIO, 0).note));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(13448, P::BULK_MODULUS, 0));
  EXPECT_EQ("dry", run().phaseLabel(13450, P::BULK_MODULUS, 0));
}

// The strength curves over temperature join at their inner breakpoints and
// fall with temperature.
TEST(NylonsP06_CelstranPa66, TensileStrengthOverTemperature) {
  const struct {
    long uid;
    double top;
  } rows[] = {{13448, 443.16}, {13450, 423.16}};
  for (const auto& r : rows) {
    const BlockOfData& d = run().at(r.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
    EXPECT_EQ(233, d.getTemperature(0));
    EXPECT_EQ(r.top, d.getTemperature(3));
    // Breakpoint k ends equation k - 1 and starts equation k, so k = 1 and 2 are the joints below
    // the top at index 3. Evaluating the curve as a whole would give one value there and hide a
    // jump.
    for (int k = 1; k < 3; ++k) {
      const double x = d.getTemperature(k), left = DataTest::polynomialValue(d.getEquation(k - 1), x);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x), 1e-3 * left) << r.uid << " " << k;
    }
    EXPECT_GT(valueAt(d, P::ULTIMATE_TENSILE_STRENGTH, 296), valueAt(d, P::ULTIMATE_TENSILE_STRENGTH, r.top));
  }
  EXPECT_EQ("dry, ISO 527", run().phaseLabel(13448, P::ULTIMATE_TENSILE_STRENGTH, 0));
}

// Every curve starts at zero stress; its test temperature is converted at
// load; 13446 was pulled at 50 mm/min, the others at 5.
TEST(NylonsP06_CelstranPa66, StressStrainCurves) {
  const struct {
    long uid;
    int phase;
    std::vector<int> celsius;
    double rate;
  } rows[] = {{13446, 0, {-40, 23, 80, 120}, 0.01},
              {13448, 0, {-40, 23, 85, 110, 125, 150, 170}, 0.001},
              {13450, 0, {-40, 23, 80, 150}, 0.001},
              {13450, 1, {23}, 0.001}};
  for (const auto& r : rows) {
    for (size_t o = 0; o < r.celsius.size(); ++o) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << r.phase << " " << o);
      // The orientation index is the position in the celsius list, so for 13448 index 2 must be
      // the 85 C curve and carry 358.15 K. Reordering the curves breaks this pairing.
      const BlockOfData& d = run().at(r.uid, P::ENG_STRESS_ENG_STRAIN, r.phase, (int)o);
      EXPECT_DOUBLE_EQ(r.celsius[o] + 273.15, d.getRefTemperatureK());
      EXPECT_EQ(r.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
      EXPECT_EQ(0u, run().orientationLabel(r.uid, P::ENG_STRESS_ENG_STRAIN, r.phase, (int)o)
                        .find("tested at $$" + std::to_string(r.celsius[o]) + "C$$, "));
    }
    // The index one past the list must be empty, so an added curve fails here until its
    // temperature is listed.
    EXPECT_EQ(nullptr, run().find(r.uid, P::ENG_STRESS_ENG_STRAIN, r.phase, (int)r.celsius.size()));
  }
  // -40 C and 23 C of 13448 share one text and part at their end strains.
  const BlockOfData& cold = run().at(13448, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  const BlockOfData& room = run().at(13448, P::ENG_STRESS_ENG_STRAIN, 0, 1);
  EXPECT_EQ(str(cold.getEquation(0)), str(room.getEquation(0)));
  // For stress-strain sets getTemperature() returns a strain, the x of the breakpoint. With n
  // equations there are n + 1 breakpoints, so index n is the end of the curve.
  EXPECT_EQ(0.0173, cold.getTemperature(cold.getNumOfEqu()));
  EXPECT_EQ(0.0157, room.getTemperature(room.getNumOfEqu()));
  EXPECT_EQ("conditioned, 5 mm/min", run().phaseLabel(13450, P::ENG_STRESS_ENG_STRAIN, 1));
}

}  // namespace
