// Cyclohexane (zDefineOrganicsHydrocarbonsP009): the heat-transport
// isobars on orientations of their own (one atmosphere, then 0.4 MPa to
// 10.4 MPa noted by their own words), the specific heat per gram of the
// heat capacity, the ideal gas, the bulk modulus, the viscosity on its own
// sixteen orientations, the vapour pressure, the surface tension and the
// refractive index.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP008_Support.h"
#include "notes/CommonData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace Cyclohexane;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr int GAS_PHASE = 2;  // the ideal gas of the heat capacity and specific heat

// The heat-transport orientations: pressure text and range (the 0.4 MPa
// conductivity ends at 356 K, the others at 355.16 K).
const char* const HEAT_TRANSPORT[] = {"0.1 MPa", "0.4 MPa", "3.5 MPa", "7 MPa", "10.4 MPa"};
const int HEAT_PROPERTIES[] = {P::THERMAL_CONDUCTIVITY, P::HEAT_CAPACITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY};

double top(int property, int o) {
  if (o == 0) return property == P::THERMAL_CONDUCTIVITY ? 333.16 : property == P::THERMAL_DIFFUSIVITY ? 300.16 : 300;
  if (o == 1) return property == P::THERMAL_CONDUCTIVITY ? 356 : 355.16;
  return 450.16;
}

TEST(OrganicsHydrocarbonsP009_Transport, HeatTransportOrientations) {
  for (int p : HEAT_PROPERTIES) {
    EXPECT_EQ(nullptr, run().find(UID, p, LIQUID_PHASE, 5)) << p;
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << "property " << p << " at " << HEAT_TRANSPORT[o]);
      const BlockOfData& d = isobar(p, o);
      EXPECT_EQ(Liquids::isobarLabel(HEAT_TRANSPORT[o]), run().orientationLabel(UID, p, LIQUID_PHASE, o));
      EXPECT_EQ(o == 0 ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) : "980",
                str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
      EXPECT_EQ(0, (int)d.getEquationType());
      expectBreakpoints(d,
                        {o == 0 ? (p == P::HEAT_CAPACITY || p == P::SPECIFIC_HEAT ? 170.0 : 293.0) : 326.0, top(p, o)});
      if (o == 0) continue;
      // The measurements' own words for the pressure, then the property's
      // text, citing the 1989 measurements.
      const std::string prefix = std::string("measured at SS(") + HEAT_TRANSPORT[o] + ")SS, ";
      const std::string tail =
          p == P::THERMAL_CONDUCTIVITY  ? str(IJTP::IJTP_1989_SYNTHETIC_FUEL_COMPONENTS_TC_CYCLOHEXANE_BASE_NOTE)
          : p == P::THERMAL_DIFFUSIVITY ? str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY)
                                        : str(IJTP::IJTP_1989_SYNTHETIC_FUEL_COMPONENTS_SH_CYCLOHEXANE_BASE_NOTE);
      EXPECT_EQ(prefix + tail, str(d.getNote()));
      EXPECT_NE(0u, str(d.getNote()).find(run().orientationLabel(UID, p, LIQUID_PHASE, o)));
      EXPECT_EQ(str(IJTP::IJTP_1989_SYNTHETIC_FUEL_COMPONENTS), str(d.getReference()));
    }
  }
  // One atmosphere: the hot wire of 1982, the 1996 review, the diffusivity
  // calculated from the others.
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  EXPECT_EQ(atm + ", transient hot wire method, 2% uncertainty", str(isobar(P::THERMAL_CONDUCTIVITY, 0).getNote()));
  EXPECT_EQ(str(IJTP::IJTP_1982_FOURTEEN_LIQUIDS_TC), str(isobar(P::THERMAL_CONDUCTIVITY, 0).getReference()));
  EXPECT_EQ(atm, str(isobar(P::HEAT_CAPACITY, 0).getNote()));
  EXPECT_NE(std::string::npos, str(isobar(P::HEAT_CAPACITY, 0).getReference()).find("TT(Heat Capacity of Liquids"));
  EXPECT_EQ(atm + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(isobar(P::THERMAL_DIFFUSIVITY, 0).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY),
            str(isobar(P::THERMAL_DIFFUSIVITY, 0).getReference()));
  // Orientation 1 is 0.4 MPa here and 1 bar for the density.
  EXPECT_NE(run().orientationLabel(UID, P::HEAT_CAPACITY, LIQUID_PHASE, 1),
            run().orientationLabel(UID, P::DENSITY, LIQUID_PHASE, 1));
}

