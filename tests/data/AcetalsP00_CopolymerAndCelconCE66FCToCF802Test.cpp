// The generic acetal copolymer and the Celcon grades CE66FC GV1/25, CF802
// and CF802 10/9022 (zDefineAcetalsP00), the first class of the acetal
// list box: records and counts, the copolymer's literature data (thermal
// properties, stress-strain curves after exposure, dielectric data against
// frequency), the grades' sources, values to ISO, expansion by flow
// direction, resistivities and stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesCelanese.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace AcetalsTest;

constexpr long COPOLYMER = 1804, CE66FC = 13224, CF802 = 13225, CF802_9022 = 13226;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR;
// The filler content of a record that sets none: a fresh record's.
constexpr double NO_FILLER = 0;

const Run& run() { return classRun(0, 5); }

// clang-format off
const Record RECORDS[] = {
    {COPOLYMER,  "Acetal copolymer",     0, 0,      NO_FILLER, 14, 1},
    {-1,         "-----",                0, 0,      NO_FILLER, 0,  0},
    {CE66FC,     "Celcon CE66FC GV1/25", 0, 439.15, 25,        18, 4},
    {CF802,      "Celcon CF802",         0, 440.15, NO_FILLER, 17, 9},
    {CF802_9022, "Celcon CF802 10/9022", 0, 440.15, NO_FILLER, 17, 8},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(AcetalsP00_CopolymerAndCelcon, AppendsTheCopolymerASeparatorAndThreeGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(text(run().byId(COPOLYMER).getOtherNames()), text(run().byId(COPOLYMER).getComposition()));
  EXPECT_EQ("", text(run().byId(COPOLYMER).getMaterialNote()));
  EXPECT_NE(std::string::npos, text(run().byId(CE66FC).getMaterialNote()).find("DS(22 kV/mm)DS"));
  EXPECT_EQ(0u, text(run().byId(CE66FC).getComposition()).find("25% glass fiber "));
  // The two CF802 grades: one composition, the first named by its ISO
  // designation as well.
  EXPECT_EQ(text(run().byId(CF802).getComposition()), text(run().byId(CF802_9022).getComposition()));
  EXPECT_EQ(0u, text(run().byId(CF802).getOtherNames()).find(text(run().byId(CF802_9022).getOtherNames())));
  EXPECT_EQ(-1, run().record(1).getUniqueID());
}

// The listing's melting point of CE66FC GV1/25, 319 C, lies far above the
// decomposition of POM; the record holds the 166 C of the glass-fibre
// Celcon grades, within a few kelvin of the CF802 grades' 167 C.
TEST(AcetalsP00_CopolymerAndCelcon, MendedMeltingPointOfCE66FC) {
  const double tm = run().byId(CE66FC).getTmp();
  EXPECT_EQ(TempConversion::convertCtoK(166), tm);
  EXPECT_LT(tm, TempConversion::convertCtoK(230));
  EXPECT_NEAR(run().byId(CF802).getTmp(), tm, 2.0);
}

// The grades cite the data sheet, the surface resistivities under "992",
// the rest under the default history; the copolymer cites its literature.
TEST(AcetalsP00_CopolymerAndCelcon, SourcesAndVersionsOfTheGrades) {
  int sets = 0;
  for (long uid : {CE66FC, CF802, CF802_9022}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(text(ReferencesCelanese::CELANESE_DATASHEET), text(d.getReference())) << uid << " " << p;
      const bool surface = p == P::SURFACE_ELECTRICAL_RESISTIVITY;
      EXPECT_EQ(surface ? "992" : text(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                text(d.getAddEditHistoryVersionStr()))
          << uid << " " << p;
      ++sets;
    });
  }
  EXPECT_EQ(22 + 26 + 25, sets);
  EXPECT_EQ(nullptr, run().find(COPOLYMER, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
}

// The copolymer's thermal sets share the crystallinity label and the
// article; the specific heat is the one calculated set, and the
// conductivity agrees with diffusivity x density x specific heat.
TEST(AcetalsP00_CopolymerAndCelcon, ThermalPropertiesOfTheCopolymer) {
  const std::string article = text(References::P_1977);
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::SPECIFIC_HEAT}) {
    SCOPED_TRACE(p);
    EXPECT_EQ("70% crystallinity", run().orientationLabel(COPOLYMER, p, 0, 0));
    EXPECT_EQ(article, text(run().at(COPOLYMER, p, 0, 0).getReference()));
    EXPECT_EQ(0u, text(run().at(COPOLYMER, p, 0, 0).note).find("Delrin, 70% crystallinity, "));
  }
  EXPECT_EQ(text(run().at(COPOLYMER, P::THERMAL_CONDUCTIVITY, 0, 0).note),
            text(run().at(COPOLYMER, P::THERMAL_DIFFUSIVITY, 0, 0).note));
  const std::string cpNote = text(run().at(COPOLYMER, P::SPECIFIC_HEAT, 0, 0).note),
                    calc = text(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_TD_DENSITY);
  EXPECT_EQ(calc, cpNote.substr(cpNote.size() - calc.size()));
  const double ranges[][3] = {
      {P::THERMAL_CONDUCTIVITY, 100, 380}, {P::THERMAL_DIFFUSIVITY, 125, 375}, {P::SPECIFIC_HEAT, 125, 370}};
  for (const auto& r : ranges) {
    const BlockOfData& d = run().at(COPOLYMER, (int)r[0], 0, 0);
    EXPECT_EQ(r[1], d.getTemperature(0)) << r[0];
    EXPECT_EQ(r[2], d.getTemperature(1)) << r[0];
  }
  for (double t : {150.0, 250.0, 350.0}) {
    const double k = run().value(COPOLYMER, P::THERMAL_CONDUCTIVITY, 0, 0, t),
                 a = run().value(COPOLYMER, P::THERMAL_DIFFUSIVITY, 0, 0, t),
                 cp = run().value(COPOLYMER, P::SPECIFIC_HEAT, 0, 0, t);
    EXPECT_NEAR(k, a * 1.41 * cp * 4.184, 0.05 * k) << t;
  }
  const BlockOfData& rho = run().at(COPOLYMER, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("", text(rho.note));
  EXPECT_EQ("", text(rho.getReference()));
}

// The stress-strain curves after exposure: one conditioning note, the
// exposure between it and the break, the 1979 report, 23 C and the
// strain rate of 5 mm/min; the air curve carries no exposure.
TEST(AcetalsP00_CopolymerAndCelcon, StressStrainAfterExposure) {
  const double ends[] = {1.0, 0.81, 0.62, 1.0, 0.79, 0.6};
  const std::string speed = text(UserLabels::getCrossHeadSpeedNote(5)),
                    brk = text(ConstantsForPlasticsData::TESTED_TO_BREAK),
                    report = text(ReferencesGovernment::ADA305290_1979);
  EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(COPOLYMER, SS, 0));
  const std::string airNote = text(run().at(COPOLYMER, SS, 0, 0).note);
  const std::string conditioning = airNote.substr(0, airNote.size() - brk.size());
  EXPECT_EQ(0u, airNote.find(speed + ", Celanese M-25-01 grade, "));
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(COPOLYMER, SS, 0, o);
    const std::string label = run().orientationLabel(COPOLYMER, SS, 0, o), note = text(d.note);
    EXPECT_EQ(0u, label.find("tested at $$23C$$ in "));
    EXPECT_EQ(brk, label.substr(label.size() - brk.size()));
    EXPECT_EQ(0u, note.find(conditioning));
    EXPECT_EQ(brk, note.substr(note.size() - brk.size()));
    if (o > 0) {
      // The exposure of the label, held at 80 F.
      const std::string medium = label.substr(21, label.find(" for ") - 21);
      EXPECT_NE(std::string::npos, note.find("held in " + medium + " for ")) << medium;
      EXPECT_NE(std::string::npos, note.find(" at $$80F$$, " + brk)) << medium;
    }
    EXPECT_EQ(report, text(d.getReference()));
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(0.001667, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(ends[o], d.getTemperature(2));
    EXPECT_NEAR(0.0, run().value(COPOLYMER, SS, 0, o, 0.0), 1e-12);
    const double x1 = d.getTemperature(1), left = DataTest::polynomialValue(d.getEquation(0), x1);
    EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(1), x1), 0.01 * left);
  }
  EXPECT_EQ(nullptr, run().find(COPOLYMER, SS, 0, 6));
}

