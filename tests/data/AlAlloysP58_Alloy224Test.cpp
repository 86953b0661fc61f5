// The casting alloy 224.0, one record: identity and data-set counts, the
// expansion of T6 castings and the elastic constants, tensile strength and
// the other tensile properties of T6 castings and the T7 temper's after
// five holds, the S-N curves of T6 castings, and the T7 temper's stress
// rupture on its master curve, creep strength at four levels and
// isochronous curves at eight test temperatures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              CYS = DefinePropNames::COMP_YIELD_STRENGTH, EL = DefinePropNames::PERCENT_ELONGATION,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The class's record, loaded on its own at index 1170.
const SingleAlloy& p58() {
  static const SingleAlloy a(58, 1170, 96);
  return a;
}

/// The test temperatures of the T7 temper's creep data, 300 F to 700 F.
const std::vector<double>& creepKelvin() {
  static const std::vector<double> k = {F(300), F(400), F(450), F(500), F(550), F(600), F(650), F(700)};
  return k;
}

}  // namespace

// 224.0 with its UNS number, composition, solidus and liquidus: 99 curves
// in the default version history, the four elastic constants at phase
// level, everything else at orientation level.
TEST(AlAlloysP58, TheRecord) {
  const Grades& g = p58().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = p58().record();
  expectRecord(m, {96,
                   "224.0",
                   {{0, "A02240"}},
                   "",
                   "bal. Al, (4.5-5.5) Cu, (0.2-0.5) Mn, 0.06 Si max, 0.1 Fe max, 0.35 Ti max (wt %)",
                   823.15,
                   918.15,
                   99});
  EXPECT_EQ(4, expectDefaultCurvesOnly(m));
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {MTE, 1}, {RHO, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                               {UTS, 6}, {YS, 6}, {CYS, 1}, {EL, 1}, {FSN, 2}, {SR, 9}, {CS, 32}, {IC, 34}};
  // clang-format on
  EXPECT_EQ(99, expectSetsPerProperty(m, rows));
  EXPECT_EQ("96|39|1|4", str(p58().set(IC, 1, 4).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("96|22|0|8", str(p58().set(SR, 0, 8).getDatasetUniqueIdentifierStr()));
}

// The report's expansion of T6 castings to 100 C at orientation level of
// the solid, its coefficient the slope and the density 2.81 g/cm3 over
// (1 + dL/L)^3; the elastic constants of 2124 keeping their relations
// within 0.3%.
TEST(AlAlloysP58, ExpansionAndElasticConstants) {
  const Material& m = p58().record();
  expectCastExpansion(m, 373.16, 2.81, 1e-5, 0);
  const std::string castings = "T6 temper, castings";
  for (int p : {DLL, CTE, MTE, RHO}) {
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), p58().phaseName(p, 0)) << p;
    EXPECT_EQ(castings, p58().orientationName(p, 0, 0)) << p;
    EXPECT_EQ(str(p58().set(DLL, 0, 0).getReference()), str(p58().set(p, 0, 0).getReference())) << p;
  }
  EXPECT_EQ(castings + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()),
            str(p58().set(DLL, 0, 0).getNote()));
  EXPECT_EQ(str(p58().set(DLL, 0, 0).getNote()), str(p58().set(CTE, 0, 0).getNote()));
  EXPECT_EQ(str(FunctionsForDataInput::getLimitedDataForMTE("373.2")) + ", " + castings,
            str(p58().set(MTE, 0, 0).getNote()));
  EXPECT_EQ(castings + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
            str(p58().set(RHO, 0, 0).getNote()));
  expectModuliRelated(m, 0.003);
  EXPECT_NEAR(72.14, valueAt(p58().set(E, 0), E, 293.15), 0.01);
}

// T6 castings after 0.5 h (phase 0) at the report's strain rates, yield
// below tensile and the compressive yield above the yield, the elongation
// rising; the T7 temper (phase 1) after 0.1 h to 10,000 h, set out of
// index order, each falling with temperature, the yield below the tensile
// strength of its hold and longer holds weaker above room temperature.
TEST(AlAlloysP58, TensileProperties) {
  const Material& m = p58().record();
  for (int p : {UTS, YS, CYS, EL}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = p58().set(p, 0, 0);
    EXPECT_EQ("T6 temper, castings", p58().phaseName(p, 0));
    EXPECT_EQ("0.5 h hold", p58().orientationName(p, 0, 0));
    EXPECT_EQ("T6 temper, castings", str(d.getNote()));
    EXPECT_EQ(p == YS || p == CYS ? 4.17e-5 : 0.000833, extraOf(d));
    EXPECT_EQ(293, d.getTemperature(0));
    EXPECT_EQ(450, lastBreakpoint(d));
    expectPiecesJoin(d, p, 1e-4);
  }
  EXPECT_EQ(394, p58().set(YS, 0, 0).getTemperature(1));
  for (double t = 293; t <= 450; t += 5) {
    EXPECT_LT(valueAt(p58().set(YS, 0, 0), YS, t), valueAt(p58().set(UTS, 0, 0), UTS, t)) << t;
    EXPECT_GT(valueAt(p58().set(CYS, 0, 0), CYS, t), valueAt(p58().set(YS, 0, 0), YS, t)) << t;
    EXPECT_GE(valueAt(p58().set(EL, 0, 0), EL, t + 5), valueAt(p58().set(EL, 0, 0), EL, t)) << t;
  }
  const char* holds[] = {"0.1 h hold", "0.5 h hold", "100 h hold", "1000 h hold", "10,000 h hold"};
  const char* held[] = {"0.1 h", "0.5 h", "100 h", "1,000 h", "10,000 h"};
  for (int p : {UTS, YS}) {
    EXPECT_EQ("T7 temper", p58().phaseName(p, 1));
    EXPECT_EQ(5, orientations(m, p, 1));
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(o));
      const BlockOfData& d = p58().set(p, 1, o);
      EXPECT_EQ(holds[o], p58().orientationName(p, 1, o));
      EXPECT_EQ(std::string("T7 temper, value after hold of ") + held[o] + (p == YS ? ", 0.2% offset" : ""),
                str(d.getNote()));
      EXPECT_EQ(1e10, extraOf(d));
      EXPECT_EQ(293, d.getTemperature(0));
      expectPiecesJoin(d, p, 1e-3);
      for (double t = 293; t + 5 <= lastBreakpoint(d); t += 5) {
        EXPECT_LT(valueAt(d, p, t + 5), valueAt(d, p, t)) << t;
        if (p == YS) {
          EXPECT_LT(valueAt(d, YS, t), valueAt(p58().set(UTS, 1, o), UTS, t)) << t;
        }
      }
      for (double t : {373.0, 423.0, 477.0, 533.0}) {
        if (o < 4) {
          EXPECT_GT(valueAt(d, p, t), valueAt(p58().set(p, 1, o + 1), p, t)) << t;
        }
      }
    }
  }
  EXPECT_EQ(533.16, lastBreakpoint(p58().set(UTS, 1, 4)));
  EXPECT_EQ(643.16, lastBreakpoint(p58().set(UTS, 1, 3)));
  EXPECT_EQ(422.5, p58().set(UTS, 1, 3).getTemperature(1));
}

