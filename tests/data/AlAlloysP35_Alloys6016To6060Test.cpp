// The aluminium-magnesium-silicon alloys 6016, 6022, 6053 and 6060: their
// records, the expansion groups of 6010 and 6061 and 6060's rewriting of
// the latter, the shared elastic constants, the stress-strain curves of
// sheet and tube, 6060's specific heat, tensile values and fatigue curves.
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
              ENC = DefinePropNames::FATIGUE_E_N_CURVE;

/// The class's four records, loaded on their own at index 900.
const Grades& p35() {
  static const Grades g(35, 35, 900, 4);
  return g;
}
const BlockOfData& at(long uid, int property, int phase, int orientation = -1) {
  return p35().at(uid, property, phase, orientation);
}
std::string orientationName(long uid, int property, int phase, int orientation) {
  return str(DataTest::orientationLabel(p35().byId(uid), property, phase, orientation));
}

}  // namespace

TEST(AlAlloysP35, TheFourRecords) {
  const Grades& g = p35();
  ASSERT_EQ(g.start() + 4, g.end());
  // clang-format off
  const RecordRow rows[] = {
      {10307, "6016", {{0, "A96016"}, {2, "AlMgSi"}}, "",
       "bal. Al, (1-1.5) Si, (0.25-0.6) Mg, 0.5 Fe max, 0.2 Mn max, 0.2 Zn max, 0.2 Cu max (wt %)", 0, 0, 10},
      {67, "6022", {{0, "A96022"}}, "", "bal. Al, 0.61 Mg, 0.9 Si, 0.13 Fe, 0.07 Cu, 0.07 Mn, 0.01 Zn, 0.02 Ti (wt %)",
       0, 0, 7},
      {68, "6053", {{0, "A96053"}}, "",
       "bal. Al, (1.1-1.4) Mg, (0.5-0.9) Si, (0.15-0.35) Cr, 0.1 Cu max, 0.35 Fe max, 0.1 Zn max (wt %)", 848.15, 923.15,
       8},
      {69, "6060", {{0, "A96060 / A96063"}, {2, "AlMg1SiCu / AlMgSi / AlMgSi0.5"}, {8, "AGS"}, {1, "3.3206"},
                    {3, "A6060"}}, "H9 HE9 PA38",
       "bal. Al, (0.35-0.6) Mg, (0.3-0.6) Si, (0.1-0.3) Fe, 0.05 Cr max, 0.1 Cu max, 0.1 Mn max, 0.1 Ti max, 0.15 Zn max "
       "(wt %)", 888.15, 928.15, 17}};
  // clang-format on
  for (int i = 0; i < 4; ++i) expectRecord(g.record(i), rows[i]);
  // 6022: its flow curves and a single density, nothing at phase level but that
  int phaseLevel = 0;
  DataTest::forEachDataSet(g.byId(67), [&](int p, int, int o, const BlockOfData& d) {
    phaseLevel += o < 0;
    EXPECT_EQ(o < 0, p == RHO);
    EXPECT_EQ(o < 0, d.isSinglePointData());
  });
  EXPECT_EQ(1, phaseLevel);
  EXPECT_NEAR(2.69, valueAt(at(67, RHO, 0), RHO, 293), 1e-9);
  EXPECT_EQ(0u, str(at(67, RHO, 0).getReference()).size());
  EXPECT_EQ(nullptr, DataTest::dataSet(g.byId(67), E, 0));
}

