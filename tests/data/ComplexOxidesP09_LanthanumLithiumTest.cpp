// The lanthanum and lithium complex oxides (zDefineComplexOxidesP09): the
// record table with its two separators, langasite's resistivity value and
// uniaxial axes, the titanate's orthorhombic axes, the zirconate's constant
// coefficient, the heat pairs and the lithium aluminate's melt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long LGS = 563, NIOBATE = 3373, TANTALATE = 565, TITANATE = 9385, ZIRCONATE = 566, LIALO2 = 567,
               EUCRYPTITE = 568, SPODUMENE = 15924, PETALITE = 15925, LIAL5O8 = 569;
const Oxides& run() { return classRun(9, 400, 13); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

TEST(ComplexOxidesP09_LanthanumLithium, RecordsInOrder) {
  const int separators[] = {0, 7};
  const MaterialRow materials[] = {
      {1, LGS, "CC(La3Ga5SiO14)CC", "La Ga Si O", formula({{56, 3}, {30, 5}, {13, 1}, {7, 14}}), 10, 2, 1743.15},
      {2, 564, "CC(La4(MoO4)3(ReO4)6)CC", "La Mo Re O", formula({{56, 4}, {41, 3}, {74, 6}, {7, 36}}), 3, 0},
      {3, NIOBATE, "CC(LaNbO4)CC", "La Nb O", formula({{56, 1}, {40, 1}, {7, 4}}), 2, 1},
      {4, TANTALATE, "CC(La3TaO7)CC", "La Ta O", formula({{56, 3}, {72, 1}, {7, 7}}), 2, 1},
      {5, TITANATE, "CC(La2TiO5)CC", "La Ti O", formula({{56, 2}, {21, 1}, {7, 5}}), 13, 0},
      {6, ZIRCONATE, "CC(La2Zr2O7)CC", "La Zr O", formula({{56, 2}, {39, 2}, {7, 7}}), 8, 4},
      {8, LIALO2, "CC(LiAlO2)CC", "Li Al O", formula({{2, 1}, {12, 1}, {7, 2}}), 10, 0, 1973},
      {9, EUCRYPTITE, "CC(LiAlSiO4)CC", "Li Al Si O", formula({{2, 1}, {12, 1}, {13, 1}, {7, 4}}), 12, 0},
      {10, SPODUMENE, "CC(LiAlSi2O6)CC", "Li Al Si O", formula({{2, 1}, {12, 1}, {13, 2}, {7, 6}}), 4, 0},
      {11, PETALITE, "CC(Li2Al2Si8O20)CC", "Li Al Si O", formula({{2, 2}, {12, 2}, {13, 8}, {7, 20}}), 2, 0},
      {12, LIAL5O8, "CC(LiAl5O8)CC", "Li Al O", formula({{2, 1}, {12, 5}, {7, 8}}), 4, 0},
  };
  expectRecords(run(), separators, materials);
  // The niobate's density has neither note nor reference.
  EXPECT_EQ("", str(run().at(NIOBATE, P::DENSITY, 0).note));
  EXPECT_EQ("", str(run().at(NIOBATE, P::DENSITY, 0).reference));
}

// Langasite's resistivity and conductivity hold one value, noted only on the
// conductivity; it and eucryptite are uniaxial: the c-axis at orientation 2,
// nothing at 3, the polycrystal (2a + c) / 3.
TEST(ComplexOxidesP09_LanthanumLithium, UniaxialCrystals) {
  const BlockOfData& r = run().at(LGS, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& c = run().at(LGS, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_EQ("", str(r.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.note));
  for (long uid : {LGS, EUCRYPTITE})
    for (int p : {P::DL_L, P::CTE, P::MTE}) {
      EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(uid, p, 0, 2)) << uid;
      EXPECT_EQ(nullptr, run().orientation(uid, p, 0, 3)) << uid;
      for (double x = 300; x <= 1270; x += 70) {
        const double mean = (2 * value(uid, p, 0, 1, x) + value(uid, p, 0, 2, x)) / 3;
        EXPECT_NEAR(mean, value(uid, p, 0, 0, x), 1e-6 * std::fabs(mean) + 1e-12) << uid << " " << p << " " << x;
      }
    }
  expectDensityFollowsExpansion(run().at(LGS, P::DENSITY, 0), run().at(LGS, P::DL_L, 0, 0), 2e-4);
  expectDensityFollowsExpansion(run().at(EUCRYPTITE, P::DENSITY, 0), run().at(EUCRYPTITE, P::DL_L, 0, 0), 3e-4);
}

// The titanate's expansion is under the phase "orthorhombic" with the b-axis
// at 2 and the c-axis at 3, each note opening with its axis; its density
// under the solid phase, orientation "orthorhombic".
TEST(ComplexOxidesP09_LanthanumLithium, TitanateAxes) {
  const std::string axes[] = {str(PhaseOrientationNames::POLYCRYSTAL()), str(PhaseOrientationNames::A_AXIS()),
                              str(PhaseOrientationNames::B_AXIS()), str(PhaseOrientationNames::C_AXIS())};
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ("orthorhombic", run().phaseLabel(TITANATE, p, 0));
    for (int o = 0; o < 4; ++o) {
      EXPECT_EQ(axes[o], run().orientationLabel(TITANATE, p, 0, o));
      EXPECT_EQ(0u, str(run().at(TITANATE, p, 0, o).note).find(axes[o] + ", ")) << p << " " << o;
    }
  }
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(TITANATE, P::DENSITY, 0));
  EXPECT_EQ("orthorhombic", run().orientationLabel(TITANATE, P::DENSITY, 0, 0));
  expectDensityFollowsExpansion(run().at(TITANATE, P::DENSITY, 0, 0), run().at(TITANATE, P::DL_L, 0, 0), 2e-4);
}

