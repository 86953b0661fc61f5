// The Schott optical glasses of zDefineGlassesP214: the dense flints SF11, SF14, SF15, SF56A and SF57, each named by
// its glass code, with the data sheet's room-temperature values, expansion, density, conductivity and melt, the
// index at four temperatures and three wavelengths and, for SF11, SF56A and SF57, the internal transmission of 25
// and 10 mm. SF14 and SF15 short records (G and K worked out from E and v, SF15 without heat data, their mean CTE the
// data sheet's own); SF57 its modulus as a curve and its composition worked out from its oxides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GlassesP208_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SF11 = 10773, SF14 = 13729, SF15 = 13730, SF56A = 10774, SF57 = 1429;
const long GLASSES[] = {SF11, SF14, SF15, SF56A, SF57};

const Glasses& classP214() { return oharaClass(214, 5); }

// clang-format off
const CountRow ROWS[] = {
    {SF11, "Schott SF11", 15, 6}, {SF14, "Schott SF14", 12, 7}, {SF15, "Schott SF15", 12, 4},
    {SF56A, "Schott SF56A", 15, 6}, {SF57, "Schott SF57", 16, 2}};
// clang-format on

// SF57's composition worked out from 28.3 SiO2, 71.2 PbO and 0.5 Na2O per cent by weight, its molecular weight the
// mixture's.
TEST(GlassesP214_SchottCatalogue, AppendsFiveGlasses) {
  const Glasses& g = classP214();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(70, total.curves);
  EXPECT_EQ(25, total.singles);
  for (long uid : {SF11, SF14, SF15, SF56A}) expectSchottKindedGlass(g, uid, "dense flint glass");
  expectSchottGlass(g, SF57, true);
  EXPECT_EQ("847238.551 dense flint glass", str(g.byId(SF57).getOtherNames()));
  EXPECT_NEAR(125.30, g.byId(SF57).getMolecularWeight(), 1e-9);
  const std::string compo = str(g.byId(SF57).getComposition());
  for (const char* part : {"28.3 CC(SiO2)CC", "71.2 PbO", "(wt %)", "59.02 CC(SiO2)CC", "39.97 PbO", "(mol %)"})
    EXPECT_NE(std::string::npos, compo.find(part)) << part;
  const double TG_C[] = {503, 478, 455, 429, 414};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(TG_C[i] + 273.15, g.byId(GLASSES[i]).getTg()) << GLASSES[i];
}

// The rules of the data sheet; SF14's and SF15's mean CTE their own, not dL/L's quotient (dL/L and the CTE still
// one line and its slope); SF57's melt ending at 10^6.6 Pa-s itself, at 780 K.
TEST(GlassesP214_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP214();
  for (long uid : GLASSES) {
    SchottCatalogueRecord r{uid};
    r.ownExpansion = uid == SF14 || uid == SF15;
    expectSchottRecordOf(g, r);
  }
  for (long uid : {SF14, SF15}) {
    auto at = [&](int p, double T) { return schottValue(g, uid, p, 0, T); };
    EXPECT_GT(std::fabs(at(P::MTE, 573) * 280 - at(P::DL_L, 573)), 1e-6) << uid;
  }
  EXPECT_DOUBLE_EQ(780, g.at(SF57, P::VISCOSITY, 1).getTemperature(1));
}

