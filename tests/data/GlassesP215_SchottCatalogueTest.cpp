// The Schott glasses of zDefineGlassesP215: the dense flints SF57HHT, SF57HTultra, SF66 and SFL57, each named by its
// glass code, a separator, and the lithography materials LITHOSIL-Q and LITHOTEC-CAF2. The data sheet's
// room-temperature values, expansion, density and melt; the index at 20 C (at four temperatures and three wavelengths
// for SF57HHT, SF57HTultra and SFL57); the internal transmission of 25 and 10 mm of SF57HTultra.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GlassesP208_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SF57HHT = 13731, SF57HTULTRA = 10775, SF66 = 13732, SFL57 = 13733, LITHOSIL_Q = 12249, LITHOTEC_CAF2 = 12250;
const long GLASSES[] = {SF57HHT, SF57HTULTRA, SF66, SFL57, LITHOSIL_Q, LITHOTEC_CAF2};

const Glasses& classP215() { return oharaClass(215, 7); }

// clang-format off
const CountRow ROWS[] = {
    {SF57HHT, "Schott SF57HHT", 12, 7}, {SF57HTULTRA, "Schott SF57HTultra", 16, 2}, {SF66, "Schott SF66", 6, 7},
    {SFL57, "Schott SFL57", 11, 7}, {-1, "-----", 0, 0}, {LITHOSIL_Q, "Schott LITHOSIL-Q", 6, 7},
    {LITHOTEC_CAF2, "Schott LITHOTEC-CAF2", 5, 7}};
// clang-format on

// SF57HHT's composition worked out from its oxides; LITHOTEC-CAF2 without Tg.
TEST(GlassesP215_SchottCatalogue, AppendsSixMaterialsAndASeparator) {
  const Glasses& g = classP215();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(56, total.curves);
  EXPECT_EQ(37, total.singles);
  expectSchottBareSeparator(g.record(4));
  expectSchottGlass(g, SF57HHT, true);
  EXPECT_NEAR(125.30, g.byId(SF57HHT).getMolecularWeight(), 1e-9);
  EXPECT_NE(std::string::npos, str(g.byId(SF57HHT).getComposition()).find("59.02 CC(SiO2)CC"));
  for (long uid : {SF57HTULTRA, SF66, SFL57}) expectSchottKindedGlass(g, uid, "dense flint glass");
  for (long uid : {LITHOSIL_Q, LITHOTEC_CAF2}) expectSchottKindedGlass(g, uid, "glass");
  EXPECT_EQ(str(g.byId(SF57HHT).getOtherNames()), str(g.byId(SF57HTULTRA).getOtherNames()));
  const double TG_C[] = {414, 414, 384, 598, 980};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(TG_C[i] + 273.15, g.byId(GLASSES[i]).getTg()) << GLASSES[i];
  EXPECT_EQ(0, g.byId(LITHOTEC_CAF2).getTg());
  expectSchottLeavesOut(g, LITHOTEC_CAF2, {P::VISCOSITY});
  expectSchottLeavesOut(g, SFL57, {P::VISCOSITY});
}

// The rules of the data sheet; the mean CTE of SF57HHT, SF66 and SFL57 their own, LITHOTEC-CAF2's dL/L one unit of its
// last digit off the mean CTE's; LITHOSIL-Q's melt reaching 10^6.6 Pa-s a kelvin below its top breakpoint less 0.16 K;
// the densities within 1E-04 of rho0 / (1 + dL/L)^3, up to 2E-04 g/cm^3 above rho0 at 293 K.
TEST(GlassesP215_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP215();
  for (long uid : GLASSES) {
    SchottCatalogueRecord r{uid};
    r.ownExpansion = uid == SF57HHT || uid == SF66 || uid == SFL57 || uid == LITHOTEC_CAF2;
    SchottTolerances tol;
    tol.meltTopNear = uid == LITHOSIL_Q ? 0.01 : 1e-6;
    tol.densityRelative = 1e-4;
    tol.densityAbove = 2e-4;
    expectSchottRecordOf(g, r, tol);
  }
  auto at = [&](long uid, int p, double T) { return schottValue(g, uid, p, 0, T); };
  for (double T = 243; T <= 573; T += 30)
    EXPECT_NEAR(at(LITHOTEC_CAF2, P::MTE, T) * (T - 293), at(LITHOTEC_CAF2, P::DL_L, T), 2e-11) << T;
  const BlockOfData& melt = g.at(LITHOSIL_Q, P::VISCOSITY, 1);
  EXPECT_NEAR(6.6, std::log10(DataChecker::value(melt, P::VISCOSITY, 1873)), 1e-3);
  for (long uid : {SF57HHT, SF66, SFL57, LITHOSIL_Q, LITHOTEC_CAF2}) {
    EXPECT_TRUE(g.at(uid, P::THERMAL_CONDUCTIVITY, 0).isSinglePointData()) << uid;
    auto v = [&](int p) { return at(uid, p, 293.15); };
    EXPECT_NEAR(1,
                v(P::THERMAL_CONDUCTIVITY) /
                    (v(P::DENSITY) * v(P::SPECIFIC_HEAT) / ConstantsForSinglePointData::JOULES_TO_CALS) /
                    v(P::THERMAL_DIFFUSIVITY),
                1e-3)
        << uid;
  }
  EXPECT_TRUE(startsWith(g.at(LITHOSIL_Q, P::THERMAL_CONDUCTIVITY, 0).getNote(), "average value"));
  EXPECT_FALSE(startsWith(g.at(LITHOTEC_CAF2, P::THERMAL_CONDUCTIVITY, 0).getNote(), "average value"));
}

