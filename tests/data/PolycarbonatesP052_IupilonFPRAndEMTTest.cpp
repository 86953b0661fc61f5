// The flame-retardant Iupilon FPR3500 and FPR4500, a separator, and EMT3100
// and EMT3100HU (zDefinePolycarbonatesP052): counts, the FPR grades' sheet
// of FPR3000 with its own resistivity, and the EMT grades' flexural values
// at 2 mm/min and sources.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long FPR3000 = 9974, FPR3500 = 9975, FPR4500 = 9976, EMT3100 = 11938, EMT3100HU = 12683;

// The class of FPR3000 before this one.
const Polycarbonates& run() {
  static const Polycarbonates n(51, 52, 8, 12);
  return n;
}

TEST(PolycarbonatesP052_IupilonFPRAndEMT, AppendsTwoGradesASeparatorAndTwoGrades) {
  const Polycarbonates only(52, 52, 8, 5);
  expectRecordCounts(only, {{FPR3500, 12, 11}, {FPR4500, 12, 11}, {-1, 0, 0}, {EMT3100, 10, 11}, {EMT3100HU, 10, 11}});
  EXPECT_EQ("C", str(only.record(2).getElementFamily()));
}

// The FPR grades hold FPR3000's curves, electrical and dielectric values
// but their volume resistivity, moduli and strengths.
TEST(PolycarbonatesP052_IupilonFPRAndEMT, TheFPRSheet) {
  for (long uid : {FPR3500, FPR4500}) {
    expectSetsOfApartFrom(
        run().byId(FPR3000), run().byId(uid),
        {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::BULK_MODULUS,
         P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS});
    expectIupilonDataSheet(run(), {uid, 4e15, 3.1, 0.0034, 0.0071, 1.20});
    expectModuliFromEAndV(run(), uid, valueOf(run(), uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
  }
}

// The EMT grades give their flexural values at 2 mm/min, cited from the data
// sheet; EMT3100HU cites the data sheet for the rest too, but for its shear
// and bulk moduli.
TEST(PolycarbonatesP052_IupilonFPRAndEMT, TheEMTGrades) {
  const IupilonReferences refs = iupilonReferencesOf(run(), FPR3000);
  expectIupilonSources(run().byId(EMT3100), {refs.sheet, refs.poisson, refs.guide, refs.sheet, refs.guide, refs.guide});
  expectIupilonSources(run().byId(EMT3100HU),
                       {refs.sheet, refs.poisson, refs.sheet, refs.sheet, refs.sheet, refs.sheet, refs.guide});
  for (long uid : {EMT3100, EMT3100HU}) {
    EXPECT_EQ(nullptr, run().find(uid, P::FLEXURAL_MODULUS, 0, -1)) << uid;
    EXPECT_EQ("2 mm/min", str(DataTest::orientationLabel(run().byId(uid), P::FLEXURAL_STRENGTH, 0, 0))) << uid;
    expectModuliFromEAndV(run(), uid, 2.3);
    expectResistivityPair(run(), uid, -1, 3e14);
    expectExpansionTriple(run(), uid, 1.2, 1.2e-4, 248, 373.16);
  }
}

}  // namespace
