// "Save dataset" and "Delete dataset" of the user-material editor.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/TypedNumber.h"
#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "model/DataSetOrder.h"
#include "usermats/ReadWriteUserMats.h"
#include "usermats/UserMatDataSet.h"
#include "usermats/UserMatEditorTexts.h"
#include "usermats/UserMatEquationTypes.h"
#include "usermats/UserMatPropertyLabels.h"
#include "usermats/UserMatZones.h"

namespace {

typedef UserMatDataSet::SaveResult SaveResult;
const char* const INPUT_ERROR = "Input error";
const char* const DATA_ERROR = "Data error";
const char* const CHECK_DATAPOINTS =
    "Check your datapoints, either a non-number was entered or there are some empty cells in the "
    "table.";
constexpr int CELL_NUMBER_LENGTH = 50;  ///< characters of a cell read as its number

SaveResult refuse(const char* title, const FXString& message,
                  UserMatDataSet::Focus focus = UserMatDataSet::NO_FOCUS) {
  SaveResult r;
  r.title = title;
  r.message = message;
  r.focus = focus;
  return r;
}

/// The zones' own message, with the field it names to focus; the user
/// fields are stored by then.
SaveResult zoneRefusal(const UserMatZones::Result& zones) {
  SaveResult failed = refuse(INPUT_ERROR, zones.message, UserMatDataSet::ZONE_FIELD);
  failed.zone = zones.zone;
  failed.zoneField = zones.field;
  failed.changed = true;
  return failed;
}

/// A whole cell (its first 50 characters) as one number the data can hold,
/// read by the checked reader.
bool cellNumber(const FXString& cell, double* value) {
  return TypedNumber::parse(cell.left(CELL_NUMBER_LENGTH), value) && std::isfinite(*value);
}

/// One data row of the x-y table: its numbers, and which of them are the
/// stored numbers of cells left as the load filled them, of which row of
/// the table loaded.
struct TablePoint {
  double x = 0, y = 0;
  bool keptX = false, keptY = false;
  int rowX = -1, rowY = -1;
  /// Both numbers those of row `row` of the table loaded.
  bool loadedAs(int row) const { return keptX && keptY && rowX == row && rowY == row; }
};

/// A cell's number: the stored one while it shows what the load put there
/// (in its row, or in the row it came from), else the whole (trimmed) cell
/// read as typed.
bool cellValue(const UserMatEditorNumbers& loaded, const UserMatForm& form, size_t row, int column,
               double* value, bool* kept, int* loadedRow) {
  *loadedRow = loaded.loadedRowShowing(row, column, form.table[row][column]);
  // A stored number the file's reader would refuse is no number to keep.
  if (*loadedRow >= 0 && !std::isfinite(loaded.table[(size_t)*loadedRow][column].stored)) *loadedRow = -1;
  *kept = *loadedRow >= 0;
  if (*kept) *value = loaded.table[(size_t)*loadedRow][column].stored;
  return *kept || cellNumber(FXString(form.table[row][column]).trim(), value);
}

/// The data set the material holds at the selection as loading it shows
/// it: the numbers behind the fields, the unit choices (none when it holds
/// none).
UserMatDataSet::LoadResult loadedSet(const Material& m, const UserMatSelection& at,
                                     OutputOptions::Formatting formatting, const UserMatUnitsChoice& units) {
  UserMatForm shown;
  UserMatUnitsChoice chosen = units;
  return UserMatDataSet::load(m, at, formatting, shown, chosen);
}

/// Whether x-y points or a room-temperature value are saved with the unit
/// choices that loading the set the material holds there showed: its units
/// text then stands as stored (a copied built-in's factor the editor leaves
/// out, a factor no unit gives to the last digit), so that an unchanged
/// save changes none of it.  A text the file's reader made up for a set
/// without units is the editor's to replace, and so is one whose units the
/// load did not find: the user was asked to choose them.
bool unitsLeftAsLoaded(const UserMatDataSet::LoadResult& loaded, const UserMatForm& form,
                       const UserMatUnitsChoice& units, int p) {
  const UserMatEditorNumbers& set = loaded.numbers;
  if (!loaded.found || !loaded.message.empty() || set.eqnType != EquationTypeEnums::X_Y_PAIR_USER_DATA ||
      set.roomTemperature != form.roomTemperature ||
      set.unitsText.contains(ReadWriteUserMats::UNASSIGNED_UNITS.text()))
    return false;
  UserMatUnitsChoice now = units, then = loaded.unitsShown;
  // A room-temperature value is shown in kelvin, whatever scale its text names.
  if (form.roomTemperature) {
    now.choose(UserMatUnitsChoice::TEMPERATURE, 0);
    then.choose(UserMatUnitsChoice::TEMPERATURE, 0);
  }
  return now.getUnitsString(p, nullptr, nullptr) == then.getUnitsString(p, nullptr, nullptr);
}

/// Shown units of a room-temperature value per stored unit, as its units
/// text gives them.
double singleValueFactor(int p, const FXString& units) {
  double shown = 1;
  FormattedEquation::getUserMatSinglePointValue(p, units, UserMatFormConstants::SINGLE_POINT_TEMPERATURE, 1.0,
                                                nullptr, &shown, false, nullptr, nullptr);
  return shown;
}

/// The data set at the selection, or null.
void levelAt(Material& m, const UserMatSelection& at, Phase** phase, Orientation** orient) {
  *phase = nullptr;
  *orient = nullptr;
  Property* property = m.getProperty(at.property);
  if (!property) return;
  *phase = property->getPhase(at.phase);
  if (*phase && at.orientation >= 0) *orient = (*phase)->getOrientation(at.orientation);
}

void markUnavailable(Material& m, const UserMatSelection& at) {
  Phase* phase;
  Orientation* orientation;
  levelAt(m, at, &phase, &orientation);
  if (at.orientation >= 0) {
    if (orientation) orientation->setAvailability(false);
  } else if (phase) {
    phase->setAvailability(false);
  }
}

/// An empty entry saved where the material holds a data set drops that set
/// and no other (it stays stored, marked not available).
SaveResult drop(Material& m, const UserMatSelection& at, SaveResult r) {
  markUnavailable(m, at);
  UserMatDataSet::setPropertyAvailability(m, at.property);
  r.dropped = true;
  return r;
}

/// Every cell empty: what "Clear current dataset" leaves.
bool tableIsEmpty(const UserMatForm& form) {
  for (const UserMatForm::Row& row : form.table)
    if (!FXString(row[0]).trim().empty() || !FXString(row[1]).trim().empty()) return false;
  return true;
}

/// The data set the material holds at the selection (DataSetOrder), or null.
const BlockOfData* heldSetAt(const Material& m, const UserMatSelection& at) {
  const BlockOfData* held = nullptr;
  DataSetOrder::walkSets(m, at.property, [&](const DataSetOrder::Level& level) {
    if (level.phase != at.phase || level.orientation != at.orientation) return true;
    held = level.dataSet();
    return false;
  });
  return held;
}

/// The selection with the names of its phase and orientation as stored
/// where their radios show them unchanged.
UserMatSelection namedAsStored(Material& m, const UserMatSelection& at, OutputOptions::Formatting formatting) {
  Phase* phase;
  Orientation* orientation;
  levelAt(m, at, &phase, &orientation);
  UserMatSelection named = at;
  if (phase) named.phaseName = UserMatEditorTexts::name(at.phaseName, phase->getName(), formatting);
  if (orientation)
    named.orientationName = UserMatEditorTexts::name(at.orientationName, orientation->getName(), formatting);
  return named;
}

/// Whether the material holds orientation data sets in phase q.
bool holdsOrientationSetsIn(const Material& m, int property, int q) {
  return !DataSetOrder::walkSets(m, property, [q](const DataSetOrder::Level& level) {
    return level.phase != q || level.orientation < 0;
  });
}

const char* const HIDES_PHASE_DATA_SET =
    "The phase \"%s\" holds a dataset of its own.\nA phase with orientation datasets gives only "
    "those: once this dataset is saved,\nthe phase's own dataset is neither shown nor saved in the "
    "file.\n\nClick \"Yes\" to save this dataset and drop the phase's own dataset,\nor \"No\" to keep "
    "the phase's own dataset and save nothing.";
const char* const HIDDEN_BY_ORIENTATIONS =
    "The phase \"%s\" holds orientation datasets, and a phase with orientation datasets gives only "
    "those:\na dataset of the phase itself would be neither shown nor saved in the file.\n\nSave this "
    "dataset at an orientation, or delete the phase's orientation datasets first.";

/// What the phase at the selection must give up for the data set to be
/// stored as one the material holds; false with the result to return when
/// the user is asked first, or the store is refused.
bool makeRoom(Material& m, const UserMatSelection& at, bool dropPhaseDataSet, SaveResult* r) {
  Property* property = m.getProperty(at.property);
  Phase* phase = property ? property->getPhase(at.phase) : nullptr;
  if (!phase) return true;
  FXString text;
  if (at.orientation >= 0) {
    UserMatSelection own = at;
    own.orientation = -1;
    if (!UserMatDataSet::holdsSetAt(m, own)) return true;
    if (!dropPhaseDataSet) {
      r->question = text.format(HIDES_PHASE_DATA_SET, at.phaseName.text());
      return false;
    }
    phase->deleteDataSet();
    return true;
  }
  if (!DataSetOrder::readsOrientations(*phase)) return true;
  if (holdsOrientationSetsIn(m, at.property, at.phase)) {
    r->title = INPUT_ERROR;
    r->message = text.format(HIDDEN_BY_ORIENTATIONS, at.phaseName.text());
    return false;
  }
  // Only dropped orientations are left: the phase's own set is its set now.
  phase->deleteOrientations();
  return true;
}

char signOf(double v) { return v < 0 ? '-' : '+'; }

FXString number(double v, int decimals) {
  FXString text;
  return text.format("%.*le", decimals, v);
}

/// Whether a segment text the editor writes gives the number back.
bool segmentPrintsExactly(double v) {
  const FXString printed = number(v, UserMatFormConstants::SEGMENT_DECIMALS);
  const char* end = nullptr;
  return FoxCompat::scanDouble(printed.text(), &end) == v;
}

bool roundedBySegment(const TablePoint& point) {
  return (point.keptX && !segmentPrintsExactly(point.x)) || (point.keptY && !segmentPrintsExactly(point.y));
}

// A point read from the file holds more digits than the editor's segment
// texts print: the segment through it is written with as many decimals as
// the file's reader gives it, so that the point keeps its number.
int segmentDecimals(const TablePoint& from, const TablePoint& to, bool last) {
  return roundedBySegment(from) || (last && roundedBySegment(to)) ? UserMatFormConstants::EQN_DECIMALS
                                                                  : UserMatFormConstants::SEGMENT_DECIMALS;
}

/// The x-y table's data rows; false with the message when they do not read.
bool readTable(const UserMatForm& form, const UserMatEditorNumbers& loaded, std::vector<TablePoint>* points,
               SaveResult* refusal) {
  size_t m = form.table.size();
  bool error = false;
  for (size_t r = 0; r < form.table.size(); ++r) {
    const FXString x = FXString(form.table[r][0]).trim();
    const FXString y = FXString(form.table[r][1]).trim();
    if (form.roomTemperature && y.empty()) {
      error = true;
      m = r;
      break;
    }
    if (x.empty() && y.empty()) {
      m = r;
      break;
    }
    TablePoint point;
    if (x.empty() || y.empty() || !cellValue(loaded, form, r, 0, &point.x, &point.keptX, &point.rowX) ||
        !cellValue(loaded, form, r, 1, &point.y, &point.keptY, &point.rowY)) {
      error = true;
      m = r;
      break;
    }
    points->push_back(point);
  }
  if (!form.roomTemperature && points->size() < 2) {
    *refusal = refuse(DATA_ERROR, "You must enter at least 2 rows of datapoints in the table.");
    return false;
  }
  if (error) {
    *refusal = refuse(DATA_ERROR, CHECK_DATAPOINTS);
    return false;
  }
  for (size_t r = m; r < form.table.size(); ++r)
    if (!FXString(form.table[r][0]).trim().empty() || !FXString(form.table[r][1]).trim().empty()) {
      *refusal = refuse(DATA_ERROR, CHECK_DATAPOINTS);
      return false;
    }
  return true;
}

/// Whether the table still shows a number of the set loaded.
bool anyKept(const std::vector<TablePoint>& points) {
  for (const TablePoint& point : points)
    if (point.keptX || point.keptY) return true;
  return false;
}

/// Below absolute zero on the scale of the temperature box.
bool belowAbsoluteZero(int scale, double a, double b) {
  const double lowest = scale == 3 ? -459.7 : scale == 1 ? -273.1 : 0.0;
  return a < lowest || b < lowest;
}

}  // namespace

