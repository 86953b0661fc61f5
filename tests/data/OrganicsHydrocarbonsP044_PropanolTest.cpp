// 1-Propanol (zDefineOrganicsHydrocarbonsP044), the class's last record:
// its identity, the liquid's density, dL/L, MTE, CTE and viscosity
// isobars at 0.1 MPa to 25 MPa (the 0.1 MPa ones from the 1994 paper's
// catalogue), the saturated vapour's density and 14 phase-level sets, the
// refractive index against the wavelength and the temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP044_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p044;

const BlockOfData& pr(int property, int phase, int orientation = -1) {
  return run().at(PROPANOL_1, property, phase, orientation);
}
double at(int property, int phase, int orientation, double T) {
  return valueAt(pr(property, phase, orientation), property, T);
}

// The class appends three records and no separator: 1-propanol last, with
// 52 curves.
TEST(OrganicsHydrocarbonsP044_Propanol, TheRecord) {
  ASSERT_EQ(run().start() + 3, run().end());
  const Material& m = run().record(2);
  EXPECT_EQ(PROPANOL_1, m.getUniqueID());
  EXPECT_EQ("CC(C3H8O)CC (1-propanol)", str(m.getFullName()));
  EXPECT_EQ("71-23-8", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("200-746-9", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("propyl alcohol", str(m.getOtherNames()));
  EXPECT_EQ("C H O", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 3}, {0, 8}, {7, 1}}),
            str(m.getComposition()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(536.8, 5.2)), str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(147, m.getTmp());
  EXPECT_DOUBLE_EQ(370.4, m.getTbp());
  EXPECT_EQ(52, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int i = 0; i < 3; ++i) EXPECT_NE(-1, run().record(i).getUniqueID()) << i;
}

// The five isobar families: orientation 0 the 1994 paper's catalogue (its
// bounds 273 K to 333.16 K, the viscosity's 293 K to 323.16 K), 1 to 5 at
// 5 MPa to 25 MPa from 293 K to 323.16 K; names, notes, references,
// versions.
TEST(OrganicsHydrocarbonsP044_Propanol, TheIsobarsAndTheirTexts) {
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  const std::string paper = str(ReferencesInternationalJournalOfThermophysics::IJTP_P94_1994);
  const std::string cameo = str(pr(P::DENSITY, 2).getReference());
  EXPECT_NE(std::string::npos, cameo.find("/chemical/1391"));
  const std::string sep = str(NoteAndReference::getReferenceSeparator());
  const std::string derived = atm + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const struct {
    int property;
    double refT;
    std::string note0;
  } FAMILIES[] = {{P::DENSITY, 0, atm}, {P::DL_L, 293, derived}, {P::MTE, 293, derived}, {P::CTE, 0, derived},
                  {P::VISCOSITY, 0,
                   atm + ", " + str(ReferencesInternationalJournalOfThermophysics::IJTP_P94_1994_BASE_NOTE)}};
  for (const auto& f : FAMILIES) {
    const bool visc = f.property == P::VISCOSITY;
    for (int o = 0; o < ISOBARS; ++o) {
      SCOPED_TRACE(testing::Message() << f.property << " " << o);
      const BlockOfData& d = pr(f.property, LIQUID_P, o);
      EXPECT_EQ("2127|" + std::to_string(f.property) + "|1|" + std::to_string(o), str(d.getDatasetUniqueIdentifierStr()));
      EXPECT_EQ(o == 0 ? atm : pressureName(o), run().orientationLabel(PROPANOL_1, f.property, LIQUID_P, o));
      EXPECT_EQ(o == 0 ? f.note0 : "at " + pressureName(o), str(d.getNote()));
      EXPECT_EQ(o == 0 && !visc ? cameo + sep + paper : paper, str(d.getReference()));
      EXPECT_DOUBLE_EQ(f.refT, d.getRefTemperatureK());
      EXPECT_EQ(visc ? EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS : EquationTypeEnums::POLYNOMINAL,
                d.getEquationType());
      EXPECT_EQ(o == 0 && !visc ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 982" : "982",
                str(d.getAddEditHistoryVersionStr()));
      expectBreakpoints(d, o == 0 && !visc ? std::vector<double>{273, 333.16} : std::vector<double>{293, 323.16});
    }
  }
  EXPECT_EQ(nullptr, run().find(PROPANOL_1, P::DENSITY, LIQUID_P));
}

