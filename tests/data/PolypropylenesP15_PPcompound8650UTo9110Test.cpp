// The PPcompound grades 8650U to 9110 (zDefinePolypropylenesP18): four
// groups with their IMDS IDs, sources and versions, the values to ISO
// 527/1A and 178 and the expansion with the density along it.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/PolypropylenesP15_Support.h"

namespace {

using namespace pp15;

constexpr long M8650U = 12556, M8671 = 12557, M8671U = 12558, M8710U = 12559, M8900 = 12560, M8900P = 12561,
               M8925 = 12562, M8926 = 12563, M8950 = 12564, T9110 = 12565;

const Run& run() { return classRun(18, 13); }

// clang-format off
const Record RECORDS[] = {
    {M8650U, "PPcompound 8650U", 0, 0, 12, 4, 4},
    {M8671,  "PPcompound 8671",  0, 0, 17, 4, 4},
    {M8671U, "PPcompound 8671U", 0, 0, 17, 4, 4},
    {-1,     "-----",            0, 0, 0,  0, 0},
    {M8710U, "PPcompound 8710U", 0, 0, 20, 4, 4},
    {-1,     "-----",            0, 0, 0,  0, 0},
    {M8900,  "PPcompound 8900",  0, 0, 25, 4, 4},
    {M8900P, "PPcompound 8900P", 0, 0, 25, 4, 4},
    {M8925,  "PPcompound 8925",  0, 0, 24, 4, 4},
    {M8926,  "PPcompound 8926",  0, 0, 20, 4, 4},
    {M8950,  "PPcompound 8950",  0, 0, 30, 4, 2},
    {-1,     "-----",            0, 0, 0,  0, 0},
    {T9110,  "PPcompound 9110",  0, 0, 10, 4, 4},
};
// clang-format on

// 8950 without a yield strength and an elongation.
const IsoGrade GRADES[] = {
    {M8650U, "515964503", 1.5, 18, 60, 1.55, 7e-5, 0.97},  {M8671, "982270063", 1.5, 20, 60, 1.6, 6e-5, 1.022},
    {M8671U, "982284895", 1.5, 20, 60, 1.6, 6e-5, 1.022},  {M8710U, "229128275", 2.1, 19, 30, 2.0, 6.3e-5, 1.02},
    {M8900, "62202096", 2.6, 24, 50, 2.3, 5e-5, 1.08},     {M8900P, "472158864", 2.6, 24, 50, 2.3, 5e-5, 1.08},
    {M8925, "938186851", 2.7, 22, 20, 2.8, 6.9e-5, 1.08},  {M8926, "988270865", 2.9, 27, 19, 3.1, 5e-5, 1.04},
    {M8950, "16487851", 2.65, 0, 0, 2.65, 5e-5, 1.135},    {T9110, "136528993", 1.45, 22, 100, 1.55, 8.3e-5, 0.96},
};

TEST(PolypropylenesP15_PPcompound8650UTo9110, AppendsFourGroups) {
  expectRecords(run(), RECORDS);
  for (const IsoGrade& g : GRADES) expectSabicGrade(run(), g.uid, g.imds);
  EXPECT_EQ("25% mineral filled modified PP", str(run().byId(M8900P).getComposition()));
  EXPECT_EQ("25% mineral filled, elastomer-modified, PP", str(run().byId(M8900).getComposition()));
  EXPECT_EQ("10% talc filled, impact modified PP", str(run().byId(T9110).getComposition()));
}

// Values to ISO, expansion from 243 to 373.16 K and the density along it;
// 8671 and 8671U, 8900 and 8900P one set of data each.
TEST(PolypropylenesP15_PPcompound8650UTo9110, ValuesExpansionAndDensity) {
  for (const IsoGrade& g : GRADES) expectIsoGrade(run(), g);
  for (const auto& pair : {std::make_pair(M8671, M8671U), std::make_pair(M8900, M8900P)}) {
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
      EXPECT_EQ(str(run().at(pair.first, p, 0).getEquation(0)), str(run().at(pair.second, p, 0).getEquation(0)))
          << pair.first << " " << p;
    }
  }
}

}  // namespace
