// The Schott optical glasses of zDefineGlassesP207: the short flint special glasses N-KZFS4, N-KZFS4HT, KZFS12, KZFSN4
// and KZFSN5, each named by its glass code, with the data sheet's room-temperature values, mean CTE, density,
// conductivity and melt, the index at four temperatures and three wavelengths and the internal transmission of 25 and
// 10 mm; N-KZFS4HT N-KZFS4 of high transmission, KZFS12 and KZFSN4 without transmission, KZFSN4 a record of E and v,
// KZFSN5 without heat data or melt, its transmission of 25 mm in the infrared from the data sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP190_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_KZFS4 = 10778, N_KZFS4HT = 10779, KZFS12 = 12247, KZFSN4 = 13717, KZFSN5 = 12248;
const long GLASSES[] = {N_KZFS4, N_KZFS4HT, KZFS12, KZFSN4, KZFSN5};

const Glasses& classP207() { return oharaClass(207, 5); }

// clang-format off
const CountRow ROWS[] = {
    {N_KZFS4, "Schott N-KZFS4", 15, 6}, {N_KZFS4HT, "Schott N-KZFS4HT", 15, 6}, {KZFS12, "Schott KZFS12", 13, 6},
    {KZFSN4, "Schott KZFSN4", 12, 7}, {KZFSN5, "Schott KZFSN5", 12, 4}};
// clang-format on

TEST(GlassesP207_SchottCatalogue, AppendsFiveShortFlints) {
  const Glasses& g = classP207();
  expectSchottClassCounts(g, ROWS, 67, 29);
  for (long uid : {N_KZFS4, N_KZFS4HT, KZFS12, KZFSN4}) expectSchottGlass(g, uid, true);
  EXPECT_EQ("Si GLASSES", str(g.byId(KZFSN5).getElementFamily()));
  for (long uid : GLASSES) {
    const std::string other = str(g.byId(uid).getOtherNames());
    EXPECT_EQ("short flint glass", other.substr(11)) << uid;
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(other.substr(0, 10).c_str())),
              str(g.byId(uid).getMaterialNote()))
        << uid;
    EXPECT_EQ(
        uid == N_KZFS4 || uid == N_KZFS4HT ? "short flint special glass" : "Pb containing short flint special glass",
        str(g.byId(uid).getComposition()))
        << uid;
    EXPECT_EQ(0.0, g.byId(uid).getMolecularWeight()) << uid;
  }
  EXPECT_LT(KZFS12, KZFSN4);  // 12247, 13717, 12248: not ascending
  EXPECT_GT(KZFSN4, KZFSN5);
  EXPECT_EQ(g.byId(KZFS12).getTg(), g.byId(KZFSN4).getTg());
  for (long uid : {KZFS12, KZFSN4}) EXPECT_EQ(nullptr, g.find(uid, P::TRANSMISSION_VS_WL, 0, 0)) << uid;
}

// N-KZFS4 and N-KZFS4HT: the rules of the data sheet, the same in every set but the transmission; their 20 C index
// from 365 nm.
TEST(GlassesP207_SchottCatalogue, NKzfs4AndItsHighTransmissionGrade) {
  const Glasses& g = classP207();
  for (long uid : {N_KZFS4, N_KZFS4HT}) {
    expectSchottCatalogueRecord(g, {uid});
    EXPECT_EQ(365, g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(0)) << uid;
  }
  expectSetsSameWhere(g, N_KZFS4, N_KZFS4HT, [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; });
  expectSchottTransmissionZones(g, N_KZFS4, 334, {1, 3, 3, 4, 4, 3, 3});
  expectSchottTransmissionZones(g, N_KZFS4HT, 334, {2, 3, 3, 4, 4, 1, 2, 3});
  for (int q : {0, 1}) {
    EXPECT_LT(DataChecker::value(g.at(N_KZFS4, P::TRANSMISSION_VS_WL, q, 0), P::TRANSMISSION_VS_WL, 340),
              DataChecker::value(g.at(N_KZFS4HT, P::TRANSMISSION_VS_WL, q, 0), P::TRANSMISSION_VS_WL, 340))
        << q;
  }
}

