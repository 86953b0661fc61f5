// The lime-alumina-silica slags with their melts' diffusivity, viscosity,
// conductivity and resistivity, and the lime-ferrite melts
// (zDefineComplexOxidesP27): the record table with its five separators and
// their element texts, compositions from the names or the names and atoms,
// the resistivity twins, and the histories.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

const Oxides& run() { return classRun(27, 2000, 48); }

// Element indices (atomic number - 1).
constexpr int O = 7, MG = 11, AL = 12, SI = 13, CA = 19;

// Atoms in 100 mol of the mixture: two Al per Al2O3, the oxygen of all.
std::vector<SimpleOxidesTest::Atoms> atomsOf(double al2o3, double sio2, double cao, double mgo) {
  std::vector<SimpleOxidesTest::Atoms> atoms = {{AL, 2 * al2o3}, {SI, sio2}, {CA, cao}};
  if (mgo > 0) atoms.push_back({MG, mgo});
  atoms.push_back({O, 3 * al2o3 + 2 * sio2 + cao + mgo});
  return atoms;
}

TEST(ComplexOxidesP27_SlagTransport, RecordsInOrder) {
  const struct {
    int position;
    const char* family;
  } separators[] = {
      {0, "O"}, {7, "Ca O Si Al Fe Mg"}, {14, "Ca O Si Al Mg"}, {19, "Ca O Si Al Mg"}, {35, "Ca O Si Al Fe Mg"}};
  for (const auto& s : separators) SimpleOxidesTest::expectSeparator(run().record(s.position), s.family);
  EXPECT_EQ(run().start() + 48, run().end());
  const long uids[] = {696, 697, 698, 16581, 699, 700};
  const double byAtoms[10][4] = {{8, 56, 36, 0},  {13, 53, 34, 0}, {10, 47, 44, 0}, {11, 50, 39, 0}, {16, 44, 41, 0},
                                 {20, 42, 39, 0}, {32, 20, 38, 9}, {34, 18, 39, 9}, {34, 14, 45, 7}, {43, 9, 43, 5}};
  for (int i = 0; i < 10; ++i) {
    const int position = i < 6 ? 1 + i : 15 + (i - 6);
    const Material& r = run().record(position);
    const std::string name = str(r.getFullName());
    const double* x = byAtoms[i];
    const MaterialRow row[] = {{position, i < 6 ? uids[i] : 16727 + (i - 6), name.c_str(), str(r.getElementFamily()),
                                compoundsAndAtoms(name.c_str(), atomsOf(x[0], x[1], x[2], x[3])), 1, 0}};
    expectMaterials(run(), row);
  }
  // Groups B, D and E take their compositions from their names.
  const struct {
    int first, count;
    long uid;
    int sets;
  } fromName[] = {{8, 6, 16659, 2}, {20, 15, 16665, 2}, {36, 12, 16582, 1}};
  for (const auto& g : fromName)
    for (int i = 0; i < g.count; ++i) {
      const Material& r = run().record(g.first + i);
      const std::string name = str(r.getFullName());
      const MaterialRow row[] = {
          {g.first + i, g.uid + i, name.c_str(), str(r.getElementFamily()), compounds(name.c_str()), g.sets, 0}};
      expectMaterials(run(), row);
    }
}

// The resistivity of groups B and D (16659 to 16679) is stored on the melt with its
// conductivity twin, the resistivity's note saying it is the reciprocal.
TEST(ComplexOxidesP27_SlagTransport, ResistivityIsTheConductivitysTwin) {
  for (long uid = 16659; uid <= 16679; ++uid) {
    const BlockOfData& rho = run().at(uid, P::ELECTRICAL_RESISTIVITY, 1);
    FeAlloysTest::expectSameCurve(rho, run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 1));
    EXPECT_EQ("calculated as the reciprocal of the conductivity", str(rho.note)) << uid;
    EXPECT_EQ("", str(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 1).note)) << uid;
    EXPECT_DOUBLE_EQ(uid == 16679 ? 1773.16 : uid <= 16664 ? 1873.16 : 1823.16, rho.getTemperature(1)) << uid;
  }
}

// The diffusivities carry the default history, every other set "978".
TEST(ComplexOxidesP27_SlagTransport, VersionHistories) {
  const std::string byDefault = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  expectHistories(run(), 48,
                  [&](long, int p, int, int) { return p == P::THERMAL_DIFFUSIVITY ? byDefault : std::string("978"); });
}

}  // namespace
