// The Mg-Zn-Sn-Sc, Mg-Y-Zn, Mg-Zn-Y-Ca, Mg-Zr and Mg-Zr-Sr-Ho alloys
// (zDefineMgAlloysP32), the last of the family: the records behind their
// five separators, the Mg-Y-Zn bars' strength curves through the values
// their tension notes state, the cast alloys' expansion, density and
// resistivity pairs, the Mg-4Y-xZn joined references, the high-pressure
// compression sets and the Mg-Zr-Sr-Ho values and curves.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesJournalMagnesiumAlloys.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long ZTS = 18924, ZW16 = 18934, WZ28 = 18973, WZ66 = 18974, WZ73 = 18975, WZ41 = 17528, WZ44 = 17531,
               MG97 = 18923, MG96 = 1717, ZWCA = 18935, ZR01 = 18871, ZSH05 = 18948, ZSH15 = 18949, ZSH4 = 18950;
constexpr int F = P::TRUE_STRESS_TRUE_STRAIN, CF = P::COMP_TRUE_STRESS_STRAIN, UTS = P::ULTIMATE_TENSILE_STRENGTH,
              YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION, RHO = P::ELECTRICAL_RESISTIVITY,
              SIGMA = P::ELECTRICAL_CONDUCTIVITY;
const WeightedClassRun& run() { return classRun(32, 40, 25); }
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }

TEST(MgAlloysP32, AppendsTwentyAlloysBehindFiveSeparators) {
  expectOnlyItsRecords(run());
  for (int i : {0, 2, 13, 15, 21}) expectSeparator(run().record(i));
  const long ids[] = {ZTS, -1,   ZW16, WZ28,  WZ66,  WZ73,  WZ41,  17529, 17530, 17531, MG97,  MG96,
                      -1,  ZWCA, -1,   18871, 18872, 18873, 18874, 18875, -1,    ZSH05, ZSH15, ZSH4};
  for (int i = 1; i < 25; ++i) EXPECT_EQ(ids[i - 1], run().record(i).getUniqueID()) << i;
  expectMaterialRecord(run().record(3), ZW16, "Mg - 1 Y - 6 Zn (wt %)", "Mg", "ZW61 WZ16 Mg3Zn6Y1");
  expectMaterialRecord(run().record(14), ZWCA, "Mg - 6 Zn - 1 Y - 1 Ca (wt %)", "Mg", "ZW61Ca");
  expectMaterialRecord(run().record(1), ZTS, "Mg - 5 Zn - 4.5 Sn - x Sc (wt %)");
  const std::pair<int, const char*> compositions[] = {
      {1, ""},
      {3, "93 Mg, 1 Y, 6 Zn (wt %) or 97.38 Mg, 0.286 Y, 2.34 Zn (at %)"},
      {11, "90.65 Mg, 6.84 Y, 2.51 Zn (wt %) or 97 Mg, 2 Y, 1 Zn (at %)"},
      {12, "88.32 Mg, 4.95 Zn, 6.73 Y (wt %) or 96 Mg, 2 Zn, 2 Y (at %)"},
      {16, "99.92 Mg, 0.08 Zr (wt %) or 99.98 Mg, 0.0213 Zr (at %)"},
      {14, "92 Mg, 6 Zn, 1 Y, 1 Ca (wt %) or 96.73 Mg, 2.35 Zn, 0.287 Y, 0.638 Ca (at %)"}};
  for (const auto& c : compositions) EXPECT_EQ(c.second, str(run().record(c.first).getComposition())) << c.first;
  expectMelting(run(), {{3, 0, 0}, {16, 923.0, 923.4}, {19, 926.55, 1018.0}, {20, 926.55, 1170.0}, {24, 0, 0}});
  // clang-format off
  expectSetCounts(run(), {{1,  -1,  8,  0},
                          {3,  -1, 10,  0},
                          {4,  -1,  7,  0},
                          {6,  -1,  7,  0},
                          {7,  -1,  2,  4},
                          {10, -1,  2,  4},
                          {11, -1,  5,  7},
                          {12, -1,  3,  1},
                          {14, -1, 10,  0},
                          {16, -1,  0, 10},
                          {20, -1,  0, 10},
                          {22, -1,  2,  7},
                          {24, -1,  2,  7}});
  // clang-format on
}

