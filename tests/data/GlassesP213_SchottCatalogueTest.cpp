// The Schott optical glasses of zDefineGlassesP213: the dense flints SF5, SF6, SF6G05, SF6HT and SF10, each named by
// its glass code. SF5 and SF10 full records of the data sheet; SF6 (its composition worked out from its oxides) and
// SF6HT with dL/L from -180 C as the primary expansion and the journal's elastic constants from 20 to 110 C as
// curves; SF6G05 a short record: expansion from -30 to 70 C, the data sheet's 20 C index, two lines against
// temperature and the transmission.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GlassesP208_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SF5 = 10770, SF6 = 1428, SF6G05 = 13734, SF6HT = 10771, SF10 = 10772;
const long GLASSES[] = {SF5, SF6, SF6G05, SF6HT, SF10};

const Glasses& classP213() { return oharaClass(213, 5); }

// clang-format off
const CountRow ROWS[] = {
    {SF5, "Schott SF5", 15, 6}, {SF6, "Schott SF6", 19, 2}, {SF6G05, "Schott SF6G05", 9, 0},
    {SF6HT, "Schott SF6HT", 19, 2}, {SF10, "Schott SF10", 15, 6}};
// clang-format on

// SF6's composition worked out from 71.3 PbO, 26.9 SiO2, 0.5 Al2O3 and 1 Na2O per cent by weight with the element
// records' weights, its molecular weight that of the mixture.
TEST(GlassesP213_SchottCatalogue, AppendsFiveGlasses) {
  const Glasses& g = classP213();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(77, total.curves);
  EXPECT_EQ(16, total.singles);
  for (long uid : {SF5, SF10}) expectSchottKindedGlass(g, uid, "dense flint glass");
  expectSchottLeadGlass(g, SF6, "dense flint glass", "");
  for (long uid : {SF6G05, SF6HT}) expectSchottLeadGlass(g, uid, "dense flint glass", "dense flint glass");
  EXPECT_NEAR(126.49, g.byId(SF6).getMolecularWeight(), 1e-9);
  const std::string compo = str(g.byId(SF6).getComposition());
  for (const char* part : {"71.51 PbO", "26.98 CC(SiO2)CC", "(wt %)", "40.53 PbO", "56.80 CC(SiO2)CC", "(mol %)"})
    EXPECT_NE(std::string::npos, compo.find(part)) << part;
  const double TG_C[] = {425, 423, 427, 423, 454};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(TG_C[i] + 273.15, g.byId(GLASSES[i]).getTg()) << GLASSES[i];
}

// The rules of the data sheet; SF6's and SF6HT's expansion from dL/L from -180 to 300 C (its mean CTE the data
// sheet's quotient within 2E-07), SF6G05's from -30 to 70 C (one constant mean CTE).
TEST(GlassesP213_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP213();
  for (long uid : GLASSES) expectSchottRecordOf(g, {uid});
  for (long uid : {SF6, SF6HT}) expectSchottDllExpansion(g, uid, 93, 573.16, 2e-7, 7.6e-5);
  expectSchottDllExpansion(g, SF6G05, 243, 343.16, 1e-12, 5.5e-7);
  EXPECT_EQ(str(g.at(SF6G05, P::MTE, 0).getEquation(0)), str(g.at(SF6G05, P::CTE, 0).getEquation(0)));
}

TEST(GlassesP213_SchottCatalogue, SpecificHeats) {
  const SchottJoules CASES[] = {{SF5, 0.47, 0.11233269598470362},
                                {SF6, 0.389, 0.09297323135755257},
                                {SF6HT, 0.389, 0.09297323135755257},
                                {SF10, 0.465, 0.1111376673040153}};
  expectSchottJoulesSpecificHeats(classP213(), CASES);
}

