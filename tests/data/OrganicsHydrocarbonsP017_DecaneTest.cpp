// n-Decane (zDefineOrganicsHydrocarbonsP017): the record's identity and its
// liquid isobars of 0.1 MPa to 230 MPa (density, dL/L, MTE and CTE), each
// at its orientation under its label, note, reference, reference
// temperature, range and version code, the expansion each isobar's density
// gives, the saturated liquid at orientation 29, the conductivity and
// viscosity isobars on pressures of their own, and the phase-level sets
// (the specific heat per gram of 142.28 g/mol), the vapour pressure of the
// condensed phases and the refractive index.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/OrganicsHydrocarbonsP020_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Alkanes::mpa;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long DECANE = 2114;
const Fluids& run() { return classRun(17, 40, 1); }
const BlockOfData& isobar(int property, int o) { return run().at(DECANE, property, LIQUID_PHASE, o); }

// One atmosphere, 5 MPa to 50 MPa by 5, 60 MPa to 230 MPa by 10.
double pressure(int o) { return o == 0 ? 0.1 : o <= 10 ? 5.0 * o : 50.0 + 10 * (o - 10); }
constexpr int ISOBARS = 29;

TEST(OrganicsHydrocarbonsP017_Decane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(DECANE, m.getUniqueID());
  EXPECT_EQ("CC(C10H22)CC (n-decane)", str(m.getFullName()));
  EXPECT_EQ("124-18-5", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("204-686-4", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("n-C10H22", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 10}, {0, 22}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(142.28, m.getMolecularWeight());
  // -29.7 C converted at load; the boiling point given in kelvin.
  EXPECT_NEAR(243.45, m.getTmp(), 1e-9);
  EXPECT_DOUBLE_EQ(447.3, m.getTbp());
  EXPECT_EQ(172, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  const std::map<int, int> perProperty = {{P::DENSITY, 30},       {P::DL_L, 30},          {P::MTE, 30},
                                          {P::CTE, 30},           {P::THERMAL_CONDUCTIVITY, 9}, {P::VISCOSITY, 35},
                                          {P::SPECIFIC_HEAT, 2},  {P::HEAT_CAPACITY, 2},  {P::THERMAL_DIFFUSIVITY, 1},
                                          {P::VAPOR_PRESSURE, 1}, {P::SURFACE_TENSION, 1}, {P::REFRACTIVE_INDEX_VS_T, 1}};
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
}

// Each isobar at its orientation under its label, noted by it and the
// extrapolation from 30 C (the one-atmosphere expansion also by its
// derivation), one atmosphere citing the 1988 series with the 1992
// measurements in 980, the others the 1992 ones in 982.
TEST(OrganicsHydrocarbonsP017_Decane, IsobarsAtTheirOrientationsLabelsNotesAndReferences) {
  const std::string extrapolated = ", " + str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(nullptr, run().find(DECANE, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run().find(DECANE, p, LIQUID_PHASE, ISOBARS + 1)) << p;
    for (int o = 0; o < ISOBARS; ++o) {
      SCOPED_TRACE(testing::Message() << p << " at " << mpa(pressure(o)));
      const BlockOfData& d = isobar(p, o);
      const std::string label = Liquids::isobarLabel(mpa(pressure(o)));
      EXPECT_EQ(label, run().orientationLabel(DECANE, p, LIQUID_PHASE, o));
      EXPECT_EQ(label + extrapolated + (o == 0 && p != P::DENSITY ? derived : ""), str(d.getNote()));
      EXPECT_EQ(o == 0 ? Liquids::joined({IJTP::IJTP_1988_VISCOSITY_NONELECTROLYTE_MIXTURES_III,
                                          IJTP::IJTP_1992_VISCOSITY_FIVE_HYDROCARBONS})
                       : str(IJTP::IJTP_1992_VISCOSITY_FIVE_HYDROCARBONS),
                str(d.getReference()));
      EXPECT_EQ(o == 0 ? "980" : "982", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      expectBreakpoints(d, {293, 348.16});
    }
  }
  EXPECT_DOUBLE_EQ(230, pressure(ISOBARS - 1));
}

// Each isobar's dL/L, MTE and CTE are those its density gives, the liquid
// grows denser with pressure and expands less.
TEST(OrganicsHydrocarbonsP017_Decane, ExpansionOfEachDensityAndCompression) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(mpa(pressure(o)));
    const BlockOfData& rho = isobar(P::DENSITY, o);
    const BlockOfData& dll = isobar(P::DL_L, o);
    const BlockOfData& mte = isobar(P::MTE, o);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-9);
    for (double T : {293.0, 320.0, 348.16}) {
      const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, valueAt(isobar(P::CTE, o), P::CTE, T), 1e-6 * slope) << T;
    }
    for (double T : {300.0, 320.0, 348.16}) {
      const double d = dLLFromDensity(rho, 293, T);
      EXPECT_NEAR(d, valueAt(dll, P::DL_L, T), 2e-5) << T;
      EXPECT_NEAR(d / (T - 293), valueAt(mte, P::MTE, T), 5e-3 * d / (T - 293)) << T;
    }
    if (o == 0) continue;
    for (double T : {293.0, 348.16})
      EXPECT_GT(valueAt(rho, P::DENSITY, T), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T)) << T;
    EXPECT_LT(valueAt(dll, P::DL_L, 348.16), valueAt(isobar(P::DL_L, o - 1), P::DL_L, 348.16));
  }
  EXPECT_NEAR(0.730247, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-6);
  EXPECT_NEAR(0.829737, valueAt(isobar(P::DENSITY, 28), P::DENSITY, 293), 1e-6);
  EXPECT_NEAR(0.020074, valueAt(isobar(P::DL_L, 0), P::DL_L, 348.16), 1e-6);
  EXPECT_NEAR(3.43250e-4, valueAt(isobar(P::MTE, 1), P::MTE, 293), 1e-9);
  EXPECT_NEAR(3.49860e-4, valueAt(isobar(P::CTE, 0), P::CTE, 293.15), 1e-9);
  EXPECT_NEAR(3.78714e-4, valueAt(isobar(P::CTE, 0), P::CTE, 348.16), 1e-9);
}

