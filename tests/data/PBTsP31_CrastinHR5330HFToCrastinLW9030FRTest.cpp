// The Crastin grades of zDefinePBTsP31: records and counts with their
// separators, references and versions, the surface and volume
// resistivities and their notes, the values by colour, the dissipation
// line of HR5330HF, the low-warpage PBT/ASA grades' expansion and density
// from it, LW9020's curves against temperature, strain and cycles and the
// dielectric lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PBTsTest;

constexpr long HR5330HF = 11859, LW9020 = 2191, LW9020FR = 9809, LW9030FR = 9810;
constexpr int SR = P::SURFACE_ELECTRICAL_RESISTIVITY, RES = P::ELECTRICAL_RESISTIVITY, DF = P::DISSIPATION_FACTOR;

const PBTs& run() { return classRun(31, 6); }

// clang-format off
const Record RECORDS[] = {
    {-1,       "-----",            0, 0,      0,  0,  0},
    {HR5330HF, "Crastin HR5330HF", 0, 498.15, 30, 1,  13},
    {-1,       "-----",            0, 0,      0,  0,  0},
    {LW9020,   "Crastin LW9020",   0, 498.15, 20, 25, 10},
    {LW9020FR, "Crastin LW9020FR", 0, 498.15, 20, 12, 12},
    {LW9030FR, "Crastin LW9030FR", 0, 498.15, 30, 12, 9},
};
// clang-format on

TEST(PBTsP31_CrastinHR5330HFToCrastinLW9030FR, AppendsTheGradesAndSeparators) {
  expectRecords(run(), RECORDS);
  const Material& hr = run().byId(HR5330HF);
  EXPECT_EQ(PBT_TYPE, (int)hr.getGenericPolymerType());
  EXPECT_EQ("", str(hr.getMaterialNote()));
  EXPECT_NE(std::string::npos, str(hr.getOtherNames()).find("PBT-IGF30"));
}

// The low-warpage grades are PBT/ASA blends of the ASA generic type; each
// material note opens with its UL 94 rating at 1.5 mm and names its Vicat
// temperatures; the names list the blend and its glass.
TEST(PBTsP31_CrastinHR5330HFToCrastinLW9030FR, LowWarpageGradesAreAsaBlends) {
  struct Row {
    long uid;
    const char *rating, *glass;
  };
  for (const Row& r : {Row{LW9020, "HB", "GF20"}, Row{LW9020FR, "V-0", "GF20FR"}, Row{LW9030FR, "V-0", "GF30FR"}}) {
    SCOPED_TRACE(r.uid);
    const Material& m = run().byId(r.uid);
    EXPECT_EQ(ASA_TYPE, (int)m.getGenericPolymerType());
    const std::string note = str(m.getMaterialNote());
    EXPECT_EQ(0u, note.find(str(UserLabels::getULFlammability(r.rating, "1.5")) + ", "));
    EXPECT_NE(std::string::npos, note.find("Vicat softening temperature (10 N) = $$21"));
    EXPECT_NE(std::string::npos, str(m.getOtherNames()).find(std::string("PBT+ASA+") + r.glass));
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("PBT-ASA blend"));
  }
}

// HR5330HF cites the resin guide but for its density (the design guide);
// its first set, the surface resistivity, alone carries "992".
TEST(PBTsP31_CrastinHR5330HFToCrastinLW9030FR, ReferencesAndVersions) {
  P23Line::expectReferences(run(), HR5330HF, str(ReferencesDupont::DUPONT_CRASTIN_PRODUCT_PROPERTY_GUIDE_PDF),
                            str(ReferencesDupont::DUPONT_CRASTIN_RYNITE_DESIGN_GUIDE_PDF), {P::DENSITY});
  P23Line::expectVersions(run(), HR5330HF);
}

