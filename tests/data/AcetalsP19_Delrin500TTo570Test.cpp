// DuPont's Delrin 500T, 500TL, 507, 510GR, 511P, 520MP, 525GR, 550, 550SA
// and 570, the grades of zDefineAcetalsP19:
// records and counts, sources and versions, 500T's melt values,
// resistivity pair, expansion and density, moduli and strengths over
// temperature and the stress-strain curves supplied from the design
// guide's at 23 C; 500TL's values, expansion and supplied curves; 507's
// data in Delrin 107's layout; 510GR's gear-brochure values, expansion
// and supplied curves; 511P's; 520MP's values by standard, moduli,
// expansion and stress-strain curves tested to yield; 525GR's, 550's,
// 550SA's (507's sets) and 570's.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace AcetalsTest;

constexpr long T500 = 11, TL = 12, D507 = 13, GR = 18753, P511 = 18754, MP = 18757, GF = 18758, D550 = 2724, SA = 14,
               D570 = 15;

const Run& run() { return classRun(19, 10); }

const Record RECORDS[] = {
    {T500, "Delrin 500T", 0, 451.15, 0, 21, 6},  {TL, "Delrin 500TL", 0, 448.15, 1.5, 14, 7},
    {D507, "Delrin 507", 0, 448.15, 0, 7, 5},    {GR, "Delrin 510GR", 0, 451.15, 10, 13, 5},
    {P511, "Delrin 511P", 0, 0, 0, 5, 4},        {MP, "Delrin 520MP", 0, 451.15, 20, 18, 9},
    {GF, "Delrin 525GR", 0, 451.15, 25, 28, 11}, {D550, "Delrin 550", 0, 0, 0, 2, 0},
    {SA, "Delrin 550SA", 0, 448.15, 0, 7, 5},    {D570, "Delrin 570", 0, 448.15, 20, 12, 4},
};

TEST(AcetalsP19_Delrin500TTo570, AppendsTheGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  const std::string note = str(run().byId(T500).getMaterialNote()),
                    dielectric = str(UserLabels::DC_single_value("1 MHz", "3.6"));
  EXPECT_EQ(note.size() - dielectric.size(), note.rfind(dielectric)) << note;
  EXPECT_EQ(0u, note.find(str(UserLabels::getULFlammability("HB", "0.75")) + ", "));
}

// The design guide's under the default version but for the surface
// resistivity ("992"), the design information's melt values, resistivities
// and yield strength, the gear brochure's tensile modulus ("948 992") and
// the report's permittivity.
TEST(AcetalsP19_Delrin500TTo570, SourcesAndVersions) {
  const std::string v948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const FXString guide = ReferencesDupont::DUPONT_DELRIN_DESIGN_GUIDE_PDF,
                 info = ReferencesDupont::DUPONT_DELRIN_DESIGN_ACETAL_INFO_PDF;
  EXPECT_EQ(27, Delrin::expectSources(
                    run(), T500,
                    {{P::SURFACE_ELECTRICAL_RESISTIVITY, -1, -2, guide, "992"},
                     {P::ELECTRICAL_RESISTIVITY, -1, -2, info, v948},
                     {P::ELECTRICAL_CONDUCTIVITY, -1, -2, info, v948},
                     {P::YIELD_STRENGTH, -1, -2, info, v948},
                     {P::ELASTIC_MODULUS, -1, -2, ReferencesDupont::DUPONT_GEARS_H_74537_2_PDF, v948 + " 992"},
                     {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, -1, -2,
                      ReferencesDupont::DUPONT_THERMOPLASTICS_ELECTRICAL_PDF, v948},
                     {-1, 1, -1, info, v948}},
                    {-1, -1, -2, guide, v948}));
}

