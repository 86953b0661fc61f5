// The copper-aluminium alloys (zDefineCuAlloysP75): a separator and ten
// records with their compositions built from weight per cent and their
// melting ranges; the resistivity and conductivity pairs and the
// Wiedemann-Franz ratio of the conductivities to them; the melt's
// expansion chains from its density, surface tension and viscosity by
// aluminium content; the annealed bronzes' conductivity and creep rate.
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
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const Coppers run(75, 75);
// The class as the loader loads it, its compositions built with the element
// records' weights.
const WeightedClassRun weighted(classNames(75, 75), 420, 11);

const long AL4 = 9501, AL8 = 9481, AL10 = 9500, AL15 = 9499, AL22 = 9482, AL25 = 15348, AL30 = 9498;

// The alloys by aluminium content: the number their name gives.
struct Alloy {
  long uid;
  const char* al;
};
const Alloy ALLOYS[] = {{15345, "0.5"}, {15346, "1"}, {15347, "3"}, {AL4, "4.5"}, {AL8, "8"},
                        {AL10, "10"},   {AL15, "15"}, {AL22, "22"}, {AL25, "25"}, {AL30, "30"}};

// The alloys with a 2008 melt block, by aluminium content, and the first
// breakpoint of each.
struct Melt {
  long uid;
  double T0;
};
const Melt MELTS[] = {{AL4, 1319}, {AL8, 1317}, {AL10, 1315}, {AL15, 1314}, {AL22, 1233}, {AL30, 1087}};

const double LORENZ = 2.443e-8;  // W-ohm/K^2, the Sommerfeld value

// The lowest and highest temperature of a record's sets on phase q.
void rangeOfPhase(const Material& m, int q, double& lo, double& hi) {
  lo = 1e9;
  hi = 0;
  DataTest::forEachDataSet(m, [&](int, int phase, int, const BlockOfData& d) {
    if (phase != q || d.isSinglePointData()) return;
    lo = std::fmin(lo, d.getTemperature(0));
    hi = std::fmax(hi, d.getTemperature(d.getNumOfEqu()));
  });
}

}  // namespace

TEST(CuAlloysP75, AppendsASeparatorAndTenAlloys) {
  expectAppends({75, 11, 1, -1}, 420);
  expectRecordIds(run, {-1, 15345, 15346, 15347, AL4, AL8, AL10, AL15, AL22, AL25, AL30});
  expectSeparatorsAt(run, {0});
  expectRecordCounts(run, {{15345, 3, 1},
                           {15346, 3, 1},
                           {15347, 3, 1},
                           {AL4, 9, 1},
                           {AL8, 7, 1},
                           {AL10, 10, 1},
                           {AL15, 7, 2},
                           {AL22, 7, 2},
                           {AL25, 3, 0},
                           {AL30, 9, 0}});
}

// Each alloy's name, its composition by weight within half a per cent of
// aluminium of its name, "bronze" for the two aluminium bronzes; the
// solid sets end at or below the liquidus and the melt's begin at or above
// the solidus.
TEST(CuAlloysP75, NamesCompositionsAndMeltingRanges) {
  for (const Alloy& a : ALLOYS) {
    SCOPED_TRACE(a.uid);
    const Material& m = run.byId(a.uid);
    EXPECT_EQ(std::string("Cu - ") + a.al + " Al (wt %)", str(m.getFullName()));
    EXPECT_EQ("Cu", str(m.getElementFamily()));
    EXPECT_EQ(a.uid == AL8 || a.uid == AL10 ? "bronze" : "", str(m.getOtherNames()));
    expectDesignations(m, {});
    const std::string compo = str(weighted.byId(a.uid).getComposition());
    const size_t cu = compo.find(" Cu, "), al = compo.find(" Al (wt %) or ");
    ASSERT_NE(std::string::npos, al) << compo;
    EXPECT_NEAR(std::stod(a.al), std::stod(compo.substr(cu + 5, al - cu - 5)), 0.5) << compo;
    EXPECT_NEAR(100, std::stod(compo.substr(0, cu)) + std::stod(compo.substr(cu + 5, al - cu - 5)), 1e-9) << compo;
    EXPECT_LT(m.getTsol(), m.getTliq());
    double lo, hi;
    rangeOfPhase(m, 0, lo, hi);
    EXPECT_LE(hi, m.getTliq());
    rangeOfPhase(m, 1, lo, hi);
    if (hi > 0) {
      EXPECT_GE(lo, m.getTsol());
    }
  }
}

