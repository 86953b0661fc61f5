// DuPont's Delrin 100T, 100TL, 107, 111P, 150SA/150E and 311DP
// (zDefineAcetalsP16): records and counts, sources and versions, 100T's
// data sheet values, stress-strain curves, melt viscosity and specific
// volume, the gear brochure's grades, the data 107 and 150SA/150E share
// and 311DP's values over temperature.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesBASF.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace AcetalsTest;
using Delrin::Key;
using Delrin::SourceRule;

constexpr long T100 = 9811, TL = 18760, D107 = 5, P111 = 18755, SA150 = 6, DP311 = 11865;

const Run& run() { return classRun(16, 6); }

const char* const SHEET_100T = "DuPont Engineering Polymers, DuPont Delrin 100T NC010, Product Datasheet (2018)";

// clang-format off
const Record RECORDS[] = {
    {T100,  "Delrin 100T",       0, 451.15, 0,   20, 6},
    {TL,    "Delrin 100TL",      0, 0,      1.5, 10, 4},
    {D107,  "Delrin 107",        0, 448.15, 0,   7,  5},
    {P111,  "Delrin 111P",       0, 0,      0,   5,  4},
    {SA150, "Delrin 150SA/150E", 0, 448.15, 0,   7,  5},
    {DP311, "Delrin 311DP",      0, 451.15, 0,   8,  5},
};
// clang-format on

TEST(AcetalsP16_Delrin100TTo311DP, AppendsSixGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("POM polyoxymethylene POM-I", str(run().byId(T100).getOtherNames()));
  EXPECT_EQ("", str(run().byId(P111).getComposition()));
  for (long uid : {TL, P111}) {
    EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  }
  const std::string dp = str(run().byId(DP311).getMaterialNote()),
                    df = str(UserLabels::DF_single_value("1 MHz", "0.005"));
  EXPECT_EQ(dp.size() - df.size(), dp.rfind(df)) << dp;
  const std::string n107 = str(run().byId(D107).getMaterialNote()), n150 = str(run().byId(SA150).getMaterialNote());
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.75")) + ", " + n150, n107);
}

// 100T: the brochure's values, the gear brochure's expansion ("992"), the
// data sheet's curves and BASF's specific volume, the report's
// permittivity; 100TL and 111P: the gear brochure's ("992"); 107 and
// 150SA/150E: the design information's resistivities and conductivity,
// the design guide's others; 311DP: the design information's but for the
// gear brochure's elongations ("992") and tensile modulus ("948 992"), its
// surface resistivity "992".
TEST(AcetalsP16_Delrin100TTo311DP, SourcesAndVersions) {
  const std::string v948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const FXString gears = ReferencesDupont::DUPONT_GEARS_H_74537_2_PDF,
                 info = ReferencesDupont::DUPONT_DELRIN_DESIGN_ACETAL_INFO_PDF;
  EXPECT_EQ(
      26, Delrin::expectSources(run(), T100,
                                {{P::DL_L, 0, -2, gears, "992"},
                                 {P::CTE, 0, -2, gears, "992"},
                                 {P::MTE, 0, -2, gears, "992"},
                                 {P::DENSITY, 0, -1, gears, "992"},
                                 {P::YIELD_STRENGTH, -1, -2, SHEET_100T, v948},
                                 {P::ENG_STRESS_ENG_STRAIN, -1, -2, SHEET_100T, v948},
                                 {P::APPARENT_VISCOSITY, -1, -2, SHEET_100T, v948},
                                 {P::SPECIFIC_VOLUME, -1, -2, ReferencesBASF::BASF_ULTRAMID_PME_1904_BE_2019_PDF, v948},
                                 {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, -1, -2,
                                  ReferencesDupont::DUPONT_THERMOPLASTICS_ELECTRICAL_PDF, v948}},
                                {-1, -1, -2, ReferencesDupont::DUPONT_DATA_SHEET, v948}));
  for (long uid : {TL, P111}) {
    EXPECT_EQ(uid == TL ? 14 : 9, Delrin::expectSources(run(), uid, {}, {-1, -1, -2, gears, "992"}));
  }
  for (long uid : {D107, SA150}) {
    EXPECT_EQ(12, Delrin::expectSources(run(), uid,
                                        {{P::ELECTRICAL_RESISTIVITY, -1, -2, info, v948},
                                         {P::ELECTRICAL_CONDUCTIVITY, -1, -2, info, v948},
                                         {P::THERMAL_CONDUCTIVITY, -1, -2, info, v948}},
                                        {-1, -1, -2, ReferencesDupont::DUPONT_DELRIN_DESIGN_GUIDE_PDF, v948}));
  }
  EXPECT_EQ(13, Delrin::expectSources(run(), DP311,
                                      {{P::SURFACE_ELECTRICAL_RESISTIVITY, -1, -2, info, "992"},
                                       {P::PERCENT_ELONGATION, -1, -2, gears, "992"},
                                       {P::ELASTIC_MODULUS, -1, -2, gears, v948 + " 992"}},
                                      {-1, -1, -2, info, v948}));
}

