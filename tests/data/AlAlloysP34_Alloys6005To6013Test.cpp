// The separator before the aluminium-magnesium-silicon alloys and alloys
// 6005, 6009, 6010 and 6013: their records, the expansion and elastic
// groups, the strength of 6005 after holds, the hot flow curves of 6005
// and cast 6009, and the tensile values and flow curves of 6013 sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              EL = DefinePropNames::PERCENT_ELONGATION, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN;

/// The class's five records, loaded on their own at index 880.
const Grades& p34() {
  static const Grades g(34, 34, 880, 5);
  return g;
}
const BlockOfData& at(long uid, int property, int phase, int orientation = -1) {
  return p34().at(uid, property, phase, orientation);
}
std::string orientationName(long uid, int property, int phase, int orientation) {
  return str(DataTest::orientationLabel(p34().byId(uid), property, phase, orientation));
}

/// Expects every orientation-level flow curve of a property of a record
/// to join at its breakpoints, start at zero strain, stay positive and
/// carry its phase's strain rate and its label's test temperature.
void expectFlowCurves(long uid, int property, const double (&rates)[], int phases) {
  int n = 0;
  DataTest::forEachDataSet(p34().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != property) return;
    ++n;
    ASSERT_LT(q, phases);
    EXPECT_EQ(rates[q], extraOf(d)) << q << "|" << o;
    EXPECT_EQ(0.0, d.getTemperature(0));
    expectPiecesJoin(d, p, 1e-5 * valueAt(d, p, 0));
    for (int s = 0; s <= 40; ++s) EXPECT_GT(valueAt(d, p, lastBreakpoint(d) * s / 40), 0.0) << q << "|" << o;
    const std::string label = orientationName(uid, p, q, o);
    const double celsius = std::stod(label.substr(label.find("$$") + 2));
    EXPECT_EQ(TempConversion::convertCtoK(celsius), d.getRefTemperatureK()) << label;
  });
  EXPECT_GT(n, 0);
}

}  // namespace

TEST(AlAlloysP34, TheSeparatorAndTheFourRecords) {
  const Grades& g = p34();
  ASSERT_EQ(g.start() + 5, g.end());
  expectSeparator(g.record(0));
  // clang-format off
  const RecordRow rows[] = {
      {64, "6005", {{0, "A96005"}, {2, "AlSiMg / AlSiMg0.7"}, {8, "A-SG0.5 / A-GS0.5"}, {1, "3.3210"}}, "6005A",
       "bal. Al, (0.6-0.9) Si, (0.4-0.6) Mg, 0.35 Fe max, 0.1 Cu max, 0.1 Mn max, 0.1 Cr max, 0.1 Zn max, 0.1 Ti (wt %)",
       883.15, 928.15, 37},
      {65, "6009", {{0, "A96009"}}, "",
       "bal. Al, (0.6-1) Si, (0.4-0.8) Mg, (0.2-0.8) Mn, (0.15-0.6) Cu, 0.5 Fe max, 0.1 Cr max, 0.25 Zn max, 0.1 Ti (wt %)",
       833.15, 922.15, 21},
      {66, "6010", {{0, "A96010"}}, "",
       "bal. Al, (0.8-1.2) Si, (0.6-1) Mg, (0.2-0.8) Mn, (0.15-0.6) Cu, 0.5 Fe max, 0.1 Cr max, 0.25 Zn max, 0.1 Ti (wt %)",
       858.15, 922.15, 8},
      {12276, "6013", {{0, "A96013"}, {2, "AlMg1Si0.8CuMn"}, {7, "4216"}}, "",
       "bal. Al, (0.8-1.2) Mg, (0.6-1.1) Cu, (0.6-1) Si, (0.2-0.8) Mn, 0.25 Zn max, 0.1 Cr max, 0.5 Fe max, 0.1 Ti max (wt %)",
       853.15, 855.15, 16}};
  // clang-format on
  for (int i = 0; i < 4; ++i) expectRecord(g.record(i + 1), rows[i]);
  const PropertySets of6005[] = {{UTS, 3}, {YS, 3}, {TSS, 9}, {CSS, 14}};
  EXPECT_EQ(29, expectSetsPerProperty(g.byId(64), of6005));
  const PropertySets of6013[] = {{UTS, 2}, {YS, 2}, {EL, 2}, {TSS, 2}};
  EXPECT_EQ(8, expectSetsPerProperty(g.byId(12276), of6013));
  for (long uid : {64L, 65L, 66L, 12276L}) {
    DataTest::forEachDataSet(g.byId(uid), [&](int p, int, int, const BlockOfData& d) {
      const bool pressed = uid == 64 && p == CSS;
      EXPECT_EQ(pressed ? "974" : "948", str(d.getAddEditHistoryVersionStr())) << uid << "|" << p;
      EXPECT_EQ(pressed, str(d.getComposition()) != "") << uid << "|" << p;
    });
  }
}