// Each specific heat is its heat capacity per gram: over 84.1608 g/mol at
// one atmosphere and for the ideal gas, over the printed 84.16 g/mol on the
// measured isobars, with the same labels, notes, references and ranges.
TEST(OrganicsHydrocarbonsP009_Transport, SpecificHeatIsTheHeatCapacityPerGram) {
  struct Pair {
    const BlockOfData* hc;
    const BlockOfData* sh;
    double mw;
  };
  std::vector<Pair> pairs;
  for (int o = 0; o < 5; ++o)
    pairs.push_back({&isobar(P::HEAT_CAPACITY, o), &isobar(P::SPECIFIC_HEAT, o), o == 0 ? 84.1608 : 84.16});
  pairs.push_back({&run().at(UID, P::HEAT_CAPACITY, GAS_PHASE), &run().at(UID, P::SPECIFIC_HEAT, GAS_PHASE), 84.1608});
  for (const Pair& hs : pairs) {
    ASSERT_EQ(hs.hc->getNumOfEqu(), hs.sh->getNumOfEqu());
    for (int k = 0; k <= hs.hc->getNumOfEqu(); ++k)
      EXPECT_DOUBLE_EQ(hs.hc->getTemperature(k), hs.sh->getTemperature(k));
    EXPECT_EQ(str(hs.hc->getNote()), str(hs.sh->getNote()));
    EXPECT_EQ(str(hs.hc->getReference()), str(hs.sh->getReference()));
    EXPECT_EQ(str(hs.hc->getAddEditHistoryVersionStr()), str(hs.sh->getAddEditHistoryVersionStr()));
    const double lo = hs.hc->getTemperature(0), hi = hs.hc->getTemperature(hs.hc->getNumOfEqu());
    for (int k = 0; k <= 10; ++k) {
      const double T = lo + k * (hi - lo) / 10;
      const double sh = valueAt(*hs.sh, P::SPECIFIC_HEAT, T);
      EXPECT_NEAR(valueAt(*hs.hc, P::HEAT_CAPACITY, T) / hs.mw, sh, 1e-8 * sh) << T;
    }
  }
  EXPECT_NEAR(35.5515, valueAt(isobar(P::HEAT_CAPACITY, 0), P::HEAT_CAPACITY, 298.15), 1e-4);
  EXPECT_NEAR(0.42242, valueAt(isobar(P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 298.15), 1e-5);
  // The ideal gas: phase 2 here (the saturated liquid there for the
  // density), both segments meeting at 700 K.
  const BlockOfData& gas = run().at(UID, P::HEAT_CAPACITY, GAS_PHASE);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(UID, P::HEAT_CAPACITY, GAS_PHASE));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_MONOCYCLIC_HYDROCARBONS_1986_BASE_NOTE), str(gas.getNote()));
  EXPECT_EQ("990", str(gas.getAddEditHistoryVersionStr()));
  expectBreakpoints(gas, {100, 700, 1500});
  EXPECT_NEAR(60.3609, valueAt(gas, P::HEAT_CAPACITY, 699.999), 1e-3);
  EXPECT_NEAR(60.3609, valueAt(gas, P::HEAT_CAPACITY, 700.001), 1e-3);
}

// The bulk modulus of the liquid, phase level, from the shared text.
TEST(OrganicsHydrocarbonsP009_Transport, TheBulkModulus) {
  const BlockOfData& b = run().at(UID, P::BULK_MODULUS, LIQUID_PHASE);
  EXPECT_EQ(nullptr, run().find(UID, P::BULK_MODULUS, LIQUID_PHASE, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C), str(b.getNote()));
  EXPECT_EQ("990", str(b.getAddEditHistoryVersionStr()));
  expectBreakpoints(b, {293, 313.16});
  EXPECT_EQ(str(CommonData::CYCLOHEXANE_BULK_EQN), str(b.getEquation(0)));
  EXPECT_NEAR(1.24589, valueAt(b, P::BULK_MODULUS, 293), 1e-5);
}

// The viscosity: one atmosphere and 5 MPa to 80 MPa (no 65 MPa), the
// extrapolation and the method run together up to 30 MPa, from 323 K on
// above it; then the saturated liquid. Thicker with pressure, thinner as
// it warms.
const char* const VISCOSITY[] = {"0.1 MPa", "5 MPa",  "10 MPa", "15 MPa", "20 MPa", "25 MPa", "30 MPa", "35 MPa",
                                 "40 MPa",  "45 MPa", "50 MPa", "55 MPa", "60 MPa", "70 MPa", "80 MPa"};

