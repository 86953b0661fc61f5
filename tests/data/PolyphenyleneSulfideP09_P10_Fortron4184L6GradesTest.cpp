// The 53 % mineral and glass filled Fortron 4184L6 and 4184L6 DW of
// zDefinePolyphenyleneSulfideP09 and P10, one record each from one data
// sheet: records and counts, sources and versions, resistivities and
// values to ISO, strength and elongation over temperature, the melt's
// specific heat, expansion and density, the stress-strain curves, the
// tensile creep at 23, 150 and 200 C, and the one data list the two share
// under notes naming the other grade.
#include <gtest/gtest.h>

#include <string>

#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest;

constexpr long L6 = 13291, DW = 13292;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, EL = P::PERCENT_ELONGATION, UTS = P::ULTIMATE_TENSILE_STRENGTH;

const Run& runOf(int part) { return classRun(part, 1); }
const Run& run() { return runOf(9); }

std::string text(const FXString& s) { return str(s); }

TEST(PolyphenyleneSulfideP09_P10_Fortron4184L6Grades, AppendOneRecordEach) {
  const Record l6[] = {{L6, "Fortron 4184L6", 363.15, 553.15, 53, 53, 7}},
               dw[] = {{DW, "Fortron 4184L6 DW", 363.15, 553.15, 53, 53, 7}};
  expectRecords(runOf(9), l6);
  expectRecords(runOf(10), dw);
  for (int part : {9, 10}) {
    SCOPED_TRACE(part);
    const Material& m = runOf(part).record(0);
    EXPECT_EQ("53% mineral/glass reinforced PPS", text(m.getComposition()));
    EXPECT_EQ(text(m.getComposition()) + " Polyphenylene sulfide", text(m.getOtherNames()));
    EXPECT_EQ(text(UserLabels::getULFlammability("V-0", "0.75-1.5") +
                   ", hardness Rockwell M 100, breakdown strength (AC) = DS(27 kV/mm)DS, " +
                   UserLabels::DC_DF_single_value("1 MHz", "4.7", "0.002")),
              text(m.getMaterialNote()));
    expectDataSheetSources(runOf(part));
  }
}

