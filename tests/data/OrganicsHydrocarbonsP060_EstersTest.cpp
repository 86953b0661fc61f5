// The acetate, formate and alkanoate esters (zDefineOrganicsHydrocarbonsP060),
// the records in append order with the separators of the three groups, each ester's identity and critical
// point; the room-temperature values as they are stored; the references
// (the compound's database page, the handbook joined to it, the 1972 review
// of surface tensions); the expansion each saturated-liquid density gives
// and the slots of the saturated liquid and vapour; the specific heats and
// diffusivities beside the heat capacities; the viscosity and vapour
// pressure fits.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/OrganicsHydrocarbonsP060_Support.h"
#include "notes/CommonData.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Alcohols;
using OrganicsHydrocarbonsTest::p060::Row;
namespace p060 = OrganicsHydrocarbonsTest::p060;

// Three separators plus the 27 rows of ROWS. The number goes to classRun and is compared with end
// minus start below, so a new ester needs both a row here and a higher count.
constexpr int RECORDS = 30;
// Unique IDs, named for the records that several tests look up; the esters without a name appear
// by their bare number in the tables. The tests find data by these IDs, while ROWS alone ties an
// ID to its position in the append order.
constexpr long METHYL_ACETATE = 17712, ETHYL_ACETATE = 17630, ISOAMYL_ACETATE = 17966, DECYL_ACETATE = 17597,
               HEXYL_ACETATE = 17674, ACETOACETATE = 17631, METHYL_FORMATE = 17720, PROPYL_FORMATE = 17762,
               HEXYL_FORMATE = 17699, ETHYL_PROPANOATE = 17646, ETHYL_PENTANOATE = 17645, METHYL_BENZOATE = 17715,
               ETHYL_HEXANOATE = 17642, ETHYL_BENZOATE = 17639;
// Shared by the identity rows and the specific-heat table, so that the weight checked on the
// record is also the divisor checked between its heat capacity and specific heat.
constexpr double MW_ETHYL_ACETATE = 88.106, MW_ACETOACETATE = 130.14;
// Phase slots as the conductivities, viscosities and caloric sets use them. A slot number does not
// fix the phase for every property: ethyl acetate's density at slot 2 is its saturated liquid and
// not an ideal gas, which is why some lookups below write a plain 2.
constexpr int SOLID = 0, LIQUID = 1, IDEAL_GAS = 2;

/// The class loaded alone at index 40.
const Fluids& run() { return classRun(60, 40, RECORDS); }

