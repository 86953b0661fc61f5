// The first records of zDefinePBTsP28 landed so far: a separator, Celanex
// DEV 3209 HRHF (15 % glass fibre) and DS 30 HRLM (30 %): identity and
// counts, references and versions, the electrical values, the tensile notes,
// the expansion by flow direction with the density from it and the
// dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PBTsP23_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PBTsTest;
using namespace PBTsTest::Ids;

constexpr long C3209 = 13040, C30 = 13041;

const PBTs& run() { return classRun(28, 3); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",                 0,      0,      0,  0,  0},
    {C3209, "Celanex DEV 3209 HRHF", 333.15, 498.15, 15, 10, 5},
    {C30,   "Celanex DS 30 HRLM",    333.15, 498.15, 30, 12, 8},
};
// clang-format on

TEST(PBTsP28_CelanexDEV3209HRHF, AppendsASeparatorAndTwoGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {C3209, C30}) {
    std::string other = str(run().byId(uid).getOtherNames());
    other.insert(other.find(" PBT"), ",");
    EXPECT_EQ(other, str(run().byId(uid).getComposition())) << uid;
    expectReferences(run(), uid, sheet(), sheet(), {});
    expectVersions(run(), uid);
  }
  expectNoSetsOf(run(), C3209, {SR, RES, COND, DK, DF, SS});
}

// DS 30 HRLM's surface resistivity a minimum naming no standard, its
// resistivity pair at orientation 0 named after IEC 62631-3-1, a maximum
// resistivity and a minimum conductivity; its dielectric lines at 23 C.
TEST(PBTsP28_CelanexDEV3209HRHF, DS30HRLMElectricalValues) {
  expectSurfaceMinimum(run(), C30, 1e15, "");
  expectResistivityValuePair(run(), C30, 1e13, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(RES, "IEC(62631-3-1)IEC")),
            str(run().at(C30, RES, 0, 0).note));
  expectDielectricAt23C(run(), C30, 4.50, 4.10, 0.0022, 0.016);
  EXPECT_EQ(std::string::npos, str(run().at(C30, DF, 0, 0).note).find("0.001"));
  EXPECT_EQ(str(run().at(C30, DK, 0, 0).note), str(run().at(C30, DF, 0, 0).note));
}

// The tensile notes open with the speed; the expansion over the ISO 10350
// range and the density from it.
TEST(PBTsP28_CelanexDEV3209HRHF, TensileNotesAndExpansion) {
  const std::string note5 = str(UserLabels::getCrossHeadSpeedNote(5));
  for (long uid : {C3209, C30}) {
    EXPECT_EQ(note5 + ", ISO(527)ISO", str(run().at(uid, UTS, 0, 0).note)) << uid;
    EXPECT_EQ(note5 + ", ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK), str(run().at(uid, EL, 0, 0).note))
        << uid;
  }
  expectIso10350Expansion(run(), {{C3209, 4e-5, 1.2e-4, 1.41}, {C30, 2.5e-5, 1e-4, 1.55}});
}

}  // namespace
