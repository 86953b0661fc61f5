// TACONIC NF-30L, RF-10 and RF-30 (zDefineCircuitBoardsSubstratesP06): the
// records and the separator between the NF and RF laminates, sources and
// versions, mechanical values by machine direction, the resistivity stored
// twice and the thermal values, the densities along the expansion, the
// RF-10's permittivity by test temperature and the other dielectric
// curves.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForMeasuredAccording.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesCircuitBoardsSubstrates.h"

namespace {

using namespace cb00;

constexpr long NF30L = 10342, RF10 = 10350, RF30 = 10344;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const Run& run() { return classRun(6, 4); }

// clang-format off
const Record RECORDS[] = {
    {NF30L, "TACONIC NF-30L", 0, 0, 0, 11, 12},
    {-1,    "-----",          0, 0, 0, 0,  0},
    {RF10,  "TACONIC RF-10",  0, 0, 0, 32, 10},
    {RF30,  "TACONIC RF-30",  0, 0, 0, 5,  9},
};
// clang-format on

std::set<int> propertiesOf(long uid) {
  std::set<int> ids;
  DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData&) { ids.insert(p); });
  return ids;
}

TEST(CircuitBoardsSubstratesP00_NF30LToRF30, AppendsNf30lASeparatorAndTwoRfLaminates) {
  expectRecords(run(), RECORDS);
  const std::string v0 = str(UserLabels::getULFlammability("V-0"));
  EXPECT_EQ(v0 + ", " + str(UserLabels::DF_single_value("10 GHz", "0.0013")), str(run().byId(NF30L).getMaterialNote()));
  EXPECT_EQ(v0, str(run().byId(RF10).getMaterialNote()));
  EXPECT_EQ(v0, str(run().byId(RF30).getMaterialNote()));
  EXPECT_NE(std::string::npos, str(run().byId(RF10).getComposition()).find("PTFE"));
  EXPECT_NE(std::string::npos, str(run().byId(RF30).getComposition()).find("fluoropolymer"));
  EXPECT_EQ((std::set<int>{0, 1, 2, 5, 8, 9, 10, 16, 24, 25, 29, 33, 41, 50}), propertiesOf(NF30L));
  EXPECT_EQ((std::set<int>{0, 1, 2, 5, 8, 9, 10, 16, 24, 25, 33, 41, 42, 50}), propertiesOf(RF10));
  EXPECT_EQ((std::set<int>{0, 1, 2, 5, 8, 9, 10, 16, 33, 41, 42, 50}), propertiesOf(RF30));
}

TEST(CircuitBoardsSubstratesP00_NF30LToRF30, SourcesAndVersions) { EXPECT_EQ(79, expectSources(run())); }

