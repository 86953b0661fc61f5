// The Mn-Cu-Ni alloys with 48 to 53 wt % manganese, Nb-2Cr and C-103
// (zDefineRefractoryAlloysP07): the eleven records, Nb-2Cr's creep-rate
// lines against their measured points, C-103's creep-strength curves
// against their master curves at the converted test temperatures, and the
// version codes and the diffusivity of C-103.
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/DataChecker.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "model/Orientation.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return manganeseNiobiumC103(); }

constexpr int Mn = 24, Ni = 27, Cu = 28, Nb = 40, Cr = 23;
constexpr long NB_CR = 18992, C103 = 2318;
const char* const C103_COMPOSITION = "bal. Nb, 10 Hf, (0.7-1.3) Ti, 0.7 Zr, 0.5 Ta, 0.5 W (wt %)";

const std::vector<Row> ROWS = {
    {9135, "53 Mn - 41 Cu - 6 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 41}, {Ni, 5.6}}, 0, 0, 4, 0},
    {9166, "52 Mn - 12 Cu - 36 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 35.7}, {Cu, 12.4}}, 0, 0, 4, 0},
    {9134, "51 Mn - 39 Cu - 10 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 38.6}, {Ni, 9.9}}, 0, 0, 4, 0},
    {9133, "50 Mn - 45 Cu - 5 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 45.4}, {Ni, 4.9}}, 0, 0, 4, 0},
    {9167, "50 Mn - 22 Cu - 28 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 27.7}, {Cu, 22.1}}, 0, 0, 4, 0},
    {9168, "50 Mn - 5 Cu - 45 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 44.8}, {Cu, 5.5}}, 0, 0, 3, 0},
    {9169, "48 Mn - 9 Cu - 43 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 43.1}, {Cu, 8.5}}, 0, 0, 3, 0},
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {NB_CR, "Nb - 2 Cr (wt %)", "Nb", Per::WT, {{Nb, 0}, {Cr, 2}}, 2022, 2128, 5, 1},
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {C103, "Nb - 10 Hf - 1 Ti (wt %) (C-103)", "Nb", Per::WT, {}, 0, 2623.15, 42, 2, C103_COMPOSITION},
};

double at(long uid, int p, int phase, double x, int orientation = -1) {
  return DataChecker::value(a().at(uid, p, phase, orientation), p, x);
}

// The Mn-Cu-Ni alloys: a CTE set exactly where the expansion has one
// segment (the first five), all from 293 K to 1073 K but 9166 to 973 K.
TEST(RefractoryAlloysP07_ManganeseNiobium, AppendsElevenRecordsAtTheIndex) {
  expectRecords(a(), ROWS);
  for (size_t i = 0; i < 7; ++i) {
    const long uid = ROWS[i].uid;
    const BlockOfData& dll = a().at(uid, P::DL_L, 0);
    EXPECT_EQ(i < 5, a().find(uid, P::CTE, 0) != nullptr) << uid;
    EXPECT_EQ(i < 5, dll.getNumOfEqu() == 1) << uid;
    EXPECT_EQ(uid == 9166 ? 973.16 : 1073.16, dll.getTemperature(dll.getNumOfEqu())) << uid;
    EXPECT_NEAR(0.0, at(uid, P::DL_L, 0, 293), 1e-6) << uid;
  }
  const Material& c103 = a().byId(C103);
  EXPECT_EQ("R04295", str(c103.getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(0))));
  EXPECT_EQ("B654-92 / B655-96 / B654-10",
            str(c103.getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(4))));
}

// Each minimum-creep-rate line keeps its measured points and passes within
// 5 % of each (the 800 C set has two stresses at one rate); the tested
// batch is on every set but the estimated density; every set is of 994.
TEST(RefractoryAlloysP07_ManganeseNiobium, NiobiumChromiumCreepRatesFollowTheirPoints) {
  const int POINTS[] = {3, 4, 3};
  const double CELSIUS[] = {650, 800, 1000};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a().at(NB_CR, P::CREEP_RATE, 0, o);
    EXPECT_EQ(3, (int)d.getEquationType());
    EXPECT_EQ(TempConversion::convertCtoK(CELSIUS[o]), d.getRefTemperatureK());
    expectThroughMeasuredPoints(a(), NB_CR, P::CREEP_RATE, 0, o, POINTS[o], 0.05);
  }
  // The 800 C set holds two stresses at one rate.
  FXArray<double> rate, stress;
  RawData::getData(a().orientation(NB_CR, P::CREEP_RATE, 0, 1)->getRawData().getDataPoints(), &rate, &stress);
  EXPECT_EQ(rate[0], rate[1]);
  int sets = 0;
  DataTest::forEachDataSet(a().byId(NB_CR), [&](int p, int, int, const BlockOfData& d) {
    ++sets;
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ(p == P::DENSITY ? "" : "bal. Nb, 2.37 Cr, 0.009 O, 0.0002 (wt %)", str(d.getComposition())) << p;
  });
  EXPECT_EQ(6, sets);
  EXPECT_EQ(
      0.000217,
      a().at(NB_CR, P::ULTIMATE_TENSILE_STRENGTH, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(3.33e-05, a().at(NB_CR, P::YIELD_STRENGTH, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// The three conditions of C-103's creep strength: their test-temperature
// curves, each at its Fahrenheit temperature converted unrounded, and the
// master curve in the last orientation, which each curve follows within
// 16 % over its time range at T (C + log10 t) / 1000.
TEST(RefractoryAlloysP07_ManganeseNiobium, C103CreepStrengthFollowsItsMasterCurves) {
  struct Condition {
    int orientations;
    double strain, c;
    int minT, maxT, spread;
  };
  const Condition CONDITIONS[] = {{4, 1, 10, 1199, 1300, 10}, {7, 1, 10, 1199, 1478, 15}, {21, 2, 9.5, 1672, 2200, 10}};
  for (int phase = 0; phase < 3; ++phase) {
    const Condition& k = CONDITIONS[phase];
    const int last = k.orientations - 1;
    SCOPED_TRACE(phase);
    EXPECT_EQ(nullptr, a().find(C103, P::CREEP_STRENGTH, phase, k.orientations));
    const BlockOfData& master = a().at(C103, P::CREEP_STRENGTH, phase, last);
    expectMasterCurve(master, k.c, k.minT, k.maxT, k.spread);
    for (int o = 0; o <= last; ++o) {
      const BlockOfData& d = a().at(C103, P::CREEP_STRENGTH, phase, o);
      EXPECT_EQ(k.strain, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
      if (o == last) break;
      int fahrenheit = 0;
      ASSERT_EQ(1, std::sscanf(a().orientationLabel(C103, P::CREEP_STRENGTH, phase, o).c_str(), "tested at $$%dF$$",
                               &fahrenheit));
      const double T = d.getRefTemperatureK();
      EXPECT_EQ(TempConversion::convertFtoK(fahrenheit), T) << fahrenheit;
      EXPECT_EQ(7, (int)d.getEquationType());
      if (phase == 2 && fahrenheit >= 2700) {
        EXPECT_EQ(0.167, d.getTemperature(0));
        EXPECT_EQ(2.0, d.getTemperature(1));
      }
      expectOnMasterCurve(d, master, P::CREEP_STRENGTH, k.c, 0.16, 4);
    }
  }
  EXPECT_NEAR(1199.8167, a().at(C103, P::CREEP_STRENGTH, 0, 0).getRefTemperatureK(), 1e-4);
}

// The diffusivity of the two sources is 976 and the conductivity 948 976,
// every other set 948; the diffusivity is k / (rho cp) of the conductivity
// at room temperature with the density 8.86 g/cm3 and the specific heat.
TEST(RefractoryAlloysP07_ManganeseNiobium, C103VersionsAndDiffusivity) {
  DataTest::forEachDataSet(a().byId(C103), [](int p, int, int, const BlockOfData& d) {
    const char* version = p == P::THERMAL_DIFFUSIVITY ? "976" : p == P::THERMAL_CONDUCTIVITY ? "948 976" : "948";
    EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr())) << p;
  });
  const BlockOfData& k = a().at(C103, P::THERMAL_CONDUCTIVITY, 0);
  const BlockOfData& td = a().at(C103, P::THERMAL_DIFFUSIVITY, 0);
  EXPECT_EQ(str(k.getReference()), str(td.getReference()));
  EXPECT_NE(std::string::npos, str(td.getReference()).find("|||"));
  EXPECT_NEAR(8.86, at(C103, P::DENSITY, 0, 293), 1e-4);
  const double rhoCp = 4.184 * at(C103, P::DENSITY, 0, 293) * at(C103, P::SPECIFIC_HEAT, 0, 293.15);
  EXPECT_NEAR(at(C103, P::THERMAL_DIFFUSIVITY, 0, 293.15), at(C103, P::THERMAL_CONDUCTIVITY, 0, 293) / rhoCp, 5e-4);
}

}  // namespace
