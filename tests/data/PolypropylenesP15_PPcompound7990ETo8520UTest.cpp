// The PPcompound grades 7990E to 8520U (zDefinePolypropylenesP16): three
// groups with their IMDS IDs, sources and versions, the values to ISO
// 527/1A and 178 and the expansion with the density along it.
#include <gtest/gtest.h>

#include <string>

#include "data/PolypropylenesP15_Support.h"

namespace {

using namespace pp15;

constexpr long M7990E = 12539, M7995 = 12540, M8250U = 12541, M8500 = 12542, M8500C = 12543, M8501 = 12544,
               M8503C = 12545, M8510E = 12546, M8511E = 12547, M8520U = 12548;

const Run& run() { return classRun(16, 12); }

// clang-format off
const Record RECORDS[] = {
    {M7990E, "PPcompound 7990E", 0, 0, 20, 4, 4},
    {M7995,  "PPcompound 7995",  0, 0, 20, 4, 4},
    {-1,     "-----",            0, 0, 0,  0, 0},
    {M8250U, "PPcompound 8250U", 0, 0, 11, 4, 4},
    {-1,     "-----",            0, 0, 0,  0, 0},
    {M8500,  "PPcompound 8500",  0, 0, 15, 4, 4},
    {M8500C, "PPcompound 8500C", 0, 0, 11, 4, 4},
    {M8501,  "PPcompound 8501",  0, 0, 16, 4, 3},
    {M8503C, "PPcompound 8503C", 0, 0, 16, 4, 4},
    {M8510E, "PPcompound 8510E", 0, 0, 22, 4, 4},
    {M8511E, "PPcompound 8511E", 0, 0, 20, 4, 4},
    {M8520U, "PPcompound 8520U", 0, 0, 19, 4, 4},
};
// clang-format on

// 8501 without a tensile modulus, 8511E without an IMDS ID, 8520U with a
// tensile strength in place of the yield strength.
const IsoGrade GRADES[] = {
    {M7990E, "62454794", 2.2, 26, 50, 2.3, 7.5e-5, 1.04},       {M7995, "16487332", 2.0, 25, 50, 2.1, 7.5e-5, 1.04},
    {M8250U, "527266582", 1.2, 16, 100, 1.3, 9e-5, 0.97},       {M8500, "154169376", 1.45, 18, 100, 1.5, 8e-5, 1.0},
    {M8500C, "853083058", 1.58, 20, 40, 1.7, 8e-5, 0.97},       {M8501, "488975880", 0, 18, 100, 1.25, 8e-5, 0.98},
    {M8503C, "154169376", 1.8, 20, 40, 1.9, 7e-5, 1.005},       {M8510E, "588401960", 2.1, 20, 20, 2.4, 4.5e-5, 1.05},
    {M8511E, "", 1.85, 20, 12, 2.2, 7e-5, 1.035},               {M8520U, "1052503135", 2.05, 15, 20, 2.2, 8e-5, 1.03,
                                                                 P::ULTIMATE_TENSILE_STRENGTH},
};

TEST(PolypropylenesP15_PPcompound7990ETo8520U, AppendsThreeGroups) {
  expectRecords(run(), RECORDS);
  for (const IsoGrade& g : GRADES) expectSabicGrade(run(), g.uid, g.imds);
  EXPECT_EQ("22% mineral filled, elastomer-modified, PP", str(run().byId(M8510E).getComposition()));
  EXPECT_EQ("11% mineral filled modified PP", str(run().byId(M8250U).getComposition()));
}

// Values to ISO, expansion from 243 to 373.16 K and the density along it;
// 7990E and 7995 one expansion and density.
TEST(PolypropylenesP15_PPcompound7990ETo8520U, ValuesExpansionAndDensity) {
  for (const IsoGrade& g : GRADES) expectIsoGrade(run(), g);
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    EXPECT_EQ(str(run().at(M7990E, p, 0).getEquation(0)), str(run().at(M7995, p, 0).getEquation(0))) << p;
  }
  EXPECT_NE(str(run().at(M8500, P::DENSITY, 0).getEquation(0)), str(run().at(M8500C, P::DENSITY, 0).getEquation(0)));
}

}  // namespace
