// The Nikon (Hikari) lanthanum crowns and flints from zDefineGlassesP091 on, each class loaded on its own, beyond
// the rules every J-series record keeps: the two index families meeting as closely as each class says, the d line
// across the test temperatures, the room-temperature values tied together by their rounding, one reference and
// version code for all with the transmissions within each class's bounds, the data-set identifiers, and the
// high-transmission melts as their glasses but for their transmission.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesP036_Support.h"
#include "data/GlassesP072_Support.h"
#include "notes/ReferencesGlasses.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

using namespace GlassesNikonIds;

const int PARTS[] = {91,  92,  93,  94,  95,  96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107,
                     108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123};
const int CLASSES = sizeof(PARTS) / sizeof(PARTS[0]);

const Glasses& g(int part) {
  static std::unique_ptr<Glasses> loaded[CLASSES];
  const int k = part - PARTS[0];
  if (!loaded[k]) loaded[k].reset(new Glasses(part, part, 40, 4));
  return *loaded[k];
}

/// How closely a class's curves meet: the lines against temperature and the
/// test temperatures' curves at the nine temperatures other than 20 C (at
/// 587.6 nm on its own), the
/// lines and the 20 C curve at 293.15 K (at 587.6 and 546.1 nm on their own
/// where the class says so), and neighbouring transmission zones; the
/// lowest and highest transmission of the class.
struct Closeness {
  double atTemperatures, atTemperaturesD, atTwenty, atTwentyD, atTwentyE, zones, lowest, highest;
};

// clang-format off
const Closeness CLOSENESS[] = {
    {2e-5,   2e-5,   3e-4,   3e-4,   3e-4,   3e-7, 0.02, 0.9998},
    {1.1e-5, 1.1e-5, 1.5e-4, 3e-5,   3e-5,   1e-8, 0.02, 0.9998},
    {1.4e-5, 1.4e-5, 2.3e-4, 7.8e-5, 7.8e-5, 1e-8, 0.02, 0.9998},
    {1.5e-5, 1.5e-5, 1.5e-4, 2e-5,   2e-5,   1e-8, 0.02, 0.9998},
    {2e-5,   2e-5,   2.4e-4, 5e-5,   5e-5,   1e-8, 0.02, 0.9998},
    {2e-5,   2e-5,   2.5e-4, 5e-5,   5e-5,   2e-8, 0.02, 0.9998},
    {2e-5,   2e-5,   2e-4,   3.5e-5, 3.5e-5, 1e-8, 0.02, 0.9998},
    {2e-5,   2e-5,   3e-4,   7e-5,   1.5e-4, 1e-8, 0.02, 0.9998},
    {3e-5,   3e-5,   4e-4,   1.3e-4, 4e-4,   5e-7, 0.02, 0.9998},
    {3e-5,   3e-5,   4e-4,   5e-5,   4e-4,   2e-8, 0.01, 0.9998},
    {3e-5,   3e-5,   4e-4,   2e-5,   4e-4,   1e-7, 0.01, 0.9998},
    {3e-5,   3e-5,   4e-4,   1.3e-4, 4e-4,   4e-8, 0.01, 0.9998},
    {3e-5,   6e-6,   4e-4,   6e-5,   4e-4,   1e-7, 0.01, 0.9998},
    {3e-5,   3e-5,   4e-4,   6e-5,   4e-4,   4e-8, 0.01, 0.99992},
    {3e-5,   3e-5,   4e-4,   2.5e-5, 4e-4,   1e-7, 0.01, 0.9998},
    {3e-5,   3e-5,   4e-4,   2.5e-5, 4e-4,   5e-7, 0.02, 0.9998},
    {1e-5,   1e-5,   7e-4,   2.5e-5, 1e-5,   5e-8, 0.08, 0.9994},
    {5e-6,   5e-6,   7e-4,   1e-6,   5e-6,   1e-8, 0.01, 0.999},
    {5e-6,   5e-6,   1.3e-3, 1e-6,   5e-6,   1e-8, 0.04, 0.9999},
    {5e-6,   5e-6,   6e-4,   1e-6,   5e-6,   1e-8, 0.02, 0.999},
    {5e-6,   5e-6,   6e-4,   1e-6,   5e-6,   1e-7, 0.02, 0.9995},
    {5e-6,   5e-6,   6e-4,   1e-6,   5e-6,   1e-7, 0.04, 0.9991},
    {5e-6,   5e-6,   7.5e-4, 1e-6,   5e-6,   1e-7, 0.01, 0.9993},
    {5e-6,   5e-6,   4e-4,   1e-6,   5e-6,   1e-7, 0.02, 0.9997},
    {1e-5,   1e-5,   1e-4,   5e-6,   2e-5,   1e-7, 0.02, 0.9991},
    {5e-6,   5e-6,   1e-4,   1e-6,   5e-6,   1e-7, 0.0299, 0.9987},
    {5e-6,   5e-6,   1e-4,   1e-6,   5e-6,   1e-7, 0.0499, 0.9991},
    {5e-6,   5e-6,   1e-4,   1e-6,   5e-6,   1e-7, 0.0299, 0.998},
    {5e-6,   5e-6,   1e-4,   1e-6,   5e-6,   1e-7, 0.0099, 0.9982},
    {5e-6,   5e-6,   1e-4,   2e-6,   5e-6,   1e-7, 0.0299, 0.9988},
    {2e-5,   2e-5,   2e-4,   1e-4,   1e-4,   5e-6, 0.02,   0.9991},
    {2e-5,   2e-5,   1.8e-4, 5e-5,   1e-4,   1e-7, 0.01,   0.9994},
    {2e-5,   2e-5,   1.5e-4, 2e-5,   3e-5,   1e-6, 0.01,   0.9997},
};

