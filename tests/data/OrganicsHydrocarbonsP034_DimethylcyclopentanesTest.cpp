// The dimethylcyclopentanes of zDefineOrganicsHydrocarbonsP034 (its first
// four records): identity (Celsius points converted at load), the single
// densities, the vapour pressure of the saturated liquid, independent of
// the stored boiling points, and the refractive index of the 1950
// measurements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP030_Support.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Alkylbenzenes::expectOpticalBlock;

// The class's seven records: the four dimethylcyclopentanes first.
const Fluids& run() { return classRun(34, 40, 7); }

struct Row {
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  const char* otherNames;
  double Tmp, Tbp;
  double density;  // 0: none
  std::vector<double> x;
  FXString reference;
  const char* version;
  double atTbp, atLow, atHigh;  // mm Hg
  double nD20, nD30;
};

const Row& row(int k) {
  static const Row ROWS[] = {
      {18049, "CC(C7H14)CC (1,cis-2-dimethylcyclopentane)", "1192-18-3", "214-748-2", "", 0, 370.15, 0.8, {291, 398.15},
       ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983, "990", 708.08, 30.527, 1476.5, 1.42217, 1.41709},
      {18050, "CC(C7H14)CC (1,trans-2-dimethylcyclopentane)", "822-50-4", "212-500-8", "", 196.15, 371.15, 0,
       {252, 424.15}, ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983, "990 992", 370.09, 0.99613, 1487.3, 1.41200,
       1.40682},
      {18051, "CC(C7H14)CC (1,cis-3-dimethylcyclopentane)", "2532-58-3", "219-793-1", "", 139.15, 364.15, 0.74,
       {263, 390.15}, ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983, "990 992", 757.06, 10.015, 1546.2, 1.41074,
       1.40552},
      {18472, "CC(C7H14)CC (1,trans-3-dimethylcyclopentane)", "1759-58-6", "217-163-0",
       "trans-1,3-dimethylcyclopentane", 139.15, 363.95, 0.74, {291, 364}, ReferencesGovernment::JRNBS_V43_1949, "992",
       760.61, 47.723, 761.72, 1.40894, 1.40372},
  };
  return ROWS[k];
}

// The first four records in load order, C7H14 of the C H family; eleven
// curves each and a single density on three of them.
TEST(OrganicsHydrocarbonsP034_Dimethylcyclopentanes, IdentityAndSets) {
  ASSERT_EQ(run().start() + 7, run().end());
  const std::string composition =
      IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 7}, {0, 14}});
  for (int k = 0; k < 4; ++k) {
    const Row& r = row(k);
    SCOPED_TRACE(r.name);
    const Material& m = run().record(k);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    EXPECT_EQ(composition, str(m.getComposition()));
    EXPECT_DOUBLE_EQ(98.19, m.getMolecularWeight());
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
    EXPECT_EQ(11, countSets(m).curves);
    EXPECT_EQ(r.density > 0 ? 1 : 0, countSets(m).singles);
    if (r.density > 0) {
      const BlockOfData& d = run().at(r.uid, P::DENSITY, 1);
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_NEAR(r.density, valueAt(d, P::DENSITY, 293.15), 1e-12);
      EXPECT_EQ("", str(d.getReference()));
      EXPECT_EQ("", std::string(d.note.text()));
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(r.uid, P::DENSITY, 1));
    } else {
      EXPECT_EQ(0, countSets(m, P::DENSITY).all());
    }
  }
  EXPECT_EQ("18049|24|1|-1", str(run().at(18049, P::DENSITY, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("18049|18|1|-1", str(run().at(18049, P::VAPOR_PRESSURE, 1).getDatasetUniqueIdentifierStr()));
}

// One segment of the saturated liquid each, its reference and version the
// record's own; the values at the breakpoints and at the stored boiling
// point, which the curve does not reconcile (1,trans-2 reaches one
// atmosphere only near 396.3 K).
TEST(OrganicsHydrocarbonsP034_Dimethylcyclopentanes, TheVaporPressures) {
  for (int k = 0; k < 4; ++k) {
    const Row& r = row(k);
    SCOPED_TRACE(r.name);
    const BlockOfData& d = run().at(r.uid, P::VAPOR_PRESSURE, 1);
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(r.uid, P::VAPOR_PRESSURE, 1));
    EXPECT_EQ("", str(d.getNote()));
    EXPECT_EQ(str(r.reference), str(d.getReference()));
    EXPECT_EQ(r.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
    expectBreakpoints(d, r.x);
    EXPECT_NEAR(r.atTbp, valueAt(d, P::VAPOR_PRESSURE, r.Tbp), 3e-5 * r.atTbp);
    EXPECT_NEAR(r.atLow, valueAt(d, P::VAPOR_PRESSURE, r.x[0]), 1e-4 * r.atLow);
    EXPECT_NEAR(r.atHigh, valueAt(d, P::VAPOR_PRESSURE, r.x[1]), 1e-4 * r.atHigh);
  }
  EXPECT_NEAR(760, valueAt(run().at(18050, P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, 396.3), 3);
}

// The optical blocks: the 20 C curves meet the lines at every wavelength
// within 3e-5 (6e-6 at the sodium line), the 25 C curve the mean of the
// 20 C and 30 C ones; the sodium-line values at 20 C and 30 C.
TEST(OrganicsHydrocarbonsP034_Dimethylcyclopentanes, RefractiveIndex) {
  const int WL = P::REFRACTIVE_INDEX_VS_WL, RT = P::REFRACTIVE_INDEX_VS_T;
  for (int k = 0; k < 4; ++k) {
    const Row& r = row(k);
    SCOPED_TRACE(r.name);
    expectOpticalBlock(run(), r.uid, 3e-5);
    const BlockOfData& nD = run().at(r.uid, RT, 0, 2);
    EXPECT_NEAR(r.nD20, valueAt(nD, RT, 293.15), 5e-6);
    EXPECT_NEAR(r.nD30, valueAt(nD, RT, 303.15), 5e-6);
    EXPECT_NEAR(valueAt(nD, RT, 293.15), valueAt(run().at(r.uid, WL, 0, 0), WL, 589.26), 6e-6);
    for (double nm : Alkylbenzenes::LINES) {
      const double mean =
          0.5 * (valueAt(run().at(r.uid, WL, 0, 0), WL, nm) + valueAt(run().at(r.uid, WL, 0, 2), WL, nm));
      EXPECT_NEAR(mean, valueAt(run().at(r.uid, WL, 0, 1), WL, nm), 1e-11) << nm;
    }
    for (int o = 0; o < 7; ++o) EXPECT_EQ(1, run().at(r.uid, RT, 0, o).getNumOfEqu());
  }
  EXPECT_EQ("measured at 435.8 nm", run().orientationLabel(18049, RT, 0, 6));
}

}  // namespace
