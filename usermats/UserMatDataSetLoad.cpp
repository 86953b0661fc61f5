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
  FXString text;
  if (DefinePropNames::userMatHasMetaData(p)) {
    const double v = level.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    const int d = UserMatEquationTypes::getNd(v);
    form.metaData = d < 0 ? text.format("%.2le", v) : text.format("%.*lf", d, v);
  }
  form.eqnType = level.getEquationType();
  form.reference = UserMatEditorTexts::reference(*level.getDataSet(), formatting);
  // The note as stored, not the sheet's: rendered here it would be saved
  // rendered, and a copied material's temperatures and test conditions
  // would join a note that never held them.
  form.note = UserMatEditorTexts::note(*level.getDataSet());
  r.unitsText = level.getUserMatUnitsStr();
  form.referenceTemperature = text.format("%.2lf", level.getRefTemperatureK());
  const int n = level.getNumEquation();
  form.zoneCount = FXStringVal(n);
  form.roomTemperature = level.isSinglePointData();
  // A room-temperature value is entered as one x-y pair.
  if (form.roomTemperature) form.eqnType = EquationTypeEnums::X_Y_PAIR_USER_DATA;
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
    for (int i = 0; i < n; ++i) {
      if (form.roomTemperature) {
        y = UserMatZones::leadingNumber(level.getEquation(i));
        double xOut = 0, yOut = 0;
        FormattedEquation::getUserMatSinglePointValue(p, r.unitsText,
                                                      UserMatFormConstants::SINGLE_POINT_TEMPERATURE,
                                                      y, &xOut, &yOut, false, nullptr, nullptr);
        form.table[0][0] = xText(p, UserMatFormConstants::SINGLE_POINT_TEMPERATURE);
        form.table[0][1] = yText(yOut);
        continue;
      }
      FormattedEquation equation;
      equation.setUserMatEquationString(level.getEquation(i), 5);
      for (double& v : c) v = 0;
      equation.getUserMatEquationCoefficients(c, false);
      form.table[i][0] = xText(p, c[3]);
      form.table[i][1] = yText(c[2]);
    }
    double x1 = UserMatFormConstants::SINGLE_POINT_TEMPERATURE, y1 = y;
    double x2 = x1 + 1, y2 = y;
    if (!form.roomTemperature) {
      form.table[n][0] = xText(p, c[5]);
      form.table[n][1] = yText(c[4]);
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
      if (family >= 0) units.choose((UserMatUnitsChoice::Family)family, yIndex);
      if (twoFactors)
        units.choose(p == 23 ? UserMatUnitsChoice::MAGNETIC_FIELD : UserMatUnitsChoice::MAGNETIC_FLUX,
                     xIndex);
    }
  } else {
    if (n > UserMatForm::MAX_ZONES) {
      r.title = "Input error";
      r.message = "Error in temperature temp zones. (1)";
      return r;
    }
    for (int h = 0; h < n; ++h) {
      form.zoneMin[h] = xText(p, level.getTemperature(h));
      form.zoneMax[h] = xText(p, level.getTemperature(h + 1));
      FormattedEquation equation;
      equation.setUserMatEquationString(level.getEquation(h), form.eqnType);
      double c[UserMatForm::NUM_COEFFICIENTS] = {};
      equation.getUserMatEquationCoefficients(c, false);
      for (int power = 0; power < UserMatForm::NUM_COEFFICIENTS; ++power)
        form.coefficients[h][power] = std::fabs(c[power]) > SMALLEST_SHOWN_COEFFICIENT
                                          ? text.format("%.12le", c[power])
                                          : FXString();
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
  if (at.orientation < 0) return loadLevel(*phase, at.property, formatting, form, units);
  return loadLevel(*phase->getOrientation(at.orientation), at.property, formatting, form, units);
}
