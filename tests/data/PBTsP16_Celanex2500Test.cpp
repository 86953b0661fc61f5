// Celanex 2500 of zDefinePBTsP16 after its separator: records and counts,
// identity, versions, the surface resistivity, tensile and flexural values
// with their notes, the melt constants, the volume resistivity pair,
// expansion, density, dielectric lines, melt viscosity, stress-strain
// curves, and the creep modulus, isochronous curves and creep strengths
// by temperature checked against one another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PBTsP13_Support.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PBTsTest;

constexpr long C2500 = 13012;
constexpr int EL = P::PERCENT_ELONGATION, YS = P::YIELD_STRENGTH;

const PBTs& run() { return classRun(16, 2); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",        0, 0,      0, 0, 0},
    {C2500, "Celanex 2500", 0, 498.15, 0, 59, 8},
};
// clang-format on

}  // namespace

TEST(PBTsP16_Celanex2500, AppendsItsRecordsInOrder) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(C2500);
  EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType());
  EXPECT_EQ("non-reinforced, " + str(m.getOtherNames()), str(m.getComposition()));
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1-1.6")) +
                ", Vicat softening temperature (50 N) = $$190C$$, breakdown strength (AC) = DS(23 kV/mm)DS",
            str(m.getMaterialNote()));
}

// The surface resistivity alone carries "992"; every set cites the data
// sheet.
TEST(PBTsP16_Celanex2500, VersionsAndReferences) { expectSheetVersions(run(), {C2500}); }

// The tensile values at 23 C, the elongation at break a nominal value; the
// flexural strength without a flexural modulus; the surface resistivity
// 1e15 ohm noted as a minimum.
TEST(PBTsP16_Celanex2500, TensileFlexuralAndSurfaceValues) {
  EXPECT_EQ(2.7, run().value(C2500, P::ELASTIC_MODULUS, 0, 0, 293));
  EXPECT_EQ(62, run().value(C2500, YS, 0, 0, 293));
  EXPECT_EQ(15, run().value(C2500, EL, 0, 0, 293));
  EXPECT_EQ(4, run().value(C2500, EL, 0, 1, 293));
  EXPECT_EQ(90, run().value(C2500, P::FLEXURAL_STRENGTH, 0, -1, 293));
  EXPECT_EQ(nullptr, run().find(C2500, P::FLEXURAL_MODULUS, 0, -1));
  const std::string speed50 = str(UserLabels::getCrossHeadSpeedNote(50));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK) + ", nominal value, " + speed50 + ", ISO(527)ISO",
            str(run().at(C2500, EL, 0, 0).note));
  EXPECT_EQ(speed50 + ", ISO(527)ISO", str(run().at(C2500, YS, 0, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(2)),
            str(run().at(C2500, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(1e15, run().value(C2500, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
}

// The melt's averages from the melting point; the volume resistivity
// 1e13 ohm-m noted as the largest of the range (the conductivity as the
// smallest), at orientation 0 to IEC 62631-3-1.
TEST(PBTsP16_Celanex2500, MeltConstantsAndResistivityPair) {
  expectMeltConstants(run(), C2500, {1.11, 1.33e-3, 0.458891, 6.240616e-4});
  expectResistivityValuePair(run(), C2500, 1e13, 0);
  for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p, "IEC(62631-3-1)IEC"))),
              str(run().at(C2500, p, 0, 0).note))
        << p;
    EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(C2500, p, 0, 0)) << p;
  }
}

