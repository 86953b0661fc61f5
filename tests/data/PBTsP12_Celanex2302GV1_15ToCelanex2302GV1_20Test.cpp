// Celanex 2302 GV1/15 and GV1/20 (zDefinePBTsP12), glass-fibre reinforced
// PBT/PET: the two records, their references and versions, the electrical
// values, the parallel expansion and the dielectric lines; 2302 GV1/15's
// melt constants and viscosities, the strength and elongation against
// temperature met by its stress-strain curves, and its creep at 23 and 60
// C: the creep moduli by stress, the isochronous curves by load time and
// the creep strengths read from them; 2302 GV1/20's room-temperature values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/FunctionsForDataInput.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long GV15 = 12998, GV20 = 12999;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION,
              VISC = P::APPARENT_VISCOSITY, CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP,
              CS = P::CREEP_STRENGTH;

const PBTs& run() { return classRun(12, 2); }

const Record RECORDS[] = {{GV15, "Celanex 2302 GV1/15", 0, 498.15, 15, 46, 6},
                          {GV20, "Celanex 2302 GV1/20", 0, 528.15, 20, 5, 8}};

// Both grades: the blend's polymer type, the composition from the other
// names, the UL 94 rating first in the note, the data sheet cited by every
// set, the surface resistivity's version apart; the electrical values,
// the parallel expansion alone and the dielectric lines of each.
TEST(PBTsP12_Celanex2302GV1_15ToCelanex2302GV1_20, TheBlendGradesOfTheDataSheet) {
  expectRecords(run(), RECORDS);
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET),
                    def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const char* thickness[] = {"1.5", "0.8-1.6"};
  const double dielectric[][4] = {{4.1, 4.0, 0.0012, 0.018}, {4.4, 4.1, 0.0013, 0.018}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const long uid = RECORDS[i].uid;
    const Material& m = run().byId(uid);
    EXPECT_EQ(44, (int)m.getGenericPolymerType());
    std::string other = str(m.getOtherNames());
    other.insert(other.find(" PBT/PET"), ",");
    EXPECT_EQ(other + " blend", str(m.getComposition()));
    EXPECT_EQ(0u, str(m.getMaterialNote()).find(str(UserLabels::getULFlammability("HB", thickness[i])) + ", "));
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(sheet, str(d.getReference())) << p << "|" << q << "|" << o;
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()))
          << p << "|" << q << "|" << o;
    });
    expectResistivityValuePair(run(), uid, 1e13, 0);
    EXPECT_NEAR(1e15, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e6);
    expectConstantDirection(run(), uid, 0, ConstantsForPlasticsData::ISO_10350_MIN_T,
                            ConstantsForPlasticsData::ISO_10350_MAX_T, 3.5e-5, true);
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 1));
    const double* v = dielectric[i];
    expectDielectricAt23C(run(), uid, v[0], v[1], v[2], v[3]);
  }
  expectMeltConstants(run(), GV15);
  EXPECT_NEAR(1.43, run().value(GV15, P::DENSITY, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(1.22, run().value(GV15, P::DENSITY, 1, -1, 500), 1e-9);
}

// The melt viscosities at 260, 270 and 280 C fall with the shear rate, the
// hotter melt the thinner; only the 280 C curve breaks at 1000 1/s.
TEST(PBTsP12_Celanex2302GV1_15ToCelanex2302GV1_20, MeltViscosities) {
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(GV15, VISC, 1, o);
    EXPECT_EQ(TempConversion::convertCtoK(260 + 10 * o), d.getRefTemperatureK()) << o;
    EXPECT_EQ("", str(d.note)) << o;
    EXPECT_EQ(o == 2 ? 2 : 1, d.getNumOfEqu()) << o;
    for (double g = 100; g < 10000; g *= 1.5) {
      EXPECT_GT(run().value(GV15, VISC, 1, o, g), run().value(GV15, VISC, 1, o, g * 1.5)) << o << " at " << g;
      if (o > 0) {
        EXPECT_LT(run().value(GV15, VISC, 1, o, g), run().value(GV15, VISC, 1, o - 1, g)) << o << " at " << g;
      }
    }
  }
  EXPECT_EQ(1000.0, run().at(GV15, VISC, 1, 2).getTemperature(1));
}

