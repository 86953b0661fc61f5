// The Ryton grades of zDefinePolyphenyleneSulfideP18: the glass fibre,
// calcium carbonate and carbon black filled BR111BL, a separator and the
// unfilled QA200N, QA200P, QA221N, QC160N, QC160P, QC200N and QC200P:
// records and counts, sources and versions, the twin grades' one data
// list, BR111BL's values, expansion and density, curves over temperature,
// stress-strain curves and dielectric values, and the unfilled grades'
// expansion and density (their mean coefficient above the knee mended).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolyphenyleneSulfideTestSupport.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace PolyphenyleneSulfideTest;

constexpr long BL = 12319, QA0N = 12843, QA0P = 12844, QA1N = 12845, Q16N = 12846, Q16P = 12847, Q20N = 12848,
               Q20P = 12849;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, EL = P::PERCENT_ELONGATION, UTS = P::ULTIMATE_TENSILE_STRENGTH;

const Run& run() { return classRun(18, 9); }

// clang-format off
const Record RECORDS[] = {
    {BL,   "Ryton BR111BL", 361.15, 553.15, 65, 19, 11},
    {-1,   "-----",         0,      0,      0,  0,  0},
    {QA0N, "Ryton QA200N",  363.15, 553.15, 0,  3,  9},
    {QA0P, "Ryton QA200P",  363.15, 553.15, 0,  3,  9},
    {QA1N, "Ryton QA221N",  363.15, 553.15, 0,  3,  9},
    {Q16N, "Ryton QC160N",  363.15, 553.15, 0,  3,  9},
    {Q16P, "Ryton QC160P",  363.15, 553.15, 0,  3,  9},
    {Q20N, "Ryton QC200N",  0,      558.15, 0,  4,  4},
    {Q20P, "Ryton QC200P",  0,      558.15, 0,  4,  4},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolyphenyleneSulfideP18_RytonBR111BLToQC200P, AppendsEightGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  const std::string composition = text(run().byId(BL).getComposition());
  EXPECT_EQ(0u, composition.find("45% glass fiber, 20% CC(CaCO3)CC, 1% carbon black filled PPS"));
  const FXString unfilled = UserLabels::getULFlammability("V-0", "1.6") +
                            ", Vicat softening temperature > $$180C$$, breakdown strength = DS(24 kV/mm)DS, " +
                            UserLabels::DC_DF_single_value("1 MHz", "3.2", "0.002");
  for (long uid : {QA0N, QA0P, QA1N, Q16N, Q16P, Q20N, Q20P}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ("unfilled PPS", text(run().byId(uid).getComposition()));
    EXPECT_EQ(uid >= Q20N ? text("breakdown strength = DS(24 kV/mm)DS, " +
                                 UserLabels::DC_DF_single_value("1 MHz", "3.2", "0.002"))
                          : text(unfilled),
              text(run().byId(uid).getMaterialNote()));
  }
}

// The Solvay data sheet, but for BR111BL's curves from the published
// curves (modulus, strength, elongation and 7 stress-strain curves); only
// the surface resistivities carry "992".
TEST(PolyphenyleneSulfideP18_RytonBR111BLToQC200P, SourcesAndVersions) {
  EXPECT_EQ(10, expectMakersSources(
                    run(), [](long) { return false; },
                    [](int p, const BlockOfData& d) {
                      return !d.isSinglePointData() && (p == P::ELASTIC_MODULUS || p == UTS || p == EL || p == SS);
                    }));
}

// QA200P and QA221N hold QA200N's data, QC160P QC160N's and QC200P
// QC200N's; QC160N differs from QA200N in its strength, elongation,
// flexural strength and conductivity alone.
TEST(PolyphenyleneSulfideP18_RytonBR111BLToQC200P, TwinGradesShareOneDataList) {
  const struct {
    long first, other;
    int differing;
  } pairs[] = {{QA0N, QA0P, 0}, {QA0N, QA1N, 0}, {Q16N, Q16P, 0}, {Q20N, Q20P, 0}, {QA0N, Q16N, 4}};
  for (const auto& c : pairs) {
    SCOPED_TRACE(testing::Message() << c.first << " " << c.other);
    int sets = 0, differing = 0;
    DataTest::forEachDataSet(run().byId(c.first), [&](int p, int q, int r, const BlockOfData& d) {
      ++sets;
      const BlockOfData& e = run().at(c.other, p, q, r);
      EXPECT_EQ(text(d.note), text(e.note)) << p;
      ASSERT_EQ(d.getNumOfEqu(), e.getNumOfEqu());
      bool same = true;
      for (int k = 0; k < d.getNumOfEqu(); ++k) same = same && text(d.getEquation(k)) == text(e.getEquation(k));
      for (int k = 0; k <= d.getNumOfEqu(); ++k) EXPECT_EQ(d.getTemperature(k), e.getTemperature(k)) << p;
      differing += !same;
    });
    EXPECT_EQ(c.first == Q20N ? 8 : 12, sets);
    EXPECT_EQ(c.differing, differing);
  }
  const struct {
    int property, orientation;
    double qa, qc;
  } values[] = {{UTS, -1, 80, 75},
                {EL, 0, 4, 6},
                {P::FLEXURAL_STRENGTH, -1, 140, 130},
                {P::THERMAL_CONDUCTIVITY, -1, 0.0029, 0.003}};
  for (const auto& v : values) {
    EXPECT_EQ(v.qa, run().value(QA0N, v.property, 0, v.orientation, 0)) << v.property;
    EXPECT_EQ(v.qc, run().value(Q16N, v.property, 0, v.orientation, 0)) << v.property;
  }
}

