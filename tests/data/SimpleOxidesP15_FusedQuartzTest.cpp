// Fused quartz (zDefineSimpleOxidesP15): the separator and the record, its
// sets by property, the versions, the lots, the resistivity pairs, the
// optical sets' wavelengths and test temperatures, and the relations of the
// derived and supplied sets.
#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SimpleOxidesP08_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SimpleOxidesTest;
using P = DefinePropNames;

constexpr long SIO2 = 2709;
const Oxides& run() { static const Oxides o(15, 15, 360, 2); return o; }
double value(int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(SIO2, p, phase, o), p, x); }

TEST(SimpleOxidesP15_FusedQuartz, TheSeparatorAndTheRecord) {
  const SimpleOxidesP08::SeparatorRow separators[] = {{0, "O"}};
  const SimpleOxidesP08::MaterialRow materials[] = {
      {1, {SIO2, "CC(SiO2)CC (fused quartz)", "", "silicon dioxide", "Si O", {{13, 1}, {7, 2}}, 0}, 78, 0}};
  SimpleOxidesP08::expectRecords(run(), separators, materials);
  const Material& m = run().record(1);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(459678, 460677)), str(m.getMaterialNote()));
  EXPECT_NEAR(60.0843, m.getMolecularWeight(), 0.005);
  EXPECT_EQ(0.0, m.getTbp());
  std::map<int, int> perProperty;
  std::map<std::string, int> versions;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    ++perProperty[p];
    ++versions[str(d.getAddEditHistoryVersionStr())];
  });
  const std::map<int, int> expected = {{0, 6},  {8, 6},  {16, 6}, {24, 1}, {18, 1}, {26, 4}, {1, 2},  {25, 1},
                                       {17, 2}, {9, 2},  {3, 1},  {11, 1}, {19, 1}, {27, 1}, {2, 2},  {10, 2},
                                       {20, 2}, {28, 8}, {38, 1}, {45, 15}, {46, 12}, {49, 1}};
  EXPECT_EQ(expected, perProperty);
  const std::map<std::string, int> expectedVersions = {{"898", 8}, {"982", 3}, {"984", 1}, {str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), 66}};
  EXPECT_EQ(expectedVersions, versions);
}

