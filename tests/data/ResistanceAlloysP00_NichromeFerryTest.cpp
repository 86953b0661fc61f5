// Nichrome, Nichrome (JIS C2520), Nichrome V, Brightray alloys F and 35,
// FERRY alloy and Ohmaloy 30 (zDefineResistanceAlloysP00): the nine records
// and their separators, the resistivity and conductivity twins (among them
// Nichrome V's pulse-heating curves at five rates), the expansion sets read
// back from one another, the compressive stress-strain curves at eleven test
// temperatures, FERRY's fatigue curves and the values converted at load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/ResistanceAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace ResistanceAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(0, 0, 40, 9);
  return run;
}

const long NICHROME = 2388, JIS = 17499, NICHROME_V = 2389, BRIGHTRAY_F = 2390, BRIGHTRAY_35 = 2391, FERRY = 2392,
           OHMALOY_30 = 2393;

TEST(ResistanceAlloysP00_NichromeFerry, AppendsNineRecordsAtTheIndex) {
  // clang-format off
  expectEntries(alloys(), {
      {NICHROME,     "Nichrome",             "Ni",    {{0, "N06004"}, {1, "2.4867"}, {2, "NiCr6015"}, {3, "C2532"}}, "", 1623, 0, 0, 11, 2},
      {JIS,          "Nichrome (JIS C2520)", "Ni",    {{3, "C2520"}}, "", 0, 0, 0, 1, 1},
      {NICHROME_V,   "Nichrome V",           "Ni",    {{0, "N06003"}, {1, "2.4869"}, {2, "NiCr8020"}, {4, "80Ni-20Cr"}, {6, "10B"}}, "", 0, 0, 0, 38, 0},
      {BRIGHTRAY_F,  "Brightray alloy F",    "Fe Ni", {}, "", 0, 1603.15, 1673.15, 4, 2},
      {BRIGHTRAY_35, "Brightray alloy 35",   "Fe Ni", {}, "", 0, 1613.15, 1653.15, 8, 1},
      {-1,           "-----",                ""},
      {FERRY,        "FERRY alloy",          "Cu Ni", {{1, "2.0842"}}, "", 0, 0, 0, 8, 6},
      {-1,           "-----",                ""},
      {OHMALOY_30,   "Ohmaloy 30",           "Fe",    {{0, "K91470"}, {4, "B603"}}, "ferritic", 0, 0, 0, 9, 0},
  });
  // clang-format on
  // The composition of Nichrome keeps its chromium range as the data sheet
  // writes it, element inside the brackets.
  EXPECT_NE(std::string::npos, str(alloys().byId(NICHROME).getComposition()).find("(14-18 Cr)"));
}

TEST(ResistanceAlloysP00_NichromeFerry, EveryResistivityHasItsConductivityTwin) {
  struct Case {
    long uid;
    int twins;
  };
  const Case CASES[] = {{NICHROME, 1},     {NICHROME_V, 6}, {BRIGHTRAY_F, 1},
                        {BRIGHTRAY_35, 1}, {FERRY, 1},      {OHMALOY_30, 1}};
  int all = 0;
  for (const Case& c : CASES) {
    EXPECT_EQ(c.twins, expectConductivityTwins(alloys(), c.uid)) << c.uid;
    all += c.twins;
  }
  EXPECT_EQ(11, all);
  // The resistivity notes are the conductivity notes without the words of
  // the reciprocal; Nichrome V's steady-state pair has no base note.
  EXPECT_EQ("", str(alloys().at(NICHROME_V, P::ELECTRICAL_RESISTIVITY, 0, 0).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY)),
            str(alloys().at(NICHROME_V, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getNote()));
}