// The single values as stored, with their phase labels.
TEST(AcetalsP16_Delrin100TTo311DP, SingleValues) {
  Delrin::expectSingles(run(), {
                                   {T100, {P::ELASTIC_MODULUS, 0, -1}, "ISO 527", 1.9},
                                   {T100, {P::FLEXURAL_MODULUS, 0, -1}, "ISO 178", 1.7},
                                   {T100, {P::POISSONS_RATIO, 0, -1}, nullptr, 0.41},
                                   {T100, {P::THERMAL_DIFFUSIVITY, 0, -1}, nullptr, 0.0007},
                                   {TL, {P::YIELD_STRENGTH, 0, -1}, "ISO 527", 71},
                                   {TL, {P::PERCENT_ELONGATION, 0, 0}, "ISO 178", 25},
                                   {D107, {P::THERMAL_CONDUCTIVITY, 0, -1}, nullptr, 0.004},
                                   {D107, {P::FLEXURAL_MODULUS, 0, 1}, "ASTM D790", 2.8},
                                   {P111, {P::YIELD_STRENGTH, 0, 0}, "ISO 178", 72},
                                   {P111, {P::PERCENT_ELONGATION, 0, 0}, "ISO 178", 20},
                                   {P111, {P::PERCENT_ELONGATION, 0, 1}, "ISO 178", 35},
                                   {P111, {P::FLEXURAL_MODULUS, 0, -1}, "ISO 178", 2.9},
                                   {DP311, {P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1}, nullptr, 1e15},
                                   {DP311, {P::PERCENT_ELONGATION, 0, 0}, "ISO 178", 15},
                                   {DP311, {P::PERCENT_ELONGATION, 0, 1}, "ISO 178", 35},
                               });

  const std::string speed5 = str(UserLabels::getCrossHeadSpeedLabel(5));
  for (long uid : {P111, DP311}) {
    EXPECT_EQ(speed5 + ", " + str(ConstantsForPlasticsData::AT_YIELD),
              run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0));
    EXPECT_EQ(speed5 + ", " + str(ConstantsForPlasticsData::AT_BREAK),
              run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 1));
    EXPECT_NE(std::string::npos,
              str(run().at(uid, P::PERCENT_ELONGATION, 0, 1).note).find(str(UserLabels::getCrossHeadSpeedNote(5))));
  }
  EXPECT_EQ(speed5, run().orientationLabel(P111, P::YIELD_STRENGTH, 0, 0));
  const double e = 1.9, nu = 0.41;
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(T100, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(T100, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_EQ("", str(run().at(T100, P::POISSONS_RATIO, 0).note));
}

// 107, 150SA/150E (at 2 % water) and 311DP hold 1e13 ohm-m twice at phase
// level.
TEST(AcetalsP16_Delrin100TTo311DP, ResistivityPairs) {
  for (long uid : {D107, SA150, DP311}) {
    PolymerGradesTest::expectResistivityPairOf(run(), uid, 1e13, -1);
  }
  EXPECT_EQ(0u, str(run().at(D107, P::ELECTRICAL_RESISTIVITY, 0).note).find("at 2% water, "));
  EXPECT_EQ(std::string::npos, str(run().at(DP311, P::ELECTRICAL_RESISTIVITY, 0).note).find("water"));
}

// 150SA/150E holds Delrin 107's data sets, every one alike.
TEST(AcetalsP16_Delrin100TTo311DP, Delrin150SAHoldsDelrin107sData) {
  int sets = 0;
  DataTest::forEachDataSet(run().byId(D107), [&](int p, int q, int o, const BlockOfData&) {
    Delrin::expectSameSet(run(), D107, run(), SA150, {p, q, o});
    ++sets;
  });
  EXPECT_EQ(12, sets);
}

// 100TL holds 100AL's data from the gear brochure but for its yield
// strength and elongation at yield.
TEST(AcetalsP16_Delrin100TTo311DP, Delrin100TLHoldsDelrin100ALsGearData) {
  const AcetalsTest::Run& p15 = classRun(15, 4);
  int sets = 0;
  DataTest::forEachDataSet(p15.byId(18759), [&](int p, int q, int o, const BlockOfData&) {
    ++sets;
    if (p == P::YIELD_STRENGTH || p == P::PERCENT_ELONGATION) return;
    Delrin::expectSameSet(p15, 18759, run(), TL, {p, q, o});
  });
  EXPECT_EQ(14, sets);
  EXPECT_NE(run().value(TL, P::YIELD_STRENGTH, 0, -1, 293.15), p15.value(18759, P::YIELD_STRENGTH, 0, -1, 293.15));
}

// 100T along the flow only (1.2e-4 1/K) with the density from 1.37
// g/cm3; 100TL alike in all directions; 107 and 150SA/150E the expansion
// several Delrin grades share; 111P and 311DP 1.1e-4 1/K at phase level
// with the density from 1.42.
TEST(AcetalsP16_Delrin100TTo311DP, ExpansionAndDensity) {
  Delrin::expectExpansionAt(run(), T100, 0, 293, 328.15);
  EXPECT_NEAR(1.2e-4, run().value(T100, P::MTE, 0, 0, 310), 1e-12);
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(nullptr, run().find(T100, p, 0, 1)) << p;
    EXPECT_EQ(str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION), run().orientationLabel(T100, p, 0, 0)) << p;
  }
  Delrin::expectDensityFromExpansion(run(), T100, 0, 293, 328.15, 1.37);
  Delrin::expectAlikeDirections(run(), TL, 293, 328.15, 1.37);
  for (long uid : {D107, SA150}) Delrin::expectBaseExpansion(run(), uid);
  const std::pair<long, double> plain[] = {{P111, 328.15}, {DP311, 328.16}};
  for (const auto& g : plain) {
    Delrin::expectExpansionAt(run(), g.first, -1, 293, g.second);
    EXPECT_NEAR(1.1e-4, run().value(g.first, P::CTE, 0, -1, 310), 1e-12) << g.first;
    Delrin::expectDensityFromExpansion(run(), g.first, -1, 293, g.second, 1.42);
  }
}