// Every resistivity set has its conductivity twin; the two records of
// single values have no curve; the resistivity of the copper-rich solid
// solution rises with aluminium; wherever the conductivity and the
// resistivity meet (at room temperature for the single values), their ratio
// k rho / T is the Lorenz number (within the lattice part of the copper-rich
// alloys).
TEST(CuAlloysP75, ResistivityPairsAndTheWiedemannFranzRatio) {
  const std::string base = str(ReferencesGovernment::CINDAS_1981_BASE_NOTE);
  for (const Alloy& a : ALLOYS) {
    SCOPED_TRACE(a.uid);
    const BlockOfData* rho = run.find(a.uid, DP::ELECTRICAL_RESISTIVITY, 0);
    if (!rho) continue;
    const BlockOfData& sigma = run.at(a.uid, DP::ELECTRICAL_CONDUCTIVITY, 0);
    const bool neighbouring = a.uid == AL22, empty = a.uid == AL25 || a.uid == AL30;
    expectTwin(*rho, sigma,
               empty ? "" : (neighbouring ? str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS) : base));
    EXPECT_EQ("970", str(rho->getAddEditHistoryVersionStr()));
    EXPECT_EQ(a.uid == AL15 || a.uid == AL22, rho->isSinglePointData());
    const BlockOfData* k = run.find(a.uid, DP::THERMAL_CONDUCTIVITY, 0);
    if (!k) continue;
    for (double T : {293.0, 600.0}) {
      const double kEnd = k->getTemperature(k->getNumOfEqu()), rhoEnd = rho->getTemperature(rho->getNumOfEqu());
      if (T > kEnd || T > (rho->isSinglePointData() ? 293.15 : rhoEnd)) continue;
      const double lorenz =
          valueAt(*k, DP::THERMAL_CONDUCTIVITY, T) * 100 * valueAt(*rho, DP::ELECTRICAL_RESISTIVITY, T) / T;
      EXPECT_GT(lorenz, LORENZ * 0.98) << T;
      EXPECT_LT(lorenz, LORENZ * 1.2) << T;
    }
  }
  EXPECT_NEAR(1.23e-7, run.rt(AL15, DP::ELECTRICAL_RESISTIVITY, 0), 1e-15);
  EXPECT_NEAR(1.57e-7, run.rt(AL22, DP::ELECTRICAL_RESISTIVITY, 0), 1e-15);
  double last = 0;
  for (long uid : {15345L, 15346L, 15347L, AL4, AL10}) {
    const double r = run.value(uid, DP::ELECTRICAL_RESISTIVITY, 0, -1, 293);
    EXPECT_GT(r, last) << uid;
    last = r;
  }
  EXPECT_EQ("bal. Cu, 5 Al (wt %)", str(run.at(AL4, DP::ELECTRICAL_RESISTIVITY, 0).getComposition()));
  EXPECT_EQ(0u, str(weighted.at(AL10, DP::ELECTRICAL_CONDUCTIVITY, 0).getComposition()).find("90 Cu, 10 Al (wt %)"));
}

