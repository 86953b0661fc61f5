// zDefineSemiCondOpticalMatsP02: ZnSiAs2, the chromium germanides, the
// Si80Ge20 thermoelectric alloys, InN, and the phosphides B12P2, BkP, CdP2,
// EuP, Fe2P, Fe3P and GaP: their records, heat-capacity pairs,
// resistivity and conductivity twins, axes and CdP2's AC conductivities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/SemiCondOpticalMatsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& phosphides() {
  static const Mats run(2, 2, 40, 17);
  return run;
}

const long ZNSIAS2 = 2569, CRGE = 15865, CR11GE19 = 15866, SIGE_P = 2542, SIGE_P_GAP = 2543, SIGE_N_GAP = 2544,
           INN = 2508, B12P2 = 14639, BKP = 3425, CDP2 = 16286, EUP = 15879, FE2P = 2494, FE3P = 2495, GAP = 2496;

TEST(SemiCondOpticalMatsP02_GermanidesAndPhosphides, AppendsTheRecordsAtTheIndex) {
  using C = Compo;
  const Row SEPARATOR = {{-1, "-----", "", "", "", C::LITERAL, {}}, 0, 0};
  // clang-format off
  expectRecords(phosphides(), {
      {{ZNSIAS2, "CC(ZnSiAs2)CC", "", "", "Zn Si As", C::WITH_MW, {{29, 1}, {13, 1}, {32, 2}}}, 10, 0},
      SEPARATOR,
      {{CRGE, "CrGe", "", "GeCr", "Cr Ge", C::WITH_MW, {{23, 1}, {31, 1}}}, 2, 0},
      {{CR11GE19, "CC(Cr11Ge19)CC", "", "Ge19Cr11", "Cr Ge", C::WITH_MW, {{23, 11}, {31, 19}}}, 2, 0},
      {{SIGE_P, "p-type CC(Si80Ge20)CC", "", "SiGe", "Si Ge", C::AT, {{13, 0}, {31, 19.96}, {4, 0.25}}}, 10, 0},
      {{SIGE_P_GAP, "p-type CC(Si80Ge20)CC (GaP)", "", "SiGe", "Si Ge", C::AT, {{13, 0}, {31, 17.93}, {30, 0.99}, {14, 0.99}, {4, 8.39}}}, 7, 0},
      {{SIGE_N_GAP, "n-type CC(Si80Ge20)CC (GaP)", "", "SiGe", "Si Ge", C::AT, {{13, 0}, {31, 19.1}, {30, 1.96}, {14, 2.53}}}, 7, 0},
      SEPARATOR,
      {{INN, "InN", "", "", "In N", C::WITH_MW, {{48, 1}, {6, 1}}, 1473}, 16, 0},
      SEPARATOR,
      {{B12P2, "CC(B12P2)CC", "", "", "B P", C::WITH_MW, {{4, 12}, {14, 2}}}, 10, 0},
      {{BKP, "BkP", "", "", "Bk P", C::WITH_MW, {{96, 1}, {14, 1}}}, 4, 0},
      {{CDP2, "CC(CdP2)CC", "", "", "Cd P", C::WITH_MW, {{47, 1}, {14, 2}}}, 12, 1},
      {{EUP, "EuP", "", "", "Eu P", C::WITH_MW, {{62, 1}, {14, 1}}}, 2, 0},
      {{FE2P, "CC(Fe2P)CC", "", "", "Fe P", C::WITH_MW, {{25, 2}, {14, 1}}}, 2, 1},
      {{FE3P, "CC(Fe3P)CC", "", "", "Fe P", C::WITH_MW, {{25, 3}, {14, 1}}}, 12, 0},
      {{GAP, "GaP", "", "", "Ga P", C::WITH_MW, {{30, 1}, {14, 1}}}, 10, 0},
  }, 106, 2);
  // clang-format on
}

// The Si80Ge20 alloys' silicon is the balance of the atomic per cents.
TEST(SemiCondOpticalMatsP02_GermanidesAndPhosphides, SiliconIsTheBalance) {
  const struct {
    long uid;
    const char* balance;
  } CASES[] = {{SIGE_P, "79.79 Si"}, {SIGE_P_GAP, "71.7 Si"}, {SIGE_N_GAP, "76.41 Si"}};
  for (const auto& c : CASES) {
    const std::string compo = str(phosphides().byId(c.uid).getComposition());
    EXPECT_NE(std::string::npos, compo.find(std::string(c.balance) + ", ", compo.find("(wt %) or"))) << compo;
  }
}

