// Remelting fluxes, lime-silica melts with alumina and potash, and the
// aluminosilicate and sodium silicate slags (zDefineComplexOxidesP26): the
// record table with its five separators and its compositions from the names
// or from the names and atoms, the room-temperature values beside the melts'
// conductivity, the resistivity stored as the conductivity's twin, and the
// histories.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

const Oxides& run() { return classRun(26, 1900, 54); }
double value(long uid, int p, int q, double x) { return run().value(uid, p, q, -1, x); }

// Element indices (atomic number - 1).
constexpr int O = 7, NA = 10, AL = 12, SI = 13, CA = 19;

// The mol % of the name times the metal atoms of each oxide, the oxygen of
// all summed.
std::vector<SimpleOxidesTest::Atoms> atomsOf(double al2o3, double sio2, double cao, double na2o) {
  std::vector<SimpleOxidesTest::Atoms> atoms;
  if (al2o3 > 0) atoms.push_back({AL, 2 * al2o3});
  atoms.push_back({SI, sio2});
  if (cao > 0) atoms.push_back({CA, cao});
  if (na2o > 0) atoms.push_back({NA, 2 * na2o});
  atoms.push_back({O, 3 * al2o3 + 2 * sio2 + cao + na2o});
  return atoms;
}

TEST(ComplexOxidesP26_Melts, RecordsInOrder) {
  for (int s : {0, 7, 21, 27, 36}) SimpleOxidesTest::expectSeparator(run().record(s), "O");
  EXPECT_EQ(run().start() + 54, run().end());
  // Positions of the groups, the sets of each material; compositions from
  // the name but for groups 3 and 4 (name and atoms).
  const struct {
    int first, count, curves, singles;
  } groups[] = {{1, 6, 1, 0}, {8, 13, 1, 0}, {22, 5, 1, 2}, {28, 8, 1, 2}, {37, 17, 2, 0}};
  const double oxides[13][4] = {
      {8, 58, 34, 0},      {13.1, 55.4, 31.5, 0}, {10.1, 48.5, 41.5, 0}, {16, 45, 39, 0},      {21, 43, 36, 0},
      {0, 55, 0, 45},      {0, 70, 0, 30},        {7, 65.1, 0, 27.9},    {0, 77.1, 9.1, 13.6}, {0, 69.4, 18.4, 12.2},
      {0, 58.3, 16.7, 25}, {0, 49.4, 10.1, 40.5}, {0, 42.3, 23.1, 34.6}};
  int withAtoms = 0;
  for (const auto& g : groups)
    for (int i = 0; i < g.count; ++i) {
      const Material& r = run().record(g.first + i);
      const std::string name = str(r.getFullName());
      const bool atoms = g.first == 22 || g.first == 28;
      const double* x = atoms ? oxides[withAtoms++] : nullptr;
      const std::string composition =
          atoms ? compoundsAndAtoms(name.c_str(), atomsOf(x[0], x[1], x[2], x[3])) : compounds(name.c_str());
      const std::string family = str(r.getElementFamily());
      const MaterialRow row[] = {
          {g.first + i, r.getUniqueID(), name.c_str(), family, composition, g.curves, g.singles}};
      expectMaterials(run(), row);
      EXPECT_NE(std::string::npos, family.find("O ")) << name;
    }
  // Without a unit the name is its own composition.
  EXPECT_EQ(str(run().byId(16939).getFullName()), str(run().byId(16939).getComposition()));
  EXPECT_EQ(0.0, run().byId(16939).getMolecularWeight());
}

// Groups 3 and 4: the quenched density and the specific heat on the solid
// phase, the conductivity on the melt.
TEST(ComplexOxidesP26_Melts, RoomTemperatureValuesBesideTheMelt) {
  for (long uid = 16714; uid <= 16726; ++uid) {
    EXPECT_TRUE(run().at(uid, P::DENSITY, 0).isSinglePointData()) << uid;
    EXPECT_TRUE(run().at(uid, P::SPECIFIC_HEAT, 0).isSinglePointData()) << uid;
    EXPECT_EQ("measured on quenched samples", str(run().at(uid, P::DENSITY, 0).note)) << uid;
    EXPECT_EQ("estimated by the authors", str(run().at(uid, P::SPECIFIC_HEAT, 0).note)) << uid;
    EXPECT_EQ(str(run().at(uid, P::DENSITY, 0).getReference()),
              str(run().at(uid, P::THERMAL_CONDUCTIVITY, 1).getReference()));
  }
  // The sodium silicates B2 and B3 conduct more as they warm, the others less.
  for (long uid = 16714; uid <= 16726; ++uid) {
    const BlockOfData& k = run().at(uid, P::THERMAL_CONDUCTIVITY, 1);
    const double rise = value(uid, P::THERMAL_CONDUCTIVITY, 1, k.getTemperature(1)) -
                        value(uid, P::THERMAL_CONDUCTIVITY, 1, k.getTemperature(0));
    EXPECT_EQ(uid == 16720 || uid == 16721, rise > 0) << uid;
  }
}

// Group 5 stores the resistivity on the melt and the conductivity as its
// reciprocal, the resistivity's note saying so.
TEST(ComplexOxidesP26_Melts, ResistivityIsTheConductivitysTwin) {
  for (long uid = 16642; uid <= 16658; ++uid) {
    const BlockOfData& rho = run().at(uid, P::ELECTRICAL_RESISTIVITY, 1);
    FeAlloysTest::expectSameCurve(rho, run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 1));
    EXPECT_EQ("calculated as the reciprocal of the conductivity", str(rho.note)) << uid;
    EXPECT_EQ("", str(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 1).note)) << uid;
    EXPECT_NEAR(1.0, value(uid, P::ELECTRICAL_RESISTIVITY, 1, 1723) * value(uid, P::ELECTRICAL_CONDUCTIVITY, 1, 1723),
                1e-9);
  }
}

// Every set of the class carries "978".
TEST(ComplexOxidesP26_Melts, VersionHistories) {
  expectHistories(run(), 54, [](long, int, int, int) { return std::string("978"); });
}

}  // namespace
