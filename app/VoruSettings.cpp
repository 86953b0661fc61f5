/*
 * Supplies the start values of the settings object, restores the program defaults and corrects
 * enumerated members that are out of range. Construction leaves every member of the class with a
 * usable value; assignProgramDefaults then overwrites a large part of them with the defaults and
 * the directory and font chosen for this system. checkEnumBounds walks a table of members with
 * their limits and repairs the object in place, so it belongs after the values have been loaded.
 * resetReadState is separate: it empties the counters and lists that a read of the settings file
 * fills.
 */
#include "app/VoruSettings.h"

#include "app/SettingsValueRef.h"
#include "widgets/FallbackFont.h"

namespace {

#define SETTING VORU_SETTING

// The enumerated members and their ranges 0 to `highest`; a value outside
// (negative values included) becomes `replacement`.
struct EnumBound {
  // Called with a settings object, it yields a reference to one member of it. Null marks the entry
  // that checkEnumBounds handles by its own rule.
  SettingsMember member;
  // Inclusive, so a list of four choices has 3 here. It must not be negative, because inRange
  // compares it as unsigned.
  long highest;
  // Must itself lie in 0 to `highest`, or the next check would reject it again.
  long replacement;
};

// When an enumeration gains a choice, its upper limit here has to grow too; otherwise the new
// choice is replaced at the next check. The entries do not depend on each other's order.
const EnumBound ENUM_BOUNDS[] = {
    {SETTING(outputOptions.formatting.outputOrderTypeForLabelsNoteInchMM), 3, 0},
    {SETTING(outputOptions.formatting.outputOrderTypeForLabelsNoteStress), 3, 0},
    {SETTING(outputOptions.formatting.powerOfTenTypeForLabelsNotes), 3, 0},
    {SETTING(outputOptions.formatting.tempUnitsToUseInLabels), 7, 2},
    {SETTING(materialDataFormOptions.equationOutputFormat), 12, 0},
    {SETTING(plotOptions.plotBackgroundColor), 2, 0},
    {SETTING(outputOptions.dataSeparatorSymbol), 3, 0},
    {SETTING(iterationOptions.propertyOrTemperatureFirst), 1, 0},
    {SETTING(solidWorksZadarTempRange), 2, 0},
    {SETTING(unitIndex[UnitsNamesEnums::THERMAL_CONDUCTIVITY_FAMILY]), 15, 0},
    {SETTING(unitIndex[UnitsNamesEnums::HEAT_CAPACITY_FAMILY]), 4, 0},
    {SETTING(unitIndex[UnitsNamesEnums::SPECIFIC_HEAT_FAMILY]), 10, 2},
    {SETTING(unitIndex[UnitsNamesEnums::VISCOSITY_FAMILY]), 14, 2},
    {SETTING(unitIndex[UnitsNamesEnums::THERMAL_DIFFUSIVITY_FAMILY]), 9, 7},
    {SETTING(unitIndex[UnitsNamesEnums::VAPOR_PRESSURE_FAMILY]), 12, 0},
    {SETTING(unitIndex[UnitsNamesEnums::MODULUS_FAMILY]), 13, 2},
    {SETTING(unitIndex[UnitsNamesEnums::ELECTRICAL_RESISTIVITY_FAMILY]), 14, 0},
    {SETTING(unitIndex[UnitsNamesEnums::ELECTRICAL_CONDUCTIVITY_FAMILY]), 14, 0},
    {SETTING(unitIndex[UnitsNamesEnums::MAGNETIC_FLUX_FAMILY]), 2, 0},
    {SETTING(unitIndex[UnitsNamesEnums::MAGNETIC_FIELD_FAMILY]), 1, 0},
    {SETTING(unitIndex[UnitsNamesEnums::MAGNETIC_CORE_LOSS_FAMILY]), 2, 0},
    {SETTING(unitIndex[UnitsNamesEnums::MAGNETIC_EXCITING_POWER_FAMILY]), 1, 0},
    {SETTING(unitIndex[UnitsNamesEnums::ABSOLUTE_PERMEABILITY_FAMILY]), 0, 0},
    {SETTING(unitIndex[UnitsNamesEnums::STRAIN_RATE_FAMILY]), 2, 0},
    {SETTING(unitIndex[UnitsNamesEnums::TEMPERATURE_FAMILY]), 3, 0},
    {SETTING(unitIndex[UnitsNamesEnums::DENSITY_FAMILY]), 11, 9},
    {SETTING(unitIndex[UnitsNamesEnums::STRESS_FAMILY]), 13, 4},
    {SETTING(unitIndex[UnitsNamesEnums::SURFACE_TENSION_FAMILY]), 8, 0},
    {SETTING(outputOptions.lmpGroupArgumentType), 1, 0},
    {SETTING(outputOptions.fortran_comment_symbol), 2, 0},
    {SETTING(outputOptions.c_cpp_comment_symbol), 1, 1},
    {SETTING(multiplePropOutputOptions.poissonsRatioType), 1, 0},
    {SETTING(outputOptions.function_or_subroutine), 1, 0},
    {nullptr, 0, 0}, // unitsSelectIndex: see checkEnumBounds
    {SETTING(unitOptions.consistentUnitsSetsIndex), 9, 0},
    {SETTING(plotOptions.plotLineColor), 8, 0},
    {SETTING(plotOptions.plotLineThickness), 3, 1},
    {SETTING(plotOptions.plotNotePosition), 5, 5},
    {SETTING(outputOptions.outOfRangeValueType), 1, 0},
    {SETTING(xml_DB_Format), 6, 0},
    {SETTING(iterationOptions.decimalSeparatorDataOutputFormat), 1, 0},
    {SETTING(excelOptions.excelDecimalSymbol), 1, 0},
    {SETTING(excelOptions.excelSeparator), 1, 0},
    {SETTING(outputOptions.matNameOrPropertyFirst), 1, 0},
    {SETTING(textSearchType), 18, 0},
    {SETTING(flow_3d_units_type), 3, 0},
    {SETTING(plotOptions.x_axisScaling), 2, 0},
    {SETTING(plotOptions.y_axisScaling), 2, 0},
    {SETTING(plotOptions.x_axisNumberFormat), 1, 1},
    {SETTING(plotOptions.y_axisNumberFormat), 1, 0},
    {SETTING(plotOptions.x_axisSettings), 1, 0},
    {SETTING(plotOptions.y_axisSettings), 1, 0},
};

#undef SETTING

// One comparison covers both ends: a negative value converts to a huge unsigned one. With highest
// 3, the value 3 passes, while 4 and -1 both fail.
bool inRange(long value, long highest) { return (unsigned long)value <= (unsigned long)highest; }

} // namespace

