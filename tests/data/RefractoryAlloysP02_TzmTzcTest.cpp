// TZM and TZC (zDefineRefractoryAlloysP02): the three records, TZM's
// resistivity and conductivity from one curve, the Fahrenheit and Celsius
// test temperatures converted at load, the master curves' metadata, TZC's
// sets that repeat TZM's, the isochronous creep from one time text, and
// the strain rates and fatigue metadata of the tensile and fatigue sets.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/DataChecker.h"
#include "data/FunctionsForDataInput.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;
using CEF = ConstantsForEstimatedFrom;

const Alloys& a() { return tzmTzc(); }

constexpr long TZM = 2300, TZC = 9775;

double at(long uid, int p, int phase, double x, int orientation = -1) {
  return DataChecker::value(a().at(uid, p, phase, orientation), p, x);
}

// A separator of the molybdenum group, then TZM and TZC with literal
// compositions; TZM carries its UNS number and liquidus, TZC its melting
// point and a single density.
TEST(RefractoryAlloysP02_TzmTzc, AppendsThreeRecordsAtTheIndex) {
  EXPECT_EQ(a().start() + 3, a().end());
  expectSeparator(a().record(0), "Mo");
  const Material& tzm = a().record(1);
  const Material& tzc = a().record(2);
  EXPECT_EQ(TZM, tzm.getUniqueID());
  EXPECT_EQ(TZC, tzc.getUniqueID());
  EXPECT_EQ("R03640", str(tzm.getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(0))));
  EXPECT_EQ(2883.2, tzm.getTliq());
  EXPECT_EQ(0.0, tzm.getTmp());
  EXPECT_EQ(2882.2, tzc.getTmp());
  EXPECT_EQ(0.0, tzc.getTliq());
  for (const Material* m : {&tzm, &tzc}) {
    EXPECT_EQ("Mo", str(m->getElementFamily()));
    EXPECT_EQ(0u, str(m->getComposition()).find("bal. Mo, "));
    EXPECT_EQ("", str(m->getOtherNames()));
    EXPECT_EQ("", str(m->getMaterialNote()));
  }
  const FeAlloysTest::SetCounts ntzm = FeAlloysTest::countSets(tzm), ntzc = FeAlloysTest::countSets(tzc);
  EXPECT_EQ(52, ntzm.curves);
  EXPECT_EQ(0, ntzm.singles);
  EXPECT_EQ(28, ntzc.curves);
  EXPECT_EQ(1, ntzc.singles);
  EXPECT_NEAR(10.03, at(TZC, P::DENSITY, 0, 293.15), 1e-12);
  EXPECT_EQ(str(CEF::ESTIMATED_BY_WEXO_SOFTWARE), str(a().at(TZC, P::DENSITY, 0).getReference()));
}

