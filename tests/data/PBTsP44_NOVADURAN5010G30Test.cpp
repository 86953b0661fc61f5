// The grade of zDefinePBTsP44, NOVADURAN 5010G30 as its data sheet gives it
// in full: the record and its data sets by property, references and
// versions, the single values, the expansion and the density from it, and
// the sheet's curve families: their ranges, the room-temperature values
// they agree on, the stress-strain curves, the Larson-Miller master curve
// of the stress rupture, the isochronous creep curves and the creep
// strength read from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "data/FunctionsForDataInput.h"
#include "data/PBTsNovaduranSupport.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForRefractiveIndexData.h"

namespace {

using namespace PBTsTest;
using namespace PBTsTest::Novaduran;

constexpr long G30 = 3318;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH,
              SR = P::STRESS_RUPTURE, UTS = P::ULTIMATE_TENSILE_STRENGTH;

const PBTs& run() { return classRun(44, 1); }

std::string sheet() { return "NOVADURAN datasheet, Mitsubishi Engineering-Plastics"; }
std::string physicality() { return str(ReferencesMitsubishi::MITSUBISHI_NOVADURAN_PHYSICALITY); }

const double TIMES[] = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000};
const char* const TIME_TEXTS[] = {"0.1", "0.3", "1", "3", "10", "30", "100", "300", "1000"};
const char* const TESTED[] = {"tested at $$23C$$", "tested at $$80C$$", "tested at $$120C$$", "tested at $$150C$$"};
const double CELSIUS[] = {23, 80, 120, 150};

const Record RECORDS[] = {{G30, "NOVADURAN 5010G30", 308.15, 497.15, 30, 93, 3}};

// One record, no separator; its note the two breakdown strengths alone.
TEST(PBTsP44_NOVADURAN5010G30, AppendsTheGrade) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(G30);
  const std::string note = str(m.getMaterialNote());
  EXPECT_EQ(0u, note.find("breakdown strength (LL(1 mm)LL) = DS(27 kV/mm)DS, breakdown strength (LL(2 mm)LL) = DS(24"));
  EXPECT_EQ(note.size() - 8, note.rfind("kV/mm)DS"));
  EXPECT_EQ(std::string::npos, note.find("MHz"));
  EXPECT_EQ("30% glass fiber reinforced PBT", str(m.getComposition()));
  EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType());
}

// The 96 data sets by property.
TEST(PBTsP44_NOVADURAN5010G30, DataSetsByProperty) {
  std::map<int, int> count;
  DataTest::forEachDataSet(run().byId(G30), [&](int p, int, int, const BlockOfData&) { ++count[p]; });
  const std::map<int, int> want = {
      {P::DL_L, 3},          {P::MTE, 3},         {P::CTE, 3},           {SR, 4},
      {P::DENSITY, 1},       {P::ELECTRICAL_RESISTIVITY, 1},             {UTS, 1},
      {P::ELECTRICAL_CONDUCTIVITY, 1},            {P::FLEXURAL_MODULUS, 1}, {P::FLEXURAL_STRENGTH, 1},
      {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1},                 {P::DISSIPATION_FACTOR, 1},
      {CS, 10},              {P::APPARENT_VISCOSITY, 4},                 {SS, 9},
      {P::CREEP_MODULUS_PLASTICS, 4},             {IC, 36},              {P::SPECIFIC_VOLUME, 5},
      {P::TRANSMISSION_VS_WL, 4},                 {P::ELASTIC_MODULUS, 1}, {P::PERCENT_ELONGATION, 1},
      {P::SURFACE_ELECTRICAL_RESISTIVITY, 1}};
  EXPECT_EQ(want, count);
  int total = 0;
  for (const auto& c : count) total += c.second;
  EXPECT_EQ(96, total);
}