// clang-format on

/// A glass of the classes from zDefineGlassesP091 on, and how closely its
/// lines at 435.8, 587.6 and 656.3 nm meet its 20 C curve at 293.15 K where
/// closer than its class's (0: as its class).
struct Glass {
  int part;
  long uid;
  double atLines;
};

/// Every glass of the classes in load order but Q-FK01AS, without moduli,
/// and Q-LASFPH3S, checked with their classes alone; J-LASFH13's and
/// J-LASFH15's lines, and their melts', meet their 20 C curves within 4E-05.
const std::vector<Glass>& glasses() {
  static std::vector<Glass> all;
  if (all.empty())
    for (int part : PARTS)
      for (int i = 0; i < g(part).end() - g(part).start(); ++i) {
        const long uid = g(part).record(i).getUniqueID();
        if (uid < 0 || uid == QFK01AS || uid == QLASFPH3S) continue;
        const bool close = uid == LASFH13 || uid == LASFH13HS || uid == LASFH15 || uid == LASFH15HS;
        all.push_back({part, uid, close ? 4e-5 : 0});
      }
  return all;
}

const Closeness& closeness(const Glass& r) { return CLOSENESS[r.part - PARTS[0]]; }

/// How closely the two index families meet at test temperature o (5: 20 C)
/// and line l (3 and 2: 587.6 and 546.1 nm).
double meeting(const Glass& r, int o, int l) {
  if (o != 5) return l == 3 ? closeness(r).atTemperaturesD : closeness(r).atTemperatures;
  const double c = l == 3 ? closeness(r).atTwentyD : l == 2 ? closeness(r).atTwentyE : closeness(r).atTwenty;
  return r.atLines > 0 && (l == 0 || l == 3 || l == 4) ? std::min(c, r.atLines) : c;
}

double at(const Glass& r, int property, int orientation, double x) {
  return nikonValue(g(r.part), r.uid, property, 0, orientation, x);
}

