// AMPCO AMS 4881, the AMPCOLOY alloys 89, 940 and 944 and GLIDCOP AL-15
// (zDefineCuAlloysP69): three groups behind two separators, the records
// and their counts, the constants computed from each record's own values,
// the resistivity pairs (AMPCOLOY 944's by product form, GLIDCOP's a curve
// from 273 K), the expansion chains (GLIDCOP's by direction), the product
// forms' values, and GLIDCOP's strength, conductivity against its
// resistivity and stress rupture on master curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysAmpcoSupport.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long AMS4881 = 12366, A89 = 12348, A940 = 12346, A944 = 12347, GLIDCOP = 812;
const Coppers run(69, 69);

}  // namespace

TEST(CuAlloysP69, AppendsFiveAlloysInThreeGroups) {
  expectAppends({69, 7, 2, AMS4881}, 410);
  expectRecordIds(run, {AMS4881, -1, A89, A940, A944, -1, GLIDCOP});
  expectSeparatorsAt(run, {1, 5});
  expectRecordCounts(run, {{AMS4881, 4, 13}, {A89, 5, 7}, {A940, 5, 20}, {A944, 1, 13}, {GLIDCOP, 21, 0}});
  expectDesignations(run.byId(A89), {{0, "C17510"}, {1, "2.0850"}, {2, "CuNiBe"}});
  expectDesignations(run.byId(GLIDCOP), {{0, "C15715"}});
  EXPECT_EQ("hardness HBW 10/3000 210, HRB 95", str(run.byId(A940).getMaterialNote()));
  EXPECT_EQ("", str(run.byId(A89).getMaterialNote()));
}

// The diffusivity k / (rho cp) at 293 K (the AMPCOLOYs' from their
// conductivity curves and the density their expansion takes); the
// resistivity stored twice, AMPCOLOY 944's once per product form with the
// form as the note.
TEST(CuAlloysP69, ConstantsAndResistivityPairs) {
  expectAmpcoAllForms(run, AMS4881, 2.102561e-7, 0.45);
  expectAmpcoAllForms(run, A940, 3.59e-8, 0.38);
  expectResistivityPair(run, A89, 2.5e-8, "solid");
  expectDiffusivityFromOwnValues(run, A89, -1, -1);
  EXPECT_EQ(run.rt(A89, DP::SPECIFIC_HEAT, 0), run.rt(A940, DP::SPECIFIC_HEAT, 0));
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& r = run.at(A944, DP::ELECTRICAL_RESISTIVITY, q);
    EXPECT_EQ(run.phaseLabel(A944, DP::ELECTRICAL_RESISTIVITY, q), str(r.note)) << q;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(DP::ELECTRICAL_CONDUCTIVITY, r.note)),
              str(run.at(A944, DP::ELECTRICAL_CONDUCTIVITY, q).note))
        << q;
    EXPECT_DOUBLE_EQ(run.rt(A944, DP::ELECTRICAL_RESISTIVITY, q), 1 / run.rt(A944, DP::ELECTRICAL_CONDUCTIVITY, q))
        << q;
  }
  expectTwin(run.at(GLIDCOP, DP::ELECTRICAL_RESISTIVITY, 0), run.at(GLIDCOP, DP::ELECTRICAL_CONDUCTIVITY, 0),
             "internally oxidized and extruded, 10 nm diameter CC(Al2O3)CC particles");
  EXPECT_EQ(273, run.at(GLIDCOP, DP::ELECTRICAL_RESISTIVITY, 0).getTemperature(0));
}

// The chains from 293 K to 573 K; GLIDCOP's to 1323 K in three directions
// that expand alike, its density 8.90 g/cm3 over (1 + dL/L)^3 within 5e-5.
TEST(CuAlloysP69, ExpansionChains) {
  const struct {
    long uid;
    double rho;
  } chains[] = {{AMS4881, 7.45}, {A89, 8.75}, {A940, 8.75}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, 293, 573.16, c.rho, 1e-6, 2e-11);
  for (int o = 0; o < 3; ++o)
    for (int p : {DP::DL_L, DP::MTE, DP::CTE}) expectSameSegments(run.at(GLIDCOP, p, 0, 0), run.at(GLIDCOP, p, 0, o));
  expectOrientedExpansion(run, GLIDCOP, 0, -1, 1323, 50, 8.90, 5e-5 * 8.90, 1e-12);
  EXPECT_EQ("solid", run.phaseLabel(GLIDCOP, DP::DENSITY, 0));
  EXPECT_EQ("extrusions", run.phaseLabel(GLIDCOP, DP::DL_L, 0));
}

