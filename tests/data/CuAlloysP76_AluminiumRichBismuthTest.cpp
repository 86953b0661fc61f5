// The aluminium-rich copper-aluminium, nickel aluminium bronze, liquid
// Cu-Al-Si and liquid Cu-Bi alloys (zDefineCuAlloysP76): 21 records and
// three separators; names against compositions, the Cu-Al-Si alloy whose
// composition follows its name; resistivity pairs in both phases and the
// Lorenz ratio; the melts' expansion chains, density and surface tension
// by bismuth content; the bronze's expansion chain.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysMeltSupport.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesGovernment.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const Coppers run(76, 76);
// The class as the loader loads it, its compositions built with the element
// records' weights.
const WeightedClassRun weighted(classNames(76, 76), 420, 24);

const long AL35 = 15349, AL39 = 9497, AL45 = 15350, AL50 = 9496, NI = 818;
const long SI_221 = 18593, SI_111 = 18583, SI_244 = 18587;

// The Cu-Bi alloys by bismuth content: unique ID, atom per cent of copper
// and bismuth in the name, the melt's first and last breakpoint.
struct Bismuth {
  long uid;
  double cu, bi, T0, T1;
};
const Bismuth BISMUTHS[] = {
    {16239, 99.7, 0.3, 1373, 1573.16},  {16240, 99.4, 0.6, 1373, 1573.16},  {16241, 99, 1, 1373, 1573.16},
    {16242, 98.7, 1.3, 1373, 1573.16},  {16243, 98.4, 1.6, 1373, 1573.16},  {16244, 96.7, 3.3, 1373, 1573.16},
    {16245, 92.9, 7.1, 1373, 1573.16},  {16246, 88.5, 11.5, 1373, 1573.16}, {16247, 83.1, 16.9, 1373, 1573.16},
    {16248, 76.7, 23.3, 1373, 1573.16}, {12275, 75, 25, 1199, 1500},        {12274, 50, 50, 993, 1423.16},
    {12273, 25, 75, 969, 1330},
};

// The amount printed before `symbol` in the part of `compo` that ends in
// `unit` ("(wt %)" or "(at %)").
double amountOf(const std::string& compo, const std::string& symbol, const std::string& unit) {
  const size_t end = compo.find(unit);
  const std::string part = unit == "(at %)" ? compo.substr(compo.find(" or ") + 4) : compo.substr(0, end);
  const size_t at = part.find(" " + symbol);
  if (at == std::string::npos) return NAN;
  const size_t start = part.rfind(' ', at - 1);
  return std::stod(part.substr(start == std::string::npos ? 0 : start + 1, at));
}

}  // namespace

TEST(CuAlloysP76, AppendsTwentyOneAlloysAndThreeSeparators) {
  expectAppends({76, 24, 3, AL35}, 420);
  std::vector<long> ids = {AL35, AL39, AL45, AL50, -1, NI, -1, SI_221, SI_111, SI_244, -1};
  for (auto it = std::rbegin(BISMUTHS); it != std::rend(BISMUTHS); ++it) ids.push_back(it->uid);
  ASSERT_EQ(24, run.end());
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], run.record((long)i).getUniqueID()) << i;
  expectSeparatorsAt(run, {4, 6, 10});
  expectRecordCounts(run, {{AL35, 3, 0},
                           {AL39, 9, 0},
                           {AL45, 3, 0},
                           {AL50, 12, 0},
                           {NI, 4, 0},
                           {SI_221, 1, 0},
                           {SI_111, 5, 0},
                           {SI_244, 1, 0}});
  for (const Bismuth& b : BISMUTHS) EXPECT_EQ(5, countSets(run.byId(b.uid)).curves) << b.uid;
}