// Joins adjacent string literals into the stored full name: ESTER("C3H6O2", "methyl acetate")
// becomes "CC(C3H6O2)CC (methyl acetate)". Both arguments must be literals, since a variable would
// not concatenate. The macro is undefined again right after the table.
#define ESTER(formula, name) "CC(" formula ")CC (" name ")"
// Decyl acetate's formula and hexyl acetate's other names are the mended
// ones (see the data file).
const Row ROWS[] = {
    {1, {METHYL_ACETATE, ESTER("C3H6O2", "methyl acetate"), "79-20-9", "201-185-2", "devoton tereton methyl ethanoate", 3, 6, 2, 175, 330, 74.08, 5}},
    {2, {17789, ESTER("C4H6O2", "vinyl acetate"), "108-05-4", "203-545-4", "acetic acid ethenyl ester", 4, 6, 2, 180, 345, 86.09, 2}},
    {3, {ETHYL_ACETATE, ESTER("C4H8O2", "ethyl acetate"), "141-78-6", "205-500-4", "", 4, 8, 2, 190, 350, MW_ETHYL_ACETATE, 16}, "C H O", {523.2, 3.8}},
    {4, {17760, ESTER("C5H10O2", "propyl acetate"), "109-60-4", "203-686-1", "Propyl ethanoate N-propyl acetate", 5, 10, 2, 178, 375, 102.13, 3}},
    {5, {17559, ESTER("C6H12O2", "butyl acetate"), "123-86-4", "204-658-1", "", 6, 12, 2, 195, 400, 116.16, 3}},
    {6, {ISOAMYL_ACETATE, ESTER("C7H14O2", "isoamyl acetate"), "123-92-2", "204-662-3", "3-methylbutyl acetate banana oil i-amyl acetate 3-methyl-1-butyl acetate 3-methyl-1-butanol acetate 3-methylbutyl ethanoate Isopentyl acetate", 7, 14, 2, 195, 415, 130.19, 7}, "C H O", {599.3, 2.84}},
    {7, {16095, ESTER("C7H14O2", "N-amyl acetate"), "628-63-7", "211-047-3", "Pentyl acetate amyl acetate", 7, 14, 2, 173, 419, 130.19, 2}},
    {8, {HEXYL_ACETATE, ESTER("C8H16O2", "hexyl acetate"), "142-92-7", "205-572-7", "n-hexyl acetate hexyl ethanoate acetic acid hexyl ester", 8, 16, 2, 193, 441, 144.21, 3}},
    {9, {17666, ESTER("C9H18O2", "heptyl acetate"), "112-06-1", "203-932-8", "", 9, 18, 2, 223, 466, 158.24, 2}, "H C O"},
    {10, {DECYL_ACETATE, ESTER("C12H24O2", "decyl acetate"), "112-17-4", "203-942-2", "", 12, 24, 2, 258.15, 399.15, 200.32, 2}},
    {11, {ACETOACETATE, ESTER("C6H10O3", "ethyl acetoacetate"), "141-97-9", "205-516-1", "", 6, 10, 3, 190, 457, MW_ACETOACETATE, 12}},
    {13, {METHYL_FORMATE, ESTER("C2H4O2", "methyl formate"), "107-31-3", "203-481-7", "formic acid methyl ester R611 methyl methanoate", 2, 4, 2, 173, 305, 60.05, 5}},
    {14, {17641, ESTER("C3H6O2", "ethyl formate"), "109-94-4", "203-721-0", "", 3, 6, 2, 194, 327, 74.08, 3}},
    {15, {PROPYL_FORMATE, ESTER("C4H8O2", "propyl formate"), "110-74-7", "203-798-0", "N-propyl formate", 4, 8, 2, 180, 353, 88.106, 3}},
    {16, {17563, ESTER("C5H10O2", "butyl formate"), "592-84-7", "209-772-5", "", 5, 10, 2, 183, 380, 102.13, 3}},
    // The melting point of -62.6 C plus 273.15 as the double sum gives it.
    {17, {HEXYL_FORMATE, ESTER("C7H14O2", "hexyl formate"), "629-33-4", "211-087-1", "", 7, 14, 2, -62.6 + 273.15, 428.15, 130.19, 3}},
    {19, {17732, ESTER("C4H8O2", "methyl propanoate"), "554-12-1", "209-060-4", "methyl propionate", 4, 8, 2, 186, 353, 88.106, 3}},
    {20, {17717, ESTER("C5H10O2", "methyl butyrate"), "623-42-7", "210-792-1", "methyl butanoate", 5, 10, 2, 178, 375, 102.13, 3}},
    {21, {ETHYL_PROPANOATE, ESTER("C5H10O2", "ethyl propanoate"), "105-37-3", "203-291-4", "", 5, 10, 2, 200, 372, 102.13, 7}, "C H O", {546, 3.45, 200, 0.00097}},
    {22, {17731, ESTER("C6H12O2", "methyl pentanoate"), "624-24-8", "210-838-0", "methyl valerate", 6, 12, 2, 182, 400, 116.16, 3}},
    {23, {17640, ESTER("C6H12O2", "ethyl butanoate"), "105-54-4", "203-306-4", "", 6, 12, 2, 180, 393, 116.16, 2}},
    {24, {17726, ESTER("C7H14O2", "methyl hexanoate"), "106-70-7", "203-425-1", "caproic acid methyl ester", 7, 14, 2, 202, 423, 130.19, 2}},
    {25, {ETHYL_PENTANOATE, ESTER("C7H14O2", "ethyl pentanoate"), "539-82-2", "208-726-1", "ethyl valerate", 7, 14, 2, 181.3, 418, 130.19, 8}, "C H O", {594, 2.75, 181.3, 8.7e-07}},
    {26, {METHYL_BENZOATE, ESTER("C8H8O2", "methyl benzoate"), "93-58-3", "202-259-7", "benzoic acid methyl ester clorius", 8, 8, 2, 261, 471, 136.15, 9}},
    // Ethyl hexanoate's CAS number and other names are the mended ones.
    {27, {ETHYL_HEXANOATE, ESTER("C8H16O2", "ethyl hexanoate"), "123-66-0", "204-640-3", "ethyl caproate hexanoic acid ethyl ester", 8, 16, 2, 206, 441, 144.21, 2}},
    {28, {17751, ESTER("C8H16O2", "pentyl propanoate"), "624-54-4", "210-852-7", "n-amyl propionate n-pentyl propionate", 8, 16, 2, 198, 441, 144.21, 2}},
    {29, {ETHYL_BENZOATE, ESTER("C9H10O2", "ethyl benzoate"), "93-89-0", "202-284-3", "", 9, 10, 2, 239, 485, 150.18, 8}},
};
#undef ESTER

