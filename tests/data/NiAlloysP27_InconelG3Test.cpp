// Inconel G-3 (zDefineNiAlloysP27): its one record and sets per property;
// the room-temperature resistivity pair; the physical curves, among them a
// mean expansion constant at both ends; and the annealed tensile curves to
// their own upper temperatures.
#include <gtest/gtest.h>

#include <string>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long G3 = 1874;
constexpr int RHO_E = 2, E = 3, UTS = 5, MTE = 8, SIGMA = 10, YS = 13, ELONG = 29;

// Built on the first call and then shared by the tests of this file, which read it through a const
// reference.
const Alloys& inconelG3() {
  static const Alloys a(27, 27);
  return a;
}

}  // namespace

TEST(NiAlloysP27, AppendsOneRecord) {
  // The closing 11 and 2 add up to the 13 properties listed further down, each of which has one
  // set.
  Row row{G3,
          "Inconel G-3",
          {{0, "N06985"}, {1, "2.4619"}, {2, "NiCr22Mo7Cu"}},
          "",
          "Ni",
          "bal. Ni, (21-23.5) Cr, (18-21) Fe, (6-8) Mo, (1.5-2.5) Cu, 5 Co max, 1.5 W max, 1 Si max, 1 Mn max (wt %)",
          11,
          2};
  row.solidus = 1533.15;
  row.liquidus = 1618.15;
  expectRows(inconelG3(), 27, {row});
  const Material& m = inconelG3().byId(G3);
  EXPECT_EQ("", str(m.getMaterialNote()));
  expectOwnIdentifiers(m);
  // A set stored under a property outside this list is not counted here, so a new property has to
  // be entered by hand.
  const int properties[] = {0, 1, 2, 3, 5, 8, 9, 10, 13, 16, 24, 25, 29};
  for (int p : properties) EXPECT_EQ(1, countSets(m, p).all()) << "property " << p;
  // An r of -1 marks a set that hangs directly on its phase, which is why the other tests call
  // at() without an orientation.
  DataTest::forEachDataSet(m, [](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
    EXPECT_EQ(-1, r) << p;
  });
}

TEST(NiAlloysP27, ResistivityPairAndPhysicalCurves) {
  const Alloys& a = inconelG3();
  const BlockOfData &r = a.at(G3, RHO_E, 0), &c = a.at(G3, SIGMA, 0);
  EXPECT_TRUE(r.isSinglePointData());
  EXPECT_TRUE(c.isSinglePointData());
  EXPECT_DOUBLE_EQ(1.1237e-6, valueAt(r, RHO_E, 293.15));
  // The comparison allows only a few units in the last place, so the stored conductivity must be
  // the full reciprocal, about 8.899e5; a rounded figure would fail.
  EXPECT_DOUBLE_EQ(1 / 1.1237e-6, valueAt(c, SIGMA, 293.15));
  EXPECT_EQ("", str(r.note));
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(c.note));
  // conductivity, specific heat and diffusivity are curves here
  for (int p : {1, 9, 25}) {
    EXPECT_FALSE(a.at(G3, p, 0).isSinglePointData()) << p;
    EXPECT_EQ(873.16, a.at(G3, p, 0).getTemperature(1)) << p;
  }
  const BlockOfData& mte = a.at(G3, MTE, 0);
  // Three segments are constant, quadratic, constant. The probes at 300 and 560 K lie in the first
  // and those at 780 and 870 K in the last, so each pair must be exactly equal.
  ASSERT_EQ(3, mte.getNumOfEqu());
  EXPECT_EQ(valueAt(mte, MTE, 300), valueAt(mte, MTE, 560));
  EXPECT_EQ(valueAt(mte, MTE, 780), valueAt(mte, MTE, 870));
  EXPECT_LT(valueAt(mte, MTE, 400), valueAt(mte, MTE, 850));
  // the quadratic between meets both constants
  EXPECT_NEAR(valueAt(mte, MTE, 560), valueAt(mte, MTE, 573.001), 1e-8);
  // The border lies near 773 K: 772.999 is still on the quadratic while 780 is on the upper
  // constant, so a jump between them would show.
  EXPECT_NEAR(valueAt(mte, MTE, 780), valueAt(mte, MTE, 772.999), 1e-8);
  EXPECT_EQ(293, a.at(G3, MTE, 0).getRefTemperatureK());
  const BlockOfData& e = a.at(G3, E, 0);
  // Compared as the stored literal: converting 1100F gives about 866.48 K, which would not equal
  // 866.51.
  EXPECT_EQ(866.51, e.getTemperature(1));
  EXPECT_NE(std::string::npos, str(e.note).find("$$75F$$ and $$1100F$$"));
}

TEST(NiAlloysP27, AnnealedTensileCurves) {
  const Alloys& a = inconelG3();
  const struct {
    int property, segments;
    double end;
  } curves[] = {{UTS, 2, 1329}, {YS, 2, 1359}, {ELONG, 3, 1345}};
  // A curve of n segments has breakpoints 0 to n, so getTemperature(segments) is its upper end;
  // for ELONG that is index 3, at 1345 K.
  for (const auto& t : curves) {
    const BlockOfData& d = a.at(G3, t.property, 0);
    EXPECT_EQ("annealed", a.phaseLabel(G3, t.property, 0));
    EXPECT_EQ(t.segments, d.getNumOfEqu()) << t.property;
    EXPECT_EQ(293, d.getTemperature(0)) << t.property;
    EXPECT_EQ(t.end, d.getTemperature(t.segments)) << t.property;
  }
  EXPECT_NE(str(a.at(G3, UTS, 0).getReference()), str(a.at(G3, YS, 0).getReference()));
  EXPECT_EQ(str(a.at(G3, YS, 0).getReference()), str(a.at(G3, ELONG, 0).getReference()));
  // The sampled temperatures stay inside both curves, which start at 293 K and end at 1329 K (UTS)
  // and 1359 K (YS).
  for (double T : {300.0, 700.0, 1000.0, 1250.0})
    EXPECT_LT(valueAt(a.at(G3, YS, 0), YS, T), valueAt(a.at(G3, UTS, 0), UTS, T)) << T;
}
