// The names of the 52 properties used in the program's own windows, files
// and generated code, one row per property id.
#pragma once

class PropertyNameTable {
public:
  struct Row {
    const char* shortSymbol;
    const char* longName;
    const char* mediumName;  ///< nullptr: as the long name
    const char* titleName;
    const char* userMatsId;
    const char* codeFunctionPrefix;
    const char* independentVariable;
    const char* yAxisName;   ///< nullptr: as the long name
    const char* xAxisName;   ///< nullptr: "Temperature"
  };

  static constexpr int NUM_ROWS = 52;

  /// The row of a property id 0 to 51; nullptr for any other value.
  static const Row* row(int property);
};