// The lots of the viscosity, resistivity and emissivity sets; the
// resistivities stored again as conductivities, the notes saying so.
TEST(SimpleOxidesP15_FusedQuartz, LotsAndResistivityPairs) {
  int withLot = 0;
  DataTest::forEachDataSet(run().record(1), [&](int p, int, int, const BlockOfData& d) {
    if (str(d.getComposition()).empty()) return;
    ++withLot;
    EXPECT_TRUE(p == P::VISCOSITY || p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY || p == P::NORMAL_TOTAL_EMISSIVITY) << p;
  });
  EXPECT_EQ(9, withLot);
  EXPECT_EQ(str(run().at(SIO2, P::ELECTRICAL_RESISTIVITY, 1, 0).getComposition()), str(run().at(SIO2, P::ELECTRICAL_CONDUCTIVITY, 1, 0).getComposition()));
  for (int o = 0; o < 5; ++o) EXPECT_NE("", str(run().at(SIO2, P::NORMAL_TOTAL_EMISSIVITY, 0, o).getComposition())) << o;
  for (int o = 5; o < 8; ++o) EXPECT_EQ("", str(run().at(SIO2, P::NORMAL_TOTAL_EMISSIVITY, 0, o).getComposition())) << o;
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const struct {
    int phase, orientation;
  } pairs[] = {{0, -1}, {1, 0}};
  for (const auto& q : pairs) {
    const BlockOfData& r = run().at(SIO2, P::ELECTRICAL_RESISTIVITY, q.phase, q.orientation);
    const BlockOfData& c = run().at(SIO2, P::ELECTRICAL_CONDUCTIVITY, q.phase, q.orientation);
    EXPECT_TRUE(FeAlloysTest::sameCurve(r, c)) << q.phase;
    EXPECT_EQ(str(r.note).empty() ? reciprocal : str(r.note) + ", " + reciprocal, str(c.note)) << q.phase;
    const double lo = r.getTemperature(0), hi = r.getTemperature(1);
    for (double x = lo; x <= hi; x += (hi - lo) / 9)
      EXPECT_NEAR(1.0, value(P::ELECTRICAL_RESISTIVITY, q.phase, q.orientation, x) * value(P::ELECTRICAL_CONDUCTIVITY, q.phase, q.orientation, x), 1e-9) << x;
  }
  EXPECT_EQ("2709|2|1|0", str(run().at(SIO2, P::ELECTRICAL_RESISTIVITY, 1, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2709|10|0|-1", str(run().at(SIO2, P::ELECTRICAL_CONDUCTIVITY, 0).getDatasetUniqueIdentifierStr()));
}

// Refractive index against wavelength: wavelengths in nm as breakpoints and
// the test temperature as reference temperature; against temperature: the
// wavelength as the extra number; the transmission's thirteen breakpoints.
TEST(SimpleOxidesP15_FusedQuartz, OpticalSets) {
  const double temps[] = {30, 40, 50, 60, 70, 80, 90, 100, 150, 200, 250, 295};
  const int lambdas[] = {400, 500, 600, 700, 800, 900, 1000, 1500, 2000, 2500, 3000, 3500};
  for (int o = 0; o < 12; ++o) {
    const BlockOfData& wl = run().at(SIO2, P::REFRACTIVE_INDEX_VS_WL, 0, o);
    EXPECT_DOUBLE_EQ(temps[o], wl.getRefTemperatureK()) << o;
    EXPECT_DOUBLE_EQ(3500, wl.getTemperature(3)) << o;
    const BlockOfData& t = run().at(SIO2, P::REFRACTIVE_INDEX_VS_T, 0, o);
    EXPECT_DOUBLE_EQ(lambdas[o], t.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz) << o;
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(lambdas[o])), run().orientationLabel(SIO2, P::REFRACTIVE_INDEX_VS_T, 0, o));
    // The two families of curves meet: the index at a test temperature and
    // wavelength is the same read either way.
    for (int k = 0; k < 12; ++k)
      EXPECT_NEAR(value(P::REFRACTIVE_INDEX_VS_WL, 0, k, lambdas[o]), value(P::REFRACTIVE_INDEX_VS_T, 0, o, temps[k]), 2e-5) << lambdas[o] << " nm at " << temps[k] << " K";
  }
  for (int phase = 1; phase <= 3; ++phase) {
    EXPECT_DOUBLE_EQ(298.15, run().at(SIO2, P::REFRACTIVE_INDEX_VS_WL, phase, 0).getRefTemperatureK()) << phase;
    EXPECT_NEAR(1.45846, value(P::REFRACTIVE_INDEX_VS_WL, phase, 0, 587.6), 2e-4) << phase;
  }
  const BlockOfData& tr = run().at(SIO2, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(12, tr.getNumOfEqu());
  EXPECT_DOUBLE_EQ(2000, tr.getTemperature(0));
  EXPECT_DOUBLE_EQ(4760, tr.getTemperature(12));
  EXPECT_DOUBLE_EQ(293.15, tr.getRefTemperatureK());
}

TEST(SimpleOxidesP15_FusedQuartz, DerivedSetsKeepTheirRelations) {
  // Every grade: dL/L 0 at 293 K, CTE its slope; the mean coefficient the
  // quotient for the four grades, the source's own fits for the reference
  // and the average within a few per cent; the density from the average.
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& dll = run().at(SIO2, P::DL_L, 0, o);
    EXPECT_DOUBLE_EQ(293, dll.getRefTemperatureK());
    const double lo = dll.getTemperature(0), hi = dll.getTemperature(1);
    EXPECT_NEAR(0.0, value(P::DL_L, 0, o, 293), 2e-9) << o;
    for (double x = lo + 1; x < hi; x += (hi - lo) / 17) {
      const double slope = (value(P::DL_L, 0, o, x + 0.01) - value(P::DL_L, 0, o, x - 0.01)) / 0.02;
      EXPECT_NEAR(slope, value(P::CTE, 0, o, x), 1e-11) << o << " at " << x;
      if (std::fabs(x - 293) < 30) continue;
      const double ratio = value(P::DL_L, 0, o, x) / (x - 293);
      if (o == 0 || o == 5)
        EXPECT_NEAR(ratio, value(P::MTE, 0, o, x), 0.05e-6) << o << " at " << x;
      else
        EXPECT_NEAR(ratio, value(P::MTE, 0, o, x), 1e-12) << o << " at " << x;
    }
  }
  for (double x = 80; x <= 1000; x += 46)
    EXPECT_NEAR(2.220007 / std::pow(1 + value(P::DL_L, 0, 5, x), 3), value(P::DENSITY, 0, -1, x), 1e-6) << x;
  // Liquid specific heat by the molecular weight; the solid's own fit
  // follows the heat capacity per gram above 130 K.
  EXPECT_NEAR(60.0843, value(P::HEAT_CAPACITY, 1, -1, 3000) / value(P::SPECIFIC_HEAT, 1, -1, 3000), 1e-3);
  EXPECT_DOUBLE_EQ(130, run().at(SIO2, P::SPECIFIC_HEAT, 0).getTemperature(1));
  EXPECT_DOUBLE_EQ(135, run().at(SIO2, P::HEAT_CAPACITY, 0).getTemperature(1));
  for (double x = 150; x <= 2000; x += 50)
    EXPECT_NEAR(1.0, value(P::HEAT_CAPACITY, 0, -1, x) / 60.0843 / value(P::SPECIFIC_HEAT, 0, -1, x), 0.01) << x;
  // Poisson's ratio and bulk modulus from E and G.
  for (double x = 2; x <= 1700; x += 42) {
    const double E = value(P::ELASTIC_MODULUS, 0, -1, x), G = value(P::SHEAR_MODULUS, 0, -1, x);
    EXPECT_NEAR(E / (2 * G) - 1, value(P::POISSONS_RATIO, 0, -1, x), 1e-3) << x;
    EXPECT_NEAR(1.0, value(P::BULK_MODULUS, 0, -1, x) * 3 * (3 * G - E) / (E * G), 5e-3) << x;
  }
  // The thicker the plate, the higher its normal emissivity.
  for (double x = 700; x <= 1300; x += 100)
    for (int o = 0; o < 4; ++o) EXPECT_LT(value(P::NORMAL_TOTAL_EMISSIVITY, 0, o, x), value(P::NORMAL_TOTAL_EMISSIVITY, 0, o + 1, x)) << o << " at " << x;
  // The vapour's viscosity is its own curve, not its conductivity's texts.
  EXPECT_NE(str(run().at(SIO2, P::VISCOSITY, 2).getEquation(0)), str(run().at(SIO2, P::THERMAL_CONDUCTIVITY, 2).getEquation(0)));
  EXPECT_NEAR(1.3e-5, value(P::VISCOSITY, 2, -1, 293), 2e-7);
  // The melt's surface tension is the one given for every form of silica,
  // rising from 0.2982 N/m at 1773 K to 0.3075 N/m at 2073.16 K.
  EXPECT_NEAR(0.2982, value(P::SURFACE_TENSION, 1, -1, 1773), 1e-4);
  EXPECT_NEAR(0.3075, value(P::SURFACE_TENSION, 1, -1, 2073.16), 1e-4);
}

}  // namespace
