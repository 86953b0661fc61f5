// The unfilled Celanex MT grades of zDefinePBTsP14 after its separator,
// 2401 MT, 2402 MT, their ECO-B twins and 2404 MT: records and counts, the
// twins' sets against each other, identity, versions, the tensile values
// and their notes, the resistivity pairs, the expansion in the flow and
// the density from it, the dielectric lines, the melt viscosity by
// temperature and grade, and the stress-strain curves against the yield
// strength.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PBTsP13_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PBTsTest;

constexpr long MT2401 = 13005, ECO2401 = 13004, MT2402 = 13006, ECO2402 = 13007, MT2404 = 13008;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION,
              AV = P::APPARENT_VISCOSITY;

const PBTs& run() { return classRun(14, 6); }

// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",                 0,      0,      0, 0,  0},
    {MT2401,  "Celanex 2401 MT",       333.15, 498.15, 0, 14, 8},
    {ECO2401, "Celanex 2401 MT ECO-B", 333.15, 498.15, 0, 11, 8},
    {MT2402,  "Celanex 2402 MT",       333.15, 498.15, 0, 8,  6},
    {ECO2402, "Celanex 2402 MT ECO-B", 333.15, 498.15, 0, 8,  6},
    {MT2404,  "Celanex 2404 MT",       333.15, 498.15, 0, 1,  5},
};
// clang-format on

const std::vector<long> GRADES = {MT2401, ECO2401, MT2402, ECO2402, MT2404};

// Expects the sets of `twin` to be those of `uid` (texts, ranges, labels,
// notes, references and versions), `uid` holding `more` sets besides.
void expectTwinSets(long uid, long twin, int more) {
  SCOPED_TRACE(testing::Message() << uid << " and " << twin);
  int shared = 0;
  DataTest::forEachDataSet(run().byId(twin), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    const BlockOfData* own = run().find(uid, p, q, o);
    ASSERT_NE(nullptr, own);
    ++shared;
    EXPECT_EQ(own->getNumOfEqu(), d.getNumOfEqu());
    for (int k = 0; k < d.getNumOfEqu(); ++k) EXPECT_EQ(str(own->getEquation(k)), str(d.getEquation(k)));
    for (int k = 0; k <= d.getNumOfEqu(); ++k) EXPECT_EQ(own->getTemperature(k), d.getTemperature(k));
    EXPECT_EQ(str(own->note), str(d.note));
    EXPECT_EQ(str(own->getReference()), str(d.getReference()));
    EXPECT_EQ(str(own->getAddEditHistoryVersionStr()), str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(own->getRefTemperatureK(), d.getRefTemperatureK());
    EXPECT_EQ(run().phaseLabel(uid, p, q), run().phaseLabel(twin, p, q));
    if (o >= 0) {
      EXPECT_EQ(run().orientationLabel(uid, p, q, o), run().orientationLabel(twin, p, q, o));
    }
  });
  EXPECT_EQ(DataTest::countDataSets(run().byId(uid)), shared + more);
}

}  // namespace

TEST(PBTsP14_CelanexMT, AppendsASeparatorAndFiveGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : GRADES) {
    const Material& m = run().byId(uid);
    SCOPED_TRACE(uid);
    EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType());
    EXPECT_EQ("PBT (polybutylene terephthalate)", str(m.getOtherNames()));
    EXPECT_EQ("unfilled, " + str(m.getOtherNames()), str(m.getComposition()));
    const std::string note = str(m.getMaterialNote());
    EXPECT_NE(std::string::npos, note.find("Vicat softening temperature (B50) = $$190C$$")) << note;
  }
  const std::string flammability = str(UserLabels::getULFlammability("HB", "0.8"));
  EXPECT_EQ(str(run().byId(MT2401).getMaterialNote()), str(run().byId(ECO2401).getMaterialNote()));
  EXPECT_NE(std::string::npos, str(run().byId(MT2401).getMaterialNote()).find("DS(23 kV/mm)DS"));
  EXPECT_EQ(flammability + ", " + str(run().byId(ECO2402).getMaterialNote()),
            str(run().byId(MT2402).getMaterialNote()));
  EXPECT_EQ(str(run().byId(ECO2402).getMaterialNote()), str(run().byId(MT2404).getMaterialNote()));
}

// The ECO-B grades are twins: 2401 MT ECO-B has 2401 MT's sets but its
// three melt viscosities, 2402 MT ECO-B all of 2402 MT's.
TEST(PBTsP14_CelanexMT, TheEcoBGradesAreTwins) {
  expectTwinSets(MT2401, ECO2401, 3);
  expectTwinSets(MT2402, ECO2402, 0);
  for (int o = 0; o < 3; ++o) EXPECT_EQ(nullptr, run().find(ECO2401, AV, 1, o)) << o;
}

// The surface resistivities alone carry "992"; only 2401 MT and its twin
// have electrical data, a pair of 1e13 ohm-m.
TEST(PBTsP14_CelanexMT, VersionsAndElectricalData) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (long uid : GRADES)
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()))
          << uid << ", " << p << "|" << q << "|" << o;
    });
  for (long uid : {MT2401, ECO2401}) {
    PolymerGradesTest::expectResistivityPairOf(run(), uid, 1e13, 0);
    EXPECT_EQ(1e15, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293)) << uid;
  }
  for (long uid : {MT2402, ECO2402, MT2404})
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::SURFACE_ELECTRICAL_RESISTIVITY,
                  P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY})
      EXPECT_EQ(0, DataTest::dataSet(run().byId(uid), p, 0) != nullptr) << uid << ", " << p;
}

