// The mercury halide melts of zDefine2SaltMixP154 on and the melts of the
// classes after it against well-established molten-salt values: every
// conductance pair within the span molten salts conduct in and conducting
// more as it heats; the densities of the potassium bromide melts at both
// ends of their range against the two salts' molar volumes added; and the
// expansion curves these classes compute from the densities sampled over
// their range for sign and trend.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/SaltMix2P154_Support.h"

using namespace SaltMix2P154Test;

namespace {

/// A molten salt's density line, rho = a + b T (g/cm3, T in K).
struct MoltenSalt {
  const char* formula;
  double a, b;
};
// KCl 1.510 g/cm3 at 1073 K falling 5.83e-4 per K, KBr 2.114 at 1023 K
// falling 8.25e-4 per K, KNO3 1.861 at 623 K falling 7.29e-4 per K.
const MoltenSalt MOLTEN[] = {{"KCl", 2.1359, -5.831e-4}, {"KBr", 2.9583, -8.253e-4}, {"KNO3", 2.315, -7.29e-4}};

/// The density of the melt with its two salts' molar volumes added; 0 when
/// a salt has no line here.
double additiveDensity(const Material& m, double T) {
  double grams = 0, cm3 = 0;
  for (const Salt& s : saltsOf(str(m.getFullName()))) {
    const MoltenSalt* line = nullptr;
    for (const MoltenSalt& l : MOLTEN)
      if (s.formula == l.formula) line = &l;
    if (!line) return 0;
    const double g = s.molPercent / 100 * meanMolecularWeight({{100, s.formula}});
    grams += g;
    cm3 += g / (line->a + line->b * T);
  }
  return grams / cm3;
}

const Mixtures& landed() {
  static const Mixtures run(landedParts());
  return run;
}

const HandbookCheck::Family& check() {
  static const HandbookCheck::Family family(landedParts(), 400, HandbookCheck::Family::BY_UNIQUE_ID);
  return family;
}

}  // namespace

// The potassium bromide melts with the chloride and the nitrate lie within
// 1 % of the molar volumes added, at both ends of each density's range;
// within 3 %.
TEST(SaltMix2P154HandbookValues, TheDensitiesAgreeWithTheMolarVolumesAdded) {
  ASSERT_FALSE(landedParts().empty());
  for (long i = 0; i < landed().count(); ++i) {
    const Material& m = landed().record(i);
    const BlockOfData* d = isSeparator(m) ? nullptr : DataTest::dataSet(m, RHO, LIQUID);
    if (!d || additiveDensity(m, low(*d)) == 0) continue;
    const std::string name = str(m.getFullName());
    for (double T : {low(*d), high(*d)}) {
      EXPECT_TRUE(
          check().expectAgrees({m.getUniqueID(), name.c_str(), RHO, LIQUID, -1, T, additiveDensity(m, T), 0.03}))
          << name;
    }
  }
}

// Molten salts conduct from about 1e-3 S/m (the mercury and antimony
// halides near their melting points) to some 1e3 S/m (the alkali
// fluorides); the compilation's potassium fluoroborate - fluoride line at
// 64.9 mol % KBF4 reaches 1.3e3 S/m at 1073 K, kept as it gives it.  An
// Arrhenius pair conducts more as the melt heats.
TEST(SaltMix2P154HandbookValues, EveryPairConductsAsAMoltenSaltDoes) {
  const Mixtures& run = landed();
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    const BlockOfData* sigma = isSeparator(m) ? nullptr : DataTest::dataSet(m, SIGMA, LIQUID);
    if (!sigma) continue;
    const bool arrhenius = sigma->getEquationType() == EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS;
    double before = 0;
    for (int k = 0; k <= 20; ++k) {
      const double T = low(*sigma) + (high(*sigma) - low(*sigma)) * k / 20;
      const double v = valueAt(*sigma, SIGMA, T);
      EXPECT_GT(v, 1e-3) << m.getUniqueID() << " at " << T << " K";
      EXPECT_LT(v, 2e3) << m.getUniqueID() << " at " << T << " K";
      if (arrhenius && k > 0) {
        EXPECT_GT(v, before) << m.getUniqueID() << " at " << T << " K";
      }
      before = v;
    }
  }
}

// Molten alkali halides hold a surface tension of about 0.09 to 0.11 N/m
// near their melting points (KCl 0.097 N/m at 1073 K, KBr 0.088, NaCl
// 0.113 at 1100 K): every surface tension of these classes lies between
// 0.07 and 0.12 N/m over its range.
TEST(SaltMix2P154HandbookValues, TheSurfaceTensionsLieNearTheMoltenAlkaliHalides) {
  for (long i = 0; i < landed().count(); ++i) {
    const Material& m = landed().record(i);
    const BlockOfData* d = isSeparator(m) ? nullptr : DataTest::dataSet(m, ST, LIQUID);
    if (!d) continue;
    for (double T : {low(*d), high(*d)}) {
      EXPECT_GT(valueAt(*d, ST, T), 0.07) << m.getUniqueID() << " at " << T << " K";
      EXPECT_LT(valueAt(*d, ST, T), 0.12) << m.getUniqueID() << " at " << T << " K";
    }
  }
}

// The expansion these classes compute from a density: dL/L rising from 0,
// the mean coefficient and the coefficient positive and rising with the
// temperature, as a melt whose density falls on a line expands.
TEST(SaltMix2P154HandbookValues, TheComputedExpansionRunsAsAMeltsDoes) {
  check().forEachSuppliedCurve({DLL, MTE, CTE}, [](const Material& m, int p, int, int, const BlockOfData& d) {
    double before = 0;
    for (int k = 0; k <= 40; ++k) {
      const double T = low(d) + (high(d) - low(d)) * k / 40;
      const double v = valueAt(d, p, T);
      if (k > 0) {
        EXPECT_GT(v, before) << m.getUniqueID() << ", property " << p << " at " << T << " K";
      }
      if (p != DLL) {
        EXPECT_GT(v, 0) << m.getUniqueID() << ", property " << p << " at " << T << " K";
      }
      before = v;
    }
  });
}

// Every density, surface tension and conductance of these classes is the
// compilation's own: none of them is supplied.
TEST(SaltMix2P154HandbookValues, OnlyTheExpansionIsSupplied) {
  check().forEachSuppliedCurve({RHO, ST, RES, SIGMA}, [](const Material& m, int p, int, int, const BlockOfData&) {
    ADD_FAILURE() << str(m.getFullName()) << ", property " << p << " is not quoted";
  });
}