// BR111BL's values by standard, its shear and bulk moduli from E = 21 GPa
// and v = 0.34, the resistivity pairs, its expansion (BR111's) with the
// density within 1e-8 of 1.94 / (1 + dL/L)3, and its dielectric values.
TEST(PolyphenyleneSulfideP18_RytonBR111BLToQC200P, ValuesExpansionAndDielectricOfBR111BL) {
  EXPECT_EQ(19.3, run().value(BL, P::FLEXURAL_MODULUS, 0, -1, 0));
  EXPECT_EQ(19.0, run().value(BL, P::FLEXURAL_MODULUS, 1, -1, 0));
  EXPECT_EQ("ASTM D790", run().phaseLabel(BL, P::FLEXURAL_STRENGTH, 0));
  EXPECT_EQ("ISO 178", run().phaseLabel(BL, P::FLEXURAL_STRENGTH, 1));
  EXPECT_EQ(228.0, run().value(BL, P::FLEXURAL_STRENGTH, 0, -1, 0));
  EXPECT_EQ(235.0, run().value(BL, P::FLEXURAL_STRENGTH, 1, -1, 0));
  const double e = run().value(BL, P::ELASTIC_MODULUS, 0, -1, 293), nu = run().value(BL, P::POISSONS_RATIO, 0, -1, 0);
  EXPECT_NEAR(21.0, e, 1e-3);
  EXPECT_NEAR(21.0 / (2 * (1 + nu)), run().value(BL, P::SHEAR_MODULUS, 0, -1, 0), 1e-8);
  EXPECT_NEAR(21.0 / (3 * (1 - 2 * nu)), run().value(BL, P::BULK_MODULUS, 0, -1, 0), 1e-8);
  const int R = P::ELECTRICAL_RESISTIVITY, C = P::ELECTRICAL_CONDUCTIVITY;
  for (long uid : {BL, QA0N, Q20N}) {
    const double v = uid == BL ? 1e13 : 1e14;
    EXPECT_EQ(v, run().value(uid, R, 0, 0, 0)) << uid;
    EXPECT_NEAR(1 / v, run().value(uid, C, 0, 0, 0), 1e-6 / v) << uid;
    EXPECT_EQ(text(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(C, "ASTM(D257)ASTM")),
              text(run().at(uid, C, 0, 0).note));
  }
  const PolyphenyleneSulfideTest::Run& p17 = classRun(17, 7);
  for (int o = 0; o < 3; ++o) {
    for (int p : {P::DL_L, P::MTE}) {
      const BlockOfData &d = run().at(BL, p, 0, o), &b111 = p17.at(12318, p, 0, o);
      for (int k = 0; k < 2; ++k) EXPECT_EQ(text(b111.getEquation(k)), text(d.getEquation(k))) << p << " " << o;
    }
  }
  for (double t : {223.0, 293.0, 361.0, 420.0, 473.16}) {
    const double rho = 1.94 / std::pow(1 + run().value(BL, P::DL_L, 0, 2, t), 3);
    EXPECT_NEAR(rho, run().value(BL, P::DENSITY, 0, -1, t), 1e-8) << t;
  }
  EXPECT_NEAR(0.00102, run().value(BL, P::DL_L, 0, 0, 361), 1e-10);
  const struct {
    int property;
    double at1k, at1M;
  } dielectric[] = {{P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 4.7, 4.6}, {P::DISSIPATION_FACTOR, 0.002, 0.003}};
  for (const auto& c : dielectric) {
    EXPECT_NEAR(c.at1k, run().value(BL, c.property, 0, 0, 1e3), 1e-8);
    EXPECT_NEAR(c.at1M, run().value(BL, c.property, 0, 0, 1e6), 1e-8);
  }
  for (long uid : {QA0N, Q20N}) EXPECT_EQ(nullptr, run().find(uid, P::DISSIPATION_FACTOR, 0, 0)) << uid;
}