// The low-warpage grades cite the resin guide but where listed: the
// brochure's electrical (and LW9030FR's tensile and flexural) values, the
// design guide's curves and LW9030FR's electrical values and conductivity,
// the electrical-tests report's dielectric lines; each grade's surface
// resistivity alone carries "992".
TEST(PBTsP31_CrastinHR5330HFToCrastinLW9030FR, LowWarpageReferencesAndVersions) {
  const std::vector<P31Line::PropertyReference> dielectric = {
      {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, electricalReport()}, {DF, electricalReport()}};
  std::vector<P31Line::PropertyReference> lw9020 = {{SR, dupontBrochure()},
                                                    {RES, dupontBrochure()},
                                                    {P::ELECTRICAL_CONDUCTIVITY, dupontBrochure()},
                                                    {P::ELASTIC_MODULUS, designGuide()},
                                                    {P::ULTIMATE_TENSILE_STRENGTH, designGuide()},
                                                    {P::ENG_STRESS_ENG_STRAIN, designGuide()},
                                                    {P::FATIGUE_S_N_CURVE, designGuide()}};
  lw9020.insert(lw9020.end(), dielectric.begin(), dielectric.end());
  std::vector<P31Line::PropertyReference> lw9020fr = {
      {SR, dupontBrochure()}, {RES, dupontBrochure()}, {P::ELECTRICAL_CONDUCTIVITY, dupontBrochure()}};
  lw9020fr.insert(lw9020fr.end(), dielectric.begin(), dielectric.end());
  std::vector<P31Line::PropertyReference> lw9030fr = {{SR, designGuide()},
                                                      {RES, designGuide()},
                                                      {P::ELECTRICAL_CONDUCTIVITY, designGuide()},
                                                      {P::THERMAL_CONDUCTIVITY, designGuide()},
                                                      {P::ULTIMATE_TENSILE_STRENGTH, dupontBrochure()},
                                                      {P::PERCENT_ELONGATION, dupontBrochure()},
                                                      {P::FLEXURAL_STRENGTH, dupontBrochure()}};
  lw9030fr.insert(lw9030fr.end(), dielectric.begin(), dielectric.end());
  P31Line::expectReferencesByProperty(run(), LW9020, crastinGuide(), lw9020);
  P31Line::expectReferencesByProperty(run(), LW9020FR, crastinGuide(), lw9020fr);
  P31Line::expectReferencesByProperty(run(), LW9030FR, crastinGuide(), lw9030fr);
  for (long uid : {LW9020, LW9020FR, LW9030FR}) P23Line::expectVersions(run(), uid);
}

// The low-warpage grades' surface resistivity is noted as the
// resistivity's minimum value (the note builder handed the resistivity's
// id), under NC010 or, for LW9030FR, the solid phase; their volume pairs
// read 1e13 ohm-m and 1e-13 S/m, the two LW9020 grades' noted as minimum
// and maximum values.
TEST(PBTsP31_CrastinHR5330HFToCrastinLW9030FR, LowWarpageResistivities) {
  const std::string minimum =
      str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, "IEC(60093)IEC"));
  struct Row {
    long uid;
    double surface;
    std::string phase;
  };
  const std::string solid = str(PhaseOrientationNames::SOLID_PHASE);
  for (const Row& r : {Row{LW9020, 1e14, "NC010"}, Row{LW9020FR, 1e14, "NC010"}, Row{LW9030FR, 1e13, solid}}) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(minimum, str(run().at(r.uid, SR, 0).note));
    EXPECT_NEAR(r.surface, run().value(r.uid, SR, 0, -1, 293.15), 1e-6 * r.surface);
    for (int p : {SR, RES, (int)P::ELECTRICAL_CONDUCTIVITY}) EXPECT_EQ(r.phase, run().phaseLabel(r.uid, p, 0)) << p;
    expectResistivityValuePair(run(), r.uid, 1e13, -1);
    EXPECT_EQ(r.uid == LW9030FR ? "IEC(60093)IEC" : minimum, str(run().at(r.uid, RES, 0).note));
  }
}

