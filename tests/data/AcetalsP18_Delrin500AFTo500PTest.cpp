// DuPont's Delrin 500AF, 500AL, 500CL, 500MP and 500P (zDefineAcetalsP18):
// records and counts, sources and versions, the data they share with
// Delrin 100AF, 100, 500 and 111P, the curves supplied where the sources
// give their forms alone, the gear brochure's values and 500P's creep,
// stress-strain, specific-volume and melt data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace AcetalsTest;
using Delrin::Key;

constexpr long AF = 8, AL = 18756, CL = 9, MP = 18761, P500 = 10;

const Run& run() { return classRun(18, 5); }

// clang-format off
const Record RECORDS[] = {
    {AF, "Delrin 500AF", 0, 448.15, 20, 16, 4},
    {AL, "Delrin 500AL", 0, 448.15, 0,  20, 4},
    {CL, "Delrin 500CL", 0, 448.15, 0,  17, 7},
    {MP, "Delrin 500MP", 0, 0,      -1, 10, 4},
    {P500, "Delrin 500P", 0, 451.15, 0, 49, 7},
};
// clang-format on

TEST(AcetalsP18_Delrin500AFTo500P, AppendsTheGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("POM polyoxymethylene POM-S", str(run().byId(AL).getOtherNames()));
  EXPECT_EQ("POM polyoxymethylene POM-SD", str(run().byId(MP).getOtherNames()));
  EXPECT_EQ("", str(run().byId(AL).getComposition()));
  for (long uid : {AL, MP}) {
    EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  }
  EXPECT_EQ(Material::UNDEFINED_FILLER_CONTENT_WT_PCT, run().byId(MP).getFillerContentWtPct());
  const std::string cl = str(run().byId(CL).getMaterialNote()),
                    dielectric = str(UserLabels::DC_DF_single_value("1 MHz", "3.5", "0.006"));
  EXPECT_EQ(cl.size() - dielectric.size(), cl.rfind(dielectric)) << cl;
}

// 500AF and 500CL: the design guide's but for the resistivities of the
// design information and the report's dielectric lines; 500CL's tensile
// modulus, shear and bulk modulus from the gear brochure ("992"); 500AL
// and 500MP the gear brochure's ("992") but for 500AL's melt values and
// curves from the product brochure ("992").
TEST(AcetalsP18_Delrin500AFTo500P, SourcesAndVersions) {
  const std::string v948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const FXString guide = ReferencesDupont::DUPONT_DELRIN_DESIGN_GUIDE_PDF,
                 info = ReferencesDupont::DUPONT_DELRIN_DESIGN_ACETAL_INFO_PDF,
                 gears = ReferencesDupont::DUPONT_GEARS_H_74537_2_PDF,
                 electrical = ReferencesDupont::DUPONT_THERMOPLASTICS_ELECTRICAL_PDF,
                 sheet = ReferencesDupont::DUPONT_DATA_SHEET;
  const std::vector<Delrin::SourceRule> common = {
      {P::ELECTRICAL_RESISTIVITY, -1, -2, info, v948},
      {P::ELECTRICAL_CONDUCTIVITY, -1, -2, info, v948},
      {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, -1, -2, electrical, v948},
      {P::DISSIPATION_FACTOR, -1, -2, electrical, v948},
      {P::ELASTIC_MODULUS, -1, -2, gears, "992"},
      {P::SHEAR_MODULUS, -1, -2, guide + NoteAndReference::getReferenceSeparator() + gears, "992"},
      {P::BULK_MODULUS, -1, -2, guide + NoteAndReference::getReferenceSeparator() + gears, "992"}};
  EXPECT_EQ(20, Delrin::expectSources(run(), AF, common, {-1, -1, -2, guide, v948}));
  EXPECT_EQ(24, Delrin::expectSources(run(), CL, common, {-1, -1, -2, guide, v948}));
  EXPECT_EQ(24, Delrin::expectSources(run(), AL,
                                      {{P::DENSITY, 1, -1, sheet, "992"},
                                       {P::APPARENT_VISCOSITY, -1, -2, sheet, "992"},
                                       {P::ENG_STRESS_ENG_STRAIN, -1, -2, sheet, "992"}},
                                      {-1, -1, -2, gears, "992"}));
  EXPECT_EQ(14, Delrin::expectSources(run(), MP, {}, {-1, -1, -2, gears, "992"}));
  std::vector<Delrin::SourceRule> p500 = {
      {P::SURFACE_ELECTRICAL_RESISTIVITY, -1, -2, guide, "992"},
      {P::THERMAL_CONDUCTIVITY, 0, -1, ReferencesDupont::DUPONT_CRASTIN_PRODUCT_PROPERTY_GUIDE_PDF, v948}};
  for (int p : {P::ENG_STRESS_ENG_STRAIN, P::ISOCHRONOUS_CREEP, P::CREEP_STRENGTH, P::CREEP_MODULUS_PLASTICS,
                P::SPECIFIC_VOLUME, P::APPARENT_VISCOSITY}) {
    p500.push_back({p, -1, -2, sheet, "992"});
  }
  p500.push_back({-1, 1, -1, info, v948});
  p500.insert(p500.end(), common.begin(), common.begin() + 4);
  EXPECT_EQ(56, Delrin::expectSources(run(), P500, p500, {-1, -1, -2, guide, v948}));
}

