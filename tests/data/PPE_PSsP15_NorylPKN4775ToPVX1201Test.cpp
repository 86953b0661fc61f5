// NORYL PKN4775, PKN4775F, PN235, PPO534, PVX0901 and PVX1201: the records
// (no separator), the data sheets' tensile and flexural values, the
// expansion by flow direction with the density along it (PN235's along
// the flow alone, PPO534's one value of the solid) and PPO534's surface
// resistivity; PKN4775F's sheet that of PKN4775.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "data/PPE_PSsP08_Support.h"
#include "notes/ConstantsForMeasuredAccording.h"

namespace {

using namespace PPE_PSsTest;

constexpr long PKN4775 = 12205, PKN4775F = 12206, PN235 = 12207, PPO534 = 12208, PVX0901 = 12209, PVX1201 = 12210;

const PPE_PSs& run() { return classRun(15, 6); }

// clang-format off
const Record RECORDS[] = {
    {PKN4775, "NORYL PKN4775", 0, 0, 0, 10, 8},
    {PKN4775F, "NORYL PKN4775F", 0, 0, 0, 10, 8},
    {PN235, "NORYL PN235", 0, 0, 0, 4, 4},
    {PPO534, "NORYL PPO534", 0, 0, 0, 4, 5},
    {PVX0901, "NORYL PVX0901", 0, 0, 0, 10, 8},
    {PVX1201, "NORYL PVX1201", 0, 0, 0, 10, 8},
};
// clang-format on

// All non-reinforced, no filler content; PN235 without a note, PPO534's
// note its dielectric constant at 50/60 Hz, the others' their Vicat
// temperature, PKN4775's and PKN4775F's alike.
TEST(PPE_PSsP15, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  for (long uid : {PKN4775, PKN4775F, PN235, PPO534, PVX0901, PVX1201})
    EXPECT_EQ("non-reinforced PPE/PS blend", str(run().byId(uid).getComposition())) << uid;
  for (long uid : {PKN4775, PKN4775F, PVX0901, PVX1201})
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("Vicat softening temperature (B, 50 N) = $$")) << uid;
  EXPECT_EQ(str(run().byId(PKN4775).getMaterialNote()), str(run().byId(PKN4775F).getMaterialNote()));
  EXPECT_EQ("", str(run().byId(PN235).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::DC_single_value("50/60 Hz", "2.58")), str(run().byId(PPO534).getMaterialNote()));
}

// Every set cites the NORYL sheet with the default version, but PPO534's
// surface resistivity, version 992; no grade has a volume resistivity.
TEST(PPE_PSsP15, SetsCiteTheNorylDataSheet) {
  const struct {
    long uid;
    int sets;
  } grades[] = {{PKN4775, 18}, {PKN4775F, 18}, {PN235, 8}, {PPO534, 9}, {PVX0901, 18}, {PVX1201, 18}};
  for (const auto& g : grades) {
    EXPECT_EQ(g.sets, expectAllCiteWithSurface(run(), g.uid, norylSheet()));
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      EXPECT_FALSE(run().byId(g.uid).getAvailableProperty(p)) << g.uid << ", " << p;
    }
  }
}

// The PKN4775 and PVX grades to ASTM (the modulus at 5 mm/min) with their
// ISO modulus, flexural strength and modulus at phase 1; PN235 without a
// modulus, its flexural values at 2.6 mm/min; PPO534 without test
// conditions.
TEST(PPE_PSsP15, TensileAndFlexuralValues) {
  const std::string tty = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  const struct {
    Sheet astm;
    double eiso, fsiso, fmiso;
  } grades[] = {{{PKN4775, 51, 35, 2.12, 78, 2.21}, 2.12, 82, 2.16},
                {{PKN4775F, 51, 35, 2.12, 78, 2.21}, 2.12, 82, 2.16},
                {{PVX0901, 60, 6.6, 2.5, 86, 2.3}, 2.44, 95, 2.45},
                {{PVX1201, 60, 15, 2.8, 100, 2.6}, 2.7, 100, 2.5}};
  for (const auto& g : grades) {
    expectSheet(run(), g.astm, astm(5), norylSheet());
    expectIsoModuli(run(), g.astm.uid, g.eiso, g.fmiso);
    expectValues(run(), g.astm.uid,
                 {{P::FLEXURAL_STRENGTH, 1, 0, g.fsiso, "ISO 178, " + speedLabel(2), tty,
                   tty + ", " + speedNote(2) + ", ISO(178)ISO"}},
                 norylSheet());
  }
  expectSheet(run(), {PN235, 37, 72, -1, 55, 1.82},
              {"ASTM D638", "ASTM(D638)ASTM", "ASTM D790", "ASTM(D790)ASTM", 50, 50, 2.6}, norylSheet());
  EXPECT_FALSE(run().byId(PN235).getAvailableProperty(P::ELASTIC_MODULUS));
  expectSolidSheet(run(), {PPO534, 72, 55, 104, 2.59}, norylSheet());
  EXPECT_FALSE(run().byId(PPO534).getAvailableProperty(P::ELASTIC_MODULUS));
}