// The guide for the modulus, elongation, expansion and density; the
// Larson-Miller reference for the master curve; the physical property
// sheet for the dielectric and transmission sets; the data sheet for the
// rest.  "992" for the surface resistivity, "988" for the transmission.
TEST(PBTsP44_NOVADURAN5010G30, ReferencesAndVersions) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                    lmp = str(ConstantsForCreepFatigueData::LARSON_MILLER_STRESS_RUPTURE_REFERENCE);
  std::map<std::string, int> byReference;
  DataTest::forEachDataSet(run().byId(G30), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o));
    ++byReference[str(d.getReference())];
    const bool guide = p == P::ELASTIC_MODULUS || p == P::PERCENT_ELONGATION || p == P::DL_L || p == P::MTE ||
                       p == P::CTE || p == P::DENSITY;
    const bool physical = p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR ||
                          p == P::TRANSMISSION_VS_WL;
    EXPECT_EQ(guide ? propertiesGuide() : physical ? physicality() : p == SR && o == 3 ? lmp : sheet(),
              str(d.getReference()));
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : p == P::TRANSMISSION_VS_WL ? "988" : def,
              str(d.getAddEditHistoryVersionStr()));
  });
  EXPECT_EQ(12, byReference[propertiesGuide()]);
  EXPECT_EQ(77, byReference[sheet()]);
  EXPECT_EQ(6, byReference[physicality()]);
  EXPECT_EQ(1, byReference[lmp]);
}

// The sheet's surface resistivity 3e16 ohm; the guide's modulus 9.5 GPa
// and elongation at break 3 %; no yield strength, and the strengths, the
// flexural modulus and the volume resistivity as curves only.
TEST(PBTsP44_NOVADURAN5010G30, SingleValues) {
  const double rt = 293.15;
  EXPECT_EQ("IEC(60093)IEC", str(run().at(G30, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_NEAR(3e16, run().value(G30, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, rt), 1e7);
  EXPECT_EQ("ISO 527", run().phaseLabel(G30, P::ELASTIC_MODULUS, 0));
  EXPECT_NEAR(9.5, run().value(G30, P::ELASTIC_MODULUS, 0, -1, rt), 1e-12);
  EXPECT_EQ("ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK), str(run().at(G30, P::PERCENT_ELONGATION, 0, 0).note));
  EXPECT_NEAR(3, run().value(G30, P::PERCENT_ELONGATION, 0, 0, rt), 1e-12);
  P23Line::expectNoSetsOf(run(), G30, {P::YIELD_STRENGTH});
  for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_FALSE(run().at(G30, p, 0).isSinglePointData()) << p;
  }
  for (int p : {UTS, (int)P::FLEXURAL_STRENGTH, (int)P::FLEXURAL_MODULUS}) {
    EXPECT_EQ(nullptr, run().find(G30, p, 0)) << p;
    EXPECT_FALSE(run().at(G30, p, 0, 0).isSinglePointData()) << p;
  }
}

// The expansion, its parallel CTE the very text of the constant MTE; the
// density along the weighted average within 1e-4 g/cm3 of 1.53.
TEST(PBTsP44_NOVADURAN5010G30, ExpansionAndDensity) {
  expectExpansion(run(), G30);
  expectDensity(run(), G30, 1.53, 1e-4, 3e-5);
  EXPECT_TRUE(str(run().at(G30, P::CTE, 0, 0).getEquation(0)) == str(run().at(G30, P::MTE, 0, 0).getEquation(0)));
}

// Across the flow 5010G30 expands as the UL-HB grades (5026 of
// zDefinePBTsP43, loaded together with it) do in the flow direction: the
// same three texts.
TEST(PBTsP44_NOVADURAN5010G30, TransverseExpansionOfTheUlHbGradesFlow) {
  static const PBTs together("zDefinePBTsP", 43, 44, 5, 8 + 1);
  const long N5026 = 10029;
  for (int p : {(int)P::DL_L, (int)P::CTE, (int)P::MTE}) {
    EXPECT_EQ(str(together.at(N5026, p, 0, 0).getEquation(0)), str(together.at(G30, p, 0, 1).getEquation(0))) << p;
  }
}

// The resistivity against temperature stored twice from one loop, the
// same breakpoints and texts; at 296.15 K the curves give a volume
// resistivity of 1.9e14 ohm-m, a tensile strength of 139 MPa, a flexural
// strength of 206 MPa and a flexural modulus of 8.8 GPa.
TEST(PBTsP44_NOVADURAN5010G30, ValuesAt23C) {
  const BlockOfData &r = run().at(G30, P::ELECTRICAL_RESISTIVITY, 0), &c = run().at(G30, P::ELECTRICAL_CONDUCTIVITY, 0);
  ASSERT_EQ(3, r.getNumOfEqu());
  ASSERT_EQ(3, c.getNumOfEqu());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(str(r.getEquation(i)), str(c.getEquation(i))) << i;
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(r.getTemperature(i), c.getTemperature(i)) << i;
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY)), str(c.note));
  EXPECT_NEAR(1.9e14, run().value(G30, P::ELECTRICAL_RESISTIVITY, 0, -1, 296.15), 0.05e14);
  EXPECT_NEAR(139, run().value(G30, UTS, 0, 0, 296.15), 1);
  EXPECT_NEAR(206, run().value(G30, P::FLEXURAL_STRENGTH, 0, 0, 296.15), 1);
  EXPECT_NEAR(8.8, run().value(G30, P::FLEXURAL_MODULUS, 0, 0, 296.15), 0.05);
}

