// The copper-silver alloys (zDefineCuAlloysP74): twelve records with their
// compositions built from weight per cent; the melt's expansion chains from
// its density and the series' order by silver content; the zirconium
// alloy's copies of the 7 wt % Ag alloy's sets; the solid expansion
// chains; viscosity and room temperature fatigue.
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

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const Coppers run(74, 74);
// The class as the loader loads it, its compositions built with the element
// records' weights.
const WeightedClassRun weighted(classNames(74, 74), 420, 12);

const long AG7 = 854, ZR = 1959, AG16 = 9088, AG24 = 853;

// The binary alloys by silver content (wt %), their name's number and the
// liquid range of each.
struct Alloy {
  long uid;
  const char* ag;
  double solidus, liquidus;
};
const std::vector<Alloy>& binaries() {
  static const std::vector<Alloy> a = {
      {16249, "2", 1321.15, 1349.15},  {16250, "4", 1273.15, 1339.15},  {16251, "6", 1220.15, 1329.15},
      {AG7, "7", 1183.15, 1323.15},    {16252, "8", 1105.15, 1318.15},  {16253, "10", 1052.15, 1309.15},
      {AG16, "16", 1052.15, 1281.15},  {16254, "20", 1052.15, 1263.15}, {AG24, "24", 1052.15, 1243.15},
      {16255, "30", 1052.15, 1218.15}, {16256, "40", 1052.15, 1178.15},
  };
  return a;
}

// The records with the 2013 paper's melt density and its expansion chain.
const long MELT_2013[] = {16249, 16250, 16251, 16252, 16253, AG16, 16254, 16255, 16256};

}  // namespace

TEST(CuAlloysP74, AppendsTwelveAlloysInOrder) {
  expectAppends({74, 12, 0, 16249}, 420);
  expectRecordIds(run, {16249, 16250, 16251, AG7, ZR, 16252, 16253, AG16, 16254, AG24, 16255, 16256});
  expectRecordCounts(run, {{16249, 5, 0},
                           {16250, 6, 0},
                           {16251, 6, 0},
                           {AG7, 11, 0},
                           {ZR, 8, 0},
                           {16252, 6, 0},
                           {16253, 5, 0},
                           {AG16, 5, 1},
                           {16254, 5, 0},
                           {AG24, 10, 0},
                           {16255, 5, 0},
                           {16256, 5, 0}});
}

// Each binary alloy's name, composition (copper and silver by weight as
// its name says, then by atoms) and liquid range; the liquidus falls as
// silver is added, to the eutectic's solidus from 10 wt % on.
TEST(CuAlloysP74, NamesCompositionsAndMeltingRanges) {
  double lastLiquidus = 1358;
  for (const Alloy& a : binaries()) {
    SCOPED_TRACE(a.uid);
    const Material& m = run.byId(a.uid);
    EXPECT_EQ(std::string("Cu - ") + a.ag + " Ag (wt %)", str(m.getFullName()));
    EXPECT_EQ("Cu", str(m.getElementFamily()));
    const std::string compo = str(weighted.byId(a.uid).getComposition());
    if (a.uid != AG16) {
      EXPECT_EQ(std::to_string(100 - std::stoi(a.ag)) + " Cu, " + a.ag + " Ag (wt %) or ",
                compo.substr(0, compo.find(" or ") + 4));
    }
    EXPECT_NE(std::string::npos, compo.find(" Ag (at %)")) << compo;
    EXPECT_EQ(a.solidus, m.getTsol());
    EXPECT_EQ(a.liquidus, m.getTliq());
    EXPECT_LT(a.liquidus, lastLiquidus);
    lastLiquidus = a.liquidus;
    expectDesignations(m, {});
    EXPECT_EQ("", str(m.getOtherNames()));
  }
  EXPECT_EQ(0u, str(weighted.byId(AG16).getComposition()).find("84.14 Cu, 15.86 Ag (wt %) or "));
  EXPECT_EQ("Cu - 7 Ag - 0.05 Zr (wt %)", str(run.byId(ZR).getFullName()));
  EXPECT_EQ(0u, str(weighted.byId(ZR).getComposition()).find("92.95 Cu, 7 Ag, 0.05 Zr (wt %) or "));
  EXPECT_EQ(1183.65, run.byId(ZR).getTsol());
  EXPECT_EQ(1323.65, run.byId(ZR).getTliq());
}

