// M-252 (zDefineNiAlloysP78): the record with its set counts, expansion,
// density and thermal data by their relations, tensile data of aged
// material, rupture and creep strength at four plastic strains on their
// master curves, and the isochronous grid from 1350 F to 1600 F through the
// creep master curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/FunctionsForDataInput.h"
#include "data/NiAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace NiAlloysTest;

namespace {

constexpr long M252 = 1956;
constexpr int DLL = 0, K = 1, E = 3, UTS = 5, MTE = 8, CP = 9, YS = 13, CTE = 16, RUPTURE = 22, RHO = 24, DIF = 25,
              EL = 29, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(78, 78);
  return a;
}

bool startsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

// The creep master curves at orientation 3 of phases 0 to 3, by strain.
const std::vector<StrainMaster> MASTERS = {{0.001, 0, 3}, {0.003, 1, 3}, {0.005, 2, 3}, {0.01, 3, 3}};

}  // namespace

TEST(NiAlloysP78, AppendsM252) {
  expectRows(alloys(), 78,
             {{M252,
               "M-252",
               {{0, "N07252"}, {5, "689"}, {7, "5756 / 5757"}},
               "GE-J1500",
               "Ni",
               "57.15 Ni, 18.65 Cr, 10 Mo, 9.75 Co, 2.74 Ti, 1.17 Al, 0.12 C (wt %)",
               60,
               0,
               1628.15,
               1643.15}});
  const Material& m = alloys().byId(M252);
  EXPECT_EQ("", str(m.getMaterialNote()));
  expectOwnIdentifiers(m);
  expectDefaultVersionsAndContinuity(m);
  expectSetsPerProperty(
      m, oneEach({DLL, CTE, MTE, RHO, K, CP, DIF, E, UTS, YS, EL}, {{RUPTURE, 4}, {CREEP, 16}, {ISO, 29}}), 60);
  int phaseLevel = 0;
  DataTest::forEachDataSet(m, [&](int, int, int r, const BlockOfData&) { phaseLevel += r < 0; });
  EXPECT_EQ(8, phaseLevel);
}

// The quoted dL/L, zero at 293 K; the one-segment expansion coefficient and
// mean coefficient follow it, the density is 8.25 g/cm3 over (1 + dL/L)^3,
// and the diffusivity is k / (cp density) of the annealed alloy.
TEST(NiAlloysP78, ExpansionDensityAndThermalData) {
  const Alloys& a = alloys();
  const BlockOfData &dll = a.at(M252, DLL, 0), &cte = a.at(M252, CTE, 0);
  EXPECT_NEAR(0.0249727, valueAt(dll, DLL, 1547), 1e-7);
  // the one segment cannot follow the kink of dL/L at 903 K: 8 % low at
  // room temperature, within 3 % of its largest value throughout
  expectExpansionFollowsDlL(a, M252, 0.09, 0.015);
  const double largest = valueAt(cte, CTE, 1547);
  for (double T = 300; T <= 1540; T += 20) {
    const double slope = (valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5));
    EXPECT_NEAR(slope, valueAt(cte, CTE, T), 0.03 * largest) << T;
  }
  for (int p : {CTE, RHO}) EXPECT_EQ(0, a.at(M252, p, 0).getRefTemperatureK()) << p;
  expectDensityFollowsDlL(a, M252, 8.25, 1e-3);
  EXPECT_NEAR(8.25, valueAt(a.at(M252, RHO, 0), RHO, 293), 1e-4);

  for (int p : {K, CP, DIF}) {
    EXPECT_EQ(nullptr, a.find(M252, p, 0)) << p;
    EXPECT_EQ("annealed", a.orientationLabel(M252, p, 0, 0)) << p;
    EXPECT_EQ("solid", a.phaseLabel(M252, p, 0)) << p;
  }
  const BlockOfData &k = a.at(M252, K, 0, 0), &cp = a.at(M252, CP, 0, 0), &dif = a.at(M252, DIF, 0, 0);
  EXPECT_EQ(273, k.getTemperature(0));
  EXPECT_EQ(293, cp.getTemperature(0));
  for (double T = 293; T <= 1427; T += 25)
    EXPECT_NEAR(1,
                valueAt(dif, DIF, T) * JOULES_PER_CALORIE * valueAt(cp, CP, T) * valueAt(a.at(M252, RHO, 0), RHO, T) /
                    valueAt(k, K, T),
                3e-3)
        << T;
  EXPECT_EQ(str(cp.note) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(dif.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(dif.reference));
  // the specific heat cites the thermal report and a maker's data sheet
  EXPECT_TRUE(startsWith(str(cp.reference), str(k.reference) + "|||")) << str(cp.reference);
  EXPECT_GT(str(cp.reference).size(), str(k.reference).size() + 3);
  EXPECT_EQ(1144, a.at(M252, E, 0).getTemperature(1));
}

