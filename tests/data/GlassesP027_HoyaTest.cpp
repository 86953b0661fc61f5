// The Hoya flints FF5 and FF8, a separator and the lanthanum crowns LAC7 to
// LAC12 (zDefineGlassesP027): the eight records with their data sets by
// number, the relations of the room-temperature values, the expansion
// groups, the melts, the index curves (FF8's at eleven temperatures and ten
// wavelengths) and the transmission curves.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

// Built on the first call and then shared by all the tests below, which only read it through a
// const reference.
const Glasses& g() {
  static const Glasses glasses(27, 27, 40, 8);
  return glasses;
}

// The numbers don't follow the names: LAC10 and LAC12 lie below LAC7, so the order of records has
// to come from ROWS and not from sorting these.
const long FF5 = 14154, FF8 = 14155, LAC7 = 14160, LAC8 = 14162, LAC9 = 14163, LAC10 = 14156, LAC12 = 14157;

// Record order, with curves and then single values. The glasses with three transmission curves and
// a short index have 10 curves, those with two have 9. FF5 has 3 single values where the others
// have 7, as it lacks the four elastic ones.
const CountRow ROWS[] = {
    {FF5, "Hoya FF5", 10, 3},   {FF8, "Hoya FF8", 29, 7},   {-1, "-----", 0, 0},          {LAC7, "Hoya LAC7", 9, 7},
    {LAC8, "Hoya LAC8", 10, 7}, {LAC9, "Hoya LAC9", 9, 7}, {LAC10, "Hoya LAC10", 9, 7}, {LAC12, "Hoya LAC12", 9, 7},
};

// The strain, annealing and softening points are in C, tg and visHi in K. visHi is the softening
// point + 273.16, so FF5's 641 gives 914.16.
struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif, rho, visHi;
  int transmissionSegments[3];  // 10, 5 and 2 mm; 0: none
  // Wavelength in nm at which the transmission curves end; FF5's stop at 700.
  double end;
};
// The separator has no row here, so the loops over HOYA never look up its -1.
const HoyaRow HOYA[] = {
    {FF5, "593-354", 491, 507, 641, 788.15, 0.00956, 0.73, 0.0049606, 2.64, 914.16, {7, 8, 9}, 700},
    {FF8, "752-251", 549, 561, 700, 842.15, 0.00783, 0.616, 0.0040481, 3.14, 973.16, {9, 10, 8}, 1550},
    {LAC7, "652-584", 616, 632, 717, 909.15, 0.00848, 0.589, 0.0039772, 3.62, 990.16, {10, 11, 0}, 1550},
    {LAC8, "713-539", 612, 628, 704, 909.15, 0.00932, 0.597, 0.0040975, 3.81, 977.16, {9, 9, 6}, 1550},
    {LAC9, "691-547", 586, 606, 682, 884.15, 0.00857, 0.585, 0.0040136, 3.65, 955.16, {9, 9, 0}, 1550},
    {LAC10, "720-503", 592, 612, 692, 890.15, 0.00834, 0.588, 0.003665, 3.87, 965.16, {10, 9, 0}, 1550},
    {LAC12, "678-555", 613, 631, 715, 910.15, 0.00832, 0.582, 0.003762, 3.80, 988.16, {9, 9, 0}, 1550},
};

TEST(GlassesP027_Hoya, AppendsSevenGlassesAndASeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  // 10 + 29 + 0 + 9 + 10 + 9 + 9 + 9 curves; the single values are 3 + 6 x 7 = 45.
  EXPECT_EQ(85, total.curves);
  EXPECT_EQ(45, total.singles);
  // Fetched by position, so it must stay third in ROWS.
  const Material& separator = g().record(2);
  EXPECT_EQ(Material::BREAK_STRING, separator.getFullName());
  EXPECT_EQ("Si GLASSES", str(separator.getElementFamily()));
  EXPECT_EQ("", str(separator.getMaterialNote()));
  EXPECT_EQ(0, DataTest::countDataSets(separator));
  for (int prop : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
    EXPECT_EQ(nullptr, g().find(FF5, prop, 0)) << prop;
  EXPECT_EQ("720-503 (N-LAK10) S-LAL10 J-LAK10 K-LaK10 H-LaK8A", str(g().byId(LAC10).getOtherNames()));
}

TEST(GlassesP027_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  for (const HoyaRow& r : HOYA)
    expectHoyaRecord(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho, false);
}

TEST(GlassesP027_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    // FF8 alone has the full expansion set, up to 300 C + 273.16; the others carry the "limited
    // data" note on their mean coefficient.
    if (r.uid == FF8) {
      expectFullExpansion(g(), r.uid, r.rho, 573.16);
    } else {
      expectHoyaExpansion(g(), r.uid, 243, r.rho, 5e-6, 1e-11);
      EXPECT_EQ("limited data", str(g().at(r.uid, P::MTE, 0).getNote()));
    }
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, r.uid == FF8 ? "952" : "944");
  }
}

// The short records hold the index at 20 C and 632.8 nm alone, both at
// orientation 0; FF8 at orientation 0 holds the -30 C and 404.7 nm curves.
TEST(GlassesP027_Hoya, RefractiveIndex) {
  expectFullIndex(g(), FF8, "752-251", 1e-6);
  for (const HoyaRow& r : HOYA) {
    // FF8 was checked above, and its orientation 0 isn't the 20 C curve that the following lines
    // expect.
    if (r.uid == FF8) continue;
    expectBasicIndex(g(), r.uid, r.code);
    EXPECT_EQ(365, g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getTemperature(0)) << r.uid;
    // An empty orientation 1 shows that the 632.8 nm curve stands alone.
    EXPECT_EQ(nullptr, g().find(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, 1)) << r.uid;
  }
  EXPECT_EQ("tested at $$-30C$$", g().orientationLabel(FF8, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
  EXPECT_EQ("measured at 404.7 nm", g().orientationLabel(FF8, P::REFRACTIVE_INDEX_VS_T, 0, 0));
}

TEST(GlassesP027_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      // A zero demands that the curve be absent, and the continue keeps the checks below from
      // asking for it.
      if (r.transmissionSegments[q] == 0) {
        EXPECT_EQ(nullptr, g().find(r.uid, P::TRANSMISSION_VS_WL, q, 0));
        continue;
      }
      expectHoyaTransmission(g(), r.uid, q, r.end, 1e-6);
      const BlockOfData& t = g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      // For these curves the breakpoints returned by getTemperature are wavelengths in nm.
      EXPECT_EQ(280, t.getTemperature(0));
    }
  }
}

}  // namespace
