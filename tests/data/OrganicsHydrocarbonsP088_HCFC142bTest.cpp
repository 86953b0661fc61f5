// HCFC-142b (zDefineOrganicsHydrocarbonsP088): the record's identity, its
// fluid conductivity isobars of one to three segments, its saturated
// liquid's density and expansion and its gas sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP088_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p088;
using R = ReferencesInternationalJournalOfThermophysics;

const BlockOfData& at(int property, int phase, int o = -1) {
  return o < 0 ? run().at(HCFC_142B, property, phase) : run().at(HCFC_142B, property, phase, o);
}
double valueOf(int property, int phase, int o, double T) { return valueAt(at(property, phase, o), property, T); }

constexpr int FLUID_PHASE = 1;

// The second record: its identity, the critical-point note with the triple
// point's pressure in the exponent form, 21 curves and no single value.
TEST(OrganicsHydrocarbonsP088_HCFC142b, TheRecord) {
  const Material& m = run().record(1);
  EXPECT_EQ(HCFC_142B, m.getUniqueID());
  EXPECT_EQ("CC(C2H3ClF2)CC (HCFC-142b)", str(m.getFullName()));
  EXPECT_EQ("C2H3ClF2 1 Chloro-1 difluoroethane 1-chloro-1,1-difluoroethane R-142b Refrigerant freon",
            str(m.getOtherNames()));
  EXPECT_EQ("C H Cl F", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 2}, {0, 3}, {16, 1}, {8, 2}}),
            str(m.getComposition()));
  EXPECT_NEAR(100.50, m.getMolecularWeight(), 0.01);
  EXPECT_EQ("75-68-3", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("200-891-8", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("critical point: $$410.2K$$ and SS(4.12 MPa)SS, triple point: $$142.6K$$ and 5.0e-03 kPa",
            str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(142.3, m.getTmp());
  EXPECT_DOUBLE_EQ(263.5, m.getTbp());
  EXPECT_EQ(21, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  EXPECT_EQ(16, countSets(m, P::THERMAL_CONDUCTIVITY).curves);
  EXPECT_EQ(1, countSets(m, P::VISCOSITY).curves);
}

// The fluid family: nine pressures with 2, 3, 2, 2, 1, 1, 1, 1, 1 segments
// on their own breakpoints, the lower four noting how the values near the
// saturation line were had; the 1992 paper alone to 1 MPa, joined by the
// 1993 liquid one from 2 MPa, which alone gives 20 MPa (version 982).
TEST(OrganicsHydrocarbonsP088_HCFC142b, TheFluidConductivityIsobars) {
  const std::string BOTH =
      paper1992() + str(NoteAndReference::getReferenceSeparator()) + str(R::IJTP_V14_P937_1993);
  const std::string FLUID = str(PhaseOrientationNames::FLUID_PHASE);
  const std::string LINEARLY = ", values near the saturation line were linearly interpolated, ";
  const struct {
    const char* pressure;
    std::vector<double> x;
    std::string middle, ref;
    const char* version;
  } ROWS[] = {
      {"0.5 MPa", {290, 330, 403.16}, ", values near the saturation line were interpolated, ", paper1992(), "974 982"},
      {"1 MPa", {290, 330, 368, 403.16}, LINEARLY, paper1992(), "974 982"},
      {"2 MPa", {223, 368, 403.16}, LINEARLY, BOTH, "974 982"},
      {"3 MPa", {223, 368, 403.16}, LINEARLY, BOTH, "974 982"},
      {"4 MPa", {223, 403.16}, ", ", BOTH, "974 982"},
      {"5 MPa", {223, 403.16}, ", ", BOTH, "974 982"},
      {"10 MPa", {223, 403.16}, ", ", BOTH, "974 982"},
      {"15 MPa", {223, 368.16}, ", ", BOTH, "974 982"},
      {"20 MPa", {223, 323.16}, ", ", str(R::IJTP_V14_P937_1993), "982"},
  };
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(ROWS[o].pressure);
    const BlockOfData& d = at(P::THERMAL_CONDUCTIVITY, FLUID_PHASE, o);
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel(ROWS[o].pressure));
    EXPECT_EQ("16278|1|1|" + std::to_string(o), str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(FLUID, run().phaseLabel(HCFC_142B, P::THERMAL_CONDUCTIVITY, FLUID_PHASE));
    EXPECT_EQ(label, run().orientationLabel(HCFC_142B, P::THERMAL_CONDUCTIVITY, FLUID_PHASE, o));
    EXPECT_EQ(label + ROWS[o].middle + FLUID, str(d.getNote()));
    EXPECT_EQ(ROWS[o].ref, str(d.getReference()));
    EXPECT_EQ(ROWS[o].version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    expectBreakpoints(d, ROWS[o].x);
    for (size_t k = 1; k + 1 < ROWS[o].x.size(); ++k) {
      const double T = ROWS[o].x[k];
      EXPECT_NEAR(valueOf(P::THERMAL_CONDUCTIVITY, FLUID_PHASE, o, T - 1e-6),
                  valueOf(P::THERMAL_CONDUCTIVITY, FLUID_PHASE, o, T + 1e-6), 2e-6)
          << "at " << T;
    }
  }
}

// The compressed liquid conducts better: at 293 K each isobar from 2 MPa
// on lies above the one of the pressure before, and every isobar falls as
// the liquid warms to 320 K.  Across the saturation line the 1 MPa to
// 3 MPa isobars fall to the gas's value, which then rises.
TEST(OrganicsHydrocarbonsP088_HCFC142b, TheFluidIsobarsRunTheHandbookWay) {
  for (int o = 3; o < 9; ++o) {
    EXPECT_GT(valueOf(P::THERMAL_CONDUCTIVITY, FLUID_PHASE, o, 293), valueOf(P::THERMAL_CONDUCTIVITY, FLUID_PHASE, o - 1, 293))
        << o;
  }
  for (int o = 0; o < 9; ++o) {
    EXPECT_GT(valueOf(P::THERMAL_CONDUCTIVITY, FLUID_PHASE, o, 300), valueOf(P::THERMAL_CONDUCTIVITY, FLUID_PHASE, o, 320))
        << o;
  }
  EXPECT_GT(valueOf(P::THERMAL_CONDUCTIVITY, FLUID_PHASE, 1, 403.16), valueOf(P::THERMAL_CONDUCTIVITY, FLUID_PHASE, 1, 368));
  for (int o = 2; o < 4; ++o) {
    const double gas = valueOf(P::THERMAL_CONDUCTIVITY, FLUID_PHASE, o, 403.16);
    EXPECT_LT(gas, 0.5 * valueOf(P::THERMAL_CONDUCTIVITY, FLUID_PHASE, o, 368)) << o;
    EXPECT_GT(gas, valueOf(P::THERMAL_CONDUCTIVITY, FLUID_PHASE, o - 1, 403.16)) << o;
  }
}

// The saturated liquid's density and expansion and its conductivity, the
// dilute gas's, the gas's at five pressures and its viscosity: their texts.
TEST(OrganicsHydrocarbonsP088_HCFC142b, TheSaturatedLiquidAndGasSets) {
  const std::string SAT = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string FROM_DENSITY = SAT + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const struct {
    int property;
    std::string note;
    double refT;
    const char* version;
  } SETS[] = {{P::DENSITY, SAT, 0, "982"},
              {P::DL_L, FROM_DENSITY, 293, "982"},
              {P::MTE, FROM_DENSITY, 293, "982"},
              {P::CTE, FROM_DENSITY, 0, "982"},
              {P::THERMAL_CONDUCTIVITY, SAT + ", vertical coaxial cylinder method", 0, "982"}};
  for (const auto& s : SETS) {
    SCOPED_TRACE(s.property);
    const BlockOfData& d = at(s.property, SATURATED_PHASE);
    EXPECT_EQ(SAT, run().phaseLabel(HCFC_142B, s.property, SATURATED_PHASE));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(paper1992(), str(d.getReference()));
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {290, 403.16});
  }
  const BlockOfData& dilute = at(P::THERMAL_CONDUCTIVITY, GAS_PHASE, 0);
  EXPECT_EQ(str(PhaseOrientationNames::DILUTE_GAS),
            run().orientationLabel(HCFC_142B, P::THERMAL_CONDUCTIVITY, GAS_PHASE, 0));
  EXPECT_EQ(str(PhaseOrientationNames::DILUTE_GAS), str(dilute.getNote()));
  EXPECT_EQ(paper1992(), str(dilute.getReference()));
  EXPECT_EQ("974", str(dilute.getAddEditHistoryVersionStr()));
  expectBreakpoints(dilute, {330, 504.16});
  const Isobar GAS_ROWS[] = {{"", 293, 353.16}, {"0.25 MPa", 293, 353.16}, {"0.5 MPa", 313, 353.16},
                             {"0.75 MPa", 333, 353.16}, {"0.85 MPa", 333, 353.16}};
  for (int o = 1; o <= 5; ++o) {
    SCOPED_TRACE(o);
    const Isobar& i = GAS_ROWS[o - 1];
    const BlockOfData& d = at(P::THERMAL_CONDUCTIVITY, GAS_PHASE, o);
    EXPECT_EQ(label(i), run().orientationLabel(HCFC_142B, P::THERMAL_CONDUCTIVITY, GAS_PHASE, o));
    EXPECT_EQ(label(i) + ", " + str(R::IJTP_V12_P949_1991_BASE_NOTE), str(d.getNote()));
    EXPECT_EQ(str(R::IJTP_V12_P949_1991), str(d.getReference()));
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {i.low, i.high});
    if (o > 1) {
      for (double T : {i.low, i.high}) {
        EXPECT_GT(valueOf(P::THERMAL_CONDUCTIVITY, GAS_PHASE, o, T), valueOf(P::THERMAL_CONDUCTIVITY, GAS_PHASE, o - 1, T))
            << T;
      }
    }
  }
  const BlockOfData& viscosity = at(P::VISCOSITY, GAS_PHASE);
  EXPECT_EQ("calculated values", str(viscosity.getNote()));
  EXPECT_EQ(str(R::IJTP_V1_P51_1980), str(viscosity.getReference()));
  EXPECT_EQ("974", str(viscosity.getAddEditHistoryVersionStr()));
  expectBreakpoints(viscosity, {280, 490.16});
}

// The saturated liquid's expansion follows its density: the dL/L zero at
// 293 K and within 0.5 % of its largest value of what the density gives,
// the CTE its slope, the MTE the dL/L over T - 293 K (within the rounding
// of its nine decimals, 1e-5).  Worked values of
// the quoted texts: the 4 MPa fluid 8.430946e-4 W/(cm-K) at 293 K, the
// dilute gas 1.902502e-4 at 400 K, the gas's viscosity 1.235124e-5 Pa-s
// at 300 K.
TEST(OrganicsHydrocarbonsP088_HCFC142b, WorkedValues) {
  const BlockOfData& rho = at(P::DENSITY, SATURATED_PHASE);
  const BlockOfData& dll = at(P::DL_L, SATURATED_PHASE);
  const double largest = std::fabs(valueAt(dll, P::DL_L, 403.16));
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-8);
  for (double T = 291; T <= 403; T += 8) {
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(dLLFromDensity(rho, 293, T), d, 5e-3 * largest) << T;
    const double slope = (valueAt(dll, P::DL_L, T + 0.005) - valueAt(dll, P::DL_L, T - 0.005)) / 0.01;
    EXPECT_NEAR(slope, valueAt(at(P::CTE, SATURATED_PHASE), P::CTE, T), 1e-6 * std::fabs(slope)) << T;
    if (std::fabs(T - 293) > 1) {
      EXPECT_NEAR(d / (T - 293), valueAt(at(P::MTE, SATURATED_PHASE), P::MTE, T), 1e-5 * std::fabs(d / (T - 293)))
          << T;
    }
  }
  EXPECT_NEAR(8.430946e-4, valueOf(P::THERMAL_CONDUCTIVITY, FLUID_PHASE, 4, 293), 5e-10);
  EXPECT_NEAR(1.902502e-4, valueOf(P::THERMAL_CONDUCTIVITY, GAS_PHASE, 0, 400), 5e-10);
  EXPECT_NEAR(1.235124e-5, valueOf(P::VISCOSITY, GAS_PHASE, -1, 300), 5e-11);
}

}  // namespace
