// The PPcompound grades G3240A to T5E-15T1020 and the Basell resin Pro-fax
// 6823 (zDefinePolypropylenesP22): five groups with their IMDS IDs, notes,
// sources and versions; the 40 % glass fibre grades to both ASTM and ISO
// with their expansion by flow direction, the others to ISO 527/1A and 178
// with their expansion at phase level, the densities along the expansion,
// and the resin's expansion and density from the 2005 dissertation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/DataChecker.h"
#include "data/PolypropylenesP15_Support.h"
#include "notes/ReferencesThesis.h"

namespace {

using namespace pp15;

constexpr long G3240A = 12592, G3240U = 12593, H1200 = 12594, PHC22 = 12595, T2E19 = 12596, T2E33 = 12597,
               T5E15 = 12598, PROFAX = 2284;

const Run& run() { return classRun(22, 13); }

// clang-format off
const Record RECORDS[] = {
    {G3240A, "PPcompound G3240A",      0, 0, 40, 10, 8},
    {G3240U, "PPcompound G3240U",      0, 0, 40, 10, 8},
    {-1,     "-----",                  0, 0, 0,  0, 0},
    {H1200,  "PPcompound H1200",       0, 0, 0,  4, 4},
    {-1,     "-----",                  0, 0, 0,  0, 0},
    {PHC22,  "PPcompound PHC22/20",    0, 0, 20, 4, 4},
    {-1,     "-----",                  0, 0, 0,  0, 0},
    {T2E19,  "PPcompound T2E-19T1040", 0, 0, 0,  4, 4},
    {T2E33,  "PPcompound T2E-3320EH",  0, 0, 0,  4, 4},
    {-1,     "-----",                  0, 0, 0,  0, 0},
    {T5E15,  "PPcompound T5E-15T1020", 0, 0, 0,  4, 4},
    {-1,     "-----",                  0, 0, 0,  0, 0},
    {PROFAX, "Pro-fax 6823",           0, 0, 0,  3, 0},
};
// clang-format on

// PHC22/20's expansion up to 303.16 K; H1200's parabola, expanding the
// most, 3e-6 g/cm3 off the expanded density between the nodes.
const IsoGrade GRADES[] = {
    {H1200, "1062970462", 0.96, 15, 30, 1.0, 1.38e-4, 0.99, P::YIELD_STRENGTH, "", 4e-6},
    {PHC22, "16486778", 1.95, 25, 100, 1.9, 8e-5, 1.04, P::YIELD_STRENGTH, "", 2e-6, 303.16},
    {T2E19, "1112449431", 4.0, 28, 4.0, 4.2, 7.5e-5, 1.24},
    {T2E33, "1092210969", 2.6, 29, 10, 2.7, 1e-4, 1.04, P::YIELD_STRENGTH, "", 4e-6},
    {T5E15, "1112449431", 2.7, 33, 10, 2.9, 1e-4, 1.04, P::YIELD_STRENGTH, "", 4e-6},
};

TEST(PolypropylenesP15_PPcompoundG3240AToProfax6823, AppendsFiveGroupsAndTheResin) {
  expectRecords(run(), RECORDS);
  for (const IsoGrade& g : GRADES) expectSabicGrade(run(), g.uid, g.imds);
  expectSabicGrade(run(), G3240A, "139448304", "Vicat softening temperature (10 N) = $$164C$$");
  expectSabicGrade(run(), G3240U, "209768078", "Vicat softening temperature (10 N) = $$164C$$");
  EXPECT_EQ("1092211090 polypropylene PP", str(run().byId(T2E19).getOtherNames()));
  EXPECT_EQ("1062971409 polypropylene PP", str(run().byId(T2E33).getOtherNames()));
  EXPECT_EQ("PP with 50% recycled plastics", str(run().byId(T5E15).getComposition()));
  const Material& resin = run().byId(PROFAX);
  EXPECT_EQ("", str(resin.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)10)));
  EXPECT_EQ("melt flow rate of 0.45 g/10 min, an average molecular weight of EE(6^5)EE", str(resin.getMaterialNote()));
  EXPECT_EQ(3, expectSources(run(), PROFAX, ReferencesThesis::FILLED_THERMOPLASTICS_DISSERTATION_2005,
                             str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY)));
}

TEST(PolypropylenesP15_PPcompoundG3240AToProfax6823, IsoGradesValuesExpansionAndDensity) {
  for (const IsoGrade& g : GRADES) expectIsoGrade(run(), g);
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    EXPECT_EQ(str(run().at(T2E33, p, 0).getEquation(0)), str(run().at(T5E15, p, 0).getEquation(0))) << p;
  }
}

