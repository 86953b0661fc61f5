// The separator before the 7000-series alloys and alloys 7004, 7005, 7010
// and 7021 of one class: identity, 7004's stress-strain curves in four
// environments, 7005's expansion, elastic constants, strengths after holds,
// rupture, creep and isochronous curves, 7010's expansion of 7075 and its
// plate strengths, and 7021's stress-strain and ultrasonic S-N curves.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/AlAlloysP40_Support.h"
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
              TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SN = DefinePropNames::FATIGUE_S_N_CURVE,
              SR = DefinePropNames::STRESS_RUPTURE;

/// The class's records, loaded on their own at index 1050.
const Grades& p44() {
  static const Grades g(44, 44, 1050, 5);
  return g;
}
const BlockOfData& at(long uid, int property, int phase, int orientation = -1) {
  return p44().at(uid, property, phase, orientation);
}

const std::vector<double>& testTemperatures() {
  static const std::vector<double> kelvin = {C(100), F(300)};
  return kelvin;
}

}  // namespace

// The separator, then 7004, 7005, 7010 and 7021 with their designations,
// solidus and liquidus (7005 only), data-set counts and properties; the two
// densities without note or source are the only single values.
TEST(AlAlloysP44, TheRecords) {
  const Grades& g = p44();
  ASSERT_EQ(g.start() + 5, g.end());
  expectSeparator(g.record(0));
  const RecordCounts rows[] = {
      {10254, "7004", "", 13, 1, 0, 0, {TSS, RHO}},
      {80, "7005", "", 43, 0, 877.15, 916.15, {0, 3, 8, 11, 13, 16, 5, 19, 22, 24, 27, 30, 39}},
      {81, "7010", "", 10, 0, 0, 0, {0, 3, 8, 11, 13, 16, 5, 19, 24, 27}},
      {10201, "7021", "", 7, 1, 0, 0, {TSS, SN, RHO}}};
  for (int i = 0; i < 4; ++i) expectRecordCounts(g.record(i + 1), rows[i]);
  // 7004 and 7005 share their ISO text, which 7010 and 7021 do not carry
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  EXPECT_EQ(str(g.byId(10254).getMaterialStandard(iso)), str(g.byId(80).getMaterialStandard(iso)));
  EXPECT_EQ("", str(g.byId(10201).getMaterialStandard(iso)));
  EXPECT_EQ(2.77, valueAt(at(10254, RHO, 0), RHO, 293.15));
  EXPECT_EQ(2.783, valueAt(at(10201, RHO, 0), RHO, 293.15));
  EXPECT_EQ(str(at(10254, RHO, 0).getNote()), str(at(10201, RHO, 0).getNote()));
  EXPECT_EQ("", str(at(10254, RHO, 0).note));
  EXPECT_EQ("", str(at(10201, RHO, 0).note));
  EXPECT_EQ("", str(at(10254, RHO, 0).getReference()));
  EXPECT_EQ("", str(at(10201, RHO, 0).getReference()));
}

