// Loading a data set of the user material into the editor's form, the
// inverse of the stored forms "Save dataset" makes.
#include <cmath>

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "usermats/UserMatDataSet.h"
#include "usermats/UserMatEditorTexts.h"
#include "usermats/UserMatEquationTypes.h"
#include "usermats/UserMatUnitsChoice.h"
#include "usermats/UserMatZones.h"

namespace {

constexpr double SMALLEST_SHOWN_COEFFICIENT = 1e-100;

FXString xText(int p, double x) {
  FXString text;
  if (DefinePropNames::isPropTemperatureDependent(p))
    return text.format("%.*lf", UserMatFormConstants::TEMPERATURE_DECIMALS, x);
  return text.format("%.*le", UserMatFormConstants::NON_TEMPERATURE_DECIMALS, x);
}

FXString yText(double y) {
  FXString text;
  return text.format("%.*le", UserMatFormConstants::VALUES_DECIMALS, y);
}

/// The temperature box item named by a units text.
int scaleOf(const FXString& units) {
  if (units.find("T_R") >= 0) return 2;
  if (units.find("T_F") >= 0) return 3;
  if (units.find("T_C") >= 0) return 1;
  return 0;
}

/// One data-set level: the phase's own or an orientation.
template <class Level>
UserMatDataSet::LoadResult loadLevel(const Level& level, int p,
                                     OutputOptions::Formatting formatting, UserMatForm& form,
                                     UserMatUnitsChoice& units) {
  UserMatDataSet::LoadResult r;
  UserMatEditorNumbers& numbers = r.numbers;
  FXString text;
  if (DefinePropNames::userMatHasMetaData(p)) {
    const double v = level.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    const int d = UserMatEquationTypes::getNd(v);
    UserMatEditorNumbers::show(form.metaData, numbers.metaData,
                               d < 0 ? text.format("%.2le", v) : text.format("%.*lf", d, v), v);
  }
  form.eqnType = level.getEquationType();
  form.reference = UserMatEditorTexts::reference(*level.getDataSet(), formatting);
  // The note as stored, not the sheet's: rendered here it would be saved
  // rendered, and a copied material's temperatures and test conditions
  // would join a note that never held them.
  form.note = UserMatEditorTexts::note(*level.getDataSet());
  r.unitsText = level.getUserMatUnitsStr();
  const double refT = level.getRefTemperatureK();
  UserMatEditorNumbers::show(form.referenceTemperature, numbers.referenceTemperature, text.format("%.2lf", refT),
                             refT);
  const int n = level.getNumEquation();
  form.zoneCount = FXStringVal(n);
  form.roomTemperature = level.isSinglePointData();
  // A room-temperature value is entered as one x-y pair.
  if (form.roomTemperature) form.eqnType = EquationTypeEnums::X_Y_PAIR_USER_DATA;
  numbers.eqnType = form.eqnType;
  numbers.roomTemperature = form.roomTemperature;
  numbers.unitsText = r.unitsText;
  for (int i = 0; i < n; ++i) numbers.equations.push_back(level.getEquation(i));
  for (int i = 0; i <= n; ++i) numbers.bounds.push_back(level.getTemperature(i));
  if (form.eqnType == EquationTypeEnums::X_Y_PAIR_USER_DATA) {
    const int rows = form.roomTemperature ? 1 : n + 1;
    // The table the editor shows for the entry: one row, or all of them.
    if (form.roomTemperature) form.table.assign(1, UserMatForm::Row());
    else if ((int)form.table.size() < UserMatForm::TABLE_ROWS)
      form.table.assign(UserMatForm::TABLE_ROWS, UserMatForm::Row());
    if (rows > (int)form.table.size() || n < 1) {
      r.title = "Input error";
      r.message = "Error in # temperature zones. (0)";
      return r;
    }
    double c[UserMatForm::NUM_COEFFICIENTS] = {};
    double y = 0;
    numbers.table.resize(rows);
    for (int i = 0; i < n; ++i) {
      if (form.roomTemperature) {
        y = UserMatZones::leadingNumber(level.getEquation(i));
        numbers.value = y;
        double xOut = 0, yOut = 0;
        FormattedEquation::getUserMatSinglePointValue(p, r.unitsText,
                                                      UserMatFormConstants::SINGLE_POINT_TEMPERATURE,
                                                      y, &xOut, &yOut, false, nullptr, nullptr);
        // The temperature is no number of the data set: it is not kept.
        form.table[0][0] = xText(p, UserMatFormConstants::SINGLE_POINT_TEMPERATURE);
        UserMatEditorNumbers::show(form.table[0][1], numbers.table[0][1], yText(yOut), yOut);
        continue;
      }
      FormattedEquation equation;
      equation.setUserMatEquationString(level.getEquation(i), 5);
      for (double& v : c) v = 0;
      equation.getUserMatEquationCoefficients(c, false);
      UserMatEditorNumbers::show(form.table[i][0], numbers.table[i][0], xText(p, c[3]), c[3]);
      UserMatEditorNumbers::show(form.table[i][1], numbers.table[i][1], yText(c[2]), c[2]);
    }
    double x1 = UserMatFormConstants::SINGLE_POINT_TEMPERATURE, y1 = y;
    double x2 = x1 + 1, y2 = y;
    if (!form.roomTemperature) {
      UserMatEditorNumbers::show(form.table[n][0], numbers.table[n][0], xText(p, c[5]), c[5]);
      UserMatEditorNumbers::show(form.table[n][1], numbers.table[n][1], yText(c[4]), c[4]);
      x1 = c[3];
      y1 = c[2];
      x2 = c[5];
      y2 = c[4];
    }
    if (DefinePropNames::isPropTemperatureDependent(p)) {
      const int scale = scaleOf(r.unitsText);
      units.choose(UserMatUnitsChoice::TEMPERATURE, scale);
      if (form.roomTemperature)
        form.table[0][0] = xText(p, FormattedEquation::getConvertedTemperature(
                                        scale, UserMatFormConstants::SINGLE_POINT_TEMPERATURE));
    }
    double a, b, xa, xb;
    int xIndex = -1, yIndex = -1;
    FormattedEquation::getUserMatXYTableValues(p, r.unitsText, x1, y1, x2, y2, &a, &b, &xa, &xb,
                                               true, &xIndex, &yIndex);
    const bool twoFactors = UserMatUnitsChoice::hasTwoUnitFactors(p);
    const int family = UserMatUnitsChoice::familyOf(p);
    if (family >= 0 && (yIndex == -1 || (twoFactors && xIndex < 0))) {
      r.title = "Units error";
      r.message = "Units not found - select new units.";
    } else {
      // The expansion coefficients' unit is the temperature scale, chosen
      // from the text's token above: their factor names no unit of a box.
      if (family > UserMatUnitsChoice::TEMPERATURE) units.choose((UserMatUnitsChoice::Family)family, yIndex);
      if (twoFactors) units.choose(UserMatUnitsChoice::xFamilyOf(p), xIndex);
      // The unit found is the first within 1 % of the text's factor: of two
      // that close (cal/(g-K) and Btu/(lbm-F)), the one whose text this is
      // is shown, so that saving the set again keeps what its numbers mean.
      units.chooseUnitsWriting(p, r.unitsText);
      numbers.unitsShown = units.getUnitsString(p, nullptr, nullptr);
    }
  } else {
    if (n > UserMatForm::MAX_ZONES) {
      r.title = "Input error";
      r.message = "Error in temperature temp zones. (1)";
      return r;
    }
    for (int h = 0; h < n; ++h) {
      const double min = level.getTemperature(h), max = level.getTemperature(h + 1);
      UserMatEditorNumbers::show(form.zoneMin[h], numbers.zoneMin[h], xText(p, min), min);
      UserMatEditorNumbers::show(form.zoneMax[h], numbers.zoneMax[h], xText(p, max), max);
      FormattedEquation equation;
      equation.setUserMatEquationString(level.getEquation(h), form.eqnType);
      double c[UserMatForm::NUM_COEFFICIENTS] = {};
      equation.getUserMatEquationCoefficients(c, false);
      for (int power = 0; power < UserMatForm::NUM_COEFFICIENTS; ++power) {
        // A term the type has no field for (a copied Arrhenius fit in 1/T
        // up to the fifth power, or in a second zone) shows nothing, as the
        // window keeps such fields empty, and stays the set's term.
        const bool shown = std::fabs(c[power]) > SMALLEST_SHOWN_COEFFICIENT &&
                           UserMatEquationTypes::coefficientUsed(form.eqnType, h, power);
        UserMatEditorNumbers::show(form.coefficients[h][power], numbers.coefficients[h][power],
                                   shown ? text.format("%.12le", c[power]) : FXString(), c[power]);
      }
    }
  }
  for (int f = 0; f < UserMatUnitsChoice::NUM_FAMILIES; ++f)
    form.unitsItems[f] = units.shownItem((UserMatUnitsChoice::Family)f);
  r.found = true;
  return r;
}

}  // namespace

UserMatDataSet::LoadResult UserMatDataSet::load(const Material& material,
                                                const UserMatSelection& at,
                                                OutputOptions::Formatting formatting,
                                                UserMatForm& form, UserMatUnitsChoice& units) {
  form.clearDataSet();
  LoadResult none;
  // A dropped data set is kept stored, and so is a phase's own set behind
  // orientation sets, but neither is the material's: the form shows none.
  if (!holdsSetAt(material, at)) return none;
  const Phase* phase = material.getProperty(at.property)->getPhase(at.phase);
  LoadResult r = at.orientation < 0
                     ? loadLevel(*phase, at.property, formatting, form, units)
                     : loadLevel(*phase->getOrientation(at.orientation), at.property, formatting, form, units);
  r.unitsShown = units;
  return r;
}
