// The user-material editor's logic as one session of the editor drives it
// (store, clear and save, delete, OK), and the data sets a material holds as
// the file gives them back; shared by the editor-logic tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "model/DataSetOrder.h"
#include "tests/usermats/UserMatFileFixtures.h"
#include "usermats/UserMatDataSet.h"

namespace UserMatEditorSession {

/// A data set as the file gives it back: property, phase, orientation and
/// its reference (each set stored here gets a reference of its own).
typedef std::vector<std::pair<std::vector<int>, std::string>> Sets;

inline Sets setsOf(const Material& m) {
  Sets out;
  DataSetOrder::walk(m, [&](const DataSetOrder::Level& l) {
    if (l.dataSet())
      out.push_back({{l.property, l.phase, l.orientation},
                     l.reference(true, false, UserLabels::PLAIN_TEXT_ENCODING).text()});
    return true;
  });
  return out;
}

/// Every number of the data sets a material holds, as the data sheet reads
/// them (equation texts, break points, reference temperature, metadata,
/// units text), one line a set, the numbers with every digit; with
/// `fileMetaDataOnly`, the metadata only of the properties whose sets the
/// file gives one (a built-in's other test conditions do not go there).
inline std::string numbersOf(const Material& m, bool fileMetaDataOnly = false) {
  std::string out;
  char number[40];
  const auto put = [&](double v) {
    snprintf(number, sizeof number, " %.17g", v);
    out += number;
  };
  DataSetOrder::walk(m, [&](const DataSetOrder::Level& l) {
    const BlockOfData* d = l.dataSet();
    if (!d) return true;
    out += std::to_string(l.property) + ' ' + std::to_string(l.phase) + ' ' + std::to_string(l.orientation) +
           " type " + std::to_string(d->getEquationType()) + (d->isSinglePointData() ? " single" : "") + " refT";
    put(d->getRefTemperatureK());
    out += " meta";
    if (!fileMetaDataOnly || DefinePropNames::userMatHasMetaData(l.property))
      put(d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    out += " units \"" + std::string((l.orientationNode ? l.orientationNode->getUserMatUnitsStr()
                                                         : l.phaseNode->getUserMatUnitsStr())
                                           .text()) +
           "\" at";
    for (int i = 0; i <= d->getNumOfEqu(); ++i) put(d->getTemperature(i));
    for (int i = 0; i < d->getNumOfEqu(); ++i) out += std::string(" | ") + d->getEquation(i).text();
    out += '\n';
    return true;
  });
  return out;
}

/// Notes a user may type: markup nested, mixed and unbalanced, over lines,
/// UTF-8, quotes and blanks at the ends.
struct TypedNote {
  const char* what;
  const char* typed;
};
const TypedNote TYPED_NOTES[] = {
    {"nested, UTF-8",
     "Nested LL(LL()LL)LL and SS(SS(5)SS)SS and LL(LL(2 mm)LL)LL; UTF-8: Gr\xc3\xbc\xc3\x9f" "e \xc2\xb5m 25 "
     "\xc2\xb0" "C \xe2\x80\x93 \xce\xa9 \xe6\x97\xa5\xe6\x9c\xac"},
    {"mixed", "LL(SS(3)SS)LL, SS(LL()SS and SS(5)SSSS(6)SS"},
    {"unbalanced", ")LL CC(H2O TT(a title $$300K and DS(16.8 kV/mm"},
    {"multi-line", "LL(LL(2 mm)LL)LL\n$$\nDS(16.8 kV/mm)DS"},
    {"markup that renders", "tested at $$300K$$, LL(1.5 mm)LL thick, CC(Al2O3)CC, SS(60 ksi)SS, EE(2.5^-4)EE"},
    {"quotes and blanks", "  the \"best\" grade\r\n "},
};

/// The editor's logic on its own copy of a material.
struct Session {
  explicit Session(const Material& start = Material()) : material(start) {
    material.setIsUserMat(true);
    form.name = "My alloy";
  }
  /// The selection, with the labels its radios show ("solid" or "liquid",
  /// "longitudinal" unless named).
  UserMatSelection at(int property, int phase, int orientation, const char* phaseName = nullptr,
                      const char* orientationName = nullptr) const {
    UserMatSelection s;
    s.property = property;
    s.phase = phase;
    s.orientation = orientation;
    s.phaseName = phaseName ? phaseName : phase == 0 ? "solid" : "liquid";
    s.orientationName = orientation < 0 ? "" : orientationName ? orientationName : "longitudinal";
    return s;
  }
  /// Two x-y rows with this reference (and the note the form holds), saved.
  UserMatDataSet::SaveResult store(const UserMatSelection& where, const char* reference,
                                   bool dropPhaseDataSet = false) {
    form.clearDataSet();
    form.eqnType = EquationTypeEnums::X_Y_PAIR_USER_DATA;
    form.table[0] = {"300", "10"};
    form.table[1] = {"400", "12"};
    return save(where, reference, dropPhaseDataSet);
  }
  /// What the form holds saved with this reference.
  UserMatDataSet::SaveResult save(const UserMatSelection& where, const char* reference,
                                  bool dropPhaseDataSet = false) {
    form.reference = reference;
    return UserMatDataSet::save(form, where, units, OutputOptions::Formatting(), material, 7, dropPhaseDataSet);
  }
  UserMatDataSet::SaveResult store(int property, int phase, int orientation, const char* reference,
                                   bool dropPhaseDataSet = false) {
    return store(at(property, phase, orientation), reference, dropPhaseDataSet);
  }
  /// "Clear current dataset", then "Save dataset".
  UserMatDataSet::SaveResult clearAndSave(int property, int phase, int orientation) {
    form.clearDataSet();
    form.eqnType = EquationTypeEnums::X_Y_PAIR_USER_DATA;
    return UserMatDataSet::save(form, at(property, phase, orientation), units, OutputOptions::Formatting(),
                                material, 7);
  }
  /// The data set shown in the editor (as its radios would name it) and
  /// saved with nothing changed.
  UserMatDataSet::SaveResult resave(const UserMatSelection& where) {
    UserMatDataSet::load(material, where, OutputOptions::Formatting(), form, units);
    return UserMatDataSet::save(form, where, units, OutputOptions::Formatting(), material, 7);
  }
  UserMatDataSet::DeleteOutcome remove(int property, int phase, int orientation) {
    bool phaseGone = false, propertyGone = false;
    return UserMatDataSet::remove(material, at(property, phase, orientation), &phaseGone, &propertyGone);
  }
  /// OK: the material handed back, written and read again.
  Material ok(FXString* error = nullptr) const {
    FXArray<Material> list;
    list.append(Material(material));
    FXString text, why;
    EXPECT_TRUE(ReadWriteUserMats::composeUserMats(list, OutputOptions::Formatting(), "version", "9", "95", &text,
                                                   &why))
        << why.text();
    if (error) *error = why;
    const UserMatFileFixtures::ReadResult r = UserMatFileFixtures::read(text);
    EXPECT_TRUE(r.ok) << r.problems.text();
    return r.materials.no() == 1 ? r.materials[0] : Material();
  }

  Material material;
  UserMatForm form;
  UserMatUnitsChoice units;
};

}  // namespace UserMatEditorSession
