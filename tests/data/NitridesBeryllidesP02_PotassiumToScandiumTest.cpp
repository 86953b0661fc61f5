// The alkali azides and the nitrides of lanthanum to scandium
// (zDefineNitridesBeryllidesP02): records and separators, the Bureau of
// Mines heat-capacity pairs and the azides' own curves, the axis expansions
// of KN3 and Nd2AlO3N, MgSiN2's derived diffusivity, ScN's thermoelectric
// films and crystal, and the film record without a composition.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "catalog/EquationTypeEnums.h"
#include "data/NitridesBeryllidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace NitridesBeryllidesTest;
using P = DefinePropNames;

const long KN3 = 2162, LAN = 15920, MGSIN2 = 1974, NAN3 = 15990, ND2ALO3N = 1975, RBN3 = 17440, SCN = 15605,
           ALSCN = 16134;

const NitridesBeryllides& third() {
  static const NitridesBeryllides n(2, 2, 45, 29);
  return n;
}

// The resistivity (ohm-m) of the carriers a note names: 1 / (n e mobility)
// of "carrier concentration = EE(m^k)EE/cm^3, mobility = u"; NaN when the
// note names none.
double carrierResistivity(const std::string& note) {
  const size_t at = note.find("carrier concentration = ");
  double mantissa = 0;
  int exponent = 0, mobility = 0;
  if (at == std::string::npos ||
      std::sscanf(note.c_str() + at, "carrier concentration = EE(%lf^%d)EE/cm^3, mobility = %d", &mantissa, &exponent,
                  &mobility) != 3)
    return NAN;
  const double perCubicMetre = mantissa * std::pow(10.0, exponent) * 1e6, mobilitySI = mobility * 1e-4;
  return 1.0 / (perCubicMetre * 1.602177e-19 * mobilitySI);
}

}  // namespace

TEST(NitridesBeryllidesP02, RecordsSeparatorsAndSetCounts) {
  const NitridesBeryllides& r = third();
  expectRecords(r, 29,
                {{1, "N"},
                 {3, "N"},
                 {5, "N"},
                 {7, "N"},
                 {10, "C"},
                 {14, "N"},
                 {16, "C"},
                 {18, "N"},
                 {21, "N"},
                 {23, "N"},
                 {25, "N"},
                 {27, "N"}},
                {{2, KN3, 12, 0},
                 {4, LAN, 2, 3},
                 {6, 15723, 2, 1},
                 {8, 1973, 2, 1},
                 {9, MGSIN2, 5, 1},
                 {11, 15733, 2, 0},
                 {12, 15952, 2, 0},
                 {13, 15734, 2, 0},
                 {15, 15736, 2, 1},
                 {17, NAN3, 2, 1},
                 {19, 15743, 2, 1},
                 {20, 15997, 2, 0},
                 {22, ND2ALO3N, 9, 0},
                 {24, 16018, 2, 1},
                 {26, RBN3, 2, 1},
                 {28, SCN, 19, 5},
                 {29, ALSCN, 2, 0}},
                71, 16);
  // Melting points are set in kelvin, unconverted.
  const struct {
    long uid;
    double tmp;
  } melting[] = {{LAN, 2720}, {15723, 1086}, {15743, 2846}, {16018, 1120}};
  for (const auto& m : melting) EXPECT_EQ(m.tmp, r.byId(m.uid).getTmp()) << m.uid;
  // Lanthanum spelt right in both names, as a name search looks for it.
  EXPECT_EQ("lanthanum nitride", str(r.byId(LAN).getChemicalCompoundName()));
  EXPECT_EQ("lanthanum nitride", str(r.byId(LAN).getOtherNames()));
  for (long uid : {MGSIN2, ND2ALO3N}) {
    EXPECT_EQ("", str(r.byId(uid).getChemicalCompoundName())) << uid;
    EXPECT_EQ("", str(r.byId(uid).getOtherNames())) << uid;
  }
  EXPECT_EQ("", str(r.at(MGSIN2, P::DENSITY, 0).note));
  EXPECT_EQ("", str(r.at(MGSIN2, P::DENSITY, 0).getReference()));
}

