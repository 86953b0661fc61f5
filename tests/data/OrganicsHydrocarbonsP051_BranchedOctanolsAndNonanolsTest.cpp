// The branched octanols and the nonanols (zDefineOrganicsHydrocarbonsP051):
// the records in append order with the separator of the C9 group, each
// alcohol's identity and its sets of the 1973 review with their labels; the
// expansion each liquid density gives; the vapour-pressure curves at their
// ends and the boiling point; 2-ethylhexanol's shared curves and viscosity,
// 1-nonanol's heat capacities, conductivity and diffusivity, 5-nonanol's
// sets of the 1950 syntheses; the refractive-index sets.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/OrganicsHydrocarbonsP050_Support.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Alcohols;
using OrganicsHydrocarbonsTest::p050::Row;
using OrganicsHydrocarbonsTest::p050::VapourEnds;

// The count is one more than the 22 rows of the table, because the separator is a record of the
// class too.
constexpr int RECORDS = 23;
// The separator sits between the eight octanols at 0 to 7 and the nonanols from 9 on, which is why
// the table has no row for position 8. Inserting an octanol moves this number and every later
// position.
constexpr int SEPARATOR = 8;
constexpr long METHYLHEPTANOL44 = 18658;
// This record, 1-nonanol and 5-nonanol have unique IDs outside the run 18658 to 18676 of the
// others. They are also the three rows with reviewOnly false, so their sets are checked by tests
// of their own.
constexpr long ETHYLHEXANOL = 17809;
constexpr long NONANOL = 17738;
constexpr long NONANOL5 = 18505;
// The molecular weight serves both as the identity of each C9 row and as the divisor between
// 1-nonanol's heat capacity and specific heat.
constexpr double MW9 = 144.26;

/// The class loaded alone at index 40.
const Fluids& run() { return classRun(51, 40, RECORDS); }

