// The LEXAN FL930 to FL2003 foams (zDefineStructuralFoamsP02): the records
// and the separator, the shared sets with the compressive strength, the
// resistivity pairs, the glass-reinforced grades' filler content, and
// FL930's curves by specific gravity.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/StructuralFoamsP00_Support.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace foams00;

constexpr long FL930 = 15042, FL933 = 15043, FL1000 = 15047, FL1003 = 15048, FL1600 = 15049, FL2000 = 15050,
               FL2003 = 15051;

const PolymerGradesTest::GradesRun& run() { return classRun(2, 8); }

const GradeRecord ROWS[] = {
    {FL930, "LEXAN FL930 foam", 0, 0, 0, 20, 10},
    {FL933, "LEXAN FL933 foam", 0, 0, 0, 5, 12},
    {-1, "-----", 0, 0, 0, 0, 0},
    {FL1000, "LEXAN FL1000 foam", 0, 0, 5.0, 5, 12},
    {FL1003, "LEXAN FL1003 foam", 0, 0, 5.0, 5, 12},
    {FL1600, "LEXAN FL1600 foam", 0, 0, 5.0, 5, 12},
    {FL2000, "LEXAN FL2000 foam", 0, 0, 0, 5, 12},
    {FL2003, "LEXAN FL2003 foam", 0, 0, 0, 5, 12},
};

}  // namespace

TEST(StructuralFoamsP02, RecordsAndSets) {
  PolymerGradesTest::expectPlainGradeRows(run(), ROWS, 45);
  std::map<std::string, int> versions;
  for (int i = 0; i < 8; ++i) {
    const Material& m = run().record(i);
    expectFoamRecord(m, m.getUniqueID() == -1);
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      ++versions[str(d.getAddEditHistoryVersionStr())];
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "952", str(d.getAddEditHistoryVersionStr()));
    });
  }
  EXPECT_EQ((std::map<std::string, int>{{"952", 125}, {"992", 7}}), versions);
  // FL933 and FL1600 carry their dielectric note alone, without the UL 94 text.
  for (long uid : {FL933, FL1600}) EXPECT_EQ(std::string::npos, str(run().byId(uid).getMaterialNote()).find("UL 94"));
}

// The grades that share one resin share their values; every grade has its
// compressive strength, resistivity pair and surface resistivity.
TEST(StructuralFoamsP02, SharedSets) {
  const struct {
    long uid;
    double res, btu;
  } grades[] = {{FL930, 2.4e15, 0.25}, {FL933, 2.4e15, 0.25}, {FL1000, 2.9e15, 0.29}, {FL1003, 2.9e15, 0.29},
                {FL1600, 2.8e15, 0.27},  {FL2000, 3.6e14, 0.28}, {FL2003, 3.6e14, 0.28}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    PolymerGradesTest::expectResistivityPairOf(run(), g.uid, g.res, -1);
    expectMaximumValueNote(run().at(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
    EXPECT_TRUE(run().at(g.uid, P::COMPRESSIVE_STRENGTH, 0).isSinglePointData());
    EXPECT_NEAR(g.btu * ConstantsForSinglePointData::BTU_LB_F_TO_CAL_GM_C,
                valueAt(run().at(g.uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-12);
    const BlockOfData& dll = run().at(g.uid, P::DL_L, 0, 0);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-12);
    EXPECT_LT(valueAt(run().at(g.uid, P::DENSITY, 1), P::DENSITY, 293.15), valueAt(run().at(g.uid, P::DENSITY, 0), P::DENSITY, 293.15));
  }
  for (int p : {P::YIELD_STRENGTH, P::ELASTIC_MODULUS, P::COMPRESSIVE_STRENGTH, P::DENSITY})
    EXPECT_EQ(str(run().at(FL2000, p, 0).getEquation(0)), str(run().at(FL2003, p, 0).getEquation(0))) << p;
  // FL1000's permittivity is one constant over the whole range.
  const BlockOfData& eps = run().at(FL1000, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0);
  EXPECT_NEAR(valueAt(eps, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 100), valueAt(eps, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e6), 1e-12);
}

// FL930: its strengths and moduli rise with specific gravity; its tensile
// strength has two wall thicknesses; its stress-strain curves start at the
// origin; it has no flexural single values.
TEST(StructuralFoamsP02, FL930BySpecificGravity) {
  const Material& m = run().byId(FL930);
  EXPECT_EQ(nullptr, run().find(FL930, P::FLEXURAL_STRENGTH, 0));
  EXPECT_EQ(nullptr, run().find(FL930, P::FLEXURAL_MODULUS, 0));
  EXPECT_NE(run().phaseLabel(FL930, P::ULTIMATE_TENSILE_STRENGTH, 0), run().phaseLabel(FL930, P::ULTIMATE_TENSILE_STRENGTH, 1));
  for (int phase : {0, 1})
    EXPECT_GT(valueAt(run().at(FL930, P::ULTIMATE_TENSILE_STRENGTH, phase, 1), P::ULTIMATE_TENSILE_STRENGTH, 330),
              valueAt(run().at(FL930, P::ULTIMATE_TENSILE_STRENGTH, phase, 0), P::ULTIMATE_TENSILE_STRENGTH, 330));
  for (int p : {P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS})
    for (int o = 1; o < 4; ++o)
      EXPECT_GT(valueAt(run().at(FL930, p, 0, o), p, 330), valueAt(run().at(FL930, p, 0, o - 1), p, 330)) << p << " " << o;
  expectCurvesFromTheOrigin(m);
  EXPECT_EQ(0.0165, run().at(FL930, P::ENG_STRESS_ENG_STRAIN, 0, 2).getTemperature(3));
  EXPECT_EQ(4, run().at(FL930, P::FLEXURAL_MODULUS, 0, 3).getNumOfEqu());
}
