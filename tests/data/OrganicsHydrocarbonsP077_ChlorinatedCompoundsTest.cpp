// The chlorinated compounds (zDefineOrganicsHydrocarbonsP077): the records
// in append order with the separator after the chlorotoluenes, each
// compound's identity and count of sets (the others' data are in
// OrganicsHydrocarbonsP077_ChloromethanesAndChloroethanesTest.cpp,
// OrganicsHydrocarbonsP077_DichloroethaneIsobarsTest.cpp and
// OrganicsHydrocarbonsP077_ChlorobenzeneAndBenzylChlorideTest.cpp); the chlorotoluenes' liquid of the
// 2016 measurements with its expansion of the density, the viscosity and
// p-chlorotoluene's surface tension.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP077_Support.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"
#include "notes/References.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p077::run;

constexpr long O_CHLOROTOLUENE = 17577, M_CHLOROTOLUENE = 17572, P_CHLOROTOLUENE = 17573;
constexpr int LIQUID = 1;

TEST(OrganicsHydrocarbonsP077_ChlorinatedCompounds, TheRecordsInAppendOrder) {
  EXPECT_EQ(run().start() + p077::RECORDS, run().end());
  EXPECT_EQ(1, run().separators());
  p077::expectSeparator(3);
  const p077::Chlorinated ROWS[] = {
      {O_CHLOROTOLUENE, "CC(C7H7Cl)CC (o-chlorotoluene)", "95-49-8", "202-424-3", "", 7, 7, 1, 238, 432, 126.59, 5, 0},
      {M_CHLOROTOLUENE, "CC(C7H7Cl)CC (m-chlorotoluene)", "108-41-8", "203-580-5", "", 7, 7, 1, 226, 435, 126.59, 5, 0},
      {P_CHLOROTOLUENE, "CC(C7H7Cl)CC (p-chlorotoluene)", "106-43-4", "203-397-0", "", 7, 7, 1, 280, 435, 126.59, 6, 0},
      {17821, "CC(CH3Cl)CC (chloromethane)", "74-87-3", "200-817-4", "Chloromethane Methyl chloride Monochloromethane HCC-40 R-40", 1, 3, 1, 176, 249, 50.49, 4, 0},
      {17601, "CC(CH2Cl2)CC (dichloromethane)", "75-09-2", "200-838-9", "DCM methylene chloride methylene bichloride dichloromethane", 1, 2, 2, 176, 313, 84.93, 13, 0},
      {17578, "CC(C2H5Cl)CC (chloroethane)", "75-00-3", "200-830-5", "ethyl chloride", 2, 5, 1, 134, 285, 64.51, 4, 1},
      {17774, "CC(C2HCl3)CC (trichloroethene)", "79-01-6", "201-167-4", "", 2, 1, 3, 200, 360, 131.39, 2, 1},
      {17972, "CC(C2HCl5)CC (pentachloroethane)", "76-01-7", "200-925-1", "pentalin", 2, 1, 5, 244, 435, 202.29, 4, 1},
      {17767, "CC(C2H2Cl4)CC (R-130)", "79-34-5", "201-197-8", "1,1,2,2-Tetrachloroethane acetosol bonoform Acetylene tetrachloride", 2, 2, 4, 237, 419, 167.85, 1, 1},
      {17971, "CC(C2H2Cl4)CC (R-130a)", "630-20-6", "211-135-1", "1,1,1,2-Tetrachloroethane acetylidene tetrachloride", 2, 2, 4, 203, 403.7, 167.85, 2, 1},
      {17773, "CC(C2H3Cl3)CC (R-140a)", "71-55-6", "200-756-3", "1,1,1-Trichloroethane", 2, 3, 3, 241, 347, 133.40, 3, 1},
      {17131, "CC(C2H4Cl2)CC (1,2-dichloroethane)", "107-06-2", "203-458-1", "freon 150 DCE Ethylene dichloride", 2, 4, 2, 238, 357, 98.96, 65, 0},
      {2123, "CC(C6H5Cl)CC (chlorobenzene)", "108-90-7", "203-628-5", "PhCl", 6, 5, 1, 228, 405, 112.56, 8, 0},
      {17810, "CC(C7H7Cl)CC (benzyl chloride)", "100-44-7", "202-853-6", "Chloromethylbenzene chlorophenylmethane", 7, 7, 1, 228, 452, 126.59, 3, 1},
      {17580, "CC(C8H17Cl)CC (1-chlorooctane)", "111-85-3", "203-915-5", "Octyl chloride", 8, 17, 1, 212.15, 456.15, 148.68, 2, 1},
  };
  for (int i = 0; i < 3; ++i) p077::expectChlorinated(run().record(i), ROWS[i]);
  for (int i = 3; i < 15; ++i) p077::expectChlorinated(run().record(i + 1), ROWS[i]);
  // R-130 and R-130a share the formula and its composition text.
  EXPECT_EQ(str(run().record(9).getComposition()), str(run().record(10).getComposition()));
  // The chlorotoluenes, chlorobenzene and benzyl chloride carry the numbers
  // the mixture data share.
  EXPECT_EQ(str(CASNumbers::O_CHLOROTOLUENE), str(run().record(0).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(str(ECNumbers::M_CHLOROTOLUENE), str(run().record(1).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(str(CASNumbers::P_CHLOROTOLUENE), str(run().record(2).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(str(CASNumbers::CHLOROBENZENE), str(run().record(13).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(str(ECNumbers::BENZYL_CHLORIDE), str(run().record(14).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  // Only dichloromethane names its critical point.
  for (int i = 0; i < p077::RECORDS; ++i)
    EXPECT_EQ(i == 5 ? str(UserLabels::getOrganicLiquidCriticalValuesLabel(518.2, 6.17)) : std::string(),
              str(run().record(i).getMaterialNote()))
        << i;
}

// The liquid of the 2016 measurements, 20 to 45 C: the density extended
// from 30 C to 20 C, its dL/L the least-squares quadratic at the five
// measured temperatures (o-chlorotoluene keeping the fit's constant, 1.5e-8
// at 293 K), the MTE that of the mean coefficient, the CTE the derivative;
// the viscosity from 30 C only.
TEST(OrganicsHydrocarbonsP077_ChlorinatedCompounds, TheChlorotoluenesFollowTheirDensity) {
  for (long uid : {O_CHLOROTOLUENE, M_CHLOROTOLUENE, P_CHLOROTOLUENE}) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run().at(uid, P::DENSITY, LIQUID);
    expectBreakpoints(rho, {293, 318.15});
    EXPECT_EQ(str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C), str(rho.getNote()));
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VISCOSITY}) {
      const BlockOfData& d = run().at(uid, p, LIQUID);
      EXPECT_EQ(str(References::JSC_P153_2016), str(d.getReference())) << p;
      EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr())) << p;
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, p, LIQUID)) << p;
    }
    for (int p : {P::DL_L, P::CTE, P::MTE})
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(run().at(uid, p, LIQUID).getNote())) << p;
    p077::expectExpansionOfLiquid(uid, -1, 2e-4, 5e-3);
    const BlockOfData& eta = run().at(uid, P::VISCOSITY, LIQUID);
    expectBreakpoints(eta, {303, 318.16});
    EXPECT_EQ(9, eta.getEquationType());
    EXPECT_EQ("", str(eta.getNote()));
  }
  const BlockOfData& rho = run().at(O_CHLOROTOLUENE, P::DENSITY, LIQUID);
  EXPECT_NEAR(1.08226, valueAt(rho, P::DENSITY, 293), 5e-6);
  EXPECT_NEAR(1.05886, valueAt(rho, P::DENSITY, 318.15), 5e-6);
  EXPECT_NEAR(1.5e-8, valueAt(run().at(O_CHLOROTOLUENE, P::DL_L, LIQUID), P::DL_L, 293), 1e-9);
  EXPECT_NEAR(0, valueAt(run().at(M_CHLOROTOLUENE, P::DL_L, LIQUID), P::DL_L, 293), 1e-10);
  EXPECT_NEAR(0, valueAt(run().at(P_CHLOROTOLUENE, P::DL_L, LIQUID), P::DL_L, 293), 1e-10);
  // Only p-chlorotoluene has a surface tension, of the 1972 review.
  EXPECT_EQ(nullptr, run().find(O_CHLOROTOLUENE, P::SURFACE_TENSION, LIQUID));
  EXPECT_EQ(nullptr, run().find(M_CHLOROTOLUENE, P::SURFACE_TENSION, LIQUID));
  const BlockOfData& st = run().at(P_CHLOROTOLUENE, P::SURFACE_TENSION, LIQUID);
  expectBreakpoints(st, {273, 433.16});
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_P841_1972), str(st.getReference()));
  EXPECT_EQ("", str(st.getNote()));
  EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
}

}  // namespace
