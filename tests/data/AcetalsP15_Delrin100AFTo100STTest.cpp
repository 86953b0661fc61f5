// DuPont's Delrin 100AF, 100AL, 100P and 100ST (zDefineAcetalsP15):
// records and counts, sources and versions, single values, resistivity
// pairs, melt values, expansion and density, moduli and strengths over
// temperature, 100ST's stress-strain curves and the dielectric lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace AcetalsTest;
using Delrin::Key;
using Delrin::SourceRule;

constexpr long AF = 2, AL = 18759, P100 = 3, ST = 4;

const Run& run() { return classRun(15, 4); }

// clang-format off
const Record RECORDS[] = {
    {AF,   "Delrin 100AF", 0, 448.15, 20, 14, 4},
    {AL,   "Delrin 100AL", 0, 0,      0,  10, 4},
    {P100, "Delrin 100P",  0, 450.15, 0,  15, 7},
    {ST,   "Delrin 100ST", 0, 451.15, 0,  21, 6},
};
// clang-format on

TEST(AcetalsP15_Delrin100AFTo100ST, AppendsFourGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {AF, AL, P100, ST}) {
    EXPECT_EQ("POM polyoxymethylene", str(run().byId(uid).getOtherNames())) << uid;
  }
  const std::string af = str(run().byId(AF).getMaterialNote()), p = str(run().byId(P100).getMaterialNote());
  const std::string afDielectric = str(UserLabels::DC_DF_single_value("1 MHz", "3.1", "0.009")),
                    pDielectric = str(UserLabels::DC_DF_single_value("1 MHz", "3.4", "0.005"));
  EXPECT_EQ(af.size() - afDielectric.size(), af.rfind(afDielectric)) << af;
  EXPECT_EQ(p.size() - pDielectric.size(), p.rfind(pDielectric)) << p;
  EXPECT_EQ(0u, p.find(str(UserLabels::getULFlammability("HB", "0.75")) + ", "));
  EXPECT_NE(std::string::npos, str(run().byId(ST).getMaterialNote()).find("DS(39 kV/mm)DS"));
  EXPECT_EQ("", str(run().byId(AL).getMaterialNote()));
}

// 100AL is from the gear brochure alone, without a melting point or any
// melt data.
TEST(AcetalsP15_Delrin100AFTo100ST, Delrin100ALHasNoMeltData) {
  DataTest::forEachDataSet(run().byId(AL),
                           [](int p, int q, int o, const BlockOfData&) { EXPECT_EQ(0, q) << p << "|" << o; });
  EXPECT_EQ(nullptr, run().find(AL, P::DENSITY, 1));
}

