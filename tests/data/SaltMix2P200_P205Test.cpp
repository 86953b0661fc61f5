// zDefine2SaltMixP205: the potassium fluoride - sodium fluoride melts from
// 60 mol % KF (the eutectic) to 88 mol %, going on with the group of the
// class before, the cryolite melts and the samarium fluoride melts, whose
// group the class after goes on with.  Its table of counts, the groups
// across the classes' bounds, the melting points, notes, sources and the
// joined reference, values worked from the texts, the thermal diffusivity
// as the conductivity, specific heat and density give it, ranges (the
// surface tension from the melting point), the expansion and the digits of
// its texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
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

// The three groups in order of their KF content.
const std::vector<long> NAF = {4862, 4863, 17169, 4864};
const std::vector<long> CRYOLITE = {4865, 4866, 4867, 4868, 4869, 4870, 4871};
const std::vector<long> SMF3 = {4872, 4873};
// The eutectic's dL/L is a quartic, its coefficient a quadratic of its
// own; the others' cubics.
const std::vector<long> QUARTIC = {4862};
const std::vector<long> CUBIC = {4863, 17169, 4864, 4865, 4866, 4867, 4868, 4869, 4870, 4871, 4872, 4873};
constexpr long EUTECTIC = 4862;
// The melt at 80 mol % KF is estimated from its neighbours, its expansion
// too.
constexpr long ESTIMATED = 17169;
// The cryolite melt close to the eutectic.
constexpr long NEAR_EUTECTIC = 4871;

std::set<long> materials() {
  std::set<long> all;
  for (const std::vector<long>* g : {&NAF, &CRYOLITE, &SMF3}) all.insert(g->begin(), g->end());
  return all;
}

}  // namespace

TEST(SaltMix2P205, AppendsItsRecordsInOrder) {
  expectClassCounts(205, {10, 7, 7, 6, -1, 5, 5, 5, 5, 5, 5, 5, -1, 6, 6});
  expectIds(p205(), joined({NAF, {-1}, CRYOLITE, {-1}, SMF3}));
  expectHoldsAll(p205(), {"DKPS", "DKP", "DKP", "DP", "-", "DS", "DS", "DS", "DS", "DS", "DS", "DS", "-", "DP", "DP"});
  expectSeparatorsBetweenGroups(p205());
  for (long uid : materials()) {
    EXPECT_EQ(uid == EUTECTIC, p205().find(uid, SH, LIQUID) != nullptr) << uid;
    EXPECT_EQ(uid == EUTECTIC, p205().find(uid, TD, LIQUID) != nullptr) << uid;
    EXPECT_EQ(nullptr, p205().find(uid, VIS, LIQUID)) << uid;
  }
}

// The sodium fluoride group goes on from the class before with no
// separator between the classes.
TEST(SaltMix2P205, ItsFirstGroupRunsOnFromTheClassBefore) {
  expectOpensWithTheGroupBefore(205);
  expectRunsAlong(Mixtures(204, 205), joined({{4860, 4861}, NAF}), RHO, 1200, -1);
}

// The samarium fluoride group goes on in the class after, with no
// separator between the classes.
TEST(SaltMix2P205, ItsLastGroupRunsOnInTheClassAfter) { expectEndsWithTheGroupAfter(205); }

// The cryolite melts grow lighter and their surface tension lower as KF
// takes the place of cryolite; the samarium fluoride melts lighter too.
TEST(SaltMix2P205, TheMeltsRunAlongTheirGroups) {
  for (int p : {RHO, ST}) expectRunsAlong(p205(), CRYOLITE, p, 1300, -1);
  expectRunsAlong(p205(), SMF3, RHO, 1300, -1);
}

// The eutectic melts at 989 K, stored as given in kelvin; the cryolite
// melt close to the eutectic at 890 deg C, stored in kelvin, its note
// placing the eutectic within 2 mol % of its own KF content.  No other
// record carries a melting point or a note.
TEST(SaltMix2P205, TheEutecticsCarryTheirMeltingPoints) {
  EXPECT_EQ(989.0, p205().record(0).getTmp());
  EXPECT_EQ(eutecticNote(), str(p205().byId(EUTECTIC).getMaterialNote()));
  const Material& near = p205().byId(NEAR_EUTECTIC);
  EXPECT_NEAR(890.0 + 273.15, near.getTmp(), 1e-9);
  const std::string note = str(near.getMaterialNote()), head = closeToEutecticNote() + " at ";
  ASSERT_EQ(0u, note.find(head)) << note;
  std::istringstream rest(note.substr(head.size()));
  double at = 0;
  std::string unit, percent, salt;
  rest >> at >> unit >> percent >> salt;
  EXPECT_EQ("mol % " + firstSalt(near), unit + " " + percent + " " + salt) << note;
  EXPECT_NEAR(saltsOf(str(near.getFullName())).at(0).molPercent, at, 2.0) << note;
  for (long uid : materials()) {
    if (uid == EUTECTIC || uid == NEAR_EUTECTIC) continue;
    EXPECT_EQ(0.0, p205().byId(uid).getTmp()) << uid;
    EXPECT_EQ("", str(p205().byId(uid).getMaterialNote())) << uid;
  }
}

