// Nimonic 901 (zDefineNiAlloysP50): the record with its set counts, the
// resistivity pair, the physical sets that follow from others, tensile and
// flow data, rupture of three product forms on their master curves, the S-N
// grid of four R ratios, strain-life fatigue, creep strength with its master
// curves, and isochronous creep read from the creep strengths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long N901 = 1922;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, FLOW = 4, UTS = 5, SN = 6, MTE = 8, CP = 9, COND = 10, YS = 13, EN = 14,
              CTE = 16, RUPTURE = 22, RHO = 24, DIF = 25, EL = 29, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(50, 50);
  return a;
}

const double FAHRENHEIT[] = {1200, 1400, 1600, 1800};

}  // namespace

TEST(NiAlloysP50, AppendsNimonic901) {
  Row r{N901,
        "Nimonic 901 (Alloy 901)",
        {{0, "N09901"}, {1, "2.4662"}, {5, "681 / 682"}, {7, "5660 / 5661"}, {2, "NiFe36Cr12Mo6Ti3 / NW9911"}},
        "Incoloy 901",
        "Ni Fe",
        "bal. Ni, (31-36) Fe, 12.5 Cr, 5.75 Mo, 2.9 Ti, 1 Co max, 0.5 Cu max, 0.5 Mn max, 0.4 Si max, 0.35 Al max, 0.1 "
        "C max, 0.03 S max (wt %)",
        97,
        2,
        1553.15,
        1618.15};
  expectRows(alloys(), 50, {r});
  const Material& m = alloys().byId(N901);
  expectOwnIdentifiers(m);
  expectSetsPerProperty(m,
                        oneEach({RES, COND, DLL, CTE, RHO, MTE, K, CP, DIF, E, UTS, YS, EL},
                                {{FLOW, 2}, {RUPTURE, 11}, {SN, 26}, {EN, 2}, {CREEP, 22}, {ISO, 23}}),
                        99);
  expectDefaultVersionsAndContinuity(m);
}