// 500AF: 100AF's expansion and density, Delrin 100's flexural modulus,
// 100AF's yield strength and elongation at break to 343 K, continued to
// 395 K rising; its tensile strength within 1.5 MPa of 100AF's, falling;
// the permittivity 3.9 at 100 Hz and 3.7 from 1 kHz, the dissipation
// factor 0.005.
TEST(AcetalsP18_Delrin500AFTo500P, Delrin500AF) {
  const AcetalsTest::Run &p15 = classRun(15, 4), &p14 = classRun(14, 2);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    for (int o = 0; o < 3; ++o) Delrin::expectSameSet(p15, 2, run(), AF, {p, 0, o});
  }
  Delrin::expectSameSet(p15, 2, run(), AF, {P::DENSITY, 0, -1});
  for (int o : {0, 1}) Delrin::expectSameSet(p14, 1, run(), AF, {P::FLEXURAL_MODULUS, 0, o});
  ElementTest::expectSameSegments(p15.at(2, P::YIELD_STRENGTH, 0, 0), run().at(AF, P::YIELD_STRENGTH, 0, 0));
  const BlockOfData& el = run().at(AF, P::PERCENT_ELONGATION, 0, 0);
  ASSERT_EQ(2, el.getNumOfEqu());
  EXPECT_EQ(str(p15.at(2, P::PERCENT_ELONGATION, 0, 0).getEquation(0)), str(el.getEquation(0)));
  EXPECT_EQ(343.0, el.getTemperature(1));
  EXPECT_EQ(395.0, el.getTemperature(2));
  EXPECT_NEAR(DataTest::polynomialValue(el.getEquation(0), 343), DataTest::polynomialValue(el.getEquation(1), 343),
              1e-3);
  for (double t = 223; t <= 395; t += 5) {
    EXPECT_GT(run().value(AF, P::PERCENT_ELONGATION, 0, 0, t), run().value(AF, P::PERCENT_ELONGATION, 0, 0, t - 5))
        << t;
    EXPECT_LT(run().value(AF, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, t),
              run().value(AF, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, t - 5))
        << t;
    EXPECT_NEAR(p15.value(2, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, t),
                run().value(AF, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, t), 1.5)
        << t;
  }
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  EXPECT_NEAR(3.9, run().value(AF, DK, 0, 0, 100), 1e-6);
  for (double f : {1e3, 1e4, 1e6}) {
    EXPECT_NEAR(3.7, run().value(AF, DK, 0, 0, f), 1e-6) << f;
    EXPECT_NEAR(0.005, run().value(AF, DF, 0, 0, f), 1e-12) << f;
  }
  PolymerGradesTest::expectResistivityPairOf(run(), AF, 1e14, -1);
}

