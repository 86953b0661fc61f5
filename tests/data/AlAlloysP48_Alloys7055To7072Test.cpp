// Alloys 7055, 7068 and 7072 of one class: identity, 7055's density and hot
// compression of a spray-formed lot, 7068's resistivity, specific heat,
// expansion, modulus, yield strength, stress-strain and notched S-N curves,
// and 7072's expansion and elastic constants.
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
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ConstantsForStressStrainData.h"

using namespace AlAlloysTest;

namespace {

constexpr int YS = DefinePropNames::YIELD_STRENGTH, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN, SN = DefinePropNames::FATIGUE_S_N_CURVE;

/// The class's records, loaded on their own at index 1090.
const Grades& p48() {
  static const Grades g(48, 48, 1090, 3);
  return g;
}
const BlockOfData& at(long uid, int property, int phase, int orientation = -1) {
  return p48().at(uid, property, phase, orientation);
}

}  // namespace

// 7055, 7068 and 7072 without a separator: designations, other names,
// solidus and liquidus, the numbers of sets and single values; 7055's
// sets carry version 978, the others the default.
TEST(AlAlloysP48, TheRecords) {
  const Grades& g = p48();
  ASSERT_EQ(g.start() + 3, g.end());
  const RecordCounts rows[] = {
      {16364, "7055", "", 21, 1, 0, 0, {RHO, CSS}},
      {1897, "7068", "Tennalum", 16, 3, 749.15, 908.15, {RES, SIG, CP, DLL, RHO, MTE, CTE, E, YS, TSS, SN}},
      {85, "7072", "", 8, 0, 913.15, 928.15, {DLL, CTE, RHO, MTE, E, G, NU, B}}};
  expectRecordCounts(
      g.record(0), rows[0], [](int, int) { return std::string("978"); }, false);
  expectRecordCounts(g.record(1), rows[1]);
  expectRecordCounts(g.record(2), rows[2]);
  EXPECT_NE("", str(g.byId(1897).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)7)));
}

// 7055: the density without note or source, and compression of the
// spray-formed lot at four strain rates (the rate as extra value) and five
// temperatures (250 C to 450 C), every curve with the lot's composition;
// the two at 450 C above 0.01/s in one piece; the faster test needs the
// higher stress and the hotter one the lower.
TEST(AlAlloysP48, HotCompressionOf7055) {
  const Material& m = p48().byId(16364);
  const BlockOfData& rho = at(16364, RHO, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
  const double rates[] = {0.001, 0.01, 0.1, 1.0};
  const std::string composition = str(at(16364, CSS, 0, 0).getComposition());
  EXPECT_NE("", composition);
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(5, orientations(m, CSS, q)) << q;
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = at(16364, CSS, q, o);
      EXPECT_EQ(rates[q], extraOf(d));
      EXPECT_EQ(C(250 + 50 * o), d.getRefTemperatureK());
      EXPECT_EQ(composition, str(d.getComposition()));
      EXPECT_EQ(str(at(16364, CSS, 0, 0).getNote()), str(d.getNote()));
      EXPECT_TRUE(endsWith(str(d.getNote()), str(ConstantsForStressStrainData::VALUE_AT_0_STRAIN_ESTIMATED)));
      EXPECT_EQ(str(at(16364, CSS, 0, 0).getReference()), str(d.getReference()));
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(q >= 2 && o == 4 ? 1 : 2, d.getNumOfEqu());
      expectPiecesJoin(d, CSS, 1e-6);
      if (o > 0) {
        EXPECT_LT(valueAt(d, CSS, 0.3), valueAt(at(16364, CSS, q, o - 1), CSS, 0.3));
      }
      if (q > 0) {
        EXPECT_GT(valueAt(d, CSS, 0.3), valueAt(at(16364, CSS, q - 1, o), CSS, 0.3));
      }
    }
  }
}

