// Behind a separator, Hostaform C 9021 and 9021 10/1570
// (zDefineAcetalsP25): records and counts, sources and versions, values to
// ISO and tensile values over temperature, the melt, resistivities,
// expansion, dielectric data to 10 GHz, melt viscosities, stress-strain
// curves and tensile creep at 60 and 90 C.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/AcetalsP24_Support.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForMeasuredAccording.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace AcetalsTest;

constexpr long C9021 = 13467, BLACK = 13468;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(25, 3); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",                    0, 0,      0, 0,  0},
    {C9021, "Hostaform C 9021",         0, 439.15, 0, 52, 9},
    {BLACK, "Hostaform C 9021 10/1570", 0, 440.15, 0, 5,  7},
};
// clang-format on

// Both grades rated HB for 1.5 to 3 mm, their notes that rating followed
// by their breakdown strengths.
TEST(AcetalsP25_HostaformC9021, AppendsASeparatorAndTwoGrades) {
  expectRecords(run(), RECORDS);
  const std::string rating = str(UserLabels::getULFlammability("HB", "1.5-3")) + ", breakdown strength (AC) = DS(";
  for (long uid : {C9021, BLACK}) {
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find(rating)) << uid;
  }
  EXPECT_EQ(0u, str(run().byId(BLACK).getComposition()).find("UV-stabilized, carbon black, "));
}

TEST(AcetalsP25_HostaformC9021, SourcesAndVersions) { expectHostaformSources(run()); }

