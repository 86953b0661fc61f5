// Notes and references of user data sets through the editor and the file:
// typed, saved, opened again, saved again unchanged, and read at the next
// start, a note says what it said and the data sheet shows it as it did;
// saving an unchanged data set of a copied built-in material changes none
// of its texts.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "tests/usermats/UserMatEditorSession.h"
#include "usermats/UserMatCopy.h"
#include "usermats/UserMatEquationTypes.h"

using UserMatEditorSession::Session;

namespace {

constexpr int CONDUCTIVITY = 1;
const OutputOptions::Formatting FORMATTING;

/// The note as the data sheet shows it, in plain text and in Unicode.
std::string sheetNote(const Material& m, const UserMatSelection& at) {
  const Phase* phase = m.getProperty(at.property)->getPhase(at.phase);
  const FXString note = phase->getNote(m.getTg(), m.getTmp(), m.getTsol(), m.getTliq(), m.getTbp(),
                                       m.getMaterialNote());
  return std::string(UserLabels::getLabel(UserLabels::PLAIN_TEXT_ENCODING, FORMATTING, note).text()) + " | " +
         UserLabels::getLabel(UserLabels::UNICODE_ENCODING, FORMATTING, note).text();
}

const BlockOfData* setAt(const Material& m, const UserMatSelection& at) {
  const Phase* phase = m.getProperty(at.property)->getPhase(at.phase);
  return at.orientation < 0 ? phase->getDataSet() : phase->getOrientation(at.orientation)->getDataSet();
}

FXString noteOf(const Material& m, const UserMatSelection& at) { return setAt(m, at)->note.str(); }

/// The material as the file holds it.
FXString fileOf(const Material& m) {
  FXArray<Material> list;
  list.append(Material(m));
  return UserMatFileFixtures::compose(list);
}

void resaveUnchanged(Session& s, const UserMatSelection& at) {
  const UserMatDataSet::SaveResult r = s.resave(at);
  EXPECT_TRUE(r.stored) << r.message.text();
}

}  // namespace

TEST(NotesThroughSaves, ANoteSaysWhatWasTypedAndShowsAsItDidThroughEverySave) {
  for (const UserMatEditorSession::TypedNote& c : UserMatEditorSession::TYPED_NOTES) {
    SCOPED_TRACE(c.what);
    Session typed;
    const UserMatSelection at = typed.at(CONDUCTIVITY, 0, -1);
    typed.form.note = c.typed;
    ASSERT_TRUE(typed.store(at, "a reference").stored);
    // The note box holds one line of the file: stored so, the sheet shows
    // before the first save what the file gives back.
    const FXString stored = noteOf(typed.material, at);
    EXPECT_STREQ(stored.text(), UserMatEquationTypes::cleanString(c.typed).text());
    const std::string sheet = sheetNote(typed.material, at);
    const FXString file = fileOf(typed.material);
    EXPECT_NE(file.find("\n\"" + stored + "\"\n"), -1) << file.text();

    Material back = typed.ok();
    for (int save = 1; save <= 3; ++save) {
      SCOPED_TRACE(save);
      EXPECT_STREQ(noteOf(back, at).text(), stored.text());
      EXPECT_EQ(sheetNote(back, at), sheet);
      Session edit(back);
      resaveUnchanged(edit, at);
      EXPECT_STREQ(edit.form.note.text(), stored.text()) << "the editor shows the note as stored";
      EXPECT_STREQ(fileOf(edit.material).text(), file.text());
      back = edit.ok();
    }
  }
}

// The data set's own note and reference as a built-in material holds them
// (titles marked, citations joined by "|||"), the material's solidus and
// liquidus, which the sheet adds to a built-in set's note.
TEST(NotesThroughSaves, AnUnchangedDataSetOfACopiedBuiltInKeepsItsTexts) {
  Material builtIn;
  builtIn.setFullName("Ti - 6 Al - 4 V");
  builtIn.setFullNamePlainText("Ti - 6 Al - 4 V");
  builtIn.setTsolTliq(1888.15, 1933.15);
  const double solidX[3] = {4, 340, 1263};
  const FXString solidEq[2] = {"1.186626082E-03x - 1.893733766E-03", "1.437500000E-04x + 6.443750000E-03"};
  builtIn.setData(CONDUCTIVITY, 0, 0, "solid", "annealed", "mill annealed, above $$100F$$ 5% error",
                  "Cryogenics, v32, No. 10, p873 (1992)|||TT(Relationship between the electrical and thermal "
                  "conductivities of titanium alloys)TT, Transactions of the Metallurgical Society of AIME",
                  0, 2, EquationTypeEnums::POLYNOMINAL, solidX, solidEq, "948 976");
  const double liquidX[2] = {1905, 2673.16};
  const FXString liquidEq[1] = {"9.100000000E-05x + 1.166450000E-01"};
  builtIn.setData(CONDUCTIVITY, 1, "liquid", "",
                  "TT(Thermophysical Properties of Solid and Liquid Ti-6Al-4V (TA6V) Alloy)TT, International "
                  "Journal of Thermophysics, v27, No. 2, p507 (2006)",
                  0, 1, EquationTypeEnums::POLYNOMINAL, liquidX, liquidEq, "976");
  Material copy;
  ASSERT_TRUE(UserMatCopy::makeCopy(builtIn, false, &copy));
  const FXString copied = fileOf(copy);

  Session s(copy);
  s.form.name = copy.getFullName();
  const UserMatSelection sets[2] = {s.at(CONDUCTIVITY, 0, 0, "solid", "annealed"), s.at(CONDUCTIVITY, 1, -1)};
  for (const UserMatSelection& at : sets) {
    SCOPED_TRACE(at.phase);
    const BlockOfData* before = setAt(copy, at);
    resaveUnchanged(s, at);
    EXPECT_STREQ(s.form.note.text(), before->note.str().text()) << "the editor shows the stored note";
    const BlockOfData* after = setAt(s.material, at);
    EXPECT_STREQ(after->note.str().text(), before->note.str().text());
    EXPECT_STREQ(after->reference.str().text(), before->reference.str().text());
  }
  EXPECT_STREQ(fileOf(s.material).text(), copied.text());
  // A reference changed in its box is stored as the box holds it.
  UserMatDataSet::load(s.material, sets[1], FORMATTING, s.form, s.units);
  s.form.reference += " (second printing)";
  ASSERT_TRUE(UserMatDataSet::save(s.form, sets[1], s.units, FORMATTING, s.material, 7).stored);
  EXPECT_STREQ(s.material.getProperty(CONDUCTIVITY)->getPhase(1)->getDataSet()->reference.str().text(),
               "'Thermophysical Properties of Solid and Liquid Ti-6Al-4V (TA6V) Alloy', International Journal of "
               "Thermophysics, v27, No. 2, p507 (2006) (second printing)");
}
