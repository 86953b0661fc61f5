// TACONIC HF-350FTC, HF-360 and NF-30 (zDefineCircuitBoardsSubstratesP05):
// the records and the separator between the HF and NF laminates, sources
// and versions, mechanical values by machine direction, the resistivity
// stored twice and the unclad thermal values, the density along the
// expansion triplets, the HF-350FTC's permittivity family by test
// temperature, and the other dielectric curves.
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

constexpr long FTC = 10337, HF360 = 1906, NF30 = 10380;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const Run& run() { return classRun(5, 4); }

// clang-format off
const Record RECORDS[] = {
    {FTC,   "TACONIC HF-350FTC", 0, 0, 0, 32, 10},
    {HF360, "TACONIC HF-360",    0, 0, 0, 12, 8},
    {-1,    "-----",             0, 0, 0, 0,  0},
    {NF30,  "TACONIC NF-30",     0, 0, 0, 12, 16},
};
// clang-format on

// The temperature dependence of the HF-350FTC at 10 GHz: the factor on the
// 23 C curve of each test temperature, -50 to 150 C.
const std::vector<double> FACTORS = {0.9962328, 0.9967475, 0.9972481, 0.9977730, 0.9983438, 0.9989355, 0.9994803,
                                     1,         1.0001875, 1.0004807, 1.0011651, 1.0019889, 1.0027629, 1.0034871,
                                     1.0041615, 1.0047861, 1.0053608, 1.0058858, 1.0063610, 1.0067863, 1.0071619};

std::set<int> propertiesOf(long uid) {
  std::set<int> ids;
  DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData&) { ids.insert(p); });
  return ids;
}

// The two HF laminates, a separator, then the NF-30; the HF-360's unique ID
// lies below its neighbours'.
TEST(CircuitBoardsSubstratesP00_HF350FTCToNF30, AppendsTwoHfLaminatesASeparatorAndNf30) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(run().byId(FTC).getComposition()), str(run().byId(HF360).getComposition()));
  EXPECT_EQ("ceramic-filled PTFE, non-reinforced", str(run().byId(NF30).getComposition()));
  const std::string v0 = str(UserLabels::getULFlammability("V-0"));
  EXPECT_EQ(v0, str(run().byId(FTC).getMaterialNote()));
  EXPECT_EQ("", str(run().byId(HF360).getMaterialNote()));
  EXPECT_EQ(v0, str(run().byId(NF30).getMaterialNote()));
  EXPECT_EQ((std::set<int>{0, 1, 2, 5, 8, 9, 10, 16, 24, 25, 33, 41, 42, 50}), propertiesOf(FTC));
  EXPECT_EQ((std::set<int>{0, 1, 2, 5, 8, 9, 10, 16, 24, 25, 41, 42, 50}), propertiesOf(HF360));
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 5, 8, 9, 10, 16, 24, 25, 29, 32, 33, 41, 42, 50}), propertiesOf(NF30));
}

TEST(CircuitBoardsSubstratesP00_HF350FTCToNF30, SourcesAndVersions) { EXPECT_EQ(90, expectSources(run())); }

// The mechanical values along and across the machine direction: the HF
// laminates' from ksi, the NF-30's in MPa and GPa with its elongation at
// break at orientation level; single values read back as the setters write
// them (eight decimals at phase level).
TEST(CircuitBoardsSubstratesP00_HF350FTCToNF30, MechanicalValuesByMachineDirection) {
  const int FS = P::FLEXURAL_STRENGTH, FM = P::FLEXURAL_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH,
            E = P::ELASTIC_MODULUS, EL = P::PERCENT_ELONGATION;
  const struct {
    long uid;
    int p;
    const char* method;
    double md, cd;
  } sets[] = {{FTC, FS, "2.4.4", 20 * 6.895, 16 * 6.895},    {FTC, UTS, "2.4.19", 16 * 6.895, 13 * 6.895},
              {HF360, UTS, "2.4.19", 9.4 * 6.895, 7 * 6.895}, {NF30, FS, "2.4.4", 19, 18},
              {NF30, FM, "2.4.4", 1.01, 0.96},                {NF30, UTS, "2.4.19", 6.5, 6.2},
              {NF30, E, "2.4.19", 0.72, 0.7}};
  for (const auto& s : sets) {
    SCOPED_TRACE(testing::Message() << s.uid << ": " << s.p);
    EXPECT_EQ("machine direction (MD)", run().phaseLabel(s.uid, s.p, 0));
    EXPECT_EQ("cross-machine direction (CD)", run().phaseLabel(s.uid, s.p, 1));
    EXPECT_EQ("machine direction, IPC650(" + std::string(s.method) + ")IPC650", str(run().at(s.uid, s.p, 0).note));
    EXPECT_EQ("cross-machine direction, IPC650(" + std::string(s.method) + ")IPC650",
              str(run().at(s.uid, s.p, 1).note));
    EXPECT_NEAR(s.md, run().value(s.uid, s.p, 0, -1, 293.15), 1e-9 * s.md);
    EXPECT_NEAR(s.cd, run().value(s.uid, s.p, 1, -1, 293.15), 1e-9 * s.cd);
  }
  EXPECT_EQ(137.9, run().value(FTC, FS, 0, -1, 293.15));
  for (long uid : {FTC, HF360}) {
    EXPECT_EQ(nullptr, run().find(uid, FM, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, E, 0)) << uid;
  }
  EXPECT_EQ(nullptr, run().find(HF360, FS, 0));
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK);
  const double el[] = {180, 200};
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ(brk, run().orientationLabel(NF30, EL, q, 0));
    EXPECT_EQ(nullptr, run().find(NF30, EL, q));
    EXPECT_EQ(std::string(q ? "cross-machine" : "machine") + " direction, IPC650(2.4.19)IPC650, " + brk,
              str(run().at(NF30, EL, q, 0).note));
    EXPECT_EQ(el[q], run().value(NF30, EL, q, 0, 293.15));
  }
}

