// zDefine2SaltMixP221: the potassium nitrate - sodium nitrite melts at 80,
// 85 and 90 mol % KNO3, a separator, and the potassium nitrate - sodium
// nitrate melts from 10 to 50 mol % KNO3, solar salt among them, whose
// group the class after closes.  Its table of counts, the groups across
// the class's bounds, identity and compositions, notes, sources and
// identifiers, ranges, values worked from the texts, the sets of the 1981
// compilation, the 1982 hot-wire study and the 2012 overview as their
// sources give them, and the expansion of each density.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P221_Support.h"

using namespace SaltMix2P221Test;

namespace {

const Mixtures& p221() {
  static const Mixtures m(221, 221, 29);
  return m;
}

constexpr long FIRST = 5027;
constexpr long COMPILED = 18395;
constexpr long SOLAR_SALT = 3533;
const std::vector<long> NITRITE = {5027, 18395, 5028};
// The sodium nitrate group in order of its KNO3 content.
const std::vector<long> NITRATE = {5029, 5030, 7930, 5031, 3533, 5032, 5033};
// The densities fitted here, with the expansion derived from them.
const std::vector<long> DERIVED = {5028, 5029, 5030, 7930, 5031, 5032, 5033};
const std::vector<long> HOT_WIRE = {7930, 5033};

}  // namespace

TEST(SaltMix2P221, AppendsItsRecordsInOrder) {
  expectClassCounts(221, {6, 6, 6, -1, 8, 8, 9, 8, 11, 8, 9});
  expectIds(p221(), joined({NITRITE, {-1}, NITRATE}));
  expectHoldsAll(p221(), {"DP", "DP", "DP", "-", "DPVS", "DPVS", "DKPVS", "DPVS", "DKPVS", "DPVS", "DKPVS"});
  expectSeparatorsBetweenGroups(p221());
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " K N O Na KNO3 NaNO2 NaNO3",
            str(p221().record(3).getElementFamily()));
  expectNoSetsOf(p221(), NITRITE, {ST, VIS, TC, SH, TD, HCAP});
  expectNoSetsOf(p221(), {5029, 5030, 7930, 5031, 5032, 5033}, {SH, TD, HCAP});
  expectNoSetsOf(p221(), {SOLAR_SALT}, {HCAP});
  expectEutectics(p221(), {});
}

// The class opens with a melt of the group the class before closes, once
// that class has landed, and its sodium nitrate group goes on in the class
// after; as KNO3 takes the place of NaNO3 the melts conduct less well and
// their surface tension falls towards molten KNO3's.
TEST(SaltMix2P221, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(221);
  expectEndsWithTheGroupAfter(221);
  expectRunsAlong(p221(), NITRATE, SIGMA, 650, -1);
  expectRunsAlong(p221(), NITRATE, ST, 600, -1);
  expectRunsAlong(p221(), {5027, 5028}, SIGMA, 650, -1);
}

// The family is the SALTS tag and the four elements in the order the
// arrays hold them, but solar salt's, which names sodium first; the
// compositions are the ones the names and the atoms of 100 formula units
// give (O = 3x + 2y for the nitrite melts), also with the amounts per
// formula unit.  Solar salt alone is known by another name.
TEST(SaltMix2P221, IdentityAndComposition) {
  const std::string tag = CompoStr::SALTS_FAMILY.text();
  for (long i = 0; i < p221().count(); ++i) {
    const Material& m = p221().record(i);
    if (isSeparator(m)) continue;
    const bool solar = m.getUniqueID() == SOLAR_SALT;
    EXPECT_EQ(tag + (solar ? " Na K N O" : " K N O Na"), str(m.getElementFamily())) << m.getUniqueID();
    EXPECT_EQ(solar ? "solar salt" : "", str(m.getOtherNames())) << m.getUniqueID();
  }
  expectComposedFrom(p221(), FIRST, {{18, 80}, {6, 100}, {7, 280}, {10, 20}});
  expectComposedFrom(p221(), COMPILED, {{18, 85}, {6, 100}, {7, 285}, {10, 15}});
  expectComposedFrom(p221(), SOLAR_SALT, {{18, 35.9}, {6, 100}, {7, 300}, {10, 64.1}});
}