// Ties the records to their positions and then counts their data, so that a set added to or
// dropped from an ester shows up even where no other test names that set.
TEST(OrganicsHydrocarbonsP060_Esters, TheRecordsInAppendOrder) {
  // Guards the positions used below: with a record too many or too few, the later rows and
  // separators would be compared with the wrong neighbours.
  EXPECT_EQ(run().start() + RECORDS, run().end());
  // One separator opens each group, at the positions that ROWS skips: acetates at 1 to 11,
  // formates at 13 to 17, alkanoates and benzoates at 19 to 29. Their family tag is "C H", without
  // the oxygen the esters carry.
  for (int position : {0, 12, 18}) p060::expectSeparator(run(), position, "C H");
  // Totals over the rows only. The separators add nothing to them, as expectSeparator has already
  // required that they hold no data.
  int curves = 0, singles = 0;
  for (const Row& r : ROWS) {
    p060::expectRecord(run(), r);
    const Material& m = run().record(r.position);
    curves += countSets(m).curves;
    singles += countSets(m).singles;
    // Visits each data set of the record, whatever its property and phase, so these three defaults
    // are held for sets the other tests do not look at. The trace gives property and phase,
    // because the failing line alone would not tell which set broke the rule.
    DataTest::forEachDataSet(m, [&](int p, int phase, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << p << "|" << phase);
      EXPECT_EQ(-1, o);
      EXPECT_DOUBLE_EQ(1e10, d.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz);
      EXPECT_DOUBLE_EQ(1e10, d.trueStrainAtOnsetOfNecking_eNStrainRate);
    });
  }
  // The two totals make 123 sets, which is also the sum of the last numbers in the rows: 57 for
  // the acetates, 17 for the formates and 49 for the rest. Adding a set to an ester therefore
  // means changing its row and one of these totals.
  EXPECT_EQ(95, curves);
  EXPECT_EQ(28, singles);
  // Exact equality on purpose: the expected value is formed by the same sum as in the row, and a
  // typed 210.55 may differ from it in the last bits.
  EXPECT_EQ(-62.6 + 273.15, run().record(17).getTmp());
}

