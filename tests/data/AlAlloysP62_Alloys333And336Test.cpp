// Casting alloys 333.0 and 336.0 of one class: identities and data-set
// counts, the handbook's expansion and the elastic constants of 73 GPa,
// 333.0's die-cast batch (its room-temperature values and its S-N curve
// stored for two test frequencies), its strength after three holds and its
// stress rupture, and 336.0's surface tension and strength after five
// holds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/References.h"
#include "notes/ReferencesASM.h"
#include "notes/ReferencesAlAlloys.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              EL = DefinePropNames::PERCENT_ELONGATION, SR = DefinePropNames::STRESS_RUPTURE,
              ST = DefinePropNames::SURFACE_TENSION;

/// The class's two records, loaded on their own at index 1220.
const Grades& p62() {
  static const Grades g(62, 62, 1220, 2);
  return g;
}
const BlockOfData& at(long id, int property, int phase, int orientation = -1) {
  return p62().at(id, property, phase, orientation);
}

}  // namespace

// 333.0 and 336.0 in this order with their designations, composition,
// solidus and liquidus and as many sets of each property as the class
// writes; every set of 333.0 but the die-cast batch's of the default
// version history.
TEST(AlAlloysP62, TheRecords) {
  const Grades& g = p62();
  ASSERT_EQ(g.start() + 2, g.end());
  expectRecord(g.record(0), {102,
                             "333.0",
                             {{0, "A03330"}, {1, "3.2163"}, {2, "AlSi9Cu3"}, {3, "AC4B"}, {8, "A-S9U3"}},
                             "",
                             "bal. Al, (8-10) Si, (3-4) Cu, 1 Fe, 1 Zn, "
                             "(0.05-0.5) Mg, 0.5 Mn, 0.5 Ni, 0.25 Ti (wt %)",
                             788.15,
                             858.15,
                             29});
  expectRecord(g.record(1), {103,
                             "336.0",
                             {{0, "A03360"}, {3, "AC8A / C8AS"}},
                             "",
                             "bal. Al, (11-13) Si, 1.2 Fe, (0.7-1.3) Mg, (0.5-1.5) Cu, 0.35 "
                             "Mn, (2-3) Ni, 0.35 Zn, 0.25 Ti (wt %)",
                             813.15,
                             838.15,
                             19});
  // clang-format off
  const PropertySets p333[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                               {UTS, 7}, {YS, 7}, {EL, 1}, {SR, 4}, {FSN, 2}};
  const PropertySets p336[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {ST, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                               {UTS, 5}, {YS, 5}};
  // clang-format on
  EXPECT_EQ(29, expectSetsPerProperty(g.record(0), p333));
  EXPECT_EQ(19, expectSetsPerProperty(g.record(1), p336));
  for (int i = 0; i < 2; ++i) {
    DataTest::forEachDataSet(g.record(i), [&](int p, int q, int, const BlockOfData& d) {
      const bool dieCast = i == 0 && q == 0 && (p == UTS || p == YS || p == EL || p == FSN);
      EXPECT_EQ(dieCast ? "994" : "948", str(d.getAddEditHistoryVersionStr())) << i << "|" << p << "|" << q;
      EXPECT_EQ(dieCast && p != FSN, d.isSinglePointData()) << i << "|" << p << "|" << q;
      EXPECT_EQ(dieCast || p == ST, !str(d.getComposition()).empty()) << i << "|" << p << "|" << q;
    });
  }
}

// The handbook's expansion of both from 293 K to 300 C (2.77 and
// 2.72 g/cm3 at room temperature) with one note and reference per record;
// the elastic constants aluminium's times 73/69 (Poisson's ratio
// aluminium's), 333.0's modulus estimated from similar alloys and 336.0's
// from the nonferrous handbook, the other three with the temperature
// dependence of the aluminium alloys.
TEST(AlAlloysP62, ExpansionAndElasticConstants) {
  const double density[] = {2.77, 2.72};
  for (int i = 0; i < 2; ++i) {
    const Material& m = p62().record(i);
    SCOPED_TRACE(str(m.getFullName()));
    expectExpansionGroup(m, 293, 573.16, density[i]);
    EXPECT_NEAR(density[i], valueAt(*DataTest::dataSet(m, RHO, 0), RHO, 293), 5e-6);
    const BlockOfData &dll = *DataTest::dataSet(m, DLL, 0), &mte = *DataTest::dataSet(m, MTE, 0);
    EXPECT_EQ(str(mte.getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll.getNote()));
    EXPECT_EQ(str(dll.getNote()), str(DataTest::dataSet(m, CTE, 0)->getNote()));
    EXPECT_EQ(str(dll.getReference()), str(DataTest::dataSet(m, RHO, 0)->getReference()));
    expectAluminiumModuliTimes(m, 73.0 / 69);
    EXPECT_EQ(ReferencesAlAlloys::Al_EQN_v_0, DataTest::dataSet(m, NU, 0)->getEquation(0));
    for (int p : {G, NU, B}) {
      EXPECT_EQ(str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_ASM_V2_MULTI_REFS),
                str(DataTest::dataSet(m, p, 0)->getReference()));
    }
  }
  for (int p : {E, G, NU, B}) {
    EXPECT_EQ(str(at(102, p, 0).getEquation(0)), str(at(103, p, 0).getEquation(0))) << p;
  }
  const std::string list = str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_ASM_V2_MULTI_REFS);
  EXPECT_EQ("room temperature value estimated from similar alloys and " + list, str(at(102, E, 0).getReference()));
  EXPECT_EQ("room temperature value from " + str(ReferencesASM::ASM_HANDBOOK_V2_1992) +
                str(NoteAndReference::getReferenceSeparator()) + list,
            str(at(103, E, 0).getReference()));
}

