// The PPcompound grades 8536B to 8620A (zDefinePolypropylenesP17): two
// groups with their IMDS IDs, notes, sources and versions; four grades to
// ISO 527/1A and 178 with their expansion at phase level, 8611A to ISO and
// 8620 and 8620A to both ASTM and ISO at the sheets' cross-head speeds with
// their expansion by flow direction, and the densities along the
// expansion.
#include <gtest/gtest.h>

#include <string>

#include "data/PolypropylenesP15_Support.h"

namespace {

using namespace pp15;

constexpr long M8536B = 12549, M8578U = 12550, M8609U = 12551, M8611 = 12552, T8611A = 12553, M8620 = 12554,
               M8620A = 12555;

const Run& run() { return classRun(17, 8); }

// clang-format off
const Record RECORDS[] = {
    {M8536B, "PPcompound 8536B", 0, 0, 15, 4, 4},
    {M8578U, "PPcompound 8578U", 0, 0, 12, 4, 4},
    {-1,     "-----",            0, 0, 0,  0, 0},
    {M8609U, "PPcompound 8609U", 0, 0, 29, 4, 4},
    {M8611,  "PPcompound 8611",  0, 0, 12, 4, 4},
    {T8611A, "PPcompound 8611A", 0, 0, 12, 10, 4},
    {M8620,  "PPcompound 8620",  0, 0, 18, 10, 8},
    {M8620A, "PPcompound 8620A", 0, 0, 19, 10, 8},
};
// clang-format on

// 8536B's elongation a minimum, 8578U with a tensile strength in place of
// the yield strength; the densities within 4e-6 g/cm3 of the expanded
// density (8609U's quadratic 2e-6 off at the ends).
const IsoGrade GRADES[] = {
    {M8536B, "459467538", 1.35, 18.5, 150, 1.55, 6e-5, 0.99, P::YIELD_STRENGTH,
     str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", ", 4e-6},
    {M8578U, "1052498885", 1.45, 13, 65, 1.5, 9e-5, 0.98, P::ULTIMATE_TENSILE_STRENGTH, "", 4e-6},
    {M8609U, "967434899", 1.6, 17, 66, 1.9, 1.06e-4, 1.13, P::YIELD_STRENGTH, "", 4e-6},
    {M8611, "521448218", 1.5, 20, 60, 1.6, 6.5e-5, 0.985, P::YIELD_STRENGTH, "", 4e-6},
};

TEST(PolypropylenesP15_PPcompound8536BTo8620A, AppendsTwoGroups) {
  expectRecords(run(), RECORDS);
  for (const IsoGrade& g : GRADES) expectSabicGrade(run(), g.uid, g.imds);
  expectSabicGrade(run(), T8611A, "482236460");
  expectSabicGrade(run(), M8620, "209747700", "Vicat softening temperature = $$123C$$, hardness Shore D 54");
  expectSabicGrade(run(), M8620A, "209747752", "Vicat softening temperature = $$122C$$, hardness Shore D 54");
  EXPECT_EQ("12% talc filled, impact-modified PP" + str(ConstantsForEstimatedFrom::FILLED_MATS_ESTIMATED_LOADING),
            str(run().byId(T8611A).getComposition()));
  EXPECT_EQ("19% mineral filled, impact modified PP", str(run().byId(M8620A).getComposition()));
}

TEST(PolypropylenesP15_PPcompound8536BTo8620A, IsoGradesValuesExpansionAndDensity) {
  for (const IsoGrade& g : GRADES) expectIsoGrade(run(), g);
}

// 8611A to ISO in phase 0; 8620 and 8620A to ASTM (phase 0) and ISO (phase
// 1); their expansion only by flow direction, the density at phase level
// along the weighted average.
TEST(PolypropylenesP15_PPcompound8536BTo8620A, FlowGradesByStandardAndDirection) {
  expectDualStandard(run(), T8611A, {{0, 19}, {0, 100}, {0, 1.65}, {0, 1.76}}, true);
  expectDualStandard(run(), M8620, {{17, 17}, {101, 39}, {1.9, 1.68}, {1.38, 1.74}});
  expectDualStandard(run(), M8620A, {{17, 17}, {101, 41}, {1.89, 1.78}, {1.42, 1.78}});
  EXPECT_EQ("ASTM D790", run().phaseLabel(M8620, P::FLEXURAL_MODULUS, 0));
  const struct {
    long uid;
    double a0, a1, rho;
  } flows[] = {{T8611A, 4.9e-5, 1.27e-4, 0.96}, {M8620, 4.1e-5, 1.67e-4, 1.03}, {M8620A, 3.2e-5, 1.72e-4, 1.03}};
  for (const auto& f : flows) {
    expectFlowExpansion(run(), f.uid, f.a0, f.a1, 243.0, 373.16, f.rho, f.rho);
    expectDensityAlongExpansion(run(), f.uid, f.rho, 2, 4e-6);
    for (int p : {P::DL_L, P::MTE, P::CTE, P::YIELD_STRENGTH}) {
      EXPECT_EQ(nullptr, run().find(f.uid, p, 0)) << f.uid << " " << p;
    }
  }
}

}  // namespace
