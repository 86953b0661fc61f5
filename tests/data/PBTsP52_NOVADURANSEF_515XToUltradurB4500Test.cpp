// The grades of zDefinePBTsP52, NOVADURAN SEF-515X, SEF-530 and SEF-530X,
// Pibiter NRV20S1, Ultradur B 2550 and B 4500: records and counts, notes,
// the NOVADURAN grades' single values, expansion and densities, the
// Pibiter grade's curves against temperature and strain, and the Ultradur
// grades' single values, thermal values and dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PBTsP48_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesBASF.h"
#include "notes/ReferencesCelanese.h"
#include "notes/ReferencesMitsubishi.h"

namespace {

using namespace PBTsTest;

constexpr long SEF515X = 10059, SEF530 = 10060, SEF530X = 10061, NRV20S1 = 13096, B2550 = 9830, B4500 = 9831;
constexpr long NOVADURAN[] = {SEF515X, SEF530, SEF530X};

const PBTs& run() { return classRun(52, 8); }

std::string guide() {
  return str(
      ReferencesMitsubishi::MITSUBISHI_IUPILON_NOVAREX_XANTAR_RENY_NOVADURAN_IUPITAL_IUPIACE_LEMALLOY_PROP_GUIDE_PDF);
}
const std::string RANGE_2013 = str(ReferencesBASF::BASF_ULTRADUR_PBT_PRODUCT_RANGE_2013_PDF),
                  RANGE = str(ReferencesBASF::BASF_ULTRADUR_PBT_PRODUCT_RANGE_PDF);

// clang-format off
const Record RECORDS[] = {
    {SEF515X, "NOVADURAN SEF-515X", 308.15, 497.15, 15, 10, 8},
    {SEF530,  "NOVADURAN SEF-530",  308.15, 497.15, 30, 10, 8},
    {SEF530X, "NOVADURAN SEF-530X", 308.15, 497.15, 30, 10, 8},
    {-1,      "-----",              0,      0,      0,  0,  0},
    {NRV20S1, "Pibiter NRV20S1",    0,      0,      20, 5,  3},
    {-1,      "-----",              0,      0,      0,  0,  0},
    {B2550,   "Ultradur B 2550",    0,      0,      0,  2,  7},
    {B4500,   "Ultradur B 4500",    0,      496.15, 0,  2,  13},
};
// clang-format on

// Three NOVADURAN grades, a separator, the Pibiter blend alone, a
// separator and the two Ultradur grades; the NOVADURAN notes end with the
// permittivity and dissipation factor at 1 MHz, the others are their UL 94
// ratings, the Ultradur grades' one text.
TEST(PBTsP52_NOVADURANSEF_515XToUltradurB4500, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  struct Note {
    long uid;
    const char* dk;
    const char* df;
  };
  for (const Note& n : {Note{SEF515X, "3.6", "0.015"}, Note{SEF530, "4.1", "0.013"}, Note{SEF530X, "3.9", "0.013"}}) {
    const std::string note = str(run().byId(n.uid).getMaterialNote()),
                      dcdf = str(UserLabels::DC_DF_single_value("1 MHz", n.dk, n.df));
    EXPECT_EQ(note.size() - dcdf.size(), note.rfind(dcdf)) << n.uid;
    EXPECT_EQ(0u, note.find("breakdown strength")) << n.uid;
  }
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.8")), str(run().byId(NRV20S1).getMaterialNote()));
  for (long uid : {B2550, B4500}) {
    EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.8-1.6")), str(run().byId(uid).getMaterialNote())) << uid;
    EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
  }
  EXPECT_NE(std::string::npos, str(run().byId(NRV20S1).getComposition()).find("PBT/SAN"));
  EXPECT_EQ(PBT_TYPE, (int)run().byId(NRV20S1).getGenericPolymerType());
}

// The NOVADURAN grades' single values in the guide's layout, their
// expansion from the mean coefficients (3e-5 in the flow for SEF-515X,
// 2e-5 for the other two, which share all nine sets) and their densities.
TEST(PBTsP52_NOVADURANSEF_515XToUltradurB4500, NovaduranGrades) {
  for (const P48Line::SheetSingles& g : {P48Line::SheetSingles{SEF515X, 2e16, 6.4, 80, 3, 6.3, 123, 4e13},
                                         P48Line::SheetSingles{SEF530, 2e16, 11, 90, 1, 10.8, 150, 3e14},
                                         P48Line::SheetSingles{SEF530X, 2e16, 11, 110, 2, 10.8, 165, 3e14}}) {
    P48Line::expectSheetSingles(run(), g, guide(), true);
  }
  for (long uid : NOVADURAN) P48Line::expectNovaduranExpansion(run(), uid, guide());
  EXPECT_NEAR(3e-5, run().value(SEF515X, P::MTE, 0, 0, 300), 1e-15);
  EXPECT_NEAR(7.5e-5, run().value(SEF515X, P::MTE, 0, 1, 243), 1e-12);
  EXPECT_NEAR(1.25e-4, run().value(SEF515X, P::MTE, 0, 1, 393), 1e-12);
  EXPECT_NEAR(6.6e-5, run().value(SEF530, P::MTE, 0, 1, 243), 1e-12);
  EXPECT_NEAR(1.06e-4, run().value(SEF530, P::MTE, 0, 1, 393), 1e-12);
  for (int o = 0; o < 3; ++o) {
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      EXPECT_EQ(str(run().at(SEF530, p, 0, o).getEquation(0)), str(run().at(SEF530X, p, 0, o).getEquation(0)))
          << p << " " << o;
    }
  }
  struct Density {
    long uid;
    double rho;
  };
  for (const Density& g : {Density{SEF515X, 1.44}, Density{SEF530, 1.58}, Density{SEF530X, 1.55}}) {
    P48Line::expectNovaduranDensity(run(), g.uid, guide(), g.rho);
    EXPECT_NEAR(g.rho, run().value(g.uid, P::DENSITY, 0, -1, 293), 1e-5) << g.uid;
  }
}

