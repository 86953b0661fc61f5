// The aluminium-magnesium-silicon alloys 6066, 6070, 6082 and 6086 of one
// class: identity, the expansion, density and elastic constants 6066 and
// 6070 take from 6061, the tested 6066 lot's thermal data, tensile and yield
// strength after holds of 10 h to 10,000 h, the room-temperature values,
// stress-strain and fatigue curves of 6082, and the tested 6086 extrusion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForStressStrainData.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              EL = DefinePropNames::PERCENT_ELONGATION, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN, FEN = DefinePropNames::FATIGUE_E_N_CURVE;

std::string fatigueType(ConstantsForCreepFatigueData::Fatigue_SN_Types kind) {
  return str(ConstantsForCreepFatigueData::getFatigueType(kind));
}

/// The class's records, loaded on their own at index 900.
const Grades& p38() {
  static const Grades g(38, 38, 900, 4);
  return g;
}
const Material& alloy6066() { return p38().byId(72); }
const Material& alloy6070() { return p38().byId(73); }
const Material& alloy6082() { return p38().byId(12796); }
const Material& alloy6086() { return p38().byId(15146); }
const BlockOfData& at(long uid, int property, int phase, int orientation = -1) {
  return p38().at(uid, property, phase, orientation);
}

}  // namespace