// Surface resistivity, the resistivity stored twice and the unclad thermal
// values; the diffusivities the quotient with the density, but the
// HF-360's, which the sheet takes with 1.8 g/cm3 in place of its 1.81.
TEST(CircuitBoardsSubstratesP00_HF350FTCToNF30, ElectricalAndUncladThermalValues) {
  const struct {
    long uid;
    double sr, res, k, cpJ, rho;
  } rows[] = {{FTC, 1.7e16, 2.2e14, 0.008, 0.84, 1.91}, {HF360, 1e13, 6e12, 0.006, 0.9, 1.8},
              {NF30, 1e13, 1e11, 0.005, 0.94, 2.09}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.sr, run().value(r.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_EQ("IPC650(2.5.17.1)IPC650", str(run().at(r.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
    expectResistivityPair(run(), r.uid, 0, str(PhaseOrientationNames::SOLID_PHASE), r.res, "IPC650(2.5.17.1)IPC650");
    EXPECT_EQ(r.k, run().value(r.uid, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15));
    EXPECT_NEAR(r.cpJ * ConstantsForSinglePointData::JOULES_TO_CALS, run().value(r.uid, P::SPECIFIC_HEAT, 0, 0, 293.15),
                1e-7);
    expectDiffusivity(run(), r.uid, 0, r.k, r.cpJ / 4.184, r.rho, 5e-7, "unclad, ");
    for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
      EXPECT_EQ("unclad", run().orientationLabel(r.uid, p, 0, 0)) << p;
      EXPECT_EQ(nullptr, run().find(r.uid, p, 0)) << p;
    }
  }
  EXPECT_EQ(0.2007648, run().value(FTC, P::SPECIFIC_HEAT, 0, 0, 293.15));
  EXPECT_NEAR(0.0055, run().value(HF360, P::THERMAL_DIFFUSIVITY, 0, 0, 293.15) /
                              (0.006 / (0.9 * 1.81)) - 1, 1e-4);
}

// The expansion triplets and the densities along them: 1.91, 1.81 and
// 2.09 g/cm3 at 293 K; the NF-30's mean coefficient along X noted without
// the spread its dL/L and coefficient carry.
TEST(CircuitBoardsSubstratesP00_HF350FTCToNF30, DensityAlongTheExpansionTriplets) {
  const std::string extrap = str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C),
                    cfm = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  const struct {
    long uid;
    double a, az, rho;
    const char* spread;
  } rows[] = {{FTC, 1.5e-5, 7e-5, 1.91, "10"}, {HF360, 1.5e-5, 6.3e-5, 1.81, "20"}, {NF30, 1.3e-5, 3e-5, 2.09, "20"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    expectExpansion(run(), r.uid, {r.a, r.a, r.az}, 423.16, r.uid == NF30 ? std::vector<int>{0} : std::vector<int>{});
    const std::string spread = ", +/- " + std::string(r.spread) + "% spread in the data";
    EXPECT_EQ("limited data, Y-direction, " + extrap + spread, str(run().at(r.uid, P::MTE, 0, 1).note));
    EXPECT_EQ("limited data, X-direction, " + extrap + spread + ", " + cfm, str(run().at(r.uid, P::DL_L, 0, 0).note));
    EXPECT_EQ("limited data, Z-direction, " + extrap, str(run().at(r.uid, P::MTE, 0, 2).note));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(run().at(r.uid, P::DENSITY, 0).note));
    EXPECT_NEAR(r.rho, run().value(r.uid, P::DENSITY, 0, -1, 293), 5e-8);
    for (double t : {330.0, 380.0, 423.16}) {
      double grown = 1;
      for (int o = 0; o < 3; ++o) grown *= 1 + run().value(r.uid, P::DL_L, 0, o, t);
      EXPECT_NEAR(r.rho / grown, run().value(r.uid, P::DENSITY, 0, -1, t), 2e-4) << t;
    }
  }
  EXPECT_EQ("limited data, X-direction, " + extrap, str(run().at(NF30, P::MTE, 0, 0).note));
}

// The HF-350FTC's permittivity family of its 0.02 inch laminate; its
// dissipation factor the HF-350F's power law through its 10 GHz value.
TEST(CircuitBoardsSubstratesP00_HF350FTCToNF30, Hf350ftcPermittivityFamily) {
  const std::string method = str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_MICROSTRIP_DIFFERENTIAL_PHASE_LENGTH);
  expectPermittivityFamily(run(), FTC, 0, {1e9, 7e10}, standardFamily(FACTORS),
                           str(ReferencesCircuitBoardsSubstrates::AGC_20_MIL_10_GHZ_BASE_NOTE) + ", " + method,
                           "LL(0.02 inch)LL, " + method);
  EXPECT_EQ("LL(0.02 inch)LL, micro-strip differential phase length method", run().phaseLabel(FTC, DK, 0));
  EXPECT_EQ(nullptr, run().find(FTC, DK, 1, 0));
  EXPECT_EQ(273.15, run().at(FTC, DK, 0, 5).getRefTemperatureK());
  expectDielectricCurve(run(), FTC, DF, 0, 0, 23, 3, {2e9, 1e10});
  const std::string note = str(run().at(FTC, DF, 0, 0).note);
  EXPECT_EQ(0u, note.find("limited data, ")) << note;
  EXPECT_NE(std::string::npos, note.find("TACONIC HF-350F")) << note;
  EXPECT_NEAR(0.0029, run().value(FTC, DF, 0, 0, 1e10), 5e-6);
}

// The sets the sheets borrow are the lender's texts: the HF-350FTC's
// dissipation factor and the HF-360's density the HF-350F's, the HF-360's
// dielectric lines the HB-360 bonding film's.
TEST(CircuitBoardsSubstratesP00_HF350FTCToNF30, BorrowedSetsAreTheLendersTexts) {
  const cb00::Run &hf350f = classRun(4, 1), &films = classRun(0, 5);
  const long HF350F = 10336, HB360 = 10382;
  EXPECT_EQ(str(hf350f.at(HF350F, DF, 0, 0).getEquation(0)), str(run().at(FTC, DF, 0, 0).getEquation(0)));
  EXPECT_EQ(hf350f.at(HF350F, DF, 0, 0).getTemperature(0), run().at(FTC, DF, 0, 0).getTemperature(0));
  EXPECT_EQ(hf350f.at(HF350F, DF, 0, 0).getTemperature(1), run().at(FTC, DF, 0, 0).getTemperature(1));
  EXPECT_EQ(str(hf350f.at(HF350F, P::DENSITY, 0).getEquation(0)), str(run().at(HF360, P::DENSITY, 0).getEquation(0)));
  for (int p : {DK, DF})
    EXPECT_EQ(str(films.at(HB360, p, 0, 0).getEquation(0)), str(run().at(HF360, p, 0, 0).getEquation(0))) << p;
}

// The HF-360's two lines in ln f after pressing, the permittivity filed
// under 150 C and the dissipation factor under 23 C; the NF-30's quartics
// by the ring resonator from 3.8 to 100 GHz, about 3.0 and 0.001 at 10 GHz.
TEST(CircuitBoardsSubstratesP00_HF350FTCToNF30, Hf360AndNf30DielectricCurves) {
  const std::string pressed = "after pressing, LL(0.005 inch)LL thick, " +
                              str(UserLabels::limitedData("1.9 GHz and 10 GHz")) + ", IPC650(2.5.5.5.1 mod.)IPC650";
  expectDielectricCurve(run(), HF360, DK, 0, 0, 150, 7, {1.9e9, 1e10});
  expectDielectricCurve(run(), HF360, DF, 0, 0, 23, 7, {1.9e9, 1e10});
  EXPECT_EQ("1906|41|0|0", str(run().at(HF360, DK, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(423.15, run().at(HF360, DK, 0, 0).getRefTemperatureK());
  for (int p : {DK, DF}) {
    EXPECT_EQ("IPC-650 2.5.5.5.1 mod.", run().phaseLabel(HF360, p, 0));
    EXPECT_EQ(pressed, str(run().at(HF360, p, 0, 0).note));
    EXPECT_EQ(nullptr, run().find(HF360, p, 0, 1));
  }
  EXPECT_NEAR(3.65, run().value(HF360, DK, 0, 0, 1e10), 5e-5);
  EXPECT_NEAR(0.0032, run().value(HF360, DF, 0, 0, 1e10), 5e-7);
  for (int p : {DK, DF}) {
    expectDielectricCurve(run(), NF30, p, 0, 0, 23, 7, {3.8e9, 1e11});
    EXPECT_EQ("microstrip forward ring resonator", run().phaseLabel(NF30, p, 0));
  }
  const std::string ring = str(run().at(NF30, DK, 0, 0).note);
  EXPECT_EQ(ring, str(run().at(NF30, DF, 0, 0).note));
  EXPECT_EQ(ring.size() - run().phaseLabel(NF30, DK, 0).size(), ring.rfind(run().phaseLabel(NF30, DK, 0))) << ring;
  EXPECT_NEAR(3.0, run().value(NF30, DK, 0, 0, 1e10), 0.01);
  EXPECT_NEAR(0.00106, run().value(NF30, DF, 0, 0, 1e10), 1e-5);
}

}  // namespace
