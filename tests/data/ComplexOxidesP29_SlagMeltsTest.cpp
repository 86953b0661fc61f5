// The Raman-study, MoO3-bearing and calcium-ferrite slags and the
// lime-alumina melts with and without boria (zDefineComplexOxidesP29): the
// record table with its six separators, compositions from the names or from
// mol % texts and atoms, the diffusivity by orientation, the resistivity
// twins, the jet-method melt's expansion and the histories.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

const Oxides& run() { return classRun(29, 2200, 61); }

// Element indices (atomic number - 1).
constexpr int B = 4, O = 7, AL = 12, CA = 19;

// The lime-alumina melts' atoms per 100 formula units of the mol % text.
std::vector<SimpleOxidesTest::Atoms> atomsOf(double cao, double al2o3, double b2o3) {
  std::vector<SimpleOxidesTest::Atoms> atoms = {{CA, cao}, {AL, 2 * al2o3}};
  if (b2o3 > 0) atoms.push_back({B, 2 * b2o3});
  atoms.push_back({O, cao + 3 * (al2o3 + b2o3)});
  return atoms;
}

TEST(ComplexOxidesP29_SlagMelts, RecordsInOrder) {
  const struct {
    int position;
    const char* family;
  } separators[] = {{0, "Ca Si O"}, {18, "Ca Si O"}, {26, "Ca Si O"}, {30, "Ca Si O"}, {43, "O"}, {50, "O"}};
  for (const auto& s : separators) SimpleOxidesTest::expectSeparator(run().record(s.position), s.family);
  EXPECT_EQ(run().start() + 61, run().end());
  // The borate-melt article's records, positions 44 to 60 but the
  // jet-method melt and a separator: the atom list holds the mol % of the
  // text (CaO, then Al2O3 and B2O3 in their order) times each oxide's atoms,
  // 12779's finer than its text.
  const char* mol[] = {"75 CaO - 25 CC(Al2O3)CC (mol %)",
                       "69.4 CaO - 30.6 CC(Al2O3)CC (mol %)",
                       "63.4 CaO - 36.6 CC(Al2O3)CC (mol %)",
                       "56.9 CaO - 43.1 CC(Al2O3)CC (mol %)",
                       "50 CaO - 50 CC(Al2O3)CC (mol %)",
                       "70 CaO - 26.1 CC(Al2O3 - 3.9 B2O3)CC (mol %)",
                       "64.7 CaO - 27.3 CC(Al2O3 - 8 B2O3)CC (mol %)",
                       "64.1 CaO - 31.8 CC(Al2O3 - 4.1 B2O3)CC (mol %)",
                       "59.4 CaO - 28.4 CC(Al2O3 - 12.2 B2O3)CC (mol %)",
                       "58.6 CaO - 33.1 CC(Al2O3 - 8.3 B2O3)CC (mol %)",
                       "57.8 CaO - 37.9 CC(Al2O3 - 4.3 B2O3)CC (mol %)",
                       "53.9 CaO - 29.6 CC(Al2O3 - 16.5 B2O3)CC (mol %)",
                       "52.9 CaO - 34.4 CC(Al2O3 - 12.7 B2O3)CC (mol %)",
                       "52 CaO - 39.4 CC(Al2O3 - 8.7 B2O3)CC (mol %)",
                       "51 CaO - 44.6 CC(Al2O3 - 4.4 B2O3)CC (mol %)"};
  int k = 0;
  for (int position = 44; position <= 60; ++position) {
    if (position == 46 || position == 50) continue;
    const char* text = mol[k++];
    char* rest = nullptr;
    double cao = std::strtod(text, &rest);
    double al2o3 = std::strtod(std::strstr(rest, " - ") + 3, &rest);
    const char* boria = std::strstr(rest, " - ");
    const double b2o3 = boria ? std::strtod(boria + 3, nullptr) : 0;
    if (position == 44) cao = 74.96, al2o3 = 25.04;
    const Material& r = run().record(position);
    const std::string name = str(r.getFullName());
    const MaterialRow row[] = {{position, r.getUniqueID(), name.c_str(), str(r.getElementFamily()),
                                compoundsAndAtoms(text, atomsOf(cao, al2o3, b2o3)), 3, 0}};
    expectMaterials(run(), row);
  }
  // All others take their compositions from their names.
  for (int i = 1; i < 43; ++i) {
    if (i == 18 || i == 26 || i == 30) continue;
    const Material& r = run().record(i);
    const std::string name = str(r.getFullName());
    const int sets = i < 18 || i > 26 ? 1 : 2;
    const MaterialRow row[] = {
        {i, r.getUniqueID(), name.c_str(), str(r.getElementFamily()), compounds(name.c_str()), sets, 0}};
    expectMaterials(run(), row);
  }
  EXPECT_EQ(compounds(str(run().byId(16751).getFullName()).c_str()), str(run().byId(16751).getComposition()));
}

