// The casting alloy 242.0, one record, every text the source's own:
// identity with its three designations, the handbook's expansion group,
// the elastic constants 208.0 carries, tensile and yield strength of two
// tempers after three holds, and the T77 sand castings' stress rupture,
// creep strength and isochronous curves at 300 F, 400 F and 600 F with
// their master curves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The class's record, loaded on its own at index 1180.
const SingleAlloy& p59() {
  static const SingleAlloy a(59, 1180, 97);
  return a;
}

/// The test temperatures of the sand castings' creep data.
const std::vector<double>& creepKelvin() {
  static const std::vector<double> k = {F(300), F(400), F(600)};
  return k;
}

}  // namespace

// 242.0 with its UNS, AFNOR and JIS designations (the JIS text with two
// blanks before its last alternative), composition, solidus and liquidus,
// and 46 curves in the default version history.
TEST(AlAlloysP59, TheRecord) {
  const Grades& g = p59().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = p59().record();
  expectRecord(m, {97,
                   "242.0",
                   {{0, "A02420"}, {8, "A-U4NT"}, {3, "C5AS / AC5A / AC5A.1  AC5A.2"}},
                   "",
                   "bal. Al, (3.5-4.5) Cu, (1.2-1.8) Mg, (1.7-2.3) Ni, 0.35 Mn, 0.7 Si max, 1 Fe max, 0.35 Zn, 0.25 "
                   "Cr, 0.25 Ti max (wt %)",
                   803.15,
                   908.15,
                   46});
  EXPECT_EQ(8, expectDefaultCurvesOnly(m));
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                               {UTS, 6}, {YS, 6}, {SR, 4}, {CS, 11}, {IC, 11}};
  // clang-format on
  EXPECT_EQ(46, expectSetsPerProperty(m, rows));
  EXPECT_EQ("97|39|2|4", str(p59().set(IC, 2, 4).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("97|22|0|3", str(p59().set(SR, 0, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("97|5|0|0", str(p59().set(UTS, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("97|0|0|-1", str(p59().set(DLL, 0).getDatasetUniqueIdentifierStr()));
}

// The handbook's expansion group from 293 K to 300 C with the density of
// 2.81 g/cm3 at room temperature (the source's within 2.5e-4 g/cm3), and
// the elastic constants, the same four texts as 208.0's.
TEST(AlAlloysP59, ExpansionAndElasticConstants) {
  const Material& m = p59().record();
  expectCastExpansion(m, 573.16, 2.81, 2.5e-4);
  EXPECT_EQ("interpolated between $$20C$$ and $$100C$$", str(p59().set(MTE, 0).getNote()));
  static const Grades alloys206And208(57, 57, 1185, 2);
  const Material& a208 = alloys206And208.byId(95);
  for (int p : {E, G, NU, B}) {
    SCOPED_TRACE(p);
    const BlockOfData* other = DataTest::dataSet(a208, p, 0, -1);
    ASSERT_TRUE(other);
    EXPECT_EQ(str(other->getEquation(0)), str(p59().set(p, 0).getEquation(0)));
    EXPECT_EQ(str(other->getReference()), str(p59().set(p, 0).getReference()));
    EXPECT_EQ(str(other->getNote()), str(p59().set(p, 0).getNote()));
  }
}

// Tensile and yield strength of T571 permanent mold castings (phase 0) and
// T77 sand castings (phase 1) from 77 K to 370 C after 0.5 h, 100 h and
// 10,000 h, set out of index order, the pieces meeting within 0.001 MPa,
// each yield below the tensile strength of its hold; the T571 tensile
// strength after 0.5 h level from 245 K to 423 K.
TEST(AlAlloysP59, StrengthAfterHolds) {
  const Material& m = p59().record();
  const char* tempers[] = {"T571", "T77"};
  const char* products[] = {"permanent mold castings", "sand castings"};
  const char* holds[] = {"0.5 h hold", "100 h hold", "10,000 h hold"};
  const char* held[] = {"0.5 h", "100 h", "10,000 h"};
  for (int p : {UTS, YS})
    for (int q = 0; q < 2; ++q) {
      EXPECT_EQ(std::string(tempers[q]) + " temper", p59().phaseName(p, q));
      EXPECT_EQ(3, orientations(m, p, q));
      for (int o = 0; o < 3; ++o) {
        SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o));
        const BlockOfData& d = p59().set(p, q, o);
        EXPECT_EQ(holds[o], p59().orientationName(p, q, o));
        EXPECT_EQ(std::string(tempers[q]) + " temper, " + products[q] + ", value after hold of " + held[o] +
                      (p == YS ? ", 0.2% offset" : ""),
                  str(d.getNote()));
        EXPECT_EQ(77, d.getTemperature(0));
        EXPECT_EQ(643.16, lastBreakpoint(d));
        expectPiecesJoin(d, p, 1e-3);
        if (p == YS) {
          for (double t = 77; t <= 643; t += 7) {
            EXPECT_LT(valueAt(d, YS, t), valueAt(p59().set(UTS, q, o), UTS, t)) << t;
          }
        }
      }
    }
  const BlockOfData& t571 = p59().set(UTS, 0, 0);
  EXPECT_NEAR(304.58, valueAt(t571, UTS, 77), 0.01);
  EXPECT_NEAR(274.58, valueAt(t571, UTS, 245), 0.01);
  EXPECT_NEAR(valueAt(t571, UTS, 245), valueAt(t571, UTS, 423), 1e-3);
  EXPECT_EQ(valueAt(t571, UTS, 300), valueAt(t571, UTS, 400));
  EXPECT_NEAR(110.0, valueAt(t571, UTS, 588), 0.1);
  EXPECT_NEAR(58.92, valueAt(t571, UTS, 643.16), 0.01);
}

// Stress rupture of the T77 sand castings at 300 F, 400 F and 600 F,
// converted at load, and the master curve (C 27, 422 K to 589 K); creep
// strength at the levels the source gives, the 0.5% and 1% levels with
// master curves (C 28) carrying their level; isochronous curves after 1 h
// to 1,000 h (orientations from 1), from zero stress, rising, the longer
// the lower (but the source's 1,000 h curve at 300 F, which starts a little
// above its 100 h curve and crosses it near 0.3% strain).
TEST(AlAlloysP59, CreepDataOfT77) {
  const Material& m = p59().record();
  EXPECT_EQ("T77 temper, sand castings", p59().phaseName(SR, 0));
  expectRuptureCurvesOnMaster(m, 0, creepKelvin(), "T77 temper, sand castings", {0, 1, 2});
  expectMasterCurve(p59().set(SR, 0, 3), {27, 422, 589, 10, 12.23, 17.66});
  EXPECT_EQ(9, expectCreepLevelsAt(m, creepKelvin(), ", T77 temper, sand castings"));
  const int levelOrientations[] = {1, 2, 3, 3};
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(levelOrientations[q] + (q >= 2), orientations(m, CS, q)) << q;
    const BlockOfData* master = DataTest::dataSet(m, CS, q, 3);
    EXPECT_EQ(q >= 2, master != nullptr) << q;
    if (master) {
      expectMasterCurve(*master, {28, 422, 589, 10, 11.81, 18.26});
      EXPECT_EQ(CREEP_LEVELS[q], extraOf(*master));
    }
  }
  EXPECT_EQ(nullptr, DataTest::dataSet(m, CS, 0, 0));
  const IsochronousPlan plan{
      creepKelvin(), {-1, -1, -1}, {0, 1, 10, 100, 1000}, "T77 temper, sand castings, ", {{0, 3}}};
  EXPECT_EQ(11, expectIsochronousCurves(m, plan, 0, {}, 0, 1e-3));
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(nullptr, DataTest::dataSet(m, IC, q, 0)) << q;
  }
  EXPECT_NEAR(144.8, valueAt(p59().set(IC, 0, 1), IC, 0.005), 0.05);
  EXPECT_EQ(1000, extraOf(p59().set(IC, 2, 4)));
}