// The 2013 melt block: dL/L from 1373 K follows the density, the two
// coefficients follow dL/L; the melt grows denser and its surface tension
// falls as silver is added.  Only the 15.86 wt % alloy's density is
// estimated; the 2013 sets carry its version code.
TEST(CuAlloysP74, MeltBlocksFollowTheirDensity) {
  double lastRho = 0, lastSt = 2;
  for (long uid : MELT_2013) {
    SCOPED_TRACE(uid);
    expectExpansionFromDensity(run, uid, 1373, 1573.16, uid == 16249 ? 3e-5 : 1e-6);
    expectExpansionChain(run, uid, 1, 1373, 1573.16);
    const double rho = run.value(uid, DP::DENSITY, 1, -1, 1473);
    EXPECT_GT(rho, lastRho);
    lastRho = rho;
    const double st = run.value(uid, DP::SURFACE_TENSION, 1, -1, 1473);
    EXPECT_LT(st, lastSt);
    lastSt = st;
    for (int p : {DP::DENSITY, DP::DL_L, DP::MTE, DP::CTE}) {
      const BlockOfData& d = run.at(uid, p, 1);
      EXPECT_EQ("974", str(d.getAddEditHistoryVersionStr())) << p;
      EXPECT_EQ(1573.16, d.getTemperature(1)) << p;
    }
    EXPECT_EQ(uid == AG16 ? str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS) : "",
              str(run.at(uid, DP::DENSITY, 1).getNote()));
    EXPECT_EQ("liquid", run.phaseLabel(uid, DP::DENSITY, 1));
  }
  // the 15.86 wt % alloy's surface tension is of its own source and range
  EXPECT_EQ(1283, run.at(AG16, DP::SURFACE_TENSION, 1).getTemperature(0));
  EXPECT_EQ("948", str(run.at(AG16, DP::SURFACE_TENSION, 1).getAddEditHistoryVersionStr()));
  // the 7 and 24 wt % alloys take the 2013 surface tension alone, between
  // their neighbours
  for (long uid : {AG7, AG24}) EXPECT_EQ("974", str(run.at(uid, DP::SURFACE_TENSION, 1).getAddEditHistoryVersionStr()));
  EXPECT_LT(run.value(AG7, DP::SURFACE_TENSION, 1, -1, 1473), run.value(16251, DP::SURFACE_TENSION, 1, -1, 1473));
  EXPECT_GT(run.value(AG7, DP::SURFACE_TENSION, 1, -1, 1473), run.value(16252, DP::SURFACE_TENSION, 1, -1, 1473));
  EXPECT_LT(run.value(AG24, DP::SURFACE_TENSION, 1, -1, 1473), run.value(16254, DP::SURFACE_TENSION, 1, -1, 1473));
  EXPECT_GT(run.value(AG24, DP::SURFACE_TENSION, 1, -1, 1473), run.value(16255, DP::SURFACE_TENSION, 1, -1, 1473));
}

