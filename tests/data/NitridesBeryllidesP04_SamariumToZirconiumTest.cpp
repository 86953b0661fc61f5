// The nitrides of samarium to zirconium (zDefineNitridesBeryllidesP04):
// records and separators, the heat-capacity loops and the separately fitted
// heat capacities, the axis expansions of Sr2TaO3N and Ti4AlN3, Ti4AlN3's
// elastic constants and diffusivity, and the resistivity and conductivity
// pairs of TaN, TiN, YN and ZrN with ZrN's phases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/EquationTypeEnums.h"
#include "data/NitridesBeryllidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace NitridesBeryllidesTest;
using P = DefinePropNames;

const long SR3N2 = 16048, SR2TAO3N = 1980, TAN = 9267, TIN = 1981, TI4ALN3 = 1982, TLN3 = 17441, YN = 16078, ZRN = 1983,
           SIALON_Y = 1984, SIALON_YCE = 1985;

const NitridesBeryllides& fifth() {
  static const NitridesBeryllides n(4, 4, 45, 30);
  return n;
}

}  // namespace

TEST(NitridesBeryllidesP04, RecordsSeparatorsAndSetCounts) {
  const NitridesBeryllides& r = fifth();
  expectRecords(r, 30,
                {{1, "N"},
                 {3, "N"},
                 {6, "N"},
                 {9, "N"},
                 {12, "N"},
                 {15, "N"},
                 {17, "N"},
                 {19, "N"},
                 {21, "N"},
                 {23, "N"},
                 {25, "N"},
                 {28, "N"}},
                {{2, 16040, 2, 1},
                 {4, SR3N2, 2, 0},
                 {5, SR2TAO3N, 9, 0},
                 {7, TAN, 11, 0},
                 {8, 16052, 2, 0},
                 {10, 16055, 2, 0},
                 {11, 15753, 2, 0},
                 {13, TIN, 14, 0},
                 {14, TI4ALN3, 18, 0},
                 {16, TLN3, 2, 1},
                 {18, 15764, 2, 0},
                 {20, YN, 2, 3},
                 {22, 16083, 2, 1},
                 {24, 15767, 2, 0},
                 {26, ZRN, 23, 0},
                 {27, 15768, 2, 0},
                 {29, SIALON_Y, 1, 1},
                 {30, SIALON_YCE, 1, 1}},
                99, 8);
  EXPECT_EQ("12033-82-8", str(r.byId(SR3N2).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("234-795-2", str(r.byId(SR3N2).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  for (long uid : {SR2TAO3N, TI4ALN3, SIALON_Y, SIALON_YCE}) {
    EXPECT_EQ("", str(r.byId(uid).getChemicalCompoundName())) << uid;
    EXPECT_EQ("", str(r.byId(uid).getOtherNames())) << uid;
  }
  for (long uid : {SIALON_Y, SIALON_YCE}) {
    EXPECT_EQ(0.0, r.byId(uid).getMolecularWeight()) << uid;
    EXPECT_EQ("", str(r.at(uid, P::DENSITY, 0).note)) << uid;
    EXPECT_EQ("", str(r.at(uid, P::DENSITY, 0).getReference())) << uid;
  }
}

// The Bureau of Mines and 1950 fits carry the molar mass as the fifth
// number of the specific heat; the separately fitted pairs (Ti4AlN3, TlN3
// and ZrN's gas and liquid, TiN's liquid) are divided by it.
TEST(NitridesBeryllidesP04, HeatCapacitiesAndTheirSpecificHeats) {
  const NitridesBeryllides& r = fifth();
  for (long uid : {16040L, SR3N2, TAN, 16052L, 16055L, 15753L, TIN, 15764L, YN, 16083L, 15767L, ZRN, 15768L}) {
    SCOPED_TRACE(uid);
    expectSpecificHeatOfFit(r.byId(uid), r.at(uid, P::HEAT_CAPACITY, 0), r.at(uid, P::SPECIFIC_HEAT, 0));
    const bool dflt = uid == TAN || uid == TIN || uid == ZRN;
    EXPECT_EQ(dflt ? "948" : "970", str(r.at(uid, P::HEAT_CAPACITY, 0).getAddEditHistoryVersionStr()));
  }
  expectSpecificHeatOfCurve(r.byId(TI4ALN3), r.at(TI4ALN3, P::HEAT_CAPACITY, 0, 0),
                            r.at(TI4ALN3, P::SPECIFIC_HEAT, 0, 0));
  expectSpecificHeatOfCurve(r.byId(TLN3), r.at(TLN3, P::HEAT_CAPACITY, 0), r.at(TLN3, P::SPECIFIC_HEAT, 0));
  for (int q : {1, 2})
    expectSpecificHeatOfCurve(r.byId(ZRN), r.at(ZRN, P::HEAT_CAPACITY, q), r.at(ZRN, P::SPECIFIC_HEAT, q));
  expectSpecificHeatOfCurve(r.byId(TIN), r.at(TIN, P::HEAT_CAPACITY, 1), r.at(TIN, P::SPECIFIC_HEAT, 1));
  EXPECT_EQ("liquid", r.phaseLabel(ZRN, P::HEAT_CAPACITY, 1));
  EXPECT_EQ("gas", r.phaseLabel(ZRN, P::SPECIFIC_HEAT, 2));
  EXPECT_EQ("988", str(r.at(TLN3, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
}

// Sr2TaO3N and Ti4AlN3: the polycrystal the mean of the axes; Ti4AlN3's
// density from its polycrystal, its diffusivity from its conductivity,
// specific heat and density, and its shear and bulk moduli from E and v.
TEST(NitridesBeryllidesP04, ExpansionsAndTi4AlN3) {
  const NitridesBeryllides& r = fifth();
  expectPolycrystalIsAxisMean(r, SR2TAO3N, 2, 2, {300.0, 500.0, 670.0});
  expectPolycrystalIsAxisMean(r, TI4ALN3, 2, 2, {300.0, 800.0, 1370.0});
  expectDensityFromPolycrystalExpansion(r, TI4ALN3, {400.0, 900.0, 1370.0});
  for (long uid : {SR2TAO3N, TI4ALN3})
    for (int o = 0; o <= 2; ++o) {
      SCOPED_TRACE(std::to_string(uid) + " " + std::to_string(o));
      EXPECT_EQ(293.0, r.at(uid, P::DL_L, 0, o).getRefTemperatureK());
      EXPECT_EQ(293.0, r.at(uid, P::MTE, 0, o).getRefTemperatureK());
      EXPECT_EQ(0.0, r.at(uid, P::CTE, 0, o).getRefTemperatureK());
    }
  for (double T : {300.0, 700.0, 1100.0, 1370.0}) {
    const double cp = valueOf(fifth(), TI4ALN3, P::SPECIFIC_HEAT, T, 0, 0);
    EXPECT_NEAR(
        valueOf(fifth(), TI4ALN3, P::THERMAL_CONDUCTIVITY, T) / (4.184 * cp * valueOf(fifth(), TI4ALN3, P::DENSITY, T)),
        valueOf(fifth(), TI4ALN3, P::THERMAL_DIFFUSIVITY, T, 0, 0),
        0.01 * valueOf(fifth(), TI4ALN3, P::THERMAL_DIFFUSIVITY, T, 0, 0))
        << T;
  }
  for (double T : {125.0, 200.0, 300.0}) {
    const double E = valueOf(fifth(), TI4ALN3, P::ELASTIC_MODULUS, T),
                 v = valueOf(fifth(), TI4ALN3, P::POISSONS_RATIO, T);
    EXPECT_NEAR(E / (2 * (1 + v)), valueOf(fifth(), TI4ALN3, P::SHEAR_MODULUS, T), 0.1) << T;
    EXPECT_NEAR(E / (3 * (1 - 2 * v)), valueOf(fifth(), TI4ALN3, P::BULK_MODULUS, T), 0.1) << T;
  }
}

// The resistivity and conductivity pairs share their texts; YN's single
// value, ZrN's four compositions (more nitrogen, fewer vacancies, lower
// resistivity) and its thin film, whose source measured the conductivity.
TEST(NitridesBeryllidesP04, ResistivityAndConductivity) {
  const NitridesBeryllides& r = fifth();
  EXPECT_NEAR(1.0753e6, valueOf(fifth(), YN, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e2);
  EXPECT_EQ("", str(r.at(YN, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(r.at(YN, P::ELECTRICAL_CONDUCTIVITY, 0).note));
  for (long uid : {TAN, TIN}) {
    EXPECT_EQ(str(r.at(uid, P::ELECTRICAL_RESISTIVITY, 0).note) + ", calculated as the reciprocal of the resistivity",
              str(r.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).note))
        << uid;
  }
  EXPECT_EQ(nullptr, r.find(ZRN, P::ELECTRICAL_RESISTIVITY, 0));
  double last = INFINITY;
  for (int o = 0; o <= 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& rho = r.at(ZRN, P::ELECTRICAL_RESISTIVITY, 0, o);
    EXPECT_EQ(str(rho.getComposition()), str(r.at(ZRN, P::ELECTRICAL_CONDUCTIVITY, 0, o).getComposition()));
    EXPECT_NE(std::string::npos, str(rho.getComposition()).find("MW ="));
    EXPECT_LT(valueOf(fifth(), ZRN, P::ELECTRICAL_RESISTIVITY, 293.0, 0, o), last);
    last = valueOf(fifth(), ZRN, P::ELECTRICAL_RESISTIVITY, 293.0, 0, o);
  }
  const BlockOfData& film = r.at(ZRN, P::ELECTRICAL_CONDUCTIVITY, 1);
  EXPECT_EQ(str(film.note) + ", calculated as the reciprocal of the conductivity",
            str(r.at(ZRN, P::ELECTRICAL_RESISTIVITY, 1).note));
  EXPECT_EQ(str(film.note), str(r.at(ZRN, P::SEEBECK_COEFF, 1).note));
  EXPECT_EQ("thin film", r.phaseLabel(ZRN, P::SEEBECK_COEFF, 1));
  EXPECT_EQ("968", str(film.getAddEditHistoryVersionStr()));
}

// TiN's conductivities by sample (the film below the hot-pressed body),
// its diffusivity of the hot-pressed body only; the alpha SiAlONs'
// diffusivities falling on heating, the doubly doped one the lower.
TEST(NitridesBeryllidesP04, TitaniumNitrideAndSiAlONs) {
  const NitridesBeryllides& r = fifth();
  EXPECT_EQ("thin film", r.orientationLabel(TIN, P::THERMAL_CONDUCTIVITY, 0, 1));
  EXPECT_EQ("hot-pressed, 98% dense", r.orientationLabel(TIN, P::THERMAL_DIFFUSIVITY, 0, 0));
  EXPECT_EQ(nullptr, r.find(TIN, P::THERMAL_DIFFUSIVITY, 0, 1));
  for (double T : {293.0, 600.0, 900.0}) {
    EXPECT_LT(valueOf(fifth(), TIN, P::THERMAL_CONDUCTIVITY, T, 0, 1),
              valueOf(fifth(), TIN, P::THERMAL_CONDUCTIVITY, T, 0, 0))
        << T;
    EXPECT_LT(valueOf(fifth(), SIALON_YCE, P::THERMAL_DIFFUSIVITY, T),
              valueOf(fifth(), SIALON_Y, P::THERMAL_DIFFUSIVITY, T))
        << T;
  }
  for (long uid : {SIALON_Y, SIALON_YCE})
    EXPECT_GT(valueOf(fifth(), uid, P::THERMAL_DIFFUSIVITY, 293.0),
              2 * valueOf(fifth(), uid, P::THERMAL_DIFFUSIVITY, 973.0))
        << uid;
}
