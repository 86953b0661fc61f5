// The LOCTITE CB, D, E and EA adhesives and underfills of zDefineEpoxiesP23:
// the records in their groups with identities read against their data
// sheets' compositions, the resistivity pairs (bounds on three D grades),
// the EA sheets' values to ISO 527, the expansion sets of the recipe and
// the dielectric curves of EA 3421 and EA 3430.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesP20Test;

// The last argument, 15, equals the length of IDS below, so a record added to this run changes
// both.
const Epoxies& run() { return classRun(23, 30, 15); }

// Four of the fifteen slots hold -1 in place of an ID; the other eleven are the uids of the
// identity rows in the first test. Positions count, so a new record needs its slot in sequence.
const std::vector<long> IDS = {-1,    11061, -1, 11388, 11389, 11390, 11391, -1,
                               11336, 11337, -1, 11030, 11031, 11032, 11033};

TEST(EpoxiesP23_LoctiteBondingAndUnderfills, AppendsFifteenRecordsInTheirGroups) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 40, 42);
  // The third column is the glass transition in kelvin: 411.15 for 11061 is 138 C. A 0 there, as
  // for 11030, stands for a record that has none.
  const Identity rows[] = {
      {11061, 0, 411.15, EP_TYPE, 4},  {11388, 6, 358.15, EP_TYPE, 8},  {11389, 23, 358.15, EP_TYPE, 8},
      {11390, 0, 345.15, EP_TYPE, 8},  {11391, 20, 358.15, EP_TYPE, 8}, {11336, 0, 378.15, EP_TYPE, 2},
      {11337, 0, 408.15, EP_TYPE, 2},  {11030, 7, 0, EP_TYPE, 6},       {11031, 0, 328.15, EP_TYPE, 13},
      {11032, 0, 331.15, EP_TYPE, 14}, {11033, 80, 327.15, EP_TYPE, 9},
  };
  expectLaterIdentities(run(), rows, "C");
  for (const Identity& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = run().byId(r.uid);
    // The Hysol names of EA 608, EA 3421 and EA 3430.
    const std::string name = str(m.getFullName());
    const bool hysol = r.uid == 11030 || r.uid == 11031 || r.uid == 11032;
    // substr(11) drops the eleven characters of "LOCTITE EA ", so "LOCTITE EA 608" gives "Hysol
    // 608". The remaining rows must have an empty other name.
    EXPECT_EQ(hysol ? "Hysol " + name.substr(11) : std::string(), str(m.getOtherNames()));
  }
  expectVersionAndReference(run(), VERSION, run().at(11388, P::ELECTRICAL_RESISTIVITY, 0).getReference(),
                            {{11031, P::SURFACE_ELECTRICAL_RESISTIVITY},
                             {11032, P::SURFACE_ELECTRICAL_RESISTIVITY},
                             {11033, P::SURFACE_ELECTRICAL_RESISTIVITY}});
  // EA 608 names no glass transition nor resistivity; EA 3463 no density.
  EXPECT_EQ(nullptr, run().find(11030, P::ELECTRICAL_RESISTIVITY, 0, -1));
  // Index 0 is the cured material and 1 the uncured one, so both lookups are needed to show that
  // no density is held at all.
  EXPECT_EQ(nullptr, run().find(11033, P::DENSITY, 0, -1));
  EXPECT_EQ(nullptr, run().find(11033, P::DENSITY, 1, -1));
}

