// RGT-4, RGT-13, RR1000, SRR99, Supertherm and Tribaloy 700
// (zDefineNiAlloysP80): the six records with their set counts, identifiers
// and version codes; expansion, density and diffusivity by their relations;
// RR1000's tested lot, flow curves and rupture on its master curve; SRR99's
// data by crystal direction, its flow curves from the yield strength, its
// strain-life fatigue by hold and its creep strength; and the single
// room-temperature densities.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForStressStrainData.h"

using namespace NiAlloysTest;

namespace {

constexpr long RGT4 = 1960, RGT13 = 1961, RR1000 = 10221, SRR99 = 3365, SUPERTHERM = 1962, T700 = 14909;
constexpr int DLL = 0, K = 1, E = 3, TSS = 4, UTS = 5, MTE = 8, CP = 9, CTS = 12, YS = 13, EN = 14, CTE = 16,
              RUPTURE = 22, RHO = 24, DIF = 25, EL = 29, CREEP = 30;

const Alloys& alloys() {
  static const Alloys a(80, 80);
  return a;
}

double C(double celsius) { return TempConversion::convertCtoK(celsius); }

}  // namespace

TEST(NiAlloysP80, AppendsSixAlloys) {
  expectRows(
      alloys(), 80,
      {{RGT4, "RGT-4", {}, "", "Ni", "67 Ni, 20 Cr, 5 Fe, 4.5 Mo, 2.4 Ti, 1.4 Al, 0.06 C, 0.004 B (wt %)", 8, 0},
       {RGT13,
        "RGT-13",
        {},
        "",
        "Ni",
        "49 Ni, 20 Cr, 18 Co, 5 Fe, 4.5 Mo, 2.5 Ti, 1.5 Al, 0.06 C, 0.004 B (wt %)",
        8,
        0},
       {RR1000,
        "RR1000",
        {},
        "",
        "Ni",
        "bal. Ni, 18.5 Co, 15 Cr, 5 Mo, 3 Al, 3.6 Ti, 0.75 Hf, 0.06 Zr, 0.027 C, 0.015 B (wt %)",
        10,
        1},
       {SRR99, "SRR99", {}, "", "Ni", "bal. Ni, 9.5 W, 8.5 Cr, 5.5 Al, 5 Co, 2.8 Ta, 2.2 Ti, 0.015 C (wt %)", 29, 1},
       {SUPERTHERM, "Supertherm", {}, "", "Ni", "35 Ni, 26 Cr, 16.2 Fe, 15 Co, 5 W, 0.7 Mn, 0.5 C (wt %)", 2, 1},
       {T700, "Tribaloy 700", {}, "", "Ni", "50 Ni, 32 Mo, 15 Cr, 3 Si (wt %)", 7, 0}});
  const Alloys& a = alloys();
  for (long uid : {RGT4, RGT13}) expectSetsPerProperty(a.byId(uid), oneEach({DLL, CTE, RHO, MTE, K, UTS, YS, EL}), 8);
  expectSetsPerProperty(a.byId(RR1000), oneEach({RHO, UTS, YS}, {{CTS, 3}, {RUPTURE, 5}}), 11);
  expectSetsPerProperty(a.byId(SRR99), oneEach({RHO}, {{E, 3}, {YS, 3}, {TSS, 11}, {EN, 3}, {CREEP, 9}}), 30);
  expectSetsPerProperty(a.byId(SUPERTHERM), oneEach({K, E, RHO}), 3);
  expectSetsPerProperty(a.byId(T700), oneEach({DLL, MTE, CTE, RHO, K, CP, DIF}), 7);
  for (long uid : {RGT4, RGT13, RR1000, SRR99, SUPERTHERM, T700}) {
    const Material& m = a.byId(uid);
    expectOwnIdentifiers(m);
    DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
      const char* version = uid != SRR99 || p == RHO ? "948" : p == CREEP ? "862" : p == TSS && q == 1 ? "952" : "950";
      EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr())) << uid << " " << p << " " << q;
      if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 1e-6);
    });
  }
  EXPECT_EQ("14909|25|0|-1", str(a.at(T700, DIF, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("3365|4|0|8", str(a.at(SRR99, TSS, 0, 8).getDatasetUniqueIdentifierStr()));
}

// The three densities a source gives as one room-temperature value: one
// segment on [293.15, 293.15] K, no note and no reference.
TEST(NiAlloysP80, SingleRoomTemperatureDensities) {
  const Alloys& a = alloys();
  struct Single {
    long uid;
    double value;
  };
  for (const Single& s : {Single{RR1000, 7.9}, Single{SRR99, 8.56}, Single{SUPERTHERM, 8.22}}) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& rho = a.at(s.uid, RHO, 0);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_EQ(1, rho.getNumOfEqu());
    EXPECT_EQ(293.15, rho.getTemperature(0));
    EXPECT_EQ(293.15, rho.getTemperature(1));
    char text[32];
    std::snprintf(text, sizeof text, "%.8lE", s.value);
    EXPECT_EQ(text, str(rho.getEquation(0)));
    EXPECT_EQ("", str(rho.note));
    EXPECT_EQ("", str(rho.reference));
    expectExtras(rho, 1e10, 1e10, 1e10);
  }
}

// dL/L zero at 293 K with the expansion coefficient its slope and the mean
// coefficient dL/L over (T - 293); the density the mixture of the elements
// over (1 + dL/L)^3; Tribaloy 700's diffusivity k / (cp density).
TEST(NiAlloysP80, ExpansionDensityAndDiffusivity) {
  const Alloys& a = alloys();
  struct Density {
    long uid;
    double rho293;
    double end;
  };
  for (const Density& d : {Density{RGT4, 8.06, 1144}, Density{RGT13, 8.03, 1144}, Density{T700, 8.26, 1088.7}}) {
    SCOPED_TRACE(d.uid);
    expectExpansionFollowsDlL(a, d.uid, 1e-3, 1e-3);
    expectDensityFollowsDlL(a, d.uid, d.rho293, 1e-4);
    for (int p : {DLL, MTE, CTE, RHO}) EXPECT_EQ(d.end, a.at(d.uid, p, 0).getTemperature(1)) << p;
  }
  for (long uid : {RGT4, RGT13}) {
    EXPECT_EQ(1033.16, a.at(uid, K, 0).getTemperature(1));
    EXPECT_EQ(0, a.at(uid, CTE, 0).getRefTemperatureK());
    EXPECT_EQ(0, a.at(uid, RHO, 0).getRefTemperatureK());
  }
  const BlockOfData &k = a.at(T700, K, 0), &cp = a.at(T700, CP, 0), &rho = a.at(T700, RHO, 0),
                    &dif = a.at(T700, DIF, 0);
  for (double T = 293; T <= 1088.7; T += 20)
    EXPECT_NEAR(
        1, valueAt(dif, DIF, T) * JOULES_PER_CALORIE * valueAt(cp, CP, T) * valueAt(rho, RHO, T) / valueAt(k, K, T),
        6e-3)
        << T;
  EXPECT_EQ(740, cp.getTemperature(1));
  EXPECT_EQ(893, dif.getTemperature(2));
}

// RGT-4 and RGT-13 carry the same curves on the same breakpoints but the
// inner one of the tensile strength, with the notes of one source and no
// strain rate or tested lot; RR1000's tensile and yield curves carry its
// tested lot and strain rate.
TEST(NiAlloysP80, TensileDataOfTheBarAndThePowderAlloy) {
  const Alloys& a = alloys();
  for (int p : {DLL, CTE, RHO, MTE, K, UTS, YS, EL}) {
    SCOPED_TRACE(p);
    const BlockOfData &four = a.at(RGT4, p, 0), &thirteen = a.at(RGT13, p, 0);
    EXPECT_EQ(str(four.note), str(thirteen.note));
    EXPECT_EQ(str(four.reference), str(thirteen.reference));
    EXPECT_EQ(a.phaseLabel(RGT4, p, 0), a.phaseLabel(RGT13, p, 0));
    ASSERT_EQ(four.getNumOfEqu(), thirteen.getNumOfEqu());
    for (int i = 0; i <= four.getNumOfEqu(); ++i) {
      if (p != UTS || i != 1) {
        EXPECT_EQ(four.getTemperature(i), thirteen.getTemperature(i)) << i;
      }
    }
    EXPECT_NE(str(four.getEquation(0)), str(thirteen.getEquation(0)));
    if (p == UTS || p == YS || p == EL) {
      expectExtras(four, 1e10, 1e10, 1e10);
      EXPECT_EQ("", str(four.getComposition()));
    }
  }
  EXPECT_EQ(811, a.at(RGT4, UTS, 0).getTemperature(1));
  EXPECT_EQ(835, a.at(RGT13, UTS, 0).getTemperature(1));
  const BlockOfData &uts = a.at(RR1000, UTS, 0), &ys = a.at(RR1000, YS, 0);
  for (const BlockOfData* d : {&uts, &ys}) {
    expectExtras(*d, 0.02, 1e10, 1e10);
    EXPECT_EQ(1073.16, d->getTemperature(2));
  }
  EXPECT_NE("", str(uts.getComposition()));
  EXPECT_EQ(str(uts.getComposition()), str(ys.getComposition()));
  EXPECT_EQ(str(uts.note), str(ys.note));
  EXPECT_NEAR(-2.89858012E-04 * 293 * 293 + 1.41077890E-01 * 293 + 1.42844819E+03, valueAt(uts, UTS, 293), 1e-6);
}

// RR1000: the billet's flow curves by temperature and strain rate, higher at
// the faster rate and lower temperature; rupture at 650 C to 800 C on the
// master curve, whose tested lot and note the isothermal curves share.
TEST(NiAlloysP80, FlowCurvesAndRuptureOfRR1000) {
  const Alloys& a = alloys();
  const double KELVIN[3] = {C(1140), C(1100), C(1100)}, RATE[3] = {0.1, 1, 10};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a.at(RR1000, CTS, 0, o);
    EXPECT_EQ("as-HIPed billet", a.phaseLabel(RR1000, CTS, 0));
    EXPECT_DOUBLE_EQ(KELVIN[o], d.getRefTemperatureK());
    expectExtras(d, RATE[o], 1e10, 1);
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_GT(valueAt(d, CTS, 0), 0);
    EXPECT_EQ("", str(d.getComposition()));
    if (o > 0) {
      for (double e : {0.05, 0.1, 0.5, 0.85})
        EXPECT_GT(valueAt(d, CTS, e), valueAt(a.at(RR1000, CTS, 0, o - 1), CTS, e)) << e;
    }
  }
  const BlockOfData& master = a.at(RR1000, RUPTURE, 0, 4);
  expectMasterCurve(&master, a.orientation(RR1000, RUPTURE, 0, 4), {28.0, 922, 1074, 99999}, 27.5, 32.75);
  EXPECT_EQ(0, master.getRefTemperatureK());
  const double CELSIUS[4] = {650, 700, 750, 800};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a.at(RR1000, RUPTURE, 0, o);
    EXPECT_DOUBLE_EQ(C(CELSIUS[o]), d.getRefTemperatureK());
    EXPECT_EQ("tested at $$" + std::to_string((int)CELSIUS[o]) + "C$$", a.orientationLabel(RR1000, RUPTURE, 0, o));
    EXPECT_EQ(str(master.getComposition()), str(d.getComposition()));
    EXPECT_EQ(str(master.reference), str(d.reference));
    EXPECT_EQ(str(master.note) + ", " + str(ConstantsForCreepFatigueData::CALCULATED_FROM_LARSON_MILLER_PARAMETER),
              str(d.note));
    EXPECT_LE(3, expectOnMasterCurve(a, RR1000, RUPTURE, 0, o, 4, 0.006));
  }
  EXPECT_EQ(str(master.note), str(a.at(RR1000, UTS, 0).note));
  EXPECT_EQ(37000000, a.at(RR1000, RUPTURE, 0, 0).getTemperature(1));
  EXPECT_EQ(0.01, a.at(RR1000, RUPTURE, 0, 3).getTemperature(0));
}

