// The magnesium silicates, titanates and vanadate and the magnesia-alumina
// ceramics (zDefineComplexOxidesP12): the record table with its separator,
// the heat pairs by loop and by fixed factor, forsterite's axes and its
// dielectric sets, the resistivity twins, the metavanadate's linear
// expansion per axis and history, and the dititanate's conduction.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long STEATITE = 589, FORSTERITE = 591, MG2TIO4 = 592, MGTI2O5 = 590, MGV2O6 = 18947;
const Oxides& run() { return classRun(12, 500, 10); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

std::string magnesiaAlumina(double x, const char* byVolume) {
  return atomic({{11, 1 - x}, {12, 2 * x}, {7, 1 + 2 * x}}) + " or " + byVolume + " (vol %)";
}

TEST(ComplexOxidesP12_MagnesiumCompounds, RecordsInOrder) {
  const int separators[] = {5};
  const std::string mgAlO = "Mg Al O " + str(CompoStr::COMPLEX_OXIDES_FAMILY);
  const MaterialRow materials[] = {
      {0, STEATITE, "CC(MgSiO3)CC", "Mg Si O", formula({{11, 1}, {13, 1}, {7, 3}}), 13, 0, 1798.15},
      {1, FORSTERITE, "CC(Mg2SiO4)CC (forsterite)", "Mg Si O", formula({{11, 2}, {13, 1}, {7, 4}}), 25, 0},
      {2, MG2TIO4, "CC(Mg2TiO4)CC", "Mg Ti O", formula({{11, 2}, {21, 1}, {7, 4}}), 10, 0},
      {3, MGTI2O5, "CC(MgTi2O5)CC", "Mg Ti O", formula({{11, 1}, {21, 2}, {7, 5}}), 11, 1},
      {4, MGV2O6, "CC(MgV2O6)CC", "Mg V O", formula({{11, 1}, {22, 2}, {7, 6}}), 15, 3},
      {6, 593, "MgO - 20 CC(Al2O3)CC (mol %)", mgAlO, magnesiaAlumina(0.2, "71 spinel, 29 MgO"), 2, 1},
      {7, 594, "MgO - 30 CC(Al2O3)CC (mol %)", mgAlO, magnesiaAlumina(0.3, "88 spinel, 12 MgO"), 1, 1},
      {8, 595, "MgO - 40 CC(Al2O3)CC (mol %)", mgAlO, magnesiaAlumina(0.4, "94 spinel, 6 MgO"), 1, 1},
      {9, 596, "MgO - 80 CC(Al2O3)CC (mol %)", mgAlO, magnesiaAlumina(0.8, "59 spinel, 41 CC(Al2O3)CC"), 1, 1},
  };
  expectRecords(run(), separators, materials);
  EXPECT_EQ("13573-13-2",
            str(run().byId(MGV2O6).getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(11))));
  EXPECT_EQ("237-001-2",
            str(run().byId(MGV2O6).getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(12))));
}

// Steatite's heat pair comes from one loop, solid on orientation 0
// "enstatite" and melt at phase level; the others divide each coefficient
// by a fixed factor near the molar mass; each melt starts where the solid
// ends (0.16 K below it for the titanates).
TEST(ComplexOxidesP12_MagnesiumCompounds, HeatPairs) {
  expectHeatPairCarriesTheMolecularWeight(run(), STEATITE, 0, 0);
  expectHeatPairCarriesTheMolecularWeight(run(), STEATITE, 1, -1);
  EXPECT_EQ("enstatite", run().orientationLabel(STEATITE, P::SPECIFIC_HEAT, 0, 0));
  const struct {
    long uid;
    double factor, solidEnd, meltStart;
  } pairs[] = {{FORSTERITE, 140.693, 2171, 2171},
               {MG2TIO4, 160.488, 2013.16, 2013},
               {MGTI2O5, 200.062, 1963.16, 1963},
               {MGV2O6, 222.18, 773, 0}};
  for (const auto& c : pairs) {
    const BlockOfData& hc = run().at(c.uid, P::HEAT_CAPACITY, 0);
    const int n = hc.getNumOfEqu();
    EXPECT_DOUBLE_EQ(c.solidEnd, hc.getTemperature(n)) << c.uid;
    for (int i = 0; i <= 30; ++i) {
      const double x = hc.getTemperature(0) + (hc.getTemperature(n) - hc.getTemperature(0)) * i / 30;
      EXPECT_NEAR(c.factor, value(c.uid, P::HEAT_CAPACITY, 0, -1, x) / value(c.uid, P::SPECIFIC_HEAT, 0, -1, x),
                  1e-6 * c.factor)
          << c.uid << " at " << x;
    }
    if (c.meltStart == 0) continue;
    for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
      EXPECT_DOUBLE_EQ(c.meltStart, run().at(c.uid, p, 1).getTemperature(0)) << c.uid;
      EXPECT_DOUBLE_EQ(5000, run().at(c.uid, p, 1).getTemperature(1)) << c.uid;
    }
  }
  EXPECT_DOUBLE_EQ(1850, run().at(STEATITE, P::HEAT_CAPACITY, 1).getTemperature(0));
}

