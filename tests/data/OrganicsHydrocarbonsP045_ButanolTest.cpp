// 1-Butanol (zDefineOrganicsHydrocarbonsP045) after its separator: the
// record's identity and count of sets; its five isobar families at their
// orientations, labels and notes, each isobar denser (and more viscous)
// than the one below it and the expansion of each its density's; the
// specific heats, the diffusivity and the refractive index.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP045_Support.h"
#include "model/NoteAndReference.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p045;
using Alcohols::expectExpansion;
using Alcohols::overRange;

constexpr int SOLID = 0;

TEST(OrganicsHydrocarbonsP045_Butanol, TheSeparatorAndTheRecord) {
  EXPECT_EQ(run().start() + 3, run().end());
  const Material& s = run().record(1);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("C H", str(s.getElementFamily()));
  EXPECT_EQ("", str(s.getOtherNames()));
  EXPECT_EQ("", str(s.getComposition()));
  EXPECT_EQ(0, countSets(s).all());
  // The other names end in the straight chain's formula, not in
  // tert-butanol's (CH3)3COH.
  const Material& m = run().record(2);
  Alcohols::expectIdentity(m, {17247, "CC(C4H10O)CC (1-butanol)", "71-36-3", "200-751-6",
                               "n-butanol n-Butyl alcohol butan-1-ol CH3(CH2)3OH", 4, 10, 1, 183.3, 390, 74.12, 72});
  EXPECT_EQ("critical point: $$561.1K$$ and SS(4.30 MPa)SS", str(m.getMaterialNote()));
}

// The isobars of the 2010 measurements: the dL/L within 6e-5 of the
// density's, the MTE within 2e-3 of dL/L / (T - 293 K), the named 0.1 MPa
// texts and the 5 MPa ones of the measurements, their own fits, within
// 5e-3.
TEST(OrganicsHydrocarbonsP045_Butanol, DensityAndExpansionIsobars) {
  expectDensityIsobars(run(), BUTANOL_1, 1, 6e-5, 5e-3, 6e-5, 2e-3);
  EXPECT_EQ("17247|0|1|10", str(run().at(BUTANOL_1, P::DL_L, LIQUID_PHASE, 10).getDatasetUniqueIdentifierStr()));
}

// Viscosity isobars at orientations 0 to 5 (0.1 MPa to 25 MPa) only; the
// 0.1 MPa one runs to 333.16 K, the others to 323.16 K; each is more
// viscous than the one below it.
TEST(OrganicsHydrocarbonsP045_Butanol, ViscosityIsobars) {
  EXPECT_EQ(6, countSets(run().byId(BUTANOL_1), P::VISCOSITY).curves);
  for (int o = 0; o <= 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(BUTANOL_1, P::VISCOSITY, LIQUID_PHASE, o);
    const std::string pressure = "SS(" + std::to_string(5 * o) + " MPa)SS";
    EXPECT_EQ(o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()) : pressure,
              run().orientationLabel(BUTANOL_1, P::VISCOSITY, LIQUID_PHASE, o));
    EXPECT_EQ(o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()) + ", " +
                           str(ReferencesInternationalJournalOfThermophysics::IJTP_P94_1994_BASE_NOTE)
                     : "at " + pressure,
              str(d.getNote()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P94_1994), str(d.getReference()));
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {293, o == 0 ? 333.16 : 323.16});
    if (o > 0) {
      for (double T : overRange(d, 4))
        EXPECT_GT(valueAt(d, P::VISCOSITY, T),
                  valueAt(run().at(BUTANOL_1, P::VISCOSITY, LIQUID_PHASE, o - 1), P::VISCOSITY, T));
    }
  }
}

// Specific heat = heat capacity / 74.1224 g/mol in the solid, the liquid
// and the ideal gas; the solid ends at 184.54 K, above the melting point,
// the liquid begins at 190 K; the ideal gas meets itself at 500 K.  The
// diffusivity is the conductivity over the 0.1 MPa density, the specific
// heat and 4.184.
TEST(OrganicsHydrocarbonsP045_Butanol, HeatCapacitiesAndDiffusivity) {
  for (int phase : {SOLID, LIQUID_PHASE, IDEAL_GAS}) {
    SCOPED_TRACE(phase);
    Alcohols::expectSpecificHeatOf(run().at(BUTANOL_1, P::HEAT_CAPACITY, phase),
                                   run().at(BUTANOL_1, P::SPECIFIC_HEAT, phase), 74.1224, 1e-7);
  }
  expectBreakpoints(run().at(BUTANOL_1, P::HEAT_CAPACITY, SOLID), {10, 40, 130, 184.54});
  expectBreakpoints(run().at(BUTANOL_1, P::HEAT_CAPACITY, LIQUID_PHASE), {190, 330, 460});
  EXPECT_GT(184.54, run().byId(BUTANOL_1).getTmp());
  for (int phase : {SOLID, LIQUID_PHASE, IDEAL_GAS}) {
    const BlockOfData& hc = run().at(BUTANOL_1, P::HEAT_CAPACITY, phase);
    for (int k = 1; k < hc.getNumOfEqu(); ++k) {
      const double T = hc.getTemperature(k);
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T - 1e-9), valueAt(hc, P::HEAT_CAPACITY, T + 1e-9), 1e-3) << T;
    }
  }
  Alcohols::expectDiffusivityOf(run().at(BUTANOL_1, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE),
                                run().at(BUTANOL_1, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE),
                                run().at(BUTANOL_1, P::DENSITY, LIQUID_PHASE, 0),
                                run().at(BUTANOL_1, P::SPECIFIC_HEAT, LIQUID_PHASE), 5e-4);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(run().at(BUTANOL_1, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE).getNote()));
}

// The sodium line against temperature, of two references, spans 288 K to
// 318.16 K; the other seven lines end at 298.15 K with one.  The 15 C set
// against wavelength alone has two segments, meeting at 400 nm.
TEST(OrganicsHydrocarbonsP045_Butanol, RefractiveIndex) {
  expectIndexLines(run(), BUTANOL_1, 1e-4);
  for (int o = 0; o < 8; ++o) {
    const BlockOfData& d = run().at(BUTANOL_1, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o);
    expectBreakpoints(d, {288, o == 2 ? 318.16 : 298.15});
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1973) +
                  (o == 2 ? str(NoteAndReference::getReferenceSeparator()) + str(References::JSC_BUTANOL_MIXTURES_2015)
                          : std::string()),
              str(d.getReference()));
  }
  const BlockOfData& d = run().at(BUTANOL_1, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0);
  expectBreakpoints(d, {270, 400, 668});
  EXPECT_NEAR(valueAt(d, P::REFRACTIVE_INDEX_VS_WL, 400 - 1e-9), valueAt(d, P::REFRACTIVE_INDEX_VS_WL, 400 + 1e-9),
              1e-7);
}

}  // namespace
