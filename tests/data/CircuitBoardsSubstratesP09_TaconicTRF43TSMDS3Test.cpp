// The TACONIC TRF-43 and TSM-DS3 laminates (zDefineCircuitBoardsSubstratesP12):
// records and the separator, the family's relations, TRF-43's dissipation
// factor shared with TRF-41, TSM-DS3's values by direction and after
// exposure and its ring resonator curves at fifteen test temperatures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CircuitBoardsSubstratesP09_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace cb09;

constexpr long TRF43 = 10348, TSM = 10343, TRF41 = 10347;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const Run& run() { return classRun(12, 3); }

const std::vector<int>& ringTemperatures() {
  static const std::vector<int> t = {-30, -20, -10, 0, 10, 23, 30, 40, 50, 60, 70, 80, 90, 100, 110};
  return t;
}

// clang-format off
const Record RECORDS[] = {
    {TRF43, "TACONIC TRF-43",  0, 0, 0, 11, 6},
    {-1,    "-----",           0, 0, 0, 0,  0},
    {TSM,   "TACONIC TSM-DS3", 0, 0, 0, 40, 20},
};
// clang-format on

// TRF-43 continues the TRF group with no separator; one separator opens the
// TSM-DS3 group.  TRF-43 is of TRF-41's composition.
TEST(CircuitBoardsSubstratesP09_TaconicTRF43TSMDS3, AppendsTwoLaminatesAndASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(classRun(11, 7).byId(TRF41).getComposition()), str(run().byId(TRF43).getComposition()));
  EXPECT_EQ(str(classRun(11, 7).byId(TRF41).getMaterialNote()), str(run().byId(TRF43).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(TSM).getMaterialNote()).find("breakdown strength = DS("));
}

TEST(CircuitBoardsSubstratesP09_TaconicTRF43TSMDS3, KeepTheFamilysRelations) {
  expectRunRelations(run(), ReferencesCircuitBoardsSubstrates::AGC_MULTI_MATERIAL_DATASHEET);
}

// TRF-43 repeats TRF-41's sheet but for its dielectric constant: the same
// single values and expansion, and the one dissipation factor the sheet
// gives for both.
TEST(CircuitBoardsSubstratesP09_TaconicTRF43TSMDS3, TRF43SharesTRF41sSheet) {
  const cb09::Run& p11 = classRun(11, 7);
  int compared = 0;
  DataTest::forEachDataSet(run().byId(TRF43), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    const BlockOfData* other = p11.find(TRF41, p, q, o);
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(str(other->note), str(d.note));
    ASSERT_EQ(other->getNumOfEqu(), d.getNumOfEqu());
    for (int k = 0; k <= d.getNumOfEqu(); ++k) EXPECT_EQ(other->getTemperature(k), d.getTemperature(k));
    if (p == DK) {
      EXPECT_NE(str(other->getEquation(0)), str(d.getEquation(0)));
      return;
    }
    for (int k = 0; k < d.getNumOfEqu(); ++k) EXPECT_EQ(str(other->getEquation(k)), str(d.getEquation(k)));
    ++compared;
  });
  EXPECT_EQ(16, compared);
  EXPECT_GT(run().value(TRF43, DK, 0, 0, 5e9), p11.value(TRF41, DK, 0, 0, 5e9));
}

