// The Hoya optical glasses BACD14 to BAFD7 (zDefineGlassesP011): the eight
// records with their data sets by number, glass codes and fixed points, the
// room-temperature values and their relations, the expansion groups from
// the file's mean coefficients, the melts, the index curves and the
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

// The static is built on the first call and shared by the tests below, so they read the same
// records and none may change them. The last argument, 8, equals the number of rows in ROWS and
// has to move with it.
const Glasses& g() {
  static const Glasses glasses(11, 11, 40, 8);
  return glasses;
}

// The last two columns are the counts of curves and of single points for each record. They add up
// to the totals of the first test: six records with 10 curves and two with 9 make 78, and eight
// times 7 single points make 56.
const CountRow ROWS[] = {
    {14090, "Hoya BACD14", 10, 7}, {14091, "Hoya BACD15", 10, 7}, {14092, "Hoya BACD16", 10, 7},
    {14093, "Hoya BACD18", 10, 7}, {14097, "Hoya BACED5", 10, 7}, {14098, "Hoya BAF10", 9, 7},
    {14099, "Hoya BAF11", 9, 7},   {14100, "Hoya BAFD7", 10, 7},
};

// The three fixed points are in C while tg is in K. The code must keep its three-digit, dash,
// three-digit form, because the dispersion check reads the Abbe digits from the fifth character
// on. The mte text is compared character by character, so trailing zeros count.
struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, e, nu, bulk, k, cpJ, dif, rho;
  const char* mte;
};
const HoyaRow HOYA[] = {
    {14090, "603-607", 618, 639, 756, 919.15, 84, 0.264, 59.3, 0.00826, 0.514, 0.0046851, 3.43, "3.79341974E-09x + 4.89296984E-06"},
    {14091, "623-581", 627, 649, 761, 929.15, 87, 0.269, 62.8, 0.00833, 0.515, 0.0045563, 3.55, "3.79341974E-09x + 4.99296984E-06"},
    {14092, "620-603", 618, 636, 735, 917.15, 88, 0.269, 63.5, 0.00807, 0.528, 0.0043421, 3.52, "2.98054408E-09x + 5.13019059E-06"},
    {14093, "639-555", 595, 613, 746, 893.15, 82, 0.281, 62.4, 0.00516, 0.794, 0.0017756, 3.66, "3.25150264E-09x + 5.95111700E-06"},
    {14097, "658-509", 581, 595, 729, 874.15, 94, 0.277, 70.3, 0.00896, 0.553, 0.0044512, 3.64, "4.60629540E-09x + 5.85574909E-06"},
    {14098, "670-472", 552, 569, 704, 849.15, 95, 0.277, 71, 0.00967, 0.569, 0.0047077, 3.61, "3.79341974E-09x + 6.09296984E-06"},
    {14099, "667-483", 552, 569, 696, 852.15, 98, 0.255, 66.7, 0.00838, 0.549, 0.004205, 3.63, "4.06437829E-09x + 6.01389625E-06"},
    {14100, "702-412", 558, 575, 707, 855.15, 97, 0.276, 72.2, 0.00902, 0.556, 0.0044447, 3.65, "4.33533685E-09x + 5.53482267E-06"},
};

TEST(GlassesP011_Hoya, AppendsEightGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(78, total.curves);
  EXPECT_EQ(56, total.singles);
  EXPECT_EQ("667-483  S-BAH11 J-BAF11 H-ZBaF16", str(g().byId(14099).getOtherNames()));
}