// SF6's and SF6HT's elastic constants from 20 to 110 C: E and G measured, Poisson's ratio and K lines within 4E-05
// and 0.014 GPa of E / 2G - 1 and E G / 3(3G - E); at 293 K 55.47427 and 22.40059 GPa, 0.2382687 and 35.30719 GPa.
TEST(GlassesP213_SchottCatalogue, TheJournalsElasticConstants) {
  const Glasses& g = classP213();
  const int PROPERTIES[] = {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS};
  const double AT_293[] = {55.47427, 22.40059, 0.2382687, 35.30719};
  for (long uid : {SF6, SF6HT}) {
    for (int i = 0; i < 4; ++i) {
      const BlockOfData& d = g.at(uid, PROPERTIES[i], 0);
      EXPECT_FALSE(d.isSinglePointData()) << uid;
      EXPECT_EQ(293, d.getTemperature(0)) << uid;
      EXPECT_DOUBLE_EQ(383.16, d.getTemperature(1)) << uid;
      EXPECT_EQ(trimmedText(ReferencesGlasses::ELASTIC_MODULI_JACS_1956_1962), str(d.getReference())) << uid;
      EXPECT_EQ(i < 2 ? "" : str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_G), str(d.getNote())) << uid;
      EXPECT_NEAR(AT_293[i], DataChecker::value(d, PROPERTIES[i], 293), 5e-7 * AT_293[i]) << uid;
    }
    auto at = [&](int p, double T) { return schottValue(g, uid, p, 0, T); };
    for (double T = 293; T <= 383; T += 10) {
      const double E = at(P::ELASTIC_MODULUS, T), G = at(P::SHEAR_MODULUS, T);
      EXPECT_NEAR(E / (2 * G) - 1, at(P::POISSONS_RATIO, T), 4e-5) << T;
      EXPECT_NEAR(E * G / (3 * (3 * G - E)), at(P::BULK_MODULUS, T), 0.014) << T;
    }
  }
}

// SF6HT is SF6 of high transmission: the same data sheet, elastic constants and index, its own transmission on
// SF6's breakpoints, above SF6's.
TEST(GlassesP213_SchottCatalogue, TheHighTransmissionGradeOfSF6) {
  const Glasses& g = classP213();
  expectSchottSameIndex(g, SF6, SF6HT, false);
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS, P::SPECIFIC_HEAT,
                P::THERMAL_DIFFUSIVITY, P::DL_L, P::MTE, P::CTE, P::DENSITY, P::THERMAL_CONDUCTIVITY})
    EXPECT_EQ(setTexts(g.at(SF6, p, 0)), setTexts(g.at(SF6HT, p, 0))) << p;
  EXPECT_EQ(setTexts(g.at(SF6, P::VISCOSITY, 1)), setTexts(g.at(SF6HT, P::VISCOSITY, 1)));
  for (int phase : {0, 1}) {
    EXPECT_EQ(schottTransmissionBreaks(g, SF6, phase), schottTransmissionBreaks(g, SF6HT, phase));
    const BlockOfData &t = g.at(SF6, P::TRANSMISSION_VS_WL, phase, 0),
                      &ht = g.at(SF6HT, P::TRANSMISSION_VS_WL, phase, 0);
    for (double wl = 370; wl <= 2500; wl += 10)
      EXPECT_GT(DataChecker::value(ht, P::TRANSMISSION_VS_WL, wl),
                DataChecker::value(t, P::TRANSMISSION_VS_WL, wl) - 0.002)
          << phase << ", " << wl;
  }
}