// Each scandium content of 18924 is a phase measured on its own batch, as
// cast and as rolled; the tension curves from their stated values.
TEST(MgAlloysP32, ScandiumSheetAndTensionFromStatedValues) {
  for (int ph = 0; ph < 4; ++ph) {
    const std::string batch = str(set(ZTS, F, ph, 0).getComposition());
    EXPECT_NE("", batch) << ph;
    EXPECT_EQ(batch, str(set(ZTS, F, ph, 1).getComposition())) << ph;
    if (ph > 0) {
      EXPECT_NE(str(set(ZTS, F, ph - 1, 0).getComposition()), batch);
    }
    EXPECT_EQ(0u, run().phaseLabel(ZTS, F, ph).find("x = ")) << ph;
  }
  struct Flows {
    long uid;
    int property, orientations;
    double rate;
  };
  const Flows flows[] = {{ZTS, F, 2, 0.001},     {ZW16, F, 3, 0.0001},   {ZWCA, F, 4, 0.0001},
                         {ZSH05, F, 1, 0.00093}, {ZSH15, F, 1, 0.00093}, {ZSH4, F, 1, 0.00093}};
  for (const Flows& f : flows) {
    for (int ph = 0; ph < (f.uid == ZTS ? 4 : 1); ++ph) {
      for (int o = f.uid == ZWCA ? 1 : 0; o < f.orientations; ++o) {
        const BlockOfData& d = set(f.uid, f.property, ph, o);
        expectStatedTension(d, 0.01);
        EXPECT_EQ(f.rate, extraValue(d)) << f.uid;
      }
    }
  }
}

// The extruded Mg-Zn-Y(-Ca) bars: the strength, yield and elongation curves
// pass what the tension notes of each test temperature state; above 200 C
// the flow curves hold the UTS as true stress past the uniform strain.
TEST(MgAlloysP32, BarsStrengthCurvesThroughTheirTensionNotes) {
  const double celsius[] = {20, 100, 150, 200, 250, 300, 350};
  for (long uid : {ZW16, ZWCA}) {
    for (int o = 0; o < 7; ++o) {
      const BlockOfData& d = set(uid, F, 0, o);
      const double T = celsius[o] + 273.15;
      EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK()) << uid << "|" << o;
      const std::string note = str(d.note);
      // The 18935 strength curve falls smoothly through 250 and 300 C, where its
      // notes' values dip: within 3 MPa there; its yield curve is the source's,
      // within 1 MPa of its notes.
      const double utsTolerance = uid == ZWCA && (o == 4 || o == 5) ? 3 : 0.5;
      EXPECT_NEAR(noteValue(note, "UTS"), valueAt(set(uid, UTS, 0), UTS, T), utsTolerance) << uid << "|" << o;
      EXPECT_NEAR(noteValue(note, "YS"), valueAt(set(uid, YS, 0), YS, T), uid == ZWCA ? 1 : 0.5) << uid << "|" << o;
      const size_t at = note.rfind("MPa)SS, ") + 8;
      EXPECT_NEAR(std::atof(note.c_str() + at), valueAt(set(uid, EL, 0), EL, T), 2.5) << uid << "|" << o;
      if (o >= 4) {
        const double uts = noteValue(note, "UTS"), end = d.getTemperature(d.getNumOfEqu());
        EXPECT_GT(valueAt(d, F, end), uts) << uid << "|" << o;
        EXPECT_LT(valueAt(d, F, end), uts * std::exp(d.getTemperature(1)) * 1.01) << uid << "|" << o;
      }
    }
    EXPECT_EQ(293, set(uid, UTS, 0).getTemperature(0));
    EXPECT_EQ(623.15, set(uid, EL, 0).getTemperature(2));
  }
  // Every note of the bars begins with the study's processing note, which is
  // more than the phase label.
  const std::string base = str(ReferencesJournalMagnesiumAlloys::JMA_2020_MG_ZINC_Y_CA_BASE_NOTE);
  EXPECT_NE(run().phaseLabel(ZW16, YS, 0), base);
  for (long uid : {ZW16, ZWCA}) {
    EXPECT_EQ(base, str(set(uid, YS, 0).note));
    EXPECT_EQ(0u, str(set(uid, UTS, 0).note).find(base + ", "));
    EXPECT_EQ(0u, str(set(uid, F, 0, 6).note).find(base + ", at $$350C$$: "));
  }
  EXPECT_EQ(3, set(ZWCA, YS, 0).getNumOfEqu());
  EXPECT_NEAR(215.0, valueAt(set(ZWCA, YS, 0), YS, 293.15), 0.5);
  EXPECT_EQ(3, set(ZW16, F, 0, 3).getNumOfEqu());
}

