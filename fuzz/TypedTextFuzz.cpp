// Texts a user types: spreadsheet cell references, data-set identifiers in
// the quick-search field, lists of numbers, web addresses in references, and
// the numbers of the options dialogs' fields (out-of-range value, increment,
// temperatures), the iteration dialog's increments per decade and Poisson's
// ratio, the data sheet's "at T = " temperature, the constant Poisson's
// ratio of the exports, the database window's increment, the font size, the
// Search/Report conditions and what a change of units makes of them and of
// the limits, the Larson-Miller form's temperature and time,
// the plot's image size, the ZADAR Classic material ID and every
// whole-number field, which must never pass as infinite, as a number nobody
// typed or outside their range; what a paste into a field with a
// character limit keeps; and the remote user-material file typed as a path.
#include <algorithm>
#include <climits>
#include <cmath>

#include "app/CadFeaMenuRules.h"
#include "app/RemoteUserMatFolder.h"
#include "base/TypedNumber.h"
#include "datasheet/LarsonMillerInputs.h"
#include "plot/PlotWindowGeometry.h"
#include "search/CompositionQuery.h"
#include "search/QueryNumber.h"
#include "search/SearchReportEngine.h"
#include "search/SearchReportUnitChange.h"
#include "catalog/GlobalUnits.h"
#include "catalog/UserOptionsEnums.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/TempConversion.h"
#include "datasheet/IterationIncrementRules.h"
#include "datasheet/SingleTemperatureInput.h"
#include "datasheet/TemperatureFieldText.h"
#include "export/ConstantPoissonsRatio.h"
#include "export/DatabaseWindow.h"
#include "widgets/FontSelector_zrk1.h"
#include "dialogs/OutputOptionsRules.h"
#include "utilities/Utilities_voru.h"
#include "widgets/LimitedText.h"
#include "widgets/LimitedTextField.h"
#include "widgets/TableText.h"
#include "base/EquationGrammar.h"
#include "fuzz/FuzzInput.h"
#include "base/Utilities_zrk1.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  const bool keepDollar = in.choice(2) == 1;
  const FXString text = in.rest();

  const int column = Utilities_zrk1::getExcelColumn(text);
  FuzzInput::fault(column < 0);
  Utilities_zrk1::getExcelRow(text, keepDollar);
  if (Utilities_zrk1::isValidExcelCell(text) && column > 0) Utilities_zrk1::excelColumnNames(column);

  Utilities_voru::isStringValidUniqueID(text, 21947);
  const int MAX_NUMBERS = 8;
  double numbers[MAX_NUMBERS];
  const int read = EquationGrammar::scanNumbers(text.text(), numbers, MAX_NUMBERS);
  FuzzInput::fault(read < 0 || read > MAX_NUMBERS);

  double value = 0.0;
  if (OutputOptionsRules::readUndefinedValue(text, &value))
    FuzzInput::fault(!TypedNumber::accepts(value, OutputOptions::UNDEFINED_VALUE_RANGE));
  const IterationIncrementRules temperature(1, 0, 300.0, 1300.0, 1.0, UnitsNamesEnums::CELSIUS);
  const double increment = IterationIncrementRules::readValue(text);
  const int verdict = temperature.checkValue(increment, 5);
  FuzzInput::fault(verdict == 0 && !(increment >= temperature.minimum() && std::isfinite(increment)));
  FuzzInput::fault(std::isinf(increment) && increment > 0 && verdict != 1);
  temperature.shrunkIncrementNote(increment, true);
  // Per decade only a whole number from 10 to 100 passes, fatigue's too.
  for (int property : {1, 6}) {
    const IterationIncrementRules decades(property, 3, 4.0, 1e8, 1.0, UnitsNamesEnums::KELVIN);
    const int check = decades.checkValue(increment, 5);
    FuzzInput::fault(check == IterationIncrementRules::ACCEPTED &&
                     !(increment >= 10 && increment <= 100 && increment == std::floor(increment)));
    FuzzInput::fault(check != IterationIncrementRules::ACCEPTED && decades.refusal(check).empty());
  }
  const double nu = IterationIncrementRules::steppedPoissonsRatio(text, 0.33, 0.01);
  FuzzInput::fault(!TypedNumber::accepts(nu, IterationOptions::POISSONS_RATIO_RANGE));
  double ratio = 0.0;
  if (ConstantPoissonsRatio::isValidRatio(text, &ratio))
    FuzzInput::fault(!TypedNumber::accepts(ratio, {ConstantPoissonsRatio::LOWEST, ConstantPoissonsRatio::HIGHEST}));
  const double step = DatabaseWindow::incrementOf(text);
  FuzzInput::fault(!TypedNumber::accepts(step, {1.0, 10.0}));
  FXushort fontSize = 0;
  double typedPoints = 0.0;
  if (FontSelector_zrk1::sizeFromText(text, &fontSize))
    FuzzInput::fault(fontSize < FontSelector_zrk1::SMALLEST_SIZE || fontSize > FontSelector_zrk1::LARGEST_SIZE ||
                     !TypedNumber::parse(FXString(text).trim(), &typedPoints));
  else FuzzInput::fault(fontSize != 0);  // a refused size leaves the size alone
  for (int unit = 0; unit < UnitsNamesEnums::NUM_TEMPERATURE_UNITS; ++unit) {
    double atT = -1.0;
    const SingleTemperatureInput::Verdict v = SingleTemperatureInput::read(text, unit, 200.0, 800.0, &atT);
    if (v == SingleTemperatureInput::ACCEPTED) FuzzInput::fault(!(atT >= 200.0 - 1e-6 && atT <= 800.0 + 1e-6));
    else FuzzInput::fault(SingleTemperatureInput::refusal(v, unit, 200.0, 800.0, "K").empty());
    const double wheeled = TempConversion::getTempK(unit, SingleTemperatureInput::wheel(text, true, false, unit, 200.0, 800.0));
    FuzzInput::fault(!(wheeled >= 200.0 - 1e-6 && wheeled <= 800.0 + 1e-6));
  }
  for (int from = 0; from < UnitsNamesEnums::NUM_TEMPERATURE_UNITS; ++from) {
    const FXString shown = TemperatureFieldText::convert(text, from, (from + 1) % 4);
    double converted = 0.0;
    FuzzInput::fault(shown != text && !(TypedNumber::parse(shown, &converted) && std::isfinite(converted)));
  }

  long whole = 0;
  const TypedNumber::IntegerRange ids{1, 30000};
  if (TypedNumber::readInteger(text, ids, &whole) == TypedNumber::ACCEPTED)
    FuzzInput::fault(whole < ids.lowest || whole > ids.highest);
  int id = -1;
  if (CadFeaMenuRules::readClassicMaterialId(text, &id)) FuzzInput::fault(id < 1 || id > 30000);
  double kelvin = -1, hours = -1;
  FXString refusal;
  if (LarsonMillerInputs::readTemperature(text, 1, 'C', &kelvin, &refusal))
    FuzzInput::fault(!(kelvin > 0) || !std::isfinite(kelvin));
  else FuzzInput::fault(refusal.empty());
  if (LarsonMillerInputs::readTime(text, &hours, &refusal)) FuzzInput::fault(!(hours > 0) || !std::isfinite(hours));
  const PlotWindowGeometry::Size smallest{556, 50}, largest{1584, 892};
  PlotWindowGeometry::Size canvas{0, 0};
  if (PlotWindowGeometry::readCanvasSize(text, text, smallest, largest, &canvas, &refusal))
    FuzzInput::fault(canvas.width < smallest.width || canvas.width > largest.width ||
                     canvas.height < smallest.height || canvas.height > largest.height);
  const double filler = CompositionQuery::readLimitField(text, true);
  FuzzInput::fault(std::isfinite(filler) && filler != std::floor(filler));
  // A Search/Report run that needs every condition passes only with each a
  // finite number of its field, the temperature above absolute zero.
  SearchReportQuery query;
  for (int property : {22, 6, 31, 23, 34, 51, 41, 46}) {
    SearchReportQuery::Included p;
    p.id = property;
    query.standard.push_back(p);
  }
  query.temperature = query.time = query.cycles = query.temperatureRange = query.magneticFlux = text;
  query.magneticField = query.shearRate = query.creepRate = query.frequency = query.wavelength = text;
  query.wavelengthRange = text;
  SearchReportOptions options;
  SearchReportEngine::Table table;
  SearchReportEngine::validate(query, &options, &table);
  if (table.failures.empty())
    for (double c : options.searchReportConstraints) FuzzInput::fault(!std::isfinite(c));
  if (table.failures.empty()) FuzzInput::fault(!(options.searchReportConstraints[SearchReportOptions::TEMPERATURE_K] > 0));

  // A change of units leaves a typed number a finite number (the range a
  // whole one the search takes), or the text as typed.
  auto unitsOf = [](int system) {
    const UnitsIndexClass kept = __global_unitsIndexClass;
    __global_unitsIndexClass.setConsistentUnits(system);
    const SearchReportUnitChange::Units units = SearchReportUnitChange::selectedUnits();
    __global_unitsIndexClass = kept;
    return units;
  };
  static const SearchReportUnitChange toEnglish(unitsOf(UserOptionsEnums::M_KG_S_J_C),
                                                unitsOf(UserOptionsEnums::FT_LB_S_BTU_F));
  for (int property : {1, 3, 16, 23, 24, 31}) {
    const FXString limit = toEnglish.inUnitOf(property, text);
    FuzzInput::fault(limit != text && !(TypedNumber::parse(limit, &value) && std::isfinite(value)));
  }
  FuzzInput::fault(toEnglish.temperature(text) != text &&
                   !(TypedNumber::parse(toEnglish.temperature(text), &value) && std::isfinite(value)));
  const FXString range = toEnglish.temperatureRange(text);
  FuzzInput::fault(range != text && TypedNumber::readInteger(range, SearchReportEngine::TEMPERATURE_RANGE_TYPED,
                                                             &whole) != TypedNumber::ACCEPTED);
  // A range taken into other degrees and back, unedited, is the range typed.
  static const SearchReportUnitChange fromEnglish(unitsOf(UserOptionsEnums::FT_LB_S_BTU_F),
                                                  unitsOf(UserOptionsEnums::M_KG_S_J_C));
  long typedRange = 0, backRange = 0;
  if (TypedNumber::readInteger(text, SearchReportEngine::TEMPERATURE_RANGE_TYPED, &typedRange) ==
      TypedNumber::ACCEPTED) {
    const ShownNumber there = fromEnglish.temperatureRange(ShownNumber::typed(text));
    if (there.text() != text)
      FuzzInput::fault(TypedNumber::readInteger(toEnglish.temperatureRange(there).text(),
                                                SearchReportEngine::TEMPERATURE_RANGE_TYPED,
                                                &backRange) != TypedNumber::ACCEPTED ||
                       backRange != typedRange);
  }

  // A number typed once and shown in other units, there and back, is the
  // text typed again in the units typed in, and shows in each units as
  // straight from the number typed.
  static const SearchReportUnitChange::Units si = unitsOf(UserOptionsEnums::M_KG_S_J_C),
                                             inch = unitsOf(UserOptionsEnums::INCH_LB_S_BTU_F),
                                             feet = unitsOf(UserOptionsEnums::FT_LB_S_BTU_R);
  for (const auto& [kind, property] : {std::make_pair(QueryNumber::TEMPERATURE, -1),
                                       std::make_pair(QueryNumber::TEMPERATURE_RANGE, -1),
                                       std::make_pair(QueryNumber::PROPERTY_VALUE, 1),
                                       std::make_pair(QueryNumber::PROPERTY_VALUE, 24)}) {
    const QueryNumber typed(kind, property, ShownNumber::typed(text), si);
    const QueryNumber walked = typed.shownIn(inch).shownIn(feet);
    FuzzInput::fault(walked.text() != typed.shownIn(feet).text());
    FuzzInput::fault(walked.inField(walked.text(), feet).shownIn(si).text() != text);
  }

  // A paste into a field of limited room: the text's first characters,
  // whole, as many as fit and no more.
  for (int limit : {0, 1, 4, 10, 100})
    for (int held : {0, 3})
      for (int replaced : {0, 2}) {
        const FXString kept = LimitedTextField::fittingPart(text, held, replaced, limit);
        const int room = std::max(limit - held + std::min(replaced, held), 0);
        const int characters = FoxCompat::characterCount(kept);
        FuzzInput::fault(kept.length() > text.length() || text.left(kept.length()) != kept);
        FuzzInput::fault(characters > room || (kept != text && characters < room));
        FuzzInput::fault(FoxCompat::isValidUtf8(text) && !FoxCompat::isValidUtf8(kept));
        // A text box with the same limit takes the same, its line breaks as blanks where asked.
        const FXString taken =
            LimitedText::takenPart(text, held, replaced, limit, LimitedText::LINE_BREAKS_AS_BLANKS);
        FuzzInput::fault(taken.length() != kept.length() || taken.find('\r') >= 0 || taken.find('\n') >= 0);
        FuzzInput::fault(LimitedText::takenPart(text, held, replaced, limit, LimitedText::KEEPS_LINE_BREAKS) != kept);
      }

  // A paste into a one-line field: no line break left, no character
  // added, every other byte kept in its place.
  const FXString oneLine = LimitedTextField::withBlanksForLineBreaks(text);
  FuzzInput::fault(oneLine.length() > text.length() || oneLine.find('\n') >= 0 || oneLine.find('\r') >= 0);
  FuzzInput::fault(FoxCompat::isValidUtf8(text) && !FoxCompat::isValidUtf8(oneLine));

  // A pasted table's tab stops, whatever its cells.
  const int columns = TableText::tabColumnsFor(text, [](const FXchar*, int n) { return 7 * n; }, 4, 8);
  FuzzInput::fault(columns < 8 || columns > 2 * text.length() + 8);

  // A path typed into the remote-file dialog: taken only as a file of the
  // remote name, whose folder is a whole path, closed by no "/" but the root.
  FXString folder;
  const RemoteUserMatFolder::Verdict remote =
      RemoteUserMatFolder::choose(text, "user_mats.txt", "/nonexistent-voru-data/", &folder);
  if (remote != RemoteUserMatFolder::NOT_USER_MATS) {
    FuzzInput::fault(!FXPath::isAbsolute(folder));
    FuzzInput::fault(folder.length() > 1 && folder[folder.length() - 1] == PATHSEP);
    FuzzInput::fault(remote == RemoteUserMatFolder::LOCAL_FILE &&
                     !RemoteUserMatFolder::sameFolder(folder, "/nonexistent-voru-data"));
  }
  FuzzInput::fault(RemoteUserMatFolder::refusal(text, "user_mats.txt").find('\n') < 0);

  Utilities_zrk1::isWebAddress(text);
  for (int position : {-1, 0, text.length() / 2, text.length(), text.length() + 1}) {
    const FXString link = Utilities_voru::getURLFromReference(text, position);
    FuzzInput::fault(link.length() > text.length());
    // A link ends before the punctuation of the sentence around it.
    const FXchar last = link.length() > 0 ? link[link.length() - 1] : 'x';
    FuzzInput::fault(last == ',' || last == ';' || last == '.' || last == '"' || last == '\'');
  }
  return 0;
}
