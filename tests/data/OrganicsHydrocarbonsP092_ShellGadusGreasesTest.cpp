// The Shell Gadus S2 V220 greases of zDefineOrganicsHydrocarbonsP092: the
// separator after the fuels, five lithium greases of the consistency
// grades 0, 00, 1, 2 and 3 that differ only in name and unique ID (the
// density at 15 C at phase 0 and the base oil's viscosity of ISO grade 220
// in the liquid, one data sheet for all), and the separator before the
// Apiezon greases.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP091_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
namespace p091 = OrganicsHydrocarbonsTest::p091;
using VN = p091::ViscosityNote;

const Fluids& run() { return p091::p092Run(); }

const p091::Oil GREASES[] = {
    {7, 16151, "Shell Gadus S2 V220 0 grease", "lithium grease", "", 1.0, 313, 373.16, 1, VN::OWN, 220},
    {8, 16152, "Shell Gadus S2 V220 00 grease", "lithium grease", "", 1.0, 313, 373.16, 1, VN::OWN, 220},
    {9, 16153, "Shell Gadus S2 V220 1 grease", "lithium grease", "", 1.0, 313, 373.16, 1, VN::OWN, 220},
    {10, 16154, "Shell Gadus S2 V220 2 grease", "lithium grease", "", 1.0, 313, 373.16, 1, VN::OWN, 220},
    {11, 16155, "Shell Gadus S2 V220 3 grease", "lithium grease", "", 1.0, 313, 373.16, 1, VN::OWN, 220},
};

TEST(OrganicsHydrocarbonsP092_ShellGadusGreases, TheGroupBetweenItsSeparators) {
  p091::expectSeparator(run(), 6);
  p091::expectSeparator(run(), 12);
  const std::string shell = str(ReferencesMiscCompanies::SHELL_OIL_WEB_SITE);
  for (const p091::Oil& g : GREASES) p091::expectOil(run(), g, shell, shell);
}

// One viscosity note naming all five grades; the same viscosity in all
// five, 220 cSt at 40 C (its grade) at the constant density of 1 g/cm^3.
TEST(OrganicsHydrocarbonsP092_ShellGadusGreases, OneViscosityForAllGrades) {
  const std::string note = "same data given for consistency grades 0, 00, 1, 2, and 3, " +
                           str(ConstantsForEstimatedFrom::CALCULATED_FROM_KINEMATIC_VISCOSITY_CONSTANT_DENSITY) +
                           ", " + str(UserLabels::limitedData("$$40C$$ and $$100C$$"));
  const BlockOfData& first = run().at(GREASES[0].uid, P::VISCOSITY, p091::LIQUID_PHASE);
  for (const p091::Oil& g : GREASES) {
    SCOPED_TRACE(g.name);
    const BlockOfData& mu = run().at(g.uid, P::VISCOSITY, p091::LIQUID_PHASE);
    EXPECT_EQ(note, str(mu.getNote()));
    EXPECT_EQ(str(first.getEquation(0)), str(mu.getEquation(0)));
    EXPECT_EQ("value at $$15C$$, room temperature value", str(run().at(g.uid, P::DENSITY, p091::DENSITY_PHASE).getNote()));
    EXPECT_NEAR(g.grade, p091::kinematicAt(mu, g.density, 313.15), 0.01 * g.grade);
    EXPECT_EQ(nullptr, run().find(g.uid, P::DENSITY, p091::LIQUID_PHASE));
    EXPECT_EQ(nullptr, run().find(g.uid, P::VISCOSITY, p091::DENSITY_PHASE));
  }
  // The quoted line gives 18.9 cSt at 100 C.
  EXPECT_NEAR(18.90, p091::kinematicAt(first, 1.0, 373.16), 0.01);
}

}  // namespace
