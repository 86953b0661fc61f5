// The texts data sets share: one text for many holders, a holder's own text
// once it is given a new one.
#include <gtest/gtest.h>

#include "model/BlockOfData.h"
#include "model/SharedText.h"

namespace {
const double X2[3] = {300, 400, 500};
const FXString EQ2[2] = {"1.0", "2.0"};
}  // namespace

TEST(SharedText, CopiesHoldOneTextUntilOneIsGivenANewText) {
  SharedText a("handbook value");
  SharedText b(a), c;
  c = b;
  EXPECT_EQ(a.text(), b.text());  // the same characters, not a copy
  EXPECT_EQ(a.text(), c.text());
  EXPECT_TRUE(c.sharesWith(a));

  b = FXString("edited");
  c += ", annealed";
  EXPECT_STREQ(a.text(), "handbook value");
  EXPECT_STREQ(b.text(), "edited");
  EXPECT_STREQ(c.text(), "handbook value, annealed");
  EXPECT_FALSE(a.sharesWith(b) || a.sharesWith(c) || b.sharesWith(c));
  EXPECT_EQ(c.length(), 24);

  // A holder's text outlives the holder it was copied from.
  SharedText* first = new SharedText("short-lived");
  SharedText kept(*first);
  delete first;
  EXPECT_STREQ(kept.text(), "short-lived");
  // Given its own text, or itself.
  kept = kept.str();
  kept = kept;
  EXPECT_STREQ(kept.text(), "short-lived");
}

TEST(SharedText, AdoptTakesTheCharactersAndEmptyTextsAllocateNothing) {
  FXString made("1.23E+02");
  const FXchar* characters = made.text();
  SharedText t = SharedText::adopt(made);
  EXPECT_EQ(t.text(), characters);
  EXPECT_TRUE(made.empty());

  FXString blank;
  const SharedText none[] = {SharedText(), SharedText(""), SharedText(FXString()), SharedText::adopt(blank)};
  for (const SharedText& e : none) {
    EXPECT_TRUE(e.empty());
    EXPECT_EQ(e.length(), 0);
    ASSERT_NE(e.text(), nullptr);
    EXPECT_STREQ(e.text(), "");
    EXPECT_TRUE(e.sharesWith(SharedText()));
    EXPECT_TRUE(e.str().empty());
  }
  SharedText cleared("x");
  cleared = "";
  EXPECT_TRUE(cleared.empty());
}

TEST(SharedText, ComparesByCharactersWithEveryTextType) {
  const SharedText a("ref"), same("ref"), other("reg"), empty;
  const FXString plain("ref");
  EXPECT_TRUE(a == same && !(a != same));
  EXPECT_FALSE(a.sharesWith(same));
  EXPECT_TRUE(a != other && !(a == other));
  EXPECT_TRUE(a == plain && plain == a && a == "ref" && "ref" == a);
  EXPECT_TRUE(other != plain && plain != other && other != "ref" && "ref" != other);
  EXPECT_TRUE(empty == "" && empty == FXString() && empty != a && "" != a);
  // Read as an FXString wherever one is expected.
  const FXString& read = a;
  EXPECT_EQ(read.text(), a.text());
  EXPECT_EQ(FXString("see ") + a.str(), "see ref");
  EXPECT_EQ(a.find("ef"), 1);
}

TEST(SharedText, TrimKeepsATextWithoutOuterBlanksShared) {
  const SharedText clean("a b"), padded(" a b\t");
  SharedText x(clean), y(padded);
  x.trim();
  y.trim();
  EXPECT_TRUE(x.sharesWith(clean));
  EXPECT_FALSE(y.sharesWith(padded));
  EXPECT_STREQ(y.text(), "a b");
  EXPECT_STREQ(padded.text(), " a b\t");
  SharedText blanks(" \t ");
  blanks.trim();
  EXPECT_TRUE(blanks.empty());
  // The same characters count as white space as for FXString::trim().
  for (int c = 1; c < 256; ++c) {
    const FXchar ch[2] = {(FXchar)c, 0};
    FXString plain = FXString(ch) + "x" + ch;
    SharedText shared(plain);
    shared.trim();
    EXPECT_STREQ(shared.text(), plain.trim().text()) << c;
  }
}