// The room-temperature densities as written, on 293.15 K, with their
// versions; methyl acetate's as its text of eight decimals.
TEST(OrganicsHydrocarbonsP060_Esters, TheRoomTemperatureDensitiesAreStoredAsWritten) {
  // One room-temperature density: the record, its value in g/cm^3 and the version text stored with
  // it. The table has 23 of the 27 esters. Ethyl acetate, isoamyl acetate, ethyl acetoacetate and
  // ethyl benzoate are left out because their densities are curves over a range, checked in tests
  // of their own.
  struct Single {
    long uid;
    double value;
    const char* version;
  };
  const Single SINGLES[] = {{METHYL_ACETATE, 0.927, "990"}, {17789, 0.932, "990"}, {17760, 0.886, "990"},
                            {17559, 0.875, "988"},          {16095, 0.876, "990"}, {HEXYL_ACETATE, 0.876, "982"},
                            {17666, 0.875, "988"},          {DECYL_ACETATE, 0.86, "988"},
                            {METHYL_FORMATE, 0.977, "990"}, {17641, 0.922, "988"}, {PROPYL_FORMATE, 0.9, "990"},
                            {17563, 0.89, "988"},           {HEXYL_FORMATE, 0.88, "990"},
                            {17732, 0.937, "990"},          {17717, 0.898, "990"}, {ETHYL_PROPANOATE, 0.89, "988"},
                            {17731, 0.895, "990"},          {17640, 0.879, "988"}, {17726, 0.885, "990"},
                            {ETHYL_PENTANOATE, 0.877, "988"}, {METHYL_BENZOATE, 1.089, "990"},
                            {ETHYL_HEXANOATE, 0.87, "990"}, {17751, 0.87, "990"}};
  for (const Single& s : SINGLES) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& d = run().at(s.uid, P::DENSITY, LIQUID);
    EXPECT_TRUE(d.isSinglePointData());
    // A single point still has two breakpoints, both at its own temperature, so its range has no
    // width.
    expectBreakpoints(d, {293.15, 293.15});
    EXPECT_DOUBLE_EQ(s.value, valueAt(d, P::DENSITY, 293.15));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(s.uid, P::DENSITY, LIQUID));
    // Expansion comes from the slope of density with temperature, and one point has no slope.
    // These slots must therefore stay empty; a set found here would have no density curve behind
    // it.
    for (int p : {P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(nullptr, run().find(s.uid, p, LIQUID));
  }
  // Compares the stored text and not the number, so a change of format fails here even when the
  // value still reads as 0.927.
  EXPECT_EQ("9.27000000E-01", str(run().at(METHYL_ACETATE, P::DENSITY, LIQUID).getEquation(0)));
  // The identifier is compared as a whole text. It starts with the record's unique ID and ends
  // with the same -1 that the first test requires of each set.
  EXPECT_EQ("17712|1|1|-1", str(run().at(METHYL_ACETATE, P::THERMAL_CONDUCTIVITY, LIQUID).getDatasetUniqueIdentifierStr()));
}

