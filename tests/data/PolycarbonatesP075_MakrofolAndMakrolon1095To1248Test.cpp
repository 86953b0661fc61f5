// Covestro's film Makrofol DE 7-2 000000 and the Makrolon moulding resins
// 1095, 1205 and 1248 behind their separators (zDefinePolycarbonatesP075):
// counts, identities, the film's converted ASTM values, expansion and
// density lines, resistivities and dielectric lines, 1095's yield lines,
// tensile curves and melts, and 1248's index, melts and isobars.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PolycarbonatesTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long FILM = 13787, M1095 = 13686, M1205 = 13788, M1248 = 13789;

const Polycarbonates& run() {
  static const Polycarbonates n(75, 75, 8, 6);
  return n;
}

// A separator before the film and one before the three resins; four PC
// grades, designated, only 1095 filled and only 1248 with a glass
// transition; 1095's note led by its flammability rating.
TEST(PolycarbonatesP075_MakrofolAndMakrolon1095To1248, AppendsTwoGroupsBehindSeparators) {
  // clang-format off
  expectRecordCounts(run(), {{-1, 0, 0},
                             {FILM, 10, 3},
                             {-1, 0, 0},
                             {M1095, 27, 8},
                             {M1205, 10, 4},
                             {M1248, 22, 11}});
  // clang-format on
  const double filler[] = {0, 0, 0, 15, 0, 0}, tg[] = {0, 0, 0, 0, 0, 421.15};
  for (int i = 0; i < 6; ++i) {
    const Material& m = run().record(i);
    SCOPED_TRACE(i);
    EXPECT_EQ("C", str(m.getElementFamily()));
    if (i == 0 || i == 2) {
      EXPECT_EQ(-1, m.getUniqueID());
      continue;
    }
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_EQ(filler[i], m.getFillerContentWtPct());
    EXPECT_EQ(tg[i], m.getTg());
    EXPECT_FALSE(str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)).empty());
    EXPECT_EQ(0.0, m.getMolecularWeight());
  }
  const std::string rated = str(UserLabels::getULFlammability("V-2/V-0", "1.5/3"));
  EXPECT_EQ(0u, str(run().byId(M1095).getMaterialNote()).find(rated + ", "));
}

// The film's ASTM values: the yield strength a phase-level value of 9.1
// ksi, the flexural modulus of 330 ksi from the optical-properties brochure,
// the elongation at break worded as the yield strength behind its label.
TEST(PolycarbonatesP075_MakrofolAndMakrolon1095To1248, TheFilmsConvertedValues) {
  const BlockOfData& yield = run().at(FILM, P::YIELD_STRENGTH, 0);
  EXPECT_EQ("6.27445000E+01", str(yield.getEquation(0)));
  EXPECT_EQ(293.15, yield.getTemperature(0));
  EXPECT_EQ(293.15, yield.getTemperature(1));
  EXPECT_NEAR(9.1 * ConstantsForSinglePointData::KSI_TO_MPA, valueAt(yield, P::YIELD_STRENGTH, 293.15), 1e-9);
  const BlockOfData& flexural = run().at(FILM, P::FLEXURAL_MODULUS, 0, 0);
  EXPECT_EQ("2.275350E+00", str(flexural.getEquation(0)));
  EXPECT_NEAR(330 * ConstantsForSinglePointData::KSI_TO_GPA, valueAt(flexural, P::FLEXURAL_MODULUS, 293.15), 1e-12);
  EXPECT_NEAR(125, valueOf(run(), FILM, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9);
  const std::string yieldNote = str(yield.getNote()),
                    breakNote = str(run().at(FILM, P::PERCENT_ELONGATION, 0, 0).getNote());
  EXPECT_EQ(yieldNote, breakNote.substr(breakNote.size() - yieldNote.size())) << breakNote;
  const std::string sheet = referenceOf(run(), FILM, P::YIELD_STRENGTH);
  EXPECT_NE(sheet, str(flexural.getReference()));
  DataTest::forEachDataSet(run().byId(FILM), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("944", str(d.getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ(p == P::FLEXURAL_MODULUS ? str(flexural.getReference()) : sheet, str(d.getReference())) << p;
  });
}

// The expansion of each grade, the film's to 393.16 K, 1095's 3.5e-5 along
// and 6.5e-5 across the flow; the density lines of 1.20 and 1.29 g/cm3.
TEST(PolycarbonatesP075_MakrofolAndMakrolon1095To1248, ExpansionAndDensityLines) {
  expectExpansionTriple(run(), FILM, 1.20, 4.2e-4, 293, 393.16);
  EXPECT_NEAR(1.174708, valueOf(run(), FILM, P::DENSITY, 0, -1, 393.16), 1e-6);
  expectExpansionTriple(run(), M1095, 1.29, 6.5e-5, 293, 328.16);
  EXPECT_NEAR(3.5e-5, valueOf(run(), M1095, P::MTE, 0, 0, 300), 1e-15);
  EXPECT_NEAR(1.2306e-3, valueOf(run(), M1095, P::DL_L, 0, 0, 328.16), 1e-12);
  EXPECT_NEAR(1.290009, valueOf(run(), M1095, P::DENSITY, 0, -1, 293), 1e-6);
  // 1205 and 1248 carry the film's lines and notes over the shorter range.
  for (long uid : {M1205, M1248}) {
    expectExpansionTriple(run(), uid, 1.20, 6e-5, 293, 328.16);
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE, (int)P::DENSITY})
      for (int o = p == P::DENSITY ? -1 : 0; o < (p == P::DENSITY ? 0 : 3); ++o) {
        const BlockOfData &film = run().at(FILM, p, 0, o), &own = run().at(uid, p, 0, o);
        EXPECT_EQ(str(film.getEquation(0)), str(own.getEquation(0))) << uid << " " << p << " " << o;
        EXPECT_EQ(str(film.getNote()), str(own.getNote())) << uid << " " << p << " " << o;
      }
  }
}

