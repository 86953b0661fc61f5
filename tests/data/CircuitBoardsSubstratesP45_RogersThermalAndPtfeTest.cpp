// The Rogers materials of zDefineCircuitBoardsSubstratesP49, each group
// behind a separator: 92ML StaCool, COOLSPAN TECA and the Radix Printable
// Dielectric, then the AD255C-IM and AD300D-IM laminates: records and
// sources, room-temperature values by test method and direction, the
// resistivity pairs, the expansion with the density it implies, the
// diffusivity, specific heat and strength computed from the sheets' values
// and the printable dielectric's permittivity and dissipation factor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/CircuitBoardsSubstratesP45_Support.h"

namespace {

using namespace cb45;

constexpr long STACOOL = 10546, TECA = 10547, RADIX = 12267, AD255C = 10553, AD300D = 10554;

const Run& run() { return classRun(49, 7); }

const Record RECORDS[] = {
    {-1, "", 0, false, 0, 0},
    {STACOOL, "92ML StaCool laminates & prepregs", 437.15, true, 11, 9},
    {TECA, "COOLSPAN TECA", 352.15, false, 3, 4},
    {RADIX, "Radix Printable Dielectric", 586.15, true, 9, 7},
    {-1, "", 0, false, 0, 0},
    {AD255C, "AD255C-IM laminate", 0, true, 10, 12},
    {AD300D, "AD300D-IM laminate", 0, true, 10, 12},
};

TEST(CircuitBoardsSubstratesP45_RogersThermalAndPtfe, AppendsTwoGroupsBehindSeparators) {
  expectRecords(run(), RECORDS);
  for (long uid : {STACOOL, TECA, AD255C, AD300D}) {
    EXPECT_EQ("", str(run().byId(uid).getOtherNames())) << uid;
    expectSources(run(), uid, ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET);
  }
  EXPECT_FALSE(str(run().byId(RADIX).getOtherNames()).empty());
  // The printable dielectric's expansion and density cite the Isola Group
  // sheet, its other sets the Rogers one.
  DataTest::forEachDataSet(run().byId(RADIX), [](int p, int q, int o, const BlockOfData& d) {
    const bool isola = p == P::DL_L || p == P::MTE || p == P::DENSITY;
    EXPECT_EQ(str(isola ? ReferencesCircuitBoardsSubstrates::ISOLA_GROUP_DATA_SHEET
                        : ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET),
              str(d.getReference()))
        << p << "|" << q << "|" << o;
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr())) << p;
  });
  // The AD laminates end their notes with the permittivity's temperature
  // coefficient from 0 to 100 C.
  for (long uid : {AD255C, AD300D}) {
    const std::string note = str(run().byId(uid).getMaterialNote());
    EXPECT_NE(std::string::npos, note.find("from $$0C$$ to $$100C$$")) << note;
  }
}

