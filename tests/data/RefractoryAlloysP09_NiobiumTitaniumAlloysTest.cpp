// The Nb-Ti alloys and the niobium-base alloys D-31, D-36, B-33, Nb-9.1W
// and C-129Y (zDefineRefractoryAlloysP09): the fifteen records and their
// version codes, the six resistivity and conductivity pairs, D-31's stress
// rupture and fatigue, B-33's creep strength, creep rates and two tested
// lots, and C-129Y's strain rates and joined reference.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/DataChecker.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "model/Orientation.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;
using CEF = ConstantsForEstimatedFrom;

const Alloys& a() { return niobiumTitaniumAlloys(); }

constexpr int Nb = 40, Ti = 21, W = 73;
constexpr long NB_TI_47 = 17384, D31 = 9792, D36 = 3401, B33 = 9760, NB_W = 2314, C129Y = 2319;
const char* const NB_TI_47_NAME = "NbTi47 superconductor";
const char* const D31_COMPO =
    "bal. Nb, (9-11) Ti, (9-11) Mo, (0.08-0.12) C, 0.025 O max, 0.002 H max, 0.007 N max (wt %)";
const char* const D36_COMPO = "bal. Nb, (9-11) Ti, (4-6) Zr, 0.01 C max, 0.04 O max, 0.002 H max, 0.01 N max (wt %)";
const char* const B33_COMPO = "bal. Nb, (4.5-5.5) V, 0.03 O max, 0.02 N max, 0.02 C max (wt %)";
const char* const C129Y_COMPO =
    "bal. Nb, (9-11) W, (9-11) Hf, (0.05-0.3) Y, 0.5 Ta, 0.5 Zr max, 0.015 C max, 0.025 O max, 0.015 N max, 0.0015 H "
    "max (wt %)";

const std::vector<Row> ROWS = {
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {9365, "Nb - 8.3 Ti (wt %)", "Ti Nb", Per::WT, {{Nb, 91.7}, {Ti, 8.3}}, 2531.15, 2586.15, 2, 0},
    {9366, "Nb - 15.3 Ti (wt %)", "Ti Nb", Per::WT, {{Nb, 84.7}, {Ti, 15.3}}, 2403.15, 2478.15, 2, 0},
    {9367, "Nb - 34 Ti (wt %)", "Ti Nb", Per::WT, {{Nb, 66}, {Ti, 34}}, 2196.15, 2260.15, 2, 0},
    {NB_TI_47,
     "Nb - 47 Ti (wt %)",
     "Nb Ti",
     Per::WT,
     {{Nb, 0}, {Ti, 47}},
     2105.15,
     2153.15,
     4,
     0,
     nullptr,
     NB_TI_47_NAME},
    {9368, "Nb - 50 Ti (wt %)", "Ti Nb", Per::WT, {{Nb, 50}, {Ti, 50}}, 2093.15, 2128.15, 2, 0},
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {D31, "Nb - 10 Ti - 10 Mo (wt %) (D-31)", "Nb", Per::WT, {}, 0, 0, 14, 1, D31_COMPO, "D-31", 2533},
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {D36, "Nb - 10 Ti - 5 Zr (wt %) (D-36)", "Nb", Per::WT, {}, 0, 0, 10, 0, D36_COMPO, "D-36", 2200},
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {B33, "Nb - 5 V (wt %) (B-33)", "Nb", Per::WT, {}, 2619.15, 2707.15, 16, 0, B33_COMPO},
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {NB_W, "Nb - 9.1 W (wt %)", "Nb", Per::WT, {{Nb, 0}, {W, 9.1}}, 2780, 2790, 3, 1},
    {C129Y, "Nb - 10 W - 10 Hf (wt %) (C-129Y)", "Nb", Per::WT, {}, 0, 2673.15, 14, 1, C129Y_COMPO},
};

double at(long uid, int p, int phase, double x, int orientation = -1) {
  return DataChecker::value(a().at(uid, p, phase, orientation), p, x);
}

// The version of a set: the NbTi47 wire's 988, D-31's emittance 976, the
// B-33 sets of the conference paper 994, every other 948.
std::string expectedVersion(long uid, int p, int phase) {
  if (uid == NB_TI_47) return "988";
  if (uid == D31 && p == P::NORMAL_TOTAL_EMISSIVITY) return "976";
  if (uid == B33 && (p == P::CREEP_RATE || phase == 1)) return "994";
  return "948";
}

TEST(RefractoryAlloysP09_NiobiumTitaniumAlloys, AppendsFifteenRecordsAtTheIndex) {
  expectRecords(a(), ROWS);
  EXPECT_EQ("B884", str(a().byId(NB_TI_47).getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(4))));
  for (const Row& r : ROWS) {
    if (r.uid == -1) continue;
    DataTest::forEachDataSet(a().byId(r.uid), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(expectedVersion(r.uid, p, q), str(d.getAddEditHistoryVersionStr())) << r.uid << " " << p << " " << o;
    });
  }
}

