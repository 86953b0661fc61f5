// zDefineSemiCondOpticalMatsP04: the ternary phosphides CuSi2P3, CuSi4P3,
// GeAs0.5P0.5 and Ni3Zr2P3, the separator, and the sulfides CdS, GaS, HgS,
// LiGaS2, LiInS2 and MoS2: records, twins, heat pairs, CdS's pellet sets
// against frequency, LiGaS2's axes and its two transmission ranges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/SemiCondOpticalMatsTestSupport.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& sulfides() {
  static const Mats run(4, 4, 40, 11);
  return run;
}

const long CUSI2P3 = 15397, CUSI4P3 = 2536, GEASP = 2499, NI3ZR2P3 = 16562, CDS = 2471, GAS = 2497, HGS = 2503,
           LIGAS2 = 18570, LIINS2 = 18571, MOS2 = 2525;

TEST(SemiCondOpticalMatsP04_PhosphidesAndSulfides, AppendsTheRecordsAtTheIndex) {
  using C = Compo;
  // clang-format off
  expectRecords(sulfides(), {
      {{CUSI2P3, "CC(CuSi2P3)CC", "", "", "Cu Si P", C::WITH_MW, {{28, 1}, {13, 2}, {14, 3}}}, 3, 1},
      {{CUSI4P3, "CC(CuSi4P3)CC", "", "", "Cu Si P", C::WITH_MW, {{28, 1}, {13, 4}, {14, 3}}}, 4, 0},
      {{GEASP, "CC(GeAs0.5P0.5)CC", "", "", "Ge As P", C::WITH_MW, {{31, 1}, {32, 0.5}, {14, 0.5}}}, 2, 0},
      {{NI3ZR2P3, "CC(Ni3Zr2P3)CC", "", "", "Ni Zr P", C::WITH_MW, {{27, 3}, {39, 2}, {14, 3}}}, 2, 0},
      {{-1, "-----", "", "", "", C::LITERAL, {}}, 0, 0},
      {{CDS, "CdS", "", "", "Cd S", C::WITH_MW, {{47, 1}, {15, 1}}}, 22, 2},
      {{GAS, "GaS", "", "", "Ga S", C::WITH_MW, {{30, 1}, {15, 1}}, 1233.15}, 4, 3},
      {{HGS, "HgS", "", "", "Hg S", C::WITH_MW, {{79, 1}, {15, 1}}}, 2, 1},
      {{LIGAS2, "CC(LiGaS2)CC", "", "Lithium thiogallate", "Li Ga S", C::WITH_MW, {{2, 1}, {30, 1}, {15, 2}}, 1304}, 19, 6},
      {{LIINS2, "CC(LiInS2)CC", "", "", "Li In S", C::WITH_MW, {{2, 1}, {48, 1}, {15, 2}}, 1153.15}, 4, 5},
      {{MOS2, "CC(MoS2)CC", "", "molybdenum disulfide", "Mo S", C::WITH_MW, {{41, 1}, {15, 2}}}, 9, 0},
  }, 71, 18);
  // clang-format on
  EXPECT_EQ("Debye temperature at $$263K$$", str(sulfides().byId(GAS).getMaterialNote()));
  EXPECT_EQ("orthorhombic, Pna21 space group", str(sulfides().byId(LIGAS2).getMaterialNote()));
}

