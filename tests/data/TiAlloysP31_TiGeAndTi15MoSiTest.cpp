// zDefineTiAlloysP31: the Ti-Ge alloys and Ti - 15 Mo with 0 % to 2 % Si:
// the records and separators and the keys of their data sets, the version
// codes and test temperatures, the built compositions, the resistivity
// stored twice, Ti - 15 Mo's supplied expansion from its quoted curves and
// its compression curves by temperature and rate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/TiAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long TI15MO = 15370;
const long TIGE[] = {9047, 9048, 9049, 9050};
const long TIMOSI[] = {15370, 15371, 15372, 15373, 15374};
const Titanium& ti() { return classRun(31, 105, 11); }

TEST(TiAlloysP31, AppendsNineAlloysAndTwoSeparators) {
  EXPECT_EQ(ti().start() + 11, ti().end());
  for (int i : {0, 5}) {
    const Material& sep = ti().record(i);
    EXPECT_EQ(-1, sep.getUniqueID());
    EXPECT_EQ(str(Material::BREAK_STRING), str(sep.getFullName()));
    EXPECT_EQ("Ti", str(sep.getElementFamily()));
  }
  const char *germanium[] = {"1", "1.5", "2", "6"}, *titanium[] = {"99", "98.5", "98", "94"};
  const double tsol[] = {1935, 1926, 1914, 1873}, tliq[] = {1937, 1936, 1926, 1910};
  for (int i = 0; i < 4; ++i) {
    const Material& m = ti().record(1 + i);
    const std::string ge = germanium[i], composition = str(m.getComposition());
    EXPECT_EQ(TIGE[i], m.getUniqueID());
    EXPECT_EQ("Ti - " + ge + " Ge (wt %)", str(m.getFullName()));
    EXPECT_EQ(0u, composition.find(std::string(titanium[i]) + " Ti, " + ge + " Ge (wt %) or ")) << composition;
    EXPECT_EQ(tsol[i], m.getTsol());
    EXPECT_EQ(tliq[i], m.getTliq());
    EXPECT_EQ("Ti", str(m.getElementFamily()));
  }
  expectIdentity(ti().record(6), TI15MO, "Ti - 15 Mo (wt %)", "", "bal. Ti, 15.03 Mo, 0.003 Fe, 0.02 Mn (wt %)",
                 2018.15, 2073.15);
  const char* silicon[] = {"0.5", "1", "1.5", "2"};
  const char* compositions[] = {
      "bal. Ti, 15 Mo, 0.52 Si, 0.003 Fe, 0.002 Mn (wt %)", "bal. Ti, 15.1 Mo, 1.01 Si, 0.002 Fe, 0.022 Mn (wt %)",
      "bal. Ti, 15.12 Mo, 1.51 Si, 0.004 Fe, 0.002 Mn (wt %)", "bal. Ti, 15.09 Mo, 2.03 Si, 0.011 Fe, 0.002 Mn (wt %)"};
  for (int i = 0; i < 4; ++i)
    expectIdentity(ti().record(7 + i), TIMOSI[1 + i], "Ti - 15 Mo - " + std::string(silicon[i]) + " Si (wt %)", "",
                   compositions[i], 0, 0);
  expectSetCounts(ti(), {0, 6, 2, 4, 4, 0, 14, 6, 6, 6, 6}, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
}

TEST(TiAlloysP31, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, three = slotRun(0, 2);
  std::vector<RecordSlots> rows;
  for (long uid : {TIGE[0], TIGE[2], TIGE[3]})
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) rows.push_back({uid, p, 0, true, none});
  for (long uid : {TIGE[0], TIGE[1]})
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) rows.push_back({uid, p, 0, true, none});
  rows.push_back({TIGE[1], P::DENSITY, 0, true, none});
  for (long uid : TIMOSI)
    for (int p : {P::DL_L, P::MTE}) rows.push_back({uid, p, 0, false, three});
  for (int ph = 0; ph < 3; ++ph)
    rows.push_back({TI15MO, P::COMP_TRUE_STRESS_STRAIN, ph, false, ph == 2 ? slotRun(0, 7) : none});
  EXPECT_EQ(55, expectSetSlots(ti(), 0, rows));
}