// The product forms: AMS 4881's castings, AMPCOLOY 940's extrusions by
// section size, forgings and sand castings, AMPCOLOY 944's extrusions and
// forgings; the yield under the tensile strength, the three values of a
// place sharing their note and data sheet, the notes naming the form.
TEST(CuAlloysP69, ProductForms) {
  EXPECT_EQ(2, expectAmpcoTensilePlaces(run, AMS4881, {}));
  for (long uid : {A940, A944}) {
    DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      if (p != DP::ULTIMATE_TENSILE_STRENGTH) return;
      SCOPED_TRACE(testing::Message() << uid << " " << q << " " << o);
      const std::string form = run.phaseLabel(uid, p, q);
      EXPECT_EQ(o < 0 ? form : form + " " + run.orientationLabel(uid, p, q, o), str(d.note));
      for (int other : {DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
        EXPECT_EQ(str(d.note), str(run.at(uid, other, q, o).note));
        EXPECT_EQ(str(d.getReference()), str(run.at(uid, other, q, o).getReference()));
      }
      EXPECT_LT(run.rt(uid, DP::YIELD_STRENGTH, q, o), run.rt(uid, p, q, o));
    });
  }
  EXPECT_EQ(662, run.rt(A940, DP::ULTIMATE_TENSILE_STRENGTH, 0, 2));
  EXPECT_EQ("typical value, 0.2% offset", str(run.at(A89, DP::YIELD_STRENGTH, 0).note));
  EXPECT_EQ(8.69, run.rt(A944, DP::DENSITY, 0));
}

// GLIDCOP AL-15: the yield's segments meeting at 673 K and under the
// tensile strength, both falling to 873 K; the conductivity within 6% of
// the Wiedemann-Franz value of its resistivity from 293 K to 673 K, with
// copper's effective Lorenz ratio near room temperature.
TEST(CuAlloysP69, GlidcopStrengthAndConductivity) {
  EXPECT_EQ(1, expectSegmentsMeet(run.byId(GLIDCOP), 1e-4));
  EXPECT_EQ(673.0, run.at(GLIDCOP, DP::YIELD_STRENGTH, 0).getTemperature(1));
  double uts = 1e9;
  for (double T = 293; T <= 873; T += 20) {
    const double u = run.value(GLIDCOP, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1, T);
    EXPECT_LT(run.value(GLIDCOP, DP::YIELD_STRENGTH, 0, -1, T), u) << T;
    EXPECT_LT(u, uts) << T;
    uts = u;
  }
  const double lorenz = 2.30e-8;  // W ohm / K^2
  for (double T = 293; T <= 673; T += 40) {
    const double wf = lorenz * T / run.value(GLIDCOP, DP::ELECTRICAL_RESISTIVITY, 0, -1, T) / 100;
    EXPECT_NEAR(wf, run.value(GLIDCOP, DP::THERMAL_CONDUCTIVITY, 0, -1, T), 0.06 * wf) << T;
  }
}

// GLIDCOP AL-15's stress rupture at 500 C and 650 C, as received and
// brazed: falling with time, weaker at 650 C and when brazed, each master
// curve with its record and within its 10% scatter of the tests.
TEST(CuAlloysP69, GlidcopStressRupture) {
  const ElementTest::Lmp lmp[] = {{24.5, 773, 924, 10}, {33.0, 773, 924, 10}};
  for (int q = 0; q < 2; ++q) {
    ElementTest::expectLmp(&run.at(GLIDCOP, DP::STRESS_RUPTURE, q, 2),
                           run.orientation(GLIDCOP, DP::STRESS_RUPTURE, q, 2), lmp[q]);
    expectMasterFollowsTests(run, GLIDCOP, DP::STRESS_RUPTURE, q, 2, lmp[q].c, 0.10, 8);
    EXPECT_EQ(773.15, run.at(GLIDCOP, DP::STRESS_RUPTURE, q, 0).getRefTemperatureK());
    EXPECT_EQ(923.15, run.at(GLIDCOP, DP::STRESS_RUPTURE, q, 1).getRefTemperatureK());
    for (double h = 10; h <= 50; h += 10) {
      EXPECT_LT(run.value(GLIDCOP, DP::STRESS_RUPTURE, q, 1, h), run.value(GLIDCOP, DP::STRESS_RUPTURE, q, 0, h)) << h;
      EXPECT_LT(run.value(GLIDCOP, DP::STRESS_RUPTURE, q, 0, h), run.value(GLIDCOP, DP::STRESS_RUPTURE, q, 0, h / 2))
          << h;
    }
  }
  EXPECT_LT(run.value(GLIDCOP, DP::STRESS_RUPTURE, 1, 0, 50), run.value(GLIDCOP, DP::STRESS_RUPTURE, 0, 0, 50));
}