// Forsterite's axes: dL/L splits at 348 K for every axis, the CTE at 373 K
// (a, b) or 398 K (c, polycrystal); the polycrystal expands as the mean of
// the axes and each MTE is the secant of its dL/L.
TEST(ComplexOxidesP12_MagnesiumCompounds, ForsteriteAxes) {
  const struct {
    int orientation;
    const char* label;
    double cteBound;
  } axes[] = {{1, "a-axis", 373}, {2, "b-axis", 373}, {3, "c-axis", 398}, {0, "polycrystal", 398}};
  for (const auto& a : axes) {
    EXPECT_EQ(a.label, run().orientationLabel(FORSTERITE, P::DL_L, 0, a.orientation));
    EXPECT_DOUBLE_EQ(348, run().at(FORSTERITE, P::DL_L, 0, a.orientation).getTemperature(1)) << a.label;
    EXPECT_DOUBLE_EQ(a.cteBound, run().at(FORSTERITE, P::CTE, 0, a.orientation).getTemperature(1)) << a.label;
    EXPECT_EQ(1, run().at(FORSTERITE, P::MTE, 0, a.orientation).getNumOfEqu()) << a.label;
    for (double x = 73; x <= 1473; x += 50) {
      if (std::fabs(x - 293) < 50) continue;
      EXPECT_NEAR(value(FORSTERITE, P::DL_L, 0, a.orientation, x) / (x - 293),
                  value(FORSTERITE, P::MTE, 0, a.orientation, x), 4e-7)
          << a.label << " at " << x;
    }
  }
  for (double x = 73; x <= 1473; x += 100) {
    const double mean = (value(FORSTERITE, P::DL_L, 0, 1, x) + value(FORSTERITE, P::DL_L, 0, 2, x) +
                         value(FORSTERITE, P::DL_L, 0, 3, x)) /
                        3;
    EXPECT_NEAR(mean, value(FORSTERITE, P::DL_L, 0, 0, x), 2e-5) << x;
  }
}

// The N-75 dielectric sets: phase "N-75", orientation "tested at 23 C",
// their test temperature converted at load, x in hertz.
TEST(ComplexOxidesP12_MagnesiumCompounds, ForsteriteDielectricSets) {
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    EXPECT_EQ("N-75", run().phaseLabel(FORSTERITE, p, 0)) << p;
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(FORSTERITE, p, 0, 0)) << p;
    EXPECT_DOUBLE_EQ(296.15, run().at(FORSTERITE, p, 0, 0).getRefTemperatureK()) << p;
    EXPECT_DOUBLE_EQ(1e10, run().at(FORSTERITE, p, 0, 0).getTemperature(run().at(FORSTERITE, p, 0, 0).getNumOfEqu()));
  }
  const BlockOfData& df = run().at(FORSTERITE, P::DISSIPATION_FACTOR, 0, 0);
  EXPECT_DOUBLE_EQ(1e6, df.getTemperature(0));
  EXPECT_DOUBLE_EQ(5e9, df.getTemperature(1));
  EXPECT_DOUBLE_EQ(1e9, run().at(FORSTERITE, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getTemperature(0));
}