// The resistivity pair of single values, the mean expansion divided out of
// dL/L, the tensile strengths above the yield strength with their strain
// rates, and the flow curves at 75 F and 650 C.
TEST(NiAlloysP50, PhysicalAndTensileSets) {
  const Alloys& a = alloys();
  EXPECT_NEAR(1.12e-6, valueAt(a.at(N901, RES, 0), RES, 293.15), 1e-15);
  EXPECT_NEAR(1 / 1.12e-6, valueAt(a.at(N901, COND, 0), COND, 293.15), 1);
  EXPECT_EQ("", str(a.at(N901, RES, 0).note));
  EXPECT_EQ(ElementTest::reciprocalNote(""), str(a.at(N901, COND, 0).note));
  for (double T : {373.0, 800.0, 1273.16})
    EXPECT_NEAR(valueAt(a.at(N901, DLL, 0), DLL, T) / (T - 293), valueAt(a.at(N901, MTE, 0), MTE, T), 1e-11) << T;
  EXPECT_EQ(4, a.at(N901, CP, 0).getNumOfEqu());
  EXPECT_EQ(1033.16, a.at(N901, DIF, 0).getTemperature(3));
  const double rates[] = {0.04 / 60, 0.005 / 60, 0.04 / 60};
  const int props[] = {UTS, YS, EL};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ("AMS 5660A, bar and forgings", a.phaseLabel(N901, props[k], 0));
    EXPECT_EQ(rates[k], a.at(N901, props[k], 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NE(std::string::npos, str(a.at(N901, props[k], 0).reference).find("|||"));
  }
  for (double T : {293.0, 976.0, 1144.0, 1273.16})
    EXPECT_LT(valueAt(a.at(N901, YS, 0), YS, T), valueAt(a.at(N901, UTS, 0), UTS, T)) << T;
  const double flowT[] = {TempConversion::convertFtoK(75), TempConversion::convertCtoK(650)};
  for (int o = 0; o < 2; ++o) {
    EXPECT_DOUBLE_EQ(flowT[o], a.at(N901, FLOW, 0, o).getRefTemperatureK());
    EXPECT_EQ(1e10, a.at(N901, FLOW, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  EXPECT_LT(valueAt(a.at(N901, FLOW, 0, 1), FLOW, 0.01), valueAt(a.at(N901, FLOW, 0, 0), FLOW, 0.01));
}

// Rupture: five orientations of the 0.5 inch bar, three of the 1 inch bar
// and of the forging, each ending with its master curve; the tested heat's
// composition on the last two; every curve near its master curve.
TEST(NiAlloysP50, RuptureOfThreeProductForms) {
  const Alloys& a = alloys();
  expectMasterCurve(&a.at(N901, RUPTURE, 0, 4), a.orientation(N901, RUPTURE, 0, 4), {28, 922, 1256, 12}, 24.899,
                    38.911);
  expectMasterCurve(&a.at(N901, RUPTURE, 1, 2), a.orientation(N901, RUPTURE, 1, 2), {31, 1033, 1256, 6}, 31.008,
                    42.688);
  expectMasterCurve(&a.at(N901, RUPTURE, 2, 2), a.orientation(N901, RUPTURE, 2, 2), {30.5, 1033, 1256, 5}, 30.478,
                    42.06);
  const std::string c1 =
      "bal. Ni, 35 Fe, 12.41 Cr, 6.14 Mo, 2.67 Ti, 0.18 Co, 0.13 Al, 0.05 Cu, 0.05 Mn, 0.066 C, 0.06 Si, 0.013 B, 0.01 "
      "P, 0.012 S (wt %)";
  const int ends[] = {5, 3, 3};
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(nullptr, a.find(N901, RUPTURE, q, ends[q]));
    for (int o = 0; o < ends[q]; ++o) {
      const BlockOfData& d = a.at(N901, RUPTURE, q, o);
      EXPECT_EQ(q == 0 ? "" : c1, str(d.getComposition())) << q << " " << o;
      EXPECT_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      if (o == ends[q] - 1) continue;
      const double fahrenheit = q == 0 ? 1200 + 200 * o : 1400 + 400 * o;
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit), d.getRefTemperatureK());
      // the quoted 1200 F curve departs from its master curve by up to 10%, the straight lines of the larger
      // sections from the master curves fitted to them by up to 10%
      EXPECT_LE(4, expectOnMasterCurve(a, N901, RUPTURE, q, o, ends[q] - 1, 0.11)) << q << " " << o;
    }
  }
}

// S-N: 26 orientations of one phase, R ratios in their order, Kt 1 and no
// strain rate; at one temperature and life the maximum stress falls as R
// falls; strain-life fatigue with the tested heat.
TEST(NiAlloysP50, FatigueGrids) {
  const Alloys& a = alloys();
  const double R[26] = {0.2,  0.2,  0.2,  0.2,   0.2,   0.2,   0.2,   0.2,   0.2, 0.2, 0.2, 0.01, 0.01,
                        0.01, 0.01, 0.01, -0.33, -0.33, -0.33, -0.33, -0.33, -1,  -1,  -1,  -1,   -1};
  EXPECT_EQ(nullptr, a.find(N901, SN, 0, 26));
  for (int o = 0; o < 26; ++o) {
    const BlockOfData& d = a.at(N901, SN, 0, o);
    expectExtras(d, R[o], 1e10, 1.0);
    expectNoteEndsWithLabelKind(a.orientationLabel(N901, SN, 0, o), str(d.note));
    EXPECT_EQ(7, d.getEquationType());
  }
  // room temperature, 600 F, 1000 F, 1400 F and 1800 F at R = 0.01, -0.33 and -1 against R = 0.2
  const int r02[] = {0, 2, 4, 7, 10};
  for (int k = 0; k < 5; ++k)
    for (int set = 1; set < 4; ++set) {
      const BlockOfData &lower = a.at(N901, SN, 0, 11 + 5 * (set - 1) + k), &upper = a.at(N901, SN, 0, r02[k]);
      const double lo = std::max(lower.getTemperature(0), upper.getTemperature(0));
      const double hi = std::min(lower.getTemperature(lower.getNumOfEqu()), upper.getTemperature(upper.getNumOfEqu()));
      if (lo > hi) continue;
      const double N = std::sqrt(lo * hi);
      EXPECT_LT(valueAt(lower, SN, N), valueAt(upper, SN, N)) << k << " " << set;
      EXPECT_DOUBLE_EQ(upper.getRefTemperatureK(), lower.getRefTemperatureK());
    }
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = a.at(N901, EN, 0, o);
    expectExtras(d, -1, 1e10, 1.0);
    EXPECT_EQ("bal. Ni, 36.4 Fe, 13.2 Cr, 5.55 Mo, 2.85 Ti, 0.25 Al, 0.05 C (wt %)", str(d.getComposition()));
  }
  EXPECT_LT(valueAt(a.at(N901, EN, 0, 1), EN, 500), valueAt(a.at(N901, EN, 0, 0), EN, 500));
}

