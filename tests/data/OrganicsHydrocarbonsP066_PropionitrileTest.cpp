// Propionitrile (zDefineOrganicsHydrocarbonsP066): the class's one record,
// its identity, its sets by property and the four phase-level sets (the
// ideal gas's specific heat and heat capacity and the vapour pressure of
// the government chemical database, the liquid's surface tension).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP066_Support.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p066;

// The class appends one record, propionitrile, with both its temperatures
// stored in kelvin as given and the critical point as its note.
TEST(OrganicsHydrocarbonsP066_Propionitrile, TheRecord) {
  ASSERT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("CC(C3H5N)CC (propionitrile)", str(m.getFullName()));
  EXPECT_EQ("107-12-0", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("203-464-4", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  for (int kind = 0; kind < 11; ++kind) {
    EXPECT_EQ("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)kind))) << kind;
  }
  EXPECT_EQ("Propanenitrile Cyanoethane Ethyl cyanide Propylnitrile", str(m.getOtherNames()));
  EXPECT_EQ("C H N", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 3}, {0, 5}, {6, 1}}),
            str(m.getComposition()));
  // 3 x 12.011 + 5 x 1.0079 + 14.0067 = 55.0792 g/mol, printed to two
  // decimals.
  EXPECT_DOUBLE_EQ(55.08, m.getMolecularWeight());
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(564, 4.2)), str(m.getMaterialNote()));
  EXPECT_NE(std::string::npos, str(m.getMaterialNote()).find("564.0K"));
  EXPECT_DOUBLE_EQ(181.5, m.getTmp());
  EXPECT_DOUBLE_EQ(370, m.getTbp());
}

// The 152 sets: 37 density, dL/L, CTE and MTE isobars each at phase 1 and
// one phase-level set of the specific heat, heat capacity, vapour pressure
// and surface tension; no single value.
TEST(OrganicsHydrocarbonsP066_Propionitrile, TheSetsByProperty) {
  const Material& m = run().record(0);
  const std::map<int, int> CURVES = {{P::DENSITY, ISOBARS},   {P::DL_L, ISOBARS},           {P::CTE, ISOBARS},
                                     {P::MTE, ISOBARS},       {P::SPECIFIC_HEAT, 1},        {P::HEAT_CAPACITY, 1},
                                     {P::VAPOR_PRESSURE, 1},  {P::SURFACE_TENSION, 1}};
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = CURVES.find(p);
    EXPECT_EQ(it == CURVES.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
  EXPECT_EQ(152, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(nullptr, run().find(UID, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run().find(UID, p, LIQUID_PHASE, ISOBARS)) << p;
  }
}

// The four phase-level sets: slot, phase name (phase 2 the ideal gas for
// the heat capacities, the saturated vapour for the vapour pressure),
// note, reference, fit, reference temperature 0, version and range (the
// vapour pressure's and surface tension's upper ends 0.01 K above 368.15
// K and 333.15 K).  The three database sets carry one reference, the
// compound's page.
TEST(OrganicsHydrocarbonsP066_Propionitrile, ThePhaseLevelSets) {
  const std::string DATABASE = str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP);
  const std::string VAPOR = str(PhaseOrientationNames::SATURATED_VAPOR_PHASE);
  const struct {
    int property, phase;
    std::string label, note;
    bool database;
    EquationTypeEnums::EquationFitTypes fit;
    std::vector<double> x;
  } SETS[] = {
      {P::SPECIFIC_HEAT, GAS_PHASE, str(PhaseOrientationNames::IDEAL_GAS), "", true, EquationTypeEnums::POLYNOMINAL,
       {255, 588.61}},
      {P::HEAT_CAPACITY, GAS_PHASE, str(PhaseOrientationNames::IDEAL_GAS), "", true, EquationTypeEnums::POLYNOMINAL,
       {255, 588.61}},
      {P::VAPOR_PRESSURE, GAS_PHASE, VAPOR, VAPOR, true, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, {238, 368.16}},
      {P::SURFACE_TENSION, LIQUID_PHASE, str(PhaseOrientationNames::LIQUID_PHASE), "", false,
       EquationTypeEnums::POLYNOMINAL, {273, 333.16}},
  };
  const std::string ref = str(set(P::SPECIFIC_HEAT, GAS_PHASE).getReference());
  EXPECT_EQ(0u, ref.find(DATABASE));
  EXPECT_EQ(DATABASE.size() + std::string("https://cameochemicals.noaa.gov/chemical/4346").size(), ref.size());
  EXPECT_EQ("/chemical/4346", ref.substr(ref.size() - 14));
  for (const auto& s : SETS) {
    SCOPED_TRACE(s.property);
    const BlockOfData& d = set(s.property, s.phase);
    EXPECT_EQ(std::to_string(UID) + "|" + std::to_string(s.property) + "|" + std::to_string(s.phase) + "|-1",
              str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(s.label, run().phaseLabel(UID, s.property, s.phase));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(s.database ? ref : str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(d.getReference()));
    EXPECT_EQ(s.fit, d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
    EXPECT_EQ(nullptr, run().find(UID, s.property, s.phase, 0));
  }
}

// Worked values: the ideal gas's heat capacity 18.5019 cal/(mol-K) and
// specific heat 0.335914 cal/(g-K) at 300 K, the one the other times the
// molar mass over the whole range; the vapour pressure e to the power of
// its polynomial, 1.2749 mm Hg at 238 K, 24.197 at 300 K and 615.25 at the
// upper end; the surface tension 0.029558 N/m at 273 K, 0.027268 at 293 K
// and 0.022670 at the upper end.
TEST(OrganicsHydrocarbonsP066_Propionitrile, WorkedValues) {
  const BlockOfData& cp = set(P::HEAT_CAPACITY, GAS_PHASE);
  const BlockOfData& sh = set(P::SPECIFIC_HEAT, GAS_PHASE);
  EXPECT_NEAR(18.5019, valueAt(cp, P::HEAT_CAPACITY, 300), 5e-5);
  EXPECT_NEAR(0.335914, valueAt(sh, P::SPECIFIC_HEAT, 300), 5e-7);
  for (double T = 255; T <= 588.61; T += 16.68) {
    EXPECT_NEAR(55.0792, valueAt(cp, P::HEAT_CAPACITY, T) / valueAt(sh, P::SPECIFIC_HEAT, T), 1e-6) << T;
  }
  const BlockOfData& vp = set(P::VAPOR_PRESSURE, GAS_PHASE);
  EXPECT_NEAR(1.2749, valueAt(vp, P::VAPOR_PRESSURE, 238), 5e-5);
  EXPECT_NEAR(24.197, valueAt(vp, P::VAPOR_PRESSURE, 300), 5e-4);
  EXPECT_NEAR(615.25, valueAt(vp, P::VAPOR_PRESSURE, 368.16), 5e-3);
  const BlockOfData& st = set(P::SURFACE_TENSION, LIQUID_PHASE);
  EXPECT_NEAR(0.029558, valueAt(st, P::SURFACE_TENSION, 273), 5e-7);
  EXPECT_NEAR(0.027268, valueAt(st, P::SURFACE_TENSION, 293), 5e-7);
  EXPECT_NEAR(0.022670, valueAt(st, P::SURFACE_TENSION, 333.16), 5e-7);
}

}  // namespace
