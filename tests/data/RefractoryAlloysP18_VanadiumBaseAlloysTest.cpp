// The vanadium-base alloys (zDefineRefractoryAlloysP18): five groups behind
// their separators with compositions from the atomic weights (V-Ti-O by
// its formula, with its molecular weight), the heat capacities that are
// the specific heats times the formula weights, the liquids' surface
// tension alone for four V-Ti alloys, the V-Ti-Al rupture lines and master
// curves, V-4Cr-4Ti's twice-set composition and creep rate through its
// points, and V-5Cr-5Ti's elastic constants and strain-life curves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/RefractoryAlloysTestSupport.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return vanadiumBaseAlloys(); }

constexpr int O = 7, AL = 12, TI = 21, V = 22, CR = 23, TA = 72;

const Row SEPARATOR_V = {-1, "", "V", Per::WT, {}, 0, 0, 0, 0};

// The oxygen-dissolved V-Ti alloys carry the formula's composition with
// its molecular weight, checked below; their rows name it literally.
const std::vector<Row> ROWS = {
    SEPARATOR_V,
    {2342, "V - 22.6 Ta (wt %)", "V", Per::WT, {{V, 0}, {TA, 22.6}}, 2107, 2123, 3, 1},
    {2343, "V - 35.9 Ta (wt %)", "V", Per::WT, {{V, 0}, {TA, 35.9}}, 2100, 2100, 3, 1},
    {2344, "V - 46.4 Ta (wt %)", "V", Per::WT, {{V, 0}, {TA, 46.4}}, 2108, 2162, 3, 1},
    {2345, "V - 63.4 Ta (wt %)", "V", Per::WT, {{V, 0}, {TA, 63.4}}, 2147, 2443, 3, 1},
    SEPARATOR_V,
};

const std::vector<Row> V_TI_ROWS = {
    SEPARATOR_V,
    {2346, "V - 4.7 Ti (wt %)", "V", Per::WT, {{V, 0}, {TI, 4.7}}, 2130.15, 2148.15, 4, 1},
    {2347, "V - 9.4 Ti (wt %)", "V", Per::WT, {{V, 0}, {TI, 9.4}}, 2081.15, 2113.15, 3, 1},
    {16209, "V - 11.8 Ti (wt %)", "V", Per::AT, {{V, 0}, {TI, 12.5}}, 2059.15, 2095.15, 1, 0},
    {2348, "V - 14.2 Ti (wt %)", "V", Per::WT, {{V, 0}, {TI, 14.2}}, 2038.15, 2078.15, 3, 1},
    {2349, "V - 20 Ti (wt %)", "V", Per::WT, {{V, 0}, {TI, 20}}, 1996.15, 2038.15, 3, 1},
    {16208, "V - 23.9 Ti (wt %)", "V", Per::AT, {{V, 0}, {TI, 25}}, 1971.15, 2017.15, 1, 0},
    {16207, "V - 36.1 Ti (wt %)", "V", Per::AT, {{V, 0}, {TI, 37.5}}, 1918.15, 1953.15, 1, 0},
    {16206, "V - 48.4 Ti (wt %)", "V", Per::AT, {{V, 0}, {TI, 50}}, 1890.15, 1908.15, 1, 0},
    {-1, "", "Ti", Per::WT, {}, 0, 0, 0, 0},
    {9474, "V - 40 Ti - 5 Al (wt %)", "V Ti", Per::WT, {{V, 0}, {TI, 40}, {AL, 5}}, 0, 0, 8, 0},
    {9472, "V - 50 Ti - 5 Al (wt %)", "V Ti", Per::WT, {{V, 0}, {TI, 50}, {AL, 5}}, 0, 0, 7, 0},
    {9473, "V - 50 Ti - 10 Al (wt %)", "V Ti", Per::WT, {{V, 0}, {TI, 50}, {AL, 10}}, 0, 0, 4, 0},
    SEPARATOR_V,
    {2350, "V - 4 Cr - 4 Ti (wt %)", "V", Per::WT, {{V, 0}, {CR, 4}, {TI, 4}}, 0, 0, 8, 1},
    {16304, "V - 5 Cr - 5 Ti (wt %)", "V", Per::WT, {}, 0, 0, 15, 0, "bal. V, (4-5) Cr, (4-5) Ti (wt %)"},
};

