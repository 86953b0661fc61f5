// The iron element and ARMCO iron hold several data sets of one source:
// the expansion and density of the solid (which the low-carbon steels 1006,
// 1008, 1010 and 1110 take too), the specific heat, the emissivity of two
// surface finishes, the yield curve and the DC magnetisation curves.  Both
// records must carry the same breakpoints and equation texts there.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ElementTestSupport.h"

namespace {

using namespace ElementTest;
typedef DefinePropNames P;

const long IRON = 25;

// ARMCO iron, 1006, 1008, 1010 and the five records of the class holding 1110.
const Material& steel(long uid) {
  static FXArray<Material>* m = nullptr;
  if (!m) {
    m = new FXArray<Material>;
    DataTest::load(*m, {"zDefineFeAlloysP000", "zDefineFeAlloysP001", "zDefineFeAlloysP010"}, 0, 12);
  }
  for (int i = 0; i < m->no(); ++i)
    if ((*m)[i].getUniqueID() == uid) return (*m)[i];
  ADD_FAILURE() << "no record " << uid;
  return (*m)[0];
}

const long ARMCO = 974;

void expectSameTexts(const BlockOfData& a, const BlockOfData& b) {
  expectSameSegments(a, b);
  EXPECT_EQ(a.getEquationType(), b.getEquationType());
  EXPECT_EQ(a.getRefTemperatureK(), b.getRefTemperatureK());
  EXPECT_EQ(a.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
            b.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

struct Shared {
  int elementProperty, steelProperty, phase, orientation;
  std::vector<long> steels;
};

TEST(IronAndArmcoIron, SetsOfOneSourceHoldTheSameTexts) {
  const std::vector<long> expansion = {ARMCO, 975, 976, 977, 8978};
  const Shared cases[] = {
      {P::DL_L, P::DL_L, 0, -1, expansion},
      {P::CTE, P::CTE, 0, -1, expansion},
      {P::MTE, P::MTE, 0, -1, expansion},
      {P::DENSITY, P::DENSITY, 0, -1, expansion},
      {P::SPECIFIC_HEAT, P::SPECIFIC_HEAT, 0, -1, {ARMCO}},
      {P::SPECIFIC_HEAT, P::SPECIFIC_HEAT, 1, -1, {ARMCO}},
      // the element files these curves as normal, ARMCO iron as hemispherical emissivity
      {P::NORMAL_TOTAL_EMISSIVITY, P::HEMI_TOTAL_EMISSIVITY, 0, 0, {ARMCO}},
      {P::NORMAL_TOTAL_EMISSIVITY, P::HEMI_TOTAL_EMISSIVITY, 0, 1, {ARMCO}},
      {P::YIELD_STRENGTH, P::YIELD_STRENGTH, 0, 0, {ARMCO}},
  };
  for (const Shared& c : cases)
    for (long uid : c.steels) {
      SCOPED_TRACE(testing::Message() << "property " << c.elementProperty << " phase " << c.phase << " orientation "
                                      << c.orientation << " of " << uid);
      const BlockOfData* e = dataSet(IRON, c.elementProperty, c.phase, c.orientation);
      const BlockOfData* s = DataTest::dataSet(steel(uid), c.steelProperty, c.phase, c.orientation);
      ASSERT_TRUE(e && s);
      expectSameTexts(*e, *s);
      if (uid == ARMCO) {
        EXPECT_EQ(e->getNote(), s->getNote());  // both sources word these notes alike
      }
    }
  for (int property : {P::MAGNETIC_FLUX_DENSITY_B, P::ABSOLUTE_PERMEABILITY, P::RELATIVE_PERMEABILITY,
                       P::MAGNETIC_FIELD_INTENSITY_H})
    for (int phase = 0; phase < 3; ++phase) {
      SCOPED_TRACE(testing::Message() << "property " << property << " phase " << phase);
      const BlockOfData* e = dataSet(IRON, property, phase, 0);
      const BlockOfData* s = DataTest::dataSet(steel(ARMCO), property, phase, 0);
      ASSERT_TRUE(e && s);
      expectSameTexts(*e, *s);
      EXPECT_EQ(e->getNote(), s->getNote());
      EXPECT_EQ(e->getReference(), s->getReference());
    }
}

// The texts the ARMCO iron data quote, which the element takes over.
TEST(IronAndArmcoIron, TheElementCarriesTheQuotedTexts) {
  const QuotedSegment cases[] = {
      {IRON, P::DL_L, 0, -1, 0, "-1.971620761E-03"},
      {IRON, P::DL_L, 0, -1, 2, "2.540810000E-10x3 - 9.276156000E-08x2 + 1.816170000E-05x - 2.967226503E-03"},
      {IRON, P::SPECIFIC_HEAT, 1, -1, 0, "1.969667E-01"},
      {IRON, P::MAGNETIC_FLUX_DENSITY_B, 0, 0, 1, "-2.571756950E-11x4 + 4.291679320E-08x3 - 2.732832090E-05x2 + 8.781001270E-03x + 3.754353706E-01"},
      {IRON, P::ABSOLUTE_PERMEABILITY, 0, 0, 3, "2.052875130E-11x3 - 1.465725910E-07x2 + 3.769090910E-04x + 1.527922505E+00"},
      {IRON, P::RELATIVE_PERMEABILITY, 0, 0, 4, "7.705762120E-13x3 - 1.414959930E-08x2 + 9.024170050E-05x + 1.726404484E+00"},
  };
  expectQuoted(cases);
}

// Each H vs B curve inverts the B vs H curve of its product form: B(H(B))
// stays within 0.015 T of B wherever H(B) lies inside the measured field range.
TEST(IronAndArmcoIron, FieldCurvesInvertTheFluxCurves) {
  for (int phase = 0; phase < 3; ++phase) {
    const BlockOfData* b = dataSet(IRON, P::MAGNETIC_FLUX_DENSITY_B, phase, 0);
    const BlockOfData* h = dataSet(IRON, P::MAGNETIC_FIELD_INTENSITY_H, phase, 0);
    ASSERT_TRUE(b && h);
    const double lo = h->getTemperature(0), hi = h->getTemperature(h->getNumOfEqu());
    EXPECT_DOUBLE_EQ(1.94, hi);
    int inside = 0;
    for (int j = 0; j <= 100; ++j) {
      const double flux = lo + (hi - lo) * j / 100;
      const double field = curveValue(*h, flux);
      if (field < b->getTemperature(0) || field > b->getTemperature(b->getNumOfEqu())) continue;
      ++inside;
      EXPECT_NEAR(flux, curveValue(*b, field), 0.015) << "phase " << phase << " at " << flux << " T";
    }
    EXPECT_GT(inside, 80) << phase;
  }
  // the strip curve saturates near 1.94 T at the highest field
  EXPECT_NEAR(1.937, curveValue(*dataSet(IRON, P::MAGNETIC_FLUX_DENSITY_B, 0, 0), 7960), 1e-3);
}

}  // namespace