FXString UserMatDataSet::segmentText(bool last, double x1, double y1, double x2, double y2,
                                     double a, double b, int decimals) {
  const auto magnitude = [decimals](double v) { return number(std::abs(v), decimals); };
  FXString text;
  if (!last) {
    text.format("%s %c %s %c %sx %c %s", number(x1, decimals).text(), signOf(y1), magnitude(y1).text(), signOf(a),
                magnitude(a).text(), signOf(b), magnitude(b).text());
  } else {
    text.format("%s %c %s %c %s %c %s %c %sx %c %s", number(x2, decimals).text(), signOf(y2), magnitude(y2).text(),
                signOf(x1), magnitude(x1).text(), signOf(y1), magnitude(y1).text(), signOf(a), magnitude(a).text(),
                signOf(b), magnitude(b).text());
  }
  text.substitute('e', 'E');
  return text;
}

SaveResult UserMatDataSet::save(UserMatForm& form, const UserMatSelection& at,
                                const UserMatUnitsChoice& units, OutputOptions::Formatting formatting,
                                Material& material, long newUniqueID, bool dropPhaseDataSet) {
  const int p = at.property;
  if (p == UserMatSelection::NO_PROPERTY || !DefinePropNames::isValidPropertyId(p))
    return refuse(INPUT_ERROR, "You must select a property.");
  if (at.phase == UserMatSelection::NO_PHASE) return refuse(INPUT_ERROR, "You must select a phase.");
  if (FXString(form.name).trim().empty())
    return refuse(INPUT_ERROR, "You must enter a material name.", NAME_FIELD);
  if (FXString(form.referenceTemperature).trim().empty())
    return refuse(INPUT_ERROR, "You must enter a reference temperature.",
                  REFERENCE_TEMPERATURE_FIELD);
  const UserMatDataSet::LoadResult held = loadedSet(material, at, formatting, units);
  const UserMatEditorNumbers& loaded = held.numbers;
  // The ranges below are those of a number typed: a stored one left as
  // loaded is one the file's reader took, and stays (a copied built-in's
  // strain rate of 0, an R-value not given).
  double refT = 0;
  const bool refTKept = loaded.referenceTemperature.keeps(form.referenceTemperature, &refT);
  if (!refTKept) {
    const UserMatZones::Reading refTRead = UserMatZones::readWhole(form.referenceTemperature, &refT);
    if (refTRead != UserMatZones::READ)
      return refuse(INPUT_ERROR, UserMatZones::refusal(refTRead, "reference temperature"),
                    REFERENCE_TEMPERATURE_FIELD);
  }
  if (!refTKept && DefinePropNames::hasReferenceTemp(p) && refT < 0)
    return refuse(INPUT_ERROR, "The reference temperature must be >= 0.0.",
                  REFERENCE_TEMPERATURE_FIELD);
  double metaData = 0;
  UserMatPropertyLabels::MetaDataRange range;
  const bool withMetaData =
      DefinePropNames::userMatHasMetaData(p) && UserMatPropertyLabels::metaDataRange(p, &range);
  if (withMetaData) {
    FXString message;
    if (FXString(form.metaData).trim().empty())
      return refuse(INPUT_ERROR, message.format("You must enter a %s.", range.name), META_DATA_FIELD);
    const bool metaDataKept = loaded.metaData.keeps(form.metaData, &metaData);
    const UserMatZones::Reading read =
        metaDataKept ? UserMatZones::READ : UserMatZones::readWhole(form.metaData, &metaData);
    if (read == UserMatZones::NOT_A_NUMBER)
      return refuse(INPUT_ERROR, UserMatZones::refusal(read, range.name), META_DATA_FIELD);
    if (read != UserMatZones::READ || (!metaDataKept && (metaData < range.lowest || metaData > range.highest)))
      return refuse(INPUT_ERROR,
                    message.format("The %s must be > %.0lf and < %.1le.", range.name, range.lowest,
                                   range.highest),
                    META_DATA_FIELD);
  }

  SaveResult r;
  material.setNumberOfUserFields((int)form.userFields.size());
  for (size_t i = 0; i < form.userFields.size(); ++i) material.setUserField((int)i, form.userFields[i]);
  r.changed = true;

  const int type = form.eqnType;
  int n = 0;
  double value = 0;
  std::vector<double> bounds;
  std::vector<FXString> equations;
  if (type == EquationTypeEnums::X_Y_PAIR_USER_DATA) {
    double xFactor = 1, valueFactor = 1;
    r.unitsText = units.getUnitsString(p, &xFactor, &valueFactor);
    if (unitsLeftAsLoaded(held, form, units, p)) {
      r.unitsText = loaded.unitsText;
      valueFactor = singleValueFactor(p, r.unitsText);
    }
    std::vector<TablePoint> points;
    SaveResult refusal;
    if (!form.roomTemperature && tableIsEmpty(form) && holdsSetAt(material, at)) return drop(material, at, r);
    if (!readTable(form, loaded, &points, &refusal)) {
      refusal.changed = true;
      return refusal;
    }
    // The nearest units, as the load chose them for a text of factors no
    // unit has, still chosen with numbers of the set: its text stands.
    if (anyKept(points) && loaded.keepsUnitsText(r.unitsText) && loaded.unitsText != r.unitsText) {
      r.unitsText = loaded.unitsText;
      // A value typed is in the units of that text, as the load showed it.
      valueFactor = singleValueFactor(p, r.unitsText);
    }
    if (form.roomTemperature) {
      UserMatZones::Result zones = UserMatZones::getEquations(form, &loaded);
      if (!zones.ok) return zoneRefusal(zones);
      value = UserMatZones::leadingNumber(zones.equations[0]);
      if (loaded.sameValue(form, r.unitsText)) {
        value = loaded.value;
      } else {
        if (!points.empty() && points[0].keptY) value = points[0].y;
        if (valueFactor != 0) value /= valueFactor;
      }
    } else {
      const bool temperature = DefinePropNames::isPropTemperatureDependent(p);
      const int m = (int)points.size();
      // Points left as loaded, in the units they were stored in, keep their
      // segment texts and bounds as stored.
      const bool samePoints = loaded.samePoints(form, r.unitsText);
      const int storedN = samePoints ? (int)loaded.equations.size() : 0;
      // A point's stored bound, wherever the row commands moved its row.
      const auto boundOf = [&](const TablePoint& point, double computed) {
        return samePoints && point.keptX && point.rowX <= storedN ? loaded.bounds[(size_t)point.rowX] : computed;
      };
      bounds.resize(m);
      for (int j = 0; j + 1 < m; ++j) {
        const TablePoint& from = points[j];
        const TablePoint& to = points[j + 1];
        FXString message;
        // Points the reader took, left as loaded in their units, stand as stored.
        const bool xsKept = samePoints && from.keptX && to.keptX;
        if (from.x >= to.x && !xsKept) {
          if (temperature)
            message.format("Check your data points.\n\nThe \"%s\" values must increase moving down "
                           "the column.\nThe temperatures are displayed with %d decimal place.",
                           form.xHeading.text(), UserMatFormConstants::TEMPERATURE_DECIMALS);
          else
            message.format("Check your data points.\n\nThe \"%s\" values must increase moving down "
                           "the column.\nThe values are saved with %d decimal places.",
                           form.xHeading.text(), UserMatFormConstants::NON_TEMPERATURE_DECIMALS);
          SaveResult failed = refuse(DATA_ERROR, message);
          failed.changed = true;
          return failed;
        }
        if (temperature && !xsKept && belowAbsoluteZero(form.unitsItems[0], from.x, to.x)) {
          SaveResult failed = refuse(
              DATA_ERROR, message.format("Check your data points.\n\nSome of the \"%s\" values are "
                                         "too low.", form.xHeading.text()));
          failed.changed = true;
          return failed;
        }
        double a = 0, b = 0, x1 = 0, x2 = 0;
        FormattedEquation::getUserMatXYTableValues(p, r.unitsText, from.x, from.y, to.x, to.y, &a, &b, &x1, &x2,
                                                   false, nullptr, nullptr);
        const bool last = j + 2 == m;
        const bool segmentKept =
            samePoints && j < storedN && (j + 1 == storedN) == last && from.loadedAs(j) && to.loadedAs(j + 1);
        equations.push_back(segmentKept ? loaded.equations[j]
                                        : segmentText(last, from.x, from.y, to.x, to.y, a, b,
                                                      segmentDecimals(from, to, last)));
        bounds[j] = boundOf(from, x1);
        if (last) bounds[j + 1] = boundOf(to, x2);
      }
      n = m - 1;
    }
  } else {
    n = FoxCompat::toInt(FXString(form.zoneCount).trim());
    if (n <= 0) return holdsSetAt(material, at) ? drop(material, at, r) : r;
    if (n > UserMatForm::MAX_ZONES) {
      FXString message;
      return refuse("Internal error", message.format("Error in # temperature zones\n%s (user mat) [%d]",
                                                     form.name.text(), type));
    }
    UserMatZones::Result zones = UserMatZones::getEquations(form, &loaded);
    if (!zones.ok) return zoneRefusal(zones);
    n = zones.n;
    // A zone whose coefficients all show as loaded keeps its text as stored
    // (a copied built-in's, in its own form), already in stored order.
    for (int i = 0; i < n; ++i)
      equations.push_back(loaded.keepsZoneText(form, i) ? loaded.equations[i]
                          : type == EquationTypeEnums::HEAT_CAPACITY
                              ? UserMatEquationTypes::reverseEqnOrder(zones.equations[i])
                              : zones.equations[i]);
    bounds.assign(zones.bounds, zones.bounds + n + 1);
  }

  const UserMatEditorTexts::Stored texts =
      UserMatEditorTexts::stored(heldSetAt(material, at), formatting, form.note, form.reference);
  const UserMatSelection named = namedAsStored(material, at, formatting);
  if (!makeRoom(material, at, dropPhaseDataSet, &r)) return r;
  const FXString name = UserMatEquationTypes::cleanString(form.name);
  material.setFullName(name);
  material.setFullNamePlainText(name);
  material.setUnicodeName(FXString());
  if (material.getUniqueID() == -1) material.setUniqueID(newUniqueID);
  const FXString& reference = texts.reference;
  const FXString& note = texts.note;
  const FXString history = UserMatFormConstants::USER_MAT_HISTORY;
  const EquationTypeEnums::EquationFitTypes fit = (EquationTypeEnums::EquationFitTypes)type;
  const bool single = type == EquationTypeEnums::X_Y_PAIR_USER_DATA && form.roomTemperature;
  if (at.orientation < 0) {
    if (single && withMetaData)
      material.setSinglePointRTData(p, at.phase, named.phaseName, note, reference, value, metaData, history);
    else if (single)
      material.setSinglePointRTData(p, at.phase, named.phaseName, note, reference, value, history);
    else if (withMetaData)
      material.setData(p, at.phase, named.phaseName, note, reference, refT, n, fit, bounds.data(),
                       equations.data(), metaData, history);
    else
      material.setData(p, at.phase, named.phaseName, note, reference, refT, n, fit, bounds.data(),
                       equations.data(), history);
  } else {
    if (single && withMetaData)
      material.setSinglePointRTData(p, at.phase, at.orientation, named.phaseName, named.orientationName,
                                    note, reference, value, metaData, history);
    else if (single)
      material.setSinglePointRTData(p, at.phase, at.orientation, named.phaseName, named.orientationName,
                                    note, reference, value, history);
    else if (withMetaData)
      material.setData(p, at.phase, at.orientation, named.phaseName, named.orientationName, note,
                       reference, refT, n, fit, bounds.data(), equations.data(), metaData, history);
    else
      material.setData(p, at.phase, at.orientation, named.phaseName, named.orientationName, note,
                       reference, refT, n, fit, bounds.data(), equations.data(), history);
  }
  Phase* phase;
  Orientation* orientation;
  levelAt(material, at, &phase, &orientation);
  // A level dropped before holds the new set: it is the material's again.
  if (phase) phase->setAvailability(true);
  if (at.orientation >= 0 && orientation) {
    orientation->setAvailability(true);
    orientation->setUserMatUnitsStr(r.unitsText);
  } else if (at.orientation < 0 && phase) {
    phase->setUserMatUnitsStr(r.unitsText);
  }
  r.stored = phase != nullptr;
  return r;
}