// The worked values: 0.804124 and 0.806996 g/cm^3 at 293 K (0.1 and 5
// MPa), 2.219291e-3 and 2.682956e-3 Pa-s (0.1 and 25 MPa), 762.763 mm Hg
// at the boiling point, nD 1.385508 at 20 C.  The isobars: denser and more
// viscous with pressure, thinner and less viscous with warming; the
// supplied dL/L (rho(293 K) / rho(T))^(1/3) - 1 of its density within
// 1e-6, the CTE its slope and the MTE (dL/L(T) - dL/L(293 K)) / (T - 293
// K) at 5 MPa to 25 MPa; the quoted 0.1 MPa dL/L is 7.19e-5 at 293 K, not
// 0 (the source's own).
TEST(OrganicsHydrocarbonsP044_Propanol, TheIsobarsHoldTheirRelations) {
  EXPECT_NEAR(0.804124, at(P::DENSITY, 1, 0, 293), 5e-7);
  EXPECT_NEAR(0.806996, at(P::DENSITY, 1, 1, 293), 5e-7);
  EXPECT_NEAR(2.219291e-3, at(P::VISCOSITY, 1, 0, 293), 5e-10);
  EXPECT_NEAR(2.682956e-3, at(P::VISCOSITY, 1, 5, 293), 5e-10);
  EXPECT_NEAR(762.763, at(P::VAPOR_PRESSURE, 1, -1, 370.4), 5e-4);
  EXPECT_NEAR(1.385508, at(P::REFRACTIVE_INDEX_VS_T, 0, 2, 293.15), 5e-7);
  EXPECT_NEAR(7.19e-5, at(P::DL_L, 1, 0, 293), 1e-7);
  for (int o = 1; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const BlockOfData& rho = pr(P::DENSITY, 1, o);
    EXPECT_NEAR(0, at(P::DL_L, 1, o, 293), 1e-9);
    for (double T = 296; T <= 323; T += 3) {
      const double d = at(P::DL_L, 1, o, T);
      // The quoted 5 MPa pair agrees within 1e-5.
      EXPECT_NEAR(dLLFromDensity(rho, 293, T), d, o > 1 ? 1e-6 : 1e-5) << T;
      const double slope = (at(P::DL_L, 1, o, T + 0.01) - at(P::DL_L, 1, o, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, at(P::CTE, 1, o, T), 1e-6 * slope) << T;
      EXPECT_NEAR(d / (T - 293), at(P::MTE, 1, o, T), 1e-6 * d / (T - 293)) << T;
      EXPECT_GT(at(P::DENSITY, 1, o, T), at(P::DENSITY, 1, o - 1, T)) << T;
      EXPECT_GT(at(P::VISCOSITY, 1, o, T), at(P::VISCOSITY, 1, o - 1, T)) << T;
      EXPECT_LT(at(P::DENSITY, 1, o, T), at(P::DENSITY, 1, o, T - 3)) << T;
      EXPECT_LT(at(P::VISCOSITY, 1, o, T), at(P::VISCOSITY, 1, o, T - 3)) << T;
    }
  }
}

// The phase-level sets: the saturated vapour's density in two segments
// (285 K to 323.16 K the second), above the ideal gas at the vapour
// pressure by under 2 %; the heat pairs, the specific heat the heat
// capacity over the molar mass; the solid from 10 K to 148.75 K, the glass
// from 10 K to 100 K, each rising and meeting itself; the diffusivity k /
// (rho cp) within 0.1 %.
TEST(OrganicsHydrocarbonsP044_Propanol, ThePhaseLevelSets) {
  const BlockOfData& vapour = pr(P::DENSITY, 2);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(PROPANOL_1, P::DENSITY, 2));
  EXPECT_EQ("982", str(vapour.getAddEditHistoryVersionStr()));
  expectBreakpoints(vapour, {255, 285, 323.16});
  const double mw = run().record(2).getMolecularWeight();
  for (double T = 287; T <= 323; T += 4) {
    const double p = at(P::VAPOR_PRESSURE, 1, -1, T) * 133.322368, ideal = p * mw / (8.314462618 * T) * 1e-6;
    EXPECT_GT(valueAt(vapour, P::DENSITY, T), ideal) << T;
    EXPECT_LT(valueAt(vapour, P::DENSITY, T), 1.02 * ideal) << T;
  }
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P793_1989) +
                str(NoteAndReference::getReferenceSeparator()) + str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021),
            str(pr(P::THERMAL_CONDUCTIVITY, 1).getReference()));
  EXPECT_EQ("980 988", str(pr(P::THERMAL_CONDUCTIVITY, 1).getAddEditHistoryVersionStr()));
  const struct {
    int phase;
    std::string label;
    std::vector<double> x;
  } HEAT[] = {{0, str(PhaseOrientationNames::SOLID_PHASE), {10, 40, 130, 148.75}},
              {1, str(PhaseOrientationNames::LIQUID_PHASE), {160, 330, 460}},
              {2, str(PhaseOrientationNames::GAS_PHASE), {200, 1000, 5500}},
              {3, "glass", {10, 26, 90, 100}}};
  for (const auto& h : HEAT) {
    SCOPED_TRACE(h.phase);
    const BlockOfData& hc = pr(P::HEAT_CAPACITY, h.phase);
    EXPECT_EQ(h.label, run().phaseLabel(PROPANOL_1, P::HEAT_CAPACITY, h.phase));
    expectBreakpoints(hc, h.x);
    expectBreakpoints(pr(P::SPECIFIC_HEAT, h.phase), h.x);
    const double lo = h.x.front(), hi = h.x.back();
    for (int j = 1; j <= 100; ++j) {
      const double T = lo + (hi - lo) * j / 100, c = valueAt(hc, P::HEAT_CAPACITY, T);
      // Within 1e-5: the quoted solid's last segment holds coefficients up to 4.6e3, each
      // divided and rounded to ten digits.
      EXPECT_NEAR(c / mw, at(P::SPECIFIC_HEAT, h.phase, -1, T), 1e-5 * c / mw) << T;
      EXPECT_GT(c, valueAt(hc, P::HEAT_CAPACITY, lo + (hi - lo) * (j - 1) / 100)) << T;
    }
    for (size_t k = 1; k + 1 < h.x.size(); ++k) {
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, h.x[k] - 1e-9), valueAt(hc, P::HEAT_CAPACITY, h.x[k] + 1e-9), 1e-5)
          << h.x[k];
    }
  }
  for (double T = 273; T <= 340; T += 5) {
    const double expected = at(P::THERMAL_CONDUCTIVITY, 1, -1, T) /
                            (at(P::DENSITY, 1, 0, T) * at(P::SPECIFIC_HEAT, 1, -1, T) * 4.184);
    EXPECT_NEAR(expected, at(P::THERMAL_DIFFUSIVITY, 1, -1, T), 1e-3 * expected) << T;
  }
}

