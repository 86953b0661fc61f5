// The copper-nickel-tin alloys C72500, C72800 and C72900 and the nickel
// silver C74500 (zDefineCuAlloysP49): the records and their counts, the
// mended designation, the constants computed from each record's own
// values, the resistivity pairs, the expansion chains, the tempers with
// the mended yield notes, C74500's sheet and wire, C72900's thermal
// curves and fatigue, and C74500's annealed lot.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C72500 = 9737, C72800 = 798, C72900 = 3123, C74500 = 9738;
const Coppers run(49, 49);

}  // namespace

TEST(CuAlloysP49, AppendsFourAlloysAndASeparator) {
  expectAppends({49, 5, 1, C72500}, 240);
  expectRecordIds(run, {C72500, C72800, C72900, -1, C74500});
  expectSeparatorsAt(run, {3});
  expectMelting(
      run, {{C72500, 1333.15, 1403.15}, {C72800, 1190.15, 1355.15}, {C72900, 1223.15, 1388.15}, {C74500, 0, 1293.15}});
  expectRecordCounts(run, {{C72500, 5, 40}, {C72800, 5, 38}, {C72900, 10, 14}, {C74500, 5, 60}});
}

// C72900's ISO/EN/DIN designation is the source's "CuNi5Sn8", as written,
// beside the 15% nickel of its composition.
TEST(CuAlloysP49, Designations) {
  expectDesignations(run.byId(C72900), {{0, "C72900"}, {2, "CuNi5Sn8"}, {4, "B740"}});
  EXPECT_NE(std::string::npos, str(run.byId(C72900).getComposition()).find("(14.5-15.5) Ni"));
  expectDesignations(run.byId(C72500), {{0, "C72500"}, {1, "2.0885"}, {2, "CuNi9Sn2 / CW351H"}});
  expectDesignations(run.byId(C74500), {{0, "C74500"}, {2, "CuNi10Zn27"}, {3, "C7451"}, {8, "CuNi10Zn27"}});
}

// v and K from E and G; the diffusivity k / (rho cp) at 293 K (C74500's
// conductivity its annealed lot's), C72900's along its conductivity and
// specific heat curves.
TEST(CuAlloysP49, ConstantsFromTheRecordsOwnValues) {
  for (long uid : {C72500, C72800, C72900, C74500}) {
    expectElasticFromEG(run, uid, -1, run.rt(uid, DP::ELASTIC_MODULUS, 0));
  }
  for (long uid : {C72500, C72800}) expectDiffusivityFromOwnValues(run, uid, -1, -1);
  expectDiffusivityFromOwnValues(run, C74500, 0, -1);
  for (double T = 293; T <= 373; T += 20) {
    const double k = run.value(C72900, DP::THERMAL_CONDUCTIVITY, 0, -1, T);
    const double rhoCp = run.value(C72900, DP::DENSITY, 0, -1, T) * run.value(C72900, DP::SPECIFIC_HEAT, 0, -1, T);
    EXPECT_NEAR(k / (4.184 * rhoCp), run.value(C72900, DP::THERMAL_DIFFUSIVITY, 0, -1, T), 1e-3) << T;
  }
}

TEST(CuAlloysP49, ResistivityPairs) {
  const struct {
    long uid;
    double rho;
  } pairs[] = {{C72500, 1.567364e-7}, {C72800, 1.593e-7}, {C72900, 2.22e-7}, {C74500, 1.92e-7}};
  for (const auto& p : pairs) {
    expectResistivityPair(run, p.uid, p.rho, "annealed");
    EXPECT_EQ("", str(run.at(p.uid, DP::ELECTRICAL_RESISTIVITY, 0).note)) << p.uid;
  }
}

