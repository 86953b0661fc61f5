// The first nitrides (zDefineNitridesBeryllidesP00): records and separators,
// the heat-capacity pairs, the axis expansions, the AlN diffusivities and
// conductivities that follow from each other, and the reference
// temperatures and labels of the frequency and wavelength curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/EquationTypeEnums.h"
#include "data/NitridesBeryllidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace NitridesBeryllidesTest;
using P = DefinePropNames;

const NitridesBeryllides& first() {
  static const NitridesBeryllides n(0, 0, 45, 12);
  return n;
}

}  // namespace

TEST(NitridesBeryllidesP00, RecordsSeparatorsAndSetCounts) {
  const NitridesBeryllides& r = first();
  expectRecords(r, 12, {{3, "N"}, {6, "N"}, {9, "N"}, {11, "N"}},
                {{1, 1965, 33, 3},
                 {2, 1966, 6, 5},
                 {4, 1967, 8, 0},
                 {5, 1968, 17, 0},
                 {7, 15831, 2, 0},
                 {8, 2163, 13, 0},
                 {10, 14675, 3, 1},
                 {12, 3423, 4, 0}},
                86, 9);
  // ALON's composition has no molecular-weight part and it has no other names.
  EXPECT_EQ(0.0, r.byId(1966).getMolecularWeight());
  EXPECT_EQ("", str(r.byId(1966).getOtherNames()));
  EXPECT_EQ(std::string::npos, str(r.byId(1966).getComposition()).find("MW ="));
}

// Polynomial heat capacities are stored again divided by the molar mass;
// Ba3N2's fit carries its molar mass as the fifth number.
TEST(NitridesBeryllidesP00, HeatCapacitiesAndTheirSpecificHeats) {
  const NitridesBeryllides& r = first();
  for (long uid : {1965, 1967, 1968})
    for (int q : {0, 2}) {
      SCOPED_TRACE(std::to_string(uid) + " " + std::to_string(q));
      expectSpecificHeatOfCurve(r.byId(uid), r.at(uid, P::HEAT_CAPACITY, q), r.at(uid, P::SPECIFIC_HEAT, q));
    }
  expectSpecificHeatOfCurve(r.byId(14675), r.at(14675, P::HEAT_CAPACITY, 0, 0), r.at(14675, P::SPECIFIC_HEAT, 0, 0));
  expectSpecificHeatOfFit(r.byId(15831), r.at(15831, P::HEAT_CAPACITY, 0), r.at(15831, P::SPECIFIC_HEAT, 0));
  EXPECT_EQ("970", str(r.at(15831, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  for (double T : {293.0, 600.0, 950.0})
    EXPECT_NEAR((21.0 + 23.5e-3 * T) / r.byId(15831).getMolecularWeight(),
                valueAt(r.at(15831, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T), 1e-9);
  // Be3N2's pair starts at 0 K from 0 and carries two version codes.
  EXPECT_EQ(0.0, r.at(14675, P::SPECIFIC_HEAT, 0, 0).getTemperature(0));
  EXPECT_NEAR(0.0, valueAt(r.at(14675, P::SPECIFIC_HEAT, 0, 0), P::SPECIFIC_HEAT, 0.0), 1e-12);
  EXPECT_EQ("948 970", str(r.at(14675, P::HEAT_CAPACITY, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_TRUE(r.at(14675, P::DENSITY, 0, 0).isSinglePointData());
  EXPECT_EQ(nullptr, r.find(14675, P::DENSITY, 0));
}

// Hexagonal BN and barium azide: the polycrystal the mean of the axes;
// hexagonal BN's orientation 0 is the polycrystal for its expansion and the
// c-axis for its conductivity and diffusivity.
TEST(NitridesBeryllidesP00, AxisExpansions) {
  const NitridesBeryllides& r = first();
  expectPolycrystalIsAxisMean(r, 1968, 2, 2, {50.0, 150.0, 290.0});
  expectPolycrystalIsAxisMean(r, 2163, 3, 1, {120.0, 250.0, 370.0});
  EXPECT_LT(valueAt(r.at(1968, P::CTE, 0, 1), P::CTE, 290.0), 0.0);  // the a-axis shrinks on heating
  EXPECT_EQ("polycrystal", r.orientationLabel(1968, P::DL_L, 0, 0));
  EXPECT_EQ("c-axis", r.orientationLabel(1968, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("c-axis", r.orientationLabel(1968, P::THERMAL_DIFFUSIVITY, 0, 0));
  EXPECT_EQ("b-axis", r.orientationLabel(2163, P::MTE, 0, 2));
}

// AlN: the seven samples' diffusivities follow from their conductivities,
// and the hot-pressed conductivity from its diffusivity.
TEST(NitridesBeryllidesP00, AluminiumNitrideConductivityAndDiffusivity) {
  const NitridesBeryllides& r = first();
  const struct {
    int orientation;
    std::vector<double> T;
    double tolerance;
  } rows[] = {{0, {80.0, 200.0, 300.0, 600.0, 1300.0}, 0.04},
              {1, {140.0, 300.0, 470.0}, 0.02},
              {2, {300.0, 600.0, 950.0}, 0.02},
              {3, {110.0, 300.0, 500.0}, 0.06},
              {4, {130.0, 300.0, 500.0}, 0.04},
              {5, {110.0, 300.0, 400.0}, 0.06},
              {6, {100.0, 300.0, 400.0}, 0.07}};
  for (const auto& row : rows) {
    EXPECT_EQ(r.orientationLabel(1965, P::THERMAL_CONDUCTIVITY, 0, row.orientation),
              r.orientationLabel(1965, P::THERMAL_DIFFUSIVITY, 0, row.orientation));
    expectDiffusivityFromConductivity(r, 1965, row.orientation, row.orientation, row.T, row.tolerance);
  }
  EXPECT_EQ("980", str(r.at(1965, P::THERMAL_DIFFUSIVITY, 0, 6).getAddEditHistoryVersionStr()));
}

// Frequency and wavelength curves: test temperatures, phase labels and fits.
TEST(NitridesBeryllidesP00, DielectricAndOpticalCurves) {
  const NitridesBeryllides& r = first();
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    EXPECT_EQ("polycrystal, white", r.phaseLabel(1965, p, 0));
    EXPECT_EQ("polycrystal, black", r.phaseLabel(1965, p, 1));
    for (int q : {0, 1}) {
      EXPECT_DOUBLE_EQ(296.15, r.at(1965, p, q, 0).getRefTemperatureK());
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, r.at(1965, p, q, 0).getEquationType());
    }
  }
  EXPECT_EQ(2, r.at(1965, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1, 0).getNumOfEqu());
  EXPECT_EQ(3, r.at(1965, P::DISSIPATION_FACTOR, 1, 0).getNumOfEqu());
  EXPECT_DOUBLE_EQ(293.15, r.at(1965, P::TRANSMISSION_VS_WL, 0, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(293.15, r.at(14675, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getRefTemperatureK());
  // The white substrate loses less than the black one over the whole band.
  for (double f : {500.0, 1e4, 1e6, 1e7})
    EXPECT_LT(valueAt(r.at(1965, P::DISSIPATION_FACTOR, 0, 0), P::DISSIPATION_FACTOR, f),
              valueAt(r.at(1965, P::DISSIPATION_FACTOR, 1, 0), P::DISSIPATION_FACTOR, f));
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
    EXPECT_EQ(0.0, r.at(3423, p, 0).getTemperature(0));
}
