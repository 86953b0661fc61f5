// The fourth bromide part (zDefineSaltsBromidesP03): sodium to antimony
// bromide.  Records, transition temperatures and set counts, the heat
// capacities stored twice with the molecular weight, sodium bromide's
// solid from 3 K, its conductivity under pressure and its gas, and rubidium
// bromide's coefficient against its dL/L.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/SaltsBromidesP00_Support.h"

namespace {

using namespace SaltsBromidesP00;

constexpr long NABR = 2442, NDBR3 = 5859, NPBR3 = 16013, NPBR4 = 16014, PABR4 = 16020, PABR5 = 16021, PBBR2 = 3467,
               PRBR3 = 8469, RBBR = 2443, SBBR3 = 3468;

const Salts& p03() {
  static const Salts s = bromides(3, 10);
  return s;
}

double at(const BlockOfData& d, int p, double T) { return valueAt(d, p, T); }

}  // namespace

TEST(SaltsBromidesP03, RecordsInOrderWithTheirSets) {
  const Salts& r = p03();
  expectRecordsInOrder(r, {{NABR, 29, 0, 1023.15, 1660},
                           {NDBR3, 6, 1, 957, 1810},
                           {NPBR3, 2, 1, 0, 0},
                           {NPBR4, 2, 1, 737, 0},
                           {PABR4, 2, 0, 0, 0},
                           {PABR5, 4, 0, 556, 0},
                           {PBBR2, 12, 1, 644, 1189},
                           {PRBR3, 2, 1, 964, 1820},
                           {RBBR, 21, 0, 953.15, 1610},
                           {SBBR3, 9, 1, 370, 561}});
  EXPECT_EQ(0u, str(r.at(PRBR3, P::DENSITY, 0).getNote()).find("hexagonal"));
}

// The bulletin's heat capacities: the specific heat's text is the heat
// capacity's with the record's molecular weight after it; protactinium
// pentabromide's solid and melt meet at its melting point.
TEST(SaltsBromidesP03, HeatCapacitiesWithTheMolecularWeight) {
  const Salts& r = p03();
  for (long uid : {NPBR3, NPBR4, PABR4, PABR5, SBBR3}) {
    SCOPED_TRACE(uid);
    expectMolecularWeightAppended(r.byId(uid), 0);
    SaltsTest::expectSpecificHeatsPerGram(r.byId(uid), 1e-9);
  }
  expectMolecularWeightAppended(r.byId(PABR5), 1);
  EXPECT_EQ(556.0, r.at(PABR5, P::HEAT_CAPACITY, 0).getTemperature(1));
  EXPECT_EQ(556.0, r.at(PABR5, P::HEAT_CAPACITY, 1).getTemperature(0));
}

// Sodium bromide's solid: the density 3.203 g/cm3 at 293 K over (1 +
// dL/L)^3 from 3 K, the mean coefficient (dL/L) / (T - 293), the
// coefficient positive and the slope of dL/L above 30 K within 4 %.
TEST(SaltsBromidesP03, SodiumBromideSolidFromThreeKelvin) {
  const Salts& r = p03();
  const BlockOfData& dll = r.at(NABR, P::DL_L, 0);
  const BlockOfData& mte = r.at(NABR, P::MTE, 0);
  const BlockOfData& cte = r.at(NABR, P::CTE, 0);
  const BlockOfData& rho = r.at(NABR, P::DENSITY, 0);
  EXPECT_EQ(7.9, cte.getTemperature(1));
  for (double T = 3; T <= 900; T *= 1.1) {
    SCOPED_TRACE(T);
    const double e = at(dll, P::DL_L, T);
    EXPECT_NEAR(3.203 / std::pow(1 + e, 3), at(rho, P::DENSITY, T), 3e-4 * 3.203);
    if (std::fabs(T - 293) > 1) { EXPECT_NEAR(e / (T - 293), at(mte, P::MTE, T), 0.01 * e / (T - 293)); }
    EXPECT_GT(at(cte, P::CTE, T), 0);
    if (T > 30) {
      const double slope = (at(dll, P::DL_L, T + 0.25) - at(dll, P::DL_L, T - 0.25)) / 0.5;
      EXPECT_NEAR(slope, at(cte, P::CTE, T), 0.04 * slope);
    }
  }
}

// Its conductivity at four pressures, orientations 0 to 3, rising with
// pressure at every temperature; no phase-level solid set; the liquid and
// gas conductivities phase-level.
TEST(SaltsBromidesP03, SodiumBromideConductivityUnderPressure) {
  const Salts& r = p03();
  EXPECT_EQ(nullptr, r.find(NABR, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_NE(nullptr, r.find(NABR, P::THERMAL_CONDUCTIVITY, 1));
  EXPECT_NE(nullptr, r.find(NABR, P::THERMAL_CONDUCTIVITY, 2));
  const char* labels[] = {"at atmosphere pressure", "at SS(0.2 GPa)SS pressure", "at SS(1 GPa)SS pressure",
                          "at SS(2 GPa)SS pressure"};
  for (double T : {100.0, 150.0, 250.0, 400.0}) {
    double before = 0;
    for (int o = 0; o < 4; ++o) {
      EXPECT_EQ(labels[o], r.orientationLabel(NABR, P::THERMAL_CONDUCTIVITY, 0, o));
      const BlockOfData& d = r.at(NABR, P::THERMAL_CONDUCTIVITY, 0, o);
      EXPECT_EQ(0u, str(d.getNote()).find(std::string(labels[o]) + ", powder was dried"));
      EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
      const double k = at(d, P::THERMAL_CONDUCTIVITY, T);
      EXPECT_GT(k, before) << o << " at " << T;
      before = k;
    }
  }
}

// The gas: heat capacity, specific heat per gram, conductivity and
// viscosity on 293 to 5000 K, each in two segments meeting at 1000 K.
TEST(SaltsBromidesP03, SodiumBromideGas) {
  const Salts& r = p03();
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::VISCOSITY}) {
    const BlockOfData& d = r.at(NABR, p, 2);
    ASSERT_EQ(2, d.getNumOfEqu()) << p;
    EXPECT_EQ(1000.0, d.getTemperature(1));
    EXPECT_NEAR(at(d, p, 999.999), at(d, p, 1000.001), 2e-3 * at(d, p, 1000)) << p;
  }
  SaltsTest::expectSpecificHeatsPerGram(r.byId(NABR));
}

// Rubidium bromide's coefficient of 1973 runs from 70 K; where its dL/L of
// 1961 holds (293 to 413 K) it is that curve's slope.
TEST(SaltsBromidesP03, RubidiumBromideCoefficientAgainstItsExpansion) {
  const Salts& r = p03();
  const BlockOfData& dll = r.at(RBBR, P::DL_L, 0);
  const BlockOfData& cte = r.at(RBBR, P::CTE, 0);
  EXPECT_EQ(70.0, cte.getTemperature(0));
  for (double T = 295; T <= 411; T += 10) {
    const double slope = (at(dll, P::DL_L, T + 0.5) - at(dll, P::DL_L, T - 0.5));
    EXPECT_NEAR(slope, at(cte, P::CTE, T), 0.005 * slope) << T;
  }
  EXPECT_LT(at(cte, P::CTE, 70), at(cte, P::CTE, 293));
}

TEST(SaltsBromidesP03, FamilyRecordChecks) {
  const Salts& r = p03();
  for (int i = 0; i < 10; ++i) SaltsTest::expectSaltRecord(r.record(i));
}