// Each record's own sets cite its database page; the conductivities the
// 2021 handbook (ethyl and isoamyl acetate's joined to the page); the
// surface tensions the 1972 review, by its method where the set gives it;
// decyl acetate's density a supplier's page alone, propyl and hexyl
// formate's a public compound database's.
TEST(OrganicsHydrocarbonsP060_Esters, TheReferencesNameTheirSources) {
  // Unique ID and page number for the 21 esters whose density cites the compound database. The
  // other six (decyl acetate, propyl and hexyl formate, ethyl pentanoate, ethyl hexanoate and
  // ethyl benzoate) take their density from elsewhere and are checked apart from this table.
  const std::pair<long, const char*> PAGES[] = {
      {METHYL_ACETATE, "1075"}, {17789, "4764"}, {ETHYL_ACETATE, "665"}, {17760, "1390"},       {17559, "2672"},
      {ISOAMYL_ACETATE, "8743"}, {16095, "2465"}, {HEXYL_ACETATE, "6713"}, {17666, "17821"}, {ACETOACETATE, "8629"},
      {METHYL_FORMATE, "1108"}, {17641, "697"}, {17563, "282"}, {17732, "1129"}, {17717, "1093"},
      {ETHYL_PROPANOATE, "710"}, {17731, "20706"}, {17640, "673"}, {17726, "20630"}, {METHYL_BENZOATE, "3894"},
      {17751, "24060"}};
  const std::string handbook = str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021);
  for (const auto& pg : PAGES) {
    SCOPED_TRACE(pg.first);
    const std::string page = p060::databasePage(pg.second);
    // Ethyl acetate is the exception because its density is filed as a saturated liquid at slot 2;
    // its slot 1 is empty, so a lookup at LIQUID would find no density.
    const int rhoPhase = pg.first == ETHYL_ACETATE ? 2 : LIQUID;
    EXPECT_EQ(page, str(run().at(pg.first, P::DENSITY, rhoPhase).getReference()));
    // The order inside a joined citation matters, since the texts are compared whole: the handbook
    // comes first, then the separator, then the page.
    const bool joined = pg.first == ETHYL_ACETATE || pg.first == ISOAMYL_ACETATE;
    EXPECT_EQ(joined ? p060::joined(handbook, page) : handbook,
              str(run().at(pg.first, P::THERMAL_CONDUCTIVITY, LIQUID).getReference()));
    // Not each of these esters has a surface tension, so find is used and an empty slot is passed
    // over. A set that went missing would show in the curve and single totals of the first test
    // instead.
    if (const BlockOfData* st = run().find(pg.first, P::SURFACE_TENSION, LIQUID)) {
      EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(st->getReference()));
      // For these four esters the set names no measuring method, and its note must then be empty
      // rather than merely different.
      const bool method = pg.first != ETHYL_ACETATE && pg.first != ISOAMYL_ACETATE && pg.first != ACETOACETATE &&
                          pg.first != METHYL_BENZOATE;
      EXPECT_EQ(method ? str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_DIFF_CAP_RISE_METHOD) : "", str(st->getNote()));
    }
  }
  EXPECT_EQ("https://sigmaaldrich.com/US/en/product/aldrich/w236705",
            str(run().at(DECYL_ACETATE, P::DENSITY, LIQUID).getReference()));
  EXPECT_EQ("https://pubchem.ncbi.nlm.nih.gov/compound/Propyl-formate",
            str(run().at(PROPYL_FORMATE, P::DENSITY, LIQUID).getReference()));
  EXPECT_EQ("https://pubchem.ncbi.nlm.nih.gov/compound/Hexyl-formate",
            str(run().at(HEXYL_FORMATE, P::DENSITY, LIQUID).getReference()));
  EXPECT_EQ("https://en.wikipedia.org/wiki/Ethyl_pentanoate", str(run().at(ETHYL_PENTANOATE, P::DENSITY, LIQUID).getReference()));
  EXPECT_EQ("https://en.wikipedia.org/wiki/Ethyl_hexanoate", str(run().at(ETHYL_HEXANOATE, P::DENSITY, LIQUID).getReference()));
  // The six esters outside PAGES: their densities have other sources, yet their conductivities
  // cite the handbook alone, like those of most esters in the table.
  for (long uid : {DECYL_ACETATE, PROPYL_FORMATE, HEXYL_FORMATE, ETHYL_PENTANOATE, ETHYL_HEXANOATE, ETHYL_BENZOATE})
    EXPECT_EQ(handbook, str(run().at(uid, P::THERMAL_CONDUCTIVITY, LIQUID).getReference())) << uid;
  // The liquid heat capacity of ethyl acetate and its twin join the 1985
  // tables to the page, one text.
  const std::string cp = p060::joined(str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1985), p060::databasePage("665"));
  EXPECT_EQ(cp, str(run().at(ETHYL_ACETATE, P::HEAT_CAPACITY, LIQUID).getReference()));
  EXPECT_EQ(cp, str(run().at(ETHYL_ACETATE, P::SPECIFIC_HEAT, LIQUID).getReference()));
  // The diffusivity is computed and not measured, so its reference points to the conductivity,
  // specific heat and density sets it came from instead of naming a publication.
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY),
            str(run().at(ETHYL_ACETATE, P::THERMAL_DIFFUSIVITY, LIQUID).getReference()));
  EXPECT_EQ("the 2 references are +/- 15% from this average curve",
            str(run().at(ISOAMYL_ACETATE, P::THERMAL_CONDUCTIVITY, LIQUID).getNote()));
}