// The five pulse-heating rates share the first segment, up to 760 K, and
// meet it there; each is labelled and noted with its rate.
TEST(ResistanceAlloysP00_NichromeFerry, PulseHeatingCurvesShareTheirFirstSegment) {
  const char* RATES[] = {"45", "200", "520", "850", "1800"};
  const double ENDS[] = {1020, 1200, 1100, 1420, 1020};
  const BlockOfData& first = alloys().at(NICHROME_V, P::ELECTRICAL_RESISTIVITY, 0, 1);
  const std::string degree = str(UserLabels::getDegreeSymbolLeadingSpace());
  for (int o = 1; o <= 5; ++o) {
    SCOPED_TRACE(RATES[o - 1]);
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      const BlockOfData& d = alloys().at(NICHROME_V, p, 0, o);
      ASSERT_EQ(3, d.getNumOfEqu());
      EXPECT_EQ(str(first.getEquation(0)), str(d.getEquation(0)));
      EXPECT_EQ(760, d.getTemperature(1));
      EXPECT_EQ(ENDS[o - 1], d.getTemperature(3));
      const std::string rate = std::string(RATES[o - 1]) + degree + "C/s";
      EXPECT_EQ("heating rate of " + rate, alloys().orientationLabel(NICHROME_V, p, 0, o));
      EXPECT_EQ(0u, str(d.getNote()).find("heated at a rate of " + rate + ", pulse measurements"));
      for (int k = 1; k <= 2; ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(valueAt(d, P::ELECTRICAL_RESISTIVITY, x - 1e-6), valueAt(d, P::ELECTRICAL_RESISTIVITY, x + 1e-6),
                    2e-9)
            << x;
      }
    }
  }
}

TEST(ResistanceAlloysP00_NichromeFerry, ExpansionSetsFollowTheLinearExpansion) {
  for (long uid : {NICHROME, NICHROME_V, BRIGHTRAY_35, FERRY, OHMALOY_30}) expectExpansionFromDlL(alloys(), uid, 0.005);
  // The Brightray 35 and Nichrome expansion is the NBS heats', not the grade
  // range of the record.
  EXPECT_EQ("43.5 Fe, 35 Ni, 20 Cr, 1.5 Si (wt %)", str(alloys().at(BRIGHTRAY_35, P::MTE, 0).getComposition()));
  EXPECT_EQ(str(alloys().at(NICHROME, P::DL_L, 0).getComposition()),
            str(alloys().at(NICHROME, P::DENSITY, 0).getComposition()));
  // Ohmaloy 30 has no room-temperature density value: its curve starts it.
  EXPECT_NEAR(7.35, valueAt(alloys().at(OHMALOY_30, P::DENSITY, 0), P::DENSITY, 293), 1e-3);
}

