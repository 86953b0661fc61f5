// zDefine2SaltMixP205 as far as it goes: the potassium fluoride - sodium
// fluoride melts at 60 (the eutectic) and 75 mol % KF, going on with the
// group of the class before (the melts from 80 mol % KF on, the cryolite
// and the samarium fluoride melts are still to come).  Its table of
// counts, the group across the classes' bound, the eutectic's melting
// point, notes, sources and the joined reference, values worked from the
// texts, the thermal diffusivity as the conductivity, specific heat and
// density give it, ranges (the surface tension from the melting point),
// the expansion and the digits of its texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P200_Support.h"
#include "model/NoteAndReference.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p205() {
  static const Mixtures m(205, 205, 23);
  return m;
}

// The sodium fluoride group in order of its KF content.
const std::vector<long> NAF = {4862, 4863};
// The eutectic's dL/L is a quartic, its coefficient a quadratic of its
// own; the other's a cubic.
const std::vector<long> QUARTIC = {4862};
const std::vector<long> CUBIC = {4863};
constexpr long EUTECTIC = 4862;

}  // namespace

TEST(SaltMix2P205, AppendsItsRecordsInOrder) {
  expectClassCounts(205, {10, 7});
  expectIds(p205(), NAF);
  expectHoldsAll(p205(), {"DKPS", "DKP"});
  expectSeparatorsBetweenGroups(p205());
  for (long uid : NAF) {
    EXPECT_EQ(uid == EUTECTIC, p205().find(uid, SH, LIQUID) != nullptr) << uid;
    EXPECT_EQ(uid == EUTECTIC, p205().find(uid, TD, LIQUID) != nullptr) << uid;
    EXPECT_EQ(nullptr, p205().find(uid, VIS, LIQUID)) << uid;
  }
}

// The sodium fluoride group goes on from the class before with no
// separator between the classes.
TEST(SaltMix2P205, ItsFirstGroupRunsOnFromTheClassBefore) {
  expectOpensWithTheGroupBefore(205);
  expectRunsAlong(Mixtures(204, 205), {4860, 4861, 4862, 4863}, RHO, 1200, -1);
}

// The eutectic melts at 989 K, stored as given in kelvin.
TEST(SaltMix2P205, TheEutecticCarriesItsMeltingPoint) {
  expectEutectics(p205(), {{EUTECTIC, 989.0 - 273.15}});
  EXPECT_EQ(989.0, p205().record(0).getTmp());
}

TEST(SaltMix2P205, NotesSourcesAndVersions) {
  for (int p : {RHO, RES, ST, SH}) expectNotedSets(p205(), p, {});
  expectNotedSets(p205(), TC, {4863}, {EUTECTIC});
  expectExpansionFromDensity(p205(), {NAF.begin(), NAF.end()});
  expectMeasuredOn(p205(), {});
  const std::string model2014 = ReferencesInternationalJournalOfThermophysics::IJTP_2014_MOLTEN_SALT_TC_MODEL.text();
  const std::string study2024 = ReferencesInternationalJournalOfThermophysics::IJTP_2024_NAF_KF_MELTS.text();
  const std::string joined = model2014 + NoteAndReference::getReferenceSeparator().text() + study2024;
  expectVersionsAndSources(p205(), {{"878", 13}, {"982", 2}, {"992", 2}},
                           {{"1988", 13},
                            {model2014, 1},
                            {joined, 1},
                            {study2024, 1},
                            {ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY.text(), 1}});
  expectLiquidIdentifiers(p205());
  const BlockOfData& diffusivity = p205().at(EUTECTIC, TD, LIQUID);
  EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY.text(), str(diffusivity.getNote()));
}

