// Bromobenzene of zDefineOrganicsHydrocarbonsP076: its identity, the 2015
// mixtures study's density and viscosity with the expansion calculated
// from the density (the catalogue's texts), the conductivity, the 1975
// tables' heat capacities of crystal, liquid and ideal gas with their
// specific heats, the diffusivity they give and the 1972 surface tension.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP074_Support.h"
#include "notes/CommonData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p074::IDEAL_GAS;
using OrganicsHydrocarbonsTest::p074::SOLID;
constexpr int LIQUID = OrganicsHydrocarbonsTest::p074::LIQUID;
namespace p074 = OrganicsHydrocarbonsTest::p074;

const Fluids& run() { return p074::run76(); }

constexpr long BROMOBENZENE = 2124;
constexpr double MASS = 157.0095;

TEST(OrganicsHydrocarbonsP076_Bromobenzene, Identity) {
  p074::expectIdentity(run().record(8), {BROMOBENZENE, "CC(C6H5Br)CC (bromobenzene)", "108-86-1", "203-623-8", "", "C H Br",
                                         {{p074::C, 6}, {p074::H, 5}, {p074::Br, 1}}, 242, 429, 157.01, 14});
  EXPECT_EQ(14, countSets(run().byId(BROMOBENZENE)).curves);
}

// The mixtures study's liquid sets with the catalogue's texts and ranges;
// the viscosity cites both studies.
TEST(OrganicsHydrocarbonsP076_Bromobenzene, MixturesStudySets) {
  const std::string limited = str(UserLabels::limitedData("$$30C$$, $$35C$$, and $$40C$$"));
  const std::string derived = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const struct {
    int property;
    std::string note;
    double refT;
    FXString eq;
  } SETS[] = {
      {P::DENSITY, limited, 0, CommonData::BROMOBENZENE_DENSITY_EQN},
      {P::DL_L, derived, 293, CommonData::BROMOBENZENE_DL_L_EQN},
      {P::CTE, derived, 0, CommonData::BROMOBENZENE_CTE_EQN},
      {P::MTE, derived, 293, CommonData::BROMOBENZENE_MTE_EQN},
  };
  for (const auto& s : SETS) {
    SCOPED_TRACE(s.property);
    const BlockOfData& d = run().at(BROMOBENZENE, s.property, LIQUID);
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(str(References::JSC_2015), str(d.getReference()));
    EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    expectBreakpoints(d, {293, 313.15});
    EXPECT_EQ(str(s.eq), str(d.getEquation(0)));
  }
  const BlockOfData& vis = run().at(BROMOBENZENE, P::VISCOSITY, LIQUID);
  EXPECT_EQ(str(References::KJCE_2014_NOTE_VISCO) + ", " + limited, str(vis.getNote()));
  EXPECT_EQ(str(References::KJCE_2014) + "|||" + str(References::JSC_2015), str(vis.getReference()));
  expectBreakpoints(vis, {303, 313.15});
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, vis.getEquationType());
  // The catalogue's expansion holds among itself (zero at 293 K, the CTE
  // its slope, the MTE its mean), but its dL/L runs 7 % above the one the
  // stored density gives: the catalogue's own, recorded here.
  const BlockOfData& rho = run().at(BROMOBENZENE, P::DENSITY, LIQUID);
  const BlockOfData& dll = run().at(BROMOBENZENE, P::DL_L, LIQUID);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-9);
  for (double T : {298.0, 305.0, 313.0}) {
    SCOPED_TRACE(T);
    const double d = valueAt(dll, P::DL_L, T);
    const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, valueAt(run().at(BROMOBENZENE, P::CTE, LIQUID), P::CTE, T), 1e-3 * slope);
    EXPECT_NEAR(d / (T - 293), valueAt(run().at(BROMOBENZENE, P::MTE, LIQUID), P::MTE, T), 2e-3 * d / (T - 293));
    EXPECT_NEAR(1.07, d / dLLFromDensity(rho, 293, T), 0.01);
  }
}