// The expansion and elastic groups: 6009 has 6005's texts, 6013 those of
// 6010 under notes that say so; dL/L zero at 293 K, the coefficient its
// derivative, the density from 2.71 and 2.70 g/cm3; the modulus 69.14 GPa.
TEST(AlAlloysP34, TheExpansionAndElasticGroups) {
  for (int p : {DLL, CTE, RHO, MTE}) {
    expectSameCurve(at(64, p, 0), at(65, p, 0));
    expectSameCurve(at(66, p, 0), at(12276, p, 0));
  }
  EXPECT_EQ(0u, str(at(12276, DLL, 0).getNote()).find("data for 6010, "));
  EXPECT_EQ(str(at(12276, DLL, 0).getNote()), str(at(12276, CTE, 0).getNote()));
  EXPECT_EQ("data for 6010", str(at(12276, MTE, 0).getNote()));
  EXPECT_EQ(str(at(66, RHO, 0).getNote()), str(at(12276, RHO, 0).getNote()));
  EXPECT_EQ("", str(at(66, MTE, 0).getNote()));
  EXPECT_EQ(str(at(66, DLL, 0).getNote()), str(at(64, DLL, 0).getNote()));
  const struct {
    long uid;
    double density, at573;
  } alloys[] = {{64, 2.71, 7.06e-3}, {65, 2.71, 7.06e-3}, {66, 2.70, 7.03e-3}, {12276, 2.70, 7.03e-3}};
  for (const auto& a : alloys) {
    SCOPED_TRACE(a.uid);
    const BlockOfData &dll = at(a.uid, DLL, 0), &cte = at(a.uid, CTE, 0), &rho = at(a.uid, RHO, 0);
    EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 5e-12);
    EXPECT_NEAR(a.at573, valueAt(dll, DLL, 573.16), 5e-6);
    const double slope = valueAt(dll, DLL, 400.5) - valueAt(dll, DLL, 399.5);
    EXPECT_NEAR(slope, valueAt(cte, CTE, 400), 1e-6 * slope);
    for (int s = 0; s <= 35; ++s) {
      const double t = 223 + 10 * s, e = valueAt(dll, DLL, t);
      EXPECT_NEAR(e, valueAt(at(a.uid, MTE, 0), MTE, t) * (t - 293), 2.2e-5) << t;
      EXPECT_NEAR(a.density / std::pow(1 + e, 3), valueAt(rho, RHO, t), 2.5e-5) << t;
    }
    EXPECT_NEAR(69.14, valueAt(at(a.uid, E, 0), E, 293), 0.005);
    EXPECT_EQ(773.16, lastBreakpoint(at(a.uid, B, 0)));
  }
}

// 6005's T5 extrusions after a hold: the three holds start together at
// room temperature and fall the lower the longer the hold to the source's
// values at 205 C; the two long holds share their first piece but for a
// constant.
TEST(AlAlloysP34, StrengthOf6005AfterHolds) {
  const double at478[2][3] = {{159.85, 89.84, 59.83}, {149.67, 68.86, 40.53}};
  const char* holds[] = {"10 h hold", "1000 h hold", "10,000 h hold"};
  const char* hours[] = {"10 h", "1,000 h", "10,000 h"};
  for (int k = 0; k < 2; ++k) {
    const int p = k ? YS : UTS;
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = at(64, p, 0, o);
      EXPECT_EQ(holds[o], orientationName(64, p, 0, o));
      EXPECT_EQ("T5 temper extrusions, value after hold of " + std::string(hours[o]) + (k ? ", 0.2% offset" : ""),
                str(d.getNote()));
      EXPECT_EQ(o ? 2 : 1, d.getNumOfEqu());
      EXPECT_EQ(478.16, lastBreakpoint(d));
      EXPECT_NEAR(at478[k][o], valueAt(d, p, 478.16), 0.01) << p << "|" << o;
      EXPECT_NEAR(k ? 270.6 : 305.5, valueAt(d, p, 293), 0.51) << p << "|" << o;
      expectPiecesJoin(d, p, 1e-5);
      for (int s = 1; s <= 40; ++s) {
        const double t = 293 + (478.16 - 293) * s / 40;
        EXPECT_LT(valueAt(d, p, t), valueAt(d, p, t - (478.16 - 293) / 40)) << p << "|" << o << " at " << t;
        if (o) {
          EXPECT_LT(valueAt(d, p, t), valueAt(at(64, p, 0, o - 1), p, t)) << p << "|" << o << " at " << t;
        }
      }
    }
    const double shift = valueAt(at(64, p, 0, 1), p, 330) - valueAt(at(64, p, 0, 2), p, 330);
    EXPECT_NEAR(k ? 0.23 : 0.38, shift, 1e-6);
    EXPECT_NEAR(shift, valueAt(at(64, p, 0, 1), p, 300) - valueAt(at(64, p, 0, 2), p, 300), 1e-6);
  }
}