// 7004: four environments of three ageing times each, at 20 C and 1E-6/s,
// one source for all; each note ends with its own tensile values and the
// conversion note, and each curve rises from about its yield strength to
// its true tensile strength at its last strain.
TEST(AlAlloysP44, StressStrainOf7004) {
  const Material& m = p44().byId(10254);
  const double rows[4][3][3] = {{{398, 341, 13}, {410, 381, 13}, {410, 386, 13}},
                                {{403, 353, 15}, {392, 365, 13}, {416, 394, 12}},
                                {{397, 342, 14}, {404, 377, 12}, {400, 376, 12}},
                                {{402, 344, 14}, {411, 381, 11}, {415, 394, 11}}};
  const char* aged[] = {"aged 24 h", "aged 48 h", "aged 96 h"};
  const std::string tail = ", " + str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN);
  const std::string ref = str(at(10254, TSS, 0, 0).getReference());
  EXPECT_NE("", ref);
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(3, orientations(m, TSS, q));
    EXPECT_TRUE(endsWith(str(DataTest::phaseLabel(m, TSS, q)), ", EE(1^-6)EE/s")) << q;
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = at(10254, TSS, q, o);
      const double* r = rows[q][o];
      const std::string note = str(d.getNote());
      EXPECT_NE(std::string::npos, str(DataTest::orientationLabel(m, TSS, q, o)).find(aged[o]));
      EXPECT_NE(std::string::npos, note.find(aged[o]));
      EXPECT_TRUE(endsWith(note, str(UserLabels::UTS_et_al_MPa_at_RT(r[0], r[1], r[2])) + tail)) << note;
      EXPECT_EQ(ref, str(d.getReference()));
      EXPECT_EQ(C(20), d.getRefTemperatureK());
      EXPECT_EQ(1e-6, extraOf(d));
      EXPECT_EQ(0.0, d.getTemperature(0));
      expectPiecesJoin(d, TSS, 0.01);
      const double first = valueAt(d, TSS, 0), end = lastBreakpoint(d);
      EXPECT_NEAR(1.031 * r[1], first, 0.03 * r[1]);
      EXPECT_NEAR(r[0] * std::exp(end), valueAt(d, TSS, end), 0.06 * r[0]);
      for (int k = 1; k <= 20; ++k) {
        EXPECT_GT(valueAt(d, TSS, end * k / 20), valueAt(d, TSS, end * (k - 1) / 20)) << k;
      }
    }
  }
}

// 7005's expansion group on 223 K to 300 C with its handbook density of
// 2.78 g/cm3, and its elastic constants, which 7010 carries with another
// source of its modulus: the shear and bulk modulus E / (2 (1 + v)) and
// E / (3 (1 - 2 v)), all four sources ending with the six articles of the
// temperature dependence.
TEST(AlAlloysP44, ExpansionAndElasticConstants) {
  const Material& m = p44().byId(80);
  expectExpansionGroup(m, 223, 573.16, 2.78);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(at(80, DLL, 0).getNote()));
  EXPECT_EQ("", str(at(80, MTE, 0).getNote()));
  const std::string six = str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_ASM_V2_MULTI_REFS);
  for (int p : {E, G, NU, B}) {
    SCOPED_TRACE(p);
    if (p == E) {
      EXPECT_EQ(str(at(80, p, 0).getEquation(0)), str(at(81, p, 0).getEquation(0)));
      EXPECT_EQ(1, at(81, p, 0).getNumOfEqu());
    } else {
      expectSameCurve(at(80, p, 0), at(81, p, 0));
    }
    EXPECT_EQ(str(at(80, p, 0).getNote()), str(at(81, p, 0).getNote()));
    EXPECT_TRUE(endsWith(str(at(80, p, 0).getReference()), six.substr(six.find("|||"))));
    EXPECT_EQ(p == E, str(at(80, p, 0).getReference()) != str(at(81, p, 0).getReference()));
    EXPECT_EQ(0.0, at(80, p, 0).getTemperature(0));
    EXPECT_EQ(773.16, lastBreakpoint(at(80, p, 0)));
  }
  EXPECT_TRUE(endsWith(str(at(80, E, 0).getReference()), six));
  EXPECT_TRUE(endsWith(str(at(81, E, 0).getReference()), six));
  expectShearAndBulkFromModulus(m);
}

