// Pentafluoroethane (zDefineOrganicsHydrocarbonsP080): the one record with
// its identity and its 123 sets by property and phase, the phase slots whose
// labels differ by property, the liquid and fluid isobars with their
// orientations, ranges and reference temperatures, the expansion sets
// computed from the densities, the specific heat from the heat capacity and
// the isobars' order in pressure.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalog/FormattedEquation.h"
#include "data/OrganicsHydrocarbonsP079_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p079;
using IntermetallicsTest::Compo;

const Fluids& r() { return hfc125Run(); }

// One record, no separator; the index moves on by 1.
TEST(OrganicsHydrocarbonsP080_Pentafluoroethane, TheRecord) {
  EXPECT_EQ(r().start() + 1, r().end());
  EXPECT_EQ(0, r().separators());
  const Material& m = r().record(0);
  EXPECT_EQ(HFC_125, m.getUniqueID());
  EXPECT_EQ("CC(C2HF5)CC (HCFC-125)", str(m.getFullName()));
  EXPECT_EQ("354-33-6", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("206-557-8", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H F", str(m.getElementFamily()));
  EXPECT_EQ("CHF2CF3 Pentafluoroethane ECARO-25 FE-25 NAF S 125 R-125 Refrigerant freon", str(m.getOtherNames()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(Compo::WITH_MW, {{5, 2}, {0, 1}, {8, 5}}), str(m.getComposition()));
  EXPECT_NEAR(120.02, m.getMolecularWeight(), 0.005);
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(170.2, m.getTmp());
  EXPECT_DOUBLE_EQ(224.7, m.getTbp());
  EXPECT_EQ(123, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

// The sets by property and phase slot (solid, liquid, saturated liquid,
// gas states, fluid).
TEST(OrganicsHydrocarbonsP080_Pentafluoroethane, TheSetsByPropertyAndPhase) {
  const std::map<int, std::vector<int>> COUNTS = {
      {P::DENSITY, {0, 4, 1, 0, 18}},          {P::DL_L, {0, 4, 1, 0, 17}},
      {P::CTE, {0, 4, 1, 0, 17}},              {P::MTE, {0, 4, 1, 0, 17}},
      {P::THERMAL_CONDUCTIVITY, {1, 4, 1, 1, 0}}, {P::HEAT_CAPACITY, {0, 0, 0, 1, 0}},
      {P::SPECIFIC_HEAT, {0, 0, 0, 1, 0}},     {P::THERMAL_DIFFUSIVITY, {0, 0, 1, 1, 0}},
      {P::VAPOR_PRESSURE, {0, 1, 0, 0, 0}},    {P::VISCOSITY, {0, 0, 1, 1, 19}},
      {P::SURFACE_TENSION, {0, 0, 1, 0, 0}},
  };
  std::map<std::pair<int, int>, int> found;
  DataTest::forEachDataSet(r().record(0), [&](int p, int phase, int, const BlockOfData&) { ++found[{p, phase}]; });
  int all = 0;
  for (const auto& c : COUNTS) {
    for (int phase = 0; phase < 5; ++phase) {
      EXPECT_EQ(c.second[phase], found[std::make_pair(c.first, phase)]) << c.first << " phase " << phase;
      all += c.second[phase];
    }
  }
  EXPECT_EQ(123, all);
}

// Slot 3 is the ideal gas under conductivity and heat capacity, the
// saturated vapour under diffusivity and the gas under viscosity; slot 1 the
// saturated liquid under vapour pressure and the liquid elsewhere.
TEST(OrganicsHydrocarbonsP080_Pentafluoroethane, PhaseLabelsBelongToTheirProperty) {
  struct Row {
    int property, phase;
    const FXString& label;
  };
  const Row ROWS[] = {
      {P::THERMAL_CONDUCTIVITY, R125_SOLID, PhaseOrientationNames::SOLID_PHASE},
      {P::THERMAL_CONDUCTIVITY, R125_GAS, PhaseOrientationNames::IDEAL_GAS},
      {P::HEAT_CAPACITY, R125_GAS, PhaseOrientationNames::IDEAL_GAS},
      {P::SPECIFIC_HEAT, R125_GAS, PhaseOrientationNames::IDEAL_GAS},
      {P::THERMAL_DIFFUSIVITY, R125_GAS, PhaseOrientationNames::SATURATED_VAPOR_PHASE},
      {P::VISCOSITY, R125_GAS, PhaseOrientationNames::GAS_PHASE},
      {P::VAPOR_PRESSURE, R125_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE},
      {P::DENSITY, R125_LIQUID, PhaseOrientationNames::LIQUID_PHASE},
      {P::THERMAL_CONDUCTIVITY, R125_LIQUID, PhaseOrientationNames::LIQUID_PHASE},
      {P::DENSITY, R125_SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE},
      {P::DENSITY, R125_FLUID, PhaseOrientationNames::FLUID_PHASE},
      {P::VISCOSITY, R125_FLUID, PhaseOrientationNames::FLUID_PHASE},
  };
  for (const Row& row : ROWS) EXPECT_EQ(str(row.label), r().phaseLabel(HFC_125, row.property, row.phase)) << row.property;
}

// The fluid isobars: density at 18 pressures, the expansion at the first 17
// (none at 50 MPa), the viscosity one orientation up with 2.5 MPa first;
// reference temperatures 293 K, or 335 K for the isobars that begin there.
TEST(OrganicsHydrocarbonsP080_Pentafluoroethane, FluidIsobars) {
  const std::string cfd = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int o = 0; o < 18; ++o) {
    const std::string label = at(HFC_125_FLUID_ISOBARS[o]);
    SCOPED_TRACE(label);
    EXPECT_EQ(label, r().orientationLabel(HFC_125, P::DENSITY, R125_FLUID, o));
    EXPECT_EQ(label, str(r().at(HFC_125, P::DENSITY, R125_FLUID, o).getNote()));
    EXPECT_EQ(label, r().orientationLabel(HFC_125, P::VISCOSITY, R125_FLUID, o + 1));
    EXPECT_EQ("990", str(r().at(HFC_125, P::DENSITY, R125_FLUID, o).getAddEditHistoryVersionStr()));
    for (int p : {P::DL_L, P::CTE, P::MTE}) {
      const BlockOfData* d = r().find(HFC_125, p, R125_FLUID, o);
      if (o == 17) {
        EXPECT_EQ(nullptr, d) << p;
        continue;
      }
      ASSERT_NE(nullptr, d) << p;
      EXPECT_EQ(label + cfd, str(d->getNote())) << p;
      EXPECT_DOUBLE_EQ(p == P::CTE ? 0 : (o >= 14 ? 335 : 293), d->getRefTemperatureK()) << p;
    }
  }
  EXPECT_EQ(at("2.5 MPa"), r().orientationLabel(HFC_125, P::VISCOSITY, R125_FLUID, 0));
  EXPECT_EQ(9, (int)r().at(HFC_125, P::VISCOSITY, R125_FLUID, 0).getEquationType());
  EXPECT_EQ(8, (int)r().at(HFC_125, P::VISCOSITY, R125_FLUID, 1).getEquationType());
  expectBreakpoints(r().at(HFC_125, P::DENSITY, R125_FLUID, 17), {370, 420});
  expectBreakpoints(r().at(HFC_125, P::DENSITY, R125_FLUID, 4), {200, 335, 420});
  expectBreakpoints(r().at(HFC_125, P::DL_L, R125_FLUID, 0), {200, 335, 370});
  expectBreakpoints(r().at(HFC_125, P::CTE, R125_FLUID, 0), {200, 355});
  expectBreakpoints(r().at(HFC_125, P::MTE, R125_FLUID, 3), {200, 335, 420});
  expectBreakpoints(r().at(HFC_125, P::VISCOSITY, R125_FLUID, 18), {370, 420});
}

// The liquid isobars: the 1.24 MPa density from 253 K, its CTE only from
// 273 K; the 15 MPa MTE from 273 K below its density's 293 K; the 1.29 MPa
// conductivity with two joined sources and the default code followed by 982.
TEST(OrganicsHydrocarbonsP080_Pentafluoroethane, LiquidIsobars) {
  const double LOW[4][4] = {{253, 253, 253, 273}, {273, 273, 273, 273}, {273, 273, 273, 273}, {293, 293, 273, 293}};
  const int PROPS[] = {P::DENSITY, P::DL_L, P::MTE, P::CTE};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(HFC_125_LIQUID_ISOBARS[o]);
    for (int k = 0; k < 4; ++k) {
      const BlockOfData& d = r().at(HFC_125, PROPS[k], R125_LIQUID, o);
      expectBreakpoints(d, {LOW[o][k], 313.16});
      EXPECT_EQ(at(HFC_125_LIQUID_ISOBARS[o]), r().orientationLabel(HFC_125, PROPS[k], R125_LIQUID, o));
      EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
    }
  }
  const BlockOfData& k0 = r().at(HFC_125, P::THERMAL_CONDUCTIVITY, R125_LIQUID, 0);
  EXPECT_EQ(at("1.29 MPa"), r().orientationLabel(HFC_125, P::THERMAL_CONDUCTIVITY, R125_LIQUID, 0));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 982", str(k0.getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P415_1998) +
                str(NoteAndReference::getReferenceSeparator()) +
                str(ReferencesInternationalJournalOfThermophysics::IJTP_P851_1995),
            str(k0.getReference()));
  EXPECT_DOUBLE_EQ(169, r().at(HFC_125, P::THERMAL_CONDUCTIVITY, R125_SOLID).getTemperature(1));
  EXPECT_DOUBLE_EQ(174, k0.getTemperature(0));
}

// The expansion follows the density: the saturated liquid from 293 K (its
// CTE's second segment meets the first at 275 K), the liquid isobars from
// 293 K within their densities' ranges, the fluid isobars from 10.5 MPa up
// within 1 % of their largest value; each fluid CTE is the slope of its
// dL/L's first segment.
TEST(OrganicsHydrocarbonsP080_Pentafluoroethane, ExpansionFollowsTheDensity) {
  const BlockOfData& rho = r().at(HFC_125, P::DENSITY, R125_SATURATED_LIQUID);
  const BlockOfData& dll = r().at(HFC_125, P::DL_L, R125_SATURATED_LIQUID);
  const BlockOfData& cte = r().at(HFC_125, P::CTE, R125_SATURATED_LIQUID);
  expectExpansionFollows(rho, dll, nullptr, r().at(HFC_125, P::MTE, R125_SATURATED_LIQUID), 176, 330, 0.006, 0.005);
  FormattedEquation left, right;
  left.setEquation(1.0, P::CTE, 0, cte.getEquationType(), cte.getEquation(0), false, 1.0);
  right.setEquation(1.0, P::CTE, 0, cte.getEquationType(), cte.getEquation(1), false, 1.0);
  EXPECT_NEAR(left.value(275), right.value(275), 1e-9);
  for (double T = 180; T <= 330; T += 10) {
    const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 0.03 * 5e-3) << T << " K";
  }
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(HFC_125_LIQUID_ISOBARS[o]);
    const BlockOfData& d = r().at(HFC_125, P::DENSITY, R125_LIQUID, o);
    expectExpansionFollows(d, r().at(HFC_125, P::DL_L, R125_LIQUID, o), &r().at(HFC_125, P::CTE, R125_LIQUID, o),
                           r().at(HFC_125, P::MTE, R125_LIQUID, o), std::fmax(273, d.getTemperature(0)), 313.16,
                           0.003, 0.002);
  }
  for (int o = 5; o < 17; ++o) {
    SCOPED_TRACE(HFC_125_FLUID_ISOBARS[o]);
    const BlockOfData& d = r().at(HFC_125, P::DENSITY, R125_FLUID, o);
    const BlockOfData* mte = o < 14 ? &r().at(HFC_125, P::MTE, R125_FLUID, o) : nullptr;
    const BlockOfData& e = r().at(HFC_125, P::DL_L, R125_FLUID, o);
    if (mte) {
      expectExpansionFollows(d, e, &r().at(HFC_125, P::CTE, R125_FLUID, o), *mte, d.getTemperature(0), 420, 0.01,
                             0.01);
    }
    EXPECT_NEAR(0, valueAt(e, P::DL_L, e.getRefTemperatureK()), 1e-6);
  }
  for (int o = 0; o < 17; ++o) {
    SCOPED_TRACE(HFC_125_FLUID_ISOBARS[o]);
    const BlockOfData& e = r().at(HFC_125, P::DL_L, R125_FLUID, o);
    const BlockOfData& c = r().at(HFC_125, P::CTE, R125_FLUID, o);
    const double hi = std::fmin(e.getTemperature(1), c.getTemperature(1));
    for (double T = e.getTemperature(0) + 5; T < hi - 1; T += 10) {
      const double slope = (valueAt(e, P::DL_L, T + 0.01) - valueAt(e, P::DL_L, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, valueAt(c, P::CTE, T), 1e-4 * std::fabs(slope) + 1e-9) << T << " K";
    }
  }
}

// The specific heat is the ideal gas's heat capacity over 120.0219 g/mol;
// the saturated liquid's two density segments meet at 235 K at about
// 1.4735 g/cm^3.
TEST(OrganicsHydrocarbonsP080_Pentafluoroethane, SpecificHeatIsTheHeatCapacityPerGram) {
  expectSpecificHeatPair(HFC_125, R125_GAS, 120.0219, r());
  const BlockOfData& rho = r().at(HFC_125, P::DENSITY, R125_SATURATED_LIQUID);
  FormattedEquation left, right;
  left.setEquation(1.0, P::DENSITY, 0, rho.getEquationType(), rho.getEquation(0), false, 1.0);
  right.setEquation(1.0, P::DENSITY, 0, rho.getEquationType(), rho.getEquation(1), false, 1.0);
  EXPECT_NEAR(1.4735, left.value(235), 5e-4);
  EXPECT_NEAR(left.value(235), right.value(235), 1e-4);
}

// At every temperature two fluid isobars share, the higher pressure is the
// denser and the more viscous, from 6 MPa up: the 3.5 MPa fit (one segment
// through the boiling) and the 6 MPa fit (the steep fall near the critical
// point) depart from their model by more than the liquid's step to the
// neighbouring pressure.
TEST(OrganicsHydrocarbonsP080_Pentafluoroethane, IsobarsKeepTheirOrderInPressure) {
  for (int property : {P::DENSITY, P::VISCOSITY}) {
    const int shift = property == P::VISCOSITY ? 1 : 0;
    for (int o = 3; o < 18; ++o) {
      const BlockOfData& low = r().at(HFC_125, property, R125_FLUID, o - 1 + shift);
      const BlockOfData& high = r().at(HFC_125, property, R125_FLUID, o + shift);
      const double lo = std::fmax(low.getTemperature(0), high.getTemperature(0));
      const double hi = std::fmin(low.getTemperature(low.getNumOfEqu()), high.getTemperature(high.getNumOfEqu()));
      for (double T = lo; T <= hi; T += 5) {
        EXPECT_GT(valueAt(high, property, T), valueAt(low, property, T))
            << property << " " << HFC_125_FLUID_ISOBARS[o] << " at " << T << " K";
      }
    }
  }
}

}  // namespace
