// The Search/Report engine: from a query and the material array to the rows
// of the results table.  Search mode lists the materials whose values lie
// within every required limit; Report mode lists every material with at
// least one value.  No widgets: the window reads its fields into a
// SearchReportQuery and writes the returned table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/FoxCompat.h"
#include "base/TypedNumber.h"
#include "data/RecordIndex.h"
#include "model/Material.h"
#include "search/SearchReportOptions.h"
#include "search/SearchReportQuery.h"

class FormattedEquation;
class UnitsDefinitions;

class SearchReportEngine {
public:
  /// The text of a property without a value.
  static constexpr const char* NO_PROP_STR = " --- ";
  static constexpr double EMPTY_LOWER = -1e100;
  static constexpr double EMPTY_UPPER = 1e100;
  /// The typed conditions and limits: finite through every unit conversion
  /// and written back to the settings file as read.
  static constexpr TypedNumber::Range CONDITION_TYPED = {-1e300, 1e300};
  static constexpr TypedNumber::Range LIMIT_TYPED = {-1e300, 1e300};
  /// The temperature range field takes whole degrees.
  static constexpr TypedNumber::IntegerRange TEMPERATURE_RANGE_TYPED = {-2147483647L, 2147483647L};

  /// The condition field a property is evaluated at.
  enum Field {
    NO_FIELD = 0, TEMPERATURE, TIME, CYCLES, TEMPERATURE_RANGE, MAGNETIC_FLUX, MAGNETIC_FIELD,
    SHEAR_RATE, CREEP_RATE, FREQUENCY, WAVELENGTH, WAVELENGTH_RANGE
  };

  /// A failed check of the query: its code (6 to 18), title and message, and
  /// the condition field to mark (NO_FIELD for none).
  struct Failure {
    int code;
    Field field;
    FXString title;
    FXString message;
  };

  /// What a run gives back.  The values are kept as numbers and written as
  /// texts only when a cell is read: a search that lists thousands of rows
  /// formats only those that are shown.
  class Table {
  public:
    std::vector<Failure> failures;      ///< empty when the run went ahead
    std::vector<int> badLimitStandard;  ///< positions in query.standard with bad limits (E8)
    std::vector<int> badLimitCustom;
    bool limitNotANumber = false;       ///< a bad limit is no number a limit field holds
    std::vector<FXString> titles;       ///< column titles; row 0 repeats them
    std::vector<long> rowMaterial;      ///< material index of every result row
    int lastPropertyEvaluated = -1;     ///< the last standard property id evaluated
    bool hasCompositionColumn = false;
    /// Set when the run stopped on an exception (an allocation failure):
    /// the rows written before it stay.
    bool internalError = false;
    long errorMaterial = -1;            ///< the material being evaluated then, -1 for none

    /// The result rows.
    std::size_t rowCount() const { return rowMaterial.size(); }
    /// The text of a cell: column 0 the material's name, then one column per
    /// included property, then the composition when it is shown.  Reads the
    /// material array the run was given, which must not have changed since.
    FXString cell(std::size_t row, std::size_t column) const;
    /// Every cell of a row.
    std::vector<FXString> row(std::size_t r) const;
    /// Every cell of every row.
    std::vector<std::vector<FXString>> rows() const;

  private:
    friend class SearchReportEngine;
    enum Kind : unsigned char { EMPTY, NO_VALUE, VALUE, COMPOSITION };
    struct Cell {
      double value;
      Kind kind;
    };
    std::size_t numColumns() const { return titles.size(); }
    void addRow(long material);
    Cell& at(std::size_t row, std::size_t column) { return cells[row * (numColumns() - 1) + column - 1]; }

    const FXArray<Material>* materials = nullptr;
    std::vector<Cell> cells;           ///< columns 1 on of every row
    std::vector<FXString> formats;     ///< the number format of every column
    bool decimalComma = false;
  };

  /// The condition field of a standard property id.
  static Field conditionField(int property);

  /// The number formats of the 52 standard properties and of `numCustom`
  /// custom ones.
  static void numericFormats(const SearchReportQuery& query, int numCustom,
                             std::vector<FXString>* standard, std::vector<FXString>* custom);

  /// Whether the query needs the temperature range (SearchReportQueryCheck).
  static bool needsTemperatureRange(const SearchReportQuery& query);

  /// Checks the query (E7 to E18, in order) and writes the condition values
  /// into options->searchReportConstraints (SearchReportQueryCheck).
  static void validate(const SearchReportQuery& query, SearchReportOptions* options,
                       Table* table);

  /// The whole run: validation, then every material of the query's ranges.
  /// `unitIndexByProperty` holds 54 unit indices (for the column titles).
  static Table run(const SearchReportQuery& query, const FXArray<Material>& materials,
                   const UnitsDefinitions& units, const int* unitIndexByProperty,
                   SearchReportOptions* options);

  /// The values of data sets the engine has worked out from their
  /// equations since the program started: what its benchmark counts.
  static long evaluations();

private:
  struct Limits;
  struct Conditions;
  struct Candidate;
  class ConditionValues;
  /// The value of a set at the condition; false when the condition lies
  /// outside the set.
  static bool valueOf(const Candidate& set, const Limits& p, const Conditions& c, FormattedEquation* equation,
                      double* value);
  /// Adds the value (in ppm where asked) when it lies within the limits.
  static bool accept(double value, const Limits& p, const Conditions& c, std::vector<double>* values);
  static bool evaluateStandard(const Material& m, const Limits& p, const Conditions& c, bool multiple,
                               FormattedEquation* equation, std::vector<double>* values);
  static bool evaluateCompiled(const RecordIndex::Record& record, const Limits& p, const Conditions& c, bool multiple,
                               FormattedEquation* equation, std::vector<double>* values);
};