// At the nine test temperatures other than 20 C each line's curve against
// temperature meets that temperature's curve, at 293.15 K the 20 C curve, as
// closely as the class says; the 20 C curve's zones join within 1E-08.
TEST(GlassesP091_Nikon, IndexFamiliesMeetClosely) {
  const int TEMPS_C[] = {-65, -50, -30, -10, 10, 20, 30, 50, 70, 85};
  const double LINES[] = {435.8, 486.1, 546.1, 587.6, 656.3};
  for (const Glass& r : glasses()) {
    for (int o = 0; o < 10; ++o)
      for (int l = 0; l < 5; ++l)
        EXPECT_NEAR(at(r, P::REFRACTIVE_INDEX_VS_WL, o, LINES[l]),
                    at(r, P::REFRACTIVE_INDEX_VS_T, l, TEMPS_C[o] + 273.15), meeting(r, o, l))
            << r.uid << " at " << TEMPS_C[o] << " C, " << LINES[l] << " nm";
    const BlockOfData& n = g(r.part).at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 5);
    for (int k = 1; k < 3; ++k)
      EXPECT_NEAR(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, n.getTemperature(k) - 1e-9),
                  DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, n.getTemperature(k) + 1e-9), 1e-8)
          << r.uid;
  }
}

// At the d line the ten curves against wavelength rise with their test
// temperature, the 20 C curve's between the 10 C and 30 C curves', but where
// the catalogue puts the 20 C curve above the 30 C one (J-LASF010, 1.834077
// against 1.834067).
TEST(GlassesP091_Nikon, IndexAtTheDLineAcrossTheTestTemperatures) {
  const struct {
    int part;
    long uid;
    double at20, at30;  // 0: rising throughout
  } ROWS[] = {{93, LASF010, 1.834077, 1.834067}, {93, LASF013, 0, 0}, {93, LASF014, 0, 0}};
  for (const auto& r : ROWS) {
    SCOPED_TRACE(r.uid);
    auto n = [&r](int o) { return nikonValue(g(r.part), r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o, 587.6); };
    for (int o = 1; o < 10; ++o) {
      if (r.at20 == 0 || o != 6) {
        EXPECT_GT(n(o), n(o - 1)) << o;
      }
    }
    if (r.at20 != 0) {
      EXPECT_NEAR(r.at20, n(5), 5e-7);
      EXPECT_NEAR(r.at30, n(6), 5e-7);
    }
  }
}

// Shear and bulk modulus from E and Poisson's ratio to two decimals; the
// specific heat a whole number of J/(g-K) thousandths over 4.184, and the
// diffusivity from the conductivity, that specific heat and the density at
// 293 K, both to five significant digits.
TEST(GlassesP091_Nikon, RoomTemperatureValuesFollowFromEachOther) {
  auto round = [](double v, int digits) {
    const double scale = std::pow(10.0, digits - 1 - (int)std::floor(std::log10(std::abs(v))));
    return std::round(v * scale) / scale;
  };
  for (const Glass& r : glasses()) {
    SCOPED_TRACE(r.uid);
    auto value = [&r](int property) { return nikonValue(g(r.part), r.uid, property, 0, -1, 293.15); };
    const double E = value(P::ELASTIC_MODULUS), v = value(P::POISSONS_RATIO);
    EXPECT_NEAR(std::round(100 * E / (2 * (1 + v))) / 100, value(P::SHEAR_MODULUS), 1e-9);
    EXPECT_NEAR(std::round(100 * E / (3 * (1 - 2 * v))) / 100, value(P::BULK_MODULUS), 1e-9);
    const double c = std::round(4184 * value(P::SPECIFIC_HEAT)) / 1000;  // J/(g-K)
    EXPECT_NEAR(round(c / 4.184, 5), value(P::SPECIFIC_HEAT), 1e-12);
    const double rho = std::round(100 * nikonValue(g(r.part), r.uid, P::DENSITY, 0, -1, 293)) / 100;
    EXPECT_NEAR(round(value(P::THERMAL_CONDUCTIVITY) / (rho * c), 5), value(P::THERMAL_DIFFUSIVITY), 1e-12);
  }
}

