// Behind a separator, Hostaform C 2521, 10/1570 and G (zDefineAcetalsP22):
// records and counts, sources and versions, values to ISO and tensile
// values over temperature, the melt, resistivities, expansion along the
// flow, dielectric data, melt viscosities, stress-strain curves and tensile
// creep at 23 C; the sets the UV-stabilized grade repeats from the base
// grade.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/AcetalsP22_Support.h"
#include "data/AcetalsP24_Support.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long C2521 = 13464, UV = 13461, LUBRICATED = 13462;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(22, 4); }

// clang-format off
const Record RECORDS[] = {
    {-1,         "-----",                    0, 0,      0, 0,  0},
    {C2521,      "Hostaform C 2521",         0, 438.15, 0, 28, 4},
    {UV,         "Hostaform C 2521 10/1570", 0, 438.15, 0, 14, 5},
    {LUBRICATED, "Hostaform C 2521 G",       0, 438.15, 0, 7,  8},
};
// clang-format on

// The base grade and the UV-stabilized one rated HB for 1.5 to 3 mm; all
// three noted by their breakdown strength; the names and compositions say
// what each grade is.
TEST(AcetalsP22_HostaformC2521, AppendsASeparatorAndThreeGrades) {
  expectRecords(run(), RECORDS);
  const std::string strength = "breakdown strength (AC) = DS(35 kV/mm)DS";
  const std::string rated = str(UserLabels::getULFlammability("HB", "1.5-3")) + ", " + strength;
  EXPECT_EQ(rated, str(run().byId(C2521).getMaterialNote()));
  EXPECT_EQ(rated, str(run().byId(UV).getMaterialNote()));
  EXPECT_EQ(strength, str(run().byId(LUBRICATED).getMaterialNote()));
  const std::pair<long, const char*> kinds[] = {
      {C2521, "unfilled "}, {UV, "UV-stabilized, "}, {LUBRICATED, "lubricated, "}};
  for (const auto& k : kinds) {
    EXPECT_EQ(0u, str(run().byId(k.first).getComposition()).find(k.second)) << k.first;
    EXPECT_NE(std::string::npos, str(run().byId(k.first).getOtherNames()).find("acetal copolymer")) << k.first;
  }
}

TEST(AcetalsP22_HostaformC2521, SourcesAndVersions) { HostaformSheets::expectSources(run()); }

