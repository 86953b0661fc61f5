// The Schott laser glasses of zDefineGlassesP216: a separator, the phosphate glasses APG-1, APG-760 and BLG-80 and the
// laser glasses LG-680 to LG-950, with the data sheet's room-temperature values (G and K worked out from E and v,
// the specific heat from joules, the index at the sodium D line or, for LG-760 and LG-770, against wavelength) and
// its limited data from 20 to 300 C (to 90 C for the conductivity); LG-940 without specific heat and diffusivity.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP208_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long APG_1 = 10628, APG_760 = 10629, BLG_80 = 10630, LG_680 = 10621, LG_750 = 10622, LG_760 = 10623,
           LG_770 = 10624, LG_940 = 10625, LG_950 = 10626;
const long GLASSES[] = {APG_1, APG_760, BLG_80, LG_680, LG_750, LG_760, LG_770, LG_940, LG_950};

const Glasses& classP216() { return oharaClass(216, 10); }

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {APG_1, "Schott APG-1", 5, 7}, {APG_760, "Schott APG-760", 5, 7},
    {BLG_80, "Schott BLG-80", 5, 7}, {LG_680, "Schott LG-680", 5, 7}, {LG_750, "Schott LG-750", 5, 7},
    {LG_760, "Schott LG-760", 6, 6}, {LG_770, "Schott LG-770", 6, 6}, {LG_940, "Schott LG-940", 5, 5},
    {LG_950, "Schott LG-950", 5, 7}};
// clang-format on

// A name, the glass family, a composition text and Tg, nothing else; every set the data sheet's of 9.36.
TEST(GlassesP216_SchottLaser, AppendsASeparatorAndNineGlasses) {
  const Glasses& g = classP216();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(47, total.curves);
  EXPECT_EQ(59, total.singles);
  expectSchottBareSeparator(g.record(0));
  const double TG_C[] = {520, 520, 444, 468, 450, 350, 461, 456, 422};
  for (int i = 0; i < 9; ++i) {
    const Material& m = g.byId(GLASSES[i]);
    SCOPED_TRACE(GLASSES[i]);
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("based glass"));
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_DOUBLE_EQ(TG_C[i] + 273.15, m.getTg());
    DataTest::forEachDataSet(m, [&](int property, int phase, int, const BlockOfData& d) {
      EXPECT_EQ("936", str(d.getAddEditHistoryVersionStr())) << property;
      EXPECT_EQ(0, phase) << property;
      EXPECT_EQ(trimmedText(ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET), str(d.getReference())) << property;
    });
  }
  EXPECT_EQ(str(g.byId(APG_1).getComposition()), str(g.byId(APG_760).getComposition()));
  EXPECT_EQ(str(g.byId(LG_750).getComposition()), str(g.byId(LG_760).getComposition()));
  expectSchottLeavesOut(g, LG_940, {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY});
}