// The families' ranges: segments, first and last breakpoints, reference
// temperatures (C and F converted at load) and extra values (1e10: none).
TEST(PBTsP44_NOVADURAN5010G30, CurveRanges) {
  struct Curve {
    int p, q, o, segments;
    double x0, x1, refT, extra;
  };
  const double none = 1e10;
  const int FS = P::FLEXURAL_STRENGTH, FM = P::FLEXURAL_MODULUS, CM = P::CREEP_MODULUS_PLASTICS,
            AV = P::APPARENT_VISCOSITY, SV = P::SPECIFIC_VOLUME, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
            DF = P::DISSIPATION_FACTOR, TR = P::TRANSMISSION_VS_WL;
  // clang-format off
  const Curve CURVES[] = {
      {UTS, 0, 0, 2, 233, 459, 0, none},        {FS, 0, 0, 3, 233, 413.16, 0, none},   {FM, 0, 0, 3, 233, 413.16, 0, none},
      {AV, 1, 0, 1, 24, 6000, 513.15, none},    {AV, 1, 1, 1, 24, 6000, 523.15, none}, {AV, 1, 2, 1, 24, 6000, 533.15, none},
      {AV, 1, 3, 1, 24, 6000, 543.15, none},
      {CM, 0, 0, 1, 0.1, 1000, 296.15, 15},     {CM, 1, 0, 1, 0.1, 1000, 353.15, 15},  {CM, 2, 0, 1, 0.1, 1000, 393.15, 15},
      {CM, 3, 0, 1, 0.1, 1000, 423.15, 15},
      {SR, 0, 0, 1, 0.1, 1000, 296.15, none},   {SR, 0, 1, 1, 0.1, 1000, 353.15, none}, {SR, 0, 2, 1, 0.1, 1000, 393.15, none},
      {SR, 0, 3, 1, 8.592, 12.967, 0, none},
      {SV, 0, -1, 3, 293, 566, 0, 0.1},         {SV, 1, -1, 3, 293, 566, 0, 40},       {SV, 2, -1, 4, 293, 566, 0, 80},
      {SV, 3, -1, 3, 293, 566, 0, 120},         {SV, 4, -1, 4, 293, 566, 0, 160},
      {DK, 0, 0, 3, 100, 1e9, 296.15, none},    {DF, 0, 0, 4, 100, 1e9, 296.15, none},
      {TR, 0, 0, 5, 300, 700, 293.15, none},    {TR, 1, 0, 5, 300, 700, 293.15, none}, {TR, 2, 0, 5, 300, 700, 293.15, none},
      {TR, 3, 0, 5, 300, 700, 293.15, none},
  };
  // clang-format on
  for (const Curve& c : CURVES) {
    SCOPED_TRACE(std::to_string(c.p) + "|" + std::to_string(c.q) + "|" + std::to_string(c.o));
    const BlockOfData& d = run().at(G30, c.p, c.q, c.o);
    ASSERT_EQ(c.segments, d.getNumOfEqu());
    EXPECT_EQ(c.x0, d.getTemperature(0));
    EXPECT_EQ(c.x1, d.getTemperature(c.segments));
    EXPECT_NEAR(c.refT, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(c.extra, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_GT(run().value(G30, c.p, c.q, c.o, c.x0), 0);
    EXPECT_GT(run().value(G30, c.p, c.q, c.o, c.x1), 0);
  }
  EXPECT_EQ(nullptr, run().find(G30, AV, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(G30, AV, 1));
}

// Nine stress-strain curves from -40 to 120 C, tested to break: each
// rising from 0 MPa at strain 0 to fracture, within 3 % of the tensile
// strength curve at that temperature; the 23 C curve ends at the 3 %
// elongation at break.
TEST(PBTsP44_NOVADURAN5010G30, StressStrainCurves) {
  const double celsius[] = {-40, -20, 0, 23, 40, 60, 80, 100, 120};
  const std::string broken = str(ConstantsForPlasticsData::TESTED_TO_BREAK);
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(G30, SS, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string((int)celsius[o]) + "C$$, " + broken, run().orientationLabel(G30, SS, 0, o));
    EXPECT_NEAR(celsius[o] + 273.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    ASSERT_EQ(1, d.getNumOfEqu());
    const double end = d.getTemperature(1), uts = run().value(G30, UTS, 0, 0, celsius[o] + 273.15);
    EXPECT_NEAR(uts, run().value(G30, SS, 0, o, end), 0.03 * uts);
    EXPECT_NEAR(0, run().value(G30, SS, 0, o, 0), 1e-12);
    double before = 0;
    for (int k = 1; k <= 20; ++k) {
      const double s = run().value(G30, SS, 0, o, end * k / 20);
      EXPECT_GT(s, before) << k;
      before = s;
    }
  }
  EXPECT_EQ(0.03, run().at(G30, SS, 0, 3).getTemperature(1));
}

// The Larson-Miller master curve (C = 30, 296 to 394 K, spread 5 %): 90.2
// and 41.0 MPa at its breakpoints, against 90.7 MPa of the 23 C curve at
// 0.1 h; the isothermal curves fall with time, the hotter the lower.
TEST(PBTsP44_NOVADURAN5010G30, StressRuptureAndItsMasterCurve) {
  const BlockOfData& m = run().at(G30, SR, 0, 3);
  EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE), run().orientationLabel(G30, SR, 0, 3));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_TENSION), str(m.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_TENSION), run().phaseLabel(G30, SR, 0));
  const LMP_info& lmp = m.getLMP_info();
  EXPECT_EQ(30.0, lmp.getConstant());
  EXPECT_EQ(296, lmp.getMinT());
  EXPECT_EQ(394, lmp.getMaxT());
  EXPECT_EQ(5, lmp.getPercentSpread());
  EXPECT_NEAR(90.2, run().value(G30, SR, 0, 3, 8.592), 0.1);
  EXPECT_NEAR(41.0, run().value(G30, SR, 0, 3, 12.967), 0.1);
  EXPECT_NEAR(90.7, run().value(G30, SR, 0, 0, 0.1), 0.1);
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(std::string(TESTED[o]), run().orientationLabel(G30, SR, 0, o));
    EXPECT_GT(run().value(G30, SR, 0, o, 0.1), run().value(G30, SR, 0, o, 1000)) << o;
    if (o > 0) {
      EXPECT_LT(run().value(G30, SR, 0, o, 10), run().value(G30, SR, 0, o - 1, 10)) << o;
    }
    // Each isothermal curve within 6 % of the master curve at its parameter.
    const double T = CELSIUS[o] + 273.15;
    for (double t : {0.1, 10.0, 1000.0}) {
      const double master = run().value(G30, SR, 0, 3, std::min(12.967, std::max(8.592, T * (30 + std::log10(t)) / 1000)));
      EXPECT_NEAR(master, run().value(G30, SR, 0, o, t), 0.06 * master) << o << " " << t;
    }
  }
}