// Tensile data of aged material: the yield strength ends at 1500 F, below
// the tensile strength throughout, the notes of yield and elongation the
// tensile note with what they add.
TEST(NiAlloysP78, TensileData) {
  const Alloys& a = alloys();
  const BlockOfData &uts = a.at(M252, UTS, 0), &ys = a.at(M252, YS, 0), &el = a.at(M252, EL, 0);
  EXPECT_EQ(1088.71, ys.getTemperature(2));
  for (const BlockOfData* d : {&uts, &el}) EXPECT_EQ(1144, d->getTemperature(2));
  for (const BlockOfData* d : {&uts, &ys, &el}) EXPECT_EQ(922, d->getTemperature(1));
  for (double T = 293; T <= 1088.71; T += 10) EXPECT_LT(valueAt(ys, YS, T), valueAt(uts, UTS, T)) << T;
  EXPECT_EQ(str(uts.note) + ", 0.2% offset", str(ys.note));
  EXPECT_TRUE(startsWith(str(el.note), str(uts.note) + ", elongation in ")) << str(el.note);
  for (int p : {UTS, YS, EL}) EXPECT_EQ("solution annealed & aged", a.phaseLabel(M252, p, 0));
}

// Rupture and creep strength of aged bar at 1350 F, 1500 F and 1600 F on
// their master curves, the creep strength rising with the strain and below
// the rupture strength.
TEST(NiAlloysP78, RuptureAndCreepOnMasterCurves) {
  const Alloys& a = alloys();
  struct Family {
    int property, phase;
    ElementTest::Lmp lmp;
    double first, last, extra;
  };
  const int FAHRENHEIT[3] = {1350, 1500, 1600};
  for (const Family& f : {Family{RUPTURE, 0, {23.0, 1005, 1145, 6}, 24.68, 28.64, 1e10},
                          Family{CREEP, 0, {22.0, 1005, 1145, 7}, 21.89, 26.4, 0.1},
                          Family{CREEP, 1, {26.0, 1005, 1145, 7}, 26.43, 31.65, 0.3},
                          Family{CREEP, 2, {28.0, 1005, 1145, 18}, 28.65, 34.24, 0.5},
                          Family{CREEP, 3, {27.0, 1005, 1145, 12}, 27.84, 33.1, 1}}) {
    SCOPED_TRACE(testing::Message() << f.property << " " << f.phase);
    const BlockOfData& m = a.at(M252, f.property, f.phase, 3);
    expectMasterCurve(&m, a.orientation(M252, f.property, f.phase, 3), f.lmp, f.first, f.last);
    EXPECT_EQ(0, m.getRefTemperatureK());
    expectExtras(m, f.extra, 1e10, 1);
    EXPECT_EQ("Master curve (LMP)", a.orientationLabel(M252, f.property, f.phase, 3));
    EXPECT_EQ(nullptr, a.find(M252, f.property, f.phase, 4));
    for (int o = 0; o < 3; ++o) {
      const int fahrenheit = FAHRENHEIT[o];
      const BlockOfData& d = a.at(M252, f.property, f.phase, o);
      expectExtras(d, f.extra, 1e10, 1);
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit), d.getRefTemperatureK()) << o;
      EXPECT_EQ("tested at $$" + std::to_string(fahrenheit) + "F$$", a.orientationLabel(M252, f.property, f.phase, o));
      EXPECT_LE(3, expectOnMasterCurve(a, M252, f.property, f.phase, o, 3, f.lmp.spread / 100.0)) << o;
      if (f.property == CREEP) {
        const double t = d.getTemperature(d.getNumOfEqu());
        EXPECT_LT(valueAt(d, CREEP, t), valueAt(a.at(M252, RUPTURE, 0, o), RUPTURE, t)) << o;
      }
      if (f.property == CREEP && f.phase > 0) {
        const BlockOfData& lower = a.at(M252, CREEP, f.phase - 1, o);
        const double t = std::max(d.getTemperature(0), lower.getTemperature(0));
        EXPECT_GT(valueAt(d, CREEP, t), valueAt(lower, CREEP, t)) << o;
      }
    }
  }
  // the phases and their breakpoints, first to last with the inner one
  struct Times {
    int phase, orientation;
    std::vector<double> x;
  };
  for (const Times& t :
       {Times{0, 0, {0.6, 9.2, 27}}, Times{0, 1, {0.2, 24}}, Times{0, 2, {0.6, 12}}, Times{1, 0, {1.9, 85}},
        Times{1, 1, {0.4, 0.7, 95}}, Times{1, 2, {0.1, 45}}, Times{2, 0, {3, 105}}, Times{2, 1, {0.5, 1.4, 75}},
        Times{2, 2, {0.2, 2.5, 85}}, Times{3, 0, {5, 105}}, Times{3, 1, {0.9, 1.9, 80}}, Times{3, 2, {0.4, 85}}}) {
    const BlockOfData& d = a.at(M252, CREEP, t.phase, t.orientation);
    ASSERT_EQ((int)t.x.size() - 1, d.getNumOfEqu()) << t.phase << " " << t.orientation;
    for (size_t i = 0; i < t.x.size(); ++i) EXPECT_EQ(t.x[i], d.getTemperature((int)i));
  }
  const char* strains[] = {"0.1% ", "0.3% ", "0.5% ", "1% "};
  const BlockOfData& r = a.at(M252, RUPTURE, 0, 0);
  EXPECT_EQ("solution annealed & aged, bar", a.phaseLabel(M252, RUPTURE, 0));
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(std::string(strains[q]) + "plastic strain, solution annealed & aged bar", a.phaseLabel(M252, CREEP, q));
    for (int o = 0; o < 4; ++o)
      EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE) + ", " + str(r.note),
                str(a.at(M252, CREEP, q, o).note));
  }
  for (int o = 0; o < 4; ++o) EXPECT_EQ(str(r.note), str(a.at(M252, RUPTURE, 0, o).note));
  // the quoted master curve and the quoted 0.5 % curve at 1500 F
  EXPECT_NEAR(std::exp(-3.008968e-2 * 24.68 * 24.68 + 1.219686 * 24.68 - 5.558895),
              valueAt(a.at(M252, RUPTURE, 0, 3), RUPTURE, 24.68), 1e-9);
  EXPECT_NEAR(-55.51136 * std::log(75.0) + 359.5379, valueAt(a.at(M252, CREEP, 2, 1), CREEP, 75), 1e-9);
}

