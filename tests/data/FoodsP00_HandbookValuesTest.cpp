// The food classes against well-established values of vegetable oils,
// essential oils and juices: densities at room temperature and hot,
// viscosities, specific heats, conductivities and surface tensions, the
// sources' own deviations, and every supplied curve sampled for sign and
// trend, class by class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FoodsP00_Support.h"
#include "data/HandbookCheckSupport.h"
#include "model/BlockOfData.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr long CANOLA = 3411;

// The canola, coconut, corn and crambe oils (zDefineFoodsP00).

const Case P00_CASES[] = {
    // Rapeseed (canola) oil: 0.915 g/cm3 at 20 C, 0.861 at 100 C (a volume
    // expansion of 7.2e-4 per K); 33 mN/m in air at 20 C, 25 mN/m at 150 C;
    // 35 mm2/s at 40 C, 0.031 Pa-s; 2.0 J/(g K) at 60 C.
    {3411, "Canola oil", RHO, 1, 0, 293.15, 0.915, 0.01},
    {3411, "Canola oil", RHO, 1, 1, 293.15, 0.915, 0.01},
    {3411, "Canola oil", RHO, 1, 1, 373.15, 0.861, 0.015},
    {3411, "Canola oil", RHO, 1, 2, 373.15, 0.861, 0.015},
    {3411, "Canola oil", ST, 1, 0, 293.15, 0.033, 0.05},
    {3411, "Canola oil", ST, 1, 0, 423.15, 0.025, 0.08},
    {3411, "Canola oil", VIS, 1, 0, 313.15, 0.031, 0.1},
    {3411, "Canola oil", CP, 1, -1, 333.15, 2.0 / 4.184, 0.06},
    // Coconut oil, liquid: 0.909 g/cm3 at 40 C, 27 mm2/s at 40 C (0.025 Pa-s).
    {16182, "Coconut oil", RHO, 1, -1, 313.15, 0.909, 0.01},
    {16182, "Coconut oil", VIS, 1, -1, 313.15, 0.025, 0.1},
    // Corn oil: 0.919 g/cm3 at 20 C, 0.866 at 100 C; 33 mN/m at 20 C; 33
    // mm2/s at 40 C (0.030 Pa-s); 2.05 J/(g K) at 40 C.
    {3410, "Corn oil", RHO, 1, 0, 293.15, 0.919, 0.01},
    {3410, "Corn oil", RHO, 1, 1, 373.15, 0.866, 0.015},
    {3410, "Corn oil", RHO, 1, 2, 373.15, 0.866, 0.015},
    {3410, "Corn oil", ST, 1, -1, 293.15, 0.033, 0.05},
    {3410, "Corn oil", VIS, 1, -1, 313.15, 0.030, 0.1},
    {3410, "Corn oil", CP, 1, -1, 313.15, 2.05 / 4.184, 0.06},
    // Crambe oil: 0.906 g/cm3 at 20 C.
    {16183, "Crambe oil", RHO, 1, -1, 293.15, 0.906, 0.01},
};

// The 1992 canola viscosity is a third above the 2012 one and the usual
// 0.031 Pa-s at 40 C; the DSC specific heats, extrapolated from 40 C down
// to 20 C, fall to 1.54 (canola) and 1.69 J/(g K) (corn) at 20 C, below the
// usual 1.9.
const Case P00_OWN[] = {
    {3411, "Canola oil", VIS, 1, 1, 313.15, 0.031, 0.1, Q},
    {3411, "Canola oil", CP, 1, -1, 293.15, 1.9 / 4.184, 0.06, Q},
    {3410, "Corn oil", CP, 1, -1, 293.15, 1.9 / 4.184, 0.06, Q},
};

// The grapefruit to milkweed oils (zDefineFoodsP01).