// Pibiter NRV20S1, every set from its data sheet: modulus 6.6 GPa,
// flexural modulus 6.3 GPa and density 1.39 g/cm3 to ISO 1183; its
// strength and elongation at break at 5 mm/min from 293 to 393.16 K meet
// the ends of its stress-strain curves within 0.5 MPa and 0.02 points.
TEST(PBTsP52_NOVADURANSEF_515XToUltradurB4500, PibiterSingleValuesAndTemperatureCurves) {
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  DataTest::forEachDataSet(run().byId(NRV20S1), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(sheet, str(d.getReference())) << p;
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
  });
  EXPECT_NEAR(6.6, run().value(NRV20S1, P::ELASTIC_MODULUS, 0, -1, 293.15), 1e-12);
  EXPECT_NEAR(6.3, run().value(NRV20S1, P::FLEXURAL_MODULUS, 0, -1, 293.15), 1e-12);
  EXPECT_NEAR(1.39, run().value(NRV20S1, P::DENSITY, 0, -1, 293.15), 1e-12);
  EXPECT_EQ("ISO(1183)ISO", str(run().at(NRV20S1, P::DENSITY, 0).note));
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
  for (int p : {UTS, EL}) {
    const BlockOfData& d = run().at(NRV20S1, p, 0, 0);
    EXPECT_EQ("ISO 527", run().phaseLabel(NRV20S1, p, 0)) << p;
    EXPECT_EQ(293.0, d.getTemperature(0)) << p;
    EXPECT_EQ(393.16, d.getTemperature(1)) << p;
    EXPECT_EQ(0.0, d.getRefTemperatureK()) << p;
  }
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(NRV20S1, UTS, 0, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)) + ", " + str(ConstantsForPlasticsData::AT_BREAK),
            run().orientationLabel(NRV20S1, EL, 0, 0));
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& ss = run().at(NRV20S1, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const double T = ss.getRefTemperatureK(), end = ss.getTemperature(ss.getNumOfEqu());
    EXPECT_NEAR(run().value(NRV20S1, P::ENG_STRESS_ENG_STRAIN, 0, o, end), run().value(NRV20S1, UTS, 0, 0, T), 0.5);
    EXPECT_NEAR(100 * end, run().value(NRV20S1, EL, 0, 0, T), 0.02);
  }
}

