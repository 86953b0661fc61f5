// HM31 to NZ31 (zDefineMgAlloysP17): the twelve records and their sets, the
// resistivity twins, HZ32's expansion shared with HK31 and its mended tensile
// lines, HZ32's creep strengths on their master curves and its isochronous
// curves through them, the flow curves of LZ91, NZ30K and NZ31, and NZ30K's
// strain-rate and fatigue sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long HM31 = 1694, HZ32 = 1696, K1 = 1709, LZ91 = 18906, M1A = 1691, NZ30K = 10227, NZ31 = 18916;
const WeightedClassRun& run() { return classRun(17, 70, 12); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }

TEST(MgAlloysP17, AppendsSevenAlloysAndFiveSeparators) {
  expectOnlyItsRecords(run());
  const struct {
    int slot;
    long uid;
    const char* name;
    const char* composition;
    double tsol, tliq;
    int curves, singles;
  } alloys[] = {
      {0, HM31, "HM31", "bal. Mg, (2.5-3.5) Th, 1.2 Mn (wt %)", 878.15, 923.15, 12, 1},
      {2, HZ32, "HZ32",
       "bal. Mg, (2.5-4) Th, (1.7-2.5) Zn, (0.5-1) Zr, 0.1 Cu max, 0.01 Ni max, 0.1 rare earths max (wt %)", 823.15,
       918.15, 52, 0},
      {4, K1, "K1", "bal. Mg, (0.4-1) Zr (wt %)", 0, 0, 5, 1},
      {6, LZ91, "LZ91", "bal. Mg, 9 Li, 1 Zn, 0.005 Fe max (wt %)", 0, 0, 6, 1},
      {8, M1A, "M1A", "bal. Mg, 0.3 Ca max, 0.05 Cu max, 1.2 Mn min, 0.01 Ni max, 0.1 Si max (wt %)", 921.15, 922.15, 3,
       1},
      {10, NZ30K, "NZ30K", "bal. Mg, 3 Nd, 0.2 Zn, 0.4 Zr (wt %)", 0, 0, 11, 1},
      {11, NZ31, "NZ31", "bal. Mg, 3 Nd, 1 Zn (wt %)", 0, 0, 7, 21},
  };
  for (const auto& a : alloys) {
    const Material& m = run().record(a.slot);
    EXPECT_EQ(a.uid, m.getUniqueID()) << a.name;
    EXPECT_EQ(a.name, str(m.getFullName()));
    EXPECT_EQ("Mg", str(m.getElementFamily()));
    EXPECT_EQ(a.composition, str(m.getComposition())) << a.name;
    EXPECT_EQ(a.tsol, m.getTsol()) << a.name;
    EXPECT_EQ(a.tliq, m.getTliq()) << a.name;
    EXPECT_EQ(a.curves, countSets(m).curves) << a.name;
    EXPECT_EQ(a.singles, countSets(m).singles) << a.name;
  }
  for (int slot : {1, 3, 5, 7, 9}) expectSeparator(run().record(slot));
  EXPECT_EQ("ML10", str(run().record(10).getOtherNames()));
  expectDesignations(run().record(2), {{0, "M13320"}, {1, "3.5105"}});
  expectDesignations(run().record(8), {{0, "M15100"}, {1, "3.5200"}, {2, "MgMn2"}});
  EXPECT_EQ(16, countSets(run().record(2), P::CREEP_STRENGTH).curves);
  EXPECT_EQ(21, countSets(run().record(2), P::ISOCHRONOUS_CREEP).curves);
}