TEST(AlAlloysP38, TheRecordsOf6066And6070) {
  const Grades& g = p38();
  ASSERT_EQ(g.start() + 4, g.end());
  EXPECT_EQ(&alloy6066(), &g.record(0));
  EXPECT_EQ(&alloy6070(), &g.record(1));
  const struct {
    const Material& m;
    const char *name, *uns, *composition;
    double liquidus;
    int sets;
  } rows[] = {{alloy6066(), "6066", "A96066", "bal. Al, (0.9-1.8) Si", 918.15, 19},
              {alloy6070(), "6070", "A96070", "bal. Al, (1-1.7) Si", 923.15, 14}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.name, str(r.m.getFullName()));
    expectDesignations(r.m, {{0, r.uns}});
    EXPECT_EQ("", str(r.m.getOtherNames()));
    EXPECT_EQ("Al", str(r.m.getElementFamily()));
    EXPECT_EQ(0u, str(r.m.getComposition()).find(r.composition));
    EXPECT_EQ(838.15, r.m.getTsol());
    EXPECT_EQ(r.liquidus, r.m.getTliq());
    EXPECT_EQ(r.sets, DataTest::countDataSets(r.m));
  }
  EXPECT_EQ("72|0|0|-1", str(at(72, DLL, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("73|5|0|1", str(at(73, UTS, 0, 1).getDatasetUniqueIdentifierStr()));
}

// The expansion, mean coefficient, coefficient and density of 6061 and the
// family's elastic constants, alike in both records and the elastic
// constants those of 6063; the mean coefficient and density follow from
// dL/L, the coefficient is its slope up to the source's piece from 283 K
// and starts at zero at 0 K.
TEST(AlAlloysP38, PhysicalDataOf6061) {
  const SingleAlloy alloy6063(37, 920, 71);
  for (int p : {DLL, MTE, CTE, RHO, E, G, NU, B}) {
    SCOPED_TRACE(p);
    expectSameCurve(at(72, p, 0), at(73, p, 0));
    EXPECT_EQ(str(at(72, p, 0).getNote()), str(at(73, p, 0).getNote()));
    EXPECT_EQ(p == DLL || p == MTE ? 293.0 : 0.0, at(72, p, 0).getRefTemperatureK());
    const bool fromZero = p == CTE || p == E || p == G || p == NU || p == B;
    EXPECT_EQ(fromZero ? 0.0 : 60.0, at(72, p, 0).getTemperature(0));
    if (p == E || p == G || p == NU || p == B) {
      expectSameCurve(alloy6063.set(p, 0), at(72, p, 0));
    }
  }
  const BlockOfData &dll = at(72, DLL, 0), &mte = at(72, MTE, 0), &cte = at(72, CTE, 0), &rho = at(72, RHO, 0);
  EXPECT_EQ(0.0, valueAt(cte, CTE, 0.0));
  for (int s = 0; s <= 50; ++s) {
    const double t = 60 + (588.71 - 60) * s / 50, e = valueAt(dll, DLL, t) - valueAt(dll, DLL, 293);
    EXPECT_NEAR(2.70 / std::pow(1 + e, 3), valueAt(rho, RHO, t), 2e-4) << t;
    if (std::fabs(t - 293) > 20) {
      EXPECT_NEAR(e / (t - 293), valueAt(mte, MTE, t), 2e-7) << t;
    }
    if (t < 283) {
      const double slope = (valueAt(dll, DLL, t + 0.5) - valueAt(dll, DLL, t - 0.5));
      // (the source's dL/L pieces meet at 101.7 K with slopes 15% apart; the
      // coefficient passes smoothly between them)
      EXPECT_NEAR(slope, valueAt(cte, CTE, t), 0.05 * valueAt(cte, CTE, 283)) << t;
    }
  }
  expectPiecesJoin(cte, CTE, 1e-8);
}

// The tested 6066 lot: its composition and version on exactly its five
// sets, the conductivity the product of diffusivity, specific heat and
// density, the annealed lot conducting better, the specific heat at phase
// level.
TEST(AlAlloysP38, TheTested6066Lot) {
  int lot = 0;
  DataTest::forEachDataSet(alloy6066(), [&](int p, int, int, const BlockOfData& d) {
    const bool tested = p == DIF || p == K || p == CP;
    lot += tested;
    EXPECT_EQ(tested ? "986" : "948", str(d.getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ(tested, !str(d.getComposition()).empty()) << p;
  });
  EXPECT_EQ(5, lot);
  DataTest::forEachDataSet(alloy6070(), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p;
    EXPECT_TRUE(p != DIF && p != K && p != CP) << p;
  });
  const BlockOfData& cp = at(72, CP, 0);
  EXPECT_EQ("estimated by the authors", str(cp.getNote()));
  const char* labels[] = {"as-cast", "annealed"};
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ(labels[o], str(DataTest::orientationLabel(alloy6066(), K, 0, o)));
    EXPECT_EQ(0u, str(at(72, K, 0, o).getNote()).find(labels[o]));
    for (int s = 0; s <= 20; ++s) {
      const double t = 293 + (673.16 - 293) * s / 20, rho = valueAt(at(72, RHO, 0), RHO, std::min(t, 588.71));
      const double k = valueAt(at(72, DIF, 0, o), DIF, t) * valueAt(cp, CP, t) * 4.184 * rho;
      EXPECT_NEAR(k, valueAt(at(72, K, 0, o), K, t), 0.01 * k) << o << " at " << t;
      if (o == 1) {
        EXPECT_GT(valueAt(at(72, DIF, 0, 1), DIF, t), valueAt(at(72, DIF, 0, 0), DIF, t)) << t;
      }
    }
  }
}

// Strength after holds: the orientations 10 h, 1000 h and 10,000 h with
// their labels and notes, the yield below the tensile strength, each
// curve falling and joined, and the longer hold weaker at 205 C and 260 C.
TEST(AlAlloysP38, StrengthAfterHolds) {
  const char* holds[] = {"10 h hold", "1000 h hold", "10,000 h hold"};
  const char* noted[] = {"10 h", "1,000 h", "10,000 h"};
  const struct {
    long uid;
    const char *temper, *extrusions;
    double first;
  } alloys[] = {{72, "T6511 temper", "T6511 temper extrusions", 293}, {73, "T6 temper", "T6 temper extrusions", 77}};
  for (const auto& a : alloys) {
    const Material& m = p38().byId(a.uid);
    for (int p : {UTS, YS}) {
      EXPECT_EQ(a.temper, str(DataTest::phaseLabel(m, p, 0)));
      EXPECT_EQ(3, orientations(m, p, 0));
      for (int o = 0; o < 3; ++o) {
        const BlockOfData& d = at(a.uid, p, 0, o);
        EXPECT_EQ(holds[o], str(DataTest::orientationLabel(m, p, 0, o)));
        EXPECT_EQ(std::string(a.extrusions) + ", value after hold of " + noted[o] + (p == YS ? ", 0.2% offset" : ""),
                  str(d.getNote()));
        EXPECT_EQ(a.first, d.getTemperature(0));
        expectPiecesJoin(d, p, 0.01);
        if (p == UTS) {
          for (int s = 0; s <= 100; ++s) {
            const double t = a.first + (lastBreakpoint(d) - a.first) * s / 100;
            EXPECT_LT(valueAt(at(a.uid, YS, 0, o), YS, t), valueAt(d, UTS, t)) << a.uid << "|" << o << " at " << t;
          }
        }
      }
      for (double t : {478.0, 533.0}) {
        EXPECT_GT(valueAt(at(a.uid, p, 0, 0), p, t), valueAt(at(a.uid, p, 0, 1), p, t)) << a.uid << " at " << t;
        EXPECT_GT(valueAt(at(a.uid, p, 0, 1), p, t), valueAt(at(a.uid, p, 0, 2), p, t)) << a.uid << " at " << t;
      }
    }
  }
}

// 6082: its record, the sheet's and extrusions' tensile values with the
// sheet's tested composition and version, the datasheet's thermal, elastic
// and electrical values, the diffusivities and Poisson's ratio and bulk
// modulus as their relations give them, the resistivity stored twice; the
// notes as stored, before the single values' room-temperature remark.
TEST(AlAlloysP38, TheRoomTemperatureValuesOf6082) {
  const Material& m = alloy6082();
  EXPECT_EQ(&m, &p38().record(2));
  EXPECT_EQ("6082", str(m.getFullName()));
  expectDesignations(
      m,
      {{0, "A96082"}, {1, "3.2315"}, {2, "AlMgSi1 / AlSiMgMn / AlSi1MgMn"}, {4, "B221 / B241 / B241M / B429 / B429M"}});
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (0.7-1.3) Si"));
  EXPECT_EQ(848.15, m.getTsol());
  EXPECT_EQ(923.15, m.getTliq());
  // clang-format off
  const PropertySets rows[] = {{RHO, 1}, {UTS, 4}, {YS, 4}, {EL, 4}, {K, 2}, {CP, 1}, {DIF, 2},
                               {E, 1},   {NU, 1},  {G, 1},  {B, 1},  {RES, 2}, {SIG, 2}, {TSS, 10}, {CSS, 12},
                               {FSN, 23}};
  // clang-format on
  EXPECT_EQ(71, expectSetsPerProperty(m, rows));
  EXPECT_EQ(71, DataTest::countDataSets(m));
  DataTest::forEachDataSet(m, [&](int p, int, int o, const BlockOfData& d) {
    EXPECT_EQ(p != TSS && p != CSS && p != FSN, d.isSinglePointData()) << p;
    if (p == TSS || p == CSS || p == FSN) return;
    const bool sheet = (p == UTS || p == YS || p == EL) && o == 0;
    EXPECT_EQ(sheet, !str(d.getComposition()).empty()) << p << "|" << o;
    EXPECT_EQ(p == RHO ? "948" : sheet ? "956" : "958", str(d.getAddEditHistoryVersionStr())) << p << "|" << o;
  });
  for (int o = 0; o < 4; ++o)
    for (int p : {YS, EL}) {
      EXPECT_EQ(str(at(12796, UTS, 0, o).note), str(at(12796, p, 0, o).note)) << o;
      EXPECT_EQ(str(at(12796, UTS, 0, o).getReference()), str(at(12796, p, 0, o).getReference())) << o;
    }
  EXPECT_EQ(str(at(12796, UTS, 0, 1).getReference()), str(at(12796, UTS, 0, 3).getReference()));
  EXPECT_NE(str(at(12796, UTS, 0, 0).getReference()), str(at(12796, UTS, 0, 1).getReference()));
  const auto value = [](int p, int q, int o) { return valueAt(at(12796, p, q, o), p, 293.15); };
  const double rho = value(RHO, 0, -1), cp = value(CP, 0, -1);
  EXPECT_NEAR(0.897 / 4.184, cp, 1e-9);
  for (int o = 0; o < 2; ++o) {
    const double k = value(K, 0, o);
    EXPECT_NEAR(k / (rho * cp * 4.184), value(DIF, 0, o), 1e-6) << o;
    EXPECT_EQ(str(DataTest::orientationLabel(m, K, 0, o)), str(at(12796, K, 0, o).note));
    expectTwin(at(12796, RES, 0, o), at(12796, SIG, 0, o), str(at(12796, K, 0, o).note));
  }
  const double e = value(E, 0, -1), g = value(G, 0, -1), nu = e / (2 * g) - 1;
  EXPECT_NEAR(nu, value(NU, 0, -1), 5e-4);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), value(B, 0, -1), 5e-3);
  EXPECT_EQ("extrusions", str(DataTest::phaseLabel(m, E, 0)));
  for (int p : {RHO, CP, E, G}) EXPECT_EQ("", str(at(12796, p, 0).note)) << p;
  EXPECT_EQ("", str(at(12796, RHO, 0).getReference()));
}