// These four colours have no initializer in the class, so they must get a value here. The three
// element colours hold this grey only until assignProgramDefaults replaces them; highlight_color
// is not touched there.
VoruSettings::VoruSettings()
    : gas_elm_color(FoxCompat::fromARGB(0xffc8c8c8)),
      liquid_elm_color(FoxCompat::fromARGB(0xffc8c8c8)),
      solid_elm_color(FoxCompat::fromARGB(0xffc8c8c8)),
      highlight_color(FoxCompat::fromARGB(0xffdcffdc)) {
  // The array has no initializer in the class either, and assignProgramDefaults leaves it alone,
  // so these units stand until something else sets them.
  for (int i = 0; i < UnitsIndexClass::NUM_FAMILIES; ++i)
    unitIndex[i] = UnitsIndexClass::DEFAULT_UNITS[i];
  // A face that names a font: an empty one is none the window system makes.
  programFontDescription = FallbackFont::toolkitDefault();
}

// Many of these values repeat the member initializers of the class, so a changed default has to be
// changed in both places. Members not named here, such as unitIndex, plotOptions and
// highlight_color, keep what they hold when this is called on an object already in use.
void VoruSettings::assignProgramDefaults(const FXString& directory, const FXFontDesc& defaultFont) {
  mainWindowStartUpWidth = 1500;
  mainWindowStartUpHeight = 940;
  mainWindowStartUpX = 150;
  mainWindowStartUpY = 100;
  addMatSplitterHeight = -1;
  mouseScrollWheelLines = 1;
  for (bool& exclude : excludeFromSearch) exclude = false;
  // Both paths start from the same directory but are separate settings that can differ later.
  pathToRemoteUserMatFile = directory;
  outputOptions.directoryForUserDataFilesStr = directory;
  useLinuxOSXSystemTextEditor_Chk = true;
  saveMultiPlotMats_Chk = true;
  compoSearchStr = "Fe|";
  materialIndexToGetDataFor = 0;
  displayDatabaseUnitsInTheUI = true;
  readLocalUserMatFile = true;
  searchAnywhereInMaterialName = true;
  limitTextSearchToSpecificListbox = false;
  makeTextSearchCaseSensitive = false;
  useBoldFontForSelectedItems = false;
  autoBackupUserMatFile = true;
  includeComplexOxides = false;
  includeUnknownFillerContentsForPolymers = false;
  saltsCompoSearchByWeightPercent = false;
  endingYearForReferenceSearch = 0;
  startingYearForReferenceSearch = 0;
  listboxIndexToLimitTextSearchTo = 0;
  showAllMatDesignationsInNote_Menu_Chk = true;
  useSolidWorksZadarMatNameFromVORU = true;
  solidWorksMatNameMenu_Chk = true;
  solidWorksTemperatureDependentData = true;
  solidWorksZadarXML_dt = 5.0;
  xml_DB_Format = 0;
  solidWorksZadarTempRange = 0;
  flow_3d_units_type = 0;
  showToolbar = true;
  rememberLastSearchString_QuickSearchFromListBoxWindow = true;
  searchAgain_QuickSearchFromListBoxWindow = true;
  showMaterialNote = true;
  showComposition = true;
  showAvailableProperty = true;
  for (bool& show : showStandardInName) show = false;
  useUnicodeSymbols = true;
  addMaterialWidth = 1200;
  addMaterialHeight = 800;
  databaseWindowWidth = 1100;
  databaseWindowHeight = 640;
  textSearchType = 0;
  lastUsedZadarClassicExt = "SI_MPL";
  addNewlineBetweenMats_Chk = true;
  DISPLAY_SPLASH_SCREEN = true;
  gas_elm_color = FoxCompat::fromARGB(0xffdcd7be);
  liquid_elm_color = FoxCompat::fromARGB(0xff64aa64);
  solid_elm_color = FoxCompat::fromARGB(0xffafd7d7);
  // The display and search forms are emptied together, since an entry counts only when both are
  // set.
  for (int i = 0; i < VoruConstants::NUM_RECENT_MATERIALS; ++i) {
    recentlyUsedMatsDisplayStr[i] = "";
    recentlyUsedMatsSearchStr[i] = "";
  }
  // Takes the place of the toolkit font that the constructor put in.
  programFontDescription = defaultFont;
}