// The expansion chains: C72500's from 273 K, C72900's to 473 K and
// C74500's strictly; C72800's coefficient a fit of its own to the slope of
// its interpolated dL/L, within 8%.
TEST(CuAlloysP49, ExpansionChains) {
  expectExpansionChain(run, C72500, 273, 573.16, 8.890, 1e-4);
  expectExpansionChain(run, C72900, 293, 473.16, 9.000, 1e-4);
  expectExpansionChain(run, C74500, 293, 573.16, 8.690, 1e-4);
  EXPECT_NEAR(0, run.value(C72800, DP::DL_L, 0, -1, 293), 1e-10);
  for (double T = 303; T < 573; T += 30) {
    const double e = run.value(C72800, DP::DL_L, 0, -1, T);
    EXPECT_NEAR(run.value(C72800, DP::MTE, 0, -1, T) * (T - 293), e, 1e-9) << T;
    const double slope = run.value(C72800, DP::DL_L, 0, -1, T + 0.5) - run.value(C72800, DP::DL_L, 0, -1, T - 0.5);
    EXPECT_NEAR(slope, run.value(C72800, DP::CTE, 0, -1, T), 0.08 * slope) << T;
    EXPECT_NEAR(8.950 / std::pow(1 + e, 3), run.value(C72800, DP::DENSITY, 0, -1, T), 1e-3) << T;
  }
  const std::string limited = "limited data, only 1 value was given at $$473.2K$$";
  EXPECT_EQ(0u, str(run.at(C72900, DP::MTE, 0).note).find(limited));
}

// C72500's data sheet: the yield strengths of the R tempers minima by their
// label, their notes built with "typical value" as the source builds them,
// the R610 temper without an elongation; its strengths carry the default
// version, the handbook's of the other three alloys "978".
TEST(CuAlloysP49, DataSheetTempers) {
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  const std::string typical = str(ConstantsForEstimatedFrom::TYPICAL_VALUE);
  CuAlloysTest::TemperKinds kinds{11,
                                  {{10, minimum}},
                                  {{7, minimum}, {8, minimum}, {9, minimum}, {10, minimum}},
                                  {{5, minimum}, {6, "maximum value"}, {7, minimum}, {8, minimum}, {9, minimum}},
                                  {10},
                                  {10}};
  kinds.ysNote = {{7, typical}, {8, typical}, {9, typical}, {10, typical}};
  expectDataSheetTempers(run, C72500, kinds);
  EXPECT_EQ(" +/- 20%", str(run.at(C72500, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0).note).substr(23));
  const std::string v948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  int handbook = 0;
  for (long uid : {C72500, C72800, C72900, C74500}) {
    DataTest::forEachDataSet(run.byId(uid), [&](int p, int, int o, const BlockOfData& d) {
      if (o < 0 || (p != DP::ULTIMATE_TENSILE_STRENGTH && p != DP::YIELD_STRENGTH && p != DP::PERCENT_ELONGATION))
        return;
      EXPECT_EQ(uid == C72500 ? v948 : "978", str(d.getAddEditHistoryVersionStr())) << uid;
      if (uid != C72500) ++handbook;
    });
  }
  EXPECT_EQ(90, handbook);
}