// The design guide's dielectric data against ln f from 100 Hz to 1 MHz at
// 23 C: the constant by humidity (dry to 50 % in three segments from a
// constant, wet a constant), the dissipation factor rising with humidity; each note the phase label followed by the
// sheet and standard.
TEST(AcetalsP00_CopolymerAndCelcon, DielectricDataByHumidity) {
  const std::string guide = text(ReferencesCelanese::CELANESE_CELCON_POM_MANUAL_PDF);
  const int sets[][2] = {{DK, 0}, {DK, 1}, {DF, 0}, {DF, 1}, {DF, 2}};
  for (const auto& s : sets) {
    SCOPED_TRACE(testing::Message() << s[0] << "|" << s[1]);
    const BlockOfData& d = run().at(COPOLYMER, s[0], s[1], 0);
    const std::string phase = run().phaseLabel(COPOLYMER, s[0], s[1]);
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(COPOLYMER, s[0], s[1], 0));
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(guide, text(d.getReference()));
    EXPECT_EQ(phase + ", measurements on LL(1 mm)LL sheet, " + (s[0] == DK ? "ASTM(D150-61)ASTM" : "ASTM(D150-51)ASTM"),
              text(d.note));
    EXPECT_EQ(100.0, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(d.getNumOfEqu()));
  }
  EXPECT_EQ(nullptr, run().find(COPOLYMER, DK, 2, 0));
  EXPECT_EQ(nullptr, run().find(COPOLYMER, DF, 3, 0));
  const BlockOfData& dry = run().at(COPOLYMER, DK, 0, 0);
  ASSERT_EQ(3, dry.getNumOfEqu());
  EXPECT_EQ(345265.0, dry.getTemperature(1));
  EXPECT_EQ(781456.0, dry.getTemperature(2));
  EXPECT_NEAR(3.7108, run().value(COPOLYMER, DK, 0, 0, 1000), 1e-9);
  for (int k = 1; k <= 2; ++k) {
    const double x = dry.getTemperature(k);
    EXPECT_NEAR(run().value(COPOLYMER, DK, 0, 0, x * (1 - 1e-9)), run().value(COPOLYMER, DK, 0, 0, x * (1 + 1e-9)),
                0.01)
        << k;
  }
  // Below the dry constant's rise towards 1 MHz the wet sheet holds the
  // higher constant; its losses are the higher at every frequency.
  for (double f : {1e3, 1e5}) {
    EXPECT_GT(run().value(COPOLYMER, DK, 1, 0, f), run().value(COPOLYMER, DK, 0, 0, f)) << f;
  }
  for (double f : {1e2, 1e3, 1e5, 1e6}) {
    EXPECT_GT(run().value(COPOLYMER, DF, 2, 0, f), run().value(COPOLYMER, DF, 0, 0, f)) << f;
  }
}

