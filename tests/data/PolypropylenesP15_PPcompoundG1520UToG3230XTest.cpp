// The glass fibre reinforced PPcompound grades G1520U to G3230X
// (zDefinePolypropylenesP21): two groups each behind a separator, with
// their IMDS IDs, notes, sources and versions; the grades to ISO 527/1A and
// 178 with their expansion at phase level, G3220A and G3230A to both ASTM
// and ISO with their expansion by flow direction, and the densities along
// the expansion.
#include <gtest/gtest.h>

#include <string>

#include "data/PolypropylenesP15_Support.h"

namespace {

using namespace pp15;

constexpr long G1520U = 12584, G3220A = 12585, G3220AE = 12586, G3220AU = 12587, G3225UX = 12588, G3230A = 12589,
               G3230AE = 12590, G3230X = 12591;

const Run& run() { return classRun(21, 10); }

// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",              0, 0, 0,  0, 0},
    {G1520U,  "PPcompound G1520U",  0, 0, 20, 4, 5},
    {-1,      "-----",              0, 0, 0,  0, 0},
    {G3220A,  "PPcompound G3220A",  0, 0, 20, 10, 8},
    {G3220AE, "PPcompound G3220AE", 0, 0, 20, 4, 3},
    {G3220AU, "PPcompound G3220AU", 0, 0, 20, 4, 4},
    {G3225UX, "PPcompound G3225UX", 0, 0, 20, 4, 4},
    {G3230A,  "PPcompound G3230A",  0, 0, 30, 10, 8},
    {G3230AE, "PPcompound G3230AE", 0, 0, 30, 4, 4},
    {G3230X,  "PPcompound G3230X",  0, 0, 30, 4, 4},
};
// clang-format on

// The grades to ISO with their tensile strengths (G3220AE without a
// tensile modulus, G3225UX without an IMDS ID); G1520U also with a yield
// strength of 70 MPa.
const IsoGrade GRADES[] = {
    {G1520U, "794156176", 4.9, 80, 3.5, 4.5, 6e-5, 1.04, P::ULTIMATE_TENSILE_STRENGTH},
    {G3220AE, "817176771", 0, 80, 3.3, 4.5, 5.5e-5, 1.04, P::ULTIMATE_TENSILE_STRENGTH},
    {G3220AU, "960919886", 5.0, 80, 3.0, 4.5, 5.5e-5, 1.04, P::ULTIMATE_TENSILE_STRENGTH},
    {G3225UX, "", 6.0, 75, 3.0, 6.3, 6e-5, 1.09, P::ULTIMATE_TENSILE_STRENGTH},
    {G3230AE, "325273910", 6.5, 97, 3.7, 6.3, 3.2e-5, 1.12, P::ULTIMATE_TENSILE_STRENGTH},
    {G3230X, "430974537", 6.5, 88, 3.3, 6.6, 3.9e-5, 1.12, P::ULTIMATE_TENSILE_STRENGTH},
};

TEST(PolypropylenesP15_PPcompoundG1520UToG3230X, AppendsTwoGroups) {
  expectRecords(run(), RECORDS);
  for (const IsoGrade& g : GRADES) expectSabicGrade(run(), g.uid, g.imds);
  expectSabicGrade(run(), G3220A, "209767996", "Vicat softening temperature (10 N) = $$163C$$");
  expectSabicGrade(run(), G3230A, "109612410", "Vicat softening temperature (10 N) = $$164C$$");
  EXPECT_EQ("20% short glass fiber reinforced PP", str(run().byId(G3225UX).getComposition()));
  EXPECT_EQ("30% short glass fiber reinforced PP", str(run().byId(G3230X).getComposition()));
}

// The grades to ISO (expectIsoGrade finds no yield strength beside a
// tensile strength, but G1520U has one); G3220AE and G3220AU one
// expansion and density.
TEST(PolypropylenesP15_PPcompoundG1520UToG3230X, IsoGradesValuesExpansionAndDensity) {
  for (const IsoGrade& g : GRADES) {
    if (g.uid != G1520U) expectIsoGrade(run(), g);
  }
  EXPECT_EQ(70, run().value(G1520U, P::YIELD_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ("ISO(527/1A)ISO", str(run().at(G1520U, P::YIELD_STRENGTH, 0).note));
  EXPECT_EQ(80, run().value(G1520U, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ(4.9, run().value(G1520U, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(3.5, run().value(G1520U, P::PERCENT_ELONGATION, 0, 0, 293.15));
  EXPECT_EQ(4.5, run().value(G1520U, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  expectPhaseExpansionTo(run(), G1520U, 6e-5, 1.04,
                         "limited data, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), 373.16);
  expectDensityAlongExpansion(run(), G1520U, 1.04, -1);
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    EXPECT_EQ(str(run().at(G3220AE, p, 0).getEquation(0)), str(run().at(G3220AU, p, 0).getEquation(0))) << p;
  }
}

// G3220A and G3230A to ASTM (phase 0) and ISO (phase 1) with the tensile
// strength; their expansion only by flow direction, the density at phase
// level along the weighted average, within 2.3e-6 g/cm3 of the expanded
// density between the nodes.
TEST(PolypropylenesP15_PPcompoundG1520UToG3230X, FlowGradesByStandardAndDirection) {
  expectDualStandardTensile(run(), G3220A, {{87, 80}, {3.3, 3.3}, {5.38, 4.9}, {4.21, 4.5}});
  expectDualStandardTensile(run(), G3230A, {{83, 85}, {2.7, 3.3}, {6.58, 6.5}, {5.12, 6.6}});
  const struct {
    long uid;
    double a0, a1, rho;
  } flows[] = {{G3220A, 1.5e-5, 1.63e-4, 1.04}, {G3230A, 5e-6, 1.6e-4, 1.12}};
  for (const auto& f : flows) {
    expectFlowExpansion(run(), f.uid, f.a0, f.a1, 243.0, 373.16, f.rho, f.rho);
    expectDensityAlongExpansion(run(), f.uid, f.rho, 2, 2.5e-6);
    for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(nullptr, run().find(f.uid, p, 0)) << f.uid << " " << p;
  }
}

}  // namespace
