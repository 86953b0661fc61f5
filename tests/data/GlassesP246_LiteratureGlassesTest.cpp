// The older literature glasses of zDefineGlassesP246: the soda-lime glasses Soda lime 3 to 7, the soda silicates of
// 0 to 15 wt % ZnO, the flints Flint 617 to Flint 754, the potassium-sodium silicates CFP1, CFP6 and CFP7 and three
// lead borates, each group after a separator of the bare "Si"; the compositions built from their analyses, names or
// atoms, one emissivity curve for four soda-lime glasses, the resistivity stored with its conductivity from one
// Arrhenius text, the flints' moduli tied together, the silicates' mean expansion and melt, the borates' expansion
// from their density.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/GlassesP246_Support.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForRefractiveIndexData.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SL3 = 1511, SL4 = 1512, SL5 = 1513, SL6 = 1514, SL7 = 1515;
const long SZ0 = 16976, SZ5 = 16977, SZ10 = 16978, SZ15 = 16979;
const long F617 = 1516, F620 = 1517, F649 = 1518, F689 = 1519, F720 = 1520, F754 = 1521;
const long CFP1 = 17005, CFP6 = 17006, CFP7 = 17007;
const long PB42 = 16969, PB33 = 16970, PB27 = 16971;
const long NS21 = 1522, NS28 = 1523, L3 = 1526, L2 = 1525, L4 = 1527, BA1 = 1528, BA2 = 1529;
const long ZNO_SERIES[] = {SZ0, SZ5, SZ10, SZ15};
const long LEAD_BORATES[] = {PB42, PB33, PB27};
const long FLINTS[] = {F617, F620, F649, F689, F720, F754};

