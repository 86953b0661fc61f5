// Rilsan HT CZM 30, Tribocomp GF30 TS0, the Xencor LGF grades and Zytel
// HTN51G35HSL (zDefinePolyphthalamidesP11): their records, separators and
// counts, the Rilsan tensile curves and the strengths read off them, the
// dry and conditioned values with the expansion from one coefficient, and
// the Zytel grade's resistivity pair, elastic constants, expansion and
// dielectric lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/PolyphthalamidesTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PolyphthalamidesTest;

constexpr long RILSAN = 11796, TRIBOCOMP = 12877, LGF1930 = 12908, LGF1930FW = 12907, LGF1950 = 12909, ZYTEL = 2019;

const Polyphthalamides& run() { return classRun(11, 9); }

const Record RECORDS[] = {{RILSAN, "Rilsan HT CZM 30 Black TLD", 0, 528.15, 30, 10, 2},
                          {-1, "-----", 0, 0, 0, 0, 0},
                          {TRIBOCOMP, "Tribocomp PPA GF30 TS0", 0, 0, 30, 7, 9},
                          {-1, "-----", 0, 0, 0, 0, 0},
                          {LGF1930, "Xencor PPA LGF-1930 HS", 0, 0, 30, 2, 7},
                          {LGF1930FW, "Xencor PPA LGF-1930 FW HS", 0, 0, 30, 5, 10},
                          {LGF1950, "Xencor PPA LGF-1950 HS", 0, 0, 50, 5, 9},
                          {-1, "-----", 0, 0, 0, 0, 0},
                          {ZYTEL, "Zytel HTN51G35HSL", 0, 573.15, 35, 10, 10}};

