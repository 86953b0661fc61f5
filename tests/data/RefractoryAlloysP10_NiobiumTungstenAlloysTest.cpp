// The niobium-tungsten alloys of zDefineRefractoryAlloysP10 (a class
// without atomic weights): the six records, every family of stress-rupture
// and creep-strength curves against its master curve at the converted test
// temperatures, the creep notes with and without tensile values, and
// Cb-752's tested lot, strain rates and averaged specific heat.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/RefractoryAlloysTestSupport.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return niobiumTungstenAlloys(); }

constexpr long SCB291 = 9758, AS55 = 9793, NB_10W_1ZR = 3398, CB752 = 2320, NB_10W_5ZR = 3400;
const char* const SCB291_COMPO = "bal. Nb, (9-11) W, (9-11) Ta, 0.009 O, 0.01 N, 0.006 C (wt %)";
const char* const AS55_COMPO = "bal. Nb, 4.65 W, 1 Zr, 0.15 Y, 0.052 C, 0.022 O, 0.028 N (wt %)";
const char* const NB_10W_1ZR_COMPO = "bal. Nb, 9.6 W, 0.95 Zr, 0.075 C (wt %)";
const char* const CB752_COMPO = "bal. Nb, (9-11) W, (2-3) Zr, 0.015 C max, 0.02 O max, 0.01 N max, 0.001 H max (wt %)";

const std::vector<Row> ROWS = {
    {SCB291, "Nb - 10 W - 10 Ta (wt %) (SCb-291)", "Nb", Per::WT, {}, 0, 2872, 7, 1, SCB291_COMPO},
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {AS55, "Nb - 5 W - 1 Zr (wt %) (AS-55)", "Nb", Per::WT, {}, 0, 0, 12, 1, AS55_COMPO},
    {NB_10W_1ZR, "Nb - 10 W - 1 Zr (wt %)", "Nb", Per::WT, {}, 0, 0, 15, 0, NB_10W_1ZR_COMPO, "X-110 D-43", 2867},
    {CB752, "Nb - 10 W - 2.5 Zr (wt %) (Cb-752)", "Nb", Per::WT, {}, 0, 2698.15, 26, 0, CB752_COMPO, "Cb-74"},
    {NB_10W_5ZR, "Nb - 10 W - 5 Zr (wt %)", "Nb", Per::WT, {}, 0, 0, 11, 0, "bal. Nb, 9.9 W, 2.7 Zr, 0.002 C (wt %)"},
};

double at(long uid, int p, int phase, double x, int orientation = -1) {
  return DataChecker::value(a().at(uid, p, phase, orientation), p, x);
}

// Every set of the class is of the default version.
TEST(RefractoryAlloysP10_NiobiumTungstenAlloys, AppendsSixRecordsAtTheIndex) {
  expectRecords(a(), ROWS);
  for (const Row& r : ROWS) {
    if (r.uid == -1) continue;
    DataTest::forEachDataSet(a().byId(r.uid), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << r.uid << " " << p << " " << q << " " << o;
    });
  }
  // AS-55's recrystallized sheet: one segment of yield strength, two of
  // tensile strength and elongation.
  EXPECT_EQ(1, a().at(AS55, P::YIELD_STRENGTH, 1).getNumOfEqu());
  EXPECT_EQ(2, a().at(AS55, P::ULTIMATE_TENSILE_STRENGTH, 1).getNumOfEqu());
  EXPECT_EQ(2, a().at(AS55, P::PERCENT_ELONGATION, 1).getNumOfEqu());
}

// Each family of curves at test temperatures (orientations 0 up, rising in
// temperature, each at its label's Fahrenheit value converted) closes with
// its master curve, which every curve follows within the tolerance.
TEST(RefractoryAlloysP10_NiobiumTungstenAlloys, FamiliesFollowTheirMasterCurves) {
  expectFamiliesFollowMasters(a(), {
                                       {SCB291, P::CREEP_STRENGTH, 0, 3, 15.5, 1810, 2145, 13, 0.001},
                                       {AS55, P::STRESS_RUPTURE, 0, 5, 15, 1255, 1700, 99999, 0.04},
                                       {NB_10W_1ZR, P::STRESS_RUPTURE, 0, 4, 20, 1366, 1700, 99999, 0.02},
                                       {CB752, P::STRESS_RUPTURE, 0, 3, 20, 1366, 1589, 7, 0.045},
                                       {CB752, P::STRESS_RUPTURE, 1, 3, 11, 1366, 1700, 14, 0.02},
                                       {CB752, P::CREEP_STRENGTH, 0, 3, 7, 1810, 2145, 11, 0.001},
                                       {NB_10W_5ZR, P::CREEP_STRENGTH, 0, 3, 6, 1810, 2145, 10, 0.12},
                                   });
}

// A creep note carries the tensile values of its test temperature where the
// source gives them; the 2800 F sets of Cb-752 and Nb-10W-5Zr and every
// master curve carry the plain note; Nb-10W-5Zr's values are Cb-752's.
TEST(RefractoryAlloysP10_NiobiumTungstenAlloys, CreepNotesAndTensileValues) {
  for (long uid : {SCB291, CB752, NB_10W_5ZR}) {
    const std::string plain = str(a().at(uid, P::CREEP_STRENGTH, 0, 3).getNote());
    for (int o = 0; o < 3; ++o) {
      const std::string note = str(a().at(uid, P::CREEP_STRENGTH, 0, o).getNote());
      const std::string head = plain + ", at $$";
      if (uid == SCB291 || o > 0) {
        EXPECT_EQ(head, note.substr(0, head.size())) << uid << " " << o;
      } else {
        EXPECT_EQ(plain, note) << uid << " " << o;
      }
      EXPECT_EQ(0.2, a().at(uid, P::CREEP_STRENGTH, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
  }
  for (int o : {1, 2}) {
    const std::string cb = str(a().at(CB752, P::CREEP_STRENGTH, 0, o).getNote());
    const std::string w5 = str(a().at(NB_10W_5ZR, P::CREEP_STRENGTH, 0, o).getNote());
    EXPECT_EQ(cb.substr(cb.find(", at $$")), w5.substr(w5.find(", at $$")));
  }
}

// Cb-752: the bar's sets name their tested lot, the sheet's none; yield is
// strained at a tenth of the tensile rate; the specific heat is the mean of
// the two neighbouring alloys'; the modulus cites two sources.
TEST(RefractoryAlloysP10_NiobiumTungstenAlloys, Cb752LotRatesAndSpecificHeat) {
  for (int o : {0, 1}) {
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
      const BlockOfData& d = a().at(CB752, p, 0, o);
      EXPECT_EQ(o == 0, str(d.getComposition()).find("bal. Nb, 10.2 W, 2.7 Zr") == 0) << p << " " << o;
      EXPECT_DOUBLE_EQ(p == P::YIELD_STRENGTH ? 0.005 / 60 : 0.05 / 60,
                       d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
          << p << " " << o;
    }
  }
  for (double T : {293.0, 1000.0, 2000.0, 2469.0})
    EXPECT_NEAR((at(NB_10W_1ZR, P::SPECIFIC_HEAT, 0, T) + at(NB_10W_5ZR, P::SPECIFIC_HEAT, 0, T)) / 2,
                at(CB752, P::SPECIFIC_HEAT, 0, T), 1e-6)
        << T;
  EXPECT_NE(std::string::npos, str(a().at(CB752, P::ELASTIC_MODULUS, 0).getReference()).find("|||"));
  EXPECT_EQ(0.0011,
            a().at(NB_10W_1ZR, P::YIELD_STRENGTH, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

}  // namespace