TEST(GlassesP011_Hoya, IdentityAndRoomTemperatureValues) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    const Material& m = g().byId(r.uid);
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
    EXPECT_EQ("", str(m.getComposition()));
    // The note must be the glass code text, a comma and the critical temperatures, in that order.
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(r.code) + ", " +
                  UserLabels::getGlassCriticalTempsC(r.strain, r.annealing, r.softening)),
              str(m.getMaterialNote()));
    // Position 0 means the other names begin with the glass code; a code further along, or none,
    // fails.
    EXPECT_EQ(0, str(m.getOtherNames()).find(r.code));
    EXPECT_DOUBLE_EQ(r.tg, m.getTg());
    auto rt = [&](int p) { return DataChecker::value(g().at(r.uid, p, 0), p, 293.15); };
    EXPECT_DOUBLE_EQ(r.e, rt(P::ELASTIC_MODULUS));
    EXPECT_DOUBLE_EQ(r.bulk, rt(P::BULK_MODULUS));
    // The table's nu enters only here, through K = E / (3 (1 - 2 nu)). For BACD14, 84 / (3 *
    // 0.472) is 59.32 against the tabled 59.3.
    EXPECT_NEAR(r.bulk, r.e / (3 * (1 - 2 * r.nu)), 0.0051 * r.bulk);
    // The table holds J/g-K and the record cal/g-K, hence the division by 4.184: 0.514 becomes
    // about 0.1228.
    EXPECT_NEAR(r.cpJ / 4.184, rt(P::SPECIFIC_HEAT), 1e-9 * r.cpJ);
    // Ties four columns of the table together. For BACD14, 0.00826 / (0.514 * 3.43) is 0.0046851.
    EXPECT_NEAR(r.dif, r.k / (r.cpJ * r.rho), 5e-5 * r.dif);
    EXPECT_DOUBLE_EQ(r.k, rt(P::THERMAL_CONDUCTIVITY));
  }
}

// The file's mean coefficient a x + m: dL/L = (x - 293) (a x + m), the
// instantaneous coefficient 2 a x + m - 293 a, the density carried along.
TEST(GlassesP011_Hoya, ExpansionAndDensity) {
  // Worked for BACD14 at 573 K: the mean coefficient is 7.067e-6/K, so dL/L is 280 times that,
  // 1.979e-3, and the density falls from 3.43 to 3.43 / 1.001979^3, about 3.4097.
  for (const HoyaRow& r : HOYA) {
    expectHoyaExpansion(g(), r.uid, 243, r.rho, 3e-6, 1e-10);
    EXPECT_EQ(r.mte, str(g().at(r.uid, P::MTE, 0).getEquation(0))) << r.uid;
    EXPECT_EQ("limited data", str(g().at(r.uid, P::MTE, 0).getNote())) << r.uid;
  }
}

TEST(GlassesP011_Hoya, Melts) {
  for (const HoyaRow& r : HOYA) {
    // BACED5 alone expects version 952. For BACD14 the melt has to run from 891 K (618 + 273) to
    // 1029.16 K (756 + 273.16).
    expectHoyaMelt(g(), r.uid, r.strain, r.annealing, r.softening, 1e-5, r.uid == 14097 ? "952" : "944");
  }
}

// The 20 C dispersion curve gives the glass code's index; the temperature
// curve at 632.8 nm meets it at 293.15 K.
TEST(GlassesP011_Hoya, RefractiveIndex) {
  for (const HoyaRow& r : HOYA) {
    // With the default slack of 0.5, code 603 accepts an n_d from 1.6025 to 1.6035.
    expectHoyaDispersion(g(), r.uid, 0, r.code);
    expectHoyaIndexVsT(g(), r.uid, 0, 632.8, 343.16, g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0), 1e-5);
  }
  // Pins BACD14 ten times closer than its three-digit code can.
  EXPECT_NEAR(1.6032, DataChecker::value(g().at(14090, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 587.56),
              5e-5);
}

TEST(GlassesP011_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    const bool baf = r.uid == 14098 || r.uid == 14099;
    // Asks for the thickness just past the last expected one: BAF10 and BAF11 stop at 5 mm, the
    // others at 2 mm. An extra curve would fail here.
    EXPECT_EQ(nullptr, g().find(r.uid, P::TRANSMISSION_VS_WL, baf ? 2 : 3, 0)) << r.uid;
    for (int q = 0; q < (baf ? 2 : 3); ++q) expectHoyaTransmission(g(), r.uid, q, r.uid == 14098 ? 700 : 1550, 4e-7);
  }
  EXPECT_EQ(290, g().at(14098, P::TRANSMISSION_VS_WL, 1, 0).getTemperature(0));
  // Compared as text, since a value this small, or the slope of -3.8e-18 in the next check, would
  // vanish within a numeric tolerance.
  EXPECT_EQ("7.105427358E-15", str(g().at(14100, P::TRANSMISSION_VS_WL, 2, 0).getEquation(0)));
  EXPECT_EQ("-3.769608836E-18x + 9.988571099E-01", str(g().at(14092, P::TRANSMISSION_VS_WL, 1, 0).getEquation(6)));
}

}  // namespace
