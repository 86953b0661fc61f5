// The CYCOLAC grades HMG94MD to MG38N (zDefineABSsP02): records and
// counts, the data sheet's expansion along and across the flow with its
// weighted average, and the density along the average.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ABSsTestSupport.h"

namespace {

using namespace ABSsTest;

constexpr long HMG94MD = 9907, MG29 = 9908, MG34LG = 9909, MG37EPX = 9910, MG38 = 9911, MG38F = 9912, MG38N = 9913;

const Run& run() { return classRun(2, 7); }

// clang-format off
const Record RECORDS[] = {
    {HMG94MD, "CYCOLAC HMG94MD", 0, 0, 0, 10, 0},
    {MG29,    "CYCOLAC MG29",    0, 0, 0, 10, 0},
    {MG34LG,  "CYCOLAC MG34LG",  0, 0, 0, 10, 0},
    {MG37EPX, "CYCOLAC MG37EPX", 0, 0, 0, 10, 0},
    {MG38,    "CYCOLAC MG38",    0, 0, 0, 10, 0},
    {MG38F,   "CYCOLAC MG38F",   0, 0, 0, 10, 0},
    {MG38N,   "CYCOLAC MG38N",   0, 0, 0, 10, 0},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(ABSsP02_CycolacHMG94MDToMG38N, AppendsSevenGrades) {
  expectRecords(run(), RECORDS);
  // The identifiers of the first grade's sets, in the order they are set.
  const int sets[][2] = {{0, 0}, {0, 1}, {8, 0}, {8, 1}, {16, 0}, {16, 1}, {0, 2}, {8, 2}, {16, 2}, {24, -1}};
  for (const auto& s : sets) {
    EXPECT_EQ("9907|" + std::to_string(s[0]) + "|0|" + std::to_string(s[1]),
              text(run().at(HMG94MD, s[0], 0, s[1]).getDatasetUniqueIdentifierStr()));
  }
  // The sheet's own spelling, in both texts of MG29 and MG34LG.
  for (long uid : {MG29, MG34LG}) {
    EXPECT_NE(std::string::npos, text(run().byId(uid).getOtherNames()).find("super high imapct")) << uid;
    EXPECT_EQ("ABS, super high imapct", text(run().byId(uid).getComposition())) << uid;
  }
}

TEST(ABSsP02_CycolacHMG94MDToMG38N, ExpansionByFlowDirection) {
  expectFlowExpansion(run(), HMG94MD, 8.8e-5, 8.5e-5, 233, 233, 313.16, 1.05);
  expectFlowExpansion(run(), MG29, 9.54e-5, 9.36e-5, 233, 233, 313.16, 1.04);
  expectFlowExpansion(run(), MG34LG, 9.36e-5, 9.36e-5, 233, 233, 313.16, 1.04);
  expectFlowExpansion(run(), MG37EPX, 6.0e-5, 6.0e-5, 233, 233, 313.16, 1.05);
  for (long uid : {MG38, MG38F, MG38N}) expectFlowExpansion(run(), uid, 8.82e-5, 8.64e-5, 233, 233, 313.16, 1.05);
  EXPECT_NEAR(1.06642, run().value(HMG94MD, P::DENSITY, 0, -1, 233), 1e-5);
  EXPECT_NEAR(1.04456, run().value(HMG94MD, P::DENSITY, 0, -1, 313.16), 1e-5);
}

// MG38, MG38F and MG38N: one layout but for their identity.
TEST(ABSsP02_CycolacHMG94MDToMG38N, TheMG38GradesShareTheirSets) {
  for (long uid : {MG38F, MG38N}) {
    EXPECT_EQ(text(run().byId(MG38).getOtherNames()), text(run().byId(uid).getOtherNames()));
    EXPECT_EQ(text(run().byId(MG38).getComposition()), text(run().byId(uid).getComposition()));
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      const BlockOfData& c = run().at(MG38, p, q, o);
      EXPECT_EQ(text(c.note), text(d.note)) << uid << " " << p;
      EXPECT_EQ(text(c.getEquation(0)), text(d.getEquation(0))) << uid << " " << p;
    });
  }
}

}  // namespace
