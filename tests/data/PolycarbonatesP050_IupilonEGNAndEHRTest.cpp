// The glass-fibre Iupilon grades EGN2020R2 and EGN2030R2, a separator, and
// EHR3100, EHR3150 and EHR3400 (zDefinePolycarbonatesP050): counts, the
// short sheets of the glass-fibre grades, stiffer with more fibre, and the
// EHR grades' full sheet.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long EGN2020R2 = 11985, EGN2030R2 = 11986, EHR3100 = 11950, EHR3150 = 11951, EHR3400 = 11952;

const Polycarbonates& run() {
  static const Polycarbonates n(50, 50, 8, 6);
  return n;
}

TEST(PolycarbonatesP050_IupilonEGNAndEHR, AppendsTwoGlassFibreGradesASeparatorAndThreeGrades) {
  expectRecordCounts(
      run(),
      {{EGN2020R2, 10, 5}, {EGN2030R2, 10, 5}, {-1, 0, 0}, {EHR3100, 10, 11}, {EHR3150, 10, 11}, {EHR3400, 10, 11}});
  EXPECT_EQ("C", str(run().record(2).getElementFamily()));
}

// The glass-fibre grades hold the filler their compositions name; with 30 %
// fibre in place of 20 % a grade is stiffer, stronger and denser and expands
// less along the flow, always less than across it.
TEST(PolycarbonatesP050_IupilonEGNAndEHR, MoreGlassFibreStiffens) {
  EXPECT_EQ(20.0, run().byId(EGN2020R2).getFillerContentWtPct());
  EXPECT_EQ(30.0, run().byId(EGN2030R2).getFillerContentWtPct());
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH})
    EXPECT_LT(valueOf(run(), EGN2020R2, p, 0, -1, 293.15), valueOf(run(), EGN2030R2, p, 0, -1, 293.15)) << p;
  expectExpansionTriple(run(), EGN2020R2, 1.35, 2e-6, 248, 373.16);
  expectExpansionTriple(run(), EGN2030R2, 1.43, 2e-6, 248, 373.16);
  EXPECT_GT(valueOf(run(), EGN2020R2, P::MTE, 0, 0, 300), valueOf(run(), EGN2030R2, P::MTE, 0, 0, 300));
  for (long uid : {EGN2020R2, EGN2030R2})
    EXPECT_LT(valueOf(run(), uid, P::MTE, 0, 0, 300), 0.5 * valueOf(run(), uid, P::MTE, 0, 1, 300)) << uid;
}

// The EHR grades share one sheet but their strengths and moduli, cited from
// the properties guide; their shear and bulk moduli follow from their E.
TEST(PolycarbonatesP050_IupilonEGNAndEHR, TheEHRSheet) {
  expectSetsOfApartFrom(run().byId(EHR3100), run().byId(EHR3150),
                        {P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::FLEXURAL_MODULUS});
  expectSetsOfApartFrom(run().byId(EHR3100), run().byId(EHR3400),
                        {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::BULK_MODULUS, P::YIELD_STRENGTH,
                         P::PERCENT_ELONGATION, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS});
  const IupilonReferences refs = iupilonReferencesOf(run(), EHR3100);
  for (long uid : {EHR3100, EHR3150, EHR3400}) {
    expectIupilonSources(run().byId(uid), {refs.sheet, refs.poisson, refs.guide, refs.guide, refs.guide, refs.guide});
    expectModuliFromEAndV(run(), uid, valueOf(run(), uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    expectResistivityPair(run(), uid, -1, 3e14);
  }
  expectExpansionTriple(run(), EHR3100, 1.30, 2e-6, 248, 373.16);
}

}  // namespace