// 100AF: the design guide's, but for the resistivities of the design
// information; 100AL: the gear brochure's under "992"; 100P and 100ST: the
// design guide's but for the surface resistivity ("992"; 100P's from the
// design information brochure), the resistivities, melt values and
// 100ST's yield strength from the design information, 100P's solid
// conductivity from the Crastin guide, 100ST's tensile modulus from the
// design information brochure and the dielectric lines from the report on
// thermoplastics for electrical uses.
TEST(AcetalsP15_Delrin100AFTo100ST, SourcesAndVersions) {
  const std::string v948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const FXString guide = ReferencesDupont::DUPONT_DELRIN_DESIGN_GUIDE_PDF,
                 info = ReferencesDupont::DUPONT_DELRIN_DESIGN_ACETAL_INFO_PDF,
                 brochure = ReferencesDupont::DUPONT_DELRIN_DESIGN_INFO_PDF,
                 electrical = ReferencesDupont::DUPONT_THERMOPLASTICS_ELECTRICAL_PDF;
  const SourceRule byGuide = {-1, -1, -2, guide, v948};
  const std::vector<SourceRule> electricalPair = {{P::ELECTRICAL_RESISTIVITY, -1, -2, info, v948},
                                                  {P::ELECTRICAL_CONDUCTIVITY, -1, -2, info, v948}};
  EXPECT_EQ(18, Delrin::expectSources(run(), AF, electricalPair, byGuide));
  EXPECT_EQ(14,
            Delrin::expectSources(run(), AL, {}, {-1, -1, -2, ReferencesDupont::DUPONT_GEARS_H_74537_2_PDF, "992"}));
  std::vector<SourceRule> rules = electricalPair;
  const std::vector<SourceRule> more = {
      {P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, brochure, "992"},
      {P::THERMAL_CONDUCTIVITY, 0, -1, ReferencesDupont::DUPONT_CRASTIN_PRODUCT_PROPERTY_GUIDE_PDF, v948},
      {P::DENSITY, 1, -1, info, v948},
      {P::SPECIFIC_HEAT, 1, -1, info, v948},
      {P::THERMAL_CONDUCTIVITY, 1, -1, info, v948},
      {P::THERMAL_DIFFUSIVITY, 1, -1, info, v948},
      {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, electrical, v948},
      {P::DISSIPATION_FACTOR, 0, 0, electrical, v948}};
  rules.insert(rules.end(), more.begin(), more.end());
  EXPECT_EQ(22, Delrin::expectSources(run(), P100, rules, byGuide));
  rules[2] = {P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, guide, "992"};
  rules.push_back({P::ELASTIC_MODULUS, 0, 0, brochure, v948});
  rules.push_back({P::YIELD_STRENGTH, 0, 0, info, v948});
  EXPECT_EQ(27, Delrin::expectSources(run(), ST, rules, byGuide));
}

