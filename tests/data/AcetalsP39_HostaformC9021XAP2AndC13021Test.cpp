// The Hostaform grades C 9021 XAP 2 ECO-B, C 9021 XAP 2 LS and C 9021 XLE,
// a separator and C 13021 (zDefineAcetalsP39): records and counts,
// sources and versions, values to ISO and tensile values over
// temperature, the melt, resistivities, expansion, the dielectric pair,
// melt viscosities and stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP24_Support.h"
#include "data/AcetalsP30_Support.h"
#include "data/AcetalsP39_Support.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long ECOB = 13503, LS = 13504, XLE = 13505, C13021 = 13475;

const Run& run() { return classRun(39, 5); }

// clang-format off
const Record RECORDS[] = {
    {ECOB,   "Hostaform C 9021 XAP 2 ECO-B", 0, 439.15, 0, 12, 8},
    {LS,     "Hostaform C 9021 XAP 2 LS",    0, 439.15, 0, 13, 8},
    {XLE,    "Hostaform C 9021 XLE",         0, 439.15, 0, 11, 6},
    {-1,     "-----",                        0, 0,      0, 0,  0},
    {C13021, "Hostaform C 13021",            0, 439.15, 0, 19, 6},
};
// clang-format on

// The UV-stabilized grade named so in its other names and composition; the
// breakdown strength of 35 kV/mm in every note but XLE's, which has none;
// C 13021's led by its UL 94 rating.
TEST(AcetalsP39_HostaformC9021XAP2AndC13021, AppendsThreeGradesASeparatorAndC13021) {
  expectRecords(run(), RECORDS);
  const std::string strength = "breakdown strength (AC) = DS(35 kV/mm)DS";
  const struct {
    long uid;
    bool uv;
    std::string note;
  } rows[] = {{ECOB, false, strength},
              {LS, true, strength},
              {XLE, false, ""},
              {C13021, false, str(UserLabels::getULFlammability("HB", "1.5-3")) + ", " + strength}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = run().byId(r.uid);
    const std::string uv = r.uv ? "UV-stabilized " : "", uvList = r.uv ? "UV-stabilized, " : "";
    EXPECT_EQ(uv + "POM polyoxymethylene acetal copolymer", str(m.getOtherNames()));
    EXPECT_EQ(uvList + "unfilled, acetal resin, POM", str(m.getComposition()));
    EXPECT_EQ(r.note, str(m.getMaterialNote()));
  }
  EXPECT_EQ(-1, run().record(3).getUniqueID());
}

TEST(AcetalsP39_HostaformC9021XAP2AndC13021, SourcesAndVersions) { HostaformSheets::expectSources(run()); }

// Single values to ISO for the C 9021 grades; C 13021 gives its yield
// strength and elongations over 233 to 353.16 K.  XLE's data sheet gives
// the elongation at yield, 30 %, above the one at break, 10 %: kept.
TEST(AcetalsP39_HostaformC9021XAP2AndC13021, ValuesToIso) {
  expectIsoValues(run(), ECOB, {2.7, 64, 35, 10, 2.6, 0});
  expectIsoValues(run(), LS, {2.7, 63, 30, 9, 2.6, 0});
  expectIsoValues(run(), XLE, {2.7, 65, 10, 30, 2.65, 74});
  expectIsoValues(run(), C13021, {2.9, 0, 0, 0, 2.75, 72});
  EXPECT_GT(run().value(XLE, P::PERCENT_ELONGATION, 0, 1, 293.15),
            run().value(XLE, P::PERCENT_ELONGATION, 0, 0, 293.15));
  const SetKey curves[] = {{P::YIELD_STRENGTH, 0, 0}, {P::PERCENT_ELONGATION, 0, 0}, {P::PERCENT_ELONGATION, 0, 1}};
  for (const SetKey& k : curves) {
    const BlockOfData& d = run().at(C13021, k.property, 0, k.orientation);
    EXPECT_EQ(233.0, d.getTemperature(0)) << k.property;
    EXPECT_EQ(353.16, d.getTemperature(d.getNumOfEqu())) << k.property;
    EXPECT_EQ(0.0, d.getRefTemperatureK()) << k.property;
  }
  EXPECT_EQ(296.0, run().at(C13021, P::PERCENT_ELONGATION, 0, 1).getTemperature(1));
  expectJoins(run(), {{C13021, {P::PERCENT_ELONGATION, 0, 1}, 296, 9.847}}, 1e-3);
  // A single value reads back as one constant on 293.15 K, with 6 decimals
  // at orientation level and 8 at phase level, at the reference
  // temperature 0.
  const BlockOfData &ys = run().at(ECOB, P::YIELD_STRENGTH, 0, 0), &e = run().at(ECOB, P::ELASTIC_MODULUS, 0);
  EXPECT_EQ("6.400000E+01", str(ys.getEquation(0)));
  EXPECT_EQ("2.70000000E+00", str(e.getEquation(0)));
  for (const BlockOfData* d : {&ys, &e}) {
    EXPECT_EQ(293.15, d->getTemperature(0));
    EXPECT_EQ(293.15, d->getTemperature(1));
    EXPECT_EQ(0.0, d->getRefTemperatureK());
  }
}