// clang-format off
const CountRow ROWS[] = {
    {SL3, "Soda lime 3", 2, 0}, {SL4, "Soda lime 4", 2, 0}, {SL5, "Soda lime 5", 2, 0}, {SL6, "Soda lime 6", 2, 1},
    {SL7, "Soda lime 7", 1, 1}, {-1, "-----", 0, 0},
    {SZ0, "70 CC(SiO2)CC - 25 CC(Na2O)CC - 3 CaO - 1 CC(Al2O3)CC - 1 CC(TiO2)CC (wt %)", 3, 0},
    {SZ5, "65 CC(SiO2)CC - 25 CC(Na2O)CC - 5 ZnO - 3 CaO - 1 CC(Al2O3)CC - 1 CC(TiO2)CC (wt %)", 3, 0},
    {SZ10, "60 CC(SiO2)CC - 25 CC(Na2O)CC - 10 ZnO - 3 CaO - 1 CC(Al2O3)CC - 1 CC(TiO2)CC (wt %)", 3, 0},
    {SZ15, "55 CC(SiO2)CC - 25 CC(Na2O)CC - 15 ZnO - 3 CaO - 1 CC(Al2O3)CC - 1 CC(TiO2)CC (wt %)", 3, 0},
    {-1, "-----", 0, 0},
    {F617, "Flint 617 (46 CC(SiO2)CC - 43 PbO - 5 CC(Na2O)CC - 6 CC(K2O)CC (wt %))", 5, 0},
    {F620, "Flint 620 (46 CC(SiO2)CC - 45 PbO - 3 CC(Na2O)CC - 6 CC(K2O)CC (wt %))", 5, 0},
    {F649, "Flint 649 (41 CC(SiO2)CC - 51 PbO - 7 CC(K2O)CC (wt %))", 4, 0},
    {F689, "Flint 689 (37 CC(SiO2)CC - 58 PbO - 4.6 CC(K2O)CC (wt %))", 4, 0},
    {F720, "Flint 720 (34 CC(SiO2)CC - 63 PbO - 3.2 CC(K2O)CC (wt %))", 5, 0},
    {F754, "Flint 754 (31 CC(SiO2)CC - 66 PbO - 2.3 CC(K2O)CC (wt %))", 4, 0},
    {-1, "-----", 0, 0},
    {CFP1, "73 CC(SiO2)CC - 12 CC(K2O)CC - 6 CC(Na2O)CC - 5 CaO - 4 MgO (wt %)", 5, 0},
    {CFP6, "67 CC(SiO2)CC - 12 CC(K2O)CC - 8 CC(ZrO2)CC - 6 CC(Na2O)CC - 4 CC(TiO2)CC - 1 CaO - 1 CC(Al2O3)CC - 1 MgO (wt %)", 5, 0},
    {CFP7, "67 CC(SiO2)CC - 12 CC(K2O)CC - 8 CC(ZrO2)CC - 6 CC(Na2O)CC - 4 ZnO - 1 CaO - 1 CC(Al2O3)CC - 1 MgO (wt %)", 5, 0},
    {-1, "-----", 0, 0},
    {PB42, "42 PbO - 58 CC(B2O3)CC (mol %)", 3, 0}, {PB33, "33.3 PbO - 66.7 CC(B2O3)CC (mol %)", 3, 0},
    {PB27, "27 PbO - 73 CC(B2O3)CC (mol %)", 3, 0},
    {-1, "-----", 0, 0},
    {18541, "70 PbO - 30 CC(SiO2)CC (wt %)", 1, 0}, {16520, "79.58 PbO - 20.42 CC(SiO2)CC (wt %)", 1, 0},
    {1524, "80 PbO - 20 CC(SiO2)CC (wt %)", 2, 0}, {16521, "81.34 PbO - 18.66 CC(SiO2)CC (wt %)", 1, 0},
    {16522, "82.54 PbO - 17.46 CC(SiO2)CC (wt %)", 1, 0}, {16523, "83.68 PbO - 16.32 CC(SiO2)CC (wt %)", 1, 0},
    {16524, "84.6 PbO - 15.4 CC(SiO2)CC (wt %)", 1, 0}, {16525, "85.31 PbO - 14.69 CC(SiO2)CC (wt %)", 1, 0},
    {16526, "85.84 PbO - 14.16 CC(SiO2)CC (wt %)", 1, 0}, {16527, "86.35 PbO - 13.65 CC(SiO2)CC (wt %)", 1, 0},
    {16528, "86.85 PbO - 13.15 CC(SiO2)CC (wt %)", 1, 0}, {16529, "87.34 PbO - 12.66 CC(SiO2)CC (wt %)", 1, 0},
    {16530, "87.82 PbO - 12.18 CC(SiO2)CC (wt %)", 1, 0}, {16531, "88.14 PbO - 11.86 CC(SiO2)CC (wt %)", 1, 0},
    {16532, "88.75 PbO - 11.25 CC(SiO2)CC (wt %)", 1, 0}, {16533, "89.21 PbO - 10.79 CC(SiO2)CC (wt %)", 1, 0},
    {16534, "91.78 PbO - 8.22 CC(SiO2)CC (wt %)", 1, 0},
    {-1, "-----", 0, 0},
    {NS21, "21 PbO - 69 CC(SiO2 - 10 Na2O)CC (mol %)", 4, 0}, {NS28, "28 PbO - 62 CC(SiO2 - 10 Na2O)CC (mol %)", 4, 0},
    {L3, "45 PbO - 46 CC(SiO2)CC - 9 CC(K2O)CC (wt %)", 1, 0},
    {L2, "60 PbO - 35.5 CC(SiO2)CC - 4.5 CC(K2O)CC (wt %)", 1, 0},
    {L4, "34 PbO - 54 CC(SiO2)CC - 7 CC(K2O)CC - 2.4 CC(Na2O)CC - 2 CC(Sb2O3)CC (wt %)", 1, 0},
    {-1, "-----", 0, 0},
    {BA1, "43 BaO - 41 CC(SiO2)CC - 8 ZnO - 6.5 CC(B2O3)CC - 2 CC(Al2O3)CC (wt %)", 1, 0},
    {BA2, "50 CC(SiO2)CC - 24 BaO - 8 CC(K2O)CC - 8 ZnO - 6 PbO - 3 CC(Na2O)CC - 1 CC(Sb2O3)CC (wt %)", 1, 0}};