// The zirconate: MTE and CTE share the source's one-term text with
// different reference temperatures; its diffusivity is k / (4.184 rho cp)
// with the HIPed sample's density.
TEST(ComplexOxidesP09_LanthanumLithium, Zirconate) {
  const BlockOfData& mte = run().at(ZIRCONATE, P::MTE, 0);
  const BlockOfData& cte = run().at(ZIRCONATE, P::CTE, 0);
  EXPECT_EQ(str(mte.getEquation(0)), str(cte.getEquation(0)));
  EXPECT_DOUBLE_EQ(293, mte.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(0, cte.getRefTemperatureK());
  expectDensityFollowsExpansion(run().at(ZIRCONATE, P::DENSITY, 0), run().at(ZIRCONATE, P::DL_L, 0), 2e-4);
  const double rho = 0.916 * value(ZIRCONATE, P::DENSITY, 0, -1, 293);  // the sample, 91.6% dense
  for (double x = 660; x <= 1400; x += 60) {
    const double a = value(ZIRCONATE, P::THERMAL_CONDUCTIVITY, 0, 0, x) /
                     (4.184 * value(ZIRCONATE, P::SPECIFIC_HEAT, 0, -1, x) * rho);
    EXPECT_NEAR(1.0, value(ZIRCONATE, P::THERMAL_DIFFUSIVITY, 0, 0, x) / a, 0.01) << x;
  }
  expectIsotropicModuli(run(), ZIRCONATE, 293, 293, 0.005);
}

// Heat pairs: the loop-made ones carry the molecular weight, the
// polynomial ones differ by it (the lithium aluminate's melt included); the
// niobate's starts at 2 K; the tantalate's specific heat has a second
// history code; the melt runs from the melting point to 5000 K.
TEST(ComplexOxidesP09_LanthanumLithium, HeatPairs) {
  expectHeatPairCarriesTheMolecularWeight(run(), EUCRYPTITE, 0, 0);
  for (int o : {0, 1}) expectHeatPairCarriesTheMolecularWeight(run(), SPODUMENE, 0, o);
  expectHeatPairsCarryTheMolecularWeight(run(), {PETALITE});
  for (long uid : {NIOBATE, TANTALATE, ZIRCONATE, LIALO2}) expectSpecificHeatPerMolarMass(run(), uid, 0, 1e-6);
  expectSpecificHeatPerMolarMass(run(), LIALO2, 1, 1e-4);  // the quoted melt pair, per 65.921 g/mol
  EXPECT_DOUBLE_EQ(2, run().at(NIOBATE, P::HEAT_CAPACITY, 0).getTemperature(0));
  const std::string history = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  EXPECT_EQ(history, str(run().at(TANTALATE, P::HEAT_CAPACITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(history + " 974", str(run().at(TANTALATE, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  const BlockOfData& melt = run().at(LIALO2, P::HEAT_CAPACITY, 1);
  EXPECT_DOUBLE_EQ(run().byId(LIALO2).getTmp(), melt.getTemperature(0));
  EXPECT_DOUBLE_EQ(5000, melt.getTemperature(1));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(LIALO2, P::SPECIFIC_HEAT, 1));
  // The solid meets the melt's heat capacity from below.
  EXPECT_LT(value(LIALO2, P::HEAT_CAPACITY, 0, -1, 1973), value(LIALO2, P::HEAT_CAPACITY, 1, -1, 1973));
}

// The lithium aluminate's density follows its expansion, its dL/L the
// integral of its CTE (noted so), the CTE itself without a note.
TEST(ComplexOxidesP09_LanthanumLithium, LithiumAluminate) {
  expectDensityFollowsExpansion(run().at(LIALO2, P::DENSITY, 0), run().at(LIALO2, P::DL_L, 0), 2e-4);
  EXPECT_EQ("", str(run().at(LIALO2, P::CTE, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_CTE), str(run().at(LIALO2, P::DL_L, 0).note));
  expectDensityFollowsExpansion(run().at(LIAL5O8, P::DENSITY, 0, 0), run().at(LIAL5O8, P::DL_L, 0), 5e-4);
  EXPECT_EQ("inverse spinel", run().orientationLabel(LIAL5O8, P::DENSITY, 0, 0));
}

}  // namespace