// SRR99 by crystal direction: modulus stiffest along <111> and softest
// along <001>; each flow curve starts at the yield strength of its
// direction at its temperature and hardens; the slower test of the other
// heat treatment flows lower.
TEST(NiAlloysP80, SingleCrystalDataByDirection) {
  const Alloys& a = alloys();
  const char* DIRECTIONS[3] = {"<001>", "<011>", "<111>"};
  for (double T : {293.0, 773.0, 1173.0}) {
    EXPECT_LT(valueAt(a.at(SRR99, E, 0, 0), E, T), valueAt(a.at(SRR99, E, 0, 1), E, T)) << T;
    EXPECT_LT(valueAt(a.at(SRR99, E, 0, 1), E, T), valueAt(a.at(SRR99, E, 0, 2), E, T)) << T;
  }
  const double CELSIUS[3] = {20, 600, 800};
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(o);
    const int direction = o % 3;
    const double T = C(CELSIUS[o / 3]);
    const BlockOfData& d = a.at(SRR99, TSS, 0, o);
    EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
    expectExtras(d, 0.00033, 1e10, 1);
    EXPECT_EQ(a.phaseLabel(SRR99, E, 0), a.phaseLabel(SRR99, TSS, 0));
    EXPECT_EQ(DIRECTIONS[direction], a.orientationLabel(SRR99, YS, 0, direction));
    const std::string label = a.orientationLabel(SRR99, TSS, 0, o);
    EXPECT_EQ(DIRECTIONS[direction], label.substr(label.size() - 5));
    EXPECT_EQ(str(a.at(SRR99, YS, 0, direction).note) + ", " +
                  str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN),
              str(d.note));
    EXPECT_NEAR(1, valueAt(d, TSS, 0) / valueAt(a.at(SRR99, YS, 0, direction), YS, T), 1e-3);
  }
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = a.at(SRR99, TSS, 1, o);
    EXPECT_DOUBLE_EQ(C(750), d.getRefTemperatureK());
    expectExtras(d, o == 0 ? 1e-6 : 1e-4, 1e10, 1);
  }
  for (double e : {0.0, 0.05, 0.1})
    EXPECT_LT(valueAt(a.at(SRR99, TSS, 1, 0), TSS, e), valueAt(a.at(SRR99, TSS, 1, 1), TSS, e)) << e;
  EXPECT_EQ(nullptr, a.find(SRR99, UTS, 0));
}