TEST(RefractoryAlloysP02_TzmTzc, TzmResistivityAndConductivityShareOneCurve) {
  expectPair(a().byId(TZM), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
  const BlockOfData& r = a().at(TZM, P::ELECTRICAL_RESISTIVITY, 0);
  ASSERT_EQ(4, r.getNumOfEqu());
  EXPECT_EQ(1.0, r.getTemperature(0));
  EXPECT_EQ(2894.0, r.getTemperature(4));
  const std::string note = str(r.getNote());
  EXPECT_EQ(note + ", " + str(CEF::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(a().at(TZM, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()));
  for (double T : {10.0, 100.0, 293.0, 2000.0})
    EXPECT_NEAR(1.0, at(TZM, P::ELECTRICAL_RESISTIVITY, 0, T) * at(TZM, P::ELECTRICAL_CONDUCTIVITY, 0, T), 1e-12) << T;
}

// Test temperatures stay unrounded kelvin; the master curves carry their
// constants and limits; TZM's fatigue at 500 C (orientation 1) and 350 C.
TEST(RefractoryAlloysP02_TzmTzc, ConvertedTestTemperaturesAndMasterCurves) {
  const double F2000 = TempConversion::convertFtoK(2000), F2400 = TempConversion::convertFtoK(2400);
  EXPECT_NEAR(1366.4833, F2000, 1e-4);
  for (int phase : {0, 1}) {
    EXPECT_DOUBLE_EQ(F2000, a().at(TZM, P::STRESS_RUPTURE, phase, 0).getRefTemperatureK());
    EXPECT_DOUBLE_EQ(F2400, a().at(TZM, P::STRESS_RUPTURE, phase, 1).getRefTemperatureK());
  }
  for (int phase : {0, 1, 2}) EXPECT_DOUBLE_EQ(F2000, a().at(TZM, P::CREEP_STRENGTH, phase, 0).getRefTemperatureK());
  for (int o : {0, 1}) EXPECT_DOUBLE_EQ(F2000, a().at(TZM, P::ISOCHRONOUS_CREEP, 0, o).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(500), a().at(TZM, P::FATIGUE_S_N_CURVE, 0, 1).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(350), a().at(TZM, P::FATIGUE_S_N_CURVE, 0, 0).getRefTemperatureK());
  struct Master {
    long uid;
    double c;
    int minT, maxT, spread;
  };
  for (const Master& m : {Master{TZM, 16, 1366, 1589, 4}, Master{TZC, 14, 1588, 1923, 21}}) {
    const BlockOfData& d = a().at(m.uid, P::STRESS_RUPTURE, 0, 2);
    expectMasterCurve(d, m.c, m.minT, m.maxT, m.spread);
    // Each test-temperature line agrees with its master curve.
    for (int o : {0, 1}) {
      const BlockOfData& t = a().at(m.uid, P::STRESS_RUPTURE, 0, o);
      for (int k : {0, 1}) {
        const double h = t.getTemperature(k), lmp = t.getRefTemperatureK() * (m.c + std::log10(h)) / 1000;
        EXPECT_NEAR(DataChecker::value(d, P::STRESS_RUPTURE, lmp), DataChecker::value(t, P::STRESS_RUPTURE, h),
                    0.01 * DataChecker::value(t, P::STRESS_RUPTURE, h))
            << m.uid << " " << o << " " << h;
      }
    }
  }
  // The recrystallized bar's 2400 F line is the stress-relieved bar's.
  const BlockOfData& sr = a().at(TZM, P::STRESS_RUPTURE, 0, 1);
  const BlockOfData& rx = a().at(TZM, P::STRESS_RUPTURE, 1, 1);
  EXPECT_EQ(str(sr.getEquation(0)), str(rx.getEquation(0)));
  EXPECT_EQ(sr.getTemperature(1), rx.getTemperature(1));
  EXPECT_NE(str(sr.getNote()), str(rx.getNote()));
}

// TZC's specific heat, emittance and moduli are TZM's curves with notes
// that put "data for TZM, " before TZM's own, without TZM's tested lot.
TEST(RefractoryAlloysP02_TzmTzc, TzcRepeatsTzmCurves) {
  struct Place {
    int p, orientation;
  };
  for (Place q : {Place{P::SPECIFIC_HEAT, -1}, Place{P::NORMAL_TOTAL_EMISSIVITY, 0}, Place{P::ELASTIC_MODULUS, 0},
                  Place{P::ELASTIC_MODULUS, 1}}) {
    SCOPED_TRACE(testing::Message() << q.p << " " << q.orientation);
    const BlockOfData& m = a().at(TZM, q.p, 0, q.orientation);
    const BlockOfData& c = a().at(TZC, q.p, 0, q.orientation);
    ASSERT_EQ(m.getNumOfEqu(), c.getNumOfEqu());
    for (int k = 0; k <= m.getNumOfEqu(); ++k) EXPECT_EQ(m.getTemperature(k), c.getTemperature(k));
    for (int k = 0; k < m.getNumOfEqu(); ++k) EXPECT_EQ(str(m.getEquation(k)), str(c.getEquation(k)));
    EXPECT_EQ("data for TZM, " + str(m.getNote()), str(c.getNote()));
    EXPECT_EQ(str(m.getReference()), str(c.getReference()));
    EXPECT_EQ("", str(c.getComposition()));
  }
  // Only TZM's emittance names its tested lot.
  EXPECT_NE("", str(a().at(TZM, P::NORMAL_TOTAL_EMISSIVITY, 0, 0).getComposition()));
}

// The isochronous creep sets take the hours from one text: label, extra
// number and note; the creep-strength sets carry their plastic strains.
TEST(RefractoryAlloysP02_TzmTzc, CreepSetsFromTheirTimeAndStrain) {
  const char* HOURS[] = {"1", "3"};
  for (int o : {0, 1}) {
    const BlockOfData& d = a().at(TZM, P::ISOCHRONOUS_CREEP, 0, o);
    const std::string t = HOURS[o];
    EXPECT_EQ(t + " h", a().orientationLabel(TZM, P::ISOCHRONOUS_CREEP, 0, o));
    EXPECT_EQ(std::stod(t), d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.001, d.getTemperature(1));
    EXPECT_EQ("disilicide coated tested in air, " +
                  str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(d.getTemperature(1), FXString(t.c_str()))),
              str(d.getNote()));
    EXPECT_NEAR(0.0, at(TZM, P::ISOCHRONOUS_CREEP, 0, 0.0, o), 1e-9);
  }
  // Less stress holds the same strain after 3 h than after 1 h.
  EXPECT_LT(at(TZM, P::ISOCHRONOUS_CREEP, 0, 0.0015, 1), at(TZM, P::ISOCHRONOUS_CREEP, 0, 0.0015, 0));
  const double STRAIN[] = {0.1, 0.2, 0.5};
  for (int phase : {0, 1, 2})
    EXPECT_EQ(STRAIN[phase], a().at(TZM, P::CREEP_STRENGTH, phase, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// Strain rates of the tensile sets and the fatigue metadata.
TEST(RefractoryAlloysP02_TzmTzc, StrainRatesAndFatigueMetadata) {
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    for (int o : {0, 1}) {
      EXPECT_EQ(0.0008333333333333334, a().at(TZM, p, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(1e10, a().at(TZM, p, 1, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      for (int phase : {1, 2})
        EXPECT_EQ(p == P::YIELD_STRENGTH ? 8.33e-05 : 0.000833,
                  a().at(TZC, p, phase, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
    EXPECT_EQ(1e10, a().at(TZC, p, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  struct Fatigue {
    long uid;
    int orientation;
    double r;
  };
  for (const Fatigue& f : {Fatigue{TZM, 0, -1}, Fatigue{TZM, 1, -1}, Fatigue{TZC, 0, -1}, Fatigue{TZC, 2, -1},
                           Fatigue{TZC, 3, 0.375}, Fatigue{TZC, 5, 0.375}}) {
    const BlockOfData& d = a().at(f.uid, P::FATIGUE_S_N_CURVE, 0, f.orientation);
    EXPECT_EQ(f.r, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1e10, d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
    EXPECT_EQ(1.0, d.getKtForFatigue());
    EXPECT_EQ(7, (int)d.getEquationType());
  }
}

// The diffusivities are k / (rho cp) of the conductivity of the same
// orientation with the density and specific heat.
TEST(RefractoryAlloysP02_TzmTzc, TzmDiffusivityFollowsConductivity) {
  for (int o : {0, 1, 2})
    for (double T : {300.0, 800.0, 1300.0})
      EXPECT_NEAR(at(TZM, P::THERMAL_CONDUCTIVITY, 0, T, o),
                  at(TZM, P::THERMAL_DIFFUSIVITY, 0, T, o) * at(TZM, P::DENSITY, 0, T) * at(TZM, P::SPECIFIC_HEAT, 0, T) * 4.184,
                  1e-3 * at(TZM, P::THERMAL_CONDUCTIVITY, 0, T, o))
          << o << " " << T;
}

}  // namespace
