// The Nikon (Hikari) Q-series dense flint Q-SF6S and dense crowns Q-SK15S, Q-SK52S and Q-SK55S (zDefineGlassesP124),
// the last of the Q-series: four records with unique IDs out of their load order, each keeping the rules of a Q-series
// record from its own data (its codes, expansion group, index families and transmission), no critical temperatures
// and no melt; the dense flint's index and transmission beginning further into the blue than the crowns', and
// Q-SK55S's level transmission zone, which its neighbours meet.
#include <gtest/gtest.h>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP124_Support.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP124() {
  static const Glasses c(124, 124, 40, 4);
  return c;
}

// clang-format off
const CountRow ROWS[] = {{QSF6S, "Nikon Q-SF6S", 20, 7}, {QSK15S, "Nikon Q-SK15S", 20, 7},
                         {QSK52S, "Nikon Q-SK52S", 20, 7}, {QSK55S, "Nikon Q-SK55S", 20, 7}};

// Q-SF6S's curves are the catalogue's: its F line's curve against
// temperature stands 3.2E-04 below its 20 C curve at 293.15 K, and its C
// line is level from -30 C to 30 C.
const QSeriesRules RULES[] = {{QSF6S, 4e-4, {4}}, {QSK15S}, {QSK52S}, {QSK55S}};
// clang-format on

TEST(GlassesP124_Nikon, AppendsFourGlassesWithIdsOutOfTheirOrder) {
  const SetCounts total = expectCounts(classP124(), ROWS);
  EXPECT_EQ(80, total.curves);
  EXPECT_EQ(28, total.singles);
  expectIdsInLoadOrder(classP124(), {QSF6S, QSK15S, QSK52S, QSK55S});
}

TEST(GlassesP124_Nikon, EveryRecordKeepsTheRules) { expectQSeriesRules(classP124(), RULES); }

// No critical temperatures: the note is the codes alone and nothing stands
// in a liquid phase.
TEST(GlassesP124_Nikon, NoMelt) {
  for (const CountRow& r : ROWS) {
    EXPECT_EQ(nullptr, classP124().find(r.uid, P::VISCOSITY, 1)) << r.name;
    DataTest::forEachDataSet(classP124().byId(r.uid), [&r](int property, int phase, int, const BlockOfData&) {
      EXPECT_EQ(0, phase) << r.name << " " << property;
    });
  }
}

// The dense flint absorbs further into the blue: its 20 C curve begins at
// 388 nm and its transmission at 365 nm, the crowns' at 365 and 280 nm.
TEST(GlassesP124_Nikon, TheDenseFlintBeginsFurtherIntoTheBlue) {
  for (const CountRow& r : ROWS) {
    const bool flint = r.uid == QSF6S;
    EXPECT_EQ(flint ? 388 : 365, classP124().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 5).getTemperature(0)) << r.name;
    EXPECT_EQ(flint ? 365 : 280, classP124().at(r.uid, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0)) << r.name;
  }
}

// Q-SK55S's zone from 900 to 1200 nm is a level (a text without x), which
// the zones beside it meet; its transmission has one breakpoint more than
// the other crowns', at 290 nm.
TEST(GlassesP124_Nikon, TheLevelZoneOfQSK55S) {
  const BlockOfData& t = classP124().at(QSK55S, P::TRANSMISSION_VS_WL, 0, 0);
  ASSERT_EQ(13, t.getNumOfEqu());
  EXPECT_EQ(900, t.getTemperature(9));
  EXPECT_EQ(1200, t.getTemperature(10));
  EXPECT_EQ(0, nikonDegree(t, 9));
  EXPECT_EQ(290, t.getTemperature(1));
  const double level = DataChecker::value(t, P::TRANSMISSION_VS_WL, 1000);
  EXPECT_NEAR(level, DataChecker::value(t, P::TRANSMISSION_VS_WL, 900 - 1e-9), 1e-7);
  EXPECT_NEAR(level, DataChecker::value(t, P::TRANSMISSION_VS_WL, 1200 + 1e-9), 1e-7);
  EXPECT_EQ(12, classP124().at(QSK15S, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
}

// The test temperatures are converted from whole degrees C at load, the
// 85 C one inside the lines' range, which ends at 358.16 K; the d line's
// wavelength is the helium line's constant and labels its curve.
TEST(GlassesP124_Nikon, TestTemperaturesAndTheDLine) {
  const Glasses& g = classP124();
  EXPECT_EQ(-65 + 273.15, g.at(QSK52S, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getRefTemperatureK());
  EXPECT_EQ(85 + 273.15, g.at(QSK52S, P::REFRACTIVE_INDEX_VS_WL, 0, 9).getRefTemperatureK());
  EXPECT_LT(g.at(QSK52S, P::REFRACTIVE_INDEX_VS_WL, 0, 9).getRefTemperatureK(),
            g.at(QSK52S, P::REFRACTIVE_INDEX_VS_T, 0, 3).getTemperature(1));
  const BlockOfData& d = g.at(QSF6S, P::REFRACTIVE_INDEX_VS_T, 0, 3);
  EXPECT_EQ(ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM,
            d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(
                ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM)),
            str(g.orientation(QSF6S, P::REFRACTIVE_INDEX_VS_T, 0, 3)->getName()));
  EXPECT_EQ("measured at 546.1 nm", str(g.orientation(QSK15S, P::REFRACTIVE_INDEX_VS_T, 0, 2)->getName()));
}

}  // namespace