// Names against compositions: the copper-aluminium alloys' weight per cent,
// the Cu-Al-Si alloys' weight per cent (the 2 : 2 : 1 alloy's as its name
// gives), the Cu-Bi alloys' atom per cent, their liquidus falling as
// bismuth is added; the trimmed name of the 35 wt % Al alloy; the element
// families.
TEST(CuAlloysP76, NamesMatchTheirCompositions) {
  EXPECT_EQ("Cu - 35 Al (wt %)", str(run.byId(AL35).getFullName()));
  struct WeightName {
    long uid;
    double al, si;
  };
  const WeightName byWeight[] = {{AL35, 35, NAN}, {AL39, 38.91, NAN},   {AL45, 45, NAN},      {AL50, 49.77, NAN},
                                 {NI, 5, NAN},    {SI_221, 31.1, 32.3}, {SI_111, 22.7, 23.7}, {SI_244, 12.8, 26.7}};
  for (const WeightName& w : byWeight) {
    SCOPED_TRACE(w.uid);
    const std::string compo = str(weighted.byId(w.uid).getComposition());
    EXPECT_NEAR(w.al, amountOf(compo, "Al", "(wt %)"), 0.06) << compo;
    if (!std::isnan(w.si)) {
      EXPECT_NEAR(w.si, amountOf(compo, "Si", "(wt %)"), 0.06) << compo;
    }
  }
  EXPECT_NEAR(4.5, amountOf(str(weighted.byId(NI).getComposition()), "Ni", "(wt %)"), 1e-9);
  double lastLiquidus = 1358;
  for (const Bismuth& b : BISMUTHS) {
    SCOPED_TRACE(b.uid);
    const Material& m = run.byId(b.uid);
    const std::string compo = str(weighted.byId(b.uid).getComposition());
    EXPECT_NEAR(b.bi, amountOf(compo, "Bi", "(at %)"), 0.08) << compo;
    char name[64];
    std::snprintf(name, sizeof name, "%g Cu - %g Bi (at %%)", b.cu, b.bi);
    EXPECT_EQ(name, str(m.getFullName()));
    EXPECT_EQ(b.bi > 70 ? "Bi" : (b.bi > 20 ? "Cu Bi" : "Cu"), str(m.getElementFamily()));
    EXPECT_EQ(545.15, m.getTsol());
    EXPECT_LT(m.getTliq(), lastLiquidus);
    lastLiquidus = m.getTliq();
  }
  EXPECT_EQ("Al Cu", str(run.byId(AL50).getElementFamily()));
  EXPECT_EQ(0, run.byId(NI).getTliq());
}

// Every resistivity set has its conductivity twin; the 50 wt % Al alloy's
// liquid pair was stored from a conductivity; the Lorenz ratio k rho / T
// of the solid alloys lies between the Sommerfeld value and the lattice
// part's rise, the liquid's at the Sommerfeld value; the resistivity at
// room temperature falls from 35 to 50 wt % Al.
TEST(CuAlloysP76, ResistivityPairsAndTheLorenzRatio) {
  const std::string base = str(ReferencesGovernment::CINDAS_1981_BASE_NOTE);
  double last = 1;
  for (long uid : {AL35, AL39, AL45, AL50}) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run.at(uid, DP::ELECTRICAL_RESISTIVITY, 0);
    expectTwin(rho, run.at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0), base);
    EXPECT_EQ("970", str(rho.getAddEditHistoryVersionStr()));
    for (double T = 300; T <= 800; T += 100) {
      const double lorenz = run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, -1, T) * 100 *
                            run.value(uid, DP::ELECTRICAL_RESISTIVITY, 0, -1, T) / T;
      EXPECT_GT(lorenz, 2.44e-8) << T;
      EXPECT_LT(lorenz, 3.4e-8) << T;
    }
    const double r = run.value(uid, DP::ELECTRICAL_RESISTIVITY, 0, -1, 293);
    EXPECT_LT(r, last);
    last = r;
  }
  const BlockOfData& liquid = run.at(AL50, DP::ELECTRICAL_RESISTIVITY, 1);
  ElementTest::expectSameCurve(liquid, run.at(AL50, DP::ELECTRICAL_CONDUCTIVITY, 1));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY), str(liquid.getNote()));
  EXPECT_EQ("", str(run.at(AL50, DP::ELECTRICAL_CONDUCTIVITY, 1).getNote()));
  EXPECT_EQ(4, run.at(AL50, DP::ELECTRICAL_RESISTIVITY, 0).getNumOfEqu());
  EXPECT_EQ(821.16, run.at(AL50, DP::ELECTRICAL_RESISTIVITY, 0).getTemperature(4));
  for (double T = 873; T <= 973; T += 20)
    EXPECT_NEAR(2.443e-8,
                run.value(AL50, DP::THERMAL_CONDUCTIVITY, 1, -1, T) * 100 *
                    run.value(AL50, DP::ELECTRICAL_RESISTIVITY, 1, -1, T) / T,
                2e-11)
        << T;
  // the liquid conducts less than the solid at its solidus
  EXPECT_LT(run.value(AL50, DP::THERMAL_CONDUCTIVITY, 1, -1, 873),
            run.value(AL50, DP::THERMAL_CONDUCTIVITY, 0, -1, 821));
}