// Every set is phase-level at phase 1, its identifier built from the
// unique ID (the density's 5027|24|1|-1).  The 1988 correlations' sets
// carry 878, the 1981 compilation's 990, the hot-wire study's 980 and the
// overview's and the 1979 survey's 878; the estimates say so, the methods
// stand as notes of their own, and 7930's pair names the melt it was
// measured on.
TEST(SaltMix2P221, NotesSourcesAndIdentifiers) {
  expectLiquidIdentifiers(p221());
  EXPECT_EQ("5027|24|1|-1", str(p221().at(FIRST, RHO, LIQUID).getDatasetUniqueIdentifierStr()));
  const std::string overview = str(p221().at(SOLAR_SALT, RHO, LIQUID).getReference());
  expectVersionsAndSources(
      p221(), {{"878", 71}, {"990", 6}, {"980", 2}},
      {{"1988", 63},
       {"1981", 6},
       {ReferencesInternationalJournalOfThermophysics::NITRATE_MIXTURES_HOT_WIRE_IJTP_1982.text(), 2},
       {overview, 7},
       {"1979 with its authors", 1}});
  expectNotedSets(p221(), RHO, {7930}, {COMPILED});
  expectNotedSets(p221(), ST, {7930}, {SOLAR_SALT});
  expectNotedSets(p221(), VIS, {5029, 5030, 5031, 3533, 5032});
  expectNotedSets(p221(), RES, {5028, 5029, 5030, 5031, 3533, 5032, 5033}, {COMPILED});
  expectNotedSets(p221(), TC, {});
  const std::string reciprocal = ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text();
  EXPECT_EQ(reciprocal, str(p221().at(FIRST, RES, LIQUID).getNote()));
  EXPECT_EQ("", str(p221().at(FIRST, SIGMA, LIQUID).getNote()));
  EXPECT_EQ("classical AC technique, " + reciprocal, str(p221().at(COMPILED, RES, LIQUID).getNote()));
  EXPECT_EQ("classical AC technique", str(p221().at(COMPILED, SIGMA, LIQUID).getNote()));
  EXPECT_EQ("plate detachment method, uncertainty +/- 1%", str(p221().at(SOLAR_SALT, ST, LIQUID).getNote()));
  EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY.text(),
            str(p221().at(SOLAR_SALT, TD, LIQUID).getNote()));
  expectMeasuredOn(p221(), {{7930, RES, 24.91, true}});
  EXPECT_EQ(str(p221().at(7930, RES, LIQUID).getNote()), str(p221().at(7930, SIGMA, LIQUID).getNote()) + ", " + reciprocal);
  const std::vector<long> all = joined({NITRITE, NITRATE});
  expectExpansionFromDensity(p221(), {all.begin(), all.end()});
}

// Each set keeps its own range; the upper bounds 593.16, 683.16 and
// 873.16 K stand as written, and dL/L and the mean coefficient are
// referred to the lower end of the density's range.
TEST(SaltMix2P221, EachSetKeepsItsOwnRange) {
  expectRanges(p221(), {{FIRST, RHO, 520, 760},
                        {FIRST, RES, 623, 684},
                        {COMPILED, MTE, 550, 770},
                        {COMPILED, SIGMA, 630, 690},
                        {5028, DLL, 580, 760},
                        {5028, RES, 630, 690},
                        {5029, ST, 590, 670},
                        {5029, VIS, 588, 732},
                        {5030, RES, 586, 680},
                        {7930, TC, 546, 593.16},
                        {7930, SIGMA, 580, 670},
                        {7930, VIS, 570, 720},
                        {5031, ST, 540, 670},
                        {SOLAR_SALT, RHO, 523, 873.16},
                        {SOLAR_SALT, SH, 523, 873.16},
                        {SOLAR_SALT, TD, 523, 873.16},
                        {SOLAR_SALT, VIS, 548, 720},
                        {SOLAR_SALT, ST, 510, 670},
                        {SOLAR_SALT, RES, 571, 679},
                        {5032, SIGMA, 568, 683.16},
                        {5033, TC, 497, 593.16},
                        {5033, VIS, 520, 720}});
  for (long uid : joined({NITRITE, NITRATE})) {
    const double x0 = low(p221().at(uid, RHO, LIQUID));
    EXPECT_EQ(x0, p221().at(uid, DLL, LIQUID).getRefTemperatureK()) << uid;
    EXPECT_EQ(x0, p221().at(uid, MTE, LIQUID).getRefTemperatureK()) << uid;
    EXPECT_EQ(0.0, p221().at(uid, CTE, LIQUID).getRefTemperatureK()) << uid;
    EXPECT_EQ(0.0, p221().at(uid, RHO, LIQUID).getRefTemperatureK()) << uid;
  }
}