// The resistivity pairs of 1095 and 1248, only the conductivity's note
// calling it the reciprocal; their surface resistivities cited from the
// Makroblend product range with the history 992, every other set of the
// three resins from the data sheet with 944; the dielectric lines.
TEST(PolycarbonatesP075_MakrofolAndMakrolon1095To1248, ResistivitiesSourcesAndDielectricLines) {
  expectDataSheetElectrical(run(), {M1095, 1e14, 3.2, 3.2, 0.001, 0.009});
  expectDataSheetElectrical(run(), {M1248, 1e14, 3.10, 3.00, 0.0012, 0.012});
  EXPECT_EQ(1, run().at(M1095, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getNumOfEqu());
  const std::string sheet = referenceOf(run(), M1095, P::ELASTIC_MODULUS, 0),
                    range = referenceOf(run(), M1095, P::SURFACE_ELECTRICAL_RESISTIVITY);
  EXPECT_NE(sheet, range);
  for (long uid : {M1095, M1248}) {
    const std::string resistivity = str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0).getNote()),
                      conductivity = str(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getNote());
    EXPECT_NE(resistivity, conductivity);
    EXPECT_EQ(std::string::npos, resistivity.find("reciprocal")) << resistivity;
    EXPECT_NE(std::string::npos, conductivity.find("reciprocal")) << conductivity;
    EXPECT_NEAR(1e16, valueOf(run(), uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e7);
    EXPECT_EQ(str(run().at(M1095, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getNote()),
              str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getNote()));
  }
  for (long uid : {M1095, M1205, M1248})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << " property " << p << ", orientation " << r);
      const bool surface = p == P::SURFACE_ELECTRICAL_RESISTIVITY;
      EXPECT_EQ(surface ? "992" : "944", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(surface ? range : sheet, str(d.getReference()));
    });
}

// 1095 tested at 5 mm/min: its modulus and flexural values, an elongation
// at break that is no minimum; 1205 and 1248 with their tensile values at
// 50 mm/min, the elongation at break a minimum; 1205 without surface
// resistivity, flexural, electrical or melt data.
TEST(PolycarbonatesP075_MakrofolAndMakrolon1095To1248, TheResinsSingleValues) {
  // clang-format off
  expectSingleValues(run(), {
      {M1095, P::ELASTIC_MODULUS, 0, 4.6},     {M1095, P::PERCENT_ELONGATION, 0, 12},
      {M1095, P::FLEXURAL_MODULUS, 0, 4.4},    {M1095, P::FLEXURAL_STRENGTH, 0, 105}, {M1095, P::FLEXURAL_STRENGTH, 1, 95},
      {M1205, P::ELASTIC_MODULUS, 0, 2.35},    {M1205, P::YIELD_STRENGTH, 0, 63},
      {M1205, P::PERCENT_ELONGATION, 0, 50},   {M1205, P::PERCENT_ELONGATION, 1, 6.5},
      {M1248, P::ELASTIC_MODULUS, 0, 2.25},    {M1248, P::YIELD_STRENGTH, 0, 61},
      {M1248, P::PERCENT_ELONGATION, 0, 50},   {M1248, P::PERCENT_ELONGATION, 1, 6},
      {M1248, P::FLEXURAL_MODULUS, 0, 2.25},   {M1248, P::FLEXURAL_STRENGTH, 0, 88},  {M1248, P::FLEXURAL_STRENGTH, 1, 68}});
  // clang-format on
  expectBreakElongationIsMinimum(run(), M1095, false);
  expectBreakElongationIsMinimum(run(), M1205, true);
  expectBreakElongationIsMinimum(run(), M1248, true);
  expectNoSets(run().byId(M1205),
               {P::SURFACE_ELECTRICAL_RESISTIVITY, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::ELECTRICAL_RESISTIVITY,
                P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::APPARENT_VISCOSITY});
  EXPECT_EQ(str(run().at(M1205, P::PERCENT_ELONGATION, 0, 0).getNote()),
            str(run().at(M1248, P::PERCENT_ELONGATION, 0, 0).getNote()));
}