const Case P01_CASES[] = {
    // Grapeseed oil: 0.920 g/cm3 at 20 C, 33.5 mN/m in air; 31 mm2/s at 40
    // C (0.028 Pa-s); 0.165 W/(m K) and 2.0 J/(g K) near room temperature.
    {3417, "Grapeseed oil", RHO, 1, -1, 293.15, 0.920, 0.01},
    {3417, "Grapeseed oil", ST, 1, -1, 293.15, 0.0335, 0.05},
    {3417, "Grapeseed oil", ST, 1, -1, 373.15, 0.0285, 0.08},
    {3417, "Grapeseed oil", VIS, 1, -1, 313.15, 0.028, 0.1},
    {3417, "Grapeseed oil", K, 0, -1, 293.15, 0.00165, 0.05},
    {3417, "Grapeseed oil", CP, 0, -1, 293.15, 2.0 / 4.184, 0.05},
    // Jojoba oil (a liquid wax): 0.864 g/cm3 at 20 C.
    {17492, "Jojoba oil", RHO, 1, -1, 293.15, 0.864, 0.01},
    // Cold-pressed citrus peel oils: grapefruit 0.852, lime 0.870
    // (expressed) and 0.860 (distilled), mandarin 0.853 g/cm3 near 20 C;
    // their diffusivities near 7.5e-04 cm2/s (0.13 W/(m K), 2.0 J/(g K)).
    {17504, "Grapefruit oil", RHO, 1, 0, 293.15, 0.852, 0.015},
    {17501, "Lime oil", RHO, 1, 0, 293.15, 0.870, 0.015},
    {17501, "Lime oil", RHO, 1, 1, 293.15, 0.860, 0.015},
    {17503, "Mandarin oil", RHO, 1, 0, 293.15, 0.853, 0.015},
    {17504, "Grapefruit oil", DIF, 1, 0, 293.15, 7.5e-4, 0.1},
    {17501, "Lime oil", DIF, 1, 0, 293.15, 7.5e-4, 0.1},
    {17503, "Mandarin oil", DIF, 1, 0, 293.15, 7.5e-4, 0.1},
};

// Jojoba oil's hot-ball conductivity, 0.134 W/(m K), is a sixth below the
// 0.16 W/(m K) of the usual vegetable oils; the distilled lime oil's
// diffusivity is 13 % below the centrifuged samples'.
const Case P01_OWN[] = {
    {17492, "Jojoba oil", K, 1, -1, 293.15, 0.0016, 0.1, Q},
    {17501, "Lime oil", DIF, 1, 1, 293.15, 7.5e-4, 0.1, S},
};

// The olive, orange and palm oils (zDefineFoodsP02).

const Case P02_CASES[] = {
    // Olive oil: 0.910 g/cm3 at 20 C and 0.862 at 100 C; 0.084 Pa-s at 20 C
    // and 0.0090 at 100 C; 0.17 W/(m K) at 20 C; 32 mN/m in air at 20 C
    // and 23 mN/m at 160 C.
    {2143, "Olive oil", RHO, 1, -1, 293.15, 0.910, 0.01},
    {2143, "Olive oil", RHO, 1, -1, 373.15, 0.862, 0.015},
    {2143, "Olive oil", VIS, 1, -1, 293.15, 0.084, 0.08},
    {2143, "Olive oil", VIS, 1, -1, 373.15, 0.0090, 0.12},
    {2143, "Olive oil", K, 1, -1, 293.15, 0.0017, 0.08},
    {2143, "Olive oil", ST, 1, 0, 293.15, 0.032, 0.05},
    {2143, "Olive oil", ST, 1, 1, 293.15, 0.032, 0.05},
    {2143, "Olive oil", ST, 1, 2, 433.15, 0.023, 0.08},
    // Sweet-orange peel oil: 0.845 g/cm3 at 20 C.
    {17502, "Orange oil", RHO, 1, 0, 293.15, 0.845, 0.01},
    {17502, "Orange oil", DIF, 1, 0, 293.15, 7.5e-4, 0.1},
    // Palm oil, liquid: 0.898 g/cm3 at 40 C, 0.859 at 100 C; 40 mm2/s at 40
    // C (0.036 Pa-s); 31 mN/m in air at 40 C.
    {3416, "Palm oil", RHO, 1, -1, 313.15, 0.898, 0.01},
    {3416, "Palm oil", RHO, 1, -1, 373.15, 0.859, 0.015},
    {3416, "Palm oil", VIS, 1, -1, 313.15, 0.036, 0.15},
    {3416, "Palm oil", ST, 1, -1, 313.15, 0.031, 0.05},
};

// Olive oil's DSC specific heat is 0.61 cal/(g K) (2.56 J/(g K)) at 20 C,
// against the usual 1.97 J/(g K), and the diffusivity calculated with it
// 6.9e-04 cm2/s, a tenth below the usual 7.7e-04.
const Case P02_OWN[] = {
    {2143, "Olive oil", CP, 1, -1, 293.15, 1.97 / 4.184, 0.1, Q},
    {2143, "Olive oil", DIF, 1, -1, 293.15, 7.7e-4, 0.08, Q},
};

// The peanut, rice bran, sesame and soybean oils (zDefineFoodsP03).

