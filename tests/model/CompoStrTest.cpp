/*
 * Checks how compositions are turned into text: weight and atom per cent converted into each
 * other, numbers shortened, formulas parsed, and mixtures of compounds written out. Each
 * conversion test fills a Weights table with just the elements it needs and passes it on with a
 * count, element indexes and amounts. The element-list conversions set the caller's count to 0 and
 * can write into the amounts, so a test that calls them again sets the count anew and passes a new
 * array of amounts.
 */
#include <gtest/gtest.h>

#include "model/CompoStr.h"
#include "model/Elements.h"

namespace {

// An atomic-weight array with the given weights and 0 elsewhere.
struct Weights {
  double w[Elements::NUM_ELEMENTS] = {};
  // Returns the object itself so that calls can be chained. The symbol must be a known one, as the
  // index found is used unchecked.
  Weights& set(const char* symbol, double weight) {
    w[Elements::findSymbol(symbol)] = weight;
    return *this;
  }
};

int idx(const char* symbol) { return Elements::findSymbol(symbol); }

}  // namespace

TEST(CompoStr, StainlessSteelFromWeightPercentWithBalance) {
  Weights aw;
  aw.set("Fe", 55.845).set("Cr", 51.996).set("Ni", 58.693);
  int count = 3;
  int elements[3] = {idx("Fe"), idx("Cr"), idx("Ni")};
  // A leading 0 asks for the balance: 100 - 18 - 8 = 74, which is also written back to wt[0]. The
  // atom per cent follow from amount over weight: 74 / 55.845 = 1.325 of 1.808 in all gives 73.31
  // Fe.
  double wt[3] = {0, 18, 8};
  EXPECT_STREQ(CompoStr::getCompoStr_from_wt(aw.w, &count, elements, wt).text(),
               "74 Fe, 18 Cr, 8 Ni (wt %) or 73.31 Fe, 19.15 Cr, 7.54 Ni (at %)");
  EXPECT_EQ(count, 0);
  EXPECT_DOUBLE_EQ(wt[0], 74);
}

TEST(CompoStr, AluminaFromAtomCountsWithMolecularWeight) {
  Weights aw;
  aw.set("Al", 26.98).set("O", 16.00);
  int count = 2;
  int elements[2] = {idx("Al"), idx("O")};
  // Atom counts, not per cent: 2 x 26.98 + 3 x 16.00 = 101.96 g/mol, of which aluminium is 53.96,
  // or 52.92 wt %.
  double atoms[2] = {2, 3};
  EXPECT_STREQ(CompoStr::getCompoStrWithMW_from_at(aw.w, &count, elements, atoms).text(),
               "52.92 Al, 47.08 O (wt %) or 40 Al, 60 O (at %), MW = 101.96 g/mol");
  EXPECT_EQ(count, 0);
}

TEST(CompoStr, UnusableElementListsGiveTheErrorAndResetTheCount) {
  Weights aw;
  aw.set("Fe", 55.845).set("Cr", 51.996).set("Ni", 58.693);
  const struct {
    int n;
    int e0, e1;
    double a0, a1;
  } cases[] = {
      {0, 25, 23, 50, 50},    // no entry
      {11, 25, 23, 50, 50},   // more than ten
      {2, -1, 23, 50, 50},    // index below 0
      {2, 25, 103, 50, 50},   // index beyond the table
      {2, 25, 23, 50, 0},     // zero amount after the first
      {2, 25, 23, 0, 100},    // balance of 0
      {2, 25, 23, 0, 120},    // amounts above 100 with a balance
  };
  for (const auto& c : cases) {
    // Eleven slots, so that the case with a count of 11 stays inside the arrays.
    int elements[11] = {c.e0, c.e1};
    double amounts[11] = {c.a0, c.a1};
    int count = c.n;
    EXPECT_STREQ(CompoStr::getCompoStr_from_at(aw.w, &count, elements, amounts).text(), "unknown compo error") << c.n;
    EXPECT_EQ(count, 0);
    // The amounts are copied afresh for each call, since a balance may have been written into the
    // first slot, and the count is set again because the call before left it at 0.
    double amounts2[11] = {c.a0, c.a1};
    count = c.n;
    EXPECT_STREQ(CompoStr::getCompoStr_from_wt(aw.w, &count, elements, amounts2).text(), "unknown compo error") << c.n;
    EXPECT_EQ(count, 0);
    double amounts3[11] = {c.a0, c.a1};
    count = c.n;
    EXPECT_STREQ(CompoStr::getCompoStrWithMW_from_at(aw.w, &count, elements, amounts3).text(), "unknown compo error");
    EXPECT_EQ(count, 0);
  }
  // Amounts that do not add up to 100 are normalised in both parts.
  int count = 2;
  int elements[2] = {idx("Fe"), idx("Ni")};
  // Equal amounts of 1 become 50 at % each; by weight iron is 55.845 of 114.538, or 48.76.
  double amounts[2] = {1, 1};
  EXPECT_STREQ(CompoStr::getCompoStr_from_at(aw.w, &count, elements, amounts).text(),
               "48.76 Fe, 51.24 Ni (wt %) or 50 Fe, 50 Ni (at %)");
}

