// The Hoya optical glasses BAC4 to BACD11 (zDefineGlassesP010): the
// separator and five records with their data sets by number, the glass
// codes and fixed points, the converted specific heats, the expansion and
// density relations, the melts, the refractive-index series and the
// transmission curves.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/GlassesP010_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(10, 10, 40, 6);
  return glasses;
}

const CountRow ROWS[] = {
    {-1, "-----", 0, 0},         {14088, "Hoya BAC4", 29, 7},  {14094, "Hoya BACD2", 9, 7},
    {14095, "Hoya BACD4", 9, 7}, {14096, "Hoya BACD5", 29, 7}, {14089, "Hoya BACD11", 9, 7},
};

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, e, nu, bulk, k, cpJ, dif, rho, nd;
  bool series;  // the full series of index curves and a 2 mm transmission curve
};
const HoyaRow HOYA[] = {
    {14088, "569-560", 565, 583, 748, 863.15, 81.0, 0.253, 54.7, 0.0119, 0.703, 0.0059395, 2.85, 1.5689, true},
    {14094, "607-567", 615, 636, 780, 917.15, 77.0, 0.268, 55.3, 0.00811, 0.541, 0.0042467, 3.53, 1.6074, false},
    {14095, "613-586", 622, 638, 762, 919.15, 81.0, 0.271, 59.0, 0.00864, 0.557, 0.0043329, 3.58, 1.6128, false},
    {14096, "589-613", 579, 603, 724, 885.15, 87.0, 0.254, 58.9, 0.0106, 0.59, 0.0054942, 3.27, 1.5892, true},
    {14089, "564-608", 569, 588, 728, 870.15, 80.0, 0.241, 51.5, 0.00903, 0.598, 0.0049187, 3.07, 1.5639, false},
};