// The 2006 melt block of the 7 and 24 wt % alloys: a straight dL/L from
// 1270 K whose two coefficients are its slope.  The zirconium alloy's solid
// and melt sets are the 7 wt % alloy's, its solid ones marked as measured on
// the binary alloy.
TEST(CuAlloysP74, ZirconiumAlloyTakesTheSevenPercentAlloysSets) {
  for (long uid : {AG7, ZR, AG24}) {
    SCOPED_TRACE(uid);
    expectExpansionFromDensity(run, uid, 1270, 1383.16, 3e-5);
    EXPECT_NEAR(0, run.value(uid, DP::DL_L, 1, -1, 1270), 1e-6);
    expectSameSegments(run.at(uid, DP::MTE, 1), run.at(uid, DP::CTE, 1));
    EXPECT_NEAR(run.value(uid, DP::DL_L, 1, -1, 1383.16) / 113.16, run.value(uid, DP::MTE, 1, -1, 1300), 1e-9);
  }
  for (int p : {DP::DENSITY, DP::DL_L, DP::MTE, DP::CTE}) {
    SCOPED_TRACE(p);
    expectSameSegments(run.at(AG7, p, 1), run.at(ZR, p, 1));
    EXPECT_EQ("", str(run.at(ZR, p, 1).getComposition()));
  }
  for (int p : {DP::DENSITY, DP::DL_L, DP::MTE}) {
    SCOPED_TRACE(p);
    expectSameSegments(run.at(AG7, p, 0), run.at(ZR, p, 0));
    EXPECT_EQ("bal. Cu, 7 Ag (wt %)", str(run.at(ZR, p, 0).getComposition()));
    EXPECT_EQ("", str(run.at(AG7, p, 0).getComposition()));
  }
  for (int p : {DP::SURFACE_TENSION, DP::VISCOSITY}) EXPECT_EQ(nullptr, run.find(ZR, p, 1)) << p;
}

// The solid: the 7 wt % alloy's expansion meets itself at 622 K and 710 K,
// its mean coefficient and density at 629 K and 710 K; the 24 wt % alloy's
// expansion is the 7 wt % alloy's below the phase change, with its
// coefficients and the density of the alloy's room temperature density over
// (1 + dL/L)^3.  The 15.86 wt % alloy has a solid density only at room
// temperature.
TEST(CuAlloysP74, SolidExpansionAndDensity) {
  const BlockOfData& dll = run.at(AG7, DP::DL_L, 0);
  EXPECT_EQ(622, dll.getTemperature(1));
  EXPECT_EQ(629, run.at(AG7, DP::MTE, 0).getTemperature(1));
  EXPECT_EQ(629, run.at(AG7, DP::DENSITY, 0).getTemperature(1));
  EXPECT_EQ(6, expectSegmentsMeet(run.byId(AG7), 1e-6));
  EXPECT_NEAR(0, run.value(AG7, DP::DL_L, 0, -1, 293), 1e-6);
  for (double T = 333; T <= 987; T += 40) {
    const double dl = run.value(AG7, DP::DL_L, 0, -1, T);
    EXPECT_NEAR(dl / (T - 293), run.value(AG7, DP::MTE, 0, -1, T), 5e-8) << T;
    EXPECT_NEAR(9.106 / std::pow(1 + dl, 3), run.value(AG7, DP::DENSITY, 0, -1, T), 1e-3) << T;
  }
  EXPECT_EQ(str(dll.getEquation(0)), str(run.at(AG24, DP::DL_L, 0).getEquation(0)));
  EXPECT_EQ(623.16, run.at(AG24, DP::DL_L, 0).getTemperature(1));
  expectExpansionChain(run, AG24, 0, 293, 623.16);
  const double rho293 = run.value(AG24, DP::DENSITY, 0, -1, 293);
  for (double T = 257; T <= 623.16; T += 20)
    EXPECT_NEAR(rho293 / std::pow(1 + run.value(AG24, DP::DL_L, 0, -1, T), 3), run.value(AG24, DP::DENSITY, 0, -1, T),
                1.5e-3)
        << T;
  EXPECT_LT(run.value(AG7, DP::DENSITY, 0, -1, 293), rho293);
  EXPECT_TRUE(run.at(AG16, DP::DENSITY, 0).isSinglePointData());
  EXPECT_NEAR(9.11, run.rt(AG16, DP::DENSITY, 0), 1e-9);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE}) EXPECT_EQ(nullptr, run.find(AG16, p, 0)) << p;
}