// The sixteen PbO-SiO2 slags of the 1995 journal in their order, from 79.58 to 91.78 wt % PbO.
const long SLAGS[] = {16520, 1524,  16521, 16522, 16523, 16524, 16525, 16526,
                      16527, 16528, 16529, 16530, 16531, 16532, 16533, 16534};
// clang-format on

TEST(GlassesP246_LiteratureGlasses, AppendsFortyFiveGlassesInSevenGroups) {
  const Glasses& g = classP246();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(103, total.curves);
  EXPECT_EQ(2, total.singles);
  for (int i : {5, 10, 17, 21, 25, 43, 49}) {
    const Material& s = g.record(i);
    EXPECT_EQ("Si", str(s.getElementFamily()));
    EXPECT_EQ("", str(s.getComposition()));
  }
}

// Every glass's composition is the builder's weight and mole per cent with its molecular weight; the ZnO glasses'
// the builder of their names; the flints' analyses near the nominal PbO of their names, the lead rising with the
// index of the name; Flint 649 alone naming silicon first; Soda lime 3's analysis of 105.6 wt % scaled to 100; a Tg
// for the alkali silicates and lead borates alone.
TEST(GlassesP246_LiteratureGlasses, CompositionsFollowTheirAnalysesAndNames) {
  const Glasses& g = classP246();
  for (const CountRow& row : ROWS) {
    if (row.uid < 0) continue;
    SCOPED_TRACE(row.uid);
    const Material& m = g.byId(row.uid);
    const std::string comp = str(m.getComposition());
    EXPECT_NE(std::string::npos, comp.find("(wt %) or "));
    EXPECT_NEAR(numberAfter(comp, "MW = "), m.getMolecularWeight(), 1e-9);
    EXPECT_GT(m.getMolecularWeight(), 55);
    EXPECT_LT(m.getMolecularWeight(), 200);
    const long id = m.getUniqueID();
    const bool withTg = (id >= PB42 && id <= PB27) || (id >= CFP1 && id <= CFP7);
    EXPECT_EQ(withTg, m.getTg() > 0);
  }
  for (long uid : ZNO_SERIES) {
    const Material& m = g.byId(uid);
    EXPECT_EQ(str(CompoStr::getCompoStrForSaltMixesAsCompounds(atomicWeights(), m.getFullName())),
              str(m.getComposition()));
    EXPECT_EQ("Si Na O GLASSES", str(m.getElementFamily()));
  }
  EXPECT_NEAR(71.2 / 105.6 * 100, wtPctOf(str(g.byId(SL3).getComposition()), "SiO2"), 0.01);
  double lead = 0;
  for (long uid : FLINTS) {
    SCOPED_TRACE(uid);
    const Material& m = g.byId(uid);
    const double pbo = wtPctOf(str(m.getComposition()), "PbO");
    EXPECT_NEAR(numberAfter(str(m.getFullName()), "CC - "), pbo, 1.0);
    EXPECT_GT(pbo, lead);
    lead = pbo;
    EXPECT_EQ(uid == F649 ? "Si Pb O GLASSES" : "Pb Si O GLASSES", str(m.getElementFamily()));
  }
  for (long uid : {SL3, SL4, SL5, SL6, SL7}) EXPECT_EQ("Si O GLASSES", str(g.byId(uid).getElementFamily()));
}

