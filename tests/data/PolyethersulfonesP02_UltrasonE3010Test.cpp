// Ultrason E 3010 (zDefinePolyethersulfonesP02): the record and its
// counts, the thermal values and resistivity pair, the dry modulus and
// yield strength over temperature with the stress-strain curves, the
// stress rupture in water, the isochronous creep curves and the creep
// strengths by temperature, time and strain, and the dielectric lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolyethersulfonesTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PolyethersulfonesTest;

constexpr long E3010 = 3204;
constexpr int IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH, ES = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(2, 1); }

const Record RECORDS[] = {{E3010, "Ultrason E 3010", 498.1, 0, 0, 61, 7}};

std::string text(const FXString& s) { return str(s); }

// The loading times of the isochronous curves (orientations 0 to 12) and
// the test temperatures of the three phases, 140 C ending at 10,000 h.
const double HOURS[] = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000};
const char* const TIMES[] = {"0.1", "0.3", "1", "3", "10", "30", "100", "300"};
const double CELSIUS[] = {23, 140, 180};
const int TIMES_AT[] = {13, 11, 13};

TEST(PolyethersulfonesP02_UltrasonE3010, AppendsOneGrade) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(E3010);
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ(0u,
            text(m.getMaterialNote()).find(text(UserLabels::getULFlammability("V-0", "1.5", "1.5 mm", 180)) + ", "));
  int surfaces = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const bool surface = p == P::SURFACE_ELECTRICAL_RESISTIVITY;
    surfaces += surface;
    EXPECT_EQ(surface ? std::string("992") : text(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              text(d.getAddEditHistoryVersionStr()));
  });
  EXPECT_EQ(1, surfaces);
}

// 1 J/g-K stored unchanged in cal/g-K, the diffusivity from conductivity,
// density and specific heat; the density cites no source; the pair holds
// 1e13 ohm-m.
TEST(PolyethersulfonesP02_UltrasonE3010, ThermalValuesAndResistivity) {
  const double cp = run().value(E3010, P::SPECIFIC_HEAT, 0, -1, 293.15);
  EXPECT_NEAR(ConstantsForSinglePointData::JOULES_TO_CALS, cp, 1e-8);
  const double k = run().value(E3010, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15),
               rho = run().value(E3010, P::DENSITY, 0, -1, 293.15);
  EXPECT_NEAR(k / (rho * cp / ConstantsForSinglePointData::JOULES_TO_CALS),
              run().value(E3010, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-3 * k);
  EXPECT_EQ("", text(run().at(E3010, P::DENSITY, 0).getReference()));
  // To E 2010's standard.
  EXPECT_EQ(expectLimitResistivityPair(classRun(1, 5), 3209, 1e13, true),
            expectLimitResistivityPair(run(), E3010, 1e13, true));
  EXPECT_EQ(text(run().at(E3010, P::THERMAL_CONDUCTIVITY, 0).getReference()),
            text(run().at(E3010, P::ELECTRICAL_RESISTIVITY, 0).getReference()));
}

// The dry modulus and yield strength from 273 K (not 273.15) to 433.16 K,
// both falling; the stress-strain curves at 50 mm/min to yield at 23 and
// 160 C, the one at 23 C ending within 8 % of the yield strength.
TEST(PolyethersulfonesP02_UltrasonE3010, DryTensileCurves) {
  for (int p : {P::ELASTIC_MODULUS, P::YIELD_STRENGTH}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(E3010, p, 0);
    EXPECT_EQ(273.0, d.getTemperature(0));
    EXPECT_EQ(433.16, d.getTemperature(1));
    EXPECT_EQ("ISO 527", run().phaseLabel(E3010, p, 0));
    EXPECT_GT(run().value(E3010, p, 0, -1, 296), run().value(E3010, p, 0, -1, 433));
  }
  const double celsius[] = {23, 160};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(E3010, ES, 0, o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const std::string y = text(ConstantsForPlasticsData::TESTED_TO_YIELD),
                      label = run().orientationLabel(E3010, ES, 0, o);
    EXPECT_EQ(y, label.substr(label.size() - y.size()));
    // The initial slope is the modulus at the test temperature (GPa to MPa).
    EXPECT_NEAR(1000 * run().value(E3010, P::ELASTIC_MODULUS, 0, -1, d.getRefTemperatureK()),
                run().value(E3010, ES, 0, o, 1e-4) / 1e-4,
                0.2 * 1000 * run().value(E3010, P::ELASTIC_MODULUS, 0, -1, 296));
  }
  EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(E3010, ES, 0));
  const double yield = run().value(E3010, P::YIELD_STRENGTH, 0, -1, 296.15);
  EXPECT_NEAR(yield, run().value(E3010, ES, 0, 0, 0.069), 0.08 * yield);
}

// The stress rupture in water at 95 C, two pieces meeting at 73 h, falling
// from 8 to 11,000 h.
TEST(PolyethersulfonesP02_UltrasonE3010, StressRuptureInWater) {
  const int SR = P::STRESS_RUPTURE;
  const BlockOfData& d = run().at(E3010, SR, 0, 0);
  ASSERT_EQ(2, d.getNumOfEqu());
  EXPECT_EQ(73.0, d.getTemperature(1));
  EXPECT_EQ(TempConversion::convertCtoK(95), d.getRefTemperatureK());
  EXPECT_NEAR(run().value(E3010, SR, 0, 0, 73 - 1e-9), run().value(E3010, SR, 0, 0, 73 + 1e-9), 0.01);
  EXPECT_EQ("in water", run().phaseLabel(E3010, SR, 0));
}