TEST(SharedText, ALastingTextIsReadInPlaceAndNeverChangedByItsHolders) {
  const FXString* table = new FXString(" compiled text ");  // stands for a table's string
  const FXString* once = new FXString("once");
  SharedText a = SharedText::lasting(*table);
  EXPECT_TRUE(a.isLasting());
  EXPECT_EQ(&a.str(), table);  // the very text, not a copy
  EXPECT_EQ(a.length(), table->length());
  EXPECT_TRUE(a == *table && a == " compiled text ");
  {
    SharedText b(a), c;
    c = b;
    EXPECT_TRUE(b.sharesWith(a) && c.sharesWith(a));
    EXPECT_EQ(&c.str(), table);
    b = FXString("edited");   // an edit gives the holder a text of its own
    c += ", annealed";
    c.trim();
    EXPECT_FALSE(b.isLasting() || c.isLasting());
    EXPECT_STREQ(b.text(), "edited");
    EXPECT_STREQ(c.text(), "compiled text , annealed");
  }
  // Trimming a lasting text with outer blanks gives a trimmed copy; one
  // without them stays lasting.
  SharedText trimmed(a), clean = SharedText::lasting(*once);
  trimmed.trim();
  clean.trim();
  EXPECT_STREQ(trimmed.text(), "compiled text");
  EXPECT_FALSE(trimmed.isLasting());
  EXPECT_TRUE(clean.isLasting());
  EXPECT_STREQ(table->text(), " compiled text ");
  EXPECT_EQ(a.text(), table->text());
  // The holders are gone; the lasting texts are untouched.
  EXPECT_TRUE(SharedText::lasting(FXString()).empty());
  delete table;
  delete once;
}

TEST(SharedText, GrowingAnArrayOfTextsKeepsThem) {
  FXArray<SharedText> texts;
  const SharedText first("first");
  for (int i = 0; i < 100; ++i) {
    texts.append(i % 2 ? first : SharedText(FXStringVal(i)));
  }
  for (int i = 0; i < 100; ++i) EXPECT_STREQ(texts[i].text(), i % 2 ? "first" : FXStringVal(i).text());
  EXPECT_TRUE(texts[99].sharesWith(first));
}

TEST(SharedText, DataSetCopiesShareTheirTextsAndAreEditedApart) {
  const BlockOfData a("typical", "handbook", Composition(0, "Fe-0.2C"), 0.0, 2, X2,
                      EquationTypeEnums::POLYNOMINAL, EQ2, 1e10, 1e10, 1.0, "7|3|0|-1", "948 990",
                      false, false);
  BlockOfData b(a);
  BlockOfData c;
  c = a;
  for (const BlockOfData* d : {&b, &c}) {
    EXPECT_TRUE(d->note.sharesWith(a.note));
    EXPECT_TRUE(d->reference.sharesWith(a.reference));
    EXPECT_TRUE(d->addEditHistoryVersion.sharesWith(a.addEditHistoryVersion));
    EXPECT_TRUE(d->composition.composition.sharesWith(a.composition.composition));
    EXPECT_TRUE(d->equations[1].sharesWith(a.equations[1]));
  }
  b.note = "edited";
  b.equations[1] = "3.0";
  c.composition.composition = "Fe";
  EXPECT_STREQ(a.getNote().text(), "typical");
  EXPECT_STREQ(a.getEquation(1).text(), "2.0");
  EXPECT_STREQ(a.getComposition().text(), "Fe-0.2C");
  EXPECT_STREQ(b.getNote().text(), "edited");
  EXPECT_STREQ(b.getEquation(1).text(), "3.0");
  EXPECT_STREQ(c.getComposition().text(), "Fe");
  EXPECT_STREQ(c.getNote().text(), "typical");
}
