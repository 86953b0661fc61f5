// 2-Methylhexane and 3-methylhexane (zDefineOrganicsHydrocarbonsP013, its
// third and fourth records): twins of one pattern, their identity, the
// liquid's density (a single value), conductivity and surface tension, the
// vapour pressure and the refractive index of the 1950 measurements.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP011_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Branched;
using Liquids::LIQUID_PHASE;

const Fluids& run() { return classRun(13, 40, 4); }

struct Twin {
  int index;
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  const char* otherNames;
  double tbp;
  double density;
  std::vector<double> vapourRange;
  double kAt248, stAt293;
  double n20[7], n30[7];
};
const Twin TWINS[] = {
    {2,
     17725,
     "CC(C7H16)CC (2-methylhexane)",
     "591-76-4",
     "209-730-6",
     "isoheptane ethylisobutylmethane i-C7H16",
     363.25,
     0.679,
     {291, 364},
     1.24933e-3,
     0.019277,
     {1.38266, 1.38293, 1.38485, 1.38650, 1.38869, 1.38961, 1.39338},
     {1.37752, 1.37779, 1.37969, 1.38132, 1.38349, 1.38439, 1.38812}},
    {3,
     17723,
     "CC(C7H16)CC (3-methylhexane)",
     "589-34-4",
     "209-643-3",
     "",
     365.0,
     0.686,
     {293, 366},
     1.25971e-3,
     0.019776,
     {1.38643, 1.38671, 1.38864, 1.39029, 1.39249, 1.39342, 1.39719},
     {1.38137, 1.38163, 1.38354, 1.38517, 1.38733, 1.38824, 1.39195}},
};

// Both follow n-heptane, 3-methylhexane last although its unique ID is the
// lower; both get the molecular weight 100.2 and no note.
TEST(OrganicsHydrocarbonsP013_Methylhexanes, TheRecordsAndTheirCounts) {
  for (const Twin& t : TWINS) {
    SCOPED_TRACE(t.name);
    const Material& m = run().record(t.index);
    expectHydrocarbonIdentity(m, t.uid, t.name, t.cas, t.ec, t.otherNames, 7, 16);
    EXPECT_DOUBLE_EQ(100.2, m.getMolecularWeight());
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_DOUBLE_EQ(154.0, m.getTmp());
    EXPECT_NEAR(t.tbp, m.getTbp(), 1e-9);
    EXPECT_EQ(13, countSets(m).curves);
    EXPECT_EQ(1, countSets(m).singles);
  }
  EXPECT_EQ(2112, run().record(1).getUniqueID());
}

// The density of the encyclopedia, the handbook's conductivity, the 1972
// surface tension, all version 990; the 1949 vapour pressure under phase 1
// named the saturated liquid, one atmosphere at the boiling point.
TEST(OrganicsHydrocarbonsP013_Methylhexanes, LiquidSetsAndVapourPressure) {
  for (const Twin& t : TWINS) {
    SCOPED_TRACE(t.name);
    const BlockOfData& rho = run().at(t.uid, P::DENSITY, LIQUID_PHASE);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_NEAR(t.density, valueAt(rho, P::DENSITY, 293.15), 1e-12);
    const std::string article = std::string(t.name).substr(13, 1) + "-Methylhexane";
    EXPECT_NE(std::string::npos, str(rho.getReference()).find(article)) << str(rho.getReference());
    const BlockOfData& k = run().at(t.uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP), str(k.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
    expectBreakpoints(k, {248, 373.16});
    EXPECT_NEAR(t.kAt248, valueAt(k, P::THERMAL_CONDUCTIVITY, 248), 1e-8);
    const BlockOfData& st = run().at(t.uid, P::SURFACE_TENSION, LIQUID_PHASE);
    EXPECT_EQ("", str(st.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_SURFACE_TENSION_1972), str(st.getReference()));
    expectBreakpoints(st, {253, 363.16});
    EXPECT_NEAR(t.stAt293, valueAt(st, P::SURFACE_TENSION, 293.15), 1e-6);
    for (const BlockOfData* d : {&rho, &k, &st}) EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
    const BlockOfData& vp = run().at(t.uid, P::VAPOR_PRESSURE, LIQUID_PHASE);
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(t.uid, P::VAPOR_PRESSURE, 1));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_V43_1949_HYDROCARBON_VAPOR_PRESSURES), str(vp.getReference()));
    EXPECT_EQ("992", str(vp.getAddEditHistoryVersionStr()));
    expectBreakpoints(vp, t.vapourRange);
    EXPECT_NEAR(760.5, valueAt(vp, P::VAPOR_PRESSURE, t.tbp), 0.7);
  }
}

TEST(OrganicsHydrocarbonsP013_Methylhexanes, RefractiveIndex) {
  for (const Twin& t : TWINS) {
    SCOPED_TRACE(t.name);
    expectRefractiveIndexFamily(run(), t.uid, t.n20, t.n30);
  }
  EXPECT_EQ(std::string("17723|46|0|6"),
            str(run().at(17723, P::REFRACTIVE_INDEX_VS_T, 0, 6).getDatasetUniqueIdentifierStr()));
}

}  // namespace