// The strength falls and the elongation grows with temperature; the
// stress-strain curves at 5 mm/min to fracture end at both curves' values.
TEST(PBTsP12_Celanex2302GV1_15ToCelanex2302GV1_20, StressStrainCurvesEndAtTheStrengthCurve) {
  const double celsius[] = {23, 60, 120};
  expectStressStrainAtSpeed(run(), GV15, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
                            celsius);
  for (double T = 303; T <= 393; T += 10) {
    EXPECT_LT(run().value(GV15, UTS, 0, 0, T), run().value(GV15, UTS, 0, 0, T - 10)) << T;
    EXPECT_GT(run().value(GV15, EL, 0, 0, T), run().value(GV15, EL, 0, 0, T - 10)) << T;
  }
  const std::string tail = ", ISO(527)ISO, " + str(ConstantsForPlasticsData::TESTED_TO_BREAK) + ", " +
                           str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(GV15, SS, 0, o);
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5)) + tail, str(d.note));
    const double T = d.getRefTemperatureK(), end = d.getTemperature(d.getNumOfEqu()),
                 uts = run().value(GV15, UTS, 0, 0, T);
    EXPECT_NEAR(uts, run().value(GV15, SS, 0, o, end), 0.01 * uts);
    EXPECT_NEAR(run().value(GV15, EL, 0, 0, T), 100 * end, 0.01 * 100 * end);
  }
  EXPECT_NEAR(6.2, run().value(GV15, SS, 0, 0, 1e-6) / 1e-6 / 1000, 0.05);
}

// 2302 GV1/20's room-temperature values at 5 mm/min, above 2302 GV1/15's
// for its more glass; it has no melt, stress-strain or creep data.
TEST(PBTsP12_Celanex2302GV1_15ToCelanex2302GV1_20, TheTwentyPercentGradesValues) {
  const double T = 296.15;
  EXPECT_EQ(7.5, run().value(GV20, P::ELASTIC_MODULUS, 0, 0, T));
  EXPECT_EQ(133, run().value(GV20, UTS, 0, 0, T));
  EXPECT_EQ(3, run().value(GV20, EL, 0, 0, T));
  EXPECT_EQ(175, run().value(GV20, P::FLEXURAL_STRENGTH, 0, -1, T));
  EXPECT_EQ(1.47, run().value(GV20, P::DENSITY, 0, -1, T));
  for (int p : {(int)P::ELASTIC_MODULUS, UTS, (int)P::FLEXURAL_STRENGTH, (int)P::DENSITY}) {
    const int o = p == P::ELASTIC_MODULUS || p == UTS ? 0 : -1;
    EXPECT_GT(run().value(GV20, p, 0, o, T), run().value(GV15, p, 0, o, T)) << p;
  }
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(GV20, UTS, 0, 0));
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(GV20, EL, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK),
            str(run().at(GV20, EL, 0, 0).note));
  for (int p : {(int)P::DENSITY, VISC, SS, CM, IC, CS}) {
    EXPECT_EQ(nullptr, run().find(GV20, p, 1, -1)) << p;
    EXPECT_EQ(nullptr, run().find(GV20, p, 1, 0)) << p;
    EXPECT_EQ(nullptr, run().find(GV20, p, 0, 0)) << p;
  }
}

// 2302 GV1/15's creep moduli at 23 C (30 to 70 MPa, to 1,000 h) and 60 C
// (10 to 50 MPa, to 10,000 h): labelled by the stress, its extra value,
// falling with time and lower at the higher stress, and the stress over the
// strain the isochronous curves give it at 1 h and at their last time.
TEST(PBTsP12_Celanex2302GV1_15ToCelanex2302GV1_20, CreepModuliByStress) {
  for (int q = 0; q < 2; ++q) {
    const double celsius = q == 0 ? 23 : 60, last = q == 0 ? 1000 : 10000;
    EXPECT_EQ("tested at $$" + std::to_string((int)celsius) + "C$$", run().phaseLabel(GV15, CM, q));
    EXPECT_EQ(nullptr, run().find(GV15, CM, q, 5));
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const double stress = (q == 0 ? 30 : 10) + 10 * o;
      const BlockOfData& d = run().at(GV15, CM, q, o);
      EXPECT_EQ(str(UserLabels::getCreepModulusLabel(stress,
                                                     ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION)),
                run().orientationLabel(GV15, CM, q, o));
      EXPECT_EQ(stress, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(celsius), d.getRefTemperatureK());
      EXPECT_EQ(7, d.getEquationType());
      EXPECT_EQ(last, d.getTemperature(1));
      for (double t = 1; t < last; t *= 2) {
        EXPECT_GT(run().value(GV15, CM, q, o, t), run().value(GV15, CM, q, o, t * 2)) << t;
        if (o > 0) {
          EXPECT_LT(run().value(GV15, CM, q, o, t), run().value(GV15, CM, q, o - 1, t)) << t;
        }
      }
      for (int k : {0, q == 0 ? 3 : 4}) {
        const double t = std::pow(10.0, k), strain = stress / (1000 * run().value(GV15, CM, q, o, t));
        EXPECT_NEAR(stress, run().value(GV15, IC, q, k, strain), 0.01 * stress) << t;
      }
    }
  }
}

