// Hostaform C 2521 LS and XAP (zDefineAcetalsP23): records and counts,
// sources and versions, the two grades alike in every data set, values to
// ISO and tensile values over temperature, the melt, resistivities,
// expansion along the flow, dielectric data, melt viscosities,
// stress-strain curves to yield and tensile creep at 23 C; the sets they
// share with the grades of zDefineAcetalsP22.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AcetalsP22_Support.h"
#include "data/AcetalsP24_Support.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long LS = 13463, XAP = 13465;
constexpr long C2521 = 13464, UV_10_1570 = 13461;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(23, 2); }
const Run& c2521Run() { return classRun(22, 4); }

// clang-format off
const Record RECORDS[] = {
    {LS,  "Hostaform C 2521 LS",  0, 438.15, 0, 34, 6},
    {XAP, "Hostaform C 2521 XAP", 0, 438.15, 0, 34, 6},
};
// clang-format on

// Two UV-stabilized unfilled copolymers, 13463 before 13465; only XAP's
// note begins with its rating, HB for 1.5 to 3 mm.
TEST(AcetalsP23_HostaformC2521LSAndXAP, AppendsTwoGrades) {
  expectRecords(run(), RECORDS);
  const std::string strength = "breakdown strength (AC) = DS(35 kV/mm)DS";
  EXPECT_EQ(strength, str(run().byId(LS).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1.5-3")) + ", " + strength,
            str(run().byId(XAP).getMaterialNote()));
  for (long uid : {LS, XAP}) {
    EXPECT_EQ(str(run().byId(LS).getOtherNames()), str(run().byId(uid).getOtherNames()));
    EXPECT_EQ(0u, str(run().byId(uid).getOtherNames()).find("UV-stabilized unfilled POM")) << uid;
    EXPECT_EQ(0u, str(run().byId(uid).getComposition()).find("UV-stabilized, unfilled, ")) << uid;
  }
}

TEST(AcetalsP23_HostaformC2521LSAndXAP, SourcesAndVersions) { HostaformSheets::expectSources(run()); }

// XAP repeats every data set of LS: the same places, labels, breakpoints,
// texts, notes, extra values and versions.
TEST(AcetalsP23_HostaformC2521LSAndXAP, TheGradesAreAlikeInEveryDataSet) {
  std::vector<SetPlace> places;
  DataTest::forEachDataSet(run().byId(LS), [&](int p, int q, int r, const BlockOfData& d) {
    places.push_back({p, q, r});
    EXPECT_EQ(str(d.getAddEditHistoryVersionStr()), str(run().at(XAP, p, q, r).getAddEditHistoryVersionStr()))
        << p << "|" << q << "|" << r;
  });
  EXPECT_EQ(40u, places.size());
  expectRepeatedSets(run(), LS, run(), XAP, places);
}

// The yield strength from 233 K (88.87 MPa) to 353.16 K (29.63 MPa); the
// elongation at break a single value, at yield two segments meeting at
// 313 K at 9.435 %, from 7.135 % to 9.329 %; the moduli to ISO 527 and
// ISO 178.
TEST(AcetalsP23_HostaformC2521LSAndXAP, TensileValues) {
  for (long uid : {LS, XAP}) {
    SCOPED_TRACE(uid);
    const BlockOfData& ys = run().at(uid, P::YIELD_STRENGTH, 0, 0);
    EXPECT_EQ(233.0, ys.getTemperature(0));
    EXPECT_EQ(353.16, ys.getTemperature(1));
    EXPECT_NEAR(88.87, run().value(uid, P::YIELD_STRENGTH, 0, 0, 233), 0.01);
    EXPECT_NEAR(29.63, run().value(uid, P::YIELD_STRENGTH, 0, 0, 353.16), 0.01);
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, P::YIELD_STRENGTH, 0));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(uid, P::YIELD_STRENGTH, 0, 0));
    EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50)),
              run().phaseLabel(uid, P::PERCENT_ELONGATION, 0));
    const BlockOfData& eb = run().at(uid, P::PERCENT_ELONGATION, 0, 0);
    EXPECT_TRUE(eb.isSinglePointData());
    EXPECT_EQ(32.0, run().value(uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0));
    const BlockOfData& ey = run().at(uid, P::PERCENT_ELONGATION, 0, 1);
    ASSERT_EQ(2, ey.getNumOfEqu());
    EXPECT_EQ(313.0, ey.getTemperature(1));
    EXPECT_NEAR(9.435, DataTest::polynomialValue(ey.getEquation(0), 313), 1e-3);
    EXPECT_NEAR(9.435, DataTest::polynomialValue(ey.getEquation(1), 313), 1e-3);
    EXPECT_NEAR(7.135, run().value(uid, P::PERCENT_ELONGATION, 0, 1, 233), 1e-3);
    EXPECT_NEAR(9.329, run().value(uid, P::PERCENT_ELONGATION, 0, 1, 353.16), 1e-3);
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 1));
    for (int o : {0, 1}) {
      EXPECT_NE(std::string::npos, str(run().at(uid, P::PERCENT_ELONGATION, 0, o).note)
                                       .find(str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO"))
          << o;
    }
    EXPECT_EQ(2.6, run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(2.5, run().value(uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  }
}

// The melt averages and the diffusivity from them over the 10 K above
// 165 C; the surface resistivity and the volume resistivity pair, the
// conductivity reading 1e-12.
TEST(AcetalsP23_HostaformC2521LSAndXAP, MeltAndResistivities) {
  for (long uid : {LS, XAP}) {
    expectHostaformMelt(run(), uid, -1);
    EXPECT_EQ(438.15, run().at(uid, P::DENSITY, 1).getTemperature(0)) << uid;
    EXPECT_EQ(448.15, run().at(uid, P::DENSITY, 1).getTemperature(1)) << uid;
    EXPECT_EQ(1e14, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
    expectVolumeResistivity(run(), uid, 1e12);
    EXPECT_NEAR(1e-12, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-24) << uid;
  }
}

// 110e-6 1/K along the flow, 1.4103 g/cm3 at 293 K and 1.3940 at
// 328.16 K; the dielectric constant 4.0 and the dissipation factor from
// 0.0015 at 100 Hz to 0.0050 at 1 MHz; the melt viscosities at 180, 200
// and 220 C.
TEST(AcetalsP23_HostaformC2521LSAndXAP, ExpansionDielectricAndViscosities) {
  for (long uid : {LS, XAP}) {
    expectExpansionAlongFlow(run(), uid, 1.1e-4, 1.41027);
    EXPECT_NEAR(1.3940, run().value(uid, P::DENSITY, 0, -1, ConstantsForPlasticsData::ISO_10350_MAX_T), 1e-4);
    expectIec60250Dielectric(run(), uid, 4.0, 0.0015, 0.0050);
    expectHostaformViscosities(run(), uid, {180, 200, 220}, 10, 1900);
  }
}

// At 50 mm/min, tested to yield at -40, 23, 40, 60 and 80 C, each ending
// at its breakpoint near the yield strength at its temperature, softer the
// hotter.
TEST(AcetalsP23_HostaformC2521LSAndXAP, StressStrainToYield) {
  const std::vector<double> ends[] = {
      {0, 0.027, 0.0707}, {0, 0.037, 0.0932}, {0, 0.036, 0.0943}, {0, 0.037, 0.0863}, {0, 0.038, 0.0933}};
  for (long uid : {LS, XAP}) {
    expectStressStrainToYield(run(), uid, {-40, 23, 40, 60, 80});
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = run().at(uid, SS, 0, o);
      ASSERT_EQ(2, d.getNumOfEqu()) << o;
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(ends[o][k], d.getTemperature(k)) << uid << " " << o << " " << k;
      }
    }
  }
}

// Creep moduli under 10 to 30 MPa, isochronous curves after 1 to
// 10,000 h, each ending at 30 MPa, and creep strengths to 1 to 4 % plastic
// strain from 1, 1, 100 and 1,000 h; the modulus under 30 MPa and the
// isochronous curves agree within 1 % at their end.
TEST(AcetalsP23_HostaformC2521LSAndXAP, TensileCreep) {
  const std::vector<Duration> times = decades();
  for (long uid : {LS, XAP}) {
    expectTensileCreep(run(), uid, 23, {10, 15, 20, 25, 30}, times, c2521CreepStrengths());
    expectC2521Isochronous(run(), uid);
    for (std::size_t o = 0; o < times.size(); ++o) {
      const BlockOfData& d = run().at(uid, P::ISOCHRONOUS_CREEP, 0, (int)o);
      const double end = d.getTemperature(d.getNumOfEqu()),
                   stress = run().value(uid, P::ISOCHRONOUS_CREEP, 0, (int)o, end),
                   modulus = run().value(uid, P::CREEP_MODULUS_PLASTICS, 0, 4, times[o].hours);
      EXPECT_NEAR(stress / end / 1000, modulus, 0.01 * modulus) << uid << " " << o;
    }
  }
}

// The sets the C 2521 data sheets share: the base grade's melt, expansion,
// dielectric curves and tensile creep, and the viscosities of the
// UV-stabilized 10/1570.
TEST(AcetalsP23_HostaformC2521LSAndXAP, SharesTheC2521SheetsSets) {
  std::vector<SetPlace> shared = c2521ExpansionPlaces();
  for (const SetPlace& s : iec60250Places()) shared.push_back(s);
  for (const SetPlace& s : c2521CreepPlaces()) shared.push_back(s);
  for (int p : {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    shared.push_back({p, 1, -1});
  }
  expectRepeatedSets(c2521Run(), C2521, run(), LS, shared);
  std::vector<SetPlace> viscosities;
  for (int o = 0; o < 3; ++o) viscosities.push_back({P::APPARENT_VISCOSITY, 1, o});
  expectRepeatedSets(c2521Run(), UV_10_1570, run(), LS, viscosities);
}

}  // namespace
