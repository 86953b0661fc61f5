// The iron titanates and the gadolinium compounds (zDefineComplexOxidesP07):
// the record table, the heat pairs, the mended pseudobrookite batch, the
// oxoborate crystal's dopings and directions, the gallium garnets' melt and
// doped crystals, the hafnate's dielectric sets by test temperature, the
// constant expansion coefficients and the titanate's axes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long FE2TIO4 = 15721, PSEUDOBROOKITE = 541, GDCOB = 2723, GGG = 547, GSGG = 1739, HAFNATE = 17453,
               TANTALATE = 548, TITANATE = 9383, ZIRCONATE = 549;
const Oxides& run() { return classRun(7, 300, 15); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

TEST(ComplexOxidesP07_IronToGadolinium, RecordsInOrder) {
  const int separators[] = {2};
  const MaterialRow materials[] = {
      {0, FE2TIO4, "CC(Fe2TiO4)CC", "Fe Ti O", formula({{25, 2}, {21, 1}, {7, 4}}), 2, 0},
      {1, PSEUDOBROOKITE, "CC(Fe2TiO5)CC", "Fe Ti O", formula({{25, 2}, {21, 1}, {7, 5}}), 7, 1},
      {3, 542, "CC(GdAlO3)CC", "Gd Al O", formula({{63, 1}, {12, 1}, {7, 3}}), 2, 1},
      {4, 543, "CC(Gd3Al5O12)CC", "Gd Al O", formula({{63, 3}, {12, 5}, {7, 12}}), 1, 1},
      {5, GDCOB, "CC(GdCa4O(BO3)3)CC (GdCOB)", "Gd Ca B O", formula({{63, 1}, {19, 4}, {4, 3}, {7, 10}}), 14, 5},
      {6, 546, "CC(Gd3Fe5O12)CC (GdIG)", "Gd Fe O", formula({{63, 3}, {25, 5}, {7, 12}}), 4, 0},
      {7, GGG, "CC(Gd3Ga5O12)CC", "Gd Ga O", formula({{63, 3}, {30, 5}, {7, 12}}), 17, 0, 1998.15},
      {8, GSGG, "CC(Gd3Sc2Ga3O12)CC", "Gd Sc Ga O", formula({{63, 3}, {20, 2}, {30, 3}, {7, 12}}), 3, 0},
      {9, HAFNATE, "CC(Gd2Hf2O7)CC", "Gd Hf O", formula({{63, 2}, {71, 2}, {7, 7}}), 26, 0},
      {10, 544, "CC(Gd2SiO5)CC", "Gd Si O", formula({{63, 2}, {13, 1}, {7, 5}}), 5, 0},
      {11, TANTALATE, "CC(Gd3TaO7)CC", "Gd Ta O", formula({{63, 3}, {72, 1}, {7, 7}}), 2, 1},
      {12, TITANATE, "CC(Gd2TiO5)CC", "Gd Ti O", formula({{63, 2}, {21, 1}, {7, 5}}), 13, 0},
      {13, ZIRCONATE, "CC(Gd2Zr2O7)CC", "Gd Zr O", formula({{63, 2}, {39, 2}, {7, 7}}), 8, 4},
      {14, 545, "CC(Gd2.58Zr1.57O7)CC", "Gd Zr O", atomic({{63, 2.58}, {39, 1.57}, {7, 7}}), 1, 1},
  };
  expectRecords(run(), separators, materials);
}

// The loop-made pairs carry the molecular weight; the polynomial pairs
// differ by it; the tantalate's specific heat has a second history code.
TEST(ComplexOxidesP07_IronToGadolinium, HeatPairs) {
  expectHeatPairsCarryTheMolecularWeight(run(), {FE2TIO4, PSEUDOBROOKITE});
  for (long uid : {GDCOB, GGG, HAFNATE, TANTALATE}) expectSpecificHeatPerMolarMass(run(), uid, 0, 1e-6);
  EXPECT_EQ("970", str(run().at(FE2TIO4, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  const std::string history = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  EXPECT_EQ(history, str(run().at(PSEUDOBROOKITE, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(history + " 974", str(run().at(TANTALATE, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(history, str(run().at(TANTALATE, P::HEAT_CAPACITY, 0).getAddEditHistoryVersionStr()));
}

// The pseudobrookite: the conductivities are 4.184 rho cp a with the
// constant density and the record's specific heat; the modulus's batch
// names the iron titanate of the solid solution, not the source's
// "Fe2TiO2"; microcracks cut the conduction.
TEST(ComplexOxidesP07_IronToGadolinium, Pseudobrookite) {
  const double rho = value(PSEUDOBROOKITE, P::DENSITY, 0, -1, 293);
  for (int o : {0, 1})
    for (double x = 300; x <= 1020; x += 40) {
      const double k = 4.184 * rho * value(PSEUDOBROOKITE, P::SPECIFIC_HEAT, 0, -1, x) *
                       value(PSEUDOBROOKITE, P::THERMAL_DIFFUSIVITY, 0, o, x);
      EXPECT_NEAR(1.0, value(PSEUDOBROOKITE, P::THERMAL_CONDUCTIVITY, 0, o, x) / k, 0.005) << o << " at " << x;
    }
  EXPECT_LT(value(PSEUDOBROOKITE, P::THERMAL_CONDUCTIVITY, 0, 1, 293),
            value(PSEUDOBROOKITE, P::THERMAL_CONDUCTIVITY, 0, 0, 293) / 2);
  const std::string batch = str(run().at(PSEUDOBROOKITE, P::ELASTIC_MODULUS, 0).composition.getComposition());
  EXPECT_NE(std::string::npos, batch.find("CC(Fe2TiO5)CC")) << batch;
  EXPECT_EQ(std::string::npos, batch.find("Fe2TiO2")) << batch;
}

// The oxoborate: its conductivity and diffusivity name the doping by phase
// and the direction by orientation, other properties the solid; the 22
// direction's values and the specific heat agree with the density; the
// resistivity and conductivity hold one value.
TEST(ComplexOxidesP07_IronToGadolinium, OxoborateCrystal) {
  const char* dopings[] = {"un-doped", "4 at% Nd doped", "7 at% Nd doped"};
  const char* directions[] = {"X-direction", "Y-direction", "Z-direction", "average"};
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < 4; ++o) {
      EXPECT_EQ(dopings[q], run().phaseLabel(GDCOB, P::THERMAL_DIFFUSIVITY, q));
      EXPECT_EQ(directions[o], run().orientationLabel(GDCOB, P::THERMAL_DIFFUSIVITY, q, o));
      EXPECT_EQ(q == 1 && o == 1 ? 1 : 2, run().at(GDCOB, P::THERMAL_DIFFUSIVITY, q, o).getNumOfEqu()) << q << o;
      double mean = 0;
      for (int d = 0; d < 3; ++d) mean += value(GDCOB, P::THERMAL_DIFFUSIVITY, q, d, 400) / 3;
      EXPECT_NEAR(mean, value(GDCOB, P::THERMAL_DIFFUSIVITY, q, 3, 400), 0.01 * mean) << q;
    }
  EXPECT_EQ("un-doped", run().phaseLabel(GDCOB, P::THERMAL_CONDUCTIVITY, 0));
  for (int p : {P::DENSITY, P::SPECIFIC_HEAT, P::HEAT_CAPACITY, P::ELECTRICAL_RESISTIVITY})
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(GDCOB, p, 0)) << p;
  const double rho = value(GDCOB, P::DENSITY, 0, -1, 293);
  const double a =
      value(GDCOB, P::THERMAL_CONDUCTIVITY, 0, 0, 293) / (4.184 * value(GDCOB, P::SPECIFIC_HEAT, 0, -1, 293) * rho);
  EXPECT_NEAR(1.0, value(GDCOB, P::THERMAL_DIFFUSIVITY, 0, 4, 293) / a, 0.005);
  const BlockOfData& r = run().at(GDCOB, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& c = run().at(GDCOB, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(r.isSinglePointData());
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY)),
            str(c.note));
}

// The gallium garnet alone melts: its liquid from 1972 K referred there,
// its density following the melt's expansion.  Each doped crystal is an
// orientation labelled by its formula, tested as that composition, and
// conducts less than the pure crystal; the scandium garnet's specific heat
// is of its first crystal.
TEST(ComplexOxidesP07_IronToGadolinium, GalliumGarnets) {
  for (int p : {P::DL_L, P::MTE}) EXPECT_DOUBLE_EQ(1972, run().at(GGG, p, 1).getRefTemperatureK()) << p;
  EXPECT_EQ(str(run().at(GGG, P::MTE, 1).getEquation(0)), str(run().at(GGG, P::CTE, 1).getEquation(0)));
  const double rho0 = value(GGG, P::DENSITY, 1, -1, 1972);
  for (double x = 1972; x <= 2172; x += 25)
    EXPECT_NEAR(1.0, value(GGG, P::DENSITY, 1, -1, x) * std::pow(1 + value(GGG, P::DL_L, 1, -1, x), 3) / rho0, 1e-4);
  for (long uid : {GGG, GSGG})
    for (int o = 0; o < (uid == GGG ? 7 : 2); ++o) {
      const Orientation* slot = run().orientation(uid, P::THERMAL_CONDUCTIVITY, 0, o);
      ASSERT_NE(nullptr, slot) << uid << " " << o;
      const std::string label = run().orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, o);
      EXPECT_EQ(0u, label.find("CC(Gd")) << label;
      const BlockOfData& k = run().at(uid, P::THERMAL_CONDUCTIVITY, 0, o);
      EXPECT_EQ(3, k.getEquationType());
      EXPECT_NE("", str(k.composition.getComposition())) << label;
      if (uid == GGG && o == 0) continue;
      for (double x = 6; x <= 300; x *= 1.2)
        EXPECT_LT(value(uid, P::THERMAL_CONDUCTIVITY, 0, o, x), value(GGG, P::THERMAL_CONDUCTIVITY, 0, 0, x) * 1.01)
            << label << " at " << x;
    }
  EXPECT_EQ(str(run().at(GSGG, P::THERMAL_CONDUCTIVITY, 0, 0).composition.getComposition()),
            str(run().at(GSGG, P::SPECIFIC_HEAT, 0, 0).composition.getComposition()));
  EXPECT_EQ(run().orientationLabel(GSGG, P::THERMAL_CONDUCTIVITY, 0, 0),
            run().orientationLabel(GSGG, P::SPECIFIC_HEAT, 0, 0));
}

// The hafnate's dielectric sets: one orientation per test temperature, its
// reference temperature the label's in kelvin; the dissipation factor
// reuses the orientations from 300 C.  Both rise with the test temperature;
// the last dissipation set starts at 30 kHz and says so.
TEST(ComplexOxidesP07_IronToGadolinium, HafnateDielectricSets) {
  const int celsius[] = {20, 50, 75, 100, 150, 200, 250, 300, 350, 400, 450, 500};
  for (int o = 0; o < 12; ++o) {
    const std::string label = "tested at $$" + std::to_string(celsius[o]) + "C$$";
    EXPECT_EQ(label, run().orientationLabel(HAFNATE, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, o));
    EXPECT_DOUBLE_EQ(celsius[o] + 273.15,
                     run().at(HAFNATE, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, o).getRefTemperatureK());
    EXPECT_EQ(o >= 7, run().find(HAFNATE, P::DISSIPATION_FACTOR, 0, o) != nullptr) << o;
    if (o >= 7) {
      EXPECT_EQ(label, run().orientationLabel(HAFNATE, P::DISSIPATION_FACTOR, 0, o));
    }
    if (o > 0) {
      EXPECT_GT(value(HAFNATE, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, o, 10000),
                value(HAFNATE, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, o - 1, 10000))
          << o;
    }
    if (o > 7) {
      EXPECT_GT(value(HAFNATE, P::DISSIPATION_FACTOR, 0, o, 40000),
                value(HAFNATE, P::DISSIPATION_FACTOR, 0, o - 1, 40000))
          << o;
    }
  }
  const BlockOfData& last = run().at(HAFNATE, P::DISSIPATION_FACTOR, 0, 11);
  EXPECT_DOUBLE_EQ(30000, last.getTemperature(0));
  EXPECT_EQ(0u, str(last.note).find(str(UserLabels::limitedData("30 kHz and 50 kHz"))));
  EXPECT_EQ(2, run().at(HAFNATE, P::DISSIPATION_FACTOR, 0, 7).getNumOfEqu());
  const BlockOfData& n = run().at(HAFNATE, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_DOUBLE_EQ(293.15, n.getRefTemperatureK());
  EXPECT_EQ(4, n.getNumOfEqu());
}

// Where the source gives one constant coefficient, CTE and MTE share its
// text and dL/L is that constant times (T - 293 K); the zirconate's CTE has
// no note where its MTE has one.
TEST(ComplexOxidesP07_IronToGadolinium, ConstantExpansionCoefficients) {
  for (long uid : {HAFNATE, ZIRCONATE}) {
    const std::string cte = str(run().at(uid, P::CTE, 0).getEquation(0));
    EXPECT_EQ(cte, str(run().at(uid, P::MTE, 0).getEquation(0))) << uid;
    for (double x = 300; x <= 1270; x += 70)
      EXPECT_NEAR(value(uid, P::CTE, 0, -1, x) * (x - 293), value(uid, P::DL_L, 0, -1, x), 1e-9) << uid << " " << x;
    expectDensityFollowsExpansion(run().at(uid, P::DENSITY, 0), run().at(uid, P::DL_L, 0), 2e-4);
  }
  EXPECT_EQ("", str(run().at(ZIRCONATE, P::CTE, 0).note));
  EXPECT_NE("", str(run().at(ZIRCONATE, P::MTE, 0).note));
  expectIsotropicModuli(run(), ZIRCONATE, 293, 293, 0.005);
}

// The titanate's polycrystal is the mean of its axes, each note opening
// with its axis, and its density follows the polycrystal.
TEST(ComplexOxidesP07_IronToGadolinium, TitanateAxes) {
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ("orthorhombic", run().phaseLabel(TITANATE, p, 0));
    for (int o = 0; o < 4; ++o) {
      const std::string label = run().orientationLabel(TITANATE, p, 0, o);
      EXPECT_EQ(0u, str(run().at(TITANATE, p, 0, o).note).find(label + ", orthorhombic structure")) << label;
    }
    for (double x = 300; x <= 1760; x += 80) {
      double mean = 0;
      for (int o = 1; o <= 3; ++o) mean += value(TITANATE, p, 0, o, x) / 3;
      EXPECT_NEAR(mean, value(TITANATE, p, 0, 0, x), 1e-6 * std::fabs(mean) + 1e-12) << p << " " << x;
    }
  }
  EXPECT_EQ("orthorhombic", run().orientationLabel(TITANATE, P::DENSITY, 0, 0));
  expectDensityFollowsExpansion(run().at(TITANATE, P::DENSITY, 0, 0), run().at(TITANATE, P::DL_L, 0, 0), 2e-4);
}

}  // namespace
