// The separators, the Vespel CP polyimides CP-0301, CP-0644, CP-0648,
// CP-0650 and CP-0801 and the Vespel SF-0920 foam
// (zDefineNylonsPolyamidesP66): counts and metadata, the document's
// weighted-average expansion with the densities made of it, CP-0801's single
// direction, the straight strength lines over temperature, and the foam's
// two-segment expansion and its values in the plane of the sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(66, 66, 4, 8);
  return n;
}

constexpr long CP0301 = 11879, CP0644 = 11883, CP0648 = 11881, CP0650 = 11882, CP0801 = 11880, SF0920 = 11886;

TEST(NylonsP66_VespelCp, AppendsTheSeparatorsAndTheGrades) {
  expectRecordCounts(run(),
                     {{-1, 0, 0},
                      {CP0301, 14, 1},
                      {CP0644, 14, 0},
                      {CP0648, 14, 0},
                      {CP0650, 14, 0},
                      {CP0801, 7, 3},
                      {-1, 0, 0},
                      {SF0920, 3, 2}},
                     72);
  expectGradeMetadata(run(), {{CP0301, 608.15, 0, -1, POLYIMIDE, false},
                              {CP0644, 633.15, 0, -1, POLYIMIDE, false},
                              {CP0648, 603.15, 0, -1, POLYIMIDE, false},
                              {CP0650, 603.15, 0, -1, POLYIMIDE, false},
                              {CP0801, 448.15, 0, -1, POLYIMIDE, false},
                              {SF0920, 0, 0, Material().getFillerContentWtPct(), POLYIMIDE, false}});
  EXPECT_EQ("", str(run().byId(CP0801).getMaterialNote()));
  EXPECT_EQ("Dk = 1.11", str(run().byId(SF0920).getMaterialNote()));
}

// The expansion the document gives parallel and normal to the molding
// pressure, its weighted average (2 parallel + normal) / 3 rounded to nine
// digits, and the density the room-temperature one over the cube of 1 + the
// weighted dL/L, all from 293 to 588.71 K.
TEST(NylonsP66_VespelCp, WeightedExpansionAndDensity) {
  for (long uid : {CP0301, CP0644, CP0648, CP0650}) {
    SCOPED_TRACE(uid);
    expectPressureWeightedExpansion(run(), uid);
    for (int o = 0; o < 3; ++o) EXPECT_EQ(588.71, run().at(uid, P::DL_L, 0, o).getTemperature(1));
    EXPECT_GT(valueOf(run(), uid, P::MTE, 0, 0, 400), valueOf(run(), uid, P::MTE, 0, 1, 400));
    EXPECT_EQ("normal to the molding pressure direction", run().orientationLabel(uid, P::CTE, 0, 1));
    const BlockOfData& rho = run().at(uid, P::DENSITY, 0);
    EXPECT_EQ(588.71, rho.getTemperature(1));
    expectDensityFollowsDlL(run(), uid, rho, 2, 588.71, 1e-6);
  }
  // CP-0801 gives the normal direction alone, at the first place, and a
  // single density.
  expectExpansionFollowsDlL(run(), CP0801, {0, 0, 0, 0}, 1e-6);
  EXPECT_EQ("normal to the molding pressure direction", run().orientationLabel(CP0801, P::DL_L, 0, 0));
  EXPECT_EQ(nullptr, run().orientation(CP0801, P::DL_L, 0, 1));
  EXPECT_EQ(nullptr, run().orientation(CP0801, P::MTE, 0, 2));
  EXPECT_TRUE(run().at(CP0801, P::DENSITY, 0).isSinglePointData());
}

// Strength and modulus are straight lines falling from 293 K to 533.16 K
// (CP-0801 477.61 K), held by the phases of their test standards; a single
// conductivity reads the same at every temperature.
TEST(NylonsP66_VespelCp, StrengthLinesAndSingleValues) {
  const int properties[] = {P::ULTIMATE_TENSILE_STRENGTH, P::ELASTIC_MODULUS, P::FLEXURAL_STRENGTH,
                            P::FLEXURAL_MODULUS};
  for (long uid : {CP0301, CP0644, CP0648, CP0650, CP0801}) {
    for (int p : properties) {
      SCOPED_TRACE(testing::Message() << uid << " property " << p);
      const BlockOfData& d = run().at(uid, p, 0);
      EXPECT_EQ(uid == CP0801 ? 477.61 : 533.16, d.getTemperature(1));
      EXPECT_EQ(p == P::FLEXURAL_STRENGTH || p == P::FLEXURAL_MODULUS ? "ASTM D790" : "ASTM D3039",
                run().phaseLabel(uid, p, 0));
      const double v296 = valueAt(d, p, 296), v400 = valueAt(d, p, 400), vTop = valueAt(d, p, d.getTemperature(1));
      EXPECT_GT(v296, v400);
      EXPECT_GT(v400, vTop);
      EXPECT_NEAR((v296 - v400) / 104, (v400 - vTop) / (d.getTemperature(1) - 400), 1e-9 * v296);
    }
  }
  for (double t : {293.15, 500.0}) EXPECT_DOUBLE_EQ(0.003, valueOf(run(), CP0301, P::THERMAL_CONDUCTIVITY, 0, -1, t));
  EXPECT_EQ(nullptr, run().find(CP0644, P::THERMAL_CONDUCTIVITY, 0));
}

// The foam: dL/L zero at 293 K and continuous at 327 K, the mean
// coefficient's fitted segment within 2 % of dL/L / (T - 293) and meeting the
// constant first one; the density made of dL/L where that is given; strength
// and conductivity in the plane of the sheet only.
TEST(NylonsP66_VespelCp, FoamExpansionAndPlaneValues) {
  const BlockOfData& dll = run().at(SF0920, P::DL_L, 0);
  const BlockOfData& mte = run().at(SF0920, P::MTE, 0);
  ASSERT_EQ(2, dll.getNumOfEqu());
  ASSERT_EQ(2, mte.getNumOfEqu());
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-12);
  EXPECT_NEAR(segmentValue(dll, 0, 327), segmentValue(dll, 1, 327), 1e-12);
  EXPECT_NEAR(segmentValue(mte, 0, 327), segmentValue(mte, 1, 327), 2e-3 * segmentValue(mte, 0, 327));
  for (double t = 330; t <= 366; t += 6)
    EXPECT_NEAR(valueAt(dll, P::DL_L, t) / (t - 293), valueAt(mte, P::MTE, t), 0.02 * valueAt(mte, P::MTE, t)) << t;
  const BlockOfData& rho = run().at(SF0920, P::DENSITY, 0);
  EXPECT_EQ(1, rho.getNumOfEqu());
  EXPECT_EQ(588.71, rho.getTemperature(1));
  expectDensityFollowsDlL(run(), SF0920, rho, -1, 366, 1e-5);
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::THERMAL_CONDUCTIVITY}) {
    EXPECT_EQ("x-y plane", run().phaseLabel(SF0920, p, 0)) << p;
    EXPECT_EQ("in tension", run().orientationLabel(SF0920, p, 0, 0)) << p;
    EXPECT_EQ(nullptr, run().find(SF0920, p, 0)) << p;
  }
}

}  // namespace
