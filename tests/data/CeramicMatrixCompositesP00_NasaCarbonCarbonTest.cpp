// The NASA Langley carbon/carbon composites of
// zDefineCeramicMatrixCompositesP02 to P04: each record's sets through the
// thickness and in plane, the conductivities that are diffusivity x
// specific heat x a constant density, and the records with diffusivity
// alone.
#include <gtest/gtest.h>

#include <string>

#include "data/CeramicMatrixCompositesP00_Support.h"

namespace {

using namespace cmc00;

}  // namespace

TEST(CeramicMatrixCompositesP03, RecordsAndSets) {
  const Composites& r = compositesP03();
  ASSERT_EQ(r.start() + 14, r.end());
  int curves = 0, singles = 0, twoSegments = 0;
  for (int i = 0; i < 14; ++i) {
    const Material& m = r.record(i);
    EXPECT_EQ(423 + i, m.getUniqueID());
    EXPECT_EQ("Carbon / carbon from NASA Langley " + std::to_string(i + 3), str(m.getFullName()));
    expectCompositeRecord(m, false);
    const bool diffusivityOnly = i == 9 || i == 10 || i == 12;
    EXPECT_EQ(diffusivityOnly ? 3 : 6, countSets(m).all()) << i;
    curves += countSets(m).curves;
    singles += countSets(m).singles;
    DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData& d) { twoSegments += d.getNumOfEqu() == 2; });
  }
  EXPECT_EQ(61, curves);
  EXPECT_EQ(14, singles);
  EXPECT_EQ(10, twoSegments);
}

TEST(CeramicMatrixCompositesP03, ConductivitiesFollowFromDiffusivity) {
  const Composites& r = compositesP03();
  for (long uid = 423; uid <= 436; ++uid) expectNasaCarbonCarbon(r, uid, 0.06);
  // Three records hold the through-the-thickness diffusivity alone, at
  // orientation 0.
  for (long uid : {432L, 433L, 435L}) {
    EXPECT_EQ(nullptr, r.find(uid, P::THERMAL_CONDUCTIVITY, 0, 0));
    EXPECT_EQ(nullptr, r.find(uid, P::THERMAL_CONDUCTIVITY, 0, 1));
    EXPECT_EQ("through-the-thickness", r.orientationLabel(uid, P::THERMAL_DIFFUSIVITY, 0, 0));
    EXPECT_EQ(nullptr, r.orientation(uid, P::THERMAL_DIFFUSIVITY, 0, 1));
  }
  EXPECT_EQ("through-the-thickness", r.orientationLabel(423, P::THERMAL_CONDUCTIVITY, 0, 1));
  EXPECT_EQ("in-plane", r.orientationLabel(423, P::THERMAL_DIFFUSIVITY, 0, 0));
  EXPECT_EQ(1970.0, r.at(425, P::THERMAL_CONDUCTIVITY, 0, 1).getTemperature(1));
  EXPECT_EQ(1891.0, r.at(424, P::THERMAL_DIFFUSIVITY, 0, 1).getTemperature(1));
  EXPECT_EQ(1938.16, r.at(425, P::SPECIFIC_HEAT, 0).getTemperature(1));
  EXPECT_NE(std::string::npos, str(r.at(435, P::SPECIFIC_HEAT, 0).note).find("$$3200F$$"));
  EXPECT_EQ(str(r.at(431, P::SPECIFIC_HEAT, 0).note), str(r.at(432, P::SPECIFIC_HEAT, 0).note));
}

// The first two of the series close zDefineCeramicMatrixCompositesP02.
TEST(CeramicMatrixCompositesP03, SeriesBeginsInTheClassBefore) {
  for (long uid : {421L, 422L}) expectNasaCarbonCarbon(compositesP02(), uid, 0.04);
}

TEST(CeramicMatrixCompositesP04, RecordsSetsAndRelations) {
  const Composites& r = compositesP04();
  ASSERT_EQ(r.start() + 12, r.end());
  for (int i = 0; i < 12; ++i) {
    const Material& m = r.record(i);
    EXPECT_EQ(437 + i, m.getUniqueID());
    EXPECT_EQ("Carbon / carbon from NASA Langley " + std::to_string(i + 17), str(m.getFullName()));
    expectCompositeRecord(m, false);
    EXPECT_EQ(5, countSets(m).curves) << i;
    EXPECT_EQ(1, countSets(m).singles) << i;
    expectNasaCarbonCarbon(r, 437 + i, 0.06);
  }
  // The last two run to 2446 K; text B serves eight records.
  EXPECT_EQ(2446.0, r.at(447, P::SPECIFIC_HEAT, 0).getTemperature(1));
  EXPECT_EQ(2, r.at(448, P::THERMAL_DIFFUSIVITY, 0, 0).getNumOfEqu());
  for (long uid = 440; uid <= 446; ++uid)
    EXPECT_EQ(str(r.at(439, P::SPECIFIC_HEAT, 0).note), str(r.at(uid, P::SPECIFIC_HEAT, 0).note)) << uid;
}
