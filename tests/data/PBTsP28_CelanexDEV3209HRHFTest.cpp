// The first records of zDefinePBTsP28 landed so far: a separator and
// Celanex DEV 3209 HRHF, 15 % glass fibre: identity and counts, references
// and versions, the tensile notes and the expansion by flow direction with
// the density from it.
#include <gtest/gtest.h>

#include <string>

#include "data/PBTsP23_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PBTsTest;
using namespace PBTsTest::Ids;

constexpr long C3209 = 13040;

const PBTs& run() { return classRun(28, 2); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",                 0,      0,      0,  0,  0},
    {C3209, "Celanex DEV 3209 HRHF", 333.15, 498.15, 15, 10, 5},
};
// clang-format on

TEST(PBTsP28_CelanexDEV3209HRHF, AppendsASeparatorAndTheGrade) {
  expectRecords(run(), RECORDS);
  std::string other = str(run().byId(C3209).getOtherNames());
  other.insert(other.find(" PBT"), ",");
  EXPECT_EQ(other, str(run().byId(C3209).getComposition()));
  expectReferences(run(), C3209, sheet(), sheet(), {});
  expectVersions(run(), C3209);
  expectNoSetsOf(run(), C3209, {SR, RES, COND, DK, DF, SS});
}

// The tensile notes open with the speed; the expansion over the ISO 10350
// range and the density from it.
TEST(PBTsP28_CelanexDEV3209HRHF, TensileNotesAndExpansion) {
  const std::string note5 = str(UserLabels::getCrossHeadSpeedNote(5));
  EXPECT_EQ(note5 + ", ISO(527)ISO", str(run().at(C3209, UTS, 0, 0).note));
  EXPECT_EQ(note5 + ", ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK), str(run().at(C3209, EL, 0, 0).note));
  expectIso10350Expansion(run(), {{C3209, 4e-5, 1.2e-4, 1.41}});
}

}  // namespace