// The handbook's tempers: strengths in ksi stored times 6.895, to the seven
// figures an orientation's value keeps (C72800's averaged rod a third of
// its sum), elongations as given; C72800's notes
// the temper's hardness, the product form and the property's close.
TEST(CuAlloysP49, HandbookTempers) {
  const double ksi = ConstantsForSinglePointData::KSI_TO_MPA;
  EXPECT_EQ(611.5865, run.rt(C72800, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(13.4, run.rt(C72800, DP::PERCENT_ELONGATION, 0, 0));
  EXPECT_NEAR(440.8 / 3 * ksi, run.rt(C72800, DP::ULTIMATE_TENSILE_STRENGTH, 9, 0), 1e-3);
  EXPECT_NEAR(38.0 / 3, run.rt(C72800, DP::PERCENT_ELONGATION, 9, 0), 1e-5);
  EXPECT_NEAR(18 * ksi, run.rt(C74500, DP::YIELD_STRENGTH, 0, 0), 1e-4);
  for (int q = 0; q < 10; ++q) {
    SCOPED_TRACE(q);
    const std::string form = run.orientationLabel(C72800, DP::ULTIMATE_TENSILE_STRENGTH, q, 0);
    const std::string uts = str(run.at(C72800, DP::ULTIMATE_TENSILE_STRENGTH, q, 0).note);
    EXPECT_EQ(uts.size() - form.size(), uts.rfind(", " + form) + 2);
    EXPECT_EQ(uts + ", 0.2% offset", str(run.at(C72800, DP::YIELD_STRENGTH, q, 0).note));
    EXPECT_EQ(uts + ", in LL(2 inch)LL", str(run.at(C72800, DP::PERCENT_ELONGATION, q, 0).note));
  }
  EXPECT_EQ(nullptr, run.find(C72900, DP::YIELD_STRENGTH, 0, 1));
  EXPECT_EQ(nullptr, run.find(C72900, DP::YIELD_STRENGTH, 1, 0));
  for (long uid : {C72500, C72800, C72900, C74500}) expectYieldBelowTensileValues(run, uid);
}

// C74500: ten annealed orientations (sheet by grain size, then wire), sheet
// and wire of each rolled temper, spring wire alone; no yield for wire.
TEST(CuAlloysP49, NickelSilverSheetAndWire) {
  const int orientations[] = {10, 2, 2, 2, 2, 2, 1};
  for (int q = 0; q < 7; ++q) {
    SCOPED_TRACE(q);
    for (int o = 0; o < 11; ++o) {
      const bool present = o < orientations[q];
      EXPECT_EQ(present, run.find(C74500, DP::ULTIMATE_TENSILE_STRENGTH, q, o) != nullptr) << o;
      EXPECT_EQ(present, run.find(C74500, DP::PERCENT_ELONGATION, q, o) != nullptr) << o;
      const bool wire = (q == 0 && o >= 5) || (q > 0 && o == 1) || q == 6;
      EXPECT_EQ(present && !wire, run.find(C74500, DP::YIELD_STRENGTH, q, o) != nullptr) << o;
      if (present) {
        const std::string form = run.orientationLabel(C74500, DP::ULTIMATE_TENSILE_STRENGTH, q, o);
        EXPECT_EQ(wire ? 0u : std::string::npos, form.find("LL(0.08 inch)LL wire")) << form;
      }
    }
  }
  EXPECT_EQ("annealed, 70 micron grain size, hardness Rockwell 22 B, LL(0.04 inch)LL sheet, " +
                str(ConstantsForSinglePointData::YS_0p5_PERCENT_UNDER_LOAD),
            str(run.at(C74500, DP::YIELD_STRENGTH, 0, 0).note));
  EXPECT_EQ("spring, 84% cold worked, LL(0.08 inch)LL wire",
            str(run.at(C74500, DP::ULTIMATE_TENSILE_STRENGTH, 6, 0).note));
}

// C72900's rotating-beam curves at 20 C, R = -1, falling with the cycles;
// C74500's conductivity that of an annealed lot, rising as it warms.
TEST(CuAlloysP49, FatigueAndAnnealedLot) {
  const double last[] = {1.2e8, 1.1e8, 1.2e8};
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = run.at(C72900, DP::FATIGUE_S_N_CURVE, q, 0);
    expectExtras(d, -1, 1e10, 1.0);
    EXPECT_EQ(293.15, d.getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
    EXPECT_EQ(30000, d.getTemperature(0));
    EXPECT_EQ(last[q], d.getTemperature(1));
    EXPECT_EQ("tested at $$20C$$, R = -1, rotating beam, maximum stress",
              run.orientationLabel(C72900, DP::FATIGUE_S_N_CURVE, q, 0));
    double previous = 1e9;
    for (double n = 3e4; n <= last[q]; n *= 3) {
      const double s = run.value(C72900, DP::FATIGUE_S_N_CURVE, q, 0, n);
      EXPECT_LT(s, previous) << n;
      EXPECT_GT(s, 100) << n;
      previous = s;
    }
  }
  const BlockOfData& k = run.at(C74500, DP::THERMAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ("bal. Cu, 23.86 Zn, 10.36 Ni, 0.18 Mn, 0.08 Fe, 0.011 C (wt %)", str(k.getComposition()));
  EXPECT_EQ(str(k.note), run.orientationLabel(C74500, DP::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ(nullptr, run.find(C74500, DP::THERMAL_CONDUCTIVITY, 0));
  EXPECT_LT(run.value(C74500, DP::THERMAL_CONDUCTIVITY, 0, 0, 293),
            run.value(C74500, DP::THERMAL_CONDUCTIVITY, 0, 0, 473));
}