// 500AL: the gear brochure's values at 5 mm/min under "ISO 178"; its melt
// density 1.18 over the 10 K above 175 C; its expansion by direction,
// the weighted average (parallel + 2 transverse) / 3, and the density from
// 1.39 g/cm3; its tensile modulus within 0.5 % of 111P's.
TEST(AcetalsP18_Delrin500AFTo500P, Delrin500ALValuesAndExpansion) {
  const struct {
    Key key;
    double value;
  } singles[] = {{{P::YIELD_STRENGTH, 0, 0}, 65},
                 {{P::PERCENT_ELONGATION, 0, 0}, 11},
                 {{P::PERCENT_ELONGATION, 0, 1}, 23},
                 {{P::FLEXURAL_MODULUS, 0, -1}, 2.8}};
  for (const auto& s : singles) {
    EXPECT_EQ(s.value, run().value(AL, s.key.property, s.key.phase, s.key.orientation, 293.15)) << s.key.property;
    EXPECT_EQ("ISO 178", run().phaseLabel(AL, s.key.property, 0));
  }
  const BlockOfData& melt = run().at(AL, P::DENSITY, 1);
  EXPECT_EQ(448.15, melt.getTemperature(0));
  EXPECT_EQ(458.15, melt.getTemperature(1));
  EXPECT_NEAR(1.18, run().value(AL, P::DENSITY, 1, -1, 450), 1e-12);
  EXPECT_EQ(nullptr, run().find(AL, P::SPECIFIC_HEAT, 1));
  for (int o = 0; o < 3; ++o) Delrin::expectExpansionAt(run(), AL, o, 293, 328.15);
  for (double t : {300.0, 328.15}) {
    EXPECT_NEAR((run().value(AL, P::MTE, 0, 0, t) + 2 * run().value(AL, P::MTE, 0, 1, t)) / 3,
                run().value(AL, P::MTE, 0, 2, t), 1e-15);
  }
  EXPECT_NEAR(1.2e-4, run().value(AL, P::CTE, 0, 0, 300), 1e-15);
  Delrin::expectDensityFromExpansion(run(), AL, 2, 293, 328.15, 1.39);
  const AcetalsTest::Run& p16 = classRun(16, 6);
  const BlockOfData& e = run().at(AL, P::ELASTIC_MODULUS, 0);
  ASSERT_EQ(2, e.getNumOfEqu());
  EXPECT_EQ(296.1, e.getTemperature(1));
  for (double t = 233; t <= 373.15; t += 5) {
    const double ref = p16.value(18755, P::ELASTIC_MODULUS, 0, -1, t);
    EXPECT_NEAR(ref, run().value(AL, P::ELASTIC_MODULUS, 0, -1, t), 5e-3 * ref) << t;
  }
}

