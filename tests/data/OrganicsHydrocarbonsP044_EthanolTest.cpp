// Ethanol (zDefineOrganicsHydrocarbonsP044), the class's first record: its
// identity, the saturated vapour's density, the liquid's density, dL/L,
// MTE, CTE and viscosity isobars at 0.1 MPa to 25 MPa, the vapour
// pressure, the gas's viscosity, the surface tension and the heat capacity
// and specific heat of the solid, the liquid, the gas and the glass (its
// conductivity and refractive index: their own test).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP044_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p044;

// No separator before ethanol; its identity and 80 curves.
TEST(OrganicsHydrocarbonsP044_Ethanol, TheRecord) {
  ASSERT_EQ(run().start() + RECORDS, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(ETHANOL, m.getUniqueID());
  EXPECT_EQ("CC(C2H6O)CC (ethanol)", str(m.getFullName()));
  EXPECT_EQ("64-17-5", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("200-578-6", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("ethyl alcohol C2H5OH", str(m.getOtherNames()));
  EXPECT_EQ("C H O", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 2}, {0, 6}, {7, 1}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(46.07, m.getMolecularWeight());
  const std::string note = str(m.getMaterialNote());
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(516.3, 6.38, 150, 4.3e-7)), note);
  EXPECT_NE(std::string::npos, note.find("$$150.0K$$ and 4.3e-07 kPa"));
  EXPECT_DOUBLE_EQ(159, m.getTmp());
  EXPECT_DOUBLE_EQ(351.5, m.getTbp());
  EXPECT_EQ(80, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

// The five isobar families: orientation 0 named by the atmospheric label,
// 1 to 5 by the pressure alone and noted "at" it; references, reference
// temperatures, fits, breakpoints and versions.
TEST(OrganicsHydrocarbonsP044_Ethanol, TheLiquidIsobarsAndTheirTexts) {
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  const std::string sep = str(NoteAndReference::getReferenceSeparator());
  const std::string paper1994 = str(ReferencesInternationalJournalOfThermophysics::IJTP_P94_1994);
  const std::string cameo = str(set(P::DENSITY, GAS_P).getReference());
  const std::string paper2010 = str(set(P::SURFACE_TENSION, LIQUID_P).getReference());
  const std::string derived = atm + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  EXPECT_NE(std::string::npos, cameo.find("/chemical/667"));
  EXPECT_NE(std::string::npos, paper2010.find("(2010)"));
  const struct {
    int property;
    EquationTypeEnums::EquationFitTypes fit;
    double refT;
    std::string note0, reference0;
    std::vector<double> x0;
    std::string version0;
  } FAMILIES[] = {
      {P::DENSITY, EquationTypeEnums::POLYNOMINAL, 0, atm, cameo + sep + paper1994, {275, 344},
       str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 982"},
      {P::DL_L, EquationTypeEnums::POLYNOMINAL, 293, derived, cameo + sep + paper1994, {275, 344},
       str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 982"},
      {P::MTE, EquationTypeEnums::POLYNOMINAL, 293, derived, cameo + sep + paper1994, {275, 344},
       str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 982"},
      {P::CTE, EquationTypeEnums::POLYNOMINAL, 0, derived, cameo + sep + paper1994, {275, 344},
       str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 982"},
      {P::VISCOSITY, EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, 0, atm, paper2010 + sep + paper1994, {273, 346},
       "908 952 982"},
  };
  for (const auto& f : FAMILIES) {
    for (int o = 0; o < ISOBARS; ++o) {
      SCOPED_TRACE(testing::Message() << f.property << " " << o);
      const BlockOfData& d = isobar(f.property, o);
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(ETHANOL, f.property, LIQUID_P));
      EXPECT_EQ(o == 0 ? atm : pressureName(o), run().orientationLabel(ETHANOL, f.property, LIQUID_P, o));
      EXPECT_EQ(o == 0 ? f.note0 : "at " + pressureName(o), str(d.getNote()));
      EXPECT_EQ(o == 0 ? f.reference0 : paper1994, str(d.getReference()));
      EXPECT_DOUBLE_EQ(f.refT, d.getRefTemperatureK());
      EXPECT_EQ(f.fit, d.getEquationType());
      EXPECT_EQ(o == 0 ? f.version0 : "982", str(d.getAddEditHistoryVersionStr()));
      expectBreakpoints(d, o == 0 ? f.x0 : std::vector<double>{293, 323.16});
    }
    EXPECT_EQ(nullptr, run().find(ETHANOL, f.property, LIQUID_P, ISOBARS));
  }
}

// The density: 0.78954 g/cm^3 at 293 K and one atmosphere, 0.80810 at 25
// MPa; each isobar thins as it warms and a higher pressure packs it closer.
// The expansion holds its relations: dL/L zero at 293 K and from the
// density within 0.5 % (the 0.1 MPa sets the source's own, within 2 %),
// the CTE its slope, the MTE dL/L / (T - 293 K).
TEST(OrganicsHydrocarbonsP044_Ethanol, TheIsobarsHoldTheirRelations) {
  EXPECT_NEAR(0.78954, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 5e-6);
  EXPECT_NEAR(0.80810, valueAt(isobar(P::DENSITY, 5), P::DENSITY, 293), 5e-6);
  EXPECT_NEAR(0, valueAt(isobar(P::DL_L, 0), P::DL_L, 293), 1e-9);
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const BlockOfData& rho = isobar(P::DENSITY, o);
    const BlockOfData& dll = isobar(P::DL_L, o);
    const double tolerance = o == 0 ? 0.02 : 0.005;
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-9);
    for (double T = 296; T <= 323; T += 3) {
      EXPECT_LT(valueAt(rho, P::DENSITY, T), valueAt(rho, P::DENSITY, T - 3)) << T;
      const double d = valueAt(dll, P::DL_L, T);
      EXPECT_NEAR(dLLFromDensity(rho, 293, T), d, tolerance * d) << T;
      const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
      if (o > 0) {
        EXPECT_NEAR(slope, valueAt(isobar(P::CTE, o), P::CTE, T), 1e-6 * slope) << T;
        EXPECT_NEAR(d / (T - 293), valueAt(isobar(P::MTE, o), P::MTE, T), 1e-6 * d / (T - 293)) << T;
      } else {
        EXPECT_NEAR(slope, valueAt(isobar(P::CTE, o), P::CTE, T), 1e-6 * slope) << T;
        EXPECT_NEAR(d / (T - 293), valueAt(isobar(P::MTE, o), P::MTE, T), 0.01 * d / (T - 293)) << T;
      }
      if (o > 0) {
        EXPECT_GT(valueAt(rho, P::DENSITY, T), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T)) << T;
        EXPECT_GT(valueAt(isobar(P::VISCOSITY, o), P::VISCOSITY, T),
                  valueAt(isobar(P::VISCOSITY, o - 1), P::VISCOSITY, T))
            << T;
      }
      EXPECT_LT(valueAt(isobar(P::VISCOSITY, o), P::VISCOSITY, T),
                valueAt(isobar(P::VISCOSITY, o), P::VISCOSITY, T - 3))
          << T;
    }
  }
}

// The phase-level sets: the saturated vapour's density at phase 2, stored
// before the liquid isobars; the vapour pressure at phase 1 named and noted
// "saturated liquid"; phase 2 of the viscosity and the heat is the gas.
// Each specific heat is its heat capacity over the molar mass; the solid
// ends at the melting point, 159 K, the liquid starts at 160 K, the glass
// covers 10 K to 100 K; each rises with temperature and meets itself.
TEST(OrganicsHydrocarbonsP044_Ethanol, ThePhaseLevelSets) {
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(ETHANOL, P::DENSITY, GAS_P));
  expectBreakpoints(set(P::DENSITY, GAS_P), {277, 373.16});
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(ETHANOL, P::VAPOR_PRESSURE, LIQUID_P));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(set(P::VAPOR_PRESSURE, LIQUID_P).getNote()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, set(P::VAPOR_PRESSURE, LIQUID_P).getEquationType());
  EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run().phaseLabel(ETHANOL, P::VISCOSITY, GAS_P));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE), str(set(P::VISCOSITY, GAS_P).getNote()));
  EXPECT_EQ(str(ReferencesThermo::NASA_TM_4513), str(set(P::VISCOSITY, GAS_P).getReference()));
  expectBreakpoints(set(P::VISCOSITY, GAS_P), {293, 1000, 5000});
  EXPECT_EQ("in CC(C2H6O)CC vapor", str(set(P::SURFACE_TENSION, LIQUID_P).getNote()));
  expectBreakpoints(set(P::SURFACE_TENSION, LIQUID_P), {273, 320});
  const double mw = run().record(0).getMolecularWeight();
  const struct {
    int phase;
    std::string label;
    std::vector<double> x;
    std::string version;
  } HEAT[] = {
      {0, str(PhaseOrientationNames::SOLID_PHASE), {10, 40, 159}, "990"},
      {LIQUID_P, str(PhaseOrientationNames::LIQUID_PHASE), {160, 370},
       str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 990"},
      {GAS_P, str(PhaseOrientationNames::GAS_PHASE), {200, 1000, 5500},
       str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY)},
      {GLASS_P, "glass", {10, 90, 100}, "990"},
  };
  for (const auto& h : HEAT) {
    SCOPED_TRACE(h.phase);
    for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
      EXPECT_EQ(h.label, run().phaseLabel(ETHANOL, p, h.phase));
      EXPECT_EQ(h.version, str(set(p, h.phase).getAddEditHistoryVersionStr()));
      expectBreakpoints(set(p, h.phase), h.x);
    }
    const BlockOfData& hc = set(P::HEAT_CAPACITY, h.phase);
    const double lo = h.x.front(), hi = h.x.back();
    for (int j = 1; j <= 100; ++j) {
      const double T = lo + (hi - lo) * j / 100, c = valueAt(hc, P::HEAT_CAPACITY, T);
      EXPECT_NEAR(c / mw, valueAt(set(P::SPECIFIC_HEAT, h.phase), P::SPECIFIC_HEAT, T), 1e-7 * c / mw) << T;
      EXPECT_GT(c, valueAt(hc, P::HEAT_CAPACITY, lo + (hi - lo) * (j - 1) / 100)) << T;
    }
    for (size_t k = 1; k + 1 < h.x.size(); ++k) {
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, h.x[k] - 1e-9), valueAt(hc, P::HEAT_CAPACITY, h.x[k] + 1e-9), 1e-6);
    }
  }
}

}  // namespace
