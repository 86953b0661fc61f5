// TACONIC RF-30A, RF-30A2, RF-35 and RF-35A2
// (zDefineCircuitBoardsSubstratesP07): the four records, sources and
// versions, mechanical values by machine direction, the resistivity stored
// twice and the thermal values, the densities along the expansion, and the
// dielectric curves at 23 C.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace cb00;

constexpr long RF30A = 10339, RF30A2 = 10340, RF35 = 10346, RF35A2 = 10345;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const Run& run() { return classRun(7, 4); }

// clang-format off
const Record RECORDS[] = {
    {RF30A,  "TACONIC RF-30A",  0, 0, 0, 12, 10},
    {RF30A2, "TACONIC RF-30A2", 0, 0, 0, 12, 10},
    {RF35,   "TACONIC RF-35",   0, 0, 0, 11, 8},
    {RF35A2, "TACONIC RF-35A2", 0, 0, 0, 11, 17},
};
// clang-format on

std::set<int> propertiesOf(long uid) {
  std::set<int> ids;
  DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData&) { ids.insert(p); });
  return ids;
}

// Four laminates, no separator, the last two unique IDs falling; the
// RF-35A2 noted with its breakdown strength in place of a UL rating.
TEST(CircuitBoardsSubstratesP00_RF30AToRF35A2, AppendsFourLaminatesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  const std::string v0 = str(UserLabels::getULFlammability("V-0"));
  for (long uid : {RF30A, RF30A2, RF35}) EXPECT_EQ(v0, str(run().byId(uid).getMaterialNote())) << uid;
  EXPECT_EQ("breakdown strength = DS(39.4 kV/mm)DS", str(run().byId(RF35A2).getMaterialNote()));
  EXPECT_EQ(str(run().byId(RF30A).getComposition()), str(run().byId(RF30A2).getComposition()));
  EXPECT_EQ("PTFE, ceramic, ultra low fiberglass laminate", str(run().byId(RF35A2).getComposition()));
  const std::set<int> rf30a = {0, 1, 2, 5, 8, 9, 10, 16, 24, 25, 33, 41, 42, 50};
  EXPECT_EQ(rf30a, propertiesOf(RF30A));
  EXPECT_EQ(rf30a, propertiesOf(RF30A2));
  EXPECT_EQ((std::set<int>{0, 1, 2, 5, 8, 10, 16, 33, 41, 42, 50}), propertiesOf(RF35));
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 5, 8, 9, 10, 16, 19, 24, 25, 29, 33, 42, 50}), propertiesOf(RF35A2));
}

TEST(CircuitBoardsSubstratesP00_RF30AToRF35A2, SourcesAndVersions) { EXPECT_EQ(91, expectSources(run())); }

// Strengths from ksi (the RF-35A2's in MPa) along and across the machine
// direction, with their standards; 18 ksi is the one double
// 124.10999999999999 for RF-30A and RF-35.
TEST(CircuitBoardsSubstratesP00_RF30AToRF35A2, StrengthsByMachineDirection) {
  const int FS = P::FLEXURAL_STRENGTH, UTS = P::ULTIMATE_TENSILE_STRENGTH;
  const std::string ipc = ", IPC650(2.4.4)IPC650", t183 = ", IPC650(2.4.18.3)IPC650", t19 = ", IPC650(2.4.19)IPC650",
                    minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", ";
  const double ksi = 6.895;
  const struct {
    long uid;
    int p;
    std::string md, cd;
    double vmd, vcd;
  } sets[] = {
      {RF30A, FS, "machine direction" + ipc, "cross-machine direction" + ipc, 18 * ksi, 17 * ksi},
      {RF30A, UTS, "machine direction" + t183, "cross-machine direction" + t19, 19 * ksi, 15 * ksi},
      {RF30A2, FS, "machine direction" + ipc, "cross-machine direction" + ipc, 13 * ksi, 9 * ksi},
      {RF30A2, UTS, "machine direction" + t183, "cross-machine direction" + t19, 13.5 * ksi, 10 * ksi},
      {RF35, FS, minimum + "machine direction, ASTM(D790)ASTM", minimum + "cross-machine direction, ASTM(D790)ASTM",
       22 * ksi, 18 * ksi},
      {RF35, UTS, "machine direction, ASTM(D638)ASTM", "cross-machine direction, ASTM(D638)ASTM", 27 * ksi, 21 * ksi},
      {RF35A2, FS, "machine direction" + ipc, "cross-machine direction" + ipc, 165, 103},
      {RF35A2, UTS, "machine direction" + t183, "cross-machine direction" + t183, 116, 75.8},
  };
  for (const auto& s : sets) {
    SCOPED_TRACE(testing::Message() << s.uid << ": " << s.p);
    EXPECT_EQ("machine direction (MD)", run().phaseLabel(s.uid, s.p, 0));
    EXPECT_EQ("cross-machine direction (CD)", run().phaseLabel(s.uid, s.p, 1));
    EXPECT_EQ(s.md, str(run().at(s.uid, s.p, 0).note));
    EXPECT_EQ(s.cd, str(run().at(s.uid, s.p, 1).note));
    EXPECT_NEAR(s.vmd, run().value(s.uid, s.p, 0, -1, 293.15), 1e-9 * s.vmd);
    EXPECT_NEAR(s.vcd, run().value(s.uid, s.p, 1, -1, 293.15), 1e-9 * s.vcd);
  }
  EXPECT_EQ(str(run().at(RF30A, FS, 0).getEquation(0)), str(run().at(RF35, FS, 1).getEquation(0)));
}