// PKN4775F's sheet is PKN4775's, set by set.
TEST(PPE_PSsP15, PKN4775FHoldsTheDataOfPKN4775) {
  const std::vector<std::string> plain = setLines(run(), PKN4775), f = setLines(run(), PKN4775F);
  EXPECT_EQ(18u, f.size());
  EXPECT_EQ(plain, f);
}

// From -40 to 40 C: the PKN4775 grades to ISO 11359-2, the PVX grades to
// ASTM E831 and ISO 11359-2 (PVX1201 one value for both directions, its
// notes not saying so); PPO534 one value of the solid from -30 to 30 C.
TEST(PPE_PSsP15, ExpansionAndDensity) {
  for (long uid : {PKN4775, PKN4775F})
    expectExpansion(run(), {uid, 233, 313.16, 9.2e-5, 9.5e-5, 1.05, false}, "ISO(11359-2)ISO", norylSheet());
  const std::string both = str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_ASTM_E831_ISO_11359_2);
  expectExpansion(run(), {PVX0901, 233, 313.16, 7.45e-5, 7.95e-5, 1.10, false}, both, norylSheet());
  expectExpansion(run(), {PVX1201, 233, 313.16, 7e-5, 7e-5, 1.11, false}, both, norylSheet());
  expectSingleExpansion(run(), PPO534, 243, 303.16, 5e-5, 1.08);
  for (int p : {P::DL_L, P::MTE, P::CTE})
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(run().at(PVX1201, p, 0, 0).getEquation(0)), str(run().at(PVX1201, p, 0, o).getEquation(0)));
    }
}

// PN235's one expansion value, 75.6e-6 1/K along the flow from 20 to 100 C
// to ISO 11359-2, and its approximate density along it, 1.05 g/cm3 at 293
// K; nothing across the flow or at the solid itself.
TEST(PPE_PSsP15, PN235ExpandsAlongTheFlowOnly) {
  const std::string parallel = "limited data, " + str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION);
  const struct {
    int property;
    double refT;
    std::string note;
  } rows[] = {{P::MTE, 293, parallel + ", ISO(11359-2)ISO"},
              {P::CTE, 0, parallel},
              {P::DL_L, 293, parallel + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE())}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.property);
    const BlockOfData& d = run().at(PN235, r.property, 0, 0);
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(373.16, d.getTemperature(1));
    EXPECT_EQ(r.refT, d.getRefTemperatureK());
    EXPECT_EQ(r.note, str(d.note));
    EXPECT_EQ(str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION),
              run().orientationLabel(PN235, r.property, 0, 0));
    EXPECT_EQ(nullptr, run().find(PN235, r.property, 0, 1));
    EXPECT_EQ(nullptr, run().find(PN235, r.property, 0, -1));
  }
  const BlockOfData& rho = run().at(PN235, P::DENSITY, 0);
  EXPECT_EQ(293.0, rho.getTemperature(0));
  EXPECT_EQ(373.16, rho.getTemperature(1));
  EXPECT_EQ(0.0, rho.getRefTemperatureK());
  EXPECT_EQ("approximate values, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
            str(rho.note));
  EXPECT_NEAR(1.05, run().value(PN235, P::DENSITY, 0, -1, 293), 5e-7);
  for (double t = 293; t <= 373.16; t += 5) {
    EXPECT_NEAR(7.56e-5 * (t - 293), run().value(PN235, P::DL_L, 0, 0, t), 1e-9) << t;
    EXPECT_NEAR(7.56e-5, run().value(PN235, P::MTE, 0, 0, t), 1e-12) << t;
    EXPECT_NEAR(7.56e-5, run().value(PN235, P::CTE, 0, 0, t), 1e-12) << t;
    EXPECT_NEAR(1.05 / std::pow(1 + run().value(PN235, P::DL_L, 0, 0, t), 3), run().value(PN235, P::DENSITY, 0, -1, t),
                3e-5)
        << t;
  }
}

// PPO534 alone has electrical data: a surface resistivity of 1E+16 ohm to
// ASTM D257.
TEST(PPE_PSsP15, PPO534SurfaceResistivity) {
  expectSurfaceResistivity(run(), PPO534, "ASTM(D257)ASTM", 1e16);
  for (long uid : {PKN4775, PKN4775F, PN235, PVX0901, PVX1201})
    EXPECT_FALSE(run().byId(uid).getAvailableProperty(P::SURFACE_ELECTRICAL_RESISTIVITY)) << uid;
}

// With P15 the line from P08 is complete: its eight classes append 42
// NORYL grades and 3 separators, every grade with a unique ID of its own.
TEST(PPE_PSsP15, TheLineFromP08EndsWithThisClass) {
  const HandbookCheck::Family& line = p08Family();
  ASSERT_EQ(45, line.size());
  int separators = 0;
  std::set<long> ids;
  for (long i = 0; i < line.size(); ++i) {
    const Material& m = line.materials()[(FXint)i];
    if (m.getFullName() == Material::BREAK_STRING) {
      ++separators;
      EXPECT_EQ(-1, m.getUniqueID()) << i;
    } else {
      ids.insert(m.getUniqueID());
    }
  }
  EXPECT_EQ(3, separators);
  EXPECT_EQ(42u, ids.size());
}

}  // namespace
