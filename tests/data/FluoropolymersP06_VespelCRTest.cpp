// The carbon-fibre-filled Vespel CR grades behind a separator
// (zDefineFluoropolymersP06): records and counts, no melting point or glass
// transition, the filler content of CR-6100 alone, and every set at the
// solid phase citing the maker's brochure or data sheet.
#include <gtest/gtest.h>

#include "data/FluoropolymersTestSupport.h"

namespace {

using namespace FluoropolymersTest;

constexpr long CR6100 = 11884, CR6110 = 11887, CR6200 = 11885;
constexpr double UNSET = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;

const Run& run() { return classRun(6, 4); }

// clang-format off
const Record RECORDS[] = {
    {-1,     "-----",          0, 0, 0,     0,  0},
    {CR6100, "Vespel CR-6100", 0, 0, 20,    21, 0},
    {CR6110, "Vespel CR-6110", 0, 0, UNSET, 12, 14},
    {CR6200, "Vespel CR-6200", 0, 0, UNSET, 10, 8},
};
// clang-format on

TEST(FluoropolymersP06_VespelCR, AppendsASeparatorAndThreeCarbonFibreGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {CR6100, CR6110, CR6200}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(PTFE_TYPE, (int)m.getGenericPolymerType()) << uid;
    EXPECT_EQ("carbon fiber fluoropolymer", str(m.getOtherNames())) << uid;
  }
}

// The in-plane expansion is the data sheet's constant, one and the same for
// CR-6100 and CR-6110; through the thickness the grades expand far more.
TEST(FluoropolymersP06_VespelCR, InPlaneExpansionIsSharedAndFarBelowTheThickness) {
  for (long uid : {CR6100, CR6110}) {
    const BlockOfData& xy = run().at(uid, P::CTE, 0, 0);
    EXPECT_EQ(str(run().at(CR6100, P::CTE, 0, 0).getEquation(0)), str(xy.getEquation(0))) << uid;
    EXPECT_NEAR(5.6e-6, run().value(uid, P::CTE, 0, 0, 350), 1e-12) << uid;
    EXPECT_GT(run().value(uid, P::CTE, 0, 1, 350), 10 * run().value(uid, P::CTE, 0, 0, 350)) << uid;
  }
}

}  // namespace