TEST(CompoStr, NumberRule) {
  const struct {
    double x;
    const char* text;
  } cases[] = {{59, "59"}, {12.5, "12.5"}, {33.3333, "33.33"}, {76.014, "76.014"}, {0.0005, "0.0005"},
               {2.00005, "2"}, {0.5, "0.5"}, {100, "100"}, {0.25, "0.25"}};
  for (const auto& c : cases) {
    FXString text;
    // The precision comes from getNumDecimals, and cleanStr then shortens the result; the expected
    // texts hold only for the two together.
    text.format("%.*lf", CompoStr::getNumDecimals(c.x), c.x);
    EXPECT_STREQ(CompoStr::cleanStr(text).text(), c.text) << c.x;
  }
  // Zeros are dropped only as decimals: a whole number keeps its own, or 100 would become 1.
  EXPECT_STREQ(CompoStr::cleanStr("100").text(), "100");
  EXPECT_EQ(CompoStr::getNDForElementAtomicMass(4.0026), 4);
  EXPECT_EQ(CompoStr::getNDForElementAtomicMass(55.845), 3);
  EXPECT_EQ(CompoStr::getNDForElementAtomicMass(12.0), 0);
  EXPECT_EQ(CompoStr::getNDForElementAtomicMass(12.011), 3);
  EXPECT_STREQ(CompoStr::getMolecularWeightStringWithLeadComma("18.015").text(), ", MW = 18.015 g/mol");
}

TEST(CompoStr, FormulaParsing) {
  int n = 0;
  FXString symbols[CompoStr::MAX_FORMULA_GROUPS + 1];
  double counts[CompoStr::MAX_FORMULA_GROUPS];
  ASSERT_TRUE(CompoStr::parseCompoundName("Al2O3", &n, symbols, counts));
  ASSERT_EQ(n, 2);
  EXPECT_STREQ(symbols[0].text(), "Al");
  EXPECT_DOUBLE_EQ(counts[1], 3);
  // The parser does not spread the 2 over the bracket: O keeps a count of 1 and only H, next to
  // the bracket, gets 2. simplifyParenthesis below does the multiplying, so NO3 taken twice
  // becomes N2O6.
  ASSERT_TRUE(CompoStr::parseCompoundName("Ca(OH)2", &n, symbols, counts));
  ASSERT_EQ(n, 3);
  EXPECT_STREQ(symbols[2].text(), "H");
  EXPECT_DOUBLE_EQ(counts[0], 1);
  EXPECT_DOUBLE_EQ(counts[1], 1);
  EXPECT_DOUBLE_EQ(counts[2], 2);
  // A formula with too many groups is refused as a whole, with n set to 0.
  EXPECT_FALSE(CompoStr::parseCompoundName("HHHHHHHHHHHHHHHHHHHHH", &n, symbols, counts));
  EXPECT_EQ(n, 0);
  EXPECT_STREQ(CompoStr::simplifyParenthesis("Ca(OH)2").text(), "CaO2H2");
  EXPECT_STREQ(CompoStr::simplifyParenthesis("Ca(NO3)2").text(), "CaN2O6");
  // An empty result means there was no bracket to expand, so a caller must go on with its own
  // text.
  EXPECT_STREQ(CompoStr::simplifyParenthesis("CaO").text(), "");

  Weights aw;
  aw.set("O", 16.0).set("Cl", 35.45).set("K", 39.098);
  EXPECT_DOUBLE_EQ(CompoStr::getFormulaWeight("KCl", aw.w), 74.548);
  // An unknown symbol adds nothing and raises no error, leaving the 16.0 of the oxygen. Case
  // matters too: KCL is read without chlorine, and carbon has no weight in this table, so just K
  // counts.
  EXPECT_DOUBLE_EQ(CompoStr::getFormulaWeight("Xx2O", aw.w), 16.0);
  EXPECT_DOUBLE_EQ(CompoStr::getFormulaWeight("KCL", aw.w), 39.098);
}