// The isochronous curves: phases 0 and 2 hold 13 loading times, phase 1
// eleven; each holds its time in label, note and extra value (from 1,000 h
// on written with commas); at a strain every curve of a phase reaches, the
// stress falls with the loading time.  The 23 and 140 C curves below 30 h
// carry the brochure's remark that the 23 C stresses lie below the 140 C
// ones there, and they do.
TEST(PolyethersulfonesP02_UltrasonE3010, IsochronousCreepCurves) {
  const double strain[] = {0.02, 0.0117, 0.0055};
  for (int phase = 0; phase < 3; ++phase) {
    SCOPED_TRACE(phase);
    for (int o = 0; o < TIMES_AT[phase]; ++o) {
      const std::string time = o < 8 ? TIMES[o] : text(FunctionsForDataInput::getValueAsStringWithCommas(HOURS[o]));
      expectIsochronousAt(run(), E3010, phase, o, time, HOURS[o], CELSIUS[phase]);
      const bool scatter = phase < 2 && HOURS[o] < 30;
      EXPECT_EQ(scatter, text(run().at(E3010, IC, phase, o).note).find("scatter") != std::string::npos) << o;
      if (o > 0) {
        EXPECT_LT(run().value(E3010, IC, phase, o, strain[phase]), run().value(E3010, IC, phase, o - 1, strain[phase]))
            << o;
      }
    }
    EXPECT_EQ(nullptr, run().find(E3010, IC, phase, TIMES_AT[phase]));
  }
  EXPECT_EQ("1,000 h", run().orientationLabel(E3010, IC, 0, 8));
  for (int o = 0; o < 11; ++o) {
    const bool lower = run().value(E3010, IC, 0, o, 0.01) < run().value(E3010, IC, 1, o, 0.01);
    EXPECT_EQ(HOURS[o] < 30, lower) << HOURS[o];
  }
}

// The creep strengths: phase = plastic strain (1 to 3.5 %, its level the
// extra value), orientation = test temperature; 3.5 % has no 180 C curve;
// each falls with time, and at one time and temperature a larger strain
// takes no less stress.
TEST(PolyethersulfonesP02_UltrasonE3010, CreepStrengths) {
  const double levels[] = {1, 1.5, 2, 2.5, 3, 3.5};
  const std::string plastic = text(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL);
  for (int phase = 0; phase < 6; ++phase) {
    SCOPED_TRACE(levels[phase]);
    const std::string label = run().phaseLabel(E3010, CS, phase);
    EXPECT_EQ(plastic, label.substr(label.size() - plastic.size()));
    EXPECT_EQ(0u,
              label.find(std::to_string((int)levels[phase]) + (levels[phase] == (int)levels[phase] ? "% " : ".5% ")));
    for (int o = 0; o < 3; ++o) {
      const BlockOfData* d = run().find(E3010, CS, phase, o);
      EXPECT_EQ(phase == 5 && o == 2, d == nullptr) << o;
      if (!d) continue;
      EXPECT_EQ(levels[phase], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
      EXPECT_EQ(TempConversion::convertCtoK(CELSIUS[o]), d->getRefTemperatureK()) << o;
      EXPECT_EQ(0u, text(d->note).find(text(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE))) << o;
      EXPECT_GT(run().value(E3010, CS, phase, o, d->getTemperature(0)),
                run().value(E3010, CS, phase, o, d->getTemperature(1)))
          << o;
    }
  }
  const double at[] = {3000, 5000, 30000};
  for (int o = 0; o < 3; ++o) {
    for (int phase = 1; phase < (o == 2 ? 5 : 6); ++phase) {
      EXPECT_GE(run().value(E3010, CS, phase, o, at[o]) + 1e-9, run().value(E3010, CS, phase - 1, o, at[o]))
          << phase << " at " << CELSIUS[o] << " C";
    }
  }
  // The 180 C curves of 2.5 and 3 % are one.
  EXPECT_EQ(text(run().at(E3010, CS, 3, 2).getEquation(0)), text(run().at(E3010, CS, 4, 2).getEquation(0)));
  EXPECT_EQ(run().at(E3010, CS, 3, 2).getTemperature(0), run().at(E3010, CS, 4, 2).getTemperature(0));
}

// The dielectric lines are those of Ultrason E 2010.
TEST(PolyethersulfonesP02_UltrasonE3010, DielectricLinesAreE2010s) {
  const PolyethersulfonesTest::Run& p01 = classRun(1, 5);
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    EXPECT_EQ(text(p01.at(3209, p, 0, 0).getEquation(0)), text(run().at(E3010, p, 0, 0).getEquation(0))) << p;
    EXPECT_EQ(text(p01.at(3209, p, 0, 0).note), text(run().at(E3010, p, 0, 0).note)) << p;
  }
}

}  // namespace