// Strengths from ksi along and across the machine direction; the RF-30's
// flexural strengths minimum values to ASTM D790, its tensile ones to
// D638; the NF-30L's elongation at break, the only one of the class.
TEST(CircuitBoardsSubstratesP00_NF30LToRF30, MechanicalValuesByMachineDirection) {
  const int FS = P::FLEXURAL_STRENGTH, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", ";
  const struct {
    long uid;
    int p;
    std::string head, method;
    double md, cd;
  } sets[] = {
      {NF30L, FS, "", "IPC650(2.4.4)IPC650", 2.67, 2.38},      {NF30L, UTS, "", "IPC650(2.4.18.3)IPC650", 0.94, 0.89},
      {RF10, FS, "", "IPC650(2.4.4)IPC650", 14, 10},           {RF10, UTS, "", "IPC650(2.4.19)IPC650", 8.9, 5.3},
      {RF30, FS, minimum, "ASTM(D790)ASTM", 13, 9},             {RF30, UTS, "", "ASTM(D638)ASTM", 16, 8},
  };
  for (const auto& s : sets) {
    SCOPED_TRACE(testing::Message() << s.uid << ": " << s.p);
    EXPECT_EQ("machine direction (MD)", run().phaseLabel(s.uid, s.p, 0));
    EXPECT_EQ("cross-machine direction (CD)", run().phaseLabel(s.uid, s.p, 1));
    EXPECT_EQ(s.head + "machine direction, " + s.method, str(run().at(s.uid, s.p, 0).note));
    EXPECT_EQ(s.head + "cross-machine direction, " + s.method, str(run().at(s.uid, s.p, 1).note));
    EXPECT_NEAR(s.md * 6.895, run().value(s.uid, s.p, 0, -1, 293.15), 1e-9 * s.md);
    EXPECT_NEAR(s.cd * 6.895, run().value(s.uid, s.p, 1, -1, 293.15), 1e-9 * s.cd);
  }
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK);
  const double el[] = {123, 125};
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ(brk, run().orientationLabel(NF30L, EL, q, 0));
    EXPECT_EQ(std::string(q ? "cross-machine" : "machine") + " direction, IPC650(2.4.18.3)IPC650, " + brk,
              str(run().at(NF30L, EL, q, 0).note));
    EXPECT_EQ(el[q], run().value(NF30L, EL, q, 0, 293.15));
  }
  EXPECT_EQ(nullptr, run().find(RF10, EL, 0, 0));
  EXPECT_EQ(nullptr, run().find(RF30, EL, 0, 0));
}

