// The curve of what the editor's data-set form holds, before it is saved:
// a fitted equation sampled across its zones, x-y pairs as typed.
#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/UnitsDefinitions.h"
#include "usermats/UserMatDataSet.h"
#include "usermats/UserMatEquationTypes.h"
#include "usermats/UserMatZones.h"

namespace {
constexpr int PLOT_POINTS = 500;
constexpr int DATA_OUTPUT_FORMAT = 5;
}  // namespace

// The form is taken by value, so work on it here does not reach the editor's own. ok is set only
// at the very end; every earlier return leaves it false with a message.
UserMatDataSet::PlotCurve UserMatDataSet::plotCurve(UserMatForm form, int property, bool dataCheck) {
  PlotCurve curve;
  if (property == UserMatSelection::NO_PROPERTY) {
    curve.message = "You must select a property.";
    return curve;
  }
  if (form.eqnType != EquationTypeEnums::X_Y_PAIR_USER_DATA) {
    UserMatZones::Result zones = UserMatZones::getEquations(form);
    if (!zones.ok) {
      curve.zoneMessage = zones.message;
      curve.message = "Unknown plot data error (1).";
      return curve;
    }
    const double xCorrection = UnitsDefinitions().getIndependentUnitsCorrection(property);
    // n zones have n + 1 bounds, so bounds[n] is the upper end of the last zone.
    const double xmin = zones.bounds[0], xmax = zones.bounds[zones.n];
    FormattedEquation equation;
    int zoneSetUp = -1;
    // 500 points make 499 steps: from 300 to 799 the step is 1, and k = 10 gives x = 310.
    for (int k = 0; k < PLOT_POINTS; ++k) {
      // The last point is the upper bound itself, not a rounding away from it.
      const double x = k == PLOT_POINTS - 1 ? xmax : xmin + k * (xmax - xmin) / (PLOT_POINTS - 1);
      curve.x.append(x);
      int zone = -1;
      // The first match wins, so a bound shared by two zones belongs to the lower-numbered one:
      // with zones 300-500 and 500-800, x = 500 is computed in zone 0.
      for (int i = 0; i < zones.n && zone < 0; ++i)
        if (zones.bounds[i] <= x && x <= zones.bounds[i + 1]) zone = i;
      // x is already appended, so a point in no zone leaves y shorter, and the count check at the
      // end rejects the whole curve.
      if (zone < 0) continue;
      // The equation is set up again only when the zone changes, not for each of the 500 points.
      if (zone != zoneSetUp) {
        const FXString text = form.eqnType == EquationTypeEnums::HEAT_CAPACITY &&
                                          property == DefinePropNames::HEAT_CAPACITY
                                  ? UserMatEquationTypes::reverseEqnOrder(zones.equations[zone])
                                  : zones.equations[zone];
        equation.setEquation(1, property, DATA_OUTPUT_FORMAT, form.eqnType, text, dataCheck,
                             xCorrection);
        zoneSetUp = zone;
      }
      curve.y.append(equation.value(x));
    }
  } else {
    for (const UserMatForm::Row& row : form.table) {
      // The first row with an empty cell ends the points; filled rows below it are ignored.
      if (FXString(row[0]).trim().empty() || FXString(row[1]).trim().empty()) break;
      // A cell the checked reader refuses ("nan", "1e999") ends the points too.
      double x = 0, y = 0;
      if (UserMatZones::readTyped(row[0], &x) != UserMatZones::READ ||
          UserMatZones::readTyped(row[1], &y) != UserMatZones::READ)
        break;
      curve.x.append(x);
      curve.y.append(y);
    }
  }
  // A room-temperature value may be a single point, while anything else needs two.
  if ((!form.roomTemperature && curve.x.no() < 2) || curve.x.no() != curve.y.no() ||
      curve.x.no() == 0) {
    curve.message = "There are not enough data points to plot.";
    curve.x.clear();
    curve.y.clear();
    return curve;
  }
  curve.ok = true;
  return curve;
}