// 500AL's melt viscosity at 190 to 230 C from 50 to 7,000 1/s in two
// segments meeting at the source's breakpoints, thinning with the shear
// rate and lower the hotter.
TEST(AcetalsP18_Delrin500AFTo500P, Delrin500ALMeltViscosity) {
  const int V = P::APPARENT_VISCOSITY;
  const struct {
    int celsius;
    double inner;
  } melts[] = {{190, 509.9}, {205, 406.4}, {215, 407.4}, {230, 411.4}};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(melts[o].celsius);
    const BlockOfData& d = run().at(AL, V, 1, o);
    EXPECT_EQ("tested at $$" + std::to_string(melts[o].celsius) + "C$$", run().orientationLabel(AL, V, 1, o));
    EXPECT_EQ("NC010", str(d.note));
    EXPECT_EQ(3, d.getEquationType());
    EXPECT_EQ(TempConversion::convertCtoK(melts[o].celsius), d.getRefTemperatureK());
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(50.0, d.getTemperature(0));
    EXPECT_EQ(melts[o].inner, d.getTemperature(1));
    EXPECT_EQ(7000.0, d.getTemperature(2));
    const double left = run().value(AL, V, 1, o, melts[o].inner * (1 - 1e-12));
    EXPECT_NEAR(left, run().value(AL, V, 1, o, melts[o].inner * (1 + 1e-12)), 1e-4 * left);
    for (double g = 100; g <= 7000; g *= 2) {
      EXPECT_LT(run().value(AL, V, 1, o, g), run().value(AL, V, 1, o, g / 2)) << g;
      if (o > 0) {
        EXPECT_LT(run().value(AL, V, 1, o, g), run().value(AL, V, 1, o - 1, g)) << g;
      }
    }
  }
}

// 500AL's stress-strain curves of the natural grade tested to yield at
// -40, 23, 80 and 100 C: from zero stress, continuous, rising (within 0.01
// MPa) to their yield at the last strain, starting at the slope of the
// tensile modulus (within 2 %), the 23 C curve to the brochure's 65 MPa
// yield strength, the 100 C curve ending on its 27.8 MPa plateau; softer
// the hotter.
TEST(AcetalsP18_Delrin500AFTo500P, Delrin500ALStressStrain) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  EXPECT_EQ("NC010", run().phaseLabel(AL, SS, 0));
  const std::vector<Delrin::GuideCurve> curves = {{-40, {0, 0.029, 0.0547, 0.11}},
                                                  {23, {0, 0.017, 0.056, 0.0937}},
                                                  {80, {0, 0.035, 0.0523, 0.0796}},
                                                  {100, {0, 0.0275, 0.0615, 0.0695}}};
  const std::string yield = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const int o = (int)i;
    const Delrin::GuideCurve& c = curves[i];
    SCOPED_TRACE(c.celsius);
    Delrin::expectGuideCurve(run(), AL, 0, o, c, 1e10, ReferencesDupont::DUPONT_DATA_SHEET);
    EXPECT_EQ("tested at $$" + std::to_string(c.celsius) + "C$$, " + yield, run().orientationLabel(AL, SS, 0, o));
    const double end = c.x.back(), top = run().value(AL, SS, 0, o, end);
    for (int k = 1; k <= 100; ++k) {
      EXPECT_GE(run().value(AL, SS, 0, o, end * k / 100), run().value(AL, SS, 0, o, end * (k - 1) / 100) - 0.01) << k;
    }
    const double h = 1e-6, slope = run().value(AL, SS, 0, o, h) / h / 1000,
                 e = run().value(AL, P::ELASTIC_MODULUS, 0, -1, TempConversion::convertCtoK(c.celsius));
    EXPECT_NEAR(e, slope, 0.02 * e);
    EXPECT_GT(top, run().value(AL, SS, 0, o, 0.5 * end));
    if (o > 0) {
      EXPECT_LT(run().value(AL, SS, 0, o, 0.01), run().value(AL, SS, 0, o - 1, 0.01));
    }
  }
  EXPECT_NEAR(65, run().value(AL, SS, 0, 1, 0.0937), 0.01);
  EXPECT_NEAR(27.797, run().value(AL, SS, 0, 3, 0.0615), 1e-3);
  EXPECT_EQ(run().value(AL, SS, 0, 3, 0.065), run().value(AL, SS, 0, 3, 0.0695));
  EXPECT_EQ(nullptr, run().find(AL, SS, 0, 4));
}

