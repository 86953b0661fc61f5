// The Iupilon grades DS3205VUR, DS3208VUR, DS3212VUR, EKD3408U and DM2207VUR
// (zDefinePolycarbonatesP046): counts, the full sheet of EB-3001R with each
// grade's strengths, and the sources of the properties guide.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long EB3001R = 11943;

// A grade: its unique ID, melt flow rate (g/10 min), yield strength (MPa),
// elongation at break (%) and flexural strength (MPa).
struct Grade {
  long uid;
  const char* mfr;
  double yield, elongation, flexural;
};
const Grade GRADES[] = {{11944, "20", 63, 110, 96},
                        {11945, "20", 63, 120, 96},
                        {11946, "20", 62, 120, 94},
                        {11947, "24", 64, 80, 99},
                        {11948, "8", 64, 104, 97}};

// The class of EB-3001R before this one.
const Polycarbonates& run() {
  static const Polycarbonates n(45, 46, 8, 12);
  return n;
}

TEST(PolycarbonatesP046_IupilonDSGrades, AppendsFiveGradesWithoutASeparator) {
  const Polycarbonates only(46, 46, 8, 5);
  expectRecordCounts(only, {{11944, 10, 11}, {11945, 10, 11}, {11946, 10, 11}, {11947, 10, 11}, {11948, 10, 11}});
}

// Every set of a grade is EB-3001R's but its strengths, elongation and
// flexural modulus of 2.4 GPa; the grades cite the properties guide but for
// the surface resistivity and Poisson's ratio; their note gives the melt flow
// rate alone.
TEST(PolycarbonatesP046_IupilonDSGrades, TheFullSheetWithTheirStrengths) {
  const Material& eb = run().byId(EB3001R);
  const std::string guide = str(run().at(EB3001R, P::ELASTIC_MODULUS, 0).getReference());
  const IupilonSources sources{str(run().at(EB3001R, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getReference()),
                               str(run().at(EB3001R, P::POISSONS_RATIO, 0).getReference()),
                               guide,
                               guide,
                               guide,
                               guide};
  for (const Grade& g : GRADES) {
    SCOPED_TRACE(g.uid);
    const Material& m = run().byId(g.uid);
    expectSetsOfApartFrom(eb, m, {P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS});
    expectIupilonSources(m, sources);
    EXPECT_NEAR(g.yield, valueOf(run(), g.uid, P::YIELD_STRENGTH, 0, -1, 293.15), 1e-9);
    EXPECT_NEAR(g.elongation, valueOf(run(), g.uid, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(g.flexural, valueOf(run(), g.uid, P::FLEXURAL_STRENGTH, 0, -1, 293.15), 1e-9);
    EXPECT_NEAR(2.4, valueOf(run(), g.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15), 1e-9);
    EXPECT_EQ(std::string("melt flow rate of ") + g.mfr + " g/10 min at $$300C$$", str(m.getMaterialNote()));
  }
  expectResistivityPair(run(), 11948, -1, 3e14);
  expectModuliFromEAndV(run(), 11948, 2.5);
  expectExpansionTriple(run(), 11948, 1.2, 1.2e-4, 248, 373.16);
}

}  // namespace