// SF11's, SF56A's and SF57's specific heats worked out from joules; SF14's passed in calories as the data sheet gives
// it, with its conductivity a room-temperature value: the diffusivity their quotient within 0.1 %.
TEST(GlassesP214_SchottCatalogue, SpecificHeats) {
  const Glasses& g = classP214();
  const SchottJoules CASES[] = {
      {SF11, 0.431, 0.1030114722753346}, {SF56A, 0.4, 0.09560229445506692}, {SF57, 0.36, 0.08604206500956021}};
  expectSchottJoulesSpecificHeats(g, CASES);
  auto at = [&](int p) { return schottValue(g, SF14, p, 0, 293.15); };
  EXPECT_DOUBLE_EQ(0.1052, at(P::SPECIFIC_HEAT));
  EXPECT_TRUE(g.at(SF14, P::THERMAL_CONDUCTIVITY, 0).isSinglePointData());
  EXPECT_NEAR(0.0077, at(P::THERMAL_CONDUCTIVITY), 1e-12);
  EXPECT_NEAR(1,
              at(P::THERMAL_CONDUCTIVITY) /
                  (at(P::DENSITY) * at(P::SPECIFIC_HEAT) / ConstantsForSinglePointData::JOULES_TO_CALS) /
                  at(P::THERMAL_DIFFUSIVITY),
              1e-3);
  expectSchottLeavesOut(g, SF15,
                        {P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::TRANSMISSION_VS_WL});
  expectSchottLeavesOut(g, SF14, {P::TRANSMISSION_VS_WL});
  for (long uid : {SF14, SF15}) {
    for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS})
      EXPECT_TRUE(startsWith(g.at(uid, p, 0).getNote(), ConstantsForEstimatedFrom::CALCULATED_FROM_E_V)) << uid;
  }
}

// SF57's modulus from -100 to 400 C in two zones meeting at 300 C, falling as it warms, Poisson's ratio in its note;
// no single elastic value.
TEST(GlassesP214_SchottCatalogue, TheModulusCurveOfSF57) {
  const Glasses& g = classP214();
  const BlockOfData& e = g.at(SF57, P::ELASTIC_MODULUS, 0);
  EXPECT_FALSE(e.isSinglePointData());
  ASSERT_EQ(2, e.getNumOfEqu());
  EXPECT_EQ(173, e.getTemperature(0));
  EXPECT_EQ(573, e.getTemperature(1));
  EXPECT_DOUBLE_EQ(673.16, e.getTemperature(2));
  EXPECT_EQ("at $$25C$$: v = 0.248", str(e.getNote()));
  expectZonesMeet(e, P::ELASTIC_MODULUS, 1e-5);
  for (double T = 183; T <= 673; T += 10)
    EXPECT_LT(DataChecker::value(e, P::ELASTIC_MODULUS, T), DataChecker::value(e, P::ELASTIC_MODULUS, T - 10)) << T;
  expectSchottLeavesOut(g, SF57, {P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS});
}

// The transmission of SF11 from 390 nm in seven zones, of SF56A from 370 nm in seven, of SF57 from 370 nm in eight,
// both thicknesses on one set of breakpoints; SF57's 10 mm curve near 0.998 from 546 to 700 nm.
TEST(GlassesP214_SchottCatalogue, Departures) {
  const Glasses& g = classP214();
  const std::vector<std::pair<long, double>> FROM = {{SF11, 390}, {SF56A, 370}, {SF57, 370}};
  for (const auto& f : FROM) {
    EXPECT_EQ(f.second, schottTransmissionBreaks(g, f.first, 0).front()) << f.first;
    EXPECT_EQ(schottTransmissionBreaks(g, f.first, 0), schottTransmissionBreaks(g, f.first, 1)) << f.first;
    EXPECT_EQ(f.first == SF57 ? 8 : 7, g.at(f.first, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu()) << f.first;
  }
  const BlockOfData& flat = g.at(SF57, P::TRANSMISSION_VS_WL, 1, 0);
  EXPECT_EQ(546, flat.getTemperature(4));
  EXPECT_EQ(700, flat.getTemperature(5));
  for (double wl = 546; wl <= 700; wl += 22)
    EXPECT_NEAR(0.998, DataChecker::value(flat, P::TRANSMISSION_VS_WL, wl), 1e-7) << wl;
}

// SF14's and SF15's 20 C index names the data sheet; every other index and transmission set the overview file,
// everything else the data sheet.
TEST(GlassesP214_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP214(), {std::begin(GLASSES), std::end(GLASSES)}, {SF14, SF15});
}

}  // namespace