// The conductivity cites the 1982 measurements and the handbook, with the
// revised default version; it is the one the tables' diffusivity was
// calculated from with the 20 C density.
TEST(OrganicsHydrocarbonsP076_Bromobenzene, ConductivityAndDiffusivity) {
  const BlockOfData& k = run().at(BROMOBENZENE, P::THERMAL_CONDUCTIVITY, LIQUID);
  EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_1982) + "|||" +
                str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021),
            str(k.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 988", str(k.getAddEditHistoryVersionStr()));
  expectBreakpoints(k, {293, 373.16});
  const BlockOfData& dif = run().at(BROMOBENZENE, P::THERMAL_DIFFUSIVITY, LIQUID);
  EXPECT_EQ("the density at $$20C$$ was used, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(dif.getNote()));
  expectBreakpoints(dif, {242.4, 300});
  const double rho20 = valueAt(run().at(BROMOBENZENE, P::DENSITY, LIQUID), P::DENSITY, 293.15);
  for (double T : {293.0, 296.5, 300.0}) {
    const double cp = valueAt(run().at(BROMOBENZENE, P::SPECIFIC_HEAT, LIQUID), P::SPECIFIC_HEAT, T) * 4.184;
    EXPECT_NEAR(valueAt(dif, P::THERMAL_DIFFUSIVITY, T), valueAt(k, P::THERMAL_CONDUCTIVITY, T) / (rho20 * cp),
                1e-3 * valueAt(dif, P::THERMAL_DIFFUSIVITY, T))
        << T;
  }
}

// The 1975 tables' heat capacities and their specific heats: crystal from
// 0 K (zero there), liquid from the melting point at 242.4 K, ideal gas.
TEST(OrganicsHydrocarbonsP076_Bromobenzene, TablesHeatCapacities) {
  const std::string tables = str(run().at(BROMOBENZENE, P::HEAT_CAPACITY, SOLID).getReference());
  EXPECT_NE(std::string::npos, tables.find("(1975)"));
  const struct {
    int phase;
    std::vector<double> x;
    std::string label, note;
  } PAIRS[] = {
      {SOLID, {0, 20, 70, 242.4}, str(PhaseOrientationNames::SOLID_PHASE), ""},
      {LIQUID, {242.4, 300}, str(PhaseOrientationNames::LIQUID_PHASE), ""},
      {IDEAL_GAS, {100, 450, 1500}, str(PhaseOrientationNames::IDEAL_GAS), str(PhaseOrientationNames::IDEAL_GAS)},
  };
  for (const auto& p : PAIRS) {
    SCOPED_TRACE(p.phase);
    if (p.phase != SOLID) p074::expectHeatCapacityPair(run(), BROMOBENZENE, p.phase, MASS);
    for (int q : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
      const BlockOfData& d = run().at(BROMOBENZENE, q, p.phase);
      EXPECT_EQ(p.label, run().phaseLabel(BROMOBENZENE, q, p.phase));
      EXPECT_EQ(p.note, str(d.getNote()));
      EXPECT_EQ(tables, str(d.getReference()));
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
      expectBreakpoints(d, p.x);
    }
  }
  const BlockOfData& solid = run().at(BROMOBENZENE, P::HEAT_CAPACITY, SOLID);
  const BlockOfData& solidCp = run().at(BROMOBENZENE, P::SPECIFIC_HEAT, SOLID);
  EXPECT_EQ(0, valueAt(solid, P::HEAT_CAPACITY, 0));
  EXPECT_EQ(0, valueAt(solidCp, P::SPECIFIC_HEAT, 0));
  for (double T : {10.0, 50.0, 150.0, 240.0})
    EXPECT_NEAR(MASS, valueAt(solid, P::HEAT_CAPACITY, T) / valueAt(solidCp, P::SPECIFIC_HEAT, T), 1e-6 * MASS) << T;
  // The liquid holds more than the crystal at the melting point.
  EXPECT_GT(valueAt(run().at(BROMOBENZENE, P::HEAT_CAPACITY, LIQUID), P::HEAT_CAPACITY, 242.4),
            valueAt(solid, P::HEAT_CAPACITY, 242.4));
  const BlockOfData& st = run().at(BROMOBENZENE, P::SURFACE_TENSION, LIQUID);
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD) + " in air atmosphere", str(st.getNote()));
  expectBreakpoints(st, {273, 423.16});
}

}  // namespace
