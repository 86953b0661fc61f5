// The class's records in order (zDefineOrganicsHydrocarbonsP088), its
// separator, and the last three oxygenates: trifluoroacetone, HFE-245fa1
// and HFE-263fb1, their identities and sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP088_Support.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p088;

constexpr long ACETONE = 17859, HFE_245 = 17857, HFE_263 = 17858;

// Seven records, the separator third: unique ID -1, the break name, the
// C H family and no property; the unique IDs do not rise with the records.
TEST(OrganicsHydrocarbonsP088_Oxygenates, TheRecordsInOrder) {
  ASSERT_EQ(run().start() + RECORDS, run().end());
  const std::vector<long> UIDS = {HCFC_141B, HCFC_142B, -1, 17094, ACETONE, HFE_245, HFE_263};
  for (int i = 0; i < RECORDS; ++i) EXPECT_EQ(UIDS[i], run().record(i).getUniqueID()) << i;
  const Material& s = run().record(2);
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("C H", str(s.getElementFamily()));
  EXPECT_EQ(0, countSets(s).curves + countSets(s).singles);
}

struct Identity {
  int position;
  long uid;
  const char* name;
  const char* otherNames;
  double carbons, hydrogens, fluorines;
  const char *cas, *ec;
  double Tmp, Tbp;
  int curves, singles;
};

// The three identities: the C H F O family, the composition of the formula
// with its molecular weight, the designations and points each gives.
TEST(OrganicsHydrocarbonsP088_Oxygenates, TheIdentities) {
  const Identity ROWS[] = {
      {4, ACETONE, "CC(C3H3F3O)CC (trifluoroacetone)", "1,1,1-Trifluoropropan-2-one TFA ether Refrigerant freon", 3, 3,
       3, "421-50-1", "207-005-9", 195, 295, 1, 1},
      {5, HFE_245, "CC(C3H3F5O)CC (HFE-245fa1)",
       "2-(difluoromethoxy)-1,1,1-trifluoroethane 2,2-Difluoroethyl trifluoromethyl ether Refrigerant freon", 3, 3, 5,
       "84011-15-4", "", 0, 302.4, 7, 0},
      {6, HFE_263, "CC(C3H5F3O)CC (HFE-263fb1)", "2-(trifluoromethoxy)-1,1,1-trifluoroethane Refrigerant freon", 3, 5, 3,
       "", "", 0, 295, 1, 0},
  };
  for (const Identity& r : ROWS) {
    SCOPED_TRACE(r.name);
    const Material& m = run().record(r.position);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    EXPECT_EQ("C H F O", str(m.getElementFamily()));
    EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW,
                                                {{5, r.carbons}, {0, r.hydrogens}, {8, r.fluorines}, {7, 1}}),
              str(m.getComposition()));
    EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ("", str(m.getMaterialNote()));
    if (r.Tmp > 0) { EXPECT_DOUBLE_EQ(r.Tmp, m.getTmp()); }
    EXPECT_DOUBLE_EQ(r.Tbp, m.getTbp());
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
  }
}

// The gas conductivity of all three: phase 2, no note, the 2001 paper,
// 280 K to 343.16 K, version 990, rising with temperature; trifluoroacetone's
// single liquid density 1.25 g/cm^3 on 293.15 K to 293.15 K, no note of its
// own.
TEST(OrganicsHydrocarbonsP088_Oxygenates, TheGasConductivityAndTheSingleValue) {
  for (long uid : {ACETONE, HFE_245, HFE_263}) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = run().at(uid, P::THERMAL_CONDUCTIVITY, 2);
    EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run().phaseLabel(uid, P::THERMAL_CONDUCTIVITY, 2));
    EXPECT_EQ("", str(d.getNote()));
    EXPECT_EQ(str(References::JCED_V46_P428_2001), str(d.getReference()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {280, 343.16});
    EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, 343.16), valueAt(d, P::THERMAL_CONDUCTIVITY, 280));
    EXPECT_NEAR(1.25e-4, valueAt(d, P::THERMAL_CONDUCTIVITY, 300), 0.1e-4);
  }
  EXPECT_NEAR(1.188461e-4, valueAt(run().at(ACETONE, P::THERMAL_CONDUCTIVITY, 2), P::THERMAL_CONDUCTIVITY, 300), 5e-11);
  const BlockOfData& rho = run().at(ACETONE, P::DENSITY, 1);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(ACETONE, P::DENSITY, 1));
  EXPECT_EQ(str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING), str(rho.getNote()));  // an empty note's single form
  EXPECT_NE(std::string::npos, str(rho.getReference()).find("trifluoroacetone"));
  EXPECT_EQ("990", str(rho.getAddEditHistoryVersionStr()));
  expectBreakpoints(rho, {293.15, 293.15});
  EXPECT_DOUBLE_EQ(1.25, valueAt(rho, P::DENSITY, 293.15));
}

