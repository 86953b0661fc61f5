// The cresols of zDefineOrganicsHydrocarbonsP061: the records after their
// separator with their critical points (o-cresol's m-cresol's, as its
// source gives it, see the data file); the liquid sets that are the catalogue's equations of the 2013 and
// 1986 measurements on the catalogue's ranges; the ideal-gas heat
// capacities with their specific heats; the saturated liquid's vapour
// pressures, each ending near its own critical point; the conductivities and the
// surface tensions by their methods.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/OrganicsHydrocarbonsP060_Support.h"
#include "notes/CommonData.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::Alcohols::expectSpecificHeatOf;
using OrganicsHydrocarbonsTest::p060::Row;
namespace p060 = OrganicsHydrocarbonsTest::p060;

constexpr long O_CRESOL = 17797, M_CRESOL = 17029, P_CRESOL = 17798;
constexpr int LIQ = 1, IDEAL_GAS = 2;

const Fluids& run() { return p060::p061Run(); }

#define CRESOL(name) "CC(C7H8O)CC (" name ")"
const Row ROWS[] = {
    {23, {O_CRESOL, CRESOL("o-cresol"), "95-48-7", "202-423-8", "coal liquefaction H3C6H4(OH) 2-methylphenol 2-hydroxytoluene ortho-Toluenol o-Tolueno ortho-cresol", 7, 8, 1, 304, 464, 108.14, 10}, "C H O", {705.8, 4.56}},
    {24, {M_CRESOL, CRESOL("m-cresol"), "108-39-4", "203-577-9", "coal liquefaction H3C6H4(OH) 3-methylphenol meta-cresol 3-hydroxytoluene", 7, 8, 1, 284, 475.4, 108.14, 10}, "C H O", {705.8, 4.56}},
    {25, {P_CRESOL, CRESOL("p-cresol"), "106-44-5", "203-398-6", "coal liquefaction H3C6H4(OH) 4-methylphenol 4-hydroxytoluene para-cresol", 7, 8, 1, 308, 475, 108.14, 9}},
};
#undef CRESOL

TEST(OrganicsHydrocarbonsP061_Cresols, TheRecordsAfterTheirSeparator) {
  p060::expectSeparator(run(), 22, "");
  for (const Row& r : ROWS) p060::expectRecord(run(), r);
}

// The density, its expansion, the viscosity and the surface tension are
// the catalogue's equations on the catalogue's ranges, the expansion zero
// where the density's range begins at or above 293 K (298 K for o- and
// p-cresol); o-cresol's viscosity a polynomial, the others ln y against
// 1/T.
TEST(OrganicsHydrocarbonsP061_Cresols, TheLiquidSetsAreTheCataloguesEquations) {
  struct Cresol {
    long uid;
    std::vector<std::pair<int, TextConstant>> eqs;
    std::vector<double> density, viscosity, tension;
    std::string ref;
    const char* version;
    double refT;
    int viscosityType;
  };
  const Cresol CRESOLS[] = {
      {O_CRESOL,
       {{P::DENSITY, CommonData::O_CRESOL_DENSITY_EQN}, {P::DL_L, CommonData::O_CRESOL_DL_L_EQN},
        {P::CTE, CommonData::O_CRESOL_CTE_EQN}, {P::MTE, CommonData::O_CRESOL_MTE_EQN},
        {P::VISCOSITY, CommonData::O_CRESOL_VISCO_EQN}, {P::SURFACE_TENSION, CommonData::O_CRESOL_ST_EQN}},
       {CommonData::O_CRESOL_DENSITY_T0, CommonData::O_CRESOL_DENSITY_T1},
       {CommonData::O_CRESOL_VISCO_T0, CommonData::O_CRESOL_VISCO_T1},
       {CommonData::O_CRESOL_ST_T0, CommonData::O_CRESOL_ST_T1},
       str(References::JSC_2013), "990", 298, EquationTypeEnums::POLYNOMINAL},
      {M_CRESOL,
       {{P::DENSITY, CommonData::M_CRESOL_DENSITY_EQN}, {P::DL_L, CommonData::M_CRESOL_DL_L_EQN},
        {P::CTE, CommonData::M_CRESOL_CTE_EQN}, {P::MTE, CommonData::M_CRESOL_MTE_EQN},
        {P::VISCOSITY, CommonData::M_CRESOL_VISCO_EQN}, {P::SURFACE_TENSION, CommonData::M_CRESOL_ST_EQN}},
       {CommonData::M_CRESOL_DENSITY_T0, CommonData::M_CRESOL_DENSITY_T1},
       {CommonData::M_CRESOL_VISCO_T0, CommonData::M_CRESOL_VISCO_T1},
       {CommonData::M_CRESOL_ST_T0, CommonData::M_CRESOL_ST_T1},
       str(ReferencesInternationalJournalOfThermophysics::IJTP_1986), "980", 293,
       EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS},
      {P_CRESOL,
       {{P::DENSITY, CommonData::P_CRESOL_DENSITY_EQN}, {P::DL_L, CommonData::P_CRESOL_DL_L_EQN},
        {P::CTE, CommonData::P_CRESOL_CTE_EQN}, {P::MTE, CommonData::P_CRESOL_MTE_EQN},
        {P::VISCOSITY, CommonData::P_CRESOL_VISCO_EQN}, {P::SURFACE_TENSION, CommonData::P_CRESOL_ST_EQN}},
       {CommonData::P_CRESOL_DENSITY_T0, CommonData::P_CRESOL_DENSITY_T1},
       {CommonData::P_CRESOL_VISCO_T0, CommonData::P_CRESOL_VISCO_T1},
       {CommonData::P_CRESOL_ST_T0, CommonData::P_CRESOL_ST_T1},
       str(References::JSC_2013), "990", 298, EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS},
  };
  for (const Cresol& c : CRESOLS) {
    SCOPED_TRACE(c.uid);
    for (const auto& e : c.eqs) {
      SCOPED_TRACE(e.first);
      const BlockOfData& d = run().at(c.uid, e.first, LIQ);
      EXPECT_EQ(str(e.second), str(d.getEquation(0)));
      const bool expansion = e.first == P::DL_L || e.first == P::CTE || e.first == P::MTE;
      const bool tension = e.first == P::SURFACE_TENSION;
      expectBreakpoints(d, tension ? c.tension : e.first == P::VISCOSITY ? c.viscosity : c.density);
      EXPECT_EQ(tension ? str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972) : c.ref, str(d.getReference()));
      EXPECT_EQ(tension ? "990" : c.version, str(d.getAddEditHistoryVersionStr()));
      if (!tension) { EXPECT_EQ(expansion ? str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) : "", str(d.getNote())); }
      EXPECT_DOUBLE_EQ(e.first == P::DL_L || e.first == P::MTE ? c.refT : 0, d.getRefTemperatureK());
    }
    EXPECT_DOUBLE_EQ(c.refT, c.density[0] < 293 ? 293 : c.density[0]);
    EXPECT_EQ(c.viscosityType, run().at(c.uid, P::VISCOSITY, LIQ).getEquationType());
  }
  // The surface tensions' methods: none given but for p-cresol's, in air.
  EXPECT_EQ("", str(run().at(O_CRESOL, P::SURFACE_TENSION, LIQ).getNote()));
  EXPECT_EQ("", str(run().at(M_CRESOL, P::SURFACE_TENSION, LIQ).getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_CAP_RISE_METHOD) + " in air",
            str(run().at(P_CRESOL, P::SURFACE_TENSION, LIQ).getNote()));
}

