// The Schott ophthalmic, coloured, filter and photochromic glasses of zDefineGlassesP220, in two groups about a
// separator: each glass's one mean CTE carried into dL/L and the CTE, its density through that expansion, its melt
// through the points its note names; the index at 23 C of its name or its correction, the single n_d of the others;
// the transmission of the ophthalmic glasses to the reflection limit of their index, B 17's and Grey 17's zones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/GlassesP220_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long BLANC_1735 = 14798, BLANC_1742 = 14797, BLANC_1835 = 14796, BLANC_1931 = 14795, B17 = 14789,
           DICHROFIL = 14791, FUSIBLE_PHOTOGRAY = 14777, GREY17 = 14785, GX15 = 14794, NBX15 = 14793, PHOTOGRAY = 14781,
           UVDG37 = 14792, XDF_LIGHT = 14769, XDF_DARK = 14770;
const long GLASSES[] = {BLANC_1735, BLANC_1742, BLANC_1835, BLANC_1931, B17,    DICHROFIL, FUSIBLE_PHOTOGRAY,
                        GREY17,     GX15,       NBX15,      PHOTOGRAY,  UVDG37, XDF_LIGHT, XDF_DARK};
const long BLANC[] = {BLANC_1735, BLANC_1742, BLANC_1835, BLANC_1931};
const long WITH_INDEX[] = {BLANC_1735, BLANC_1742, BLANC_1835, BLANC_1931, FUSIBLE_PHOTOGRAY,
                           GREY17,     PHOTOGRAY,  UVDG37,     XDF_DARK};
const long WITH_ND[] = {B17, DICHROFIL, GX15, NBX15, XDF_LIGHT};

const Glasses& classP220() { return oharaClass(220, 15); }

// clang-format off
const CountRow ROWS[] = {
    {BLANC_1735, "Schott 1.7 / 35 Blanc", 7, 0}, {BLANC_1742, "Schott 1.7 / 42 Blanc", 7, 0},
    {BLANC_1835, "Schott 1.8 / 35 Blanc", 7, 0}, {BLANC_1931, "Schott 1.9 / 31 Blanc", 7, 0},
    {-1, "-----", 0, 0},
    {B17, "Schott B 17", 6, 1}, {DICHROFIL, "Schott Dichrofil 25 TC", 5, 1},
    {FUSIBLE_PHOTOGRAY, "Schott Fusible photogray 16", 6, 0}, {GREY17, "Schott Grey 17", 7, 0},
    {GX15, "Schott GX 15", 5, 1}, {NBX15, "Schott N-BX 15", 5, 1}, {PHOTOGRAY, "Schott Photogray 16", 6, 0},
    {UVDG37, "Schott UV DG 37", 6, 0}, {XDF_LIGHT, "Schott XDF light gray", 5, 1},
    {XDF_DARK, "Schott XDF dark gray", 6, 0}};
// clang-format on

TEST(GlassesP220_SchottFilter, AppendsFourteenGlassesAboutASeparator) {
  const Glasses& g = classP220();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(85, total.curves);
  EXPECT_EQ(5, total.singles);
  const Material& sep = g.record(4);
  EXPECT_EQ("Si GLASSES", str(sep.getElementFamily()));
  EXPECT_TRUE(str(sep.getMaterialNote()).empty());
  EXPECT_TRUE(str(sep.getOtherNames()).empty());
  for (long uid : GLASSES) expectSchottSheetRecord(g, uid);
}

// Each melt from its strain point + 273 K to its softening point + 273.16 K, through 10^13.5, 10^12 and 10^6.6 Pa-s
// at the note's points + 273 K to the printed digits, 10^6.59 to 10^6.60 Pa-s at its upper end (1.7 / 35's 6.5936).
TEST(GlassesP220_SchottFilter, MeltsThroughTheNotesPoints) {
  const Glasses& g = classP220();
  for (long uid : GLASSES) {
    expectMeltThroughNotedPoints(g, uid, 2e-5);
    const BlockOfData& melt = g.at(uid, P::VISCOSITY, 1);
    EXPECT_DOUBLE_EQ(criticalPointsOf(str(g.byId(uid).getMaterialNote()))[0] + 273.0, melt.getTemperature(0)) << uid;
    const double top = std::log10(DataChecker::value(melt, P::VISCOSITY, melt.getTemperature(1)));
    EXPECT_GE(top, 6.59) << uid;
    EXPECT_LE(top, 6.60) << uid;
  }
  EXPECT_NEAR(6.5936, std::log10(DataChecker::value(g.at(BLANC_1735, P::VISCOSITY, 1), P::VISCOSITY, 1073.16)), 1e-4);
}

