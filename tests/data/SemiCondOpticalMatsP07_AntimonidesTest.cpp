// zDefineSemiCondOpticalMatsP07: MnIn2S4, NaLaS2 and its CaS solid
// solutions, the separator, and the antimonides AlSb, BkSb, CdSb, CrSb2,
// FeSb2, GaSb, InSb, two In-Ga-Sb melts, ZnSb and Zn-48Sb: the records,
// the mixture compositions, the heat pairs, the melts and the twins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/SemiCondOpticalMatsTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& antimonides() {
  static const Mats run(7, 7, 40, 19);
  return run;
}

const long MNIN2S4 = 2529, NALAS2 = 2583, ALSB = 2470, CDSB = 2472, CRSB2 = 15869, FESB2 = 15888, GASB = 2498,
           INSB = 2510, ZNSB = 2522, ZN48SB = 3285;
const long MIXTURES[] = {2584, 2585, 2586, 2587, 2588};

TEST(SemiCondOpticalMatsP07_Antimonides, AppendsTheRecordsAtTheIndex) {
  expectRecordIdsAndSets(antimonides(),
                         {MNIN2S4, NALAS2, 2584, 2585, 2586, 2587, 2588, -1, ALSB, 3426, CDSB, CRSB2, FESB2, GASB, INSB,
                          17308, 17309, ZNSB, ZN48SB},
                         {4, 2, 2, 2, 2, 2, 2, 0, 8, 4, 5, 2, 4, 19, 23, 1, 1, 3, 9});
  EXPECT_EQ("Mn(InS2)2", str(antimonides().byId(MNIN2S4).getOtherNames()));
  const struct {
    long uid;
    double melt;
  } MELTS[] = {{CDSB, 729}, {GASB, 985}, {INSB, 796.15}};
  for (const auto& m : MELTS) EXPECT_EQ(m.melt, antimonides().byId(m.uid).getTmp()) << m.uid;
}

// The NaLaS2-CaS solid solutions: the composition names the mixture of the
// record's name and holds the atoms of x NaLaS2 and (1 - x) CaS.
TEST(SemiCondOpticalMatsP07_Antimonides, SolidSolutionsNameTheirMixture) {
  const double x[] = {0.8, 0.6, 0.5, 0.3, 0.1};
  for (int i = 0; i < 5; ++i) {
    const Material& m = antimonides().byId(MIXTURES[i]);
    SCOPED_TRACE(MIXTURES[i]);
    EXPECT_EQ("Na La Ca S", str(m.getElementFamily()));
    const std::string name = str(m.getFullName());
    EXPECT_EQ(std::to_string((int)std::lround(100 * x[i])) + " CC(NaLaS2)CC - " +
                  std::to_string((int)std::lround(100 * (1 - x[i]))) + " CaS (mol %)",
              name);
    std::string mix = name;
    mix.replace(mix.find(" - "), 3, ", ");
    EXPECT_NE(std::string::npos, str(m.getComposition()).find(mix));
    EXPECT_TRUE(antimonides().at(MIXTURES[i], P::DENSITY, 0).isSinglePointData());
    EXPECT_LT(valueAt(antimonides().at(MIXTURES[i], P::DENSITY, 0), P::DENSITY, 293.15),
              valueAt(antimonides().at(NALAS2, P::DENSITY, 0), P::DENSITY, 293.15));
  }
}

// The type-4 pairs: the specific heat the heat capacity with the molecular
// weight; FeSb2's and GaSb's solid and liquid.
TEST(SemiCondOpticalMatsP07_Antimonides, HeatCapacityPairs) {
  expectSpecificHeatFromHeatCapacity(antimonides(), ALSB, 0);
  expectSpecificHeatFromHeatCapacity(antimonides(), CDSB, 1);
  expectSpecificHeatFromHeatCapacity(antimonides(), CRSB2, 0);
  for (long uid : {FESB2, GASB})
    for (int phase : {0, 1}) expectSpecificHeatFromHeatCapacity(antimonides(), uid, phase);
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 970",
            str(antimonides().at(ALSB, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("970", str(antimonides().at(CDSB, P::HEAT_CAPACITY, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ(1500.0, antimonides().at(ALSB, P::SPECIFIC_HEAT, 1).getTemperature(1));
  EXPECT_EQ(1450.0, antimonides().at(ALSB, P::HEAT_CAPACITY, 1).getTemperature(1));
}

// GaSb's and InSb's melts: their expansion from the density at the melting
// point; InSb's liquid sets carry two releases.
TEST(SemiCondOpticalMatsP07_Antimonides, MeltsExpandFromTheirDensity) {
  const struct {
    long uid;
    double T0, T1;
    const char* version;
  } MELTS[] = {{GASB, 985, 1490, "982"}, {INSB, 796, 1950, "982 988"}};
  for (const auto& m : MELTS) {
    SCOPED_TRACE(m.uid);
    const BlockOfData& rho = antimonides().at(m.uid, P::DENSITY, 1);
    const BlockOfData& dll = antimonides().at(m.uid, P::DL_L, 1);
    EXPECT_EQ(m.T0, dll.getRefTemperatureK());
    EXPECT_EQ(0.0, antimonides().at(m.uid, P::CTE, 1).getRefTemperatureK());
    EXPECT_NEAR(std::cbrt(valueAt(rho, P::DENSITY, m.T0) / valueAt(rho, P::DENSITY, m.T1)) - 1,
                valueAt(dll, P::DL_L, m.T1), 5e-5);
    EXPECT_EQ(m.version, str(dll.getAddEditHistoryVersionStr()));
  }
  for (long uid : {GASB, INSB})
    EXPECT_DOUBLE_EQ(296.15, antimonides().at(uid, P::REFRACTIVE_INDEX_VS_WL, 0).getRefTemperatureK()) << uid;
}

// InSb's moduli by orientation and Zn-48Sb's three solidification fields,
// whose conductivities are their resistivity curves; the 8.8 T labels of
// the thermal and electrical sets differ by one word.
TEST(SemiCondOpticalMatsP07_Antimonides, OrientationsAndTwins) {
  EXPECT_EQ("<111> axis", antimonides().orientationLabel(INSB, P::ELASTIC_MODULUS, 0, 2));
  EXPECT_EQ("<100> axis", antimonides().orientationLabel(INSB, P::SHEAR_MODULUS, 0, 1));
  EXPECT_EQ(nullptr, antimonides().find(INSB, P::SHEAR_MODULUS, 0, 2));
  expectConductivityTwins(antimonides(), ZN48SB, 0, {0, 1, 2});
  EXPECT_EQ("solidified under a 8.8 T field", antimonides().orientationLabel(ZN48SB, P::THERMAL_CONDUCTIVITY, 0, 2));
  EXPECT_EQ("solidified under an 8.8 T field",
            antimonides().orientationLabel(ZN48SB, P::ELECTRICAL_CONDUCTIVITY, 0, 2));
  EXPECT_EQ(1, antimonides().at(ZN48SB, P::THERMAL_CONDUCTIVITY, 0, 0).getNumOfEqu());
  EXPECT_TRUE(antimonides().at(ZNSB, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ("", str(antimonides().at(ZNSB, P::DENSITY, 0).getReference()));
}

}  // namespace