// The density text starts with its minus sign; dL/L is 0 at its reference
// temperature, where the mean coefficient and the coefficient meet
// (1.1907e-4 per K); at 650 K the resistivity is 0.011948 ohm-m and the
// conductivity its reciprocal, 83.69 S/m.  The compilation's quadratic
// gives 0.0125368 ohm-m there; solar salt's specific heat is 0.3718599
// cal/(g K) over its whole range and its thermal diffusivity 1.5474e-3
// cm2/s at 523 K and 2.2144e-3 at 873.16 K.
TEST(SaltMix2P221, ValuesWorkedFromTheTexts) {
  EXPECT_EQ(0u, str(p221().at(FIRST, RHO, LIQUID).getEquation(0)).find("-6.826200E-04x"));
  EXPECT_NEAR(0.0, valueAt(p221().at(FIRST, DLL, LIQUID), DLL, 520), 1e-9);
  EXPECT_EQ(str(p221().at(COMPILED, RES, LIQUID).getEquation(0)), str(p221().at(COMPILED, SIGMA, LIQUID).getEquation(0)));
  expectWorkedValues(p221(), {{FIRST, MTE, LIQUID, 520, 1.1907e-4, 1e-4},
                              {FIRST, CTE, LIQUID, 520, 1.1907e-4, 1e-4},
                              {FIRST, RES, LIQUID, 650, 0.011948, 1e-4},
                              {FIRST, SIGMA, LIQUID, 650, 83.69, 1e-4},
                              {COMPILED, RES, LIQUID, 650, 0.0125368, 1e-5},
                              {COMPILED, SIGMA, LIQUID, 650, 1 / 0.0125368, 1e-5},
                              {SOLAR_SALT, SH, LIQUID, 523, 0.3718599, 1e-9},
                              {SOLAR_SALT, SH, LIQUID, 873.16, 0.3718599, 1e-9},
                              {SOLAR_SALT, TD, LIQUID, 523, 1.5474e-3, 1e-4},
                              {SOLAR_SALT, TD, LIQUID, 873.16, 2.2144e-3, 1e-4}});
}

// The 85 mol % nitrite melt's density is the 1981 compilation's, by the
// Archimedean technique, with its expansion, and its conductance the
// compilation's quadratic of T (classical AC technique); the hot-wire
// study's conductivities are quadratics of T printed to ten digits, each
// right after its melt's density group.
TEST(SaltMix2P221, TheCompilationsAndTheStudysOwnSets) {
  expectDensitiesOfThe1981Compilation(p221(), {COMPILED});
  EXPECT_EQ("Archimedean technique", str(p221().at(COMPILED, RHO, LIQUID).getNote()));
  expectPairFits(p221(), {{COMPILED, {0, 2}}});
  for (int p : {RES, SIGMA}) {
    EXPECT_EQ(ReferencesSalts::NSRDS_61_PT_4_1981.text(), str(p221().at(COMPILED, p, LIQUID).getReference()));
    EXPECT_EQ("990", str(p221().at(COMPILED, p, LIQUID).getAddEditHistoryVersionStr()));
  }
  for (long uid : HOT_WIRE) {
    const BlockOfData& k = p221().at(uid, TC, LIQUID);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, k.getEquationType()) << uid;
    EXPECT_EQ(2, degreeOf(k)) << uid;
    EXPECT_EQ(9, decimalsOf(str(k.getEquation(0)))) << uid;
    EXPECT_EQ("980", str(k.getAddEditHistoryVersionStr())) << uid;
  }
}