// The saturated liquid of the 1981 measurements at orientation 29, 283 K to
// 393.16 K, version 988: its density and the expansion calculated from it.
TEST(OrganicsHydrocarbonsP017_Decane, TheSaturatedLiquid) {
  const std::string name = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = isobar(p, ISOBARS);
    EXPECT_EQ(name, run().orientationLabel(DECANE, p, LIQUID_PHASE, ISOBARS));
    EXPECT_EQ(name + (p == P::DENSITY ? "" : ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY)),
              str(d.getNote()));
    EXPECT_EQ(str(IJTP::IJTP_1981_TRANSPORT_NONELECTROLYTE_MIXTURES_V), str(d.getReference()));
    EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    expectBreakpoints(d, {283, 393.16});
  }
  expectExpansionOfDensity(isobar(P::DENSITY, ISOBARS), isobar(P::DL_L, ISOBARS), isobar(P::CTE, ISOBARS),
                           isobar(P::MTE, ISOBARS), {283, 320, 360, 393.16}, 1e-3);
  EXPECT_NEAR(0.7300, valueAt(isobar(P::DENSITY, ISOBARS), P::DENSITY, 293), 1e-5);
}

// The conductivity of the 1988 measurements on 0.1 MPa to 200 MPa (from
// 293 K and extrapolated from 25 C at 200 MPa), rising with pressure; the
// viscosity on 0.1 MPa to 230 MPa, orientation 34 the saturated liquid,
// thicker with pressure and thinner with warmth.
TEST(OrganicsHydrocarbonsP017_Decane, ConductivityAndViscosity) {
  const double TC_PRESSURES[] = {0.1, 25, 50, 75, 100, 125, 150, 175, 200};
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(mpa(TC_PRESSURES[o]));
    const BlockOfData& d = isobar(P::THERMAL_CONDUCTIVITY, o);
    const std::string label = Liquids::isobarLabel(mpa(TC_PRESSURES[o]));
    EXPECT_EQ(label, run().orientationLabel(DECANE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, o));
    EXPECT_EQ(label + (o == 8 ? ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) : ""), str(d.getNote()));
    EXPECT_EQ(str(IJTP::IJTP_1988_TC_FIVE_NORMAL_ALKANES), str(d.getReference()));
    EXPECT_EQ(o == 0 ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 980" : "980",
              str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {o == 8 ? 293.0 : 283.0, 333.16});
    if (o > 0) {
      EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, 310),
                valueAt(isobar(P::THERMAL_CONDUCTIVITY, o - 1), P::THERMAL_CONDUCTIVITY, 310));
    }
  }
  EXPECT_EQ(nullptr, run().find(DECANE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 9));
  const std::string extrapolated = ", " + str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
  for (int o = 0; o < 34; ++o) {
    const double p = o == 0 ? 0.1 : o <= 20 ? 5.0 * o : 100.0 + 10 * (o - 20);
    SCOPED_TRACE(mpa(p));
    const BlockOfData& d = isobar(P::VISCOSITY, o);
    const std::string label = Liquids::isobarLabel(mpa(p));
    EXPECT_EQ(label, run().orientationLabel(DECANE, P::VISCOSITY, LIQUID_PHASE, o));
    EXPECT_EQ(label + (o == 0 ? "" : extrapolated), str(d.getNote()));
    EXPECT_EQ(o == 0 ? Liquids::joined({IJTP::IJTP_1982_VISCOSITY_TWELVE_HYDROCARBONS,
                                        IJTP::IJTP_1992_VISCOSITY_FIVE_HYDROCARBONS})
                     : str(IJTP::IJTP_1992_VISCOSITY_FIVE_HYDROCARBONS),
              str(d.getReference()));
    EXPECT_EQ(o == 0 ? "980 982" : "982", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(9, (int)d.getEquationType());
    expectBreakpoints(d, {293, 348.16});
    EXPECT_LT(valueAt(d, P::VISCOSITY, 348.16), valueAt(d, P::VISCOSITY, 293));
    if (o > 0) {
      EXPECT_GT(valueAt(d, P::VISCOSITY, 320), valueAt(isobar(P::VISCOSITY, o - 1), P::VISCOSITY, 320));
    }
  }
  const BlockOfData& sat = isobar(P::VISCOSITY, 34);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().orientationLabel(DECANE, P::VISCOSITY, LIQUID_PHASE, 34));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(sat.getNote()));
  EXPECT_EQ(str(IJTP::IJTP_1981_TRANSPORT_NONELECTROLYTE_MIXTURES_V), str(sat.getReference()));
  EXPECT_EQ("988", str(sat.getAddEditHistoryVersionStr()));
  expectBreakpoints(sat, {283, 393.16});
  EXPECT_EQ(str(UserLabels::getPressureMeasuredAtLabel("230 MPa")), run().orientationLabel(DECANE, P::VISCOSITY, LIQUID_PHASE, 33));
  EXPECT_EQ(nullptr, run().find(DECANE, P::VISCOSITY, LIQUID_PHASE, 35));
}

