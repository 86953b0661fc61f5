// TACONIC RF-35HTC, RF-35TC-A and RF-60TC (zDefineCircuitBoardsSubstratesP08):
// the three records, sources and versions, mechanical and elastic values,
// the resistivity stored twice by conditioning, the thermal values, the
// densities along the expansion, and the RF-60TC's permittivity family by
// test temperature and dissipation factor.
#include <gtest/gtest.h>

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

constexpr long HTC = 10362, TCA = 10381, RF60TC = 10349;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const Run& run() { return classRun(8, 3); }

// clang-format off
const Record RECORDS[] = {
    {HTC,    "TACONIC RF-35HTC",  0, 0, 0, 10, 23},
    {TCA,    "TACONIC RF-35TC-A", 0, 0, 0, 10, 8},
    {RF60TC, "TACONIC RF-60TC",   0, 0, 0, 32, 14},
};
// clang-format on

// The RF-60TC's temperature dependence at 10 GHz: the factor on the 23 C
// curve less one, in parts per million, -50 to 150 C.
const double PPM[] = {2155.89, 1730.34, 1346.11, 1003.24, 701.70,  441.52,  222.68,  0,      -90.98, -185.79, -239.25,
                      -251.38, -222.15, -151.60, -39.69,  113.56,  308.16,  544.10,  821.39, 1140.01, 1499.98};

std::set<int> propertiesOf(long uid) {
  std::set<int> ids;
  DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData&) { ids.insert(p); });
  return ids;
}

// Expects `uid`'s resistivity and conductivity at orientation `o` of the
// solid phase, labelled by the conditioning `label` and noted by it, to
// store the one number `v`.
void expectConditionedResistivity(long uid, int o, const std::string& label, double v) {
  SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
  const BlockOfData &r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0, o),
                    &c = run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, o);
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(label, run().orientationLabel(uid, p, 0, o)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(uid, p, 0)) << p;
    EXPECT_EQ(nullptr, run().find(uid, p, 0)) << p;
  }
  EXPECT_EQ(label, str(r.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY, r.note)),
            str(c.note));
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_EQ(v, run().value(uid, P::ELECTRICAL_RESISTIVITY, 0, o, 293.15));
  EXPECT_NEAR(1 / v, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, o, 293.15), 1e-9 / v);
}

// Three laminates, no separator, the unique IDs not ascending; the notes
// their 10 GHz values or UL rating.
TEST(CircuitBoardsSubstratesP00_RF35HTCToRF60TC, AppendsThreeLaminatesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  const std::string v0 = str(UserLabels::getULFlammability("V-0"));
  EXPECT_EQ(str(UserLabels::DC_DF_single_value("10 GHz", "3.50", "0.0007")), str(run().byId(HTC).getMaterialNote()));
  EXPECT_EQ(v0 + ", " + str(UserLabels::DC_DF_single_value("10 GHz", "3.50", "0.0017")),
            str(run().byId(TCA).getMaterialNote()));
  EXPECT_EQ(v0, str(run().byId(RF60TC).getMaterialNote()));
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 5, 8, 9, 10, 16, 19, 24, 25, 29, 32, 33, 50}), propertiesOf(HTC));
  EXPECT_EQ((std::set<int>{0, 1, 2, 8, 9, 10, 16, 24, 25, 33, 50}), propertiesOf(TCA));
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 5, 8, 9, 10, 11, 16, 19, 24, 25, 27, 33, 41, 42, 50}), propertiesOf(RF60TC));
}

TEST(CircuitBoardsSubstratesP00_RF35HTCToRF60TC, SourcesAndVersions) { EXPECT_EQ(97, expectSources(run())); }

