// zDefineSemiCondOpticalMatsP08: the separator first, then As2S3 with its
// evaporated films, As2Se3, eight Se-As glasses, AgGaGe5Se12, BaGa2GeSe6,
// CdSe, two CdMgSe mixed crystals and Co3Se4: records, heat pairs, the
// films' grid of phases and orientations, the glasses' expansion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/SemiCondOpticalMatsTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& glasses() {
  static const Mats run(8, 8, 40, 17);
  return run;
}

const long AS2S3 = 1538, AS2SE3 = 15824, CDSE = 2473, CO3SE4 = 15862;
const long SE_AS[] = {16269, 16270, 16271, 16272, 16273, 16274, 16275, 16276};

TEST(SemiCondOpticalMatsP08_ChalcogenideGlasses, AppendsTheRecordsAtTheIndex) {
  expectRecordIdsAndSets(glasses(),
                         {-1, AS2S3, AS2SE3, 16269, 16270, 16271, 16272, 16273, 16274, 16275, 16276, 18573, 18575, CDSE,
                          17476, 17477, CO3SE4},
                         {0, 43, 10, 6, 5, 5, 5, 5, 5, 5, 5, 2, 3, 14, 2, 2, 2});
  EXPECT_EQ(583.15, glasses().byId(AS2S3).getTmp());
  EXPECT_EQ(472.0, glasses().byId(AS2S3).getTg());
  EXPECT_DOUBLE_EQ(987.15, glasses().byId(18573).getTmp());
  EXPECT_EQ("orpiment", str(glasses().byId(AS2S3).getOtherNames()));
}

// The type-4 pairs of As2S3 (crystal, glass and melt) and As2Se3 (solid and
// melt); the melts begin at or above the melting points.
TEST(SemiCondOpticalMatsP08_ChalcogenideGlasses, HeatCapacityPairs) {
  using P_ = DefinePropNames;
  for (int o : {0, 1}) {
    const BlockOfData& hc = glasses().at(AS2S3, P_::HEAT_CAPACITY, 0, o);
    const BlockOfData& sh = glasses().at(AS2S3, P_::SPECIFIC_HEAT, 0, o);
    EXPECT_EQ(str(hc.getEquation(0)) + str(glasses().byId(AS2S3).getMolecularWeightStr()), str(sh.getEquation(0))) << o;
  }
  EXPECT_EQ("878", str(glasses().at(AS2S3, P_::SPECIFIC_HEAT, 0, 1).getAddEditHistoryVersionStr()));
  expectSpecificHeatFromHeatCapacity(glasses(), AS2S3, 1);
  for (int phase : {0, 1}) expectSpecificHeatFromHeatCapacity(glasses(), AS2SE3, phase);
  EXPECT_EQ(585.0, glasses().at(AS2S3, P_::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_EQ(glasses().byId(AS2SE3).getTmp(), glasses().at(AS2SE3, P_::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_DOUBLE_EQ(2.65 * 6.895, valueAt(glasses().at(AS2SE3, P_::ELASTIC_MODULUS, 0), P_::ELASTIC_MODULUS, 293.15));
}

// The As2S3 films: three states by phase, four thicknesses by orientation,
// each note naming both; the diffusivities follow the conductivities.
TEST(SemiCondOpticalMatsP08_ChalcogenideGlasses, ArsenicSulfideFilms) {
  const char* states[] = {"as-deposited film", "photo-darkened film", "annealed film"};
  const char* thick[] = {"0.5 microns thick", "1 micron thick", "2 microns thick", "4 microns thick"};
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY})
    for (int phase = 0; phase < 3; ++phase) {
      EXPECT_EQ(states[phase], glasses().phaseLabel(AS2S3, p, phase));
      for (int o = 0; o < 4; ++o) {
        EXPECT_EQ(thick[o], glasses().orientationLabel(AS2S3, p, phase, o));
        EXPECT_EQ(0u, str(glasses().at(AS2S3, p, phase, o).getNote()).find(std::string(thick[o]) + ", "));
      }
    }
  EXPECT_EQ(2, glasses().at(AS2S3, P::THERMAL_CONDUCTIVITY, 0, 2).getNumOfEqu());
  EXPECT_EQ(350.0, glasses().at(AS2S3, P::THERMAL_DIFFUSIVITY, 0, 2).getTemperature(1));
  EXPECT_EQ(0.0, valueAt(glasses().at(AS2S3, P::TRANSMISSION_VS_WL, 0, 0), P::TRANSMISSION_VS_WL, 450));
}

// The Se-As glasses: one constant coefficient for MTE and CTE, dL/L zero at
// 293 K; only the 91.6 Se glass has a conductivity and an index, the
// others a melt viscosity.
TEST(SemiCondOpticalMatsP08_ChalcogenideGlasses, SeleniumArsenicGlasses) {
  for (long uid : SE_AS) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(str(glasses().at(uid, P::MTE, 0).getEquation(0)), str(glasses().at(uid, P::CTE, 0).getEquation(0)));
    EXPECT_NEAR(0.0, valueAt(glasses().at(uid, P::DL_L, 0), P::DL_L, 293), 1e-9);
    EXPECT_EQ("glass", glasses().phaseLabel(uid, P::DL_L, 0));
    EXPECT_EQ(uid == 16269, glasses().find(uid, P::VISCOSITY, 1) == nullptr);
    EXPECT_EQ(uid == 16269, glasses().find(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0) != nullptr);
  }
  EXPECT_DOUBLE_EQ(300.15, glasses().at(16269, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getRefTemperatureK());
}

// CdSe's axes and the polycrystal between them.
TEST(SemiCondOpticalMatsP08_ChalcogenideGlasses, CadmiumSelenideAxes) {
  expectPolycrystalAveragesAxes(glasses(), CDSE, {300.0, 600.0, 1000.0});
  EXPECT_NE(nullptr, glasses().find(CDSE, P::DENSITY, 0));
  EXPECT_EQ(2, glasses().at(CO3SE4, P::SPECIFIC_HEAT, 0).getNumOfEqu());
}

}  // namespace
