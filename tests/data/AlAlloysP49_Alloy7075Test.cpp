// Alloy 7075 (one class), its first part: identity, the expansion of 7075
// with its density, the elastic constants, the resistivity and
// conductivity of two tempers and the emissivity of a polished surface.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesAlAlloys.h"

using namespace AlAlloysTest;

namespace {

constexpr int EPS = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;

/// The class's record, loaded on its own at index 1100.
const Grades& p49() {
  static const Grades g(49, 49, 1100, 1);
  return g;
}
const Material& alloy() { return p49().byId(86); }
const BlockOfData& at(int property, int phase, int orientation = -1) {
  return p49().at(86, property, phase, orientation);
}

}  // namespace

// One record so far of 13 curves, with its seven designations and other
// names; the emissivity alone adds a version to the default.
TEST(AlAlloysP49, TheRecord) {
  const Grades& g = p49();
  ASSERT_EQ(g.start() + 1, g.end());
  const RecordCounts row = {86, "7075", "QQ-A-430 2L95", 13,
                            0,  748.15, 913.15,          {DLL, CTE, MTE, RHO, E, G, NU, B, RES, SIG, EPS}};
  expectRecordCounts(g.record(0), row, "948", true, EPS, "948 980");
  for (int s : {1, 2, 3, 4, 7, 8}) {
    EXPECT_NE("", str(g.record(0).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s))) << s;
  }
}

// 7075's expansion from 0 K to 700 K with the density 2.81 g/cm3, the
// mean coefficient's note empty, and the elastic constants of 7005 with
// the handbook's modulus: the shear and bulk modulus from it and
// aluminium's Poisson's ratio.
TEST(AlAlloysP49, ExpansionAndElasticConstants) {
  const BlockOfData &dll = at(DLL, 0), &cte = at(CTE, 0), &mte = at(MTE, 0), &rho = at(RHO, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll.getNote()));
  EXPECT_EQ(str(dll.getNote()), str(cte.getNote()));
  EXPECT_EQ("", str(mte.getNote()));
  for (const BlockOfData* d : {&cte, &mte, &rho}) {
    EXPECT_EQ(str(dll.getReference()), str(d->getReference()));
  }
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_EQ(20.0, cte.getTemperature(0));
  expectExpansionRelations(dll, &cte, mte, rho, 2.81, 700);
  const std::string six = str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_ASM_V2_MULTI_REFS);
  EXPECT_EQ(0u, str(at(E, 0).getReference()).find("room temperature value from "));
  EXPECT_TRUE(endsWith(str(at(E, 0).getReference()), six));
  for (int p : {E, G, NU, B}) {
    EXPECT_EQ(0.0, at(p, 0).getTemperature(0)) << p;
    EXPECT_EQ(773.16, lastBreakpoint(at(p, 0))) << p;
  }
  expectShearAndBulkFromModulus(alloy());
}

// The resistivity and conductivity of the T73 temper (orientation 1,
// written first) and the T6 temper (orientation 0): the same pieces under
// both properties, the conductivity's note naming the reciprocal; the
// overaged T73 temper conducts better at every temperature.  The polished
// surface's emissivity rises with temperature from 75 K to 530 C.
TEST(AlAlloysP49, ResistivityAndEmissivity) {
  const Material& m = alloy();
  const char* labels[] = {"T6 temper", "T73 temper"};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &r = at(RES, 0, o), &s = at(SIG, 0, o);
    expectSameCurve(r, s);
    EXPECT_EQ(labels[o], str(DataTest::orientationLabel(m, RES, 0, o)));
    EXPECT_EQ(labels[o], str(DataTest::orientationLabel(m, SIG, 0, o)));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(SIG, r.getNote())), str(s.getNote()));
    EXPECT_EQ(19.7, r.getTemperature(1));
    expectPiecesJoin(r, RES, 1e-12);
  }
  for (double t = 4; t <= 293; t += 10) {
    EXPECT_LT(valueAt(at(RES, 0, 1), RES, t), valueAt(at(RES, 0, 0), RES, t)) << t;
  }
  const BlockOfData& e = at(EPS, 0, 0);
  EXPECT_EQ("polished", str(DataTest::orientationLabel(m, EPS, 0, 0)));
  EXPECT_NE(std::string::npos, str(e.getReference()).find("|||"));
  EXPECT_LT(valueAt(e, EPS, 75), valueAt(e, EPS, 803.16));
}