// Every data set names the catalogue and was added in 9.44, the
// transmissions in 9.84, and J-LASF05's and J-SF15's melts edited in 9.52; the
// transmissions join as closely as the class says and stay within its lowest
// and highest value.
TEST(GlassesP091_Nikon, OneReferenceAndTheCataloguesVersions) {
  for (const Glass& r : glasses()) {
    SCOPED_TRACE(r.uid);
    DataTest::forEachDataSet(g(r.part).byId(r.uid), [&r](int property, int, int, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesGlasses::NIKON_HIKARI_GLASSES), str(d.getReference())) << property;
      const bool edited = (r.uid == LASF05 || r.uid == SF15) && property == P::VISCOSITY;
      const char* version = property == P::TRANSMISSION_VS_WL ? "984" : "944";
      EXPECT_EQ(edited ? "944 952" : version, str(d.getAddEditHistoryVersionStr())) << property;
      if (edited) {
        EXPECT_EQ(952, d.getLastAddEditHistoryVersion());
      }
    });
    const BlockOfData& t = g(r.part).at(r.uid, P::TRANSMISSION_VS_WL, 0, 0);
    for (int k = 1; k < t.getNumOfEqu(); ++k)
      EXPECT_NEAR(DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(k) - 1e-9),
                  DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(k) + 1e-9), closeness(r).zones)
          << t.getTemperature(k);
    for (double x = t.getTemperature(0); x <= 2400; x += 1) {
      EXPECT_GE(DataChecker::value(t, P::TRANSMISSION_VS_WL, x), closeness(r).lowest - 1e-9) << x;
      EXPECT_LE(DataChecker::value(t, P::TRANSMISSION_VS_WL, x), closeness(r).highest) << x;
    }
  }
}

// The identifiers carry each record's own unique ID and each set's place,
// for every set (the 20 C index at orientation 5 although it is stored
// first); the test temperatures are converted from whole degrees C at load
// (-65 C as the sum gives it).
TEST(GlassesP091_Nikon, DataSetIdentifiers) {
  for (const Glass& r : glasses()) {
    SCOPED_TRACE(r.uid);
    DataTest::forEachDataSet(g(r.part).byId(r.uid),
                             [&r](int property, int phase, int orientation, const BlockOfData& d) {
                               const std::string id = std::to_string(r.uid) + "|" + std::to_string(property) + "|" +
                                                      std::to_string(phase) + "|" + std::to_string(orientation);
                               EXPECT_EQ(id, str(d.getDatasetUniqueIdentifierStr()));
                             });
  }
  EXPECT_EQ(-65 + 273.15, g(91).at(LAK18, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getRefTemperatureK());
  EXPECT_EQ(1, g(91).at(LAK7, P::DL_L, 0).getNumOfEqu());
}

/// A high-transmission melt is its glass in every data set but the
/// transmission (and the property `alsoOwn`, -1: none), with the same other
/// names, note and Tg.
void expectMeltOfGlass(const Glasses& g, long base, long hs, int alsoOwn = -1) {
  EXPECT_EQ(28, expectSetsSameWhere(g, base, hs, [alsoOwn](int property, int, int) {
              return property != P::TRANSMISSION_VS_WL && property != alsoOwn;
            }));
  const Material &b = g.byId(base), &h = g.byId(hs);
  EXPECT_EQ(str(b.getOtherNames()), str(h.getOtherNames()));
  EXPECT_EQ(str(b.getMaterialNote()), str(h.getMaterialNote()));
  EXPECT_EQ(b.getTg(), h.getTg());
}

}  // namespace

