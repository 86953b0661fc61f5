// Mitsubishi's glass-reinforced flame-retardant XANTAR G6F 23 R and a
// separator (zDefinePolycarbonatesP138, its first two records): counts,
// identity, values, and the sheet of XANTAR G4F 23 R that it repeats.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long G6F23R = 10012, G4F23R = 10011;

const Polycarbonates& only() {
  static const Polycarbonates n(138, 138, 3, 2);
  return n;
}

// With the class of XANTAR G4F 23 R, whose sheet G6F 23 R repeats.
const Polycarbonates& run() {
  static const Polycarbonates n(137, 138, 1, 9);
  return n;
}

// G6F 23 R and a separator; its names, composition and note as G4F 23 R's
// with 30 % glass, rated at 1.5 mm.
TEST(PolycarbonatesP138_XantarG6F23RToLDS3730, AppendsG6F23RAndASeparator) {
  expectRecordCounts(only(), {{G6F23R, 5, 7}, {-1, 0, 0}});
  const Material &separator = only().record(1), &m = only().byId(G6F23R), &model = run().byId(G4F23R);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ("C", str(separator.getElementFamily()));
  EXPECT_EQ("XANTAR G6F 23 R", str(m.getFullName()));
  EXPECT_EQ("C", str(m.getElementFamily()));
  for (auto field : {&Material::getOtherNames, &Material::getComposition}) {
    std::string expected = str((model.*field)());
    expected.replace(0, 2, "30");
    EXPECT_EQ(expected, str((m.*field)()));
  }
  EXPECT_EQ(30.0, m.getFillerContentWtPct());
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
  std::string note = str(model.getMaterialNote());
  note.replace(note.find("1.2"), 3, "1.5");
  note.replace(note.find("rate of 6"), 9, "rate of 4");
  EXPECT_EQ(note, str(m.getMaterialNote()));
}

// Every set worded and cited as G4F 23 R's; its values, the dL/L line
// MTE (T - 293) and the constant permittivity.
TEST(PolycarbonatesP138_XantarG6F23RToLDS3730, SheetOfG4F23R) {
  expectWordedAs(run().byId(G4F23R), only().byId(G6F23R));
  expectSingleValues(only(), {{G6F23R, P::ELASTIC_MODULUS, -1, 9.5},
                              {G6F23R, P::FLEXURAL_STRENGTH, -1, 110},
                              {G6F23R, P::FLEXURAL_MODULUS, -1, 7},
                              {G6F23R, P::DENSITY, -1, 1.43},
                              {G6F23R, P::SURFACE_ELECTRICAL_RESISTIVITY, -1, 1e15}});
  expectResistivityPair(only(), G6F23R, -1, 1e13);
  EXPECT_NEAR(0, valueOf(only(), G6F23R, P::DL_L, 0, 0, 293), 1e-12);
  EXPECT_NEAR(1.754e-3, valueOf(only(), G6F23R, P::DL_L, 0, 0, 363.16), 1e-10);
  for (double t : {293.0, 363.16}) {
    EXPECT_NEAR(2.5e-5, valueOf(only(), G6F23R, P::MTE, 0, 0, t), 1e-15);
    EXPECT_NEAR(2.5e-5, valueOf(only(), G6F23R, P::CTE, 0, 0, t), 1e-15);
  }
  for (double f : {100.0, 1e4, 1e6}) {
    EXPECT_NEAR(3.4, valueOf(only(), G6F23R, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f), 1e-12) << f;
  }
  EXPECT_NEAR(0.0009, valueOf(only(), G6F23R, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-9);
  EXPECT_NEAR(0.009, valueOf(only(), G6F23R, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-9);
}

}  // namespace