// 7005's strengths: the T53 extrusions and T63 and T6351 plates after 100 h
// and 10,000 h from 4 K to 540 C, the four tensile curves ending in one
// shared piece, and the T6 sheet from 77 K to 25 C; the yield notes add
// the offset, the yield lies below the tensile strength and the longer
// hold is weaker at 150 C.
TEST(AlAlloysP44, StrengthsOf7005) {
  const Material& m = p44().byId(80);
  const struct {
    int phase, orientation;
    double first, last;
  } sets[] = {{0, 0, 4, 813.16}, {0, 1, 4, 813.16}, {1, 0, 77, 298.16}, {2, 0, 4, 813.16}, {2, 1, 4, 813.16}};
  const BlockOfData& shared = at(80, UTS, 2, 0);
  for (const auto& s : sets) {
    SCOPED_TRACE(std::to_string(s.phase) + "|" + std::to_string(s.orientation));
    const BlockOfData &u = at(80, UTS, s.phase, s.orientation), &y = at(80, YS, s.phase, s.orientation);
    EXPECT_EQ(str(u.getNote()) + ", 0.2% offset", str(y.getNote()));
    EXPECT_EQ(str(DataTest::orientationLabel(m, UTS, s.phase, s.orientation)),
              str(DataTest::orientationLabel(m, YS, s.phase, s.orientation)));
    EXPECT_EQ(str(u.getReference()), str(y.getReference()));
    for (const BlockOfData* d : {&u, &y}) {
      EXPECT_EQ(s.first, d->getTemperature(0));
      EXPECT_EQ(s.last, lastBreakpoint(*d));
      EXPECT_EQ(s.first == 4 ? 4 : 1, d->getNumOfEqu());
    }
    expectPiecesJoin(u, UTS, 0.01);
    expectPiecesJoin(y, YS, 0.01);
    if (s.first == 4) {
      EXPECT_EQ(373.0, u.getTemperature(1));
      EXPECT_EQ(str(shared.getEquation(3)), str(u.getEquation(3)));
    }
    for (int k = 0; k <= 40; ++k) {
      const double t = s.first + (s.last - s.first) * k / 40;
      EXPECT_LT(valueAt(y, YS, t), valueAt(u, UTS, t)) << t;
    }
  }
  EXPECT_EQ(2, orientations(m, UTS, 0));
  EXPECT_EQ(1, orientations(m, UTS, 1));
  EXPECT_EQ(2, orientations(m, UTS, 2));
  for (int p : {UTS, YS}) {
    for (int q : {0, 2}) {
      EXPECT_GT(valueAt(at(80, p, q, 0), p, 423), valueAt(at(80, p, q, 1), p, 423)) << p << "|" << q;
    }
  }
}

// 7005's T53 extrusions: stress rupture at 100 C and 300 F, the curve at
// 300 F on the master curve (C 27, 373 K to 423 K, 5%); creep strength at
// four levels with master curves of C 25 (10% spread for 0.1%, 5% above);
// and isochronous curves at both temperatures through those levels.
TEST(AlAlloysP44, RuptureCreepAndIsochronousCurvesOf7005) {
  const Material& m = p44().byId(80);
  expectRuptureOnMaster(m, testTemperatures(), "T53 temper, extrusions", 1);
  const BlockOfData& master = at(80, SR, 0, 2);
  EXPECT_EQ(27.0, master.getLMP_Constant());
  EXPECT_EQ(373, master.getLMP_MinT());
  EXPECT_EQ(423, master.getLMP_MaxT());
  EXPECT_EQ(5, master.getLMP_info().percentSpread);
  const CreepMaster masters[4] = {{25, 373, 423, 10, 8.95, 11.82},
                                  {25, 373, 423, 5, 8.95, 11.82},
                                  {25, 373, 423, 5, 8.95, 11.82},
                                  {25, 373, 423, 5, 8.95, 11.82}};
  expectCreepLevels(m, testTemperatures(), masters);
  EXPECT_EQ(2, at(80, DefinePropNames::CREEP_STRENGTH, 0, 0).getNumOfEqu());
  EXPECT_EQ(2, at(80, DefinePropNames::CREEP_STRENGTH, 3, 1).getNumOfEqu());
  EXPECT_EQ(10, expectIsochronousOnCreepLevels(m, testTemperatures(), "T53 temper, extrusions, ", 0.011, 0.011));
}