/// A run starting `first` records into the class, for the tables after
/// the V-Ti-O group.
struct Tail {
  const Alloys& run;
  int first;
  long start() const { return run.start() + first; }
  long end() const { return run.end(); }
  const FXArray<Material>& materials() const { return run.materials(); }
  const Material& record(int i) const { return run.record(first + i); }
};

struct Formula {
  long uid;
  double v, ti, o;
  double meltingK;
  const char* note;
};

const Formula FORMULAS[] = {
    {17228, 0.94, 0.06, 0.13, 2100, "Debye temperature = $$480K$$, order-disorder transition near $$799K$$"},
    {17229, 0.92, 0.08, 0.16, 2100, "Debye temperature = $$510K$$, order-disorder transition near $$803K$$"},
    {17230, 0.91, 0.09, 0.18, 2100, "Debye temperature = $$530K$$, order-disorder transition near $$799K$$"},
    {17231, 0.84, 0.16, 0.16, 0, ""},
    {17232, 0.79, 0.21, 0.16, 0, ""},
    {17233, 0.77, 0.23, 0.18, 0, ""},
};

TEST(RefractoryAlloysP18_VanadiumBaseAlloys, AppendsFiveGroupsBehindTheirSeparators) {
  EXPECT_EQ(a().start() + 28, a().end());
  for (int i = 0; i < (int)ROWS.size() - 1; ++i) {
    SCOPED_TRACE(i);
    const Row& r = ROWS[i];
    const Material& m = a().record(i);
    if (r.uid == -1) {
      expectSeparator(m, r.family);
      continue;
    }
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(compositionOf(r.per, r.composition), str(m.getComposition()));
    EXPECT_EQ(r.solidusK, m.getTsol());
    EXPECT_EQ(r.liquidusK, m.getTliq());
  }
  expectSeparator(a().record(5), "V");
  expectRecords(Tail{a(), 12}, V_TI_ROWS);
}

// The formula compositions end with their molecular weight, which the
// record keeps; only the first three have a melting point and a note.  The
// heat capacity is the specific heat times 4.184 and that weight.
TEST(RefractoryAlloysP18_VanadiumBaseAlloys, OxygenDissolvedAlloysByTheirFormula) {
  for (int k = 0; k < 6; ++k) {
    const Formula& f = FORMULAS[k];
    SCOPED_TRACE(f.uid);
    const Material& m = a().record(6 + k);
    EXPECT_EQ(f.uid, m.getUniqueID());
    std::vector<int> e = {V, TI, O};
    std::vector<double> n = {f.v, f.ti, f.o};
    int count = 3;
    EXPECT_EQ(str(CompoStr::getCompoStrWithMW_from_at(atomicWeights(), &count, e.data(), n.data())),
              str(m.getComposition()));
    const double mw = f.v * atomicWeights()[V] + f.ti * atomicWeights()[TI] + f.o * atomicWeights()[O];
    EXPECT_NEAR(mw, m.getMolecularWeight(), 0.01);
    EXPECT_EQ(f.meltingK, m.getTmp());
    EXPECT_EQ(f.note, str(m.getMaterialNote()));
    const BlockOfData& hc = a().at(f.uid, P::HEAT_CAPACITY, 0, -1);
    const BlockOfData& cp = a().at(f.uid, P::SPECIFIC_HEAT, 0, -1);
    EXPECT_EQ(hc.getTemperature(0), cp.getTemperature(0));
    EXPECT_EQ(hc.getTemperature(1), cp.getTemperature(1));
    for (double T : {hc.getTemperature(0), hc.getTemperature(1)})
      EXPECT_NEAR(
          1.0, DataChecker::value(hc, P::HEAT_CAPACITY, T) / (4.184 * mw * DataChecker::value(cp, P::SPECIFIC_HEAT, T)),
          1e-3);
  }
}