// BR111BL's stress-strain curves to break at -40 to 200 C, ending at the
// sheet's stresses at their strain of break; its elongation over
// temperature within 0.07 points of those strains.
TEST(PolyphenyleneSulfideP18_RytonBR111BLToQC200P, StressStrainOfBR111BL) {
  const std::vector<int> celsius = {-40, 23, 50, 75, 100, 150, 200};
  const double ends[] = {169.8, 145.5, 131.6, 118.6, 104.6, 65.4, 46.0};
  expectStressStrainInReachByTemperature(run(), BL, celsius, [&](int o, double) { return ends[o]; });
  for (int o = 0; o < 7; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(BL, SS, 0, o);
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(ends[o], run().value(BL, SS, 0, o, end), 0.05);
    EXPECT_NEAR(100 * end, run().value(BL, EL, 0, 0, d.getRefTemperatureK()), 0.07);
  }
}

// The unfilled grades' expansion along the flow and density: QA and QC160
// in two zones meeting at 363 K (0.0035), 5e-5 1/K below the knee; above
// it the data sheet's mean coefficient, the straight line
// 3.88888889e-7 T - 9.11666667e-5, runs up to 13 % below dL/L / (T - 293)
// of its own dL/L: stored is a fit within 0.2 % of that quotient.  The
// densities from 1.34 g/cm3 within 2e-6 (not the sheet's 0.0057 above it
// near 418 K); QC200's one zone to 323.16 K with the same 5e-5 1/K as mean
// coefficient and coefficient, its density from 1.35 g/cm3, no Tg warning.
TEST(PolyphenyleneSulfideP18_RytonBR111BLToQC200P, ExpansionOfTheUnfilledGrades) {
  for (long uid : {QA0N, Q16N}) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = run().at(uid, P::DL_L, 0, 0);
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(363.0, d.getTemperature(1));
    EXPECT_EQ(473.16, d.getTemperature(2));
    EXPECT_NEAR(0.0, run().value(uid, P::DL_L, 0, 0, 293), 1e-12);
    EXPECT_NEAR(0.0035, DataTest::polynomialValue(d.getEquation(0), 363), 1e-12);
    EXPECT_NEAR(0.0035, DataTest::polynomialValue(d.getEquation(1), 363), 1e-12);
    EXPECT_EQ(5e-5, run().value(uid, P::MTE, 0, 0, 300));
    for (double t = 370; t <= 473.16; t += 10) {
      const double quotient = run().value(uid, P::DL_L, 0, 0, t) / (t - 293);
      EXPECT_NEAR(quotient, run().value(uid, P::MTE, 0, 0, t), 0.002 * quotient) << t;
      EXPECT_NEAR(1.34 / std::pow(1 + run().value(uid, P::DL_L, 0, 0, t), 3), run().value(uid, P::DENSITY, 0, -1, t),
                  2e-6)
          << t;
    }
    const double sheetLine = 3.88888889e-7 * 408 - 9.11666667e-5;
    EXPECT_GT(run().value(uid, P::MTE, 0, 0, 408) - sheetLine, 8e-6);
    EXPECT_NEAR(1.34, run().value(uid, P::DENSITY, 0, -1, 293), 1e-6);
    EXPECT_EQ(nullptr, run().find(uid, P::CTE, 0, 0));
  }
  const std::string warning = text(ConstantsForPlasticsData::TG_WARNING);
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    const BlockOfData& d = run().at(Q20N, p, 0, 0);
    EXPECT_EQ(323.16, d.getTemperature(1)) << p;
    EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(std::string::npos, text(d.note).find(warning)) << p;
  }
  EXPECT_EQ(5e-5, run().value(Q20N, P::CTE, 0, 0, 250));
  EXPECT_EQ(5e-5, run().value(Q20N, P::MTE, 0, 0, 250));
  EXPECT_NEAR(0.0, run().value(Q20N, P::DL_L, 0, 0, 293), 1e-12);
  for (double t : {223.0, 293.0, 323.16}) {
    EXPECT_NEAR(1.35 / std::pow(1 + run().value(Q20N, P::DL_L, 0, 0, t), 3), run().value(Q20N, P::DENSITY, 0, -1, t),
                4e-5)
        << t;
  }
  EXPECT_EQ(text(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
            text(run().at(Q20N, P::DENSITY, 0).note));
}

}  // namespace