// 7068: the resistivity stored for both properties with the conductivity
// note; the specific heat, the brochure's 0.105 J/g-K (an eighth of an
// aluminium alloy's, as it stands), in cal/g-K; the expansion group of
// one source from 20 C to 480 C; the modulus of the billet along, across
// and on average; the T6511 yield strength falling to 170 C; the billet's
// true stress-strain curves rising at 0.05/s; the notched S-N curves at
// R = -1, 0 and 0.5 with Kt 1.6, each note carrying the tensile values.
TEST(AlAlloysP48, DataOf7068) {
  const Material& m = p48().byId(1897);
  const BlockOfData &r = at(1897, RES, 0, 0), &s = at(1897, SIG, 0, 0);
  EXPECT_TRUE(r.isSinglePointData());
  EXPECT_EQ(str(r.getEquation(0)), str(s.getEquation(0)));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(SIG, r.note)), str(s.note));
  EXPECT_EQ(str(DataTest::orientationLabel(m, RES, 0, 0)), str(r.note));
  EXPECT_NEAR(0.105 * ConstantsForSinglePointData::JOULES_TO_CALS, valueAt(at(1897, CP, 0), CP, 293.15), 1e-9);
  EXPECT_EQ(str(r.getReference()), str(at(1897, CP, 0).getReference()));
  const BlockOfData &dll = at(1897, DLL, 0), &mte = at(1897, MTE, 0), &cte = at(1897, CTE, 0), &rho = at(1897, RHO, 0);
  for (const BlockOfData* d : {&dll, &mte, &cte, &rho}) {
    EXPECT_EQ(293.0, d->getTemperature(0));
    EXPECT_EQ(753.16, lastBreakpoint(*d));
    EXPECT_EQ(str(dll.getReference()), str(d->getReference()));
  }
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_EQ(str(mte.getNote()), str(cte.getNote()));
  EXPECT_EQ(str(dll.getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), str(mte.getNote()));
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& e = at(1897, E, 0, o);
    EXPECT_EQ(573.16, lastBreakpoint(e));
    for (double t = 293; t < 573; t += 20) {
      EXPECT_GT(valueAt(e, E, t), valueAt(e, E, t + 20)) << o << " at " << t;
    }
  }
  const BlockOfData& ys = at(1897, YS, 0, 0);
  EXPECT_EQ(4.17e-05, extraOf(ys));
  EXPECT_EQ(374.0, ys.getTemperature(1));
  expectPiecesJoin(ys, YS, 1e-6);
  for (double t = 293; t < 443; t += 10) {
    EXPECT_GT(valueAt(ys, YS, t), valueAt(ys, YS, t + 10)) << t;
  }
  const double last[] = {0.09, 0.023};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = at(1897, TSS, 0, o);
    EXPECT_EQ(0.05, extraOf(d));
    EXPECT_EQ(C(20), d.getRefTemperatureK());
    EXPECT_EQ(last[o], lastBreakpoint(d));
    expectPiecesJoin(d, TSS, 1e-6);
    for (int k = 1; k <= 20; ++k) {
      EXPECT_GT(valueAt(d, TSS, last[o] * k / 20), valueAt(d, TSS, last[o] * (k - 1) / 20)) << o << "|" << k;
    }
    EXPECT_LT(valueAt(d, TSS, last[o]), valueAt(ys, YS, 293) * 1.2);
  }
  const double R[] = {-1, 0, 0.5};
  const std::string tensile = str(UserLabels::UTS_et_al_MPa_at_RT(641.2, 590.9, 8.0));
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = at(1897, SN, 0, o);
    EXPECT_EQ(R[o], extraOf(d));
    EXPECT_EQ(1.6, d.KtForFatigue);
    EXPECT_EQ(1e10, d.trueStrainAtOnsetOfNecking_eNStrainRate);
    EXPECT_EQ(o == 0 ? 4000.0 : 6000.0, d.getTemperature(0));
    EXPECT_EQ(2.2e7, lastBreakpoint(d));
    EXPECT_NE(std::string::npos, str(d.getNote()).find(tensile));
    if (o > 0) {
      for (double n = 6000; n < 2.2e7; n *= 2) {
        EXPECT_GT(valueAt(d, SN, n), valueAt(at(1897, SN, 0, o - 1), SN, n)) << n;
        EXPECT_LT(valueAt(d, SN, n), 641.2) << n;
      }
    }
  }
}

// 7072: the handbook's expansion group from 223 K to 300 C, all four sets
// its own, and elastic constants from 0 K with the modulus in two pieces at
// 375 K, the shear and bulk modulus E / (2 (1 + v)) and E / (3 (1 - 2 v)).
TEST(AlAlloysP48, ExpansionAndElasticConstantsOf7072) {
  const Material& m = p48().byId(85);
  for (int p : {DLL, CTE, RHO, MTE}) {
    EXPECT_EQ(223.0, at(85, p, 0).getTemperature(0)) << p;
    EXPECT_EQ(573.16, lastBreakpoint(at(85, p, 0))) << p;
  }
  EXPECT_EQ("", str(at(85, MTE, 0).getNote()));
  EXPECT_EQ(2, at(85, E, 0).getNumOfEqu());
  EXPECT_EQ(375.0, at(85, E, 0).getTemperature(1));
  expectPiecesJoin(at(85, E, 0), E, 1e-6);
  for (int p : {E, G, NU, B}) {
    EXPECT_EQ(0.0, at(85, p, 0).getTemperature(0)) << p;
    EXPECT_EQ(773.16, lastBreakpoint(at(85, p, 0))) << p;
  }
  expectShearAndBulkFromModulus(m);
}