// The usual version code on the Ti-Ge alloys, "960" on the dilatometer
// curves and "994" on the compression curves, which carry their test
// temperature, converted from C at load.
TEST(TiAlloysP31, VersionsAndTestTemperatures) {
  for (long uid : TIGE)
    EXPECT_EQ(0, expectTestTemperaturesOfLabels(ti(), uid, [](int, int) { return std::string("948"); }));
  for (long uid : TIMOSI)
    EXPECT_EQ(uid == TI15MO ? 8 : 0, expectTestTemperaturesOfLabels(ti(), uid, [](int p, int) {
                return std::string(p == P::COMP_TRUE_STRESS_STRAIN ? "994" : "960");
              }));
  EXPECT_EQ(298.15, ti().at(TI15MO, P::COMP_TRUE_STRESS_STRAIN, 2, 0).getRefTemperatureK());
}

// The Ti-Ge resistivities stored twice, each alloy with its own curve.
TEST(TiAlloysP31, ResistivityStoredTwice) {
  for (long uid : {TIGE[0], TIGE[1]}) {
    const BlockOfData& rho = ti().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& sigma = ti().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    FeAlloysTest::expectSameCurve(rho, sigma);
    EXPECT_EQ("", str(rho.note));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(sigma.note));
  }
  EXPECT_NE(str(ti().at(TIGE[0], P::ELECTRICAL_RESISTIVITY, 0).getEquation(0)),
            str(ti().at(TIGE[1], P::ELECTRICAL_RESISTIVITY, 0).getEquation(0)));
  EXPECT_EQ("", str(ti().at(TIGE[1], P::DENSITY, 0).getReference()));
}

// Ti - 15 Mo: the 10 C/min dL/L is the quoted mean coefficient at that
// rate times the rise, the average dL/L the mean of both rates' curves and
// its mean coefficient the average over the rise; the labels carry the
// degree token.
TEST(TiAlloysP31, Ti15MoExpansionFromItsQuotedCurves) {
  const int L = P::DL_L, M = P::MTE;
  const double largest = valueAt(ti().at(TI15MO, L, 0, 0), L, 1073.16);
  for (double T = 300; T <= 1073; T += 11) {
    const double at5 = valueAt(ti().at(TI15MO, L, 0, 0), L, T), at10 = valueAt(ti().at(TI15MO, L, 0, 1), L, T);
    EXPECT_NEAR(valueAt(ti().at(TI15MO, M, 0, 1), M, T) * (T - 293), at10, 0.002 * largest) << T;
    const double average = valueAt(ti().at(TI15MO, L, 0, 2), L, T);
    EXPECT_NEAR((at5 + at10) / 2, average, 0.004 * largest) << T;
    if (T > 320) {
      EXPECT_NEAR(average / (T - 293), valueAt(ti().at(TI15MO, M, 0, 2), M, T), 0.004 * largest / (T - 293)) << T;
    }
  }
  EXPECT_EQ("measured at a heating rate of 10" + str(UserLabels::getDegreeSymbolLeadingSpace()) + "C/min",
            ti().orientationLabel(TI15MO, L, 0, 1));
}

// Ti - 15 Mo in compression: every curve from zero strain, at its rate;
// hotter curves below cooler ones, the dynamic ones above the
// quasi-static ones at the same temperature.
TEST(TiAlloysP31, Ti15MoCompression) {
  const int C = P::COMP_TRUE_STRESS_STRAIN;
  const double rates[] = {0.0011, 0.0012, 0.0012, 0.0011, 2983, 3383, 3475, 3608};
  for (int o = 0; o < 8; ++o) {
    const BlockOfData& d = ti().at(TI15MO, C, 2, o);
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_EQ(rates[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  for (double e = 0; e <= 0.18; e += 0.01)
    for (int o = 0; o < 8; ++o) {
      const double here = valueAt(ti().at(TI15MO, C, 2, o), C, e);
      if (o % 4 > 0) {
        EXPECT_LT(here, valueAt(ti().at(TI15MO, C, 2, o - 1), C, e)) << o << " " << e;
      }
      if (o >= 4) {
        EXPECT_GT(here, valueAt(ti().at(TI15MO, C, 2, o - 4), C, e)) << o << " " << e;
      }
    }
}

}  // namespace