// Solar salt's density group, thermal conductivity, specific heat and
// thermal diffusivity share the overview's one citation (its 2012 forum),
// the diffusivity within 0.2 % of the conductivity over density, specific
// heat and 4.184 J/cal.  The overview's dL/L keeps to its density within
// 6e-5 and its mean coefficient to dL/L / (T - x0) within 0.04 %, but its
// coefficient is its own: 5 % below the dL/L's derivative at 523 K and
// 11 % to 13 % below it from 700 K on, the source's own, kept.
TEST(SaltMix2P221, TheOverviewsSolarSaltAsItPrintsIt) {
  const std::string overview = str(p221().at(SOLAR_SALT, RHO, LIQUID).getReference());
  EXPECT_NE(std::string::npos, overview.find("TT(")) << overview;
  EXPECT_NE(std::string::npos, overview.find("solar thermal power plants")) << overview;
  EXPECT_NE(std::string::npos, overview.find("(2012)")) << overview;
  for (int p : {DLL, MTE, CTE, TC, SH, TD}) EXPECT_EQ(overview, str(p221().at(SOLAR_SALT, p, LIQUID).getReference())) << p;
  for (int p : {VIS, RES, SIGMA})
    EXPECT_EQ(ReferencesSalts::PHYS_CHEM_REF_DATA_1988.text(), str(p221().at(SOLAR_SALT, p, LIQUID).getReference())) << p;
  EXPECT_EQ(ReferencesSalts::NSRDS_NBS_61_PT_2_1979.text(), str(p221().at(SOLAR_SALT, ST, LIQUID).getReference()));
  const BlockOfData& rho = p221().at(SOLAR_SALT, RHO, LIQUID);
  const BlockOfData& dll = p221().at(SOLAR_SALT, DLL, LIQUID);
  const BlockOfData& mte = p221().at(SOLAR_SALT, MTE, LIQUID);
  const BlockOfData& cte = p221().at(SOLAR_SALT, CTE, LIQUID);
  const double x0 = 523, x1 = 873.16;
  EXPECT_NEAR(0.0, valueAt(dll, DLL, x0), 1e-9);
  double lowest = 1, highest = 0;
  for (int k = 1; k <= 40; ++k) {
    const double T = x0 + (x1 - x0) * k / 40;
    const double cubeRoot = std::cbrt(valueAt(rho, RHO, x0) / valueAt(rho, RHO, T)) - 1;
    EXPECT_NEAR(cubeRoot, valueAt(dll, DLL, T), 6e-5) << T << " K";
    const double quotient = valueAt(dll, DLL, T) / (T - x0);
    EXPECT_NEAR(quotient, valueAt(mte, MTE, T), 4e-4 * quotient) << T << " K";
    const double slope = (valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5)) / 1.0;
    const double below = 1 - valueAt(cte, CTE, T) / slope;
    lowest = std::fmin(lowest, below);
    highest = std::fmax(highest, below);
    const double conductivity = valueAt(p221().at(SOLAR_SALT, TC, LIQUID), TC, T);
    const double heat = valueAt(p221().at(SOLAR_SALT, SH, LIQUID), SH, T) * 4.184;
    const double diffusivity = conductivity / (valueAt(rho, RHO, T) * heat);
    EXPECT_NEAR(diffusivity, valueAt(p221().at(SOLAR_SALT, TD, LIQUID), TD, T), 2e-3 * diffusivity) << T << " K";
  }
  EXPECT_GT(lowest, 0.04);
  EXPECT_LT(highest, 0.135);
}

// The expansion keeps to each density: the correlations' cubic within
// 2e-7 of the cube-root relation and those derived here within 5e-8, the
// mean coefficient within 1.1e-5 of dL/L / (T - x0), the coefficient the
// cubic's derivative; the estimate at 25 mol % is the mean of the lines at
// 20 and 30.  The texts keep the digits of their sources.
TEST(SaltMix2P221, ExpansionFollowsEachDensity) {
  expectExpansionDerivedHere(p221(), {FIRST}, 2e-7, 1.5e-4);
  expectExpansionDerivedHere(p221(), DERIVED, 5e-8, 1.1e-5);
  expectCubicsAndQuartics(p221(), joined({NITRITE, DERIVED}), {});
  expectInterpolatedDensities(p221(), {{7930, 5030, 5031, 25, 20, 30}});
  expectDecimals(p221(), RHO, 6, {{COMPILED, 9}, {7930, 8}});
  expectDecimals(p221(), DLL, 8, {{COMPILED, 9}, {SOLAR_SALT, -1}});
  expectDecimals(p221(), MTE, 8, {{COMPILED, 9}, {7930, 6}, {SOLAR_SALT, 6}});
  expectDecimals(p221(), CTE, 8, {{COMPILED, 9}, {SOLAR_SALT, 6}});
  for (int p : {RES, SIGMA}) expectDecimals(p221(), p, 8, {{COMPILED, 9}, {5028, 9}});
  expectDecimals(p221(), ST, 6);
  expectDecimals(p221(), VIS, 8);
  expectDecimals(p221(), TC, 9, {{SOLAR_SALT, 6}});
  for (int p : {SH, TD}) expectDecimals(p221(), p, 6);
}