// 500CL: resistivity at 2 % water; the gear brochure's tensile modulus
// with the shear and bulk moduli from it and Poisson's ratio dry as
// moulded (to three digits); the shared expansion; the flexural modulus
// about its 3.1 GPa at 23 C, falling; the tensile strength within 2.5 MPa
// of Delrin 500's; Delrin 100's yield strength, Delrin 500's elongation at
// break and stress-strain curves; the permittivity 3.5.
TEST(AcetalsP18_Delrin500AFTo500P, Delrin500CL) {
  PolymerGradesTest::expectResistivityPairOf(run(), CL, 1e13, -1);
  const double e = run().value(CL, P::ELASTIC_MODULUS, 0, -1, 293.15),
               nu = run().value(CL, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ(3.1, e);
  EXPECT_EQ("DAM", run().phaseLabel(CL, P::POISSONS_RATIO, 0));
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(CL, P::SHEAR_MODULUS, 0, -1, 293.15), 0.005);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(CL, P::BULK_MODULUS, 0, -1, 293.15), 0.005);
  Delrin::expectBaseExpansion(run(), CL);
  const BlockOfData& fm = run().at(CL, P::FLEXURAL_MODULUS, 0, 0);
  EXPECT_EQ(218.0, fm.getTemperature(0));
  EXPECT_EQ(395.0, fm.getTemperature(1));
  EXPECT_NEAR(3.1, run().value(CL, P::FLEXURAL_MODULUS, 0, 0, 296.15), 0.01);
  EXPECT_EQ(3.1, run().value(CL, P::FLEXURAL_MODULUS, 0, 1, 293.15));
  const AcetalsTest::Run &p14 = classRun(14, 2), &p17 = classRun(17, 1);
  for (double t = 218; t <= 395; t += 11) {
    EXPECT_NEAR(p17.value(7, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, t),
                run().value(CL, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, t), 2.5)
        << t;
    if (t > 218) {
      EXPECT_LT(run().value(CL, P::FLEXURAL_MODULUS, 0, 0, t), run().value(CL, P::FLEXURAL_MODULUS, 0, 0, t - 11)) << t;
    }
  }
  ElementTest::expectSameSegments(p14.at(1, P::YIELD_STRENGTH, 0, 0), run().at(CL, P::YIELD_STRENGTH, 0, 0));
  ElementTest::expectSameSegments(p17.at(7, P::PERCENT_ELONGATION, 0, 0), run().at(CL, P::PERCENT_ELONGATION, 0, 0));
  for (int o = 0; o < 7; ++o) Delrin::expectSameSet(p17, 7, run(), CL, {P::ENG_STRESS_ENG_STRAIN, 0, o});
  Delrin::expectSameSet(p17, 7, run(), CL, {P::ENG_STRESS_ENG_STRAIN, 1, 0});
  EXPECT_NEAR(3.5, run().value(CL, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e4), 1e-9);
}

