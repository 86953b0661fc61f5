// Hytrel G4074, G4078 and G4078LS (zDefinePolyestersP09): the records and
// their counts, the versions by source, the notes, the resistivity pairs
// and dielectric lines, the expansion groups with their densities, G4074's
// elastic constants, moduli over temperature and compressive curves, and
// the tensile stress-strain curves by test temperature.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolyestersTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace PolyestersTest;

constexpr long G4074 = 2240, G4078 = 2241, G4078LS = 2242;

const Polyesters& run() { return classRun(9, 3); }

// clang-format off
const Record RECORDS[] = {
    {G4074,   "Hytrel G4074",   -35 + 273.15, 170 + 273.15, 0, 29, 9},
    {G4078,   "Hytrel G4078",   0,            170 + 273.15, 0, 20, 6},
    {G4078LS, "Hytrel G4078LS", 0,            175 + 273.15, 0, 21, 6},
};
// clang-format on

TEST(PolyestersP09_HytrelG4074, AppendsThreeRecords) {
  expectRecords(run(), RECORDS);
  for (long uid : {G4074, G4078, G4078LS}) {
    EXPECT_EQ(TPE_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
  }
  EXPECT_EQ("", str(run().byId(G4078).getOtherNames()));
  EXPECT_EQ(str(run().byId(G4074).getOtherNames()), str(run().byId(G4078LS).getOtherNames()));
  const std::string df = str(UserLabels::DF_single_value("1 MHz", "0.053"));
  for (long uid : {G4074, G4078}) {
    const std::string note = str(run().byId(uid).getMaterialNote());
    EXPECT_EQ(0u, note.find("UL 94: HB (1.5): ")) << uid;
    EXPECT_EQ(note.size() - df.size(), note.rfind(df)) << uid;
  }
  EXPECT_EQ(0u, str(run().byId(G4074).getMaterialNote())
                    .find(str(UserLabels::getULFlammability("HB", "1.5", "0.71 mm", 90)) + ", hardness Shore D 35"));
  EXPECT_EQ(0u, str(run().byId(G4078LS).getMaterialNote()).find("brittleness temperature = $$-60C$$"));
}

// The surface resistivity carries "992", the product reference guide's
// strength and elongation "974", every other set the default.
TEST(PolyestersP09_HytrelG4074, VersionsBySource) {
  for (long uid : {G4074, G4078, G4078LS}) {
    expectVersions(run(), uid,
                   {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"},
                    {P::ULTIMATE_TENSILE_STRENGTH, "974"},
                    {P::PERCENT_ELONGATION, "974"}});
  }
}

// The resistivities stored alike as conductivity; the permittivities 6.5
// at 100 Hz to 5.2 at 1 MHz (G4074, G4078) and 6.0 to 5.0 (G4078LS), whose
// dissipation factor runs from 0.050 to 0.053, the value the others'
// notes give at 1 MHz.
TEST(PolyestersP09_HytrelG4074, ElectricalValues) {
  expectResistivityPair(run(), G4074, "NC010", 1e9);
  expectResistivityPair(run(), G4078, "NC010", 1e10);
  expectResistivityPair(run(), G4078LS, "NC010", 1e10);
  expectDielectricLines(run(), G4078LS, {6.0, 5.0, 0.050, 0.053});
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
  for (long uid : {G4074, G4078}) {
    EXPECT_NEAR(6.5, run().value(uid, DK, 0, 0, 100), 1e-3) << uid;
    EXPECT_NEAR(5.2, run().value(uid, DK, 0, 0, 1e6), 1e-3) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::DISSIPATION_FACTOR, 0, 0)) << uid;
  }
}