TEST(CompoStr, CompoundMixtures) {
  Weights aw;
  aw.set("B", 10.811).set("O", 15.999).set("Ba", 137.327);
  // Moles are 59 / 69.619 = 0.8475 and 41 / 153.326 = 0.2674, so B2O3 is 76.01 mol % and the mean
  // weight is 100 / 1.1149 = 89.70. B2O3 comes out wrapped in CC( )CC; the next check shows that a
  // name already wrapped is not wrapped again.
  EXPECT_STREQ(CompoStr::getCompoStrForSaltMixesAsCompounds(aw.w, "59 B2O3, 41 BaO (wt %)").text(),
               "59 CC(B2O3)CC, 41 BaO (wt %) or 76.01 CC(B2O3)CC, 23.99 BaO (mol %), MW = 89.70 g/mol");
  EXPECT_STREQ(CompoStr::getCompoStrForSaltMixesAsCompounds(aw.w, "59 CC(B2O3)CC - 41 BaO (wt %)").text(),
               "59 CC(B2O3)CC, 41 BaO (wt %) or 76.01 CC(B2O3)CC, 23.99 BaO (mol %), MW = 89.70 g/mol");
  // Both markers once: weight per cent.
  EXPECT_EQ(CompoStr::getCompoStrForSaltMixesAsCompounds(aw.w, "59 B2O3, 41 BaO (wt %) (mol %)").find("59 CC(B2O3)CC, 41 BaO (wt %)"), 0);
  // Without a unit marker the text comes back as it was, not as an error.
  EXPECT_STREQ(CompoStr::getCompoStrForSaltMixesAsCompounds(aw.w, "59 B2O3, 41 BaO").text(), "59 B2O3, 41 BaO");
  // A dash with spaces around it separates compounds, as above; one inside a name is an error.
  EXPECT_STREQ(CompoStr::getCompoStrForSaltMixesAsCompounds(aw.w, "50 B2O3-x, 50 BaO (wt %)").text(),
               "unknown compo error - dash in CompoStr");
  // Neither symbol is known, so both compounds weigh 0 and no total can be formed to divide by.
  EXPECT_STREQ(CompoStr::getCompoStrForSaltMixesAsCompounds(aw.w, "50 Xx, 50 Yy (wt %)").text(),
               "unknown compo error - error in total_num_grams or total_num_moles");
  FXString twenty;
  // Twenty times 5 makes 100, so the number of compounds is the only thing wrong with this text.
  for (int i = 0; i < 20; ++i) twenty += i ? ", 5 BaO" : "5 BaO";
  EXPECT_STREQ(CompoStr::getCompoStrForSaltMixesAsCompounds(aw.w, twenty + " (mol %)").text(),
               "unknown compo error - increase MAX_NUM to 20 in CompoStr");
  EXPECT_STREQ(CompoStr::getCompoStrForOrganicMixesAsCompounds(aw.w, "n-hexane, i-octane").text(),
               "hexane - octane");
}

TEST(CompoStr, SaltMixtureByCompoundsAndAtoms) {
  Weights aw;
  aw.set("Na", 22.99).set("K", 39.098).set("Cl", 35.45);
  int count = 3;
  int elements[3] = {idx("Na"), idx("K"), idx("Cl")};
  double atoms[3] = {25, 25, 50};
  EXPECT_STREQ(CompoStr::getCompoStrForSaltMixesCompoundsAndAtoms(aw.w, &count, elements, atoms,
                                                                 "50 NaCl - 50 KCl (mol %)").text(),
               "43.94 NaCl, 56.06 KCl (wt %) or 50 NaCl, 50 KCl (mol %) or 17.29 Na, 29.4 K, 53.31 Cl (wt %) "
               "or 25 Na, 25 K, 50 Cl (at %), MW = 66.494 g/mol");
  EXPECT_EQ(count, 0);
  count = 3;
  double again[3] = {25, 25, 50};
  // With no amounts or unit in the text the compound part and the molecular weight are left out,
  // and just the atoms are written.
  EXPECT_STREQ(CompoStr::getCompoStrForSaltMixesCompoundsAndAtoms(aw.w, &count, elements, again, "NaCl-KCl eutectic").text(),
               "17.29 Na, 29.4 K, 53.31 Cl (wt %) or 25 Na, 25 K, 50 Cl (at %)");
}

// A compound named without its amount is the rest of the 100 mol %: a doped
// compound is not read as the dopant alone.
TEST(CompoStr, SaltMixtureWithOneCompoundUnstated) {
  Weights aw;
  aw.set("Na", 22.99).set("K", 39.098).set("Cl", 35.45);
  int count = 3;
  int elements[3] = {idx("Na"), idx("K"), idx("Cl")};
  double atoms[3] = {25, 25, 50};
  // NaCl gets 100 - 50 = 50 mol %, so the text equals that of the mixture with both amounts
  // stated.
  EXPECT_STREQ(CompoStr::getCompoStrForSaltMixesCompoundsAndAtoms(aw.w, &count, elements, atoms,
                                                                 "NaCl - 50 KCl (mol %)").text(),
               "43.94 NaCl, 56.06 KCl (wt %) or 50 NaCl, 50 KCl (mol %) or 17.29 Na, 29.4 K, 53.31 Cl (wt %) "
               "or 25 Na, 25 K, 50 Cl (at %), MW = 66.494 g/mol");
}
