// The RO4460G2 bondply, the RO4533, RO4534 and RO4535 laminates and the
// RO4725JXR laminates of zDefineCircuitBoardsSubstratesP60: the records
// in their groups with their notes, sources and versions, the
// room-temperature values, the resistivity pairs, the expansion with the
// density beside it and the RO4533 to RO4535 dielectric curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP54_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace cb54;

constexpr long G2 = 10558, RO4533 = 10560, RO4534 = 10561, RO4535 = 10562, JXR = 10563;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              K = P::THERMAL_CONDUCTIVITY;

const Run& run() { return classRun(60, 7); }

// The bondply opens the class without a separator: it joins the bondply
// group.
// clang-format off
const Record RECORDS[] = {
    {G2,     "RO4460G2 Bondply",    0, 0, 0, 9,  4},
    {-1,     "-----",               0, 0, 0, 0,  0},
    {RO4533, "RO4533 laminate",     0, 0, 0, 12, 1},
    {RO4534, "RO4534 laminate",     0, 0, 0, 12, 1},
    {RO4535, "RO4535 laminate",     0, 0, 0, 12, 1},
    {-1,     "-----",               0, 0, 0, 0,  0},
    {JXR,    "RO4725JXR laminates", 0, 0, 0, 10, 6},
};
// clang-format on

TEST(CircuitBoardsSubstratesP54_RO4460G2ToRO4725JXR, AppendsFiveMaterialsInThreeGroups) {
  expectRecords(run(), RECORDS);
  const auto note = [](long uid) { return str(run().byId(uid).getMaterialNote()); };
  const std::string tg = str(UserLabels::Tg_str) + " > $$280C$$";
  for (long uid : {RO4533, RO4534, RO4535}) {
    EXPECT_EQ(tg, note(uid));
    EXPECT_EQ(str(run().byId(RO4533).getComposition()), str(run().byId(uid).getComposition()));
  }
  EXPECT_EQ(0u, note(JXR).find(tg + ", breakdown strength ")) << note(JXR);
  EXPECT_EQ(0u, note(G2).find(str(UserLabels::getULFlammability("V-0")) + ", ")) << note(G2);
  EXPECT_EQ("thermoset", str(run().byId(G2).getComposition()));
  // The bondply's and the JXR's dielectric values stand in their notes.
  for (long uid : {G2, JXR})
    for (int p : {DK, DF}) EXPECT_EQ(nullptr, DataTest::phase(run().byId(uid), p, 0)) << uid;
}