// C 2521 and 10/1570: the yield strength and elongations as curves, the
// yield strength from 233 K (not 233.15) to 353.16 K, 10/1570's measured
// dry, its elongation at break from 293 K; the elongation at yield in two
// segments meeting at 296 K at 9.652 %, below the elongation at break.  G:
// single values, softer.  The moduli to ISO 527 and ISO 178.
TEST(AcetalsP22_HostaformC2521, TensileValues) {
  const std::string speed = str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO";
  for (long uid : {C2521, UV}) {
    SCOPED_TRACE(uid);
    const BlockOfData& ys = run().at(uid, P::YIELD_STRENGTH, 0, 0);
    EXPECT_EQ(233.0, ys.getTemperature(0));
    EXPECT_EQ(353.16, ys.getTemperature(1));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(uid, P::YIELD_STRENGTH, 0, 0));
    EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50)),
              run().phaseLabel(uid, P::PERCENT_ELONGATION, 0));
    const BlockOfData& el = run().at(uid, P::PERCENT_ELONGATION, 0, 1);
    ASSERT_EQ(2, el.getNumOfEqu());
    EXPECT_EQ(296.0, el.getTemperature(1));
    EXPECT_NEAR(9.652, DataTest::polynomialValue(el.getEquation(0), 296), 1e-3);
    EXPECT_NEAR(9.652, DataTest::polynomialValue(el.getEquation(1), 296), 1e-3);
    for (double t : {296.15, 353.16}) {
      EXPECT_GT(run().value(uid, P::PERCENT_ELONGATION, 0, 0, t), run().value(uid, P::PERCENT_ELONGATION, 0, 1, t))
          << t;
    }
    EXPECT_EQ(2.6, run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
  }
  EXPECT_EQ(speed, str(run().at(C2521, P::YIELD_STRENGTH, 0, 0).note));
  EXPECT_EQ("dry, " + speed, str(run().at(UV, P::YIELD_STRENGTH, 0, 0).note));
  EXPECT_EQ(233.0, run().at(C2521, P::PERCENT_ELONGATION, 0, 0).getTemperature(0));
  EXPECT_EQ(293.0, run().at(UV, P::PERCENT_ELONGATION, 0, 0).getTemperature(0));
  EXPECT_NEAR(run().value(C2521, P::PERCENT_ELONGATION, 0, 0, 353.16),
              run().value(UV, P::PERCENT_ELONGATION, 0, 0, 353.16), 0.1);
  const std::pair<int, double> singles[] = {{P::ELASTIC_MODULUS, 2.1}, {P::FLEXURAL_MODULUS, 2}};
  for (const auto& s : singles) {
    EXPECT_EQ(s.second, run().value(LUBRICATED, s.first, 0, -1, 293.15)) << s.first;
  }
  const struct {
    int property, orientation;
    double value;
  } g[] = {{P::YIELD_STRENGTH, 0, 44}, {P::PERCENT_ELONGATION, 0, 15}, {P::PERCENT_ELONGATION, 1, 12}};
  for (const auto& s : g) {
    const BlockOfData& d = run().at(LUBRICATED, s.property, 0, s.orientation);
    EXPECT_TRUE(d.isSinglePointData()) << s.property;
    EXPECT_EQ(s.value, run().value(LUBRICATED, s.property, 0, s.orientation, 293.15)) << s.property;
    EXPECT_NE(std::string::npos, str(d.note).find(speed)) << s.property;
  }
  EXPECT_EQ(2.5, run().value(UV, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ("ISO 178", run().phaseLabel(UV, P::FLEXURAL_MODULUS, 0));
  EXPECT_EQ(nullptr, run().find(C2521, P::FLEXURAL_MODULUS, 0));
  EXPECT_LT(run().value(LUBRICATED, P::YIELD_STRENGTH, 0, 0, 293.15),
            run().value(C2521, P::YIELD_STRENGTH, 0, 0, 293.15));
}

// The melt averages and the diffusivity from them at phase level, only for
// the base grade over the 10 K above 165 C; 10/1570 has liquid data only
// for its viscosities, G none.  Every grade's surface resistivity and
// volume resistivity pair, the conductivity reading 1e-12.
TEST(AcetalsP22_HostaformC2521, MeltAndResistivities) {
  expectHostaformMelt(run(), C2521, -1);
  EXPECT_EQ(TempConversion::convertCtoK(165), run().at(C2521, P::DENSITY, 1).getTemperature(0));
  EXPECT_EQ(nullptr, run().find(C2521, P::THERMAL_DIFFUSIVITY, 1, 0));
  for (int p : {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(nullptr, run().find(UV, p, 1)) << p;
    EXPECT_EQ(nullptr, run().find(LUBRICATED, p, 1)) << p;
  }
  EXPECT_EQ(nullptr, run().find(LUBRICATED, P::APPARENT_VISCOSITY, 1, 0));
  for (long uid : {C2521, UV, LUBRICATED}) {
    EXPECT_EQ(1e14, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
    expectVolumeResistivity(run(), uid, 1e12);
    EXPECT_NEAR(1e-12, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-24) << uid;
  }
}

// 110e-6 1/K along the flow, 1.41027 g/cm3 at 293 K, for C 2521 and
// 10/1570; 100e-6 and 1.34021 for G.  The dielectric constant 4.0 and the
// dissipation factor from 0.0015 at 100 Hz to 0.0050 at 1 MHz; G 3.8, and
// 0.002 to 0.007.
TEST(AcetalsP22_HostaformC2521, ExpansionAndDielectric) {
  expectExpansionAlongFlow(run(), C2521, 1.1e-4, 1.41027);
  expectExpansionAlongFlow(run(), UV, 1.1e-4, 1.41027);
  expectExpansionAlongFlow(run(), LUBRICATED, 1.0e-4, 1.34021);
  expectIec60250Dielectric(run(), C2521, 4.0, 0.0015, 0.0050);
  expectIec60250Dielectric(run(), UV, 4.0, 0.0015, 0.0050);
  expectIec60250Dielectric(run(), LUBRICATED, 3.8, 0.002, 0.007);
}

// 10/1570 repeats the base grade's yield strength (its note led by "dry, "),
// elongation at yield, expansion and density, and dielectric curves.
TEST(AcetalsP22_HostaformC2521, UvGradeRepeatsTheBaseGradesCurves) {
  std::vector<SetPlace> same = c2521ExpansionPlaces();
  for (const SetPlace& s : iec60250Places()) same.push_back(s);
  same.push_back({P::PERCENT_ELONGATION, 0, 1});
  expectRepeatedSets(run(), C2521, run(), UV, same);
  expectRepeatedSets(run(), C2521, run(), UV, {{P::YIELD_STRENGTH, 0, 0}}, false);
}

// C 2521 and 10/1570 at 180, 200 and 220 C, from 10 to 1900 1/s, with no
// note; thinning with the shear rate and the temperature.
TEST(AcetalsP22_HostaformC2521, MeltViscosities) {
  expectHostaformViscosities(run(), C2521, {180, 200, 220}, 10, 1900);
  expectHostaformViscosities(run(), UV, {180, 200, 220}, 10, 1900);
}

// At 50 mm/min, tested to fracture: C 2521 at -40, 23 and 80 C, softer the
// hotter; 10/1570 at 23 and 80 C; G at 23 C.  Each curve ends near the
// grade's elongation at break at its temperature.
TEST(AcetalsP22_HostaformC2521, StressStrain) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN;
  expectSheetStressStrain(
      run(), C2521, 50, rate,
      {{-40, {0, 0.0404, 0.086, 0.179}}, {23, {0, 0.0382, 0.11, 0.376}}, {80, {0, 0.0426, 0.11, 0.474}}});
  expectSheetStressStrain(run(), UV, 50, rate, {{23, {0, 0.03679, 0.103, 0.371}}, {80, {0, 0.0389, 0.106, 0.474}}});
  expectSheetStressStrain(run(), LUBRICATED, 50, rate, {{23, {0, 0.0312, 0.0714, 0.156}}});
  for (int o = 1; o < 3; ++o) {
    for (double e : {0.01, 0.03, 0.1, 0.17}) {
      EXPECT_LT(run().value(C2521, SS, 0, o, e), run().value(C2521, SS, 0, o - 1, e)) << o << " " << e;
    }
  }
  const std::pair<long, int> ends[] = {{C2521, 0}, {C2521, 1}, {C2521, 2}, {UV, 0}, {UV, 1}};
  for (const auto& k : ends) {
    const BlockOfData& d = run().at(k.first, SS, 0, k.second);
    const double strain = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(run().value(k.first, P::PERCENT_ELONGATION, 0, 0, d.getRefTemperatureK()), 100 * strain, 1.0)
        << k.first << " " << k.second;
  }
}

// C 2521 alone: isochronous curves after 1 to 10,000 h, each ending at
// 30 MPa, and creep strengths to 1 to 4 % plastic strain from 1, 1, 100
// and 1,000 h; no creep moduli.
TEST(AcetalsP22_HostaformC2521, TensileCreep) {
  expectC2521Isochronous(run(), C2521);
  for (long uid : {C2521, UV, LUBRICATED}) {
    EXPECT_EQ(nullptr, run().find(uid, P::CREEP_MODULUS_PLASTICS, 0, 0)) << uid;
  }
  const std::vector<CreepStrength> strengths = c2521CreepStrengths();
  for (std::size_t q = 0; q < strengths.size(); ++q) {
    SCOPED_TRACE(strengths[q].pct);
    const BlockOfData& d = run().at(C2521, P::CREEP_STRENGTH, (int)q, 0);
    EXPECT_EQ(strengths[q].pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(strengths[q].from, d.getTemperature(0));
    EXPECT_EQ(10000.0, d.getTemperature(1));
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(
        std::to_string((int)strengths[q].pct) + "% " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
        run().phaseLabel(C2521, P::CREEP_STRENGTH, (int)q));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(C2521, P::CREEP_STRENGTH, (int)q, 0));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
    EXPECT_GT(run().value(C2521, P::CREEP_STRENGTH, (int)q, 0, strengths[q].from),
              run().value(C2521, P::CREEP_STRENGTH, (int)q, 0, 10000));
    if (q > 0) {
      EXPECT_GT(run().value(C2521, P::CREEP_STRENGTH, (int)q, 0, 10000),
                run().value(C2521, P::CREEP_STRENGTH, (int)q - 1, 0, 10000));
    }
  }
  EXPECT_EQ(nullptr, run().find(C2521, P::CREEP_STRENGTH, 4, 0));
  EXPECT_EQ(nullptr, run().find(UV, P::ISOCHRONOUS_CREEP, 0, 0));
}

}  // namespace