// J-LASF021HS, the first glass of zDefineGlassesP096, is J-LASF021, the last
// of zDefineGlassesP095, melted for the blue: the same record in every data
// set but the transmission, its note adding the critical temperatures on
// which both melts rest.
TEST(GlassesP091_Nikon, HighTransmissionMeltAcrossTwoClasses) {
  const Glasses both(95, 96, 40, 6);
  EXPECT_EQ(28, expectSetsSameWhere(both, LASF021, LASF021HS,
                                    [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; }));
  const Material &base = both.byId(LASF021), &hs = both.byId(LASF021HS);
  EXPECT_EQ(str(base.getOtherNames()), str(hs.getOtherNames()));
  EXPECT_EQ(str(base.getMaterialNote()) + ", " + str(UserLabels::getGlassCriticalTempsC(577, 610, 722)),
            str(hs.getMaterialNote()));
  EXPECT_EQ(base.getTg(), hs.getTg());
  for (double x : {360, 380, 400, 420, 500})
    EXPECT_GT(nikonValue(both, LASF021HS, P::TRANSMISSION_VS_WL, 0, 0, x),
              nikonValue(both, LASF021, P::TRANSMISSION_VS_WL, 0, 0, x) + 0.004)
        << x;
  EXPECT_NEAR(nikonValue(both, LASF021, P::TRANSMISSION_VS_WL, 0, 0, 700),
              nikonValue(both, LASF021HS, P::TRANSMISSION_VS_WL, 0, 0, 700), 1e-8);
}