// 333.0's die-cast batch: its tensile and yield strength and elongation at
// phase 0 orientation 0 (102|5|0|0), one tested composition for all five
// sets, and one S-N curve stored for 20 kHz and for 50 Hz with the labels
// and notes of each, at 20 C, R = -1 and Kt 1, its two pieces meeting at
// the fatigue limit; the notes give the batch's room-temperature values as
// the single values hold them.
TEST(AlAlloysP62, TheDieCastBatchOf333) {
  const Material& m = p62().record(0);
  const double values[] = {216, 134, 1};
  const int props[] = {UTS, YS, EL};
  const std::string batch = str(at(102, UTS, 0, 0).getComposition());
  for (int k = 0; k < 3; ++k) {
    const BlockOfData& d = at(102, props[k], 0, 0);
    EXPECT_NEAR(values[k], valueAt(d, props[k], 293), 1e-12);
    EXPECT_EQ("high pressure, die cast", str(DataTest::phaseLabel(m, props[k], 0)));
    EXPECT_EQ("as-cast", str(DataTest::orientationLabel(m, props[k], 0, 0)));
    EXPECT_EQ(batch, str(d.getComposition()));
    EXPECT_EQ(str(References::IJF_2003), str(d.getReference()));
  }
  EXPECT_EQ("102|5|0|0", str(at(102, UTS, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(1, orientations(m, EL, 0));
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_STRESS_AMPLITUDE));
  const std::string tail =
      str(UserLabels::UTS_et_al_MPa_at_RT(values[0], values[1], values[2])) + ", hardness 93 HV, " + kind;
  const char* rates[] = {"20 kHz", "50 Hz"};
  const BlockOfData& first = at(102, FSN, 0, 0);
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = at(102, FSN, 0, o);
    expectSameCurve(first, d);
    EXPECT_EQ(std::string("tested at $$20C$$, R = -1, axial, ") + rates[o] + ", as-cast, " + kind,
              str(DataTest::orientationLabel(m, FSN, 0, o)));
    EXPECT_TRUE(endsWith(str(d.getNote()), tail));
    EXPECT_NE(std::string::npos, str(d.getNote()).find(std::string("fatigue at ") + rates[o] + ", high pressure"));
    EXPECT_EQ(batch, str(d.getComposition()));
    EXPECT_EQ(C(20), d.getRefTemperatureK());
    EXPECT_EQ(-1.0, extraOf(d));
    EXPECT_EQ(1.0, d.getKtForFatigue());
    EXPECT_EQ(45600.0, d.getTemperature(0));
    EXPECT_EQ(3017706.179958, d.getTemperature(1));
    EXPECT_EQ(1e7, lastBreakpoint(d));
    expectPiecesJoin(d, FSN, 1e-4);
    EXPECT_NEAR(75.11, valueAt(d, FSN, 5e6), 0.005);
  }
  EXPECT_NE(str(first.getNote()), str(at(102, FSN, 0, 1).getNote()));
}