// CuSi2P3's and Ni3Zr2P3's conductivities are their resistivity curves;
// the CuSi2P3 sample's sets all carry its measured composition.
TEST(SemiCondOpticalMatsP04_PhosphidesAndSulfides, ResistivityTwinsAndTheSampleComposition) {
  expectConductivityTwins(sulfides(), CUSI2P3, 0, {0});
  expectConductivityTwins(sulfides(), NI3ZR2P3, 0, {0});
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y,
            sulfides().at(CUSI2P3, P::ELECTRICAL_RESISTIVITY, 0, 0).getEquationType());
  const std::string compo = HighEntropyAlloysTest::compositionOf({{28, 0.843}, {13, 2.163}, {14, 3}});
  EXPECT_EQ(compo, str(sulfides().at(CUSI2P3, P::DENSITY, 0).getComposition()));
  for (int p : {P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(compo, str(sulfides().at(CUSI2P3, p, 0, 0).getComposition())) << p;
    EXPECT_EQ("960", str(sulfides().at(CUSI2P3, p, 0, 0).getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ(str(PhaseOrientationNames::NON_STOICHIOMETRIC) + ", CC(Cu0.84Si2.16P3)CC",
              sulfides().orientationLabel(CUSI2P3, p, 0, 0));
  }
  EXPECT_EQ("[010] direction", sulfides().orientationLabel(NI3ZR2P3, P::ELECTRICAL_RESISTIVITY, 0, 0));
}

// The Bureau of Mines pairs of CdS, GaS and HgS; HgS's two segments meet
// at its phase change.
TEST(SemiCondOpticalMatsP04_PhosphidesAndSulfides, HeatCapacityPairs) {
  for (long uid : {CDS, GAS}) expectSpecificHeatFromHeatCapacity(sulfides(), uid, 0);
  const BlockOfData& hc = sulfides().at(HGS, P::HEAT_CAPACITY, 0);
  const BlockOfData& sh = sulfides().at(HGS, P::SPECIFIC_HEAT, 0);
  ASSERT_EQ(2, hc.getNumOfEqu());
  ASSERT_EQ(2, sh.getNumOfEqu());
  EXPECT_EQ(618.0, hc.getTemperature(1));
  const std::string mw = str(sulfides().byId(HGS).getMolecularWeightStr());
  for (int k = 0; k < 2; ++k) EXPECT_EQ(str(hc.getEquation(k)) + mw, str(sh.getEquation(k))) << k;
  EXPECT_NE(std::string::npos, str(hc.getNote()).find("near $$618K$$"));
  for (double T : {400.0, 800.0})
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / sulfides().byId(HGS).getMolecularWeight(),
                valueAt(sh, P::SPECIFIC_HEAT, T), 1e-9)
        << T;
}

// CdS's pellet: five dielectric curves and seven dissipation curves, one
// orientation per test temperature, labelled in Celsius and converted at
// load; the 125 C curve is one segment.
TEST(SemiCondOpticalMatsP04_PhosphidesAndSulfides, CadmiumSulfidePelletAgainstFrequency) {
  struct Case {
    int property, orientations, firstC, stepC, fit;
  };
  const Case CASES[] = {
      {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 5, 25, 25, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN},
      {P::DISSIPATION_FACTOR, 7, 20, 10, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X},
  };
  for (const Case& c : CASES) {
    EXPECT_EQ("nanoparticles", sulfides().phaseLabel(CDS, c.property, 0));
    for (int o = 0; o < c.orientations; ++o) {
      SCOPED_TRACE(testing::Message() << c.property << " " << o);
      const int C = c.firstC + o * c.stepC;
      const BlockOfData& d = sulfides().at(CDS, c.property, 0, o);
      EXPECT_EQ("tested at $$" + std::to_string(C) + "C$$", sulfides().orientationLabel(CDS, c.property, 0, o));
      EXPECT_DOUBLE_EQ(C + 273.15, d.getRefTemperatureK());
      EXPECT_EQ(c.fit, d.getEquationType());
      EXPECT_EQ(100.0, d.getTemperature(0));
      EXPECT_EQ("970", str(d.getAddEditHistoryVersionStr()));
    }
    EXPECT_EQ(nullptr, sulfides().find(CDS, c.property, 0, c.orientations));
  }
  const BlockOfData& hot = sulfides().at(CDS, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 4);
  EXPECT_EQ(1, hot.getNumOfEqu());
  EXPECT_EQ(2000000.0, hot.getTemperature(1));
  EXPECT_EQ(11000.0, sulfides().at(CDS, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 3).getTemperature(2));
  EXPECT_DOUBLE_EQ(296.15, sulfides().at(CDS, P::REFRACTIVE_INDEX_VS_WL, 0).getRefTemperatureK());
}

// The crystals' axes: CdS's and MoS2's polycrystals the average of their a
// and c axes; LiGaS2's expansion puts the polycrystal at orientation 0, its
// conductivity and diffusivity at 3, and the b axis's curve is the
// polycrystal's value three times less the a and c axes'.
TEST(SemiCondOpticalMatsP04_PhosphidesAndSulfides, CrystalAxes) {
  expectPolycrystalAveragesAxes(sulfides(), CDS, {100.0, 500.0, 780.0}, {P::DL_L, P::MTE});
  expectPolycrystalAveragesAxes(sulfides(), MOS2, {100.0, 500.0, 1000.0}, {P::DL_L, P::MTE});
  EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), sulfides().orientationLabel(LIGAS2, P::DL_L, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::B_AXIS()), sulfides().orientationLabel(LIGAS2, P::DL_L, 0, 2));
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), sulfides().orientationLabel(LIGAS2, p, 0, 3));
    EXPECT_EQ(str(PhaseOrientationNames::B_AXIS()), sulfides().orientationLabel(LIGAS2, p, 0, 1));
    const BlockOfData& b = sulfides().at(LIGAS2, p, 0, 1);
    EXPECT_FALSE(b.isSinglePointData());
    EXPECT_EQ(573.15, b.getTemperature(1));
    double sum = 0;
    for (int o : {0, 2}) sum += valueAt(sulfides().at(LIGAS2, p, 0, o), p, 293.15);
    EXPECT_NEAR(3 * valueAt(sulfides().at(LIGAS2, p, 0, 3), p, 293.15) - sum, valueAt(b, p, 293.15),
                0.01 * valueAt(b, p, 293.15));
  }
  for (int o = 0; o < 4; ++o) EXPECT_NEAR(0.0, valueAt(sulfides().at(LIGAS2, P::DL_L, 0, o), P::DL_L, 293), 1e-7) << o;
  // GaS's diffusivities lie along and across the c axis.
  EXPECT_EQ("parallel to " + str(PhaseOrientationNames::C_AXIS()),
            sulfides().orientationLabel(GAS, P::THERMAL_DIFFUSIVITY, 0, 0));
  EXPECT_EQ("perpendicular to " + str(PhaseOrientationNames::C_AXIS()),
            sulfides().orientationLabel(GAS, P::THERMAL_CONDUCTIVITY, 0, 1));
}