// The melt's viscosity falls with temperature and as silver is added; the
// sets measured on an alloy of their own carry its composition.
TEST(CuAlloysP74, ViscosityFallsWithTemperatureAndSilver) {
  const long byAg[] = {16250, 16251, AG7, 16252};
  double last = 1;
  for (long uid : byAg) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = run.at(uid, DP::VISCOSITY, 1);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d.getEquationType());
    EXPECT_EQ("978", str(d.getAddEditHistoryVersionStr()));
    EXPECT_LT(run.value(uid, DP::VISCOSITY, 1, -1, d.getTemperature(1)),
              run.value(uid, DP::VISCOSITY, 1, -1, d.getTemperature(0)));
    const double v = run.value(uid, DP::VISCOSITY, 1, -1, 1300);
    EXPECT_LT(v, last);
    last = v;
  }
  EXPECT_EQ(0u, str(weighted.at(16250, DP::VISCOSITY, 1).getComposition()).find("96.62 Cu, 3.38 Ag (wt %)"));
  EXPECT_EQ(0u, str(weighted.at(16252, DP::VISCOSITY, 1).getComposition()).find("91.74 Cu, 8.26 Ag (wt %)"));
  EXPECT_EQ("", str(run.at(16251, DP::VISCOSITY, 1).getComposition()));
}

// Fatigue of the cast, forged and drawn wire at 20 C: one process for all
// four curves, the maximum stress under the tensile strength the note gives,
// falling with cycles, and higher at R = 0.5 than at R = 0.1.
TEST(CuAlloysP74, FatigueAtRoomTemperature) {
  struct Curve {
    long uid;
    int o;
    double R, uts;
  };
  const Curve curves[] = {{AG7, 0, 0.1, 1150}, {AG7, 1, 0.5, 1150}, {ZR, 0, 0.1, 1175}, {AG24, 0, 0.1, 1090}};
  const int SN = DP::FATIGUE_S_N_CURVE;
  const std::string first = str(run.at(AG7, SN, 0, 0).getNote());
  const std::string process = first.substr(0, first.find(", at room temperature: "));
  for (const Curve& c : curves) {
    SCOPED_TRACE(testing::Message() << c.uid << " orientation " << c.o);
    const BlockOfData& d = run.at(c.uid, SN, 0, c.o);
    expectExtras(d, c.R, 1e10, 1.0);
    EXPECT_EQ(293.15, d.getRefTemperatureK());
    EXPECT_EQ("cast", run.phaseLabel(c.uid, SN, 0));
    const std::string note = str(d.getNote());
    EXPECT_EQ(0u, note.find(process + ", at room temperature: "));
    char uts[64];
    std::snprintf(uts, sizeof uts, ", at room temperature: UTS = SS(%.2f MPa)SS", c.uts);
    EXPECT_NE(std::string::npos, note.find(uts)) << note;
    EXPECT_EQ(note.size() - 16, note.rfind(", maximum stress"));
    const double lo = d.getTemperature(0), hi = d.getTemperature(1);
    EXPECT_LT(run.value(c.uid, SN, 0, c.o, lo), c.uts);
    for (double n = lo * 1.2; n <= hi; n *= 1.2)
      EXPECT_LT(run.value(c.uid, SN, 0, c.o, n), run.value(c.uid, SN, 0, c.o, n / 1.2)) << n;
  }
  for (double n = 20000; n <= 280000; n *= 2) EXPECT_GT(run.value(AG7, SN, 0, 1, n), run.value(AG7, SN, 0, 0, n)) << n;
  EXPECT_EQ("tested at $$20C$$, R = 0.5, axial, maximum stress", run.orientationLabel(AG7, SN, 0, 1));
  EXPECT_EQ(nullptr, run.find(ZR, SN, 0, 1));
  EXPECT_EQ(nullptr, run.find(AG24, SN, 0, 1));
}
