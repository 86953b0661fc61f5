// Iupilon EHR3200, a separator, the PTFE grades ELV2010, ELV2020 and
// ELV2030, another separator, and the flame-retardant FPR3000
// (zDefinePolycarbonatesP051): counts, the PTFE grades' fillers, strengths
// and expansion, and FPR3000's electrical values.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long EHR3200 = 11953, ELV2010 = 11996, ELV2020 = 11997, ELV2030 = 11998, FPR3000 = 9974;

const Polycarbonates& run() {
  static const Polycarbonates n(51, 51, 8, 7);
  return n;
}

TEST(PolycarbonatesP051_IupilonELV, AppendsThreeGroupsAroundTwoSeparators) {
  expectRecordCounts(run(), {{EHR3200, 10, 11},
                             {-1, 0, 0},
                             {ELV2010, 10, 5},
                             {ELV2020, 10, 5},
                             {ELV2030, 10, 5},
                             {-1, 0, 0},
                             {FPR3000, 12, 11}});
  for (int i : {1, 5}) EXPECT_EQ("C", str(run().record(i).getElementFamily()));
}

// The PTFE grades hold 5, 10 and 15 % filler, as their compositions say;
// more PTFE makes a grade denser and expand more. ELV2010 and ELV2020 give
// a yield strength, ELV2030 a tensile strength.
TEST(PolycarbonatesP051_IupilonELV, PTFEGrades) {
  const long grades[] = {ELV2010, ELV2020, ELV2030};
  const double filler[] = {5, 10, 15}, density[] = {1.23, 1.26, 1.30};
  for (int k = 0; k < 3; ++k) {
    const long uid = grades[k];
    SCOPED_TRACE(uid);
    const Material& m = run().byId(uid);
    EXPECT_EQ(filler[k], m.getFillerContentWtPct());
    EXPECT_EQ(0u, str(m.getComposition()).find(std::to_string((int)filler[k]) + "% PTFE"));
    expectExpansionTriple(run(), uid, density[k], 2e-6, 248, 373.16);
    const bool yield = uid != ELV2030;
    EXPECT_EQ(yield, run().find(uid, P::YIELD_STRENGTH, 0) != nullptr);
    EXPECT_EQ(!yield, run().find(uid, P::ULTIMATE_TENSILE_STRENGTH, 0) != nullptr);
    if (k > 0) {
      for (int o = 0; o < 3; ++o)
        EXPECT_LT(valueOf(run(), grades[k - 1], P::MTE, 0, o, 300), valueOf(run(), uid, P::MTE, 0, o, 300)) << o;
    }
  }
  EXPECT_NEAR(57, valueOf(run(), ELV2010, P::YIELD_STRENGTH, 0, -1, 293.15), 1e-9);
}

// FPR3000 has its own resistivities and dissipation factor; EHR3200 the
// full sheet of the EHR grades with a density line of its own.
TEST(PolycarbonatesP051_IupilonELV, FPR3000AndEHR3200) {
  expectIupilonDataSheet(run(), {FPR3000, 2e14, 3.1, 0.0034, 0.0071, 1.20});
  EXPECT_NEAR(4e15, valueOf(run(), FPR3000, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1);
  const IupilonReferences refs = iupilonReferencesOf(run(), FPR3000);
  for (long uid : {EHR3200, FPR3000}) {
    expectModuliFromEAndV(run(), uid, valueOf(run(), uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    expectIupilonSources(run().byId(uid), {refs.sheet, refs.poisson, refs.guide, refs.guide, refs.guide, refs.guide});
  }
  expectResistivityPair(run(), EHR3200, -1, 3e14);
  expectExpansionTriple(run(), EHR3200, 1.41, 3e-6, 248, 373.16);
}

}  // namespace