// 333.0's T5 and T7 permanent mold castings (phases 1 and 2) after 100 h,
// 1,000 h and 10,000 h (orientations 0 to 2, the 1,000 h label without its
// comma, the note with it): within a temper and property the first pieces
// differ by a constant alone and the yield strength's second piece is a
// constant; longer holds weaker above 100 C, T7 stronger than T5 from room
// temperature on, each yield below the tensile strength of its hold.
TEST(AlAlloysP62, StrengthAfterHoldsOf333) {
  const Material& m = p62().record(0);
  const char* labels[] = {"100 h hold", "1000 h hold", "10,000 h hold"};
  const char* noted[] = {"100 h", "1,000 h", "10,000 h"};
  const char* tempers[] = {"", "T5", "T7"};
  for (int p : {UTS, YS}) {
    for (int q = 1; q <= 2; ++q) {
      EXPECT_EQ("permanent mold cast, " + std::string(tempers[q]) + " temper", str(DataTest::phaseLabel(m, p, q)));
      for (int o = 0; o < 3; ++o) {
        SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o));
        const BlockOfData& d = at(102, p, q, o);
        EXPECT_EQ(labels[o], str(DataTest::orientationLabel(m, p, q, o)));
        EXPECT_EQ(std::string(tempers[q]) + " temper, permanent mold castings, value after hold of " + noted[o] +
                      (p == YS ? ", 0.2% offset" : ""),
                  str(d.getNote()));
        EXPECT_EQ(77.0, d.getTemperature(0));
        EXPECT_EQ(245.0, d.getTemperature(1));
        EXPECT_EQ(643.16, lastBreakpoint(d));
        expectPiecesJoin(d, p, 1e-3);
        const BlockOfData& ref = at(102, p, q, 1);
        const double shift = valueAt(d, p, 77) - valueAt(ref, p, 77);
        for (double t = 77; t <= 245; t += 21) {
          EXPECT_NEAR(shift, valueAt(d, p, t) - valueAt(ref, p, t), 1e-6) << t;
        }
        if (p == YS) {
          EXPECT_EQ(std::string::npos, str(d.getEquation(1)).find('x'));
        }
        for (double t = 77; t <= 643; t += 14) {
          EXPECT_LT(valueAt(at(102, YS, q, o), YS, t), valueAt(at(102, UTS, q, o), UTS, t)) << t;
          if (t >= 293) {
            EXPECT_GT(valueAt(at(102, p, 2, o), p, t), valueAt(at(102, p, 1, o), p, t)) << t;
          }
          if (o > 0 && t > 374) {
            EXPECT_GT(valueAt(at(102, p, q, o - 1), p, t), valueAt(d, p, t)) << t;
          }
        }
      }
    }
  }
  EXPECT_EQ("102|5|1|1", str(at(102, UTS, 1, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(396.0, at(102, UTS, 1, 0).getTemperature(3));
  EXPECT_EQ(3, at(102, YS, 1, 2).getNumOfEqu());
}

// 333.0's stress rupture of T533 permanent mold castings at 100 C, 300 F
// and 400 F from 1 h (reference temperatures converted at load), each on
// the master curve (C 20, 373 K to 478 K, 10%, 7.46 to 10.99) at its
// Larson-Miller parameter.
TEST(AlAlloysP62, StressRuptureOf333) {
  const Material& m = p62().record(0);
  EXPECT_EQ("T533 temper, permanent mold casting", str(DataTest::phaseLabel(m, SR, 0)));
  expectMasterCurve(at(102, SR, 0, 3), {20.0, 373, 478, 10, 7.46, 10.99});
  expectRupturePhaseOnMaster(m, 0, {C(100), F(300), F(400)}, "T533 temper, permanent mold casting", 1, {});
  const char* labels[] = {"tested at $$100C$$", "tested at $$300F$$", "tested at $$400F$$"};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(labels[o], str(DataTest::orientationLabel(m, SR, 0, o)));
  }
  EXPECT_NEAR(477.5944, at(102, SR, 0, 2).getRefTemperatureK(), 1e-4);
}

// 336.0: the melt's surface tension at phase 1 alone (103|38|1|-1), with
// its melt's composition, to 1193.16 K; T551 permanent mold castings after
// 0.5 h to 10,000 h (orientations 0 to 4), joined, falling the faster the
// longer the hold above 400 K, each yield below the tensile strength of its
// hold.
TEST(AlAlloysP62, SurfaceTensionAndStrengthOf336) {
  const Material& m = p62().record(1);
  EXPECT_EQ(nullptr, DataTest::dataSet(m, ST, 0));
  const BlockOfData& st = at(103, ST, 1);
  EXPECT_EQ("103|38|1|-1", str(st.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("liquid", str(DataTest::phaseLabel(m, ST, 1)));
  EXPECT_EQ("bal. Al, 12 Si, 1 Cu, 1 Mg (wt %)", str(st.getComposition()));
  EXPECT_EQ(935.0, st.getTemperature(0));
  EXPECT_EQ(1193.16, lastBreakpoint(st));
  EXPECT_TRUE(endsWith(str(st.getNote()), str(ConstantsForData::FOR_AN_INERT_ATMOSPHERE)));
  const char* labels[] = {"0.5 h hold", "10 h hold", "100 h hold", "1000 h hold", "10,000 h hold"};
  const char* noted[] = {"0.5 h", "10 h", "100 h", "1,000 h", "10,000 h"};
  for (int p : {UTS, YS}) {
    EXPECT_EQ("T551 temper", str(DataTest::phaseLabel(m, p, 0)));
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(o));
      const BlockOfData& d = at(103, p, 0, o);
      EXPECT_EQ(labels[o], str(DataTest::orientationLabel(m, p, 0, o)));
      EXPECT_EQ("T551 temper, permanent mold castings, value after hold of " + std::string(noted[o]) +
                    (p == YS ? ", 0.2% offset" : ""),
                str(d.getNote()));
      EXPECT_EQ(77.0, d.getTemperature(0));
      EXPECT_EQ(643.16, lastBreakpoint(d));
      EXPECT_EQ(p == UTS && o == 4 ? 3 : 4, d.getNumOfEqu());
      expectPiecesJoin(d, p, 1e-3);
      for (double t = 77; t <= 643; t += 14) {
        EXPECT_LT(valueAt(at(103, YS, 0, o), YS, t), valueAt(at(103, UTS, 0, o), UTS, t)) << t;
        if (o > 0 && t > 400) {
          EXPECT_GT(valueAt(at(103, p, 0, o - 1), p, t), valueAt(d, p, t)) << t;
        }
      }
    }
  }
}
