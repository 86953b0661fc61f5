// Random sequences of what a user does in the user-material editor (store,
// drop, delete, rename, another phase or orientation, a set opened and
// saved again unchanged, OK, Cancel), from a fixed seed, on the editor's
// logic: after each OK the file the program writes is written without a
// failure and, read back, holds exactly the data sets the sequence left,
// with their phase and orientation names, references and notes as typed;
// a set saved again unchanged changes nothing of the material, its numbers
// (typed with more digits than the editor's fields show) included.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <tuple>

#include "notes/ConstantsForSinglePointData.h"
#include "tests/usermats/UserMatEditorSession.h"
#include "usermats/UserMatEquationTypes.h"

namespace {

using UserMatEditorSession::Session;
typedef std::tuple<int, int, int> Place;  // property, phase, orientation (-1: the phase's own)

const int PROPERTIES[] = {1, 24};
const char* const PHASE_NAMES[] = {"solid", "liquid", "melt"};
const char* const ORIENTATION_NAMES[] = {"longitudinal", "transverse"};
constexpr int SEQUENCES = 300;

/// What the sequence left: each place's reference and note, and the names last saved.
struct Expected {
  std::map<Place, std::string> sets;  ///< "reference | note"
  std::map<std::pair<int, int>, std::string> phaseNames;
  std::map<Place, std::string> orientationNames;

  bool has(const Place& at) const { return sets.count(at) > 0; }
  bool holdsOrientationSets(int p, int q) const {
    for (const auto& s : sets)
      if (std::get<0>(s.first) == p && std::get<1>(s.first) == q && std::get<2>(s.first) >= 0) return true;
    return false;
  }
  /// The sets as "property phase orientation reference | note | phase-name | orientation-name" lines.
  std::string text() const {
    std::ostringstream out;
    for (const auto& s : sets) {
      const Place& at = s.first;
      out << std::get<0>(at) << ' ' << std::get<1>(at) << ' ' << std::get<2>(at) << ' ' << s.second << " | "
          << phaseNames.at({std::get<0>(at), std::get<1>(at)}) << " | "
          << (std::get<2>(at) < 0 ? "" : orientationNames.at(at)) << '\n';
    }
    return out.str();
  }
};

/// The same lines of what a material holds, in the set order (which is the
/// order of the places).
std::string textOf(const Material& m) {
  std::ostringstream out;
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) DataSetOrder::walkSets(m, p, [&](const DataSetOrder::Level& l) {
    out << l.property << ' ' << l.phase << ' ' << l.orientation << ' '
        << l.reference(true, false, UserLabels::PLAIN_TEXT_ENCODING).text() << " | " << l.dataSet()->getNote().text()
        << " | " << l.phaseNode->getName().text()
        << " | " << (l.orientationNode ? l.orientationNode->getName().text() : "") << '\n';
    return true;
  });
  return out.str();
}

class Sequence {
public:
  explicit Sequence(unsigned seed) : random(seed) {}

  /// One session of the editor on the material as the file gave it back.
  void session(std::ostringstream& log) {
    Session s(stored);
    Expected now = expected;
    const int actions = pick(1, 8);
    for (int a = 0; a < actions; ++a) act(s, now, log);
    if (pick(0, 4) == 0) {
      log << "Cancel\n";
      return;
    }
    log << "OK\n";
    stored = s.ok();
    expected = now;
    ASSERT_EQ(textOf(stored), expected.text()) << log.str();
  }

private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

