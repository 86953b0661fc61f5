// HiStar 40 and, after a separator, the Finkl grades 420M, CX, DURODI and
// FX / FX-XTRA of zDefineToolSteelsP15: their records and sets, the
// expansion groups, the thermal and elastic curves the three Ni-Cr-Mo-V
// grades share with the relations they are made by, 420M's stated values
// and molten emissivity, the strengths by temper, and segments that meet.
#include <gtest/gtest.h>

#include <string>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& p15() {
  static const ToolSteels s(15, 15, 40, 6);
  return s;
}

constexpr long HISTAR = 2893, M420 = 12303, CX = 12301, DURODI = 12302, FX_XTRA = 12300;

// The eleven thermal and elastic properties of the Finkl Ni-Cr-Mo-V grades.
const int FINKL_THERMAL_ELASTIC[] = {P::MTE,
                                     P::DL_L,
                                     P::CTE,
                                     P::DENSITY,
                                     P::THERMAL_CONDUCTIVITY,
                                     P::SPECIFIC_HEAT,
                                     P::THERMAL_DIFFUSIVITY,
                                     P::ELASTIC_MODULUS,
                                     P::POISSONS_RATIO,
                                     P::SHEAR_MODULUS,
                                     P::BULK_MODULUS};

}  // namespace

TEST(ToolSteelsP15, FiveSteelsBehindOneSeparator) {
  const ToolSteels& r = p15();
  expectRecordsInARow(r, {HISTAR, -1, M420, CX, DURODI, FX_XTRA});
  EXPECT_EQ(0, DataTest::countDataSets(r.record(1)));
  expectSetsByProperty(r.byId(HISTAR), {{P::DL_L, 1, 0}, {P::THERMAL_CONDUCTIVITY, 1, 0}}, 5, {}, "");
  expectSetsByProperty(r.byId(M420),
                       {{P::THERMAL_CONDUCTIVITY, 0, 1},
                        {P::SPECIFIC_HEAT, 0, 1},
                        {P::THERMAL_DIFFUSIVITY, 0, 1},
                        {P::NORMAL_TOTAL_EMISSIVITY, 1, 0}},
                       8, {P::NORMAL_TOTAL_EMISSIVITY}, "976");
  for (long uid : {CX, DURODI})
    expectSetsByProperty(r.byId(uid), {{P::ULTIMATE_TENSILE_STRENGTH, 3, 0}, {P::POISSONS_RATIO, 1, 0}}, 20, {}, "");
  expectSetsByProperty(r.byId(FX_XTRA), {{P::ULTIMATE_TENSILE_STRENGTH, 4, 0}, {P::PERCENT_ELONGATION, 4, 0}}, 23, {},
                       "");
}

// Every expansion group holds together, HiStar 40's quoted one within the
// 2 % its mean coefficient keeps from the secant of its expansion.
TEST(ToolSteelsP15, ExpansionGroupsHoldTogether) {
  const ToolSteels& r = p15();
  expectExpansionGroup(r, HISTAR, 573.16, 323, 0.02);
  for (long uid : {M420, CX, DURODI, FX_XTRA}) expectExpansionGroup(r, uid, 673.16, 323, 0.002);
}

