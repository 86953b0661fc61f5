// The flame-retardant Iupilon grades EFR2151HU, EFR3000 and EFR3000U, a
// separator, and EFT2200 (zDefinePolycarbonatesP048): counts, EFR2151HU as
// EFR2151H, the EFR3000 grades as EFR2150 with the data sheet's flexural
// values at 2 mm/min, and each grade's sources.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long EFR2150 = 9977, EFR2151H = 9978, EFR2151HU = 12678, EFR3000 = 9979, EFR3000U = 12679, EFT2200 = 11937;

// The EFR grades before this class.
const Polycarbonates& run() {
  static const Polycarbonates n(47, 48, 8, 10);
  return n;
}

TEST(PolycarbonatesP048_IupilonEFR3000, AppendsThreeGradesASeparatorAndAGrade) {
  const Polycarbonates only(48, 48, 8, 5);
  expectRecordCounts(only, {{EFR2151HU, 12, 11}, {EFR3000, 12, 11}, {EFR3000U, 12, 11}, {-1, 0, 0}, {EFT2200, 10, 11}});
  EXPECT_EQ("C", str(only.record(3).getElementFamily()));
}

// EFR2151HU is EFR2151H under another name; the EFR3000 grades hold
// EFR2150's sets but their flexural values, which every grade of the class
// gives at 2 mm/min, and EFR3000U holds EFR3000's values everywhere.
TEST(PolycarbonatesP048_IupilonEFR3000, GradesOfTheEFRSheets) {
  expectSameDataSheet(run().byId(EFR2151H), run().byId(EFR2151HU));
  expectSetsOfApartFrom(run().byId(EFR2150), run().byId(EFR3000), {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH});
  expectSameValues(run().byId(EFR3000), run().byId(EFR3000U));
  for (long uid : {EFR2151HU, EFR3000, EFR3000U, EFT2200})
    for (int p : {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
      EXPECT_EQ(nullptr, run().find(uid, p, 0, -1)) << uid << ": " << p;
      EXPECT_EQ("2 mm/min", str(DataTest::orientationLabel(run().byId(uid), p, 0, 0))) << uid << ": " << p;
    }
  for (long uid : {EFR3000, EFR3000U}) expectIupilonDataSheet(run(), {uid, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.19});
  expectModuliFromEAndV(run(), EFT2200, 2.4);
  expectExpansionTriple(run(), EFT2200, 1.2, 1.2e-4, 248, 373.16);
  EXPECT_NEAR(2.35, valueOf(run(), EFT2200, P::FLEXURAL_MODULUS, 0, 0, 293.15), 1e-9);
}

// EFR3000 and EFT2200 cite the properties guide but for their flexural
// values; EFR3000U cites the data sheet throughout.
TEST(PolycarbonatesP048_IupilonEFR3000, EachGradeCitesItsSources) {
  const IupilonReferences refs = iupilonReferencesOf(run(), EFR2150);
  expectIupilonSources(run().byId(EFR3000), {refs.sheet, refs.poisson, refs.guide, refs.sheet, refs.guide, refs.guide});
  expectIupilonSources(run().byId(EFT2200), {refs.sheet, refs.poisson, refs.guide, refs.sheet, refs.guide, refs.guide});
  expectIupilonSources(run().byId(EFR3000U),
                       {refs.sheet, refs.poisson, refs.sheet, refs.sheet, refs.sheet, refs.sheet});
}

}  // namespace