// J-LASF05HS, the first glass of zDefineGlassesP097, is J-LASF05, the last of
// zDefineGlassesP096, melted for the near ultraviolet: the same record in
// every data set but the transmission, and its melt never edited.
TEST(GlassesP091_Nikon, HighTransmissionMeltOfJLasf05) {
  const Glasses both(96, 97, 40, 6);
  expectMeltOfGlass(both, LASF05, LASF05HS);
  EXPECT_EQ("944 952", str(both.at(LASF05, P::VISCOSITY, 1, -1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("944", str(both.at(LASF05HS, P::VISCOSITY, 1, -1).getAddEditHistoryVersionStr()));
  const auto tr = [&both](long uid, double x) { return nikonValue(both, uid, P::TRANSMISSION_VS_WL, 0, 0, x); };
  for (double x : {320, 340, 380, 400}) EXPECT_GT(tr(LASF05HS, x), tr(LASF05, x) + 0.01) << x;
  for (double x : {1600, 2000, 2400}) EXPECT_LT(tr(LASF05HS, x), tr(LASF05, x) - 0.003) << x;
  EXPECT_NEAR(tr(LASF05, 550), tr(LASF05HS, 550), 1e-8);
}

// J-LASFH13HS, written once with J-LASFH13 in zDefineGlassesP098, is the same
// record in every data set but the transmission, which begins at 350 nm and
// is higher up to 1200 nm and lower at the long end.
TEST(GlassesP091_Nikon, HighTransmissionMeltOfJLasfh13) {
  const Glasses& one = g(98);
  expectMeltOfGlass(one, LASFH13, LASFH13HS);
  const BlockOfData& t13 = one.at(LASFH13, P::TRANSMISSION_VS_WL, 0, 0);
  const BlockOfData& ths = one.at(LASFH13HS, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(10, t13.getNumOfEqu());
  EXPECT_EQ(9, ths.getNumOfEqu());
  EXPECT_EQ(350, ths.getTemperature(0));
  EXPECT_EQ(2400, ths.getTemperature(9));
  const auto tr = [&one](long uid, double x) { return nikonValue(one, uid, P::TRANSMISSION_VS_WL, 0, 0, x); };
  EXPECT_NEAR(0.15, tr(LASFH13HS, 360), 1e-6);
  EXPECT_NEAR(0.73, tr(LASFH13, 390), 1e-6);
  for (double x : {360, 390, 420, 500, 900}) EXPECT_GT(tr(LASFH13HS, x), tr(LASFH13, x) + 0.003) << x;
  for (double x : {2000, 2400}) EXPECT_LT(tr(LASFH13HS, x), tr(LASFH13, x) - 0.004) << x;
  // The straight first zone of J-LASFH13 keeps its vanishing x2 term.
  EXPECT_NEAR(0.35, tr(LASFH13, 370), 1e-9);
}

// J-LASFH15HS, the first glass of zDefineGlassesP099, is J-LASFH15, the last
// of zDefineGlassesP098, written once with it: the same record in every data
// set but the transmission, which is higher in the near ultraviolet and blue.
TEST(GlassesP091_Nikon, HighTransmissionMeltOfJLasfh15AcrossTwoClasses) {
  const Glasses both(98, 99, 40, 6);
  expectMeltOfGlass(both, LASFH15, LASFH15HS);
  const auto tr = [&both](long uid, double x) { return nikonValue(both, uid, P::TRANSMISSION_VS_WL, 0, 0, x); };
  for (double x : {370, 380, 390, 400, 420}) EXPECT_GT(tr(LASFH15HS, x), tr(LASFH15, x) + 0.01) << x;
  EXPECT_NEAR(tr(LASFH15, 360), tr(LASFH15HS, 360), 1e-8);
}

// J-LASFH17HS, the first glass of zDefineGlassesP100, is J-LASFH17, the last
// of zDefineGlassesP099, written once with it: the same record in every data
// set but the transmission and the end of the melt, whose text is the same.
TEST(GlassesP091_Nikon, HighTransmissionMeltOfJLasfh17AcrossTwoClasses) {
  const Glasses both(99, 100, 40, 6);
  expectMeltOfGlass(both, LASFH17, LASFH17HS, P::VISCOSITY);
  const BlockOfData &melt = both.at(LASFH17, P::VISCOSITY, 1), &meltHs = both.at(LASFH17HS, P::VISCOSITY, 1);
  EXPECT_EQ(str(melt.getEquation(0)), str(meltHs.getEquation(0)));
  EXPECT_EQ(melt.getTemperature(0), meltHs.getTemperature(0));
  EXPECT_EQ(1061, melt.getTemperature(1));
  EXPECT_EQ(1061.16, meltHs.getTemperature(1));
  EXPECT_NEAR(6.6, std::log10(DataChecker::value(melt, P::VISCOSITY, 1061)), 1e-4);
  const auto tr = [&both](long uid, double x) { return nikonValue(both, uid, P::TRANSMISSION_VS_WL, 0, 0, x); };
  for (double x : {370, 390, 420}) EXPECT_GT(tr(LASFH17HS, x), tr(LASFH17, x) + 0.01) << x;
  EXPECT_EQ(1400, both.at(LASFH17HS, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(6));
  EXPECT_EQ(1600, both.at(LASFH17, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(6));
}

// J-LASFH24HS, the first glass of zDefineGlassesP102, is J-LASFH24, the last
// of zDefineGlassesP101, written once with it: the same record in every data
// set but the transmission, higher from 370 to 500 nm; J-LASFH24's straight
// second zone keeps its vanishing x2 term.
TEST(GlassesP091_Nikon, HighTransmissionMeltOfJLasfh24AcrossTwoClasses) {
  const Glasses both(101, 102, 40, 6);
  expectMeltOfGlass(both, LASFH24, LASFH24HS);
  const auto tr = [&both](long uid, double x) { return nikonValue(both, uid, P::TRANSMISSION_VS_WL, 0, 0, x); };
  for (double x : {370, 390, 420, 500}) EXPECT_GT(tr(LASFH24HS, x), tr(LASFH24, x) + 0.004) << x;
  EXPECT_EQ(370, both.at(LASFH24HS, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(360, both.at(LASFH24, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_NEAR(0.34, tr(LASFH24, 380), 1e-9);
}

// J-LF7's transmission peaks inside its zone from 420 to 550 nm, J-LLF2's at
// the vertex of its zone from 1200 to 1600 nm, the highest of these glasses.
TEST(GlassesP091_Nikon, TransmissionPeaksInsideAZone) {
  const struct {
    long uid;
    double at, peak;
  } PEAKS[] = {{LF7, 545, 0.997914}, {LLF2, 1300, 0.9999157}};
  for (const auto& p : PEAKS) {
    SCOPED_TRACE(p.uid);
    const auto tr = [&p](double x) { return nikonValue(g(104), p.uid, P::TRANSMISSION_VS_WL, 0, 0, x); };
    EXPECT_NEAR(p.peak, tr(p.at), 5e-7);
    EXPECT_LT(tr(p.at - 5), tr(p.at));
    EXPECT_LT(tr(p.at + 5), tr(p.at));
  }
}