// DURODI and FX / FX-XTRA carry CX's eleven curves with their notes and
// references (the diffusivity from the 2018 sheet, the rest from the 2021
// one); the diffusivity is k / (rho cp), Poisson's ratio 0.3 and the shear
// and bulk moduli E / (2 (1 + v)) and E / (3 (1 - 2 v)).
TEST(ToolSteelsP15, TheNiCrMoVGradesShareOneThermalAndElasticSet) {
  const ToolSteels& r = p15();
  for (int p : FINKL_THERMAL_ELASTIC) {
    SCOPED_TRACE(p);
    const BlockOfData& cx = r.at(CX, p, 0);
    EXPECT_EQ(p == P::THERMAL_DIFFUSIVITY ? "Finkl Steel, Chicago, IL, Product Datasheet (2018)"
                                          : "Finkl Steel, Chicago, IL, Product Datasheet (2021)",
              str(cx.getReference()));
    for (long uid : {DURODI, FX_XTRA}) {
      const BlockOfData& d = r.at(uid, p, 0);
      ElementTest::expectSameCurve(cx, d);
      EXPECT_EQ(str(cx.note), str(d.note));
    }
  }
  expectDiffusivityFollows(r.at(CX, P::THERMAL_DIFFUSIVITY, 0), r.at(CX, P::THERMAL_CONDUCTIVITY, 0),
                           r.at(CX, P::DENSITY, 0), r.at(CX, P::SPECIFIC_HEAT, 0), 673.16, 0.002);
  for (double T = 293; T <= 673.16; T += 19)
    EXPECT_DOUBLE_EQ(0.3, valueAt(r.at(CX, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, T)) << T;
  expectModuliFollowEAndPoisson(r, CX, 673.16);
}

// 420M's specific heat is 0.4605 J/(g K) in calories, stored at 293.15 K;
// its stated diffusivity is k / (rho cp) of its stated conductivity and
// specific heat at its density; its emissivity is the class's only liquid
// set (the tempers aside, every other lies in phase 0), the only one of a
// tested lot, above the solidus, with a later version.
TEST(ToolSteelsP15, StatedValuesAndMoltenEmissivityOf420M) {
  const ToolSteels& r = p15();
  const BlockOfData &k = r.at(M420, P::THERMAL_CONDUCTIVITY, 0), &cp = r.at(M420, P::SPECIFIC_HEAT, 0),
                    &dif = r.at(M420, P::THERMAL_DIFFUSIVITY, 0);
  for (const BlockOfData* d : {&k, &cp, &dif}) {
    EXPECT_TRUE(d->isSinglePointData());
    EXPECT_DOUBLE_EQ(293.15, d->getTemperature(0));
  }
  const double cal = valueAt(cp, P::SPECIFIC_HEAT, 293.15);
  EXPECT_NEAR(0.4605 / 4.184, cal, 1e-6);
  const double rho = valueAt(r.at(M420, P::DENSITY, 0), P::DENSITY, 293.15);
  const double expected = valueAt(k, P::THERMAL_CONDUCTIVITY, 293.15) / (rho * cal * 4.184);
  EXPECT_NEAR(expected, valueAt(dif, P::THERMAL_DIFFUSIVITY, 293.15), 1e-3 * expected);

  const BlockOfData& eps = r.at(M420, P::NORMAL_TOTAL_EMISSIVITY, 1);
  EXPECT_EQ("liquid", r.phaseLabel(M420, P::NORMAL_TOTAL_EMISSIVITY, 1));
  EXPECT_EQ("976", str(eps.getAddEditHistoryVersionStr()));
  EXPECT_FALSE(eps.getComposition().empty());
  EXPECT_GT(eps.getTemperature(0), r.byId(M420).getTsol());
  EXPECT_EQ(1922.0, eps.getTemperature(1));
  for (int i = 0; i < 6; ++i) {
    DataTest::forEachDataSet(r.record(i), [&](int p, int q, int o, const BlockOfData& d) {
      if (p == P::NORMAL_TOTAL_EMISSIVITY) return;
      const bool byTemper = p == P::ULTIMATE_TENSILE_STRENGTH || p == P::YIELD_STRENGTH || p == P::PERCENT_ELONGATION;
      EXPECT_TRUE(byTemper || q == 0) << i << ": " << p << "|" << q << "|" << o;
      EXPECT_TRUE(d.getComposition().empty()) << i << ": " << p << "|" << q << "|" << o;
    });
  }
}

// Each temper is a phase named after it holding its hardness range at
// orientation 0; the yield strength takes the tensile strength's note and
// the elongation adds the gauge length to it.  FX / FX-XTRA's fourth temper
// sits at phase 3; DURODI's hardest temper has a four-segment elongation.
TEST(ToolSteelsP15, StrengthsByTemper) {
  const ToolSteels& r = p15();
  expectStrengthsByTemper(r, CX, 3);
  expectStrengthsByTemper(r, DURODI, 3);
  expectStrengthsByTemper(r, FX_XTRA, 4);
  EXPECT_EQ("12300|5|3|0", str(r.at(FX_XTRA, P::ULTIMATE_TENSILE_STRENGTH, 3, 0).getDatasetUniqueIdentifierStr()));
  const BlockOfData& el = r.at(DURODI, P::PERCENT_ELONGATION, 0, 0);
  ASSERT_EQ(4, el.getNumOfEqu());
  const double breaks[] = {293, 422, 589, 700, 755.41};
  for (int k = 0; k <= 4; ++k) EXPECT_EQ(breaks[k], el.getTemperature(k)) << k;
}

TEST(ToolSteelsP15, SegmentsMeetAtTheirBreakpoints) {
  const ToolSteels& r = p15();
  for (int i = 0; i < 6; ++i) expectSegmentsMeet(r.record(i), 2e-3);
}
