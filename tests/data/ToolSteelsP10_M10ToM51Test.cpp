// The molybdenum and cobalt high-speed steels M10, M33, M35, M42, M48 and
// M51 of zDefineToolSteelsP10: their records and sets, M10's stated density
// and quoted curves, the resistivities stored for both electrical
// properties, the expansion groups, the conductivity and specific heat the
// four cobalt grades share and the diffusivities made from them, M42's
// hot-compression grid of a cast lot as cast and annealed, and segments
// that meet.
#include <gtest/gtest.h>

#include <string>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& m10ToM51() {
  static const ToolSteels s(10, 10, 40, 6);
  return s;
}

constexpr long M10 = 2874, M33 = 2875, M35 = 11647, M42 = 2876, M48 = 11711, M51 = 11712;
constexpr int CSS = P::COMP_TRUE_STRESS_STRAIN;

}  // namespace

TEST(ToolSteelsP10, SixHighSpeedSteelsWithTheirSets) {
  const ToolSteels& r = m10ToM51();
  expectRecordsInARow(r, {M10, M33, M35, M42, M48, M51});
  expectSetsByProperty(r.byId(M10), {{P::DENSITY, 0, 1}, {P::COMP_YIELD_STRENGTH, 2, 0}}, 4, {}, "");
  expectSetsByProperty(r.byId(M33), {{P::DL_L, 1, 0}}, 4, {}, "");
  expectSetsByProperty(r.byId(M35), {{P::ELECTRICAL_CONDUCTIVITY, 0, 1}, {P::THERMAL_DIFFUSIVITY, 1, 0}}, 10, {}, "");
  expectSetsByProperty(r.byId(M42), {{P::ELECTRICAL_RESISTIVITY, 0, 1}, {P::ELASTIC_MODULUS, 1, 0}, {CSS, 32, 0}}, 42,
                       {CSS}, "956");
  for (long uid : {M48, M51}) expectSetsByProperty(r.byId(uid), {{P::SPECIFIC_HEAT, 1, 0}}, 8, {}, "");
  EXPECT_EQ("612", str(r.byId(M10).getMaterialStandard(MaterialStandardsEnums::AISI)));
  EXPECT_TRUE(str(r.byId(M10).getOtherNames()).empty());
  const BlockOfData& rho = r.at(M10, P::DENSITY, 0);
  EXPECT_TRUE(rho.note.empty());
  EXPECT_TRUE(rho.getReference().empty());
}