TEST(OrganicsHydrocarbonsP009_Transport, ViscosityOrientations) {
  const std::string method = str(IJTP::IJTP_P245_1991_CYCLOHEXANE_MIXTURES_VISCO_BASE_NOTE);
  const std::string extrapolated = str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  for (int o = 0; o < 15; ++o) {
    SCOPED_TRACE(VISCOSITY[o]);
    const BlockOfData& v = isobar(P::VISCOSITY, o);
    const std::string label = Liquids::isobarLabel(VISCOSITY[o]);
    EXPECT_EQ(label, run().orientationLabel(UID, P::VISCOSITY, LIQUID_PHASE, o));
    EXPECT_EQ(label + ", " + (o <= 6 ? extrapolated : "") + method, str(v.getNote()));
    EXPECT_EQ(str(IJTP::IJTP_P245_1991_CYCLOHEXANE_MIXTURES), str(v.getReference()));
    EXPECT_EQ(o == 0 ? "980 982" : "982", str(v.getAddEditHistoryVersionStr()));
    EXPECT_EQ(9, (int)v.getEquationType());
    expectBreakpoints(v, {o <= 6 ? 293.0 : 323.0, 348.16});
    for (double T : {323.0, 335.0, 348.16}) {
      if (o > 0) { EXPECT_GT(valueAt(v, P::VISCOSITY, T), valueAt(isobar(P::VISCOSITY, o - 1), P::VISCOSITY, T)) << T; }
      EXPECT_LT(valueAt(v, P::VISCOSITY, T + 1), valueAt(v, P::VISCOSITY, T - 1)) << T;
    }
  }
  EXPECT_NE(std::string::npos, str(isobar(P::VISCOSITY, 1).getNote()).find("$$20C$$" + method));
  const BlockOfData& saturated = isobar(P::VISCOSITY, 15);
  EXPECT_EQ(nullptr, run().find(UID, P::VISCOSITY, LIQUID_PHASE, 16));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE),
            run().orientationLabel(UID, P::VISCOSITY, LIQUID_PHASE, 15));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(saturated.getNote()));
  EXPECT_EQ(str(IJTP::IJTP_V_1981_BENZENE_ALKANE_MIXTURES), str(saturated.getReference()));
  EXPECT_EQ("988", str(saturated.getAddEditHistoryVersionStr()));
  expectBreakpoints(saturated, {283, 393.16});
  EXPECT_NEAR(8.919e-4, valueAt(isobar(P::VISCOSITY, 0), P::VISCOSITY, 298.15), 1e-7);
  EXPECT_NEAR(8.986e-4, valueAt(saturated, P::VISCOSITY, 298.15), 1e-7);
}

// The vapour pressure over the whole range (ln of mm Hg in T, meeting at
// 374 K), the surface tension and the refractive index at the sodium line,
// the record's last set.
TEST(OrganicsHydrocarbonsP009_Transport, VapourPressureSurfaceTensionAndRefractiveIndex) {
  const BlockOfData& vp = run().at(UID, P::VAPOR_PRESSURE, 0);
  EXPECT_EQ(str(PhaseOrientationNames::ENTIRE_RANGE_VP), run().phaseLabel(UID, P::VAPOR_PRESSURE, 0));
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_COAL_CHEMICALS_1983), str(vp.getReference()));
  EXPECT_EQ(8, (int)vp.getEquationType());
  expectBreakpoints(vp, {228, 374, 553.6});
  EXPECT_NEAR(764.2, valueAt(vp, P::VAPOR_PRESSURE, run().record(0).getTbp()), 0.05);
  EXPECT_NEAR(1347.23, valueAt(vp, P::VAPOR_PRESSURE, 373.999), 0.05);
  EXPECT_NEAR(1347.23, valueAt(vp, P::VAPOR_PRESSURE, 374.001), 0.05);
  const BlockOfData& st = run().at(UID, P::SURFACE_TENSION, LIQUID_PHASE);
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_SURFACE_TENSION_1972_DIFF_CAP_RISE_METHOD), str(st.getNote()));
  expectBreakpoints(st, {278, 343.16});
  const BlockOfData& ri = run().at(UID, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), run().phaseLabel(UID, P::REFRACTIVE_INDEX_VS_T, 0));
  EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(UID, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  EXPECT_EQ(str(ReferencesGovernment::JRNBS_V36_1946_HYDROCARBON_PURIFICATION), str(ri.getReference()));
  EXPECT_DOUBLE_EQ(589.26, ri.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(1.42623, valueAt(ri, P::REFRACTIVE_INDEX_VS_T, 293), 1e-6);
}

}  // namespace
