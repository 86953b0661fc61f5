// Haynes 233, 242 and 244 (zDefineNiAlloysP58): the records with their set
// counts, the resistivity pairs, the expansion, density and diffusivity
// relations, the tensile sets by product form (with the mended ageing
// temperature of 242 plate), rupture and creep strength on their master
// curves, and strain-life fatigue at R = -1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long H233 = 14916, H242 = 1934, H244 = 3226;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, MTE = 8, CP = 9, COND = 10, YS = 13, EN = 14, CTE = 16,
              RUPTURE = 22, RHO = 24, DIF = 25, EL = 29, CREEP = 30;

const Alloys& alloys() {
  static const Alloys a(58, 58);
  return a;
}

}  // namespace

TEST(NiAlloysP58, AppendsHaynes233To244) {
  expectRows(alloys(), 58,
             {{H233,
               "Haynes 233",
               {},
               "",
               "Ni",
               "48 Ni, 19 Cr, 19 Co, 7.5 Mo, 0.5 Ti, 3.3 Al, 1.5 Fe max, 0.5 Ta, 0.3 W max, 0.4 Mn max, 0.2 Si max, "
               "0.1 C, 0.004 B, 0.025 Y max, 0.03 Zr (wt %)",
               12,
               0},
              {H242,
               "Haynes 242",
               {},
               "",
               "Ni",
               "bal. Ni, (24-26) Mo, (7-9) Cr, 2.5 Co max, 2 Fe max, 0.8 Mn max, 0.8 Si max, 0.5 Al max, 0.5 Cu max, "
               "0.03 C max, 0.006 B max (wt %)",
               31,
               0},
              {H244, "Haynes 244", {}, "", "Ni", "bal. Ni, 22.5 Mo, 8 Cr, 6 W, 0.01 C max (wt %)", 19, 0}});
  const Alloys& a = alloys();
  expectSetsPerProperty(a.byId(H233), oneEach({DLL, MTE, CTE, RHO, RES, COND, K, DIF, CP, UTS, YS, EL}), 12);
  expectSetsPerProperty(a.byId(H242),
                        oneEach({DLL, RHO, MTE, K, DIF, CP, E, RES, COND},
                                {{UTS, 3}, {YS, 3}, {EL, 3}, {RUPTURE, 8}, {EN, 2}, {CREEP, 3}}),
                        31);
  expectSetsPerProperty(
      a.byId(H244), oneEach({DLL, RHO, MTE, CP}, {{YS, 2}, {UTS, 2}, {EL, 2}, {EN, 2}, {CREEP, 4}, {RUPTURE, 3}}), 19);
  for (long uid : {H233, H242, H244}) {
    expectOwnIdentifiers(a.byId(uid));
    expectDefaultVersionsAndContinuity(a.byId(uid));
  }
}

// One loop writes each resistivity twice; the conductivity shows its
// reciprocal.
TEST(NiAlloysP58, ResistivityPairs) {
  const Alloys& a = alloys();
  for (long uid : {H233, H242}) {
    expectTwin(a.at(uid, RES, 0), a.at(uid, COND, 0), "");
    EXPECT_EQ("calculated as the reciprocal of the resistivity", str(a.at(uid, COND, 0).note));
  }
  EXPECT_NEAR(1.370e-6, valueAt(a.at(H233, RES, 0), RES, 873), 1e-10);
  EXPECT_NEAR(729927, valueAt(a.at(H233, COND, 0), COND, 873), 1);
  EXPECT_NEAR(819998, valueAt(a.at(H242, COND, 0), COND, 293), 1);
}

