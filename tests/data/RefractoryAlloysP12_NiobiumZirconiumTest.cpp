// The niobium-zirconium and tantalum-niobium alloys of
// zDefineRefractoryAlloysP12: the twelve records and their version codes,
// the six resistivity and conductivity pairs, Nb-1Zr's stress rupture
// against its quoted master curve, Nb-3Zr's creep-rate lines against their
// measured points, and D-14's expansion that starts below its reference
// temperature.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "model/Orientation.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return niobiumZirconiumAlloys(); }

constexpr int Nb = 40, Zr = 39, Ta = 72;
constexpr long NB_1ZR = 2313, NB_3ZR = 18993, D14 = 9790;
const std::vector<Amount> NB_1ZR_AMOUNTS = {{Nb, 0}, {Zr, 1}};
const char* const D14_COMPO = "bal. Nb, (4.4-5.6) Zr, 0.04 O max, 0.01 N max, 0.01 C max, 0.002 H max (wt %)";

const std::vector<Row> ROWS = {
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {9270, "Nb - 0.5 Zr (wt %)", "Nb", Per::WT, {{Nb, 0}, {Zr, 0.5}}, 2733.15, 2738.15, 2, 1},
    {NB_1ZR, "Nb - 1 Zr (wt %) (F-80)", "Nb", Per::WT, NB_1ZR_AMOUNTS, 2728.15, 2733.15, 17, 0, nullptr, "ATI Nb1Zr"},
    {NB_3ZR, "Nb - 3 Zr (wt %)", "Nb", Per::WT, {{Nb, 0}, {Zr, 3}}, 2688.15, 2709.15, 4, 1},
    {D14, "Nb - 5 Zr (wt %) (D-14)", "Nb", Per::WT, {}, 2653.15, 2693.15, 7, 0, D14_COMPO},
    {3227, "Nb - 15 Zr (wt %)", "Nb", Per::WT, {{Nb, 0}, {Zr, 15}}, 2484.15, 2588.15, 2, 0},
    {3228, "Nb - 25 Zr (wt %)", "Nb", Per::WT, {{Nb, 0}, {Zr, 25}}, 2346.15, 2485.15, 2, 0},
    {3229, "Nb - 33 Zr (wt %)", "Nb", Per::WT, {{Nb, 0}, {Zr, 33}}, 2253.15, 2406.15, 2, 0},
    {3230, "Nb - 50 Zr (wt %)", "Nb", Per::WT, {{Nb, 0}, {Zr, 50}}, 2098.15, 2233.15, 2, 0},
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {10262, "Ta - 30 Nb - 7.5 V (wt %)", "Ta", Per::WT, {}, 0, 0, 7, 0, "bal. Ta, 30.3 Nb, 7.47 V, 0.09 C (wt %)"},
    {2325, "Ta - 40 Nb (wt %)", "Ta Nb", Per::WT, {{Ta, 0}, {Nb, 40}}, 2963.15, 2993.15, 2, 1},
};

double at(long uid, int p, int phase, double x, int orientation = -1) {
  return DataChecker::value(a().at(uid, p, phase, orientation), p, x);
}

// The UNS numbers of F-80 and Ta-40Nb; Nb-3Zr's sets are of 994, all others
// of 948.
TEST(RefractoryAlloysP12_NiobiumZirconium, AppendsTwelveRecordsAtTheIndex) {
  expectRecords(a(), ROWS);
  const MaterialStandardsEnums::MaterialStandardsTypes UNS = MaterialStandardsEnums::MaterialStandardsTypes(0);
  EXPECT_EQ("R04261", str(a().byId(NB_1ZR).getMaterialStandard(UNS)));
  EXPECT_EQ("R05240", str(a().byId(2325).getMaterialStandard(UNS)));
  for (const Row& r : ROWS) {
    if (r.uid == -1) continue;
    DataTest::forEachDataSet(a().byId(r.uid), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(r.uid == NB_3ZR ? "994" : "948", str(d.getAddEditHistoryVersionStr()))
          << r.uid << " " << p << " " << q << " " << o;
    });
  }
}

// Each resistivity and its conductivity come from one curve; below room
// temperature the resistivity rises with zirconium.
TEST(RefractoryAlloysP12_NiobiumZirconium, ResistivityPairsAndZirconium) {
  for (long uid : {9270L, NB_1ZR, 3227L, 3228L, 3229L, 3230L})
    expectPair(a().byId(uid), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
  EXPECT_EQ("2% error", str(a().at(NB_1ZR, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  const long BY_ZIRCONIUM[] = {3227, 3228, 3229, 3230};
  for (double T : {12.0, 150.0, 293.0})
    for (int k = 0; k + 1 < 4; ++k)
      EXPECT_LT(at(BY_ZIRCONIUM[k], P::ELECTRICAL_RESISTIVITY, 0, T),
                at(BY_ZIRCONIUM[k + 1], P::ELECTRICAL_RESISTIVITY, 0, T))
          << T << " " << BY_ZIRCONIUM[k];
}

// Nb-1Zr's rupture lines follow the quoted master curve; Nb-3Zr's creep
// rates keep their 7 and 4 measured points, the lines within 6 % of them;
// D-14's expansion starts at 283 K below its reference temperature.
TEST(RefractoryAlloysP12_NiobiumZirconium, RuptureCreepRatesAndExpansion) {
  expectFamiliesFollowMasters(a(), {{NB_1ZR, P::STRESS_RUPTURE, 0, 2, 19, 1255, 1367, 11, 0.08}});
  const int POINTS[] = {7, 4};
  for (int o : {0, 1}) expectThroughMeasuredPoints(a(), NB_3ZR, P::CREEP_RATE, 0, o, POINTS[o], 0.06);
  const BlockOfData& dll = a().at(D14, P::DL_L, 0);
  EXPECT_EQ(283.0, dll.getTemperature(0));
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_NEAR(0.0, at(D14, P::DL_L, 0, 293), 1e-9);
  EXPECT_LT(at(D14, P::DL_L, 0, 283), 0.0);
}

}  // namespace