TEST(EpoxiesP23_LoctiteBondingAndUnderfills, ResistivityPairsAndEaSheetValues) {
  const struct {
    long uid;
    double ohmM;
  } pairs[] = {{11388, 1e12}, {11389, 1e12}, {11390, 1e12},  {11391, 1e12},
               {11031, 1e13}, {11032, 3e13}, {11033, 1.1e12}};
  std::vector<long> uids;
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.uid);
    uids.push_back(p.uid);
    EXPECT_DOUBLE_EQ(p.ohmM, valueOf(run(), p.uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    // 11389 stays out although its value is also 1e12 ohm-m: its note cites a method, while these
    // three give a limit.
    const bool bound = p.uid == 11388 || p.uid == 11390 || p.uid == 11391;
    // Comparing find() with 0 requires the note to begin with this text; finding it further on
    // would fail.
    EXPECT_EQ(
        0u,
        str(run().at(p.uid, P::ELECTRICAL_RESISTIVITY, 0).getNote()).find(bound ? "minimum value" : "IEC(60093)IEC"));
    // The reciprocal turns the limit round: a resistivity of at least 1e12 ohm-m means a
    // conductivity of at most 1e-12 S/m, hence "maximum" here against "minimum" above.
    EXPECT_EQ(
        0u,
        str(run().at(p.uid, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()).find(bound ? "maximum value" : "IEC(60093)IEC"));
  }
  expectResistivityPairs(run(), uids);
  // D 125 F-DR holds the sets of D 125 F but for its resistivity bound.
  for (int p : {(int)P::THERMAL_CONDUCTIVITY, (int)P::DL_L, (int)P::CTE, (int)P::MTE}) {
    EXPECT_TRUE(sameCurve(run().at(11389, p, 0), run().at(11391, p, 0))) << p;
  }
  EXPECT_TRUE(sameCurve(run().at(11389, P::DENSITY, 0), run().at(11391, P::DENSITY, 0)));
  // The two resistivities are equal in number, so only the notes tell the measured value from the
  // bound.
  EXPECT_NE(run().at(11389, P::ELECTRICAL_RESISTIVITY, 0).getNote(),
            run().at(11391, P::ELECTRICAL_RESISTIVITY, 0).getNote());
  // Conductivity k is in W/(cm-K), so 0.0028 is 0.28 W/(m-K); strength is in MPa, elongation in
  // percent and modulus in GPa.
  const struct {
    long uid;
    double surface, uts, el, e, k;
  } ea[] = {{11031, 4e15, 28, 6, 0.965, 0.0028},
            {11032, 2e17, 36, 2, 3.21, 0.003},
            {11033, 4.6e13, 18.8, 0.3, 0.105, 0.0101}};
  for (const auto& c : ea) {
    SCOPED_TRACE(c.uid);
    EXPECT_DOUBLE_EQ(c.surface, valueOf(run(), c.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_DOUBLE_EQ(c.uts, valueOf(run(), c.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
    // Elongation is looked up with orientation 0, which carries the "at break" label checked
    // below; the other properties here use -1.
    EXPECT_DOUBLE_EQ(c.el, valueOf(run(), c.uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    EXPECT_DOUBLE_EQ(c.e, valueOf(run(), c.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    EXPECT_DOUBLE_EQ(c.k, valueOf(run(), c.uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
    for (int p : {(int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::ELASTIC_MODULUS, (int)P::PERCENT_ELONGATION}) {
      EXPECT_EQ("ISO 527", run().phaseLabel(c.uid, p, 0)) << p;
    }
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(c.uid, P::PERCENT_ELONGATION, 0, 0));
    EXPECT_EQ(singleNote("ISO(8302)ISO"), str(run().at(c.uid, P::THERMAL_CONDUCTIVITY, 0).getNote()));
  }
}

// Every record's expansion follows the recipe; the D grades' cured density
// is 1.015 times their uncured density.
TEST(EpoxiesP23_LoctiteBondingAndUnderfills, ExpansionRecipe) {
  // The first empty list would name records without expansion curves; leaving it empty exempts
  // none of this run.
  expectRecipeOfAll(run(), IDS, {}, {}, 0.002);
  // The D grades' figures come from the uncured densities: 1.015 * 1.2 = 1.218, 1.015 * 1.275 =
  // 1.294125 and 1.015 * 1.35 = 1.37025.
  const struct {
    long uid;
    double rho;
  } densities[] = {{11061, 1.42},    {11388, 1.218}, {11389, 1.294125}, {11391, 1.294125},
                   {11390, 1.37025}, {11030, 1.18},  {11031, 1.10},     {11032, 1.20}};
  for (const auto& d : densities) {
    EXPECT_NEAR(d.rho, valueOf(run(), d.uid, P::DENSITY, 0, -1, 293), 1e-5) << d.uid;
  }
  for (long uid : {11388L, 11389L, 11390L, 11391L}) {
    EXPECT_NEAR(1.015 * valueOf(run(), uid, P::DENSITY, 1, -1, 293.15), valueOf(run(), uid, P::DENSITY, 0, -1, 293),
                1e-5)
        << uid;
    EXPECT_EQ(0u, str(run().at(uid, P::DENSITY, 0).getNote()).find("cured material, ")) << uid;
  }
  // The curve changes piece at 411 K, near the glass transition, and both sides must meet there.
  // An expansion of 0.005664 from 293 K gives 1.42 / 1.005664^3 = 1.396142.
  EXPECT_NEAR(1.396142, valueOf(run(), 11061, P::DENSITY, 0, -1, 411 - 1e-9), 2e-6);
  EXPECT_NEAR(1.396142, valueOf(run(), 11061, P::DENSITY, 0, -1, 411 + 1e-9), 2e-6);
  EXPECT_NE(std::string::npos, str(run().at(11033, P::DL_L, 0).getNote()).find("cured 1 week at $$23C$$"));
}

// The dielectric curves at 23 C to IEC 60250 through the sheets' values at
// 1 kHz, 1 MHz and 10 MHz.
TEST(EpoxiesP23_LoctiteBondingAndUnderfills, DielectricCurves) {
  const struct {
    long uid;
    double dk[3], df[3];
  } grades[] = {{11031, {4.3, 3.7, 3.6}, {0.04, 0.04, 0.03}}, {11032, {3.07, 3.26, 3.57}, {0.04, 0.04, 0.01}}};
  // These frequencies in Hz are the x values of the curves. They go in where other properties take
  // a temperature, so the test temperature is held apart, as the reference temperature of 296.15
  // K.
  const double f[] = {1e3, 1e6, 1e7};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    for (int p : {DK, DF}) {
      const BlockOfData& d = run().at(g.uid, p, 0, 0);
      EXPECT_EQ("IEC 60250", run().phaseLabel(g.uid, p, 0));
      EXPECT_EQ("tested at $$23C$$", run().orientationLabel(g.uid, p, 0, 0));
      EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK());
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
      // For DK this compares the note with itself; it matters on the DF pass, where it ties the
      // loss curve's note to the permittivity's.
      EXPECT_EQ(run().at(g.uid, DK, 0, 0).getNote(), d.getNote());
      for (int k = 0; k < 3; ++k) {
        // The fit need only pass within 0.006 of the sheet's figures, so 4.3 at 1 kHz accepts
        // 4.294 to 4.306.
        EXPECT_NEAR(p == DK ? g.dk[k] : g.df[k], valueAt(d, p, f[k]), 0.006) << p << " at " << f[k];
      }
    }
  }
  // Together with the comparison inside the loop, this one link between the grades shows that all
  // four curves share the same note.
  EXPECT_EQ(run().at(11031, DK, 0, 0).getNote(), run().at(11032, DF, 0, 0).getNote());
}

}  // namespace