// 1095's yield strength in two segments meeting at 393 K and its elongation
// at yield in one line from 233 to 403.16 K; its tensile curves at 5 mm/min
// from -40 to 130 C start at zero, pass the stated stresses at their
// breakpoints, end on the yield lines and soften with temperature, the one
// at 23 C starting at the tensile modulus.
TEST(PolycarbonatesP075_MakrofolAndMakrolon1095To1248, M1095sYieldLinesAndTensileCurves) {
  const BlockOfData& yield = run().at(M1095, P::YIELD_STRENGTH, 0, 0);
  EXPECT_NEAR(89.05, valueAt(yield, P::YIELD_STRENGTH, 233), 5e-3);
  EXPECT_NEAR(64.44, valueAt(yield, P::YIELD_STRENGTH, 296.15), 5e-3);
  EXPECT_NEAR(29.814, DataTest::polynomialValue(yield.getEquation(0), 393), 5e-4);
  EXPECT_NEAR(29.814, DataTest::polynomialValue(yield.getEquation(1), 393), 5e-4);
  EXPECT_NEAR(18.11, valueAt(yield, P::YIELD_STRENGTH, 403.16), 5e-3);
  for (double t = 233; t < 403; t += 10)
    EXPECT_GT(valueAt(yield, P::YIELD_STRENGTH, t), valueAt(yield, P::YIELD_STRENGTH, t + 10)) << t;
  EXPECT_EQ(403.16, run().at(M1095, P::PERCENT_ELONGATION, 0, 1).getTemperature(1));
  const std::vector<double> stated[9] = {{70.711, 88.801, 89.30}, {60.58, 78.78, 79.76}, {54.67, 72.05, 72.95},
                                         {48.38, 64.53, 64.53},   {41.04, 58.38, 58.53}, {33.13, 51.22, 51.22},
                                         {27.36, 40.70, 40.70},   {14.31, 29.81, 29.81}, {12.22, 18.33, 18.33}};
  for (int o = 0; o < 9; ++o) {
    const BlockOfData& d = run().at(M1095, P::ENG_STRESS_ENG_STRAIN, 0, o);
    SCOPED_TRACE(testing::Message() << "orientation " << o);
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    ASSERT_EQ(3, d.getNumOfEqu());
    for (int k = 1; k <= 3; ++k)
      EXPECT_NEAR(stated[o][k - 1], valueAt(d, P::ENG_STRESS_ENG_STRAIN, d.getTemperature(k)), 5e-3) << k;
  }
  expectTensileFamilyOnYieldLines(run(), M1095, 9, {}, 0.03, 0.04, 0.65);
  expectModuliFallWithTemperature(run(), M1095, 9, 2000, 3, 4600, 0.01);
}

// The melts without a note, thinning with shear rate and temperature:
// 1095's from 260 C, 1248's from 280 C, both in steps of 20 C.
TEST(PolycarbonatesP075_MakrofolAndMakrolon1095To1248, MeltsThin) {
  const double m1095[4][3] = {
      {2748.33, 546.6, 50.870}, {1249, 380.9, 37.77}, {616.2, 268.6, 29.45}, {334.3, 188.9, 23.53}};
  expectNotelessMeltsThin(run(), M1095, m1095, 5e-4, 533.15, 20);
  const double m1248[3][3] = {{1113, 355.4, 33.00}, {568.8, 255.0, 26.39}, {315.3, 181.5, 21.79}};
  expectNotelessMeltsThin(run(), M1248, m1248, 5e-4, 553.15, 20);
}

// 1248's refractive index at the sodium D line, its wavelength the extra
// value; its isobars from 0.1 to 200 MPa, phase-level sets through the
// stated volumes, growing with temperature and shrinking with pressure.
TEST(PolycarbonatesP075_MakrofolAndMakrolon1095To1248, M1248sIndexAndIsobars) {
  const BlockOfData& index = run().at(M1248, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_NEAR(1.586, valueAt(index, P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-12);
  EXPECT_EQ(ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
            index.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(
                ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM)),
            str(run().byId(M1248).getProperty(P::REFRACTIVE_INDEX_VS_T)->getPhase(0)->getOrientation(0)->getName()));
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(nullptr, run().byId(M1248).getProperty(P::SPECIFIC_VOLUME)->getPhase(k)->getOrientation(0)) << k;
  expectIsobars(run(), M1248,
                {{0.1, {{303, 0.834029}, {410, 0.863484}}},
                 {20, {{303, 0.8270}, {414, 0.8548}, {460, 0.8778}, {593.16, 0.9530}}},
                 {40, {{303, 0.8194}, {402, 0.8416}, {450, 0.8586}, {593.16, 0.9309}}},
                 {80, {{303, 0.8041}, {414, 0.8264}, {469, 0.8439}, {593.16, 0.8983}}},
                 {120, {{303, 0.7889}, {434, 0.8152}, {486, 0.8311}, {593.16, 0.8733}}},
                 {160, {{303, 0.7759}, {464, 0.8063}, {514, 0.8231}, {593.16, 0.8508}}},
                 {200, {{303, 0.7632}, {469, 0.7929}, {516, 0.8059}, {593.16, 0.8322}}}});
}

}  // namespace
