// Behind a separator, Hostaform C 27021, C 27021 AS and C 27021 ECO-B
// (zDefineAcetalsP46): records and counts, sources and versions, values to
// ISO and tensile values over temperature, the melt, resistivities,
// expansion along the flow, the dielectric pair, melt viscosities,
// stress-strain curves and tensile creep at 23 C; ECO-B the sheet of
// C 27021 but for its flexural values and creep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AcetalsP46_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long C27021 = 13516, AS = 13517, ECO_B = 13518;

const Run& run() { return classRun(46, 4); }

// clang-format off
const Record RECORDS[] = {
    {-1,     "-----",                   0, 0,      0, 0,  0},
    {C27021, "Hostaform C 27021",       0, 439.15, 0, 32, 6},
    {AS,     "Hostaform C 27021 AS",    0, 439.15, 0, 5,  5},
    {ECO_B,  "Hostaform C 27021 ECO-B", 0, 439.15, 0, 19, 5},
};
// clang-format on

// C 27021 and ECO-B rated HB for 1.5 to 3 mm with the breakdown strength
// 35 kV/mm, one note; AS anti-static, without a note.
TEST(AcetalsP46_HostaformC27021, AppendsASeparatorAndThreeGrades) {
  expectRecords(run(), RECORDS);
  const Material &plain = run().byId(C27021), &ecoB = run().byId(ECO_B), &as = run().byId(AS);
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1.5-3")) + ", breakdown strength (AC) = DS(35 kV/mm)DS",
            str(plain.getMaterialNote()));
  EXPECT_EQ(str(plain.getMaterialNote()), str(ecoB.getMaterialNote()));
  EXPECT_EQ("", str(as.getMaterialNote()));
  EXPECT_EQ(str(plain.getOtherNames()), str(ecoB.getOtherNames()));
  EXPECT_EQ(str(plain.getComposition()), str(ecoB.getComposition()));
  EXPECT_EQ("anti-static " + str(plain.getOtherNames()), str(as.getOtherNames()));
  EXPECT_EQ(0u, str(as.getComposition()).find("anti-static, "));
  EXPECT_EQ(0u, str(plain.getComposition()).find("unfilled, "));
}

TEST(AcetalsP46_HostaformC27021, SourcesAndVersions) {
  expectC27021Sources(run());
  expectSetIdentifiers(run());
}

// Every curve's segments meet at its inner breakpoints (the stress-strain
// and isochronous curves, within 0.1 %).
TEST(AcetalsP46_HostaformC27021, CurvesMeetAtTheirBreakpoints) {
  EXPECT_EQ(2 * (1 + 2 + 2) + 7 + 2, expectCurvesMeet(run(), 1e-3));
}