// Does not stop at the first bad value, so one call repairs them all and a second call returns
// true. For example, tempUnitsToUseInLabels at 8 exceeds its limit of 7, becomes 2 and makes the
// result false.
bool VoruSettings::checkEnumBounds() {
  bool allInRange = true;
  for (const EnumBound& bound : ENUM_BOUNDS) {
    // Must come before the call through `member`, which would be undefined for a null entry.
    if (!bound.member) {
      // 0 and 1 are the two choices of the units dialog; the presets above
      // them fall back to individual units without counting as an error.
      if (unitOptions.unitsSelectIndex > 1) unitOptions.unitsSelectIndex = 0;
      // Nothing above 1 gets this far, so only a negative value can fail. A stored 5 has already
      // become 0 and leaves the result alone, while -2 becomes 0 and makes it false.
      if (!inRange(unitOptions.unitsSelectIndex, 7)) {
        unitOptions.unitsSelectIndex = 0;
        allInRange = false;
      }
      continue;
    }
    // The reference gives members of different types one whole-number form, so the same test and
    // replacement serve the rest of the table.
    SettingsValueRef value = bound.member(*this);
    if (!inRange(value.getWhole(), bound.highest)) {
      value.setWhole(bound.replacement);
      allInRange = false;
    }
  }
  return allInRange;
}

// Belongs before a read: otherwise the line counts would continue from the previous read, and the
// lists would still hold its material names and unrecognised lines, which are written back to the
// file. The recently used materials themselves are not cleared here, only their counters.
void VoruSettings::resetReadState() {
  iniFileVersion = 0;
  lastTabIndex = 0;
  recentlyUsedLinesRead = 0;
  recentlyUsedDisplayLinesRead = 0;
  recentlyUsedSearchLinesRead = 0;
  usersEmailAddress_str = "";
  savedMultiPlotMatNames.clear();
  carriedLines.clear();
}
