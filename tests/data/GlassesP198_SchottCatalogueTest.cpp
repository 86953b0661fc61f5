// The Schott optical glasses of zDefineGlassesP198: the lanthanum dense flint N-LASF55, the phosphate crowns N-PK51
// and N-PK52A and the phosphate dense crowns N-PSK3 and N-PSK53, each named by its glass code, with the data sheet's
// room-temperature values, mean CTE, density, conductivity and melt, the index at four temperatures and three
// wavelengths and the internal transmission of 25 and 10 mm; N-PSK53 a reduced record without heat and transmission
// data.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP190_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_LASF55 = 10743, N_PK51 = 10665, N_PK52A = 10666, N_PSK3 = 10667, N_PSK53 = 10788, N_LASF46B = 10742;

const Glasses& classP198() { return oharaClass(198, 5); }

const CountRow ROWS[] = {{N_LASF55, "Schott N-LASF55", 15, 6},
                         {N_PK51, "Schott N-PK51", 15, 6},
                         {N_PK52A, "Schott N-PK52A", 15, 6},
                         {N_PSK3, "Schott N-PSK3", 15, 6},
                         {N_PSK53, "Schott N-PSK53", 12, 4}};

TEST(GlassesP198_SchottCatalogue, AppendsNLasf55AndThePhosphateCrowns) {
  const Glasses& g = classP198();
  expectSchottClassCounts(g, ROWS, 72, 28);
  for (long uid : {N_LASF55, N_PK51, N_PK52A, N_PSK3, N_PSK53}) expectSchottCodedGlass(g, uid);
  // The unique IDs do not follow the load order.
  EXPECT_LT(N_PK51, N_LASF55);
  // The glass loaded before it, N-LASF46B, carries the unique ID one below.
  EXPECT_EQ(N_LASF46B + 1, N_LASF55);
  EXPECT_EQ(N_LASF46B, oharaClass(197, 4).byId(N_LASF46B).getUniqueID());
}

// The rules of the data sheet: dL/L and the CTE from the mean CTE line, the density through dL/L, the diffusivity
// from conductivity, specific heat and density; the melt 10^12 Pa-s at its first breakpoint, 995 K.
TEST(GlassesP198_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP198();
  expectSchottCatalogueRecord(g, {N_LASF55});
  expectSchottCatalogueRecord(g, {N_PSK3});
  EXPECT_NEAR(2.9100, schottValue(g, N_PSK3, P::DENSITY, 0, 293), 5e-5);
  EXPECT_NEAR(3.8601, schottValue(g, N_PK51, P::DENSITY, 0, 293), 5e-5);
  EXPECT_NEAR(3.7001, schottValue(g, N_PK52A, P::DENSITY, 0, 293), 5e-5);
  EXPECT_NEAR(1.0e12, schottValue(g, N_PK52A, P::VISCOSITY, 1, 740), 1e12 * 1e-6);
  EXPECT_NEAR(1.0e12, schottValue(g, N_PK51, P::VISCOSITY, 1, 761), 1e12 * 1e-6);
  EXPECT_NEAR(4.8601, schottValue(g, N_LASF55, P::DENSITY, 0, 293), 5e-5);
  const BlockOfData& melt = g.at(N_LASF55, P::VISCOSITY, 1);
  EXPECT_EQ(995, melt.getTemperature(0));
  EXPECT_NEAR(1.0e12, DataChecker::value(melt, P::VISCOSITY, 995), 1e12 * 1e-6);
}

// The conductivity is N-LASF40's (0.0081 W/(cm-K)) by 0.0090 / 0.0081, coefficient by coefficient.
TEST(GlassesP198_SchottCatalogue, ConductivityScalesNLasf40s) {
  const Glasses& g = classP198();
  const BlockOfData &k = g.at(N_LASF55, P::THERMAL_CONDUCTIVITY, 0),
                    &k40 = oharaClass(196, 5).at(10735, P::THERMAL_CONDUCTIVITY, 0);
  for (double t : {273.0, 293.0, 323.0, 373.16}) {
    EXPECT_NEAR(DataChecker::value(k40, P::THERMAL_CONDUCTIVITY, t) * 0.0090 / 0.0081,
                DataChecker::value(k, P::THERMAL_CONDUCTIVITY, t), 1e-11)
        << t;
  }
}

TEST(GlassesP198_SchottCatalogue, SpecificHeat) {
  const SchottJoules CASES[] = {{N_LASF55, 0.5, 0.11950286806883365},
                                {N_PK51, 0.62, 0.14818355640535372},
                                {N_PK52A, 0.67, 0.1601338432122371},
                                {N_PSK3, 0.682, 0.1630019120458891}};
  expectSchottJoulesSpecificHeats(classP198(), CASES);
}

// The 25 mm set from 365 nm in eight zones (370 and 390 nm its second and third breakpoints), the 10 mm set from
// 350 nm in nine; both 0 at their first breakpoint.
TEST(GlassesP198_SchottCatalogue, TransmissionGrids) {
  const Glasses& g = classP198();
  const BlockOfData &t25 = g.at(N_LASF55, P::TRANSMISSION_VS_WL, 0, 0),
                    &t10 = g.at(N_LASF55, P::TRANSMISSION_VS_WL, 1, 0);
  EXPECT_EQ(8, t25.getNumOfEqu());
  EXPECT_EQ(9, t10.getNumOfEqu());
  const double GRID25[] = {365, 370, 390}, GRID10[] = {350, 365, 370, 390};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(GRID25[k], t25.getTemperature(k)) << k;
  for (int k = 0; k < 4; ++k) EXPECT_EQ(GRID10[k], t10.getTemperature(k)) << k;
  EXPECT_NEAR(0, DataChecker::value(t25, P::TRANSMISSION_VS_WL, 365), 1e-6);
  EXPECT_NEAR(0, DataChecker::value(t10, P::TRANSMISSION_VS_WL, 350), 1e-6);
}

