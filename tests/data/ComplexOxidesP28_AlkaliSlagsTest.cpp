// The mixed-alkali slags, mold fluxes and aluminosilicate melts
// (zDefineComplexOxidesP28): the record table with its three separators and
// compositions from the names, the resistivity twins with their notes, the
// viscosities of the source's own samples, and the histories.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

const Oxides& run() { return classRun(28, 2100, 57); }

TEST(ComplexOxidesP28_AlkaliSlags, RecordsInOrder) {
  for (int s : {0, 23, 28}) SimpleOxidesTest::expectSeparator(run().record(s), "O");
  EXPECT_EQ(run().start() + 57, run().end());
  for (int i = 1; i < 57; ++i) {
    if (i == 23 || i == 28) continue;
    const Material& r = run().record(i);
    const std::string name = str(r.getFullName());
    const long uid = r.getUniqueID();
    const int curves = i < 23 ? 1 : uid == 16616 || uid == 16622 ? 3 : 2;
    const MaterialRow row[] = {{i, uid, name.c_str(),
                                (i < 23 ? "Ca Si O " : "Al Ca Si O ") + str(CompoStr::COMPLEX_OXIDES_FAMILY),
                                compounds(name.c_str()), curves, 0}};
    expectMaterials(run(), row);
    EXPECT_EQ(i > 23 && i < 28 ? "mold flux" : "", str(r.getOtherNames())) << name;
  }
  // The unique IDs of the alkali group: 16889 third, the rest in order.
  EXPECT_EQ(16889, run().record(3).getUniqueID());
  for (int i = 30; i < 57; ++i) EXPECT_EQ(16614 + (i - 29), run().record(i).getUniqueID());
}

// The resistivity is stored with its conductivity twin on the melt: the
// mold fluxes' resistivity note is the sample's note completed by the
// reciprocal remark, the aluminosilicates' the remark alone.
TEST(ComplexOxidesP28_AlkaliSlags, ResistivityIsTheConductivitysTwin) {
  const std::string remark = "calculated as the reciprocal of the conductivity";
  for (int i = 24; i < 57; ++i) {
    if (i == 28) continue;
    const long uid = run().record(i).getUniqueID();
    const BlockOfData& rho = run().at(uid, P::ELECTRICAL_RESISTIVITY, 1);
    const BlockOfData& sigma = run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 1);
    FeAlloysTest::expectSameCurve(rho, sigma);
    const std::string note = str(sigma.note);
    EXPECT_EQ(note.empty() ? remark : note + ", " + remark, str(rho.note)) << uid;
    EXPECT_EQ(i < 28, !note.empty()) << uid;
    EXPECT_EQ(i < 28 ? 0 : 9, rho.getEquationType()) << uid;
  }
}

// Two melts hold a viscosity measured on a sample of the source's own, whose
// composition differs from the record's.
TEST(ComplexOxidesP28_AlkaliSlags, ViscositiesOfTheSourcesSamples) {
  const struct {
    long uid;
    const char* sample;
    int fit, zones;
  } samples[] = {{16616, "53.4 CC(SiO2)CC - 41.4 CaO - 5.2 CC(Al2O3)CC (wt %) slag", 9, 1},
                 {16622, "10.5 CC(Al2O3)CC - 44.1 CC(SiO2)CC - 44.6 CaO (wt %)", 8, 3}};
  for (const auto& s : samples) {
    const BlockOfData& eta = run().at(s.uid, P::VISCOSITY, 1);
    EXPECT_EQ(compounds(s.sample), str(eta.composition.getComposition())) << s.uid;
    EXPECT_NE(str(run().byId(s.uid).getComposition()), str(eta.composition.getComposition())) << s.uid;
    EXPECT_EQ(s.fit, eta.getEquationType()) << s.uid;
    EXPECT_EQ(s.zones, eta.getNumOfEqu()) << s.uid;
  }
}

// Every set of the class carries "978".
TEST(ComplexOxidesP28_AlkaliSlags, VersionHistories) {
  expectHistories(run(), 57, [](long, int, int, int) { return std::string("978"); });
}

}  // namespace