// The isochronous grid: six temperatures, each from its first time to its
// last, every curve on the plastic-strain breakpoints from zero stress,
// through the creep master curves at its time and temperature, weaker at a
// longer time and at a hotter temperature.
TEST(NiAlloysP78, IsochronousGrid) {
  const Alloys& a = alloys();
  const char* const TIMES[9] = {"0.1", "1", "10", "30", "100", "300", "1,000", "3,000", "10,000"};
  const int FIRST[6] = {2, 1, 1, 1, 1, 0}, LAST[6] = {8, 7, 5, 4, 3, 2};
  const std::vector<double> BREAKS = {0, 0.001, 0.003, 0.005, 0.01};
  const std::string bar = str(a.at(M252, RUPTURE, 0, 0).note);
  int curves = 0;
  for (int q = 0; q < 6; ++q) {
    const int fahrenheit = 1350 + 50 * q;
    const double T = TempConversion::convertFtoK(fahrenheit);
    EXPECT_EQ(nullptr, a.find(M252, ISO, q));
    EXPECT_EQ("tested at $$" + std::to_string(fahrenheit) + "F$$, plastic strain, solution annealed & aged bar",
              a.phaseLabel(M252, ISO, q));
    for (int o = 0; o < 9; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData* d = a.find(M252, ISO, q, o);
      EXPECT_EQ(o >= FIRST[q] && o <= LAST[q], d != nullptr);
      if (!d) continue;
      ++curves;
      expectExtras(*d, TIME_LADDER_HOURS[o], 1e10, 1);
      EXPECT_DOUBLE_EQ(T, d->getRefTemperatureK());
      EXPECT_EQ(std::string(TIMES[o]) + " h", a.orientationLabel(M252, ISO, q, o));
      ASSERT_EQ(4, d->getNumOfEqu());
      for (int i = 0; i <= 4; ++i) EXPECT_EQ(BREAKS[i], d->getTemperature(i));
      // the note names the curve's own first inner breakpoint as the end of
      // its interpolated part
      EXPECT_EQ(bar + ", " + str(FunctionsForDataInput::getPlasticStrain_IC_Note(d->getTemperature(1), TIMES[o])),
                str(d->note));
      EXPECT_NE(std::string::npos, str(d->note).find("EE(1^-3)EE"));
      expectThroughMasterCurves(a, M252, *d, T, TIME_LADDER_HOURS[o], MASTERS, 0.07);
      for (int k = 1; k <= 100; ++k) ASSERT_LT(valueAt(*d, ISO, 0.0001 * (k - 1)), valueAt(*d, ISO, 0.0001 * k)) << k;
      for (const BlockOfData* stronger : {a.find(M252, ISO, q, o - 1), q > 0 ? a.find(M252, ISO, q - 1, o) : nullptr}) {
        if (!stronger) continue;
        for (double x : {0.0005, 0.001, 0.003, 0.005, 0.007, 0.01})
          EXPECT_LT(valueAt(*d, ISO, x), valueAt(*stronger, ISO, x)) << x;
      }
    }
  }
  EXPECT_EQ(29, curves);
  EXPECT_EQ("10,000 h", a.orientationLabel(M252, ISO, 0, 8));
  EXPECT_EQ(10000, a.at(M252, ISO, 0, 8).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("0.1 h", a.orientationLabel(M252, ISO, 5, 0));
  EXPECT_EQ(0.1, a.at(M252, ISO, 5, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // the quoted curve at 1350 F and 1,000 h
  const BlockOfData& given = a.at(M252, ISO, 0, 6);
  EXPECT_NEAR(129.4113, valueAt(given, ISO, 0.001), 1e-4);
  EXPECT_NEAR(277.8848, valueAt(given, ISO, 0.01), 1e-4);
}
