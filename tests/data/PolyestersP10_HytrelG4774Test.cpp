// Hytrel G4078W, G4774, G5544 and HTR4275 BK316 (zDefinePolyestersP10):
// the records with their separator and counts, the versions by source,
// the notes, the resistivity pairs and dielectric lines, the expansion
// groups with their densities and the tensile stress-strain curves by test
// temperature.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PolyestersTestSupport.h"

namespace {

using namespace PolyestersTest;

constexpr long G4078W = 3308, G4774 = 2243, G5544 = 2244, HTR4275 = 3304;

const Polyesters& run() { return classRun(10, 5); }

// clang-format off
const Record RECORDS[] = {
    {G4078W,  "Hytrel G4078W",        228.1,        0,      0, 8,  1},
    {G4774,   "Hytrel G4774",         -45 + 273.15, 481.15, 0, 19, 6},
    {G5544,   "Hytrel G5544",         -35 + 273.15, 487.15, 0, 20, 7},
    {-1,      "-----",                0,            0,      0, 0,  0},
    {HTR4275, "Hytrel HTR4275 BK316", -30 + 273.15, 465.15, 0, 19, 2},
};
// clang-format on

TEST(PolyestersP10_HytrelG4774, AppendsFourGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(-1, run().record(3).getUniqueID());
  for (long uid : {G4078W, G4774, G5544, HTR4275}) {
    EXPECT_EQ(TPE_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
  }
  EXPECT_EQ("", str(run().byId(G4078W).getMaterialNote()));
  const std::string a = str(run().byId(G4774).getMaterialNote()),
                    df = str(UserLabels::DF_single_value("100 Hz", "0.055"));
  EXPECT_EQ(0u, a.find(str(UserLabels::getULFlammability("HB", "1.5", "0.69 mm", 50)) + ", hardness Shore D 43"));
  EXPECT_EQ(a.size() - df.size(), a.rfind(df));
  const std::string b = str(run().byId(G5544).getMaterialNote());
  EXPECT_EQ(0u, b.find(str(UserLabels::getULFlammability("HB", "1.5", "0.79 mm", 50)) + ", hardness Shore D 51"));
  EXPECT_EQ(std::string::npos, b.find("Df"));
  EXPECT_EQ(0u, str(run().byId(HTR4275).getComposition()).find("heat stabilized, plasticizer free, "));
}

// The surface resistivity carries "992", the product reference guide's
// strength and elongation "974", every other set the default.
TEST(PolyestersP10_HytrelG4774, VersionsBySource) {
  const std::map<int, std::string> guide = {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"},
                                            {P::ULTIMATE_TENSILE_STRENGTH, "974"},
                                            {P::PERCENT_ELONGATION, "974"}};
  for (long uid : {G4078W, G4774, G5544, HTR4275}) expectVersions(run(), uid, guide);
}

// The resistivities stored alike as conductivity; G4774's permittivity
// rising from 4.50 at 100 Hz to 4.80 at 1 MHz, G5544's falling from 4.50
// to 4.00 with its dissipation factor from 0.015 to 0.030; G4078W's only
// single value its density, 1.67 g/cm3.
TEST(PolyestersP10_HytrelG4774, ElectricalValuesAndSingles) {
  expectResistivityPair(run(), G4774, "NC010", 1e12);
  expectResistivityPair(run(), G5544, "NC010", 1e10);
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
  EXPECT_NEAR(4.50, run().value(G4774, DK, 0, 0, 100), 1e-3);
  EXPECT_NEAR(4.80, run().value(G4774, DK, 0, 0, 1e6), 1e-3);
  expectDielectricLines(run(), G5544, {4.50, 4.00, 0.015, 0.030});
  EXPECT_EQ(1.67, run().value(G4078W, P::DENSITY, 0, -1, 293));
  EXPECT_EQ(nullptr, run().find(G4774, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(400.0, run().value(G4774, P::PERCENT_ELONGATION, 0, 0, 293));
  EXPECT_EQ(290.0, run().value(G5544, P::PERCENT_ELONGATION, 0, 0, 293));
  EXPECT_EQ(0.17, run().value(HTR4275, P::FLEXURAL_MODULUS, 0, -1, 293));
}

// The expansion groups of G4774 and G5544 from 233 to 393.16 K, of
// HTR4275 BK316 (one coefficient per direction) from 293 to 328.16 K, all
// with their densities along the weighted average; G5544's weighted
// average is the design guide's own constant coefficient, within 1 % of
// the flow directions' weighted coefficient at room temperature.
TEST(PolyestersP10_HytrelG4774, ExpansionGroupsAndDensities) {
  expectHytrelExpansion(run(), G4774, 233, 2e-4, 393.16);
  expectHytrelExpansion(run(), G5544, 233, 2e-4, 393.16, 0, false);
  const double w = (run().value(G5544, P::CTE, 0, 0, 293) + 2 * run().value(G5544, P::CTE, 0, 1, 293)) / 3;
  EXPECT_NEAR(w, run().value(G5544, P::CTE, 0, 2, 293), 0.01 * w);
  expectHytrelExpansion(run(), HTR4275, 293, 1e-4);
  EXPECT_NEAR(1.83666667e-4, run().value(HTR4275, P::CTE, 0, 2, 300), 1e-12);
  EXPECT_EQ(nullptr, run().find(G4078W, P::DL_L, 0, 0));
}

struct GradeCurves {
  long uid;
  std::vector<StressStrainCurve> curves;
};

// The design guide's tensile curves, at -40 C tested to fracture, the
// others stopped before it; HTR4275 BK316's to 150 C.
TEST(PolyestersP10_HytrelG4774, StressStrainByTemperature) {
  const GradeCurves runs[] = {
      {G4078W,
       {{-40, 0.238, 1.17, true},
        {-20, 0.32, 1.5},
        {0, 0.4, 1.5},
        {23, 0.5, 1.5},
        {40, 0.36, 1.5},
        {60, 0.5, 1.5},
        {90, 0.3, 1.5},
        {120, 0.257, 1.5}}},
      {G4774,
       {{-40, 0.3, 0.75, true},
        {-20, 0.45, 1.5},
        {0, 0.45, 1.5},
        {23, 0.45, 1.5},
        {40, 0.4, 1.5},
        {60, 0.35, 1.5},
        {90, 0.29, 1.5},
        {120, 0.27, 1.5}}},
      {G5544,
       {{-40, 0.15, 0.24, true, true},
        {-20, 0.37, 1.5, false, true},
        {0, 0.35, 1.5, false, true},
        {23, 0.42, 1.5},
        {40, 0.39, 1.5},
        {60, 0.39, 1.5},
        {90, 0.32, 1.5},
        {120, 0.27, 1.5}}},
      {HTR4275,
       {{-40, 0.2, 0.535, true, true},
        {-20, 0.335, 1.5},
        {0, 0.4, 1.5},
        {23, 0.45, 1.5},
        {40, 0.4, 1.5},
        {60, 0.36, 1.5},
        {90, 0.33, 1.5},
        {120, 0.3, 1.5},
        {150, 0.38, 1.45}}},
  };
  for (const GradeCurves& r : runs) expectStressStrainAt200MmMin(run(), r.uid, r.curves);
}

}  // namespace