// 100T's yield strength to ISO 527-1/-2 from 253 to 393.16 K, falling; its
// stress-strain curves from -20 to 120 C tested to yield at the strain
// rate of an unknown speed, softer the hotter at 2 %.
TEST(AcetalsP16_Delrin100TTo311DP, StressStrainOf100T) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const BlockOfData& ys = run().at(T100, P::YIELD_STRENGTH, 0);
  EXPECT_EQ(253.0, ys.getTemperature(0));
  EXPECT_EQ(393.16, ys.getTemperature(1));
  EXPECT_GT(run().value(T100, P::YIELD_STRENGTH, 0, -1, 253), run().value(T100, P::YIELD_STRENGTH, 0, -1, 393));
  const std::vector<Delrin::GuideCurve> curves = {
      {-20, {0, 0.052, 0.23}}, {0, {0, 0.05, 0.26}},   {23, {0, 0.052, 0.23}}, {40, {0, 0.06, 0.21}},
      {60, {0, 0.081, 0.2}},   {90, {0, 0.056, 0.16}}, {120, {0, 0.12}}};
  EXPECT_EQ("ISO 527", run().phaseLabel(T100, SS, 0));
  const std::string yield = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const int o = (int)i;
    Delrin::expectGuideCurve(run(), T100, 0, o, curves[i],
                             ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_UNKNOWN_MM_MIN, SHEET_100T);
    EXPECT_EQ("tested at $$" + std::to_string(curves[i].celsius) + "C$$, " + yield,
              run().orientationLabel(T100, SS, 0, o));
    EXPECT_EQ(str(run().at(T100, SS, 0, 0).note), str(run().at(T100, SS, 0, o).note));
    if (o > 0) {
      EXPECT_LT(run().value(T100, SS, 0, o, 0.02), run().value(T100, SS, 0, o - 1, 0.02)) << o;
    }
  }
  EXPECT_EQ(nullptr, run().find(T100, SS, 0, 7));
  EXPECT_EQ(nullptr, run().find(T100, SS, 1, 0));
}