// KZFS12: the mean CTE, dL/L and CTE by the catalogue's rule from 5.2 and 6.2 1E-06/K, the density that rule's with
// 3.84 g/cm^3; the diffusivity the catalogue's 0.0071 / (3.84 x 0.54) to four digits, not its curves' 0.0034246; its
// melt kept on 761 to 863.16 K while its line runs through 10^12 Pa-s at 749 K and 10^6.6 Pa-s at 822 K; its index
// curves from 365 nm (zones meeting at 630 nm) naming the inquiry file.
TEST(GlassesP207_SchottCatalogue, Kzfs12) {
  const Glasses& g = classP207();
  expectSchottRuleRecord(g, {KZFS12, 5.2, 6.2, 3.84, 0.0071, 0.54, 5e-7});
  const double curves = schottValue(g, KZFS12, P::THERMAL_CONDUCTIVITY, 0, 293.15) /
                        (schottValue(g, KZFS12, P::DENSITY, 0, 293.15) * 0.54);
  EXPECT_NEAR(0.0034246, curves, 5e-8);
  const BlockOfData& melt = g.at(KZFS12, P::VISCOSITY, 1);
  EXPECT_EQ(761, melt.getTemperature(0));
  EXPECT_DOUBLE_EQ(863.16, melt.getTemperature(1));
  EXPECT_NEAR(12, std::log10(DataChecker::value(melt, P::VISCOSITY, 749)), 1e-3);
  EXPECT_NEAR(6.6, std::log10(DataChecker::value(melt, P::VISCOSITY, 822)), 1e-3);
  EXPECT_EQ(630, g.at(KZFS12, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(1));
}

// KZFSN4, a record of E and v: G and K worked out from them, the specific heat in calories as written, the
// conductivity a room-temperature value; its dL/L and CTE a line of their own, its mean CTE within 1.4 % of dL/L /
// (T - 293); its 20 C index from 334 nm.
TEST(GlassesP207_SchottCatalogue, Kzfsn4IsARecordOfEAndV) {
  const Glasses& g = classP207();
  expectSchottShortRecord(g, KZFSN4, true);
  expectSchottCatalogueRecord(g, {KZFSN4, true});
  EXPECT_DOUBLE_EQ(0.152, schottValue(g, KZFSN4, P::SPECIFIC_HEAT, 0, 293.15));
  EXPECT_DOUBLE_EQ(0.00766, schottValue(g, KZFSN4, P::THERMAL_CONDUCTIVITY, 0, 293.15));
  expectSchottOwnMeanCte(g, KZFSN4);
  EXPECT_EQ(334, g.at(KZFSN4, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(0));
}

// KZFSN5: no specific heat, diffusivity, conductivity or melt; the catalogue's rules from 4.5 and 5.7 1E-06/K and
// 3.46 g/cm^3; its one transmission curve of 25 mm, the data sheet's (9.92), in eight quartic zones from 1000 to
// 2630 nm with twelve decimals, meeting within 1E-09 and within 0 to 1.
TEST(GlassesP207_SchottCatalogue, Kzfsn5) {
  const Glasses& g = classP207();
  expectSchottRuleRecord(g, {KZFSN5, 4.5, 5.7, 3.46});
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::THERMAL_CONDUCTIVITY})
    EXPECT_EQ(nullptr, g.find(KZFSN5, p, 0));
  EXPECT_EQ(nullptr, g.find(KZFSN5, P::VISCOSITY, 1));
  EXPECT_EQ(nullptr, g.find(KZFSN5, P::TRANSMISSION_VS_WL, 1, 0));
  const BlockOfData& t = g.at(KZFSN5, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ("992", str(t.getAddEditHistoryVersionStr()));
  EXPECT_EQ(trimmedText(ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET), str(t.getReference()));
  ASSERT_EQ(8, t.getNumOfEqu());
  EXPECT_EQ(1000, t.getTemperature(0));
  EXPECT_DOUBLE_EQ(2630, t.getTemperature(8));
  for (int k = 0; k < 8; ++k) {
    const std::string text = str(t.getEquation(k));
    EXPECT_EQ(4, schottDegreeOf(t.getEquation(k))) << k;
    EXPECT_EQ(14u, text.find('E') - (text[0] == '-' ? 1 : 0)) << k;
  }
  expectZonesMeet(t, P::TRANSMISSION_VS_WL, 1e-9);
  for (double wl = 1000; wl <= 2630; wl += 10) {
    EXPECT_GE(DataChecker::value(t, P::TRANSMISSION_VS_WL, wl), 0) << wl;
    EXPECT_LE(DataChecker::value(t, P::TRANSMISSION_VS_WL, wl), 1) << wl;
  }
}

TEST(GlassesP207_SchottCatalogue, SpecificHeats) {
  const SchottJoules CASES[] = {{N_KZFS4, 0.76, 0.18164435946462715},
                                {N_KZFS4HT, 0.76, 0.18164435946462715},
                                {KZFS12, 0.54, 0.12906309751434034}};
  expectSchottJoulesSpecificHeats(classP207(), CASES);
}

// The sources: the template's for N-KZFS4 and N-KZFS4HT, KZFSN4's 20 C index the data sheet's; the inquiry file of
// KZFS12 and KZFSN5 has the overview file's text.
TEST(GlassesP207_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP207(), {N_KZFS4, N_KZFS4HT, KZFS12, KZFSN4}, {KZFSN4});
  EXPECT_EQ(trimmedText(ReferencesGlasses::SCHOTT_GLASS_OVERVIEW_EXCEL_FILE),
            trimmedText(ReferencesGlasses::SCHOTT_GLASS_INQUIRY_EXCEL_FILE));
}

}  // namespace
