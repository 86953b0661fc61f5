// Mitsubishi's glass-reinforced flame-retardant XANTAR G6F 23 R, a separator
// and the laser-structurable XANTAR LDS 3710 (zDefinePolycarbonatesP138, its
// first three records): counts, identities, values, the sheet of XANTAR G4F
// 23 R that G6F 23 R repeats, and LDS 3710's sources and lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long G6F23R = 10012, G4F23R = 10011, LDS3710 = 12031, FC25R = 10007, FC25UR = 12729;

const Polycarbonates& only() {
  static const Polycarbonates n(138, 138, 3, 3);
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
  expectRecordCounts(only(), {{G6F23R, 5, 7}, {-1, 0, 0}, {LDS3710, 12, 11}});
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

// LDS 3710: its identity, its values, the XANTAR data sheet cited for the
// dielectric lines alone, the expansion the same both ways and on average,
// and the density line of 1.19 g/cm3 over it.
TEST(PolycarbonatesP138_XantarG6F23RToLDS3730, LDS3710) {
  const Material& m = only().byId(LDS3710);
  EXPECT_EQ("XANTAR LDS 3710", str(m.getFullName()));
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_EQ(0.0, m.getFillerContentWtPct());
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
  const std::string note = str(m.getMaterialNote());
  EXPECT_EQ(0u,
            note.find(str(UserLabels::getULFlammability("HB", "1.6")) + ", melt flow rate of 15 g/10 min at $$260C$$"))
      << note;
  EXPECT_NE(std::string::npos, note.find("Vicat softening temperature (B, 50 N) = $$120C$$")) << note;
  const std::string guide = referenceOf(only(), G6F23R, P::ELECTRICAL_RESISTIVITY),
                    polycarbonate = referenceOf(run(), FC25R, P::POISSONS_RATIO),
                    xantar = referenceOf(run(), FC25UR, P::SURFACE_ELECTRICAL_RESISTIVITY);
  expectMitsubishiSources(m, {guide, polycarbonate, guide, guide, guide, guide, xantar});
  expectSingleValues(only(), {{LDS3710, P::SURFACE_ELECTRICAL_RESISTIVITY, -1, 1e15},
                              {LDS3710, P::ELASTIC_MODULUS, -1, 2.2},
                              {LDS3710, P::POISSONS_RATIO, -1, 0.37},
                              {LDS3710, P::SHEAR_MODULUS, -1, 0.802919708},
                              {LDS3710, P::BULK_MODULUS, -1, 2.820512821},
                              {LDS3710, P::YIELD_STRENGTH, -1, 50},
                              {LDS3710, P::PERCENT_ELONGATION, 0, 50},
                              {LDS3710, P::FLEXURAL_STRENGTH, -1, 80},
                              {LDS3710, P::FLEXURAL_MODULUS, -1, 2.25}});
  expectBreakElongationIsMinimum(only(), LDS3710, true);
  expectResistivityPair(only(), LDS3710, -1, 1e13);
  for (double t : {250.0, 350.0}) EXPECT_NEAR(50, valueOf(only(), LDS3710, P::YIELD_STRENGTH, 0, -1, t), 1e-12) << t;
  EXPECT_EQ("12031|8|0|1", str(only().at(LDS3710, P::MTE, 0, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12031|24|0|-1", str(only().at(LDS3710, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  for (double t : {293.0, 320.0, 363.16}) {
    SCOPED_TRACE(t);
    for (int o = 0; o < 3; ++o) {
      EXPECT_NEAR(7e-5, valueOf(only(), LDS3710, P::MTE, 0, o, t), 1e-15) << o;
      EXPECT_NEAR(7e-5, valueOf(only(), LDS3710, P::CTE, 0, o, t), 1e-15) << o;
      EXPECT_NEAR(7e-5 * (t - 293), valueOf(only(), LDS3710, P::DL_L, 0, o, t), 1e-12) << o;
    }
    const double dl = valueOf(only(), LDS3710, P::DL_L, 0, 2, t), rho = 1.19 / ((1 + dl) * (1 + dl) * (1 + dl));
    EXPECT_NEAR(rho, valueOf(only(), LDS3710, P::DENSITY, 0, -1, t), 1e-7 * rho);
  }
  // The permittivity holds from 1 MHz to 3 GHz; the dissipation factor runs
  // straight in ln f through its three values, the pieces meeting at 1 GHz.
  for (double f : {1e6, 1e8, 3e9}) {
    EXPECT_NEAR(2.8, valueOf(only(), LDS3710, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f), 1e-12) << f;
  }
  EXPECT_NEAR(0.005, valueOf(only(), LDS3710, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-9);
  EXPECT_NEAR(0.0078, valueOf(only(), LDS3710, P::DISSIPATION_FACTOR, 0, 0, 3e9), 1e-9);
  for (double f : {1e9 * (1 - 1e-6), 1e9, 1e9 * (1 + 1e-6)}) {
    EXPECT_NEAR(0.0088, valueOf(only(), LDS3710, P::DISSIPATION_FACTOR, 0, 0, f), 1e-8) << f;
  }
}

}  // namespace
