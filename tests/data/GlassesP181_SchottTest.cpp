// The Schott glasses of zDefineGlassesP181: 8689 and 8800R of the chemical-industry list, then after separators the
// boron crown BK7G18 and the lead flints F2 and F2G12 with their codes, expansion from -30 to 300 C, conductivity,
// melt, index against wavelength and temperature and internal transmission; F2's composition made from its oxides.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP176_Support.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long S8689 = 14762, S8800R = 14763, BK7G18 = 10782, F2 = 1432, F2G12 = 10783;
const long OPTICAL[] = {BK7G18, F2, F2G12};

const Glasses& classP181() { return oharaClass(181, 7); }

// clang-format off
const CountRow ROWS[] = {
    {S8689, "Schott 8689", 7, 6}, {S8800R, "Schott 8800R", 7, 2},
    {-1, "-----", 0, 0},
    {BK7G18, "Schott BK7G18", 15, 4},
    {-1, "-----", 0, 0},
    {F2, "Schott F2", 19, 2}, {F2G12, "Schott F2G12", 15, 6}};
// clang-format on

std::string trimmedText(const FXString& s) { return str(FXString(s).trim()); }
double at(long uid, int p, double x, int phase = 0, int o = -1) { return nikonValue(classP181(), uid, p, phase, o, x); }

TEST(GlassesP181_Schott, AppendsFiveGlassesAndTwoSeparators) {
  const Glasses& g = classP181();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(63, total.curves);
  EXPECT_EQ(20, total.singles);
  for (int i : {2, 4}) EXPECT_EQ("Si", str(g.record(i).getElementFamily())) << i;
  for (long uid : {S8689, S8800R, BK7G18, F2G12}) {
    EXPECT_EQ("Si GLASSES", str(g.byId(uid).getElementFamily())) << uid;
    EXPECT_GT(g.byId(uid).getTg(), 700.0) << uid;
  }
  EXPECT_EQ("Si Pb GLASSES", str(g.byId(F2).getElementFamily()));
  EXPECT_EQ(0.0, g.byId(F2).getTg());
  for (long uid : {S8689, S8800R, BK7G18, F2, F2G12}) expectSchottSets(g, uid);
}

// 8689 and 8800R: the points and dielectric data, the moduli through E and v (8800R has E alone), the measured
// expansion, the resistivity pair and the melt through the points, every set from the chemical-industry list.
TEST(GlassesP181_Schott, TheTechnicalGlasses) {
  const Glasses& g = classP181();
  for (long uid : {S8689, S8800R}) {
    SCOPED_TRACE(uid);
    EXPECT_NE(std::string::npos, str(g.byId(uid).getMaterialNote()).find(", at 1 MHz: Dk = "));
    expectSchottExpansion(g, uid);
    expectSchottResistivity(g, uid, FXString());
    // 8689's melt ends at 1115 C, 5 K past its note's working point, as the list gives it.
    expectSchottMelt(g, uid, 0.02, uid == S8689 ? 5.16 : 0.16);
    DataTest::forEachDataSet(g.byId(uid), [&](int, int, int, const BlockOfData& d) {
      EXPECT_EQ(trimmedText(ReferencesGlasses::SCHOTT_GLASS_CHEM_INDUSTRY_ELECTRICAL_ENGG), str(d.getReference()));
    });
  }
  expectSchottModuli(g, S8689, 0.01);
  EXPECT_EQ(nullptr, g.find(S8800R, P::SHEAR_MODULUS, 0));
}

// The optical glasses: other names their code and kind, the note the code; the expansion group from 243 K and the
// index (expectSchottOptical; F2's 20 C curve, the data sheet's, meets its lines within 3E-04); the specific heat in
// calories and the diffusivity k / (rho cp).
TEST(GlassesP181_Schott, OpticalIdentityExpansionAndHeat) {
  const Glasses& g = classP181();
  for (long uid : OPTICAL) {
    SCOPED_TRACE(uid);
    const Material& m = g.byId(uid);
    const std::string code = str(m.getOtherNames()).substr(0, 10);
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(code.c_str())), str(m.getMaterialNote()));
    expectSchottOptical(g, uid, 2e-4, uid == F2 ? 3e-4 : 2e-4);
  }
  EXPECT_EQ("boron crown glass", str(g.byId(BK7G18).getComposition()));
  EXPECT_EQ(0.0, g.byId(BK7G18).getMolecularWeight());
  expectSchottModuli(g, BK7G18, 0.01);
  expectSchottModuli(g, F2G12, 0.01);
  EXPECT_NEAR(0.557 * ConstantsForSinglePointData::JOULES_TO_CALS, at(F2, P::SPECIFIC_HEAT, 293.15), 1e-9);
  EXPECT_NEAR(0.53 * ConstantsForSinglePointData::JOULES_TO_CALS, at(F2G12, P::SPECIFIC_HEAT, 293.15), 1e-9);
  for (long uid : {F2, F2G12}) expectSchottDiffusivity(g, uid);
}

// F2: its composition from the oxides' weight per cent with the element records' atomic weights, the conductivity of
// a like lead glass (its own lot's composition), the moduli from 20 to 110 C with Poisson's ratio and K from E and G.
TEST(GlassesP181_Schott, F2CompositionConductivityAndModuli) {
  const Glasses& g = classP181();
  const Material& m = g.byId(F2);
  const std::string compo = str(m.getComposition());
  EXPECT_EQ(0u, compo.find("45.7 PbO, 45.9 CC(SiO2)CC, 5.1 CC(K2O)CC, 3.3 CC(Na2O)CC (wt %)"));
  EXPECT_NE(std::string::npos, compo.find("19.03 PbO, 70.99 CC(SiO2)CC, 5.03 CC(K2O)CC, 4.95 CC(Na2O)CC (mol %)"));
  EXPECT_NEAR(92.93, m.getMolecularWeight(), 1e-9);
  const BlockOfData& k = g.at(F2, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_NE("", str(k.getComposition()));
  EXPECT_NE(compo, str(k.getComposition()));
  EXPECT_EQ(trimmedText(ReferencesGlasses::GLASS_TECHNOLOGY_1963), str(k.getReference()));
  for (double T = 293; T <= 383; T += 10) {
    const double E = at(F2, P::ELASTIC_MODULUS, T), G = at(F2, P::SHEAR_MODULUS, T);
    EXPECT_NEAR(E / (2 * G) - 1, at(F2, P::POISSONS_RATIO, T), 1e-3) << T;
    EXPECT_NEAR(E * G / (3 * (3 * G - E)), at(F2, P::BULK_MODULUS, T), 0.05) << T;
  }
  for (int p : {P::POISSONS_RATIO, P::BULK_MODULUS})
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_G), str(g.at(F2, p, 0).getNote())) << p;
  EXPECT_EQ(nullptr, g.find(BK7G18, P::SPECIFIC_HEAT, 0));
}

// The transmission of 25 and 10 mm within 0 to 1, the thicker below; the 20 C index from the overview file for
// BK7G18 and from the data sheet for F2.
TEST(GlassesP181_Schott, IndexAndTransmission) {
  const Glasses& g = classP181();
  for (long uid : OPTICAL) expectSchottTransmissionPair(g, uid);
  EXPECT_EQ(trimmedText(ReferencesGlasses::SCHOTT_GLASS_OVERVIEW_EXCEL_FILE),
            str(g.at(BK7G18, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getReference()));
  EXPECT_EQ(trimmedText(ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET),
            str(g.at(F2, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getReference()));
}

}  // namespace
