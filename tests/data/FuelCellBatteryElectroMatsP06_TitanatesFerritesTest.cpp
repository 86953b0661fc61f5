// The titanates, zirconate, yttrium compounds, cathodes, pyrochlores and
// Mn-Zn ferrites (zDefineFuelCellBatteryElectroMatsP06): the separators
// and molecular weights, SrTiO3's two undoped sources and its chromium
// levels, the heat capacities written two ways, the diffusivities from
// their parents, the ferrites' moduli and the notes built from one text.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ElectroMatsTest;
using P = DefinePropNames;

const ElectroMats& oxides() {
  static const ElectroMats s(6, 6, 100, 32);
  return s;
}

constexpr long SRTIO3 = 1311, SRZRO3 = 1312, YCRO3 = 1314, MNZN_FERRITE = 1328;

}  // namespace

TEST(FuelCellBatteryElectroMatsP06, RecordsSetCountsAndMolecularWeights) {
  const ElectroMats& r = oxides();
  expectRecordsAndSets(
      r, {1311, 1312, -1, 1313, 1314, 1315, -1,   1316, -1,   1317, 1318, -1,   1319, -1,   1320, -1,
          1321, 1322, -1, 1323, -1,   1324, 1325, -1,   1326, 1327, -1,   1328, 1329, 1330, 1331, 1332},
      {36, 8, 0, 3, 3, 4, 0, 4, 0, 3, 3, 0, 3, 0, 3, 0, 3, 4, 0, 2, 0, 2, 2, 0, 2, 2, 0, 13, 1, 1, 1, 1});
  for (int i : {2, 6, 8, 11, 13, 15, 18, 20, 23, 26}) {
    EXPECT_EQ("-----", str(r.record(i).getFullName())) << i;
    EXPECT_EQ("O", str(r.record(i).getElementFamily())) << i;
    EXPECT_EQ("", str(r.record(i).getComposition())) << i;
  }
  // Only the compositions written with a molecular weight give one; the
  // Pr-doped Bi2O3 lots append their mol% form after the at% text.
  for (long uid = 1311; uid <= 1332; ++uid) {
    const bool withWeight = uid <= 1316 || uid == 1322 || uid == 1326 || uid == 1327;
    EXPECT_EQ(withWeight, r.byId(uid).getMolecularWeight() > 0.0) << uid;
  }
  EXPECT_NE(std::string::npos, str(r.byId(1317).getComposition()).find(" or 85 CC(Bi2O3)CC, 15 Pr (mol%)"));
  EXPECT_EQ("52 NiO, 48 YSZ (8% mol CC(Y2O3)CC) (vol %)", str(r.byId(1319).getComposition()));
  // The single crystal's composition is its own formula's, not its
  // polycrystalline neighbour's.
  EXPECT_NEAR(100 * 2.12 / 7, atomicPercent(str(r.byId(1329).getComposition()), "Fe"), 0.01);
  EXPECT_NE(str(r.byId(1328).getComposition()), str(r.byId(1329).getComposition()));
}

// SrTiO3 keeps its own phase-0 label per property, and the two undoped
// sources stand side by side as orientations.
TEST(FuelCellBatteryElectroMatsP06, StrontiumTitanateLabelsPerProperty) {
  const ElectroMats& r = oxides();
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY, P::HEAT_CAPACITY, P::SPECIFIC_HEAT, P::ELASTIC_MODULUS})
    EXPECT_EQ("solid", r.phaseLabel(SRTIO3, p, 0)) << p;
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                P::SEEBECK_COEFF}) {
    EXPECT_EQ("undoped", r.phaseLabel(SRTIO3, p, 0)) << p;
    EXPECT_EQ(p == P::THERMAL_DIFFUSIVITY ? "" : "Cr doped", r.phaseLabel(SRTIO3, p, 1)) << p;
  }
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ("Tarnwick", r.orientationLabel(SRTIO3, p, 0, 0)) << p;
    EXPECT_EQ("Velorani et al.", r.orientationLabel(SRTIO3, p, 0, 1)) << p;
  }
  const BlockOfData& n = r.at(SRTIO3, P::REFRACTIVE_INDEX_VS_WL, 0);
  EXPECT_EQ("tested at $$23C$$", r.phaseLabel(SRTIO3, P::REFRACTIVE_INDEX_VS_WL, 0));
  EXPECT_DOUBLE_EQ(296.15, n.getRefTemperatureK());
  EXPECT_NEAR(2.41, valueAt(n, P::REFRACTIVE_INDEX_VS_WL, 589.3), 0.01);
  // The elastic single values hold together: E / 2G - 1 and E G / (3 (3G - E)).
  expectElasticRelations([&](int p, double) { return valueAt(r.at(SRTIO3, p, 0), p, 293.15); }, {293.15}, 0.005);
}