// LiGaS2's two transmission ranges are two phases with one orientation
// label at 20 C; LiInS2's plate is tested at 300 K, its indices along the
// three directions at 293.15 K.
TEST(SemiCondOpticalMatsP04_PhosphidesAndSulfides, ThiogallateAndThioindatePlates) {
  const std::string rt = str(ConstantsForRefractiveIndexData::TESTED_AT_20C_TRANSMISSION) +
                         str(ConstantsForRefractiveIndexData::EXTERNAL_TRANSMISSION);
  const char* ranges[] = {"LL(2 mm)LL thick (up to 2 um)", "LL(2 mm)LL thick (2.9 um to 12.4 um)"};
  const int segments[] = {6, 7};
  for (int phase = 0; phase < 2; ++phase) {
    EXPECT_EQ(ranges[phase], sulfides().phaseLabel(LIGAS2, P::TRANSMISSION_VS_WL, phase));
    EXPECT_EQ(rt, sulfides().orientationLabel(LIGAS2, P::TRANSMISSION_VS_WL, phase, 0));
    const BlockOfData& d = sulfides().at(LIGAS2, P::TRANSMISSION_VS_WL, phase, 0);
    EXPECT_EQ(segments[phase], d.getNumOfEqu());
    EXPECT_EQ(ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION, d.getRefTemperatureK());
  }
  EXPECT_EQ(12385.0, sulfides().at(LIGAS2, P::TRANSMISSION_VS_WL, 1, 0).getTemperature(7));
  EXPECT_EQ(300.0, sulfides().at(LIINS2, P::TRANSMISSION_VS_WL, 0, 0).getRefTemperatureK());
  const char* dirs[] = {"X", "Y", "Z"};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(std::string("tested at $$293.15K$$, ") + dirs[o] + "-direction",
              sulfides().orientationLabel(LIINS2, P::REFRACTIVE_INDEX_VS_WL, 0, o));
    EXPECT_EQ(0u, str(sulfides().at(LIINS2, P::REFRACTIVE_INDEX_VS_WL, 0, o).getNote()).find(dirs[o]));
  }
  // LiInS2's polycrystal conductivity is the average of its axes'.
  double sum = 0;
  for (int o = 1; o <= 3; ++o)
    sum += valueAt(sulfides().at(LIINS2, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, 293.15);
  EXPECT_NEAR(sum / 3, valueAt(sulfides().at(LIINS2, P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, 293.15),
              1e-5);
}

}  // namespace
