// Celanex 2300 GV1/20 (zDefinePBTsP08): its record and counts, references
// and versions, the electrical values, the strength and elongation against
// temperature met by the stress-strain curves, the melt constants and
// viscosities, and its creep at 23 C: the creep moduli by stress, the
// isochronous curves by load time and the creep strengths read from them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/FunctionsForDataInput.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long GV = 12991;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION,
              CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH,
              VISC = P::APPARENT_VISCOSITY;

const PBTs& run() { return classRun(8, 1); }

const Record RECORDS[] = {{GV, "Celanex 2300 GV1/20", 0, 498.15, 20, 33, 6}};

TEST(PBTsP08_Celanex2300GV1_20, OneRecordOfTheDataSheet) {
  expectRecords(run(), RECORDS);
  std::string other = str(run().byId(GV).getOtherNames());
  other.insert(other.find(" PBT"), ",");
  EXPECT_EQ(other, str(run().byId(GV).getComposition()));
  EXPECT_EQ(0u, str(run().byId(GV).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "1.6")) + ", "));
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET),
                    def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  DataTest::forEachDataSet(run().byId(GV), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(sheet, str(d.getReference())) << p << "|" << q << "|" << o;
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()))
        << p << "|" << q << "|" << o;
  });
  // No flexural modulus, no yield strength, no solid density curve.
  EXPECT_EQ(nullptr, run().find(GV, P::FLEXURAL_MODULUS, 0));
  EXPECT_EQ(nullptr, run().find(GV, P::YIELD_STRENGTH, 0, 0));
  EXPECT_TRUE(run().at(GV, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ("", str(run().at(GV, P::DENSITY, 0).note));
  EXPECT_NEAR(1.45, run().value(GV, P::DENSITY, 0, -1, 293.15), 1e-9);
}

// The electrical values, the parallel expansion alone, the dielectric
// lines and the melt constants from the melting point.
TEST(PBTsP08_Celanex2300GV1_20, ElectricalExpansionAndMelt) {
  expectResistivityValuePair(run(), GV, 1e13, 0);
  EXPECT_EQ(
      str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_CONDUCTIVITY)) + ", IEC(62631-3-1)IEC",
      str(run().at(GV, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_NEAR(1e15, run().value(GV, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e6);
  expectConstantDirection(run(), GV, 0, ConstantsForPlasticsData::ISO_10350_MIN_T,
                          ConstantsForPlasticsData::ISO_10350_MAX_T, 3.5e-5, true);
  EXPECT_EQ(nullptr, run().find(GV, P::DL_L, 0, 1));
  EXPECT_EQ(nullptr, run().find(GV, P::DL_L, 0, 2));
  expectDielectricAt23C(run(), GV, 4.2, 4.1, 0.0016, 0.019);
  expectMeltConstants(run(), GV);
  EXPECT_NEAR(1.23, run().value(GV, P::DENSITY, 1, -1, 500), 1e-9);
}

// The strength falls and the elongation at break grows with temperature;
// the stress-strain curves to ISO 527 at an unstated speed, converted from
// true stress and strain, end at the strength curve's value (2 %) at the
// elongation curve's strain (1 %) at their test temperatures.
TEST(PBTsP08_Celanex2300GV1_20, StressStrainCurvesEndAtTheStrengthCurve) {
  for (double T = 243; T <= 398; T += 10) {
    EXPECT_LT(run().value(GV, UTS, 0, 0, T), run().value(GV, UTS, 0, 0, T - 10)) << T;
    EXPECT_GT(run().value(GV, EL, 0, 0, T), run().value(GV, EL, 0, 0, T - 10)) << T;
  }
  EXPECT_EQ("ISO 527", run().phaseLabel(GV, SS, 0));
  const double celsius[] = {-40, 23, 125};
  EXPECT_EQ(nullptr, run().find(GV, SS, 0, 3));
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(GV, SS, 0, o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_UNKNOWN_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const double T = d.getRefTemperatureK(), end = d.getTemperature(d.getNumOfEqu());
    const double uts = run().value(GV, UTS, 0, 0, T);
    EXPECT_NEAR(uts, run().value(GV, SS, 0, o, end), 0.02 * uts);
    EXPECT_NEAR(run().value(GV, EL, 0, 0, T), 100 * end, 0.01 * 100 * end);
    EXPECT_NEAR(0.0, run().value(GV, SS, 0, o, 0), 1e-12);
    const std::string note = str(d.note),
                      converted = str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
    EXPECT_NE(std::string::npos, note.find(converted));
  }
  EXPECT_NEAR(7.4, run().value(GV, SS, 0, 1, 1e-6) / 1e-6 / 1000, 0.05);
}

// The melt viscosities at 250, 260 and 270 C fall with the shear rate, the
// hotter melt the thinner.
TEST(PBTsP08_Celanex2300GV1_20, MeltViscosities) {
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(GV, VISC, 1, o);
    EXPECT_EQ(TempConversion::convertCtoK(250 + 10 * o), d.getRefTemperatureK()) << o;
    EXPECT_EQ("", str(d.note)) << o;
    EXPECT_EQ(3, d.getEquationType()) << o;
    for (double g = 100; g < 10000; g *= 1.5) {
      EXPECT_GT(run().value(GV, VISC, 1, o, g), run().value(GV, VISC, 1, o, g * 1.5)) << o << " at " << g;
      if (o > 0) {
        EXPECT_LT(run().value(GV, VISC, 1, o, g), run().value(GV, VISC, 1, o - 1, g)) << o << " at " << g;
      }
    }
  }
}

// The creep moduli in tension at 10 to 75 MPa, each labelled by its
// stress, its extra value, falling with time from 1 to 10,000 h and lower
// at the higher stress; the isochronous curves after 1 to 10,000 h,
// labelled by the time with thousands separated, end where the 75 MPa
// modulus puts that stress and pass the creep strengths at 1, 1.5 and 2 %
// strain (3 %); each creep strength falls with time.
TEST(PBTsP08_Celanex2300GV1_20, CreepModuliIsochronousCurvesAndCreepStrengths) {
  const double stresses[] = {10, 20, 30, 40, 50, 60, 70, 75};
  EXPECT_EQ("tested at $$23C$$", run().phaseLabel(GV, CM, 0));
  EXPECT_EQ(nullptr, run().find(GV, CM, 0, 8));
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(GV, CM, 0, o);
    EXPECT_EQ(str(UserLabels::getCreepModulusLabel(stresses[o],
                                                   ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION)),
              run().orientationLabel(GV, CM, 0, o));
    EXPECT_EQ(stresses[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(7, d.getEquationType());
    for (double t = 1; t < 10000; t *= 2) {
      EXPECT_GT(run().value(GV, CM, 0, o, t), run().value(GV, CM, 0, o, t * 2)) << t;
      if (o > 0) {
        EXPECT_LT(run().value(GV, CM, 0, o, t), run().value(GV, CM, 0, o - 1, t)) << t;
      }
    }
  }
  const double hours[] = {1, 10, 100, 1000, 10000};
  EXPECT_EQ("tested at $$23C$$, " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
            run().phaseLabel(GV, IC, 0));
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(GV, IC, 0, o);
    const FXString shown = hours[o] < 1000 ? FXString(std::to_string((int)hours[o]).c_str())
                                           : FunctionsForDataInput::getValueAsStringWithCommas(hours[o]);
    EXPECT_EQ(str(shown) + " h", run().orientationLabel(GV, IC, 0, o));
    EXPECT_EQ(str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(0.005, shown)), str(d.note));
    EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const double end = d.getTemperature(1), t = hours[o];
    EXPECT_NEAR(75.0 / (1000 * run().value(GV, CM, 0, 7, t)), end, 0.005 * end);
    EXPECT_NEAR(75.0, run().value(GV, IC, 0, o, end), 0.5);
    const double from[] = {1, 10, 100};
    for (int q = 0; q < 3; ++q) {
      const double pct = 1 + 0.5 * q, strain = pct / 100;
      if (t < from[q] || strain > end) continue;
      const double cs = run().value(GV, CS, q, 0, t);
      EXPECT_NEAR(cs, run().value(GV, IC, 0, o, strain), 0.03 * cs) << pct;
    }
  }
  for (int q = 0; q < 3; ++q) {
    const BlockOfData& d = run().at(GV, CS, q, 0);
    EXPECT_EQ(1 + 0.5 * q, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q;
    EXPECT_EQ(std::pow(10.0, q), d.getTemperature(0)) << q;
    EXPECT_EQ(10000.0, d.getTemperature(1)) << q;
    EXPECT_GT(run().value(GV, CS, q, 0, d.getTemperature(0)), run().value(GV, CS, q, 0, 10000)) << q;
  }
}

}  // namespace