// In calories as the data sheet gives them for SF57HHT, SF66 and SFL57, from joules for the others.
TEST(GlassesP215_SchottCatalogue, SpecificHeats) {
  const Glasses& g = classP215();
  const SchottJoules CASES[] = {{SF57HTULTRA, 0.36, 0.08604206500956021},
                                {LITHOSIL_Q, 0.79, 0.18881453154875716},
                                {LITHOTEC_CAF2, 0.854, 0.20411089866156787}};
  expectSchottJoulesSpecificHeats(g, CASES);
  const double CAL[] = {0.086, 0.0813, 0.1601};
  const long IN_CAL[] = {SF57HHT, SF66, SFL57};
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(CAL[i], schottValue(g, IN_CAL[i], P::SPECIFIC_HEAT, 0, 293.15));
}

// SF57HTultra is SF57HHT of high transmission: the same index curves and lines but for the 20 C curve's source;
// its modulus and conductivity curves, no single moduli.
TEST(GlassesP215_SchottCatalogue, TheHighTransmissionGrade) {
  const Glasses& g = classP215();
  expectSchottSameIndex(g, SF57HHT, SF57HTULTRA, true);
  expectSchottLeavesOut(g, SF57HTULTRA, {P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS});
  EXPECT_FALSE(g.at(SF57HTULTRA, P::ELASTIC_MODULUS, 0).isSinglePointData());
  EXPECT_NEAR(54.15, schottValue(g, SF57HTULTRA, P::ELASTIC_MODULUS, 0, 298.15), 0.01);
  EXPECT_NEAR(0.0062, schottValue(g, SF57HTULTRA, P::THERMAL_CONDUCTIVITY, 0, 293), 1e-6);
  for (int p : {P::DL_L, P::CTE}) EXPECT_EQ(setTexts(g.at(SF57HHT, p, 0)), setTexts(g.at(SF57HTULTRA, p, 0))) << p;
  for (int p : {P::MTE, P::DENSITY}) EXPECT_NE(setTexts(g.at(SF57HHT, p, 0)), setTexts(g.at(SF57HTULTRA, p, 0))) << p;
  const std::vector<double> t25 = schottTransmissionBreaks(g, SF57HTULTRA, 0),
                            t10 = schottTransmissionBreaks(g, SF57HTULTRA, 1);
  EXPECT_EQ(std::vector<double>(t25.begin(), t25.begin() + 6), std::vector<double>(t10.begin(), t10.begin() + 6));
  EXPECT_EQ(1060, t25[6]);
  EXPECT_EQ(1530, t10[6]);
  EXPECT_EQ(1970, t10[7]);
  EXPECT_EQ(1, nikonDegree(g.at(SF57HTULTRA, P::TRANSMISSION_VS_WL, 1, 0), 6));
}

// The only index curve of SF66, LITHOSIL-Q and LITHOTEC-CAF2 the data sheet's at 20 C at orientation 0: SF66's in
// two zones to 1060 nm, the lithography materials' from 248 nm with a breakpoint at 546 nm.
TEST(GlassesP215_SchottCatalogue, TheOnlyIndexCurves) {
  const Glasses& g = classP215();
  const BlockOfData& sf66 = g.at(SF66, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_EQ(2, sf66.getNumOfEqu());
  EXPECT_EQ(404, sf66.getTemperature(0));
  EXPECT_EQ(610, sf66.getTemperature(1));
  EXPECT_EQ(1060, sf66.getTemperature(2));
  for (long uid : {LITHOSIL_Q, LITHOTEC_CAF2}) {
    const BlockOfData& d = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
    EXPECT_EQ(248, d.getTemperature(0)) << uid;
    EXPECT_EQ(546, d.getTemperature(1)) << uid;
  }
  expectSchottLeavesOut(g, SF66, {P::TRANSMISSION_VS_WL});
}

// The 20 C index of SF57HHT and SFL57 and the only index curve of SF66 and of the lithography materials name the
// data sheet; every other index and transmission set the overview file, everything else the data sheet.
TEST(GlassesP215_SchottCatalogue, References) {
  const Glasses& g = classP215();
  const std::string sheet = trimmedText(ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET),
                    overview = trimmedText(ReferencesGlasses::SCHOTT_GLASS_OVERVIEW_EXCEL_FILE);
  for (long uid : GLASSES) {
    const bool onlyTwenty = uid == SF66 || uid == LITHOSIL_Q || uid == LITHOTEC_CAF2;
    DataTest::forEachDataSet(g.byId(uid), [&](int property, int, int o, const BlockOfData& d) {
      const bool sheetTwenty =
          property == P::REFRACTIVE_INDEX_VS_WL && (onlyTwenty || (o == 1 && (uid == SF57HHT || uid == SFL57)));
      const bool optical = property == P::TRANSMISSION_VS_WL || property == P::REFRACTIVE_INDEX_VS_T ||
                           property == P::REFRACTIVE_INDEX_VS_WL;
      EXPECT_EQ(optical && !sheetTwenty ? overview : sheet, str(d.getReference()))
          << uid << ", " << property << ", " << o;
    });
  }
}

}  // namespace
