/*
 * Checks the texts shown beside a data set: the note, put together from test conditions,
 * characteristic temperatures and stored remarks, and the reference list with its title markup.
 * Most note tests describe a data set in a DataSpec, which the helper note() turns into a
 * BlockOfData and passes to NoteAndReference::getNote. The property number decides what the extra
 * values mean and which clauses appear. The last test takes the same path from a record's phases
 * and orientations.
 */
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "model/Material.h"
#include "model/NoteAndReference.h"
#include "tests/model/ModelTestCurves.h"

namespace {

const UserLabels::Encoding PLAIN = UserLabels::PLAIN_TEXT_ENCODING;

struct DataSpec {
  double refT = 293.15;
  EquationTypeEnums::EquationFitTypes type = EquationTypeEnums::POLYNOMINAL;
  // 1e10 marks a value that is not given. A tensile note then speaks of an unknown strain rate.
  double extra1 = 1e10, extra2 = 1e10, Kt = 1.0;
  const char* note = "";
  bool user = false;
};

// Limits, equations and identifier are the same for every test, so a difference between two notes
// comes from the spec or from the arguments of note().
BlockOfData makeData(const DataSpec& d) {
  return BlockOfData(d.note, "", Composition(), d.refT, 2, X2, d.type, EQ2, d.extra1, d.extra2, d.Kt,
                     "1|0|0|-1", "948", false, d.user);
}

FXString note(int property, const DataSpec& d, bool show = true, double Tmp = 0,
              const char* extra = "", LMP_info lmp = LMP_info()) {
  // getNote takes a pointer, so the data set is a named local that lives until the text has been
  // returned.
  const BlockOfData data = makeData(d);
  return NoteAndReference::getNote(&data, lmp, property, 0, Tmp, 0, 0, 0, extra, show);
}

// The expected rate comes from the label function, so these tests fix the wording around the
// number and not its format.
FXString rate(double r) { return UserLabels::getScientificNotationStr(r, UserLabels::MIN_MAX_EXPONENT_FOR_STRAIN_RATE); }

}  // namespace

TEST(NoteAndReference, ReferenceSeparatorsAndCount) {
  EXPECT_STREQ(NoteAndReference::getReferenceSeparator().text(), "|||");
  // References are stored with "|||" between them and shown with "; ".
  const FXString shown = NoteAndReference::getReference("A. Author, J. Met. 1990|||B. Author, 2001",
                                                        false, false, PLAIN);
  EXPECT_STREQ(shown.text(), "A. Author, J. Met. 1990; B. Author, 2001");
  // The count is the number of shown separators plus one, which is why an empty text still counts
  // as 1.
  EXPECT_EQ(NoteAndReference::getNumOfReferences(shown), 2);
  EXPECT_EQ(NoteAndReference::getNumOfReferences(""), 1);
  EXPECT_STREQ(NoteAndReference::getRefSepChar().text(), "; ");
}