// The Bureau of Mines fits carry the molar mass as the fifth number of the
// specific heat; the azides' and MgSiN2's polynomials are divided by it.
TEST(NitridesBeryllidesP02, HeatCapacitiesAndTheirSpecificHeats) {
  const NitridesBeryllides& r = third();
  for (long uid : {LAN, 15723L, 1973L, 15733L, 15952L, 15734L, 15736L, 15743L, 15997L, 16018L, SCN}) {
    SCOPED_TRACE(uid);
    expectSpecificHeatOfFit(r.byId(uid), r.at(uid, P::HEAT_CAPACITY, 0), r.at(uid, P::SPECIFIC_HEAT, 0));
    EXPECT_EQ(uid == 1973 ? "948 970" : "970", str(r.at(uid, P::HEAT_CAPACITY, 0).getAddEditHistoryVersionStr()));
  }
  for (long uid : {KN3, NAN3, RBN3, MGSIN2}) {
    SCOPED_TRACE(uid);
    expectSpecificHeatOfCurve(r.byId(uid), r.at(uid, P::HEAT_CAPACITY, 0), r.at(uid, P::SPECIFIC_HEAT, 0));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, r.at(uid, P::HEAT_CAPACITY, 0).getEquationType());
  }
  for (long uid : {KN3, NAN3, RBN3}) {
    EXPECT_EQ(5.0, r.at(uid, P::HEAT_CAPACITY, 0).getTemperature(0)) << uid;
    EXPECT_EQ(uid == NAN3 ? "970 988" : "988", str(r.at(uid, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  }
  // The Mg3N2 fit steps at its two phase changes; NaN3 cites two sources.
  EXPECT_EQ(3, r.at(1973, P::SPECIFIC_HEAT, 0).getNumOfEqu());
  EXPECT_NE(std::string::npos, str(r.at(NAN3, P::HEAT_CAPACITY, 0).getReference()).find("|||"));
}

// KN3 and Nd2AlO3N: the polycrystal the mean of a tetragonal cell's axes,
// the coefficients the slope of their dL/L, KN3's density from its
// polycrystal's dL/L.
TEST(NitridesBeryllidesP02, AxisExpansions) {
  const NitridesBeryllides& r = third();
  expectPolycrystalIsAxisMean(r, KN3, 2, 2, {120.0, 250.0, 400.0, 570.0});
  expectPolycrystalIsAxisMean(r, ND2ALO3N, 2, 2, {300.0, 500.0, 720.0});
  for (long uid : {KN3, ND2ALO3N})
    for (int o = 0; o <= 2; ++o) {
      SCOPED_TRACE(std::to_string(uid) + " " + std::to_string(o));
      EXPECT_EQ(293.0, r.at(uid, P::DL_L, 0, o).getRefTemperatureK());
      EXPECT_EQ(293.0, r.at(uid, P::MTE, 0, o).getRefTemperatureK());
      EXPECT_EQ(0.0, r.at(uid, P::CTE, 0, o).getRefTemperatureK());
      EXPECT_NEAR(0.0, valueAt(r.at(uid, P::DL_L, 0, o), P::DL_L, 293.0), 1e-8);
    }
  // Nd2AlO3N's dL/L is a straight line of slope its constant coefficient.
  for (int o = 0; o <= 2; ++o) {
    const double slope = valueAt(r.at(ND2ALO3N, P::DL_L, 0, o), P::DL_L, 723.0) / (723.0 - 293.0);
    EXPECT_NEAR(valueAt(r.at(ND2ALO3N, P::CTE, 0, o), P::CTE, 500.0), slope, 1e-6 * slope) << o;
  }
  expectDensityFromPolycrystalExpansion(r, KN3, {110.0, 200.0, 400.0, 570.0});
}

// MgSiN2: the diffusivity from its conductivity, specific heat and constant
// density; the modulus from 0 K.
TEST(NitridesBeryllidesP02, MagnesiumSiliconNitride) {
  const NitridesBeryllides& r = third();
  expectDiffusivityFromConductivity(r, MGSIN2, -1, -1, {300.0, 450.0, 573.0, 700.0, 890.0}, 0.01);
  EXPECT_TRUE(r.at(MGSIN2, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ(0.0, r.at(MGSIN2, P::ELASTIC_MODULUS, 0).getTemperature(0));
  EXPECT_EQ(2, r.at(MGSIN2, P::THERMAL_DIFFUSIVITY, 0).getNumOfEqu());
}

// ScN's resistivity and conductivity pairs: one stored resistivity, the
// note naming which one the source measured, and the resistivity at 300 K
// that of the carriers the note names.
TEST(NitridesBeryllidesP02, ScandiumNitrideResistivityAndConductivity) {
  const NitridesBeryllides& r = third();
  const struct {
    int phase, orientation;
    bool conductivityMeasured;
  } pairs[] = {{0, 0, true}, {0, 1, true}, {0, 2, true}, {0, 3, true}, {0, 4, true}, {1, 0, false}};
  for (const auto& s : pairs) {
    SCOPED_TRACE(std::to_string(s.phase) + " " + std::to_string(s.orientation));
    const BlockOfData& rho = r.at(SCN, P::ELECTRICAL_RESISTIVITY, s.phase, s.orientation);
    const BlockOfData& sigma = r.at(SCN, P::ELECTRICAL_CONDUCTIVITY, s.phase, s.orientation);
    ASSERT_EQ(rho.getNumOfEqu(), sigma.getNumOfEqu());
    for (int k = 0; k < rho.getNumOfEqu(); ++k) EXPECT_EQ(str(rho.getEquation(k)), str(sigma.getEquation(k)));
    if (s.conductivityMeasured) {
      EXPECT_EQ(str(sigma.note) + ", calculated as the reciprocal of the conductivity", str(rho.note));
    } else {
      EXPECT_EQ(str(rho.note) + ", calculated as the reciprocal of the resistivity", str(sigma.note));
    }
    const double fromCarriers = carrierResistivity(str(rho.note));
    if (!std::isnan(fromCarriers)) {
      EXPECT_NEAR(fromCarriers, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 300.0), 0.02 * fromCarriers);
    }
    // Degenerate: the resistivity rises on heating.
    EXPECT_LT(valueAt(rho, P::ELECTRICAL_RESISTIVITY, rho.getTemperature(0)),
              valueAt(rho, P::ELECTRICAL_RESISTIVITY, rho.getTemperature(rho.getNumOfEqu())));
  }
  EXPECT_EQ(6.0, r.at(SCN, P::ELECTRICAL_RESISTIVITY, 1, 0).getTemperature(0));
  EXPECT_EQ("single crystal", r.phaseLabel(SCN, P::ELECTRICAL_CONDUCTIVITY, 1));
}

// ScN's Seebeck curves: positive for the p-type film, negative for the
// n-type films and larger in size the fewer their carriers; each n-type
// film labelled as its resistivity twin; the diffusivities the stated
// conductivities over the specific heat and density.
TEST(NitridesBeryllidesP02, ScandiumNitrideSeebeckAndDiffusivity) {
  const NitridesBeryllides& r = third();
  const BlockOfData& p = r.at(SCN, P::SEEBECK_COEFF, 0, 0);
  for (double T : {293.0, 600.0, 850.0}) EXPECT_GT(valueAt(p, P::SEEBECK_COEFF, T), 0.0) << T;
  EXPECT_EQ("thin film, p-type", r.phaseLabel(SCN, P::SEEBECK_COEFF, 0));
  EXPECT_EQ("thin film, n-type", r.phaseLabel(SCN, P::SEEBECK_COEFF, 1));
  double lastSize = 0;
  for (int o = 0; o <= 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& n = r.at(SCN, P::SEEBECK_COEFF, 1, o);
    EXPECT_LT(valueAt(n, P::SEEBECK_COEFF, 293.0), 0.0);
    EXPECT_LT(valueAt(n, P::SEEBECK_COEFF, 780.0), valueAt(n, P::SEEBECK_COEFF, 293.0));
    const double size = -valueAt(n, P::SEEBECK_COEFF, 500.0);
    EXPECT_GT(size, lastSize);
    lastSize = size;
    EXPECT_EQ("n-type, " + r.orientationLabel(SCN, P::SEEBECK_COEFF, 1, o),
              r.orientationLabel(SCN, P::ELECTRICAL_RESISTIVITY, 0, o + 1));
    EXPECT_EQ(str(n.note), str(r.at(SCN, P::ELECTRICAL_CONDUCTIVITY, 0, o + 1).note));
  }
  const double cp = valueAt(r.at(SCN, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
  const double density = valueAt(r.at(SCN, P::DENSITY, 0), P::DENSITY, 293.15);
  for (int q : {0, 1}) {
    const double k = valueAt(r.at(SCN, P::THERMAL_CONDUCTIVITY, q, 0), P::THERMAL_CONDUCTIVITY, 293.15);
    const double a = valueAt(r.at(SCN, P::THERMAL_DIFFUSIVITY, q, 0), P::THERMAL_DIFFUSIVITY, 293.15);
    EXPECT_NEAR(k / (4.184 * cp * density), a, 1e-3 * a) << q;
    EXPECT_TRUE(r.at(SCN, P::THERMAL_DIFFUSIVITY, q, 0).isSinglePointData());
  }
}

// The aluminium scandium nitride films: no composition of the record, one
// per film without a molecular weight, and the scandium-richer film the
// poorer conductor throughout.
TEST(NitridesBeryllidesP02, AluminiumScandiumNitrideFilms) {
  const NitridesBeryllides& r = third();
  EXPECT_EQ("", str(r.byId(ALSCN).getComposition()));
  EXPECT_EQ(0.0, r.byId(ALSCN).getMolecularWeight());
  for (int o : {0, 1}) {
    const std::string c = str(r.at(ALSCN, P::THERMAL_CONDUCTIVITY, 0, o).getComposition());
    EXPECT_NE(std::string::npos, c.find("Sc")) << o;
    EXPECT_EQ(std::string::npos, c.find("MW =")) << o;
  }
  for (double T : {100.0, 198.0, 300.0, 450.0})
    EXPECT_LT(valueAt(r.at(ALSCN, P::THERMAL_CONDUCTIVITY, 0, 1), P::THERMAL_CONDUCTIVITY, T),
              valueAt(r.at(ALSCN, P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, T))
        << T;
  EXPECT_EQ("thin film", r.phaseLabel(ALSCN, P::THERMAL_CONDUCTIVITY, 0));
}