// The melts' expansion chains from their density; the Cu-Bi melts grow
// denser and their surface tension falls as bismuth is added; the nickel
// aluminium bronze's solid chain; which alloys have which phases.
TEST(CuAlloysP76, MeltsAndTheBronzesExpansion) {
  expectMeltFollowsDensity(run, AL39, 3e-5);
  for (long uid : {AL50, SI_111}) expectMeltFollowsDensity(run, uid, 1e-6);
  double lastRho = 0, lastSt = 2;
  for (const Bismuth& b : BISMUTHS) {
    SCOPED_TRACE(b.uid);
    expectMeltFollowsDensity(run, b.uid, 1e-6);
    EXPECT_EQ(b.T1, run.at(b.uid, DP::DENSITY, 1).getTemperature(1));
    const double rho = run.value(b.uid, DP::DENSITY, 1, -1, b.T0);
    EXPECT_GT(rho, lastRho);
    lastRho = rho;
    if (b.bi < 70) {
      const double st = run.value(b.uid, DP::SURFACE_TENSION, 1, -1, 1473);
      EXPECT_LT(st, lastSt);
      lastSt = st;
    }
    const BlockOfData& st = run.at(b.uid, DP::SURFACE_TENSION, 1);
    EXPECT_EQ(b.T0, st.getTemperature(0));
    EXPECT_EQ(b.T0 == 1373 ? "974" : "948", str(st.getAddEditHistoryVersionStr()));
    EXPECT_EQ(b.T0 == 1373 ? "974" : "948", str(run.at(b.uid, DP::DENSITY, 1).getAddEditHistoryVersionStr()));
  }
  EXPECT_NEAR(0, run.value(NI, DP::DL_L, 0, -1, 293), 1e-9);
  expectExpansionChain(run, NI, 0, 293, 1073.16);
  for (double T = 293; T <= 1073; T += 60)
    EXPECT_NEAR(8.16 / std::pow(1 + run.value(NI, DP::DL_L, 0, -1, T), 3), run.value(NI, DP::DENSITY, 0, -1, T), 2e-4)
        << T;
  for (long uid : {AL35, AL45, NI})
    for (int p : {DP::DENSITY, DP::SURFACE_TENSION, DP::VISCOSITY}) EXPECT_EQ(nullptr, run.find(uid, p, 1)) << uid;
  for (long uid : {SI_221, SI_244}) {
    EXPECT_EQ(1, countSets(run.byId(uid), DP::VISCOSITY).curves);
    EXPECT_EQ("992", str(run.at(uid, DP::VISCOSITY, 1).getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
            str(run.at(NI, DP::DENSITY, 0).getNote()));
  EXPECT_EQ("bal. Cu, 40 Al (wt%)", str(run.at(AL39, DP::THERMAL_CONDUCTIVITY, 0).getComposition()));
}