// The eutectic's thermal conductivity joins the two citations: one
// separator in the stored reference, two citations as it is shown.
TEST(SaltMix2P205, TheEutecticsConductivityJoinsTwoReferences) {
  const std::string ref = str(p205().at(EUTECTIC, TC, LIQUID).getReference());
  const std::string separator = NoteAndReference::getReferenceSeparator().text();
  const size_t at = ref.find(separator);
  ASSERT_NE(std::string::npos, at);
  EXPECT_EQ(std::string::npos, ref.find(separator, at + 1));
  const FXString shown =
      NoteAndReference::getReference(&p205().at(EUTECTIC, TC, LIQUID), true, true, UserLabels::PLAIN_TEXT_ENCODING);
  EXPECT_EQ(2, NoteAndReference::getNumOfReferences(shown)) << str(shown);
  EXPECT_EQ(std::string::npos, str(shown).find(separator));
}

TEST(SaltMix2P205, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p205(), {{4862, RES, LIQUID, 1200, 2.65923e-3, 1e-5},
                              {4862, SIGMA, LIQUID, 1200, 376.048, 1e-5},
                              {4862, TD, LIQUID, 1023, 2.48840e-3, 1e-5}});
}

// The diffusivity is the conductivity over the density and the specific
// heat (cal/g-K, 4.184 J/cal) within about one part in a million over
// its range (1.2e-6 at its upper end, where the line fitted to the ratio
// departs most), the density's line taken below its own range there.
TEST(SaltMix2P205, TheDiffusivityFollowsConductivitySpecificHeatAndDensity) {
  const BlockOfData& td = p205().at(EUTECTIC, TD, LIQUID);
  const BlockOfData& tc = p205().at(EUTECTIC, TC, LIQUID);
  const BlockOfData& sh = p205().at(EUTECTIC, SH, LIQUID);
  const BlockOfData& rho = p205().at(EUTECTIC, RHO, LIQUID);
  EXPECT_EQ(low(td), low(sh));
  EXPECT_EQ(high(td), high(sh));
  for (int k = 0; k <= 8; ++k) {
    const double T = low(td) + (high(td) - low(td)) * k / 8;
    const double worked = valueAt(tc, TC, T) / (4.184 * valueAt(sh, SH, T) * valueAt(rho, RHO, T));
    EXPECT_NEAR(worked, valueAt(td, TD, T), 1.5e-6 * worked) << T << " K";
  }
}

// The eutectic's surface tension starts at its melting point, no lower: no
// melt of the two salts is liquid below it.
TEST(SaltMix2P205, EachSetKeepsItsOwnRange) {
  EXPECT_EQ(p205().record(0).getTmp(), low(p205().at(EUTECTIC, ST, LIQUID)));
  expectRanges(p205(), {{4862, RHO, 1050, 1350},
                        {4862, TC, 998, 1243.16},
                        {4862, SH, 1003, 1043},
                        {4862, TD, 1003, 1043},
                        {4862, ST, 989, 1151},
                        {4862, RES, 1050, 1340},
                        {4863, DLL, 1065, 1350},
                        {4863, TC, 1133, 1243.16},
                        {4863, SIGMA, 1080, 1340}});
}

// The eutectic's coefficient lies within 0.02 % (2e-8 1/K) of its quartic
// dL/L's derivative.
TEST(SaltMix2P205, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p205(), 1.5e-7, 1.5e-4);
  expectExpansionWithinComputedBounds(p205(), NAF, 5e-8, 1e-6);
  expectCoefficientNearDerivative(p205(), QUARTIC, 2e-8);
  expectCubicsAndQuartics(p205(), CUBIC, QUARTIC);
  expectMeanCoefficientDigits(p205(), NAF);
  expectPairFits(p205(), {});
  for (int p : {RHO, ST}) expectDecimals(p205(), p, 6);
  expectDecimals(p205(), DLL, 8, {{4863, 9}});
  for (int p : {MTE, CTE, RES, SIGMA}) expectDecimals(p205(), p, 8);
  for (int p : {TC, TD}) expectDecimals(p205(), p, 9);
  expectDecimals(p205(), SH, 12);
}