// 100T's melt viscosity at 190, 205 and 220 C from 100 to 10,000 1/s
// (2.87e3 Pa-s at 100 1/s and 129 at 10,000 at 190 C), thinning and lower
// the hotter; its specific volume along the isobars at 0.1, 40, 120 and
// 200 MPa from 293 to 473.16 K, continuous, rising with temperature and
// smaller the higher the pressure, the reciprocal of its density at room
// temperature within 2 %.
TEST(AcetalsP16_Delrin100TTo311DP, MeltViscosityAndSpecificVolumeOf100T) {
  const int V = P::APPARENT_VISCOSITY, SV = P::SPECIFIC_VOLUME;
  const int celsius[] = {190, 205, 220};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(celsius[o]);
    const BlockOfData& d = run().at(T100, V, 1, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$", run().orientationLabel(T100, V, 1, o));
    EXPECT_EQ(3, d.getEquationType());
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(100.0, d.getTemperature(0));
    EXPECT_EQ(10000.0, d.getTemperature(1));
    for (double g = 200; g <= 10000; g *= 2) {
      EXPECT_LT(run().value(T100, V, 1, o, g), run().value(T100, V, 1, o, g / 2)) << g;
      if (o > 0) {
        EXPECT_LT(run().value(T100, V, 1, o, g), run().value(T100, V, 1, o - 1, g)) << g;
      }
    }
  }
  EXPECT_NEAR(2.87e3, run().value(T100, V, 1, 0, 100), 10);
  EXPECT_NEAR(129, run().value(T100, V, 1, 0, 10000), 1);
  const double mpa[] = {0.1, 40, 120, 200};
  const int segments[] = {2, 2, 3, 3};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(mpa[q]);
    const BlockOfData& d = run().at(T100, SV, q);
    EXPECT_EQ("tested at " + str(UserLabels::getSpecificVolumeLabel(mpa[q])), run().phaseLabel(T100, SV, q));
    EXPECT_EQ(mpa[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    ASSERT_EQ(segments[q], d.getNumOfEqu());
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(473.16, d.getTemperature(segments[q]));
    for (int k = 1; k < segments[q]; ++k) {
      const double x = d.getTemperature(k), left = DataTest::polynomialValue(d.getEquation(k - 1), x);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x), 1e-4 * left) << k;
    }
    for (double t = 303; t <= 473; t += 10) {
      EXPECT_GT(run().value(T100, SV, q, -1, t), run().value(T100, SV, q, -1, t - 10)) << t;
      if (q > 0) {
        EXPECT_LT(run().value(T100, SV, q, -1, t), run().value(T100, SV, q - 1, -1, t)) << t;
      }
    }
  }
  EXPECT_NEAR(1 / run().value(T100, P::DENSITY, 0, -1, 293), run().value(T100, SV, 0, -1, 293), 0.02 / 1.37);
}