// Soda lime 3 to 6 carry the one LOF emissivity curve; 6 and 7 the maker's estimated density of 2.5 g/cm^3; the
// conductivity of Soda lime 4 meets at its three inner breakpoints.
TEST(GlassesP246_LiteratureGlasses, SodaLimeGlassesShareTheirPlateAndEstimate) {
  const Glasses& g = classP246();
  const BlockOfData& lof = g.at(SL3, P::NORMAL_TOTAL_EMISSIVITY, 0);
  for (long uid : {SL4, SL5, SL6}) {
    const BlockOfData& e = g.at(uid, P::NORMAL_TOTAL_EMISSIVITY, 0);
    EXPECT_EQ(str(lof.getEquation(0)), str(e.getEquation(0))) << uid;
    EXPECT_EQ(str(lof.getNote()), str(e.getNote())) << uid;
    EXPECT_EQ(str(lof.getReference()), str(e.getReference())) << uid;
    EXPECT_EQ(lof.getTemperature(1), e.getTemperature(1)) << uid;
  }
  EXPECT_EQ(nullptr, g.find(SL7, P::NORMAL_TOTAL_EMISSIVITY, 0));
  for (long uid : {SL6, SL7}) {
    const BlockOfData& rho = g.at(uid, P::DENSITY, 0);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(2.5, DataChecker::value(rho, P::DENSITY, 293.15));
    EXPECT_EQ("976", str(rho.getAddEditHistoryVersionStr()));
  }
  const BlockOfData& k = g.at(SL4, P::THERMAL_CONDUCTIVITY, 0);
  ASSERT_EQ(4, k.getNumOfEqu());
  expectZonesMeet(k, P::THERMAL_CONDUCTIVITY, 1e-7);
}

// The ZnO glasses: the resistivity and conductivity one text each, the sample's note on both; SZ0's resistivity of
// about 3.72E+08 ohm-m at 140 K and 5.07E+07 at 293.16 K; the index in air at 20 C rising with the zinc oxide.
TEST(GlassesP246_LiteratureGlasses, ZincGlassesPairTheirResistivityAndConductivity) {
  const Glasses& g = classP246();
  const char* const SAMPLES[] = {"SZ0", "SZ5", "SZ10", "SZ15"};
  double index = 0;
  for (int i = 0; i < 4; ++i) {
    const long uid = ZNO_SERIES[i];
    const std::string note = std::string("melted for 3 h at $$1500C$$, sample ") + SAMPLES[i] + " in reference";
    expectResistivityFromConductivity(g, uid, note, 1e-4);
    const BlockOfData& n = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
    EXPECT_EQ(note + ", " + str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(n.getNote()));
    EXPECT_EQ("tested at $$20C$$", g.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
    EXPECT_DOUBLE_EQ(293.15, n.getRefTemperatureK());
    const double n1400 = DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 1400);
    EXPECT_GT(n1400, index) << uid;
    index = n1400;
    EXPECT_GT(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 1200),
              DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 1600));
  }
  const BlockOfData& r = g.at(SZ0, P::ELECTRICAL_RESISTIVITY, 0);
  EXPECT_NEAR(3.72341e8, DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, 140), 1e4);
  EXPECT_NEAR(5.07309e7, DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, 293.16), 1e3);
  EXPECT_NEAR(1.483916, DataChecker::value(g.at(SZ0, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 1200),
              1e-6);
}