// Mechanical values along and across the machine direction: the RF-35HTC's
// in MPa and GPa as given, the others' strengths from ksi (9 ksi the one
// double for the RF-60TC's cross-machine flexural and machine-direction
// tensile strength).
TEST(CircuitBoardsSubstratesP00_RF35HTCToRF60TC, MechanicalValuesByMachineDirection) {
  const int FS = P::FLEXURAL_STRENGTH, UTS = P::ULTIMATE_TENSILE_STRENGTH, FM = P::FLEXURAL_MODULUS,
            E = P::ELASTIC_MODULUS, NU = P::POISSONS_RATIO;
  const std::string f44 = ", IPC650(2.4.4)IPC650", t183 = ", IPC650(2.4.18.3)IPC650", t19 = ", IPC650(2.4.19)IPC650",
                    d882 = ", ASTM(D882)ASTM";
  const double ksi = 6.895;
  const struct {
    long uid;
    int p;
    std::string method;
    double md, cd;
  } sets[] = {{HTC, FS, f44, 18.4, 17.7},        {HTC, UTS, t183, 6.6, 6.2},       {HTC, E, d882, 2.856, 2.676},
              {HTC, NU, d882, 0.08, 0.08},       {HTC, FM, f44, 2.882, 2.661},     {TCA, FS, f44, 17 * ksi, 12 * ksi},
              {RF60TC, FS, f44, 10 * ksi, 9 * ksi}, {RF60TC, UTS, t19, 9 * ksi, 7 * ksi}};
  for (const auto& s : sets) {
    SCOPED_TRACE(testing::Message() << s.uid << ": " << s.p);
    EXPECT_EQ("machine direction (MD)", run().phaseLabel(s.uid, s.p, 0));
    EXPECT_EQ("cross-machine direction (CD)", run().phaseLabel(s.uid, s.p, 1));
    EXPECT_EQ("machine direction" + s.method, str(run().at(s.uid, s.p, 0).note));
    EXPECT_EQ("cross-machine direction" + s.method, str(run().at(s.uid, s.p, 1).note));
    EXPECT_NEAR(s.md, run().value(s.uid, s.p, 0, -1, 293.15), 1e-9 * s.md);
    EXPECT_NEAR(s.cd, run().value(s.uid, s.p, 1, -1, 293.15), 1e-9 * s.cd);
  }
  EXPECT_EQ(str(run().at(RF60TC, FS, 1).getEquation(0)), str(run().at(RF60TC, UTS, 0).getEquation(0)));
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK), comp = str(ConstantsForEstimatedFrom::IN_COMPRESSION);
  const double el[] = {4.1, 9.9};
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ(brk, run().orientationLabel(HTC, P::PERCENT_ELONGATION, q, 0));
    EXPECT_EQ(std::string(q ? "cross-machine" : "machine") + " direction" + t183 + ", " + brk,
              str(run().at(HTC, P::PERCENT_ELONGATION, q, 0).note));
    EXPECT_EQ(el[q], run().value(HTC, P::PERCENT_ELONGATION, q, 0, 293.15));
  }
  EXPECT_EQ(comp + ", Z-axis", run().phaseLabel(HTC, E, 2));
  EXPECT_EQ(comp + ", Z-axis, ASTM(D695)ASTM", str(run().at(HTC, E, 2).note));
  EXPECT_EQ(3.523, run().value(HTC, E, 2, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(TCA, UTS, 0));
}

// The RF-60TC's modulus from 721 ksi and Poisson's ratio to ASTM D3039,
// and its shear and bulk moduli E / (2 (1 + v)) and E / (3 (1 - 2 v)).
TEST(CircuitBoardsSubstratesP00_RF35HTCToRF60TC, Rf60tcElasticConstants) {
  const double e = run().value(RF60TC, P::ELASTIC_MODULUS, 0, -1, 293.15),
               nu = run().value(RF60TC, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_NEAR(721 * ConstantsForSinglePointData::KSI_TO_GPA, e, 1e-9);
  EXPECT_EQ(0.155, nu);
  for (int p : {P::ELASTIC_MODULUS, P::POISSONS_RATIO}) {
    EXPECT_EQ("ASTM D3039", run().phaseLabel(RF60TC, p, 0)) << p;
    EXPECT_EQ("ASTM(D3039)ASTM", str(run().at(RF60TC, p, 0).note)) << p;
    EXPECT_EQ(nullptr, run().find(RF60TC, p, 1)) << p;
  }
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(RF60TC, P::SHEAR_MODULUS, 0, -1, 293.15), 5e-9);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(RF60TC, P::BULK_MODULUS, 0, -1, 293.15), 5e-9);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run().at(RF60TC, P::SHEAR_MODULUS, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_G), str(run().at(RF60TC, P::BULK_MODULUS, 0).note));
}

// Surface resistivity by conditioning, the resistivity stored twice (by
// conditioning at orientation level for the RF-35HTC and RF-60TC, at phase
// level for the RF-35TC-A), the conductivities unclad and clad, and the
// diffusivities the quotient with the density curve at 293.15 K.
TEST(CircuitBoardsSubstratesP00_RF35HTCToRF60TC, ElectricalAndThermalValues) {
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  const struct {
    long uid;
    int q;
    std::string label;
    double v;
  } surfaces[] = {{HTC, 0, "after high temperature exposure", 7.2e12},
                  {HTC, 1, "after high humidity exposure", 1.3e11},
                  {RF60TC, 0, "after high humidity exposure", 1e14}};
  for (const auto& s : surfaces) {
    EXPECT_EQ(s.label, run().phaseLabel(s.uid, SR, s.q)) << s.uid;
    EXPECT_EQ(s.label + ", IPC650(2.5.17.1)IPC650", str(run().at(s.uid, SR, s.q).note)) << s.uid;
    EXPECT_EQ(s.v, run().value(s.uid, SR, s.q, -1, 293.15)) << s.uid;
  }
  EXPECT_EQ(3e14, run().value(TCA, SR, 0, -1, 293.15));
  EXPECT_EQ("IPC650(2.5.17.1)IPC650", str(run().at(TCA, SR, 0).note));
  expectConditionedResistivity(HTC, 0, "after exposure to high temperature", 1.7e13);
  expectConditionedResistivity(HTC, 1, "after exposure to humidity", 2.9e10);
  expectConditionedResistivity(RF60TC, 0, "after exposure to humidity", 1e12);
  EXPECT_EQ(nullptr, run().find(RF60TC, P::ELECTRICAL_RESISTIVITY, 0, 1));
  expectResistivityPair(run(), TCA, 0, str(PhaseOrientationNames::SOLID_PHASE), 5e12, "");

  EXPECT_EQ("clad", run().orientationLabel(HTC, P::THERMAL_CONDUCTIVITY, 0, 1));
  EXPECT_EQ("clad", str(run().at(HTC, P::THERMAL_CONDUCTIVITY, 0, 1).note));
  EXPECT_EQ(0.0289, run().value(HTC, P::THERMAL_CONDUCTIVITY, 0, 1, 293.15));
  const struct {
    long uid;
    double k, cpJ;
  } rows[] = {{HTC, 0.0184, 0.982}, {TCA, 0.0083, 1.02}, {RF60TC, 0.009, 0.94}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.k, run().value(r.uid, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15));
    EXPECT_NEAR(r.cpJ * ConstantsForSinglePointData::JOULES_TO_CALS, run().value(r.uid, P::SPECIFIC_HEAT, 0, 0, 293.15),
                1e-7);
    expectDiffusivity(run(), r.uid, 0, r.k, r.cpJ / 4.184, run().value(r.uid, P::DENSITY, 0, -1, 293.15), 5e-8,
                      "unclad, ");
  }
}