// The expansion in the flow alone, 1.1e-4 1/K; the density twice, a melt
// constant and the solid line from 1.31 g/cm3 at 293 K; the permittivity
// 3.9 to 3.8 and the dissipation factor 0.002 to 0.02.
TEST(PBTsP16_Celanex2500, ExpansionDensityAndDielectricLines) {
  expectConstantDirection(run(), C2500, 0, 293, 328.16, 1.1e-4, true);
  EXPECT_EQ(nullptr, run().find(C2500, P::MTE, 0, 1));
  expectDensityFromExpansion(run(), C2500, 1.31, 0);
  EXPECT_NE(nullptr, run().find(C2500, P::DENSITY, 1, -1));
  expectDielectricAt23C(run(), C2500, 3.9, 3.8, 0.002, 0.02);
  EXPECT_EQ(7, run().at(C2500, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getEquationType());
  EXPECT_EQ(3, run().at(C2500, P::DISSIPATION_FACTOR, 0, 0).getEquationType());
}

// The 270 C melt a Newtonian plateau up to 395 1/s, thinning beyond it
// and thinner than the 260 C melt throughout, the curve continuous where
// it starts thinning; two segments each, split at 1000 1/s below.
TEST(PBTsP16_Celanex2500, MeltViscosityByTemperature) {
  expectMeltViscosities(run(), C2500, {{0, 250}, {1, 260}});
  const int AV = P::APPARENT_VISCOSITY;
  EXPECT_EQ("tested at $$270C$$", run().orientationLabel(C2500, AV, 1, 2));
  EXPECT_EQ(TempConversion::convertCtoK(270), run().at(C2500, AV, 1, 2).getRefTemperatureK());
  for (double rate : {100.0, 395.0, 1000.0, 3000.0, 10000.0}) {
    EXPECT_LT(run().value(C2500, AV, 1, 2, rate), run().value(C2500, AV, 1, 1, rate)) << rate;
    if (rate > 395) {
      EXPECT_LT(run().value(C2500, AV, 1, 2, rate), run().value(C2500, AV, 1, 2, rate / 2)) << rate;
    }
  }
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(C2500, AV, 1, o);
    EXPECT_EQ(2, d.getNumOfEqu()) << o;
    const double knee = d.getTemperature(1);
    EXPECT_EQ(o == 2 ? 395.0 : 1000.0, knee) << o;
    EXPECT_NEAR(run().value(C2500, AV, 1, o, knee * (1 - 1e-9)), run().value(C2500, AV, 1, o, knee * (1 + 1e-9)),
                1e-4 * run().value(C2500, AV, 1, o, knee))
        << o;
  }
  EXPECT_NEAR(run().value(C2500, AV, 1, 2, 100), run().value(C2500, AV, 1, 2, 395 * (1 - 1e-9)), 1e-9);
}

// Stopped before fracture at 50 mm/min (0.01 1/s) at 23, 60 and 120 C; at
// 23 C from the tensile modulus and ending within a tenth of the yield
// strength, each hotter curve the softer and the weaker.
TEST(PBTsP16_Celanex2500, StressStrainCurves) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const double celsius[] = {23, 60, 120};
  expectStressStrainAtSpeed(run(), C2500, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                            celsius);
  const std::string stopped = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
  const double ends[] = {0.111, 0.18, 0.22};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(celsius[o]);
    const BlockOfData& d = run().at(C2500, SS, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string((int)celsius[o]) + "C$$, " + stopped,
              run().orientationLabel(C2500, SS, 0, o));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO, " + stopped + ", " +
                  str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE),
              str(d.note));
    EXPECT_EQ(ends[o], d.getTemperature(d.getNumOfEqu()));
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(run().value(C2500, SS, 0, o, x * (1 - 1e-9)), run().value(C2500, SS, 0, o, x * (1 + 1e-9)), 0.05)
          << x;
    }
    if (o > 0) {
      for (double e : {0.005, 0.03, 0.1}) {
        EXPECT_LT(run().value(C2500, SS, 0, o, e), run().value(C2500, SS, 0, o - 1, e)) << e;
      }
    }
  }
  EXPECT_EQ(3, run().at(C2500, SS, 0, 0).getNumOfEqu());
  EXPECT_NEAR(run().value(C2500, P::ELASTIC_MODULUS, 0, 0, 293), run().value(C2500, SS, 0, 0, 1e-5) / 1e-5 / 1000,
              0.15 * 2.7);
  EXPECT_NEAR(run().value(C2500, YS, 0, 0, 293), run().value(C2500, SS, 0, 0, 0.111), 0.1 * 62);
}

namespace {

// The creep data by test temperature (the creep-modulus and isochronous
// phase, the creep-strength orientation): the creep stresses (orientation
// i at stresses[i]) with the hours their curves end at, and the
// isochronous curves' hours (orientation k) and end strains.
struct CreepTemperature {
  int phase;
  double celsius;
  std::vector<double> stresses;
  double lastHour;
  std::vector<double> hours, ends;
};

// clang-format off
const CreepTemperature CREEP[] = {
    {0, 23,  {5, 10, 15, 20, 24}, 1000,  {1, 10, 100, 1000},        {0.01, 0.011, 0.014, 0.022}},
    {1, 60,  {2, 4, 6, 8, 10},    10000, {1, 10, 100, 1000, 10000}, {0.027, 0.03, 0.033, 0.036, 0.039}},
    {2, 100, {2, 4, 6, 8, 9},     1000,  {1, 10, 100, 1000},        {0.03, 0.032, 0.034, 0.036}},
};
// clang-format on

std::string tested(double celsius) { return "tested at $$" + std::to_string((int)celsius) + "C$$"; }

// "1", "10" and "100" as written; "1,000" and "10,000" with their
// thousands separators.
std::string hoursText(double hours) {
  return hours < 1000 ? std::to_string((int)hours) : str(FunctionsForDataInput::getValueAsStringWithCommas(hours));
}

}  // namespace