#define C8(name) "CC(C8H18O)CC (" name ")"
#define C9(name) "CC(C9H20O)CC (" name ")"
// The fields are positional, so a row must spell out reviewOnly before it can name the family "H C
// O". With reviewOnly false, expectReviewRecord stops after the identity and reads neither the
// saturated flag nor the heat-capacity figure; the 0 of 1-nonanol therefore does not say that it
// has no heat capacity. The rows follow append order, not ID order: 18676 comes before 18667.
const Row ROWS[] = {
    {0, {18658, C8("4-methyl-4-heptanol"), "598-01-6", "", "4-Methylheptan-4-ol 4-Methyl-4-heptanol", 8, 18, 1, 191.15, 434.25, 130.23, 9}, false, 87.8},
    {1, {17809, C8("2-ethylhexanol"), "104-76-7", "203-234-3", "2-Ethyl-1-hexanol alcohol 2-Ethylhexan-1-ol isooctyl alcohol 2-EH", 8, 18, 1, 203.15, 457.75, 130.23, 7}, true, 0, false},
    {2, {18659, C8("3-ethyl-3-hexanol"), "597-76-2", "209-908-3", "3-Ethylhexanol 3-Ethylhexan-3-ol", 8, 18, 1, 0, 432.15, 130.23, 6}, true, 0},
    {3, {18660, C8("2,5-dimethyl-3-hexanol"), "19550-07-3", "243-152-5", "2,5-Dimethylhexan-3-ol", 8, 18, 1, 0, 432.15, 130.23, 6}, true, 0},
    {4, {18661, C8("4-methyl-2-ethyl-1-pentanol"), "106-67-2", "203-422-5", "2-Ethyl-4-methylpentan-1-ol 2-Ethyl-4-methylpentanol", 8, 18, 1, 0, 450.25, 130.23, 3}, false, 0},
    {5, {18662, C8("2,2,4-trimethyl-1-pentanol"), "123-44-4", "204-628-8", "2,2,4-Trimethylpentan-1-ol 2,2,4-Trimethylpentanol", 8, 18, 1, 0, 441.45, 130.23, 3}, false, 0},
    {6, {18663, C8("2,2,3-trimethyl-3-pentanol"), "7294-05-5", "230-727-0", "2,2,3-trimethylpentan-3-ol", 8, 18, 1, 0, 425.75, 130.23, 3}, false, 0},
    {7, {18664, C8("2,2,4-trimethyl-3-pentanol"), "5162-48-1", "225-939-5", "2,2,4-trimethylpentan-3-ol", 8, 18, 1, 0, 424.15, 130.23, 3}, true, 0},
    // The C9 alcohols other than 1- and 5-nonanol name the family "H C O".
    {9, {17738, C9("1-nonanol"), "143-08-8 / 28473-21-4", "205-583-7 / 249-048-6", "nonan-1-ol", 9, 20, 1, 268.15, 486.25, MW9, 14}, false, 0, false},
    {10, {18665, C9("2-nonanol"), "628-99-9", "211-065-1", "nonan-2-ol 1-Methyl-1-octanol Methyl heptyl carbinol", 9, 20, 1, 238.15, 471.65, MW9, 6}, false, 0, true, "H C O"},
    {11, {18666, C9("3-nonanol"), "624-51-1", "210-850-6", "nonan-3-ol Hexylethylcarbinol Ethylhexylcarbinol Ethyl hexyl carbinol", 9, 20, 1, 295.15, 467.85, MW9, 6}, false, 0, true, "H C O"},
    {12, {18676, C9("4-nonanol"), "5932-79-6", "227-679-8", "nonan-4-ol", 9, 20, 1, 0, 466.15, MW9, 2}, false, 0, true, "H C O"},
    {13, {18505, C9("5-nonanol"), "623-93-8", "210-820-2", "nonan-5-ol Dibutylcarbinol", 9, 20, 1, 278.75, 468.25, MW9, 3}, false, 0, false},
    {14, {18667, C9("2-methyl-2-octanol"), "628-44-4", "211-044-7", "2-methyloctan-2-ol 1,1-Dimethylheptyl alcohol", 9, 20, 1, 0, 451.15, MW9, 6}, false, 0, true, "H C O"},
    {15, {18675, C9("2-methyl-3-octanol"), "26533-34-6", "247-762-2", "2-Methyloctan-3-ol", 9, 20, 1, 0, 457.15, MW9, 6}, false, 0, true, "H C O"},
    {16, {18668, C9("3-methyl-3-octanol"), "5340-36-3", "226-276-4", "3-Methyloctan-3-ol 2-Ethyl-2-heptanol Amylethylmethylcarbinol", 9, 20, 1, 0, 457.15, MW9, 6}, false, 0, true, "H C O"},
    {17, {18669, C9("4-methyl-4-octanol"), "23418-37-3", "", "4-methyloctan-4-ol", 9, 20, 1, 0, 454.15, MW9, 5}, false, 0, true, "H C O"},
    {18, {18670, C9("2,2-dimethyl-4-heptanol"), "", "", "(4S)-2,2-dimethylheptan-4-ol", 9, 20, 1, 0, 446.85, MW9, 2}, true, 0, true, "H C O"},
    {19, {18671, C9("2,6-dimethyl-4-heptanol"), "108-82-7", "203-619-6", "2,6-Dimethylheptan-4-ol Diisobutylcarbinol", 9, 20, 1, 208.15, 451.15, MW9, 6}, true, 0, true, "H C O"},
    {20, {18672, C9("2,2,3-trimethyl-3-hexanol"), "5340-41-0", "226-278-5", "2,2,3-Trimethylhexan-3-ol", 9, 20, 1, 0, 446.25, MW9, 3}, true, 0, true, "H C O"},
    {21, {18673, C9("2,4-dimethyl-3-ethyl-3-pentanol"), "3970-59-0", "", "3-ethyl-2,4-dimethylpentan-3-ol", 9, 20, 1, 257.15, 451.05, MW9, 3}, true, 0, true, "H C O"},
    {22, {18674, C9("2,2,3,4-tetramethyl-3-pentanol"), "62185-29-9", "", "2,2,3,4-Tetramethylpentan-3-ol", 9, 20, 1, 286.15, 447.35, MW9, 3}, true, 0, true, "H C O"},
};
#undef C8
#undef C9

