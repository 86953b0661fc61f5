// The Iupilon grades EFT3200, EFT3200H, EFT3200HU and EFT3200U, a separator,
// and the glass-fibre grade EGN2010R2 (zDefinePolycarbonatesP049): counts,
// the EFT3200 grades' full sheet and sources, and EGN2010R2's short sheet
// with its filler.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long EFT3200 = 11935, EFT3200H = 11936, EFT3200HU = 12680, EFT3200U = 12681, EGN2010R2 = 11984;

const Polycarbonates& run() {
  static const Polycarbonates n(49, 49, 8, 6);
  return n;
}

TEST(PolycarbonatesP049_IupilonEFT3200, AppendsFourGradesASeparatorAndAGlassFibreGrade) {
  expectRecordCounts(
      run(),
      {{EFT3200, 10, 11}, {EFT3200H, 10, 11}, {EFT3200HU, 10, 11}, {EFT3200U, 10, 11}, {-1, 0, 0}, {EGN2010R2, 10, 5}});
  EXPECT_EQ("C", str(run().record(4).getElementFamily()));
}

// EFT3200U holds EFT3200's values, cited from the data sheet; EFT3200HU
// those of EFT3200H, its flexural values at 2 mm/min and a flexural modulus
// of 2.3 GPa against 2.4; each grade's moduli follow from its E.
TEST(PolycarbonatesP049_IupilonEFT3200, TheEFT3200Sheets) {
  expectSameValues(run().byId(EFT3200), run().byId(EFT3200U));
  expectSameValues(run().byId(EFT3200H), run().byId(EFT3200HU), {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH});
  EXPECT_NEAR(2.3, valueOf(run(), EFT3200HU, P::FLEXURAL_MODULUS, 0, 0, 293.15), 1e-9);
  EXPECT_NEAR(2.4, valueOf(run(), EFT3200H, P::FLEXURAL_MODULUS, 0, -1, 293.15), 1e-9);
  EXPECT_EQ(nullptr, run().find(EFT3200HU, P::FLEXURAL_MODULUS, 0, -1));
  const IupilonReferences refs = iupilonReferencesOf(run(), EFT3200);
  for (long uid : {EFT3200, EFT3200H, EFT3200HU, EFT3200U}) {
    const std::string& own = uid == EFT3200HU || uid == EFT3200U ? refs.sheet : refs.guide;
    expectIupilonSources(run().byId(uid), {refs.sheet, refs.poisson, own, own, own, own});
    expectModuliFromEAndV(run(), uid, valueOf(run(), uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    expectResistivityPair(run(), uid, -1, 3e14);
    expectExpansionTriple(run(), uid, 1.2, 1.2e-4, 248, 373.16);
  }
}

// EGN2010R2 holds the filler its composition names and no note; its short
// sheet has no resistivities, Poisson's ratio or yield strength, but a
// tensile strength; the glass fibre halves its expansion along the flow.
TEST(PolycarbonatesP049_IupilonEFT3200, EGN2010R2ShortSheet) {
  const Material& m = run().byId(EGN2010R2);
  EXPECT_EQ(10.0, m.getFillerContentWtPct());
  EXPECT_EQ(0u, str(m.getComposition()).find("10% glass fiber"));
  EXPECT_TRUE(str(m.getMaterialNote()).empty());
  expectNoSets(m, {P::SURFACE_ELECTRICAL_RESISTIVITY, P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS,
                   P::YIELD_STRENGTH, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY});
  EXPECT_NEAR(120, valueOf(run(), EGN2010R2, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15), 1e-9);
  expectExpansionTriple(run(), EGN2010R2, 1.27, 2e-6, 248, 373.16);
  EXPECT_LT(valueOf(run(), EGN2010R2, P::MTE, 0, 0, 300), 0.7 * valueOf(run(), EGN2010R2, P::MTE, 0, 1, 300));
}

}  // namespace
