// The Celanex MT grades of zDefinePBTsP15, the unfilled 2405 MT and the
// glass fibre PBT/PET 2406 MT GF20:
// records and counts, identity, versions, the tensile values and their
// notes, the phase-level resistivity pair, the expansion in the flow and
// the density from it, the melt viscosity by temperature, and the tensile
// curves against the stress-strain curves, the creep modulus, the
// isochronous curves by temperature and the creep strengths on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PBTsP13_Support.h"
#include "model/GenericPolymerTypes.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long MT2405 = 13009, GF20 = 13010;
constexpr int EL = P::PERCENT_ELONGATION, YS = P::YIELD_STRENGTH;

const PBTs& run() { return classRun(15, 2); }

// clang-format off
const Record RECORDS[] = {
    {MT2405, "Celanex 2405 MT",      333.15, 498.15, 0,  7, 9},
    {GF20,   "Celanex 2406 MT GF20", 0,      528.15, 20, 51, 4},
};
// clang-format on

}  // namespace

TEST(PBTsP15_Celanex2405MT, AppendsItsRecordsInOrder) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(MT2405);
  EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType());
  EXPECT_EQ("unfilled, " + str(m.getOtherNames()), str(m.getComposition()));
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.8")) +
                ", Vicat softening temperature (B50) = $$190C$$, breakdown strength (AC) = DS(23 kV/mm)DS",
            str(m.getMaterialNote()));
  const Material& g = run().byId(GF20);
  EXPECT_EQ(44, (int)g.getGenericPolymerType());
  EXPECT_EQ(str(GenericPolymerTypes::zadarGenericPolymerNames().at(m.getGenericPolymerType())),
            str(GenericPolymerTypes::zadarGenericPolymerNames().at(g.getGenericPolymerType())));
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.8")), str(g.getMaterialNote()));
  EXPECT_EQ("20% glass fiber reinforced PBT/PET", str(g.getOtherNames()));
  EXPECT_EQ("20% glass fiber reinforced, PBT/PET blend", str(g.getComposition()));
}

// The surface resistivity alone carries "992"; every set cites the data
// sheet.
TEST(PBTsP15_Celanex2405MT, VersionsAndReferences) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                    sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  for (long uid : {MT2405, GF20}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << "|" << p << "|" << q << "|" << o);
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(sheet, str(d.getReference()));
    });
  }
}