std::string timeText(int o) {
  return o == 8 ? str(FunctionsForDataInput::getValueAsStringWithCommas(1000)) : TIME_TEXTS[o];
}

// The 36 isochronous curves at 23 to 150 C after 0.1 to 1000 h: one
// polynomial each from 0 MPa at plastic strain 0, ending near 45 MPa at
// 23 C and 15 MPa above; at a fixed strain the stress falls as the creep
// time grows.
TEST(PBTsP44_NOVADURAN5010G30, IsochronousCreepCurves) {
  const double least[4][9] = {{0.0011, 0.0012, 0.00122, 0.00126, 0.0013, 0.00133, 0.00137, 0.0014, 0.00144},
                              {0.0022, 0.0023, 0.00239, 0.00245, 0.0025, 0.00258, 0.00264, 0.0027, 0.00277},
                              {0.0023, 0.00237, 0.00245, 0.00253, 0.00261, 0.00268, 0.00276, 0.00284, 0.0029},
                              {0.0025, 0.0026, 0.00266, 0.00274, 0.00284, 0.003, 0.0033, 0.0038, 0.0044}};
  const std::string plastic = str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL);
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(std::string(TESTED[q]) + ", " + plastic, run().phaseLabel(G30, IC, q));
    double before = 1e9;
    for (int o = 0; o < 9; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = run().at(G30, IC, q, o);
      ASSERT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(timeText(o) + " h", run().orientationLabel(G30, IC, q, o));
      EXPECT_EQ("flexure loading, " + str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(least[q][o], FXString(timeText(o).c_str()))),
                str(d.note));
      EXPECT_EQ(TIMES[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NEAR(CELSIUS[q] + 273.15, d.getRefTemperatureK(), 1e-9);
      EXPECT_NEAR(0, run().value(G30, IC, q, o, 0), 1e-12);
      EXPECT_NEAR(q == 0 ? 45 : 15, run().value(G30, IC, q, o, d.getTemperature(1)), q == 0 ? 0.5 : 0.2);
      const double at = run().value(G30, IC, q, o, 0.002);
      EXPECT_LT(at, before);
      before = at;
    }
  }
}