// 7010: 7075's expansion from 0 K to 700 K (the coefficient from 20 K), with
// dL/L zero at 293 K, the coefficient its slope, the mean coefficient dL/L
// over (T - 293 K) and the density 2.81 g/cm3 over (1 + dL/L)^3, all four of
// one source; and T7451 plate strengths to 177 C.
TEST(AlAlloysP44, ExpansionOf7075AndPlateStrengthsOf7010) {
  expect7075Expansion(p44().byId(81), 2.81);
  const BlockOfData& cte = at(81, CTE, 0);
  // the coefficient follows the source's dL/L, which falls up to 28 K: it
  // turns positive there and rises to 680 K, levelling off (within 0.3%)
  // to 700 K
  EXPECT_LT(valueAt(cte, CTE, 20), 0.0);
  double last = valueAt(cte, CTE, 28);
  EXPECT_GT(last, 0.0);
  for (int t = 30; t <= 680; t += 10) {
    EXPECT_GT(valueAt(cte, CTE, t), last) << t;
    last = valueAt(cte, CTE, t);
  }
  EXPECT_NEAR(last, valueAt(cte, CTE, 700), 0.003 * last);
  const Material& m = p44().byId(81);
  for (int p : {UTS, YS}) {
    const BlockOfData& d = at(81, p, 0, 0);
    EXPECT_EQ(1, orientations(m, p, 0));
    EXPECT_EQ(str(at(81, UTS, 0, 0).getNote()), str(d.getNote()));
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(450.0, lastBreakpoint(d));
    expectPiecesJoin(d, p, 0.01);
  }
  for (int k = 0; k <= 20; ++k) {
    const double t = 293 + 157.0 * k / 20;
    EXPECT_LT(valueAt(at(81, YS, 0, 0), YS, t), valueAt(at(81, UTS, 0, 0), UTS, t)) << t;
  }
}

// 7021: four heat treatments at 20 C and 2.78E-4/s and two ultrasonic S-N
// curves at R = -1 from 1E6 to 6E8 cycles, all six of one source; each
// note holds its own tensile values (the solution-treated lot with 17% and
// 17.8% elongation), the S-N notes end with the stress-amplitude kind.
TEST(AlAlloysP44, StressStrainAndFatigueOf7021) {
  const Material& m = p44().byId(10201);
  const std::string ref = str(at(10201, TSS, 0, 0).getReference());
  const double tension[4][3] = {{352, 245, 5.8}, {375, 202, 17}, {439, 295, 12.4}, {440, 310, 9.8}};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = at(10201, TSS, q, 0);
    EXPECT_EQ(1, orientations(m, TSS, q));
    EXPECT_EQ("tested at $$20C$$", str(DataTest::orientationLabel(m, TSS, q, 0)));
    EXPECT_NE(std::string::npos,
              str(d.getNote()).find(str(UserLabels::UTS_et_al_MPa_at_RT(tension[q][0], tension[q][1], tension[q][2]))));
    EXPECT_EQ(ref, str(d.getReference()));
    EXPECT_EQ(C(20), d.getRefTemperatureK());
    EXPECT_EQ(0.000278, extraOf(d));
    EXPECT_EQ(2, d.getNumOfEqu());
    expectPiecesJoin(d, TSS, 0.01);
    const double end = lastBreakpoint(d);
    EXPECT_NEAR(tension[q][1], valueAt(d, TSS, 0), 0.01 * tension[q][1]);
    EXPECT_NEAR(tension[q][0] * std::exp(end), valueAt(d, TSS, end), 0.02 * tension[q][0]);
  }
  const double fatigue[2][3] = {{375, 202, 17.8}, {439, 295, 12.4}};
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_STRESS_AMPLITUDE));
  for (int q = 0; q < 2; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = at(10201, SN, q, 0);
    EXPECT_NE(std::string::npos,
              str(d.getNote()).find(str(UserLabels::UTS_et_al_MPa_at_RT(fatigue[q][0], fatigue[q][1], fatigue[q][2]))));
    EXPECT_TRUE(endsWith(str(d.getNote()), kind));
    EXPECT_TRUE(endsWith(str(DataTest::orientationLabel(m, SN, q, 0)), kind));
    EXPECT_EQ(ref, str(d.getReference()));
    EXPECT_EQ(-1.0, extraOf(d));
    EXPECT_EQ(1.0, d.KtForFatigue);
    EXPECT_EQ(1e10, d.trueStrainAtOnsetOfNecking_eNStrainRate);
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(1e6, d.getTemperature(0));
    EXPECT_EQ(6e8, lastBreakpoint(d));
  }
  EXPECT_GT(valueAt(at(10201, SN, 1, 0), SN, 1e7), valueAt(at(10201, SN, 0, 0), SN, 1e7));
}