bool UserMatDataSet::holdsSetAt(const Material& material, const UserMatSelection& at) {
  return heldSetAt(material, at) != nullptr;
}

int UserMatDataSet::orientationToShow(const Material& material, int property, int phase, int chosen) {
  UserMatSelection own;
  own.property = property;
  own.phase = phase;
  own.orientation = -1;
  return holdsSetAt(material, own) ? -1 : chosen;
}

void UserMatDataSet::setPropertyAvailability(Material& material, int p) {
  Property* property = material.getProperty(p);
  if (property && !DataSetOrder::holdsData(material, p)) property->setAvailability(false);
}

UserMatDataSet::DeleteOutcome UserMatDataSet::remove(Material& material, const UserMatSelection& at,
                                                     bool* phaseDeleted, bool* propertyEmptied) {
  *phaseDeleted = *propertyEmptied = false;
  Property* property = material.getProperty(at.property);
  if (!property) return NOTHING;
  Phase* phase = property->getPhase(at.phase);
  if (!phase) return MISSING;
  DeleteOutcome outcome = DELETED_PHASE;
  if (at.orientation >= 0) {
    if (!phase->getOrientation(at.orientation)) return MISSING;
    phase->deleteOrientation(at.orientation);
    outcome = DELETED_ORIENTATION;
    if (!phase->hasOrientationEntries()) {
      property->deletePhase(at.phase);
      *phaseDeleted = true;
    }
  } else {
    if (DataSetOrder::readsOrientations(*phase) && holdsOrientationSetsIn(material, at.property, at.phase))
      return PHASE_HOLDS_ORIENTATIONS;
    property->deletePhase(at.phase);
    *phaseDeleted = true;
  }
  // Emptied when no data set of it is left, by the one rule: phases whose
  // sets were all dropped hold none.
  if (!DataSetOrder::holdsData(material, at.property)) {
    property->setAvailability(false);
    *propertyEmptied = true;
  }
  return outcome;
}