TEST(GlassesP010_Hoya, AppendsASeparatorAndFiveGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(85, total.curves);
  EXPECT_EQ(35, total.singles);
  const Material& sep = g().record(0);
  EXPECT_EQ("Si", str(sep.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(sep));
  EXPECT_EQ("14088|45|0|3", str(g().at(14088, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("14094|45|0|0", str(g().at(14094, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("14088|0|0|-1", str(g().at(14088, P::DL_L, 0).getDatasetUniqueIdentifierStr()));
}

TEST(GlassesP010_Hoya, IdentityAndRoomTemperatureValues) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    const Material& m = g().byId(r.uid);
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(r.code) + ", " +
                  UserLabels::getGlassCriticalTempsC(r.strain, r.annealing, r.softening)),
              str(m.getMaterialNote()));
    EXPECT_EQ(0, str(m.getOtherNames()).find(r.code));
    EXPECT_DOUBLE_EQ(r.tg, m.getTg());
    EXPECT_EQ("", str(m.getComposition()));
    auto rt = [&](int p) { return DataChecker::value(g().at(r.uid, p, 0), p, 293.15); };
    EXPECT_DOUBLE_EQ(r.e, rt(P::ELASTIC_MODULUS));
    EXPECT_DOUBLE_EQ(r.bulk, rt(P::BULK_MODULUS));
    EXPECT_NEAR(r.bulk, r.e / (3 * (1 - 2 * r.nu)), 0.0051 * r.bulk);
    EXPECT_NEAR(rt(P::SHEAR_MODULUS), r.e / (2 * (1 + r.nu)), 0.005 * rt(P::SHEAR_MODULUS));
    EXPECT_NEAR(r.cpJ / 4.184, rt(P::SPECIFIC_HEAT), 1e-9 * r.cpJ);
    EXPECT_NEAR(r.dif, r.k / (r.cpJ * r.rho), 5e-5 * r.dif);
    EXPECT_TRUE(startsWith(g().at(r.uid, P::SPECIFIC_HEAT, 0).getNote(), "average value"));
    EXPECT_TRUE(startsWith(g().at(r.uid, P::BULK_MODULUS, 0).getNote(), ConstantsForEstimatedFrom::CALCULATED_FROM_E_V));
  }
  EXPECT_EQ("607-567 N-SK2 S-BSM 2 J-SK2 H-ZK50", str(g().byId(14094).getOtherNames()));
  EXPECT_EQ("1.68021033E-01", str(g().at(14088, P::SPECIFIC_HEAT, 0).getEquation(0)));
}

// dL/L zero at 293 K, the instantaneous coefficient its derivative, the mean
// coefficient dL/L / (T - 293 K), the density carried along dL/L (BAC4's
// quoted density gives 2.84998 g/cm3 at 293 K).
TEST(GlassesP010_Hoya, ExpansionAndDensity) {
  for (const HoyaRow& r : HOYA) {
    expectHoyaExpansion(g(), r.uid, r.series ? 233 : 243, r.rho, r.uid == 14088 ? 3e-5 : 3e-6, 1e-8, r.uid == 14088);
    const bool limited = r.uid == 14094 || r.uid == 14089;
    EXPECT_EQ(limited ? "limited data" : "", str(g().at(r.uid, P::MTE, 0).getNote())) << r.uid;
  }
}

TEST(GlassesP010_Hoya, Melts) {
  for (const HoyaRow& r : HOYA) {
    expectHoyaMelt(g(), r.uid, r.strain, r.annealing, r.softening, 1e-4, r.uid == 14088 ? "952" : "944");
  }
}

// The 20 C dispersion curve: n_d at 587.6 nm and the glass code's first
// group, the three zones meeting; the temperature series at its orientations
// (-30 to 145 C, the 20 C curve at orientation 3) and the temperature curves
// agreeing with it at 293.15 K.
TEST(GlassesP010_Hoya, RefractiveIndexSeries) {
  const int temps[] = {-30, -10, 10, 20, 30, 50, 70, 90, 110, 130, 145};
  const double wavelengths[] = {404.7, 435.8, 480.0, 486.1, 546.1, 587.6, 632.8, 643.9, 656.3, 706.5};
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    const int o20 = r.series ? 3 : 0;
    expectHoyaDispersion(g(), r.uid, o20, r.code);
    const BlockOfData& n = g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o20);
    EXPECT_NEAR(r.nd, DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, 587.6), 1e-4);
    const int curves = r.series ? 11 : 1;
    for (int o = 0; o < curves; ++o) {
      const int t = r.series ? temps[o] : 20;
      EXPECT_EQ("tested at $$" + std::to_string(t) + "C$$", g().orientationLabel(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o));
      EXPECT_DOUBLE_EQ(t + 273.15, g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o).getRefTemperatureK()) << o;
    }
    EXPECT_EQ(nullptr, g().find(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, curves));
    for (int o = 0; o < (r.series ? 10 : 1); ++o)
      expectHoyaIndexVsT(g(), r.uid, o, r.series ? wavelengths[o] : 632.8, r.series ? 418.16 : 343.16, n, 6e-5);
  }
  EXPECT_EQ("measured at 480 nm", g().orientationLabel(14088, P::REFRACTIVE_INDEX_VS_T, 0, 2));
  EXPECT_EQ("measured at 404.7 nm", g().orientationLabel(14088, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  EXPECT_DOUBLE_EQ(243.14999999999998, g().at(14096, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getRefTemperatureK());
}

// Internal transmission: a fraction of 1, continuous over its zones, one
// phase per thickness, a thinner sample transmitting more.
TEST(GlassesP010_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    const int phases = r.series ? 3 : 2;
    EXPECT_EQ(nullptr, g().find(r.uid, P::TRANSMISSION_VS_WL, phases, 0));
    for (int q = 0; q < phases; ++q) {
      expectHoyaTransmission(g(), r.uid, q, 1550, 2e-7);
      if (q > 0) {
        const BlockOfData& t = g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0);
        const BlockOfData& thicker = g().at(r.uid, P::TRANSMISSION_VS_WL, q - 1, 0);
        for (double wl : {340.0, 360.0, 1400.0})
          EXPECT_GT(DataChecker::value(t, P::TRANSMISSION_VS_WL, wl), DataChecker::value(thicker, P::TRANSMISSION_VS_WL, wl))
              << q << " " << wl;
      }
    }
  }
  const BlockOfData& bacd2 = g().at(14094, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ("0.000000000E+00", str(bacd2.getEquation(0)));
  EXPECT_NEAR(0.25, DataChecker::value(bacd2, P::TRANSMISSION_VS_WL, 310), 0.02);
  EXPECT_NEAR(0.999, DataChecker::value(bacd2, P::TRANSMISSION_VS_WL, 500), 5e-4);
  EXPECT_EQ("-3.769608836E-18x + 9.990239862E-01", str(g().at(14096, P::TRANSMISSION_VS_WL, 1, 0).getEquation(5)));
}

}  // namespace