// CE66FC GV1/25: the stiff glass-fibre values, the tensile strength and
// elongation at 5 mm/min to 100 C, the elongation's two segments meeting at
// 40 C.
TEST(AcetalsP00_CopolymerAndCelcon, IsoValuesOfCE66FC) {
  const std::string speed = text(UserLabels::getCrossHeadSpeedLabel(5));
  EXPECT_EQ(8.45, run().value(CE66FC, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(195.0, run().value(CE66FC, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ(1e15, run().value(CE66FC, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(speed, run().orientationLabel(CE66FC, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(speed + ", " + text(ConstantsForPlasticsData::AT_BREAK),
            run().orientationLabel(CE66FC, P::PERCENT_ELONGATION, 0, 0));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    const BlockOfData& d = run().at(CE66FC, p, 0, 0);
    EXPECT_EQ("ISO 527", run().phaseLabel(CE66FC, p, 0)) << p;
    EXPECT_EQ(233.0, d.getTemperature(0)) << p;
    EXPECT_EQ(373.16, d.getTemperature(d.getNumOfEqu())) << p;
  }
  const BlockOfData& el = run().at(CE66FC, P::PERCENT_ELONGATION, 0, 0);
  ASSERT_EQ(2, el.getNumOfEqu());
  EXPECT_EQ(313.0, el.getTemperature(1));
  EXPECT_NEAR(DataTest::polynomialValue(el.getEquation(0), 313), DataTest::polynomialValue(el.getEquation(1), 313),
              1e-3);
  EXPECT_EQ(nullptr, run().find(CE66FC, P::FLEXURAL_STRENGTH, 0, 0));
  EXPECT_EQ(nullptr, run().find(CE66FC, P::ELECTRICAL_RESISTIVITY, 0, 0));
}

// The two CF802 grades: one layout, the flexural strength at 3.5 % strain
// in CF802 alone; the moduli calculated from E and v.
TEST(AcetalsP00_CopolymerAndCelcon, TheCF802GradesShareTheirValues) {
  int compared = 0;
  DataTest::forEachDataSet(run().byId(CF802_9022), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const BlockOfData& c = run().at(CF802, p, q, r);
    EXPECT_EQ(text(c.note), text(d.note));
    ASSERT_EQ(c.getNumOfEqu(), d.getNumOfEqu());
    for (int k = 0; k < d.getNumOfEqu(); ++k) {
      EXPECT_EQ(text(c.getEquation(k)), text(d.getEquation(k)));
    }
    ++compared;
  });
  EXPECT_EQ(25, compared);
  EXPECT_EQ(nullptr, run().find(CF802_9022, P::FLEXURAL_STRENGTH, 0, 0));
  EXPECT_EQ(70.0, run().value(CF802, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(text(ConstantsForPlasticsData::FS_AT_3p5_STRAIN),
            run().orientationLabel(CF802, P::FLEXURAL_STRENGTH, 0, 0));
  const double e = run().value(CF802, P::ELASTIC_MODULUS, 0, -1, 293.15),
               nu = run().value(CF802, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(CF802, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(CF802, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_EQ("", text(run().at(CF802, P::POISSONS_RATIO, 0).note));
  EXPECT_EQ(2000.0, run().value(CF802, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectVolumeResistivity(run(), CF802, 3.0);
  expectVolumeResistivity(run(), CF802_9022, 3.0);
}

// The CF802 curves against temperature at 50 mm/min: the yield strength
// and the elongation at yield to 120 C, the elongation at break to 80 C.
TEST(AcetalsP00_CopolymerAndCelcon, YieldAndElongationOfCF802) {
  const std::string speed = text(UserLabels::getCrossHeadSpeedLabel(50));
  EXPECT_EQ("ISO 527", run().phaseLabel(CF802, P::YIELD_STRENGTH, 0));
  EXPECT_EQ(speed, run().orientationLabel(CF802, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ("ISO 527, " + speed, run().phaseLabel(CF802, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(text(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(CF802, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(text(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(CF802, P::PERCENT_ELONGATION, 0, 1));
  const double ends[][2] = {{P::YIELD_STRENGTH, 393.16}, {P::PERCENT_ELONGATION, 353.16}};
  for (const auto& e : ends) {
    EXPECT_EQ(233.0, run().at(CF802, (int)e[0], 0, 0).getTemperature(0)) << e[0];
    EXPECT_EQ(e[1], run().at(CF802, (int)e[0], 0, 0).getTemperature(1)) << e[0];
  }
  EXPECT_EQ(393.16, run().at(CF802, P::PERCENT_ELONGATION, 0, 1).getTemperature(1));
  for (double t : {233.0, 293.0, 353.0}) {
    EXPECT_GT(run().value(CF802, P::PERCENT_ELONGATION, 0, 0, t), run().value(CF802, P::PERCENT_ELONGATION, 0, 1, t))
        << t;
  }
}

// The expansion groups: glass fibre holds the flow direction to a fifth of
// the cross-flow coefficient; the CF802 grades share one group.
TEST(AcetalsP00_CopolymerAndCelcon, ExpansionByFlowDirection) {
  expectFlowExpansion(run(), CE66FC, 2.7e-5, 1.25e-4, 1.5701);
  expectFlowExpansion(run(), CF802, 1.0e-4, 1.2e-4, 1.4701);
  expectFlowExpansion(run(), CF802_9022, 1.0e-4, 1.2e-4, 1.4701);
  for (long uid : {CE66FC, CF802}) {
    EXPECT_NEAR(run().value(uid, P::DL_L, 0, 2, 328.16),
                (run().value(uid, P::DL_L, 0, 0, 328.16) + 2 * run().value(uid, P::DL_L, 0, 1, 328.16)) / 3, 1e-9)
        << uid;
  }
  EXPECT_EQ(nullptr, run().find(COPOLYMER, P::DL_L, 0, 0));
}

// The stress-strain curves: CE66FC GV1/25 at 5 mm/min from -40 to 120 C,
// CF802 at 50 mm/min from -40 to 120 C, stopped before fracture at 120 C;
// stiffer at -40 C than at 23 C.
TEST(AcetalsP00_CopolymerAndCelcon, StressStrainByTemperature) {
  expectSheetStressStrain(run(), CE66FC, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
                          {{-40, {0, 0.024}},
                           {23, {0, 0.026}},
                           {40, {0, 0.026}},
                           {60, {0, 0.021, 0.0324}},
                           {80, {0, 0.017, 0.034}},
                           {120, {0, 0.019, 0.0423}}});
  for (long uid : {CF802, CF802_9022}) {
    expectSheetStressStrain(run(), uid, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                            {{-40, {0, 0.0236, 0.096}},
                             {23, {0, 0.021, 0.073, 0.193}},
                             {80, {0, 0.047, 0.124, 0.45}},
                             {120, {0, 0.065, 0.2, 0.37, 0.69}, false}});
  }
  for (long uid : {CE66FC, CF802}) {
    EXPECT_GT(run().value(uid, SS, 0, 0, 0.005), run().value(uid, SS, 0, 1, 0.005)) << uid;
  }
}

}  // namespace
