// The lanthana borate mold fluxes and the lime-silica, iron-silicate,
// iron-lime-silicate and wustite melts (zDefineComplexOxidesP30): the record
// table with its four separators and compositions from the names, atoms or
// weight texts, the expansion from the density, the resistivity twins with
// the tested batch, and the histories.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

const Oxides& run() { return classRun(30, 2300, 31); }

// Element indices (atomic number - 1).
constexpr int O = 7, SI = 13, CA = 19, FE = 25;

// Atoms of 100 formula units of a FeO - CaO - SiO2 - Fe2O3 mixture in mol %.
std::vector<SimpleOxidesTest::Atoms> atomsOf(double feo, double cao, double sio2, double fe2o3) {
  std::vector<SimpleOxidesTest::Atoms> atoms;
  if (cao > 0) atoms.push_back({CA, cao});
  if (feo > 0) atoms.push_back({FE, feo + 2 * fe2o3});
  if (sio2 > 0) atoms.push_back({SI, sio2});
  atoms.push_back({O, feo + cao + 2 * sio2 + 3 * fe2o3});
  return atoms;
}

TEST(ComplexOxidesP30_IronSilicateMelts, RecordsInOrder) {
  for (int s : {0, 5, 11, 23}) SimpleOxidesTest::expectSeparator(run().record(s), "O");
  EXPECT_EQ(run().start() + 31, run().end());
  for (int i = 1; i <= 4; ++i) {
    const Material& r = run().record(i);
    const std::string name = str(r.getFullName());
    const MaterialRow row[] = {
        {i, r.getUniqueID(), name.c_str(), str(r.getElementFamily()), compounds(name.c_str()), 1, 0}};
    expectMaterials(run(), row);
    EXPECT_EQ("mold flux", str(r.getOtherNames()));
  }
  // The melts by atoms: FeO, CaO, SiO2 and Fe2O3 of the name (the iron-lime
  // silicates' silica is the balance to 100).
  const struct {
    int position;
    double feo, cao, sio2, fe2o3;
    int curves;
  } melts[] = {{6, 0, 37.7, 62.3, 0, 4},  {7, 0, 48.3, 51.7, 0, 4},    {8, 0, 55.8, 44.2, 0, 4},
               {10, 66, 0, 34, 0, 4},     {12, 62.3, 4.5, 0, 0, 4},    {13, 62.2, 5.2, 0, 0, 4},
               {14, 57.4, 9.3, 0, 0, 4},  {15, 51.5, 13.5, 0, 0, 4},   {16, 46, 9.6, 0, 0, 4},
               {17, 39, 28.5, 0, 0, 4},   {18, 37.1, 18.2, 0, 0, 4},   {19, 29.6, 36.9, 0, 0, 4},
               {20, 27, 26.5, 0, 0, 6},   {24, 96.2, 0, 0, 3.8, 4},    {25, 90.7, 5.2, 0, 4.1, 4},
               {26, 85.7, 10, 0, 4.3, 4}, {27, 80.1, 15.4, 0, 4.5, 4}, {28, 74.4, 20.8, 0, 4.8, 4},
               {29, 69.9, 25.1, 0, 5, 4}, {30, 65.1, 29.7, 0, 5.2, 4}};
  for (const auto& m : melts) {
    const Material& r = run().record(m.position);
    const std::string name = str(r.getFullName());
    const double silica = m.position >= 12 && m.position <= 20 ? 100 - m.cao - m.feo : m.sio2;
    const MaterialRow row[] = {{m.position, r.getUniqueID(), name.c_str(), str(r.getElementFamily()),
                                compoundsAndAtoms(name.c_str(), atomsOf(m.feo, m.cao, silica, m.fe2o3)), m.curves, 0}};
    expectMaterials(run(), row);
  }
  EXPECT_EQ(compounds("30 FeO, 35 CaO, 35 SiO2 (wt %)"), str(run().byId(16612).getComposition()));
  EXPECT_EQ(compounds("30 FeO, 46.67 CaO, 23.33 SiO2 (wt %)"), str(run().byId(16613).getComposition()));
}

// Each melt's dL/L and MTE start from zero at its first breakpoint, the
// density and CTE referring to none.
TEST(ComplexOxidesP30_IronSilicateMelts, ExpansionFromTheDensity) {
  for (int i = 6; i < 31; ++i) {
    const long uid = run().record(i).getUniqueID();
    if (uid < 0 || uid == 16612 || uid == 16613) continue;
    const BlockOfData& rho = run().at(uid, P::DENSITY, 1);
    const double t1 = rho.getTemperature(0);
    EXPECT_DOUBLE_EQ(t1, run().at(uid, P::DL_L, 1).getRefTemperatureK()) << uid;
    EXPECT_DOUBLE_EQ(t1, run().at(uid, P::MTE, 1).getRefTemperatureK()) << uid;
    EXPECT_DOUBLE_EQ(0, run().at(uid, P::CTE, 1).getRefTemperatureK()) << uid;
    EXPECT_NEAR(0, run().value(uid, P::DL_L, 1, -1, t1), 1e-9) << uid;
  }
  // 16392's dL/L is a quadratic: no cube term.
  EXPECT_EQ(std::string::npos, str(run().at(16392, P::DL_L, 1).getEquation(0)).find("x3"));
}

// The iron-lime silicates' resistivity twins: the resistivity's note is the
// base note completed by the reciprocal remark; 16397's pair names the
// batch it was measured on.
TEST(ComplexOxidesP30_IronSilicateMelts, ResistivityTwins) {
  for (long uid : {16397L, 16612L, 16613L}) {
    const BlockOfData& rho = run().at(uid, P::ELECTRICAL_RESISTIVITY, 1);
    const BlockOfData& sigma = run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 1);
    FeAlloysTest::expectSameCurve(rho, sigma);
    EXPECT_EQ(str(sigma.note) + ", calculated as the reciprocal of the conductivity", str(rho.note)) << uid;
    const std::string batch = uid == 16397 ? compounds("30 FeO, 23.33 CaO, 46.67 SiO2 (wt %)") : "";
    EXPECT_EQ(batch, str(rho.composition.getComposition())) << uid;
    EXPECT_EQ(batch, str(sigma.composition.getComposition())) << uid;
  }
}

// Every set of the class carries "978".
TEST(ComplexOxidesP30_IronSilicateMelts, VersionHistories) {
  expectHistories(run(), 31, [](long, int, int, int) { return std::string("978"); });
}

}  // namespace
