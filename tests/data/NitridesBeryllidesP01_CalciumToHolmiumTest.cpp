// The nitrides of calcium to holmium (zDefineNitridesBeryllidesP01): records
// and separators, the heat-capacity fits and their specific heats, the
// resistivity and conductivity pairs (single values, the germanium nitride
// films, HfN's curve), and GaN's axis expansion and derived diffusivity.
#include <gtest/gtest.h>

#include <string>

#include "catalog/EquationTypeEnums.h"
#include "data/NitridesBeryllidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace NitridesBeryllidesTest;
using P = DefinePropNames;

const NitridesBeryllides& second() {
  static const NitridesBeryllides n(1, 1, 45, 25);
  return n;
}

}  // namespace

TEST(NitridesBeryllidesP01, RecordsSeparatorsAndSetCounts) {
  const NitridesBeryllides& r = second();
  expectRecords(r, 25,
                {{1, "N"},
                 {3, "N"},
                 {5, "C"},
                 {7, "C"},
                 {10, "N"},
                 {12, "N"},
                 {14, "N"},
                 {17, "N"},
                 {19, "N"},
                 {22, "N"},
                 {24, "N"}},
                {{2, 1969, 2, 1},
                 {4, 15857, 2, 1},
                 {6, 15860, 2, 0},
                 {8, 15867, 2, 0},
                 {9, 15696, 2, 0},
                 {11, 17439, 2, 1},
                 {13, 15877, 2, 3},
                 {15, 15719, 2, 0},
                 {16, 15720, 2, 0},
                 {18, 1970, 18, 0},
                 {20, 14586, 17, 5},
                 {21, 1971, 4, 0},
                 {23, 1972, 9, 0},
                 {25, 15904, 2, 3}},
                68, 14);
  EXPECT_EQ(1748.0, r.byId(15860).getTmp());
  for (int i = 0; i < 25; ++i) {
    if (r.record(i).getUniqueID() > 0) {
      EXPECT_GT(r.record(i).getMolecularWeight(), 0.0) << i;
    }
  }
  EXPECT_EQ("", str(r.at(1969, P::DENSITY, 0).note));
  EXPECT_EQ("", str(r.at(1969, P::DENSITY, 0).getReference()));
}

// The ten heat-capacity fits carry their molar mass in the specific heat;
// 1969 and 1972 carry 948 970, the others 970.
TEST(NitridesBeryllidesP01, HeatCapacityFitsAndTheirSpecificHeats) {
  const NitridesBeryllides& r = second();
  for (long uid : {1969, 15857, 15860, 15867, 15696, 15877, 15719, 15720, 1972, 15904}) {
    SCOPED_TRACE(uid);
    expectSpecificHeatOfFit(r.byId(uid), r.at(uid, P::HEAT_CAPACITY, 0), r.at(uid, P::SPECIFIC_HEAT, 0));
    const bool both = uid == 1969 || uid == 1972;
    EXPECT_EQ(both ? "948 970" : "970", str(r.at(uid, P::HEAT_CAPACITY, 0).getAddEditHistoryVersionStr()));
  }
  // Written-out specific heats: the heat capacity over the stated divisor.
  for (long uid : {17439, 1970, 1971}) {
    SCOPED_TRACE(uid);
    expectSpecificHeatOfCurve(r.byId(uid), r.at(uid, P::HEAT_CAPACITY, 0), r.at(uid, P::SPECIFIC_HEAT, 0));
  }
  EXPECT_EQ(0.0, r.at(1970, P::HEAT_CAPACITY, 0).getTemperature(0));
  EXPECT_EQ("988", str(r.at(17439, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
}

// A conductivity set holds the resistivity and reads as its reciprocal.
TEST(NitridesBeryllidesP01, ResistivityAndConductivityPairs) {
  const NitridesBeryllides& r = second();
  EXPECT_NEAR(1.266e6, valueAt(r.at(15877, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e3);
  EXPECT_NEAR(9.09e5, valueAt(r.at(15904, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e3);
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(r.at(15904, P::ELECTRICAL_CONDUCTIVITY, 0).note));
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& rho = r.at(14586, P::ELECTRICAL_RESISTIVITY, 0, o);
    const BlockOfData& sigma = r.at(14586, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, rho.getEquationType());
    EXPECT_EQ(str(rho.getEquation(0)), str(sigma.getEquation(0)));
    EXPECT_EQ(str(rho.note) + ", calculated as the reciprocal of the resistivity", str(sigma.note));
    const double T = (rho.getTemperature(0) + rho.getTemperature(1)) / 2;
    EXPECT_NEAR(1.0, valueAt(rho, P::ELECTRICAL_RESISTIVITY, T) * valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, T), 1e-9);
    // An insulating film: the resistivity falls on heating.
    EXPECT_GT(valueAt(rho, P::ELECTRICAL_RESISTIVITY, rho.getTemperature(0)),
              valueAt(rho, P::ELECTRICAL_RESISTIVITY, rho.getTemperature(1)));
  }
  EXPECT_EQ("RF sputtered film", r.phaseLabel(14586, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(std::string::npos, str(r.at(1971, P::ELECTRICAL_RESISTIVITY, 0, 0).getComposition()).find("MW ="));
  EXPECT_TRUE(r.at(14586, P::DENSITY, 0, 0).isSinglePointData());
  EXPECT_EQ(nullptr, r.find(14586, P::DENSITY, 0));
}

// GaN: the polycrystal the mean of the axes, the LED material's
// diffusivity from its conductivity, and the refractive index at 300 K.
TEST(NitridesBeryllidesP01, GalliumNitride) {
  const NitridesBeryllides& r = second();
  expectPolycrystalIsAxisMean(r, 1970, 2, 2, {300.0, 500.0, 750.0});
  expectDiffusivityFromConductivity(r, 1970, 1, 1, {300.0, 370.0, 450.0}, 0.01);
  EXPECT_DOUBLE_EQ(300.0, r.at(1970, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getRefTemperatureK());
  EXPECT_EQ("measured in air", r.phaseLabel(1970, P::REFRACTIVE_INDEX_VS_WL, 0));
}