// The single values as stored, with their labels.
TEST(AcetalsP15_Delrin100AFTo100ST, SingleValues) {
  Delrin::expectSingles(run(), {
                                   {AF, {P::POISSONS_RATIO, 0, 0}, nullptr, 0.35},
                                   {AF, {P::FLEXURAL_MODULUS, 0, 1}, "ASTM D790", 2.8},
                                   {AL, {P::YIELD_STRENGTH, 0, -1}, "ISO 527", 70},
                                   {AL, {P::PERCENT_ELONGATION, 0, 0}, "ISO 178", 18},
                                   {AL, {P::ELASTIC_MODULUS, 0, -1}, "ISO 527", 3},
                                   {AL, {P::FLEXURAL_MODULUS, 0, -1}, "ISO 178", 2.8},
                                   {P100, {P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1}, nullptr, 1e15},
                                   {P100, {P::POISSONS_RATIO, 0, 0}, nullptr, 0.35},
                                   {P100, {P::THERMAL_CONDUCTIVITY, 0, -1}, nullptr, 0.0033},
                                   {ST, {P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1}, nullptr, 1e14},
                                   {ST, {P::POISSONS_RATIO, 0, 0}, nullptr, 0.35},
                               });
  for (long uid : {AF, P100, ST}) {
    EXPECT_EQ("DAM", run().orientationLabel(uid, P::POISSONS_RATIO, 0, 0)) << uid;
  }

  EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(AL, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ("ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_YIELD),
            str(run().at(AL, P::PERCENT_ELONGATION, 0, 0).note));
  EXPECT_EQ(
      str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::SURFACE_ELECTRICAL_RESISTIVITY, "IEC(60093)IEC")),
      str(run().at(P100, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
}

// The resistivity of 100AF (1e14 ohm-m), 100P and 100ST (1e12) stored
// twice at phase level, 100AF's and 100P's at 2 % water.
TEST(AcetalsP15_Delrin100AFTo100ST, ResistivityPairs) {
  PolymerGradesTest::expectResistivityPairOf(run(), AF, 1e14, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), P100, 1e12, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), ST, 1e12, -1);
  EXPECT_EQ(str(run().at(AF, P::ELECTRICAL_RESISTIVITY, 0).note),
            str(run().at(P100, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(0u, str(run().at(AF, P::ELECTRICAL_RESISTIVITY, 0).note).find("at 2% water, "));
  EXPECT_EQ(std::string::npos, str(run().at(ST, P::ELECTRICAL_RESISTIVITY, 0).note).find("water"));
  EXPECT_EQ(nullptr, run().find(AL, P::ELECTRICAL_RESISTIVITY, 0));
}

// 100P's melt as Delrin 100's from 177 C beside its solid conductivity
// 0.0033 W/(cm K); 100ST's lighter, of lower heat and conductivity, from
// 178 C, without a solid conductivity.
TEST(AcetalsP15_Delrin100AFTo100ST, MeltValues) {
  Delrin::expectMeltValues(run(), P100, 450.15, 1.16, 0.7409, 0.0015, 4.1713e-4);
  Delrin::expectMeltValues(run(), ST, 451.15, 1.14, 0.5258, 0.0013, 5.1834e-4);
  EXPECT_EQ(nullptr, run().find(ST, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(AF, P::DENSITY, 1));
}

// 100AF alike in every direction from 233 to 333.16 K with its density
// from 1.54 g/cm3; 100AL 1.1e-4 1/K from 293 to 328.15 K (dL/L 3.8665e-3
// at 328.15 K) with its density from 1.37; 100P the expansion several
// Delrin grades share; 100ST at phase level from 233 to 422 K with its
// density from 1.34.
TEST(AcetalsP15_Delrin100AFTo100ST, ExpansionAndDensity) {
  Delrin::expectAlikeDirections(run(), AF, 233, 333.16, 1.5399);
  EXPECT_NEAR(run().value(AF, P::MTE, 0, 0, 293), run().value(AF, P::CTE, 0, 0, 293), 1e-9);
  EXPECT_NEAR(1.13474e-4, run().value(AF, P::CTE, 0, 0, 293), 1e-9);
  Delrin::expectAlikeDirections(run(), AL, 293, 328.15, 1.37);
  EXPECT_NEAR(3.8665e-3, run().value(AL, P::DL_L, 0, 1, 328.15), 1e-9);
  EXPECT_EQ(str(run().at(AL, P::MTE, 0, 0).getEquation(0)), str(run().at(AL, P::CTE, 0, 0).getEquation(0)));
  Delrin::expectBaseExpansion(run(), P100);
  Delrin::expectExpansionAt(run(), ST, -1, 233, 422);
  Delrin::expectDensityFromExpansion(run(), ST, -1, 233, 422, 1.34);
  EXPECT_EQ("", str(run().at(ST, P::MTE, 0).note));
}

// The moduli of 100P and 100ST: shear and bulk modulus from the tensile
// modulus at 293 K and Poisson's ratio; 100P's flexural modulus the text
// of its tensile modulus; 100ST's tensile modulus in three segments that
// meet at 311 and 327 K, softer than 100P's.
TEST(AcetalsP15_Delrin100AFTo100ST, Moduli) {
  for (long uid : {P100, ST}) {
    SCOPED_TRACE(uid);
    const double e = run().value(uid, P::ELASTIC_MODULUS, 0, 0, 293), nu = 0.35;
    EXPECT_NEAR(e / (2 * (1 + nu)), run().value(uid, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-3 * e);
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(uid, P::BULK_MODULUS, 0, -1, 293.15), 1e-3 * e);
    EXPECT_EQ("ASTM D638", run().phaseLabel(uid, P::ELASTIC_MODULUS, 0));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(uid, P::ELASTIC_MODULUS, 0, 0));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(1.3)), run().orientationLabel(uid, P::FLEXURAL_MODULUS, 0, 0));
  }
  EXPECT_EQ(str(run().at(P100, P::ELASTIC_MODULUS, 0, 0).getEquation(0)),
            str(run().at(P100, P::FLEXURAL_MODULUS, 0, 0).getEquation(0)));
  const BlockOfData& e = run().at(ST, P::ELASTIC_MODULUS, 0, 0);
  ASSERT_EQ(3, e.getNumOfEqu());
  const double x[] = {253, 311, 327, 393.16};
  for (int k = 0; k <= 3; ++k) {
    EXPECT_EQ(x[k], e.getTemperature(k)) << k;
  }
  for (int k = 1; k < 3; ++k) {
    const double left = DataTest::polynomialValue(e.getEquation(k - 1), x[k]);
    EXPECT_NEAR(left, DataTest::polynomialValue(e.getEquation(k), x[k]), 1e-4 * left) << k;
  }
  EXPECT_LT(run().value(ST, P::ELASTIC_MODULUS, 0, 0, 296), 0.5 * run().value(P100, P::ELASTIC_MODULUS, 0, 0, 296));
}

// 100AF's flexural modulus is Delrin 100's; the tensile and yield strength
// and the elongation at break to ASTM D638 at 5.1 mm/min of 100AF and 100P
// over their ranges, 100AF's and 100P's notes naming the grade's kind;
// 100ST's yield strength to ISO 527 at 50 mm/min in two segments meeting
// at 333 K with 32.0 MPa.
TEST(AcetalsP15_Delrin100AFTo100ST, TensileAndFlexuralValues) {
  for (int o : {0, 1}) {
    Delrin::expectSameSet(classRun(14, 2), 1, run(), AF, {P::FLEXURAL_MODULUS, 0, o});
  }
  const struct {
    long uid;
    int p;
    double t0, t1;
    const char* pre;
  } curves[] = {{AF, P::ULTIMATE_TENSILE_STRENGTH, 218, 395, "teflon fiber filled, "},
                {AF, P::YIELD_STRENGTH, 213, 393.16, "teflon fiber filled, "},
                {AF, P::PERCENT_ELONGATION, 218, 343.16, "teflon fiber filled, "},
                {P100, P::ULTIMATE_TENSILE_STRENGTH, 233, 373.16, "100 melt flow rate, "},
                {P100, P::YIELD_STRENGTH, 233, 373.16, "100 melt flow rate, "},
                {P100, P::PERCENT_ELONGATION, 233, 296, "100 melt flow rate, "},
                {ST, P::ULTIMATE_TENSILE_STRENGTH, 218, 395, ""}};
  for (const auto& c : curves) {
    SCOPED_TRACE(testing::Message() << c.uid << ": " << c.p);
    const BlockOfData& d = run().at(c.uid, c.p, 0, 0);
    EXPECT_EQ(c.t0, d.getTemperature(0));
    EXPECT_EQ(c.t1, d.getTemperature(1));
    EXPECT_EQ(0u, str(d.note).find(c.pre + str(UserLabels::getCrossHeadSpeedNote(5.1)) + ", ASTM(D638)ASTM"));
    const bool elongation = c.p == P::PERCENT_ELONGATION;
    EXPECT_EQ(elongation ? "ASTM D638, " + str(UserLabels::getCrossHeadSpeedLabel(5.1)) : std::string("ASTM D638"),
              run().phaseLabel(c.uid, c.p, 0));
    EXPECT_EQ(str(elongation ? ConstantsForPlasticsData::AT_BREAK : UserLabels::getCrossHeadSpeedLabel(5.1)),
              run().orientationLabel(c.uid, c.p, 0, 0));
    EXPECT_EQ(!elongation, run().value(c.uid, c.p, 0, 0, c.t1) < run().value(c.uid, c.p, 0, 0, c.t0));
  }
  const BlockOfData& ys = run().at(ST, P::YIELD_STRENGTH, 0, 0);
  EXPECT_EQ("ISO 527", run().phaseLabel(ST, P::YIELD_STRENGTH, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(ST, P::YIELD_STRENGTH, 0, 0));
  ASSERT_EQ(2, ys.getNumOfEqu());
  EXPECT_EQ(293.0, ys.getTemperature(0));
  EXPECT_EQ(333.0, ys.getTemperature(1));
  EXPECT_EQ(393.16, ys.getTemperature(2));
  EXPECT_NEAR(32.0, DataTest::polynomialValue(ys.getEquation(0), 333), 0.01);
  EXPECT_NEAR(32.0, DataTest::polynomialValue(ys.getEquation(1), 333), 0.01);
}

// 100ST at 5.1 mm/min from -20 to 120 C to 10 % strain, stopped before
// fracture, softer the hotter at 2 %; at 51 mm/min at 23 C in four
// segments to fracture at 120 %.
TEST(AcetalsP15_Delrin100AFTo100ST, StressStrainOf100ST) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const std::vector<Delrin::GuideCurve> slow = {{-20, {0, 0.05, 0.1}}, {0, {0, 0.035, 0.1}}, {23, {0, 0.1}},
                                                {40, {0, 0.1}},        {60, {0, 0.1}},       {90, {0, 0.1}},
                                                {120, {0, 0.1}}};
  const std::string stopped = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
  for (std::size_t i = 0; i < slow.size(); ++i) {
    const int o = (int)i;
    Delrin::expectGuideCurve(run(), ST, 0, o, slow[i],
                             ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_5_5p1_MM_MIN);
    EXPECT_EQ("tested at $$" + std::to_string(slow[i].celsius) + "C$$, " + stopped,
              run().orientationLabel(ST, SS, 0, o));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5.1)) + ", ASTM(D638)ASTM, " + stopped + ", " +
                  str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE),
              str(run().at(ST, SS, 0, o).note));
    if (o > 0) {
      EXPECT_LT(run().value(ST, SS, 0, o, 0.02), run().value(ST, SS, 0, o - 1, 0.02)) << o;
    }
  }
  EXPECT_EQ(nullptr, run().find(ST, SS, 0, 7));
  Delrin::expectGuideCurve(run(), ST, 1, 0, {23, {0, 0.072, 0.538, 1, 1.2}},
                           ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_50_51_MM_MIN);
  EXPECT_EQ("tested at $$23C$$, " + str(ConstantsForPlasticsData::TESTED_TO_BREAK),
            run().orientationLabel(ST, SS, 1, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(51)), run().phaseLabel(ST, SS, 1));
  for (long uid : {AF, AL, P100}) {
    EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
  }
}