// The flints' moduli from 293 K, Poisson's ratio and the bulk modulus worked out from E and G; Flint 617 and 620
// carrying the one conductivity of their neighbouring sample, whose composition each passes in its own spelling,
// Flint 720 its own, lower one.
TEST(GlassesP246_LiteratureGlasses, FlintModuliAndConductivityHangTogether) {
  const Glasses& g = classP246();
  for (long uid : FLINTS) expectModuliFromEAndG(g, uid);
  const BlockOfData &k617 = g.at(F617, P::THERMAL_CONDUCTIVITY, 0), &k620 = g.at(F620, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(str(k617.getEquation(0)), str(k620.getEquation(0)));
  EXPECT_EQ(str(k617.getNote()), str(k620.getNote()));
  EXPECT_NE(str(k617.getComposition()), str(k620.getComposition()));
  const BlockOfData& k720 = g.at(F720, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_LT(DataChecker::value(k720, P::THERMAL_CONDUCTIVITY, 300),
            DataChecker::value(k617, P::THERMAL_CONDUCTIVITY, 300));
  for (long uid : {F649, F689, F754}) EXPECT_EQ(nullptr, g.find(uid, P::THERMAL_CONDUCTIVITY, 0)) << uid;
  for (const BlockOfData* k : {&k617, &k620, &k720}) {
    EXPECT_EQ(273, k->getTemperature(0));
    EXPECT_EQ(373.16, k->getTemperature(1));
    EXPECT_EQ("5% error", str(k->getNote()));
  }
}

// The potassium-sodium silicates: the journal's mean expansion to 300 C one constant with dL/L and the CTE from it,
// the density carried along dL/L from room temperature and the base note before the citation; the melt on the
// liquid phase, about 10^12 Pa-s at Tg (CFP1's 1.10E+10 Pa-s at 900 K), Tg between the note's low annealing and
// softening points.
TEST(GlassesP246_LiteratureGlasses, AlkaliSilicatesCarryTheirExpansionAndMelt) {
  const Glasses& g = classP246();
  const long CFP[] = {CFP1, CFP6, CFP7};
  const char* const CODES[] = {"CFP1", "CFP6", "CFP7"};
  for (int i = 0; i < 3; ++i) {
    const long uid = CFP[i];
    SCOPED_TRACE(uid);
    const std::string base = std::string("glass ") + CODES[i] + " in reference, ";
    const BlockOfData& mte = g.at(uid, P::MTE, 0);
    const BlockOfData& rho = g.at(uid, P::DENSITY, 0);
    expectMeanExpansion(g, uid, DataChecker::value(mte, P::MTE, 293), DataChecker::value(rho, P::DENSITY, 293),
                        base + str(UserLabels::limitedData("$$300C$$")));
    EXPECT_EQ(base + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(g.at(uid, P::DL_L, 0).getNote()));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(rho.getNote()));
    EXPECT_EQ(base + str(ReferencesGlasses::ECOLOGICAL_GLASSES_GPC_2009), str(rho.getReference()));
    EXPECT_EQ(573.16, mte.getTemperature(1));
    const Material& m = g.byId(uid);
    const std::string note = str(m.getMaterialNote());
    const double softening = numberAfter(note, "$$") + 273.15;
    const double low = numberAfter(note.substr(note.find("high annealing")), "$$") + 273.15;
    EXPECT_GT(m.getTg(), low);
    EXPECT_LT(m.getTg(), softening);
    const BlockOfData& melt = g.at(uid, P::VISCOSITY, 1);
    EXPECT_EQ(nullptr, g.find(uid, P::VISCOSITY, 0));
    EXPECT_EQ("liquid", g.phaseLabel(uid, P::VISCOSITY, 1));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, melt.getEquationType());
    EXPECT_EQ(base + "penetometer-viscoimeter with a cylindrical penetration body", str(melt.getNote()));
    EXPECT_NEAR(12, std::log10(DataChecker::value(melt, P::VISCOSITY, m.getTg())), 0.5);
  }
  EXPECT_NEAR(1.10e10, DataChecker::value(g.at(CFP1, P::VISCOSITY, 1), P::VISCOSITY, 900), 0.01e10);
}