// C 27021: the yield strength and both elongations over -40 to 80 C (the
// elongation at break above the one at yield), 2.9 GPa, the flexural
// modulus 2.75 GPa and strength 73 MPa at 3.5 % strain; the surface
// resistivity 1e14 ohm.
TEST(AcetalsP46_HostaformC27021, ValuesOfC27021) {
  EXPECT_EQ(2.9, run().value(C27021, P::ELASTIC_MODULUS, 0, -1, 293.15));
  expectFlexuralTo178(run(), C27021, 2.75, 73);
  EXPECT_EQ(1e14, run().value(C27021, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectTensileAt50(run(), C27021, 353.16, false);
}

// The melt over 439.15 to 449.15 K with the diffusivity calculated from
// it, the volume resistivity 1e12 ohm-m twice, 110e-6 1/K along the flow
// with 1.4103 g/cm3 at 293 K along it, the permittivity 4.0 and the
// dissipation factor 0.0025 to 0.005.
TEST(AcetalsP46_HostaformC27021, MeltResistivitiesExpansionAndDielectric) {
  Hostaform::expectMeltPhaseDiffusivity(run(), C27021, 1.2, 0.5282027, 1.55e-3, 5.844646e-4);
  const BlockOfData& melt = run().at(C27021, P::DENSITY, 1);
  EXPECT_EQ(439.15, melt.getTemperature(0));
  EXPECT_EQ(449.15, melt.getTemperature(1));
  expectVolumeResistivity(run(), C27021, 1e12);
  Hostaform::expectParallelExpansion(run(), C27021, 1.1e-4, 1.4103);
  Hostaform::expectDielectric(run(), C27021, 4.0, 4.0, 2.5e-3, 5e-3);
}

TEST(AcetalsP46_HostaformC27021, MeltViscosities) {
  Hostaform::expectMeltViscosity(run(), C27021, {180, 200, 220}, 100, 10000);
}

// Tested to fracture at -40, 23 and 80 C at 50 mm/min, softer the hotter.
TEST(AcetalsP46_HostaformC27021, StressStrain) {
  expectSheetStressStrain(run(), C27021, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{-40, {0, 0.0264, 0.08}}, {23, {0, 0.03, 0.067, 0.206}}, {80, {0, 0.044, 0.1, 0.5}}});
  for (int o = 1; o < 3; ++o) {
    for (double e : {0.01, 0.03, 0.06}) {
      EXPECT_LT(run().value(C27021, P::ENG_STRESS_ENG_STRAIN, 0, o, e),
                run().value(C27021, P::ENG_STRESS_ENG_STRAIN, 0, o - 1, e))
          << o << " " << e;
    }
  }
}

// The isochronous curves in plastic strain after 1 to 1,000 h (the last
// labelled with its thousands separator): hours, inner breakpoint (up to
// which each is interpolated) and end strain.
const std::vector<Hostaform::PlasticDuration>& isochrones() {
  static const std::vector<Hostaform::PlasticDuration> d = {
      {"1", 1, 0.00406, 0.00968},      {"3", 3, 0.00436, 0.0105},     {"10", 10, 0.00475, 0.0117},
      {"30", 30, 0.00517, 0.0129},     {"100", 100, 0.00569, 0.0143}, {"300", 300, 0.00622, 0.0154},
      {"1,000", 1000, 0.00684, 0.0171}};
  return d;
}

// Creep moduli under 10, 15 and 20 MPa from 0.5 to 1,000 h, the
// isochronous curves from 10 MPa at their inner breakpoint to 20 MPa at
// their end (within 0.05 MPa), and the creep strengths to 0.5 % (1 to 30 h), 1 % (3 to 1,000 h) and 1.5 % (300 to
// 1,000 h) plastic strain, each within 0.3 MPa of the isochronous stress at
// that strain.
TEST(AcetalsP46_HostaformC27021, TensileCreep) {
  expectCreepModuli(run(), C27021, 0, 23, {{10, {0.5, 1000}}, {15, {0.5, 1000}}, {20, {0.5, 1000}}});
  expectPlasticIsochrones(run(), C27021, 23, isochrones(), 10, 20, 0.05);
  const BlockOfData& last = run().at(C27021, P::ISOCHRONOUS_CREEP, 0, 6);
  EXPECT_EQ(1000.0, last.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(str(FunctionsForDataInput::getValueAsStringWithCommas(1000)) + " h",
            run().orientationLabel(C27021, P::ISOCHRONOUS_CREEP, 0, 6));
  expectCreepStrengthsOnIsochrones(run(), C27021, {{0.5, 1, 30}, {1, 3, 1000}, {1.5, 300, 1000}}, isochrones(), 0.3);
}

// ECO-B: C 27021's sheet set for set but the flexural modulus (2.8 GPa
// against 2.75), with no flexural strength and no creep.
TEST(AcetalsP46_HostaformC27021, EcoBSharesTheSheetOfC27021) {
  const std::vector<int> differing = {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::CREEP_MODULUS_PLASTICS,
                                      P::ISOCHRONOUS_CREEP, P::CREEP_STRENGTH};
  EXPECT_EQ(RECORDS[3].curves + RECORDS[3].singles - 1, expectSheetShared(run(), C27021, run(), ECO_B, differing));
  EXPECT_EQ(2.8, run().value(ECO_B, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(str(run().at(C27021, P::FLEXURAL_MODULUS, 0).note), str(run().at(ECO_B, P::FLEXURAL_MODULUS, 0).note));
  expectNoSetsOf(run(), ECO_B,
                 {P::FLEXURAL_STRENGTH, P::CREEP_MODULUS_PLASTICS, P::ISOCHRONOUS_CREEP, P::CREEP_STRENGTH});
}

// AS: the surface resistivity 1e12 ohm, single tensile values, no flexural,
// melt, resistivity, dielectric, viscosity or creep data, C 27021's
// expansion and density, and one stress-strain curve at 23 C at orientation
// 0.
TEST(AcetalsP46_HostaformC27021, AntiStaticGrade) {
  EXPECT_EQ(1e12, run().value(AS, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(2.65, run().value(AS, P::ELASTIC_MODULUS, 0, -1, 293.15));
  const struct {
    int p, o;
    double value;
  } values[] = {{P::YIELD_STRENGTH, 0, 62}, {P::PERCENT_ELONGATION, 0, 20}, {P::PERCENT_ELONGATION, 1, 8}};
  for (const auto& v : values) {
    const BlockOfData& d = run().at(AS, v.p, 0, v.o);
    EXPECT_TRUE(d.isSinglePointData()) << v.p;
    EXPECT_EQ(v.value, run().value(AS, v.p, 0, v.o, 293.15)) << v.p;
    EXPECT_EQ(str(run().at(C27021, v.p, 0, v.o).note), str(d.note)) << v.p;
    EXPECT_EQ(run().orientationLabel(C27021, v.p, 0, v.o), run().orientationLabel(AS, v.p, 0, v.o)) << v.p;
  }
  EXPECT_EQ(
      3, expectSheetShared(run(), C27021, run(), AS,
                           {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELASTIC_MODULUS, P::YIELD_STRENGTH,
                            P::PERCENT_ELONGATION, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::THERMAL_CONDUCTIVITY,
                            P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::ELECTRICAL_RESISTIVITY,
                            P::ELECTRICAL_CONDUCTIVITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
                            P::DISSIPATION_FACTOR, P::APPARENT_VISCOSITY, P::ENG_STRESS_ENG_STRAIN,
                            P::CREEP_MODULUS_PLASTICS, P::ISOCHRONOUS_CREEP, P::CREEP_STRENGTH, P::DENSITY}));
  Hostaform::expectParallelExpansion(run(), AS, 1.1e-4, 1.4103);
  EXPECT_EQ(str(run().at(C27021, P::DENSITY, 0).getEquation(0)), str(run().at(AS, P::DENSITY, 0).getEquation(0)));
  expectNoSetsOf(run(), AS,
                 {P::FLEXURAL_MODULUS, P::ELECTRICAL_RESISTIVITY, P::APPARENT_VISCOSITY, P::DISSIPATION_FACTOR,
                  P::CREEP_MODULUS_PLASTICS});
  EXPECT_EQ(nullptr, run().find(AS, P::DENSITY, 1, -1));
  expectSheetStressStrain(run(), AS, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{23, {0, 0.033, 0.076, 0.228}}});
}

}  // namespace