// Ethyl acetate's saturated liquid sits at slot 2 and its vapour at 4,
// ethyl acetoacetate's at 1 and 3; each liquid density gives its dL/L,
// CTE and MTE.
TEST(OrganicsHydrocarbonsP060_Esters, TheSaturatedLiquidExpansionIsTheDensitys) {
  // The slots of a saturated liquid and its vapour, with the temperature range in K of the
  // liquid's sets. A vapour slot of -1 means that the ester has no vapour density to check, as
  // with isoamyl acetate.
  struct Saturated {
    long uid;
    int liquid, vapour;
    double lo, hi;
  };
  const Saturated SATURATED[] = {
      {ETHYL_ACETATE, 2, 4, 273, 313.16}, {ISOAMYL_ACETATE, 1, -1, 288, 298.16}, {ACETOACETATE, 1, 3, 274, 303.16}};
  for (const Saturated& s : SATURATED) {
    SCOPED_TRACE(s.uid);
    // The three expansion sets are derived from the density, so they must share its slot, its
    // label and its exact range; a wider range would claim expansion where no density supports it.
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
      expectBreakpoints(run().at(s.uid, p, s.liquid), {s.lo, s.hi});
      EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(s.uid, p, s.liquid));
    }
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(run().at(s.uid, P::CTE, s.liquid).getNote()));
    // CTE is the local slope at one temperature and needs no starting point, so its reference
    // temperature is stored as 0. The mean coefficient and dL/L are the ones measured from a
    // reference.
    EXPECT_DOUBLE_EQ(0, run().at(s.uid, P::CTE, s.liquid).getRefTemperatureK());
    // Length goes as the cube root of volume, and volume as one over density. With ethyl acetate's
    // handbook densities, 0.9006 at 20 C and 0.8763 at 40 C, the ratio is 1.0277 and its cube root
    // 1.0092, a growth in length of about 0.92 % over 20 K.
    expectExpansion(run().at(s.uid, P::DENSITY, s.liquid), run().at(s.uid, P::DL_L, s.liquid),
                    run().at(s.uid, P::CTE, s.liquid), run().at(s.uid, P::MTE, s.liquid), 2e-5, 2e-3, 1e-9);
    if (s.vapour < 0) continue;
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(s.uid, P::DENSITY, s.vapour));
    // Tested at the breakpoint of index 1, the warmer end, because a saturated vapour grows denser
    // as it warms. The bound amounts to a density below 0.008 g/cm^3, against roughly 0.9 to 1.0
    // for the liquids.
    const BlockOfData& vapour = run().at(s.uid, P::DENSITY, s.vapour);
    // A vapour thinner than its liquid by two orders at least.
    EXPECT_LT(100 * valueAt(vapour, P::DENSITY, vapour.getTemperature(1)), 0.8);
  }
  // With the saturated sets at 2 and 4, the slots between must be empty, so that the same density
  // is not also filed under another phase number.
  for (int phase : {1, 3}) EXPECT_EQ(nullptr, run().find(ETHYL_ACETATE, P::DENSITY, phase));
  // Here the vapour pressure sits at slot 2 and its note repeats the phase label, whereas ethyl
  // acetate's vapour pressure is found at LIQUID in the fits below.
  const BlockOfData& vp = run().at(ACETOACETATE, P::VAPOR_PRESSURE, 2);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(ACETOACETATE, P::VAPOR_PRESSURE, 2));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), str(vp.getNote()));
}

