// The octanols and methylheptanols (zDefineOrganicsHydrocarbonsP050): the
// records in append order, each alcohol's identity, its sets of the 1973
// review with their labels and its heat capacity and specific heat as
// worked out at load; the expansion each liquid density gives; the
// vapour-pressure curves at their ends and the boiling point; the
// refractive-index sets and the values 2-octanol and 2-methyl-2-heptanol
// give.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP050_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Alcohols;
using OrganicsHydrocarbonsTest::p050::Row;
using OrganicsHydrocarbonsTest::p050::VapourEnds;

// The table below has one row for each position from 0 to 18, so every record of the class is
// checked and a record appended here needs both a new row and a higher count.
constexpr int RECORDS = 19;

/// The class loaded alone at index 40.
const Fluids& run() { return classRun(50, 40, RECORDS); }

// The compiler joins adjacent string literals, so the argument must be a literal and not a
// variable: C8("2-octanol") becomes "CC(C8H18O)CC (2-octanol)". The macro is undefined right after
// the table.
#define C8(name) "CC(C8H18O)CC (" name ")"
// Each row leaves out the last two fields of Row, so reviewOnly stays true and the family "C H O",
// and expectReviewRecord runs its full set of checks. The last number of each identity is the
// record's count of sets; the column adds up to the 136 of the first test. A heat-capacity figure
// of 0 makes the check expect neither a heat capacity nor a specific heat.
const Row ROWS[] = {
    {0, {18639, C8("2-octanol"), "123-96-6", "204-667-0 / 223-938-4", "Octan-2-ol 2-Octyl alcohol Hexylmethylcarbinol", 8, 18, 1, 238.15, 452.95, 130.23, 9}, false, 78.9},
    {1, {18640, C8("3-octanol"), "589-98-0", "209-667-4 / 243-713-4", "Octan-3-ol 1-Ethylhexanol Amyl ethyl carbinol", 8, 18, 1, 228.15, 447.85, 130.23, 8}, true, 80.9},
    {2, {18641, C8("4-octanol"), "589-62-8", "209-654-3", "Octan-4-ol n-Octan-4-ol", 8, 18, 1, 233.15, 449.75, 130.23, 8}, false, 80.7},
    {3, {18642, C8("2-methyl-1-heptanol"), "60435-70-3", "809-896-5", "2-methylheptan-1-ol 2-Methyl-1-heptanol", 8, 18, 1, 161.15, 448.75, 130.23, 8}, false, 74.8},
    {4, {18643, C8("3-methyl-1-heptanol"), "1070-32-2", "", "3-methylheptan-1-ol 3-Methylheptanol 3-Methyl-1-heptanol", 8, 18, 1, 183.15, 459.15, 130.23, 6}, false, 0},
    {5, {18644, C8("4-methyl-1-heptanol"), "817-91-4", "831-709-0", "4-methylheptan-1-ol 4-Methylheptanol 4-Methyl-1-heptanol", 8, 18, 1, 0, 456.35, 130.23, 6}, false, 0},
    {6, {18645, C8("5-methyl-1-heptanol"), "7212-53-5", "", "5-methylheptan-1-ol 5-Methylheptanol 5-Methyl-1-heptanol", 8, 18, 1, 169.15, 459.75, 130.23, 7}, true, 72.7},
    {7, {18646, C8("6-methyl-1-heptanol"), "68526-83-0", "", "6-methylheptan-1-ol 6-Methylheptanol 6-Methyl-1-heptanol", 8, 18, 1, 167.15, 460.85, 130.23, 6}, true, 0},
    {8, {18647, C8("2-methyl-2-heptanol"), "625-25-2", "210-882-0", "2-Methylheptan-2-ol 2-Methyl-2-heptanol", 8, 18, 1, 223.15, 429.85, 130.23, 8}, true, 80.7},
    {9, {18648, C8("3-methyl-2-heptanol"), "31367-46-1", "654-452-4", "3-Methylheptan-2-ol 3-Methyl-2-heptanol", 8, 18, 1, 159.15, 439.25, 130.23, 5}, false, 71.1},
    {10, {18649, C8("4-methyl-2-heptanol"), "56298-90-9", "", "4-Methylheptan-2-ol 4-Methyl-2-heptanol", 8, 18, 1, 171.15, 444.75, 130.23, 8}, true, 74.7},
    {11, {18650, C8("5-methyl-2-heptanol"), "54630-50-1", "", "5-Methylheptan-2-ol 5-Methyl-2-heptanol", 8, 18, 1, 153.15, 445.05, 130.23, 8}, false, 70.8},
    {12, {18651, C8("6-methyl-2-heptanol"), "4730-22-7", "225-232-1", "6-Methylheptan-2-ol 6-Methyl-2-heptanol 2-Methylheptan-6-ol", 8, 18, 1, 168.15, 445.05, 130.23, 8}, true, 75.3},
    {13, {18652, C8("2-methyl-3-heptanol"), "18720-62-2", "242-530-7", "2-Methylheptan-3-ol 2-Methyl-3-heptanol", 8, 18, 1, 188.15, 440.75, 130.23, 6}, true, 0},
    {14, {18653, C8("3-methyl-3-heptanol"), "598-06-1 / 5582-82-1", "654-264-2", "3-Methylheptan-3-ol 3-Methyl-3-heptanol 2-Ethyl-2-hexanol", 8, 18, 1, 190.15, 434.15, 130.23, 7}, true, 0},
    {15, {18654, C8("4-methyl-3-heptanol"), "14979-39-6", "239-058-9", "4-Methylheptan-3-ol 4-Methyl-3-heptanol", 8, 18, 1, 150.15, 428.55, 130.23, 8}, false, 73.9},
    {16, {18655, C8("5-methyl-3-heptanol"), "18720-65-5", "242-531-2", "5-Methylheptan-3-ol 5-Methyl-3-heptanol", 8, 18, 1, 182.15, 426.75, 130.23, 6}, true, 0},
    {17, {18656, C8("2-methyl-4-heptanol"), "21570-35-4", "244-448-7", "2-Methylheptan-4-ol 2-Methyl-4-heptanol", 8, 18, 1, 192.15, 439.25, 130.23, 8}, true, 79.3},
    {18, {18657, C8("3-methyl-4-heptanol"), "1838-73-9", "217-414-4", "3-Methylheptan-4-ol 3-Methyl-4-heptanol", 8, 18, 1, 0, 437.85, 130.23, 6}, true, 0},
};
#undef C8