// Undoped: the resistivity was given, so the conductivity carries the
// reciprocal note; chromium-doped: the conductivity was measured, so the
// resistivity does.  Every pair is one text stored twice.
TEST(FuelCellBatteryElectroMatsP06, ResistivityPairsAndTheirNotes) {
  const ElectroMats& r = oxides();
  for (int o : {0, 1}) {
    expectPairAt(r, {SRTIO3, 0, o});
    const std::string res = str(r.at(SRTIO3, P::ELECTRICAL_RESISTIVITY, 0, o).note);
    const std::string con = str(r.at(SRTIO3, P::ELECTRICAL_CONDUCTIVITY, 0, o).note);
    EXPECT_EQ(res.empty() ? byResistivity().substr(2) : res + byResistivity(), con) << o;
  }
  EXPECT_EQ("", str(r.at(SRTIO3, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_EQ(str(r.at(SRTIO3, P::SEEBECK_COEFF, 0).note), str(r.at(SRTIO3, P::ELECTRICAL_RESISTIVITY, 0, 1).note));
  for (int o = 0; o < 4; ++o) {
    expectPairAt(r, {SRTIO3, 1, o});
    const std::string con = str(r.at(SRTIO3, P::ELECTRICAL_CONDUCTIVITY, 1, o).note);
    EXPECT_EQ(con + byConductivity(), str(r.at(SRTIO3, P::ELECTRICAL_RESISTIVITY, 1, o).note)) << o;
    EXPECT_EQ(con, str(r.at(SRTIO3, P::SEEBECK_COEFF, 1, o).note)) << o;
  }
  EXPECT_EQ(nullptr, r.find(SRTIO3, P::ELECTRICAL_CONDUCTIVITY, 1, 4));
  EXPECT_EQ(nullptr, r.find(SRTIO3, P::ELECTRICAL_CONDUCTIVITY, 0, 2));
}

// Each chromium level's four sets carry its own batch, Sr Ti(1-c) Cr(c)
// O3, and its note ends with its own carriers.
TEST(FuelCellBatteryElectroMatsP06, ChromiumLevelsCarryTheirBatches) {
  const ElectroMats& r = oxides();
  const std::string own = str(r.byId(SRTIO3).getComposition());
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const double c = 0.001 * (o + 1);
    EXPECT_EQ(r.orientationLabel(SRTIO3, P::SEEBECK_COEFF, 1, o), std::to_string(c).substr(0, 5));
    const std::string lot = str(r.at(SRTIO3, P::SEEBECK_COEFF, 1, o).getComposition());
    EXPECT_NE(own, lot);
    EXPECT_NEAR(c / 5 * 100, atomicPercent(lot, "Cr"), 1e-9) << lot;
    for (int p : {P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
      EXPECT_EQ(lot, str(r.at(SRTIO3, p, 1, o).getComposition())) << p;
    EXPECT_NE(std::string::npos, str(r.at(SRTIO3, P::SEEBECK_COEFF, 1, o).note).find("/cm^3, mobility = "));
  }
  EXPECT_EQ("", str(r.at(SRTIO3, P::SEEBECK_COEFF, 0).getComposition()));
  EXPECT_EQ("", str(r.at(SRTIO3, P::ELECTRICAL_RESISTIVITY, 0, 1).getComposition()));
}

// SrZrO3's specific heat is its heat capacity's text with the record's
// molecular weight appended; SrTiO3's and YCrO3's, written apart, read as
// the heat capacity per gram; YCrO3's peaks at its Neel point.
TEST(FuelCellBatteryElectroMatsP06, HeatCapacitiesTwoWays) {
  const ElectroMats& r = oxides();
  const BlockOfData& hc = r.at(SRZRO3, P::HEAT_CAPACITY, 0);
  const BlockOfData& cp = r.at(SRZRO3, P::SPECIFIC_HEAT, 0);
  char mw[32];
  std::snprintf(mw, sizeof mw, " %.4f", r.byId(SRZRO3).getMolecularWeight());
  EXPECT_EQ(str(hc.getEquation(0)) + mw, str(cp.getEquation(0)));
  EXPECT_EQ(str(hc.getAddEditHistoryVersionStr()), str(cp.getAddEditHistoryVersionStr()));
  EXPECT_EQ(hc.getTemperature(1), cp.getTemperature(1));
  for (double T : {293.0, 1000.0, 2400.0})
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / r.byId(SRZRO3).getMolecularWeight(),
                valueAt(cp, P::SPECIFIC_HEAT, T), 1e-6)
        << T;
  for (long uid : {SRTIO3, YCRO3, 1326L, 1327L})
    expectSpecificHeatPerGram(r.byId(uid), r.at(uid, P::HEAT_CAPACITY, 0), r.at(uid, P::SPECIFIC_HEAT, 0));
  const BlockOfData& y = r.at(YCRO3, P::HEAT_CAPACITY, 0);
  const double peak = valueAt(y, P::HEAT_CAPACITY, 143);
  EXPECT_GT(peak, valueAt(y, P::HEAT_CAPACITY, 138));
  EXPECT_GT(peak, valueAt(y, P::HEAT_CAPACITY, 155));
  for (double T = 165; T <= 489; T += 10)
    EXPECT_GT(valueAt(y, P::HEAT_CAPACITY, T), valueAt(y, P::HEAT_CAPACITY, T - 10));
  EXPECT_TRUE(r.at(YCRO3, P::DENSITY, 0, 0).isSinglePointData());
  EXPECT_EQ("cubic", r.orientationLabel(YCRO3, P::DENSITY, 0, 0));
  EXPECT_EQ(0, str(r.at(YCRO3, P::DENSITY, 0, 0).getReference()).find("https://"));
}

// The diffusivities follow from the conductivity at their own label and
// the phase's specific heat and density, which the checker does not pair.
TEST(FuelCellBatteryElectroMatsP06, DiffusivitiesFollowTheirParents) {
  const ElectroMats& r = oxides();
  for (int o : {0, 1})
    expectDiffusivityOf(r.at(SRTIO3, P::THERMAL_DIFFUSIVITY, 0, o), r.at(SRTIO3, P::THERMAL_CONDUCTIVITY, 0, o),
                        r.at(SRTIO3, P::SPECIFIC_HEAT, 0), r.at(SRTIO3, P::DENSITY, 0));
  expectDiffusivityOf(r.at(SRZRO3, P::THERMAL_DIFFUSIVITY, 0, 0), r.at(SRZRO3, P::THERMAL_CONDUCTIVITY, 0, 0),
                      r.at(SRZRO3, P::SPECIFIC_HEAT, 0), r.at(SRZRO3, P::DENSITY, 0));
  // The second source's diffusivity breaks at 903 K, its conductivity at 904 K.
  EXPECT_EQ(903, r.at(SRTIO3, P::THERMAL_DIFFUSIVITY, 0, 1).getTemperature(1));
  EXPECT_EQ(904, r.at(SRTIO3, P::THERMAL_CONDUCTIVITY, 0, 1).getTemperature(1));
}

// The mean coefficients that break where their dL/L does not.
TEST(FuelCellBatteryElectroMatsP06, MeanCoefficientsKeepTheirOwnBreaks) {
  const ElectroMats& r = oxides();
  struct Breaks {
    long uid;
    double dll, mte;
  };
  for (const Breaks& b :
       {Breaks{1313, 723, 673}, Breaks{1318, 723, 773}, Breaks{1319, 500, 510}, Breaks{1323, 623, 723}}) {
    EXPECT_EQ(b.dll, r.at(b.uid, P::DL_L, 0).getTemperature(1)) << b.uid;
    EXPECT_EQ(b.mte, r.at(b.uid, P::MTE, 0).getTemperature(1)) << b.uid;
  }
  EXPECT_EQ(nullptr, r.find(1313, P::CTE, 0));
  EXPECT_EQ(nullptr, r.find(1323, P::CTE, 0));
}

// Mn0.6Zn0.4Fe2O4: the sets of each modulus are stored in the order air,
// nitrogen, oxygen but stand at the indices 1, 2 and 0; Poisson's ratio and
// the bulk modulus follow from E and G.
TEST(FuelCellBatteryElectroMatsP06, FerriteModuliByAtmosphere) {
  const ElectroMats& r = oxides();
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
    EXPECT_EQ("CC(O2)CC", r.orientationLabel(MNZN_FERRITE, p, 0, 0)) << p;
    EXPECT_EQ("air", r.orientationLabel(MNZN_FERRITE, p, 0, 1)) << p;
    EXPECT_EQ("CC(N2)CC", r.orientationLabel(MNZN_FERRITE, p, 0, 2)) << p;
    EXPECT_EQ(nullptr, r.find(MNZN_FERRITE, p, 0, 3)) << p;
  }
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    expectElasticRelations([&](int p, double T) { return valueAt(r.at(MNZN_FERRITE, p, 0, o), p, T); },
                           {293, 350, 400, 460}, 0.002);
    const std::string gas = r.orientationLabel(MNZN_FERRITE, P::ELASTIC_MODULUS, 0, o);
    EXPECT_EQ(0, str(r.at(MNZN_FERRITE, P::ELASTIC_MODULUS, 0, o).note).find("sintered in " + gas + " at "));
  }
  for (long uid : {1324L, 1325L, MNZN_FERRITE}) {
    const BlockOfData& rho = r.at(uid, P::DENSITY, 0);
    EXPECT_TRUE(rho.isSinglePointData()) << uid;
    EXPECT_EQ("", str(rho.note)) << uid;
    EXPECT_EQ("", str(rho.getReference())) << uid;
  }
}

// The single crystals' notes are one text with each crystal's own
// temperature below which a field raises the modulus.
TEST(FuelCellBatteryElectroMatsP06, FerriteCrystalNotesNameTheirTemperatures) {
  const ElectroMats& r = oxides();
  const std::string first = str(r.at(1329, P::ELASTIC_MODULUS, 0, 0).note);
  struct Crystal {
    long uid;
    const char* f;
  };
  for (const Crystal& c : {Crystal{1330, "$$350F$$"}, Crystal{1331, "$$305F$$"}, Crystal{1332, "$$305F$$"}}) {
    std::string expected = first;
    for (size_t at = expected.find("$$395F$$"); at != std::string::npos; at = expected.find("$$395F$$", at))
      expected.replace(at, 8, c.f);
    EXPECT_EQ(expected, str(r.at(c.uid, P::ELASTIC_MODULUS, 0, 0).note)) << c.uid;
    EXPECT_EQ("[110]", r.orientationLabel(c.uid, P::ELASTIC_MODULUS, 0, 0)) << c.uid;
  }
  EXPECT_EQ(2u, [&] {
    unsigned n = 0;
    for (size_t at = first.find("$$395F$$"); at != std::string::npos; at = first.find("$$395F$$", at + 1)) ++n;
    return n;
  }());
}
