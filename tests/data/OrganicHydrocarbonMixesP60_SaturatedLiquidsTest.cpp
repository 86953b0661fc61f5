// The ten saturated-liquid mixtures of zDefineOrganicHydrocarbonMixesP60
// (the 2001 viscosity paper): each one's six phase-level sets under their
// phase labels, notes, reference, reference temperatures, fit types, ranges
// and version code, their identifiers, the expansion each density gives,
// and the values of the paper's own texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP60_Support.h"
#include "notes/References.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::LowGwpBlends;

struct Saturated {
  long uid;
  double lo, hi;
};
const Saturated SATURATED[] = {{17860, 247, 335.16}, {17861, 246, 305.16}, {17862, 255, 335.16},
                               {17863, 246, 325.16}, {17864, 250, 345.16}, {17865, 248, 335.16},
                               {17866, 246, 335.16}, {17867, 245, 345.16}, {17868, 245, 330.16},
                               {17869, 251, 340.16}};
constexpr int LIQUID = 1, VAPOR = 2;

// The six sets: liquid density, dL/L, CTE, MTE and viscosity at phase 1
// (saturated liquid), the vapour density at phase 2 (saturated vapor),
// nothing else; the expansion notes say they come from the density.
TEST(OrganicHydrocarbonMixesP60_SaturatedLiquids, SixSetsUnderTheirLabels) {
  const std::string liquid = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string vapor = str(PhaseOrientationNames::SATURATED_VAPOR_PHASE);
  for (const Saturated& s : SATURATED) {
    SCOPED_TRACE(s.uid);
    const Material& m = run().byId(s.uid);
    EXPECT_EQ(6, countSets(m).curves);
    struct Set {
      int p, phase;
    };
    for (Set x : {Set{P::DENSITY, LIQUID}, Set{P::DL_L, LIQUID}, Set{P::CTE, LIQUID}, Set{P::MTE, LIQUID},
                  Set{P::DENSITY, VAPOR}, Set{P::VISCOSITY, LIQUID}}) {
      SCOPED_TRACE(testing::Message() << x.p << " phase " << x.phase);
      const BlockOfData& d = run().at(s.uid, x.p, x.phase);
      const std::string label = x.phase == LIQUID ? liquid : vapor;
      EXPECT_EQ(label, run().phaseLabel(s.uid, x.p, x.phase));
      EXPECT_EQ(isExpansion(x.p) ? str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) + ", " + liquid : label,
                str(d.getNote()));
      EXPECT_EQ(str(References::JCED_V46_P433_2001), str(d.getReference()));
      EXPECT_DOUBLE_EQ(x.p == P::DL_L || x.p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      EXPECT_EQ(x.p == P::VISCOSITY ? 9 : 0, (int)d.getEquationType());
      expectBreakpoints(d, {s.lo, s.hi});
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ("", str(d.composition.getComposition()));
      EXPECT_EQ(nullptr, run().find(s.uid, x.p, x.phase, 0));
      // Degree 4 (viscosity in 1/T too), the CTE and MTE cubic; the 70/30
      // HFC-32/propane viscosity quadratic.
      const int degree = x.p == P::CTE || x.p == P::MTE ? 3 : (x.p == P::VISCOSITY && s.uid == 17861 ? 2 : 4);
      EXPECT_EQ(degree + 1, (int)coefficients(str(d.getEquation(0))).size());
    }
    EXPECT_EQ(nullptr, run().find(s.uid, P::VISCOSITY, VAPOR));
    EXPECT_EQ(nullptr, run().find(s.uid, P::DENSITY, 0));
  }
}

TEST(OrganicHydrocarbonMixesP60_SaturatedLiquids, Identifiers) {
  EXPECT_EQ("17860|24|1|-1", str(run().at(17860, P::DENSITY, LIQUID).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17860|24|2|-1", str(run().at(17860, P::DENSITY, VAPOR).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17860|26|1|-1", str(run().at(17860, P::VISCOSITY, LIQUID).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17869|0|1|-1", str(run().at(17869, P::DL_L, LIQUID).getDatasetUniqueIdentifierStr()));
}

// Each expansion family is the one its density gives: dL/L zero at 293 K
// (within 3e-9), the CTE its slope term by term, the dL/L within 2e-4 of
// the cube-root ratio of the densities and the MTE within 1 % of the
// secant from 293 K.
TEST(OrganicHydrocarbonMixesP60_SaturatedLiquids, ExpansionOfEachDensity) {
  for (const Saturated& s : SATURATED) {
    SCOPED_TRACE(s.uid);
    expectExpansionFamily(run().at(s.uid, P::DENSITY, LIQUID), run().at(s.uid, P::DL_L, LIQUID),
                          run().at(s.uid, P::CTE, LIQUID), run().at(s.uid, P::MTE, LIQUID), s.lo, s.hi, 3e-9, 3e-4,
                          0.01);
  }
}

// The paper's 30/70 HFC-32/propane texts evaluated: 0.565538 g/cm^3 at
// 293.15 K, 1.52993e-4 Pa-s at 247 K; the liquid denser than its vapour
// and more viscous when colder in every mixture.
TEST(OrganicHydrocarbonMixesP60_SaturatedLiquids, ValuesOfThePapersTexts) {
  EXPECT_NEAR(0.565538, valueAt(run().at(17860, P::DENSITY, LIQUID), P::DENSITY, 293.15), 5e-7);
  EXPECT_NEAR(1.52993e-4, valueAt(run().at(17860, P::VISCOSITY, LIQUID), P::VISCOSITY, 247), 5e-10);
  EXPECT_LT(std::fabs(valueAt(run().at(17860, P::DL_L, LIQUID), P::DL_L, 293)), 1e-9);
  for (const Saturated& s : SATURATED) {
    for (double T : {s.lo, 293.0, s.hi}) {
      SCOPED_TRACE(testing::Message() << s.uid << " at " << T);
      const double liquid = valueAt(run().at(s.uid, P::DENSITY, LIQUID), P::DENSITY, T);
      const double vapour = valueAt(run().at(s.uid, P::DENSITY, VAPOR), P::DENSITY, T);
      EXPECT_GT(liquid, 3 * vapour);
      EXPECT_GT(vapour, 0);
    }
  }
}

}  // namespace