// Four V-Ti alloys hold only the liquid's surface tension, at phase 1;
// the liquid's tension falls with temperature and with titanium.
TEST(RefractoryAlloysP18_VanadiumBaseAlloys, LiquidSurfaceTension) {
  const long BY_TITANIUM[] = {2346, 16209, 16208, 16207, 16206};
  double last = 1e9;
  for (long uid : BY_TITANIUM) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(nullptr, a().find(uid, P::SURFACE_TENSION, 0, -1));
    const BlockOfData& d = a().at(uid, P::SURFACE_TENSION, 1, -1);
    EXPECT_LT(DataChecker::value(d, P::SURFACE_TENSION, d.getTemperature(1)),
              DataChecker::value(d, P::SURFACE_TENSION, d.getTemperature(0)));
    const double at1900 = DataChecker::value(d, P::SURFACE_TENSION, 1900);
    EXPECT_LT(at1900, last);
    last = at1900;
  }
}

// The V-Ti-Al rupture lines with carbon follow the quoted master curve of
// V-40Ti-5Al and the supplied one of V-50Ti-5Al within 8 %, their lines
// fitted as stress over ln hours; V-50Ti-10Al has none.
TEST(RefractoryAlloysP18_VanadiumBaseAlloys, RuptureFollowsTheMasterCurves) {
  for (const MasterFamily& f : std::vector<MasterFamily>{{9474, P::STRESS_RUPTURE, 1, 2, 22.5, 773, 874, 6, 0.08},
                                                         {9472, P::STRESS_RUPTURE, 1, 2, 27.5, 773, 874, 2, 0.08}}) {
    SCOPED_TRACE(f.uid);
    const BlockOfData& master = a().at(f.uid, f.property, f.phase, f.master);
    expectMasterCurve(master, f.c, f.minT, f.maxT, f.spread);
    for (int o = 0; o < f.master; ++o)
      expectOnMasterCurve(a().at(f.uid, f.property, f.phase, o), master, f.property, f.c, f.tolerance, 4);
  }
  EXPECT_EQ(nullptr, a().find(9472, P::STRESS_RUPTURE, 0, 2));
  EXPECT_EQ(nullptr, a().find(9473, P::STRESS_RUPTURE, 1, 0));
}

// V-4Cr-4Ti's creep rate keeps the quoted points; its true stress-strain
// curves start at the yield strengths their notes state.
TEST(RefractoryAlloysP18_VanadiumBaseAlloys, VanadiumChromiumTitanium) {
  expectThroughMeasuredPoints(a(), 2350, P::CREEP_RATE, 0, 0, 7, 0.06);
  const double YIELD[] = {288, 235, 234};
  for (int o = 0; o < 3; ++o)
    EXPECT_NEAR(YIELD[o],
                DataChecker::value(a().at(2350, P::TRUE_STRESS_TRUE_STRAIN, 0, o), P::TRUE_STRESS_TRUE_STRAIN, 0),
                1e-6);
  // V-5Cr-5Ti: Poisson's ratio and bulk modulus from E and G.
  for (double T : {293.0, 650.0, 1000.0}) {
    const double E = DataChecker::value(a().at(16304, P::ELASTIC_MODULUS, 0, -1), P::ELASTIC_MODULUS, T);
    const double G = DataChecker::value(a().at(16304, P::SHEAR_MODULUS, 0, -1), P::SHEAR_MODULUS, T);
    EXPECT_NEAR(E / (2 * G) - 1, DataChecker::value(a().at(16304, P::POISSONS_RATIO, 0, -1), P::POISSONS_RATIO, T),
                1e-3);
    EXPECT_NEAR(E * G / (3 * (3 * G - E)),
                DataChecker::value(a().at(16304, P::BULK_MODULUS, 0, -1), P::BULK_MODULUS, T), 0.5);
  }
  // Strain-life: the high-vacuum tests outlast the rough-vacuum one at
  // the same strain range; every curve falls with the cycles.
  const BlockOfData& rough = a().at(16304, P::FATIGUE_E_N_CURVE, 0, 0);
  const BlockOfData& high = a().at(16304, P::FATIGUE_E_N_CURVE, 0, 1);
  EXPECT_LT(DataChecker::value(rough, P::FATIGUE_E_N_CURVE, 20000),
            DataChecker::value(high, P::FATIGUE_E_N_CURVE, 20000));
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = a().at(16304, P::FATIGUE_E_N_CURVE, 0, o);
    EXPECT_EQ(1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_GT(DataChecker::value(d, P::FATIGUE_E_N_CURVE, d.getTemperature(0)),
              DataChecker::value(d, P::FATIGUE_E_N_CURVE, d.getTemperature(1)));
  }
}

}  // namespace
