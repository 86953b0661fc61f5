// The LEXCM GX laminates, Felios R-F775 and BEYOLEX of
// zDefineCircuitBoardsSubstratesP48, each group behind a separator: the
// records, the laminates' expansion by board direction (through the
// thickness across or below the glass transition), the R-1515 laminates'
// flexural modulus against temperature, the R-G545 laminates' dissipation
// factor from 12 to 50 GHz and the flexible materials' dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP45_Support.h"
#include "notes/ConstantsForMeasuredAccording.h"

namespace {

using namespace cb45;

constexpr long R1515E = 10506, R1515W = 10502, G525F = 10509, G525T = 10510, G545E = 10507, G545L = 10508,
               FELIOS = 10501, BEYOLEX = 10505;

const Run& run() { return classRun(48, 10); }

// The unique IDs do not follow the load order; R-1515E, R-G525F and R-G525T
// take the glass transition in kelvin, the others in Celsius.
const Record RECORDS[] = {
    {-1, "", 0, false, 0, 0},
    {R1515E, "LEXCM GX laminate R-1515E", 543.15, false, 9, 0},
    {R1515W, "LEXCM GX laminate R-1515W", TempConversion::convertCtoK(250), false, 9, 0},
    {G525F, "LEXCM GX laminate R-G525F", 543.15, false, 6, 0},
    {G525T, "LEXCM GX laminate R-G525T", 543.15, false, 6, 0},
    {G545E, "LEXCM GX laminate R-G545E", TempConversion::convertCtoK(230), true, 10, 0},
    {G545L, "LEXCM GX laminate R-G545L", TempConversion::convertCtoK(230), true, 10, 0},
    {-1, "", 0, false, 0, 0},
    {FELIOS, "Felios R-F775", 0, false, 4, 0},
    {BEYOLEX, "BEYOLEX", 0, false, 2, 0},
};

TEST(CircuitBoardsSubstratesP45_LexcmGxFeliosBeyolex, AppendsTwoGroupsBehindSeparators) {
  expectRecords(run(), RECORDS);
  int sets = 0;
  for (long uid : {R1515E, R1515W, G525F, G525T, G545E, G545L, FELIOS, BEYOLEX})
    sets += expectSources(run(), uid, ReferencesCircuitBoardsSubstrates::PANASONIC_INDUSTRIAL_DEVICES_DATA_SHEET);
  EXPECT_EQ(56, sets);
  // The R-G545 laminates' 12 GHz permittivity is their note alone.
  EXPECT_EQ(str(UserLabels::DC_single_value("12 GHz", "4.0")), str(run().byId(G545E).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::DC_single_value("12 GHz", "3.5")), str(run().byId(G545L).getMaterialNote()));
  EXPECT_EQ(nullptr, run().find(G545E, DK, 0));
  EXPECT_EQ(nullptr, run().find(G545L, DK, 0));
}

// In the plane to 10 C below each glass transition; through the thickness
// the R-1515 laminates across it (R-1515E's mean coefficient above it with
// the sheet's constant two units in its last digit off the exact fit),
// the R-G545 laminates below it, their coefficient noted as the mean
// coefficient.
TEST(CircuitBoardsSubstratesP45_LexcmGxFeliosBeyolex, ExpansionByBoardDirection) {
  const struct {
    long uid;
    double hi, a;
  } inPlane[] = {{R1515E, 533.16, 9e-6}, {R1515W, 513.16, 9e-6}, {G525F, 533.16, 6e-6},
                 {G525T, 533.16, 4e-6},  {G545E, 493.16, 1e-5}, {G545L, 493.16, 1e-5}};
  for (const auto& e : inPlane) {
    expectExpansionTriple(run(), e.uid, 0, "X-direction", 273, e.hi, e.a);
    expectExpansionTriple(run(), e.uid, 1, "Y-direction", 273, e.hi, e.a);
    EXPECT_LT(e.hi, run().byId(e.uid).getTg()) << e.uid;
    // Both directions are noted alike after "limited data, X-direction".
    EXPECT_EQ(str(run().at(e.uid, P::MTE, 0, 0).note).substr(25), str(run().at(e.uid, P::MTE, 0, 1).note).substr(25));
  }
  for (long uid : {G525F, G525T}) EXPECT_EQ(nullptr, run().find(uid, P::MTE, 0, 2)) << uid;
  expectExpansionAcrossTg(run(), R1515E, 2, "Z-direction", 273, 543, 573.16, 2.2e-5, 9.5e-5);
  expectExpansionAcrossTg(run(), R1515W, 2, "Z-direction", 273, 523, 553.16, 2.2e-5, 9.7e-5);
  EXPECT_NEAR(5.5e-3, run().value(R1515E, P::DL_L, 0, 2, 543), 1e-12);
  EXPECT_NEAR(5.06e-3, run().value(R1515W, P::DL_L, 0, 2, 523), 1e-12);
  for (long uid : {G545E, G545L}) {
    expectExpansionTriple(run(), uid, 2, "Z-direction", 273, 493.16, 2.2e-5, false);
    EXPECT_LT(493.16, run().byId(uid).getTg());
  }
}

// The lines through the sheet's flexural moduli at 25 and 250 C (298 and
// 523 K), from 293 to 523.16 K.
TEST(CircuitBoardsSubstratesP45_LexcmGxFeliosBeyolex, FlexuralModulusAgainstTemperature) {
  const struct {
    long uid;
    double e25, e250;
  } moduli[] = {{R1515E, 33, 18}, {R1515W, 35, 21}};
  const std::string head = str(UserLabels::limitedData("$$25C$$ and $$250C$$")) + ", ";
  for (const auto& m : moduli) {
    SCOPED_TRACE(m.uid);
    const BlockOfData& d = run().at(m.uid, P::FLEXURAL_MODULUS, 0);
    EXPECT_EQ("JIS C 6481", run().phaseLabel(m.uid, P::FLEXURAL_MODULUS, 0));
    EXPECT_EQ(nullptr, run().find(m.uid, P::FLEXURAL_MODULUS, 0, 0));
    EXPECT_EQ(0u, str(d.note).find(head)) << str(d.note);
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(523.16, d.getTemperature(1));
    EXPECT_NEAR(m.e25, run().value(m.uid, P::FLEXURAL_MODULUS, 0, -1, 298), 1e-6);
    EXPECT_NEAR(m.e250, run().value(m.uid, P::FLEXURAL_MODULUS, 0, -1, 523), 1e-6);
  }
  EXPECT_EQ(str(run().at(R1515E, P::FLEXURAL_MODULUS, 0).note), str(run().at(R1515W, P::FLEXURAL_MODULUS, 0).note));
  EXPECT_NEAR(33.3333, run().value(R1515E, P::FLEXURAL_MODULUS, 0, -1, 293), 1e-4);
  EXPECT_NEAR(17.9893, run().value(R1515E, P::FLEXURAL_MODULUS, 0, -1, 523.16), 1e-4);
}

// The R-G545 laminates' dissipation factor of a 0.05 mm sample, named by
// its phase, one quadratic rising from 12 to 50 GHz.
TEST(CircuitBoardsSubstratesP45_LexcmGxFeliosBeyolex, DissipationFactorTo50GHz) {
  const struct {
    long uid;
    double at12, at50;
  } losses[] = {{G545E, 0.00332, 0.00433}, {G545L, 0.00252, 0.00334}};
  for (const auto& l : losses) {
    SCOPED_TRACE(l.uid);
    const BlockOfData& d = run().at(l.uid, DF, 0);
    EXPECT_EQ(run().phaseLabel(l.uid, DF, 0), str(d.note));
    EXPECT_EQ(nullptr, run().find(l.uid, DF, 0, 0));
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(1.2e10, d.getTemperature(0));
    EXPECT_EQ(5e10, d.getTemperature(1));
    EXPECT_NEAR(l.at12, run().value(l.uid, DF, 0, -1, 1.2e10), 1e-5);
    EXPECT_NEAR(l.at50, run().value(l.uid, DF, 0, -1, 5e10), 1e-5);
    for (double f = 1.2e10; f < 5e10; f += 2e9) EXPECT_LT(run().value(l.uid, DF, 0, -1, f), run().value(l.uid, DF, 0, -1, f + 2e9)) << f;
  }
  EXPECT_EQ(run().phaseLabel(G545E, DF, 0), run().phaseLabel(G545L, DF, 0));
}

// Felios R-F775 by conditioning (phase), tested at 23 C, to IPC-TM-650
// 2.5.5.5: lines between the sheet's values, flat where they are equal.
TEST(CircuitBoardsSubstratesP45_LexcmGxFeliosBeyolex, FeliosByConditioning) {
  for (int q : {0, 1})
    for (int p : {DK, DF}) {
      SCOPED_TRACE(testing::Message() << p << "|" << q);
      EXPECT_EQ("tested at $$23C$$", run().orientationLabel(FELIOS, p, q, 0));
      EXPECT_EQ(run().phaseLabel(FELIOS, DK, q), run().phaseLabel(FELIOS, p, q));
      EXPECT_EQ(run().phaseLabel(FELIOS, p, q) + ", IPC650(2.5.5.5)IPC650", str(run().at(FELIOS, p, q, 0).note));
      EXPECT_EQ(1e9, run().at(FELIOS, p, q, 0).getTemperature(0));
      EXPECT_EQ(nullptr, run().find(FELIOS, p, q, 1));
    }
  EXPECT_EQ(nullptr, run().find(FELIOS, DK, 2, 0));
  EXPECT_EQ(1, run().at(FELIOS, DK, 0, 0).getNumOfEqu());
  EXPECT_EQ(2, run().at(FELIOS, DF, 0, 0).getNumOfEqu());
  EXPECT_EQ(3, run().at(FELIOS, DK, 1, 0).getNumOfEqu());
  EXPECT_EQ(3, run().at(FELIOS, DF, 1, 0).getNumOfEqu());
  const struct {
    int p, q;
    double f, v;
  } points[] = {{DK, 0, 1e9, 3.2},  {DK, 0, 1e10, 3.2},  {DF, 0, 1e9, 0.002},   {DF, 0, 5e9, 0.002},
                {DF, 0, 1e10, 0.003}, {DK, 1, 2.5e9, 3.3}, {DK, 1, 3.75e9, 3.25}, {DK, 1, 5e9, 3.2},
                {DK, 1, 1e10, 3.2},  {DF, 1, 2.5e9, 0.002}, {DF, 1, 5e9, 0.003},  {DF, 1, 1e10, 0.003}};
  for (const auto& x : points) EXPECT_NEAR(x.v, run().value(FELIOS, x.p, x.q, 0, x.f), 1e-12) << x.p << "|" << x.q << " at " << x.f;
}

// BEYOLEX: the lines through the sheet's values at 2 and 10 GHz, noted so
// and by the method its phase names.
TEST(CircuitBoardsSubstratesP45_LexcmGxFeliosBeyolex, BeyolexLines) {
  const struct {
    int p;
    double at2, at10;
  } lines[] = {{DK, 3.3, 2.8}, {DF, 0.073, 0.052}};
  for (const auto& l : lines) {
    SCOPED_TRACE(l.p);
    const BlockOfData& d = run().at(BEYOLEX, l.p, 0, 0);
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(BEYOLEX, l.p, 0, 0));
    EXPECT_EQ(str(UserLabels::limitedData("2 GHz and 10 GHz")) + ", " +
                  str(ConstantsForMeasuredAccording::MEASURED_ACCORDING) + run().phaseLabel(BEYOLEX, l.p, 0),
              str(d.note));
    EXPECT_EQ(2e9, d.getTemperature(0));
    EXPECT_EQ(1e10, d.getTemperature(1));
    EXPECT_NEAR(l.at2, run().value(BEYOLEX, l.p, 0, 0, 2e9), 1e-12);
    EXPECT_NEAR(l.at10, run().value(BEYOLEX, l.p, 0, 0, 1e10), 1e-12);
  }
}

}  // namespace
