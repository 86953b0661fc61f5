// The PPcompound grades 9116 to 9310D (zDefinePolypropylenesP19): three
// groups with their IMDS IDs, sources and versions, the values to ISO
// 527/1A and 178 and the expansion with the density along it, that of
// 9125 up to 30 C only.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/PolypropylenesP15_Support.h"

namespace {

using namespace pp15;

constexpr long M9116 = 12566, M9125 = 12567, M9135 = 12568, M9150 = 12569, M9152 = 12570, M9156 = 12571,
               M9180 = 12572, M9210 = 12573, M9310 = 12574, M9310D = 12575;

const Run& run() { return classRun(19, 12); }

// clang-format off
const Record RECORDS[] = {
    {M9116,  "PPcompound 9116",  0, 0, 18, 4, 4},
    {M9125,  "PPcompound 9125",  0, 0, 16, 4, 4},
    {M9135,  "PPcompound 9135",  0, 0, 17, 4, 4},
    {M9150,  "PPcompound 9150",  0, 0, 15, 4, 4},
    {M9152,  "PPcompound 9152",  0, 0, 15, 4, 4},
    {M9156,  "PPcompound 9156",  0, 0, 15, 4, 4},
    {M9180,  "PPcompound 9180",  0, 0, 20, 4, 4},
    {-1,     "-----",            0, 0, 0,  0, 0},
    {M9210,  "PPcompound 9210",  0, 0, 12, 4, 4},
    {-1,     "-----",            0, 0, 0,  0, 0},
    {M9310,  "PPcompound 9310",  0, 0, 11, 4, 4},
    {M9310D, "PPcompound 9310D", 0, 0, 10, 4, 4},
};
// clang-format on

// 9125's expansion up to 303.16 K, 9210 with a tensile strength in place
// of the yield strength.
const IsoGrade GRADES[] = {
    {M9116, "19122014", 1.5, 17, 200, 1.55, 6.4e-5, 1.02},
    {M9125, "478161235", 1.75, 21, 20, 1.8, 5.7e-5, 1.01, P::YIELD_STRENGTH, "", 2e-6, 303.16},
    {M9135, "153097567", 1.65, 18, 50, 1.9, 7.5e-5, 1.01},
    {M9150, "88530289", 1.8, 22, 30, 2.0, 7.5e-5, 1.0},
    {M9152, "180828769", 1.8, 22, 30, 2.0, 7.5e-5, 1.0},
    {M9156, "312951963", 1.7, 20, 50, 1.9, 7.5e-5, 1.02},
    {M9180, "284711062", 1.9, 25, 35, 2.05, 7.5e-5, 1.02},
    {M9210, "896587659", 1.65, 15, 75, 1.85, 6.5e-5, 0.98, P::ULTIMATE_TENSILE_STRENGTH},
    {M9310, "590167988", 1.65, 21, 50, 1.9, 9.3e-5, 0.96},
    {M9310D, "801291678", 1.65, 22, 50, 1.65, 9.3e-5, 0.96},
};

TEST(PolypropylenesP15_PPcompound9116To9310D, AppendsThreeGroups) {
  expectRecords(run(), RECORDS);
  for (const IsoGrade& g : GRADES) expectSabicGrade(run(), g.uid, g.imds);
  EXPECT_EQ("10% mineral filled, elastomer-modified, PP", str(run().byId(M9310D).getComposition()));
  EXPECT_EQ("16% mineral filled modified PP", str(run().byId(M9125).getComposition()));
}

// Values to ISO, expansion and the density along it; 9150 and 9152, 9156
// and 9180, 9310 and 9310D one expansion and density each.
TEST(PolypropylenesP15_PPcompound9116To9310D, ValuesExpansionAndDensity) {
  for (const IsoGrade& g : GRADES) expectIsoGrade(run(), g);
  for (const auto& pair : {std::make_pair(M9150, M9152), std::make_pair(M9156, M9180), std::make_pair(M9310, M9310D)}) {
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
      EXPECT_EQ(str(run().at(pair.first, p, 0).getEquation(0)), str(run().at(pair.second, p, 0).getEquation(0)))
          << pair.first << " " << p;
    }
  }
  EXPECT_NE(str(run().at(M9135, P::DENSITY, 0).getEquation(0)), str(run().at(M9150, P::DENSITY, 0).getEquation(0)));
}

}  // namespace
