// The PPcompound grades 7707 to 7985 (zDefinePolypropylenesP15): three
// groups with their IMDS IDs, sources and versions; the grades to ISO
// 527/1A and 178 with their expansion at phase level, 7727 to ISO and 7985
// to both ASTM and ISO at the sheets' cross-head speeds with their
// expansion by flow direction, and the densities along the expansion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolypropylenesP15_Support.h"

namespace {

using namespace pp15;

constexpr long M7707 = 12531, M7708 = 12532, M7716 = 12533, M7727 = 12534, M7795 = 12535, M7890 = 12536,
               M7890A = 12537, M7985 = 12538;

const Run& run() { return classRun(15, 10); }

// clang-format off
const Record RECORDS[] = {
    {M7707,  "PPcompound 7707",  0, 0, 15, 4, 4},
    {M7708,  "PPcompound 7708",  0, 0, 15, 4, 4},
    {M7716,  "PPcompound 7716",  0, 0, 16, 4, 4},
    {M7727,  "PPcompound 7727",  0, 0, 14, 10, 4},
    {M7795,  "PPcompound 7795",  0, 0, 15, 4, 3},
    {-1,     "-----",            0, 0, 0,  0, 0},
    {M7890,  "PPcompound 7890",  0, 0, 10, 4, 4},
    {M7890A, "PPcompound 7890A", 0, 0, 10, 4, 4},
    {-1,     "-----",            0, 0, 0,  0, 0},
    {M7985,  "PPcompound 7985",  0, 0, 16, 10, 8},
};
// clang-format on

const IsoGrade ISO_GRADES[] = {
    {M7707, "341431732", 1.7, 15, 50, 1.8, 8.0e-5, 1.00},  {M7708, "1079418860", 1.65, 20, 50, 1.7, 9.0e-5, 1.01},
    {M7716, "55028488", 1.5, 23, 60, 1.6, 8.5e-5, 1.00},   {M7795, "96146436", 0, 24, 50, 1.6, 7.1e-5, 1.00},
    {M7890, "54024376", 1.7, 25, 50, 1.8, 9.5e-5, 0.96},   {M7890A, "176098012", 1.7, 24, 20, 1.8, 9.5e-5, 0.96},
};

TEST(PolypropylenesP15_PPcompound7707To7985, AppendsThreeGroups) {
  expectRecords(run(), RECORDS);
  for (const IsoGrade& g : ISO_GRADES) expectSabicGrade(run(), g.uid, g.imds);
  expectSabicGrade(run(), M7727, "209708556");
  expectSabicGrade(run(), M7985, "209747565", "Vicat softening temperature (10 N) = $$144C$$");
  EXPECT_EQ("15% mineral filled, elastomer-modified, PP", str(run().byId(M7708).getComposition()));
  EXPECT_EQ(str(run().byId(M7707).getComposition()), str(run().byId(M7795).getComposition()));
  EXPECT_EQ("polypropylene PP", str(run().byId(M7985).getOtherNames()));
}

// The grades to ISO: values, expansion and density along it; the 7795
// without a tensile modulus; 7890 and 7890A one expansion and density,
// differing in yield strength and elongation.
TEST(PolypropylenesP15_PPcompound7707To7985, IsoGradesValuesExpansionAndDensity) {
  for (const IsoGrade& g : ISO_GRADES) expectIsoGrade(run(), g);
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    EXPECT_EQ(str(run().at(M7890, p, 0).getEquation(0)), str(run().at(M7890A, p, 0).getEquation(0))) << p;
  }
  EXPECT_NEAR(1.01, run().value(M7708, P::DENSITY, 0, -1, 293.0), 5e-7);
  EXPECT_NEAR(1.01 / std::pow(1 + 9e-5 * 80.16, 3), run().value(M7708, P::DENSITY, 0, -1, 373.16), 2e-6);
}

// 7727 to ISO and 7985 to ASTM (phase 0) and ISO (phase 1) at orientation
// 0, labelled by their cross-head speeds; their expansion only by flow
// direction, the density at phase level along the weighted average.
TEST(PolypropylenesP15_PPcompound7707To7985, FlowGradesByStandardAndDirection) {
  expectDualStandard(run(), M7727, {{0, 25}, {0, 26.7}, {0, 1.96}, {0, 2.05}}, true);
  expectDualStandard(run(), M7985, {{27, 27}, {22, 14}, {2.78, 2.19}, {1.94, 2.22}});
  EXPECT_EQ("1.3 mm/min", run().orientationLabel(M7985, P::FLEXURAL_MODULUS, 0, 0));
  EXPECT_EQ(nullptr, run().find(M7727, P::YIELD_STRENGTH, 1, 0));
  EXPECT_EQ(nullptr, run().find(M7985, P::YIELD_STRENGTH, 0));
  const struct {
    long uid;
    double a0, a1, rho;
  } flows[] = {{M7727, 5.6e-5, 1.16e-4, 0.99}, {M7985, 7e-6, 1.8e-5, 1.02}};
  for (const auto& f : flows) {
    expectFlowExpansion(run(), f.uid, f.a0, f.a1, 243.0, 373.16, f.rho, f.rho);
    expectDensityAlongExpansion(run(), f.uid, f.rho, 2);
    for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(nullptr, run().find(f.uid, p, 0)) << f.uid << " " << p;
    EXPECT_EQ(nullptr, run().find(f.uid, P::DENSITY, 0, 0));
  }
}

}  // namespace