TEST(NoteAndReference, TitleModes) {
  const char* two = "Smith, TT(Steel data)TT, J. Met. 1990|||Jones, TT(Alloys)TT, Handbook 2001";
  // TT( and )TT enclose a title. Markup that is not properly closed is left in the text as it
  // stands, even when titles are hidden. CC( and )CC vanish in plain text and leave their content.
  const struct {
    const char* reference;
    // Hiding a title also removes the comma and blank after it: "Smith, TT(Steel data)TT, J. Met.
    // 1990" becomes "Smith, J. Met. 1990". A title at the end has nothing after it, so "Smith, "
    // keeps its own comma.
    bool show, quote;
    const char* shown;
  } cases[] = {
      {"A. Author, J. Met. 1990", true, true, "A. Author, J. Met. 1990"},
      {"A. Author, J. Met. 1990", true, false, "A. Author, J. Met. 1990"},
      {"A. Author, J. Met. 1990", false, false, "A. Author, J. Met. 1990"},
      {two, true, true, "Smith, \"Steel data\", J. Met. 1990; Jones, \"Alloys\", Handbook 2001"},
      {two, true, false, "Smith, Steel data, J. Met. 1990; Jones, Alloys, Handbook 2001"},
      {two, false, false, "Smith, J. Met. 1990; Jones, Handbook 2001"},
      {"Smith, TT(Steel data)TT", false, false, "Smith, "},
      {"Smith, TT(Steel data, J. Met. 1990|||Jones", false, false, "Smith, TT(Steel data, J. Met. 1990; Jones"},
      // Equal counts, but the title is never closed after it opens.
      {"Smith )TT, TT(Steel, 1990", false, false, "Smith )TT, TT(Steel, 1990"},
      {"TT(CC(Al2O3)CC ceramics)TT, 1990", true, true, "\"Al2O3 ceramics\", 1990"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(NoteAndReference::getReference(c.reference, c.show, c.quote, PLAIN).text(), c.shown)
        << c.reference;
}

TEST(NoteAndReference, CharacteristicTemperatures) {
  // A temperature of 0 means not known and is left out, so five zeros give an empty text.
  EXPECT_STREQ(NoteAndReference::getTgTmpTsolTliqTbpString(0, 0, 0, 0, 0).text(), "");
  EXPECT_STREQ(NoteAndReference::getTgTmpTsolTliqTbpString(0, 500, 0, 0, 0).text(), "Tmp = $$500.0K$$");
  EXPECT_STREQ(NoteAndReference::getTgTmpTsolTliqTbpString(350, 600, 0, 0, 0).text(),
               "Tg = $$350.0K$$, Tmp = $$600.0K$$");
  // The Tg of 0.1 is left out as well, so the test for a known value is not a plain comparison
  // with zero.
  EXPECT_STREQ(NoteAndReference::getTgTmpTsolTliqTbpString(0.1, 0, 1400, 1450, 0).text(),
               "Tsol = $$1400.0K$$, Tliq = $$1450.0K$$");
}

TEST(NoteAndReference, UserMaterialShowsItsStoredNoteAlone) {
  DataSpec d;
  d.note = "from my tests";
  // For user data the stored note is the whole result: the strain rate clause, the Tmp of 1700 and
  // the extra text are all left out.
  d.user = true;
  EXPECT_STREQ(note(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, d, true, 1700, "more").text(), "from my tests");
}

TEST(NoteAndReference, TensileNote) {
  DataSpec d;
  // For tensile properties the first extra value is the strain rate.
  d.extra1 = 1e-3;
  d.note = "typical values";
  // The order is fixed: test conditions, then characteristic temperatures, then the stored note.
  const FXString expected = "tested at a strain rate of " + rate(1e-3) +
                            "/s in tension, Tmp = $$1700.0K$$, typical values";
  EXPECT_STREQ(note(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, d, true, 1700).text(), expected.text());

  DataSpec unknownRate;
  EXPECT_STREQ(note(DefinePropNames::PERCENT_ELONGATION, unknownRate).text(),
               "tested at an unknown strain rate in tension");
  DataSpec compressionNote;
  // A stored note that mentions compression suppresses "in tension", which would contradict it.
  // The compressive property below states its direction regardless.
  compressionNote.note = "measured in compression";
  EXPECT_STREQ(note(DefinePropNames::YIELD_STRENGTH, compressionNote).text(),
               "tested at an unknown strain rate, measured in compression");
  EXPECT_STREQ(note(DefinePropNames::COMP_YIELD_STRENGTH, compressionNote).text(),
               "tested at an unknown strain rate in compression, measured in compression");
}

TEST(NoteAndReference, FatigueNotes) {
  DataSpec tmf;
  // A reference temperature of 1e10 is not given either, so no temperature clause appears. For
  // fatigue the first extra value is the R ratio.
  tmf.refT = 1e10;
  tmf.extra1 = -1.0;
  const FXString rk = UserLabels::R_RatioAsTextForNote(-1.0) + ", " + UserLabels::KtAsTextForNote(1.0);
  EXPECT_STREQ(note(DefinePropNames::FATIGUE_S_N_CURVE, tmf).text(), rk.text());

  DataSpec notched;
  notched.refT = 300;
  notched.extra1 = 0.1;
  notched.Kt = 2.5;
  const FXString expected = "tested at $$300.00K$$, " + UserLabels::R_RatioAsTextForNote(0.1) + ", " +
                            UserLabels::KtAsTextForNote(2.5) + " at an unknown strain rate";
  EXPECT_STREQ(note(DefinePropNames::FATIGUE_E_N_CURVE, notched).text(), expected.text());
  const FXString hidden = UserLabels::R_RatioAsTextForNote(0.1) + ", " + UserLabels::KtAsTextForNote(2.5);
  // With the last argument false the temperature is dropped, but the R ratio and Kt stay.
  EXPECT_STREQ(note(DefinePropNames::FATIGUE_S_N_CURVE, notched, false).text(), hidden.text());
}

TEST(NoteAndReference, ConditionClausesByProperty) {
  DataSpec rt;
  // The reference temperature stays even with the flag off, unlike the test temperature of a
  // fatigue curve.
  EXPECT_STREQ(note(DefinePropNames::MTE, rt, false).text(), "the reference temperature is $$293.15K$$");
  EXPECT_STREQ(note(DefinePropNames::DL_L, rt, false).text(), "the reference temperature is $$293.15K$$");
  EXPECT_STREQ(note(DefinePropNames::RELATIVE_PERMEABILITY, rt, false).text(), "tested at $$293.15K$$");
  DataSpec ac;
  // For core loss the first extra value is the frequency.
  ac.extra1 = 50;
  const FXString magnetic = "tested at $$293.15K$$ and " + UserLabels::getMagneticFrequencyWithUnitsAsText(50);
  EXPECT_STREQ(note(DefinePropNames::MAGNETIC_CORE_LOSS, ac, false).text(), magnetic.text());
  // Density has no condition clause, so only stored or extra text can give it a note; the extra
  // text is trimmed.
  EXPECT_STREQ(note(DefinePropNames::DENSITY, rt).text(), "");
  EXPECT_STREQ(note(DefinePropNames::DENSITY, rt, true, 0, "  extra  ").text(), "extra");

  DataSpec creep;
  creep.refT = 873.15;
  // Here the first extra value is the creep strain in percent; for the creep modulus below it is
  // the stress in MPa.
  creep.extra1 = 1.0;
  EXPECT_STREQ(note(DefinePropNames::CREEP_STRENGTH, creep).text(), "tested at $$873.15K$$ for 1% strain");
  DataSpec modulus;
  modulus.extra1 = 10.0;
  EXPECT_STREQ(note(DefinePropNames::CREEP_MODULUS_PLASTICS, modulus, false).text(), "at SS(10.0000, MPA)SS");

  DataSpec necking;
  necking.extra1 = 1e-3;
  // The second extra value is the strain where the necking correction begins. A negative sign adds
  // the remark that it is a typical value, and the text shows the magnitude, 0.250.
  necking.extra2 = -0.25;
  const FXString ss = "tested at $$293.15K$$ at a strain rate of " + rate(1e-3) +
                      "/s in tension, data after 0.250 true strain was corrected for necking by the "
                      "authors, this value of strain was not specified but is a typical value for this material";
  EXPECT_STREQ(note(DefinePropNames::TRUE_STRESS_TRUE_STRAIN, necking).text(), ss.text());
  DataSpec compression;
  EXPECT_STREQ(note(DefinePropNames::COMP_ENG_STRESS_ENG_STRAIN, compression, false).text(),
               "at an unknown strain rate in compression");
}

TEST(NoteAndReference, LarsonMillerMasterCurve) {
  DataSpec d;
  d.type = EquationTypeEnums::LMP;
  // A spread of 99999 means not known, so the general range of 10% to 15% is stated. A real one
  // such as 12 is quoted.
  EXPECT_STREQ(note(DefinePropNames::STRESS_RUPTURE, d, true, 0, "", LMP_info(20, 700, 1100, 99999)).text(),
               "Master curve, the constant C is 20, fitted with data in the temperature range of $$700K$$ "
               "to $$1100K$$, Master curves are typically within 10% to 15% of the underlying values");
  EXPECT_STREQ(note(DefinePropNames::STRESS_RUPTURE, d, true, 0, "", LMP_info(20.5, 700, 1100, 12)).text(),
               "Master curve, the constant C is 20.5, fitted with data in the temperature range of $$700K$$ "
               "to $$1100K$$, curve is within 12% of the underlying values");
}

TEST(NoteAndReference, TreeLevelsOfferNoteAndReference) {
  Material m;
  // No note is given here, yet a single value brings its own remark, "room temperature value",
  // which follows the Tmp clause.
  m.setSinglePointRTData(DefinePropNames::DENSITY, 0, "solid", "", "Handbook|||Data sheet", 7800, "948");
  m.setData(DefinePropNames::STRESS_RUPTURE, 0, 0, "solid", "bar", "", "", Composition(),
            LMP_info(20, 700, 1100, 5), 0, 2, EquationTypeEnums::LMP, X2, EQ2, "948");
  const Phase* density = m.getProperty(DefinePropNames::DENSITY)->getPhase(0);
  EXPECT_STREQ(density->getNote(0, 1700, 0, 0, 0, "").text(), "Tmp = $$1700.0K$$, room temperature value");
  EXPECT_STREQ(density->getReference(false, false, PLAIN).text(), "Handbook; Data sheet");
  const Orientation* o = m.getProperty(DefinePropNames::STRESS_RUPTURE)->getPhase(0)->getOrientation(0);
  // find answers -1 when the text is missing. The comma after 20 keeps a constant such as 20.5
  // from matching.
  EXPECT_TRUE(o->getNote(0, 0, 0, 0, 0, "").find("the constant C is 20,") >= 0);
  Material empty;
  // This makes the phase and the orientation without a data set; note and reference are then
  // empty, and the extra text is ignored.
  empty.setAvailableProperty(1, 0, 0, "solid", "x");
  EXPECT_STREQ(empty.getProperty(1)->getPhase(0)->getNote(0, 0, 0, 0, 0, "x").text(), "");
  EXPECT_STREQ(empty.getProperty(1)->getPhase(0)->getOrientation(0)->getReference(true, true, PLAIN).text(), "");
}