// The Bureau of Mines heat capacities and their specific heats, from 293 K;
// InN's end at its melting point and keep the default version.
TEST(SemiCondOpticalMatsP02_GermanidesAndPhosphides, HeatCapacityPairsShareTheirCoefficients) {
  const struct {
    long uid;
    double upTo;
    const char* version;
  } CASES[] = {{CRGE, 1300.16, "970"}, {CR11GE19, 1200.16, "970"}, {INN, 1473, "948"}, {EUP, 2200.16, "970"}};
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.uid);
    expectSpecificHeatFromHeatCapacity(phosphides(), c.uid, 0);
    for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
      const BlockOfData& d = phosphides().at(c.uid, p, 0);
      EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, d.getEquationType()) << p;
      EXPECT_EQ(293.0, d.getTemperature(0)) << p;
      EXPECT_EQ(c.upTo, d.getTemperature(1)) << p;
      EXPECT_EQ(c.version, str(d.getAddEditHistoryVersionStr())) << p;
      EXPECT_EQ(c.uid == INN ? "wurtzite" : "", str(d.getNote())) << p;
    }
  }
  EXPECT_EQ(phosphides().byId(INN).getTmp(), phosphides().at(INN, P::HEAT_CAPACITY, 0).getTemperature(1));
}

// Along the a and c axes and for the polycrystal: ZnSiAs2's and Fe3P's
// linear expansion vanishes at 293 K, their polycrystal's coefficient is
// (2a + c) / 3 of the axes'; InN's polycrystal expansion the same of its
// axes' curves.
TEST(SemiCondOpticalMatsP02_GermanidesAndPhosphides, PolycrystalsAverageTheirAxes) {
  for (long uid : {ZNSIAS2, FE3P, INN}) expectPolycrystalAveragesAxes(phosphides(), uid, {400.0, 600.0, 780.0});
  EXPECT_EQ("tetragonal", phosphides().orientationLabel(ZNSIAS2, P::DENSITY, 0, 0));
  EXPECT_NE(std::string::npos, str(phosphides().at(ZNSIAS2, P::DENSITY, 0, 0).getReference()).find("mp-3595"));
}

