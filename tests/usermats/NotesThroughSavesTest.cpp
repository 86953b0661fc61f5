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

namespace {

/// Phase and orientation names as a copied built-in material or a typed
/// label holds them: markup that renders, nested markup, "&" and a tab
/// (which a radio shows otherwise), UTF-8.
struct StoredNames {
  const char* what;
  const char* phase;
  const char* orientation;
};
const StoredNames STORED_NAMES[] = {
    {"markup that renders", "tested at $$-30C$$", "LL(1.5 mm)LL thick, CC(Al2O3)CC"},
    {"nested markup", "LL(LL(2 mm)LL)LL solid", "SS(SS(5)SS)SS and LL(SS(3)SS)LL"},
    {"an ampersand and a tab", "heat & aged", "rolled\tthen drawn"},
    {"UTF-8", "Gr\xc3\xbc\xc3\x9f" "e \xc2\xb5m 25 \xc2\xb0" "C", "\xe2\x80\x93 \xce\xa9 \xe6\x97\xa5\xe6\x9c\xac"},
};

/// A text as a radio of the editor gives it back: cut to what a screen
/// shows, a tab made a blank (FoxCompat::labelText, read with getText).
FXString asRadioShows(const FXString& text) {
  FXString shown = FoxCompat::drawableText(text);
  shown.substitute('\t', ' ');
  return shown;
}

/// The names stored at a data set's place.
std::string namesAt(const Material& m, const UserMatSelection& at) {
  const Phase* phase = m.getProperty(at.property)->getPhase(at.phase);
  return std::string(phase->getName().text()) + " / " + phase->getOrientation(at.orientation)->getName().text();
}

}  // namespace

// A radio left as loaded keeps the name stored there, whether choosing the
// property labelled it rendered or choosing the phase labelled the
// orientation as stored: the names, and the file, are the same after every
// unchanged save; a label the user gave is stored as given.
TEST(NotesThroughSaves, PhaseAndOrientationNamesLeftAsLoadedKeepTheStoredText) {
  for (const StoredNames& c : STORED_NAMES) {
    SCOPED_TRACE(c.what);
    Material builtIn;
    builtIn.setFullName("Built in");
    builtIn.setFullNamePlainText("Built in");
    const double x[2] = {300, 900};
    const FXString eq[1] = {"1.0E-03x + 1.0E+00"};
    builtIn.setData(CONDUCTIVITY, 0, 2, c.phase, c.orientation, "a note", "a reference", 0, 1,
                    EquationTypeEnums::POLYNOMINAL, x, eq, "950");
    Material copy;
    ASSERT_TRUE(UserMatCopy::makeCopy(builtIn, false, &copy));
    Material m = copy;
    const FXString firstFile = fileOf(UserMatEditorSession::Session(copy).ok());
    for (int save = 1; save <= 3; ++save) {
      SCOPED_TRACE(save);
      const Phase* phase = m.getProperty(CONDUCTIVITY)->getPhase(0);
      const FXString phaseName = phase->getName(), orientationName = phase->getOrientation(2)->getName();
      const std::string stored = namesAt(m, UserMatEditorSession::Session(m).at(CONDUCTIVITY, 0, 2));
      // As choosing the property labels the radios, and as choosing the
      // phase labels the orientation.
      const FXString byProperty[2] = {asRadioShows(UserLabels::getLabel(FORMATTING, phaseName)),
                                      asRadioShows(UserLabels::getLabel(FORMATTING, orientationName))};
      const FXString byPhase[2] = {byProperty[0], asRadioShows(orientationName)};
      for (const FXString* labels : {byProperty, byPhase}) {
        Session s(m);
        s.form.name = m.getFullName();
        const UserMatSelection at = s.at(CONDUCTIVITY, 0, 2, labels[0].text(), labels[1].text());
        resaveUnchanged(s, at);
        EXPECT_EQ(namesAt(s.material, at), stored);
        EXPECT_STREQ(fileOf(s.ok()).text(), firstFile.text());
      }
      Session again(m);
      again.form.name = m.getFullName();
      resaveUnchanged(again, again.at(CONDUCTIVITY, 0, 2, byProperty[0].text(), byProperty[1].text()));
      m = again.ok();
    }
    // Labels the user gave are the names stored.
    Session named(m);
    named.form.name = m.getFullName();
    const UserMatSelection at = named.at(CONDUCTIVITY, 0, 2, "annealed", "transverse");
    resaveUnchanged(named, at);
    EXPECT_EQ(namesAt(named.material, at), "annealed / transverse");
  }
}
