// The graphites of zDefineCarbonsP05: TRA-1 with direction-free data and the
// ZTA, ZTB, ZTC and ZTD grades of the 1964 report with the grain, across it
// and as their weighted average; their records, where each direction lies,
// the elastic constants of ZTA and the relations the sets follow.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/CarbonsP04_Support.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace cb04;

constexpr long TRA1 = 244, ZTA = 14571, ZTB = 14573, ZTC = 14572, ZTD = 14574;
const long REPORT_GRADES[] = {ZTA, ZTB, ZTC, ZTD};

}  // namespace

TEST(CarbonsP05, RecordsAndSets) {
  const Carbons& r = graphitesP05();
  ASSERT_EQ(r.start() + 5, r.end());
  EXPECT_EQ(0, r.separators());
  // The unique IDs do not follow the names: ZTB is 14573, ZTC 14572.
  const long ids[] = {TRA1, ZTA, ZTB, ZTC, ZTD};
  const char* names[] = {"Graphite TRA-1", "Graphite ZTA", "Graphite ZTB", "Graphite ZTC", "Graphite ZTD"};
  const int curves[] = {8, 16, 13, 13, 13}, singles[] = {5, 15, 8, 8, 8};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    expectGraphite(r.record(i), ids[i], names[i], i == 0 ? "5 micron particle size, 0.8 micron pore size" : "");
    EXPECT_EQ(curves[i], countSets(r.record(i)).curves);
    EXPECT_EQ(singles[i], countSets(r.record(i)).singles);
    DataTest::forEachDataSet(r.record(i), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p;
    });
  }
}

// Every direction lies at the same orientation in every property here; the
// single values exist with and across the grain only.
TEST(CarbonsP05, GrainDirectionsAndPhaseLabels) {
  const Carbons& r = graphitesP05();
  const std::string with = str(ConstantsForCarbons::WITH_GRAIN), across = str(ConstantsForCarbons::CROSS_GRAIN),
                    average = str(ConstantsForCarbons::WEIGHTED_AVERAGE), solid = str(PhaseOrientationNames::SOLID_PHASE);
  for (long uid : REPORT_GRADES) {
    SCOPED_TRACE(uid);
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::FLEXURAL_STRENGTH, P::THERMAL_CONDUCTIVITY}) {
      EXPECT_EQ(with, r.orientationLabel(uid, p, 0, 0)) << p;
      EXPECT_EQ(across, r.orientationLabel(uid, p, 0, 1)) << p;
      EXPECT_EQ(nullptr, r.orientation(uid, p, 0, 2)) << p;
    }
    for (int p : {P::DL_L, P::MTE, P::CTE, P::ELASTIC_MODULUS}) {
      EXPECT_EQ(average, r.orientationLabel(uid, p, 0, 2)) << p;
      EXPECT_EQ(solid, r.phaseLabel(uid, p, 0)) << p;
    }
    EXPECT_NE(nullptr, r.find(uid, P::DENSITY, 0));
    EXPECT_EQ(nullptr, r.orientation(uid, P::DENSITY, 0, 0));
    EXPECT_EQ(uid == ZTA, r.find(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0) != nullptr);
    expectResistivityPairs(r.byId(uid));
  }
  // Only ZTA's tensile strengths, measured at 0.51 mm/min, carry another
  // phase label; the across-grain one runs furthest, to 3290 K.
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(0.51)), r.phaseLabel(ZTA, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(3290.0, r.at(ZTA, P::ULTIMATE_TENSILE_STRENGTH, 0, 1).getTemperature(3));
  EXPECT_EQ(2980.0, r.at(ZTA, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getTemperature(2));
  // The conductivity twin holds the resistivity's number.
  EXPECT_NEAR(2.187e-05, valueAt(r.at(ZTA, P::ELECTRICAL_CONDUCTIVITY, 0, 1), P::ELECTRICAL_RESISTIVITY, 293.15), 1e-12);
  EXPECT_NEAR(1 / 2.187e-05, valueAt(r.at(ZTA, P::ELECTRICAL_CONDUCTIVITY, 0, 1), P::ELECTRICAL_CONDUCTIVITY, 293.15),
              1e-6 / 2.187e-05);
  // TRA-1 has no orientation-level data.
  DataTest::forEachDataSet(r.byId(TRA1), [](int p, int, int o, const BlockOfData&) { EXPECT_EQ(-1, o) << p; });
}

TEST(CarbonsP05, NotesJoinDirectionSpreadAndSample) {
  const Carbons& r = graphitesP05();
  const std::string a = "test samples cut from original sample measuring LL(14 inch x 10 inch)LL",
                    b = "test samples cut from original sample measuring LL(8.5 inch x 11 inch)LL";
  expectGrainNotes(r.byId(ZTA), a, {P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS});
  expectGrainNotes(r.byId(ZTB), b);
  expectGrainNotes(r.byId(ZTC), b);
  expectGrainNotes(r.byId(ZTD), a);
  EXPECT_NE(std::string::npos, str(r.at(ZTA, P::ULTIMATE_TENSILE_STRENGTH, 0, 2).note)
                                   .find(str(UserLabels::getCrossHeadSpeedNote(0.51)) + ", " + a));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L) + ", " + b,
            str(r.at(ZTC, P::DENSITY, 0).note));
  expectResistivityPairs(r.byId(TRA1));
}

