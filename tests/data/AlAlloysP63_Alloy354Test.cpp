// Casting alloy 354.0: its record and data-set counts, the producer's
// room-temperature values (the resistivity stored twice), the handbook's
// expansion and the elastic constants of 73 GPa, the T6 temper's strength
// after five holds, and the stress rupture, creep strength and isochronous
// creep of T6 permanent mold castings at 350 F and 400 F with their master
// curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesAlAlloys.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The class's record, loaded on its own at index 1230.
const SingleAlloy& a354() {
  static const SingleAlloy a(63, 1230, 104);
  return a;
}

}  // namespace

// 354.0 with its designations, other names, composition, solidus and
// liquidus; as many sets of each property as the class writes, every one
// of the default version history without a tested composition, the three
// single values of the producer's data sheet with one reference.
TEST(AlAlloysP63, TheRecord) {
  const Grades& g = a354().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  expectRecord(g.record(0), {104,
                             "354.0",
                             {{0, "A03540"}, {9, "ZAlSi9Cu2Mg"}},
                             "G-AlSi8Cu3 ZL111",
                             "bal. Al, (8.6-9.4) Si, (1.6-2) Cu, (0.4-0.6) Mg, "
                             "0.2 Fe, 0.1 Mn, 0.1 Zn, 0.2 Ti (wt %)",
                             813.15,
                             893.15,
                             45});
  // clang-format off
  const PropertySets rows[] = {{K, 1}, {RES, 1}, {SIG, 1}, {DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1},
                               {NU, 1}, {B, 1}, {UTS, 5}, {YS, 5}, {SR, 3}, {CS, 11}, {IC, 10}};
  // clang-format on
  EXPECT_EQ(45, expectSetsPerProperty(g.record(0), rows));
  const Material& m = a354().record();
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
    EXPECT_TRUE(str(d.getComposition()).empty()) << p << "|" << q << "|" << o;
    EXPECT_EQ(p == K || p == RES || p == SIG, d.isSinglePointData()) << p << "|" << q << "|" << o;
  });
}

// The producer's values: the conductivity of unclad castings at
// orientation 0 (104|1|0|0), the resistivity at phase level (104|2|0|-1)
// and stored again as the conductivity (104|10|0|-1, shown as its
// reciprocal), its note with the reciprocal remark; one reference for the
// three.
TEST(AlAlloysP63, TheProducersValues) {
  const Material& m = a354().record();
  const BlockOfData &k = a354().set(K, 0, 0), &r = a354().set(RES, 0), &s = a354().set(SIG, 0);
  EXPECT_EQ("104|1|0|0", str(k.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("104|2|0|-1", str(r.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("104|10|0|-1", str(s.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("unclad", str(DataTest::orientationLabel(m, K, 0, 0)));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, RES, 0, 0));
  EXPECT_NEAR(1.945, valueAt(k, K, 293), 1e-12);
  EXPECT_NEAR(5.07e-8, valueAt(r, RES, 293), 1e-20);
  EXPECT_NEAR(1 / 5.07e-8, valueAt(s, SIG, 293), 1e-3);
  EXPECT_EQ(str(r.getEquation(0)), str(s.getEquation(0)));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(SIG, r.note)), str(s.note));
  EXPECT_NE(str(r.note), str(s.note));
  EXPECT_EQ(str(k.getReference()), str(r.getReference()));
  EXPECT_EQ(str(k.getReference()), str(s.getReference()));
}

// The handbook's expansion from 293 K to 300 C (2.71 g/cm3 at room
// temperature); the elastic constants aluminium's times 73/69, Poisson's
// ratio aluminium's, the modulus at room temperature from the nonferrous
// handbook and the others with the temperature dependence of the
// aluminium alloys.
TEST(AlAlloysP63, ExpansionAndElasticConstants) {
  const Material& m = a354().record();
  expectExpansionGroup(m, 293, 573.16, 2.71);
  EXPECT_NEAR(2.71, valueAt(a354().set(RHO, 0), RHO, 293), 5e-6);
  expectAluminiumModuliTimes(m, 73.0 / 69);
  EXPECT_EQ(ReferencesAlAlloys::Al_EQN_v_0, a354().set(NU, 0).getEquation(0));
  EXPECT_EQ(0u, str(a354().set(E, 0).getReference()).find("room temperature value from "));
  for (int p : {G, NU, B}) {
    EXPECT_EQ(str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_ASM_V2_MULTI_REFS), str(a354().set(p, 0).getReference()));
  }
}

// The T6 temper after 0.5 h to 10,000 h (orientations 0 to 4, the 1,000 h
// label without its comma): within a property the first pieces differ by
// a constant alone and the second is a constant; each curve to 600 F (to
// 500 F after 1,000 h and 10,000 h), joined; longer holds weaker from
// 478 K on, each yield below the tensile strength of its hold.
TEST(AlAlloysP63, StrengthAfterHolds) {
  const char* labels[] = {"0.5 h hold", "10 h hold", "100 h hold", "1000 h hold", "10,000 h hold"};
  const char* noted[] = {"0.5 h", "10 h", "100 h", "1,000 h", "10,000 h"};
  const int pieces[2][5] = {{3, 4, 4, 5, 5}, {6, 6, 5, 6, 5}};
  for (int k = 0; k < 2; ++k) {
    const int p = k == 0 ? UTS : YS;
    EXPECT_EQ("T6 temper", a354().phaseName(p, 0));
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(o));
      const BlockOfData& d = a354().set(p, 0, o);
      EXPECT_EQ(labels[o], a354().orientationName(p, 0, o));
      EXPECT_EQ("T6 temper, permanent mold castings, value after hold of " + std::string(noted[o]) +
                    (p == YS ? ", 0.2% offset" : ""),
                str(d.getNote()));
      EXPECT_EQ(pieces[k][o], d.getNumOfEqu());
      EXPECT_EQ(193.0, d.getTemperature(1));
      EXPECT_EQ(245.0, d.getTemperature(2));
      EXPECT_EQ(o >= 3 ? 533.16 : 588.71, lastBreakpoint(d));
      EXPECT_EQ(std::string::npos, str(d.getEquation(1)).find('x'));
      expectPiecesJoin(d, p, 1e-3);
      const BlockOfData& ref = a354().set(p, 0, 1);
      const double shift = valueAt(d, p, 77) - valueAt(ref, p, 77);
      for (double t = 77; t <= 245; t += 21) {
        EXPECT_NEAR(shift, valueAt(d, p, t) - valueAt(ref, p, t), 1e-6) << t;
      }
      for (double t = 77; t <= lastBreakpoint(d); t += 12) {
        EXPECT_LT(valueAt(a354().set(YS, 0, o), YS, t), valueAt(a354().set(UTS, 0, o), UTS, t)) << t;
        if (o > 0 && t >= 478) {
          EXPECT_GT(valueAt(a354().set(p, 0, o - 1), p, t), valueAt(d, p, t)) << t;
        }
      }
    }
  }
}