// The expansion groups from 233 to 393.16 K, the design guide's parallel
// curves with the weighted average read back from the density and the
// transverse between; the conductivities of G4078 and G4078LS.
TEST(PolyestersP09_HytrelG4074, ExpansionGroupsDensitiesAndConductivity) {
  for (long uid : {G4074, G4078, G4078LS}) {
    expectHytrelExpansion(run(), uid, 233, 1e-4, 393.16);
  }
  for (long uid : {G4078, G4078LS}) {
    EXPECT_NEAR(0.0019, run().value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 300), 1e-9) << uid;
  }
  EXPECT_EQ(nullptr, run().find(G4074, P::THERMAL_CONDUCTIVITY, 0));
}

// G4074's elastic constants from v and E = 0.05192 GPa, its modulus in
// tension meeting itself at 323 K (0.0334 GPa), in compression from 233 to
// 424 K falling and starting along the -40 C compression curve; its
// compressive curves at eight temperatures, at phase level.  The others'
// single moduli.
TEST(PolyestersP09_HytrelG4074, G4074ModuliAndCompression) {
  expectElasticConstantsFromE(run(), G4074, 0.45, 0.017905952 * 2.9);
  const int E = P::ELASTIC_MODULUS;
  const BlockOfData& t = run().at(G4074, E, 0);
  EXPECT_NEAR(0.0334, valueAt(t, E, 323 - 1e-9), 1e-4);
  EXPECT_NEAR(valueAt(t, E, 323 - 1e-9), valueAt(t, E, 323 + 1e-9), 1e-6);
  const BlockOfData& c = run().at(G4074, E, 1);
  EXPECT_EQ(424.0, c.getTemperature(1));
  for (double T = 233; T < 424; T += 1) {
    EXPECT_GT(valueAt(c, E, T), valueAt(c, E, T + 1)) << T;
  }
  const double slope = run().value(G4074, P::COMP_ENG_STRESS_ENG_STRAIN, 0, -1, 1e-6) / 1e-6 / 1000;
  EXPECT_NEAR(slope, valueAt(c, E, TempConversion::convertCtoK(-40)), 0.05 * slope);
  expectCompressionPhases(run(), G4074, {-40, -20, 0, 23, 65, 100, 120, 150});
  EXPECT_EQ(0.065, run().value(G4074, P::FLEXURAL_MODULUS, 0, -1, 293));
  EXPECT_EQ(0.055, run().value(G4078, E, 0, -1, 293));
  EXPECT_EQ(0.054, run().value(G4078LS, E, 0, -1, 293));
  EXPECT_EQ(0.058, run().value(G4078LS, P::FLEXURAL_MODULUS, 0, -1, 293));
  EXPECT_EQ(nullptr, run().find(G4078LS, P::PERCENT_ELONGATION, 0, 0));
}

// The design guide's tensile curves at eight temperatures, each stopped
// at 150 %, the stress there falling from -40 to 120 C.
TEST(PolyestersP09_HytrelG4074, StressStrainByTemperature) {
  const double x1[3][8] = {{0.29, 0.38, 0.4, 0.4, 0.36, 0.37, 0.34, 0.28},
                           {0.3, 0.38, 0.4, 0.5, 0.42, 0.36, 0.31, 0.28},
                           {0.32, 0.42, 0.4, 0.45, 0.45, 0.45, 0.35, 0.3}};
  const double celsius[] = {-40, -20, 0, 23, 40, 60, 90, 120};
  const long uids[] = {G4074, G4078, G4078LS};
  for (int i = 0; i < 3; ++i) {
    std::vector<StressStrainCurve> curves;
    for (int k = 0; k < 8; ++k) curves.push_back({celsius[k], x1[i][k], 1.5});
    expectStressStrainAt200MmMin(run(), uids[i], curves);
    for (int k = 0; k < 7; ++k) {
      EXPECT_GT(run().value(uids[i], P::ENG_STRESS_ENG_STRAIN, 0, k, 1.5),
                run().value(uids[i], P::ENG_STRESS_ENG_STRAIN, 0, k + 1, 1.5))
          << uids[i] << ", " << k;
    }
  }
}

}  // namespace