// The data sheet's creep modulus at 23 C and 5 MPa; every curve from 1 h
// to its temperature's last hour, labelled by its stress, falling with
// time and the lower the higher its stress.
TEST(PBTsP16_Celanex2500, CreepModulusByTemperatureAndStress) {
  const int CM = P::CREEP_MODULUS_PLASTICS;
  EXPECT_NEAR(2.506, run().value(C2500, CM, 0, 0, 1), 0.001);
  EXPECT_NEAR(1.662, run().value(C2500, CM, 0, 0, 1000), 0.002);
  EXPECT_EQ(nullptr, run().find(C2500, CM, 3, 0));
  for (const CreepTemperature& c : CREEP) {
    SCOPED_TRACE(c.celsius);
    EXPECT_EQ(tested(c.celsius), run().phaseLabel(C2500, CM, c.phase));
    EXPECT_EQ(nullptr, run().find(C2500, CM, c.phase, (int)c.stresses.size()));
    for (size_t o = 0; o < c.stresses.size(); ++o) {
      SCOPED_TRACE(c.stresses[o]);
      const BlockOfData& d = run().at(C2500, CM, c.phase, (int)o);
      EXPECT_EQ(c.stresses[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(str(UserLabels::getCreepModulusLabel(c.stresses[o],
                                                     ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION)),
                run().orientationLabel(C2500, CM, c.phase, (int)o));
      EXPECT_EQ(
          "ISO(899-1)ISO at 50% RH, tested" + str(ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION),
          str(d.note));
      EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
      EXPECT_EQ(7, d.getEquationType());
      EXPECT_EQ(1.0, d.getTemperature(0));
      EXPECT_EQ(c.lastHour, d.getTemperature(d.getNumOfEqu()));
      for (double t = 3; t <= c.lastHour; t *= 3) {
        const double v = run().value(C2500, CM, c.phase, (int)o, t);
        EXPECT_LT(v, run().value(C2500, CM, c.phase, (int)o, t / 3)) << t;
        if (o > 0) {
          EXPECT_LT(v, run().value(C2500, CM, c.phase, (int)o - 1, t)) << t;
        }
      }
    }
  }
}

// The isochronous curves in total strain, labelled and noted by their
// hours (the extra the number), from the origin to their end strains,
// each below the one before; at every strain within the creep stresses
// the stress over the strain the creep modulus at that stress and time.
TEST(PBTsP16_Celanex2500, IsochronousCurvesFollowTheCreepModulus) {
  const int IC = P::ISOCHRONOUS_CREEP, CM = P::CREEP_MODULUS_PLASTICS;
  EXPECT_EQ(nullptr, run().find(C2500, IC, 3, 0));
  for (const CreepTemperature& c : CREEP) {
    SCOPED_TRACE(c.celsius);
    EXPECT_EQ(tested(c.celsius) + ", " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
              run().phaseLabel(C2500, IC, c.phase));
    EXPECT_EQ(nullptr, run().find(C2500, IC, c.phase, (int)c.hours.size()));
    for (size_t k = 0; k < c.hours.size(); ++k) {
      SCOPED_TRACE(c.hours[k]);
      const BlockOfData& d = run().at(C2500, IC, c.phase, (int)k);
      const std::string hours = hoursText(c.hours[k]);
      EXPECT_EQ(hours + " h", run().orientationLabel(C2500, IC, c.phase, (int)k));
      EXPECT_EQ(str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(hours.c_str())), str(d.note));
      EXPECT_EQ(c.hours[k], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
      EXPECT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(c.ends[k], d.getTemperature(1));
      EXPECT_NEAR(0.0, run().value(C2500, IC, c.phase, (int)k, 0), 1e-12);
      for (int j = 2; j <= 10; ++j) {
        const double e = c.ends[k] * j / 10, s = run().value(C2500, IC, c.phase, (int)k, e);
        if (k > 0) {
          EXPECT_LT(s, run().value(C2500, IC, c.phase, (int)k - 1, e)) << e;
        }
        if (s < c.stresses.front() || s > c.stresses.back() || c.hours[k] > c.lastHour) continue;
        size_t i = 1;
        while (i + 1 < c.stresses.size() && c.stresses[i] < s) ++i;
        const double lo = run().value(C2500, CM, c.phase, (int)i - 1, c.hours[k]),
                     hi = run().value(C2500, CM, c.phase, (int)i, c.hours[k]);
        const double modulus = lo + (hi - lo) * (s - c.stresses[i - 1]) / (c.stresses[i] - c.stresses[i - 1]);
        EXPECT_NEAR(modulus, s / e / 1000, 0.08 * modulus) << e << " strain, " << s << " MPa";
      }
    }
  }
}

namespace {

// The creep strengths: the strain level (its phase), the temperature (its
// orientation, CREEP's row) and the hours the curve starts at.
struct StrainLevel {
  int phase;
  double pct;
  int orientation;
  double from;
};

// clang-format off
const StrainLevel STRENGTHS[] = {
    {0, 0.5, 0, 1}, {1, 1, 0, 1},
    {0, 0.5, 1, 1}, {1, 1, 1, 1}, {2, 1.5, 1, 1}, {3, 2, 1, 1}, {4, 2.5, 1, 1}, {5, 3, 1, 10}, {6, 3.5, 1, 1000},
    {0, 0.5, 2, 1}, {1, 1, 2, 1}, {2, 1.5, 2, 1}, {3, 2, 2, 1},  {4, 2.5, 2, 1}, {5, 3, 2, 1},
};
// clang-format on

}  // namespace

// Total strain, labelled by the level and noted as read from the
// isochronous curves: each from where the isochronous curves first reach
// its strain to the temperature's last hour, falling with time, above the
// level before, and at every isochronous time on its range the stress the
// isochronous curve gives at its strain (within 7 %, the data sheet's
// curve after 1 h at 23 C the farthest); the 100 C curves split at 100 h.
TEST(PBTsP16_Celanex2500, CreepStrengthsLieOnTheIsochronousCurves) {
  const int CS = P::CREEP_STRENGTH, IC = P::ISOCHRONOUS_CREEP;
  EXPECT_EQ(nullptr, run().find(C2500, CS, 2, 0));
  EXPECT_EQ(nullptr, run().find(C2500, CS, 6, 2));
  for (size_t n = 0; n < sizeof(STRENGTHS) / sizeof(STRENGTHS[0]); ++n) {
    const StrainLevel& l = STRENGTHS[n];
    const CreepTemperature& c = CREEP[l.orientation];
    SCOPED_TRACE(testing::Message() << l.pct << " % at " << c.celsius << " C");
    const BlockOfData& d = run().at(C2500, CS, l.phase, l.orientation);
    std::string pct = std::to_string(l.pct);
    pct.erase(pct.find_last_not_of('0') + 1);
    if (pct.back() == '.') pct.pop_back();
    EXPECT_EQ(pct + "% " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
              run().phaseLabel(C2500, CS, l.phase));
    EXPECT_EQ(tested(c.celsius), run().orientationLabel(C2500, CS, l.phase, l.orientation));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", " +
                  str(ConstantsForCreepFatigueData::CS_FROM_IC_DATA),
              str(d.note));
    EXPECT_EQ(l.pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(l.orientation == 2 ? 2 : 1, d.getNumOfEqu());
    EXPECT_EQ(l.from, d.getTemperature(0));
    EXPECT_EQ(c.lastHour, d.getTemperature(d.getNumOfEqu()));
    if (n > 0 && STRENGTHS[n - 1].orientation == l.orientation) {
      EXPECT_GT(run().value(C2500, CS, l.phase, l.orientation, c.lastHour),
                run().value(C2500, CS, STRENGTHS[n - 1].phase, l.orientation, c.lastHour));
    }
    for (size_t k = 0; k < c.hours.size(); ++k) {
      const double t = c.hours[k];
      if (t < l.from) {
        EXPECT_GT(l.pct / 100, c.ends[k]) << t;
        continue;
      }
      const double s = run().value(C2500, CS, l.phase, l.orientation, t);
      if (t > l.from) {
        EXPECT_LT(s, run().value(C2500, CS, l.phase, l.orientation, t / 10 > l.from ? t / 10 : l.from)) << t;
      }
      EXPECT_LE(l.pct / 100, c.ends[k]) << t;
      EXPECT_NEAR(run().value(C2500, IC, c.phase, (int)k, l.pct / 100), s, 0.07 * s) << t << " h";
    }
  }
}