// The yield strength of 2401 MT against temperature notes the standard
// before the speed, the single values the speed first; 2401 MT's
// elongation at break is a minimum and nominal value, the others' nominal.
TEST(PBTsP14_CelanexMT, TensileValuesAndTheirNotes) {
  const std::string speed50 = str(UserLabels::getCrossHeadSpeedNote(50));
  EXPECT_EQ("ISO(527)ISO, " + speed50, str(run().at(MT2401, YS, 0, 0).note));
  EXPECT_EQ(2, run().at(MT2401, YS, 0, 0).getNumOfEqu());
  for (long uid : {MT2402, MT2404}) {
    EXPECT_EQ(speed50 + ", ISO(527)ISO", str(run().at(uid, YS, 0, 0).note)) << uid;
    EXPECT_TRUE(run().at(uid, YS, 0, 0).isSinglePointData()) << uid;
  }
  EXPECT_EQ(60, run().value(MT2402, YS, 0, 0, 293));
  EXPECT_EQ(56, run().value(MT2404, YS, 0, 0, 293));
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  for (long uid : GRADES) {
    SCOPED_TRACE(uid);
    const std::string atBreak = str(run().at(uid, EL, 0, 0).note);
    EXPECT_EQ(uid == MT2401 || uid == ECO2401, atBreak.find(minimum) != std::string::npos) << atBreak;
    EXPECT_NE(std::string::npos, atBreak.find("nominal value, " + speed50 + ", ISO(527)ISO")) << atBreak;
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD) + ", " + speed50 + ", ISO(527)ISO",
              str(run().at(uid, EL, 0, 1).note));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(1)), run().orientationLabel(uid, P::ELASTIC_MODULUS, 0, 0));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(uid, YS, 0, 0));
  }
  const double elongations[][2] = {{50, 4}, {50, 4}, {15, 4}, {15, 4}, {19, 7}};
  for (size_t i = 0; i < GRADES.size(); ++i) {
    EXPECT_EQ(elongations[i][0], run().value(GRADES[i], EL, 0, 0, 293)) << GRADES[i];
    EXPECT_EQ(elongations[i][1], run().value(GRADES[i], EL, 0, 1, 293)) << GRADES[i];
  }
}

// The expansion in the flow, 1.1e-4 1/K, and the density from it, 1.31
// g/cm3 at 293 K, of all but 2404 MT, whose density is a single value.
TEST(PBTsP14_CelanexMT, ExpansionDensityAndDielectricLines) {
  for (long uid : {MT2401, ECO2401, MT2402, ECO2402}) {
    expectConstantDirection(run(), uid, 0, 293, 328.16, 1.1e-4, true);
    expectDensityFromExpansion(run(), uid, 1.31, 0);
  }
  EXPECT_EQ(nullptr, run().find(MT2404, P::MTE, 0, 0));
  EXPECT_TRUE(run().at(MT2404, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ(1.34, run().value(MT2404, P::DENSITY, 0, -1, 293));
  expectDielectricAt23C(run(), MT2401, 4.0, 3.5, 0.002, 0.02);
}

// The melt viscosities: their shear-rate ranges end where each grade's
// and temperature's do; 2401 MT's at 260 C in two segments split at 2000
// 1/s; 2402 MT the more viscous at every temperature.
TEST(PBTsP14_CelanexMT, MeltViscosityByTemperatureAndGrade) {
  expectMeltViscosities(run(), MT2401, {{0, 250, 27000}, {1, 260, 40000}, {2, 270, 30000}});
  expectMeltViscosities(run(), MT2402, {{0, 250, 22000}, {1, 260, 21000}, {2, 270, 20000}});
  EXPECT_EQ(2, run().at(MT2401, AV, 1, 1).getNumOfEqu());
  EXPECT_EQ(2000.0, run().at(MT2401, AV, 1, 1).getTemperature(1));
  for (int o = 0; o < 3; ++o)
    for (double rate : {100.0, 1000.0, 10000.0})
      EXPECT_GT(run().value(MT2402, AV, 1, o, rate), run().value(MT2401, AV, 1, o, rate)) << o << " " << rate;
}

// The stress-strain curves at 50 mm/min, stopped before fracture: each
// peaks within 5 % of the yield strength at its test temperature.
TEST(PBTsP14_CelanexMT, StressStrainCurvesAgainstTheYieldStrength) {
  const double celsius2401[] = {23, 40, 60, 120}, celsius23[] = {23};
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN;
  for (long uid : {MT2401, ECO2401}) expectStressStrainAtSpeed(run(), uid, 50, rate, celsius2401);
  for (long uid : {MT2402, ECO2402, MT2404}) expectStressStrainAtSpeed(run(), uid, 50, rate, celsius23);
  const std::string stopped = str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO, " +
                              str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK) + ", " +
                              str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE);
  const auto peak = [](long uid, int o) {
    const BlockOfData& d = run().at(uid, SS, 0, o);
    const double end = d.getTemperature(d.getNumOfEqu());
    double most = 0;
    for (int k = 0; k <= 400; ++k) most = std::max(most, run().value(uid, SS, 0, o, end * k / 400));
    return most;
  };
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(celsius2401[o]);
    const double yield = run().value(MT2401, YS, 0, 0, TempConversion::convertCtoK(celsius2401[o]));
    EXPECT_NEAR(yield, peak(MT2401, o), 0.05 * yield);
    EXPECT_EQ(stopped, str(run().at(MT2401, SS, 0, o).note));
    EXPECT_NE(std::string::npos,
              run().orientationLabel(MT2401, SS, 0, o).find(str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK)));
  }
  for (long uid : {MT2402, MT2404}) {
    const double yield = run().value(uid, YS, 0, 0, 293);
    EXPECT_NEAR(yield, peak(uid, 0), 0.05 * yield) << uid;
    EXPECT_EQ(stopped, str(run().at(uid, SS, 0, 0).note)) << uid;
  }
}