// HFE-245fa1: the saturated liquid's density, dL/L, CTE and MTE and the
// saturated vapour's density (phase 2 of the density, noted as the
// expansion is), its liquid viscosity; the 1998 paper's, 250 K to 315 K,
// version 990.  The expansion follows the density, the vapour thickens and
// the liquid thins as they warm.
TEST(OrganicsHydrocarbonsP088_Oxygenates, TheHydrofluoroetherSets) {
  const std::string SAT = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string FROM = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) + ", " + SAT;
  const struct {
    int property, phase;
    std::string label, note;
    double refT;
    EquationTypeEnums::EquationFitTypes fit;
  } SETS[] = {
      {P::DENSITY, 1, SAT, SAT, 0, EquationTypeEnums::POLYNOMINAL},
      {P::DL_L, 1, SAT, FROM, 293, EquationTypeEnums::POLYNOMINAL},
      {P::CTE, 1, SAT, FROM, 0, EquationTypeEnums::POLYNOMINAL},
      {P::MTE, 1, SAT, FROM, 293, EquationTypeEnums::POLYNOMINAL},
      {P::DENSITY, 2, str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), FROM, 0, EquationTypeEnums::POLYNOMINAL},
      {P::VISCOSITY, 1, SAT, SAT, 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS},
  };
  for (const auto& s : SETS) {
    SCOPED_TRACE(testing::Message() << s.property << " at " << s.phase);
    const BlockOfData& d = run().at(HFE_245, s.property, s.phase);
    EXPECT_EQ(s.label, run().phaseLabel(HFE_245, s.property, s.phase));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(str(References::JCED_V43_P84_1998), str(d.getReference()));
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(s.fit, d.getEquationType());
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {250, 315});
  }
  const auto at = [](int property, int phase, double T) {
    return valueAt(run().at(HFE_245, property, phase), property, T);
  };
  EXPECT_NEAR(0, at(P::DL_L, 1, 293), 1e-9);
  for (double T = 251; T <= 315; T += 4) {
    EXPECT_NEAR(dLLFromDensity(run().at(HFE_245, P::DENSITY, 1), 293, T), at(P::DL_L, 1, T), 1e-5) << T;
    const double slope = (at(P::DL_L, 1, T + 0.005) - at(P::DL_L, 1, T - 0.005)) / 0.01;
    EXPECT_NEAR(slope, at(P::CTE, 1, T), 1e-6 * slope) << T;
    if (std::fabs(T - 293) > 1) { EXPECT_NEAR(at(P::DL_L, 1, T) / (T - 293), at(P::MTE, 1, T), 1e-5 * slope) << T; }
    EXPECT_GT(at(P::DENSITY, 2, T), at(P::DENSITY, 2, T - 1)) << T;
    EXPECT_LT(at(P::DENSITY, 1, T), at(P::DENSITY, 1, T - 1)) << T;
    EXPECT_LT(at(P::VISCOSITY, 1, T), at(P::VISCOSITY, 1, T - 1)) << T;
  }
  EXPECT_NEAR(1.37, at(P::DENSITY, 1, 293), 1e-9);
}

}  // namespace