// The melts' diffusivity is kept per orientation: the effective value and
// the value corrected for radiation, which is the lower.
TEST(ComplexOxidesP29_SlagMelts, DiffusivityByOrientation) {
  for (long uid = 17460; uid <= 17466; ++uid) {
    EXPECT_EQ(nullptr, run().find(uid, P::THERMAL_DIFFUSIVITY, 1)) << uid;
    EXPECT_EQ("effective value (not corrected for radiation transport)",
              run().orientationLabel(uid, P::THERMAL_DIFFUSIVITY, 1, 0));
    EXPECT_EQ("corrected for radiation transport", run().orientationLabel(uid, P::THERMAL_DIFFUSIVITY, 1, 1));
    const BlockOfData& eff = run().at(uid, P::THERMAL_DIFFUSIVITY, 1, 0);
    for (double x = eff.getTemperature(0); x <= eff.getTemperature(1); x += 20)
      EXPECT_GT(run().value(uid, P::THERMAL_DIFFUSIVITY, 1, 0, x), run().value(uid, P::THERMAL_DIFFUSIVITY, 1, 1, x))
          << uid << " at " << x;
  }
}

// The borate article's resistivity is stored with its conductivity twin,
// the conductivity's note completed by the reciprocal remark; the melts
// whose source repeats a text keep one.
TEST(ComplexOxidesP29_SlagMelts, TwinsAndRepeatedTexts) {
  for (int i = 44; i < 61; ++i) {
    if (i == 46 || i == 50) continue;
    const long uid = run().record(i).getUniqueID();
    FeAlloysTest::expectTwin(run().at(uid, P::ELECTRICAL_RESISTIVITY, 1), run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 1),
                             str(run().at(uid, P::VISCOSITY, 1).note));
  }
  FeAlloysTest::expectSameCurve(run().at(16595, P::VISCOSITY, 1), run().at(16598, P::VISCOSITY, 1));
  FeAlloysTest::expectSameCurve(run().at(12790, P::VISCOSITY, 1), run().at(12787, P::VISCOSITY, 1));
}

// The jet-method melt's expansion starts from zero at 1808 K.
TEST(ComplexOxidesP29_SlagMelts, JetMethodMeltExpansion) {
  EXPECT_DOUBLE_EQ(1808, run().at(16751, P::DL_L, 1).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(1808, run().at(16751, P::MTE, 1).getRefTemperatureK());
  EXPECT_NEAR(0, run().value(16751, P::DL_L, 1, -1, 1808), 1e-9);
}

// Histories: the Raman, MoO3, ferrite and jet-method surface-tension sets
// "978", the diffusivities "988", the borate viscosities "880 952" and their
// resistivity twins the default, the jet-method melt's other sets "878".
TEST(ComplexOxidesP29_SlagMelts, VersionHistories) {
  const std::string byDefault = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  expectHistories(run(), 61, [&](long uid, int p, int, int) {
    if (uid == 16751) return std::string(p == P::SURFACE_TENSION ? "978" : "878");
    if (uid >= 17460) return std::string("988");
    if (uid < 13000) return p == P::VISCOSITY ? std::string("880 952") : byDefault;
    return std::string("978");
  });
}

}  // namespace