// 107's flexural modulus to ASTM D790 over temperature and its 5.1 mm/min
// value; its tensile strength and elongation at break are Delrin 100's
// texts.
TEST(AcetalsP16_Delrin100TTo311DP, TensileAndFlexuralValuesOf107) {
  const AcetalsTest::Run& p14 = classRun(14, 2);
  ElementTest::expectSameSegments(p14.at(1, P::ULTIMATE_TENSILE_STRENGTH, 0, 0),
                                  run().at(D107, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  ElementTest::expectSameSegments(p14.at(1, P::PERCENT_ELONGATION, 1, 0), run().at(D107, P::PERCENT_ELONGATION, 0, 0));
  const BlockOfData& fm = run().at(D107, P::FLEXURAL_MODULUS, 0, 0);
  EXPECT_EQ(218.0, fm.getTemperature(0));
  EXPECT_EQ(395.0, fm.getTemperature(1));
  EXPECT_NEAR(2.8, run().value(D107, P::FLEXURAL_MODULUS, 0, 0, 296.15), 0.1);
  EXPECT_EQ(std::string::npos, str(fm.note).find("same data"));
}

// 111P's and 311DP's tensile modulus to ISO 527 in two segments meeting
// at 299 and 296 K; 311DP's yield strength to ISO 527 at 50 mm/min in two
// segments meeting at 333 K with 59.0 MPa, its flexural modulus to ISO 178
// and its permittivity to IEC 60250 at 23 C, 3.80 at 100 Hz and 3.70 at
// 1 MHz.
TEST(AcetalsP16_Delrin100TTo311DP, ValuesOverTemperatureOf111PAnd311DP) {
  const std::pair<long, double> moduli[] = {{P111, 299}, {DP311, 296}};
  for (const auto& g : moduli) {
    const BlockOfData& e = run().at(g.first, P::ELASTIC_MODULUS, 0);
    ASSERT_EQ(2, e.getNumOfEqu()) << g.first;
    EXPECT_EQ(233.0, e.getTemperature(0));
    EXPECT_EQ(g.second, e.getTemperature(1));
    EXPECT_EQ(373.15, e.getTemperature(2));
    const double left = DataTest::polynomialValue(e.getEquation(0), g.second);
    EXPECT_NEAR(left, DataTest::polynomialValue(e.getEquation(1), g.second), 1e-4 * left) << g.first;
  }
  const BlockOfData& ys = run().at(DP311, P::YIELD_STRENGTH, 0, 0);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(DP311, P::YIELD_STRENGTH, 0, 0));
  ASSERT_EQ(2, ys.getNumOfEqu());
  EXPECT_EQ(333.0, ys.getTemperature(1));
  EXPECT_NEAR(59.0, DataTest::polynomialValue(ys.getEquation(0), 333), 0.01);
  EXPECT_NEAR(59.0, DataTest::polynomialValue(ys.getEquation(1), 333), 0.01);
  const BlockOfData& fm = run().at(DP311, P::FLEXURAL_MODULUS, 0);
  EXPECT_EQ(293.0, fm.getTemperature(0));
  EXPECT_EQ(393.16, fm.getTemperature(1));
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
  EXPECT_EQ("IEC 60250", run().phaseLabel(DP311, DK, 0));
  EXPECT_EQ("tested at $$23C$$", run().orientationLabel(DP311, DK, 0, 0));
  EXPECT_EQ(296.15, run().at(DP311, DK, 0, 0).getRefTemperatureK());
  EXPECT_NEAR(3.80, run().value(DP311, DK, 0, 0, 100), 1e-6);
  EXPECT_NEAR(3.70, run().value(DP311, DK, 0, 0, 1e6), 1e-6);
  EXPECT_NEAR(3.9, run().value(T100, DK, 0, 0, 1e4), 1e-9);
}

}  // namespace