// The expansion: the RF-35HTC's to 398.16 K, the RF-35TC-A's to 423.16 K
// extrapolated from 50 C, the RF-60TC's to 423.16 K with X and Y alike;
// the densities 2.28, 2.35 and 2.84 g/cm3 at 293 K along them (the
// RF-35TC-A sheet's quadratic 5.2e-4 of the density above the volume
// growth at 423.16 K, as if of 3.8e-5 1/K in place of its 4.2e-5).
TEST(CircuitBoardsSubstratesP00_RF35HTCToRF60TC, ExpansionAndDensity) {
  const ExpansionRow rows[] = {{HTC, {1.1e-5, 1.4e-5, 7.7e-5}, 398.16, 2.28, false},
                               {TCA, {9e-6, 1.3e-5, 2e-5}, 423.16, 2.35, true},
                               {RF60TC, {9.9e-6, 9.9e-6, 4e-5}, 423.16, 2.84, false}};
  for (const auto& r : rows) {
    expectExpansionAndDensity(run(), r, 6e-4);
    EXPECT_NEAR(r.rho, run().value(r.uid, P::DENSITY, 0, -1, 293), 1e-7) << r.uid;
  }
  EXPECT_EQ(str(run().at(RF60TC, P::DL_L, 0, 0).getEquation(0)), str(run().at(RF60TC, P::DL_L, 0, 1).getEquation(0)));
}

// The RF-60TC's permittivity by test temperature: each member the 23 C
// curve times 1 + d 1e-6 to 2e-8, least near 60 C (so not rising
// throughout); its dissipation factor at 23 C.
TEST(CircuitBoardsSubstratesP00_RF35HTCToRF60TC, Rf60tcPermittivityFamily) {
  std::vector<double> k;
  for (double d : PPM) k.push_back(1 + d * 1e-6);
  std::vector<Member> members = standardFamily(k);
  for (Member& m : members) m.ordered = false;
  expectPermittivityFamily(run(), RF60TC, 0, {1.6e9, 2e10}, members,
                           str(ReferencesCircuitBoardsSubstrates::AGC_10_GHZ_IPC650_BASE_NOTE),
                           "LL(0.02 inch)LL, " +
                               str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_MICROSTRIP_DIFFERENTIAL_PHASE_LENGTH),
                           2e-8);
  EXPECT_EQ("IPC-650 2.5.5.5.1", run().phaseLabel(RF60TC, DK, 0));
  EXPECT_NEAR(6.1732, run().value(RF60TC, DK, 0, 7, 1.6e9), 5e-5);
  EXPECT_NEAR(6.1619, run().value(RF60TC, DK, 0, 7, 1e10), 5e-5);
  EXPECT_NEAR(6.1490, run().value(RF60TC, DK, 0, 7, 2e10), 5e-5);
  EXPECT_NEAR(6.1751, run().value(RF60TC, DK, 0, 0, 1e10), 5e-5);
  EXPECT_LT(run().value(RF60TC, DK, 0, 11, 1e10), run().value(RF60TC, DK, 0, 10, 1e10));
  EXPECT_LT(run().value(RF60TC, DK, 0, 11, 1e10), run().value(RF60TC, DK, 0, 12, 1e10));
  expectDielectricCurve(run(), RF60TC, DF, 0, 0, 23, 7, {1.6e9, 2e10});
  EXPECT_EQ("IPC650(2.5.5.5.1)IPC650", str(run().at(RF60TC, DF, 0, 0).note));
  EXPECT_NEAR(0.001984, run().value(RF60TC, DF, 0, 0, 1e10), 5e-7);
  EXPECT_EQ(nullptr, run().find(HTC, DK, 0, 0));
  EXPECT_EQ(nullptr, run().find(TCA, DF, 0, 0));
}

}  // namespace
