// The epoxies of the engineering literature of zDefineEpoxiesP46 against
// well-established handbook values of cured epoxy resins at room and at
// cryogenic temperature, filled casting resins, highly filled glob-top
// encapsulants, silver-filled die-bond and conductive adhesives and
// silica-filled underfills, and the supplied curves over their range.
#include <gtest/gtest.h>

#include <vector>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP45_Support.h"

namespace {

using namespace EpoxiesHandbook;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;

// Cured epoxy resins 1.15-1.25 g/cm3, modulus 2.5-4.5 GPa at room
// temperature and about twice that at 76 K, 55-90e-6 1/K at room
// temperature and 20-30e-6 at 80 K, tensile strength 55-85 MPa at 2-6 %
// elongation; silica-filled casting resins 0.6-0.9 W/(m-K), 0.9-1.1 J/(g-K);
// glob-top encapsulants of 70 % silica 12-18 GPa at 15-20e-6 1/K, Poisson's
// ratio 0.3-0.35; silver-filled die-bond adhesives 3-6 GPa at 40-50e-6 1/K
// below their glass transition; silver-filled conductive adhesives about
// 1e-6 ohm-m (1e-4 ohm-cm), rising by about a quarter up to 140 C;
// underfills of 40 % silica 5-6 GPa and 60-80 MPa at 35-45e-6 1/K, about
// 3.5 GPa 30 K below their glass transition.
const Case CASES[] = {
    {938, "Araldite MY 753 resin with HY 951 hardener", E, 0, -1, 296, 2.6, 0.3},
    {938, "Araldite MY 753 resin with HY 951 hardener", UTS, 0, -1, 296, 70, 0.25},
    {939, "Araldite F-HT-973 (CC(C2H7BF3N)CC)", K, 0, -1, 296, 0.0075, 0.2},
    {939, "Araldite F-HT-973 (CC(C2H7BF3N)CC)", CP, 0, -1, 296, 0.24, 0.2},
    {939, "Araldite F-HT-973 (CC(C2H7BF3N)CC)", CP, 0, -1, 400, 0.26, 0.2},
    {940, "G-10CR resin", E, 0, -1, 296, 3.5, 0.15},
    {940, "G-10CR resin", E, 0, -1, 76, 8, 0.2},
    {940, "G-10CR resin", RHO, 0, -1, 293, 1.2, 0.05},
    {941, "G-11CR resin", E, 0, -1, 296, 4, 0.2},
    {941, "G-11CR resin", E, 0, -1, 76, 8, 0.25},
    {941, "G-11CR resin", RHO, 0, -1, 293, 1.2, 0.05},
    {942, "Ciba-Geigy 219 epoxy", CTE, 0, -1, 300, 70e-6, 0.3},
    {942, "Ciba-Geigy 219 epoxy", CTE, 0, -1, 80, 25e-6, 0.3},
    {943, "Glob top encapsulation (70% filled)", E, 0, -1, 293, 15, 0.2},
    {943, "Glob top encapsulation (70% filled)", CTE, 0, -1, 293, 17e-6, 0.25},
    {943, "Glob top encapsulation (70% filled)", NU, 0, -1, 293, 0.33, 0.2},
    {944, "Die bond adhesive (Ag filled)", E, 0, -1, 293, 4, 0.25},
    {944, "Die bond adhesive (Ag filled)", CTE, 0, -1, 218, 45e-6, 0.2},
    {945, "Ag filled epoxy (85 wt% Ag) (ICA)", RES, 0, 1, 296, 1e-6, 0.6},
    {945, "Ag filled epoxy (85 wt% Ag) (ICA)", RES, 1, 1, 296, 1e-6, 0.6},
    {945, "Ag filled epoxy (85 wt% Ag) (ICA)", RES, 1, 1, 413, 1.3e-6, 0.6},
    {946, "underfill encapsulant (40% silica-epoxy)", E, 0, 0, 296, 5.5, 0.2},
    {946, "underfill encapsulant (40% silica-epoxy)", E, 0, 0, 373, 3.5, 0.25},
    {946, "underfill encapsulant (40% silica-epoxy)", UTS, 0, 0, 296, 70, 0.2},
    {946, "underfill encapsulant (40% silica-epoxy)", MTE, 0, -1, 350, 40e-6, 0.2},
};

// The sources' own figures, kept: X238's conductivity of 0.43 W/(m-K) and
// density of 1.67 g/cm3, below what 70 % by volume of aluminium and silica
// give (above 1 W/(m-K), over 2 g/cm3).
const Case OWN[] = {
    {936, "Filled epoxy resin (X238)", K, 0, -1, 296, 0.01, 0.5, Q},
    {936, "Filled epoxy resin (X238)", RHO, 0, -1, 293, 2.1, 0.15, S},
};

}  // namespace

TEST(EpoxiesP46_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(25, EpoxiesP45Test::fromP45().expectAgreeing(CASES));
}

TEST(EpoxiesP46_HandbookValues, FilledResinConductivityAndDensityAreTheSourcesOwn) {
  EpoxiesP45Test::fromP45().expectSourcesOwnOf(OWN);
}

// The supplied curves: moduli and strength falling, expansion coefficients,
// elongation and the bulk moduli rising, the resistivities positive.
TEST(EpoxiesP46_HandbookValues, SuppliedCurvesKeepSignAndTrend) {
  const std::vector<long> P46 = {935, 936, 938, 939, 940, 941, 942, 943, 944, 945, 946};
  EpoxiesP45Test::expectSuppliedTrends(
      {E, G, B, NU, CTE, K, RES, UTS, EL},
      {{E, -1, 1e-6}, {G, -1, 1e-6}, {UTS, -1, 1e-6}, {B, 1, 1e-6}, {NU, 1, 1e-6}, {CTE, 1, 1e-6}, {EL, 1, 1e-6}}, P46);
}
