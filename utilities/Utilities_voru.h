// Application-wide helpers of VORU: themed message boxes, texts for plots
// and notes, value grids, orderings of search results, data-set identifier
// tests.  All members are static and keep no state between calls.
#pragma once

#include "utilities/SearchResults.h"
#include "catalog/UserLabels.h"
#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class Utilities_voru {
public:
  Utilities_voru() {}
  ~Utilities_voru() {}

  /// Icon shown beside the text of a message box.
  enum MessageBoxIconTypes {
    QUESTION_ICON = 0,
    INFORMATION_ICON = 1,  ///< also for any value outside 0 to 3
    ERROR_ICON = 2,
    WARNING_ICON = 3
  };

  // ---- message boxes, bold font ----

  /// Modal message box in the colour theme with the program's icon, centred
  /// on its owner.  buttons is a toolkit button set (MBOX_OK, MBOX_OK_CANCEL,
  /// MBOX_YES_NO); the answer is the toolkit's code of the button pressed
  /// (Yes 1, No 2, OK 3, Cancel 4; Escape or a close request answer Cancel).
  static int ThemedMessageBox(FXWindow* owner, UIColorsStruct colors, MessageBoxIconTypes icon,
                              int buttons, FXString title, FXString message);
  /// Information icon and one OK button.
  static int ThemedMessageBox(FXWindow* owner, UIColorsStruct colors, FXString title,
                              FXString message);
  /// Information icon and the given buttons.
  static int ThemedMessageBox(FXWindow* owner, UIColorsStruct colors, int buttons, FXString title,
                              FXString message);

  /// A new, created bold variant of the application's normal font; the
  /// caller destroys and deletes it.
  static FXFont* getBoldFont(FXApp* app);

  /// Text naming a strain level, such as "0.2% creep strain": the strain in
  /// per cent with the fewest of 3 to 0 decimals that drops no non-zero
  /// digit of its three-decimal form, then "% " and the kind ("strain" when
  /// the kind is empty).
  static FXString getCreepStrainString(double strainPercent, FXString strainKind);

  // ---- plot read-outs ----

  /// "Values: x = %s   y = %s" with the x and y texts of the property.
  static FXString getStringForPlotValue(int property, double x, double y);
  /// The read-out when there is no value to show: "NA" for both.
  static FXString getStringForPlotValue();
  /// x in fixed point for temperatures (2 decimals below 10, else 1),
  /// otherwise "%.3le"; wavelengths and the temperatures of refractive index
  /// against temperature as whole numbers.
  static FXString getStringForPlot_x_Value(int property, double x);
  /// y by its magnitude; refractive indices with 4 decimals.
  static FXString getStringForPlot_y_Value(int property, double y);
  static FXString getStringForPlot_xy_Values(FXString xText, FXString yText);

  /// The kind of strain a creep data set's note speaks of: "creep strain",
  /// "plastic strain" or "total strain" (tested in this order), else empty.
  static FXString getCreepStrainType(FXString note);

  // ---- logarithmic value grids ----

  /// Number of points and natural-log step of a grid from low to high with
  /// the given points per decade (1 to 100, else 10) and at least minPoints
  /// points.  A non-positive low end lays the grid out as if it began at 1.
  /// The step is 0 when it cannot be formed (one point, no positive high end).
  static void getIterationsForLog(int pointsPerDecade, int minPoints, double low, double high,
                                  int* numPoints, double* logStep);

  /// Fills x[0..numPoints-1]: from range[0] (or half a step above 1 when
  /// range[0] is not positive) by the factor exp(logStep), the last point
  /// set to range[lastIndex] exactly.
  static void getIterations(int numPoints, double* x, int lastIndex, const double* range,
                            double logStep);

  // ---- data-set identifiers, history codes, reference links ----

  /// True when the text is "uniqueID|property|phase|orientation" naming a
  /// possible data set: unique ID 0 to materialCount-1, property 0 to 51,
  /// phase 0 to 85, orientation -1 to 63.
  static bool isStringValidUniqueID(FXString text, long materialCount);

  /// Number of releases in an add/edit history code (blanks plus one).
  static int getNumAddEditHistoryVersions(FXString history);

  /// The web address (http:// or https://, any letter case) that the
  /// position lies in, up to the first white space and without the
  /// punctuation that ends it there (, ; . quotes, and a ) or ] it did not
  /// open); empty when the position is not inside an address.
  static FXString getURLFromReference(FXString reference, int position);

  // ---- orderings of search results and names ----

  /// Orders results[0..n-1] by sortKey: ascending for order 0, descending
  /// for every other order.
  static void orderSearchResultsAlphabetically(int n, SearchResults* results,
                                               SearchResults::OrderType order);

  /// Orders by the whole number at the start of the display text (its part
  /// before the first TAB; 0 without digits): descending for order 3,
  /// ascending otherwise.
  static void orderSearchResultsNumerically(int n, SearchResults* results,
                                            SearchResults::OrderType order);

  /// Orders by filler content: descending for order 3, ascending otherwise
  /// (-1, not given, first).
  static void orderSearchResultsByFillerLoading(int n, SearchResults* results,
                                                SearchResults::OrderType order);

  /// Orders names[0..n-1] ascending by their name key, moving indices
  /// along.
  static void orderSearchResultsAlphabetically(UserLabels::Encoding encoding, int n,
                                               FXString* names, long* indices);

  /// General form: orders by name key in the direction of swapStrings and
  /// moves every given parallel array (indices, texts1, texts2 and values
  /// may each be null) along with the names.
  static void orderSearchResultsAlphabetically(UserLabels::Encoding encoding, int n,
                                               FXString* names, long* indices, FXString* texts1,
                                               FXString* texts2, int* values, int direction);

  /// The key a name is ordered by: without "(", ")", the subscripts of the
  /// encoding, digits and decimal points, trimmed and in upper case; the
  /// whole name in upper case when nothing else is left.
  static FXString getNameOrderingKey(UserLabels::Encoding encoding, const FXString& name);

  /// Whether two name keys must be exchanged: for direction 1 when the
  /// first sorts after the second, for any other direction when it sorts
  /// before it.
  static bool swapStrings(int direction, FXString first, FXString second);

  /// Exchanges two texts.
  static void swap(FXString* first, FXString* second);
};