// p-type Si80Ge20's thin-film resistivity is stored again as its
// conductivity; B12P2's five films store their resistivity from the
// conductivity, the first three fluences with one curve.
TEST(SemiCondOpticalMatsP02_GermanidesAndPhosphides, ResistivityAndConductivityTwins) {
  expectConductivityTwins(phosphides(), SIGE_P, 0, {0});
  EXPECT_EQ("thin film", phosphides().orientationLabel(SIGE_P, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_NEAR(1.0674e-5,
              valueAt(phosphides().at(SIGE_P, P::ELECTRICAL_RESISTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, 293), 1e-9);
  const std::string mark = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY);
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& rho = phosphides().at(B12P2, P::ELECTRICAL_RESISTIVITY, 0, o);
    const BlockOfData& sigma = phosphides().at(B12P2, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    expectSameCurve(rho, sigma);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, rho.getEquationType());
    EXPECT_EQ(str(sigma.getNote()) + mark, str(rho.getNote()));
    EXPECT_EQ(phosphides().orientationLabel(B12P2, P::ELECTRICAL_RESISTIVITY, 0, o),
              phosphides().orientationLabel(B12P2, P::ELECTRICAL_CONDUCTIVITY, 0, o));
    EXPECT_EQ(o < 3,
              str(rho.getEquation(0)) == str(phosphides().at(B12P2, P::ELECTRICAL_RESISTIVITY, 0, 0).getEquation(0)));
  }
  EXPECT_NEAR(0.1071, valueAt(phosphides().at(B12P2, P::ELECTRICAL_RESISTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, 293),
              0.0005);
}

// CdP2: its density at 293.15 K with its version, two conductivities
// across and along the c axis, eight AC conductivities by direction (the
// phase) and frequency (the orientation, named in the note's end), and its
// two indices at 23 C.
TEST(SemiCondOpticalMatsP02_GermanidesAndPhosphides, CadmiumDiphosphideSets) {
  EXPECT_EQ("974", str(phosphides().at(CDP2, P::DENSITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_TRUE(phosphides().at(CDP2, P::DENSITY, 0).isSinglePointData());
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ("beta phase", phosphides().phaseLabel(CDP2, P::THERMAL_CONDUCTIVITY, 0));
    EXPECT_EQ(3, phosphides().at(CDP2, P::THERMAL_CONDUCTIVITY, 0, o).getNumOfEqu());
  }
  const char* directions[] = {"[001]", "[100]"};
  const char* frequencies[] = {"100 Hz", "1 kHz", "10 kHz", "1 MHz"};
  for (int phase = 0; phase < 2; ++phase) {
    EXPECT_EQ(directions[phase], phosphides().phaseLabel(CDP2, P::ELECTRICAL_CONDUCTIVITY, phase));
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << phase << " " << o);
      const BlockOfData& d = phosphides().at(CDP2, P::ELECTRICAL_CONDUCTIVITY, phase, o);
      const std::string label = str(ConstantsForEstimatedFrom::getACConductivityLabelNote(frequencies[o]));
      EXPECT_EQ(label, phosphides().orientationLabel(CDP2, P::ELECTRICAL_CONDUCTIVITY, phase, o));
      const std::string note = str(d.getNote());
      EXPECT_EQ(note.size() - label.size(), note.rfind(label));
      EXPECT_NE(std::string::npos, note.find(std::string("measured in the ") + directions[phase] + " direction"));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
      EXPECT_EQ(398.16, d.getTemperature(d.getNumOfEqu()));
    }
    EXPECT_EQ(nullptr, phosphides().find(CDP2, P::ELECTRICAL_RESISTIVITY, phase, 0));
  }
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& n = phosphides().at(CDP2, P::REFRACTIVE_INDEX_VS_WL, 0, o);
    EXPECT_DOUBLE_EQ(296.15, n.getRefTemperatureK());
    EXPECT_EQ(312.3, n.getTemperature(0));
    EXPECT_EQ(2325.0, n.getTemperature(2));
  }
  EXPECT_NEAR(3.099, valueAt(phosphides().at(CDP2, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 1000),
              0.001);
}

// InN's moduli share their note, range and version; GaP's heat capacity
// and specific heat differ in their second breakpoint and agree through the
// molecular weight; Fe2P's and Fe3P's heat capacities are plain
// polynomials over the iron phosphides' weights.
TEST(SemiCondOpticalMatsP02_GermanidesAndPhosphides, ModuliAndPolynomialHeatCapacities) {
  const BlockOfData& e = phosphides().at(INN, P::ELASTIC_MODULUS, 0, 0);
  for (int p : {P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
    const BlockOfData& d = phosphides().at(INN, p, 0, 0);
    EXPECT_EQ(str(e.getNote()), str(d.getNote())) << p;
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 968", str(d.getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ(298.0, d.getTemperature(1)) << p;
    EXPECT_EQ("wurtzite", phosphides().orientationLabel(INN, p, 0, 0)) << p;
  }
  EXPECT_EQ(20.5, phosphides().at(GAP, P::HEAT_CAPACITY, 0).getTemperature(1));
  EXPECT_EQ(20.0, phosphides().at(GAP, P::SPECIFIC_HEAT, 0).getTemperature(1));
  for (long uid : {GAP, FE2P, FE3P}) {
    const BlockOfData& hc = phosphides().at(uid, P::HEAT_CAPACITY, 0);
    const BlockOfData& sh = phosphides().at(uid, P::SPECIFIC_HEAT, 0);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, hc.getEquationType()) << uid;
    for (double T : {120.0, 300.0, 900.0})
      EXPECT_NEAR(phosphides().byId(uid).getMolecularWeight(),
                  valueAt(hc, P::HEAT_CAPACITY, T) / valueAt(sh, P::SPECIFIC_HEAT, T),
                  0.01 * phosphides().byId(uid).getMolecularWeight())
          << uid << " at " << T;
  }
}

}  // namespace