// The hot flow curves: tension of 6005A at 0.01/s to 1/s from 350 C to
// 450 C starting lower the hotter and higher the faster; compression of
// 6005 and of cast 6009; each joined, positive and at its temperature.
TEST(AlAlloysP34, HotFlowCurves) {
  const double tension[] = {0.01, 0.1, 1}, pressed[] = {0.0001, 0.0004}, cast[] = {0.01, 0.1, 1, 5, 12};
  expectFlowCurves(64, TSS, tension, 3);
  expectFlowCurves(64, CSS, pressed, 2);
  expectFlowCurves(65, CSS, cast, 5);
  const double start[3][3] = {{48.6, 41.4, 26.8}, {0, 0, 0}, {61.0, 53.2, 30.9}};
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < 3; ++o) {
      const double v = valueAt(at(64, TSS, q, o), TSS, 0);
      if (start[q][o] > 0) {
        EXPECT_NEAR(start[q][o], v, 0.05) << q << "|" << o;
      }
      if (o) {
        EXPECT_LT(v, valueAt(at(64, TSS, q, o - 1), TSS, 0)) << q << "|" << o;
      }
      if (q) {
        EXPECT_GT(v, valueAt(at(64, TSS, q - 1, o), TSS, 0)) << q << "|" << o;
      }
    }
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ(7, orientations(p34().byId(64), CSS, q));
    EXPECT_EQ(1, at(64, CSS, q, 3).getNumOfEqu());
  }
  EXPECT_NEAR(623.15, at(64, TSS, 0, 0).getRefTemperatureK(), 1e-9);
  const int castCurves[] = {3, 2, 3, 2, 3};
  for (int q = 0; q < 5; ++q) EXPECT_EQ(castCurves[q], orientations(p34().byId(65), CSS, q));
  EXPECT_EQ(0u, str(at(65, CSS, 0, 0).getNote()).find("cast, "));
}

// 6013: the single values of T4 and T6 sheet and their flow curves, which
// start near the yield strength and end near the tensile strength times e
// to the strain.
TEST(AlAlloysP34, TheSheetOf6013) {
  const struct {
    const char* temper;
    double uts, ys, elongation, end;
  } tempers[] = {{"T4 temper", 331, 210, 26, 0.18}, {"T6 temper", 374, 330, 14, 0.086}};
  for (int q = 0; q < 2; ++q) {
    const auto& t = tempers[q];
    const BlockOfData &uts = at(12276, UTS, q), &ys = at(12276, YS, q), &el = at(12276, EL, q);
    EXPECT_TRUE(uts.isSinglePointData());
    EXPECT_NEAR(t.uts, valueAt(uts, UTS, 293), 1e-9);
    EXPECT_NEAR(t.ys, valueAt(ys, YS, 293), 1e-9);
    EXPECT_NEAR(t.elongation, valueAt(el, EL, 293), 1e-9);
    EXPECT_EQ(0u, str(uts.getNote()).find(std::string(t.temper) + ", load axis was parallel to the sample axis"));
    EXPECT_NE(std::string::npos,
              str(el.getNote()).find(", load axis was parallel to the sample axis, in LL(2 inch)LL"));
    EXPECT_EQ(str(uts.getReference()), str(at(12276, TSS, q, 0).getReference()));
    const BlockOfData& flow = at(12276, TSS, q, 0);
    EXPECT_EQ(0.01, extraOf(flow));
    EXPECT_EQ(TempConversion::convertCtoK(20), flow.getRefTemperatureK());
    EXPECT_EQ(t.end, lastBreakpoint(flow));
    EXPECT_NEAR(t.ys, valueAt(flow, TSS, 0), 0.02 * t.ys);
    EXPECT_NEAR(t.uts * std::exp(t.end), valueAt(flow, TSS, t.end), 0.01 * t.uts * std::exp(t.end));
    expectPiecesJoin(flow, TSS, 1e-4);
  }
}
