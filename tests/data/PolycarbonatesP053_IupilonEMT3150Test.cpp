// The Iupilon grades EMT3100U, EMT3150, EMT3150H and EMT3150U, a separator,
// and the glass-fibre grade GSH2010KR (zDefinePolycarbonatesP053): counts,
// the EMT grades' values and sources, and GSH2010KR's short sheet.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long EMT3100 = 11938, EMT3100U = 12682, EMT3150 = 11939, EMT3150H = 11940, EMT3150U = 12684,
               GSH2010KR = 11958;

// The class of EMT3100 before this one.
const Polycarbonates& run() {
  static const Polycarbonates n(52, 53, 8, 11);
  return n;
}

TEST(PolycarbonatesP053_IupilonEMT3150, AppendsFourGradesASeparatorAndAGlassFibreGrade) {
  const Polycarbonates only(53, 53, 8, 6);
  expectRecordCounts(
      only,
      {{EMT3100U, 10, 11}, {EMT3150, 10, 11}, {EMT3150H, 10, 11}, {EMT3150U, 10, 11}, {-1, 0, 0}, {GSH2010KR, 10, 5}});
  EXPECT_EQ("C", str(only.record(4).getElementFamily()));
}

// EMT3100U holds EMT3100's values and EMT3150U EMT3150's, cited from the
// data sheet; EMT3150H cites the data sheet for its single values only.
TEST(PolycarbonatesP053_IupilonEMT3150, TheEMTGradesAndTheirSources) {
  expectSameValues(run().byId(EMT3100), run().byId(EMT3100U));
  expectSameValues(run().byId(EMT3150), run().byId(EMT3150U));
  const IupilonReferences refs = iupilonReferencesOf(run(), EMT3150);
  for (long uid : {EMT3100U, EMT3150U})
    expectIupilonSources(run().byId(uid), {refs.sheet, refs.poisson, refs.sheet, refs.sheet, refs.sheet, refs.sheet});
  expectIupilonSources(run().byId(EMT3150), {refs.sheet, refs.poisson, refs.guide, refs.sheet, refs.guide, refs.guide});
  expectIupilonSources(run().byId(EMT3150H),
                       {refs.sheet, refs.poisson, refs.sheet, refs.sheet, refs.sheet, refs.guide});
  for (long uid : {EMT3100U, EMT3150, EMT3150H, EMT3150U}) {
    EXPECT_NEAR(2.4, valueOf(run(), uid, P::FLEXURAL_MODULUS, 0, 0, 293.15), 1e-9) << uid;
    expectModuliFromEAndV(run(), uid, 2.3);
  }
}

// GSH2010KR, of 10 % glass fibre, holds its filler and EGN2010R2's
// expansion and density line, with a tensile modulus well above that of an
// unfilled grade.
TEST(PolycarbonatesP053_IupilonEMT3150, GSH2010KRShortSheet) {
  const Material& m = run().byId(GSH2010KR);
  EXPECT_EQ(10.0, m.getFillerContentWtPct());
  EXPECT_EQ(0u, str(m.getComposition()).find("10% glass fiber"));
  expectExpansionTriple(run(), GSH2010KR, 1.27, 2e-6, 248, 373.16);
  EXPECT_GT(valueOf(run(), GSH2010KR, P::ELASTIC_MODULUS, 0, -1, 293.15),
            1.5 * valueOf(run(), EMT3150, P::ELASTIC_MODULUS, 0, -1, 293.15));
  expectNoSets(m, {P::YIELD_STRENGTH, P::ELECTRICAL_RESISTIVITY, P::POISSONS_RATIO});
}

}  // namespace
