// The Schott optical glasses of zDefineGlassesP182: the lead oxide glasses F2HT, F2HTi, F4 and F5 and the fluorine
// crown FK5HTi, each named by its code, with the data sheet's room-temperature values, expansion from -30 to 300 C,
// density, conductivity and melt, the index at four temperatures and three wavelengths and (but F4) the internal
// transmission of 25 and 10 mm; F2HTi's sets all from the overview file.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP176_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long F2HT = 10718, F2HTI = 14085, F4 = 13716, F5 = 10719, FK5HTI = 10661;
const long GLASSES[] = {F2HT, F2HTI, F4, F5, FK5HTI};

const Glasses& classP182() { return oharaClass(182, 5); }

// clang-format off
const CountRow ROWS[] = {
    {F2HT, "Schott F2HT", 15, 6}, {F2HTI, "Schott F2HTi", 14, 7}, {F4, "Schott F4", 12, 7},
    {F5, "Schott F5", 15, 6}, {FK5HTI, "Schott FK5HTi", 15, 6}};
// clang-format on

TEST(GlassesP182_SchottOptical, AppendsFiveGlasses) {
  const Glasses& g = classP182();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(71, total.curves);
  EXPECT_EQ(32, total.singles);
  for (long uid : GLASSES) expectSchottCodedGlass(g, uid);
  // One conductivity each: a single value for F2HTi and F4, a curve from 0 to 100 C for the others.
  for (long uid : GLASSES)
    EXPECT_EQ(uid == F2HTI || uid == F4, g.at(uid, P::THERMAL_CONDUCTIVITY, 0).isSinglePointData()) << uid;
  EXPECT_EQ(nullptr, g.find(F4, P::TRANSMISSION_VS_WL, 0, 0));
}

// The expansion group from 243 K and the index; the transmission pair (but F4); the diffusivity k / (rho cp); F2HT,
// F2HTi and F5 of one code and one set of moduli; F4's shear and bulk moduli from E and v.
TEST(GlassesP182_SchottOptical, ExpansionIndexTransmissionAndModuli) {
  const Glasses& g = classP182();
  for (long uid : GLASSES) {
    // F4's mean CTE, as the data sheet gives it, lies up to 0.6 % from its dL/L's quotient.
    expectSchottOptical(g, uid, 3e-4, 3e-4, uid == F4 ? 5e-8 : 1e-9);
    if (uid != F4) expectSchottTransmissionPair(g, uid);
    expectSchottDiffusivity(g, uid);
    expectSchottModuli(g, uid, 0.02);
  }
  for (long uid : {F2HTI, F5}) {
    EXPECT_EQ(str(g.byId(F2HT).getOtherNames()), str(g.byId(uid).getOtherNames()));
    for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
      EXPECT_EQ(setTexts(g.at(F2HT, p, 0)), setTexts(g.at(uid, p, 0))) << uid << ", " << p;
  }
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS})
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(g.at(F4, p, 0).getNote()).substr(0, 44)) << p;
  EXPECT_NEAR(0.1322, DataChecker::value(g.at(F4, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
  EXPECT_DOUBLE_EQ(866.51, g.at(F2HT, P::VISCOSITY, 1).getTemperature(1));
  EXPECT_DOUBLE_EQ(867.16, g.at(F2HTI, P::VISCOSITY, 1).getTemperature(1));
  EXPECT_EQ(str(g.at(F2HT, P::VISCOSITY, 1).getEquation(0)), str(g.at(F2HTI, P::VISCOSITY, 1).getEquation(0)));
}

// F2HTi names the overview file throughout; the others the data sheet for their room-temperature values, expansion,
// density, conductivity, melt and 20 C index, the overview file for the other index curves and the transmission.
TEST(GlassesP182_SchottOptical, References) {
  const Glasses& g = classP182();
  const std::string sheet = trimmedText(ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET),
                    overview = trimmedText(ReferencesGlasses::SCHOTT_GLASS_OVERVIEW_EXCEL_FILE);
  for (long uid : GLASSES) {
    DataTest::forEachDataSet(g.byId(uid), [&](int property, int, int o, const BlockOfData& d) {
      const bool optical = property == P::TRANSMISSION_VS_WL || property == P::REFRACTIVE_INDEX_VS_T ||
                           (property == P::REFRACTIVE_INDEX_VS_WL && o != 1);
      EXPECT_EQ(uid == F2HTI || optical ? overview : sheet, str(d.getReference())) << uid << ", " << property;
    });
  }
}

}  // namespace