// The RF-35A2's elongation at break, moduli along and across the machine
// direction and in compression through the thickness, and Poisson's
// ratios, all to their standards.
TEST(CircuitBoardsSubstratesP00_RF30AToRF35A2, Rf35a2ElasticValues) {
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK), comp = str(ConstantsForEstimatedFrom::IN_COMPRESSION);
  const double el[] = {1.6, 1.4}, e[] = {8.343, 7.171}, nu[] = {0.14, 0.1};
  for (int q = 0; q < 2; ++q) {
    SCOPED_TRACE(q);
    const std::string dir = q ? "cross-machine direction" : "machine direction";
    EXPECT_EQ(brk, run().orientationLabel(RF35A2, P::PERCENT_ELONGATION, q, 0));
    EXPECT_EQ(dir + ", IPC650(2.4.18.3)IPC650, " + brk, str(run().at(RF35A2, P::PERCENT_ELONGATION, q, 0).note));
    EXPECT_EQ(el[q], run().value(RF35A2, P::PERCENT_ELONGATION, q, 0, 293.15));
    EXPECT_EQ(dir + ", ASTM(D882)ASTM", str(run().at(RF35A2, P::ELASTIC_MODULUS, q).note));
    EXPECT_EQ(e[q], run().value(RF35A2, P::ELASTIC_MODULUS, q, -1, 293.15));
    EXPECT_EQ(dir + ", ASTM(D882)ASTM", str(run().at(RF35A2, P::POISSONS_RATIO, q).note));
    EXPECT_EQ(nu[q], run().value(RF35A2, P::POISSONS_RATIO, q, -1, 293.15));
  }
  EXPECT_EQ(comp + ", Z-axis", run().phaseLabel(RF35A2, P::ELASTIC_MODULUS, 2));
  EXPECT_EQ(comp + ", Z-axis, ASTM(D695)ASTM", str(run().at(RF35A2, P::ELASTIC_MODULUS, 2).note));
  EXPECT_EQ(2.65, run().value(RF35A2, P::ELASTIC_MODULUS, 2, -1, 293.15));
  EXPECT_EQ("10345|3|2|-1", str(run().at(RF35A2, P::ELASTIC_MODULUS, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, run().find(RF35A2, P::POISSONS_RATIO, 2));
  for (long uid : {RF30A, RF30A2, RF35}) EXPECT_EQ(nullptr, run().find(uid, P::ELASTIC_MODULUS, 0)) << uid;
}

// Surface resistivity, the resistivity stored twice with no note of its
// own, the unclad thermal values; the diffusivities the quotient with the
// densities 2.16, 2.26 and 2.28 g/cm3; the RF-35 of conductivity alone.
TEST(CircuitBoardsSubstratesP00_RF30AToRF35A2, ElectricalAndThermalValues) {
  const struct {
    long uid;
    double sr, res, k, cpJ, rho;
  } rows[] = {{RF30A, 2e14, 3e13, 0.0042, 0.95, 2.16},
              {RF30A2, 2.5e14, 4e12, 0.003, 0.91, 2.26},
              {RF35, 1.5e14, 1.3e13, 0.0024, 0, 0},
              {RF35A2, 1e14, 1e13, 0.0029, 0.99, 2.28}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.sr, run().value(r.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_EQ("IPC650(2.5.17.1)IPC650", str(run().at(r.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
    expectResistivityPair(run(), r.uid, 0, str(PhaseOrientationNames::SOLID_PHASE), r.res, "");
    EXPECT_EQ(r.k, run().value(r.uid, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15));
    EXPECT_EQ("unclad", run().orientationLabel(r.uid, P::THERMAL_CONDUCTIVITY, 0, 0));
    if (r.cpJ == 0) {
      for (int p : {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::DENSITY}) {
        EXPECT_EQ(nullptr, run().find(r.uid, p, 0)) << p;
        EXPECT_EQ(nullptr, run().find(r.uid, p, 0, 0)) << p;
      }
      continue;
    }
    EXPECT_NEAR(r.cpJ * ConstantsForSinglePointData::JOULES_TO_CALS, run().value(r.uid, P::SPECIFIC_HEAT, 0, 0, 293.15),
                1e-7);
    expectDiffusivity(run(), r.uid, 0, r.k, r.cpJ / 4.184, r.rho, 5e-8, "unclad, ");
    EXPECT_NEAR(r.rho, run().value(r.uid, P::DENSITY, 0, -1, 293), 1e-7);
  }
  EXPECT_NEAR(1 / 3e13, run().value(RF30A, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-22);
}

// The expansion: the organic-ceramic laminates' to 423.16 K extrapolated
// from 50 C, the RF-35's to 373.16 K and the RF-35A2's to 398.16 K
// without; the densities follow the volume growth over the same ranges
// (the organic-ceramic sheets' quadratics lie up to 4e-4 of it above at
// 423.16 K, the RF-35A2's within 2e-4).
TEST(CircuitBoardsSubstratesP00_RF30AToRF35A2, ExpansionAndDensity) {
  const ExpansionRow rows[] = {{RF30A, {8e-6, 1.1e-5, 6e-5}, 423.16, 2.16, true},
                               {RF30A2, {9e-6, 1.2e-5, 1.1e-4}, 423.16, 2.26, true},
                               {RF35, {1.9e-5, 2.4e-5, 6.4e-5}, 373.16, 0, false},
                               {RF35A2, {1e-5, 1.3e-5, 1.08e-4}, 398.16, 2.28, false}};
  for (const auto& r : rows) expectExpansionAndDensity(run(), r, 4.5e-4);
}

// The dielectric curves at 23 C: the organic-ceramic laminates'
// permittivity in ln f under the micro-strip label and their dissipation
// factor a quintic in f itself; the RF-35's two in ln f; the RF-35A2's
// dissipation factor alone, its permittivity at 10 GHz in the note.
TEST(CircuitBoardsSubstratesP00_RF30AToRF35A2, DielectricCurvesAt23C) {
  for (long uid : {RF30A, RF30A2}) {
    SCOPED_TRACE(uid);
    expectDielectricCurve(run(), uid, DK, 0, 0, 23, 7, {1.9e9, 1.1e10});
    expectDielectricCurve(run(), uid, DF, 0, 0, 23, 0, {1.5e9, 1.2e10});
    EXPECT_EQ("LL(0.02 inch)LL, micro-strip differential phase length method", run().phaseLabel(uid, DK, 0));
    EXPECT_EQ("IPC-650 2.5.5.5.1", run().phaseLabel(uid, DF, 0));
    const std::string note = str(run().at(uid, DK, 0, 0).note), ipc = "IPC650(2.5.5.5.1)IPC650";
    EXPECT_EQ(note, str(run().at(uid, DF, 0, 0).note));
    EXPECT_EQ(note.size() - ipc.size(), note.rfind(ipc)) << note;
    EXPECT_NEAR(2.968, run().value(uid, DK, 0, 0, 1e10), 5e-4);
  }
  EXPECT_EQ("IPC650(2.5.5.5.1)IPC650", str(run().at(RF30A2, DK, 0, 0).note));
  EXPECT_NE(str(run().at(RF30A2, DK, 0, 0).note), str(run().at(RF30A, DK, 0, 0).note));
  EXPECT_EQ("10339|41|0|0", str(run().at(RF30A, DK, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(0.0017976, run().value(RF30A, DF, 0, 0, 1e10), 5e-8);
  EXPECT_NEAR(0.0017955, run().value(RF30A2, DF, 0, 0, 1e10), 5e-8);
  for (int p : {DK, DF}) {
    expectDielectricCurve(run(), RF35, p, 0, 0, 23, 7, {1.7e9, 1.06e10});
    EXPECT_EQ("IPC-650 2.5.5.5.1", run().phaseLabel(RF35, p, 0));
    EXPECT_EQ("IPC650(2.5.5.5.1)IPC650", str(run().at(RF35, p, 0, 0).note));
  }
  EXPECT_NEAR(3.4981, run().value(RF35, DK, 0, 0, 1e10), 5e-5);
  EXPECT_NEAR(0.00245, run().value(RF35, DF, 0, 0, 1e10), 5e-6);
  EXPECT_EQ(nullptr, run().find(RF35A2, DK, 0, 0));
  expectDielectricCurve(run(), RF35A2, DF, 0, 0, 23, 7, {1.8e9, 9e9});
  EXPECT_EQ("IPC650(2.5.5.5.1)IPC650, " + str(UserLabels::DC_single_value("10 GHz", "3.50")),
            str(run().at(RF35A2, DF, 0, 0).note));
  EXPECT_NEAR(0.00149, run().value(RF35A2, DF, 0, 0, 9e9), 5e-6);
}

}  // namespace
