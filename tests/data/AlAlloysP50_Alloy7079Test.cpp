// Alloy 7079 of one class: identity and data-set counts, the expansion of
// 7075 with its own density, elastic constants, strengths after five
// holds, the stress-strain curve, rupture and its master curve, the S-N
// curves of two tempers, creep strength at four levels and isochronous
// curves at six test temperatures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/ReferencesAlAlloys.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The class's record, loaded on its own at index 1100.
const Grades& p50() {
  static const Grades g(50, 50, 1100, 1);
  return g;
}
const Material& alloy7079() { return p50().byId(87); }
const BlockOfData& at(int property, int phase, int orientation = -1) {
  return p50().at(87, property, phase, orientation);
}

/// The six test temperatures of the rupture, creep and isochronous data.
const std::vector<double>& testTemperatures() {
  static const std::vector<double> kelvin = {F(75), C(100), F(300), F(400), F(500), F(600)};
  return kelvin;
}

}  // namespace

// One record with its designation and composition, 86 curves of the
// default version history and no single value, as many of each property
// as the class writes; the identifiers follow the places.
TEST(AlAlloysP50, TheRecord) {
  const Grades& g = p50();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = alloy7079();
  EXPECT_EQ(&m, &g.record(0));
  EXPECT_EQ("7079", str(m.getFullName()));
  EXPECT_EQ("A97079", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)0)));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (3.8-4.8) Zn, "));
  EXPECT_TRUE(endsWith(str(m.getComposition()), " (wt %)"));
  EXPECT_EQ(0.0, m.getTsol());
  const PropertySets rows[] = {{DLL, 1}, {E, 1},  {TSS, 1}, {UTS, 5}, {FSN, 6}, {MTE, 1}, {G, 1},  {YS, 5},
                               {CTE, 1}, {NU, 1}, {SR, 7},  {RHO, 1}, {B, 1},   {CS, 24}, {IC, 30}};
  EXPECT_EQ(86, expectSetsPerProperty(m, rows));
  expectCurvesOf(m, 86, {DLL, E, TSS, UTS, FSN, MTE, G, YS, CTE, NU, SR, RHO, B, CS, IC});
  for (int p : {DLL, E, MTE, G, CTE, NU, RHO, B}) {
    EXPECT_EQ(0, orientations(m, p, 0)) << p;
    EXPECT_TRUE(DataTest::dataSet(m, p, 0, -1)) << p;
  }
  EXPECT_EQ("87|0|0|-1", str(at(DLL, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("87|22|0|6", str(at(SR, 0, 6).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("87|39|5|4", str(at(IC, 5, 4).getDatasetUniqueIdentifierStr()));
}

// The expansion of 7075 from 0 K to 700 K (the coefficient from 20 K),
// one source for all four: dL/L zero at its reference temperature 293 K,
// the pieces meeting at 20 K, the coefficient its slope, the mean
// coefficient dL/L over (T - 293 K) and the density 2.72 g/cm3 over
// (1 + dL/L)^3.
TEST(AlAlloysP50, ExpansionOf7075WithItsOwnDensity) {
  const BlockOfData &dll = at(DLL, 0), &cte = at(CTE, 0), &mte = at(MTE, 0), &rho = at(RHO, 0);
  EXPECT_EQ("same data as 7075, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll.getNote()));
  EXPECT_EQ(str(dll.getNote()), str(cte.getNote()));
  EXPECT_EQ("same data as 7075", str(mte.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(rho.getNote()));
  for (const BlockOfData* d : {&cte, &mte, &rho}) {
    EXPECT_EQ(str(dll.getReference()), str(d->getReference()));
    EXPECT_EQ(700.0, lastBreakpoint(*d));
  }
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_EQ(0.0, rho.getRefTemperatureK());
  EXPECT_EQ(20.0, cte.getTemperature(0));
  EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-12);
  EXPECT_NEAR(0.010688, valueAt(dll, DLL, 700), 1e-6);
  EXPECT_NEAR(-0.0041589, valueAt(dll, DLL, 20 * (1 - 1e-12)), 1e-7);
  EXPECT_NEAR(-0.0041589, valueAt(dll, DLL, 20 * (1 + 1e-12)), 1e-7);
  EXPECT_NEAR(2.7200, valueAt(rho, RHO, 293.15), 5e-5);
  for (double t = 0; t <= 700; t += 10) {
    const double e = valueAt(dll, DLL, t);
    EXPECT_NEAR(2.72 / std::pow(1 + e, 3), valueAt(rho, RHO, t), 1e-5) << t;
    if (t >= 20.5) {
      EXPECT_NEAR(valueAt(dll, DLL, t + 0.5) - valueAt(dll, DLL, t - 0.5), valueAt(cte, CTE, t), 1e-9) << t;
    }
    if (std::fabs(t - 293) > 5) {
      EXPECT_NEAR(e / (t - 293), valueAt(mte, MTE, t), 1e-9) << t;
    }
  }
}

// The modulus cites its room-temperature value and the six articles of the
// temperature dependence, the other three constants those articles only;
// their values at 293.15 K and 0 K, and the shear modulus E / (2 (1 + v)).
TEST(AlAlloysP50, ElasticConstants) {
  const std::string six = str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_ASM_V2_MULTI_REFS);
  EXPECT_EQ(str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_MULTI_REFS), str(at(E, 0).getReference()));
  const struct {
    int property;
    double at293, tolerance;
  } rows[] = {{E, 72.14, 0.005}, {G, 27.11, 0.005}, {NU, 0.3312, 5e-5}, {B, 71.26, 0.005}};
  for (const auto& r : rows) {
    const BlockOfData& d = at(r.property, 0);
    SCOPED_TRACE(r.property);
    if (r.property != E) {
      EXPECT_EQ(six, str(d.getReference()));
    }
    EXPECT_EQ(r.property == B ? "errors may be large" : "uncertainty at $$0K$$ is 5%, at $$500C$$ it is 10%",
              str(d.getNote()));
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(773.16, lastBreakpoint(d));
    EXPECT_NEAR(r.at293, valueAt(d, r.property, 293.15), r.tolerance);
  }
  EXPECT_NEAR(79.92, valueAt(at(E, 0), E, 0), 0.005);
  for (double t = 0; t <= 773.16; t += 38.658) {
    const double e = valueAt(at(E, 0), E, t), v = valueAt(at(NU, 0), NU, t);
    EXPECT_NEAR(e / (2 * (1 + v)), valueAt(at(G, 0), G, t), 0.003 * e / 2.6) << t;
  }
}

// Strength after holds of 0.5 h to 10,000 h (orientations by hold, set in
// the order 10 h, 10,000 h, 1000 h, 0.5 h, 100 h): labels, notes, ranges
// and joins; the yield below the tensile strength, both alike after every
// hold at room temperature and weaker after the longer hold at 150 C and
// 205 C; the 10,000 h yield is constant from 245 K to 330 K.
TEST(AlAlloysP50, StrengthsAfterHolds) {
  const Material& m = alloy7079();
  const char* holds[] = {"0.5 h hold", "10 h hold", "100 h hold", "1000 h hold", "10,000 h hold"};
  const char* noted[] = {"0.5 h", "10 h", "100 h", "1,000 h", "10,000 h"};
  for (int p : {UTS, YS}) {
    EXPECT_EQ("T6 & T651 tempers", str(DataTest::phaseLabel(m, p, 0)));
    EXPECT_EQ(5, orientations(m, p, 0));
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(o));
      const BlockOfData& d = at(p, 0, o);
      EXPECT_EQ(holds[o], str(DataTest::orientationLabel(m, p, 0, o)));
      EXPECT_EQ(std::string("T6 and T651 tempers, except extrusions, value after hold of ") + noted[o] +
                    (p == YS ? ", 0.2% offset" : ""),
                str(d.getNote()));
      EXPECT_EQ(str(at(UTS, 0, 1).getReference()), str(d.getReference()));
      EXPECT_EQ(20.0, d.getTemperature(0));
      EXPECT_EQ(643.16, lastBreakpoint(d));
      expectPiecesJoin(d, p, 0.01);
      EXPECT_NEAR(p == UTS ? 538 : 470, valueAt(d, p, 297), 0.01 * 538);
      if (p == YS) {
        for (int k = 0; k <= 40; ++k) {
          const double t = 20 + (643.16 - 20) * k / 40;
          EXPECT_LT(valueAt(d, YS, t), valueAt(at(UTS, 0, o), UTS, t)) << t;
        }
      }
      if (o == 0) continue;
      for (double t : {423.0, 478.0}) {
        EXPECT_GT(valueAt(at(p, 0, o - 1), p, t), valueAt(d, p, t)) << t;
      }
    }
  }
  const BlockOfData& longest = at(YS, 0, 4);
  for (double t = 245; t <= 330; t += 5) {
    EXPECT_NEAR(469.9250115, valueAt(longest, YS, t), 1e-6) << t;
  }
}

// The true stress-strain curve of T6 extrusions at 20 C of unknown strain
// rate, its note ending with the tensile values of the lot.
TEST(AlAlloysP50, StressStrainCurve) {
  const Material& m = alloy7079();
  const BlockOfData& d = at(TSS, 0, 0);
  EXPECT_EQ("T6 temper", str(DataTest::phaseLabel(m, TSS, 0)));
  EXPECT_EQ("tested at $$20C$$, " + str(ConstantsForStressStrainData::UNKNOWN_STRAIN_RATE_STR) + ", extrusion",
            str(DataTest::orientationLabel(m, TSS, 0, 0)));
  EXPECT_TRUE(endsWith(str(d.getNote()), str(UserLabels::UTS_et_al_MPa_at_RT(594.0, 545.0, 9.5))));
  EXPECT_EQ(C(20), d.getRefTemperatureK());
  EXPECT_EQ(ConstantsForStressStrainData::UNKNOWN_VALUE, extraOf(d));
  EXPECT_EQ(0.06, lastBreakpoint(d));
}

// Stress rupture at six temperatures, those from 100 C on lying on the
// master curve (C 21, 373 K to 589 K, 10%, 7.45 to 14.14), which the
// curve at 75 F lies below the range of.
TEST(AlAlloysP50, RuptureAndItsMasterCurve) {
  const Material& m = alloy7079();
  expectRuptureOnMaster(m, testTemperatures(), "T6 & T651 tempers except extrusions", 1);
  const BlockOfData& master = at(SR, 0, 6);
  expectMasterCurve(master, {21.0, 373, 589, 10, 7.45, 14.14});
  EXPECT_EQ("T6 & T651 tempers, except extrusions", str(DataTest::phaseLabel(m, SR, 0)));
  EXPECT_LT(LarsonMillerCheck::parameter(F(75), 21.0, 1000), master.getTemperature(0));
}

// Rotating-beam S-N curves of the two tempers at 20 C, 300 F and 400 F:
// R = -1, the maximum-stress kind in label and note, the endurance limits
// falling with temperature; the tempers share the curves at 20 C and 300 F
// and not at 400 F, where both lie within 2%.
TEST(AlAlloysP50, FatigueOfBothTempers) {
  const Material& m = alloy7079();
  const double kelvin[] = {C(20), F(300), F(400)}, first[] = {1e4, 1e5, 1e4}, limit[] = {150, 125, 85};
  EXPECT_EQ("T6 temper", str(DataTest::phaseLabel(m, FSN, 0)));
  EXPECT_EQ("T651 temper", str(DataTest::phaseLabel(m, FSN, 1)));
  for (int o = 0; o < 3; ++o) {
    for (int q = 0; q < 2; ++q) {
      expectRotatingBeamCurve(m, q, o, kelvin[o], limit[o], first[o], 0.02);
    }
    EXPECT_EQ(str(DataTest::orientationLabel(m, FSN, 0, o)), str(DataTest::orientationLabel(m, FSN, 1, o)));
    EXPECT_EQ(o < 2, str(at(FSN, 0, o).getEquation(0)) == str(at(FSN, 1, o).getEquation(0))) << o;
    for (double n = 1e4; n <= 1e8; n *= 10) {
      EXPECT_NEAR(valueAt(at(FSN, 0, 2), FSN, n), valueAt(at(FSN, 1, 2), FSN, n),
                  0.02 * valueAt(at(FSN, 0, 2), FSN, n));
    }
  }
}

// Creep strength at four levels and six temperatures without master
// curves, each level above the one below; the two-piece curves are the
// 0.1% and 0.2% ones at 300 F and the 0.5% ones at 500 F and 600 F.  The
// isochronous curves after 0.1 h to 1000 h pass through those levels at
// every temperature (the 75 F ones after 0.1 h and 1000 h are the
// source's, which the 75 F levels run between).
TEST(AlAlloysP50, CreepStrengthAndIsochronousCurves) {
  const Material& m = alloy7079();
  const CreepMaster none[4] = {};
  expectCreepLevels(m, testTemperatures(), none);
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(6, orientations(m, CS, q)) << q;
    for (int o = 0; o < 6; ++o) {
      const bool two = (o == 2 && q < 2) || (q == 2 && o >= 4);
      EXPECT_EQ(two ? 2 : 1, at(CS, q, o).getNumOfEqu()) << q << "|" << o;
      EXPECT_EQ(1000.0, lastBreakpoint(at(CS, q, o)));
    }
  }
  EXPECT_EQ(30, expectIsochronousOnCreepLevels(m, testTemperatures(), "T6 and T651 tempers, ", 1e-4, 1e-4));
  EXPECT_EQ(
      "tested at $$600F$$, " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) + ", T6 & T651 tempers",
      str(DataTest::phaseLabel(m, IC, 5)));
  EXPECT_EQ(F(600), at(IC, 5, 4).getRefTemperatureK());
  EXPECT_EQ(1000.0, extraOf(at(IC, 5, 4)));
  EXPECT_EQ(0.1, extraOf(at(IC, 0, 0)));
}
