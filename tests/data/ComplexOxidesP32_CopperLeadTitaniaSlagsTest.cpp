// The copper smelting slags, casting fluxes, lead smelting slags and
// high-titania slags (zDefineComplexOxidesP32): the record table with its
// nine separators, compositions from analyses or names and other names, the
// zones meeting at their breakpoints, the resistivity twins on the solid,
// and the histories.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

const Oxides& run() { return classRun(32, 2500, 54); }

bool isSeparator(int i) {
  for (int s : {6, 12, 15, 21, 24, 27, 30, 37, 41})
    if (s == i) return true;
  return false;
}

TEST(ComplexOxidesP32_CopperLeadTitaniaSlags, RecordsInOrder) {
  for (int i = 0; i < 54; ++i)
    if (isSeparator(i)) SimpleOxidesTest::expectSeparator(run().record(i), "O");
  EXPECT_EQ(run().start() + 54, run().end());
  EXPECT_EQ(16477, run().record(0).getUniqueID());
  EXPECT_EQ(16867, run().record(53).getUniqueID());
  for (int i = 0; i < 54; ++i) {
    if (isSeparator(i)) continue;
    const Material& r = run().record(i);
    const std::string name = str(r.getFullName());
    const std::string other = str(r.getOtherNames());
    // Group D takes its composition from its name and has no other names;
    // so does B2 (16514); the others carry an analysis of their own.
    if (i >= 42 || r.getUniqueID() == 16514) {
      EXPECT_EQ(compounds(name.c_str()), str(r.getComposition())) << name;
    }
    if (i >= 42) {
      EXPECT_EQ("", other) << name;
    } else {
      EXPECT_EQ(0u, other.rfind("slags", 0)) << name;
    }
    const MaterialRow row[] = {
        {i, r.getUniqueID(), name.c_str(), str(r.getElementFamily()), str(r.getComposition()), i >= 42 ? 2 : 1, 0}};
    expectMaterials(run(), row);
  }
  EXPECT_EQ(std::string::npos, str(run().byId(16864).getComposition()).find("Ti2O3"));
}

// Every viscosity or resistivity of several zones meets itself at each
// inner breakpoint.
TEST(ComplexOxidesP32_CopperLeadTitaniaSlags, ZonesMeet) {
  for (int i = 0; i < 54; ++i) {
    const long uid = run().record(i).getUniqueID();
    for (int p : {P::VISCOSITY, P::ELECTRICAL_RESISTIVITY}) {
      const BlockOfData* d = run().find(uid, p, p == P::VISCOSITY ? 1 : 0);
      if (!d) continue;
      for (int k = 1; k < d->getNumOfEqu(); ++k) {
        const double t = d->getTemperature(k);
        EXPECT_NEAR(1.0,
                    run().value(uid, p, p == P::VISCOSITY ? 1 : 0, -1, t - 1e-7) /
                        run().value(uid, p, p == P::VISCOSITY ? 1 : 0, -1, t + 1e-7),
                    2e-3)
            << uid << " " << p << " at " << t;
      }
    }
  }
}

// The high-titania slags' resistivity is stored on the solid with its
// conductivity twin, the resistivity's note saying it is the reciprocal.
TEST(ComplexOxidesP32_CopperLeadTitaniaSlags, ResistivityTwins) {
  for (long uid = 16856; uid <= 16867; ++uid) {
    const BlockOfData& rho = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& sigma = run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    FeAlloysTest::expectSameCurve(rho, sigma);
    EXPECT_EQ(str(sigma.note) + ", calculated as the reciprocal of the conductivity", str(rho.note)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::VISCOSITY, 1)) << uid;
  }
}

// Every set of the class carries "978".
TEST(ComplexOxidesP32_CopperLeadTitaniaSlags, VersionHistories) {
  expectHistories(run(), 54, [](long, int, int, int) { return std::string("978"); });
}

}  // namespace