// C 9021: the moduli from E and v, the yield strength and elongations as
// curves from 233 K to 353.16 K, the flexural values; 10/1570: single
// tensile values, stiffer.
TEST(AcetalsP25_HostaformC9021, TensileValues) {
  const double e = run().value(C9021, P::ELASTIC_MODULUS, 0, -1, 293.15),
               nu = run().value(C9021, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ(2.85, e);
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(C9021, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(C9021, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_EQ("", str(run().at(C9021, P::POISSONS_RATIO, 0).note));
  const std::pair<int, int> keys[] = {{P::YIELD_STRENGTH, 0}, {P::PERCENT_ELONGATION, 0}, {P::PERCENT_ELONGATION, 1}};
  for (const auto& k : keys) {
    const BlockOfData& d = run().at(C9021, k.first, 0, k.second);
    EXPECT_FALSE(d.isSinglePointData()) << k.first;
    EXPECT_EQ(233.0, d.getTemperature(0)) << k.first;
    EXPECT_EQ(353.16, d.getTemperature(d.getNumOfEqu())) << k.first;
    EXPECT_TRUE(run().at(BLACK, k.first, 0, k.second).isSinglePointData()) << k.first;
  }
  for (double t : {233.0, 296.15, 353.16}) {
    EXPECT_GT(run().value(C9021, P::PERCENT_ELONGATION, 0, 0, t), run().value(C9021, P::PERCENT_ELONGATION, 0, 1, t))
        << t;
  }
  EXPECT_GT(run().value(BLACK, P::PERCENT_ELONGATION, 0, 0, 293.15),
            run().value(BLACK, P::PERCENT_ELONGATION, 0, 1, 293.15));
  EXPECT_GT(run().value(BLACK, P::ELASTIC_MODULUS, 0, -1, 293.15), e);
  EXPECT_EQ(2.7, run().value(C9021, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(str(ConstantsForPlasticsData::FS_AT_3p5_STRAIN), run().orientationLabel(C9021, P::FLEXURAL_STRENGTH, 0, 0));
  for (int p : {P::POISSONS_RATIO, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    EXPECT_EQ(nullptr, run().find(BLACK, p, 0)) << p;
  }
}

// C 9021's melt with the calculated and the effective diffusivity, lower;
// both grades' resistivities; 10/1570 has no melt data.
TEST(AcetalsP25_HostaformC9021, MeltAndResistivities) {
  expectHostaformMelt(run(), C9021, 0);
  const double tm = run().byId(C9021).getTmp();
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            run().orientationLabel(C9021, P::THERMAL_DIFFUSIVITY, 1, 0));
  EXPECT_EQ("effective value", run().orientationLabel(C9021, P::THERMAL_DIFFUSIVITY, 1, 1));
  EXPECT_LT(run().value(C9021, P::THERMAL_DIFFUSIVITY, 1, 1, tm), run().value(C9021, P::THERMAL_DIFFUSIVITY, 1, 0, tm));
  EXPECT_EQ(nullptr, run().find(C9021, P::THERMAL_DIFFUSIVITY, 1));
  EXPECT_EQ(nullptr, run().find(BLACK, P::DENSITY, 1));
  for (long uid : {C9021, BLACK}) {
    EXPECT_EQ(1e14, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
    expectVolumeResistivity(run(), uid, 1e12);
  }
}

// C 9021: 110e-6 1/K in every direction, 1.4103 g/cm3 at 293 K along the
// average; 10/1570 along the flow alone, 1.4203 g/cm3, its density line's
// slope in the ratio of the two densities.
TEST(AcetalsP25_HostaformC9021, Expansion) {
  expectFlowExpansion(run(), C9021, 1.1e-4, 1.1e-4, 1.4103);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(run().at(C9021, p, 0, 0).getEquation(0)), str(run().at(BLACK, p, 0, 0).getEquation(0))) << p;
    EXPECT_EQ(nullptr, run().find(BLACK, p, 0, 1)) << p;
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
            str(run().at(BLACK, P::DENSITY, 0).note));
  const double r0 = run().value(C9021, P::DENSITY, 0, -1, 293), r1 = run().value(BLACK, P::DENSITY, 0, -1, 293);
  EXPECT_NEAR(1.4203, r1, 1e-4);
  const double s0 = r0 - run().value(C9021, P::DENSITY, 0, -1, 328),
               s1 = r1 - run().value(BLACK, P::DENSITY, 0, -1, 328);
  EXPECT_NEAR(r1 / r0, s1 / s0, 1e-4);
  for (double t : {310.0, 328.16}) {
    const double grown = 1 + run().value(BLACK, P::DL_L, 0, 0, t);
    EXPECT_NEAR(r1 / (grown * grown * grown), run().value(BLACK, P::DENSITY, 0, -1, t), 3e-4) << t;
  }
}

// To 10 GHz in three segments meeting within 1e-4: the permittivity 4.0 up
// to 1 MHz, 2.9 at 5 GHz; the dissipation factor from 0.0015 at 100 Hz
// rising.
TEST(AcetalsP25_HostaformC9021, DielectricTo10GHz) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const double dkBreaks[] = {100, 1e6, 5e9, 1e10}, dfBreaks[] = {100, 1e6, 2e9, 1e10};
  for (int p : {DK, DF}) {
    const BlockOfData& d = run().at(C9021, p, 0, 0);
    EXPECT_EQ(str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_IEC_60250_61189_2_721_LABEL),
              run().phaseLabel(C9021, p, 0));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(C9021, p, 0, 0));
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    ASSERT_EQ(3, d.getNumOfEqu());
    for (int k = 0; k <= 3; ++k) {
      EXPECT_EQ(p == DK ? dkBreaks[k] : dfBreaks[k], d.getTemperature(k)) << p << " " << k;
    }
    for (int k = 1; k < 3; ++k) {
      const double f = d.getTemperature(k);
      EXPECT_NEAR(run().value(C9021, p, 0, 0, f * (1 - 1e-9)), run().value(C9021, p, 0, 0, f * (1 + 1e-9)), 1e-4)
          << p << " " << k;
    }
    EXPECT_EQ(nullptr, run().find(BLACK, p, 0, 0));
  }
  for (double f : {100.0, 1e4, 1e6}) {
    EXPECT_NEAR(4.0, run().value(C9021, DK, 0, 0, f), 1e-9) << f;
  }
  EXPECT_NEAR(2.9, run().value(C9021, DK, 0, 0, 5e9), 1e-3);
  EXPECT_NEAR(0.0015, run().value(C9021, DF, 0, 0, 100), 1e-6);
  EXPECT_GT(run().value(C9021, DF, 0, 0, 1e10), run().value(C9021, DF, 0, 0, 1e6));
}

TEST(AcetalsP25_HostaformC9021, MeltViscosities) {
  expectHostaformViscosities(run(), C9021, {180, 200, 220}, 100, 10000);
}

// C 9021 at -40, 23 and 80 C tested to fracture, softer the hotter;
// 10/1570 at 23 C stopped before fracture, converted from true stress and
// strain.
TEST(AcetalsP25_HostaformC9021, StressStrain) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN;
  expectSheetStressStrain(
      run(), C9021, 50, rate,
      {{-40, {0, 0.0353, 0.0613, 0.153}}, {23, {0, 0.0326, 0.0766, 0.352}}, {80, {0, 0.0453, 0.105, 0.484}}});
  for (int o = 1; o < 3; ++o) {
    for (double e : {0.01, 0.03, 0.1, 0.15}) {
      EXPECT_LT(run().value(C9021, SS, 0, o, e), run().value(C9021, SS, 0, o - 1, e)) << o << " " << e;
    }
  }
  expectSheetStressStrain(run(), BLACK, 50, rate, {{23, {0, 0.0253, 0.0637, 0.2}, false}});
  const std::string note = str(run().at(BLACK, SS, 0, 0).note),
                    converted = str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  EXPECT_EQ(converted, note.substr(note.size() - std::min(note.size(), converted.size())));
}