// SRR99 fatigue at 980 C: one tested lot, R = -1 and the strain rate, the
// compressive hold shorter-lived than the tensile hold, the tensile hold
// than none; creep strength by temperature, with no 900 C curve at 2%.
TEST(NiAlloysP80, FatigueAndCreepOfSRR99) {
  const Alloys& a = alloys();
  const BlockOfData& first = a.at(SRR99, EN, 0, 0);
  EXPECT_NE("", str(first.getComposition()));
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = a.at(SRR99, EN, q, 0);
    expectExtras(d, -1, 0.001, 1);
    EXPECT_DOUBLE_EQ(C(980), d.getRefTemperatureK());
    EXPECT_EQ(str(first.getComposition()), str(d.getComposition()));
    EXPECT_EQ(a.orientationLabel(SRR99, EN, 0, 0), a.orientationLabel(SRR99, EN, q, 0));
    expectNoteEndsWithLabelKind(a.orientationLabel(SRR99, EN, q, 0), str(d.note));
    EXPECT_NE(std::string::npos, str(d.note).find(a.phaseLabel(SRR99, EN, q)));
  }
  for (double N : {600.0, 1000.0, 1400.0}) {
    EXPECT_GT(valueAt(a.at(SRR99, EN, 0, 0), EN, N), valueAt(a.at(SRR99, EN, 1, 0), EN, N)) << N;
    EXPECT_GT(valueAt(a.at(SRR99, EN, 1, 0), EN, N), valueAt(a.at(SRR99, EN, 2, 0), EN, N)) << N;
  }
  struct Creep {
    int phase;
    double strain;
    int celsius[5];
  };
  for (const Creep& c : {Creep{0, 2, {750, 850, 950, 0, 1050}}, Creep{1, 5, {750, 850, 900, 950, 1050}}}) {
    const BlockOfData* hotter = nullptr;
    for (int o = 4; o >= 0; --o) {
      SCOPED_TRACE(testing::Message() << "phase " << c.phase << ", orientation " << o);
      const BlockOfData* d = a.find(SRR99, CREEP, c.phase, o);
      EXPECT_EQ(c.celsius[o] > 0, d != nullptr);
      if (!d) continue;
      expectExtras(*d, c.strain, 1e10, 1);
      EXPECT_DOUBLE_EQ(C(c.celsius[o]), d->getRefTemperatureK());
      EXPECT_EQ("tested at $$" + std::to_string(c.celsius[o]) + "C$$", a.orientationLabel(SRR99, CREEP, c.phase, o));
      if (hotter) {
        const double t = std::max(d->getTemperature(0), hotter->getTemperature(0));
        EXPECT_GT(valueAt(*d, CREEP, t), valueAt(*hotter, CREEP, t));
      }
      hotter = d;
    }
  }
  EXPECT_EQ(0.85, a.at(SRR99, CREEP, 1, 4).getTemperature(1));
  EXPECT_EQ(str(a.at(SRR99, CREEP, 0, 0).reference), str(a.at(SRR99, CREEP, 1, 4).reference));
}