// The specific heats are the heat capacities over the molecular weight,
// the diffusivities the conductivity over density and specific heat.
TEST(OrganicsHydrocarbonsP060_Esters, TheCaloricAndDiffusivitySetsAgree) {
  // A heat capacity and specific heat filed under the same phase, with the weight in g/mol that
  // links them.
  struct Pair {
    long uid;
    int phase;
    double mw;
  };
  const Pair PAIRS[] = {{METHYL_ACETATE, IDEAL_GAS, 74.08}, {METHYL_FORMATE, IDEAL_GAS, 60.05},
                        {ETHYL_PROPANOATE, SOLID, 102.13}, {ETHYL_PROPANOATE, LIQUID, 102.13},
                        {ETHYL_PENTANOATE, SOLID, 130.19}, {ETHYL_PENTANOATE, LIQUID, 130.19},
                        {METHYL_BENZOATE, LIQUID, 136.15}, {METHYL_BENZOATE, IDEAL_GAS, 136.15}, {ETHYL_ACETATE, SOLID, MW_ETHYL_ACETATE},
                        {ETHYL_ACETATE, LIQUID, MW_ETHYL_ACETATE}, {ETHYL_ACETATE, IDEAL_GAS, MW_ETHYL_ACETATE},
                        {ACETOACETATE, LIQUID, MW_ACETOACETATE}};
  for (const Pair& c : PAIRS) {
    SCOPED_TRACE(testing::Message() << c.uid << " phase " << c.phase);
    // Ethyl acetate's liquid shows the relation: 170 J/(mol-K) is 40.63 cal/(mol-K), and over
    // 88.106 g/mol that makes 0.461 cal/(g-K). Dividing by a constant only scales the curve, so
    // the tolerance is far tighter than the 2e-3 given to the diffusivities, which combine three
    // sets.
    expectSpecificHeatOf(run().at(c.uid, P::HEAT_CAPACITY, c.phase), run().at(c.uid, P::SPECIFIC_HEAT, c.phase), c.mw,
                         1e-7);
  }
  for (long uid : {METHYL_ACETATE, METHYL_FORMATE}) {
    const BlockOfData& gas = run().at(uid, P::HEAT_CAPACITY, IDEAL_GAS);
    // Two fitted ranges that meet at 500 K. Both methyl esters take their ideal-gas values from
    // the same tables and so share breakpoints, reference and note.
    expectBreakpoints(gas, {100, 500, 1500});
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1986), str(gas.getReference()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1986_BASE_NOTE), str(gas.getNote()));
  }
  expectBreakpoints(run().at(ETHYL_ACETATE, P::HEAT_CAPACITY, IDEAL_GAS), {255, 588.16});
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), str(run().at(ETHYL_ACETATE, P::HEAT_CAPACITY, IDEAL_GAS).getNote()));
  // The density comes from slot 2 while the other three sets are at LIQUID. With handbook values
  // at 25 C, 1.44e-3 W/(cm-K) over 0.8945 g/cm^3 and 1.93 J/(g-K) gives about 8.3e-4 cm^2/s.
  expectDiffusivityOf(run().at(ETHYL_ACETATE, P::THERMAL_DIFFUSIVITY, LIQUID),
                      run().at(ETHYL_ACETATE, P::THERMAL_CONDUCTIVITY, LIQUID), run().at(ETHYL_ACETATE, P::DENSITY, 2),
                      run().at(ETHYL_ACETATE, P::SPECIFIC_HEAT, LIQUID), 2e-3);
  // The same relation, but this ester's saturated liquid density is at slot 1, so LIQUID is right
  // for each of the four sets.
  expectDiffusivityOf(run().at(ACETOACETATE, P::THERMAL_DIFFUSIVITY, LIQUID),
                      run().at(ACETOACETATE, P::THERMAL_CONDUCTIVITY, LIQUID), run().at(ACETOACETATE, P::DENSITY, LIQUID),
                      run().at(ACETOACETATE, P::SPECIFIC_HEAT, LIQUID), 2e-3);
  // At room temperature from the single values (ethyl pentanoate's specific
  // heat from its curve), and ethyl propanoate's with its density of 0.89.
  for (long uid : {ETHYL_PENTANOATE, METHYL_BENZOATE, ETHYL_PROPANOATE}) {
    SCOPED_TRACE(uid);
    expectDiffusivityOf(run().at(uid, P::THERMAL_DIFFUSIVITY, LIQUID), run().at(uid, P::THERMAL_CONDUCTIVITY, LIQUID),
                        run().at(uid, P::DENSITY, LIQUID), run().at(uid, P::SPECIFIC_HEAT, LIQUID), 2e-3);
  }
  // Ethyl propanoate's density is the single value 0.89 at 293.15 K, so it enters the quotient as
  // a constant, and the note has to say so.
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_CONSTANT_DENSITY),
            str(run().at(ETHYL_PROPANOATE, P::THERMAL_DIFFUSIVITY, LIQUID).getNote()));
  // Five ranges for the solid, ending at 199.75 K, just below the melting point of 200 K in the
  // ester's row.
  expectBreakpoints(run().at(ETHYL_PROPANOATE, P::SPECIFIC_HEAT, SOLID), {5, 40, 80, 95, 130, 199.75});
  // The liquid's first range starts exactly at the melting point of 181.3 K given in the row.
  expectBreakpoints(run().at(ETHYL_PENTANOATE, P::HEAT_CAPACITY, LIQUID), {181.3, 210, 370.16});
}

