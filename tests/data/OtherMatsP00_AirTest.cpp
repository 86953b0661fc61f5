// Air (zDefineOtherMatsP00): its record, the properties and phases its 81
// curves fill, the labels and notes of the three pressure series, the humid
// air's tested compositions, the saturated liquid's expansion and density,
// the gas's diffusivity from its conductivity, and the two saturation lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "catalog/MaterialStandardsEnums.h"
#include "data/OtherMatsP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace other00;

constexpr long AIR = 2151;

const std::vector<double> FLUID_MPA = {0.1, 1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100};
const std::vector<double> VISCOSITY_MPA = {0.1,  0.5,  1,  2.5, 5,  7.5, 10, 12.5, 15, 17.5, 20, 22.5, 25, 27.5, 30,
                                           35, 40, 45, 50, 55,  60, 65, 70, 75, 80, 85, 90, 95, 100};

}  // namespace

TEST(OtherMatsP00, AirRecord) {
  const OtherMats& r = p00();
  EXPECT_EQ(r.start() + 1, r.end());
  const Material& air = r.record(0);
  expectOtherRecord(air, false);
  EXPECT_EQ(AIR, air.getUniqueID());
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(132.52, 3.766)), str(air.getMaterialNote()));
  EXPECT_NE(std::string::npos, str(air.getMaterialNote()).find("3.77 MPa"));
  EXPECT_DOUBLE_EQ(59.0, air.getTmp());
  EXPECT_EQ(0.0, air.getMolecularWeight());
  EXPECT_FALSE(str(air.getMaterialStandard(MaterialStandardsEnums::CAS)).empty());
  std::map<int, int> perProperty;
  std::map<std::string, int> versions;
  DataTest::forEachDataSet(air, [&](int p, int q, int, const BlockOfData& d) {
    ++perProperty[p];
    ++versions[str(d.getAddEditHistoryVersionStr())];
    EXPECT_FALSE(d.isSinglePointData());
    EXPECT_NE(0, q) << "phase 0 stays empty";
  });
  EXPECT_EQ((std::map<int, int>{{P::DL_L, 1}, {P::THERMAL_CONDUCTIVITY, 42}, {P::MTE, 1}, {P::SPECIFIC_HEAT, 2},
                                {P::VAPOR_PRESSURE, 2}, {P::DENSITY, 2}, {P::THERMAL_DIFFUSIVITY, 1}, {P::VISCOSITY, 30}}),
            perProperty);
  EXPECT_EQ((std::map<std::string, int>{{"948", 7}, {"974", 3}, {"982", 71}}), versions);
}

// The series run in rising pressure from orientation 0; each note is its
// label (the fluid's and humid air's followed by how they were measured).
TEST(OtherMatsP00, PressureSeriesLabelsAndNotes) {
  const OtherMats& r = p00();
  const std::vector<std::string> fluid = pressureLabels(FLUID_MPA);
  for (size_t o = 0; o < fluid.size(); ++o) {
    EXPECT_EQ(fluid[o], r.orientationLabel(AIR, P::THERMAL_CONDUCTIVITY, 1, (int)o));
    EXPECT_EQ(fluid[o] + ", " + str(PhaseOrientationNames::FLUID_PHASE), str(r.at(AIR, P::THERMAL_CONDUCTIVITY, 1, (int)o).note));
  }
  EXPECT_EQ(nullptr, r.orientation(AIR, P::THERMAL_CONDUCTIVITY, 1, 22));
  const std::vector<std::string> viscosity = pressureLabels(VISCOSITY_MPA);
  EXPECT_EQ(str(PhaseOrientationNames::DILUTE_GAS), r.orientationLabel(AIR, P::VISCOSITY, 2, 0));
  for (size_t o = 0; o < viscosity.size(); ++o) {
    EXPECT_EQ(viscosity[o], r.orientationLabel(AIR, P::VISCOSITY, 2, (int)o + 1));
    EXPECT_EQ(viscosity[o], str(r.at(AIR, P::VISCOSITY, 2, (int)o + 1).note));
  }
  const std::vector<std::string> humid = pressureLabels({1, 2, 3, 4, 5});
  for (int phase = 2; phase <= 5; ++phase)
    for (int o = 0; o < 5; ++o) {
      EXPECT_EQ(humid[o], r.orientationLabel(AIR, P::THERMAL_CONDUCTIVITY, phase, o));
      EXPECT_EQ(0u, str(r.at(AIR, P::THERMAL_CONDUCTIVITY, phase, o).note).find(humid[o] + ", "));
    }
  // One pressure, three indices.
  EXPECT_EQ(humid[0], r.orientationLabel(AIR, P::THERMAL_CONDUCTIVITY, 1, 1));
  EXPECT_EQ(humid[0], r.orientationLabel(AIR, P::VISCOSITY, 2, 3));
}