// 6082's stress-strain curves: tension at 20 C from the yield of sheet,
// hollow sections with their pre-strains, a 30 mm extrusion and wire,
// rising and joined; the sheets and all compression sets with their tested
// lots; hot compression at three rates and four temperatures to 0.65
// strain, positive and joined.
TEST(AlAlloysP38, StressStrainOf6082) {
  const Material& m = alloy6082();
  const int counts[] = {2, 5, 1, 2};
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(counts[q], orientations(m, TSS, q)) << q;
    for (int o = 0; o < counts[q]; ++o) {
      const BlockOfData& d = at(12796, TSS, q, o);
      EXPECT_EQ(293.15, d.getRefTemperatureK());
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(q == 0, !str(d.getComposition()).empty()) << q << "|" << o;
      EXPECT_EQ(q == 0 && o == 1 ? 1e10 : 0.001, extraOf(d)) << q << "|" << o;
      EXPECT_TRUE(endsWith(str(d.note), "initial yield calculated as 0.2% offset")) << q << "|" << o;
      expectPiecesJoin(d, TSS, 0.01);
      for (int s = 1; s <= 50; ++s) {
        EXPECT_GE(valueAt(d, TSS, lastBreakpoint(d) * s / 50), valueAt(d, TSS, lastBreakpoint(d) * (s - 1) / 50))
            << q << "|" << o;
      }
    }
  }
  // the yield each note states is where the curve starts
  const double yield[] = {110, 278, 291, 297};
  for (int o = 0; o < 4; ++o) EXPECT_NEAR(yield[o], valueAt(at(12796, TSS, 1, o), TSS, 0), 0.5) << o;
  EXPECT_NEAR(357, valueAt(at(12796, TSS, 2, 0), TSS, 0), 0.5);
  EXPECT_NEAR(182, valueAt(at(12796, TSS, 3, 0), TSS, 0), 0.5);
  EXPECT_NEAR(250, valueAt(at(12796, TSS, 3, 1), TSS, 0), 0.5);
  const std::string lot = str(at(12796, TSS, 0, 1).getComposition());
  EXPECT_NE(std::string::npos, lot.find("0.85 Mg"));
  EXPECT_EQ(std::string::npos, lot.find(" C,"));
  const double rates[] = {0.005, 0.05, 0.5}, celsius[] = {350, 400, 450, 500};
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(4, orientations(m, CSS, q)) << q;
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = at(12796, CSS, q, o);
      EXPECT_EQ(celsius[o] + 273.15, d.getRefTemperatureK());
      EXPECT_EQ(rates[q], extraOf(d));
      EXPECT_EQ(0.65, lastBreakpoint(d));
      EXPECT_EQ(q == 0 && o == 3 ? 1 : 2, d.getNumOfEqu()) << q << "|" << o;
      EXPECT_EQ(str(at(12796, CSS, 0, 0).getComposition()), str(d.getComposition()));
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
      expectPiecesJoin(d, CSS, 0.01);
      for (int s = 0; s <= 65; ++s) EXPECT_GT(valueAt(d, CSS, 0.01 * s), 0.0) << q << "|" << o;
    }
  }
  EXPECT_EQ("tested at $$450C$$", str(DataTest::orientationLabel(m, CSS, 2, 2)));
}