// The compressive curves of annealed Nichrome V bar: eleven test
// temperatures, Celsius converted at load, each curve starting at the
// compressive yield strength of its temperature and hardening with strain.
TEST(ResistanceAlloysP00_NichromeFerry, CompressionCurvesStartAtTheCompressiveYield) {
  struct Case {
    double celsius, maxStrain;
    int segments;
  };
  const Case CASES[] = {{150, 0.33, 1}, {250, 0.33, 1}, {300, 0.33, 1}, {400, 0.36, 1}, {450, 0.35, 1}, {500, 0.36, 2},
                        {550, 0.38, 1}, {600, 0.4, 1},  {650, 0.4, 2},  {700, 0.4, 2},  {850, 0.4, 2}};
  const BlockOfData& yield = alloys().at(NICHROME_V, P::COMP_YIELD_STRENGTH, 0);
  EXPECT_EQ(0.0007, yield.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int o = 0; o < 11; ++o) {
    const Case& c = CASES[o];
    SCOPED_TRACE(c.celsius);
    const BlockOfData& d = alloys().at(NICHROME_V, P::COMP_TRUE_STRESS_STRAIN, 0, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
    EXPECT_EQ(c.segments, d.getNumOfEqu());
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_EQ(c.maxStrain, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(0.0007, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(yield.getComposition()), str(d.getComposition()));
    EXPECT_EQ(str(yield.getNote()), str(d.getNote()));
    EXPECT_EQ(str(yield.getReference()), str(d.getReference()));
    const double y = valueAt(yield, P::COMP_YIELD_STRENGTH, d.getRefTemperatureK());
    EXPECT_NEAR(y, valueAt(d, P::COMP_TRUE_STRESS_STRAIN, 0), 0.05 * y);
    EXPECT_GT(valueAt(d, P::COMP_TRUE_STRESS_STRAIN, c.maxStrain), 1.5 * y);
  }
  EXPECT_EQ("annealed", alloys().phaseLabel(NICHROME_V, P::COMP_TRUE_STRESS_STRAIN, 0));
}

// FERRY's rotating-cantilever fatigue, R = -1 at 20 C, stress in ln N; its
// notes name the temper's strengths.
TEST(ResistanceAlloysP00_NichromeFerry, FerryFatigueCurvesAreTheMonographs) {
  struct Case {
    const char* temper;
    double ultimateKsi, yieldKsi, firstN, lastN;
  };
  const Case CASES[] = {{"annealed", 69.4, 25.4, 8e4, 1e8}, {"cold rolled", 103.3, 54.7, 7e5, 4e7}};
  const std::string type =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  for (int o = 0; o < 2; ++o) {
    const Case& c = CASES[o];
    SCOPED_TRACE(c.temper);
    const BlockOfData& d = alloys().at(FERRY, P::FATIGUE_S_N_CURVE, 0, o);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
    EXPECT_EQ(-1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1.0, d.getKtForFatigue());
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
    EXPECT_EQ(c.firstN, d.getTemperature(0));
    EXPECT_EQ(c.lastN, d.getTemperature(1));
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ("tested at $$20C$$, R = -1, " + std::string(c.temper) + ", " + type,
              alloys().orientationLabel(FERRY, P::FATIGUE_S_N_CURVE, 0, o));
    EXPECT_EQ("rotating cantilever fatigue, " + std::string(c.temper) + ", " +
                  str(UserLabels::UTS_et_al_ksi_at_RT(c.ultimateKsi, c.yieldKsi)) + ", " + type,
              str(d.getNote()));
    // The fatigue strength stays below the temper's tensile strength.
    EXPECT_LT(valueAt(d, P::FATIGUE_S_N_CURVE, c.firstN), 0.6 * c.ultimateKsi * 6.895);
  }
}

// Specific heats given in J/g-K are stored in cal/g-K; the diffusivity
// values agree with the conductivity, specific heat and density they were
// calculated from (Nichrome's with its conductivity curve at 293 K).
TEST(ResistanceAlloysP00_NichromeFerry, SingleValuesAreConvertedAtLoad) {
  struct Case {
    long uid;
    double joules;
  };
  const double J = ConstantsForSinglePointData::JOULES_TO_CALS;
  for (const Case& c :
       {Case{NICHROME, 0.461}, Case{BRIGHTRAY_F, 0.45}, Case{BRIGHTRAY_35, 0.523}, Case{FERRY, 0.394}}) {
    EXPECT_NEAR(c.joules * J, valueAt(alloys().at(c.uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15),
                1e-8 * c.joules * J)
        << c.uid;
  }
  struct Diffusivity {
    long uid;
    double stored;
  };
  for (const Diffusivity& c : {Diffusivity{NICHROME, 0.03193095}, Diffusivity{FERRY, 0.063951}}) {
    const double k = valueAt(alloys().at(c.uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293);
    const double rho = valueAt(alloys().at(c.uid, P::DENSITY, 0), P::DENSITY, 293);
    const double cp = valueAt(alloys().at(c.uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
    EXPECT_NEAR(c.stored, k / (4.184 * cp * rho), 0.002 * c.stored) << c.uid;
    EXPECT_NEAR(c.stored, valueAt(alloys().at(c.uid, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15),
                1e-8 * c.stored);
  }
  // Brightray alloy F's density value has neither note nor reference: its
  // note reads as that of the specific heat beside it, which has none.
  const BlockOfData& rho = alloys().at(BRIGHTRAY_F, P::DENSITY, 0);
  EXPECT_NEAR(7.92, valueAt(rho, P::DENSITY, 293.15), 1e-9);
  EXPECT_EQ(str(alloys().at(BRIGHTRAY_F, P::SPECIFIC_HEAT, 0).getNote()), str(rho.getNote()));
  EXPECT_EQ("", str(rho.getReference()));
  // FERRY's strength and elongation values sit on the annealed orientation.
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_TRUE(alloys().at(FERRY, p, 0, 0).isSinglePointData()) << p;
    EXPECT_EQ("annealed", alloys().orientationLabel(FERRY, p, 0, 0));
  }
}

// The versions other than the default, the phase labels of the strength
// curves and the two emissivity orientations of Nichrome.
TEST(ResistanceAlloysP00_NichromeFerry, VersionsAndLabelsAreTheSources) {
  struct Version {
    long uid;
    int property, phase, orientation;
    const char* version;
  };
  const Version VERSIONS[] = {{NICHROME, P::THERMAL_DIFFUSIVITY, 0, -1, "988"},
                              {NICHROME, P::THERMAL_CONDUCTIVITY, 0, -1, "988"},
                              {JIS, P::DENSITY, 0, -1, "988"},
                              {JIS, P::THERMAL_CONDUCTIVITY, 0, -1, "988"},
                              {NICHROME_V, P::NORMAL_TOTAL_EMISSIVITY, 0, 0, "976"},
                              {NICHROME_V, P::NORMAL_TOTAL_EMISSIVITY, 0, 3, "976"},
                              {NICHROME_V, P::VAPOR_PRESSURE, 0, -1, "948"},
                              {OHMALOY_30, P::ELECTRICAL_RESISTIVITY, 0, -1, "948"}};
  for (const Version& v : VERSIONS) {
    EXPECT_EQ(v.version, str(alloys().at(v.uid, v.property, v.phase, v.orientation).getAddEditHistoryVersionStr()))
        << v.uid << " " << v.property;
  }
  struct Label {
    long uid;
    int property;
    const char* phase;
  };
  const Label LABELS[] = {{NICHROME, P::ULTIMATE_TENSILE_STRENGTH, "annealed"},
                          {BRIGHTRAY_F, P::ULTIMATE_TENSILE_STRENGTH, "annealed"},
                          {BRIGHTRAY_F, P::YIELD_STRENGTH, "precipitation hardened"},
                          {BRIGHTRAY_35, P::YIELD_STRENGTH, "precipitation hardened"},
                          {OHMALOY_30, P::YIELD_STRENGTH, "hardness Rb 88"},
                          {FERRY, P::FATIGUE_S_N_CURVE, "rotating cantilever fatigue"}};
  for (const Label& l : LABELS) EXPECT_EQ(l.phase, alloys().phaseLabel(l.uid, l.property, 0)) << l.uid;
  // Ohmaloy 30's strengths share one note.
  EXPECT_EQ(str(alloys().at(OHMALOY_30, P::ULTIMATE_TENSILE_STRENGTH, 0).getNote()),
            str(alloys().at(OHMALOY_30, P::YIELD_STRENGTH, 0).getNote()));
  const BlockOfData& heavy = alloys().at(NICHROME, P::HEMI_TOTAL_EMISSIVITY, 0, 1);
  const BlockOfData& oxidized = alloys().at(NICHROME, P::HEMI_TOTAL_EMISSIVITY, 0, 0);
  EXPECT_EQ("heavily oxidized", alloys().orientationLabel(NICHROME, P::HEMI_TOTAL_EMISSIVITY, 0, 1));
  EXPECT_EQ("oxidized", alloys().orientationLabel(NICHROME, P::HEMI_TOTAL_EMISSIVITY, 0, 0));
  EXPECT_EQ(589, heavy.getTemperature(0));
  EXPECT_EQ(477, oxidized.getTemperature(0));
  EXPECT_EQ(str(heavy.getReference()), str(oxidized.getReference()));
  // The vapor pressure is the only curve in ln y.
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y,
            alloys().at(NICHROME_V, P::VAPOR_PRESSURE, 0).getEquationType());
}

}  // namespace
