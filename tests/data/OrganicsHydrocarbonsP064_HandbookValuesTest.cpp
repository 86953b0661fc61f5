// The amine class (zDefineOrganicsHydrocarbonsP064) against well-established
// values: the liquid densities at room temperature (at one atmosphere and
// saturated), triethylamine's viscosity and surface tension, tert-butylamine's
// liquid heat capacity, and the vapour pressures at the normal boiling
// points; the sources' own deviations (the room-temperature densities of
// diphenylamine and tributylamine, dibenzylamine's boiling point); and every
// supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP064_Support.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p064::handbook;
namespace p064 = OrganicsHydrocarbonsTest::p064;

constexpr const char* NBA = "CC(C4H11N)CC (n-butylamine)";
constexpr const char* SBA = "CC(C4H11N)CC (sec-butylamine)";
constexpr const char* IBA = "CC(C4H11N)CC (isobutylamine)";
constexpr const char* TBA = "CC(C4H11N)CC (tert-butylamine)";
constexpr const char* TEA = "CC(C6H15N)CC (triethylamine)";
constexpr const char* DPA = "CC(C12H11N)CC (diphenylamine)";

const Case CASES[] = {
    // n-Butylamine: 0.7414 g/cm^3 at 20 C at one atmosphere and saturated;
    // boils at 77 C.
    {17276, NBA, RHO, 1, 0, 293.15, 0.7414, 0.003},
    {17276, NBA, RHO, 2, -1, 293.15, 0.7414, 0.003},
    {17276, NBA, VP, 1, -1, 350.15, 760, 0.02},
    // sec-Butylamine: 0.7246 g/cm^3 at 20 C, boils at 62.8 C.
    {17900, SBA, RHO, 2, -1, 293.15, 0.7246, 0.003},
    {17900, SBA, VP, 1, -1, 335.9, 760, 0.02},
    // Isobutylamine: 0.736 g/cm^3 at 20 C, boils at 67.8 C.
    {17901, IBA, RHO, 2, -1, 293.15, 0.736, 0.005},
    {17901, IBA, VP, 1, -1, 340.9, 760, 0.02},
    // tert-Butylamine: 0.6958 g/cm^3 and a liquid heat capacity of 191.7
    // J/(mol-K) at 25 C; boils at 44.1 C.
    {17902, TBA, RHO, 2, -1, 293.15, 0.6958, 0.003},
    {17902, TBA, HC, 1, -1, 298.15, 191.7 / 4.184, 0.02},
    {17902, TBA, VP, 1, -1, 317.25, 760, 0.02},
    // Triethylamine: 0.7275 g/cm^3 at 20 C, 0.347 mPa-s at 25 C, 20.7 mN/m
    // at 20 C.
    {17272, TEA, RHO, 1, 0, 293.15, 0.7275, 0.003},
    {17272, TEA, VIS, 1, 0, 298.15, 0.347e-3, 0.03},
    {17272, TEA, ST, 1, -1, 293.15, 0.0207, 0.03},
    // n-Hexylamine and n-octylamine: 0.766 and 0.7826 g/cm^3 at 20 C.
    {17278, "CC(C6H15N)CC (n-hexylamine)", RHO, 1, 0, 293.15, 0.766, 0.003},
    {17280, "CC(C8H19N)CC (n-octylamine)", RHO, 1, 0, 293.15, 0.7826, 0.003},
    // The naphthylamines boil at 300.7 C and 306.2 C, diphenylamine at
    // 302 C, dibenzylamine at 300 C.
    {17914, "CC(C10H9N)CC (1-naphthylamine)", VP, 1, -1, 573.8, 760, 0.02},
    {17915, "CC(C10H9N)CC (2-naphthylamine)", VP, 0, -1, 579.3, 760, 0.02},
    {17961, DPA, VP, 1, -1, 575, 760, 0.02},
    {18155, "CC(C14H15N)CC (dibenzylamine)", VP, 1, -1, 573, 760, 0.03},
    // Methyldiphenylamine and dibenzylamine: 1.048 and 1.026 g/cm^3 at 20 C.
    {18152, "CC(C13H13N)CC (methyldiphenylamine)", RHO, 1, -1, 293.15, 1.048, 0.005},
    {18155, "CC(C14H15N)CC (dibenzylamine)", RHO, 1, -1, 293.15, 1.026, 0.005},
    // The sources' own: diphenylamine's crystal density 1.2 g/cm^3, 3 %
    // over the handbook's 1.16; tributylamine's 0.774, 0.4 % under the
    // handbook's 0.7770 at 20 C.
    {17961, DPA, RHO, 0, -1, 293.15, 1.16, 0.02, Source::STATED},
    {17277, "CC(C12H27N)CC (tributylamine)", RHO, 0, -1, 293.15, 0.7770, 0.003, Source::STATED},
};

}  // namespace

TEST(OrganicsHydrocarbonsP064_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(21, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP064_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

TEST(OrganicsHydrocarbonsP064_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  p064::expectSuppliedTrends(OrganicsHydrocarbonsTest::p050::uidsOf(p064::run()));
}

// Dibenzylamine's boiling point of 420 K is the record's own figure, the
// handbook's is 300 C: its vapour pressure gives one atmosphere there (see
// the cases) and a hundredth of it at the record's.
TEST(OrganicsHydrocarbonsP064_HandbookValues, DibenzylaminesBoilingPointIsTheRecordsOwn) {
  EXPECT_DOUBLE_EQ(420, p064::run().record(14).getTbp());
  const BlockOfData& vp = p064::run().at(18155, VP, 1);
  EXPECT_LT(OrganicsHydrocarbonsTest::valueAt(vp, VP, 420), 0.02 * 760);
}
