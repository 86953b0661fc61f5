// The PPcompound grades 9510E to G1120U (zDefinePolypropylenesP20): four
// groups each behind a separator, with their IMDS IDs, notes, sources and
// versions; the grades to ISO 527/1A and 178 with their expansion at phase
// level, 9710 and 9712 to ISO at the sheets' cross-head speeds with their
// expansion by flow direction, and the densities along the expansion.
#include <gtest/gtest.h>

#include <string>

#include "data/PolypropylenesP15_Support.h"

namespace {

using namespace pp15;

constexpr long M9510E = 12576, M9710 = 12577, T9712 = 12578, F9005 = 12579, F9007 = 12580, F9015 = 12581,
               F9022 = 12582, G1120U = 12583;

const Run& run() { return classRun(20, 12); }

// clang-format off
const Record RECORDS[] = {
    {-1,     "-----",             0, 0, 0,  0, 0},
    {M9510E, "PPcompound 9510E",  0, 0, 20, 4, 4},
    {-1,     "-----",             0, 0, 0,  0, 0},
    {M9710,  "PPcompound 9710",   0, 0, 19, 10, 4},
    {T9712,  "PPcompound 9712",   0, 0, 18, 10, 4},
    {-1,     "-----",             0, 0, 0,  0, 0},
    {F9005,  "PPcompound F9005",  0, 0, 5,  4, 4},
    {F9007,  "PPcompound F9007",  0, 0, 7,  4, 4},
    {F9015,  "PPcompound F9015",  0, 0, 15, 4, 4},
    {F9022,  "PPcompound F9022",  0, 0, 22, 4, 4},
    {-1,     "-----",             0, 0, 0,  0, 0},
    {G1120U, "PPcompound G1120U", 0, 0, 20, 4, 4},
};
// clang-format on

// G1120U without an IMDS ID and with a tensile strength in place of the
// yield strength; F9005, expanding the most, with its parabola 3e-6 g/cm3
// off the expanded density between the nodes.
const IsoGrade GRADES[] = {
    {M9510E, "115845691", 2.05, 20.4, 21.4, 2, 6.5e-5, 1.055}, {F9005, "963559648", 1.4, 22, 8, 1.4, 1.3e-4, 0.93, P::YIELD_STRENGTH, "", 4e-6},
    {F9007, "963556160", 1.85, 28, 5, 1.85, 9.5e-5, 0.955},    {F9015, "963562131", 1.75, 20, 6, 1.73, 7.6e-5, 1.01},
    {F9022, "963564711", 1.95, 20, 80, 2.05, 8.5e-5, 1.06},
    {G1120U, "", 4.5, 80, 3.7, 4.33, 5.2e-5, 1.04, P::ULTIMATE_TENSILE_STRENGTH},
};

TEST(PolypropylenesP15_PPcompound9510EToG1120U, AppendsFourGroups) {
  expectRecords(run(), RECORDS);
  for (const IsoGrade& g : GRADES) expectSabicGrade(run(), g.uid, g.imds);
  expectSabicGrade(run(), M9710, "882046066", "Vicat softening temperature (10 N) = $$133C$$");
  expectSabicGrade(run(), T9712, "164207488", "Vicat softening temperature (10 N) = $$136C$$");
  EXPECT_EQ("18% talc filled, impact-modified PP" + str(ConstantsForEstimatedFrom::FILLED_MATS_ESTIMATED_LOADING),
            str(run().byId(T9712).getComposition()));
  EXPECT_EQ("20% short glass fiber reinforced, UV stabilized PP", str(run().byId(G1120U).getComposition()));
}

TEST(PolypropylenesP15_PPcompound9510EToG1120U, IsoGradesValuesExpansionAndDensity) {
  for (const IsoGrade& g : GRADES) expectIsoGrade(run(), g);
}

// 9710 and 9712 to ISO in phase 0; their expansion only by flow direction,
// the density at phase level along the weighted average.
TEST(PolypropylenesP15_PPcompound9510EToG1120U, FlowGradesByDirection) {
  expectDualStandard(run(), M9710, {{0, 20}, {0, 23.2}, {0, 1.92}, {0, 2.02}}, true);
  expectDualStandard(run(), T9712, {{0, 22}, {0, 65}, {0, 1.86}, {0, 2.1}}, true);
  const struct {
    long uid;
    double a0, a1, rho;
  } flows[] = {{M9710, 4.9e-5, 1.47e-4, 1.04}, {T9712, 5.8e-5, 1.5e-4, 1.03}};
  for (const auto& f : flows) {
    expectFlowExpansion(run(), f.uid, f.a0, f.a1, 243.0, 373.16, f.rho, f.rho);
    expectDensityAlongExpansion(run(), f.uid, f.rho, 2, 4e-6);
    for (int p : {P::DL_L, P::MTE, P::CTE, P::YIELD_STRENGTH}) {
      EXPECT_EQ(nullptr, run().find(f.uid, p, 0)) << f.uid << " " << p;
    }
  }
}

}  // namespace