// The phosphate crowns' dL/L is the data sheet's, a few digits off the mean CTE line's, their CTE that dL/L's slope;
// N-PK51's diffusivity one unit in the seventh digit above conductivity / (density x specific heat).
TEST(GlassesP198_SchottCatalogue, ThePhosphateCrownsKeepTheDataSheetsDigits) {
  const Glasses& g = classP198();
  for (long uid : {N_PK51, N_PK52A}) {
    for (double t : {243.0, 293.0, 400.0, 573.16}) {
      const double dll = schottValue(g, uid, P::DL_L, 0, t), mte = schottValue(g, uid, P::MTE, 0, t);
      EXPECT_NEAR(mte * (t - 293), dll, 2e-8) << uid << ", " << t;
      EXPECT_NEAR((schottValue(g, uid, P::DL_L, 0, t + 0.5) - schottValue(g, uid, P::DL_L, 0, t - 0.5)),
                  schottValue(g, uid, P::CTE, 0, t), 1e-12)
          << uid << ", " << t;
    }
  }
  const double c = 0.62, rule = schottValue(g, N_PK51, P::THERMAL_CONDUCTIVITY, 0, 293.15) /
                                (schottValue(g, N_PK51, P::DENSITY, 0, 293.15) * c);
  EXPECT_NEAR(0.002716487, rule, 6e-10);
  EXPECT_DOUBLE_EQ(0.002716488, schottValue(g, N_PK51, P::THERMAL_DIFFUSIVITY, 0, 293.15));
}

// N-PK51's transmission in ten zones on both thicknesses, 0.02 and 0.28 at 300 and 320 nm for 25 mm, 0.209 at
// 300 nm for 10 mm; its 20 C index from 312 nm and falling as it warms, a phosphate crown's.
TEST(GlassesP198_SchottCatalogue, NPk51sTransmissionAndIndex) {
  const Glasses& g = classP198();
  const BlockOfData &t25 = g.at(N_PK51, P::TRANSMISSION_VS_WL, 0, 0), &t10 = g.at(N_PK51, P::TRANSMISSION_VS_WL, 1, 0);
  EXPECT_EQ(10, t25.getNumOfEqu());
  EXPECT_EQ(10, t10.getNumOfEqu());
  for (int k = 0; k <= 10; ++k) EXPECT_EQ(t25.getTemperature(k), t10.getTemperature(k)) << k;
  EXPECT_NEAR(0.02, DataChecker::value(t25, P::TRANSMISSION_VS_WL, 300), 1e-6);
  EXPECT_NEAR(0.28, DataChecker::value(t25, P::TRANSMISSION_VS_WL, 320), 1e-6);
  EXPECT_NEAR(0.209, DataChecker::value(t10, P::TRANSMISSION_VS_WL, 300), 1e-6);
  EXPECT_EQ(312, g.at(N_PK51, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(0));
  EXPECT_EQ(296, g.at(N_PK52A, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(0));
  EXPECT_EQ(290, g.at(N_PK52A, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  for (int o : {0, 1, 2}) {
    const BlockOfData& line = g.at(N_PK51, P::REFRACTIVE_INDEX_VS_T, 0, o);
    EXPECT_LT(DataChecker::value(line, P::REFRACTIVE_INDEX_VS_T, 343),
              DataChecker::value(line, P::REFRACTIVE_INDEX_VS_T, 243))
        << o;
  }
}

TEST(GlassesP198_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP198(), {N_LASF55, N_PK51, N_PK52A, N_PSK3, N_PSK53}, {N_PSK53});
}

// N-PSK53 a reduced record: the moduli, expansion, density, melt and the seven index curves, no specific heat,
// diffusivity, conductivity or transmission; its 20 C index from 334 nm, 3.6001 g/cm^3 at 293 K, 10^12 Pa-s at 879 K,
// its index falling as it warms.
TEST(GlassesP198_SchottCatalogue, NPsk53IsAReducedRecord) {
  const Glasses& g = classP198();
  expectSchottShortRecord(g, N_PSK53, false);
  expectSchottCatalogueRecord(g, {N_PSK53});
  EXPECT_NEAR(3.6001, schottValue(g, N_PSK53, P::DENSITY, 0, 293), 5e-5);
  EXPECT_EQ(334, g.at(N_PSK53, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getTemperature(0));
  const BlockOfData& melt = g.at(N_PSK53, P::VISCOSITY, 1);
  EXPECT_EQ(879, melt.getTemperature(0));
  EXPECT_NEAR(1.0e12, DataChecker::value(melt, P::VISCOSITY, 879), 1e12 * 1e-6);
  for (int o : {0, 1, 2}) {
    const BlockOfData& line = g.at(N_PSK53, P::REFRACTIVE_INDEX_VS_T, 0, o);
    EXPECT_LT(DataChecker::value(line, P::REFRACTIVE_INDEX_VS_T, 343),
              DataChecker::value(line, P::REFRACTIVE_INDEX_VS_T, 243))
        << o;
  }
}

}  // namespace
