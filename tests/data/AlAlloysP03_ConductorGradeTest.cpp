// Electrical-conductor aluminium 1350 and the separator in front of it: the
// records, the element data it shares with 1145, its own diffusivity and
// conductivity from low temperatures, and the metadata of its fatigue curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysTest;

namespace {

// These tests split the 26 sets of 1350 in two. Twenty-two are compared field by field with 1145,
// which comes from a separate set of loaded grades, so a change to one of those curves in either
// grade alone fails here. The other four, the solid conductivity, the diffusivity and two fatigue
// curves, belong to 1350 and are checked by labels, end points and a few values. The record and
// count tests guard the total, so a set added to 1350 needs a new count as well as a check of its
// contents.
const Grades& grade = conductorGrade();

constexpr long AL1350 = 26, AL1145 = 24;

}  // namespace

TEST(AlAlloysP03, AppendsTheSeparatorAnd1350) {
  EXPECT_EQ(grade.start() + 2, grade.end());
  const Material& sep = grade.record(0);
  EXPECT_EQ(Material::BREAK_STRING, sep.getFullName());
  EXPECT_EQ("Al", str(sep.getElementFamily()));
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ(0, DataTest::countDataSets(sep));
  const RecordRow row = {AL1350, "1350", {{0, "A91350"}, {2, "E-Al99.5"}}, "", "99.5 Al min (wt %)", 918.15, 928.15, 26};
  expectRecord(grade.record(1), row);
  EXPECT_EQ(-1, grade.materials()[(FXint)grade.end()].getUniqueID());
}

TEST(AlAlloysP03, SetsPerProperty) {
  const struct {
    int property, sets;
  } rows[] = {{DLL, 2}, {K, 2},   {RES, 2}, {E, 1},   {FSN, 2}, {MTE, 2}, {CP, 3},  {SIG, 2},
              {G, 1},   {CTE, 2}, {VP, 1},  {NU, 1},  {EMI, 1}, {RHO, 2}, {DIF, 1}, {B, 1}};
  for (const auto& r : rows) {
    int n = 0;
    DataTest::forEachDataSet(grade.byId(AL1350), [&](int p, int, int, const BlockOfData&) { n += p == r.property; });
    EXPECT_EQ(r.sets, n) << "property " << r.property;
  }
}

// The element data 1350 shares with 1145: every field the same.
TEST(AlAlloysP03, ElementDataAreThoseOf1145) {
  const struct {
    int property, phase, orientation;
  } same[] = {{DLL, 0, -1}, {CTE, 0, -1}, {MTE, 0, -1}, {RHO, 0, -1}, {RHO, 1, -1}, {DLL, 1, -1}, {CTE, 1, -1},
              {MTE, 1, -1}, {VP, 0, -1},  {CP, 0, -1},  {CP, 1, -1},  {CP, 2, -1},  {K, 1, -1},   {E, 0, -1},
              {G, 0, -1},   {NU, 0, -1},  {B, 0, -1},   {RES, 0, -1}, {RES, 1, -1}, {SIG, 0, -1}, {SIG, 1, -1},
              {EMI, 0, -1}};
  // 1145 is not among the records of grade, so its side of each comparison must be looked up here.
  const Grades& pure = highPurityGrades();
  for (const auto& s : same) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << ", phase " << s.phase);
    const BlockOfData& a = pure.at(AL1145, s.property, s.phase, s.orientation);
    const BlockOfData& b = grade.at(AL1350, s.property, s.phase, s.orientation);
    // Liquid conductivity and elastic modulus are in this list although 1199 cites other
    // references for them: 1350 keeps those of 1145. Diffusivity is left out because 1350 has its
    // own.
    expectSameCurve(a, b);
    EXPECT_EQ(str(a.note), str(b.note));
    EXPECT_EQ(str(a.getAddEditHistoryVersionStr()), str(b.getAddEditHistoryVersionStr()));
  }
}

TEST(AlAlloysP03, OwnDiffusivityAndConductivityOfTheAnnealedMetal) {
  // orientation-level in the solid, the liquid conductivity phase-level
  EXPECT_EQ("annealed", str(DataTest::orientationLabel(grade.byId(AL1350), DIF, 0, 0)));
  EXPECT_EQ("annealed", str(DataTest::orientationLabel(grade.byId(AL1350), K, 0, 0)));
  // Without an orientation the lookup finds nothing, as the diffusivity sits at orientation 0. In
  // 1145 it is held by the phase, so the two grades need different lookups for the same property.
  EXPECT_EQ(nullptr, grade.find(AL1350, DIF, 0));
  EXPECT_NE(nullptr, grade.find(AL1350, K, 1));
  const BlockOfData& k = grade.at(AL1350, K, 0, 0);
  EXPECT_EQ(5.5, k.getTemperature(0));
  EXPECT_EQ("> 99.9999 (wt %)", str(k.getComposition()));
  // the conductivity peak of the pure metal lies near 40 K
  EXPECT_GT(DataTest::curveValue(k, 40.1), 3 * DataTest::curveValue(k, 293));
  // above room temperature the diffusivity is that of k / (cp rho)
  EXPECT_NEAR(0.97, DataTest::curveValue(grade.at(AL1350, DIF, 0, 0), 300), 0.05);
}

TEST(AlAlloysP03, FatigueCurvesAtTwoTemperatures) {
  const struct {
    int orientation;
    double refT, first, last;
    int segments;
  } rows[] = {{0, TempConversion::convertCtoK(20), 1e4, 1e8, 2}, {1, TempConversion::convertCtoK(100), 1e4, 1e8, 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.orientation);
    const BlockOfData& d = grade.at(AL1350, FSN, 0, r.orientation);
    EXPECT_DOUBLE_EQ(r.refT, d.getRefTemperatureK());
    EXPECT_EQ(r.segments, d.getNumOfEqu());
    EXPECT_EQ(r.first, d.getTemperature(0));
    // A curve of n segments has n + 1 breakpoints, so the segment count is also the index of the
    // last one. For these curves the breakpoints are cycles, 1e4, 1e7 and 1e8 at 20 C, while the
    // test temperature is held apart as the reference temperature.
    EXPECT_EQ(r.last, d.getTemperature(r.segments));
    EXPECT_EQ(7, d.getEquationType());
    expectExtras(d, -1, 1e10, 1.0);
  }
  EXPECT_EQ(1e7, grade.at(AL1350, FSN, 0, 0).getTemperature(1));
  // the hotter curve lies below
  EXPECT_LT(valueAt(grade.at(AL1350, FSN, 0, 1), FSN, 1e6), valueAt(grade.at(AL1350, FSN, 0, 0), FSN, 1e6));
}
