// Thulium aluminium garnet, erbium-doped yttria, the yttria-lanthana ceramic
// and the cubic and tetragonal yttrium aluminium garnets
// (zDefineComplexOxidesP16): the record table with its two separators, the
// erbium contents and doped crystals as orientations with their samples,
// YAG's heat pair by its molar mass, the melt both garnets share, the
// creep curves with their points, the stated moduli and the histories.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long TMAG = 635, ER_YTTRIA = 12296, YTTRALOX = 636, YAG = 639, TETRAGONAL = 640;
const Oxides& run() { return classRun(16, 900, 7); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

// Element indices (atomic number - 1).
constexpr int O = 7, AL = 12, V = 22, Y = 38, LA = 56, ER = 67, TM = 68, YB = 69;

TEST(ComplexOxidesP16_GarnetsYttria, RecordsInOrder) {
  const int separators[] = {0, 2};
  const char* yttralox = "91 CC(Y2O3)CC - 9 CC(La2O3)CC (mol %)";
  const MaterialRow materials[] = {
      {1, TMAG, "CC(Tm3Al5O12)CC", "Tm Al O", formula({{TM, 3}, {AL, 5}, {O, 12}}), 5, 0},
      {3, ER_YTTRIA, "CC(Y2O3)CC + Er", "Y O Er", "", 5, 0},
      {4, YTTRALOX, yttralox, "Y La O " + str(CompoStr::COMPLEX_OXIDES_FAMILY),
       compoundsAndAtoms(yttralox, {{Y, 182}, {O, 300}, {LA, 18}}), 8, 3},
      {5, YAG, "CC(Y3Al5O12)CC (YAG)", "Y Al O", formula({{Y, 3}, {AL, 5}, {O, 12}}), 32, 0},
      {6, TETRAGONAL, "CC(Y3Al5O12)CC (tetragonal)", "Y Al O", formula({{Y, 3}, {AL, 5}, {O, 12}}), 14, 0},
  };
  expectRecords(run(), separators, materials);
  EXPECT_EQ("laser", str(run().byId(ER_YTTRIA).getOtherNames()));
  EXPECT_EQ(0.0, run().byId(ER_YTTRIA).getMolecularWeight());
}

// The erbium contents are orientations of the conductivity, each with its
// own sample; the more erbium, the lower the conductivity at both ends.
TEST(ComplexOxidesP16_GarnetsYttria, ErbiumContents) {
  const struct {
    const char* label;
    double er;
  } contents[] = {
      {"0.25 at % Er", 0.0025}, {"1 at % Er", 0.01}, {"3 at % Er", 0.03}, {"5 at % Er", 0.05}, {"10 at % Er", 0.1}};
  EXPECT_EQ(nullptr, run().find(ER_YTTRIA, P::THERMAL_CONDUCTIVITY, 0));
  double cold = 1e9, warm = 1e9;
  for (int o = 0; o < 5; ++o) {
    const double er = contents[o].er;
    EXPECT_EQ(contents[o].label, run().orientationLabel(ER_YTTRIA, P::THERMAL_CONDUCTIVITY, 0, o));
    EXPECT_EQ(atomic({{Y, 0.4 * (1 - er)}, {O, 0.6 * (1 - er)}, {ER, er}}),
              str(run().at(ER_YTTRIA, P::THERMAL_CONDUCTIVITY, 0, o).composition.getComposition()))
        << o;
    EXPECT_LT(value(ER_YTTRIA, P::THERMAL_CONDUCTIVITY, 0, o, 21), cold) << o;
    EXPECT_LT(value(ER_YTTRIA, P::THERMAL_CONDUCTIVITY, 0, o, 300), warm) << o;
    cold = value(ER_YTTRIA, P::THERMAL_CONDUCTIVITY, 0, o, 21);
    warm = value(ER_YTTRIA, P::THERMAL_CONDUCTIVITY, 0, o, 300);
  }
}

// The ceramic's stated shear and bulk moduli are its modulus curve at 293 K
// with the stated Poisson ratio; its mean expansion starts at 293 K, the
// other expansion sets at 100 K.
TEST(ComplexOxidesP16_GarnetsYttria, YttriaLanthanaModuli) {
  const double e = value(YTTRALOX, P::ELASTIC_MODULUS, 0, -1, 293);
  const double v = value(YTTRALOX, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_DOUBLE_EQ(0.3, v);
  EXPECT_NEAR(1.0, e / (2 * (1 + v)) / value(YTTRALOX, P::SHEAR_MODULUS, 0, -1, 293.15), 2e-5);
  EXPECT_NEAR(1.0, e / (3 * (1 - 2 * v)) / value(YTTRALOX, P::BULK_MODULUS, 0, -1, 293.15), 2e-5);
  EXPECT_EQ("", str(run().at(YTTRALOX, P::POISSONS_RATIO, 0).note));
  EXPECT_DOUBLE_EQ(293, run().at(YTTRALOX, P::MTE, 0).getTemperature(0));
  for (int p : {P::DL_L, P::CTE, P::DENSITY}) EXPECT_DOUBLE_EQ(100, run().at(YTTRALOX, p, 0).getTemperature(0)) << p;
}

// YAG's specific heat is its heat capacity over 593.6 g/mol; the doped
// crystals' diffusivities sit under the phases "Yb doped" and "V doped",
// each doped one with its sample, and fall as the dopant rises.
TEST(ComplexOxidesP16_GarnetsYttria, YagHeatPairAndDopedCrystals) {
  for (double x = 100; x <= 700; x += 25)
    EXPECT_NEAR(593.6, value(YAG, P::HEAT_CAPACITY, 0, -1, x) / value(YAG, P::SPECIFIC_HEAT, 0, -1, x), 1e-6 * 593.6)
        << x;
  EXPECT_EQ("Yb doped", run().phaseLabel(YAG, P::THERMAL_DIFFUSIVITY, 1));
  EXPECT_EQ("V doped", run().phaseLabel(YAG, P::THERMAL_DIFFUSIVITY, 2));
  EXPECT_EQ("", str(run().at(YAG, P::THERMAL_DIFFUSIVITY, 1, 0).composition.getComposition()));
  const struct {
    int phase, orientation;
    double y, al, o, dopant;
    int element;
  } doped[] = {{1, 1, 291, 485, 1164, 3, YB},
               {1, 2, 225, 375, 900, 25, YB},
               {2, 0, 297.6, 496, 1190.4, 0.8, V},
               {2, 1, 293.7, 489.5, 1174.8, 2.1, V}};
  for (const auto& d : doped) {
    const BlockOfData& a = run().at(YAG, P::THERMAL_DIFFUSIVITY, d.phase, d.orientation);
    EXPECT_EQ(atomic({{Y, d.y}, {AL, d.al}, {O, d.o}, {d.element, d.dopant}}), str(a.composition.getComposition()));
    const int lighter = d.orientation == 0 ? -1 : d.orientation - 1;
    const double less = lighter < 0 ? value(YAG, P::THERMAL_DIFFUSIVITY, 1, 0, 293)
                                    : value(YAG, P::THERMAL_DIFFUSIVITY, d.phase, lighter, 293);
    EXPECT_LT(value(YAG, P::THERMAL_DIFFUSIVITY, d.phase, d.orientation, 293), less) << d.phase << " " << d.orientation;
  }
}

// Both garnets hold the same four melt sets: the quoted dL/L, zero at its
// reference temperature 2240 K inside its range, and the CTE, MTE and
// density of it.
TEST(ComplexOxidesP16_GarnetsYttria, SharedMelt) {
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) {
    const BlockOfData& a = run().at(YAG, p, 1);
    const BlockOfData& b = run().at(TETRAGONAL, p, 1);
    FeAlloysTest::expectSameCurve(a, b);
    EXPECT_EQ(str(a.note), str(b.note)) << p;
    EXPECT_DOUBLE_EQ(1470, a.getTemperature(0)) << p;
    EXPECT_DOUBLE_EQ(2420, a.getTemperature(1)) << p;
  }
  EXPECT_DOUBLE_EQ(2240, run().at(YAG, P::DL_L, 1).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(2240, run().at(YAG, P::MTE, 1).getRefTemperatureK());
  EXPECT_NEAR(0, value(YAG, P::DL_L, 1, -1, 2240), 1e-9);
  for (double x = 1500; x <= 2400; x += 100) {
    const double h = 0.5;
    EXPECT_NEAR((value(YAG, P::DL_L, 1, -1, x + h) - value(YAG, P::DL_L, 1, -1, x - h)) / (2 * h),
                value(YAG, P::CTE, 1, -1, x), 1e-10)
        << x;
  }
}

// The creep curves: phase by direction, orientation by test temperature
// (converted from Celsius), [111] never tested at 1800 C; every line runs
// through its measured points, two-zone curves meet at their inner bound;
// the Czochralski crystals carry no tested sample.
TEST(ComplexOxidesP16_GarnetsYttria, CreepCurves) {
  const char* directions[] = {"single crystal, [111] direction", "single crystal, [110] direction",
                              "single crystal, [100] direction"};
  const double celsius[] = {1650, 1750, 1800, 1850};
  int sets = 0;
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(directions[q], run().phaseLabel(YAG, P::CREEP_RATE, q));
    for (int o = 0; o < 4; ++o) {
      const BlockOfData* d = run().find(YAG, P::CREEP_RATE, q, o);
      if (q == 0 && o == 2) {
        EXPECT_EQ(nullptr, d);
        continue;
      }
      ASSERT_NE(nullptr, d) << q << " " << o;
      ++sets;
      EXPECT_DOUBLE_EQ(celsius[o] + 273.15, d->getRefTemperatureK());
      EXPECT_EQ(3, d->getEquationType());
      EXPECT_EQ("", str(d->composition.getComposition())) << q << " " << o;
      EXPECT_EQ("994", str(d->getAddEditHistoryVersionStr()));
      if (d->getNumOfEqu() == 2) {
        const double bound = d->getTemperature(1);
        EXPECT_NEAR(1.0, value(YAG, P::CREEP_RATE, q, o, bound * (1 - 1e-12)) / value(YAG, P::CREEP_RATE, q, o, bound),
                    1e-9)
            << q << " " << o;
      }
      EXPECT_LE(2, expectCreepThroughItsPoints(run(), YAG, q, o, 0.15)) << q << " " << o;
    }
  }
  EXPECT_EQ(11, sets);
}

// The tetragonal garnet's polycrystal expands as (2a + c) / 3; each density
// follows its expansion (the tetragonal one as a line, YAG's as one quartic
// over the two segments of its dL/L).
TEST(ComplexOxidesP16_GarnetsYttria, TetragonalAxes) {
  for (double x = 293; x <= 1673; x += 100)
    EXPECT_NEAR((2 * value(TETRAGONAL, P::DL_L, 0, 1, x) + value(TETRAGONAL, P::DL_L, 0, 2, x)) / 3,
                value(TETRAGONAL, P::DL_L, 0, 0, x), 1e-9)
        << x;
  EXPECT_EQ("c-axis", run().orientationLabel(TETRAGONAL, P::DL_L, 0, 2));
  expectDensityFollowsExpansion(run().at(TETRAGONAL, P::DENSITY, 0), run().at(TETRAGONAL, P::DL_L, 0, 0), 1e-3);
  expectDensityFollowsExpansion(run().at(YAG, P::DENSITY, 0), run().at(YAG, P::DL_L, 0), 1e-3);
  expectDensityFollowsExpansion(run().at(TMAG, P::DENSITY, 0), run().at(TMAG, P::DL_L, 0), 3e-4);
  expectDensityFollowsExpansion(run().at(YTTRALOX, P::DENSITY, 0), run().at(YTTRALOX, P::DL_L, 0), 3e-4);
}

// YAG's solid heat pair and diffusivity carry "948 974", its doped crystals
// "982", its creep curves "994"; every other set the default.
TEST(ComplexOxidesP16_GarnetsYttria, VersionHistories) {
  const std::string byDefault = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  expectHistories(run(), 7, [&](long uid, int p, int q, int o) {
    if (uid != YAG) return byDefault;
    if (p == P::CREEP_RATE) return std::string("994");
    if (p == P::THERMAL_DIFFUSIVITY) return q == 0 ? byDefault + " 974" : std::string("982");
    if ((p == P::HEAT_CAPACITY || p == P::SPECIFIC_HEAT) && o < 0) return byDefault + " 974";
    return byDefault;
  });
}

}  // namespace
