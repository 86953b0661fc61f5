// The graphites of zDefineCarbonsP04: the three grades of the 1964 report
// with the grain, across it and as their weighted average, and the two
// superfine grades with direction-free data; their records, where each
// direction lies, how notes and labels are joined and the relations the
// sets follow.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalog/UserLabels.h"
#include "data/CarbonsP04_Support.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace cb04;

constexpr long RVA = 14577, RVC = 14578, RVD = 14579, SCF = 14585, SFG1 = 243;
const long REPORT_GRADES[] = {RVA, RVC, RVD};

const std::string& with() {
  static const std::string s = str(ConstantsForCarbons::WITH_GRAIN);
  return s;
}
const std::string& across() {
  static const std::string s = str(ConstantsForCarbons::CROSS_GRAIN);
  return s;
}

}  // namespace

TEST(CarbonsP04, RecordsAndSets) {
  const Carbons& r = graphitesP04();
  ASSERT_EQ(r.start() + 5, r.end());
  EXPECT_EQ(0, r.separators());
  const long ids[] = {RVA, RVC, RVD, SCF, SFG1};
  const int curves[] = {19, 19, 19, 4, 7}, singles[] = {8, 8, 8, 6, 5};
  std::map<std::string, int> versions;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ids[i], r.record(i).getUniqueID());
    EXPECT_EQ(curves[i], countSets(r.record(i)).curves);
    EXPECT_EQ(singles[i], countSets(r.record(i)).singles);
    DataTest::forEachDataSet(r.record(i), [&](int, int, int, const BlockOfData& d) {
      ++versions[str(d.getAddEditHistoryVersionStr())];
    });
  }
  // Only the densities of the data-sheet grades carry the later release.
  EXPECT_EQ((std::map<std::string, int>{{"948", 101}, {"948 960", 2}}), versions);
  EXPECT_EQ("948 960", str(r.at(SCF, P::DENSITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("948 960", str(r.at(SFG1, P::DENSITY, 0).getAddEditHistoryVersionStr()));
}

TEST(CarbonsP04, IdentityFields) {
  const Carbons& r = graphitesP04();
  expectGraphite(r.byId(RVA), RVA, "Graphite RVA", "");
  expectGraphite(r.byId(RVC), RVC, "Graphite RVC", "");
  expectGraphite(r.byId(RVD), RVD, "Graphite RVD", "");
  expectGraphite(r.byId(SCF), SCF, "Graphite SCF", "5 micron particle size, 0.8 micron pore size");
  expectGraphite(r.byId(SFG1), SFG1, "Graphite SFG-1", "1 micron particle size, 0.3 micron pore size");
}

// Single values lie with and across the grain, curves also at their average;
// the electrical sets put the grain at orientation 1, the others at 0.
TEST(CarbonsP04, GrainDirectionsLieWhereEachPropertyPutsThem) {
  const Carbons& r = graphitesP04();
  const std::string average = str(ConstantsForCarbons::WEIGHTED_AVERAGE);
  for (long uid : REPORT_GRADES) {
    SCOPED_TRACE(uid);
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      EXPECT_EQ(with(), r.orientationLabel(uid, p, 0, 1));
      EXPECT_EQ(across(), r.orientationLabel(uid, p, 0, 0));
      EXPECT_EQ(nullptr, r.orientation(uid, p, 0, 2));
    }
    for (int p : {P::THERMAL_CONDUCTIVITY, P::FLEXURAL_STRENGTH}) {
      EXPECT_EQ(with(), r.orientationLabel(uid, p, 0, 0));
      EXPECT_EQ(across(), r.orientationLabel(uid, p, 0, 1));
      EXPECT_EQ(nullptr, r.orientation(uid, p, 0, 2));
    }
    for (int p : {P::DL_L, P::MTE, P::CTE, P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::COMPRESSIVE_STRENGTH}) {
      EXPECT_EQ(with(), r.orientationLabel(uid, p, 0, 0)) << p;
      EXPECT_EQ(across(), r.orientationLabel(uid, p, 0, 1)) << p;
      EXPECT_EQ(average, r.orientationLabel(uid, p, 0, 2)) << p;
      EXPECT_EQ(nullptr, r.find(uid, p, 0)) << p;
    }
    EXPECT_NE(nullptr, r.find(uid, P::DENSITY, 0));
    EXPECT_EQ(nullptr, r.orientation(uid, P::DENSITY, 0, 0));
    // Strengths were measured at 0.51 mm/min, which labels their phase.
    const std::string speed = str(UserLabels::getCrossHeadSpeedLabel(0.51));
    EXPECT_EQ(speed, r.phaseLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0));
    EXPECT_EQ(speed, r.phaseLabel(uid, P::COMPRESSIVE_STRENGTH, 0));
    for (int p : {P::DL_L, P::ELASTIC_MODULUS, P::FLEXURAL_STRENGTH, P::ELECTRICAL_RESISTIVITY, P::DENSITY})
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), r.phaseLabel(uid, p, 0)) << p;
    const std::string note = str(r.at(uid, P::COMPRESSIVE_STRENGTH, 0, 1).note);
    EXPECT_NE(std::string::npos, note.find(str(UserLabels::getCrossHeadSpeedNote(0.51)) + ", test samples")) << note;
  }
}

