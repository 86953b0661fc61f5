// The Nikon (Hikari) barium flint-crowns J-SSK1, J-SSK5 and J-SSK8, the separator before the Q series and the fluor
// crown Q-FK01AS (zDefineGlassesP119): the checks the Nikon glasses from zDefineGlassesP082 on share, the separator,
// Q-FK01AS without moduli, critical temperatures or melt, and the 20 C curves through the catalogue's index at the
// five lines.
#include <gtest/gtest.h>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesP082_Support.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP119() {
  static const Glasses c(119, 119, 40, 5);
  return c;
}

// clang-format off
const NikonRow GLASSES[] = {
    {SSK1, "617540 620537 nikon hikari", 617540, 620537, 873.15, 3.300, 825, 1.617212},
    {SSK5, "658508 662505 nikon hikari", 658508, 662505, 914.15, 3.750, 865, 1.658457},
    {SSK8, "618498 621495 nikon hikari", 618498, 621495, 866.15, 3.180, 815, 1.617743},
    {QFK01AS, "497816 498812 nikon hikari", 497816, 498812, 732.15, 3.650, 0, 1.496529}};

// Q-FK01AS's density text runs 3.2E-06 below its 3.65 g/cm^3 at 293 K and
// within 7.8E-06 of it carried along dL/L, as the catalogue gives it.
const NikonCatalogueRow CATALOGUE[] = {
    {SSK1, 617540, 620537, 552, 589, 725, 3.30, 365,
     {330, 350, 370, 390, 440, 550, 1200, 1600, 2000, 2400},
     {0.07, 0.6, 0.913, 0.976, 0.992, 0.9975, 0.9981, 0.9891, 0.9601, 0.7501},
     {2, 2, 2, 3, 2, 2, 2, 2, 2}},
    {SSK5, 658508, 662505, 592, 628, 759, 3.75, 365,
     {330, 350, 370, 390, 440, 550, 1200, 1600, 2000, 2400},
     {0.01, 0.34, 0.8, 0.939, 0.988, 0.9979, 0.9968, 0.9888, 0.9588, 0.7998},
     {2, 2, 2, 3, 2, 2, 2, 2, 2}},
    {SSK8, 618498, 621495, 542, 579, 720, 3.18, 365,
     {340, 360, 380, 400, 460, 550, 1200, 1600, 2000, 2400},
     {0.05, 0.54, 0.88, 0.962, 0.99, 0.9979, 0.9972, 0.9892, 0.9612, 0.8302},
     {2, 2, 2, 3, 2, 2, 2, 2, 2}},
    {QFK01AS, 497816, 498812, 0, 0, 0, 3.65, 365,
     {280, 300, 320, 350, 390, 460, 550, 700, 900, 2400},
     {0.03, 0.22, 0.62, 0.94, 0.987, 0.989, 0.992, 0.994, 0.999, 0.998},
     {2, 1, 4, 3, 4, 3, 3, 2, 3}, true, 273.16, 8e-6, 4e-6}};

const NikonLineIndex LINE_INDEX[] = {{SSK1, {1.631421, 1.625089, 1.619917, 1.617212, 1.613727}},
                                     {SSK5, {1.674671, 1.667400, 1.661517, 1.658457, 1.654537}},
                                     {SSK8, {1.633282, 1.626294, 1.620669, 1.617743, 1.613983}},
                                     {QFK01AS, {1.504001, 1.500716, 1.497974, 1.496529, 1.494664}}};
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

TEST(GlassesP119_Nikon, GlassesAndCatalogueValues) {
  expectNikonGlasses(classP119(), GLASSES);
  expectNikonCatalogue(classP119(), CATALOGUE);
}

// Q-FK01AS: the thermal values but neither moduli nor Poisson's ratio, and no
// liquid phase.
TEST(GlassesP119_Nikon, QFk01asWithoutModuliOrMelt) {
  for (int property : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
    EXPECT_EQ(nullptr, classP119().find(QFK01AS, property, 0)) << property;
  for (int property : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
    EXPECT_NE(nullptr, classP119().find(QFK01AS, property, 0)) << property;
  EXPECT_EQ(nullptr, classP119().find(QFK01AS, P::VISCOSITY, 1));
}

TEST(GlassesP119_Nikon, IndexAtTwentyDegreesAndTheFamiliesAgree) {
  expectNikonIndexAtTwenty(classP119(), GLASSES);
  expectNikonIndexFamiliesAgree(classP119(), {{SSK1, 1e-4}, {SSK5, 1e-4}, {SSK8, 1e-4}, {QFK01AS, 1e-4}}, {QFK01AS});
  expectIndexAtTheLines(classP119(), LINE_INDEX);
}

}  // namespace
