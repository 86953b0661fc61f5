// Torlon 4601, 4630, 4645 and the glass-fibre 5030
// (zDefinePolyamideImideP02): records and counts, the data sheets' values
// to ASTM D638 and D790, the moduli in compression, 4645's expansion, 5030's
// resistivity pair, moduli from E and v, diffusivity, quoted stress-strain,
// fatigue, isochronous and dielectric lines, its creep at 23 C and 400 F,
// and the test temperatures converted at load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/PolyamideImideTestSupport.h"

namespace {

using namespace PolyamideImideTest;

constexpr long T4601 = 3100, T4630 = 3101, T4645 = 3102, T5030 = 3095;

const PolyamideImides& run() { return classRun(2, 4); }

const Record RECORDS[] = {
    {T4601, "Torlon 4601", 0, 0, NONE, 1, 6},
    {T4630, "Torlon 4630", 0, 0, NONE, 1, 7},
    {T4645, "Torlon 4645", 0, 0, 45, 5, 6},
    {T5030, "Torlon 5030", 0, 0, 30, 36, 9},
};

TEST(PolyamideImideP02_TorlonGrades, AppendsFourRecords) {
  expectRecords(run(), RECORDS);
  for (long uid : {T4601, T4630, T4645}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  EXPECT_EQ(0u, str(run().byId(T5030).getMaterialNote()).find("UL 94: V-0, "));
  const std::string c = str(run().byId(T4645).getComposition()), estimated = " (estimated)";
  EXPECT_EQ(estimated, c.substr(c.size() - estimated.size()));
}

// The data sheets' values of 4601, 4630 and 4645 to ASTM D638 and D790, and
// the guide's density.
TEST(PolyamideImideP02_TorlonGrades, DataSheetValues) {
  const struct {
    long uid;
    double e, uts, el, fs, fm, rho;
  } rows[] = {{T4601, 4.21, 121, 4.1, 182, 4.48, 1.39},
              {T4630, 7.45, 81.4, 1.9, 131, 6.83, 1.56},
              {T4645, 18.6, 114, 0.8, 154, 12.4, NAN}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.e, run().value(r.uid, P::ELASTIC_MODULUS, 0, -1, 293));
    EXPECT_EQ(r.uts, run().value(r.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293));
    EXPECT_EQ(r.el, run().value(r.uid, P::PERCENT_ELONGATION, 0, 0, 293));
    EXPECT_EQ(r.fs, run().value(r.uid, P::FLEXURAL_STRENGTH, 0, -1, 293));
    EXPECT_EQ(r.fm, run().value(r.uid, P::FLEXURAL_MODULUS, 0, -1, 293));
    EXPECT_EQ("ASTM D638", run().phaseLabel(r.uid, P::ULTIMATE_TENSILE_STRENGTH, 0));
    if (!std::isnan(r.rho)) {
      EXPECT_EQ(r.rho, run().value(r.uid, P::DENSITY, 0, -1, 293));
    }
  }
  EXPECT_EQ(nullptr, run().find(T4601, P::COMPRESSIVE_STRENGTH, 0, -1));
  EXPECT_EQ(99.0, run().value(T4630, P::COMPRESSIVE_STRENGTH, 0, -1, 293));
  EXPECT_EQ(157.0, run().value(T4645, P::COMPRESSIVE_STRENGTH, 0, -1, 293));
}

// The moduli in compression: 4601's quoted line breaks at 373 K (not
// 373.16), 4630's at 423 K, each meeting itself; 4645's and 5030's are one
// piece to 473.16 K.
TEST(PolyamideImideP02_TorlonGrades, ModuliInCompression) {
  const struct {
    long uid;
    int pieces;
    double mid;
  } rows[] = {{T4601, 2, 373}, {T4630, 2, 423}, {T4645, 1, NAN}, {T5030, 1, NAN}};
  for (const auto& r : rows) {
    const BlockOfData& d = run().at(r.uid, P::ELASTIC_MODULUS, 1);
    ASSERT_EQ(r.pieces, d.getNumOfEqu()) << r.uid;
    EXPECT_EQ(293.0, d.getTemperature(0)) << r.uid;
    EXPECT_EQ(473.16, d.getTemperature(r.pieces)) << r.uid;
    if (r.pieces == 2) {
      EXPECT_EQ(r.mid, d.getTemperature(1)) << r.uid;
      const double a = segmentAt(d, 0, r.mid);
      EXPECT_NEAR(a, segmentAt(d, 1, r.mid), 1e-3 * a) << r.uid;
    }
  }
  EXPECT_NEAR(3.19, run().value(T4601, P::ELASTIC_MODULUS, 1, -1, 293), 0.01);
  EXPECT_NEAR(2.05, run().value(T4601, P::ELASTIC_MODULUS, 1, -1, 473.16), 0.01);
}

// 5030's tensile strength, left out of the family's trend check: it rises
// from 204 MPa at 77 K to 221 MPa at 296 K, then falls to 107 MPa at 505 K.
TEST(PolyamideImideP02_TorlonGrades, TensileStrengthOf5030) {
  const BlockOfData& d = run().at(T5030, P::ULTIMATE_TENSILE_STRENGTH, 0);
  expectRisesThenFalls(d, 204, 221, 107, 1e-6);
}

// 4645's data-sheet coefficient 1.4e-5 1/K with its dL/L, coefficient and
// density lines (1.57 g/cm3 at 293 K over (1 + dL/L)^3), at phase level.
TEST(PolyamideImideP02_TorlonGrades, ExpansionLines) {
  PEEKsTest::expectMeanCoefficientLine(run(), T4645, -1, 273, 373.16, 1e-12);
  for (double t = 273; t <= 373.16; t += 5) {
    EXPECT_NEAR(1.4e-5, run().value(T4645, P::MTE, 0, -1, t), 1e-15) << t;
    const double e = run().value(T4645, P::DL_L, 0, -1, t);
    EXPECT_NEAR(1.57 / std::pow(1 + e, 3), run().value(T4645, P::DENSITY, 0, -1, t), 3e-6) << t;
  }
  EXPECT_EQ(293.0, run().at(T4645, P::MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, run().at(T4645, P::CTE, 0).getRefTemperatureK());
}

// 5030: one resistivity stored twice, the surface resistivity its only set
// with the version code 992, and the shear and bulk moduli from E and v.
TEST(PolyamideImideP02_TorlonGrades, ResistivityAndModuliOf5030) {
  expectResistivityPair(run(), T5030, 2e15);
  EXPECT_NEAR(5e-16, run().value(T5030, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-24);
  for (const Record& r : RECORDS)
    DataTest::forEachDataSet(run().byId(r.uid), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr()))
          << r.uid << " " << p << " " << q << " " << o;
    });
  EXPECT_NE(nullptr, run().find(T5030, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1));
  expectModuliFromEAndPoisson(run(), T5030, 10.8, 0.43);
}