// One equation serves resistivity and conductivity; HM31 lists its T5 temper
// (orientation 1) first, and HZ32's "cast & aged" keeps "cast and aged" in its
// note.  K1's resistivity at 293 K is 5.4415e-8 ohm-m.
TEST(MgAlloysP17, ResistivityTwins) {
  const struct {
    long uid;
    int orientation;
    const char* label;
    const char* note;
  } twins[] = {{HM31, 1, "T5 temper", "T5 temper"},
               {HM31, 0, "F temper", "F temper"},
               {HZ32, 0, "T5 temper, sand cast", "T5 temper, sand cast"},
               {HZ32, 1, "cast & aged", "cast and aged"},
               {HZ32, 2, "T5 temper, cast", "T5 temper, cast"},
               {K1, 0, "F temper, sand cast or pressure cast", "F temper, sand cast or pressure cast"},
               {M1A, 0, "F temper, extruded", "F temper, extruded"}};
  for (const auto& t : twins) {
    FeAlloysTest::expectTwin(set(t.uid, P::ELECTRICAL_RESISTIVITY, 0, t.orientation),
                             set(t.uid, P::ELECTRICAL_CONDUCTIVITY, 0, t.orientation), t.note);
    EXPECT_EQ(t.label, run().orientationLabel(t.uid, P::ELECTRICAL_RESISTIVITY, 0, t.orientation));
  }
  EXPECT_NEAR(5.4415e-8, at(set(K1, P::ELECTRICAL_RESISTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, 293), 1e-12);
  EXPECT_EQ(523.16, set(K1, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getTemperature(1));
}

// HZ32's cast and aged expansion is HK31's, set for set; its density is its
// own.
TEST(MgAlloysP17, HZ32SharesTheExpansionOfHK31) {
  const WeightedClassRun& hk31 = classRun(14, 40, 2);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    const BlockOfData &a = set(HZ32, p, 0), &b = hk31.at(1695, p, 0);
    FeAlloysTest::expectSameCurve(a, b);
    EXPECT_EQ(str(b.note), str(a.note)) << p;
    EXPECT_EQ(str(b.reference), str(a.reference)) << p;
  }
  EXPECT_FALSE(FeAlloysTest::sameCurve(set(HZ32, P::DENSITY, 0), hk31.at(1695, P::DENSITY, 0)));
}

// The mended tensile lines: the tensile strength stays above the yield over
// the whole range, with the notes where the source has them.
TEST(MgAlloysP17, HZ32TensileStrengthAboveItsYield) {
  const BlockOfData &uts = set(HZ32, P::ULTIMATE_TENSILE_STRENGTH, 0, 0), &ys = set(HZ32, P::YIELD_STRENGTH, 0, 0);
  for (double T = 293; T <= 616.5; T += 32.35)
    EXPECT_GT(at(uts, P::ULTIMATE_TENSILE_STRENGTH, T), at(ys, P::YIELD_STRENGTH, T)) << T;
  EXPECT_NE(std::string::npos, str(uts.note).find("+/- 15% spread"));
  EXPECT_NE(std::string::npos, str(ys.note).find("+/- 10% spread"));
}

// Creep strength: each test curve on its master curve (the quoted 0.1 % ones
// about within their spread of 5 %: at 600 F, 1 h the quoted curve lies 5.3 %
// over it; the supplied ones within 10 %), the levels rising with the strain
// at every temperature and time.
TEST(MgAlloysP17, HZ32CreepStrengthsOnTheirMasterCurves) {
  const int CS = P::CREEP_STRENGTH;
  const double strains[] = {0.1, 0.2, 0.5, 1}, constants[] = {16.6, 18.4, 21.2, 18.7};
  for (int ph = 0; ph < 4; ++ph) {
    const BlockOfData& master = set(HZ32, CS, ph, 3);
    EXPECT_EQ(constants[ph], master.getLMP_Constant());
    EXPECT_EQ(477, master.getLMP_MinT());
    EXPECT_EQ(589, master.getLMP_MaxT());
    EXPECT_EQ(strains[ph], extraValue(master));
    EXPECT_EQ(0, master.getRefTemperatureK());
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = set(HZ32, CS, ph, o);
      EXPECT_DOUBLE_EQ(fahrenheit(400 + 100 * o), d.getRefTemperatureK());
      EXPECT_EQ("960", str(d.getAddEditHistoryVersionStr()));
      expectOnMasterCurve(d, master, CS, ph == 0 ? 0.055 : 0.1);
      if (ph > 0) {
        for (double t : {1.0, 30.0, 1000.0}) EXPECT_LT(at(set(HZ32, CS, ph - 1, o), CS, t), at(d, CS, t)) << ph << o;
      }
    }
  }
}

// Isochronous curves: from 0 through the four creep strengths at their time
// and temperature, the 1000-hour ones labelled and noted with the thousands
// separator.
TEST(MgAlloysP17, HZ32IsochronousCurvesThroughTheCreepStrengths) {
  const int ISO = P::ISOCHRONOUS_CREEP;
  for (int ph = 0; ph < 3; ++ph) {
    expectIsochronousThroughCreepStrengths(run(), HZ32, ph, 0, 6, 0, ph, 0.005);
    EXPECT_EQ("1,000 h", run().orientationLabel(HZ32, ISO, ph, 6));
    for (int o = 0; o < 7; ++o) EXPECT_NE(std::string::npos, str(set(HZ32, ISO, ph, o).note).find("EE(1^-3)EE"));
  }
  EXPECT_NE(std::string::npos, str(set(HZ32, ISO, 2, 6).note).find("data for 1,000 h"));
}