// The surface resistivity, the volume resistivity and its conductivity
// share the NC010 phase and one note (the resistivity's note is the
// builder's input unchanged); the conductivity reads 1e-15 S/m.
TEST(PBTsP31_CrastinHR5330HFToCrastinLW9030FR, ResistivitiesShareTheirNote) {
  expectResistivityValuePair(run(), HR5330HF, 1e15, -1);
  EXPECT_NEAR(1e-15, run().value(HR5330HF, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-21);
  EXPECT_NEAR(6e15, run().value(HR5330HF, SR, 0, -1, 293.15), 1e6);
  for (int p : {SR, RES, (int)P::ELECTRICAL_CONDUCTIVITY}) EXPECT_EQ("NC010", run().phaseLabel(HR5330HF, p, 0)) << p;
  EXPECT_EQ(str(run().at(HR5330HF, SR, 0).note), str(run().at(HR5330HF, RES, 0).note));
  EXPECT_EQ(std::to_string(HR5330HF) + "|50|0|-1", str(run().at(HR5330HF, SR, 0).getDatasetUniqueIdentifierStr()));
}

// The tensile and flexural values of NC010 and the black BK503; the
// flexural strength of NC010 alone; the single density with no note.
TEST(PBTsP31_CrastinHR5330HFToCrastinLW9030FR, ValuesByColour) {
  expectColourValues(run(), HR5330HF,
                     {{P::YIELD_STRENGTH, "BK503", 132, 120},
                      {P::PERCENT_ELONGATION, "BK503", 3.5, 3.5},
                      {P::ELASTIC_MODULUS, "BK503", 8.4, 8.4},
                      {P::FLEXURAL_MODULUS, "BK503", 7.7, 7.5},
                      {P::FLEXURAL_STRENGTH, "", 200, 0}});
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(HR5330HF, P::PERCENT_ELONGATION, 0, 0));
  P23Line::expectSingleDensity(run(), HR5330HF, 1.5, "");
  EXPECT_EQ(nullptr, run().find(HR5330HF, P::ULTIMATE_TENSILE_STRENGTH, 0));
}

// The low-warpage grades' values by colour: BK580 for LW9020, BK851 for
// the flame-retardant two; the thermal conductivity of NC010 alone.
TEST(PBTsP31_CrastinHR5330HFToCrastinLW9030FR, LowWarpageValuesByColour) {
  expectColourValues(run(), LW9020,
                     {{P::PERCENT_ELONGATION, "BK580", 2.9, 2.5},
                      {P::FLEXURAL_MODULUS, "BK580", 6.3, 6.2},
                      {P::FLEXURAL_STRENGTH, "BK580", 170, 160},
                      {P::THERMAL_CONDUCTIVITY, "", 0.0025, 0}});
  expectColourValues(run(), LW9020FR,
                     {{P::YIELD_STRENGTH, "BK851", 110, 100},
                      {P::PERCENT_ELONGATION, "BK851", 2, 2},
                      {P::ELASTIC_MODULUS, "BK851", 8.5, 7.8},
                      {P::FLEXURAL_STRENGTH, "BK851", 155, 140},
                      {P::THERMAL_CONDUCTIVITY, "", 0.0025, 0}});
  expectColourValues(run(), LW9030FR,
                     {{P::ELASTIC_MODULUS, "BK851", 10.5, 10.2},
                      {P::ULTIMATE_TENSILE_STRENGTH, "", 125, 0},
                      {P::PERCENT_ELONGATION, "", 2.2, 0},
                      {P::FLEXURAL_STRENGTH, "", 185, 0},
                      {P::THERMAL_CONDUCTIVITY, "", 0.0026, 0}});
}

// One mean coefficient per direction from 293 to 328.16 K, the weighted
// average's dL/L (parallel + 2 transverse) / 3; LW9020's weighted MTE and
// CTE hold its parallel value, as its source lists them.  At 328.16 K the
// dL/L read 0.0010548 and 0.003516 (LW9020 grades), 0.000879 and 0.0028128
// (LW9030FR).
TEST(PBTsP31_CrastinHR5330HFToCrastinLW9030FR, LowWarpageExpansion) {
  const P31Line::ConstantExpansion grades[] = {
      {LW9020, 3e-5, 1e-4, 3e-5, (3e-5 + 2e-4) / 3},
      {LW9020FR, 3e-5, 1e-4, (3e-5 + 2e-4) / 3, (3e-5 + 2e-4) / 3},
      {LW9030FR, 2.5e-5, 8e-5, (2.5e-5 + 1.6e-4) / 3, (2.5e-5 + 1.6e-4) / 3},
  };
  for (const P31Line::ConstantExpansion& g : grades) P31Line::expectConstantExpansion(run(), g, 293, 328.16);
  EXPECT_NEAR(0.0010548, run().value(LW9020, P::DL_L, 0, 0, 328.16), 1e-9);
  EXPECT_NEAR(0.003516, run().value(LW9020FR, P::DL_L, 0, 1, 328.16), 1e-9);
  EXPECT_NEAR(0.0028128, run().value(LW9030FR, P::DL_L, 0, 1, 328.16), 1e-9);
  EXPECT_NEAR(0.0021682, run().value(LW9030FR, P::DL_L, 0, 2, 328.16), 1e-7);
}

