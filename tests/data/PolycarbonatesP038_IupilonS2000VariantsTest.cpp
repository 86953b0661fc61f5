// The Iupilon S-2000 variants S-2000U, S-2000UR, S-2000V and S-2000VR
// (zDefinePolycarbonatesP038): counts, the data sheet of the S-1000 variants
// with the higher yield strength, S-2000UR's longer elongation, and the note
// of the basic grade S-2000, S-2000V's after its UL 94 rating.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long S1000VR = 12703, S2000 = 9416, S2000UR = 12709, S2000V = 12710;
const long VARIANTS[] = {12708, 12709, 12710, 12711};

// The S-1000 variants' last class and the basic grade S-2000 before this one.
const Polycarbonates& run() {
  static const Polycarbonates n(36, 38, 8, 11);
  return n;
}

TEST(PolycarbonatesP038_IupilonS2000Variants, AppendsFourGradesWithoutASeparator) {
  const Polycarbonates only(38, 38, 8, 4);
  expectRecordCounts(only, {{12708, 12, 11}, {12709, 12, 11}, {12710, 12, 11}, {12711, 12, 11}});
}

// Every set of a variant is S-1000VR's but the yield strength, 61 MPa
// against 60, and S-2000UR's elongation at break, 120 % against 110.
TEST(PolycarbonatesP038_IupilonS2000Variants, TheS1000DataSheetWithTheirStrengths) {
  for (long uid : VARIANTS) {
    SCOPED_TRACE(uid);
    const bool longer = uid == S2000UR;
    expectSetsOf(run().byId(S1000VR), run().byId(uid),
                 longer ? std::vector<std::pair<int, int>>{{P::YIELD_STRENGTH, -1}, {P::PERCENT_ELONGATION, 0}}
                        : std::vector<std::pair<int, int>>{{P::YIELD_STRENGTH, -1}});
    EXPECT_NEAR(61, valueOf(run(), uid, P::YIELD_STRENGTH, 0, -1, 293.15), 1e-9);
    EXPECT_NEAR(longer ? 120 : 110, valueOf(run(), uid, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9);
  }
  expectIupilonDataSheet(run(), {S2000UR, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
  expectModuliFromEAndV(run(), S2000UR, valueOf(run(), S2000UR, P::ELASTIC_MODULUS, 0, -1, 293.15));
}

// The variants carry the basic grade's note, of 10 g/10 min; S-2000V's
// opens with its UL 94 rating.
TEST(PolycarbonatesP038_IupilonS2000Variants, TheNoteOfTheBasicGrade) {
  const std::string basic = str(run().byId(S2000).getMaterialNote());
  EXPECT_EQ(0u, basic.find("melt flow rate of 10 g/10 min")) << basic;
  for (long uid : VARIANTS) {
    EXPECT_EQ(uid == S2000V ? "UL 94: V-2, " + basic : basic, str(run().byId(uid).getMaterialNote())) << uid;
  }
}

}  // namespace