// One mean CTE and CTE, dL/L nought at 293 K with that slope (1.7 / 35's 2.129216E-03 at 573.16 K), the density of
// two decimals at 293 K through the expansion within 4E-08 g/cm^3; the two photogray crowns one data set for set.
TEST(GlassesP220_SchottFilter, ExpansionGroupAndDensity) {
  const Glasses& g = classP220();
  for (long uid : GLASSES) expectOneMeanCte(g, uid, 1e-10, 4e-8);
  EXPECT_NEAR(2.129216e-3, DataChecker::value(g.at(BLANC_1735, P::DL_L, 0), P::DL_L, 573.16), 1e-12);
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY})
    EXPECT_EQ(setTexts(g.at(FUSIBLE_PHOTOGRAY, p, 0)), setTexts(g.at(PHOTOGRAY, p, 0))) << p;
  EXPECT_EQ(setTexts(g.at(FUSIBLE_PHOTOGRAY, P::VISCOSITY, 1)), setTexts(g.at(PHOTOGRAY, P::VISCOSITY, 1)));
  EXPECT_EQ(setTexts(g.at(FUSIBLE_PHOTOGRAY, P::REFRACTIVE_INDEX_VS_WL, 0, 0)),
            setTexts(g.at(PHOTOGRAY, P::REFRACTIVE_INDEX_VS_WL, 0, 0)));
  EXPECT_EQ(str(g.at(FUSIBLE_PHOTOGRAY, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getNote()),
            str(g.at(PHOTOGRAY, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getNote()));
  EXPECT_EQ(criticalPointsOf(str(g.byId(FUSIBLE_PHOTOGRAY).getMaterialNote())),
            criticalPointsOf(str(g.byId(PHOTOGRAY).getMaterialNote())));
}

// The index at 23 C from 480 to 657 nm, falling; the ophthalmic glasses' n_d and Abbe number those of their names
// ("1.7 / 35"); the corrected values of 1.7 / 42 (1.69381 at 643.8 nm) and the photogray crowns (1.61051 at 486.1 nm)
// on their curves, their notes "measured in air" and the correction; the others' n_d single values at 587.6 nm with
// no curve against wavelength or temperature.
TEST(GlassesP220_SchottFilter, IndexAt23CAndSingleNd) {
  const Glasses& g = classP220();
  const std::string air = str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR);
  for (long uid : WITH_INDEX) {
    SCOPED_TRACE(uid);
    const BlockOfData& n = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
    EXPECT_DOUBLE_EQ(296.15, n.getRefTemperatureK());
    EXPECT_EQ(480, n.getTemperature(0));
    EXPECT_EQ(657, n.getTemperature(1));
    EXPECT_EQ(4, schottDegreeOf(n.getEquation(0)));
    EXPECT_EQ(air, g.phaseLabel(uid, P::REFRACTIVE_INDEX_VS_WL, 0));
    const std::string note = str(n.getNote());
    const bool corrected = uid == BLANC_1742 || uid == FUSIBLE_PHOTOGRAY || uid == PHOTOGRAY;
    EXPECT_EQ(0u, note.find(air));
    EXPECT_EQ(corrected, note.size() > air.size());
    for (double wl = 481; wl <= 657; wl += 1)
      EXPECT_LT(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl),
                DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl - 1));
    EXPECT_EQ(nullptr, g.find(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  }
  for (long uid : BLANC) {
    const std::string name = str(g.byId(uid).getFullName());
    const double nd = std::stod(name.substr(7)), vd = std::stod(name.substr(name.find('/') + 1));
    const IndexAndAbbe n = indexAndAbbeOf(g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
    EXPECT_NEAR(nd, n.nd, 0.015) << uid;
    EXPECT_NEAR(vd, n.vd, 0.5) << uid;
  }
  EXPECT_NEAR(1.69381,
              DataChecker::value(g.at(BLANC_1742, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 643.8),
              1e-5);
  for (long uid : {FUSIBLE_PHOTOGRAY, PHOTOGRAY})
    EXPECT_NEAR(1.61051,
                DataChecker::value(g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 486.1), 1e-5)
        << uid;
  EXPECT_NE(str(g.at(BLANC_1742, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getNote()),
            str(g.at(PHOTOGRAY, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getNote()));
  for (long uid : WITH_ND) {
    SCOPED_TRACE(uid);
    const BlockOfData& nd = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_TRUE(nd.isSinglePointData());
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM,
                     nd.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(
                  ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM)),
              g.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0));
    EXPECT_EQ(nullptr, g.find(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
  }
}

// The ophthalmic glasses' transmission of 2 mm: an edge in the near ultraviolet to a plateau of 2n / (n^2 + 1) of
// their n_d (1.7 / 35's the data sheet's own, of zones meeting within 2E-07).  B 17's of 1.9 mm in twelve zones, the
// first and sixth constants; Grey 17's in twelve zones of the given degrees to 2990 nm, never above the reflection
// limit of its n_d, clearer beyond 1700 nm than in the visible.
TEST(GlassesP220_SchottFilter, Transmission) {
  const Glasses& g = classP220();
  expectSchottOphthalmicTransmission(g, BLANC_1735, 400, 2e-7);
  expectSchottOphthalmicTransmission(g, BLANC_1742, 400);
  expectSchottOphthalmicTransmission(g, BLANC_1835, 400);
  expectSchottOphthalmicTransmission(g, BLANC_1931, 400);
  EXPECT_EQ(5, g.at(BLANC_1735, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  for (long uid : {BLANC_1742, BLANC_1835, BLANC_1931}) {
    const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0);
    ASSERT_EQ(4, t.getNumOfEqu()) << uid;
    EXPECT_EQ(4, schottDegreeOf(t.getEquation(0))) << uid;
    EXPECT_EQ(2, schottDegreeOf(t.getEquation(3))) << uid;
  }
  for (long uid : BLANC) {
    EXPECT_EQ(g.phaseLabel(BLANC_1735, P::TRANSMISSION_VS_WL, 0), g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 0)) << uid;
  }
  const BlockOfData& b17 = g.at(B17, P::TRANSMISSION_VS_WL, 0, 0);
  ASSERT_EQ(12, b17.getNumOfEqu());
  EXPECT_EQ(0, schottDegreeOf(b17.getEquation(0)));
  EXPECT_EQ(0, schottDegreeOf(b17.getEquation(5)));
  EXPECT_DOUBLE_EQ(1e-3, DataChecker::value(b17, P::TRANSMISSION_VS_WL, 300));
  EXPECT_EQ(g.phaseLabel(B17, P::TRANSMISSION_VS_WL, 0), g.phaseLabel(GREY17, P::TRANSMISSION_VS_WL, 0));
  EXPECT_NE(g.phaseLabel(B17, P::TRANSMISSION_VS_WL, 0), g.phaseLabel(BLANC_1735, P::TRANSMISSION_VS_WL, 0));
  const BlockOfData& grey = g.at(GREY17, P::TRANSMISSION_VS_WL, 0, 0);
  const std::vector<int> degrees = {4, 4, 4, 4, 4, 4, 2, 5, 5, 3, 3, 1};
  ASSERT_EQ(12, grey.getNumOfEqu());
  EXPECT_EQ(390, grey.getTemperature(0));
  EXPECT_EQ(2990, grey.getTemperature(12));
  for (int k = 0; k < 12; ++k) EXPECT_EQ(degrees[k], schottDegreeOf(grey.getEquation(k))) << k;
  expectZonesMeet(grey, P::TRANSMISSION_VS_WL, 5e-6);
  const double n = indexAndAbbeOf(g.at(GREY17, P::REFRACTIVE_INDEX_VS_WL, 0, 0)).nd;
  auto tr = [&](double x) { return DataChecker::value(grey, P::TRANSMISSION_VS_WL, x); };
  for (double x = 390; x <= 2990; x += 5) {
    EXPECT_GE(tr(x), 0) << x;
    EXPECT_LE(tr(x), 2 * n / (n * n + 1) + 0.005) << x;
  }
  for (double x = 1750; x <= 2600; x += 50) EXPECT_GT(tr(x), 3 * tr(560)) << x;
}

}  // namespace