// Release 992 on the surface resistivities and the Zytel grade's flexural
// moduli, 948 elsewhere.
TEST(PolyphthalamidesP11_RilsanTribocompXencorZytel, AppendsNineRecords) {
  expectRecords(run(), RECORDS);
  for (int i : {0, 2, 4, 5, 6})
    PolyarylamidesTest::expectVersionsOf(run(), i,
                                         [](int p) { return p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948"; });
  PolyarylamidesTest::expectVersionsOf(run(), 8, [](int p) {
    return p == P::SURFACE_ELECTRICAL_RESISTIVITY || p == P::FLEXURAL_MODULUS ? "992" : "948";
  });
  EXPECT_EQ(nullptr, run().find(LGF1930, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("", str(run().byId(LGF1930).getMaterialNote()));
}

// Eight curves in one phase, one per test temperature converted at load,
// at the rate for an unstated speed, to fracture at 0 and 23 C and to
// yield from 60 C; the tensile and yield strength against temperature are
// their highest stresses (to 2 %).
TEST(PolyphthalamidesP11_RilsanTribocompXencorZytel, RilsanCurvesAndTheStrengthsReadOffThem) {
  const double celsius[] = {0, 23, 60, 80, 100, 120, 160, 180};
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(RILSAN, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(celsius[o] + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_UNKNOWN_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, run().value(RILSAN, P::ENG_STRESS_ENG_STRAIN, 0, o, 0));
    const std::string end = str(o < 2 ? ConstantsForPlasticsData::TESTED_TO_BREAK
                                      : ConstantsForPlasticsData::TESTED_TO_YIELD),
                      label = run().orientationLabel(RILSAN, P::ENG_STRESS_ENG_STRAIN, 0, o), note = str(d.note);
    EXPECT_EQ(label.size() - end.size(), label.rfind(end));
    EXPECT_NE(std::string::npos, note.find(end));
    double top = 0;
    for (int k = 0; k <= 400; ++k)
      top = std::max(top,
                     run().value(RILSAN, P::ENG_STRESS_ENG_STRAIN, 0, o, d.getTemperature(d.getNumOfEqu()) * k / 400));
    const int strength = o < 2 ? P::ULTIMATE_TENSILE_STRENGTH : P::YIELD_STRENGTH;
    EXPECT_NEAR(top, run().value(RILSAN, strength, 0, -1, celsius[o] + 273.15), 0.02 * top);
  }
  EXPECT_EQ(nullptr, run().find(RILSAN, P::ENG_STRESS_ENG_STRAIN, 0, 8));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH}) {
    const BlockOfData& d = run().at(RILSAN, p, 0);
    EXPECT_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("ISO 527", run().phaseLabel(RILSAN, p, 0));
  }
  EXPECT_EQ(453.16, run().at(RILSAN, P::YIELD_STRENGTH, 0).getTemperature(1));
  EXPECT_EQ("", str(run().at(RILSAN, P::DENSITY, 0).note));
}

// Dry and conditioned as orientations 0 and 1: the Xencor grades give
// the conditioned modulus and strength as values and the dry ones as
// curves, in one phase; the conductivity sits in three places.
TEST(PolyphthalamidesP11_RilsanTribocompXencorZytel, StatesAndPlacesOfTheSheetValues) {
  for (long uid : {LGF1930, LGF1930FW, LGF1950})
    for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH}) {
      SCOPED_TRACE(testing::Message() << uid << " " << p);
      EXPECT_TRUE(run().at(uid, p, 0, 1).isSinglePointData());
      EXPECT_FALSE(run().at(uid, p, 0, 0).isSinglePointData());
      EXPECT_EQ(393.16, run().at(uid, p, 0, 0).getTemperature(run().at(uid, p, 0, 0).getNumOfEqu()));
    }
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(TRIBOCOMP, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ("dry", run().orientationLabel(TRIBOCOMP, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("ISO 22007", run().phaseLabel(LGF1930FW, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(0.0035, run().value(LGF1950, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(LGF1930, P::THERMAL_CONDUCTIVITY, 0));
  for (int o = 0; o < 2; ++o) {
    EXPECT_FALSE(run().at(TRIBOCOMP, P::ELASTIC_MODULUS, 0, o).isSinglePointData()) << o;
    EXPECT_FALSE(run().at(TRIBOCOMP, P::YIELD_STRENGTH, 0, o).isSinglePointData()) << o;
  }
}

// From one mean coefficient: dL/L its value times (T - 293), the mean
// coefficient and the coefficient the constant, on each grade's range.
TEST(PolyphthalamidesP11_RilsanTribocompXencorZytel, ExpansionFromOneCoefficient) {
  const long uids[] = {TRIBOCOMP, LGF1930FW, LGF1950};
  const double alpha[] = {2.5e-5, 2.5e-5, 2e-5}, top[] = {373.16, 393.16, 373.16};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(uids[k]);
    PolyarylamidesTest::expectExpansionRelations(run(), uids[k], 0, 273, top[k], 1e-12);
    EXPECT_EQ(alpha[k], run().value(uids[k], P::MTE, 0, 0, 300));
    EXPECT_EQ(alpha[k], run().value(uids[k], P::CTE, 0, 0, 300));
    EXPECT_NEAR(alpha[k] * 80, run().value(uids[k], P::DL_L, 0, 0, 373), 1e-12);
    EXPECT_EQ(nullptr, run().find(uids[k], P::DL_L, 0, 1));
  }
  EXPECT_EQ(nullptr, run().find(LGF1930, P::DL_L, 0, 0));
}

// The Zytel grade: resistivity and conductivity at "DAM" (noted as the
// minimum and maximum) and at 50 % RH; G and K from one modulus, its
// tension modulus at 23 C to within 1 %, cited to the Amodel guide and the
// sheet; dL/L zero at 293 K with its mean coefficient and coefficient.
TEST(PolyphthalamidesP11_RilsanTribocompXencorZytel, ZytelResistivityElasticConstantsAndExpansion) {
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &r = run().at(ZYTEL, P::ELECTRICAL_RESISTIVITY, 0, o),
                      &c = run().at(ZYTEL, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    EXPECT_NEAR(1e-13, run().value(ZYTEL, P::ELECTRICAL_CONDUCTIVITY, 0, o, 293.15), 1e-19);
    const std::string tail =
        str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY, ""));
    EXPECT_EQ(str(c.note).size() - tail.size(), str(c.note).rfind(tail));
  }
  EXPECT_EQ(0u, str(run().at(ZYTEL, P::ELECTRICAL_RESISTIVITY, 0, 0).note)
                    .find(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY))));
  EXPECT_EQ(0u, str(run().at(ZYTEL, P::ELECTRICAL_CONDUCTIVITY, 0, 0).note)
                    .find(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_CONDUCTIVITY))));
  EXPECT_EQ("NC010", run().phaseLabel(ZYTEL, P::ELECTRICAL_RESISTIVITY, 0));
  const double v = run().value(ZYTEL, P::POISSONS_RATIO, 0, -1, 293.15),
               fromG = 2 * (1 + v) * run().value(ZYTEL, P::SHEAR_MODULUS, 0, -1, 293.15),
               fromK = 3 * (1 - 2 * v) * run().value(ZYTEL, P::BULK_MODULUS, 0, -1, 293.15);
  EXPECT_NEAR(fromG, fromK, 1e-6);
  EXPECT_NEAR(run().value(ZYTEL, P::ELASTIC_MODULUS, 0, 0, 296), fromG, 0.01 * fromG);
  EXPECT_EQ(str(run().at(ZYTEL, P::POISSONS_RATIO, 0).getReference()) + str(NoteAndReference::getReferenceSeparator()) +
                str(run().at(ZYTEL, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getReference()),
            str(run().at(ZYTEL, P::BULK_MODULUS, 0).getReference()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_COMPRESSION), run().orientationLabel(ZYTEL, P::ELASTIC_MODULUS, 0, 1));
  PolyarylamidesTest::expectExpansionRelations(run(), ZYTEL, 0, 233, 398.16, 1e-10);
  EXPECT_NEAR(0.0, run().value(ZYTEL, P::DL_L, 0, 0, 293), 1e-11);
  EXPECT_EQ("NC010", run().orientationLabel(ZYTEL, P::DENSITY, 0, 0));
}

// At 23 C converted at load, 1 kHz to 1 MHz: the permittivity against
// ln(frequency), 4.3 and 4.0, the dissipation factor ln-ln, 0.012 and
// 0.018, the values the material note gives at 1 MHz within 0.6.
TEST(PolyphthalamidesP11_RilsanTribocompXencorZytel, ZytelDielectricLines) {
  const int dk = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, df = P::DISSIPATION_FACTOR;
  EXPECT_NEAR(4.3, run().value(ZYTEL, dk, 0, 0, 1000), 1e-6);
  EXPECT_NEAR(4.0, run().value(ZYTEL, dk, 0, 0, 1e6), 1e-6);
  EXPECT_NEAR(0.012, run().value(ZYTEL, df, 0, 0, 1000), 1e-6);
  EXPECT_NEAR(0.018, run().value(ZYTEL, df, 0, 0, 1e6), 1e-6);
  for (int p : {dk, df}) {
    EXPECT_NEAR(296.15, run().at(ZYTEL, p, 0, 0).getRefTemperatureK(), 1e-9);
    EXPECT_EQ("DAM, NC010", run().phaseLabel(ZYTEL, p, 0));
  }
  EXPECT_EQ(str(run().at(ZYTEL, dk, 0, 0).note), str(run().at(ZYTEL, df, 0, 0).note));
}

}  // namespace