// Resistivity limits, moduli in tension and compression, flexural values,
// the melt's specific heat (1.5 J/g-K) and the expansion by flow direction
// with the density along it.
TEST(PolyphenyleneSulfideP09_P10_Fortron4184L6Grades, ValuesToIsoExpansionAndDensity) {
  expectResistivityLimits(run(), L6, 1e15, 1e13);
  EXPECT_EQ(text(ConstantsForEstimatedFrom::IN_TENSION), run().phaseLabel(L6, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(text(ConstantsForEstimatedFrom::IN_COMPRESSION), run().phaseLabel(L6, P::ELASTIC_MODULUS, 1));
  EXPECT_EQ(16.6, run().value(L6, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(16.2, run().value(L6, P::ELASTIC_MODULUS, 1, -1, 293.15));
  EXPECT_EQ(run().value(L6, P::ELASTIC_MODULUS, 1, -1, 293.15), run().value(L6, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(250.0, run().value(L6, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  expectMeltConstant(run(), L6, P::SPECIFIC_HEAT, 0.3585086);
  EXPECT_NEAR(1.5 / 4.184, run().value(L6, P::SPECIFIC_HEAT, 1, -1, 555), 1e-7);
  expectFlowExpansion(run(), L6, 2.4e-5, 3.2e-5, 1.80);
  EXPECT_NEAR(1.80000882, run().value(L6, P::DENSITY, 0, -1, 293), 1e-8);
  EXPECT_NEAR(1.79446086, run().value(L6, P::DENSITY, 0, -1, 328.16), 1e-8);
}

// The strength and elongation over temperature from 243 K to 473.16 K,
// their segments meeting at 343 (and 423) K; the stress-strain curves to
// break at -30 to 200 C, each ending within 0.5 % of the strength and
// within 0.4 % of the elongation at break of its test temperature.
TEST(PolyphenyleneSulfideP09_P10_Fortron4184L6Grades, StrengthElongationAndStressStrainCurves) {
  const struct { int property, zones; } curves[] = {{UTS, 2}, {EL, 3}};
  for (const auto& c : curves) {
    SCOPED_TRACE(c.property);
    const BlockOfData& d = run().at(L6, c.property, 0, 0);
    ASSERT_EQ(c.zones, d.getNumOfEqu());
    EXPECT_EQ(243.0, d.getTemperature(0));
    EXPECT_EQ(343.0, d.getTemperature(1));
    EXPECT_EQ(473.16, d.getTemperature(c.zones));
    for (int k = 1; k < c.zones; ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                  2e-3);
    }
  }
  EXPECT_EQ(423.0, run().at(L6, EL, 0, 0).getTemperature(2));
  const std::vector<int> celsius = {-30, 23, 70, 150, 200};
  expectStressStrainByTemperature(run(), L6, celsius, [](int, double k) { return run().value(L6, UTS, 0, 0, k); });
  const double ends[] = {185.4, 160.8, 139.7, 72.6, 54.1};
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(celsius[(std::size_t)o]);
    const BlockOfData& d = run().at(L6, SS, 0, o);
    const double strain = d.getTemperature(d.getNumOfEqu()), refT = d.getRefTemperatureK();
    EXPECT_NEAR(ends[o], run().value(L6, SS, 0, o, strain), 0.05);
    EXPECT_NEAR(run().value(L6, UTS, 0, 0, refT), ends[o], 0.0055 * ends[o]);
    EXPECT_NEAR(run().value(L6, EL, 0, 0, refT), 100 * strain, 0.004 * 100 * strain);
  }
}

// The creep at 23, 150 and 200 C: moduli at 10 to 60 MPa and at 5 to 20
// MPa, the isochronous curves' end strains, the creep strengths where at
// least three of a temperature's five curves reach the strain; only the
// first modulus adjusted below 5 h, the 200 C one at 20 MPa in one zone,
// the others in two meeting between 25 and 200 h.
TEST(PolyphenyleneSulfideP09_P10_Fortron4184L6Grades, TensileCreepAt23To200C) {
  const std::vector<CreepTemperature> temps = {
      {23, {10, 20, 30, 40, 50, 60}, {0.00354, 0.0036, 0.00375, 0.0039, 0.0041}},
      {150, {5, 10, 15, 20}, {0.00334, 0.00404, 0.005, 0.0061, 0.0073}},
      {200, {5, 10, 15, 20}, {0.00366, 0.0047, 0.00602, 0.00773, 0.0096}}};
  expectTensileCreepByTemperature(
      run(), L6, temps,
      {{0, 0.2, 0, 1}, {0, 0.2, 1, 1}, {1, 0.4, 1, 10}, {0, 0.2, 2, 1}, {1, 0.4, 2, 10}, {2, 0.6, 2, 100}});
  const int CM = P::CREEP_MODULUS_PLASTICS;
  for (int q = 0; q < 3; ++q) {
    for (int o = 0; o < (int)temps[(std::size_t)q].stresses.size(); ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = run().at(L6, CM, q, o);
      EXPECT_EQ(q == 0 && o == 0, text(d.note).find("values at times less than 5 h were adjusted up") == 0);
      EXPECT_EQ(q == 2 && o == 3 ? 1 : 2, d.getNumOfEqu());
      if (d.getNumOfEqu() == 2) {
        EXPECT_GE(d.getTemperature(1), 25.0);
        EXPECT_LE(d.getTemperature(1), 200.0);
        EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), std::log(d.getTemperature(1))),
                    DataTest::polynomialValue(d.getEquation(1), std::log(d.getTemperature(1))), 1e-5);
      }
    }
  }
  EXPECT_NEAR(21.2824834, run().value(L6, CM, 0, 0, 1), 1e-7);
}

// 4184L6 DW holds 4184L6's 60 sets with the same values, breakpoints and
// texts; the notes that name 1140L6 DW name 1140L6 instead, but the creep
// strengths', which name 1140L6 DW in both.
TEST(PolyphenyleneSulfideP09_P10_Fortron4184L6Grades, OneSharedDataList) {
  const std::string dwName = "Fortron 1140L6 DW";
  int sets = 0, renamed = 0;
  DataTest::forEachDataSet(runOf(9).record(0), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    ++sets;
    const BlockOfData& e = runOf(10).at(DW, p, q, r);
    ASSERT_EQ(d.getNumOfEqu(), e.getNumOfEqu());
    for (int k = 0; k <= d.getNumOfEqu(); ++k) EXPECT_EQ(d.getTemperature(k), e.getTemperature(k));
    for (int k = 0; k < d.getNumOfEqu(); ++k) EXPECT_EQ(text(d.getEquation(k)), text(e.getEquation(k)));
    EXPECT_EQ(d.getRefTemperatureK(), e.getRefTemperatureK());
    EXPECT_EQ(d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              e.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    std::string note = text(d.note);
    const std::size_t at = note.find(dwName);
    if (p != P::CREEP_STRENGTH && at != std::string::npos) {
      note.erase(at + dwName.size() - 3, 3);
      ++renamed;
    }
    EXPECT_EQ(note, text(e.note));
  });
  EXPECT_EQ(60, sets);
  EXPECT_EQ(42, renamed);
}

}  // namespace
