// Fifteen calcium compounds (zDefineComplexOxidesP03): the record table,
// heat capacities written twice with the molecular weight in the specific
// heat, the melt of wollastonite, the grossular garnet's sets, and the
// expansion of calcium hafnate and zirconolite.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long WOLLASTONITE = 6248, GROSSULAR = 502, SPHENE = 15691, CAHFO2 = 9251, ZIRCONOLITE = 505;
const Oxides& run() { return classRun(3, 110, 15); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

TEST(ComplexOxidesP03_CalciumCompounds, RecordsInOrder) {
  const MaterialRow materials[] = {
      {0, WOLLASTONITE, "CC(CaSiO3)CC", "Ca Si O", formula({{19, 1}, {13, 1}, {7, 3}}), 5, 1, 1803.15},
      {1, 15687, "CC(Ca2SiO4)CC", "Ca Si O", formula({{19, 2}, {13, 1}, {7, 4}}), 2, 1},
      {2, 15688, "CC(Ca3SiO5)CC", "Ca Si O", formula({{19, 3}, {13, 1}, {7, 5}}), 2, 0},
      {3, 15847, "CC(Ca3Si2O7)CC", "Ca Si O", formula({{19, 3}, {13, 2}, {7, 7}}), 2, 0},
      {4, 15689, "CC(Ca2Al2SiO7)CC", "Ca Al Si O", formula({{19, 2}, {12, 2}, {13, 1}, {7, 7}}), 2, 0},
      {5, 15690, "CC(CaAl2Si2O8)CC", "Ca Al Si O", formula({{19, 1}, {12, 2}, {13, 2}, {7, 8}}), 2, 0},
      {6, 15841, "CC(Ca3Al2O6)CC", "Ca Al O", formula({{19, 3}, {12, 2}, {7, 6}}), 2, 0},
      {7, GROSSULAR, "CC(Ca3Al2Si3O12)CC", "Ca Al Si O", formula({{19, 3}, {12, 2}, {13, 3}, {7, 12}}), 3, 2},
      {8, 15842, "CC(Ca12Al14O33)CC", "Ca Al O", formula({{19, 12}, {12, 14}, {7, 33}}), 2, 0},
      {9, SPHENE, "CC(CaTiSiO5)CC", "Ca Ti Si O", formula({{19, 1}, {21, 1}, {13, 1}, {7, 5}}), 4, 1, 1670},
      {10, 15848, "CC(CaV2O6)CC", "Ca V O", formula({{19, 1}, {22, 2}, {7, 6}}), 2, 0},
      {11, 15849, "CC(Ca2V2O7)CC", "Ca V O", formula({{19, 2}, {22, 2}, {7, 7}}), 2, 0},
      {12, 15850, "CC(Ca3V2O8)CC", "Ca V O", formula({{19, 3}, {22, 2}, {7, 8}}), 2, 0},
      {13, CAHFO2, "CC(CaHfO2)CC", "Ca Hf O", formula({{19, 1}, {71, 1}, {7, 2}}), 4, 0},
      {14, ZIRCONOLITE, "CC(CaZrTi2O7)CC", "Ca Zr Ti O", formula({{19, 1}, {39, 1}, {21, 2}, {7, 7}}), 13, 0},
  };
  // No separator: every record is a material of its own ID.
  EXPECT_EQ(run().start() + 15, run().end());
  expectMaterials(run(), materials);
}

// Every loop-made specific heat is its heat capacity's text with the
// record's molecular-weight text after each segment; sphene's two phases
// meet at its melting point.
TEST(ComplexOxidesP03_CalciumCompounds, HeatCapacityPairsCarryTheMolecularWeight) {
  for (int i = 0; i < 13; ++i) {
    const Material& m = run().record(i);
    if (m.getUniqueID() == GROSSULAR) continue;
    for (int q : {0, 1}) {
      const BlockOfData* hc = run().find(m.getUniqueID(), P::HEAT_CAPACITY, q);
      if (!hc) continue;
      const BlockOfData& sh = run().at(m.getUniqueID(), P::SPECIFIC_HEAT, q);
      ASSERT_EQ(hc->getNumOfEqu(), sh.getNumOfEqu());
      for (int k = 0; k < hc->getNumOfEqu(); ++k)
        EXPECT_EQ(str(hc->getEquation(k)) + str(m.getMolecularWeightStr()), str(sh.getEquation(k)))
            << m.getUniqueID() << " " << q << " " << k;
      EXPECT_EQ(4, hc->getEquationType());
    }
  }
  EXPECT_DOUBLE_EQ(1670, run().at(SPHENE, P::HEAT_CAPACITY, 0).getTemperature(1));
  EXPECT_DOUBLE_EQ(1670, run().at(SPHENE, P::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(SPHENE, P::SPECIFIC_HEAT, 1));
  EXPECT_EQ("878", str(run().at(WOLLASTONITE, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
}

// Wollastonite's density is of its monoclinic form; its melt's resistivity
// is the conductivity's curve, noted as the reciprocal.
TEST(ComplexOxidesP03_CalciumCompounds, WollastoniteAndItsMelt) {
  EXPECT_EQ("monoclinic", run().orientationLabel(WOLLASTONITE, P::DENSITY, 0, 0));
  EXPECT_EQ("monoclinic", str(run().at(WOLLASTONITE, P::DENSITY, 0, 0).note));
  const BlockOfData& r = run().at(WOLLASTONITE, P::ELECTRICAL_RESISTIVITY, 1);
  const BlockOfData& c = run().at(WOLLASTONITE, P::ELECTRICAL_CONDUCTIVITY, 1);
  EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
  EXPECT_EQ(str(c.note) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY), str(r.note));
  EXPECT_EQ("978", str(r.getAddEditHistoryVersionStr()));
  EXPECT_LT(value(WOLLASTONITE, P::SURFACE_TENSION, 1, -1, 1803), value(WOLLASTONITE, P::SURFACE_TENSION, 1, -1, 1893));
}

// The garnet: a density without note or reference, a conductivity from 3 K,
// a polynomial heat-capacity pair per molar mass, and a stated diffusivity
// that follows conductivity, specific heat and density at 293 K.
TEST(ComplexOxidesP03_CalciumCompounds, Grossular) {
  const BlockOfData& rho = run().at(GROSSULAR, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.reference));
  EXPECT_DOUBLE_EQ(3, run().at(GROSSULAR, P::THERMAL_CONDUCTIVITY, 0).getTemperature(0));
  for (double x : {293.0, 600.0, 800.0, 1100.0})
    EXPECT_NEAR(450.45, value(GROSSULAR, P::HEAT_CAPACITY, 0, -1, x) / value(GROSSULAR, P::SPECIFIC_HEAT, 0, -1, x),
                0.01)
        << x;
  const double a = value(GROSSULAR, P::THERMAL_CONDUCTIVITY, 0, -1, 293) /
                   (4.184 * value(GROSSULAR, P::SPECIFIC_HEAT, 0, -1, 293) * 3.6);
  EXPECT_NEAR(1.0, value(GROSSULAR, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15) / a, 0.05);
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 988",
            str(run().at(GROSSULAR, P::THERMAL_DIFFUSIVITY, 0).getAddEditHistoryVersionStr()));
}

// Expansion referred to 293 K for dL/L and MTE only; zirconolite's
// polycrystal is the mean of its axes and each density follows its
// expansion.
TEST(ComplexOxidesP03_CalciumCompounds, HafnateAndZirconoliteExpansion) {
  for (long uid : {CAHFO2, ZIRCONOLITE})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK()) << uid << " " << p;
    });
  for (double x = 300; x <= 1273; x += 60) {
    double mean = 0;
    for (int o = 1; o <= 3; ++o) mean += value(ZIRCONOLITE, P::CTE, 0, o, x) / 3;
    EXPECT_NEAR(mean, value(ZIRCONOLITE, P::CTE, 0, 0, x), 1e-11) << x;
  }
  expectDensityFollowsExpansion(run().at(ZIRCONOLITE, P::DENSITY, 0), run().at(ZIRCONOLITE, P::DL_L, 0, 0), 2e-4);
  expectDensityFollowsExpansion(run().at(CAHFO2, P::DENSITY, 0), run().at(CAHFO2, P::DL_L, 0), 2e-4);
}

}  // namespace