// Stress rupture of T6 permanent mold castings at 350 F and 400 F from
// 0.1 h, on the master curve (C 20, 449 K to 478 K, 5%, 8.54 to 10.99);
// creep strength at 0.1% to 1% (no 0.1% master curve, so 104|30|0|2 does
// not exist; 1% with C 12 and 10%), each level above the one below and
// under the rupture curve, and the same level lower at 400 F; the
// isochronous curves after 0.1 h to 1,000 h through the creep levels at
// their breakpoints (the source's curve after 0.1 h at 350 F within
// 0.005 MPa of the source's 0.1% curve), every note naming 0.001 as the end
// of the interpolated range.
TEST(AlAlloysP63, RuptureAndCreep) {
  const Material& m = a354().record();
  const std::vector<double> kelvin = {F(350), F(400)};
  const std::string temper = "T6 temper, permanent mold castings";
  expectMasterCurve(a354().set(SR, 0, 2), {20.0, 449, 478, 5, 8.54, 10.99});
  expectRupturePhaseOnMaster(m, 0, kelvin, temper, 0.1, {});
  const CreepMaster masters[4] = {{0, 0, 0, 0, 0, 0},
                                  {20, 449, 478, 5, 8.54, 10.99},
                                  {21, 449, 478, 5, 8.99, 11.47},
                                  {12, 449, 478, 10, 4.94, 7.17}};
  expectCreepLevels(m, kelvin, masters);
  EXPECT_EQ(nullptr, DataTest::dataSet(m, CS, 0, 2));
  EXPECT_EQ("104|30|3|2", str(a354().set(CS, 3, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(10.0, a354().set(CS, 0, 0).getTemperature(1));
  EXPECT_EQ(1.0, a354().set(CS, 0, 1).getTemperature(1));
  EXPECT_EQ(1, a354().set(CS, 2, 1).getNumOfEqu());
  EXPECT_EQ(1, a354().set(CS, 3, 1).getNumOfEqu());
  for (int q = 0; q < 4; ++q) {
    const BlockOfData &at350 = a354().set(CS, q, 0), &at400 = a354().set(CS, q, 1);
    EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", " + temper, str(at350.getNote()));
    for (double h = 0.1; h <= 1000.01; h *= std::sqrt(10.0)) {
      EXPECT_GT(valueAt(at350, CS, h), valueAt(at400, CS, h)) << q << " at " << h;
      for (int o = 0; o < 2; ++o) {
        EXPECT_LT(valueAt(a354().set(CS, q, o), CS, h), valueAt(a354().set(SR, 0, o), SR, h))
            << q << "|" << o << " at " << h;
      }
    }
  }
  EXPECT_EQ(10, expectIsochronousOnCreepLevels(m, kelvin, temper + ", ", 1e-6, 2e-5));
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ(std::string(q == 0 ? "tested at $$350F$$, " : "tested at $$400F$$, ") +
                  str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) + ", " + temper,
              a354().phaseName(IC, q));
    for (int o = 0; o < 5; ++o) {
      EXPECT_EQ(0.001, a354().set(IC, q, o).getTemperature(1));
    }
  }
}