// The lead borates: the element list's Pb to B the name's PbO to twice its B2O3; every set on phase 0 "glass",
// the density's zones meeting through the transition and falling as the glass warms (the 42 mol % glass's 5.04
// g/cm^3 at 293 K), dL/L nought at 293 K and the cube root of the density's fall, the mean expansion dL/L / (T -
// 293), each on breakpoints of its own.
TEST(GlassesP246_LiteratureGlasses, LeadBoratesExpandAlongTheirDensity) {
  const Glasses& g = classP246();
  for (long uid : LEAD_BORATES) {
    SCOPED_TRACE(uid);
    const Material& m = g.byId(uid);
    const std::string name = str(m.getFullName()), comp = str(m.getComposition());
    const double pbo = std::stod(name), b2o3 = numberAfter(name, "PbO - ");
    const std::string atoms = atomListOf(comp);
    EXPECT_NEAR(pbo / (2 * b2o3), std::stod(atoms) / numberAfter(atoms, "Pb, "), 0.002);
    EXPECT_EQ("Pb B O GLASSES", str(m.getElementFamily()));
    for (int p : {P::DENSITY, P::DL_L, P::MTE}) EXPECT_EQ("glass", g.phaseLabel(uid, p, 0)) << p;
    const BlockOfData &rho = g.at(uid, P::DENSITY, 0), &dll = g.at(uid, P::DL_L, 0), &mte = g.at(uid, P::MTE, 0);
    expectZonesMeet(rho, P::DENSITY, 1e-6);
    expectZonesMeet(dll, P::DL_L, 1e-6);
    expectZonesMeet(mte, P::MTE, 1e-10);
    EXPECT_EQ(293, dll.getRefTemperatureK());
    EXPECT_EQ(293, mte.getRefTemperatureK());
    EXPECT_EQ(0, rho.getRefTemperatureK());
    EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 1e-5);
    const double top = rho.getTemperature(3), rho293 = DataChecker::value(rho, P::DENSITY, 293);
    for (const BlockOfData* d : {&dll, &mte}) EXPECT_EQ(top, d->getTemperature(3));
    for (double T = 303; T <= top; T += 10) {
      const double e = DataChecker::value(dll, P::DL_L, T);
      EXPECT_LT(DataChecker::value(rho, P::DENSITY, T), DataChecker::value(rho, P::DENSITY, T - 10)) << T;
      EXPECT_NEAR(std::cbrt(rho293 / DataChecker::value(rho, P::DENSITY, T)) - 1, e, 2e-4) << T;
      if (T >= 343) {
        EXPECT_NEAR(e / (T - 293), DataChecker::value(mte, P::MTE, T), 0.05 * e / (T - 293)) << T;
      }
    }
  }
  EXPECT_NEAR(5.04, DataChecker::value(g.at(PB42, P::DENSITY, 0), P::DENSITY, 293), 0.005);
  EXPECT_NE(g.at(PB33, P::DENSITY, 0).getTemperature(1), g.at(PB33, P::DL_L, 0).getTemperature(1));
  EXPECT_NE(g.at(PB33, P::DL_L, 0).getTemperature(1), g.at(PB33, P::MTE, 0).getTemperature(1));
}

