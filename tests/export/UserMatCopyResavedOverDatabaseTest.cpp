// Every built-in material copied to User Materials and opened in the
// editor: each of its data sets shown and saved again with nothing changed,
// as the editor's window does it, is taken without a refusal (a stored
// strain rate of 0, a stored value outside the range a typed one must lie
// in) and changes nothing: the copy's user-material file is the same bytes
// after every set was saved again.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>

#include "base/EquationGrammar.h"
#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "model/DataSetOrder.h"
#include "support/DataTestSupport.h"
#include "tests/usermats/UserMatEditorSession.h"
#include "usermats/UserMatCopy.h"

namespace {

/// The faults found, the first few of each kind told.
struct Faults {
  int count = 0;
  std::string first;
  std::map<std::string, int> byKind;
  void add(const Material& m, const std::string& kind, const std::string& what) {
    ++count;
    if (++byKind[kind] <= 3) first += std::string(m.getFullNamePlainText().text()) + ": " + what + "\n";
  }
};

FXString fileOf(const Material& m) {
  FXArray<Material> list;
  list.append(m);
  return UserMatFileFixtures::compose(list);
}

/// The data set at the level as the editor's radios name it (the names
/// rendered, as choosing the property labels them) and its form shows it,
/// a room-temperature value in kelvin; then "Save dataset".  False, with
/// nothing saved, for a fitted set of more zones than the form's eight,
/// which the editor tells it cannot show.
bool showAndSaveAgain(UserMatEditorSession::Session& s, const DataSetOrder::Level& level,
                      UserMatDataSet::SaveResult* saved) {
  const OutputOptions::Formatting formatting;
  UserMatSelection at;
  at.property = level.property;
  at.phase = level.phase;
  at.orientation = level.orientation;
  at.phaseName = UserLabels::getLabel(formatting, level.phaseNode->getName());
  if (level.orientationNode) at.orientationName = UserLabels::getLabel(formatting, level.orientationNode->getName());
  s.form = UserMatForm();
  s.form.name = s.material.getFullName();
  const UserMatDataSet::LoadResult loaded = UserMatDataSet::load(s.material, at, formatting, s.form, s.units);
  if (!loaded.found) {
    if (level.dataSet()->getNumOfEqu() > UserMatForm::MAX_ZONES &&
        loaded.message == "Error in temperature temp zones. (1)")
      return false;
    saved->message = "not shown: " + loaded.message;
    return true;
  }
  if (s.form.roomTemperature) s.units.choose(UserMatUnitsChoice::TEMPERATURE, 0);
  *saved = UserMatDataSet::save(s.form, at, s.units, formatting, s.material, 7);
  return true;
}

/// The first line of the file saved again that differs, beside the copy's.
std::string firstDifference(const FXString& again, const FXString& file) {
  const FXArray<FXString> a = UserMatFileFixtures::lines(again), b = UserMatFileFixtures::lines(file);
  for (FXint k = 0; k < a.no() || k < b.no(); ++k) {
    const FXString x = k < a.no() ? a[k] : FXString("(none)"), y = k < b.no() ? b[k] : FXString("(none)");
    if (x != y) return "line " + std::to_string(k + 1) + ": " + x.text() + "\n  was: " + y.text();
  }
  return "";
}

std::string where(const DataSetOrder::Level& level) {
  return "property " + std::to_string(level.property) + " phase " + std::to_string(level.phase) + " orientation " +
         std::to_string(level.orientation);
}

}  // namespace

TEST(UserMatCopyResavedOverDatabase, EveryCopiedDataSetSavedAgainUnchangedIsTakenAndChangesNothing) {
  const MaterialDatabase& db = DataTest::wholeDatabase();
  Faults faults;
  std::map<std::string, int> byKind;
  int sets = 0, materials = 0;
  for (long i = 0; i <= db.lastDatabaseIndex; ++i) {
    Material copy;
    if (!UserMatCopy::makeCopy(db.materials[(FXint)i], false, &copy)) continue;
    ++materials;
    const FXString file = fileOf(copy);
    UserMatEditorSession::Session s(copy);
    DataSetOrder::walk(copy, [&](const DataSetOrder::Level& level) {
      if (!DataSetOrder::givesData(level)) return true;
      UserMatDataSet::SaveResult r;
      if (!showAndSaveAgain(s, level, &r)) {
        ++byKind["more zones than the form shows"];
        return true;
      }
      const std::string refusal = std::string(r.message.text()) + r.question.text();
      if (!r.stored || !refusal.empty()) faults.add(copy, refusal, where(level) + ": " + refusal);
      const BlockOfData* d = level.dataSet();
      ++byKind[d->isSinglePointData() ? "single value" : EquationGrammar::FIT_TYPES[d->getEquationType()].name];
      ++sets;
      return true;
    });
    const FXString again = fileOf(s.material);
    if (again != file) faults.add(copy, "file", "the file changed, " + firstDifference(again, file));
    // Every digit of every number the file holds, beyond those it writes.
    const std::string numbers = UserMatEditorSession::numbersOf(s.material, true);
    const std::string were = UserMatEditorSession::numbersOf(copy, true);
    if (numbers != were)
      faults.add(copy, "numbers", "its numbers changed, " + firstDifference(numbers.c_str(), were.c_str()));
  }
  std::cout << materials << " copies, " << sets << " data sets saved again, by kind:\n";
  for (const auto& k : byKind) std::cout << "  " << k.first << ": " << k.second << "\n";
  EXPECT_EQ(faults.count, 0) << faults.first;
  EXPECT_GT(materials, 18900);
  EXPECT_GT(sets, 200000);
}