// SF6G05 holds no moduli, specific heat, diffusivity, conductivity or melt; its 20 C index from 480 nm at orientation
// 0, lines at 546.1 nm (orientation 0) and 1060 nm (orientation 1) only; its transmission in four zones from 460 nm.
TEST(GlassesP213_SchottCatalogue, TheShortRecordOfSF6G05) {
  const Glasses& g = classP213();
  expectSchottLeavesOut(g, SF6G05,
                        {P::THERMAL_CONDUCTIVITY, P::ELASTIC_MODULUS, P::SPECIFIC_HEAT, P::SHEAR_MODULUS,
                         P::POISSONS_RATIO, P::THERMAL_DIFFUSIVITY, P::VISCOSITY, P::BULK_MODULUS});
  expectSchottOnlyTwentyIndex(g, SF6G05, 2);
  EXPECT_EQ(480, g.at(SF6G05, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getTemperature(0));
  const double WL[] = {546.1, 1060};
  const double N[][3] = {{1.816095, 1.816724, 1.817215}, {1.777090, 1.777480, 1.777785}};
  const double AT_K[] = {243, 303, 343};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& line = g.at(SF6G05, P::REFRACTIVE_INDEX_VS_T, 0, o);
    EXPECT_DOUBLE_EQ(WL[o], line.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(WL[o])),
              g.orientationLabel(SF6G05, P::REFRACTIVE_INDEX_VS_T, 0, o));
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(N[o][k], DataChecker::value(line, P::REFRACTIVE_INDEX_VS_T, AT_K[k]), 5e-9) << o << ", " << k;
  }
  EXPECT_EQ(std::vector<double>({460, 546, 660, 2325, 2500}), schottTransmissionBreaks(g, SF6G05, 0));
  EXPECT_EQ(schottTransmissionBreaks(g, SF6G05, 0), schottTransmissionBreaks(g, SF6G05, 1));
}

// The lines through the overview file's indices; SF5's constant at 1060 nm 1.650729075 rounded half up.
TEST(GlassesP213_SchottCatalogue, TheLinesAgainstTemperatureThroughTheOverviewFilesIndices) {
  const SchottIndexTable TABLE[] = {
      {SF5, {{1.699490, 1.699944, 1.700320}, {1.677385, 1.677698, 1.677960}, {1.650885, 1.651075, 1.651235}}},
      {SF6, {{1.846345, 1.847232, 1.847940}, {1.812155, 1.812761, 1.813240}, {1.773495, 1.773868, 1.774165}}},
      {SF6HT, {{1.846345, 1.847232, 1.847940}, {1.812155, 1.812761, 1.813240}, {1.773495, 1.773868, 1.774165}}},
      {SF10, {{1.761465, 1.762096, 1.762600}, {1.733935, 1.734381, 1.734730}, {1.702030, 1.702323, 1.702550}}}};
  const Glasses& g = classP213();
  expectSchottLinesThrough(g, TABLE);
  EXPECT_NEAR(1.65072908, DataChecker::value(g.at(SF5, P::REFRACTIVE_INDEX_VS_T, 0, 2), P::REFRACTIVE_INDEX_VS_T, 0),
              1e-12);
}

// SF6G05's 20 C index names the data sheet and SF6's and SF6HT's elastic curves the journal; every other index and
// transmission set the overview file, everything else the data sheet.
TEST(GlassesP213_SchottCatalogue, References) {
  const Glasses& g = classP213();
  const std::string sheet = trimmedText(ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET),
                    overview = trimmedText(ReferencesGlasses::SCHOTT_GLASS_OVERVIEW_EXCEL_FILE),
                    journal = trimmedText(ReferencesGlasses::ELASTIC_MODULI_JACS_1956_1962);
  for (long uid : GLASSES) {
    DataTest::forEachDataSet(g.byId(uid), [&](int property, int, int, const BlockOfData& d) {
      const bool optical = property == P::TRANSMISSION_VS_WL || property == P::REFRACTIVE_INDEX_VS_T ||
                           (property == P::REFRACTIVE_INDEX_VS_WL && uid != SF6G05);
      const bool elastic = !d.isSinglePointData() && (property == P::ELASTIC_MODULUS || property == P::SHEAR_MODULUS ||
                                                      property == P::POISSONS_RATIO || property == P::BULK_MODULUS);
      EXPECT_EQ(optical ? overview : elastic ? journal : sheet, str(d.getReference())) << uid << ", " << property;
    });
  }
}

}  // namespace