// The ten creep strengths: 0.25 and 0.5 % at every temperature, 0.75 % at
// 23 and 150 C alone, where an isochronous curve reaches it; each starts
// at the first creep time whose curve reaches the strain and gives the
// stress of the curves there within 1 % (2.5 % at 150 C, where the curves
// stretch fastest at long times).
TEST(PBTsP44_NOVADURAN5010G30, CreepStrengthReadsTheIsochronousCurves) {
  const double levels[] = {0.25, 0.5, 0.75};
  const char* const levelTexts[] = {"0.25% ", "0.5% ", "0.75% "};
  int sets = 0;
  for (int q = 0; q < 3; ++q) {
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const double strain = levels[q] / 100;
      int first = 0;
      while (first < 9 && run().at(G30, IC, o, first).getTemperature(1) < strain) ++first;
      const BlockOfData* d = run().find(G30, CS, q, o);
      ASSERT_EQ(first < 9, d != nullptr);
      if (!d) continue;
      ++sets;
      EXPECT_EQ(levelTexts[q] + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL), run().phaseLabel(G30, CS, q));
      EXPECT_EQ(TESTED[o], run().orientationLabel(G30, CS, q, o));
      EXPECT_EQ(levels[q], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TIMES[first], d->getTemperature(0));
      EXPECT_EQ(1000.0, d->getTemperature(1));
      for (int t = first; t < 9; ++t) {
        const double isochronous = run().value(G30, IC, o, t, strain);
        EXPECT_NEAR(isochronous, run().value(G30, CS, q, o, TIMES[t]), (o == 3 ? 0.025 : 0.01) * isochronous) << TIMES[t];
      }
    }
  }
  EXPECT_EQ(10, sets);
}

// The specific volume at 0.1 MPa and 293 K the density's reciprocal; the
// higher the pressure the smaller the volume at every temperature.
TEST(PBTsP44_NOVADURAN5010G30, SpecificVolumeUnderPressure) {
  EXPECT_NEAR(1, run().value(G30, P::SPECIFIC_VOLUME, 0, -1, 293) * run().value(G30, P::DENSITY, 0, -1, 293), 0.003);
  for (int q = 1; q < 5; ++q) {
    for (double T = 293; T <= 566; T += 13) {
      EXPECT_LT(run().value(G30, P::SPECIFIC_VOLUME, q, -1, T), run().value(G30, P::SPECIFIC_VOLUME, q - 1, -1, T)) << q << " " << T;
    }
  }
}

// The transmission: the thinner the plate the more light it lets through.
TEST(PBTsP44_NOVADURAN5010G30, TransmissionThroughTheThicknesses) {
  for (int q = 1; q < 4; ++q) {
    for (double nm = 300; nm <= 700; nm += 20) {
      EXPECT_GT(run().value(G30, P::TRANSMISSION_VS_WL, q, 0, nm), run().value(G30, P::TRANSMISSION_VS_WL, q - 1, 0, nm))
          << q << " " << nm;
    }
  }
}

}  // namespace