// One phase index, a label per property.
TEST(OtherMatsP00, PhaseLabelsPerProperty) {
  const OtherMats& r = p00();
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), r.phaseLabel(AIR, P::DENSITY, 2));
  for (int phase = 2; phase <= 5; ++phase) {
    const std::string humid = r.phaseLabel(AIR, P::THERMAL_CONDUCTIVITY, phase);
    EXPECT_EQ(0u, humid.find(str(PhaseOrientationNames::GAS_PHASE) + ", ")) << humid;
    if (phase > 2) { EXPECT_NE(r.phaseLabel(AIR, P::THERMAL_CONDUCTIVITY, phase - 1), humid); }
  }
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::VISCOSITY})
    EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), r.phaseLabel(AIR, p, 2)) << p;
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), r.phaseLabel(AIR, P::VAPOR_PRESSURE, 2));
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::SPECIFIC_HEAT, P::VAPOR_PRESSURE})
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), r.phaseLabel(AIR, p, 1)) << p;
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), r.phaseLabel(AIR, P::THERMAL_CONDUCTIVITY, 1));
}

// Each humid-air composition holds the record's own composition, with air
// and water adding up to 100 mol%, the water near the phase label's.
TEST(OtherMatsP00, HumidAirCompositions) {
  const OtherMats& r = p00();
  const std::string own = str(r.byId(AIR).getComposition());
  const double water[] = {0.5, 1, 5, 10};
  for (int phase = 2; phase <= 5; ++phase) {
    const std::string compo = str(r.at(AIR, P::THERMAL_CONDUCTIVITY, phase, 0).getComposition());
    EXPECT_NE(std::string::npos, compo.find("(" + own + ")")) << compo;
    const double a = std::atof(compo.c_str()), w = std::atof(compo.c_str() + compo.rfind(") + ") + 4);
    EXPECT_NEAR(100.0, a + w, 0.011) << compo;
    EXPECT_NEAR(water[phase - 2], w, 0.15) << compo;
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = r.at(AIR, P::THERMAL_CONDUCTIVITY, phase, o);
      EXPECT_EQ(compo, str(d.getComposition()));
      EXPECT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(phase == 2 ? 425.16 : 426.16, d.getTemperature(1));
      // more pressure, more conductivity
      if (o > 0) {
        EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, 420),
                  valueAt(r.at(AIR, P::THERMAL_CONDUCTIVITY, phase, o - 1), P::THERMAL_CONDUCTIVITY, 420));
      }
    }
  }
  EXPECT_EQ(378, r.at(AIR, P::THERMAL_CONDUCTIVITY, 5, 0).getTemperature(0));
  EXPECT_EQ(398, r.at(AIR, P::THERMAL_CONDUCTIVITY, 5, 1).getTemperature(0));
}

// The saturated liquid: dL/L zero at 100 K, the density 1 / (1 + dL/L)^3 of
// its value there, the mean CTE dL/L / (T - 100).
TEST(OtherMatsP00, SaturatedLiquidExpansionAndDensity) {
  const OtherMats& r = p00();
  const BlockOfData& dll = r.at(AIR, P::DL_L, 1);
  const BlockOfData& rho = r.at(AIR, P::DENSITY, 1);
  const BlockOfData& mte = r.at(AIR, P::MTE, 1);
  EXPECT_DOUBLE_EQ(100, dll.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(100, mte.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 100), 1e-9);
  const double rho100 = valueAt(rho, P::DENSITY, 100);
  for (double T : {78.0, 90.0, 110.0, 119.0, 125.0, 130.0, 133.0}) {
    EXPECT_NEAR(rho100 / std::pow(1 + valueAt(dll, P::DL_L, T), 3), valueAt(rho, P::DENSITY, T), 0.01 * valueAt(rho, P::DENSITY, T)) << T;
    EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - 100), valueAt(mte, P::MTE, T), 0.01 * std::fabs(valueAt(mte, P::MTE, T))) << T;
  }
}

// The gas's diffusivity is k / (4.184 cp density) of its 1 atm conductivity,
// specific heat and ideal-gas density.
TEST(OtherMatsP00, GasDiffusivityFromItsConductivity) {
  const OtherMats& r = p00();
  const BlockOfData& a = r.at(AIR, P::THERMAL_DIFFUSIVITY, 2);
  EXPECT_EQ("", str(a.note));
  min03::expectConductivityTriple(r.at(AIR, P::THERMAL_CONDUCTIVITY, 1, 0), a, r.at(AIR, P::SPECIFIC_HEAT, 2),
                                  &r.at(AIR, P::DENSITY, 2), 0, 300, 873.16, 0.01);
}

// The bubble line lies above the dew line (air boils over a range); the
// dew line's two segments meet at 101 K.
TEST(OtherMatsP00, SaturationLines) {
  const OtherMats& r = p00();
  const BlockOfData& bubble = r.at(AIR, P::VAPOR_PRESSURE, 1);
  const BlockOfData& dew = r.at(AIR, P::VAPOR_PRESSURE, 2);
  for (double T : {80.0, 90.0, 101.0, 115.0, 130.0})
    EXPECT_GT(valueAt(bubble, P::VAPOR_PRESSURE, T), valueAt(dew, P::VAPOR_PRESSURE, T)) << T;
  EXPECT_NEAR(483, valueAt(dew, P::VAPOR_PRESSURE, 78), 5);
  EXPECT_NEAR(4470, valueAt(dew, P::VAPOR_PRESSURE, 100.999), 30);
  EXPECT_NEAR(4470, valueAt(dew, P::VAPOR_PRESSURE, 101.001), 30);
  EXPECT_EQ(133, bubble.getTemperature(1));
  EXPECT_EQ(133, dew.getTemperature(2));
}
