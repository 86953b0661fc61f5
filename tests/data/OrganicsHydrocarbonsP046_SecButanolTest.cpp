// 2-Butanol (zDefineOrganicsHydrocarbonsP046): the record's identity and
// count of sets; its density and expansion isobars; the heat capacities
// and specific heats of its stereoisomer forms, by phase and orientation;
// the liquid's phase-level sets and the refractive index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP045_Support.h"
#include "model/NoteAndReference.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p045;

constexpr int SOLID = 0, GLASS = 2, GAS = 3;
const char* const FORMS[] = {"50:50 D:DL stereoisomers", "D strereoisomer", "DL strereoisomer"};

// The other names are the record's own formula, not tert-butanol's
// (CH3)3COH.
TEST(OrganicsHydrocarbonsP046_SecButanol, TheFirstRecord) {
  EXPECT_EQ(run46().start() + 6, run46().end());
  const Material& m = run46().record(0);
  Alcohols::expectIdentity(
      m, {17558, "CC(C4H10O)CC (2-butanol)", "78-92-2", "201-158-5", "CH3CH(OH)CH2CH3", 4, 10, 1, 158, 374, 74.12, 74});
  EXPECT_EQ("critical point: $$537.1K$$ and SS(4.50 MPa)SS", str(m.getMaterialNote()));
  EXPECT_EQ(0, countSets(m).singles);
  EXPECT_EQ("17558|24|1|0", str(run46().at(BUTANOL_2, P::DENSITY, LIQUID_PHASE, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17558|17|3|-1", str(run46().at(BUTANOL_2, P::HEAT_CAPACITY, GAS).getDatasetUniqueIdentifierStr()));
}

// The isobars of the 2010 measurements: the dL/L within 6e-5 of the
// density's, the MTE within 2e-3 of dL/L / (T - 293 K), the named 0.1 MPa
// texts' own within 1.1e-4 and 8e-3; 0.8064 g/cm^3 at 20 C at 0.1 MPa,
// 0.8104 at 5 MPa.
TEST(OrganicsHydrocarbonsP046_SecButanol, DensityAndExpansionIsobars) {
  expectDensityIsobars(run46(), BUTANOL_2, 0, 1.1e-4, 8e-3, 6e-5, 2e-3);
  EXPECT_NEAR(0.8064, valueAt(run46().at(BUTANOL_2, P::DENSITY, LIQUID_PHASE, 0), P::DENSITY, 293.15), 1e-4);
  EXPECT_NEAR(0.8104, valueAt(run46().at(BUTANOL_2, P::DENSITY, LIQUID_PHASE, 1), P::DENSITY, 293.15), 1e-4);
}

// Each form's heat capacity, orientation by orientation, is followed by
// its specific heat, the heat capacity / 74.1224 g/mol, noted by the form;
// the glass holds the DL form alone; the ideal gas is phase-level.  Phase 0
// is the solid here and "measured in air" in the refractive index.
TEST(OrganicsHydrocarbonsP046_SecButanol, HeatCapacitiesByStereoisomer) {
  struct Slot {
    int phase, orientation;
    std::vector<double> x;
  };
  const Slot slots[] = {{SOLID, 0, {10, 40, 130, 177.38}},     {SOLID, 1, {10, 40, 130, 177.38}},
                        {SOLID, 2, {10, 40, 130, 184.73}},     {LIQUID_PHASE, 0, {190, 260, 310}},
                        {LIQUID_PHASE, 1, {177.38, 250, 310}}, {LIQUID_PHASE, 2, {184.73, 270, 350}},
                        {GLASS, 2, {10, 95, 105, 117.5}}};
  for (const Slot& s : slots) {
    SCOPED_TRACE(testing::Message() << s.phase << " " << s.orientation);
    const BlockOfData& hc = run46().at(BUTANOL_2, P::HEAT_CAPACITY, s.phase, s.orientation);
    const BlockOfData& sh = run46().at(BUTANOL_2, P::SPECIFIC_HEAT, s.phase, s.orientation);
    EXPECT_EQ(FORMS[s.orientation], run46().orientationLabel(BUTANOL_2, P::HEAT_CAPACITY, s.phase, s.orientation));
    for (const BlockOfData* d : {&hc, &sh}) {
      EXPECT_EQ(FORMS[s.orientation], str(d->getNote()));
      EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1985), str(d->getReference()));
      EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
      expectBreakpoints(*d, s.x);
    }
    Alcohols::expectSpecificHeatOf(hc, sh, 74.1224, 1e-7);
    for (int k = 1; k < hc.getNumOfEqu(); ++k) {
      const double T = hc.getTemperature(k);
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T - 1e-9), valueAt(hc, P::HEAT_CAPACITY, T + 1e-9), 1e-3) << T;
    }
  }
  EXPECT_EQ("glass", run46().phaseLabel(BUTANOL_2, P::HEAT_CAPACITY, GLASS));
  for (int o : {0, 1}) EXPECT_EQ(nullptr, DataTest::dataSet(run46().byId(BUTANOL_2), P::HEAT_CAPACITY, GLASS, o));
  EXPECT_EQ(nullptr, DataTest::dataSet(run46().byId(BUTANOL_2), P::HEAT_CAPACITY, GAS, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run46().phaseLabel(BUTANOL_2, P::HEAT_CAPACITY, SOLID));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR),
            run46().phaseLabel(BUTANOL_2, P::REFRACTIVE_INDEX_VS_T, IN_AIR));
  Alcohols::expectSpecificHeatOf(run46().at(BUTANOL_2, P::HEAT_CAPACITY, GAS),
                                 run46().at(BUTANOL_2, P::SPECIFIC_HEAT, GAS), 74.1224, 1e-7);
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1986_BASE_NOTE),
            str(run46().at(BUTANOL_2, P::HEAT_CAPACITY, GAS).getNote()));
}

// The vapour pressure is the record's only Arrhenius set, on the saturated
// liquid; the diffusivity is the conductivity over the 0.1 MPa density, the
// DL liquid's specific heat and 4.184.  The sodium line against
// temperature spans 288 K to 318.16 K with two references, the other lines
// 288 K to 293.15 K; the quoted 20 C index against wavelength lies 1.5e-3
// under the sodium line's at 589.26 nm (the 15 C one, moved with it, 2.2e-3).
TEST(OrganicsHydrocarbonsP046_SecButanol, LiquidSetsAndRefractiveIndex) {
  const BlockOfData& vp = run46().at(BUTANOL_2, P::VAPOR_PRESSURE, LIQUID_PHASE);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, vp.getEquationType());
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE),
            run46().phaseLabel(BUTANOL_2, P::VAPOR_PRESSURE, LIQUID_PHASE));
  Alcohols::expectDiffusivityOf(run46().at(BUTANOL_2, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE),
                                run46().at(BUTANOL_2, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE),
                                run46().at(BUTANOL_2, P::DENSITY, LIQUID_PHASE, 0),
                                run46().at(BUTANOL_2, P::SPECIFIC_HEAT, LIQUID_PHASE, 2), 1e-3);
  expectIndexLines(run46(), BUTANOL_2, 2.5e-3, {15, 20});
  for (int o = 0; o < 8; ++o) {
    const BlockOfData& d = run46().at(BUTANOL_2, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o);
    expectBreakpoints(d, {288, o == 2 ? 318.16 : 293.15});
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1973) +
                  (o == 2 ? str(NoteAndReference::getReferenceSeparator()) + str(References::JSC_BUTANOL_MIXTURES_2015)
                          : std::string()),
              str(d.getReference()));
  }
}

}  // namespace