// The XAP 2 LS sheet repeats the ECO-B one set for set but for its yield
// values, and adds its stress-strain curve.
TEST(AcetalsP39_HostaformC9021XAP2AndC13021, XAP2LSRepeatsECOB) {
  expectRepeatedSets(run(), ECOB, run(), LS,
                     {{P::YIELD_STRENGTH, 0, 0},
                      {P::PERCENT_ELONGATION, 0, 0},
                      {P::PERCENT_ELONGATION, 0, 1},
                      {P::ENG_STRESS_ENG_STRAIN, 0, 0}});
  EXPECT_EQ(nullptr, run().find(ECOB, P::ENG_STRESS_ENG_STRAIN, 0, 0));
}

// Only C 13021 has melt data, over the 10 K above 166 C; the three grades
// with resistivities store 1e12 ohm-m twice (the conductivity 1e-12 S/m),
// XLE none.
TEST(AcetalsP39_HostaformC9021XAP2AndC13021, MeltAndResistivities) {
  Hostaform::expectMeltPhaseDiffusivity(run(), C13021, 1.2, 0.5282027, 1.55e-3, 5.844646e-4);
  EXPECT_EQ(449.15, run().at(C13021, P::THERMAL_DIFFUSIVITY, 1).getTemperature(1));
  for (long uid : {ECOB, LS, XLE}) {
    EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 1)) << uid;
  }
  for (long uid : {ECOB, LS, C13021}) {
    expectVolumeResistivity(run(), uid, 1e12);
    EXPECT_EQ(1e14, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
  }
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::SURFACE_ELECTRICAL_RESISTIVITY}) {
    EXPECT_EQ(nullptr, run().find(XLE, p, 0, p == P::ELECTRICAL_RESISTIVITY ? 0 : -1)) << p;
  }
}

// 120e-6 1/K in every direction for the C 9021 grades (dL/L 0.0042192 at
// 328.16 K), the density 1.4103 g/cm3 at 293 K along the average; C 13021
// along the flow alone, 110e-6 1/K.
TEST(AcetalsP39_HostaformC9021XAP2AndC13021, Expansion) {
  for (long uid : {ECOB, LS, XLE}) {
    expectFlowExpansion(run(), uid, 1.2e-4, 1.2e-4, 1.4103);
    EXPECT_NEAR(0.0042192, run().value(uid, P::DL_L, 0, 0, 328.16), 1e-9) << uid;
    EXPECT_NEAR(0.0, run().value(uid, P::DL_L, 0, 2, 293), 1e-12) << uid;
  }
  Hostaform::expectParallelExpansion(run(), C13021, 1.1e-4, 1.4103);
}

// 4 from 100 Hz to 1 MHz, the dissipation factor 0.002 to 0.005.
TEST(AcetalsP39_HostaformC9021XAP2AndC13021, Dielectric) {
  for (long uid : {ECOB, LS, C13021}) {
    Hostaform::expectDielectric(run(), uid, 4, 4, 0.002, 0.005);
  }
  EXPECT_EQ(nullptr, run().find(XLE, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0));
}

TEST(AcetalsP39_HostaformC9021XAP2AndC13021, MeltViscosities) {
  expectHostaformViscosities(run(), C13021, {180, 200, 220}, 100, 10000);
  for (long uid : {ECOB, LS, XLE}) {
    EXPECT_EQ(nullptr, run().find(uid, P::APPARENT_VISCOSITY, 1, 0)) << uid;
  }
}

// To fracture at 23 C for XAP 2 LS and XLE, at -40, 23 and 80 C for
// C 13021, the segments meeting where the data sheet's curves do.
TEST(AcetalsP39_HostaformC9021XAP2AndC13021, StressStrain) {
  expectStressStrainAt23(run(), LS, ConstantsForPlasticsData::TESTED_TO_BREAK, {0, 0.038, 0.102, 0.276});
  expectStressStrainAt23(run(), XLE, ConstantsForPlasticsData::TESTED_TO_BREAK, {0, 0.0353, 0.0679, 0.267});
  expectSheetStressStrain(
      run(), C13021, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
      {{-40, {0, 0.035, 0.073, 0.143}}, {23, {0, 0.0305, 0.0873, 0.336}}, {80, {0, 0.038, 0.126, 0.645}}});
  const SetKey ss = {P::ENG_STRESS_ENG_STRAIN, 0, 0};
  expectJoins(run(), {{LS, ss, 0.038, 54.44}, {LS, ss, 0.102, 62.34}}, 0.01);
  for (double e : {0.01, 0.03, 0.1}) {
    EXPECT_LT(run().value(C13021, P::ENG_STRESS_ENG_STRAIN, 0, 2, e),
              run().value(C13021, P::ENG_STRESS_ENG_STRAIN, 0, 1, e))
        << e;
  }
}

}  // namespace
