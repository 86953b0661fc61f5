// The Nikon (Hikari) barium flint-crowns J-SSK1, J-SSK5 and J-SSK8, the separator before the Q series and the fluor
// crown Q-FK01AS (zDefineGlassesP119): each record keeping the rules of a J-series glass from its own data, the
// separator, and Q-FK01AS without moduli, critical temperatures or melt.
#include <gtest/gtest.h>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesNikonRules.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP119() {
  static const Glasses c(119, 119, 40, 5);
  return c;
}

// clang-format off
// Q-FK01AS's density text runs 3.2E-06 below its 3.65 g/cm^3 at 293 K and
// within 7.8E-06 of it carried along dL/L, as the catalogue gives it.

// Q-FK01AS's index, a fluor crown's, falls with the temperature.
const NikonRules RULES[] = {{SSK1}, {SSK5}, {SSK8}, NikonRules{QFK01AS}.fallingIndex()};
// clang-format on

// Five entries, the fourth the separator: no unique ID, the bare "Si" as its
// family, no note and no data set.
TEST(GlassesP119_Nikon, ThreeGlassesASeparatorAndQFk01as) {
  expectIdsInLoadOrder(classP119(), {SSK1, SSK5, SSK8, -1, QFK01AS});
  const Material& sep = classP119().record(3);
  EXPECT_EQ(str(Material::BREAK_STRING), str(sep.getFullName()));
  EXPECT_EQ("Si", str(sep.getElementFamily()));
  EXPECT_EQ("", str(sep.getMaterialNote()));
  EXPECT_EQ(0, DataTest::countDataSets(sep));
  for (long uid : {SSK1, SSK5, SSK8}) EXPECT_EQ(28, DataTest::countDataSets(classP119().byId(uid))) << uid;
  EXPECT_EQ(23, DataTest::countDataSets(classP119().byId(QFK01AS)));
}

TEST(GlassesP119_Nikon, EveryRecordKeepsTheRules) { expectNikonRules(classP119(), RULES); }

// Q-FK01AS: the thermal values but neither moduli nor Poisson's ratio, and no
// liquid phase.
TEST(GlassesP119_Nikon, QFk01asWithoutModuliOrMelt) {
  for (int property : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
    EXPECT_EQ(nullptr, classP119().find(QFK01AS, property, 0)) << property;
  for (int property : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
    EXPECT_NE(nullptr, classP119().find(QFK01AS, property, 0)) << property;
  EXPECT_EQ(nullptr, classP119().find(QFK01AS, P::VISCOSITY, 1));
}

}  // namespace