// 5030's diffusivity is its conductivity over 4.184 times its specific heat
// and its density of 1.61 g/cm3, within 2e-7 cm2/s.
TEST(PolyamideImideP02_TorlonGrades, DiffusivityFromItsOwnLines) {
  expectDiffusivityFromOwnLines(run(), T5030, 1.61, 293, 523.16);
}

// 5030's quoted lines give the sources' values: the stress-strain curve at
// 23 C from 0, the fatigue line, the 1 h isochronous curve, the dielectric
// lines at their ends.
TEST(PolyamideImideP02_TorlonGrades, QuotedLinesGiveTheirValues) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const CurvePoint points[] = {
      {T5030, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0, 1e-12},
      {T5030, P::ENG_STRESS_ENG_STRAIN, 0, 0.026, 247.7, 0.1},
      {T5030, P::FATIGUE_S_N_CURVE, 0, 1e4, 85.4, 0.1},
      {T5030, P::FATIGUE_S_N_CURVE, 0, 1e7, 39.7, 0.1},
      {T5030, P::ISOCHRONOUS_CREEP, 0, 0.0087, 104.0, 0.1},
      {T5030, DK, 0, 1e3, 4.4, 1e-6},
      {T5030, DK, 0, 1e6, 4.2, 1e-6},
      {T5030, DF, 0, 1e3, 0.022, 1e-6},
      {T5030, DF, 0, 1e6, 0.023, 1e-6},
  };
  expectCurvePoints(run(), points);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, run().at(T5030, DF, 0, 0).getEquationType());
}