// Each resistivity and its conductivity come from one curve; the Nb-Ti
// alloys' resistivity rises with their titanium.
TEST(RefractoryAlloysP09_NiobiumTitaniumAlloys, ResistivityPairsAndTitanium) {
  const std::string wire = "LL(1.5 mm)LL diameter and LL(250 mm)LL long wire, stabilized at $$1300K$$";
  struct Pair {
    long uid;
    std::string note;
  };
  for (const Pair& q :
       {Pair{9365, ""}, Pair{9366, ""}, Pair{9367, ""}, Pair{NB_TI_47, wire},
        Pair{9368, "no data given between $$200C$$ and $$600C$$, data was interpolated"}, Pair{NB_W, "1% error"}}) {
    expectPair(a().byId(q.uid), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
    EXPECT_EQ(q.note, str(a().at(q.uid, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
    EXPECT_EQ(str(CEF::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY, q.note.c_str())),
              str(a().at(q.uid, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()));
  }
  EXPECT_EQ(str(CEF::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(a().at(9365, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()));
  const long BY_TITANIUM[] = {9365, 9366, 9367, 9368};
  for (double T : {300.0, 800.0, 1273.0})
    for (int k = 0; k + 1 < 4; ++k)
      EXPECT_LT(at(BY_TITANIUM[k], P::ELECTRICAL_RESISTIVITY, 0, T),
                at(BY_TITANIUM[k + 1], P::ELECTRICAL_RESISTIVITY, 0, T))
          << T << " " << BY_TITANIUM[k];
}

// D-31's rupture lines follow their quoted master curve (C = 14) within
// 2 % at their converted test temperatures; its fatigue curves are fully
// reversed at 20 C and 2300 F.
TEST(RefractoryAlloysP09_NiobiumTitaniumAlloys, D31RuptureAndFatigue) {
  const BlockOfData& master = a().at(D31, P::STRESS_RUPTURE, 0, 3);
  expectMasterCurve(master, 14, 1366, 1700, 7);
  const double FAHRENHEIT[] = {2000, 2300, 2600};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = a().at(D31, P::STRESS_RUPTURE, 0, o);
    EXPECT_EQ(TempConversion::convertFtoK(FAHRENHEIT[o]), d.getRefTemperatureK());
    expectOnMasterCurve(d, master, P::STRESS_RUPTURE, 14, 0.02);
  }
  const double REF_T[] = {TempConversion::convertCtoK(20), TempConversion::convertFtoK(2300)};
  for (int o : {0, 1}) {
    const BlockOfData& d = a().at(D31, P::FATIGUE_S_N_CURVE, 0, o);
    EXPECT_EQ(REF_T[o], d.getRefTemperatureK());
    EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1e10, d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
    EXPECT_EQ(1.0, d.getKtForFatigue());
    EXPECT_EQ(7, (int)d.getEquationType());
  }
  EXPECT_GT(at(D31, P::FATIGUE_S_N_CURVE, 0, 1e5, 0), at(D31, P::FATIGUE_S_N_CURVE, 0, 1e5, 1));
}

// B-33: creep strength at 0.2 % near its melting point, the test curves'
// notes ending in the tensile values and the master curve's not; the
// creep-rate lines through their measured points; the two lots' tensile
// sets at their strain rates.
TEST(RefractoryAlloysP09_NiobiumTitaniumAlloys, B33CreepAndTwoLots) {
  const BlockOfData& master = a().at(B33, P::CREEP_STRENGTH, 0, 2);
  expectMasterCurve(master, 20.5, 1977, 2145, 3);
  const double FAHRENHEIT[] = {3100, 3400};
  for (int o : {0, 1}) {
    const BlockOfData& d = a().at(B33, P::CREEP_STRENGTH, 0, o);
    EXPECT_EQ(TempConversion::convertFtoK(FAHRENHEIT[o]), d.getRefTemperatureK());
    EXPECT_EQ(0.2, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0u, str(d.getNote()).find(str(master.getNote()) + ", at $$"));
    expectOnMasterCurve(d, master, P::CREEP_STRENGTH, 20.5, 0.02);
  }
  EXPECT_EQ(0.2, master.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // The quoted 650 C line: its points scatter by 13 %.
  const int POINTS[] = {4, 3, 2};
  for (int o = 0; o < 3; ++o)
    expectThroughMeasuredPoints(a(), B33, P::CREEP_RATE, 0, o, POINTS[o], o == 0 ? 0.15 : 0.05);
  struct Lot {
    int p, phase;
    double rate;
    const char* batch;
  };
  for (const Lot& l : {Lot{P::ULTIMATE_TENSILE_STRENGTH, 0, 8.33e-05, "bal. Nb, 5 V, "},
                       Lot{P::YIELD_STRENGTH, 0, 8.33e-05, "bal. Nb, 5 V, "},
                       Lot{P::PERCENT_ELONGATION, 0, 8.33e-05, "bal. Nb, 5 V, "},
                       Lot{P::ULTIMATE_TENSILE_STRENGTH, 1, 0.000217, "bal. Nb, 5.21 V, "},
                       Lot{P::YIELD_STRENGTH, 1, 3.33e-05, "bal. Nb, 5.21 V, "}}) {
    const BlockOfData& d = a().at(B33, l.p, l.phase);
    EXPECT_EQ(l.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << l.p << " " << l.phase;
    EXPECT_EQ(0u, str(d.getComposition()).find(l.batch)) << l.p << " " << l.phase;
  }
}

// C-129Y's yield sets are strained at 0.005/60 per s, its tensile and
// elongation sets at 0.05/60; the modulus cites two sources.
TEST(RefractoryAlloysP09_NiobiumTitaniumAlloys, C129YStrainRatesAndReference) {
  int sets = 0;
  DataTest::forEachDataSet(a().byId(C129Y), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != P::ULTIMATE_TENSILE_STRENGTH && p != P::YIELD_STRENGTH && p != P::PERCENT_ELONGATION) return;
    ++sets;
    EXPECT_DOUBLE_EQ(p == P::YIELD_STRENGTH ? 0.005 / 60 : 0.05 / 60,
                     d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
        << p << " " << q << " " << o;
  });
  EXPECT_EQ(12, sets);
  const std::string ref = str(a().at(C129Y, P::ELASTIC_MODULUS, 0).getReference());
  EXPECT_EQ(str(a().at(C129Y, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getReference()) + "|||",
            ref.substr(0, ref.find("|||") + 3));
}

}  // namespace