// The lead silicates named by their composition: each its name's builder, the family naming oxygen from 88.75 wt %
// PbO on; the slags' melts on the liquid phase in the journal's order, from 930 to 1036 K up to 1268.16 K in zones
// that meet, thinning as they warm and, at 1268.16 K, as the lead rises.
TEST(GlassesP246_LiteratureGlasses, LeadSilicateMeltsThinWithLead) {
  const Glasses& g = classP246();
  for (const CountRow& row : ROWS) {
    if (row.uid != 18541 && std::find(std::begin(SLAGS), std::end(SLAGS), row.uid) == std::end(SLAGS)) continue;
    const Material& m = g.byId(row.uid);
    EXPECT_EQ(str(CompoStr::getCompoStrForSaltMixesAsCompounds(atomicWeights(), m.getFullName())),
              str(m.getComposition()))
        << row.uid;
    EXPECT_EQ(std::stod(row.name) >= 88.75 ? "Pb Si O GLASSES" : "Pb Si GLASSES", str(m.getElementFamily())) << row.uid;
  }
  double lead = 0, thinnest = 1e9;
  for (int i = 0; i < 16; ++i) {
    const long uid = SLAGS[i];
    SCOPED_TRACE(uid);
    const double pbo = std::stod(str(g.byId(uid).getFullName()));
    EXPECT_GT(pbo, lead);
    lead = pbo;
    EXPECT_EQ(nullptr, g.find(uid, P::VISCOSITY, 0));
    const BlockOfData& melt = g.at(uid, P::VISCOSITY, 1);
    EXPECT_EQ("liquid", g.phaseLabel(uid, P::VISCOSITY, 1));
    EXPECT_EQ("slag #" + std::to_string(i + 1) + " in reference", str(melt.getNote()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, melt.getEquationType());
    EXPECT_EQ(uid == 16524 || uid == 16531 ? 3 : 2, melt.getNumOfEqu());
    EXPECT_GE(melt.getTemperature(0), 930);
    EXPECT_LE(melt.getTemperature(0), 1036);
    EXPECT_EQ(1268.16, melt.getTemperature(melt.getNumOfEqu()));
    for (int k = 1; k < melt.getNumOfEqu(); ++k) {
      const double x = melt.getTemperature(k), below = DataChecker::value(melt, P::VISCOSITY, x - 1e-6);
      EXPECT_NEAR(below, DataChecker::value(melt, P::VISCOSITY, x + 1e-6), 1e-4 * below) << x;
    }
    for (double T = melt.getTemperature(0) + 5; T <= 1268.16; T += 5)
      EXPECT_LT(DataChecker::value(melt, P::VISCOSITY, T), DataChecker::value(melt, P::VISCOSITY, T - 5)) << T;
    const double top = DataChecker::value(melt, P::VISCOSITY, 1268.16);
    EXPECT_LT(top, thinnest);
    thinnest = top;
  }
  const BlockOfData& t = g.at(18541, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION, t.getRefTemperatureK());
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::TESTED_AT_20C_TRANSMISSION +
                ConstantsForRefractiveIndexData::EXTERNAL_TRANSMISSION),
            g.orientationLabel(18541, P::TRANSMISSION_VS_WL, 0, 0));
  EXPECT_EQ("992", str(t.getAddEditHistoryVersionStr()));
  for (double wl = 700; wl <= 4810; wl += 10) {
    EXPECT_GE(DataChecker::value(t, P::TRANSMISSION_VS_WL, wl), -0.01) << wl;
    EXPECT_LE(DataChecker::value(t, P::TRANSMISSION_VS_WL, wl), 1.0) << wl;
  }
  EXPECT_EQ(1, g.at(1524, P::THERMAL_CONDUCTIVITY, 0).getNumOfEqu());
}

// The sodium lead silicates: the element list's Pb to Si the name's PbO to SiO2; one citation on all eight sets,
// dL/L nought at 293 K with its CTE (the journal's within 3 % of the slope), mean expansion and density (the 21 mol %
// glass's 3.72 g/cm^3 at 293 K) from it; the 28 mol % glass expanding and weighing more.
TEST(GlassesP246_LiteratureGlasses, SodiumLeadSilicatesExpandFromLiquidNitrogen) {
  const Glasses& g = classP246();
  const FXString cite = g.at(NS21, P::DL_L, 0).getReference();
  for (long uid : {NS21, NS28}) {
    SCOPED_TRACE(uid);
    const Material& m = g.byId(uid);
    const std::string name = str(m.getFullName()), comp = str(m.getComposition());
    const std::string atoms = atomListOf(comp);
    EXPECT_NEAR(std::stod(name) / numberAfter(name, "PbO - "), std::stod(atoms) / numberAfter(atoms, "Pb, "), 0.002);
    const BlockOfData &dll = g.at(uid, P::DL_L, 0), &cte = g.at(uid, P::CTE, 0), &mte = g.at(uid, P::MTE, 0),
                      &rho = g.at(uid, P::DENSITY, 0);
    for (const BlockOfData* d : {&dll, &cte, &mte, &rho}) {
      EXPECT_EQ(str(cite), str(d->getReference()));
      EXPECT_EQ(77, d->getTemperature(0));
      EXPECT_EQ(300, d->getTemperature(1));
    }
    EXPECT_EQ(293, dll.getRefTemperatureK());
    EXPECT_EQ(293, mte.getRefTemperatureK());
    EXPECT_EQ(0, cte.getRefTemperatureK());
    EXPECT_EQ(0, rho.getRefTemperatureK());
    EXPECT_EQ("", str(dll.getNote()));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), str(cte.getNote()));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), str(mte.getNote()));
    EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 1e-8);
    const double rho293 = DataChecker::value(rho, P::DENSITY, 293);
    for (double T = 80; T <= 300; T += 10) {
      const double e = DataChecker::value(dll, P::DL_L, T), h = 0.01;
      const double slope =
          (DataChecker::value(dll, P::DL_L, T + h) - DataChecker::value(dll, P::DL_L, T - h)) / (2 * h);
      EXPECT_NEAR(slope, DataChecker::value(cte, P::CTE, T), 0.03 * slope) << T;
      EXPECT_NEAR(rho293 / std::pow(1 + e, 3), DataChecker::value(rho, P::DENSITY, T), 3e-4) << T;
      if (std::fabs(T - 293) > 20) {
        EXPECT_NEAR(e / (T - 293), DataChecker::value(mte, P::MTE, T), 0.01 * std::fabs(e / (T - 293))) << T;
      }
    }
  }
  EXPECT_NEAR(3.72, DataChecker::value(g.at(NS21, P::DENSITY, 0), P::DENSITY, 293), 0.005);
  for (int p : {P::CTE, P::DENSITY})
    EXPECT_GT(DataChecker::value(g.at(NS28, p, 0), p, 250), DataChecker::value(g.at(NS21, p, 0), p, 250)) << p;
}