  void act(Session& s, Expected& now, std::ostringstream& log) {
    const int p = PROPERTIES[pick(0, 1)], q = pick(0, 1), o = pick(-1, 1);
    const Place at{p, q, o};
    const int what = pick(0, 11);
    if (what >= 10) {
      if (!now.sets.empty())
        resave(s, now, std::next(now.sets.begin(), pick(0, (int)now.sets.size() - 1))->first, log);
    } else if (what < 5) {
      const char* phaseName = PHASE_NAMES[what == 4 ? pick(0, 2) : q];  // 4: renamed
      const char* orientationName = ORIENTATION_NAMES[what == 4 ? pick(0, 1) : 0];
      store(s, now, at, s.at(p, q, o, phaseName, orientationName), log);
    } else if (what < 7) {
      log << "drop " << p << ' ' << q << ' ' << o << '\n';
      xyLayout(s.form);
      const UserMatDataSet::SaveResult r = s.clearAndSave(p, q, o);
      EXPECT_EQ(r.dropped, now.has(at)) << log.str();
      now.sets.erase(at);
    } else {
      log << "delete " << p << ' ' << q << ' ' << o << '\n';
      const UserMatDataSet::DeleteOutcome r = s.remove(p, q, o);
      const bool refused = o < 0 && now.holdsOrientationSets(p, q);
      EXPECT_EQ(r == UserMatDataSet::PHASE_HOLDS_ORIENTATIONS, refused) << log.str();
      if (!refused) now.sets.erase(at);
    }
  }

  /// A set the material holds opened as the editor shows it, its radios
  /// named as stored, and saved with nothing changed: nothing of it changes.
  void resave(Session& s, const Expected& now, const Place& at, std::ostringstream& log) {
    const int p = std::get<0>(at), q = std::get<1>(at), o = std::get<2>(at);
    log << "resave " << p << ' ' << q << ' ' << o << '\n';
    const std::string phaseName = now.phaseNames.at({p, q});
    const std::string orientationName = o < 0 ? std::string() : now.orientationNames.at(at);
    const std::string before = textOf(s.material);
    const std::string numbers = UserMatEditorSession::numbersOf(s.material);
    const UserMatDataSet::SaveResult r = s.resave(s.at(p, q, o, phaseName.c_str(), orientationName.c_str()));
    EXPECT_TRUE(r.stored) << log.str() << r.message.text();
    EXPECT_EQ(textOf(s.material), before) << log.str();
    EXPECT_EQ(UserMatEditorSession::numbersOf(s.material), numbers) << log.str();
  }

  /// The note as the file and the sheet give it: a room-temperature value's
  /// says so, once.
  static std::string shownNote(const FXString& stored, bool roomTemperature) {
    const std::string note = stored.text(), value = ConstantsForSinglePointData::RT_VALUE_NOTE_STRING.text();
    if (!roomTemperature || note.find(value) != std::string::npos) return note;
    return note.empty() ? value : note + ", " + value;
  }

  /// The form as it is for x-y pairs: "Room temperature value" unticked.
  static void xyLayout(UserMatForm& f) {
    f.roomTemperature = false;
    if (f.table.size() != (size_t)UserMatForm::TABLE_ROWS) f.table.assign(UserMatForm::TABLE_ROWS, UserMatForm::Row());
  }

  /// A number between low and high with twelve figures.
  FXString digits(double low, double high) {
    FXString text;
    return text.format("%.12g", std::uniform_real_distribution<double>(low, high)(random));
  }