// The melt from 178 C (no solid conductivity), the resistivity 1e13 ohm-m
// at phase level as its lowest value, the expansion from 233 to 422 K with
// the density from 1.3899 g/cm3, the surface resistivity 1e15 ohm.
TEST(AcetalsP19_Delrin500TTo570, MeltElectricalAndExpansion) {
  Delrin::expectMeltValues(run(), T500, 451.15, 1.14, 0.5258, 0.0014, 5.5821e-4);
  EXPECT_EQ(nullptr, run().find(T500, P::THERMAL_CONDUCTIVITY, 0));
  Delrin::expectMinMaxResistivityPair(run(), T500, 1e13, -1);
  Delrin::expectExpansionAt(run(), T500, -1, 233, 422);
  Delrin::expectDensityFromExpansion(run(), T500, -1, 233, 422, 1.3899);
  EXPECT_EQ(1e15, run().value(T500, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ("DAM", run().orientationLabel(T500, P::POISSONS_RATIO, 0, 0));
}

// The gear brochure's tensile modulus in three segments meeting at 273
// and 309.3 K, 2.296 GPa at 293 K, with the shear and bulk moduli from it
// and Poisson's ratio; the flexural modulus at 293 K about it (within
// 1 %), falling; the tensile strength to ASTM D638 and the yield strength
// to ISO 527 in two segments meeting at 333 K, falling.
TEST(AcetalsP19_Delrin500TTo570, ModuliAndStrengths) {
  const BlockOfData& e = run().at(T500, P::ELASTIC_MODULUS, 0);
  ASSERT_EQ(3, e.getNumOfEqu());
  for (int k = 1; k < 3; ++k) {
    const double x = e.getTemperature(k), left = DataTest::polynomialValue(e.getEquation(k - 1), x);
    EXPECT_NEAR(left, DataTest::polynomialValue(e.getEquation(k), x), 1e-3 * left) << k;
  }
  const double e293 = run().value(T500, P::ELASTIC_MODULUS, 0, -1, 293.15), nu = 0.35;
  EXPECT_NEAR(2.296292, e293, 1e-3);
  EXPECT_NEAR(e293 / (2 * (1 + nu)), run().value(T500, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-3);
  EXPECT_NEAR(e293 / (3 * (1 - 2 * nu)), run().value(T500, P::BULK_MODULUS, 0, -1, 293.15), 1e-3);
  const BlockOfData& fm = run().at(T500, P::FLEXURAL_MODULUS, 0);
  EXPECT_EQ("ASTM D790", run().phaseLabel(T500, P::FLEXURAL_MODULUS, 0));
  EXPECT_EQ(218.0, fm.getTemperature(0));
  EXPECT_EQ(395.0, fm.getTemperature(1));
  EXPECT_NEAR(e293, run().value(T500, P::FLEXURAL_MODULUS, 0, -1, 293), 0.01 * e293);
  const BlockOfData& ys = run().at(T500, P::YIELD_STRENGTH, 0, 0);
  ASSERT_EQ(2, ys.getNumOfEqu());
  EXPECT_NEAR(DataTest::polynomialValue(ys.getEquation(0), 333), DataTest::polynomialValue(ys.getEquation(1), 333),
              0.01);
  for (double t = 228; t <= 393; t += 10) {
    EXPECT_LT(run().value(T500, P::FLEXURAL_MODULUS, 0, -1, t), run().value(T500, P::FLEXURAL_MODULUS, 0, -1, t - 10))
        << t;
    EXPECT_LT(run().value(T500, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, t),
              run().value(T500, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, t - 10))
        << t;
    if (t >= 303) {
      EXPECT_LT(run().value(T500, P::YIELD_STRENGTH, 0, 0, t), run().value(T500, P::YIELD_STRENGTH, 0, 0, t - 10)) << t;
    }
  }
}

// The stress-strain curves at 5.1 mm/min from -20 to 120 C, stopped before
// fracture: the design guide's at 23 C and the others that curve times the
// ratio of the yield strength at their temperature to that at 23 C
// (within 0.1 %, below 293 K by the yield strength's first segment),
// softer the hotter; at 51 mm/min at 23 C to fracture at 56 %, yielding.
TEST(AcetalsP19_Delrin500TTo570, StressStrainCurves) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const std::vector<Delrin::GuideCurve> slow = {{-20, {0, 0.05, 0.1}}, {0, {0, 0.048, 0.1}}, {23, {0, 0.1}},
                                                {40, {0, 0.1}},        {60, {0, 0.1}},       {90, {0, 0.1}},
                                                {120, {0, 0.1}}};
  const BlockOfData& ys = run().at(T500, P::YIELD_STRENGTH, 0, 0);
  const auto yield = [&](double t) { return DataTest::polynomialValue(ys.getEquation(t <= 333 ? 0 : 1), t); };
  const double y23 = yield(296.15);
  const std::string stopped = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
  for (std::size_t i = 0; i < slow.size(); ++i) {
    const int o = (int)i;
    SCOPED_TRACE(slow[i].celsius);
    Delrin::expectGuideCurve(run(), T500, 0, o, slow[i],
                             ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_5_5p1_MM_MIN);
    EXPECT_EQ("tested at $$" + std::to_string(slow[i].celsius) + "C$$, " + stopped,
              run().orientationLabel(T500, SS, 0, o));
    const double ratio = yield(TempConversion::convertCtoK(slow[i].celsius)) / y23;
    for (double e : {0.01, 0.02, 0.04}) {
      const double want = ratio * run().value(T500, SS, 0, 2, e);
      EXPECT_NEAR(want, run().value(T500, SS, 0, o, e), 1e-3 * want) << e;
    }
    if (o > 0) {
      EXPECT_LT(run().value(T500, SS, 0, o, 0.02), run().value(T500, SS, 0, o - 1, 0.02));
    }
  }
  EXPECT_EQ(nullptr, run().find(T500, SS, 0, 7));
  Delrin::expectGuideCurve(run(), T500, 1, 0, {23, {0, 0.046, 0.131, 0.56}},
                           ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_50_51_MM_MIN);
  EXPECT_EQ("tested at $$23C$$, " + str(ConstantsForPlasticsData::TESTED_TO_BREAK),
            run().orientationLabel(T500, SS, 1, 0));
  EXPECT_GT(run().value(T500, SS, 1, 0, 0.1), run().value(T500, SS, 1, 0, 0.56));
  EXPECT_GT(run().value(T500, SS, 1, 0, 0.1), run().value(T500, SS, 0, 2, 0.1));
  EXPECT_NEAR(3.9, run().value(T500, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e4), 1e-9);
}

// 500TL: the design information's resistivity and conductivity, the
// design guide's under the default version but for the moduli from the
// gear brochure ("992"); Poisson's ratio dry as moulded at phase level with
// the shear and bulk moduli from it and the tensile modulus at 23 C; the
// expansion alike in every direction with the density from 1.42 g/cm3;
// the tensile modulus within 0.2 % of 111P's scaled by 1.090; the
// flexural modulus Delrin 500's scaled to 3.1 GPa at 23 C; the tensile
// strength and elongation at break Delrin 500's texts.
TEST(AcetalsP19_Delrin500TTo570, Delrin500TL) {
  const std::string v948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const FXString guide = ReferencesDupont::DUPONT_DELRIN_DESIGN_GUIDE_PDF,
                 info = ReferencesDupont::DUPONT_DELRIN_DESIGN_ACETAL_INFO_PDF,
                 gears = ReferencesDupont::DUPONT_GEARS_H_74537_2_PDF;
  EXPECT_EQ(21, Delrin::expectSources(
                    run(), TL,
                    {{P::ELECTRICAL_RESISTIVITY, -1, -2, info, v948},
                     {P::ELECTRICAL_CONDUCTIVITY, -1, -2, info, v948},
                     {P::THERMAL_CONDUCTIVITY, -1, -2, info, v948},
                     {P::ELASTIC_MODULUS, -1, -2, gears, "992"},
                     {P::SHEAR_MODULUS, -1, -2, guide + NoteAndReference::getReferenceSeparator() + gears, "992"},
                     {P::BULK_MODULUS, -1, -2, guide + NoteAndReference::getReferenceSeparator() + gears, "992"}},
                    {-1, -1, -2, guide, v948}));
  PolymerGradesTest::expectResistivityPairOf(run(), TL, 1e13, -1);
  EXPECT_EQ(0.0031, run().value(TL, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
  EXPECT_EQ("DAM", run().phaseLabel(TL, P::POISSONS_RATIO, 0));
  const double e = run().value(TL, P::ELASTIC_MODULUS, 0, -1, 296.15), nu = 0.35;
  EXPECT_NEAR(3.15, e, 5e-3);
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(TL, P::SHEAR_MODULUS, 0, -1, 293.15), 0.005);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(TL, P::BULK_MODULUS, 0, -1, 293.15), 0.01);
  Delrin::expectAlikeDirections(run(), TL, 233, 422, 1.4196);
  const AcetalsTest::Run &p16 = classRun(16, 6), &p17 = classRun(17, 1);
  const BlockOfData& em = run().at(TL, P::ELASTIC_MODULUS, 0);
  ASSERT_EQ(2, em.getNumOfEqu());
  EXPECT_EQ(300.9, em.getTemperature(1));
  for (double t = 233; t <= 373.15; t += 5) {
    const double want = 1.090220527542044 * p16.value(18755, P::ELASTIC_MODULUS, 0, -1, t);
    EXPECT_NEAR(want, run().value(TL, P::ELASTIC_MODULUS, 0, -1, t), 2e-3 * want) << t;
  }
  for (double t = 293; t <= 393; t += 10) {
    const double want =
        3.1 / p17.value(7, P::FLEXURAL_MODULUS, 0, 0, 296.15) * p17.value(7, P::FLEXURAL_MODULUS, 0, 0, t);
    EXPECT_NEAR(want, run().value(TL, P::FLEXURAL_MODULUS, 0, 0, t), 1e-6 * want) << t;
  }
  EXPECT_EQ(3.1, run().value(TL, P::FLEXURAL_MODULUS, 0, 1, 293.15));
  ElementTest::expectSameSegments(p17.at(7, P::ULTIMATE_TENSILE_STRENGTH, 0, 0),
                                  run().at(TL, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(str(p17.at(7, P::PERCENT_ELONGATION, 0, 0).getEquation(0)),
            str(run().at(TL, P::PERCENT_ELONGATION, 0, 0).getEquation(0)));
  EXPECT_EQ("ASTM D638, " + str(UserLabels::getCrossHeadSpeedLabel(5.1)),
            run().phaseLabel(TL, P::PERCENT_ELONGATION, 0));
}

// 507: Delrin 107's data sets but for the flexural modulus, 500CL's curve
// and 3.1 GPa at 5.1 mm/min, and the elongation at break, Delrin 500's
// text.
TEST(AcetalsP19_Delrin500TTo570, Delrin507) {
  const AcetalsTest::Run &p16 = classRun(16, 6), &p17 = classRun(17, 1), &p18 = classRun(18, 5);
  int sets = 0;
  DataTest::forEachDataSet(p16.byId(5), [&](int p, int q, int o, const BlockOfData&) {
    ++sets;
    if (p == P::FLEXURAL_MODULUS || p == P::PERCENT_ELONGATION) return;
    Delrin::expectSameSet(p16, 5, run(), D507, {p, q, o});
  });
  EXPECT_EQ(12, sets);
  EXPECT_EQ(str(p18.at(9, P::FLEXURAL_MODULUS, 0, 0).getEquation(0)),
            str(run().at(D507, P::FLEXURAL_MODULUS, 0, 0).getEquation(0)));
  EXPECT_EQ(3.1, run().value(D507, P::FLEXURAL_MODULUS, 0, 1, 293.15));
  EXPECT_EQ(str(p17.at(7, P::PERCENT_ELONGATION, 0, 0).getEquation(0)),
            str(run().at(D507, P::PERCENT_ELONGATION, 0, 0).getEquation(0)));
  EXPECT_EQ(str(p16.at(5, P::PERCENT_ELONGATION, 0, 0).note), str(run().at(D507, P::PERCENT_ELONGATION, 0, 0).note));
}

// 510GR: the gear brochure's under "992" but for the product brochure's
// resistivity, stress-strain curve and permittivity; its values at break
// at 5 mm/min under "ISO 178"; its expansion by direction with the
// weighted average (parallel + 2 transverse) / 3 and the density from 1.49
// g/cm3; its tensile modulus 6.0 GPa at 23 C, 111P's curve scaled (within
// 0.5 %); its stress-strain curve from that modulus to fracture at the
// tensile strength at break, rising; the permittivity 3.7 at 100 Hz to
// 3.9 at 1 MHz.
TEST(AcetalsP19_Delrin500TTo570, Delrin510GR) {
  const FXString gears = ReferencesDupont::DUPONT_GEARS_H_74537_2_PDF, sheet = ReferencesDupont::DUPONT_DATA_SHEET;
  EXPECT_EQ(18, Delrin::expectSources(run(), GR,
                                      {{P::ELECTRICAL_RESISTIVITY, -1, -2, sheet, "992"},
                                       {P::ELECTRICAL_CONDUCTIVITY, -1, -2, sheet, "992"},
                                       {P::ENG_STRESS_ENG_STRAIN, -1, -2, sheet, "992"},
                                       {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, -1, -2, sheet, "992"}},
                                      {-1, -1, -2, gears, "992"}));
  EXPECT_EQ("POM polyoxymethylene POM-GF10", str(run().byId(GR).getOtherNames()));
  EXPECT_EQ("", str(run().byId(GR).getMaterialNote()));
  PolymerGradesTest::expectResistivityPairOf(run(), GR, 1e11, -1);
  const std::string atBreak = "ISO 178, " + str(UserLabels::getCrossHeadSpeedLabel(5));
  Delrin::expectSingles(run(), {{GR, {P::ULTIMATE_TENSILE_STRENGTH, 0, 0}, atBreak.c_str(), 95},
                                {GR, {P::PERCENT_ELONGATION, 0, 0}, atBreak.c_str(), 4.3},
                                {GR, {P::FLEXURAL_MODULUS, 0, -1}, "ISO 178", 8.5}});
  for (int o = 0; o < 3; ++o) Delrin::expectExpansionAt(run(), GR, o, 293, 328.15);
  EXPECT_NEAR(7e-5, run().value(GR, P::MTE, 0, 0, 310), 1e-15);
  EXPECT_NEAR((run().value(GR, P::MTE, 0, 0, 310) + 2 * run().value(GR, P::MTE, 0, 1, 310)) / 3,
              run().value(GR, P::MTE, 0, 2, 310), 1e-15);
  Delrin::expectDensityFromExpansion(run(), GR, 2, 293, 328.15, 1.49);
  const AcetalsTest::Run& p16 = classRun(16, 6);
  EXPECT_NEAR(6.0, run().value(GR, P::ELASTIC_MODULUS, 0, -1, 296.15), 0.03);
  for (double t = 233; t <= 373.15; t += 5) {
    const double want =
        6.0 / p16.value(18755, P::ELASTIC_MODULUS, 0, -1, 296.15) * p16.value(18755, P::ELASTIC_MODULUS, 0, -1, t);
    EXPECT_NEAR(want, run().value(GR, P::ELASTIC_MODULUS, 0, -1, t), 5e-3 * want) << t;
  }
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  Delrin::expectGuideCurve(run(), GR, 0, 0, {23, {0, 0.034}}, 1e10, ReferencesDupont::DUPONT_DATA_SHEET);
  EXPECT_EQ("NC000", run().phaseLabel(GR, SS, 0));
  EXPECT_NEAR(95, run().value(GR, SS, 0, 0, 0.034), 0.01);
  const double h = 1e-6;
  EXPECT_NEAR(6.0, run().value(GR, SS, 0, 0, h) / h / 1000, 0.03);
  for (int k = 1; k <= 34; ++k) {
    EXPECT_GT(run().value(GR, SS, 0, 0, 0.001 * k), run().value(GR, SS, 0, 0, 0.001 * (k - 1))) << k;
  }
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
  EXPECT_EQ("IEC 60250", run().phaseLabel(GR, DK, 0));
  EXPECT_NEAR(3.7, run().value(GR, DK, 0, 0, 100), 1e-6);
  EXPECT_NEAR(3.9, run().value(GR, DK, 0, 0, 1e6), 1e-6);
}

// 511P: the gear brochure's under "992", no composition or note; its
// values at 5 mm/min under "ISO 178"; 111P's layout of the expansion given
// for several Delrins, 1e-4 1/K, with the density from 1.42 g/cm3; its
// tensile modulus 111P's scaled by 3.1 / 2.9 (within 1.5 %).
TEST(AcetalsP19_Delrin500TTo570, Delrin511P) {
  EXPECT_EQ(9,
            Delrin::expectSources(run(), P511, {}, {-1, -1, -2, ReferencesDupont::DUPONT_GEARS_H_74537_2_PDF, "992"}));
  EXPECT_EQ("", str(run().byId(P511).getComposition()));
  EXPECT_EQ("", str(run().byId(P511).getMaterialNote()));
  Delrin::expectSingles(run(), {{P511, {P::YIELD_STRENGTH, 0, 0}, "ISO 178", 73},
                                {P511, {P::PERCENT_ELONGATION, 0, 0}, "ISO 178", 12},
                                {P511, {P::PERCENT_ELONGATION, 0, 1}, "ISO 178", 25},
                                {P511, {P::FLEXURAL_MODULUS, 0, -1}, "ISO 178", 3.1}});
  Delrin::expectExpansionAt(run(), P511, -1, 293, 328.15);
  EXPECT_NEAR(1e-4, run().value(P511, P::CTE, 0, -1, 310), 1e-15);
  Delrin::expectDensityFromExpansion(run(), P511, -1, 293, 328.15, 1.42);
  const AcetalsTest::Run& p16 = classRun(16, 6);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(p16.at(18755, p, 0).note), str(run().at(P511, p, 0).note)) << p;
  }
  const BlockOfData& e = run().at(P511, P::ELASTIC_MODULUS, 0);
  ASSERT_EQ(2, e.getNumOfEqu());
  EXPECT_EQ(305.7, e.getTemperature(1));
  for (double t = 233; t <= 373.15; t += 5) {
    const double want = 3.1 / 2.9 * p16.value(18755, P::ELASTIC_MODULUS, 0, -1, t);
    EXPECT_NEAR(want, run().value(P511, P::ELASTIC_MODULUS, 0, -1, t), 0.015 * want) << t;
  }
}

// 520MP: the gear brochure's under "992" but for the data sheet's moduli
// to ASTM, elastic constants and stress-strain curves; its values at
// 5 mm/min under "ISO 178" and its flexural modulus by standard (the
// average citing both sources); its tensile modulus 2.6386 GPa at 293 K in
// two segments meeting at 299.3 K, falling, with the shear and bulk moduli
// from it and Poisson's ratio 0.37; its expansion by direction, the
// parallel one the texts of 511P's, with the weighted average
// (parallel + 2 transverse) / 3 and the density from 1.54 g/cm3.
TEST(AcetalsP19_Delrin500TTo570, Delrin520MP) {
  const FXString gears = ReferencesDupont::DUPONT_GEARS_H_74537_2_PDF, sheet = ReferencesDupont::DUPONT_DATA_SHEET;
  EXPECT_EQ(27, Delrin::expectSources(
                    run(), MP,
                    {{P::FLEXURAL_MODULUS, 1, -2, sheet, "992"},
                     {P::FLEXURAL_MODULUS, 2, -2, gears + NoteAndReference::getReferenceSeparator() + sheet, "992"},
                     {P::POISSONS_RATIO, -1, -2, sheet, "992"},
                     {P::SHEAR_MODULUS, -1, -2, sheet, "992"},
                     {P::BULK_MODULUS, -1, -2, sheet, "992"},
                     {P::ENG_STRESS_ENG_STRAIN, -1, -2, sheet, "992"}},
                    {-1, -1, -2, gears, "992"}));
  EXPECT_EQ("POM polyoxymethylene POM-SD20", str(run().byId(MP).getOtherNames()));
  const std::string average = str(ConstantsForPlasticsData::AVEARGE_OF_ASTM_ISO_TEST_STANDARDS);
  Delrin::expectSingles(run(), {{MP, {P::YIELD_STRENGTH, 0, 0}, "ISO 178", 53},
                                {MP, {P::PERCENT_ELONGATION, 0, 0}, "ISO 178", 13},
                                {MP, {P::PERCENT_ELONGATION, 0, 1}, "ISO 178", 15},
                                {MP, {P::FLEXURAL_MODULUS, 0, -1}, "ISO 178", 2.7},
                                {MP, {P::FLEXURAL_MODULUS, 1, -1}, "ASTM D790", 3.1},
                                {MP, {P::FLEXURAL_MODULUS, 2, -1}, average.c_str(), 2.9}});
  EXPECT_EQ(average, str(run().at(MP, P::FLEXURAL_MODULUS, 2).note));
  const BlockOfData& e = run().at(MP, P::ELASTIC_MODULUS, 0);
  ASSERT_EQ(2, e.getNumOfEqu());
  EXPECT_EQ(299.3, e.getTemperature(1));
  const double left = DataTest::polynomialValue(e.getEquation(0), 299.3);
  EXPECT_NEAR(left, DataTest::polynomialValue(e.getEquation(1), 299.3), 1e-3 * left);
  const double e293 = run().value(MP, P::ELASTIC_MODULUS, 0, -1, 293), nu = 0.37;
  EXPECT_NEAR(2.6386, e293, 1e-3);
  EXPECT_EQ(nu, run().value(MP, P::POISSONS_RATIO, 0, -1, 293.15));
  EXPECT_NEAR(e293 / (2 * (1 + nu)), run().value(MP, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-3);
  EXPECT_NEAR(e293 / (3 * (1 - 2 * nu)), run().value(MP, P::BULK_MODULUS, 0, -1, 293.15), 2e-3);
  for (double t = 238; t <= 373.15; t += 5) {
    EXPECT_LT(run().value(MP, P::ELASTIC_MODULUS, 0, -1, t), run().value(MP, P::ELASTIC_MODULUS, 0, -1, t - 5)) << t;
  }
  for (int o = 0; o < 3; ++o) Delrin::expectExpansionAt(run(), MP, o, 293, 328.15);
  EXPECT_NEAR(1e-4, run().value(MP, P::MTE, 0, 0, 310), 1e-15);
  EXPECT_NEAR((run().value(MP, P::MTE, 0, 0, 310) + 2 * run().value(MP, P::MTE, 0, 1, 310)) / 3,
              run().value(MP, P::MTE, 0, 2, 310), 1e-15);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(run().at(P511, p, 0).getEquation(0)), str(run().at(MP, p, 0, 0).getEquation(0))) << p;
  }
  Delrin::expectDensityFromExpansion(run(), MP, 2, 293, 328.15, 1.54);
}

// 520MP's stress-strain curves tested to yield from -40 to 120 C, one
// phase each, the data sheet's at 23 C and the others supplied: rising to
// their last strain (within 0.2 % of the yield stress on the plateau before
// it), the stiffer and stronger the colder at 5 % strain,
// the one at 23 C rising from the tensile modulus's 2.2 GPa (within 20 %).
TEST(AcetalsP19_Delrin500TTo570, Delrin520MPStressStrain) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const std::vector<Delrin::GuideCurve> curves = {{-40, {0, 0.02201270013, 0.06228728004, 0.104}},
                                                  {0, {0, 0.0181213146, 0.05545484327, 0.172}},
                                                  {23, {0, 0.0327010688, 0.06947866911, 0.177}},
                                                  {60, {0, 0.01536534222, 0.04029320909, 0.116}},
                                                  {80, {0, 0.032258478, 0.0843}},
                                                  {100, {0, 0.03383334083, 0.0773}},
                                                  {120, {0, 0.0363684604, 0.0676}}};
  const std::string yield = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const int q = (int)i;
    const double end = curves[i].x.back();
    Delrin::expectGuideCurve(run(), MP, q, -1, curves[i], 1e10, ReferencesDupont::DUPONT_DATA_SHEET);
    EXPECT_EQ("tested at $$" + std::to_string(curves[i].celsius) + "C$$, " + yield, run().phaseLabel(MP, SS, q));
    EXPECT_EQ(yield, str(run().at(MP, SS, q).note));
    const double top = run().value(MP, SS, q, -1, end);
    for (int k = 1; k <= 40; ++k) {
      EXPECT_GT(run().value(MP, SS, q, -1, end * k / 40), run().value(MP, SS, q, -1, end * (k - 1) / 40) - 2e-3 * top)
          << k;
    }
    EXPECT_GT(top, 0.99 * run().value(MP, SS, q, -1, 0.9 * end));
    if (q > 0) {
      EXPECT_LT(run().value(MP, SS, q, -1, 0.05), run().value(MP, SS, q - 1, -1, 0.05)) << curves[i].celsius;
    }
  }
  EXPECT_EQ(nullptr, run().find(MP, SS, 7));
  const double h = 1e-6;
  EXPECT_NEAR(run().value(MP, P::ELASTIC_MODULUS, 0, -1, 296.15), run().value(MP, SS, 2, -1, h) / h / 1000, 0.5);
}