// 500MP: the gear brochure's values and its expansion 1e-4 1/K alike in
// every direction with the density from 1.44 g/cm3.
TEST(AcetalsP18_Delrin500AFTo500P, Delrin500MP) {
  EXPECT_EQ(70, run().value(MP, P::YIELD_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ(12, run().value(MP, P::PERCENT_ELONGATION, 0, 0, 293.15));
  EXPECT_EQ(3.3, run().value(MP, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(3.2, run().value(MP, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  Delrin::expectAlikeDirections(run(), MP, 293, 328.15, 1.44);
  EXPECT_NEAR(1e-4, run().value(MP, P::MTE, 0, 1, 310), 1e-15);
}

// 500P: the surface resistivity 1e15 ohm, the resistivity 1e12 ohm-m
// twice, the melt values of Delrin 500 from 178 C beside the solid's
// conductivity 0.0033, the shared expansion, the shear and bulk moduli
// from its tensile modulus at 293 K (3.277 GPa) and Poisson's ratio, and
// the flexural modulus as the tensile modulus text.
TEST(AcetalsP18_Delrin500AFTo500P, Delrin500PValues) {
  EXPECT_EQ(1e15, run().value(P500, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  PolymerGradesTest::expectResistivityPairOf(run(), P500, 1e12, -1);
  Delrin::expectMeltValues(run(), P500, 451.15, 1.16, 0.717, 0.0015, 4.3103e-4);
  EXPECT_EQ(0.0033, run().value(P500, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
  Delrin::expectBaseExpansion(run(), P500);
  const double e = run().value(P500, P::ELASTIC_MODULUS, 0, 0, 293), nu = 0.35;
  EXPECT_NEAR(3.277035, e, 1e-5);
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(P500, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-6);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(P500, P::BULK_MODULUS, 0, -1, 293.15), 1e-6);
  EXPECT_EQ(str(run().at(P500, P::ELASTIC_MODULUS, 0, 0).getEquation(0)),
            str(run().at(P500, P::FLEXURAL_MODULUS, 0).getEquation(0)));
  EXPECT_EQ("ASTM D638, " + str(UserLabels::getCrossHeadSpeedLabel(5)),
            run().phaseLabel(P500, P::PERCENT_ELONGATION, 0));
  EXPECT_NE(std::string::npos,
            str(run().at(P500, P::PERCENT_ELONGATION, 0, 0).note).find(str(UserLabels::getCrossHeadSpeedNote(5.1))));
  EXPECT_NEAR(3.4, run().value(P500, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e4), 1e-9);
  EXPECT_NEAR(0.02, run().value(P500, P::DISSIPATION_FACTOR, 0, 0, 1e3), 1e-10);
  EXPECT_NEAR(0.007, run().value(P500, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-10);
}

// 500P's stress-strain curves of the natural grade tested to yield at -40
// to 120 C: rising (within 0.05 MPa) from the slope of its tensile
// modulus (within 3 %) to its yield strength at the last strain (within
// 0.1 %, both to 90 C), softer the hotter.
TEST(AcetalsP18_Delrin500AFTo500P, Delrin500PStressStrain) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const std::vector<Delrin::GuideCurve> curves = {{-40, {0, 0.0256189824, 0.05805024564, 0.134}},
                                                  {-20, {0, 0.02636578, 0.06977758329, 0.1252349141, 0.186}},
                                                  {0, {0, 0.01680462414, 0.05197467673, 0.10534402, 0.183}},
                                                  {23, {0, 0.0159052, 0.03526761667, 0.09531684792, 0.163}},
                                                  {40, {0, 0.034340561, 0.08848006391, 0.154}},
                                                  {60, {0, 0.02806845803, 0.09832986268, 0.146}},
                                                  {90, {0, 0.0313118671, 0.0815815996, 0.119}},
                                                  {120, {0, 0.0466307637, 0.104}}};
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const int o = (int)i;
    const Delrin::GuideCurve& c = curves[i];
    SCOPED_TRACE(c.celsius);
    Delrin::expectGuideCurve(run(), P500, 0, o, c, 1e10, ReferencesDupont::DUPONT_DATA_SHEET);
    const double end = c.x.back(), t = TempConversion::convertCtoK(c.celsius);
    for (int k = 1; k <= 100; ++k) {
      EXPECT_GE(run().value(P500, SS, 0, o, end * k / 100), run().value(P500, SS, 0, o, end * (k - 1) / 100) - 0.05)
          << k;
    }
    if (c.celsius <= 90) {
      const double h = 1e-6, e = run().value(P500, P::ELASTIC_MODULUS, 0, 0, t);
      EXPECT_NEAR(e, run().value(P500, SS, 0, o, h) / h / 1000, 0.03 * e);
      const double ys = run().value(P500, P::YIELD_STRENGTH, 0, 0, t);
      EXPECT_NEAR(ys, run().value(P500, SS, 0, o, end), 1e-3 * ys);
    }
    if (o > 0) {
      EXPECT_LT(run().value(P500, SS, 0, o, 0.01), run().value(P500, SS, 0, o - 1, 0.01));
    }
  }
  EXPECT_EQ(nullptr, run().find(P500, SS, 0, 8));
}

// 500P's isochronous curves at 23 C after 1 to 100,000 h, plastic strain,
// from zero stress, rising and lower the longer the load; its creep
// strengths to 0.1 to 0.7 % are those curves read at the strain and fitted
// in ln t by least squares: every curve that reaches the strain gives a
// point, and the residuals leave the normal equations (their sums with 1,
// ln t and, for the quadratics, ln t squared) at zero.
TEST(AcetalsP18_Delrin500AFTo500P, Delrin500PIsochronousCurvesAndCreepStrengths) {
  const int IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
  const std::vector<Duration> durations = {{"1", 1},        {"10", 10},        {"100", 100},
                                           {"1,000", 1000}, {"10,000", 10000}, {"100,000", 100000}};
  const double ends[] = {0.00254, 0.00263, 0.00293, 0.00341, 0.02, 0.00754};
  EXPECT_EQ("tested at $$23C$$, " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
            run().phaseLabel(P500, IC, 0));
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(durations[o].shown);
    const BlockOfData& d = run().at(P500, IC, 0, o);
    EXPECT_EQ(durations[o].shown + " h", run().orientationLabel(P500, IC, 0, o));
    EXPECT_EQ(durations[o].hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(296.15, d.getRefTemperatureK());
    EXPECT_EQ(ends[o], d.getTemperature(1));
    EXPECT_EQ(0.0, DataTest::polynomialValue(d.getEquation(0), 0));
    for (int k = 1; k <= 50; ++k) {
      const double e = ends[o] * k / 50;
      EXPECT_GT(run().value(P500, IC, 0, o, e), run().value(P500, IC, 0, o, ends[o] * (k - 1) / 50)) << e;
      if (o > 0 && e <= ends[o - 1]) {
        EXPECT_LT(run().value(P500, IC, 0, o, e), run().value(P500, IC, 0, o - 1, e)) << e;
      }
    }
  }
  EXPECT_EQ(nullptr, run().find(P500, IC, 0, 6));
  for (int q = 0; q < 7; ++q) {
    const double pct = 0.1 * (q + 1), e = pct / 100;
    SCOPED_TRACE(pct);
    const BlockOfData& c = run().at(P500, CS, q, 0);
    EXPECT_NEAR(pct, c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-12);
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(P500, CS, q, 0));
    double sums[3] = {0, 0, 0};
    int points = 0;
    for (int o = 0; o < 6; ++o) {
      if (ends[o] < e) continue;
      const double x = std::log(durations[o].hours);
      const double r = run().value(P500, IC, 0, o, e) - run().value(P500, CS, q, 0, durations[o].hours);
      for (int k = 0; k < 3; ++k) sums[k] += r * std::pow(x, k);
      if (points++ == 0) {
        EXPECT_EQ(durations[o].hours, c.getTemperature(0));
      }
    }
    EXPECT_EQ(100000.0, c.getTemperature(1));
    EXPECT_NEAR(0.0, sums[0], 1e-3);
    EXPECT_NEAR(0.0, sums[1], 1e-2);
    if (points == 6) {
      EXPECT_NEAR(0.0, sums[2], 1e-1);
    }
  }
  EXPECT_NEAR(4.925, run().value(P500, CS, 3, 0, 10000), 5e-4);
  EXPECT_NEAR(4.925, run().value(P500, IC, 0, 4, 0.004), 5e-4);
  EXPECT_NEAR(2.938, run().value(P500, CS, 0, 0, 1), 5e-4);
  EXPECT_NEAR(2.960, run().value(P500, IC, 0, 0, 0.001), 5e-4);
}

// 500P's creep moduli at 23 C under 1 to 6 MPa over 1 to 100,000 h,
// continuous, falling with time and lower the higher the stress; under 1
// MPa after an hour about the secant modulus of the 1 h isochronous curve.
TEST(AcetalsP18_Delrin500AFTo500P, Delrin500PCreepModuli) {
  const int CM = P::CREEP_MODULUS_PLASTICS;
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o + 1);
    const BlockOfData& d = run().at(P500, CM, 0, o);
    EXPECT_EQ(str(UserLabels::getCreepModulusLabel(o + 1, ConstantsForPlasticsData::CREEP_MOD_IN_UNKNMOWN)),
              run().orientationLabel(P500, CM, 0, o));
    EXPECT_EQ(o + 1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(1.0, d.getTemperature(0));
    EXPECT_EQ(1e5, d.getTemperature(d.getNumOfEqu()));
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double t = d.getTemperature(k), left = run().value(P500, CM, 0, o, t * (1 - 1e-12));
      EXPECT_NEAR(left, run().value(P500, CM, 0, o, t * (1 + 1e-12)), 2e-3 * left) << k;
    }
    for (double t = 10; t <= 1e5; t *= 10) {
      EXPECT_LT(run().value(P500, CM, 0, o, t), run().value(P500, CM, 0, o, t / 10)) << t;
      if (o > 0) {
        EXPECT_LT(run().value(P500, CM, 0, o, t), run().value(P500, CM, 0, o - 1, t)) << t;
      }
    }
  }
  double strain = 0;
  while (run().value(P500, P::ISOCHRONOUS_CREEP, 0, 0, strain) < 1) strain += 1e-7;
  EXPECT_NEAR(1 / strain / 1000, run().value(P500, CM, 0, 0, 1), 0.1 / strain / 1000);
}

// 500P's specific volume along the isobars at 0.1, 40, 120 and 200 MPa
// from 293 to 493.15 K: continuous, rising with temperature, smaller the
// higher the pressure, at 0.1 MPa and 293 K the reciprocal of its density
// within 1 %; its melt viscosity at 200 to 230 C, thinning and lower the
// hotter.
TEST(AcetalsP18_Delrin500AFTo500P, Delrin500PSpecificVolumeAndMeltViscosity) {
  const int SV = P::SPECIFIC_VOLUME, V = P::APPARENT_VISCOSITY;
  const double mpa[] = {0.1, 40, 120, 200};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(mpa[q]);
    const BlockOfData& d = run().at(P500, SV, q);
    EXPECT_EQ("tested at " + str(UserLabels::getSpecificVolumeLabel(mpa[q])), run().phaseLabel(P500, SV, q));
    EXPECT_EQ(mpa[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("", str(d.note));
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(493.15, d.getTemperature(d.getNumOfEqu()));
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k), left = DataTest::polynomialValue(d.getEquation(k - 1), x);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x), 1e-4 * left) << k;
    }
    for (double t = 303; t <= 493; t += 10) {
      EXPECT_GT(run().value(P500, SV, q, -1, t), run().value(P500, SV, q, -1, t - 10)) << t;
      if (q > 0) {
        EXPECT_LT(run().value(P500, SV, q, -1, t), run().value(P500, SV, q - 1, -1, t)) << t;
      }
    }
  }
  EXPECT_NEAR(1 / 1.42, run().value(P500, SV, 0, -1, 293), 0.01 / 1.42);
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(100.0, run().at(P500, V, 1, o).getTemperature(0));
    EXPECT_EQ(5000.0, run().at(P500, V, 1, o).getTemperature(1));
    for (double g = 200; g <= 5000; g *= 2) {
      EXPECT_LT(run().value(P500, V, 1, o, g), run().value(P500, V, 1, o, g / 2)) << g;
      if (o > 0) {
        EXPECT_LT(run().value(P500, V, 1, o, g), run().value(P500, V, 1, o - 1, g)) << g;
      }
    }
  }
}

}  // namespace