// 6016 takes 6010's expansion under notes that say so; 6053 carries 6061's
// expansion: dL/L zero at 293 K and the mean coefficient's, the density
// 2.7001 g/cm3 expanded, the coefficient not the expansion's slope.
TEST(AlAlloysP35, TheExpansionOf6016And6053) {
  EXPECT_EQ(0u, str(at(10307, DLL, 0).getNote()).find("data for 6010, "));
  EXPECT_EQ("data for 6010", str(at(10307, MTE, 0).getNote()));
  EXPECT_NEAR(2.70, valueAt(at(10307, RHO, 0), RHO, 293), 1e-5);
  const BlockOfData &dll = at(68, DLL, 0), &mte = at(68, MTE, 0), &rho = at(68, RHO, 0), &cte = at(68, CTE, 0);
  EXPECT_EQ(101.7, dll.getTemperature(1));
  EXPECT_EQ(101.7, rho.getTemperature(1));
  EXPECT_EQ(88.0, mte.getTemperature(1));
  EXPECT_EQ(88.0, cte.getTemperature(1));
  EXPECT_EQ(283.0, cte.getTemperature(2));
  EXPECT_EQ(573.16, lastBreakpoint(cte));
  for (const BlockOfData* d : {&dll, &mte, &rho}) {
    EXPECT_EQ(60.0, d->getTemperature(0));
    EXPECT_EQ(588.71, lastBreakpoint(*d));
  }
  expectPiecesJoin(dll, DLL, 1e-8);
  expectPiecesJoin(rho, RHO, 1e-6);
  expectPiecesJoin(cte, CTE, 1e-11);
  EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-9);
  for (int s = 0; s <= 52; ++s) {
    const double t = 60 + 10 * s + 0.5, e = valueAt(dll, DLL, t);
    EXPECT_NEAR(e, valueAt(mte, MTE, t) * (t - 293), 5.1e-5) << t;
    EXPECT_NEAR(2.7001 / std::pow(1 + e, 3), valueAt(rho, RHO, t), 1e-5) << t;
  }
  EXPECT_NEAR(2.2227e-05, valueAt(cte, CTE, 293), 1e-9);
  EXPECT_NEAR(2.2987e-05, valueAt(dll, DLL, 293.5) - valueAt(dll, DLL, 292.5), 5e-9);
  EXPECT_EQ(0u, str(dll.getNote()).find("same data as 6061, "));
  EXPECT_EQ("same data as 6061", str(cte.getNote()));
  EXPECT_NE(str(dll.getReference()), str(cte.getReference()));
}

// 6060 rewrites 6061's four curves from 22 K: the same from 101.7 K up to
// a millionth, the coefficient to six digits, the pieces meeting and dL/L
// zero at 293 K; the mean coefficient 4e-8 1/K above.
TEST(AlAlloysP35, The6060RewritingOf6061sExpansion) {
  const int props[] = {DLL, MTE, RHO, CTE};
  for (int p : props) {
    const BlockOfData &mine = at(69, p, 0), &of6053 = at(68, p, 0);
    EXPECT_EQ(p == CTE ? 0.0 : 22.0, mine.getTemperature(0));
    EXPECT_EQ(88.0, mine.getTemperature(1));
    EXPECT_EQ(lastBreakpoint(of6053), lastBreakpoint(mine));
    expectPiecesJoin(mine, p, p == CTE ? 1e-10 : p == MTE ? 1e-12 : 1e-8);
    for (int s = 0; s <= 48; ++s) {
      const double t = 102 + 10 * s, a = valueAt(mine, p, t), b = valueAt(of6053, p, t);
      if (p == MTE) {
        EXPECT_NEAR(4.0e-8, a - b, 1e-9) << t;
      } else if (p == CTE) {
        EXPECT_NEAR(b, a, 5e-6 * b) << t;
      } else {
        EXPECT_NEAR(b, a, 1e-6) << p << " at " << t;
      }
    }
  }
  EXPECT_NEAR(0.0, valueAt(at(69, DLL, 0), DLL, 293), 1e-9);
  EXPECT_EQ(0u, str(at(69, DLL, 0).getNote()).find("same data as for 6061, "));
  const BlockOfData& cp = at(69, CP, 0);
  EXPECT_EQ(5, cp.getNumOfEqu());
  EXPECT_EQ(4.0, cp.getTemperature(0));
  EXPECT_EQ(811.0, lastBreakpoint(cp));
  expectPiecesJoin(cp, CP, 1e-8);
  for (int s = 1; s <= 100; ++s) {
    const double t = 4 + 8.07 * s;
    EXPECT_GT(valueAt(cp, CP, t), valueAt(cp, CP, t - 8.07)) << t;
  }
}