// 6082's S-N curves in five groups at 20 C: per group its sets, R ratios,
// Kt, fit, segments, version, tested lot and fatigue type; the ultrasonic
// lines meeting their constant limits, which run to 1E11 cycles; every
// curve falling with cycles; the sheet lot that of the transverse tensile
// curve; the impurity grades' lines parallel and lower the surer the
// survival; the plain grade's note without grain size or tensile values.
TEST(AlAlloysP38, FatigueOf6082) {
  using CF = ConstantsForCreepFatigueData;
  const Material& m = alloy6082();
  const struct {
    int sets, fit, segments;
    const char* version;
    bool lot;
    CF::Fatigue_SN_Types type;
  } groups[] = {{2, 7, 1, "958", false, CF::SN_STRESS_AMPLITUDE},
                {5, 3, 2, "958", false, CF::SN_MAXIMUM_STRESS},
                {3, 3, 1, "994", true, CF::SN_STRESS_AMPLITUDE},
                {9, 3, 1, "994", true, CF::SN_MAXIMUM_STRESS},
                {4, 3, 1, "994", true, CF::SN_MAXIMUM_STRESS}};
  const double rRatios[5][9] = {{0.5, 0.5},
                                {-1, -1, -1, -1, -1},
                                {-1, 0.1, 0.1},
                                {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1},
                                {0.01, 0.01, 0.01, 0.01}};
  int sets = 0;
  for (int q = 0; q < 5; ++q) {
    const auto& g = groups[q];
    ASSERT_EQ(g.sets, orientations(m, FSN, q)) << q;
    for (int o = 0; o < g.sets; ++o, ++sets) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = at(12796, FSN, q, o);
      const bool punched = q == 2 && o == 2;
      EXPECT_EQ(293.15, d.getRefTemperatureK());
      EXPECT_EQ(rRatios[q][o], extraOf(d));
      EXPECT_EQ(punched ? 2.24 : 1.0, d.getKtForFatigue());
      EXPECT_EQ(punched ? 0.0 : 1e10, d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
      EXPECT_EQ(g.fit, d.getEquationType());
      EXPECT_EQ(g.segments, d.getNumOfEqu());
      EXPECT_EQ(g.version, str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(g.lot, !str(d.getComposition()).empty());
      EXPECT_TRUE(endsWith(str(DataTest::orientationLabel(m, FSN, q, o)), ", " + fatigueType(g.type)));
      EXPECT_TRUE(endsWith(str(d.note), ", " + fatigueType(g.type)));
      EXPECT_EQ(0u, str(DataTest::orientationLabel(m, FSN, q, o)).find("tested at $$20C$$, R = "));
      expectPiecesJoin(d, FSN, 0.01);
      const double lo = std::log(d.getTemperature(0)), hi = std::log(lastBreakpoint(d));
      for (int s = 1; s <= 40; ++s) {
        const double n = std::exp(lo + (hi - lo) * s / 40), before = std::exp(lo + (hi - lo) * (s - 1) / 40);
        EXPECT_GT(valueAt(d, FSN, n), 0.0) << n;
        EXPECT_LE(valueAt(d, FSN, n), valueAt(d, FSN, before) + 1e-9) << n;
      }
      EXPECT_EQ(str(at(12796, FSN, q, 0).getReference()), str(d.getReference()));
      if (q != 3) {
        EXPECT_EQ(str(at(12796, FSN, q, 0).getComposition()), str(d.getComposition()));
      }
    }
  }
  EXPECT_EQ(23, sets);
  EXPECT_EQ(0, orientations(m, FSN, 5));
  // the ultrasonic limits: constant from the inner breakpoint (above 1E10
  // cycles for three sizes) to 1E11
  int above = 0;
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = at(12796, FSN, 1, o);
    EXPECT_EQ(1e11, lastBreakpoint(d));
    EXPECT_NEAR(valueAt(d, FSN, d.getTemperature(1)), valueAt(d, FSN, 1e11), 1e-6) << o;
    above += d.getTemperature(1) > 1e10;
  }
  EXPECT_EQ(3, above);
  EXPECT_EQ(str(at(12796, UTS, 0, 1).getReference()), str(at(12796, FSN, 1, 0).getReference()));
  EXPECT_EQ(str(at(12796, TSS, 0, 1).getComposition()), str(at(12796, FSN, 2, 0).getComposition()));
  EXPECT_NE(std::string::npos, str(at(12796, FSN, 0, 1).note).find("transverse direction"));
  // impurity grades GA1 to GA3 at 10%, 50% and 90% survival
  for (int grade = 0; grade < 3; ++grade) {
    for (int ps = 1; ps < 3; ++ps) {
      const BlockOfData &d = at(12796, FSN, 3, 3 * ps + grade), &before = at(12796, FSN, 3, 3 * (ps - 1) + grade);
      EXPECT_EQ(str(before.getComposition()), str(d.getComposition())) << grade;
      EXPECT_EQ(before.getTemperature(0), d.getTemperature(0)) << grade;
      EXPECT_EQ(2000000.0, lastBreakpoint(d));
      for (double n : {1e5, 1e6}) {
        EXPECT_LT(valueAt(d, FSN, n), valueAt(before, FSN, n)) << grade << " at " << n;
      }
      const double slope = std::log(valueAt(d, FSN, 1e6) / valueAt(d, FSN, 1e5)),
                   slopeBefore = std::log(valueAt(before, FSN, 1e6) / valueAt(before, FSN, 1e5));
      EXPECT_NEAR(slopeBefore, slope, 1e-9) << grade;
    }
  }
  EXPECT_NE(str(at(12796, FSN, 3, 0).getComposition()), str(at(12796, FSN, 3, 1).getComposition()));
  const std::string plain = str(at(12796, FSN, 3, 1).note), grained = str(at(12796, FSN, 3, 0).note);
  EXPECT_TRUE(endsWith(plain, "transverse to extrusion direction, " + fatigueType(CF::SN_MAXIMUM_STRESS)));
  EXPECT_EQ(std::string::npos, plain.find("grain size"));
  EXPECT_NE(std::string::npos, grained.find("grain size"));
  EXPECT_NE(std::string::npos, grained.find(str(UserLabels::UTS_et_al_MPa_at_RT(331, 309, 14))));
  EXPECT_NE(std::string::npos, str(at(12796, FSN, 4, 3).note).find(str(UserLabels::UTS_et_al_MPa_at_RT(343, 304, 11))));
}