// The permittivity dry as moulded at 23 C, constant from 100 Hz to 1 MHz:
// 3.4 for 100P, 3.9 for 100ST; 100P's dissipation factor in ln-ln from
// 1 kHz to 1 MHz, falling.
TEST(AcetalsP15_Delrin100AFTo100ST, DielectricLines) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const std::pair<long, double> permittivity[] = {{P100, 3.4}, {ST, 3.9}};
  for (const auto& g : permittivity) {
    const BlockOfData& d = run().at(g.first, DK, 0, 0);
    EXPECT_EQ("DAM", run().phaseLabel(g.first, DK, 0));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(g.first, DK, 0, 0));
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(296.15, d.getRefTemperatureK());
    EXPECT_EQ(100.0, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
    for (double f : {100.0, 1e4, 1e6}) {
      EXPECT_NEAR(g.second, run().value(g.first, DK, 0, 0, f), 1e-9) << g.first;
    }
  }
  EXPECT_NE(str(run().at(P100, DK, 0, 0).note), str(run().at(ST, DK, 0, 0).note));
  const BlockOfData& df = run().at(P100, DF, 0, 0);
  EXPECT_EQ(3, df.getEquationType());
  EXPECT_EQ(1000.0, df.getTemperature(0));
  EXPECT_GT(run().value(P100, DF, 0, 0, 1000), run().value(P100, DF, 0, 0, 1e6));
  EXPECT_EQ(nullptr, run().find(ST, DF, 0, 0));
}

}  // namespace