TEST(OrganicsHydrocarbonsP051_BranchedOctanolsAndNonanols, TheRecordsInAppendOrder) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  int sets = 0;
  for (const Row& r : ROWS) {
    p050::expectReviewRecord(run(), r);
    const Material& m = run().record(r.position);
    // One record alone carries a material note; the empty string makes sure that no other row has
    // gained one.
    EXPECT_EQ(r.id.uid == NONANOL ? "critical point: $$677.0K$$" : "", str(m.getMaterialNote()));
    sets += countSets(m).all();
  }
  // The total is 12 density curves with their expansion (48), 9 single densities, 3 pairs of heat
  // capacity and specific heat (6), 21 vapour pressures, 21 indices against temperature, 2 against
  // wavelength, one viscosity, and 1-nonanol's conductivity, diffusivity and surface tension (3):
  // 48 + 9 + 6 + 21 + 21 + 2 + 1 + 3 = 111.
  EXPECT_EQ(111, sets);
  const Material& s = run().record(SEPARATOR);
  // The separator has no real unique ID, and uidsOf leaves out records with -1, so it never
  // reaches checks that run over a list of IDs. It must also hold no sets, or the total above
  // would miss them, as the loop visits only the rows of the table.
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("C H", str(s.getElementFamily()));
  EXPECT_EQ("", str(s.getComposition()));
  EXPECT_EQ(0, countSets(s).all());
  // 4-Methyl-4-heptanol's worked-out heat values.
  EXPECT_NEAR(81.654, valueAt(run().at(METHYLHEPTANOL44, P::HEAT_CAPACITY, LIQUID_PHASE), P::HEAT_CAPACITY, 293.15), 1e-9);
  // The figure 87.8 of the row gives 81.654, and 81.654 / 130.23 = 0.626998.
  EXPECT_NEAR(0.626998, valueAt(run().at(METHYLHEPTANOL44, P::SPECIFIC_HEAT, LIQUID_PHASE), P::SPECIFIC_HEAT, 293.15), 1e-6);
  EXPECT_EQ("18658|17|1|-1", str(run().at(METHYLHEPTANOL44, P::HEAT_CAPACITY, LIQUID_PHASE).getDatasetUniqueIdentifierStr()));
  // The densities given as one value, and no expansion beside them.
  const std::pair<long, double> single[] = {{18661, 0.827},  {18662, 0.838},  {18663, 0.846},  {18664, 0.8324}, {18676, 0.826},
                                            {NONANOL5, 0.822}, {18672, 0.8464}, {18673, 0.8588}, {18674, 0.8565}};
  p050::expectSingleDensities(run(), single);
}

// Each density curve with its dL/L, CTE and MTE: the octanols within 2e-6
// and 0.02 %, the nonanols within 2e-5 and 1e-6, but 2-methyl-2-octanol,
// whose dL/L lies below its density's by up to 3.1e-3 (at 343.15 K), as
// the review gives it; its CTE and MTE follow its dL/L all the same.
TEST(OrganicsHydrocarbonsP051_BranchedOctanolsAndNonanols, TheLiquidExpansionIsTheDensitys) {
  using Range = p050::DensityRange;
  // The twelve records here and the nine with a single density make 21; the remaining row,
  // 2,2-dimethyl-4-heptanol, has no density at all, which its count of 2 sets bears out.
  const Range RANGES[] = {{18658, 273, 373.15}, {ETHYLHEXANOL, 273, 373.16}, {18659, 273, 333.15}, {18660, 273, 323.15},
                          {NONANOL, 273, 313.15}, {18665, 273, 403.15},      {18666, 283, 403.15}, {18667, 273, 343.15},
                          {18675, 273, 433.15},   {18668, 293, 333.15},      {18669, 293, 333.15}, {18671, 283, 343.15}};
  const long BELOW = 18667;
  for (const Range& r : RANGES) {
    // The molecular weight separates the groups: 130.23 for the octanols lies below the limit and
    // 144.26 for the nonanols above it.
    const bool octanol = run().byId(r.uid).getMolecularWeight() < 131;
    // The tolerance of 3.11e-3 is set just over the largest known gap of 3.1e-3 so that the shared
    // check can still run on this record; the loop below then holds the gap itself to closer
    // bounds. Its MTE keeps the strict 1e-6 of the nonanols.
    p050::expectExpansionOnRange(run(), r, r.uid == BELOW ? 3.11e-3 : octanol ? 2e-6 : 2e-5, octanol ? 2e-4 : 1e-6);
  }
  const BlockOfData &rho = run().at(BELOW, P::DENSITY, LIQUID_PHASE), &dll = run().at(BELOW, P::DL_L, LIQUID_PHASE);
  // Steps of 0.5 K from 273 K reach 343 K and then pass the end at 343.15 K, so the loop does not
  // visit the upper breakpoint, and the largest gap is checked there on its own afterwards.
  for (double T = 273; T <= 343.15; T += 0.5) {
    const double below = dLLFromDensity(rho, 293, T) - valueAt(dll, P::DL_L, T);
    // The gap may only go one way: the stored dL/L must not lie above the one worked out from the
    // density, apart from 1e-9 for rounding.
    EXPECT_GE(below, -1e-9) << T;
    EXPECT_LE(below, 3.1e-3 + 1e-6) << T;
  }
  EXPECT_NEAR(3.1e-3, dLLFromDensity(rho, 293, 343.15) - valueAt(dll, P::DL_L, 343.15), 1e-6);
  EXPECT_NEAR(0.823460, valueAt(run().at(METHYLHEPTANOL44, P::DENSITY, LIQUID_PHASE), P::DENSITY, 293.15), 1e-6);
  EXPECT_NEAR(0.832623, valueAt(run().at(ETHYLHEXANOL, P::DENSITY, LIQUID_PHASE), P::DENSITY, 293.15), 1e-6);
  EXPECT_NEAR(0.82799, valueAt(run().at(NONANOL, P::DENSITY, LIQUID_PHASE), P::DENSITY, 293), 1e-5);
}

