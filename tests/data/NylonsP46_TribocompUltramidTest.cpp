// The Tribocomp compounds and Ultramid A3EG5 (zDefineNylonsPolyamidesP46):
// counts and metadata, the compound's name mended to polyamide, the
// expansion sets and Ultramid's density from their weighted average, its
// specific heat and diffusivity, the tensile lines over temperature and
// Ultramid's stress-strain family from -20 to 150 C.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(46, 46, 4, 7);
  return n;
}

double at(long uid, int p, int phase, int orientation, double x) {
  return valueOf(run(), uid, p, phase, orientation, x);
}

const long TRIBOCOMP[] = {12872, 12873, 12874, 12875, 12876};

TEST(NylonsP46_TribocompUltramid, AppendsTribocompAndUltramid) {
  expectRecordCounts(
      run(), {{12872, 5, 9}, {12873, 5, 9}, {12874, 5, 8}, {12875, 5, 8}, {12876, 3, 12}, {-1, 0, 0}, {3064, 17, 15}},
      101);
  expectGradeMetadata(run(), {{12872, 0, 0, 45, 36, true},
                              {12873, 0, 0, 48, 36, true},
                              {12874, 0, 0, 45, 36, true},
                              {12875, 0, 0, 35, 36, true},
                              {12876, 0, 0, 45, 35, true},
                              {3064, 0, 533.15, 25, 36, true}});
  EXPECT_EQ("", str(run().byId(12876).getMaterialNote()));
  expectResistivityPair(run(), 3064, 0, 0);
  expectResistivityPair(run(), 3064, 0, 1);
}

// The source calls Ultramid A3EG5 a polyimide; it is a polyamide 66.
TEST(NylonsP46_TribocompUltramid, UltramidIsNamedAPolyamide) {
  const Material& m = run().byId(3064);
  for (const std::string& text : {str(m.getComposition()), str(m.getOtherNames())}) {
    EXPECT_EQ(std::string::npos, text.find("polyimide")) << text;
    EXPECT_NE(std::string::npos, text.find("polyamide")) << text;
  }
}

// Each expansion set is one coefficient; Ultramid's weighted average is
// (parallel + 2 transverse) / 3 and its density 1.32 g/cm3 over the cube of
// 1 + that dL/L; its specific heat is converted from J/(g K) at load and its
// diffusivity is k / (rho cp).
TEST(NylonsP46_TribocompUltramid, ExpansionDensityAndDiffusivity) {
  for (long uid : TRIBOCOMP) expectExpansionFollowsDlL(run(), uid, {0, 0, 0, 0}, 1e-9);
  for (int o = 0; o < 3; ++o) expectExpansionFollowsDlL(run(), 3064, {0, o, o, o}, 1e-9);
  const double a0 = at(3064, P::MTE, 0, 0, 300), a1 = at(3064, P::MTE, 0, 1, 300), a2 = at(3064, P::MTE, 0, 2, 300);
  EXPECT_NEAR((a0 + 2 * a1) / 3, a2, 1e-13);
  for (double t = 293; t <= 328.16; t += 5) {
    const double d = at(3064, P::DL_L, 0, 2, t);
    EXPECT_NEAR(1.32 / ((1 + d) * (1 + d) * (1 + d)), at(3064, P::DENSITY, 0, -1, t), 1e-7) << t;
  }
  const double cp = at(3064, P::SPECIFIC_HEAT, 0, -1, 293.15);
  // The product 1.6 J/(g K) / 4.184, kept to the digits single values store.
  EXPECT_NEAR(1.6 / 4.184, cp, 1e-9);
  const double k = at(3064, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15);
  EXPECT_NEAR(k / (1.32 * cp * 4.184), at(3064, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-7);
}

// The dry tensile lines lie above the conditioned values at 23 C and fall
// with temperature.
TEST(NylonsP46_TribocompUltramid, TensileLinesOverTemperature) {
  const struct {
    long uid;
    int strength;
  } rows[] = {{12872, P::YIELD_STRENGTH},
              {12873, P::ULTIMATE_TENSILE_STRENGTH},
              {12874, P::ULTIMATE_TENSILE_STRENGTH},
              {12875, P::YIELD_STRENGTH}};
  for (const auto& r : rows) {
    for (int p : {(int)P::ELASTIC_MODULUS, r.strength}) {
      SCOPED_TRACE(testing::Message() << r.uid << " property " << p);
      const BlockOfData& d = run().at(r.uid, p, 0);
      EXPECT_GT(valueAt(d, p, 296.15), at(r.uid, p, 1, -1, 293.15));
      EXPECT_GT(valueAt(d, p, 293), valueAt(d, p, d.getTemperature(1)));
    }
  }
}

// Ultramid's dry curves at 2 mm/min: each warmer curve lies below the
// colder one, and the 23 C curve starts with the dry tensile modulus.
TEST(NylonsP46_TribocompUltramid, StressStrainFamily) {
  EXPECT_EQ(6, expectTensileCurves(run(), 3064));
  for (int o = 1; o < 6; ++o) {
    for (double e = 0.001; e <= 0.029; e += 0.002) {
      EXPECT_LT(at(3064, P::ENG_STRESS_ENG_STRAIN, 0, o, e), at(3064, P::ENG_STRESS_ENG_STRAIN, 0, o - 1, e))
          << o << " at " << e;
    }
  }
  const double h = 1e-6;
  EXPECT_NEAR(1000 * at(3064, P::ELASTIC_MODULUS, 0, 0, 293.15), at(3064, P::ENG_STRESS_ENG_STRAIN, 0, 1, h) / h, 1);
}

}  // namespace