TEST(SaltMix2P205, NotesSourcesAndVersions) {
  for (int p : {RHO, RES, DLL, MTE, CTE})
    expectNotedSets(p205(), p, {ESTIMATED}, p == RHO || p == RES ? std::set<long>{} : materials());
  for (int p : {ST, SH}) expectNotedSets(p205(), p, {});
  expectNotedSets(p205(), TC, {4863}, {EUTECTIC});
  std::set<long> measured = materials();
  measured.erase(ESTIMATED);
  expectExpansionFromDensity(p205(), measured);
  expectMeasuredOn(p205(), {});
  const std::string model2014 = ReferencesInternationalJournalOfThermophysics::IJTP_2014_MOLTEN_SALT_TC_MODEL.text();
  const std::string study2024 = ReferencesInternationalJournalOfThermophysics::IJTP_2024_NAF_KF_MELTS.text();
  const std::string joined = model2014 + NoteAndReference::getReferenceSeparator().text() + study2024;
  expectVersionsAndSources(p205(), {{"878", 72}, {"982", 3}, {"992", 2}},
                           {{"1988", 72},
                            {model2014, 2},
                            {joined, 1},
                            {study2024, 1},
                            {ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY.text(), 1}});
  expectLiquidIdentifiers(p205());
  const BlockOfData& diffusivity = p205().at(EUTECTIC, TD, LIQUID);
  EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY.text(), str(diffusivity.getNote()));
}

// The melts at 75 and 80 mol % KF share one conductivity line, which runs
// on at 80 mol % to a higher end.
TEST(SaltMix2P205, TheConductivityLineIsShared) {
  const BlockOfData& at75 = p205().at(4863, TC, LIQUID);
  const BlockOfData& at80 = p205().at(ESTIMATED, TC, LIQUID);
  EXPECT_EQ(str(at75.getEquation(0)), str(at80.getEquation(0)));
  EXPECT_EQ(low(at75), low(at80));
  EXPECT_LT(high(at75), high(at80));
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
                              {4862, TD, LIQUID, 1023, 2.48840e-3, 1e-5},
                              {17169, SIGMA, LIQUID, 1200, 387.334, 1e-5},
                              {4872, RES, LIQUID, 1300, 5.41932e-3, 1e-5}});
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
  expectRanges(
      p205(),
      {{4862, RHO, 1050, 1350},    {4862, TC, 998, 1243.16},  {4862, SH, 1003, 1043},     {4862, TD, 1003, 1043},
       {4862, ST, 989, 1151},      {4862, RES, 1050, 1340},   {4863, DLL, 1065, 1350},    {4863, TC, 1133, 1243.16},
       {4863, SIGMA, 1080, 1340},  {17169, RHO, 1095, 1350},  {17169, TC, 1133, 1268.16}, {17169, RES, 1090, 1340},
       {4864, CTE, 1095, 1350},    {4864, SIGMA, 1090, 1340}, {4865, MTE, 1291, 1366.51}, {4865, ST, 1291, 1366.51},
       {4870, RHO, 1217, 1358.16}, {4871, ST, 1201, 1327},    {4872, RES, 1250, 1340},    {4873, DLL, 1130, 1340}});
}

// The eutectic's coefficient lies within 0.02 % (2e-8 1/K) of its quartic
// dL/L's derivative, every other coefficient is its cubic's derivative.
TEST(SaltMix2P205, ExpansionFollowsEachDensity) {
  std::vector<long> measured = CUBIC;
  measured.erase(std::find(measured.begin(), measured.end(), ESTIMATED));
  expectExpansionAsTheCompilationComputed(p205(), measured, QUARTIC, {5e-8, 1.5e-4, 1e-6, 2e-8});
  // The estimated melt's mean coefficient is printed to ten significant
  // digits, as its dL/L is, where the class's other estimates keep seven:
  // its digits are held below, its expansion to the same bounds here.
  expectExpansionWithinComputedBounds(p205(), {ESTIMATED}, 5e-8, 1e-6);
  expectCubicsAndQuartics(p205(), {ESTIMATED}, {});
  // The estimated melt's texts carry nine decimals throughout, the dL/L
  // of 75 and 88 mol % KF too.
  expectDecimals(p205(), RHO, 6, {{ESTIMATED, 9}});
  expectDecimals(p205(), ST, 6);
  expectDecimals(p205(), DLL, 8, {{4863, 9}, {ESTIMATED, 9}, {4864, 9}});
  for (int p : {MTE, CTE, RES, SIGMA}) expectDecimals(p205(), p, 8, {{ESTIMATED, 9}});
  for (int p : {TC, TD}) expectDecimals(p205(), p, 9);
  expectDecimals(p205(), SH, 12);
}