// 525GR: the data sheet's under "992" but for the gear brochure's
// expansion; its resistivity 1e12 ohm-m as resistivity and conductivity;
// its values to ISO at phase level; its tensile modulus the sheet's
// 0.937 GPa at 293 K, a tenth of a 25 % glass-filled homopolymer's (about
// 9.2 GPa at 23 C and 6.0 at 100 C), in three segments, falling, with the
// sheet's shear and bulk moduli from it and Poisson's ratio 0.34, all kept
// as the sheet gives them; its expansion by direction with the
// weighted average, the transverse one the texts of 520MP's parallel one,
// and the density from 1.59 g/cm3; the melt viscosities at 215 and 230 C
// the curve at 200 C shifted by a(T) = exp(6000 K (1/T - 1/473.15 K)).
TEST(AcetalsP19_Delrin500TTo570, Delrin525GR) {
  const FXString gears = ReferencesDupont::DUPONT_GEARS_H_74537_2_PDF, sheet = ReferencesDupont::DUPONT_DATA_SHEET;
  EXPECT_EQ(39, Delrin::expectSources(
                    run(), GF,
                    {{P::DL_L, -1, -2, gears, "992"}, {P::CTE, -1, -2, gears, "992"}, {P::MTE, -1, -2, gears, "992"}},
                    {-1, -1, -2, sheet, "992"}));
  EXPECT_EQ("POM polyoxymethylene POM-GF25", str(run().byId(GF).getOtherNames()));
  PolymerGradesTest::expectResistivityPairOf(run(), GF, 1e12, -1);
  EXPECT_NEAR(1e-12, run().value(GF, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-24);
  Delrin::expectSingles(run(), {{GF, {P::THERMAL_CONDUCTIVITY, 0, -1}, nullptr, 0.0046},
                                {GF, {P::ULTIMATE_TENSILE_STRENGTH, 0, 0}, "ISO 527", 160},
                                {GF, {P::PERCENT_ELONGATION, 0, 0}, "ISO 527", 3},
                                {GF, {P::FLEXURAL_MODULUS, 0, -1}, "ISO 178", 9.15},
                                {GF, {P::FLEXURAL_STRENGTH, 0, -1}, "ISO 178", 245},
                                {GF, {P::COMPRESSIVE_STRENGTH, 0, -1}, "ISO 604", 210}});
  const BlockOfData& e = run().at(GF, P::ELASTIC_MODULUS, 0);
  ASSERT_EQ(3, e.getNumOfEqu());
  for (int k = 1; k < 3; ++k) {
    const double x = e.getTemperature(k), left = DataTest::polynomialValue(e.getEquation(k - 1), x);
    EXPECT_NEAR(left, DataTest::polynomialValue(e.getEquation(k), x), 1e-4 * left) << k;
  }
  EXPECT_EQ(423.2, e.getTemperature(3));
  const double e293 = run().value(GF, P::ELASTIC_MODULUS, 0, -1, 293), nu = 0.34,
               g = run().value(GF, P::SHEAR_MODULUS, 0, -1, 293.15),
               k = run().value(GF, P::BULK_MODULUS, 0, -1, 293.15);
  EXPECT_NEAR(0.937, e293, 1e-6);
  EXPECT_NEAR(e293 / (2 * (1 + nu)), g, 1e-3);
  EXPECT_NEAR(e293 / (3 * (1 - 2 * nu)), k, 1e-3);
  EXPECT_EQ(0.35, g);
  EXPECT_EQ(0.976, k);
  EXPECT_NEAR(9.2, 10 * run().value(GF, P::ELASTIC_MODULUS, 0, -1, 296.15), 0.05 * 9.2);
  EXPECT_NEAR(6.0, 10 * run().value(GF, P::ELASTIC_MODULUS, 0, -1, 373.15), 0.1 * 6.0);
  for (double t = 238; t <= 423.2; t += 5) {
    EXPECT_LT(run().value(GF, P::ELASTIC_MODULUS, 0, -1, t), run().value(GF, P::ELASTIC_MODULUS, 0, -1, t - 5)) << t;
  }
  for (int o = 0; o < 3; ++o) Delrin::expectExpansionAt(run(), GF, o, 293, 328.15);
  EXPECT_NEAR((run().value(GF, P::MTE, 0, 0, 310) + 2 * run().value(GF, P::MTE, 0, 1, 310)) / 3,
              run().value(GF, P::MTE, 0, 2, 310), 1e-15);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(run().at(MP, p, 0, 0).getEquation(0)), str(run().at(GF, p, 0, 1).getEquation(0))) << p;
  }
  Delrin::expectDensityFromExpansion(run(), GF, 2, 293, 328.15, 1.59);
  const int EV = P::APPARENT_VISCOSITY;
  for (int o = 0; o < 3; ++o) {
    const double t = TempConversion::convertCtoK(200 + 15 * o), a = std::exp(6000 * (1 / t - 1 / 473.15));
    EXPECT_EQ(t, run().at(GF, EV, 1, o).getRefTemperatureK());
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(GF, EV, 1));
    for (double rate : {100.0, 1000.0, 10000.0}) {
      const double want = a * run().value(GF, EV, 1, 0, a * rate);
      EXPECT_NEAR(want, run().value(GF, EV, 1, o, rate), 1e-6 * want) << o << " " << rate;
      if (o > 0) {
        EXPECT_LT(run().value(GF, EV, 1, o, rate), run().value(GF, EV, 1, o - 1, rate));
      }
    }
  }
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
  EXPECT_NEAR(3.7, run().value(GF, DK, 0, 0, 100), 0.01);
  EXPECT_NEAR(3.8, run().value(GF, DK, 0, 0, 1e6), 0.01);
}

