// The vanadium alloys with one alloying element (zDefineRefractoryAlloysP17):
// five groups behind their separators, compositions from the atomic
// weights, and each alloy's density and three tensile curves of annealed
// sheet with the note of its anneal and the source's strain rate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "notes/References.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return vanadiumBinaryAlloys(); }

constexpr int V = 22, AL = 12, CR = 23, FE = 25, MO = 41, NB = 40;

Row alloy(long uid, const char* name, int element, double wt, double sol, double liq) {
  return {uid, name, "V", Per::WT, {{V, 0}, {element, wt}}, sol, liq, 3, 1};
}

const std::vector<Row> ROWS = {
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    alloy(2327, "V - 2.7 Al (wt %)", AL, 2.7, 2173.15, 2174.15),
    alloy(2328, "V - 5.7 Al (wt %)", AL, 5.7, 2170.15, 2173.15),
    alloy(2329, "V - 8 Al (wt %)", AL, 8, 2165.15, 2168.15),
    alloy(2330, "V - 11.7 Al (wt %)", AL, 11.7, 2161.15, 2163.15),
    {-1, "", "V", Per::WT, {}, 0, 0, 0, 0},
    alloy(2331, "V - 4.7 Cr (wt %)", CR, 4.7, 2158.15, 2163.15),
    alloy(2332, "V - 15.1 Cr (wt %)", CR, 15.1, 2123.15, 2128.15),
    {-1, "", "V", Per::WT, {}, 0, 0, 0, 0},
    alloy(2333, "V - 5.2 Fe (wt %)", FE, 5.2, 2113.15, 2133.15),
    alloy(2334, "V - 11 Fe (wt %)", FE, 11, 2048.15, 2078.15),
    alloy(2335, "V - 16.2 Fe (wt %)", FE, 16.2, 1993.15, 2028.15),
    {-1, "", "V", Per::WT, {}, 0, 0, 0, 0},
    alloy(2336, "V - 9 Mo (wt %)", MO, 9, 2208.15, 2243.15),
    alloy(2337, "V - 16.5 Mo (wt %)", MO, 16.5, 2233.15, 2288.15),
    alloy(2338, "V - 25.2 Mo (wt %)", MO, 25.2, 2263.15, 2348.15),
    {-1, "", "V", Per::WT, {}, 0, 0, 0, 0},
    alloy(2339, "V - 10.8 Nb (wt %)", NB, 10.8, 2168.15, 2178.15),
    alloy(2340, "V - 19.6 Nb (wt %)", NB, 19.6, 2150.15, 2162.15),
    alloy(2341, "V - 49.4 Nb (wt %)", NB, 49.4, 2161.15, 2225.15),
};

// The anneal of each alloy's sheet, which names its notes' base note.
struct Anneal {
  long uid;
  std::string base;
};

TEST(RefractoryAlloysP17_VanadiumBinaryAlloys, AppendsFiveGroupsBehindTheirSeparators) {
  expectRecords(a(), ROWS);
  for (int i = 0; i < (int)ROWS.size(); ++i) {
    if (ROWS[i].uid != -1) {
      EXPECT_EQ(0.0, a().record(i).getMolecularWeight()) << ROWS[i].fullName;
    }
  }
}

// Every tensile curve of annealed sheet: 948, the strain rate 0.0011/s, no
// reference temperature, from 293 K to 1273.16 K (V-11.7Al's elongation to
// 1173.16 K), and its note the base note of the anneal with the cross-head
// speed, "0.2% offset, " before it for the yield strength.
TEST(RefractoryAlloysP17_VanadiumBinaryAlloys, TensileCurvesCarryTheirAnnealAndStrainRate) {
  const std::vector<Anneal> ANNEALS = {
      {2327, str(References::V_ALLOYS_JLCM_1982_1000C_BASE_NOTE)},
      {2328, str(References::V_ALLOYS_JLCM_1982_1050C_BASE_NOTE)},
      {2329, str(References::V_ALLOYS_JLCM_1982_1100C_BASE_NOTE)},
      {2330, str(References::V_ALLOYS_JLCM_1982_1100C_BASE_NOTE)},
      {2331, str(References::V_ALLOYS_JLCM_1982_1050C_BASE_NOTE)},
      {2332, str(References::V_ALLOYS_JLCM_1982_1100C_BASE_NOTE)},
      {2333, str(References::V_ALLOYS_JLCM_1982_1050C_BASE_NOTE)},
      {2334, str(References::V_ALLOYS_JLCM_1982_1100C_BASE_NOTE)},
      {2335, str(References::V_ALLOYS_JLCM_1982_1100C_BASE_NOTE)},
      {2336, str(References::V_ALLOYS_JLCM_1982_1100C_BASE_NOTE)},
      {2337, str(References::V_ALLOYS_JLCM_1982_1100C_BASE_NOTE)},
      {2338, str(References::V_ALLOYS_JLCM_1982_1200C_BASE_NOTE)},
      {2339, str(References::V_ALLOYS_JLCM_1982_1100C_BASE_NOTE)},
      {2340, str(References::V_ALLOYS_JLCM_1982_1200C_BASE_NOTE)},
      {2341, str(References::V_ALLOYS_JLCM_1982_1400C_BASE_NOTE)},
  };
  const std::string speed = ", " + str(UserLabels::getCrossHeadSpeedNote(1));
  for (const Anneal& an : ANNEALS) {
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
      SCOPED_TRACE(testing::Message() << an.uid << " " << p);
      EXPECT_EQ("annealed", a().phaseLabel(an.uid, p, 0));
      const BlockOfData& d = a().at(an.uid, p, 0, -1);
      EXPECT_EQ((p == P::YIELD_STRENGTH ? "0.2% offset, " : "") + an.base + speed, str(d.getNote()));
      EXPECT_EQ(str(References::V_ALLOYS_JLCM_1982), str(d.getReference()));
      EXPECT_EQ(0.0011, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, d.getRefTemperatureK());
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(293.0, d.getTemperature(0));
      EXPECT_EQ(an.uid == 2330 && p == P::PERCENT_ELONGATION ? 1173.16 : 1273.16, d.getTemperature(d.getNumOfEqu()));
    }
  }
  EXPECT_EQ(1173.0, a().at(2333, P::YIELD_STRENGTH, 0, -1).getTemperature(2));
}

}  // namespace