// The tensile values at 23 C, the elongation at break a minimum and
// nominal value; the volume resistivity a phase-level pair of 1e13 ohm-m
// noted by its standard, the surface resistivity 1e15 ohm.
TEST(PBTsP15_Celanex2405MT, TensileAndElectricalValues) {
  EXPECT_EQ(2.6, run().value(MT2405, P::ELASTIC_MODULUS, 0, 0, 293));
  EXPECT_EQ(60, run().value(MT2405, YS, 0, 0, 293));
  EXPECT_EQ(30, run().value(MT2405, EL, 0, 0, 293));
  EXPECT_EQ(4, run().value(MT2405, EL, 0, 1, 293));
  EXPECT_EQ(2.5, run().value(MT2405, P::FLEXURAL_MODULUS, 0, -1, 293));
  EXPECT_EQ(80, run().value(MT2405, P::FLEXURAL_STRENGTH, 0, -1, 293));
  const std::string speed50 = str(UserLabels::getCrossHeadSpeedNote(50));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK) + ", " + str(ConstantsForEstimatedFrom::MINIMUM_VALUE) +
                ", nominal value, " + speed50 + ", ISO(527)ISO",
            str(run().at(MT2405, EL, 0, 0).note));
  EXPECT_EQ(speed50 + ", ISO(527)ISO", str(run().at(MT2405, YS, 0, 0).note));
  PolymerGradesTest::expectResistivityPairOf(run(), MT2405, 1e13, -1);
  EXPECT_EQ("IEC(62631-3-1)IEC", str(run().at(MT2405, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(nullptr, run().find(MT2405, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ("IEC(62631-3-2)IEC", str(run().at(MT2405, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(1e15, run().value(MT2405, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
}

// The expansion in the flow alone, 1.1e-4 1/K, and the density from it,
// 1.31 g/cm3 at 293 K, as the other unfilled MT grades'.
TEST(PBTsP15_Celanex2405MT, ExpansionAndDensity) {
  expectConstantDirection(run(), MT2405, 0, 293, 328.16, 1.1e-4, true);
  EXPECT_EQ(nullptr, run().find(MT2405, P::MTE, 0, 1));
  expectDensityFromExpansion(run(), MT2405, 1.31, 0);
}

TEST(PBTsP15_Celanex2405MT, MeltViscosityByTemperature) {
  expectMeltViscosities(run(), MT2405, {{0, 250, 30000}, {1, 260, 28000}, {2, 270, 24000}});
}

// The 260 C melt is orientation 0 here, 1 in 2405 MT; two segments each.
TEST(PBTsP15_Celanex2406MTGF20, MeltViscosityByTemperature) {
  expectMeltViscosities(run(), GF20, {{0, 260, 61000, 114}, {1, 270, 38000, 110}, {2, 280, 26000, 110}});
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(GF20, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_EQ(2, d.getNumOfEqu()) << o;
    const double knee = d.getTemperature(1);
    EXPECT_NEAR(run().value(GF20, P::APPARENT_VISCOSITY, 1, o, knee * (1 - 1e-9)),
                run().value(GF20, P::APPARENT_VISCOSITY, 1, o, knee * (1 + 1e-9)),
                1e-3 * run().value(GF20, P::APPARENT_VISCOSITY, 1, o, knee))
        << o;
  }
}

// The single values at 23 C, and the tensile strength and elongation at
// break against temperature, at 5 mm/min under the labels single values
// use, ending where the stress-strain curves at 23, 40 and 60 C break.
TEST(PBTsP15_Celanex2406MTGF20, TensileCurvesMeetTheStressStrainCurves) {
  EXPECT_EQ(7.6, run().value(GF20, P::ELASTIC_MODULUS, 0, 0, 293));
  EXPECT_EQ(7.5, run().value(GF20, P::FLEXURAL_MODULUS, 0, -1, 293));
  EXPECT_EQ(190, run().value(GF20, P::FLEXURAL_STRENGTH, 0, -1, 293));
  EXPECT_EQ(1.47, run().value(GF20, P::DENSITY, 0, -1, 293));
  EXPECT_EQ("ISO(1183)ISO", str(run().at(GF20, P::DENSITY, 0).note));
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN;
  const std::string speed5 = str(UserLabels::getCrossHeadSpeedNote(5));
  EXPECT_EQ(speed5 + ", ISO(527)ISO", str(run().at(GF20, UTS, 0, 0).note));
  EXPECT_EQ(speed5 + ", ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK), str(run().at(GF20, EL, 0, 0).note));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(GF20, UTS, 0, 0));
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(GF20, EL, 0));
  for (int p : {UTS, EL}) {
    const BlockOfData& d = run().at(GF20, p, 0, 0);
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(333.16, d.getTemperature(1));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
  }
  const double celsius[] = {23, 40, 60};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(celsius[o]);
    const BlockOfData& d = run().at(GF20, SS, 0, o);
    const double T = TempConversion::convertCtoK(celsius[o]), end = d.getTemperature(d.getNumOfEqu());
    EXPECT_EQ(T, d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(
        "tested at $$" + std::to_string((int)celsius[o]) + "C$$, " + str(ConstantsForPlasticsData::TESTED_TO_BREAK),
        run().orientationLabel(GF20, SS, 0, o));
    EXPECT_NEAR(0.0, run().value(GF20, SS, 0, o, 0), 1e-12);
    EXPECT_NEAR(run().value(GF20, UTS, 0, 0, T), run().value(GF20, SS, 0, o, end),
                0.005 * run().value(GF20, UTS, 0, 0, T));
    EXPECT_NEAR(100 * end, run().value(GF20, EL, 0, 0, T), 0.01 * 100 * end);
    if (o > 0) {
      EXPECT_GT(end, run().at(GF20, SS, 0, o - 1).getTemperature(run().at(GF20, SS, 0, o - 1).getNumOfEqu()));
    }
  }
  EXPECT_EQ(2, run().at(GF20, SS, 0, 0).getNumOfEqu());
}

namespace {

// The creep data of 2406 MT GF20 by test temperature (its phase): the
// creep stresses (orientation i at stresses[i]) and the isochronous
// curves' strains m, under the lowest stress, and end strains, under the
// highest, after 0.1, 0.3, 1, ..., 1000 h (orientation k).
struct CreepTemperature {
  int phase;
  double celsius;
  std::vector<double> stresses, m, end;
};

// clang-format off
const CreepTemperature CREEP[] = {
    {0, 23, {20, 40, 60}, {0.0025, 0.0025, 0.0025, 0.0026, 0.0026, 0.0027, 0.0029, 0.003, 0.003},
                          {0.00858, 0.0091, 0.0096, 0.01, 0.0109, 0.0116, 0.0125, 0.0134, 0.0145}},
    {1, 40, {20, 40, 60}, {0.0033, 0.0034, 0.0036, 0.0038, 0.004, 0.004, 0.0043, 0.0044, 0.0045},
                          {0.011, 0.012, 0.0132, 0.0142, 0.0154, 0.0163, 0.0172, 0.018, 0.0186}},
    {2, 80, {20, 40},     {0.0053, 0.0054, 0.0056, 0.0058, 0.006, 0.006, 0.0063, 0.0064, 0.0065},
                          {0.0123, 0.013, 0.0136, 0.0141, 0.0146, 0.015, 0.0155, 0.016, 0.0163}},
};
// clang-format on

const char* const HOURS[] = {"0.1", "0.3", "1", "3", "10", "30", "100", "300", "1000"};

}  // namespace

// The data sheet's creep modulus at 23 C and 20 MPa; every creep-modulus
// curve from 0.05 h, labelled by its stress and temperature, falling with
// time and the lower the higher its stress, and none at 60 MPa at 80 C.
TEST(PBTsP15_Celanex2406MTGF20, CreepModulusByTemperatureAndStress) {
  const int CM = P::CREEP_MODULUS_PLASTICS;
  const double quoted[][2] = {{0.05, 8.22}, {1, 7.80}, {100, 6.85}, {1000, 5.92}};
  for (const auto& q : quoted) EXPECT_NEAR(q[1], run().value(GF20, CM, 0, 0, q[0]), 0.005 * q[1]) << q[0];
  for (const CreepTemperature& c : CREEP) {
    SCOPED_TRACE(c.celsius);
    EXPECT_EQ("tested at $$" + std::to_string((int)c.celsius) + "C$$", run().phaseLabel(GF20, CM, c.phase));
    EXPECT_EQ(nullptr, run().find(GF20, CM, c.phase, (int)c.stresses.size()));
    for (size_t o = 0; o < c.stresses.size(); ++o) {
      const BlockOfData& d = run().at(GF20, CM, c.phase, (int)o);
      EXPECT_EQ(c.stresses[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(str(UserLabels::getCreepModulusLabel(c.stresses[o],
                                                     ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION)),
                run().orientationLabel(GF20, CM, c.phase, (int)o));
      EXPECT_EQ(
          "ISO(899-1)ISO at 50% RH, tested" + str(ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION),
          str(d.note));
      EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
      EXPECT_EQ(7, d.getEquationType());
      EXPECT_EQ(0.05, d.getTemperature(0));
      EXPECT_EQ(2, d.getNumOfEqu());
      for (double t : {0.05, 0.3, 3.0, 30.0, 300.0, 1000.0, 1750.0}) {
        const double v = run().value(GF20, CM, c.phase, (int)o, t);
        if (t > 0.05) {
          EXPECT_LT(v, run().value(GF20, CM, c.phase, (int)o, t / 10 > 0.05 ? t / 10 : 0.05)) << t;
        }
        if (o > 0) {
          EXPECT_LT(v, run().value(GF20, CM, c.phase, (int)o - 1, t)) << c.stresses[o] << " " << t;
        }
      }
    }
  }
}

// The isochronous curves, labelled and noted by their hours ("1,000" with
// its separator, the extra the number), from the origin to their end
// strains under the highest creep stress (within 1.5 %), each below the
// one before; at
// every strain the stress over the strain the creep modulus at that stress
// and time.
TEST(PBTsP15_Celanex2406MTGF20, IsochronousCurvesFollowTheCreepModulus) {
  const int IC = P::ISOCHRONOUS_CREEP, CM = P::CREEP_MODULUS_PLASTICS;
  for (const CreepTemperature& c : CREEP) {
    SCOPED_TRACE(c.celsius);
    EXPECT_EQ("tested at $$" + std::to_string((int)c.celsius) + "C$$, " +
                  str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
              run().phaseLabel(GF20, IC, c.phase));
    EXPECT_EQ(nullptr, run().find(GF20, IC, c.phase, 9));
    for (int k = 0; k < 9; ++k) {
      SCOPED_TRACE(HOURS[k]);
      const BlockOfData& d = run().at(GF20, IC, c.phase, k);
      const std::string hours = k == 8 ? str(FunctionsForDataInput::getValueAsStringWithCommas(1000)) : HOURS[k];
      const double t = std::stod(HOURS[k]);
      EXPECT_EQ(hours + " h", run().orientationLabel(GF20, IC, c.phase, k));
      EXPECT_EQ(str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(c.m[k], hours.c_str())), str(d.note));
      EXPECT_EQ(t, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(c.end[k], d.getTemperature(1));
      EXPECT_NEAR(0.0, run().value(GF20, IC, c.phase, k, 0), 1e-12);
      EXPECT_NEAR(c.stresses.back(), run().value(GF20, IC, c.phase, k, c.end[k]), 0.015 * c.stresses.back());
      for (int j = 1; j <= 10; ++j) {
        const double e = c.end[k] * j / 10, s = run().value(GF20, IC, c.phase, k, e);
        // The data sheet's curve after 0.1 h at 23 C runs up to 4 % below its
        // creep modulus at 20 MPa: the 0.3 h curve is below it above 30 MPa.
        if (k > 0 && e <= c.end[k - 1] && (c.phase > 0 || k > 1 || s > 30)) {
          EXPECT_LT(s, run().value(GF20, IC, c.phase, k - 1, e)) << e;
        }
        if (s < c.stresses.front() || s > c.stresses.back()) continue;
        size_t i = 1;
        while (i + 1 < c.stresses.size() && c.stresses[i] < s) ++i;
        const double lo = run().value(GF20, CM, c.phase, (int)i - 1, t), hi = run().value(GF20, CM, c.phase, (int)i, t);
        const double modulus = lo + (hi - lo) * (s - c.stresses[i - 1]) / (c.stresses[i] - c.stresses[i - 1]);
        EXPECT_NEAR(modulus, s / e / 1000, 0.05 * modulus) << e << " strain, " << s << " MPa";
      }
    }
  }
}

namespace {

// The creep strengths of 2406 MT GF20: the strain level (its phase), the
// test temperature (its orientation, the isochronous phase) and the first
// isochronous time k from which the curve runs to 1000 h.
struct StrainLevel {
  int phase;
  double pct;
  int orientation, firstHour;
};

const StrainLevel STRENGTHS[] = {{0, 0.5, 0, 0}, {1, 1, 0, 3},   {0, 0.5, 1, 0}, {1, 1, 1, 0},
                                 {2, 1.5, 1, 4}, {0, 0.5, 2, 0}, {1, 1, 2, 0},   {2, 1.5, 2, 5}};

}  // namespace

// Labelled and noted as plastic strain, the values are total strain: each
// starts where the isochronous curves first reach its strain at their end,
// and at every isochronous time on its range the isochronous curve at its
// stress gives its strain (within 1.5 %); none at 1.5 % at 23 C.
TEST(PBTsP15_Celanex2406MTGF20, CreepStrengthsLieOnTheIsochronousCurves) {
  const int CS = P::CREEP_STRENGTH, IC = P::ISOCHRONOUS_CREEP;
  EXPECT_EQ(nullptr, run().find(GF20, CS, 2, 0));
  for (const StrainLevel& c : STRENGTHS) {
    const CreepTemperature& temperature = CREEP[c.orientation];
    SCOPED_TRACE(testing::Message() << c.pct << " % at " << temperature.celsius << " C");
    const BlockOfData& d = run().at(GF20, CS, c.phase, c.orientation);
    const std::string pct = c.pct == 0.5 ? "0.5" : c.pct == 1 ? "1" : "1.5";
    EXPECT_EQ(pct + "% " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
              run().phaseLabel(GF20, CS, c.phase));
    EXPECT_EQ("tested at $$" + std::to_string((int)temperature.celsius) + "C$$",
              run().orientationLabel(GF20, CS, c.phase, c.orientation));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
    EXPECT_EQ(c.pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(temperature.celsius), d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(std::stod(HOURS[c.firstHour]), d.getTemperature(0));
    EXPECT_EQ(1000.0, d.getTemperature(1));
    const double strain = c.pct / 100;
    EXPECT_LE(strain, temperature.end[c.firstHour]);
    if (c.firstHour > 0) {
      EXPECT_GT(strain, temperature.end[c.firstHour - 1]);
    }
    for (int k = c.firstHour; k < 9; ++k) {
      const double s = run().value(GF20, CS, c.phase, c.orientation, std::stod(HOURS[k]));
      double lo = 0, hi = temperature.end[k];
      for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (run().value(GF20, IC, temperature.phase, k, mid) < s ? lo : hi) = mid;
      }
      EXPECT_NEAR(strain, lo, 0.015 * strain) << HOURS[k] << " h, " << s << " MPa";
    }
  }
}