// The 2008 melt block: dL/L zero at T0 and its coefficients following it;
// dL/L from the density but for the 10 wt % alloy's, which its source
// stores about 4 % lower; the melt lighter, its surface tension lower the
// more aluminium; viscosity to 2100 K, past every other liquid set.
TEST(CuAlloysP75, MeltFollowsItsDensityAndAluminium) {
  double lastRho = 9, lastSt = 2;
  for (const Melt& s : MELTS) {
    SCOPED_TRACE(s.uid);
    const double T1 = s.T0 + 200;
    expectExpansionChain(run, s.uid, 1, s.T0, T1);
    const double rho0 = run.value(s.uid, DP::DENSITY, 1, -1, s.T0);
    if (s.uid == AL10) {
      for (double T = s.T0 + 20; T <= T1; T += 20)
        EXPECT_NEAR(
            0.96,
            run.value(s.uid, DP::DL_L, 1, -1, T) / (std::cbrt(rho0 / run.value(s.uid, DP::DENSITY, 1, -1, T)) - 1),
            0.015)
            << T;
    } else {
      expectExpansionFromDensity(run, s.uid, s.T0, T1, 1e-6);
    }
    EXPECT_LT(rho0, lastRho);
    lastRho = rho0;
    EXPECT_EQ(s.uid == AL4 || s.uid == AL8 ? str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS) : "",
              str(run.at(s.uid, DP::DENSITY, 1).getNote()));
    if (s.uid != AL4) {
      const double st = run.value(s.uid, DP::SURFACE_TENSION, 1, -1, 1373);
      EXPECT_LT(st, lastSt);
      lastSt = st;
    }
    const BlockOfData& v = run.at(s.uid, DP::VISCOSITY, 1);
    EXPECT_EQ(2100, v.getTemperature(1));
    EXPECT_GT(run.value(s.uid, DP::VISCOSITY, 1, -1, v.getTemperature(0)),
              run.value(s.uid, DP::VISCOSITY, 1, -1, 2100));
    double lo, hi;
    DataTest::forEachDataSet(run.byId(s.uid), [&](int p, int q, int, const BlockOfData& d) {
      if (q == 1 && p != DP::VISCOSITY) {
        EXPECT_LT(d.getTemperature(d.getNumOfEqu()), 2100) << p;
      }
    });
    rangeOfPhase(run.byId(s.uid), 1, lo, hi);
    EXPECT_EQ(2100, hi);
  }
  // the surface tension of the 10 wt % alloy cites both papers
  EXPECT_EQ(
      str(References::JMS_2010_AL_CU_AG_SURFACE_TENSION) + "|||" + str(References::IJMR_2009_AG_BI_SN_SURFACE_TENSION),
      str(run.at(AL10, DP::SURFACE_TENSION, 1).getReference()));
  for (long uid : {15345L, 15346L, 15347L, AL25}) {
    double lo, hi;
    rangeOfPhase(run.byId(uid), 1, lo, hi);
    EXPECT_EQ(0, hi) << uid;
  }
  for (long uid : {AL15, AL22, AL25, AL30}) EXPECT_EQ(nullptr, run.find(uid, DP::DENSITY, 0)) << uid;
}

// The annealed bronzes' conductivity at 20 C falls with aluminium and rises
// with temperature; the 10 wt % alloy's creep rate at 250 C sits on an
// "annealed" phase of its own, its stress rising with the creep rate.
TEST(CuAlloysP75, AnnealedBronzesConductivityAndCreep) {
  double last = 10;
  for (long uid : {AL4, AL8, AL10}) {
    SCOPED_TRACE(uid);
    const BlockOfData& k = run.at(uid, DP::THERMAL_CONDUCTIVITY, 0, 0);
    EXPECT_EQ(473.16, k.getTemperature(1));
    EXPECT_EQ(0u, str(k.getComposition()).find("bal. Cu, "));
    const double k293 = run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, 0, 293);
    EXPECT_LT(k293, last);
    last = k293;
    EXPECT_GT(run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, 0, 473.16), k293);
    EXPECT_EQ("solid", run.phaseLabel(uid, DP::DENSITY, 0));
  }
  EXPECT_EQ(run.orientationLabel(AL8, DP::THERMAL_CONDUCTIVITY, 0, 0),
            run.orientationLabel(AL10, DP::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("bal. Cu, 30 Al (wt %)", str(run.at(AL30, DP::THERMAL_CONDUCTIVITY, 0).getComposition()));
  const int CR = DP::CREEP_RATE;
  const BlockOfData& c = run.at(AL10, CR, 0, 0);
  EXPECT_EQ("annealed", run.phaseLabel(AL10, CR, 0));
  EXPECT_EQ("solid", run.phaseLabel(AL10, DP::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("solid", run.phaseLabel(AL10, DP::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(250 + 273.15, c.getRefTemperatureK());
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, c.getEquationType());
  EXPECT_EQ("994", str(c.getAddEditHistoryVersionStr()));
  for (double r = 1.2e-10 * 1.2; r <= 1e-8; r *= 1.2)
    EXPECT_GT(run.value(AL10, CR, 0, 0, r), run.value(AL10, CR, 0, 0, r / 1.2)) << r;
}