// The cast Mg-Y-Zn alloys: a pair curve twice with the reciprocal note on the
// resistivity, expansion zero at 293 K, the Mg-4Y-xZn pairs citing both
// studies while the single values cite one.
TEST(MgAlloysP32, ResistivityPairsAndReferences) {
  const std::string tail = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY);
  for (long uid : {WZ28, WZ66, WZ73, WZ41, 17529L, 17530L, WZ44}) {
    const bool cast = uid > 18000;
    const BlockOfData& rho = cast ? set(uid, RHO, 0, 0) : set(uid, RHO, 0);
    const BlockOfData& sigma = cast ? set(uid, SIGMA, 0, 0) : set(uid, SIGMA, 0);
    EXPECT_EQ(str(rho.getEquation(0)), str(sigma.getEquation(0))) << uid;
    EXPECT_EQ(str(sigma.note) + tail, str(rho.note)) << uid;
    EXPECT_EQ(str(rho.getReference()), str(sigma.getReference())) << uid;
    EXPECT_EQ(cast ? 673.15 : 448.16, rho.getTemperature(1)) << uid;
    if (cast) {
      EXPECT_EQ(str(set(uid, P::DL_L, 0, 0).note), str(sigma.note)) << uid;
      EXPECT_EQ(293, set(uid, P::DL_L, 0, 0).getRefTemperatureK());
      EXPECT_NEAR(0, valueAt(set(uid, P::DL_L, 0, 0), P::DL_L, 293), 1e-9) << uid;
      EXPECT_EQ(str(rho.getComposition()), str(set(uid, P::DENSITY, 0, 0).getComposition())) << uid;
      EXPECT_NE(str(run().byId(uid).getComposition()), str(rho.getComposition())) << uid;
    } else {
      const std::string single = str(set(uid, P::DENSITY, 0).getReference());
      EXPECT_EQ(0u, str(rho.getReference()).find(single)) << uid;
      EXPECT_NE(std::string::npos, str(rho.getReference()).find("|||")) << uid;
      EXPECT_EQ(single, str(set(uid, P::THERMAL_CONDUCTIVITY, 0).getReference())) << uid;
      EXPECT_EQ("988", str(rho.getAddEditHistoryVersionStr()));
    }
  }
  // The source's pair equations.
  EXPECT_NEAR(3.349568306E-10 * 293 + 4.763024337E-08, valueAt(set(WZ41, RHO, 0), RHO, 293), 1e-18);
  EXPECT_NEAR(1 / (3.349568306E-10 * 293 + 4.763024337E-08), valueAt(set(WZ41, SIGMA, 0), SIGMA, 293), 1);
  // The conductivities of the Mg-4Y-xZn alloys follow from their diffusivity,
  // specific heat and density.
  for (long uid = WZ41; uid <= WZ44; ++uid) {
    const double d = valueAt(set(uid, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15);
    const double cp = valueAt(set(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
    const double density = valueAt(set(uid, P::DENSITY, 0), P::DENSITY, 293.15);
    EXPECT_NEAR(d * cp * 4.184 * density,
                valueAt(set(uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15), 0.002)
        << uid;
  }
}

// Mg97ZnY2 and Mg96Zn2Y2: densities without note or source, the thermal
// curves to 573.16 K (Mg97ZnY2's on its at % batch), conductivity as
// diffusivity x density x specific heat; Mg97ZnY2 in compression with the
// strain rate as second number.
TEST(MgAlloysP32, ZincYttriumLpsoAlloys) {
  for (long uid : {MG97, MG96}) {
    EXPECT_EQ("", str(set(uid, P::DENSITY, 0).getReference()));
    EXPECT_EQ(str(set(uid, P::DENSITY, 0).getAddEditHistoryVersionStr()),
              str(set(uid, P::THERMAL_DIFFUSIVITY, 0, 0).getAddEditHistoryVersionStr()));
    const double density = valueAt(set(uid, P::DENSITY, 0), P::DENSITY, 293.15);
    for (double T : {293.0, 450.0, 573.16}) {
      const double k = valueAt(set(uid, P::THERMAL_DIFFUSIVITY, 0, 0), P::THERMAL_DIFFUSIVITY, T) * density * 4.184 *
                       valueAt(set(uid, P::SPECIFIC_HEAT, 0, 0), P::SPECIFIC_HEAT, T);
      EXPECT_NEAR(k, valueAt(set(uid, P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, T), 0.01 * k);
    }
    EXPECT_EQ(573.16, set(uid, P::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(1));
    EXPECT_EQ(uid == MG97, str(set(uid, P::SPECIFIC_HEAT, 0, 0).getComposition()) != "") << uid;
  }
  EXPECT_NE(str(run().byId(MG97).getComposition()), str(set(MG97, P::SPECIFIC_HEAT, 0, 0).getComposition()));
  for (int ph = 0; ph < 2; ++ph) {
    for (int p : {(int)P::COMPRESSIVE_STRENGTH, (int)P::COMP_YIELD_STRENGTH, EL}) {
      EXPECT_EQ(0.0017, extraValue(set(MG97, p, ph, 0))) << p;
      EXPECT_EQ("", str(set(MG97, p, ph, 0).getComposition())) << p;
    }
    const BlockOfData& c = set(MG97, CF, ph, 0);
    EXPECT_NEAR(valueAt(set(MG97, P::COMP_YIELD_STRENGTH, ph, 0), P::COMP_YIELD_STRENGTH, 293.15), valueAt(c, CF, 0),
                1e-6);
    EXPECT_NEAR(valueAt(set(MG97, P::COMPRESSIVE_STRENGTH, ph, 0), P::COMPRESSIVE_STRENGTH, 293.15),
                valueAt(c, CF, c.getTemperature(1)), 1e-6);
    EXPECT_DOUBLE_EQ(293.15, c.getRefTemperatureK());
  }
}

// The Mg-Zr alloys are the conductivity study's; the Mg-Zr-Sr-Ho alloys'
// compression curves run from the stated yield to the strength, and their
// elongations split by orientation into tension and compression.
TEST(MgAlloysP32, MgZrAndMgZrSrHo) {
  const double cps[] = {0.2419, 0.24195, 0.24204, 0.2423, 0.2425};
  for (int i = 0; i < 5; ++i) expectDiluteMgCaConversions(run(), ZR01 + i, cps[i] * 4.184);
  EXPECT_NEAR(1 / 4.43e-08, valueAt(set(ZR01, SIGMA, 0, 0), SIGMA, 293.15), 1);
  EXPECT_EQ("as-cast", str(set(ZR01, SIGMA, 0, 0).note));
  for (long uid : {ZSH05, ZSH15, ZSH4}) {
    EXPECT_NE(run().orientationLabel(uid, EL, 0, 0), run().orientationLabel(uid, EL, 0, 1));
    for (int p : {UTS, YS, EL, (int)P::ELASTIC_MODULUS, (int)P::COMPRESSIVE_STRENGTH, (int)P::COMP_YIELD_STRENGTH})
      EXPECT_EQ(0.00093, extraValue(set(uid, p, 0, 0))) << uid << " " << p;
    const BlockOfData& c = set(uid, CF, 0, 0);
    const double cys = valueAt(set(uid, P::COMP_YIELD_STRENGTH, 0, 0), P::COMP_YIELD_STRENGTH, 293.15);
    const double ucs = valueAt(set(uid, P::COMPRESSIVE_STRENGTH, 0, 0), P::COMPRESSIVE_STRENGTH, 293.15);
    const double end = c.getTemperature(c.getNumOfEqu());
    // The source's curve of 18948 starts 1.3 MPa under its stated yield and ends
    // short of its stated strength.
    EXPECT_NEAR(cys, valueAt(c, CF, 0), uid == ZSH05 ? 1.5 : 1e-6) << uid;
    if (uid != ZSH05) {
      EXPECT_NEAR(ucs, valueAt(c, CF, end), 1e-6) << uid;
    }
    EXPECT_EQ(0.00093, extraValue(c));
    EXPECT_EQ(str(set(uid, UTS, 0, 0).getReference()), str(c.getReference()));
  }
  EXPECT_EQ(1, set(ZSH05, CF, 0, 0).getNumOfEqu());
  EXPECT_EQ(1, set(ZSH4, F, 0, 0).getNumOfEqu());
  EXPECT_EQ(str(set(ZSH05, UTS, 0, 0).getReference()), str(set(ZSH4, F, 0, 0).getReference()));
}

}  // namespace
