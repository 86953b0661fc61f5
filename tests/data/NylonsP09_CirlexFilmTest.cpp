// Cirlex polyimide film (zDefineNylonsPolyamidesP09): a separator and the
// film, its typical density without a citation and its permittivity and
// dissipation factor over the terahertz range.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsTestSupport.h"

namespace {

using namespace NylonsTest;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(9, 9, 175, 2);
  return n;
}

TEST(NylonsP09_CirlexFilm, AppendsASeparatorAndTheFilm) {
  EXPECT_EQ(run().start() + 2, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  expectSeparator(run().record(0));
  expectIdentity(run().record(1), {10583, "Cirlex film", "PI (polyimide)", "polyimide", {}, 0, 0, 0, 61, ""});
  const auto n = countSets(run().byId(10583));
  EXPECT_EQ(2, n.curves);
  EXPECT_EQ(1, n.singles);
}

TEST(NylonsP09_CirlexFilm, TypicalDensityWithoutACitation) {
  const BlockOfData& rho = run().at(10583, P::DENSITY, 0);
  EXPECT_EQ(1.42, valueAt(rho, P::DENSITY, 293.15));
  EXPECT_EQ("typical value", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
}

// Both curves are one quadratic in frequency on [1E+11, 2E+12] Hz at 23 C:
// the permittivity falls, the dissipation factor rises.
TEST(NylonsP09_CirlexFilm, TerahertzDielectricCurves) {
  const struct {
    int property;
    double low, high;
  } rows[] = {{P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 3.462, 3.352}, {P::DISSIPATION_FACTOR, 0.004827, 0.01955}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.property);
    const BlockOfData& d = run().at(10583, r.property, 0, 0);
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(1e11, d.getTemperature(0));
    EXPECT_EQ(2e12, d.getTemperature(1));
    EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK());
    EXPECT_NEAR(r.low, valueAt(d, r.property, 1e11), 5e-4 * r.low);
    EXPECT_NEAR(r.high, valueAt(d, r.property, 2e12), 5e-4 * r.high);
    EXPECT_EQ("terahertz range", run().phaseLabel(10583, r.property, 0));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(10583, r.property, 0, 0));
  }
  EXPECT_EQ(str(run().at(10583, P::DISSIPATION_FACTOR, 0, 0).getReference()),
            str(run().at(10583, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getReference()));
}

}  // namespace