// The isochronous curves at 23 C and 400 F (phases 0 and 1), each one piece
// from 0, with the note's interpolated strain given on its own; the creep
// strengths read off them, 1 % at 23 C from 100 h, and at 400 F only 0.5
// and 0.75 %.
TEST(PolyamideImideP02_TorlonGrades, IsochronousCurvesAndCreepStrengths) {
  const double ends23[] = {0.0087, 0.009, 0.0093, 0.0097, 0.01, 0.0103, 0.0107},
               ends400[] = {0.00763, 0.00772, 0.00781, 0.0079, 0.008, 0.00809, 0.00818};
  const CreepLevel levels23[] = {{0, 0.25, 1}, {1, 0.5, 1}, {2, 0.75, 1}, {3, 1, 100}},
                   levels400[] = {{1, 0.5, 1}, {2, 0.75, 1}};
  expectCreepFromIsochronous(run(), T5030, 0, 296.15, ends23, 0, levels23);
  expectCreepFromIsochronous(run(), T5030, 1, TempConversion::convertFtoK(400), ends400, 1, levels400);
  EXPECT_EQ(nullptr, run().find(T5030, P::CREEP_STRENGTH, 0, 1));
  EXPECT_EQ(nullptr, run().find(T5030, P::CREEP_STRENGTH, 3, 1));
  const double strains[2][7] = {{0.0022, 0.0023, 0.0024, 0.0025, 0.0026, 0.0026, 0.0027},
                                {0.00356, 0.00363, 0.00369, 0.00376, 0.00383, 0.00389, 0.00396}};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 7; ++o) {
      const BlockOfData& d = run().at(T5030, P::ISOCHRONOUS_CREEP, q, o);
      const std::string time = creepTimeText(CREEP_HOURS[o]);
      EXPECT_EQ(1, d.getNumOfEqu()) << q << " " << o;
      EXPECT_EQ("tensile creep, ASTM(D2990)ASTM, " +
                    str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(strains[q][o], FXString(time.c_str()))),
                str(d.getNote()))
          << q << " " << o;
    }
}

// Test temperatures in Celsius and Fahrenheit converted at load; the
// stress-strain curves carry the ISO strain rate, the fatigue lines R = -1.
TEST(PolyamideImideP02_TorlonGrades, TestConditionsConvertedAtLoad) {
  const double temperatures[] = {296.15, 373.15, 423.15, 473.15}, ends[] = {0.026, 0.0245, 0.0324, 0.0283};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = run().at(T5030, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(temperatures[o], d.getRefTemperatureK()) << o;
    EXPECT_EQ(ends[o], d.getTemperature(1)) << o;
    FeAlloysTest::expectExtras(d, 0.009, 1e10, 1.0);
  }
  EXPECT_EQ(str(run().at(T5030, P::ENG_STRESS_ENG_STRAIN, 0, 0).getReference()),
            str(run().at(T5030, P::ENG_STRESS_ENG_STRAIN, 0, 3).getReference()));
  EXPECT_NEAR(449.8166666666666, run().at(T5030, P::FATIGUE_S_N_CURVE, 0, 1).getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(477.5944444444444, run().at(T5030, P::ISOCHRONOUS_CREEP, 1, 0).getRefTemperatureK(), 1e-9);
  for (int o = 0; o < 2; ++o) FeAlloysTest::expectExtras(run().at(T5030, P::FATIGUE_S_N_CURVE, 0, o), -1, 1e10, 1.0);
  EXPECT_EQ(5000.0, run().at(T5030, P::FATIGUE_S_N_CURVE, 0, 1).getTemperature(0));
}

}  // namespace