// Creep strength: five strain levels at four temperatures, master curves of
// the 0.5% and 1% levels at orientation 4 with their levels; the stress
// rises with the strain level.
TEST(NiAlloysP50, CreepStrength) {
  const Alloys& a = alloys();
  const double levels[] = {0.05, 0.1, 0.3, 0.5, 1};
  for (int q = 0; q < 5; ++q) {
    EXPECT_EQ(q >= 3, a.find(N901, CREEP, q, 4) != nullptr) << q;
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = a.at(N901, CREEP, q, o);
      EXPECT_EQ(levels[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(FAHRENHEIT[o]), d.getRefTemperatureK());
      if (q > 0) {
        const BlockOfData& below = a.at(N901, CREEP, q - 1, o);
        const double t = std::sqrt(std::max(d.getTemperature(0), below.getTemperature(0)) *
                                   std::min(d.getTemperature(d.getNumOfEqu()), below.getTemperature(1)));
        EXPECT_GT(valueAt(d, CREEP, t), valueAt(below, CREEP, t)) << q << " " << o;
      }
    }
  }
  expectMasterCurve(&a.at(N901, CREEP, 3, 4), a.orientation(N901, CREEP, 3, 4), {29.5, 922, 1256, 18}, 27.196, 40.805);
  expectMasterCurve(&a.at(N901, CREEP, 4, 4), a.orientation(N901, CREEP, 4, 4), {30, 922, 1256, 18}, 27.661, 41.553);
  EXPECT_EQ(0.5, a.at(N901, CREEP, 3, 4).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1, a.at(N901, CREEP, 4, 4).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int o = 0; o < 4; ++o) EXPECT_LE(5, expectOnMasterCurve(a, N901, CREEP, 3, o, 4, 0.03)) << o;
  // the one sixth-degree segment of the class
  EXPECT_NE(std::string::npos, str(a.at(N901, CREEP, 0, 2).getEquation(0)).find("x6 "));
}

// Isochronous creep: the four grids with their gaps, times keeping their
// orientation index, the 1,000 h label with its separator, notes naming the
// first breakpoint, and curves from zero that fall with time and
// temperature.
TEST(NiAlloysP50, IsochronousCreep) {
  const Alloys& a = alloys();
  const char* const grids[4] = {"AAAAAAA", "--BBBD-", "--AAAAA", "CBBBBBC"};
  const double x1[] = {0.0005, 0.0005, 0.001, 0.003};  // grids A to D
  const int segments[] = {5, 4, 3, 2};
  const char* const labels[] = {"1 h", "3 h", "10 h", "30 h", "100 h", "300 h", "1,000 h"};
  const double hours[] = {1, 3, 10, 30, 100, 300, 1000};
  int sets = 0;
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < 7; ++o) {
      const char g = grids[q][o];
      const BlockOfData* d = a.find(N901, ISO, q, o);
      ASSERT_EQ(g == '-', d == nullptr) << q << " " << o;
      if (!d) continue;
      ++sets;
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      EXPECT_EQ(segments[g - 'A'], d->getNumOfEqu());
      EXPECT_EQ(x1[g - 'A'], d->getTemperature(1));
      EXPECT_EQ(0.01, d->getTemperature(d->getNumOfEqu()));
      EXPECT_EQ(labels[o], a.orientationLabel(N901, ISO, q, o));
      EXPECT_EQ(hours[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(FAHRENHEIT[q]), d->getRefTemperatureK());
      EXPECT_NE(std::string::npos, str(d->note).find("data for " + std::string(labels[o])));
      EXPECT_EQ(0, valueAt(*d, ISO, 0));
      for (double x : {0.002, 0.006, 0.01}) {
        if (o > 0 && a.find(N901, ISO, q, o - 1)) {
          EXPECT_LT(valueAt(*d, ISO, x), valueAt(a.at(N901, ISO, q, o - 1), ISO, x));
        }
        if (q > 0 && a.find(N901, ISO, q - 1, o)) {
          EXPECT_LT(valueAt(*d, ISO, x), valueAt(a.at(N901, ISO, q - 1, o), ISO, x));
        }
      }
    }
  EXPECT_EQ(23, sets);
}