// The octanols' lower ends as their rows say and one atmosphere at their
// boiling points; the nonanols whose curves end at the boiling point
// within 0.05 K give 759.9 to 769.2 mm Hg there.
TEST(OrganicsHydrocarbonsP051_BranchedOctanolsAndNonanols, VapourPressureEndsAndBoilingPoints) {
  // The table has 21 rows, since 4-methyl-4-octanol has no vapour pressure. The curve of 18668
  // ends at 393.15 K, 64 K below its boiling point, so its upper end is held to 50 to 200 mm Hg
  // while the boiling point is read far beyond the breakpoint and must still come within 755 to
  // 765. The curve of 18675 starts as high as 383 K, hence its lower range of 20 to 100.
  const VapourEnds ENDS[] = {
      {18658, 332, 434.2, 434.25, 9.8, 10.2, 760.3, 838.0, 756.3, 763.7},
      {ETHYLHEXANOL, 343, 458.15, 457.75, 5.5, 5.6, 760.3, 838.0, 756.3, 763.7},
      {18659, 328, 433.15, 432.15, 9.8, 10.2, 760.3, 838.0, 756.3, 763.7},
      {18660, 331, 433.15, 432.15, 9.8, 10.2, 760.3, 838.0, 756.3, 763.7},
      {18661, 343, 450.2, 450.25, 8.15, 8.25, 760.3, 838.0, 756.3, 763.7},
      {18662, 333, 443.15, 441.45, 8.15, 8.25, 760.3, 838.0, 756.3, 763.7},
      {18663, 318, 425.7, 425.75, 9.8, 10.2, 760.3, 838.0, 756.3, 763.7},
      {18664, 323, 428.15, 424.15, 9.8, 10.2, 760.3, 838.0, 756.3, 763.7},
      {NONANOL, 377, 486.25, 486.25, 9.9, 9.95, 759.9, 769.2, 759.9, 769.2},
      {18665, 361, 471.6, 471.65, 5, 20, 759.9, 769.2, 759.9, 769.2},
      {18666, 356, 467.8, 467.85, 5, 20, 759.9, 769.2, 759.9, 769.2},
      {18676, 354, 466.15, 466.15, 5, 20, 759.9, 769.2, 759.9, 769.2},
      {NONANOL5, 362, 468.25, 468.25, 5, 20, 759.9, 769.2, 759.9, 769.2},
      {18667, 343, 451.15, 451.15, 5, 20, 759.9, 769.2, 759.9, 769.2},
      {18675, 383, 457.15, 457.15, 20, 100, 759.9, 769.2, 759.9, 769.2},
      {18668, 333, 393.15, 457.15, 1, 20, 50, 200, 755, 765},
      {18670, 323, 448.15, 446.85, 1, 20, 760, 850, 755, 765},
      {18671, 363, 453.15, 451.15, 5, 40, 760, 850, 755, 765},
      {18672, 336.5, 448.15, 446.25, 5, 20, 760, 850, 755, 765},
      {18673, 363, 453.15, 451.05, 5, 40, 760, 850, 755, 765},
      {18674, 328, 448.15, 447.35, 1, 20, 760, 850, 755, 765},
  };
  for (const VapourEnds& v : ENDS) p050::expectVapourEnds(run(), v);
  EXPECT_NEAR(10.00, valueAt(run().at(METHYLHEPTANOL44, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 332), 0.005);
  // This is the upper breakpoint, 0.05 K below the boiling point, and 760.35 only just clears the
  // lower limit of 760.3 in the table.
  EXPECT_NEAR(760.35, valueAt(run().at(METHYLHEPTANOL44, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 434.2), 0.005);
  EXPECT_NEAR(763.5, valueAt(run().at(NONANOL, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 486.25), 0.05);
  // The missing curve is asserted here, so that a vapour pressure added to this record calls for a
  // row in the table as well.
  EXPECT_EQ(nullptr, run().find(18669, P::VAPOR_PRESSURE, LIQUID_PHASE));
}

// 2-Ethylhexanol's shared curves (version 990) and its viscosity extrapolated
// from 30 C; its vapour pressure and index of the review.
TEST(OrganicsHydrocarbonsP051_BranchedOctanolsAndNonanols, EthylhexanolsSharedCurves) {
  // expectReviewRecord returns early for this record, so source, version and label of its sets are
  // checked here. The viscosity shares the version code of the other four but has a different
  // source.
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VISCOSITY}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(ETHYLHEXANOL, p, LIQUID_PHASE);
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(p == P::VISCOSITY ? References::SN_2020 : ReferencesThermo::PHYS_CHEM_REF_DATA_1973), str(d.getReference()));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(ETHYLHEXANOL, p, LIQUID_PHASE));
  }
  const BlockOfData& vis = run().at(ETHYLHEXANOL, P::VISCOSITY, LIQUID_PHASE);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C), str(vis.getNote()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, vis.getEquationType());
  // The curve covers 20 C to 40 C. The note on the set says that the part from 30 C down to 20 C
  // is extrapolated, so the value expected at 293 K is a result of the fit and not a measured
  // point.
  expectBreakpoints(vis, {293, 313.16});
  EXPECT_NEAR(0.011182, valueAt(vis, P::VISCOSITY, 293), 1e-6);
  EXPECT_NEAR(0.004824, valueAt(vis, P::VISCOSITY, 313.16), 1e-6);
  for (int p : {P::VAPOR_PRESSURE, P::REFRACTIVE_INDEX_VS_T}) {
    // The two sets live in different slots: the vapour pressure under the liquid phase with
    // orientation -1, the index under IN_AIR with orientation 0. Asking with the wrong pair would
    // not find the set.
    const BlockOfData& d = run().at(ETHYLHEXANOL, p, p == P::VAPOR_PRESSURE ? LIQUID_PHASE : IN_AIR, p == P::VAPOR_PRESSURE ? -1 : 0);
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1973), str(d.getReference()));
  }
  // The saturated flag of this record's row is not read, so the label is checked here instead.
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(ETHYLHEXANOL, P::VAPOR_PRESSURE, LIQUID_PHASE));
}