// M10's annealed conductivity starts at 273 K; its compressive yields sit
// under a phase named by the hardness, the 0.2 % offset above the 0.1 % one.
// M35's and M42's resistivities are stored for both electrical properties.
TEST(ToolSteelsP10, M10CurvesAndStatedResistivities) {
  const ToolSteels& r = m10ToM51();
  EXPECT_EQ(273.0, r.at(M10, P::THERMAL_CONDUCTIVITY, 0).getTemperature(0));
  const int CYS = P::COMP_YIELD_STRENGTH;
  EXPECT_EQ("heat treated to hardness HRC 66", r.phaseLabel(M10, CYS, 0));
  for (double T = 477; T <= 811; T += 16.7)
    EXPECT_LT(valueAt(r.at(M10, CYS, 0, 0), CYS, T), valueAt(r.at(M10, CYS, 0, 1), CYS, T)) << T;
  const std::pair<long, double> stated[] = {{M35, 6e-7}, {M42, 5.2e-7}};
  for (const auto& s : stated) {
    const BlockOfData& cond = r.at(s.first, P::ELECTRICAL_CONDUCTIVITY, 0);
    FeAlloysTest::expectTwin(r.at(s.first, P::ELECTRICAL_RESISTIVITY, 0), cond, "");
    EXPECT_NEAR(1 / s.second, valueAt(cond, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-3 / s.second) << s.first;
  }
}

// The expansion groups hold together (M42's coefficient ending at 973.16 K,
// short of its other three sets); the four cobalt grades share one
// conductivity and one specific heat text under their own notes and
// references, and each diffusivity is k / (rho cp) with its own density.
TEST(ToolSteelsP10, ThermalSets) {
  const ToolSteels& r = m10ToM51();
  expectExpansionGroup(r, M33, 1088.71, 323, 0.002);
  expectExpansionGroup(r, M35, 973.16, 323, 0.002);
  for (long uid : {M48, M51}) expectExpansionGroup(r, uid, 873.16, 323, 0.002);
  const BlockOfData& dll = r.at(M42, P::DL_L, 0);
  expectFollowsLinearExpansion(dll, r.at(M42, P::DENSITY, 0), &r.at(M42, P::CTE, 0), 0.002);
  expectCoefficientsFollowLinearExpansion(dll, r.at(M42, P::CTE, 0), r.at(M42, P::MTE, 0), 323, 0.002);
  EXPECT_EQ(973.16, r.at(M42, P::CTE, 0).getTemperature(1));
  EXPECT_EQ(1073.16, r.at(M42, P::MTE, 0).getTemperature(1));
  for (long uid : {M42, M48, M51}) {
    SCOPED_TRACE(uid);
    for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT}) {
      ElementTest::expectSameSegments(r.at(M35, p, 0), r.at(uid, p, 0));
      EXPECT_NE(str(r.at(M35, p, 0).getReference()), str(r.at(uid, p, 0).getReference()));
    }
  }
  for (long uid : {M35, M42, M48, M51}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dif = r.at(uid, P::THERMAL_DIFFUSIVITY, 0);
    EXPECT_EQ(uid == M35 || uid == M42 ? 2 : 1, dif.getNumOfEqu());
    expectDiffusivityFollows(dif, r.at(uid, P::THERMAL_CONDUCTIVITY, 0), r.at(uid, P::DENSITY, 0),
                             r.at(uid, P::SPECIFIC_HEAT, 0), 873.16, 0.002);
  }
}

// M42's hot-compression grid: phases 0-3 as cast and 4-7 annealed at
// 0.01, 0.1, 1 and 10 /s, orientations 0-3 tested at 1000 to 1150 C
// (converted at load), each on the tested lot from zero strain to 0.75, ten
// in three segments; each rises to a peak above both its ends; the flow
// stress rises with the rate, falls with the temperature, and the annealed
// lot flows a little more easily than the cast one.
TEST(ToolSteelsP10, M42HotCompressionGrid) {
  const ToolSteels& r = m10ToM51();
  const double rates[] = {0.01, 0.1, 1, 10};
  const std::string lot = str(r.at(M42, CSS, 0, 0).getComposition());
  EXPECT_NE(str(r.byId(M42).getComposition()), lot);
  int threeSegments = 0;
  for (int q = 0; q < 8; ++q) {
    EXPECT_EQ(0u, r.phaseLabel(M42, CSS, q).find(q < 4 ? "as-cast, " : "cast, annealed at $$1100C$$ for 8 h, ")) << q;
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = r.at(M42, CSS, q, o);
      const int n = d.getNumOfEqu();
      threeSegments += n == 3;
      EXPECT_EQ(rates[q % 4], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(1000 + 50 * o + 273.15, d.getRefTemperatureK());
      EXPECT_EQ(lot, str(d.getComposition()));
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(0.75, d.getTemperature(n));
      expectFlowCurveWithAPeak(d, CSS);
      for (double e : {0.3, 0.6}) {
        if (q % 4 > 0) {
          EXPECT_GT(valueAt(d, CSS, e), valueAt(r.at(M42, CSS, q - 1, o), CSS, e)) << e;
        }
        if (o > 0) {
          EXPECT_LT(valueAt(d, CSS, e), valueAt(r.at(M42, CSS, q, o - 1), CSS, e)) << e;
        }
        if (q >= 4) {
          EXPECT_LT(valueAt(d, CSS, e), valueAt(r.at(M42, CSS, q - 4, o), CSS, e)) << e;
        }
      }
    }
  }
  EXPECT_EQ(10, threeSegments);
}

TEST(ToolSteelsP10, SegmentsMeetAtTheirBreakpoints) {
  const ToolSteels& r = m10ToM51();
  for (int i = 0; i < 6; ++i) expectSegmentsMeet(r.record(i), 2e-3);
}