// The refractive index: 15 C and 20 C against the wavelength, six lines
// against the temperature from 288 K (not 288.15) to 293.15 K, the two
// families agreeing within 1e-4 at 20 C; orientation 2 named with one
// decimal, its wavelength kept with two.
TEST(OrganicsHydrocarbonsP044_Propanol, TheRefractiveIndex) {
  const int WL = P::REFRACTIVE_INDEX_VS_WL, RT = P::REFRACTIVE_INDEX_VS_T;
  const double LINES[] = {ConstantsForRefractiveIndexData::He_red_667p81_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::H_C_656p28_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::He_blue_501p57_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::H_f_486p13_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::H_Gp_434p05_LINE_WAVELENGTH_NM};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = pr(WL, 0, o);
    EXPECT_EQ(o == 0 ? "tested at $$15C$$" : "tested at $$20C$$", run().orientationLabel(PROPANOL_1, WL, 0, o));
    EXPECT_DOUBLE_EQ(o == 0 ? 288.15 : 293.15, d.getRefTemperatureK());
    expectBreakpoints(d, {434, 668});
  }
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(LINES[o]);
    const BlockOfData& d = pr(RT, 0, o);
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(LINES[o])),
              run().orientationLabel(PROPANOL_1, RT, 0, o));
    EXPECT_DOUBLE_EQ(LINES[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1973), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {288, 293.15});
    EXPECT_LT(valueAt(d, RT, 293), valueAt(d, RT, 288.5));
    EXPECT_NEAR(valueAt(d, RT, 293.15), valueAt(pr(WL, 0, 1), WL, LINES[o]), 1e-4);
    EXPECT_NEAR(valueAt(d, RT, 288.15), valueAt(pr(WL, 0, 0), WL, LINES[o]), 1e-4);
  }
  EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(PROPANOL_1, RT, 0, 2));
  EXPECT_EQ("measured at 434.1 nm", run().orientationLabel(PROPANOL_1, RT, 0, 5));
}

}  // namespace