TEST(CarbonsP04, NotesJoinDirectionSpreadAndSample) {
  const Carbons& r = graphitesP04();
  expectGrainNotes(r.byId(RVA), "test samples cut from original sample measuring LL(33 inch x 42 inch)LL");
  expectGrainNotes(r.byId(RVC), "test samples cut from original sample measuring LL(18 inch x 17 inch)LL");
  expectGrainNotes(r.byId(RVD), "test samples cut from original sample measuring LL(18 inch x 17 inch)LL");
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L) +
                ", test samples cut from original sample measuring LL(33 inch x 42 inch)LL",
            str(r.at(RVA, P::DENSITY, 0).note));
  for (long uid : {RVA, RVC, RVD, SCF, SFG1}) expectResistivityPairs(r.byId(uid));
  // The data-sheet grades' resistivity is phase level, its note empty.
  EXPECT_EQ("", str(r.at(SCF, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_NEAR(1.221e-05, valueAt(r.at(RVA, P::ELECTRICAL_CONDUCTIVITY, 0, 1), P::ELECTRICAL_RESISTIVITY, 293.15), 1e-12);
}

// The flexural strengths are psi figures converted when the data load.
TEST(CarbonsP04, FlexuralStrengthsAreConvertedFromPsi) {
  const Carbons& r = graphitesP04();
  const struct { long uid; double with, across; } psi[] = {{RVA, 3800, 2995}, {RVC, 3215, 2040}, {RVD, 4705, 3125}};
  for (const auto& g : psi) {
    EXPECT_NEAR(g.with * ConstantsForSinglePointData::PSI_TO_MPA,
                valueAt(r.at(g.uid, P::FLEXURAL_STRENGTH, 0, 0), P::FLEXURAL_STRENGTH, 293.15), 1e-5) << g.uid;
    EXPECT_NEAR(g.across * ConstantsForSinglePointData::PSI_TO_MPA,
                valueAt(r.at(g.uid, P::FLEXURAL_STRENGTH, 0, 1), P::FLEXURAL_STRENGTH, 293.15), 1e-5) << g.uid;
  }
  EXPECT_NEAR(26.201, valueAt(r.at(RVA, P::FLEXURAL_STRENGTH, 0, 0), P::FLEXURAL_STRENGTH, 293.15), 1e-6);
}

// Each average is (with + 2 x across) / 3, the report's own curves included;
// the densities follow the average expansion.
TEST(CarbonsP04, AveragesAndDensitiesFollowTheDirections) {
  const Carbons& r = graphitesP04();
  for (long uid : REPORT_GRADES) {
    SCOPED_TRACE(uid);
    for (int p : {P::DL_L, P::MTE, P::CTE}) expectWeightedAverage(r.byId(uid), p, 0.002);
    for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::COMPRESSIVE_STRENGTH})
      expectWeightedAverage(r.byId(uid), p, 0.025);
    expectDensityFromExpansion(r.at(uid, P::DENSITY, 0), r.at(uid, P::DL_L, 0, 2));
  }
  for (long uid : {SCF, SFG1}) expectDensityFromExpansion(r.at(uid, P::DENSITY, 0), r.at(uid, P::DL_L, 0));
}

// The data-sheet grades expand at one constant rate: MTE and CTE are the
// slope of dL/L, which is 0 at 293 K.
TEST(CarbonsP04, DataSheetExpansionIsOneConstantRate) {
  const Carbons& r = graphitesP04();
  for (long uid : {SCF, SFG1}) {
    const BlockOfData& dll = r.at(uid, P::DL_L, 0);
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293.0), 1e-12);
    const double slope = (valueAt(dll, P::DL_L, 1073.16) - valueAt(dll, P::DL_L, 293.0)) / 780.16;
    for (int p : {P::MTE, P::CTE}) {
      const BlockOfData& d = r.at(uid, p, 0);
      EXPECT_EQ(293.0, d.getTemperature(0));
      EXPECT_EQ(1073.16, d.getTemperature(1));
      EXPECT_NEAR(slope, valueAt(d, p, 700.0), 1e-12) << uid << " " << p;
    }
    EXPECT_EQ(293.0, r.at(uid, P::MTE, 0).getRefTemperatureK());
    EXPECT_EQ(0.0, r.at(uid, P::CTE, 0).getRefTemperatureK());
  }
}

// SFG-1 carries the handbook's specific heat from 0 K, where it is 0, to
// 3800 K, and a diffusivity that follows from its conductivity.
TEST(CarbonsP04, SuperfineGradeThermalSets) {
  const Carbons& r = graphitesP04();
  const BlockOfData& cp = r.at(SFG1, P::SPECIFIC_HEAT, 0);
  ASSERT_EQ(4, cp.getNumOfEqu());
  EXPECT_EQ(0.0, cp.getTemperature(0));
  EXPECT_EQ(3800.0, cp.getTemperature(4));
  EXPECT_EQ(0.0, valueAt(cp, P::SPECIFIC_HEAT, 0.0));
  expectDiffusivityFromConductivity(r.at(SFG1, P::THERMAL_DIFFUSIVITY, 0), r.at(SFG1, P::THERMAL_CONDUCTIVITY, 0), cp,
                                    r.at(SFG1, P::DENSITY, 0));
  EXPECT_EQ(nullptr, r.find(SCF, P::SPECIFIC_HEAT, 0));
}