// ZTA's elastic constants of the companion volume: G = E / (2 (1 + v)) with
// the moduli of each direction at 293 K, and B = E / (3 (1 - 2 v)) of the
// averages, all citing that volume.
TEST(CarbonsP05, ZtaElasticConstantsFollowFromTheModuli) {
  const Carbons& r = graphitesP05();
  const std::string v35 = str(r.at(ZTA, P::POISSONS_RATIO, 0, 0).getReference());
  EXPECT_NE(std::string::npos, v35.find("Volume XXXV"));
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const double E = valueAt(r.at(ZTA, P::ELASTIC_MODULUS, 0, o), P::ELASTIC_MODULUS, 293.0);
    const double v = valueAt(r.at(ZTA, P::POISSONS_RATIO, 0, o), P::POISSONS_RATIO, 293.15);
    EXPECT_NEAR(E / (2 * (1 + v)), valueAt(r.at(ZTA, P::SHEAR_MODULUS, 0, o), P::SHEAR_MODULUS, 293.15), 0.01 * E);
    EXPECT_EQ(v35, str(r.at(ZTA, P::SHEAR_MODULUS, 0, o).getReference()));
    const std::string dir = directionText(r.orientationLabel(ZTA, P::POISSONS_RATIO, 0, o));
    EXPECT_EQ(dir, str(r.at(ZTA, P::POISSONS_RATIO, 0, o).note));
    EXPECT_EQ(dir + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(r.at(ZTA, P::SHEAR_MODULUS, 0, o).note));
  }
  const double E = valueAt(r.at(ZTA, P::ELASTIC_MODULUS, 0, 2), P::ELASTIC_MODULUS, 293.0);
  const double v = valueAt(r.at(ZTA, P::POISSONS_RATIO, 0, 2), P::POISSONS_RATIO, 293.15);
  const BlockOfData& bulk = r.at(ZTA, P::BULK_MODULUS, 0);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), valueAt(bulk, P::BULK_MODULUS, 293.15), 0.01 * E);
  EXPECT_EQ(v35, str(bulk.getReference()));
  EXPECT_EQ(nullptr, r.orientation(ZTA, P::BULK_MODULUS, 0, 0));
  EXPECT_EQ(nullptr, r.find(ZTA, P::SHEAR_MODULUS, 0));
}

TEST(CarbonsP05, AveragesExpansionAndDensitiesFollowTheDirections) {
  const Carbons& r = graphitesP05();
  const double ends[] = {2388.16, 2058.16, 2803.16, 2393.16};
  for (int i = 0; i < 4; ++i) {
    const long uid = REPORT_GRADES[i];
    SCOPED_TRACE(uid);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      expectWeightedAverage(r.byId(uid), p, 0.002);
      EXPECT_EQ(ends[i], r.at(uid, p, 0, 1).getTemperature(1));
    }
    expectWeightedAverage(r.byId(uid), P::ELASTIC_MODULUS, 0.025);
    // dL/L is (T - 293) times the mean coefficient at every orientation.
    for (int o = 0; o < 3; ++o)
      for (double T : {600.0, 1200.0, ends[i]})
        EXPECT_NEAR((T - 293) * valueAt(r.at(uid, P::MTE, 0, o), P::MTE, T), valueAt(r.at(uid, P::DL_L, 0, o), P::DL_L, T),
                    2e-6) << o << " " << T;
    expectDensityFromExpansion(r.at(uid, P::DENSITY, 0), r.at(uid, P::DL_L, 0, 2));
  }
  expectWeightedAverage(r.byId(ZTA), P::ULTIMATE_TENSILE_STRENGTH, 0.025);
  expectDensityFromExpansion(r.at(TRA1, P::DENSITY, 0), r.at(TRA1, P::DL_L, 0));
  EXPECT_NEAR(1770 * ConstantsForSinglePointData::PSI_TO_MPA,
              valueAt(r.at(ZTC, P::FLEXURAL_STRENGTH, 0, 0), P::FLEXURAL_STRENGTH, 293.15), 1e-6);
}

// TRA-1: the diffusivity the sheet states is its conductivity over 4.184 cp
// density at room temperature; its resistivity starts at 273 K and its
// emissivity at 1800 K; the specific heat spans 0 to 3800 K.
TEST(CarbonsP05, Tra1ThermalSetsAndRanges) {
  const Carbons& r = graphitesP05();
  const double k = valueAt(r.at(TRA1, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15);
  const double cp = valueAt(r.at(TRA1, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
  const double rho = valueAt(r.at(TRA1, P::DENSITY, 0), P::DENSITY, 293.15);
  EXPECT_NEAR(k / (4.184 * cp * rho), valueAt(r.at(TRA1, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15),
              1e-3);
  EXPECT_EQ(273.0, r.at(TRA1, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(0));
  EXPECT_EQ(273.0, r.at(TRA1, P::ELECTRICAL_CONDUCTIVITY, 0).getTemperature(0));
  EXPECT_EQ(1800.0, r.at(TRA1, P::HEMI_TOTAL_EMISSIVITY, 0).getTemperature(0));
  EXPECT_EQ(3800.0, r.at(TRA1, P::SPECIFIC_HEAT, 0).getTemperature(4));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(r.at(TRA1, P::THERMAL_DIFFUSIVITY, 0).note));
  const BlockOfData& dll = r.at(TRA1, P::DL_L, 0);
  const BlockOfData& cte = r.at(TRA1, P::CTE, 0);
  EXPECT_EQ(str(dll.note), str(cte.note));
  EXPECT_EQ(0.0, cte.getRefTemperatureK());
  EXPECT_EQ("", str(r.at(TRA1, P::MTE, 0).note));
}