// The stated relations, tighter than the checker holds them: dL/L from the
// mean coefficient (exact for the quoted 233 texts, within 0.5% for the
// derived ones, whose coefficients join where dL/L does not), the density
// from dL/L, and the 233 conductivity from its diffusivity, specific heat
// and density.
TEST(NiAlloysP58, ExpansionDensityAndDiffusivityAgree) {
  const Alloys& a = alloys();
  struct Case {
    long uid;
    double rho293, top, mean;
  };
  for (const Case& c :
       {Case{H233, 8.18, 1273.16, 1e-8}, Case{H242, 9.05, 1246, 5e-3}, Case{H244, 8.97, 1257, 3.5e-3}}) {
    SCOPED_TRACE(c.uid);
    const BlockOfData &dll = a.at(c.uid, DLL, 0), &mte = a.at(c.uid, MTE, 0), &rho = a.at(c.uid, RHO, 0);
    EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-12);
    EXPECT_NEAR(c.rho293, valueAt(rho, RHO, 293), 1e-4);
    for (double T = 350; T <= c.top; T += 50) {
      const double byMean = valueAt(mte, MTE, T) * (T - 293);
      EXPECT_NEAR(1, valueAt(dll, DLL, T) / byMean, c.mean) << T;
      EXPECT_NEAR(1, valueAt(rho, RHO, T) * std::pow(1 + valueAt(dll, DLL, T), 3) / c.rho293, 1e-4) << T;
    }
  }
  EXPECT_NEAR(valueAt(a.at(H233, MTE, 0), MTE, 293), valueAt(a.at(H233, CTE, 0), CTE, 293), 1e-13);
  for (double T = 873; T <= 1273.16; T += 50) {
    const double product = 4.184 * valueAt(a.at(H233, DIF, 0), DIF, T) * valueAt(a.at(H233, CP, 0), CP, T) *
                           valueAt(a.at(H233, RHO, 0), RHO, T);
    EXPECT_NEAR(1, valueAt(a.at(H233, K, 0), K, T) / product, 1e-3) << T;
  }
  // only 233 has a CTE; 233 has no modulus; 244 has no thermal transport,
  // modulus or electrical sets
  EXPECT_EQ(nullptr, a.find(H242, CTE, 0));
  EXPECT_EQ(nullptr, a.find(H244, CTE, 0));
  EXPECT_EQ(nullptr, a.find(H233, E, 0));
  for (int p : {K, DIF, E, RES, COND}) EXPECT_EQ(nullptr, a.find(H244, p, 0)) << p;
}

// Tensile sets by product form: yield below tensile strength throughout,
// the plate's ageing temperature as every other 242 note gives it, and the
// two 244 conditions in phases of their own.
TEST(NiAlloysP58, TensileByProductForm) {
  const Alloys& a = alloys();
  for (double T = 293; T <= 1089; T += 20)
    EXPECT_LT(valueAt(a.at(H233, YS, 0, 0), YS, T), valueAt(a.at(H233, UTS, 0, 0), UTS, T)) << T;
  for (int o = 0; o < 3; ++o) {
    for (double T = 293; T <= 1253; T += 20)
      EXPECT_LT(valueAt(a.at(H242, YS, 0, o), YS, T), valueAt(a.at(H242, UTS, 0, o), UTS, T)) << o << " " << T;
    for (int p : {UTS, YS, EL}) {
      const std::string note = str(a.at(H242, p, 0, o).note);
      EXPECT_NE(std::string::npos, note.find("annealed and aged at $$1200F$$ for 24 h then air cooled")) << note;
      EXPECT_EQ(std::string::npos, note.find("323K")) << note;
    }
  }
  EXPECT_EQ("annealed & aged hot-rolled plate", a.orientationLabel(H242, YS, 0, 2));
  EXPECT_NEAR(310, valueAt(a.at(H242, YS, 0, 1), YS, 1100), 1e-3);
  EXPECT_EQ("annealed", a.phaseLabel(H244, YS, 0));
  EXPECT_EQ("two-step age-hardened", a.phaseLabel(H244, YS, 1));
  EXPECT_EQ("pancake/plate", a.orientationLabel(H244, YS, 1, 0));
  EXPECT_NEAR(400.33, valueAt(a.at(H244, YS, 0, 0), YS, 293), 0.005);
  EXPECT_NEAR(843.55, valueAt(a.at(H244, YS, 1, 0), YS, 293), 0.01);
  for (int q = 0; q < 2; ++q)
    for (double T = 293; T <= 1143; T += 25)
      EXPECT_LT(valueAt(a.at(H244, YS, q, 0), YS, T), valueAt(a.at(H244, UTS, q, 0), UTS, T)) << q << " " << T;
  // the symposium paper is cited alone, or after the 2014 paper
  const std::string symposium = str(a.at(H244, UTS, 0, 0).reference);
  EXPECT_NE(std::string::npos, symposium.find("p769"));
  EXPECT_EQ(symposium.size() + 3, str(a.at(H244, YS, 0, 0).reference).size() - str(a.at(H244, CP, 0).reference).size());
}