// 525GR's stress-strain curves from -40 to 150 C, one phase each, to break
// up to 60 C (the data sheet's up to 0 C, the one at 23 C ending at the
// tensile strength) and to yield above, rising, the weaker the hotter at
// 2 % strain; its isobars at 0.1 to 200 MPa in three segments, rising with
// temperature and falling with pressure.
TEST(AcetalsP19_Delrin500TTo570, Delrin525GRCurves) {
  const int SS = P::ENG_STRESS_ENG_STRAIN, SV = P::SPECIFIC_VOLUME;
  const std::vector<Delrin::GuideCurve> curves = {
      {-40, {0, 0.0317}}, {-20, {0, 0.03}},   {0, {0, 0.029}},
      {23, {0, 0.028}},   {40, {0, 0.029}},   {60, {0, 0.031}},
      {90, {0, 0.0387}},  {120, {0, 0.0478}}, {150, {0, 0.02439543316, 0.071}}};
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const int q = (int)i;
    const double end = curves[i].x.back();
    const std::string c =
        str(q < 6 ? ConstantsForPlasticsData::TESTED_TO_BREAK : ConstantsForPlasticsData::TESTED_TO_YIELD);
    Delrin::expectGuideCurve(run(), GF, q, -1, curves[i], 1e10, ReferencesDupont::DUPONT_DATA_SHEET);
    EXPECT_EQ("tested at $$" + std::to_string(curves[i].celsius) + "C$$, " + c, run().phaseLabel(GF, SS, q));
    EXPECT_EQ(c, str(run().at(GF, SS, q).note));
    const double top = run().value(GF, SS, q, -1, end);
    for (int k = 1; k <= 40; ++k) {
      EXPECT_GT(run().value(GF, SS, q, -1, end * k / 40), run().value(GF, SS, q, -1, end * (k - 1) / 40) - 1e-3 * top)
          << k;
    }
    if (q > 0) {
      EXPECT_LT(run().value(GF, SS, q, -1, 0.02), run().value(GF, SS, q - 1, -1, 0.02)) << curves[i].celsius;
    }
  }
  EXPECT_NEAR(160, run().value(GF, SS, 3, -1, 0.028), 1e-6);
  const double mpa[] = {0.1, 40, 120, 200};
  for (int q = 0; q < 4; ++q) {
    const BlockOfData& d = run().at(GF, SV, q);
    ASSERT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ(mpa[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("tested at " + str(UserLabels::getSpecificVolumeLabel(mpa[q])), run().phaseLabel(GF, SV, q));
    for (int k = 1; k < 3; ++k) {
      const double x = d.getTemperature(k), left = DataTest::polynomialValue(d.getEquation(k - 1), x);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x), 1e-4 * left) << q << " " << k;
    }
    for (double t = 303; t <= 493; t += 10) {
      EXPECT_GT(run().value(GF, SV, q, -1, t), run().value(GF, SV, q, -1, t - 10)) << q << " " << t;
      if (q > 0) {
        EXPECT_LT(run().value(GF, SV, q, -1, t), run().value(GF, SV, q - 1, -1, t)) << q << " " << t;
      }
    }
  }
}