// TSM-DS3's values by direction, its Z modulus in compression, its
// resistivities after exposure (the sheet's two taken as switched, which
// the notes say) and its density and expansion to 125 C.
TEST(CircuitBoardsSubstratesP09_TaconicTRF43TSMDS3, TSMDS3Values) {
  const struct {
    int p;
    double md, cd;
  } pairs[] = {{P::FLEXURAL_STRENGTH, 81, 51}, {P::ULTIMATE_TENSILE_STRENGTH, 48, 26}, {P::ELASTIC_MODULUS, 6.709, 6.784},
               {P::POISSONS_RATIO, 0.24, 0.2}, {P::FLEXURAL_MODULUS, 12.824, 11.996}};
  for (const auto& x : pairs) {
    expectSingle(run(), TSM, x.p, 0, -1, x.md);
    expectSingle(run(), TSM, x.p, 1, -1, x.cd);
    EXPECT_EQ(run().phaseLabel(TSM, P::FLEXURAL_STRENGTH, 0), run().phaseLabel(TSM, x.p, 0)) << x.p;
  }
  expectSingle(run(), TSM, P::PERCENT_ELONGATION, 0, 0, 1.6);
  expectSingle(run(), TSM, P::PERCENT_ELONGATION, 1, 0, 1.5);
  const std::string compression = str(ConstantsForEstimatedFrom::IN_COMPRESSION);
  const BlockOfData& z = expectSingle(run(), TSM, P::ELASTIC_MODULUS, 2, -1, 2.137);
  EXPECT_EQ(compression + ", Z-axis", run().phaseLabel(TSM, P::ELASTIC_MODULUS, 2));
  EXPECT_EQ(0u, str(z.note).find(compression + ", Z-axis, "));
  const double volume[] = {1.8e12, 1.1e11};
  for (int o = 0; o < 2; ++o) {
    PolymerGradesTest::expectResistivityPairOf(run(), TSM, volume[o], o);
    const std::string note = str(run().at(TSM, P::ELECTRICAL_RESISTIVITY, 0, o).note);
    EXPECT_EQ(0u, note.find(run().orientationLabel(TSM, P::ELECTRICAL_RESISTIVITY, 0, o) + ", ")) << note;
    EXPECT_NE(std::string::npos, note.find("switched")) << note;
  }
  expectSingle(run(), TSM, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 2.1e13);
  expectSingle(run(), TSM, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1, 2.3e12);
  expectSingle(run(), TSM, P::THERMAL_CONDUCTIVITY, 0, -1, 0.0065);
  EXPECT_NEAR(2.11, run().value(TSM, P::DENSITY, 0, -1, 293), 1e-3);
  double grown = 1;
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(398.16, run().at(TSM, P::DL_L, 0, o).getTemperature(1));
    grown *= 1 + run().value(TSM, P::DL_L, 0, o, 398.16);
  }
  EXPECT_EQ(398.16, run().at(TSM, P::DENSITY, 0).getTemperature(1));
  EXPECT_NEAR(run().value(TSM, P::DENSITY, 0, -1, 293) / grown, run().value(TSM, P::DENSITY, 0, -1, 398.16), 2e-4);
  for (int o = 0; o < 3; ++o) EXPECT_EQ(373.16, run().at(TRF43, P::DL_L, 0, o).getTemperature(1));
}

// The ring resonator curves: the constant from 2 GHz and the loss from 1.9
// GHz to 49 GHz at -30 to 110 C; the constant one text from -30 to 10 C,
// its own at each temperature from 23 C; the 23 C curves noted as the
// test, the others as derived from them and shared with TSM-DS3b.
TEST(CircuitBoardsSubstratesP09_TaconicTRF43TSMDS3, RingResonatorCurves) {
  expectTestTemperatures(run(), TSM, DK, 0, ringTemperatures(), 2e9, 4.9e10);
  expectTestTemperatures(run(), TSM, DF, 0, ringTemperatures(), 1.9e9, 4.9e10);
  EXPECT_DOUBLE_EQ(383.15, run().at(TSM, DK, 0, 14).getRefTemperatureK());
  EXPECT_EQ(run().phaseLabel(TSM, DK, 0), run().phaseLabel(TSM, DF, 0));
  const std::string base = str(ReferencesCircuitBoardsSubstrates::AGC_TSM_D53_D53b_BASE_NOTE);
  for (int p : {DK, DF})
    for (int o = 0; o < 15; ++o) {
      const std::string note = str(run().at(TSM, p, 0, o).note);
      if (o == 5) {
        EXPECT_EQ(run().phaseLabel(TSM, p, 0), note);
      } else {
        EXPECT_EQ(base, note) << p << " " << o;
      }
    }
  for (int o = 1; o < 15; ++o) {
    const std::string a = str(run().at(TSM, DK, 0, o - 1).getEquation(0)), b = str(run().at(TSM, DK, 0, o).getEquation(0));
    if (o <= 4) {
      EXPECT_EQ(a, b) << o;
    } else {
      EXPECT_NE(a, b) << o;
    }
    EXPECT_NE(str(run().at(TSM, DF, 0, o - 1).getEquation(0)), str(run().at(TSM, DF, 0, o).getEquation(0))) << o;
  }
  // the loss at 10 GHz rises from -30 to 50 C
  for (int o = 1; o <= 8; ++o) EXPECT_GT(run().value(TSM, DF, 0, o, 1e10), run().value(TSM, DF, 0, o - 1, 1e10)) << o;
}

}  // namespace