// Both titanates store one resistivity text for both properties; the
// metavanadate's single 4660 is its minimum resistivity and its maximum
// conductivity.
TEST(ComplexOxidesP12_MagnesiumCompounds, ResistivityTwins) {
  for (long uid : {MG2TIO4, MGTI2O5}) {
    const BlockOfData& r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    FeAlloysTest::expectTwin(r, run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0), "");
    EXPECT_EQ(8, r.getEquationType()) << uid;
  }
  const BlockOfData& r = run().at(MGV2O6, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& c = run().at(MGV2O6, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(r.isSinglePointData());
  EXPECT_TRUE(c.isSinglePointData());
  EXPECT_DOUBLE_EQ(4660, value(MGV2O6, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(0u, std::string(r.note.text()).find("minimum value, "));
  EXPECT_EQ(0u, std::string(c.note.text()).find("maximum value, "));
}

// The metavanadate's sets all carry the history "994", every other set the
// default; each CTE and MTE is the slope of its orientation's dL/L, and the
// axes average to the polycrystal.
TEST(ComplexOxidesP12_MagnesiumCompounds, MetavanadateExpansionAndHistory) {
  for (int i = 0; i < 10; ++i)
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int o, const BlockOfData& d) {
      const bool vanadate = run().record(i).getUniqueID() == MGV2O6;
      EXPECT_EQ(vanadate ? "994" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()))
          << i << " " << p << " " << q << " " << o;
    });
  double axes = 0;
  for (int o = 0; o < 4; ++o) {
    const double slope = (value(MGV2O6, P::DL_L, 0, o, 773) - value(MGV2O6, P::DL_L, 0, o, 293)) / 480;
    EXPECT_NEAR(0, value(MGV2O6, P::DL_L, 0, o, 293), 1e-12) << o;
    for (int p : {P::CTE, P::MTE})
      for (double x : {293.0, 500.0, 773.0}) EXPECT_NEAR(slope, value(MGV2O6, p, 0, o, x), 1e-12) << o << " " << p;
    if (o > 0) axes += slope / 3;
  }
  EXPECT_NEAR(1.227689876451E-05, axes, 1e-12);
  const std::string label = run().orientationLabel(MGV2O6, P::CTE, 0, 2);
  EXPECT_EQ(0u, std::string(run().at(MGV2O6, P::CTE, 0, 2).note.text()).find(label + ", oxide powders milled"));
}

// Mg2TiO4's CTE is the derivative and its MTE the secant of its quadratic
// dL/L; its density follows the expansion.  MgTi2O5's conductivities are
// 4.184 rho cp a at its single density, by orientation, each ending where
// its diffusivity ends; its modulus's batch names the record's own
// titanate, not the source's "MgTi2O2".
TEST(ComplexOxidesP12_MagnesiumCompounds, TitanateRelations) {
  for (double x = 100; x <= 2000; x += 100) {
    const double h = 0.5;
    EXPECT_NEAR((value(MG2TIO4, P::DL_L, 0, -1, x + h) - value(MG2TIO4, P::DL_L, 0, -1, x - h)) / (2 * h),
                value(MG2TIO4, P::CTE, 0, -1, x), 1e-10)
        << x;
    if (std::fabs(x - 293) > 1) {
      EXPECT_NEAR(value(MG2TIO4, P::DL_L, 0, -1, x) / (x - 293), value(MG2TIO4, P::MTE, 0, -1, x), 1e-10) << x;
    }
  }
  expectDensityFollowsExpansion(run().at(MG2TIO4, P::DENSITY, 0), run().at(MG2TIO4, P::DL_L, 0), 2e-4);
  const double rho = value(MGTI2O5, P::DENSITY, 0, -1, 293.15);
  EXPECT_DOUBLE_EQ(3.65, rho);
  for (int o : {0, 1}) {
    const BlockOfData& k = run().at(MGTI2O5, P::THERMAL_CONDUCTIVITY, 0, o);
    const double hi = run().at(MGTI2O5, P::THERMAL_DIFFUSIVITY, 0, o).getTemperature(2);
    EXPECT_DOUBLE_EQ(o == 0 ? 1058 : 1075, hi);
    EXPECT_DOUBLE_EQ(hi, k.getTemperature(2));
    for (double x = 300; x <= hi; x += 50)
      EXPECT_NEAR(
          1.0,
          value(MGTI2O5, P::THERMAL_CONDUCTIVITY, 0, o, x) / (4.184 * rho * value(MGTI2O5, P::SPECIFIC_HEAT, 0, -1, x) *
                                                              value(MGTI2O5, P::THERMAL_DIFFUSIVITY, 0, o, x)),
          0.01)
          << o << " at " << x;
  }
  const std::string batch = str(run().at(MGTI2O5, P::ELASTIC_MODULUS, 0).composition.getComposition());
  EXPECT_NE(std::string::npos, batch.find("CC(MgTi2O5)CC")) << batch;
  EXPECT_EQ(std::string::npos, batch.find("MgTi2O2")) << batch;
}

// The moduli of the tested steatite and forsterite bodies are one isotropic
// solid each; steatite's Poisson ratio is constant.
TEST(ComplexOxidesP12_MagnesiumCompounds, IsotropicModuli) {
  expectIsotropicModuli(run(), STEATITE, 293, 1000, 1e-6);
  expectIsotropicModuli(run(), FORSTERITE, 293, 1000, 0.002);
  EXPECT_EQ(0, run().at(STEATITE, P::POISSONS_RATIO, 0).getNumOfEqu() - 1);
  EXPECT_DOUBLE_EQ(value(STEATITE, P::POISSONS_RATIO, 0, -1, 293), value(STEATITE, P::POISSONS_RATIO, 0, -1, 1000));
}

}  // namespace