// 1-Nonanol: specific heat = heat capacity / 144.26 g/mol in both phases,
// the liquid zones meeting at 380 K; the diffusivity of its conductivity,
// specific heat and density; each set's source, version and labels.
TEST(OrganicsHydrocarbonsP051_BranchedOctanolsAndNonanols, NonanolsHeatAndTransport) {
  for (int phase : {LIQUID_PHASE, IDEAL_GAS}) {
    expectSpecificHeatOf(run().at(NONANOL, P::HEAT_CAPACITY, phase), run().at(NONANOL, P::SPECIFIC_HEAT, phase), MW9, 1e-6);
  }
  const BlockOfData& hc = run().at(NONANOL, P::HEAT_CAPACITY, LIQUID_PHASE);
  const BlockOfData& sh = run().at(NONANOL, P::SPECIFIC_HEAT, LIQUID_PHASE);
  // Three breakpoints make two zones, 310 K to 380 K and 380 K to 460 K, each with its own fit.
  expectBreakpoints(hc, {310, 380, 460});
  // A step of 1e-9 K to either side of 380 K makes each zone answer in turn, so a jump between the
  // fits would show. Both sides must give 104.356, and 104.356 / 144.26 = 0.72339 for the specific
  // heat.
  for (double T : {380 - 1e-9, 380 + 1e-9}) {
    EXPECT_NEAR(104.356, valueAt(hc, P::HEAT_CAPACITY, T), 1e-3);
    EXPECT_NEAR(0.72339, valueAt(sh, P::SPECIFIC_HEAT, T), 1e-5);
  }
  const BlockOfData& k = run().at(NONANOL, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  const BlockOfData& td = run().at(NONANOL, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE);
  const BlockOfData& rho = run().at(NONANOL, P::DENSITY, LIQUID_PHASE);
  for (double T : {310.0, 330.0, 350.0, 373.16}) {
    // The diffusivity is the conductivity over density times specific heat; 4.184 turns calories
    // into joules to match the conductivity. The temperatures start at 310 K because the liquid
    // specific heat begins there, and from 330 K on the density is read past its own upper
    // breakpoint of 313.15 K.
    const double a = valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
                     (valueAt(rho, P::DENSITY, T) * valueAt(sh, P::SPECIFIC_HEAT, T) * 4.184);
    EXPECT_NEAR(a, valueAt(td, P::THERMAL_DIFFUSIVITY, T), 1e-3 * a) << T << " K";
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(td.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(td.getReference()));
  // The derived set carries two version codes in one string, where the sets listed below have one
  // each.
  EXPECT_EQ("990 992", str(td.getAddEditHistoryVersionStr()));
  struct Source {
    int property, phase;
    FXString ref;
    const char* version;
  };
  // Heat capacity and specific heat appear twice because the liquid and the ideal gas come from
  // different sources with different versions. Diffusivity is left out, as its note and reference
  // are checked above.
  const Source SOURCES[] = {{P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, ReferencesGovernment::NIST_CRC_HANDBOOK_2021, "990"},
                            {P::HEAT_CAPACITY, LIQUID_PHASE, ReferencesThermo::PHYS_CHEM_REF_DATA_1990_B, "990"},
                            {P::SPECIFIC_HEAT, LIQUID_PHASE, ReferencesThermo::PHYS_CHEM_REF_DATA_1990_B, "990"},
                            {P::HEAT_CAPACITY, IDEAL_GAS, ReferencesThermo::PHYS_CHEM_REF_DATA_1973, "992"},
                            {P::SPECIFIC_HEAT, IDEAL_GAS, ReferencesThermo::PHYS_CHEM_REF_DATA_1973, "992"},
                            {P::SURFACE_TENSION, LIQUID_PHASE, ReferencesThermo::PHYS_CHEM_REF_DATA_1972, "990"},
                            {P::VAPOR_PRESSURE, LIQUID_PHASE, ReferencesThermo::PHYS_CHEM_REF_DATA_1973, "992"}};
  for (const Source& s : SOURCES) {
    SCOPED_TRACE(s.property);
    const BlockOfData& d = run().at(NONANOL, s.property, s.phase);
    EXPECT_EQ(str(s.ref), str(d.getReference()));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(s.phase == IDEAL_GAS ? PhaseOrientationNames::IDEAL_GAS : PhaseOrientationNames::LIQUID_PHASE),
              run().phaseLabel(NONANOL, s.property, s.phase));
    // The note about 1 bar belongs to the ideal-gas sets alone; the liquid sets listed must have
    // an empty note.
    EXPECT_EQ(s.phase == IDEAL_GAS ? str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE) : "", str(d.getNote()));
  }
  // The third part of the identifier follows the phase: 2 for the ideal gas here and 1 for the
  // liquid specific heat in the next line.
  EXPECT_EQ("17738|17|2|-1", str(run().at(NONANOL, P::HEAT_CAPACITY, IDEAL_GAS).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17738|9|1|-1", str(sh.getDatasetUniqueIdentifierStr()));
}

// The sodium-line index of every record but 4-nonanol, with its wavelength
// as the extra value and label; the index against wavelength of
// 4-methyl-4-heptanol tested at 25 C and of 1-nonanol at 20 C; 5-nonanol's
// density and index of the 1950 syntheses.
TEST(OrganicsHydrocarbonsP051_BranchedOctanolsAndNonanols, RefractiveIndexSets) {
  for (const Row& r : ROWS) {
    const long uid = r.id.uid;
    SCOPED_TRACE(uid);
    const bool wl = uid == METHYLHEPTANOL44 || uid == NONANOL;
    // The flag is compared with the presence of the set, so a wavelength set on any other record
    // fails as well as a missing one on these two.
    EXPECT_EQ(wl, run().find(uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0) != nullptr);
    if (uid == 18676) {
      EXPECT_EQ(nullptr, run().find(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0));
      continue;
    }
    const BlockOfData& d = run().at(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0);
    EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), run().phaseLabel(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(d.getNote()));
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
                     d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    // The version holds for every record here, including 5-nonanol, whose index has another
    // source; version and source have to be checked apart.
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    const double lo = uid == NONANOL ? 288 : 293;
    // The two methyloctanols 18668 and 18669 reach 35 C and the others about 25 C. The 298.16 of
    // 5-nonanol differs from the usual 298.15 and is kept as its set has it.
    const double hi = uid == 18668 || uid == 18669 ? 308.15 : uid == NONANOL5 ? 298.16 : 298.15;
    expectBreakpoints(d, {lo, hi});
    if (!wl) continue;
    const BlockOfData& w = run().at(uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0);
    const bool at25 = uid == METHYLHEPTANOL44;
    EXPECT_EQ(at25 ? "tested at $$25C$$" : "tested at $$20C$$", run().orientationLabel(uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0));
    // The reference temperature must agree with the label: 298.15 K for 25 C and 293.15 K for 20
    // C. A change to one without the other would leave the set contradicting itself.
    EXPECT_DOUBLE_EQ(at25 ? 298.15 : 293.15, w.getRefTemperatureK());
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(w.getNote()));
    expectBreakpoints(w, {434, 668});
  }
  const double nD = ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM;
  // The property is passed twice, once to find the set and once to read it, and the helper keeps
  // the two from drifting apart. The last argument is a wavelength in nm or a temperature in K,
  // depending on the property.
  const auto index = [&](long uid, int p, double x) { return valueAt(run().at(uid, p, IN_AIR, 0), p, x); };
  EXPECT_NEAR(1.426030, index(METHYLHEPTANOL44, P::REFRACTIVE_INDEX_VS_WL, nD), 1e-6);
  EXPECT_NEAR(1.425940, index(METHYLHEPTANOL44, P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-6);
  EXPECT_NEAR(1.43380, index(NONANOL, P::REFRACTIVE_INDEX_VS_WL, nD), 1e-5);
  // Both of 1-nonanol's sets describe the sodium line at 20 C, so they can be compared directly:
  // 1.43380 against 1.43377, a difference of 3e-5.
  EXPECT_NEAR(1.43377, index(NONANOL, P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-5);
  EXPECT_EQ("18658|46|0|0", str(run().at(METHYLHEPTANOL44, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17738|46|0|0", str(run().at(NONANOL, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0).getDatasetUniqueIdentifierStr()));
  const std::string syntheses = str(ReferencesGovernment::JRNBS_1950);
  // The row of 5-nonanol counts three sets, and these lines cover the source of each: density and
  // index from the 1950 syntheses, vapour pressure from the 1973 review. Its row has reviewOnly
  // false for that reason, as the shared check would demand the review for all three.
  EXPECT_EQ(syntheses, str(run().at(NONANOL5, P::DENSITY, LIQUID_PHASE).getReference()));
  EXPECT_EQ(syntheses, str(run().at(NONANOL5, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0).getReference()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1973), str(run().at(NONANOL5, P::VAPOR_PRESSURE, LIQUID_PHASE).getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(NONANOL5, P::VAPOR_PRESSURE, LIQUID_PHASE));
}

}  // namespace
