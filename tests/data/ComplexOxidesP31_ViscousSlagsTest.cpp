// The iron-lime melt and the silicate, copper smelting, crucible-test,
// ladle, mold-flux, titania, steelmaking and copper slags
// (zDefineComplexOxidesP31): the record table with its ten separators and
// compositions (from atoms, names, rewritten names and analyses), the
// tested batches, the zones meeting at their breakpoints, and the
// histories.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

const Oxides& run() { return classRun(31, 2400, 81); }

// Element indices (atomic number - 1).
constexpr int O = 7, CA = 19, FE = 25;

TEST(ComplexOxidesP31_ViscousSlags, RecordsInOrder) {
  const int separators[] = {1, 6, 11, 15, 30, 35, 44, 54, 60, 68};
  for (int s : separators) SimpleOxidesTest::expectSeparator(run().record(s), "O");
  EXPECT_EQ(run().start() + 81, run().end());
  const char* melt = "57.3 FeO - 5.6 CC(Fe2O3)CC - 37.1 CaO (mol %)";
  const MaterialRow first[] = {{0, 16406, melt, "Ca O Fe " + str(CompoStr::COMPLEX_OXIDES_FAMILY),
                                compoundsAndAtoms(melt, {{CA, 37.1}, {FE, 57.3 + 2 * 5.6}, {O, 57.3 + 3 * 5.6 + 37.1}}),
                                4, 0}};
  expectMaterials(run(), first);
  for (int i = 2; i < 81; ++i) {
    bool separator = false;
    for (int s : separators) separator = separator || s == i;
    if (separator) continue;
    const Material& r = run().record(i);
    const std::string name = str(r.getFullName());
    std::string composition = compounds(name.c_str());
    if (i >= 61 && i <= 66) {  // the steelmaking slags' names rewritten as lists
      composition = name.substr(0, name.find(" slag"));
      for (size_t k; (k = composition.find(" - ")) != std::string::npos;) composition.replace(k, 3, ", ");
    }
    if (i >= 69) composition = str(r.getComposition());  // analyses of their own, below
    const MaterialRow row[] = {{i, r.getUniqueID(), name.c_str(), str(r.getElementFamily()), composition, 1, 0}};
    expectMaterials(run(), row);
    EXPECT_EQ((i > 44 && i < 54) || i > 68 ? "slags" : "", str(r.getOtherNames())) << name;
  }
  EXPECT_EQ("30 CaO, 25.5 CC(SiO2)CC, 14.3 CC(Al2O3)CC, 7.6 MgO, 22.6 CC(FetO)CC (wt %)",
            str(run().byId(16793).getComposition()));
  EXPECT_EQ(
      compounds("51.9 SiO2, 7.7 MgO, 16.3 CaO, 13 Al2O3, 3.32 K2O, 0.88 Na2O, 0.5 Fe2O3, 3.82 Fe, 0.31 Cu (wt %)"),
      str(run().byId(16462).getComposition()));
}

// The crucible tests' viscosities name the batch they were measured on.
TEST(ComplexOxidesP31_ViscousSlags, CrucibleTestsCarryTheirBatch) {
  for (long uid = 16947; uid <= 16950; ++uid) {
    const std::string batch = str(run().at(uid, P::VISCOSITY, 1).composition.getComposition());
    EXPECT_NE(std::string::npos, batch.find("(wt %)")) << uid;
    EXPECT_NE(str(run().byId(uid).getComposition()), batch) << uid;
  }
}

// Every viscosity of several zones meets itself at each inner breakpoint.
TEST(ComplexOxidesP31_ViscousSlags, ZonesMeet) {
  int multi = 0;
  for (int i = 0; i < 81; ++i) {
    const long uid = run().record(i).getUniqueID();
    const BlockOfData* eta = run().find(uid, P::VISCOSITY, 1);
    if (!eta || eta->getNumOfEqu() < 2) continue;
    ++multi;
    for (int k = 1; k < eta->getNumOfEqu(); ++k) {
      const double t = eta->getTemperature(k);
      EXPECT_NEAR(
          1.0, run().value(uid, P::VISCOSITY, 1, -1, t - 1e-7) / run().value(uid, P::VISCOSITY, 1, -1, t + 1e-7), 1e-4)
          << uid << " at " << t;
    }
  }
  EXPECT_EQ(13, multi);
}

// The silicate melts of groups 2 to 4 carry "982", every other set "978".
TEST(ComplexOxidesP31_ViscousSlags, VersionHistories) {
  expectHistories(run(), 81,
                  [](long uid, int, int, int) { return std::string(uid >= 17313 && uid <= 17323 ? "982" : "978"); });
}

}  // namespace