// Its stress-strain curves at 5 mm/min (strain rate 0.001 1/s) to
// fracture at 23, 90 and 120 C, from zero at zero strain, their two pieces
// meeting; the other sets keep the default strain rate.
TEST(PBTsP52_NOVADURANSEF_515XToUltradurB4500, PibiterStressStrain) {
  const double celsius[] = {23, 90, 120};
  expectStressStrainAtSpeed(run(), NRV20S1, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
                            celsius);
  struct Curve {
    double end, stressAtEnd, inner, stressAtInner;
  };
  const Curve curves[] = {{0.0234, 112.10, 0, 0}, {0.0455, 60.08, 0.015, 45.00}, {0.0747, 46.29, 0.0258, 36.57}};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(NRV20S1, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const Curve& c = curves[o];
    EXPECT_EQ(o == 0 ? 1 : 2, d.getNumOfEqu());
    EXPECT_EQ(c.end, d.getTemperature(d.getNumOfEqu()));
    EXPECT_NEAR(c.stressAtEnd, run().value(NRV20S1, P::ENG_STRESS_ENG_STRAIN, 0, o, c.end), 0.01);
    EXPECT_EQ(
        "tested at $$" + std::to_string((int)celsius[o]) + "C$$, " + str(ConstantsForPlasticsData::TESTED_TO_BREAK),
        run().orientationLabel(NRV20S1, P::ENG_STRESS_ENG_STRAIN, 0, o));
    EXPECT_EQ(0u, str(d.note).find("ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(5)) + ", "));
    if (o > 0) {
      EXPECT_EQ(c.inner, d.getTemperature(1));
      EXPECT_NEAR(c.stressAtInner, DataChecker::value(d, P::ENG_STRESS_ENG_STRAIN, c.inner - 1e-12), 0.01);
      EXPECT_NEAR(c.stressAtInner, DataChecker::value(d, P::ENG_STRESS_ENG_STRAIN, c.inner + 1e-12), 0.01);
    }
  }
  EXPECT_EQ(1e10, run()
                      .at(NRV20S1, P::ULTIMATE_TENSILE_STRENGTH, 0, 0)
                      .getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// The Ultradur grades from the product ranges, the surface resistivity
// alone "992": modulus 2.5 GPa, yield strength at 50 mm/min (its note the
// speed's first for B 2550, the standard's for B 4500), elongations at
// break and at yield, density 1.3 g/cm3, the volume pair 1e14 ohm-m; B
// 4500's elongation at break a minimum and its flexural values.
TEST(PBTsP52_NOVADURANSEF_515XToUltradurB4500, UltradurSingleValues) {
  struct Row {
    long uid;
    double ys, elBreak, pairFrom2013;
  };
  for (const Row& r : {Row{B2550, 57, 35, 1}, Row{B4500, 55, 50, 0}}) {
    SCOPED_TRACE(r.uid);
    EXPECT_NEAR(2.5, run().value(r.uid, P::ELASTIC_MODULUS, 0, -1, 293.15), 1e-12);
    EXPECT_NEAR(r.ys, run().value(r.uid, P::YIELD_STRENGTH, 0, 0, 293.15), 1e-12);
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(r.uid, P::YIELD_STRENGTH, 0, 0));
    EXPECT_NEAR(r.elBreak, run().value(r.uid, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-12);
    EXPECT_NEAR(3.7, run().value(r.uid, P::PERCENT_ELONGATION, 0, 1, 293.15), 1e-12);
    EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50)),
              run().phaseLabel(r.uid, P::PERCENT_ELONGATION, 0));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(r.uid, P::PERCENT_ELONGATION, 0, 1));
    EXPECT_NEAR(1.3, run().value(r.uid, P::DENSITY, 0, -1, 293.15), 1e-12);
    EXPECT_EQ("", str(run().at(r.uid, P::DENSITY, 0).note));
    EXPECT_EQ(RANGE, str(run().at(r.uid, P::DENSITY, 0).getReference()));
    expectResistivityValuePair(run(), r.uid, 1e14, -1);
    EXPECT_EQ(r.pairFrom2013 ? RANGE_2013 : RANGE, str(run().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0).getReference()));
    for (int p : {(int)P::ELASTIC_MODULUS, (int)P::YIELD_STRENGTH, (int)P::PERCENT_ELONGATION}) {
      DataTest::forEachDataSet(run().byId(r.uid), [&](int q, int, int, const BlockOfData& d) {
        if (q == p) { EXPECT_EQ(RANGE_2013, str(d.getReference())) << p; }
      });
    }
  }
  const std::string speed = str(UserLabels::getCrossHeadSpeedNote(50));
  EXPECT_EQ(0u, str(run().at(B2550, P::YIELD_STRENGTH, 0, 0).note).find(speed));
  EXPECT_EQ(0u, str(run().at(B4500, P::YIELD_STRENGTH, 0, 0).note).find("ISO(527)ISO, "));
  EXPECT_NE(std::string::npos,
            str(run().at(B4500, P::PERCENT_ELONGATION, 0, 0).note).find(str(ConstantsForEstimatedFrom::MINIMUM_VALUE)));
  EXPECT_EQ(std::string::npos,
            str(run().at(B2550, P::PERCENT_ELONGATION, 0, 0).note).find(str(ConstantsForEstimatedFrom::MINIMUM_VALUE)));
  EXPECT_EQ(nullptr, run().find(B2550, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_NEAR(1e13, run().value(B4500, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e3);
  EXPECT_EQ("992", str(run().at(B4500, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_NEAR(2.3, run().value(B4500, P::FLEXURAL_MODULUS, 0, -1, 293.15), 1e-12);
  EXPECT_NEAR(85, run().value(B4500, P::FLEXURAL_STRENGTH, 0, -1, 293.15), 1e-12);
  EXPECT_EQ(nullptr, run().find(B2550, P::FLEXURAL_MODULUS, 0));
}

// B 4500's thermal values from the 2013 product range: conductivity
// 0.0027 W/cm-K to DIN 52612-1, specific heat 1.5 J/g-K stored in cal/g-K
// under no note (its source's table beside it names the tensile standard),
// and the diffusivity k / (rho cp) from them and the density.
TEST(PBTsP52_NOVADURANSEF_515XToUltradurB4500, UltradurThermalValues) {
  const double k = run().value(B4500, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15),
               cp = run().value(B4500, P::SPECIFIC_HEAT, 0, -1, 293.15),
               rho = run().value(B4500, P::DENSITY, 0, -1, 293.15);
  EXPECT_NEAR(0.0027, k, 1e-15);
  EXPECT_NEAR(1.5 * ConstantsForSinglePointData::JOULES_TO_CALS, cp, 1e-9);
  EXPECT_EQ("", str(run().at(B4500, P::SPECIFIC_HEAT, 0).note));
  EXPECT_EQ("DIN(52612-1)DIN", str(run().at(B4500, P::THERMAL_CONDUCTIVITY, 0).note));
  EXPECT_NEAR(k / (rho * cp / ConstantsForSinglePointData::JOULES_TO_CALS),
              run().value(B4500, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-9);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(run().at(B4500, P::THERMAL_DIFFUSIVITY, 0).note));
  for (int p : {(int)P::THERMAL_CONDUCTIVITY, (int)P::SPECIFIC_HEAT, (int)P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(RANGE_2013, str(run().at(B4500, p, 0).getReference())) << p;
    EXPECT_EQ(nullptr, run().find(B2550, p, 0)) << p;
  }
}

// Both Ultradur grades' dielectric lines at 23 C: the permittivity 3.3 at
// 100 Hz and 1 MHz, the dissipation factor 0.0013 and 0.02; one pair of
// texts.
TEST(PBTsP52_NOVADURANSEF_515XToUltradurB4500, UltradurDielectric) {
  for (long uid : {B2550, B4500}) {
    expectDielectricAt23C(run(), uid, 3.3, 3.3, 0.0013, 0.02);
    for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR}) {
      EXPECT_EQ(RANGE, str(run().at(uid, p, 0, 0).getReference())) << uid;
      EXPECT_EQ(str(run().at(B2550, p, 0, 0).getEquation(0)), str(run().at(uid, p, 0, 0).getEquation(0))) << uid;
    }
  }
}

}  // namespace
