// The glass-fibre Kalix compounds (zDefineNylonsPolyamidesP15): a separator
// and three grades, their sets all from the Solvay sheets, the expansion of
// the 50 % grade and the dielectric curves over ln f.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/NylonsP12_Support.h"

namespace {

using namespace NylonsP12Test;
using P = DefinePropNames;

// Checks a separator and three records from one Nylons run, built on first use and shared by the
// tests. After the counts, identities and citations, the tests follow relations between sets: the
// length change from the mean coefficient, the density from the length change, and the notes of
// one coefficient from the other. at() takes x on the property's own axis, which for the
// dielectric curves is the frequency itself and not its logarithm.
const Nylons& run() {
  static const Nylons n(15, 15, 75, 4);
  return n;
}

double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP15_Kalix, ASeparatorAndThreeGrades) {
  // The separator counts as a position but has no sets, so it takes a row with ID -1 while the
  // total of 33 comes from the three grades alone. It also has no row in the identity table.
  expectRecordCounts(run(), {{-1, 0, 0}, {12814, 2, 6}, {12815, 10, 5}, {12816, 2, 8}}, 33);
  const Identity rows[] = {
      {12814, "Kalix 2940", "PI (polyimide)", "40% glass fiber reinforced polyimide", {}, 328.15, 0, 40, 61, ""},
      {12815, "Kalix 7650", "PI (polyimide) PPA-GF50", "50% glass fiber reinforced polyimide", {}, 0, 0, 50, 71, ""},
      {12816, "Kalix 9950", "PI (polyimide)", "50% glass fiber reinforced polyimide", {}, 0, 533.15, 50, 61,
       "UL 94: HB (0.6)"},
  };
  const std::string solvay = str(run().at(12814, P::DENSITY, 0).getReference());
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
    expectVersions(run(), id.uid, "948");
    DataTest::forEachDataSet(run().byId(id.uid), [&](int p, int q, int, const BlockOfData& d) {
      EXPECT_EQ(solvay, str(d.getReference())) << p;
      EXPECT_EQ(0, q) << p;
    });
  }
}

// 12815: 1.8E-05 1/K in every direction from 273 to 363.16 K, dL/L from
// 293 K; the coefficient's note carries the derivation in the two
// directions but not in the average; the density through 1.62 g/cm3.
TEST(NylonsP15_Kalix, ExpansionAndDensity) {
  // Orientations 0 and 1 are the two directions and 2 is the average.
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run().at(12815, p, 0, o);
      EXPECT_EQ(273, d.getTemperature(0));
      EXPECT_EQ(363.16, d.getTemperature(1));
      // dL/L and the mean coefficient are measured from a starting length, so they need the 293 K;
      // the coefficient at a point does not and carries 0.
      EXPECT_EQ(p == P::CTE ? 0 : 293, d.getRefTemperatureK());
    }
    EXPECT_NEAR(0.0, at(12815, P::DL_L, 0, o, 293), 1e-12);
    // 1.8e-5 * (363.16 - 293) = 1.8e-5 * 70.16 = 0.00126288.
    EXPECT_NEAR(0.00126288, at(12815, P::DL_L, 0, o, 363.16), 1e-10);
    EXPECT_EQ(1.8e-5, at(12815, P::CTE, 0, o, 300));
    EXPECT_EQ(str(run().at(12815, P::MTE, 0, o).note) + (o < 2 ? ", calculated from the mean coefficient of thermal expansion" : ""),
              str(run().at(12815, P::CTE, 0, o).note));
  }
  EXPECT_NEAR(1.62, at(12815, P::DENSITY, 0, -1, 293), 1e-4);
  // The expansion is equal in all directions, so the volume grows with the cube of the length: at
  // 363.16 K the density is 1.62 / 1.00126288^3, about 1.614.
  for (double x : {273.0, 330.0, 363.16})
    EXPECT_NEAR(1.62 / std::pow(1 + 1.8e-5 * (x - 293), 3), at(12815, P::DENSITY, 0, -1, x), 1e-4) << x;
  EXPECT_EQ(nullptr, run().find(12814, P::DL_L, 0, 0));
}

TEST(NylonsP15_Kalix, DielectricCurves) {
  const struct {
    long uid;
    int property;
    double f, value, top;
  } rows[] = {{12814, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e3, 3.83, 1e6},
              {12814, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e6, 3.62, 1e6},
              {12814, P::DISSIPATION_FACTOR, 1e4, 0.012, 1e6},
              {12816, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 2e9, 4.15, 2.4e9},
              {12816, P::DISSIPATION_FACTOR, 1.5e9, 0.011, 2e9}};
  for (const auto& r : rows) {
    const BlockOfData& d = run().at(r.uid, r.property, 0, 0);
    // The polynomial is in ln f, while the breakpoints and the argument of valueAt remain plain
    // frequencies, such as 1e6.
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
    EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK());
    EXPECT_EQ(r.top, d.getTemperature(1));
    // The tolerance is absolute and shared by both properties: 3.83 may read 3.825 to 3.835.
    EXPECT_NEAR(r.value, valueAt(d, r.property, r.f), 5e-3) << r.uid << " " << r.f;
  }
}

// 12816 keeps dry and conditioned values as two orientations of one phase.
TEST(NylonsP15_Kalix, DryAndConditionedOrientations) {
  // Orientation 0 is the dry value and 1 the conditioned one. A property without a conditioned
  // value simply lacks orientation 1, which the two nullptr checks below hold.
  EXPECT_EQ(18.5, at(12816, P::ELASTIC_MODULUS, 0, 0, 293.15));
  EXPECT_EQ(14.8, at(12816, P::ELASTIC_MODULUS, 0, 1, 293.15));
  EXPECT_EQ("conditioned, at break", run().orientationLabel(12816, P::PERCENT_ELONGATION, 0, 1));
  EXPECT_EQ(nullptr, run().find(12816, P::YIELD_STRENGTH, 0, 1));
  EXPECT_EQ(nullptr, run().find(12816, P::FLEXURAL_MODULUS, 0, 1));
  EXPECT_EQ("", str(run().at(12816, P::DENSITY, 0).note));
}

}  // namespace