// The density carried along the weighted average's MTE within 4e-8 g/cm3:
// 1.35, 1.52 and 1.57 at 293 K, 1.345737, 1.507774 and 1.559832 at
// 328.16 K.
TEST(PBTsP31_CrastinHR5330HFToCrastinLW9030FR, LowWarpageDensity) {
  struct Row {
    long uid;
    double rho, at328;
  };
  for (const Row& r : {Row{LW9020, 1.35, 1.345737}, Row{LW9020FR, 1.52, 1.507774}, Row{LW9030FR, 1.57, 1.559832}}) {
    P31Line::expectDensityAlongWeightedMte(run(), r.uid, r.rho, 4e-8);
    EXPECT_NEAR(r.at328, run().value(r.uid, P::DENSITY, 0, 0, 328.16), 1e-6) << r.uid;
  }
}

// LW9020's modulus 8.11 to 0.904 GPa and strength 151.3 to 17.6 MPa from
// 233 to 433.16 K, its ten stress-strain curves and its flexural fatigue.
TEST(PBTsP31_CrastinHR5330HFToCrastinLW9030FR, Lw9020Curves) {
  P31Line::expectIso527Curves(
      run(), LW9020,
      {{P::ELASTIC_MODULUS, 3, 8.11, 0.904, 1e-6}, {P::ULTIMATE_TENSILE_STRENGTH, 2, 151.3, 17.6, 0.005}});
  P31Line::expectAstmSeries(run(), LW9020, {0.025, 0.025, 0.025, 0.0313, 0.0313, 0.03, 0.03, 0.03, 0.03, 0.03});
  P31Line::expectFlexuralFatigue(run(), LW9020, 5000, 70.4, 1e7, 41.8);
}

// The permittivity lines share one slope: 3.6, 3.7 and 3.8 at 50 Hz, 0.2
// lower at 1 MHz; the dissipation factor 0.0031 at 50 Hz, 0.018 (LW9020)
// or 0.015 at 1 MHz, the two flame-retardant grades' one text.
TEST(PBTsP31_CrastinHR5330HFToCrastinLW9030FR, LowWarpageDielectricLines) {
  P31Line::expectDamDielectrics(run(), LW9020, 3.6, 3.4, 0.0031, 0.018);
  P31Line::expectDamDielectrics(run(), LW9020FR, 3.7, 3.5, 0.0031, 0.015);
  P31Line::expectDamDielectrics(run(), LW9030FR, 3.8, 3.6, 0.0031, 0.015);
  EXPECT_EQ(str(run().at(LW9020FR, DF, 0, 0).getEquation(0)), str(run().at(LW9030FR, DF, 0, 0).getEquation(0)));
}

// The dissipation line ends exactly at the two frequencies of its note:
// 0.007 at 1 kHz, 0.020 at 1 MHz, at 23 C.
TEST(PBTsP31_CrastinHR5330HFToCrastinLW9030FR, DissipationLineEndsAtItsFrequencies) {
  const BlockOfData& d = run().at(HR5330HF, DF, 0, 0);
  EXPECT_EQ(1000.0, d.getTemperature(0));
  EXPECT_EQ(1e6, d.getTemperature(1));
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  EXPECT_EQ("IEC 60250, NC010", run().phaseLabel(HR5330HF, DF, 0));
  EXPECT_EQ("tested at $$23C$$", run().orientationLabel(HR5330HF, DF, 0, 0));
  EXPECT_NE(std::string::npos, str(d.note).find(str(UserLabels::limitedData("1 kHz and 1 MHz"))));
  EXPECT_NEAR(0.007, run().value(HR5330HF, DF, 0, 0, 1000), 1e-6);
  EXPECT_NEAR(0.020, run().value(HR5330HF, DF, 0, 0, 1e6), 1e-6);
}

}  // namespace