// The isochronous curves after 1 to 1,000 h at 23 C and 1 to 10,000 h at
// 60 C, labelled by the time with thousands separated, their notes built
// from the first breakpoint of a curve of more segments (the data sheet's
// strains for the single-segment 60 C curves at 1 and 10,000 h); the creep
// strengths of each strain level pass them at that strain.  The strengths
// by strain level: 1 to 2 % at both temperatures, 2.5 to 4 % at 60 C only,
// from 1 h but for the 23 C 2 % (100 h), the 60 C 3.5 % (10 h) and 4 % (100
// h), each falling with time and lower at 60 C.
TEST(PBTsP12_Celanex2302GV1_15ToCelanex2302GV1_20, IsochronousCurvesAndCreepStrengths) {
  const int segments[2][5] = {{2, 2, 2, 3, 0}, {1, 2, 2, 2, 1}};
  const double single[] = {0.0043, 0, 0, 0, 0.00568}, from[2][7] = {{1, 1, 100}, {1, 1, 1, 1, 1, 10, 100}};
  for (int q = 0; q < 2; ++q) {
    const std::string tested = q == 0 ? "tested at $$23C$$" : "tested at $$60C$$";
    EXPECT_EQ(tested + ", " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
              run().phaseLabel(GV15, IC, q));
    EXPECT_EQ(nullptr, run().find(GV15, IC, q, q == 0 ? 4 : 5));
    for (int o = 0; o < (q == 0 ? 4 : 5); ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const double t = std::pow(10.0, o);
      const BlockOfData& d = run().at(GV15, IC, q, o);
      const FXString shown =
          t < 1000 ? FXString(std::to_string((int)t).c_str()) : FunctionsForDataInput::getValueAsStringWithCommas(t);
      EXPECT_EQ(str(shown) + " h", run().orientationLabel(GV15, IC, q, o));
      EXPECT_EQ(segments[q][o], d.getNumOfEqu());
      const double least = d.getNumOfEqu() > 1 ? d.getTemperature(1) : single[o];
      EXPECT_EQ(str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(least, shown)), str(d.note));
      EXPECT_EQ(t, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(q == 0 ? 23 : 60), d.getRefTemperatureK());
      const double end = d.getTemperature(d.getNumOfEqu());
      for (int k = 0; k < 7; ++k) {
        const double strain = (1 + 0.5 * k) / 100;
        const BlockOfData* cs = run().find(GV15, CS, k, q);
        if (cs == nullptr || t < from[q][k] || strain > end) continue;
        const double sigma = run().value(GV15, CS, k, q, t);
        EXPECT_NEAR(sigma, run().value(GV15, IC, q, o, strain), 0.01 * sigma) << k;
      }
    }
  }
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    const double pct = 1 + 0.5 * k;
    EXPECT_EQ(k < 3, run().find(GV15, CS, k, 0) != nullptr);
    for (int o = 0; o < (k < 3 ? 2 : 1); ++o) {
      const int q = k < 3 ? o : 1;
      const BlockOfData& d = run().at(GV15, CS, k, q);
      EXPECT_EQ(pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(from[q][k], d.getTemperature(0)) << q;
      EXPECT_EQ(q == 0 ? 1000 : 10000, d.getTemperature(1)) << q;
      EXPECT_EQ(q == 0 ? "tested at $$23C$$" : "tested at $$60C$$", run().orientationLabel(GV15, CS, k, q));
      EXPECT_GT(run().value(GV15, CS, k, q, d.getTemperature(0)), run().value(GV15, CS, k, q, 1000)) << q;
    }
    if (k < 3) {
      EXPECT_GT(run().value(GV15, CS, k, 0, 100), run().value(GV15, CS, k, 1, 100));
    }
  }
}

}  // namespace