  /// The data set as the user types it: two x-y rows of round numbers, or
  /// numbers with more digits than the fields show: a table of two to four
  /// rows in any temperature scale and unit, a polynomial in one or two
  /// zones, a room-temperature value.
  void typeData(Session& s, int p, std::ostringstream& log) {
    UserMatForm& f = s.form;
    f.clearDataSet();
    xyLayout(f);
    f.eqnType = EquationTypeEnums::X_Y_PAIR_USER_DATA;
    const int kind = pick(0, 3);
    if (kind == 0) {
      f.table[0] = {"300", "10"};
      f.table[1] = {"400", "12"};
      return;
    }
    f.referenceTemperature = digits(250, 350);
    s.units.choose(UserMatUnitsChoice::TEMPERATURE, kind == 1 ? pick(0, 3) : 0);
    s.units.choose((UserMatUnitsChoice::Family)UserMatUnitsChoice::familyOf(p), pick(0, 3));
    for (int k = 0; k < UserMatUnitsChoice::NUM_FAMILIES; ++k)
      f.unitsItems[k] = s.units.shownItem((UserMatUnitsChoice::Family)k);
    if (kind == 1) {
      const int rows = pick(2, 4);
      for (int r = 0; r < rows; ++r) f.table[r] = {digits(300 + 200 * r, 450 + 200 * r), digits(1, 100)};
    } else if (kind == 2) {
      f.eqnType = EquationTypeEnums::POLYNOMINAL;
      const int zones = pick(1, 2);
      f.zoneCount = FXStringVal(zones);
      for (int z = 0; z < zones; ++z) {
        f.zoneMin[z] = digits(200 + 400 * z, 300 + 400 * z);
        f.zoneMax[z] = digits(400 + 400 * z, 500 + 400 * z);
        f.coefficients[z][0] = digits(1, 10);
        f.coefficients[z][1] = digits(-0.001, 0.001);
      }
    } else {
      f.roomTemperature = true;
      f.table.assign(1, UserMatForm::Row());
      f.table[0] = {"293.15", digits(1, 100)};
    }
    log << "  typed";
    for (const UserMatForm::Row& row : f.table)
      if (!row[0].empty()) log << ' ' << row[0].text() << ' ' << row[1].text();
    for (int z = 0; z < UserMatForm::MAX_ZONES; ++z)
      if (!f.zoneMin[z].empty())
        log << " zone " << f.zoneMin[z].text() << ' ' << f.zoneMax[z].text() << ' ' << f.coefficients[z][0].text()
            << ' ' << f.coefficients[z][1].text();
    log << " refT " << f.referenceTemperature.text() << '\n';
  }

  void store(Session& s, Expected& now, const Place& at, const UserMatSelection& where, std::ostringstream& log) {
    const UserMatEditorSession::TypedNote& note =
        UserMatEditorSession::TYPED_NOTES[stores % (sizeof UserMatEditorSession::TYPED_NOTES /
                                                    sizeof UserMatEditorSession::TYPED_NOTES[0])];
    s.form.note = note.typed;
    const std::string reference = "set " + std::to_string(++stores);
    log << "store " << std::get<0>(at) << ' ' << std::get<1>(at) << ' ' << std::get<2>(at) << " as "
        << where.phaseName.text() << '/' << where.orientationName.text() << '\n';
    const int p = std::get<0>(at), q = std::get<1>(at), o = std::get<2>(at);
    const bool asked = o >= 0 && now.has(Place{p, q, -1});
    const bool refused = o < 0 && now.holdsOrientationSets(p, q);
    typeData(s, p, log);
    UserMatDataSet::SaveResult r = s.save(where, reference.c_str());
    EXPECT_EQ(!r.question.empty(), asked) << log.str();
    EXPECT_EQ(!r.message.empty(), refused) << log.str();
    if (asked) {
      if (pick(0, 1) == 0) {
        log << "  No\n";
        EXPECT_FALSE(r.stored) << log.str();
        return;
      }
      log << "  Yes\n";
      r = s.save(where, reference.c_str(), true);
      now.sets.erase(Place{p, q, -1});
    }
    EXPECT_EQ(r.stored, !refused) << log.str();
    if (!r.stored) return;
    now.sets[at] = reference + " | " + shownNote(UserMatEquationTypes::cleanString(note.typed), s.form.roomTemperature);
    now.phaseNames[{p, q}] = where.phaseName.text();
    if (o >= 0) now.orientationNames[at] = where.orientationName.text();
  }

  std::mt19937 random;
  Material stored;
  Expected expected;
  int stores = 0;
};

}  // namespace

TEST(EditorSequences, EveryOkWritesExactlyTheSetsTheSequenceLeft) {
  for (unsigned seed = 1; seed <= SEQUENCES; ++seed) {
    Sequence sequence(seed);
    std::ostringstream log;
    log << "seed " << seed << '\n';
    for (int sessions = 0; sessions < 3; ++sessions) {
      sequence.session(log);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}