TEST(OrganicsHydrocarbonsP050_Octanols, TheRecordsInAppendOrder) {
  // Positions in the table count from start(), so the size is compared before record() is asked
  // for any of them.
  EXPECT_EQ(run().start() + RECORDS, run().end());
  int sets = 0;
  for (const Row& r : ROWS) {
    p050::expectReviewRecord(run(), r);
    sets += countSets(run().record(r.position)).all();
  }
  // The total breaks down as 18 records with density, dL/L, CTE and MTE (72), one with a density
  // alone (1), 12 with heat capacity and specific heat (24), 19 vapour pressures, 18 indices
  // against temperature and 2 against wavelength: 72 + 1 + 24 + 19 + 18 + 2 = 136. A set added to
  // or dropped from any record moves it.
  EXPECT_EQ(136, sets);
  // The worked-out heat values of 2-octanol and 5-methyl-1-heptanol.
  EXPECT_NEAR(73.377, valueAt(run().at(18639, P::HEAT_CAPACITY, LIQUID_PHASE), P::HEAT_CAPACITY, 293.15), 1e-9);
  // The specific heat is the heat capacity over the molecular weight: 73.377 / 130.23 = 0.563442.
  // These literals hold the result fixed even if the ratio constant changes, which
  // expectReviewRecord would not notice because it multiplies by that same constant.
  EXPECT_NEAR(0.563442, valueAt(run().at(18639, P::SPECIFIC_HEAT, LIQUID_PHASE), P::SPECIFIC_HEAT, 293.15), 1e-6);
  // The figure 72.7 of the row gives 67.611 as 78.9 gives 73.377, both a factor of 0.93.
  EXPECT_NEAR(67.611, valueAt(run().at(18645, P::HEAT_CAPACITY, LIQUID_PHASE), P::HEAT_CAPACITY, 293.15), 1e-9);
  EXPECT_NEAR(0.519166, valueAt(run().at(18645, P::SPECIFIC_HEAT, LIQUID_PHASE), P::SPECIFIC_HEAT, 293.15), 1e-6);
  // The identifier starts with the record's unique ID. The liquid density ends in 1|-1, while the
  // index set, asked for by IN_AIR and orientation 0, ends in 0|0.
  EXPECT_EQ("18639|24|1|-1", str(run().at(18639, P::DENSITY, LIQUID_PHASE).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("18639|45|0|0",
            str(run().at(18639, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0).getDatasetUniqueIdentifierStr()));
  // 3-Methyl-2-heptanol has its density as one value and no expansion.
  const BlockOfData& rho = run().at(18648, P::DENSITY, LIQUID_PHASE);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_DOUBLE_EQ(0.8217, valueAt(rho, P::DENSITY, 293.15));
  // find() is used where a set must be absent, since it gives a null pointer that can be compared;
  // at() returns a reference and is kept for sets that must exist.
  for (int p : {P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(nullptr, run().find(18648, p, LIQUID_PHASE));
}

// Each density curve from 273 K, with its dL/L, CTE and MTE: the first
// eight within 5e-6 and 0.05 %, the others within 2e-5 and 0.2 %; at 293 K
// the MTE of the first eight is their CTE within 0.05 %.
TEST(OrganicsHydrocarbonsP050_Octanols, TheLiquidExpansionIsTheDensitys) {
  for (const Row& r : ROWS) {
    const long uid = r.id.uid;
    // This record has a single density value, so there are no breakpoints or expansion to compare;
    // the first test covers it.
    if (uid == 18648) continue;
    SCOPED_TRACE(uid);
    // The position, not the unique ID, decides the tolerance, so moving a record across position 8
    // changes how strictly it is checked.
    const bool first = r.position < 8;
    // The upper ends are 80 C for 3-methyl-3-heptanol, 110 C for 2-octanol and 3-octanol and 100 C
    // for the rest. All four properties of a record must share that end, as the expansion is
    // compared with the density over the same range.
    const double top = uid == 18653 ? 353.15 : uid == 18639 || uid == 18640 ? 383.15 : 373.15;
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) expectBreakpoints(run().at(uid, p, LIQUID_PHASE), {273, top});
    const BlockOfData& cte = run().at(uid, P::CTE, LIQUID_PHASE);
    const BlockOfData& mte = run().at(uid, P::MTE, LIQUID_PHASE);
    expectExpansion(run().at(uid, P::DENSITY, LIQUID_PHASE), run().at(uid, P::DL_L, LIQUID_PHASE), cte, mte,
                    first ? 5e-6 : 2e-5, first ? 5e-4 : 2e-3, 1e-13);
    EXPECT_DOUBLE_EQ(0, cte.getRefTemperatureK());
    if (first) {
      // The mean coefficient is taken from 293 K, so as the temperature nears 293 K it tends to
      // the coefficient at that temperature and the two curves must meet there. The tolerance is a
      // fraction of the CTE, since the values themselves are of the order of 1e-4.
      EXPECT_NEAR(valueAt(cte, P::CTE, 293), valueAt(mte, P::MTE, 293), 5e-4 * valueAt(cte, P::CTE, 293));
    }
  }
  // The record at position 8, the first one held to the wider tolerances, stands for that group in
  // the fixed values; 2-octanol stands for the first eight.
  const long MH22 = 18647;
  EXPECT_NEAR(0.820602, valueAt(run().at(18639, P::DENSITY, LIQUID_PHASE), P::DENSITY, 293.15), 1e-6);
  EXPECT_NEAR(0.810687, valueAt(run().at(MH22, P::DENSITY, LIQUID_PHASE), P::DENSITY, 293.15), 1e-6);
  EXPECT_NEAR(0.033692, valueAt(run().at(MH22, P::DL_L, LIQUID_PHASE), P::DL_L, 373.15), 1e-6);
  // The mean coefficient is dL/L over the distance from 293 K: 0.033692 / 80.15 K is about
  // 4.204e-4. The stored curve gives 4.202446e-4, within the 0.2 % allowed above, so it is pinned
  // by its own value and not by the quotient.
  EXPECT_NEAR(4.202446e-4, valueAt(run().at(MH22, P::MTE, LIQUID_PHASE), P::MTE, 373.15), 1e-9);
}

// About 10 mm Hg at the lower end and one atmosphere at the boiling point:
// the first eight within their wider ranges, the others at 760 +- 5.
TEST(OrganicsHydrocarbonsP050_Octanols, VapourPressureEndsAndBoilingPoints) {
  // The columns are the two breakpoints, the boiling point and then a lowest and highest pressure
  // for each of the three. The boiling points repeat those in ROWS and must be changed together
  // with them. In the second group a curve that stops just short of the boiling point, such as
  // 439.1 K against 439.25 K, gets 700 to 765 at its upper end; one that runs past it gets 760 to
  // 900. The first eight share one range for both cases.
  const VapourEnds ENDS[] = {
      {18639, 343, 453.15, 452.95, 7.64, 10.27, 758.5, 831.4, 759.5, 763.4},
      {18640, 341, 448.15, 447.85, 7.64, 10.27, 758.5, 831.4, 759.5, 763.4},
      {18641, 343, 449.6, 449.75, 7.64, 10.27, 758.5, 831.4, 759.5, 763.4},
      {18642, 339, 448.5, 448.75, 7.64, 10.27, 758.5, 831.4, 759.5, 763.4},
      {18643, 348, 459.15, 459.15, 7.64, 10.27, 758.5, 831.4, 759.5, 763.4},
      {18644, 345, 456.2, 456.35, 7.64, 10.27, 758.5, 831.4, 759.5, 763.4},
      {18645, 352, 463.15, 459.75, 7.64, 10.27, 758.5, 831.4, 759.5, 763.4},
      {18646, 357, 463.15, 460.85, 7.64, 10.27, 758.5, 831.4, 759.5, 763.4},
      {18647, 332, 433.15, 429.85, 9.6, 10.5, 760, 900, 755, 765},
      {18648, 328, 439.1, 439.25, 9.6, 10.5, 700, 765, 755, 765},
      {18649, 339, 448.15, 444.75, 9.6, 10.5, 760, 900, 755, 765},
      {18650, 336, 445, 445.05, 9.6, 10.5, 700, 765, 755, 765},
      {18651, 342, 448.15, 445.05, 9.6, 10.5, 760, 900, 755, 765},
      {18652, 337, 443.15, 440.75, 9.6, 10.5, 760, 900, 755, 765},
      {18653, 332, 438.15, 434.15, 9.6, 10.5, 760, 900, 755, 765},
      {18654, 318, 428.5, 428.55, 9.6, 10.5, 700, 765, 755, 765},
      {18655, 317.6, 428.15, 426.75, 9.6, 10.5, 760, 900, 755, 765},
      {18656, 338, 443.15, 439.25, 9.6, 10.5, 760, 900, 755, 765},
      {18657, 327.4, 438.15, 437.85, 9.6, 10.5, 760, 900, 755, 765},
  };
  for (const VapourEnds& v : ENDS) p050::expectVapourEnds(run(), v);
  const BlockOfData& mh22 = run().at(18647, P::VAPOR_PRESSURE, LIQUID_PHASE);
  // A point inside the curve catches a wrong shape that could still pass the ranges at both ends.
  // The next two values fix the ends themselves, well within the 9.6 to 10.5 and 760 to 900 of the
  // table.
  EXPECT_NEAR(269.81, valueAt(mh22, P::VAPOR_PRESSURE, 400), 0.01);
  EXPECT_NEAR(9.6988, valueAt(mh22, P::VAPOR_PRESSURE, 332), 1e-4);
  EXPECT_NEAR(845.22, valueAt(mh22, P::VAPOR_PRESSURE, 433.15), 0.01);
  EXPECT_NEAR(763.6, valueAt(run().at(18639, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 453.15), 0.05);
  EXPECT_NEAR(213.12, valueAt(run().at(18656, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 400), 0.01);
}

// The sodium-line index of every record but 5-methyl-1-heptanol, with its
// wavelength as the extra value and label; the index against wavelength of
// 2-octanol and 3-methyl-3-heptanol tested at 25 C.  The source's two sets
// of 3-methyl-3-heptanol part by 0.0022 at 25 C, as they stand.
TEST(OrganicsHydrocarbonsP050_Octanols, RefractiveIndexSets) {
  for (const Row& r : ROWS) {
    const long uid = r.id.uid;
    SCOPED_TRACE(uid);
    const bool wl = uid == 18639 || uid == 18653;
    // Comparing the flag with the presence of the set checks both ways: the two named records must
    // have it and every other record must not.
    EXPECT_EQ(wl, run().find(uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0) != nullptr);
    if (uid == 18645) {
      EXPECT_EQ(nullptr, run().find(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0));
      // Leaving the loop here skips no wavelength check, because this record is not one of the two
      // with such a set.
      continue;
    }
    const BlockOfData& d = run().at(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0);
    EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), run().phaseLabel(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(d.getNote()));
    // The wavelength sits in a field that several kinds of data share, so its meaning depends on
    // the property. The label rounds it to 589.3, while the field must hold the constant.
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
                     d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    if (uid == 18639) {
      expectBreakpoints(d, {273, 413.15});
    } else if (uid == 18653) {
      expectBreakpoints(d, {288, 308.15});
    } else {
      expectBreakpoints(d, {293, 298.15});
    }
    if (!wl) continue;
    const BlockOfData& w = run().at(uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0);
    EXPECT_EQ("tested at $$25C$$", run().orientationLabel(uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(w.getNote()));
    EXPECT_DOUBLE_EQ(298.15, w.getRefTemperatureK());
    // The breakpoints of this set are wavelengths in nm, not temperatures; the sodium line used
    // below falls between them.
    expectBreakpoints(w, {434, 668});
  }
  const double nD = ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM;
  EXPECT_NEAR(1.426088, valueAt(run().at(18639, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0), P::REFRACTIVE_INDEX_VS_WL, nD), 1e-6);
  EXPECT_NEAR(1.426040, valueAt(run().at(18639, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0), P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-6);
  EXPECT_NEAR(1.422040, valueAt(run().at(18647, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0), P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-6);
  const double wl25 = valueAt(run().at(18653, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0), P::REFRACTIVE_INDEX_VS_WL, nD);
  EXPECT_NEAR(1.428284, wl25, 1e-6);
  const double t25 = valueAt(run().at(18653, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0), P::REFRACTIVE_INDEX_VS_T, 298.15);
  // Both values are for the sodium line at 25 C, so their difference is that between the two
  // sources alone. With the first fixed at 1.428284, this also holds the second to about 1.4261,
  // and a change to either set shows here.
  EXPECT_NEAR(0.0022, wl25 - t25, 2e-4);
}

}  // namespace
