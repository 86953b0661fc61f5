// Thermo-Span alloy (zDefineControlledExpansionAlloysP04): the record, its
// expansion sets read back from one another, its sources, the fatigue
// curve, the creep strength at three plastic strains on their master curves
// and the 38 isochronous curves that come from the same master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/ControlledExpansionAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "support/LarsonMillerCheck.h"

namespace {

using namespace ControlledExpansionAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(4, 4, 70, 1);
  return run;
}

const long TS = 719;
const double STRAINS[] = {0.2, 0.5, 1};

TEST(ControlledExpansionAlloysP04_ThermoSpan, AppendsTheAlloyAtTheIndex) {
  expectRecords(alloys(), {{TS, "Thermo-Span alloy", "Fe Ni Co", {}, "", 0, 0, 57, 0}});
  EXPECT_EQ("", str(alloys().byId(TS).getMaterialNote()));
}

TEST(ControlledExpansionAlloysP04_ThermoSpan, ExpansionSetsFollowTheLinearExpansion) {
  expectExpansionFollowsDlL(alloys(), TS, 0.01);
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) EXPECT_EQ(89, alloys().at(TS, p, 0).getTemperature(0)) << p;
  // The coefficient steps where the quoted expansion's segments meet.
  const BlockOfData& cte = alloys().at(TS, P::CTE, 0);
  const double below = valueAt(cte, P::CTE, 588.999), above = valueAt(cte, P::CTE, 589.001);
  EXPECT_NEAR(1.03, above / below, 0.01);
  // The expansion, coefficient and mean coefficient cite the data sheet and
  // the 1992 paper, the density the data sheet alone.
  const std::string both = str(alloys().at(TS, P::DL_L, 0).getReference());
  EXPECT_NE(std::string::npos, both.find("|||"));
  for (int p : {P::CTE, P::MTE}) EXPECT_EQ(both, str(alloys().at(TS, p, 0).getReference())) << p;
  EXPECT_EQ(both.substr(0, both.find("|||")), str(alloys().at(TS, P::DENSITY, 0).getReference()));
}

// The data sheet's curves sit on phase 0 "solution annealed & aged", the
// conductivity on orientation 0 of the solid.
TEST(ControlledExpansionAlloysP04_ThermoSpan, PhaseAndOrientationLabels) {
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_EQ("solution annealed & aged", alloys().phaseLabel(TS, p, 0)) << p;
  }
  EXPECT_EQ(nullptr, alloys().find(TS, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ("solid", alloys().phaseLabel(TS, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ("solution annealed & aged", alloys().orientationLabel(TS, P::THERMAL_CONDUCTIVITY, 0, 0));
  const BlockOfData& sn = alloys().at(TS, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(-1.0, sn.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(20), sn.getRefTemperatureK());
  EXPECT_EQ(125500, sn.getTemperature(0));
  EXPECT_EQ(20000000, sn.getTemperature(2));
  const std::string type =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const std::string label = alloys().orientationLabel(TS, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(type, label.substr(label.size() - type.size()));
  const std::string note = str(sn.getNote());
  EXPECT_EQ(type, note.substr(note.size() - type.size()));
}

// Creep strength: the curves at 1200 F and 1300 F lie on the master curve
// of their strain; more strain, more stress.
TEST(ControlledExpansionAlloysP04_ThermoSpan, CreepStrengthFollowsItsMasterCurves) {
  for (int phase = 0; phase < 3; ++phase) {
    SCOPED_TRACE(phase);
    const BlockOfData& master = alloys().at(TS, P::CREEP_STRENGTH, phase, 2);
    RefractoryAlloysTest::expectMasterCurve(master, 34, 922, 978, 5);
    EXPECT_EQ(STRAINS[phase], master.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const int FAHRENHEIT[] = {1200, 1300};
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = alloys().at(TS, P::CREEP_STRENGTH, phase, o);
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(FAHRENHEIT[o]), d.getRefTemperatureK());
      EXPECT_EQ(STRAINS[phase], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(phase == 2 && o == 0 ? 5 : 1, d.getTemperature(0));
      LarsonMillerCheck::expectOnMaster(d, P::CREEP_STRENGTH, master, d.getRefTemperatureK(), 34,
                                        LarsonMillerCheck::logTimes(d, 4), 0.02);
    }
    if (phase > 0) {
      EXPECT_GT(valueAt(master, P::CREEP_STRENGTH, 34),
                valueAt(alloys().at(TS, P::CREEP_STRENGTH, phase - 1, 2), P::CREEP_STRENGTH, 34));
    }
  }
}

// Isochronous curves: 9, 8, 8, 7 and 6 times at 1200 F to 1300 F on one
// grid of orientations; each curve's stresses at 0.2, 0.5 and 1 % strain are
// the master curves' at its temperature and time.
TEST(ControlledExpansionAlloysP04_ThermoSpan, IsochronousCurvesComeFromTheMasterCurves) {
  const char* GRID[] = {"0.1", "1", "10", "30", "100", "300", "1000", "3000", "10000", "30000", "100000"};
  const int FAHRENHEIT[] = {1200, 1225, 1250, 1275, 1300};
  const int COUNT[] = {9, 8, 8, 7, 6};
  int curves = 0;
  for (int phase = 0; phase < 5; ++phase) {
    SCOPED_TRACE(phase);
    const double T = TempConversion::convertFtoK(FAHRENHEIT[phase]);
    int here = 0;
    for (int o = 0; o < 11; ++o) {
      const BlockOfData* d = alloys().find(TS, P::ISOCHRONOUS_CREEP, phase, o);
      if (!d) continue;
      ++here;
      const double hours = std::stod(GRID[o]);
      const std::string t = hours >= 1000 ? str(FunctionsForDataInput::getValueAsStringWithCommas(hours)) : GRID[o];
      EXPECT_EQ(t + " h", alloys().orientationLabel(TS, P::ISOCHRONOUS_CREEP, phase, o));
      EXPECT_EQ(hours, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(T, d->getRefTemperatureK());
      const std::string tail = str(FunctionsForDataInput::getPlasticStrain_IC_Note(d->getTemperature(1), t.c_str()));
      const std::string note = str(d->getNote());
      ASSERT_GT(note.size(), tail.size());
      EXPECT_EQ(tail, note.substr(note.size() - tail.size()));
      EXPECT_EQ(0.0, valueAt(*d, P::ISOCHRONOUS_CREEP, 0));
      for (int s = 0; s < 3; ++s) {
        const BlockOfData& master = alloys().at(TS, P::CREEP_STRENGTH, s, 2);
        const double expected = valueAt(master, P::CREEP_STRENGTH, LarsonMillerCheck::parameter(T, 34, hours));
        EXPECT_NEAR(expected, valueAt(*d, P::ISOCHRONOUS_CREEP, STRAINS[s] / 100), 0.01 * expected) << o << " " << s;
      }
    }
    EXPECT_EQ(COUNT[phase], here);
    curves += here;
  }
  EXPECT_EQ(38, curves);
  EXPECT_EQ(nullptr, alloys().find(TS, P::ISOCHRONOUS_CREEP, 0, 1));
  EXPECT_NE(nullptr, alloys().find(TS, P::ISOCHRONOUS_CREEP, 4, 0));
}

}  // namespace
