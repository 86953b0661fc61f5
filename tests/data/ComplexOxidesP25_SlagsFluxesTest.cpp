// The blast-furnace, manganese, titanium and fluoride slags and the welding
// and mold fluxes (zDefineComplexOxidesP25): the record table with its seven
// separators, compositions from the names and other names, the expansion
// from the density, the resistivity stored as the conductivity's twin, the
// two-zone viscosities and the histories.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

const Oxides& run() { return classRun(25, 1800, 69); }
double value(long uid, int p, int q, double x) { return run().value(uid, p, q, -1, x); }

// A group of materials: its position, first unique ID, size, element list,
// sets per material and other names.
struct Group {
  int first;
  long uid;
  int count;
  const char* elements;
  int sets;
  const char* otherNames;
};
const Group GROUPS[] = {{0, 16827, 9, "Ca Si Al O ", 5, ""},
                        {10, 16836, 20, "Ca Si Al O ", 1, ""},
                        {31, 16930, 6, "Ca Si Al O ", 1, ""},
                        {38, 16813, 4, "Ca Si Mn O ", 2, ""},
                        {43, 16785, 8, "Ca Si Mn O ", 1, ""},
                        {52, 16919, 6, "Mn Si O ", 1, "slags welding flux"},
                        {59, 16925, 5, "Mn Si O ", 1, "slags welding flux"},
                        {65, 16817, 4, "Ca Si F Na O ", 1, "mold flux"}};

TEST(ComplexOxidesP25_SlagsFluxes, RecordsInOrder) {
  for (int s : {9, 30, 37, 42, 51, 58, 64}) SimpleOxidesTest::expectSeparator(run().record(s), "O");
  EXPECT_EQ(run().start() + 69, run().end());
  for (const Group& g : GROUPS)
    for (int i = 0; i < g.count; ++i) {
      const Material& r = run().record(g.first + i);
      const std::string name = str(r.getFullName());
      const MaterialRow row[] = {{g.first + i, g.uid + i, name.c_str(),
                                  g.elements + str(CompoStr::COMPLEX_OXIDES_FAMILY), compounds(name.c_str()), g.sets,
                                  0}};
      expectMaterials(run(), row);
      EXPECT_EQ(g.otherNames, str(r.getOtherNames())) << name;
      EXPECT_NE(std::string::npos, name.find(g.uid == 16813 ? "(mol %)" : "(wt %)")) << name;
    }
}

// The blast-furnace slags' dL/L and MTE start from zero at 1723 K.
TEST(ComplexOxidesP25_SlagsFluxes, ExpansionFromTheDensityStartsAt1723K) {
  for (long uid = 16827; uid <= 16835; ++uid) {
    EXPECT_DOUBLE_EQ(1723, run().at(uid, P::DL_L, 1).getRefTemperatureK()) << uid;
    EXPECT_DOUBLE_EQ(1723, run().at(uid, P::MTE, 1).getRefTemperatureK()) << uid;
    EXPECT_NEAR(0, value(uid, P::DL_L, 1, 1723), 2e-11) << uid;
  }
}

// The CaO-SiO2-MnO melts store one text as the conductivity on the solid
// phase and as its reciprocal the resistivity, whose note says so.
TEST(ComplexOxidesP25_SlagsFluxes, ResistivityIsTheConductivitysTwin) {
  for (long uid = 16813; uid <= 16816; ++uid) {
    const BlockOfData& rho = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& sigma = run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    FeAlloysTest::expectSameCurve(rho, sigma);
    EXPECT_EQ("four-terminal method", str(sigma.note)) << uid;
    EXPECT_EQ("four-terminal method, calculated as the reciprocal of the conductivity", str(rho.note)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 1)) << uid;
    for (double x = 1723; x <= 1823; x += 20)
      EXPECT_NEAR(1.0, value(uid, P::ELECTRICAL_RESISTIVITY, 0, x) * value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, x),
                  1e-9);
  }
}

// The fluoride slags' two-zone curves meet at their inner breakpoint.
TEST(ComplexOxidesP25_SlagsFluxes, TwoZoneViscositiesMeet) {
  for (long uid : {16789L, 16791L, 16792L}) {
    const BlockOfData& eta = run().at(uid, P::VISCOSITY, 1);
    ASSERT_EQ(2, eta.getNumOfEqu()) << uid;
    const double t = eta.getTemperature(1);
    EXPECT_NEAR(1.0, value(uid, P::VISCOSITY, 1, t - 1e-6) / value(uid, P::VISCOSITY, 1, t + 1e-6), 2e-6) << uid;
  }
  EXPECT_EQ(1, run().at(16790, P::VISCOSITY, 1).getNumOfEqu());
}

// Every set of the class carries "978".
TEST(ComplexOxidesP25_SlagsFluxes, VersionHistories) {
  expectHistories(run(), 69, [](long, int, int, int) { return std::string("978"); });
}

}  // namespace