const Case P03_CASES[] = {
    // Peanut oil: 0.912 g/cm3 at 20 C, 0.862 at 100 C; 0.082 Pa-s at 20 C;
    // 34 mN/m in air at 20 C.
    {3412, "Peanut oil", RHO, 1, -1, 293.15, 0.912, 0.01},
    {3412, "Peanut oil", RHO, 1, -1, 373.15, 0.862, 0.015},
    {3412, "Peanut oil", VIS, 1, -1, 293.15, 0.082, 0.1},
    {3412, "Peanut oil", ST, 1, 2, 293.15, 0.034, 0.05},
    // Rice bran oil: 2.0 J/(g K) at 60 C.
    {16973, "Rice bran oil", CP, 1, -1, 333.15, 2.0 / 4.184, 0.05},
    // Sesame oil: 0.919 g/cm3 at 20 C, 0.17 W/(m K).
    {17429, "Sesame oil", RHO, 1, -1, 293.15, 0.919, 0.01},
    {17429, "Sesame oil", K, 0, -1, 293.15, 0.0017, 0.08},
    // Soybean oil: 0.919 g/cm3 at 20 C and 0.868 at 100 C; 0.059 Pa-s at 20
    // C, 0.0075 at 100 C; 1.95 J/(g K) at 20 C; 33.5 mN/m in air at 20 C,
    // 23 mN/m at 170 C.
    {3413, "Soybean oil", RHO, 1, 0, 293.15, 0.919, 0.01},
    {3413, "Soybean oil", RHO, 1, 1, 373.15, 0.868, 0.015},
    {3413, "Soybean oil", RHO, 1, 2, 373.15, 0.868, 0.015},
    {3413, "Soybean oil", VIS, 1, 0, 293.15, 0.059, 0.1},
    {3413, "Soybean oil", VIS, 1, 2, 373.15, 0.0075, 0.1},
    {3413, "Soybean oil", CP, 1, -1, 293.15, 1.95 / 4.184, 0.05},
    {3413, "Soybean oil", ST, 1, 3, 293.15, 0.0335, 0.05},
    {3413, "Soybean oil", ST, 1, 3, 443.15, 0.023, 0.08},
};

// Sesame oil's thermal-wave specific heat, 2.24 J/(g K) at room
// temperature, is a sixth above the usual 1.92; rice bran oil's DSC
// specific heat extrapolated to 20 C, 1.57 J/(g K), a sixth below it.
const Case P03_OWN[] = {
    {17429, "Sesame oil", CP, 0, -1, 293.15, 1.92 / 4.184, 0.1, S},
    {16973, "Rice bran oil", CP, 1, -1, 293.15, 1.92 / 4.184, 0.1, Q},
};

// Sunflower oil to peach puree (zDefineFoodsP04).

const Case P04_CASES[] = {
    // Sunflower oil: 0.919 g/cm3 at 20 C, 0.868 at 100 C; 33.5 mN/m in air
    // at 20 C; 0.031 Pa-s at 40 C; 2.0 J/(g K) at 60 C.
    {3415, "Sunflower oil", RHO, 1, -1, 293.15, 0.919, 0.01},
    {3415, "Sunflower oil", RHO, 1, -1, 373.15, 0.868, 0.015},
    {3415, "Sunflower oil", ST, 1, -1, 293.15, 0.0335, 0.05},
    {3415, "Sunflower oil", VIS, 1, -1, 313.15, 0.031, 0.1},
    {3415, "Sunflower oil", CP, 1, -1, 333.15, 2.0 / 4.184, 0.06},
    // A refined vegetable oil: 0.920 g/cm3 at 20 C, 0.80 at 200 C; 2.0 J/(g
    // K); 0.17 W/(m K); 8.7e-04 cm2/s.
    {2142, "Vegetable oil", RHO, 1, -1, 293.15, 0.920, 0.01},
    {2142, "Vegetable oil", RHO, 1, -1, 473.15, 0.80, 0.015},
    {2142, "Vegetable oil", CP, 1, -1, 293.15, 2.0 / 4.184, 0.05},
    {2142, "Vegetable oil", K, 1, -1, 293.15, 0.0017, 0.05},
    {2142, "Vegetable oil", DIF, 1, -1, 293.15, 8.7e-4, 0.08},
    // Juices: a 12 Brix sugar solution 1.4 mPa-s at 20 C; juice of 11.5
    // Brix 1.046 g/cm3; a fruit paste, mostly water, 0.58 W/(m K) at 20 C.
    {9249, "Apple juice", VIS, 0, 0, 293.15, 0.0014, 0.1},
    {9249, "Apple juice", RHO, 1, -1, 293.15, 1.046, 0.01},
    {3234, "Orange juice", RHO, 1, -1, 293.15, 1.046, 0.01},
    {2144, "Apple pulp/puree", K, 1, -1, 293.15, 0.0058, 0.08},
    // Ice of the juice at 77 K against polycrystalline ice's 9.9 GPa.
    {3234, "Orange juice", E, 0, -1, 77, 9.9, 0.08},
};

