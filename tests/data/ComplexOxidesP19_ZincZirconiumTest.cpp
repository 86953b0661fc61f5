// Zinc orthosilicate and titanate, zircon and zirconium titanate
// (zDefineComplexOxidesP19): the record table with its separator, the heat
// pairs by loop and by molar mass, the axes as orientations counted per
// property, zircon's resistivity twin and densities.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long WILLEMITE = 659, ZN2TIO4 = 9256, ZIRCON = 660, ZRTIO4 = 9257;
const Oxides& run() { return classRun(19, 1200, 5); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

// Element indices (atomic number - 1).
constexpr int O = 7, SI = 13, TI = 21, ZN = 29, ZR = 39;

TEST(ComplexOxidesP19_ZincZirconium, RecordsInOrder) {
  const int separators[] = {2};
  const MaterialRow materials[] = {
      {0, WILLEMITE, "CC(Zn2SiO4)CC", "Zn Si O", formula({{ZN, 2}, {SI, 1}, {O, 4}}), 12, 0},
      {1, ZN2TIO4, "CC(Zn2TiO4)CC", "Zn Ti O", formula({{ZN, 2}, {TI, 1}, {O, 4}}), 2, 1},
      {3, ZIRCON, "CC(ZrSiO4)CC", "Zr Si O", formula({{ZR, 1}, {SI, 1}, {O, 4}}), 10, 0},
      {4, ZRTIO4, "CC(ZrTiO4)CC", "Zr Ti O", formula({{ZR, 1}, {TI, 1}, {O, 4}}), 13, 0},
  };
  expectRecords(run(), separators, materials);
  const BlockOfData& rho = run().at(ZN2TIO4, P::DENSITY, 0);
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
}

// Willemite's pair comes from one loop (its fourth coefficient non-zero);
// the titanate and zircon divide each coefficient by 242.6 and 183.3.
TEST(ComplexOxidesP19_ZincZirconium, HeatPairs) {
  expectLoopedHeatPair(run(), WILLEMITE, 0, -1);
  const struct {
    long uid;
    double factor;
  } pairs[] = {{ZN2TIO4, 242.6}, {ZIRCON, 183.3}};
  for (const auto& c : pairs) {
    const BlockOfData& hc = run().at(c.uid, P::HEAT_CAPACITY, 0);
    EXPECT_DOUBLE_EQ(1800, hc.getTemperature(hc.getNumOfEqu())) << c.uid;
    for (double x = hc.getTemperature(0); x <= 1800; x += 50)
      EXPECT_NEAR(c.factor, value(c.uid, P::HEAT_CAPACITY, 0, -1, x) / value(c.uid, P::SPECIFIC_HEAT, 0, -1, x),
                  1e-6 * c.factor)
          << c.uid << " at " << x;
  }
}

// Orientation indices are counted per record and property: willemite's c
// axis is orientation 2, the titanate's b axis 2 and c axis 3, and the
// titanate's density orientation 0 is "triclinic"; the titanate's
// polycrystal expands as the mean of its axes and every density follows
// its expansion (the titanate's is the source's own).
TEST(ComplexOxidesP19_ZincZirconium, AxesAndDensities) {
  EXPECT_EQ("c-axis", run().orientationLabel(WILLEMITE, P::DL_L, 0, 2));
  EXPECT_EQ("b-axis", run().orientationLabel(ZRTIO4, P::DL_L, 0, 2));
  EXPECT_EQ("c-axis", run().orientationLabel(ZRTIO4, P::MTE, 0, 3));
  EXPECT_EQ("triclinic", run().orientationLabel(ZRTIO4, P::DENSITY, 0, 0));
  for (double x = 293; x <= 903; x += 50) {
    double mean = 0;
    for (int o = 1; o <= 3; ++o) mean += value(ZRTIO4, P::DL_L, 0, o, x) / 3;
    EXPECT_NEAR(mean, value(ZRTIO4, P::DL_L, 0, 0, x), 1e-9) << x;
  }
  expectDensityFollowsExpansion(run().at(WILLEMITE, P::DENSITY, 0), run().at(WILLEMITE, P::DL_L, 0, 0), 3e-4);
  expectDensityFollowsExpansion(run().at(ZIRCON, P::DENSITY, 0), run().at(ZIRCON, P::DL_L, 0), 3e-4);
}

// Zircon's conductivity stores the resistivity texts, its note only the
// reciprocal remark.
TEST(ComplexOxidesP19_ZincZirconium, ZirconResistivityTwin) {
  FeAlloysTest::expectTwin(run().at(ZIRCON, P::ELECTRICAL_RESISTIVITY, 0),
                           run().at(ZIRCON, P::ELECTRICAL_CONDUCTIVITY, 0), "");
  EXPECT_EQ(8, run().at(ZIRCON, P::ELECTRICAL_RESISTIVITY, 0).getEquationType());
}

// Every set of the class carries the default history.
TEST(ComplexOxidesP19_ZincZirconium, VersionHistories) {
  const std::string byDefault = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  expectHistories(run(), 5, [&](long, int, int, int) { return byDefault; });
}

}  // namespace