// Creep moduli under 20, 22 and 25 MPa at 60 C (phase 0) and 90 C (phase
// 1), softer at 90 C; the 25 MPa curves stop first.
TEST(AcetalsP25_HostaformC9021, CreepModuli) {
  expectCreepModuli(run(), C9021, 0, 60, {{20, {0.05, 900}}, {22, {0.05, 900}}, {25, {0.05, 9, 800}}});
  expectCreepModuli(run(), C9021, 1, 90, {{20, {0.02, 0.049, 460}}, {22, {0.02, 0.05, 180}}, {25, {0.02, 0.053, 17}}});
  for (int o = 0; o < 3; ++o) {
    for (double t : {0.05, 1.0, 17.0}) {
      EXPECT_LT(run().value(C9021, P::CREEP_MODULUS_PLASTICS, 1, o, t),
                run().value(C9021, P::CREEP_MODULUS_PLASTICS, 0, o, t))
          << o << " " << t;
    }
  }
  EXPECT_EQ(nullptr, run().find(C9021, P::CREEP_MODULUS_PLASTICS, 2, 0));
}

// Isochronous curves in plastic strain after 0.1 to 1,000 h at 60 C and
// 0.1 to 100 h at 90 C, each interpolated up to its first breakpoint (the
// one-segment curves to their own strains); at 60 C 20 MPa at the first
// breakpoint and 25 MPa at the end, at 90 C 10 MPa at the first.
TEST(AcetalsP25_HostaformC9021, IsochronousCreep) {
  expectIsochronousCurves(run(), C9021, 0, 60, true,
                          {{{"0.1", 0.1}, {0, 0.0163, 0.0216}, 0.0163},
                           {{"0.3", 0.3}, {0, 0.0182, 0.0246}, 0.0182},
                           {{"1", 1}, {0, 0.0201, 0.0281}, 0.0201},
                           {{"3", 3}, {0, 0.022, 0.0317}, 0.022},
                           {{"10", 10}, {0, 0.0243, 0.0364}, 0.0243},
                           {{"30", 30}, {0, 0.0265, 0.0414}, 0.0265},
                           {{"100", 100}, {0, 0.0289, 0.0484}, 0.0289},
                           {{"300", 300}, {0, 0.0311, 0.0574}, 0.0311},
                           {{"1,000", 1000}, {0, 0.0334, 0.0433, 0.0972}, 0.0334}});
  expectIsochronousCurves(run(), C9021, 1, 90, true,
                          {{{"0.1", 0.1}, {0, 0.0108, 0.0171, 0.0295}, 0.0108},
                           {{"0.3", 0.3}, {0, 0.0114, 0.0183, 0.0335}, 0.0114},
                           {{"1", 1}, {0, 0.0121, 0.0202, 0.0391}, 0.0121},
                           {{"3", 3}, {0, 0.0128, 0.0222, 0.0466}, 0.0128},
                           {{"10", 10}, {0, 0.0137, 0.0249, 0.0605}, 0.0137},
                           {{"30", 30}, {0, 0.0276}, 0.0145},
                           {{"100", 100}, {0, 0.0311}, 0.0155}});
  for (int o = 0; o < 9; ++o) {
    const BlockOfData& d = run().at(C9021, P::ISOCHRONOUS_CREEP, 0, o);
    EXPECT_NEAR(20.0, run().value(C9021, P::ISOCHRONOUS_CREEP, 0, o, d.getTemperature(1)), 0.05) << o;
    EXPECT_NEAR(25.0, run().value(C9021, P::ISOCHRONOUS_CREEP, 0, o, d.getTemperature(d.getNumOfEqu())), 0.07) << o;
  }
  for (int o = 0; o < 7; ++o) {
    const double upTo =
        o < 5 ? run().at(C9021, P::ISOCHRONOUS_CREEP, 1, o).getTemperature(1) : (o == 5 ? 0.0145 : 0.0155);
    EXPECT_NEAR(10.0, run().value(C9021, P::ISOCHRONOUS_CREEP, 1, o, upTo), 0.05) << o;
  }
}

// Creep strengths at 60 C to 2 to 5 % plastic strain from 0.1, 3, 30 and
// 300 h to 1,000 h, falling with time, rising with the strain.
TEST(AcetalsP25_HostaformC9021, CreepStrength) {
  const int CS = P::CREEP_STRENGTH;
  const double from[] = {0.1, 3, 30, 300};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = run().at(C9021, CS, q, 0);
    EXPECT_EQ(std::to_string(q + 2) + "% " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
              run().phaseLabel(C9021, CS, q));
    EXPECT_EQ("tested at $$60C$$", run().orientationLabel(C9021, CS, q, 0));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
    EXPECT_EQ(q + 2.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(60), d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(from[q], d.getTemperature(0));
    EXPECT_EQ(1000.0, d.getTemperature(1));
    EXPECT_GT(run().value(C9021, CS, q, 0, from[q]), run().value(C9021, CS, q, 0, 1000));
    if (q > 0) {
      EXPECT_GT(run().value(C9021, CS, q, 0, 1000), run().value(C9021, CS, q - 1, 0, 1000));
    }
  }
  EXPECT_EQ(nullptr, run().find(C9021, CS, 4, 0));
}

}  // namespace
