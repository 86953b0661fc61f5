// Hostaform C 2521 XAP 2 (zDefineAcetalsP24): the record and its counts,
// sources and versions, values to ISO and tensile values over temperature,
// the melt, resistivities, expansion by flow direction, dielectric data,
// melt viscosities, stress-strain curves and tensile creep at 23 C.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP24_Support.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long XAP2 = 13466;

const Run& run() { return classRun(24, 1); }

// clang-format off
const Record RECORDS[] = {
    {XAP2, "Hostaform C 2521 XAP 2", 0, 439.15, 0, 39, 4},
};
// clang-format on

// One UV stabilized unfilled copolymer, named so and composed so, its note
// the breakdown strength.
TEST(AcetalsP24_HostaformC2521XAP2, AppendsOneGrade) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(XAP2);
  EXPECT_EQ(0u, str(m.getOtherNames()).find("UV-stabilized unfilled POM"));
  EXPECT_EQ(0u, str(m.getComposition()).find("UV-stabilized, unfilled, "));
  EXPECT_EQ(0u, str(m.getMaterialNote()).find("breakdown strength (AC) = DS("));
}

TEST(AcetalsP24_HostaformC2521XAP2, SourcesAndVersions) { expectHostaformSources(run()); }

// The modulus is a single value; the yield strength and elongations curves
// from 233 K to 353.16 K, the elongation at yield in two segments meeting
// at 296 K at 10.036 %, below the elongation at break.
TEST(AcetalsP24_HostaformC2521XAP2, TensileValues) {
  EXPECT_EQ(2.45, run().value(XAP2, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ("ISO 527", run().phaseLabel(XAP2, P::ELASTIC_MODULUS, 0));
  const std::pair<int, int> keys[] = {{P::YIELD_STRENGTH, 0}, {P::PERCENT_ELONGATION, 0}, {P::PERCENT_ELONGATION, 1}};
  for (const auto& k : keys) {
    const BlockOfData& d = run().at(XAP2, k.first, 0, k.second);
    EXPECT_EQ(233.0, d.getTemperature(0)) << k.first;
    EXPECT_EQ(353.16, d.getTemperature(d.getNumOfEqu())) << k.first;
    EXPECT_NE(std::string::npos, str(d.note).find(str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO"));
  }
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(XAP2, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(XAP2, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(XAP2, P::PERCENT_ELONGATION, 0, 1));
  const BlockOfData& el = run().at(XAP2, P::PERCENT_ELONGATION, 0, 1);
  ASSERT_EQ(2, el.getNumOfEqu());
  EXPECT_EQ(296.0, el.getTemperature(1));
  EXPECT_NEAR(10.036, DataTest::polynomialValue(el.getEquation(0), 296), 1e-3);
  EXPECT_NEAR(10.036, DataTest::polynomialValue(el.getEquation(1), 296), 1e-3);
  for (double t : {233.0, 296.0, 353.16}) {
    EXPECT_GT(run().value(XAP2, P::PERCENT_ELONGATION, 0, 0, t), run().value(XAP2, P::PERCENT_ELONGATION, 0, 1, t))
        << t;
  }
}

// The melt averages and the diffusivity from them at phase level, the
// surface resistivity and the volume resistivity pair.
TEST(AcetalsP24_HostaformC2521XAP2, MeltAndResistivities) {
  EXPECT_EQ(TempConversion::convertCtoK(166), run().byId(XAP2).getTmp());
  expectHostaformMelt(run(), XAP2, -1);
  const std::string melts = str(ConstantsForPlasticsData::AVERAGE_VALUE_FOR_MELTS),
                    note = str(run().at(XAP2, P::THERMAL_DIFFUSIVITY, 1).note);
  EXPECT_EQ(melts, note.substr(note.size() - std::min(note.size(), melts.size())));
  EXPECT_EQ(nullptr, run().find(XAP2, P::THERMAL_DIFFUSIVITY, 1, 0));
  EXPECT_EQ(1e14, run().value(XAP2, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectVolumeResistivity(run(), XAP2, 1e12);
}

// 120e-6 1/K along and across the flow, the density 1.4103 g/cm3 at 293 K
// along the average; the dielectric constant 4.0 and the dissipation factor
// from 0.0015 at 100 Hz to 0.0050 at 1 MHz.
TEST(AcetalsP24_HostaformC2521XAP2, ExpansionAndDielectric) {
  expectFlowExpansion(run(), XAP2, 1.2e-4, 1.2e-4, 1.4103);
  expectIec60250Dielectric(run(), XAP2, 4.0, 0.0015, 0.0050);
}

TEST(AcetalsP24_HostaformC2521XAP2, MeltViscosities) {
  expectHostaformViscosities(run(), XAP2, {180, 200, 220}, 10, 1900);
}

// At -40, 23 and 80 C and 50 mm/min, tested to fracture, softer the
// hotter.
TEST(AcetalsP24_HostaformC2521XAP2, StressStrain) {
  expectSheetStressStrain(
      run(), XAP2, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
      {{-40, {0, 0.036, 0.0724, 0.17}}, {23, {0, 0.0384, 0.115, 0.347}}, {80, {0, 0.0486, 0.138, 0.58}}});
  for (int o = 1; o < 3; ++o) {
    for (double e : {0.01, 0.03, 0.1, 0.17}) {
      EXPECT_LT(run().value(XAP2, P::ENG_STRESS_ENG_STRAIN, 0, o, e),
                run().value(XAP2, P::ENG_STRESS_ENG_STRAIN, 0, o - 1, e))
          << o << " " << e;
    }
  }
}

// Creep moduli under 10 to 30 MPa, isochronous curves after 1 to 10,000 h,
// each ending at 30 MPa, and creep strengths to 1 to 4 % plastic strain
// from 1, 1, 100 and 1,000 h; the moduli and the isochronous curves agree
// within 6 % at their end stress.
TEST(AcetalsP24_HostaformC2521XAP2, TensileCreep) {
  expectTensileCreep(run(), XAP2, 23, {10, 15, 20, 25, 30}, decades(), {{1, 1}, {2, 1}, {3, 100}, {4, 1000}});
  const std::vector<Duration> times = decades();
  for (std::size_t o = 0; o < times.size(); ++o) {
    const BlockOfData& d = run().at(XAP2, P::ISOCHRONOUS_CREEP, 0, (int)o);
    const double end = d.getTemperature(d.getNumOfEqu()),
                 stress = run().value(XAP2, P::ISOCHRONOUS_CREEP, 0, (int)o, end);
    EXPECT_GE(stress, 29.89) << o;
    EXPECT_LE(stress, 30.05) << o;
    const double modulus = run().value(XAP2, P::CREEP_MODULUS_PLASTICS, 0, 4, times[o].hours);
    EXPECT_NEAR(stress / end / 1000, modulus, 0.06 * modulus) << o;
  }
}

}  // namespace