// The phase-level sets: the liquid's specific heat, heat capacity and
// diffusivity (a constant density), the ideal gas continuous at 430 K, the
// vapour pressure under the condensed phases, the surface tension, and the
// index at the sodium line.
TEST(OrganicsHydrocarbonsP017_Decane, PhaseLevelSetsVapourPressureAndRefractiveIndex) {
  const BlockOfData& hc = run().at(DECANE, P::HEAT_CAPACITY, LIQUID_PHASE);
  const BlockOfData& sh = run().at(DECANE, P::SPECIFIC_HEAT, LIQUID_PHASE);
  const BlockOfData& dif = run().at(DECANE, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE);
  for (const BlockOfData* d : {&hc, &sh, &dif}) {
    expectBreakpoints(*d, {278, 318.16});
    EXPECT_EQ("992", str(d->getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_CONSTANT_DENSITY), str(dif.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(dif.getReference()));
  const BlockOfData& k = isobar(P::THERMAL_CONDUCTIVITY, 0);
  for (double T : {283.0, 298.15, 318.16}) {
    const double cp = valueAt(sh, P::SPECIFIC_HEAT, T);
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / 142.28, cp, 1e-8) << T;
    const double expected = valueAt(k, P::THERMAL_CONDUCTIVITY, T) / (0.730 * cp * 4.184);
    EXPECT_NEAR(expected, valueAt(dif, P::THERMAL_DIFFUSIVITY, T), 1e-3 * expected) << T;
  }
  const BlockOfData& gasHc = run().at(DECANE, P::HEAT_CAPACITY, SATURATED_VAPOR);
  const BlockOfData& gasSh = run().at(DECANE, P::SPECIFIC_HEAT, SATURATED_VAPOR);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(DECANE, P::SPECIFIC_HEAT, SATURATED_VAPOR));
  for (const BlockOfData* d : {&gasHc, &gasSh}) {
    EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), str(d->getNote()));
    expectBreakpoints(*d, {200, 430, 1000});
  }
  EXPECT_NEAR(valueAt(gasHc, P::HEAT_CAPACITY, 429.999), valueAt(gasHc, P::HEAT_CAPACITY, 430.001), 1e-3);
  for (double T : {250.0, 430.0, 800.0})
    EXPECT_NEAR(valueAt(gasHc, P::HEAT_CAPACITY, T) / 142.28, valueAt(gasSh, P::SPECIFIC_HEAT, T), 1e-8) << T;
  const BlockOfData& vp = run().at(DECANE, P::VAPOR_PRESSURE, LIQUID_PHASE);
  EXPECT_EQ(str(PhaseOrientationNames::CONDENSED_PHASE), run().phaseLabel(DECANE, P::VAPOR_PRESSURE, LIQUID_PHASE));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(DECANE, P::SPECIFIC_HEAT, LIQUID_PHASE));
  EXPECT_EQ(8, (int)vp.getEquationType());
  expectBreakpoints(vp, {222, 447.3});
  EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, 447.3), 5);
  const BlockOfData& st = run().at(DECANE, P::SURFACE_TENSION, LIQUID_PHASE);
  EXPECT_EQ("in CC(N2)CC atmosphere", str(st.getNote()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(st.getAddEditHistoryVersionStr()));
  expectBreakpoints(st, {283, 393.16});
  const BlockOfData& ri = run().at(DECANE, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(DECANE, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  EXPECT_DOUBLE_EQ(589.26, ri.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  expectBreakpoints(ri, {293, 298.16});
}

}  // namespace
