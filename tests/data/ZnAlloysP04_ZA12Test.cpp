// ZA-12 (zDefineZnAlloysP04): the record, the handbook's expansion sets,
// the castings' phases of each property, the resistivity and conductivity
// twins, and the 2023 study's conductivity, diffusivity and specific heat
// read against one another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ZnAlloysTestSupport.h"

namespace {

using namespace ZnAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(4, 4, 30, 1);
  return run;
}

const long ZA12 = 9006;

TEST(ZnAlloysP04_ZA12, AppendsZA12) {
  expectRecords(alloys(), {{ZA12,
                            "ZA-12 (Zn - 11 Al - 1 Cu (wt %))",
                            nullptr,
                            {{0, "Z35630 / Z35631"}, {2, "ZnAl11Cu1"}},
                            "AS1881 ZP12 ZL12 ZP110 ZL1110",
                            650.15,
                            705.15,
                            8,
                            10}});
  EXPECT_EQ("", str(alloys().byId(ZA12).getMaterialNote()));
}

TEST(ZnAlloysP04_ZA12, ExpansionSetsFollowTheLinearExpansion) { expectExpansionFollowsDlL(alloys(), ZA12, 1e-3); }

// Each property numbers its castings on its own: the yield strength of the
// sand, permanent-mold and die castings, the modulus (83 GPa) of the first
// two only, the strength and elongation curves of the die and the sand
// casting; each single value's note opens with its phase's casting.
TEST(ZnAlloysP04_ZA12, EachPropertyNumbersItsCastings) {
  const struct {
    int property, phase;
    const char* label;
  } CASES[] = {{P::YIELD_STRENGTH, 0, "sand cast"},
               {P::YIELD_STRENGTH, 1, "permanent mold cast"},
               {P::YIELD_STRENGTH, 2, "die cast"},
               {P::ELASTIC_MODULUS, 0, "sand cast"},
               {P::ELASTIC_MODULUS, 1, "permanent mold cast"},
               {P::ULTIMATE_TENSILE_STRENGTH, 0, "pressure die cast"},
               {P::ULTIMATE_TENSILE_STRENGTH, 1, "gravity sand cast"},
               {P::PERCENT_ELONGATION, 0, "pressure die cast"},
               {P::PERCENT_ELONGATION, 1, "gravity sand cast"},
               {P::THERMAL_CONDUCTIVITY, 0, "solid"},
               {P::DENSITY, 0, "solid"}};
  for (const auto& c : CASES) {
    EXPECT_EQ(c.label, alloys().phaseLabel(ZA12, c.property, c.phase)) << c.property << " " << c.phase;
  }
  for (int p : {P::YIELD_STRENGTH, P::ELASTIC_MODULUS})
    for (int phase = 0; phase < 3; ++phase) {
      const BlockOfData* d = alloys().find(ZA12, p, phase);
      if (p == P::ELASTIC_MODULUS && phase == 2) {
        EXPECT_EQ(nullptr, d);
        continue;
      }
      ASSERT_NE(nullptr, d) << p << " " << phase;
      EXPECT_EQ(0u, str(d->note).find(alloys().phaseLabel(ZA12, p, phase)));
    }
  EXPECT_EQ(valueAt(alloys().at(ZA12, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293),
            valueAt(alloys().at(ZA12, P::ELASTIC_MODULUS, 1), P::ELASTIC_MODULUS, 293));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION})
    for (int phase : {0, 1}) {
      EXPECT_EQ(alloys().phaseLabel(ZA12, p, phase) + ", " + alloys().orientationLabel(ZA12, p, phase, 0),
                str(alloys().at(ZA12, p, phase, 0).note));
    }
  EXPECT_EQ(333, alloys().at(ZA12, P::PERCENT_ELONGATION, 1, 0).getTemperature(1));
  EXPECT_EQ(293, alloys().at(ZA12, P::PERCENT_ELONGATION, 0, 0).getTemperature(1));
}

TEST(ZnAlloysP04_ZA12, ResistivityConductivityAndDiffusivity) {
  expectResistivityPair(alloys().byId(ZA12), 0, 0);
  EXPECT_EQ(nullptr, alloys().find(ZA12, P::ELECTRICAL_RESISTIVITY, 0));
  // The study's diffusivity is its conductivity over its specific heat
  // (cal/g-K) and the handbook density, within 1 %.
  const double k = valueAt(alloys().at(ZA12, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293);
  const double cp = valueAt(alloys().at(ZA12, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293) * 4.184;
  const double rho = valueAt(alloys().at(ZA12, P::DENSITY, 0), P::DENSITY, 293);
  EXPECT_NEAR(k / (rho * cp), valueAt(alloys().at(ZA12, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293),
              0.01 * k / (rho * cp));
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::SPECIFIC_HEAT}) {
    EXPECT_EQ("ISO(22007-2)ISO", str(alloys().at(ZA12, p, 0).note)) << p;
    EXPECT_EQ(str(alloys().at(ZA12, P::THERMAL_CONDUCTIVITY, 0).getReference()),
              str(alloys().at(ZA12, p, 0).getReference()));
  }
}

}  // namespace