// The ideal-gas heat capacities of the 1978 tables in two segments, each
// with its specific heat over the molecular weight; the saturated liquid's
// vapour pressures, ln p against T in two segments, labelled and noted by
// the saturated liquid, each ending at the compound's critical point:
// m-cresol's that of its note, o-cresol's at its own 697.6 K, below the
// 705.8 K its note repeats from m-cresol.
TEST(OrganicsHydrocarbonsP061_Cresols, TheIdealGasAndVapourPressureSets) {
  struct Cresol {
    int position;
    long uid;
    std::vector<double> gas, vp;
    double Tc;  // K, 0: the record's note gives none
  };
  const Cresol CRESOLS[] = {{23, O_CRESOL, {50, 460, 1500}, {313, 502, 698}, 0},
                            {24, M_CRESOL, {50, 500, 1500}, {284, 439, 705}, 705.8},
                            {25, P_CRESOL, {50, 500, 1500}, {323, 466, 705}, 0}};
  for (const Cresol& c : CRESOLS) {
    SCOPED_TRACE(c.uid);
    const BlockOfData& hc = run().at(c.uid, P::HEAT_CAPACITY, IDEAL_GAS);
    expectBreakpoints(hc, c.gas);
    EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(c.uid, P::HEAT_CAPACITY, IDEAL_GAS));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_GAS_1978_BASE_NOTE), str(hc.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_GAS_1978), str(hc.getReference()));
    expectSpecificHeatOf(hc, run().at(c.uid, P::SPECIFIC_HEAT, IDEAL_GAS), run().record(c.position).getMolecularWeight(),
                         1e-7);
    const BlockOfData& vp = run().at(c.uid, P::VAPOR_PRESSURE, LIQ);
    expectBreakpoints(vp, c.vp);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(c.uid, P::VAPOR_PRESSURE, LIQ));
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(vp.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993), str(vp.getReference()));
    if (c.Tc > 0) { EXPECT_NEAR(c.Tc, c.vp.back(), 1.0); }
  }
  EXPECT_NEAR(697.6, run().at(O_CRESOL, P::VAPOR_PRESSURE, LIQ).getTemperature(2), 1.0);
  EXPECT_EQ(run().record(23).getMaterialNote(), run().record(24).getMaterialNote());
}

// o-Cresol's conductivity is a room-temperature value, m-cresol's a line
// over its range; p-cresol has none.
TEST(OrganicsHydrocarbonsP061_Cresols, TheConductivities) {
  const BlockOfData& o = run().at(O_CRESOL, P::THERMAL_CONDUCTIVITY, LIQ);
  EXPECT_TRUE(o.isSinglePointData());
  EXPECT_DOUBLE_EQ(0.00153, valueAt(o, P::THERMAL_CONDUCTIVITY, 293.15));
  EXPECT_EQ("990", str(o.getAddEditHistoryVersionStr()));
  const BlockOfData& m = run().at(M_CRESOL, P::THERMAL_CONDUCTIVITY, LIQ);
  expectBreakpoints(m, {293, 348.16});
  EXPECT_EQ("988", str(m.getAddEditHistoryVersionStr()));
  for (const BlockOfData* k : {&o, &m})
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k->getReference()));
  EXPECT_EQ(nullptr, run().find(P_CRESOL, P::THERMAL_CONDUCTIVITY, LIQ));
}

}  // namespace
