// The PPE/polyamide blends of zDefinePPE_PAsP01: after a separator the
// Lemalloy C61HL and C82HL, after another the conductive NORYL GTXNX0031,
// GTX674PC and GTX678: records and counts, the properties guide's values
// dry and at 50 % RH with the resistivity pairs, the Lemalloy datasheet's
// flexural curves, the dielectric lines over frequency, C61HL's flow
// expansion and the density along it, and the NORYL datasheet's ASTM and
// ISO values, expansion in three directions, resistivity and thermal
// values.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PPE_PAsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesMitsubishi.h"
#include "notes/ReferencesSabic.h"

namespace {

using namespace PPE_PAsTest;

constexpr long C61HL = 3346, C82HL = 3347, NX0031 = 12604, GTX674PC = 12605, GTX678 = 12606;
constexpr int E = P::ELASTIC_MODULUS, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION, FM = P::FLEXURAL_MODULUS,
              FS = P::FLEXURAL_STRENGTH, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const PPE_PAs& run() { return classRun(1, 7); }

// clang-format off
const Record RECORDS[] = {
    {-1,       "-----",           0, 0, 0, 0,  0},
    {C61HL,    "Lemalloy C61HL",  0, 0, 0, 8,  9},
    {C82HL,    "Lemalloy C82HL",  0, 0, 0, 4,  10},
    {-1,       "-----",           0, 0, 0, 0,  0},
    {NX0031,   "NORYL GTXNX0031", 0, 0, 0, 10, 10},
    {GTX674PC, "NORYL GTX674PC",  0, 0, 0, 10, 10},
    {GTX678,   "NORYL GTX678",    0, 0, 0, 10, 15},
};
const int TYPES[] = {0, PA66_TYPE, PA66_TYPE, 0, NORYL_PA_TYPE, NORYL_PA_TYPE, NORYL_PA_TYPE};
// clang-format on

std::string guide() {
  return str(
      ReferencesMitsubishi::MITSUBISHI_IUPILON_NOVAREX_XANTAR_RENY_NOVADURAN_IUPITAL_IUPIACE_LEMALLOY_PROP_GUIDE_PDF);
}

// The two Lemalloy grades share their composition, GTX674PC and GTX678
// their material note, GTXNX0031 and GTX678 their other names; every
// material has a note, none a filler content.
TEST(PPE_PAsP01_LemalloyCAndNorylGtx, AppendsTheGrades) {
  expectRecords(run(), RECORDS, TYPES);
  const auto text = [](long uid, FXString (Material::*get)() const) { return str((run().byId(uid).*get)()); };
  EXPECT_EQ(text(C61HL, &Material::getComposition), text(C82HL, &Material::getComposition));
  EXPECT_EQ(text(NX0031, &Material::getComposition), text(GTX678, &Material::getComposition));
  EXPECT_EQ(text(GTX674PC, &Material::getMaterialNote), text(GTX678, &Material::getMaterialNote));
  EXPECT_NE(text(NX0031, &Material::getMaterialNote), text(GTX678, &Material::getMaterialNote));
  EXPECT_EQ(text(NX0031, &Material::getOtherNames), text(GTX678, &Material::getOtherNames));
  for (long uid : {C61HL, C82HL, NX0031, GTX674PC, GTX678}) {
    EXPECT_NE("", text(uid, &Material::getMaterialNote)) << uid;
    EXPECT_EQ(0.0, run().byId(uid).getFillerContentWtPct()) << uid;
  }
}

// clang-format off
const GuideValue GUIDE[] = {
    {C61HL, E, 0, 2.5},  {C61HL, E, 1, 1.6},  {C61HL, YS, 0, 66}, {C61HL, YS, 1, 51},
    {C61HL, EL, 0, 42},  {C61HL, EL, 1, 73},
    {C82HL, E, 0, 2.6},  {C82HL, E, 1, 1.5},  {C82HL, YS, 0, 60}, {C82HL, YS, 1, 45},
    {C82HL, EL, 0, 47},  {C82HL, EL, 1, 88},
};
// clang-format on

// The guide's tensile values and the dry electrical values: the surface
// resistivity 5e14 ohm at phase level under "dry" and alone at 992, the
// volume resistivity stored alike as conductivity in orientation 0 of the
// solid under the surface resistivity's note.
TEST(PPE_PAsP01_LemalloyCAndNorylGtx, LemalloyGuideValuesAndResistivity) {
  for (const GuideValue& v : GUIDE) expectGuideValue(run(), v, guide());
  const struct {
    long uid;
    double volume;
  } pairs[] = {{C61HL, 1e14}, {C82HL, 2e13}};
  for (const auto& r : pairs) {
    PolymerGradesTest::expectResistivityPairOf(run(), r.uid, r.volume, 0);
    const BlockOfData& surface = run().at(r.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ(5e14, valueAt(surface, P::SURFACE_ELECTRICAL_RESISTIVITY, 293));
    EXPECT_EQ(str(surface.note), str(run().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
    EXPECT_EQ(guide(), str(surface.getReference()));
    EXPECT_EQ("dry", run().phaseLabel(r.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ("dry", run().orientationLabel(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(r.uid, P::ELECTRICAL_RESISTIVITY, 0));
  }
  EXPECT_NEAR(1e-14, run().value(C61HL, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 1e-20);
  expectSurfaceResistivityAlone992(run());
}

// The datasheet's flexural curves meet at their inner breakpoint; C61HL's
// modulus and strength at 293 and 353.16 K; C82HL's single density of no
// note cites the same datasheet, C61HL's density the guide along its flow
// expansion of 90e-6 1/K.
TEST(PPE_PAsP01_LemalloyCAndNorylGtx, LemalloyFlexuralCurvesExpansionAndDensity) {
  const PPE_PAs& r = run();
  const std::string sheet = str(r.at(C82HL, P::DENSITY, 0).getReference());
  EXPECT_NE(guide(), sheet);
  const struct {
    long uid;
    int p;
    double inner, tol;
  } curves[] = {{C61HL, FM, 328, 2e-6}, {C61HL, FS, 317, 4e-4}, {C82HL, FM, 321, 2e-6}, {C82HL, FS, 327, 4e-4}};
  for (const auto& c : curves) {
    const BlockOfData& d = expectTwoSegmentCurve(r, c.uid, c.p, c.inner, 1e-5);
    EXPECT_NEAR(r.value(c.uid, c.p, 0, -1, c.inner - 1e-7), r.value(c.uid, c.p, 0, -1, c.inner + 1e-7), c.tol);
    EXPECT_EQ(sheet, str(d.getReference()));
    EXPECT_EQ("ISO(178)ISO", str(d.note));
    EXPECT_EQ("ISO 178", r.phaseLabel(c.uid, c.p, 0));
  }
  EXPECT_NEAR(2.332, r.value(C61HL, FM, 0, -1, 293), 1e-3);
  EXPECT_NEAR(89.57, r.value(C61HL, FS, 0, -1, 293), 1e-2);
  EXPECT_NEAR(1.317, r.value(C61HL, FM, 0, -1, 353.16), 1e-3);
  EXPECT_NEAR(38.63, r.value(C61HL, FS, 0, -1, 353.16), 1e-2);
  const BlockOfData& rho = r.at(C82HL, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ(1.13, valueAt(rho, P::DENSITY, 293));
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ(nullptr, r.find(C82HL, P::DL_L, 0, 0));
  const double lo = ReferencesMitsubishi::LEMALLOY_PA_MIN_T, hi = ReferencesMitsubishi::LEMALLOY_PA_MAX_T;
  expectConstantExpansion(r, C61HL, 0, 90e-6, lo, hi);
  expectDensityAlongExpansion(r, C61HL, 0, 1.10, 90e-6, lo, hi, 6e-6);
  EXPECT_EQ(guide(), str(r.at(C61HL, P::DENSITY, 0).getReference()));
}

// Permittivity and dissipation factor dry as molded at 23 C from 100 Hz
// to 1 MHz, in ln f and in ln f and ln tan delta, through the guide's two
// values each; both grades' permittivity is 3.20 at 1 MHz.
TEST(PPE_PAsP01_LemalloyCAndNorylGtx, DielectricLinesThroughTheGuideValues) {
  const struct {
    long uid;
    int p;
    double at100, at1M;
  } lines[] = {
      {C61HL, DK, 3.30, 3.20}, {C61HL, DF, 0.0040, 0.0094}, {C82HL, DK, 3.40, 3.20}, {C82HL, DF, 0.0050, 0.0121}};
  for (const auto& l : lines) {
    SCOPED_TRACE(testing::Message() << l.uid << ", " << l.p);
    const BlockOfData& d = run().at(l.uid, l.p, 0, 0);
    EXPECT_EQ(l.p == DK ? 7 : 3, (int)d.getEquationType());
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(100.0, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
    EXPECT_EQ(guide(), str(d.getReference()));
    EXPECT_EQ("DAM", run().phaseLabel(l.uid, l.p, 0));
    EXPECT_EQ(str(run().at(C61HL, DK, 0, 0).note), str(d.note));
    EXPECT_EQ(run().orientationLabel(C61HL, DK, 0, 0), run().orientationLabel(l.uid, l.p, 0, 0));
    EXPECT_NEAR(l.at100, run().value(l.uid, l.p, 0, 0, 100), 4e-9 * l.at100);
    EXPECT_NEAR(l.at1M, run().value(l.uid, l.p, 0, 0, 1e6), 4e-9 * l.at1M);
  }
  EXPECT_NE(std::string::npos,
            str(run().at(C61HL, DK, 0, 0).note).find(str(UserLabels::limitedData("100 Hz and 1 MHz"))));
}

// clang-format off
const SheetValue SHEET[] = {
    {NX0031, YS, 0, 52, 50, PLN},     {NX0031, YS, 1, 50, 50, PLN},     {NX0031, EL, 0, 34, 50, BRK},    {NX0031, EL, 1, 30, 50, BRK},
    {NX0031, E, 0, 2.25, 5, PLN},     {NX0031, E, 1, 2, 1, PLN},        {NX0031, FS, 0, 79, 1.3, YLD},   {NX0031, FS, 1, 75, 2, YLD},
    {NX0031, FM, 0, 2.1, 1.3, PLN},   {NX0031, FM, 1, 1.9, 2, PLN},
    {GTX674PC, YS, 0, 65, 50, PLN},   {GTX674PC, EL, 0, 4, 50, BRK},    {GTX674PC, EL, 1, 4, 50, BRK},   {GTX674PC, E, 0, 2.81, 5, PLN},
    {GTX674PC, FS, 0, 109, 1.3, YLD}, {GTX674PC, FS, 1, 103, 2, YLD},   {GTX674PC, FM, 0, 2.89, 1.3, PLN},
    {GTX674PC, FM, 1, 2.48, 2, PLN},
    {GTX678, YS, 0, 58, 50, PLN},     {GTX678, YS, 1, 58, 50, PLN},     {GTX678, EL, 0, 12, 50, BRK},    {GTX678, EL, 1, 12, 50, BRK},
    {GTX678, E, 0, 2.9, 5, PLN},      {GTX678, E, 1, 2.9, 1, PLN},      {GTX678, FS, 0, 95, 1.3, YLD},   {GTX678, FS, 1, 95, 2, YLD},
    {GTX678, FM, 0, 2.6, 1.3, PLN},   {GTX678, FM, 1, 2.6, 2, PLN},
};
// clang-format on

// The ASTM value on phase 0 and the ISO value on phase 1 of a property,
// each with its cross-head speed; the elongation at break, the flexural
// strength tested to yield.  GTX674PC has no ISO yield strength or
// modulus.
TEST(PPE_PAsP01_LemalloyCAndNorylGtx, NorylAstmAndIsoValues) {
  for (const SheetValue& v : SHEET) expectSheetValue(run(), v);
  EXPECT_EQ(run().phaseLabel(NX0031, YS, 1), run().phaseLabel(NX0031, E, 1));
  EXPECT_EQ(nullptr, run().find(GTX674PC, YS, 1, 0));
  EXPECT_EQ(nullptr, run().find(GTX674PC, E, 1, 0));
  EXPECT_EQ(nullptr, run().find(NX0031, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(NX0031, P::ELECTRICAL_CONDUCTIVITY, 0));
}

// Each NORYL grade's expansion from 233 K to the end of its range: in each
// direction the dL/L (T - 293 K) times the mean coefficient line and the
// coefficient its slope; the weighted average (2 parallel + transverse) /
// 3; the density the grade's at 293 K and along the weighted dL/L.
TEST(PPE_PAsP01_LemalloyCAndNorylGtx, NorylExpansionInThreeDirections) {
  const struct {
    long uid;
    double hi, rho293;
  } grades[] = {{NX0031, 333.16, 1.09}, {GTX674PC, 353.16, 1.11}, {GTX678, 333.16, 1.12}};
  const std::string fromMte = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  for (const auto& g : grades) {
    expectSheetExpansion(run(), g.uid, 2, 233, g.hi, 2.0 / 3, 1.0 / 3, g.rho293, 6e-6);
    const auto note = [&](int p, int o) { return str(run().at(g.uid, p, 0, o).note); };
    EXPECT_EQ(note(P::CTE, 0) + fromMte, note(P::DL_L, 0));
    EXPECT_EQ(note(P::DL_L, 1), note(P::CTE, 1));
    EXPECT_EQ(note(P::MTE, 2), note(P::DL_L, 2));
    EXPECT_EQ(note(P::MTE, 2), note(P::CTE, 2));
    EXPECT_NE(std::string::npos, note(P::MTE, 0).find("ASTM(E831)ASTM"));
    EXPECT_NE(std::string::npos, note(P::MTE, 1).find("ASTM(E831)ASTM"));
  }
}

// GTX674PC's resistivity 50 ohm-m and GTX678's 40, each stored alike as
// conductivity at phase level; GTX678's thermal conductivity and specific
// heat of the datasheet, the diffusivity from them and its density.
TEST(PPE_PAsP01_LemalloyCAndNorylGtx, NorylResistivityAndThermalValues) {
  PolymerGradesTest::expectResistivityPairOf(run(), GTX674PC, 50, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), GTX678, 40, -1);
  EXPECT_NEAR(0.02, run().value(GTX674PC, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-12);
  EXPECT_NE(str(run().at(GTX674PC, P::ELECTRICAL_RESISTIVITY, 0).note),
            str(run().at(GTX678, P::ELECTRICAL_RESISTIVITY, 0).note));
  const double k = run().value(GTX678, P::THERMAL_CONDUCTIVITY, 0, -1, 293),
               cp = run().value(GTX678, P::SPECIFIC_HEAT, 0, -1, 293),
               dif = run().value(GTX678, P::THERMAL_DIFFUSIVITY, 0, -1, 293);
  EXPECT_EQ(0.002, k);
  EXPECT_NEAR(1.4 * ConstantsForSinglePointData::JOULES_TO_CALS, cp, 1e-9);
  EXPECT_NEAR(0.334608, cp, 1e-6);
  EXPECT_NEAR(k / (1.12 * 1.4), dif, 5e-9);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(run().at(GTX678, P::THERMAL_DIFFUSIVITY, 0).note));
  EXPECT_EQ("", str(run().at(GTX678, P::THERMAL_CONDUCTIVITY, 0).note));
}

}  // namespace