// The limited data: dL/L the mean CTE times (T - 293 K), the CTE its slope, from 293 to 573.16 K, the density
// falling along dL/L from its room-temperature value, the conductivity from 293 to 363.16 K; G and K worked out from
// E and v to the digits stored; the diffusivity k / (rho c) at 293.15 K to six digits.
TEST(GlassesP216_SchottLaser, TheDataSheetsRelations) {
  const Glasses& g = classP216();
  for (long uid : GLASSES) {
    SCOPED_TRACE(uid);
    auto at = [&](int p, double T) { return schottValue(g, uid, p, 0, T); };
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY, P::THERMAL_CONDUCTIVITY}) {
      EXPECT_EQ(293, g.at(uid, p, 0).getTemperature(0)) << p;
      EXPECT_DOUBLE_EQ(p == P::THERMAL_CONDUCTIVITY ? 363.16 : 573.16, g.at(uid, p, 0).getTemperature(1)) << p;
      EXPECT_NE(std::string::npos, str(g.at(uid, p, 0).getNote()).find(p == P::DENSITY ? "density" : "limited data"))
          << p;
    }
    EXPECT_EQ(293, g.at(uid, P::DL_L, 0).getRefTemperatureK());
    EXPECT_EQ(293, g.at(uid, P::MTE, 0).getRefTemperatureK());
    for (double T = 303; T <= 573; T += 30) {
      EXPECT_NEAR(at(P::MTE, T) * (T - 293), at(P::DL_L, T), 2e-11) << T;
      EXPECT_NEAR(at(P::DL_L, T + 0.5) - at(P::DL_L, T - 0.5), at(P::CTE, T), 2e-11) << T;
      EXPECT_LT(at(P::DENSITY, T), at(P::DENSITY, T - 10)) << T;
    }
    const double E = at(P::ELASTIC_MODULUS, 293.15), v = at(P::POISSONS_RATIO, 293.15);
    EXPECT_NEAR(E / (2 * (1 + v)), at(P::SHEAR_MODULUS, 293.15), 1e-7);
    EXPECT_NEAR(E / (3 * (1 - 2 * v)), at(P::BULK_MODULUS, 293.15), 1e-7);
    if (uid != LG_940) {
      const double D = at(P::THERMAL_CONDUCTIVITY, 293.15) / (at(P::DENSITY, 293.15) * at(P::SPECIFIC_HEAT, 293.15) /
                                                              ConstantsForSinglePointData::JOULES_TO_CALS);
      EXPECT_NEAR(1, D / at(P::THERMAL_DIFFUSIVITY, 293.15), 1e-5);
    }
  }
  EXPECT_NEAR(2.633, schottValue(g, APG_1, P::DENSITY, 0, 293), 5e-4);
  EXPECT_NEAR(3.04, schottValue(g, LG_940, P::DENSITY, 0, 293), 5e-4);
}

// Two glasses of one J/(g-K) figure store one product.
TEST(GlassesP216_SchottLaser, SpecificHeats) {
  const SchottJoules CASES[] = {{APG_1, 0.84, 0.20076481835564053},  {APG_760, 0.77, 0.18403441682600383},
                                {BLG_80, 0.71, 0.16969407265774378}, {LG_680, 0.92, 0.2198852772466539},
                                {LG_750, 0.72, 0.17208413001912043}, {LG_760, 0.75, 0.17925430210325047},
                                {LG_770, 0.77, 0.18403441682600383}, {LG_950, 0.72, 0.17208413001912043}};
  expectSchottJoulesSpecificHeats(classP216(), CASES);
}

// The index at the sodium D line (589.26 nm) at orientation 0; LG-760's and LG-770's against wavelength at 20 C,
// straight between 589, 633 and 1054 nm, its note naming those wavelengths.
TEST(GlassesP216_SchottLaser, TheIndex) {
  const Glasses& g = classP216();
  for (long uid : GLASSES) {
    const bool curve = uid == LG_760 || uid == LG_770;
    EXPECT_EQ(curve, g.find(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0) != nullptr) << uid;
    EXPECT_EQ(!curve, g.find(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0) != nullptr) << uid;
    if (!curve) {
      const BlockOfData& d = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
      EXPECT_TRUE(d.isSinglePointData()) << uid;
      EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
                       d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ("measured at 589.3 nm", g.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0));
    }
  }
  struct Points {
    long uid;
    double n589, n633, n1054;
  };
  for (const Points& c : {Points{LG_760, 1.5190, 1.5140, 1.5080}, Points{LG_770, 1.5086, 1.5070, 1.4996}}) {
    const BlockOfData& d = g.at(c.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
    EXPECT_EQ("tested at $$20C$$", g.orientationLabel(c.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
    EXPECT_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
    EXPECT_NE(std::string::npos, str(d.getNote()).find("589 nm, 633 nm, and 1054 nm"));
    expectZonesMeet(d, P::REFRACTIVE_INDEX_VS_WL, 1e-6);
    auto n = [&](double wl) { return DataChecker::value(d, P::REFRACTIVE_INDEX_VS_WL, wl); };
    EXPECT_NEAR(c.n589, n(589), 5e-5) << c.uid;
    EXPECT_NEAR(c.n633, n(633), 5e-5) << c.uid;
    EXPECT_NEAR(c.n1054, n(1054), 5e-5) << c.uid;
  }
}

}  // namespace