// LZ91's rolled sheet: from the yield up to a peak at the UTS as true
// stress, then falling, as the quoted 20 C curve does; the foil curves from
// the yield to the UTS as true stress at their last strain.
TEST(MgAlloysP17, LZ91FlowCurves) {
  const int F = P::TRUE_STRESS_TRUE_STRAIN;
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = set(LZ91, F, 0, o);
    const std::string note = str(d.note);
    const double uts = noteValue(note, "UTS"), ys = noteValue(note, "YS");
    const double uniform = std::atof(note.c_str() + note.rfind(", ") + 2) / 100;
    double peak = 0;
    for (double e = 0; e <= d.getTemperature(d.getNumOfEqu()); e += 0.001) peak = std::max(peak, at(d, F, e));
    EXPECT_NEAR(ys, at(d, F, 0), 0.02 * ys) << o;
    EXPECT_NEAR(uts * (1 + uniform), peak, 0.03 * uts) << o;
    EXPECT_LT(at(d, F, d.getTemperature(3)), peak) << o;
    EXPECT_EQ(293.15, d.getRefTemperatureK());
  }
  for (int o = 0; o < 2; ++o) {
    expectStatedTension(set(LZ91, F, 1, o), 0.02);
    EXPECT_EQ(303.15, set(LZ91, F, 1, o).getRefTemperatureK());
    EXPECT_EQ(0.00275, extraValue(set(LZ91, F, 1, o)));
  }
}

// NZ30K: stronger the faster it is pulled; the fatigue curves meet their
// constant tails at the knee; the e-N curves of both tempers alike.
TEST(MgAlloysP17, NZ30KStrainRatesFatigueAndFlow) {
  const int U = P::ULTIMATE_TENSILE_STRENGTH;
  for (double T = 293; T <= 673.16; T += 19)
    for (int o = 1; o < 3; ++o)
      EXPECT_GT(at(set(NZ30K, U, 0, o), U, T), at(set(NZ30K, U, 0, o - 1), U, T)) << o << " at " << T;
  const int SN = P::FATIGUE_S_N_CURVE, EN = P::FATIGUE_E_N_CURVE;
  EXPECT_NEAR(68.0, at(set(NZ30K, SN, 0, 0), SN, 9.0e6 * (1 - 1e-9)), 0.05);
  EXPECT_NEAR(86.0, at(set(NZ30K, SN, 1, 0), SN, 4.2e6 * (1 - 1e-9)), 0.05);
  EXPECT_NEAR(0.00193, at(set(NZ30K, EN, 0, 0), EN, 1.47e6 * (1 - 1e-9)), 2e-6);
  FeAlloysTest::expectSameCurve(set(NZ30K, EN, 0, 0), set(NZ30K, EN, 1, 0));
  for (int p : {SN, EN})
    for (int ph = 0; ph < 2; ++ph) {
      EXPECT_EQ(-1, extraValue(set(NZ30K, p, ph, 0)));
      EXPECT_EQ(1, set(NZ30K, p, ph, 0).getKtForFatigue());
    }
  for (int ph = 0; ph < 4; ++ph) expectStatedTension(set(NZ30K, P::TRUE_STRESS_TRUE_STRAIN, ph, 0), 0.025);
}

// NZ31: every set of the tested batch in phase "sand cast", the yield
// values at their own strain rate.
TEST(MgAlloysP17, NZ31TempersOfOneSandCastBatch) {
  int sets = 0;
  DataTest::forEachDataSet(run().byId(NZ31), [&](int p, int phase, int, const BlockOfData& d) {
    EXPECT_EQ(0, phase);
    EXPECT_EQ("bal. Mg, 2.7 Nd, 0.6 Zn, 0.5 Zr (wt %)", str(d.composition.getComposition()));
    EXPECT_EQ(p == P::YIELD_STRENGTH ? 0.00025 : 0.002, extraValue(d)) << p;
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    ++sets;
  });
  EXPECT_EQ(28, sets);
  EXPECT_EQ("sand cast", run().phaseLabel(NZ31, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ("tested at $$20C$$, 0.002/s, T64 temper", run().orientationLabel(NZ31, P::TRUE_STRESS_TRUE_STRAIN, 0, 6));
}

}  // namespace