// The report's smooth and notched (Kt 3) axial S-N curves of T6 castings at
// 20 C, converted at load, R = 0.1, in two pieces from 1000 to 1E7 cycles,
// the maximum-stress kind ending label and note, the notched below the
// smooth.
TEST(AlAlloysP58, FatigueOfT6Castings) {
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  for (int q = 0; q < 2; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = p58().set(FSN, q, 0);
    EXPECT_EQ(q ? "T6 temper, castings, notched" : "T6 temper, castings, smooth", p58().phaseName(FSN, q));
    EXPECT_EQ(std::string("tested at $$20C$$, R = 0.1, axial, ") + (q ? "Kt = 3.0, " : "") + kind,
              p58().orientationName(FSN, q, 0));
    EXPECT_EQ("T6 temper, castings, axial fatigue at 30 Hz, " + kind, str(d.getNote()));
    EXPECT_EQ(C(20), d.getRefTemperatureK());
    EXPECT_EQ(0.1, extraOf(d));
    EXPECT_EQ(q ? 3.0 : 1.0, d.KtForFatigue);
    EXPECT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(q ? 26400 : 181000, d.getTemperature(1));
    EXPECT_EQ(1e7, lastBreakpoint(d));
  }
  for (double n = 1000; n <= 1e7; n *= 2) {
    EXPECT_LT(valueAt(p58().set(FSN, 1, 0), FSN, n), valueAt(p58().set(FSN, 0, 0), FSN, n)) << n;
  }
}

// Stress rupture of the T7 temper at 300 F to 700 F, converted at load,
// the curves above 300 F on the source's master curve (C 17, 422 K to
// 645 K, 15%); creep strength at four levels at all eight temperatures,
// each level above the one below and below the rupture strength; the
// isochronous curves after 0.1 h to 1,000 h through the creep strengths
// at their strains, the source's two within 0.4%.
TEST(AlAlloysP58, CreepDataOfT7) {
  const Material& m = p58().record();
  EXPECT_EQ("T7 temper", p58().phaseName(SR, 0));
  expectRuptureCurvesOnMaster(m, 0, creepKelvin(), "T7 temper", {0});
  expectMasterCurve(p58().set(SR, 0, 8), {17, 422, 645, 15, 6.75, 12.33});
  for (int o = 0; o < 8; ++o) {
    EXPECT_EQ(0.1, p58().set(SR, 0, o).getTemperature(0)) << o;
    EXPECT_EQ(o == 7 ? 100 : 1000, lastBreakpoint(p58().set(SR, 0, o))) << o;
  }
  EXPECT_EQ(32, expectCreepLevelsAt(m, creepKelvin(), ", T7 temper"));
  const CreepAndRupture temper[] = {{0, 3, 0}};
  EXPECT_EQ(32, expectRuptureAboveCreep(m, temper));
  const IsochronousPlan plan{creepKelvin(), {0, 1, 2, 3, 4, 5, 6, 7}, {0.1, 1, 10, 100, 1000}, "T7 temper, "};
  int compared = 0;
  EXPECT_EQ(34, expectIsochronousCurves(m, plan, 1e-4, {{0, 0}, {1, 4}}, 0.004, 1e-6, &compared));
  EXPECT_EQ(123, compared);
  const int last[] = {3, 4, 4, 4, 3, 3, 3, 2};
  for (int q = 0; q < 8; ++q) {
    EXPECT_EQ(last[q] + 1, orientations(m, IC, q)) << q;
  }
  const BlockOfData& ic = p58().set(IC, 1, 4);
  EXPECT_EQ(2, ic.getNumOfEqu());
  EXPECT_EQ(0.005, ic.getTemperature(1));
  EXPECT_EQ(F(400), ic.getRefTemperatureK());
}