// Ethyl benzoate's 2012 sets are the catalogue's equations, carried from
// 30 C down to 20 C.
TEST(OrganicsHydrocarbonsP060_Esters, EthylBenzoateTakesTheCataloguesEquations) {
  // Pairs each property with the catalogue text it must use. The test compares texts, so an
  // equation retyped in the data, even with equal coefficients in another format, would fail.
  const std::pair<int, TextConstant> NAMED[] = {{P::DENSITY, CommonData::ETHYL_BENZOATE_DENSITY_EQN},
                                                {P::DL_L, CommonData::ETHYL_BENZOATE_DL_L_EQN},
                                                {P::CTE, CommonData::ETHYL_BENZOATE_CTE_EQN},
                                                {P::MTE, CommonData::ETHYL_BENZOATE_MTE_EQN},
                                                {P::BULK_MODULUS, CommonData::ETHYL_BENZOATE_BULK_EQN},
                                                {P::VISCOSITY, CommonData::ETHYL_BENZOATE_VISCO_EQN}};
  const std::string extrapolated = str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
  for (const auto& n : NAMED) {
    SCOPED_TRACE(n.first);
    const BlockOfData& d = run().at(ETHYL_BENZOATE, n.first, LIQUID);
    // The range starts at 293 K although the source data begin at 30 C (303.15 K); the
    // extrapolation note checked below covers that lower stretch.
    expectBreakpoints(d, {293, 313.16});
    EXPECT_EQ(str(n.second), str(d.getEquation(0)));
    EXPECT_EQ(str(References::JSC_2012), str(d.getReference()));
    // The expansion sets are both extrapolated and derived, so their note has two parts joined by
    // a comma and a space, in that order. Density, bulk modulus and viscosity carry the first part
    // alone.
    const bool expansion = n.first == P::DL_L || n.first == P::CTE || n.first == P::MTE;
    EXPECT_EQ(expansion ? extrapolated + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) : extrapolated,
              str(d.getNote()));
    // Only dL/L and the mean coefficient are counted from a reference, here 293 K, the low end of
    // the range. The other four sets, CTE among them, store 0.
    EXPECT_DOUBLE_EQ(n.first == P::DL_L || n.first == P::MTE ? 293 : 0, d.getRefTemperatureK());
  }
  // The equation text alone does not say how to evaluate it: the viscosity is a fit of ln y
  // against 1/T, and read as a plain polynomial in T the same coefficients would give a wrong
  // value.
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS,
            run().at(ETHYL_BENZOATE, P::VISCOSITY, LIQUID).getEquationType());
}

// The viscosities as ln y against 1/T (ethyl acetate, ethyl acetoacetate)
// or against T (isoamyl acetate); the vapour pressures as ln p against T.
TEST(OrganicsHydrocarbonsP060_Esters, TheViscosityAndVapourPressureFits) {
  using E = EquationTypeEnums::EquationFitTypes;
  // The equation type and range expected of one fit. The slot is given for each row because ethyl
  // acetoacetate's vapour pressure is at 2 and the others are at LIQUID.
  struct Fit {
    long uid;
    int property, phase;
    E type;
    double lo, hi;
  };
  const Fit FITS[] = {{ETHYL_ACETATE, P::VISCOSITY, LIQUID, EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, 273, 343.16},
                      {ISOAMYL_ACETATE, P::VISCOSITY, LIQUID, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 274, 316.31},
                      {ACETOACETATE, P::VISCOSITY, LIQUID, EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, 274, 297.41},
                      {ETHYL_ACETATE, P::VAPOR_PRESSURE, LIQUID, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 273, 343.16},
                      {ACETOACETATE, P::VAPOR_PRESSURE, 2, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 327, 455.21}};
  for (const Fit& f : FITS) {
    SCOPED_TRACE(testing::Message() << f.uid << " " << f.property);
    const BlockOfData& d = run().at(f.uid, f.property, f.phase);
    // The type decides how the polynomial's result becomes a value. For a fit of ln y, one
    // atmosphere (760 in the unit of these vapour pressures) corresponds to a polynomial result of
    // about 6.63, so a wrong type would spoil the value while the coefficients stayed right.
    EXPECT_EQ(f.type, d.getEquationType());
    expectBreakpoints(d, {f.lo, f.hi});
  }
}

}  // namespace