// 6086, the class's last record: identity with standards at indices 1 and
// 2 only (its WNr that of 6082), the density without note or reference,
// the tested extrusion's four values, stress-strain curve and S-N and e-N
// curves at three survivals sharing the process text, citation and tested
// lot, every set version 958.
TEST(AlAlloysP38, TheTestedExtrusionOf6086) {
  using CF = ConstantsForCreepFatigueData;
  const Material& m = alloy6086();
  EXPECT_EQ(&m, &p38().record(3));
  EXPECT_EQ("6086", str(m.getFullName()));
  expectDesignations(m, {{1, "3.2315"}, {2, "AlMgSi1 / AlSi1MgMn"}});
  EXPECT_EQ(str(alloy6082().getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(1))),
            str(m.getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(1))));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, 1.58 Si, 1.01 Mg"));
  EXPECT_EQ(0.0, m.getTsol());
  EXPECT_EQ(0.0, m.getTliq());
  // clang-format off
  const PropertySets rows[] = {{RHO, 1}, {UTS, 1}, {YS, 1}, {EL, 1}, {E, 1}, {TSS, 1}, {FSN, 3}, {FEN, 3}};
  // clang-format on
  EXPECT_EQ(12, expectSetsPerProperty(m, rows));
  EXPECT_EQ(12, DataTest::countDataSets(m));
  const BlockOfData& rho = at(15146, RHO, 0);
  EXPECT_EQ(2.71, valueAt(rho, RHO, 293.15));
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
  EXPECT_EQ("solid", str(DataTest::phaseLabel(m, RHO, 0)));
  const BlockOfData& uts = at(15146, UTS, 0);
  const std::string proc = str(uts.note), cite = str(uts.getReference());
  EXPECT_NE(std::string::npos, cite.find("(2023)"));
  const double values[] = {485, 456, 12, 74.4};
  const int singles[] = {UTS, YS, EL, E};
  for (int i = 0; i < 4; ++i) {
    const BlockOfData& d = at(15146, singles[i], 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ("T6 temper", str(DataTest::phaseLabel(m, singles[i], 0)));
    EXPECT_NEAR(values[i], valueAt(d, singles[i], 293.15), 1e-9);
    EXPECT_EQ(proc, str(d.note));
    EXPECT_EQ(cite, str(d.getReference()));
  }
  const std::string tensile = str(UserLabels::UTS_et_al_MPa_at_RT(485, 456, 12, 7.5));
  const BlockOfData& tss = at(15146, TSS, 0, 0);
  EXPECT_EQ(3.3e-4, extraOf(tss));
  EXPECT_EQ(proc + ", " + tensile + ", E = SS(74.4 GPa)SS, " +
                str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN),
            str(tss.note));
  EXPECT_EQ("tested at $$20C$$, EE(3.3^-4)EE/s", str(DataTest::orientationLabel(m, TSS, 0, 0)));
  EXPECT_EQ(0.074, lastBreakpoint(tss));
  EXPECT_NEAR(456, valueAt(tss, TSS, 0.002), 5);
  const std::string lot = str(tss.getComposition());
  EXPECT_NE(std::string::npos, lot.find("0.55 Cu"));
  EXPECT_NE(std::string::npos, str(m.getComposition()).find("0.19 Cu"));
  const double firstCycles[2][3] = {{1500, 2500, 3400}, {10, 20, 35}};
  for (int f = 0; f < 2; ++f) {
    const int p = f == 0 ? FSN : FEN;
    const std::string type =
        str(f == 0 ? CF::getFatigueType(CF::SN_MAXIMUM_STRESS) : CF::getFatigueType(CF::EN_TOTAL_STRAIN_AMPLITUDE));
    EXPECT_EQ(3, orientations(m, p, 0));
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = at(15146, p, 0, o);
      const std::string label = str(DataTest::orientationLabel(m, p, 0, o));
      EXPECT_TRUE(endsWith(label, " survival, " + type)) << p << "|" << o;
      EXPECT_EQ(0u, str(d.note).find(proc + ", axial fatigue")) << p << "|" << o;
      EXPECT_TRUE(endsWith(str(d.note), tensile + ", E = SS(74.4 GPa)SS, " + type)) << p << "|" << o;
      if (f == 1) {
        const std::string sn = str(DataTest::orientationLabel(m, FSN, 0, o));
        EXPECT_EQ(sn.substr(0, sn.size() - str(CF::getFatigueType(CF::SN_MAXIMUM_STRESS)).size()),
                  label.substr(0, label.size() - type.size()));
      }
      EXPECT_EQ(f == 0 ? 7 : 3, d.getEquationType());
      EXPECT_EQ(firstCycles[f][o], d.getTemperature(0));
      EXPECT_EQ(-1.0, extraOf(d));
      EXPECT_EQ(1e10, d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
      EXPECT_EQ(1.0, d.getKtForFatigue());
      EXPECT_EQ(lot, str(d.getComposition()));
      EXPECT_EQ(cite, str(d.getReference()));
      EXPECT_EQ(293.15, d.getRefTemperatureK());
      const double lo = std::log(d.getTemperature(0)), hi = std::log(lastBreakpoint(d));
      for (int s = 1; s <= 40; ++s) {
        const double n = std::exp(lo + (hi - lo) * s / 40), before = std::exp(lo + (hi - lo) * (s - 1) / 40);
        EXPECT_GT(valueAt(d, p, n), 0.0) << p << "|" << o << " at " << n;
        EXPECT_LT(valueAt(d, p, n), valueAt(d, p, before)) << p << "|" << o << " at " << n;
      }
    }
    // the surer the survival the lower the curve
    for (double n : {1e4, 1e5, 1e6}) {
      EXPECT_LT(valueAt(at(15146, p, 0, 0), p, n), valueAt(at(15146, p, 0, 1), p, n)) << p << " at " << n;
      EXPECT_LT(valueAt(at(15146, p, 0, 1), p, n), valueAt(at(15146, p, 0, 2), p, n)) << p << " at " << n;
    }
  }
  DataTest::forEachDataSet(
      m, [&](int p, int, int, const BlockOfData& d) { EXPECT_EQ("958", str(d.getAddEditHistoryVersionStr())) << p; });
}