// The surface resistivity named by its conditioning, at phase level; the
// volume resistivity with its conductivity at phase level (92ML StaCool,
// the printable dielectric) or at orientation 0 "C-96/35/90".  COOLSPAN
// TECA's silver-filled film conducts: 3.8e-6 ohm-m by four point probe
// (its source's 3.8E+06 has the exponent's sign slipped).
TEST(CircuitBoardsSubstratesP45_RogersThermalAndPtfe, ResistivityPairs) {
  const struct {
    long uid;
    double surface, volume;
    int orientation;
  } pairs[] = {{STACOOL, 1e14, 4.9e13, -1},
               {TECA, 0, 3.8e-6, 0},
               {RADIX, 1.8e15, 1.9e13, -1},
               {AD255C, 3.6e13, 7.4e12, 0},
               {AD300D, 5.1e13, 1.7e12, 0}};
  for (const auto& x : pairs) {
    SCOPED_TRACE(x.uid);
    PolymerGradesTest::expectResistivityPairOf(run(), x.uid, x.volume, x.orientation);
    if (x.orientation == 0) {
      EXPECT_EQ("C-96/35/90", run().orientationLabel(x.uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
    }
    const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
    if (x.surface == 0) {
      EXPECT_EQ(nullptr, run().find(x.uid, SR, 0));
      continue;
    }
    const BlockOfData& d = run().at(x.uid, SR, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(run().phaseLabel(x.uid, SR, 0), str(d.note));
    EXPECT_EQ(x.surface, run().value(x.uid, SR, 0, -1, 293.15));
  }
}

// The AD-IM laminates' strengths and moduli along and across the machine
// direction, noted by the direction and the standard of the phase.
TEST(CircuitBoardsSubstratesP45_RogersThermalAndPtfe, MechanicalValuesByDirection) {
  expectMachineDirections(run(), AD255C, P::FLEXURAL_STRENGTH, 60.7, 44.1);
  expectMachineDirections(run(), AD255C, P::ULTIMATE_TENSILE_STRENGTH, 55.8, 45.5);
  expectMachineDirections(run(), AD255C, P::FLEXURAL_MODULUS, 6.4, 5.65);
  expectMachineDirections(run(), AD300D, P::FLEXURAL_STRENGTH, 152.4, 127.6);
  expectMachineDirections(run(), AD300D, P::ULTIMATE_TENSILE_STRENGTH, 122, 120.7);
  expectMachineDirections(run(), AD300D, P::FLEXURAL_MODULUS, 10.4, 9.58);
  for (long uid : {AD255C, AD300D}) {
    EXPECT_EQ("IPC-TM-650 2.4.4", run().phaseLabel(uid, P::FLEXURAL_STRENGTH, 0));
    EXPECT_EQ("IPC-TM-650 2.4.18.3", run().phaseLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0));
  }
// 705 psi, multiplied when loaded.
  EXPECT_NEAR(705 * ConstantsForSinglePointData::PSI_TO_MPA, run().value(TECA, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15),
              1e-9);
  EXPECT_DOUBLE_EQ(4.860975, run().value(TECA, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
}

// The specific heats in J/(g K) converted when loaded (to the nine digits
// a single value's text holds); the diffusivities
// k / (rho c) of the through-thickness conductivity, the sheets' densities
// and specific heats, to five significant digits.
TEST(CircuitBoardsSubstratesP45_RogersThermalAndPtfe, DiffusivityFromConductivityDensityAndSpecificHeat) {
  expectDiffusivity(run(), AD255C, 2.28, 0.81);
  expectDiffusivity(run(), AD300D, 2.23, 0.8);
  EXPECT_NEAR(0.19359464627151052, run().value(AD255C, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(0.19120458891013384, run().value(AD300D, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
}

// The density along the three expansions from the sheet's density at
// 293 K: for the AD laminates the least-squares quadratic through it at
// 223, 283, 293 and 561 K; for 92ML StaCool and the printable dielectric
// within 1e-4 of it over their range.
TEST(CircuitBoardsSubstratesP45_RogersThermalAndPtfe, DensityFromExpansion) {
  expectDensityFitToExpansion(run(), AD255C, 2.28, {223, 283, 293, 561});
  expectDensityFitToExpansion(run(), AD300D, 2.23, {223, 283, 293, 561});
  const struct {
    long uid;
    double rho, lo, hi;
  } others[] = {{STACOOL, 2.26, 293, 398.16}, {RADIX, 1.36, 273, 616}};
  for (const auto& o : others)
    for (int k = 0; k <= 10; ++k) {
      const double t = o.lo + (o.hi - o.lo) * k / 10;
      EXPECT_NEAR(1.0, run().value(o.uid, P::DENSITY, 0, -1, t) / densityAlongExpansion(run(), o.uid, o.rho, t), 1e-4)
          << o.uid << " " << t;
    }
}

// Expansion triples below the glass transition for 92ML StaCool (from
// 20 C, extrapolated from 50 C) and the AD laminates (from 223 K); COOLSPAN
// TECA the same in every direction and the printable dielectric by
// direction across their glass transitions (352 and 586 K, 0.15 K below
// the stored ones), noted with the warning of the transition and without
// a coefficient set.
TEST(CircuitBoardsSubstratesP45_RogersThermalAndPtfe, Expansion) {
  const struct {
    long uid;
    double lo, hi, a[3];
  } triples[] = {{STACOOL, 293, 398.16, {1.8e-5, 1.8e-5, 2.7e-5}},
                 {AD255C, 223, 561, {3.4e-5, 2.6e-5, 1.96e-4}},
                 {AD300D, 223, 561, {2.4e-5, 2.3e-5, 9.8e-5}}};
  for (const auto& t : triples)
    for (int o = 0; o < 3; ++o) expectExpansionTriple(run(), t.uid, o, boardDirection(o), t.lo, t.hi, t.a[o]);
  const std::string tg = str(ConstantsForPlasticsData::TG_WARNING);
  const struct {
    long uid;
    int o;
    double tb, hi, a1, a2;
  } pairs[] = {{TECA, 0, 352, 382, 4.5e-5, 7e-5},
               {RADIX, 0, 586, 616, 7.6e-5, 7.5e-5},
               {RADIX, 1, 586, 616, 7.6e-5, 7.5e-5},
               {RADIX, 2, 586, 616, 1.23e-4, 1.2e-4}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(testing::Message() << p.uid << " " << p.o);
    expectTgPairValues(run(), p.uid, p.o, p.tb, 273, p.hi, p.a1, p.a2);
    EXPECT_EQ(nullptr, run().find(p.uid, P::CTE, 0, p.o));
    const std::string dll = str(run().at(p.uid, P::DL_L, 0, p.o).note), mte = str(run().at(p.uid, P::MTE, 0, p.o).note);
    EXPECT_NE(std::string::npos, dll.find(tg));
    EXPECT_NE(std::string::npos, dll.find(fromMte().substr(2)));
    EXPECT_EQ(mte.size() - tg.size(), mte.rfind(tg)) << mte;
    EXPECT_EQ(std::string::npos, mte.find(fromMte().substr(2)));
    EXPECT_LT(p.tb, run().byId(p.uid).getTg());
  }
  EXPECT_EQ(nullptr, run().find(TECA, P::DL_L, 0, 1));
  EXPECT_NEAR(4.5e-5, run().value(TECA, P::MTE, 0, 0, 352 * (1 + 1e-12)), 1e-12);
}

// 92ML StaCool's conductivity: 0.023 W/(cm K) in the plane, through the
// thickness the line through 0.017 at 296 K and 0.016 at 323 K.  COOLSPAN
// TECA's storage modulus: a cubic to 373 K and a line on to 423.16 K,
// continuous and falling.  The printable dielectric's permittivity and
// dissipation factor in ln of the frequency from 10 to 24 GHz.
TEST(CircuitBoardsSubstratesP45_RogersThermalAndPtfe, CurvesOfTheThermalMaterials) {
  for (int o : {0, 1}) EXPECT_EQ(0.023, run().value(STACOOL, P::THERMAL_CONDUCTIVITY, 0, o, 293.15)) << o;
  EXPECT_NEAR(0.017, run().value(STACOOL, P::THERMAL_CONDUCTIVITY, 0, 2, 296), 1e-10);
  EXPECT_NEAR(0.016, run().value(STACOOL, P::THERMAL_CONDUCTIVITY, 0, 2, 323), 1e-10);
  EXPECT_NEAR(0.0171111, run().value(STACOOL, P::THERMAL_CONDUCTIVITY, 0, 2, 293), 1e-7);
  EXPECT_NEAR(0.0159941, run().value(STACOOL, P::THERMAL_CONDUCTIVITY, 0, 2, 323.16), 1e-7);
  const int E = P::ELASTIC_MODULUS;
  EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS), run().phaseLabel(TECA, E, 0));
  EXPECT_NEAR(run().value(TECA, E, 0, -1, 373 * (1 - 1e-12)), run().value(TECA, E, 0, -1, 373 * (1 + 1e-12)), 1e-6);
  for (double t = 233; t < 423; t += 10) EXPECT_GT(run().value(TECA, E, 0, -1, t), run().value(TECA, E, 0, -1, t + 10)) << t;
  for (int p : {DK, DF}) {
    const BlockOfData& d = run().at(RADIX, p, 0, 0);
    EXPECT_EQ(7, d.getEquationType()) << p;
    EXPECT_EQ(1e10, d.getTemperature(0));
    EXPECT_EQ(2.4e10, d.getTemperature(1));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(RADIX, p, 0, 0));
  }
  EXPECT_NEAR(2.8, run().value(RADIX, DK, 0, 0, 1.7e10), 1e-12);
  EXPECT_NEAR(0.0043, run().value(RADIX, DF, 0, 0, 1e10), 1e-9);
  EXPECT_NEAR(0.0046, run().value(RADIX, DF, 0, 0, 2.4e10), 1e-9);
}

}  // namespace