// G3240A and G3240U one set of values and curves; only G3240U's notes along
// the flow say they are estimated from similar materials.
TEST(PolypropylenesP15_PPcompoundG3240AToProfax6823, GlassFibreGradesByStandardAndDirection) {
  const std::string par = str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION),
                    cfm = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  for (long uid : {G3240A, G3240U}) {
    expectDualStandardTensile(run(), uid, {{120, 110}, {2.4, 2.9}, {7.61, 8.9}, {7.8, 8.9}});
    expectDensityAlongExpansion(run(), uid, 1.22, 2, 4e-6);
    for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(nullptr, run().find(uid, p, 0)) << uid << " " << p;
  }
  expectFlowExpansion(run(), G3240A, 1.6e-5, 1.55e-4, 243.0, 373.16, 1.22, 1.22);
  for (int o = 0; o < 3; ++o) {
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData &a = run().at(G3240A, p, 0, o), &u = run().at(G3240U, p, 0, o);
      EXPECT_EQ(str(a.getEquation(0)), str(u.getEquation(0))) << p << "|" << o;
      EXPECT_EQ(a.getTemperature(1), u.getTemperature(1)) << p << "|" << o;
      EXPECT_EQ(a.getRefTemperatureK(), u.getRefTemperatureK()) << p << "|" << o;
      EXPECT_EQ(run().orientationLabel(G3240A, p, 0, o), run().orientationLabel(G3240U, p, 0, o));
    }
  }
  EXPECT_EQ(str(run().at(G3240A, P::DENSITY, 0).getEquation(0)), str(run().at(G3240U, P::DENSITY, 0).getEquation(0)));
  EXPECT_EQ("limited data, " + par + ", " + cfm, str(run().at(G3240A, P::DL_L, 0, 0).note));
  EXPECT_EQ("limited data, " + par + ", estimated from similar materials, " + cfm,
            str(run().at(G3240U, P::DL_L, 0, 0).note));
  EXPECT_EQ(str(run().at(G3240U, P::DL_L, 0, 0).note), str(run().at(G3240U, P::CTE, 0, 0).note));
  EXPECT_EQ("limited data, " + par + ", estimated from similar materials, ISO(11359-2)ISO",
            str(run().at(G3240U, P::MTE, 0, 0).note));
  EXPECT_EQ(str(run().at(G3240A, P::DL_L, 0, 1).note), str(run().at(G3240U, P::DL_L, 0, 1).note));
}

// The resin: dL/L zero at 293 K in two segments meeting at 338 K, the mean
// coefficient dL/L / (T - 293) and the density 0.90 / (1 + dL/L)^3 along
// it, to the fits' precision.
TEST(PolypropylenesP15_PPcompoundG3240AToProfax6823, ResinExpansionAndDensity) {
  const BlockOfData& dll = run().at(PROFAX, P::DL_L, 0);
  ASSERT_EQ(2, dll.getNumOfEqu());
  EXPECT_EQ(293.0, dll.getTemperature(0));
  EXPECT_EQ(338.0, dll.getTemperature(1));
  EXPECT_EQ(393.16, dll.getTemperature(2));
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, run().at(PROFAX, P::MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, run().at(PROFAX, P::DENSITY, 0).getRefTemperatureK());
  EXPECT_NEAR(0.0, run().value(PROFAX, P::DL_L, 0, -1, 293), 1e-9);
  EXPECT_NEAR(DataChecker::value(dll, P::DL_L, 338 - 1e-6), DataChecker::value(dll, P::DL_L, 338 + 1e-6), 1e-7);
  const std::string head = "natural color resin, melting temperature of $$438.1K$$, from Basell Polyolefins, " +
                           str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
  EXPECT_EQ(head, str(dll.note));
  EXPECT_EQ(head + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), str(run().at(PROFAX, P::MTE, 0).note));
  EXPECT_EQ(str(run().at(PROFAX, P::MTE, 0).note), str(run().at(PROFAX, P::DENSITY, 0).note));
  for (double t : {320.0, 338.0, 360.0, 393.0}) {
    const double e = run().value(PROFAX, P::DL_L, 0, -1, t);
    EXPECT_NEAR(e / (t - 293), run().value(PROFAX, P::MTE, 0, -1, t), 2e-6) << t;
    EXPECT_NEAR(0.90 / std::pow(1 + e, 3), run().value(PROFAX, P::DENSITY, 0, -1, t), 3e-4) << t;
  }
  EXPECT_NEAR(0.90, run().value(PROFAX, P::DENSITY, 0, -1, 293), 2e-4);
  EXPECT_EQ(nullptr, run().find(PROFAX, P::CTE, 0));
}

}  // namespace