// The sheets' flow curves: 6016 at 23 C and 77 K with its batch, 6022's six
// after prestrain and paint baking at 0.005/s; each rising.
TEST(AlAlloysP35, FlowCurvesOfSheet) {
  EXPECT_EQ(TempConversion::convertCtoK(23), at(10307, TSS, 0, 0).getRefTemperatureK());
  EXPECT_EQ(77.0, at(10307, TSS, 0, 1).getRefTemperatureK());
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = at(10307, TSS, 0, o);
    EXPECT_EQ(0.008, extraOf(d));
    EXPECT_EQ("bal. Al, 1.1 Mg, 0.35 Si, 0.15 Fe, 0.08 Mn (wt %)", str(d.getComposition()));
    EXPECT_EQ(o ? 0.32 : 0.22, lastBreakpoint(d));
  }
  EXPECT_NEAR(120.0, valueAt(at(10307, TSS, 0, 0), TSS, 0), 1e-6);
  const double ends[] = {0.18, 0.18, 0.14, 0.18, 0.16, 0.14};
  const char* hardness[] = {"94", "97", "102", "98", "99", "103"};
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = at(67, TSS, 0, o);
    EXPECT_EQ(0.005, extraOf(d));
    EXPECT_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
    EXPECT_EQ(ends[o], lastBreakpoint(d));
    EXPECT_EQ("", str(d.getComposition()));
    EXPECT_NE(std::string::npos,
              str(d.getNote()).find(", LL(2 inch)LL gage length, " + std::string(hardness[o]) + " HV0.1, "));
    EXPECT_EQ(o >= 3, orientationName(67, TSS, 0, o).find("PBC") != std::string::npos);
    for (int s = 1; s <= 40; ++s)
      EXPECT_GT(valueAt(d, TSS, ends[o] * s / 40), valueAt(d, TSS, ends[o] * (s - 1) / 40)) << o;
    if (o % 3) {
      EXPECT_GT(valueAt(d, TSS, 0), valueAt(at(67, TSS, 0, o - 1), TSS, 0)) << o;
    }
  }
}

// 6060's tube: the tensile values at 0.001/s carrying 0.00077, its flow
// curve, and the axial and torsional fatigue curves.
TEST(AlAlloysP35, TheTubeOf6060) {
  const struct {
    int property;
    double value;
  } values[] = {{UTS, 229.1}, {YS, 191.5}, {EL, 26}};
  for (const auto& v : values) {
    const BlockOfData& d = at(69, v.property, 0, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_NEAR(v.value, valueAt(d, v.property, 293), 1e-9);
    EXPECT_EQ(0.00077, extraOf(d));
    EXPECT_EQ("0.001/s", orientationName(69, v.property, 0, 0));
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
  }
  const BlockOfData& flow = at(69, TSS, 0, 0);
  EXPECT_EQ("948 994", str(flow.getAddEditHistoryVersionStr()));
  EXPECT_EQ(0.007, flow.getTemperature(1));
  EXPECT_EQ(0.00077, extraOf(flow));
  expectPiecesJoin(flow, TSS, 1e-6);
  EXPECT_NEAR(229.1 * std::exp(0.1), valueAt(flow, TSS, 0.1), 0.01 * 229.1 * std::exp(0.1));
  for (int p : {ENC, FSN})
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = at(69, p, 0, o);
      EXPECT_EQ(p == ENC ? 3 : 7, (int)d.getEquationType());
      EXPECT_EQ(o ? 400.0 : 270.0, d.getTemperature(0));
      EXPECT_EQ(o ? 52000.0 : 73000.0, lastBreakpoint(d));
      EXPECT_EQ(293.15, d.getRefTemperatureK());
      EXPECT_EQ(-1.0, extraOf(d));
      EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(0u, str(d.getNote()).find(o ? "torsional fatigue, " : "axial fatigue, "));
      EXPECT_NE(std::string::npos, orientationName(69, p, 0, o).find(o ? ", torsional, " : ", axial, "));
      EXPECT_GT(valueAt(d, p, d.getTemperature(0)), valueAt(d, p, lastBreakpoint(d)));
      EXPECT_GT(valueAt(d, p, 10000), 0.0);
      if (o) {
        EXPECT_GT(valueAt(d, p, 10000), valueAt(at(69, p, 0, 0), p, 10000));
      }
    }
}