// 550: the journal article's two sets under "982", one reference text,
// no composition, melting point or note; its tensile modulus of extruded
// sheet from 293 to 433.16 K, falling; its flexural fatigue at 40 C from
// 480000 to 1e8 cycles in ln N, R = -1, falling. 550SA: 507's sets in
// every argument, under its own ID, with 507's material note less the
// flammability.
TEST(AcetalsP19_Delrin500TTo570, Delrin550And550SA) {
  const Material& m = run().byId(D550);
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(0.0, m.getTmp());
  const BlockOfData &e = run().at(D550, P::ELASTIC_MODULUS, 0), &f = run().at(D550, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(str(e.getReference()), str(f.getReference()));
  EXPECT_EQ(2, Delrin::expectSources(run(), D550, {}, {-1, -1, -2, e.getReference(), "982"}));
  EXPECT_EQ("ASTM D638", run().phaseLabel(D550, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(293.0, e.getTemperature(0));
  EXPECT_EQ(433.16, e.getTemperature(1));
  for (double t = 303; t <= 433; t += 10) {
    EXPECT_LT(run().value(D550, P::ELASTIC_MODULUS, 0, -1, t), run().value(D550, P::ELASTIC_MODULUS, 0, -1, t - 10))
        << t;
  }
  EXPECT_EQ("flexural fatigue", run().phaseLabel(D550, P::FATIGUE_S_N_CURVE, 0));
  EXPECT_EQ(TempConversion::convertCtoK(40), f.getRefTemperatureK());
  EXPECT_EQ(480000.0, f.getTemperature(0));
  EXPECT_EQ(1.0e8, f.getTemperature(1));
  EXPECT_EQ(-1.0, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_GT(run().value(D550, P::FATIGUE_S_N_CURVE, 0, 0, 1e6), run().value(D550, P::FATIGUE_S_N_CURVE, 0, 0, 1e8));
  EXPECT_GT(run().value(D550, P::FATIGUE_S_N_CURVE, 0, 0, 1e8), 0.0);
  int sets = 0;
  DataTest::forEachDataSet(run().byId(D507), [&](int p, int q, int o, const BlockOfData&) {
    ++sets;
    Delrin::expectSameSet(run(), D507, run(), SA, {p, q, o});
  });
  EXPECT_EQ(12, sets);
  const std::string note = str(run().byId(D507).getMaterialNote()), own = str(run().byId(SA).getMaterialNote());
  EXPECT_EQ(note.size() - own.size(), note.rfind(own));
  EXPECT_EQ(0u, own.find("melt flow rate"));
}

// 570: the design guide's under the default version but for the design
// information's resistivity and melt; the melt from 175 C over 10 K with
// the diffusivity from its conductivity, density and specific heat; the
// expansion from the mean coefficient with the density from 1.56 g/cm3;
// the flexural modulus 507's scaled to 6.0 GPa at 23 C, below the 6.2 GPa
// at 5.1 mm/min; the strengths falling with temperature.
TEST(AcetalsP19_Delrin500TTo570, Delrin570) {
  const std::string v948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const FXString info = ReferencesDupont::DUPONT_DELRIN_DESIGN_ACETAL_INFO_PDF;
  EXPECT_EQ(16, Delrin::expectSources(run(), D570,
                                      {{P::ELECTRICAL_RESISTIVITY, -1, -2, info, v948},
                                       {P::ELECTRICAL_CONDUCTIVITY, -1, -2, info, v948},
                                       {-1, 1, -1, info, v948}},
                                      {-1, -1, -2, ReferencesDupont::DUPONT_DELRIN_DESIGN_GUIDE_PDF, v948}));
  Delrin::expectMeltValues(run(), D570, 448.15, 1.3, 0.6931, 0.0015, 3.9788e-4);
  EXPECT_NEAR(0.0015 / (1.3 * 0.6931 * 4.184), run().value(D570, P::THERMAL_DIFFUSIVITY, 1, -1, 450), 1e-8);
  PolymerGradesTest::expectResistivityPairOf(run(), D570, 1e12, -1);
  EXPECT_EQ("DAM", run().orientationLabel(D570, P::POISSONS_RATIO, 0, 0));
  Delrin::expectExpansionAt(run(), D570, -1, 233, 333.16);
  Delrin::expectDensityFromExpansion(run(), D570, -1, 233, 333.16, 1.56);
  const AcetalsTest::Run& p19 = run();
  for (double t = 223; t <= 393; t += 10) {
    const double want =
        6.0 / p19.value(D507, P::FLEXURAL_MODULUS, 0, 0, 296.15) * p19.value(D507, P::FLEXURAL_MODULUS, 0, 0, t);
    EXPECT_NEAR(want, run().value(D570, P::FLEXURAL_MODULUS, 0, 0, t), 1e-6 * want) << t;
  }
  EXPECT_LT(run().value(D570, P::FLEXURAL_MODULUS, 0, 0, 296.15), run().value(D570, P::FLEXURAL_MODULUS, 0, 1, 293.15));
  EXPECT_EQ(6.2, run().value(D570, P::FLEXURAL_MODULUS, 0, 1, 293.15));
  EXPECT_NEAR(59, run().value(D570, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 296.15), 1e-6);
  for (double t = 228; t <= 393; t += 10) {
    EXPECT_LT(run().value(D570, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, t),
              run().value(D570, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, t - 10))
        << t;
    EXPECT_LT(run().value(D570, P::YIELD_STRENGTH, 0, 0, t), run().value(D570, P::YIELD_STRENGTH, 0, 0, t - 10)) << t;
  }
}

}  // namespace