// Surface resistivity (eight decimals at phase level), the resistivity
// stored twice (the RF-30's with no note of its own), the thermal values
// (six decimals at orientation level), the diffusivities the quotient with
// 2.1 and 2.12 g/cm3 (the RF-10's sheet value 1.3e-5 of it above, as the
// EZ-IO-F's); the RF-30's specific heat at phase level and no
// diffusivity.
TEST(CircuitBoardsSubstratesP00_NF30LToRF30, ElectricalAndThermalValues) {
  const std::string ipc = "IPC650(2.5.17.1)IPC650";
  const struct {
    long uid;
    double sr, res;
    std::string note;
  } rows[] = {{NF30L, 2e13, 1e11, ipc}, {RF10, 1e14, 6e11, ipc}, {RF30, 1.5e14, 1.3e13, ""}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.sr, run().value(r.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_EQ(ipc, str(run().at(r.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
    expectResistivityPair(run(), r.uid, 0, str(PhaseOrientationNames::SOLID_PHASE), r.res, r.note);
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(run().at(RF30, P::ELECTRICAL_CONDUCTIVITY, 0).note));
  EXPECT_EQ("2.00000000E+13", str(run().at(NF30L, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getEquation(0)));
  EXPECT_EQ("5.000000E-03", str(run().at(NF30L, P::THERMAL_CONDUCTIVITY, 0, 0).getEquation(0)));
  expectDiffusivity(run(), NF30L, 0, 0.005, 0.94 / 4.184, 2.1, 5e-8, "unclad, ");
  expectDiffusivity(run(), RF10, 0, 0.0085, 0.215, 2.12, 7e-8, "unclad, ");
  EXPECT_NEAR(0.94 * ConstantsForSinglePointData::JOULES_TO_CALS, run().value(NF30L, P::SPECIFIC_HEAT, 0, 0, 293.15),
              1e-7);
  EXPECT_EQ(0.0023, run().value(RF30, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15));
  EXPECT_EQ("unclad", str(run().at(RF30, P::THERMAL_CONDUCTIVITY, 0, 0).note));
  EXPECT_EQ(0.215, run().value(RF30, P::SPECIFIC_HEAT, 0, -1, 293.15));
  EXPECT_EQ("", str(run().at(RF30, P::SPECIFIC_HEAT, 0).note));
  EXPECT_EQ(nullptr, run().find(RF30, P::SPECIFIC_HEAT, 0, 0));
  EXPECT_EQ(nullptr, run().find(RF30, P::THERMAL_DIFFUSIVITY, 0, 0));
  EXPECT_EQ(nullptr, run().find(RF30, P::DENSITY, 0));
}

// The expansion: the NF-30L's by direction with a 20 % spread (but for its
// X mean coefficient's note), the RF-10's extrapolated from 45 C with no
// spread, the densities 2.1 and 2.12 g/cm3 at 293 K along them (the
// RF-10's the EZ-IO-F's quadratic, fitted to 398.16 K, 1.6e-3 above the
// volume growth at 423.16 K); the
// RF-30's through the thickness alone, at orientation 0, to 373.16 K.
TEST(CircuitBoardsSubstratesP00_NF30LToRF30, ExpansionAndDensity) {
  const std::string e50 = str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C),
                    e45 = str(ConstantsForEstimatedFrom::EXTRAP_45C_TO_20C),
                    cfm = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  expectExpansion(run(), NF30L, {1.1e-5, 1.1e-5, 3.5e-5}, 423.16, {0});
  EXPECT_EQ("limited data, X-direction, " + e50, str(run().at(NF30L, P::MTE, 0, 0).note));
  EXPECT_EQ("limited data, X-direction, " + e50 + ", +/- 20% spread in the data, " + cfm,
            str(run().at(NF30L, P::CTE, 0, 0).note));
  EXPECT_EQ("limited data, Y-direction, " + e50 + ", +/- 20% spread in the data",
            str(run().at(NF30L, P::MTE, 0, 1).note));
  expectExpansion(run(), RF10, {1.9e-5, 2.5e-5, 4.9e-5}, 423.16);
  for (int o = 0; o < 3; ++o)
    EXPECT_EQ("limited data, " + boardDirection(o) + ", " + e45, str(run().at(RF10, P::MTE, 0, o).note));
  for (const auto& d : {std::make_pair(NF30L, 2.1), std::make_pair(RF10, 2.12)}) {
    SCOPED_TRACE(d.first);
    EXPECT_NEAR(d.second, run().value(d.first, P::DENSITY, 0, -1, 293), 5e-7);
    EXPECT_EQ(423.16, run().at(d.first, P::DENSITY, 0).getTemperature(1));
    for (double t : {330.0, 380.0, 423.16}) {
      double grown = 1;
      for (int o = 0; o < 3; ++o) grown *= 1 + run().value(d.first, P::DL_L, 0, o, t);
      EXPECT_NEAR(d.second / grown, run().value(d.first, P::DENSITY, 0, -1, t), 2e-3) << t;
    }
  }
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(RF30, p, 0, 0);
    EXPECT_EQ("Z-direction", run().orientationLabel(RF30, p, 0, 0));
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(373.16, d.getTemperature(1));
    EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK());
    EXPECT_EQ(p == P::MTE ? std::string("limited data") : "limited data, " + cfm, str(d.note));
    EXPECT_EQ(nullptr, run().find(RF30, p, 0, 1));
  }
  EXPECT_NEAR(0.0, run().value(RF30, P::DL_L, 0, 0, 293), 1e-12);
  EXPECT_NEAR(1.25e-4 * 80, run().value(RF30, P::DL_L, 0, 0, 373), 1e-10);
  EXPECT_EQ(str(run().at(RF30, P::MTE, 0, 0).getEquation(0)), str(run().at(RF30, P::CTE, 0, 0).getEquation(0)));
}

// The RF-10's permittivity lines by test temperature, the sheet's own,
// about 10.2 at 23 C and 10 GHz and falling with temperature at every
// frequency; its dissipation factor a line in ln f.
TEST(CircuitBoardsSubstratesP00_NF30LToRF30, Rf10PermittivityByTestTemperature) {
  const std::vector<Member> members = standardFamily(std::vector<double>(21, 1.0));
  for (int o = 0; o < 21; ++o) {
    expectDielectricCurve(run(), RF10, DK, 0, o, members[o].celsius, 7, {1e9, 1.1e10});
    EXPECT_EQ(o == 7 ? "LL(0.02 inch)LL, " +
                           str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_MICROSTRIP_DIFFERENTIAL_PHASE_LENGTH)
                     : str(ReferencesCircuitBoardsSubstrates::AGC_10_GHZ_IPC650_BASE_NOTE),
              str(run().at(RF10, DK, 0, o).note))
        << o;
    if (o > 0) {
      for (double f : {1e9, 3e9, 1e10, 1.1e10}) EXPECT_LT(run().value(RF10, DK, 0, o, f), run().value(RF10, DK, 0, o - 1, f)) << o;
    }
  }
  EXPECT_EQ(nullptr, run().find(RF10, DK, 0, 21));
  EXPECT_EQ("IPC-650 2.5.5.5.1", run().phaseLabel(RF10, DK, 0));
  EXPECT_NEAR(10.22, run().value(RF10, DK, 0, 7, 1e10), 0.005);
  // Its density the EZ-IO-F's text, as its mean coefficients are.
  EXPECT_EQ(str(classRun(0, 5).at(10379, P::DENSITY, 0).getEquation(0)), str(run().at(RF10, P::DENSITY, 0).getEquation(0)));
  for (int o = 0; o < 3; ++o)
    EXPECT_EQ(str(classRun(0, 5).at(10379, P::MTE, 0, o).getEquation(0)), str(run().at(RF10, P::MTE, 0, o).getEquation(0)));
  EXPECT_NEAR(10.54, run().value(RF10, DK, 0, 0, 1e10), 0.005);
  EXPECT_NEAR(9.80, run().value(RF10, DK, 0, 20, 1e10), 0.005);
  expectDielectricCurve(run(), RF10, DF, 0, 0, 23, 7, {1e9, 1.1e10});
  EXPECT_EQ("IPC650(2.5.5.5.1)IPC650", str(run().at(RF10, DF, 0, 0).note));
  EXPECT_NEAR(0.00148, run().value(RF10, DF, 0, 0, 1e9), 1e-5);
}

// The NF-30L's quadratic permittivity by the ring resonator noted with
// its 10 GHz dissipation factor, and no dissipation-factor curve; the
// RF-30's quartic permittivity and its dissipation factor in two segments
// meeting at 3.2 GHz, the only two-segment curve of the class.
TEST(CircuitBoardsSubstratesP00_NF30LToRF30, Nf30lAndRf30DielectricCurves) {
  expectDielectricCurve(run(), NF30L, DK, 0, 0, 23, 7, {5.2e9, 1e11});
  EXPECT_EQ("microstrip ring resonator test", run().phaseLabel(NF30L, DK, 0));
  EXPECT_EQ("microstrip ring resonator test, " + str(UserLabels::DF_single_value("10 GHz", "0.0013")),
            str(run().at(NF30L, DK, 0, 0).note));
  EXPECT_NEAR(3.068, run().value(NF30L, DK, 0, 0, 1e10), 5e-4);
  EXPECT_EQ(nullptr, run().find(NF30L, DF, 0, 0));
  expectDielectricCurve(run(), RF30, DK, 0, 0, 23, 7, {1.76e9, 1.05e10});
  expectDielectricCurve(run(), RF30, DF, 0, 0, 23, 7, {1e8, 3.2e9, 1.2e10});
  for (int p : {DK, DF}) {
    EXPECT_EQ("IPC-650 2.5.5.5.1", run().phaseLabel(RF30, p, 0));
    EXPECT_EQ("IPC650(2.5.5.5.1)IPC650", str(run().at(RF30, p, 0, 0).note));
  }
  EXPECT_NEAR(3.00, run().value(RF30, DK, 0, 0, 1e10), 0.005);
  EXPECT_NEAR(0.0015, run().value(RF30, DF, 0, 0, 3.2e9), 1e-5);
  EXPECT_NEAR(0.00189, run().value(RF30, DF, 0, 0, 1e10), 1e-5);
}

}  // namespace