// The CAMEO viscosity and vapour pressure of the generic vegetable oil:
// 1.59 Pa-s and 2 mm Hg at 20 C, against 0.065 Pa-s and well under 0.001
// mm Hg for a refined oil.
const Case P04_OWN[] = {
    {2142, "Vegetable oil", VIS, 1, -1, 293.15, 0.065, 0.5, Q},
    {2142, "Vegetable oil", DefinePropNames::VAPOR_PRESSURE, 2, -1, 293.15, 0.001, 10, Q},
};

// One class: its handbook run, its cases and its sources' own deviations.
struct ClassCases {
  int part;
  const Case* cases;
  int count;
  const Case* own;
  int owned;
};

#define FOOD_CASES(part, cases, own) \
  { part, cases, (int)(sizeof cases / sizeof cases[0]), own, (int)(sizeof own / sizeof own[0]) }
const ClassCases CLASSES[] = {FOOD_CASES(0, P00_CASES, P00_OWN), FOOD_CASES(1, P01_CASES, P01_OWN),
                              FOOD_CASES(2, P02_CASES, P02_OWN), FOOD_CASES(3, P03_CASES, P03_OWN),
                              FOOD_CASES(4, P04_CASES, P04_OWN)};
#undef FOOD_CASES

/// The handbook run of one class, records looked up by unique ID.
const HandbookCheck::Family& run(int part) {
  static std::vector<HandbookCheck::Family*> runs(5, nullptr);
  if (!runs[part])
    runs[part] = new HandbookCheck::Family(foods00::classNames(part, part), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return *runs[part];
}

}  // namespace

TEST(FoodsP00_HandbookValues, RoomTemperatureAndElevatedValuesAgree) {
  for (const ClassCases& c : CLASSES) {
    SCOPED_TRACE(c.part);
    int checked = 0;
    for (int i = 0; i < c.count; ++i)
      if (run(c.part).expectAgrees(c.cases[i])) ++checked;
    EXPECT_EQ(c.count, checked);
  }
}

TEST(FoodsP00_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  for (const ClassCases& c : CLASSES)
    for (int i = 0; i < c.owned; ++i) run(c.part).expectSourcesOwn(c.own[i]);
}

TEST(FoodsP00_HandbookValues, SuppliedCurvesArePositive) {
  for (const ClassCases& c : CLASSES) run(c.part).expectNonNegative({RHO, CTE, MTE, ST, VIS, DIF, E});
}

// Densities, surface tensions, juice viscosities and the ice's modulus fall
// with temperature; the expansion, its coefficients and the diffusivity
// calculated from a falling density rise.  Canola oil's 2012 density
// (quoted, a cubic) falls 6.2e-4 g/cm3 per K at 283 K, 6.0e-4 near 330 K
// and 6.9e-4 at 413 K: the CTE and MTE calculated from it dip by 1% below
// 330 K, the source's own; its other two groups are sampled on their own.
TEST(FoodsP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (const ClassCases& c : CLASSES) {
    SCOPED_TRACE(c.part);
    const HandbookCheck::Family& f = run(c.part);
    for (int p : {RHO, ST, VIS, E}) f.expectTrend(p, -1, 0.001, 1e9);
    for (int p : {DLL, DIF}) f.expectTrend(p, 1, 0.001, 1e9);
    for (int p : {CTE, MTE}) f.expectTrend(p, 1, 0.001, 1e9, {CANOLA});
  }
  const foods00::Foods& r = foods00::canolaToCrambe();
  for (int p : {CTE, MTE})
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = r.at(CANOLA, p, 1, o);
      const double lo = d.getTemperature(0), hi = d.getTemperature(1);
      double last = foods00::valueAt(d, p, o == 0 ? 330.0 : lo);
      for (double x = (o == 0 ? 330.0 : lo) + 5; x <= hi; x += 5) {
        const double v = foods00::valueAt(d, p, x);
        EXPECT_GE(v, last) << p << " orientation " << o << " at " << x;
        last = v;
      }
      EXPECT_GT(foods00::valueAt(d, p, hi), foods00::valueAt(d, p, lo)) << p << " orientation " << o;
    }
}