// Rupture and creep strength: every curve at a test temperature lies on its
// phase's master curve (the 242 curves across the master curve's joint at
// 21.42 within 4%), each master curve with its information.
TEST(NiAlloysP58, RuptureAndCreepOnTheirMasterCurves) {
  const Alloys& a = alloys();
  struct Family {
    long uid;
    int property, master, firstF, stepF;
    ElementTest::Lmp lmp;
    double first, last, tolerance;
  };
  const Family families[] = {
      {H242, RUPTURE, 7, 1000, 100, {20, 813, 1144, 10}, 17.06, 25.16, 0.04},
      {H242, CREEP, 2, 1200, 100, {37, 922, 980, 10}, 35.4, 39.6, 0.04},
      {H244, CREEP, 3, 1200, 100, {30, 922, 1034, 10}, 28.95, 34.08, 1e-6},
      {H244, RUPTURE, 2, 1200, 200, {19, 921, 1034, 5}, 19.4, 22.21, 1e-6},
  };
  for (const Family& f : families) {
    SCOPED_TRACE(testing::Message() << f.uid << " property " << f.property);
    const BlockOfData& m = a.at(f.uid, f.property, 0, f.master);
    ElementTest::expectLmp(&m, a.orientation(f.uid, f.property, 0, f.master), f.lmp);
    EXPECT_EQ(f.first, m.getTemperature(0));
    EXPECT_EQ(f.last, m.getTemperature(m.getNumOfEqu()));
    EXPECT_EQ(nullptr, a.find(f.uid, f.property, 0, f.master + 1));
    for (int o = 0; o < f.master; ++o) {
      const BlockOfData& d = a.at(f.uid, f.property, 0, o);
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(f.firstF + f.stepF * o), d.getRefTemperatureK());
      EXPECT_LE(5, expectOnMasterCurve(a, f.uid, f.property, 0, o, f.master, f.tolerance)) << o;
      if (o > 0) {
        EXPECT_LT(valueAt(d, f.property, 100), valueAt(a.at(f.uid, f.property, 0, o - 1), f.property, 100));
      }
    }
    for (int o = 0; o <= f.master && f.property == CREEP; ++o) {
      EXPECT_EQ(1.0, a.at(f.uid, CREEP, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
  }
  EXPECT_EQ("1% plastic strain, annealed & aged billet", a.phaseLabel(H244, CREEP, 0));
  EXPECT_EQ("calculated from the creep strength data", str(a.at(H242, CREEP, 0, 2).reference));
  EXPECT_EQ("calculated from the stress-rupture data", str(a.at(H244, RUPTURE, 0, 2).reference));
  EXPECT_EQ(100, a.at(H242, RUPTURE, 0, 6).getTemperature(1));
  // at a given time, creep to 1% takes less stress than rupture
  for (double T : {TempConversion::convertFtoK(1200), TempConversion::convertFtoK(1400)})
    for (double t : {100.0, 300.0}) {
      const double creep = valueAt(a.at(H244, CREEP, 0, 3), CREEP, LarsonMillerCheck::parameter(T, 30, t));
      EXPECT_LT(creep, valueAt(a.at(H244, RUPTURE, 0, 2), RUPTURE, LarsonMillerCheck::parameter(T, 19, t)));
    }
}

// Strain-life fatigue at R = -1 in total strain range: the label's kind ends
// the note, and at 1400 F the strain range at a given life lies below 1200 F.
TEST(NiAlloysP58, StrainLifeFatigue) {
  const Alloys& a = alloys();
  for (long uid : {H242, H244}) {
    EXPECT_EQ("tested at $$1200F$$, R = -1, total strain range", a.orientationLabel(uid, EN, 0, 0));
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = a.at(uid, EN, 0, o);
      expectExtras(d, -1, 1e10, 1);
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1200 + 200 * o), d.getRefTemperatureK());
      expectNoteEndsWithLabelKind(a.orientationLabel(uid, EN, 0, o), str(d.note));
    }
    for (double N : {2000.0, 20000.0, 100000.0})
      EXPECT_LT(valueAt(a.at(uid, EN, 0, 1), EN, N), valueAt(a.at(uid, EN, 0, 0), EN, N)) << uid << " " << N;
  }
  EXPECT_EQ("age-hardened", a.phaseLabel(H242, EN, 0));
  EXPECT_EQ("two-step age-hardened", a.phaseLabel(H244, EN, 0));
  EXPECT_NEAR(0.012476, valueAt(a.at(H242, EN, 0, 0), EN, 460), 1e-6);
}