// The potash lead and barium glasses: the short name in the other names, the analysis near the name's nominal
// amounts; the conductivity from 78 K rising as they warm and falling with the lead. Barium 1's boron oxide is
// B2O3 in its name and analysis (the source's B2O5 is no oxide of boron).
TEST(GlassesP246_LiteratureGlasses, LeadAndBariumGlassesConductHeatByTheirLead) {
  const Glasses& g = classP246();
  const struct {
    long uid;
    const char* other;
    const char* oxide;
  } ANALYSED[] = {{L3, "Leaded 3", "PbO"},
                  {L2, "Leaded 2", "PbO"},
                  {L4, "Leaded 4", "PbO"},
                  {BA1, "Barium 1", "BaO"},
                  {BA2, "Barium 2", "BaO"}};
  for (const auto& a : ANALYSED) {
    SCOPED_TRACE(a.uid);
    const Material& m = g.byId(a.uid);
    EXPECT_EQ(a.other, str(m.getOtherNames()));
    const std::string name = str(m.getFullName());
    const size_t at = name.find(std::string(" ") + a.oxide);
    const double nominal = std::stod(name.substr(name.rfind(' ', at - 1) + 1));
    EXPECT_NEAR(nominal, wtPctOf(str(m.getComposition()), a.oxide), 0.6);
    EXPECT_EQ(a.oxide == std::string("BaO") ? "Ba Si O GLASSES" : "Pb Si O GLASSES", str(m.getElementFamily()));
    const BlockOfData& k = g.at(a.uid, P::THERMAL_CONDUCTIVITY, 0);
    EXPECT_EQ(78, k.getTemperature(0));
    EXPECT_EQ("", str(k.getNote()));
    for (double T = 88; T <= k.getTemperature(1); T += 10)
      EXPECT_GT(DataChecker::value(k, P::THERMAL_CONDUCTIVITY, T),
                DataChecker::value(k, P::THERMAL_CONDUCTIVITY, T - 10));
  }
  auto k300 = [&](long uid) {
    return DataChecker::value(g.at(uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 300);
  };
  EXPECT_LT(k300(1524), k300(L2));
  EXPECT_LT(k300(L2), k300(L3));
  EXPECT_LT(k300(L3), k300(L4));
  EXPECT_LT(k300(BA1), k300(BA2));
  const std::string barium = str(g.byId(BA1).getComposition());
  EXPECT_NEAR(6.5, wtPctOf(barium, "B2O3"), 0.05);
  EXPECT_EQ(std::string::npos, barium.find("B2O5"));
  EXPECT_EQ(std::string::npos, str(g.byId(BA1).getFullName()).find("B2O5"));
}

}  // namespace