// Every set cites the Rogers sheet but the dielectric curves of the RO4533
// to RO4535, which cite the AGC Multi Material datasheet.
TEST(CircuitBoardsSubstratesP54_RO4460G2ToRO4725JXR, SourcesAndVersions) {
  EXPECT_EQ(13, expectRogersSets(run(), G2, 1.5e14));
  EXPECT_EQ(16, expectRogersSets(run(), JXR, 4.8e13));
  EXPECT_EQ("C-96/35/90", run().phaseLabel(G2, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("condition A", run().phaseLabel(JXR, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  for (long uid : {RO4533, RO4534, RO4535}) {
    EXPECT_EQ(nullptr, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
    int sets = 0;
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      const TextConstant& cited = (p == DK || p == DF) ? ReferencesCircuitBoardsSubstrates::AGC_MULTI_MATERIAL_DATASHEET
                                                       : ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET;
      EXPECT_EQ(str(cited), str(d.getReference())) << p;
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
      ++sets;
    });
    EXPECT_EQ(13, sets) << uid;
  }
}

TEST(CircuitBoardsSubstratesP54_RO4460G2ToRO4725JXR, ValuesAndResistivityPairs) {
  expectSingleValue(run(), G2, K, 0, 0.0067);
  EXPECT_EQ("Z-direction", run().orientationLabel(G2, K, 0, 0));
  for (long uid : {RO4533, RO4534, RO4535}) {
    expectSingleValue(run(), uid, K, -1, 0.006);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::MINIMUM_VALUE), str(run().at(uid, K, 0).note));
  }
  expectSingleValue(run(), JXR, K, -1, 0.0038);
  expectSingleValue(run(), JXR, P::FLEXURAL_STRENGTH, 0, 121);
  expectSingleValue(run(), JXR, P::FLEXURAL_STRENGTH, 1, 92);
  EXPECT_EQ("ASTM D790", run().phaseLabel(JXR, P::FLEXURAL_STRENGTH, 0));
  EXPECT_EQ("cross-machine direction", run().orientationLabel(JXR, P::FLEXURAL_STRENGTH, 0, 1));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(JXR, K, 0));
  PolymerGradesTest::expectResistivityPairOf(run(), G2, 9.1e12, 0);
  PolymerGradesTest::expectResistivityPairOf(run(), JXR, 2.16e12, 0);
  EXPECT_EQ("C-96/35/90", run().orientationLabel(G2, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ("condition A", run().orientationLabel(JXR, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
}

// The RO4533 to RO4535 densities run from 218 K to 591 K, beyond both
// ends of their expansion; the JXR's expansion to IPC-TM-650 2.4.24.
TEST(CircuitBoardsSubstratesP54_RO4460G2ToRO4725JXR, ExpansionAndDensity) {
  const std::string method = "IPC650(2.4.41)IPC650";
  expectExpansion(run(), G2, 223, 561, method, {1.5e-5, 1.8e-5, 4.3e-5}, Density::NONE);
  expectExpansion(run(), RO4533, 223, 561, method, {1.3e-5, 1.1e-5, 3.7e-5}, Density::OWN_RANGE);
  expectExpansion(run(), RO4534, 223, 561, method, {1.1e-5, 1.4e-5, 4.6e-5}, Density::OWN_RANGE);
  expectExpansion(run(), RO4535, 223, 561, method, {1.6e-5, 1.7e-5, 5.0e-5}, Density::OWN_RANGE);
  expectExpansion(run(), JXR, 218, 561, "IPC650(2.4.24)IPC650", {1.39e-5, 1.9e-5, 2.56e-5});
  const std::pair<long, double> densities[] = {{RO4533, 1.80}, {RO4534, 1.80}, {RO4535, 1.90}, {JXR, 1.27}};
  for (const auto& d : densities) {
    EXPECT_NEAR(d.second, run().value(d.first, P::DENSITY, 0, -1, 293), 1e-4) << d.first;
    if (d.first == JXR) continue;
    EXPECT_EQ(218, run().at(d.first, P::DENSITY, 0).getTemperature(0));
    EXPECT_EQ(591, run().at(d.first, P::DENSITY, 0).getTemperature(1));
  }
}

// A constant permittivity and a dissipation factor rising by 0.0005
// between the sheets' values at 2.5 and 10 GHz.
TEST(CircuitBoardsSubstratesP54_RO4460G2ToRO4725JXR, DielectricCurves) {
  struct Row {
    long uid;
    double dk, df25, df10;
  };
  const Row rows[] = {{RO4533, 3.30, 0.0020, 0.0025}, {RO4534, 3.40, 0.0022, 0.0027}, {RO4535, 3.44, 0.0032, 0.0037}};
  const std::string limited = str(UserLabels::limitedData("2.5 GHz and 10 GHz")) + ", IPC650(2.5.5.5)IPC650";
  for (const Row& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData &dk = expectDielectric(run(), r.uid, DK, 0, 7, 2.5e9, 1e10),
                      &df = expectDielectric(run(), r.uid, DF, 0, 7, 2.5e9, 1e10);
    for (int p : {DK, DF}) EXPECT_EQ("IPC-650 2.5.5.5", run().phaseLabel(r.uid, p, 0));
    EXPECT_EQ("process value, " + limited, str(dk.note));
    EXPECT_EQ(limited, str(df.note));
    for (double f : {2.5e9, 5e9, 1e10}) EXPECT_NEAR(r.dk, run().value(r.uid, DK, 0, 0, f), 1e-9) << f;
    EXPECT_NEAR(r.df25, run().value(r.uid, DF, 0, 0, 2.5e9), 2e-6);
    EXPECT_NEAR(r.df10, run().value(r.uid, DF, 0, 0, 1e10), 2e-6);
  }
}

}  // namespace
