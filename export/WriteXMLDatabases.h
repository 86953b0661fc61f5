// The vocabulary of the CAD/FEA exports (formats, temperature ranges, unit
// systems, the properties each format writes and in which order, the names
// and ids of the ZADAR Workbench format, the file-dialog patterns) and the
// format writers, which turn the export records (SolidWorksProp) of one
// database material into file text:
//   SOLIDWORKS *.sldmat material       WriteXMLDatabasesSolidWorks.cpp
//   ZADAR Workbench 12+ (MatML 3.1)    WriteXMLDatabasesWorkbench*.cpp
//   ZADAR Classic command file         WriteXMLDatabasesClassic.cpp
//   FLOW-3D *.f3d_dbs/*.f3d_dbf/*.csv  WriteXMLDatabasesFlow3D.cpp
// The writers build text only; the callers write files through
// AtomicFileWriter (ZadarClassicFile keeps a Classic file being built).
// Stateless: every member is static.
#pragma once

#include "catalog/ExportFormatEnums.h"
#include "catalog/OutputOptions.h"
#include "export/SolidWorksProp.h"
#include "base/FoxCompat.h"
#include "base/TextConstant.h"

class WriteXMLDatabases : public ExportFormatEnums {
public:
  /// The format of the database being built (setting xml_DB_Format).
  enum FEA_DatabaseFormatTypes : int {
    SOLIDWORKS_DB = 0,
    ZADAR_WB_10_11_DB = 1,  ///< retired: nothing writes it
    ZADAR_CLASSIC_DB = 2,
    ZADAR_WB_12_DB = 3,
    FLOW_3D_DBS = 4,
    FLOW_3D_DBF = 5,
    FLOW_3D_CSV = 6,
    NO_DATABASE = 7  ///< the general pattern list of ordinary file dialogs
  };
  /// Which part of a curve is exported (setting solidWorksZadarTempRange).
  enum FEA_TemperatureRangeTypes : int { ALL_TEMPERATURES = 0, RT_AND_ABOVE = 1, RT_AND_BELOW = 2 };
  /// The kind of database file started last; 3 at start-up.
  enum LastFileWrittenType : int {
    LAST_SOLIDWORKS = 0, LAST_ZADAR_WB = 1, LAST_ZADAR_CLASSIC = 2, LAST_NONE = 3,
    LAST_FLOW_3D_DBS = 4, LAST_FLOW_3D_DBF = 5, LAST_FLOW_3D_CSV = 6
  };

  static bool isFlow3D(int format) { return format >= FLOW_3D_DBS && format <= FLOW_3D_CSV; }
  static bool isZadar(int format) { return format == ZADAR_CLASSIC_DB || format == ZADAR_WB_12_DB; }

  // ---- property orders ----------------------------------------------------------
  static constexpr int NUM_SOLIDWORKS_PROPERTY_ORDER = 11;
  static constexpr unsigned SOLIDWORKS_PROPERTY_ORDER[NUM_SOLIDWORKS_PROPERTY_ORDER] = {
      3, 19, 8, 24, 1, 9, 5, 13, 6, 4, 12};
  static constexpr int NUM_ZADAR_XML_WB_2_PROPERTY_ORDER = 13;
  static constexpr unsigned ZADAR_XML_WB_2_PROPERTY_ORDER[NUM_ZADAR_XML_WB_2_PROPERTY_ORDER] = {
      24, 13, 5, 8, 9, 1, 2, 3, 4, 6, 23, 35, 21};
  static constexpr int NUM_ZADAR_CLASSIC_PROPERTY_ORDER = 12;
  static constexpr unsigned ZADAR_CLASSIC_PROPERTY_ORDER[NUM_ZADAR_CLASSIC_PROPERTY_ORDER] = {
      24, 0, 16, 8, 3, 11, 19, 9, 1, 2, 20, 26};
  static constexpr int NUM_FLOW_3D_DBS_PROPERTY_ORDER = 7;
  static constexpr unsigned FLOW_3D_DBS_PROPERTY_ORDER[NUM_FLOW_3D_DBS_PROPERTY_ORDER] = {
      24, 3, 11, 27, 19, 9, 1};
  static constexpr int NUM_FLOW_3D_DBF_PROPERTY_ORDER = 8;
  static constexpr unsigned FLOW_3D_DBF_PROPERTY_ORDER[NUM_FLOW_3D_DBF_PROPERTY_ORDER] = {
      24, 3, 11, 27, 19, 9, 1, 26};
  static constexpr int NUM_FLOW_3D_CVS_PROPERTY_ORDER = 7;
  static constexpr unsigned FLOW_3D_CVS_PROPERTY_ORDER[NUM_FLOW_3D_CVS_PROPERTY_ORDER] = {
      24, 3, 11, 27, 19, 9, 1};
  /// The order of a format and its length (count 0 for a format without one).
  static const unsigned* propertyOrder(int format, int* count);
  /// Whether the format writes the property.
  static bool formatWritesProperty(int format, int property);

  // ---- ZADAR Classic --------------------------------------------------------------
  static constexpr TextConstant ZADAR_CLASSIC_FILE_EXT[NUM_ZADAR_CLASSIC_UNITS_TYPES] = {
      "BIN_MPL", "BFT_MPL", "CGS_MPL", "SI_MPL", "USER_MPL"};
  /// The unit system a file name's extension names (the last of the five
  /// that occurs in the upper-cased extension); -1 when none does.
  static int zadarClassicUnitsOfFile(const FXString& path);

  // ---- ZADAR Workbench names --------------------------------------------------------
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_DENSITY{"Density"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_TENSILE_YS{"Tensile Yield Strength"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_UTS{"Tensile Ultimate Strength"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_MTE{"Coefficient of Thermal Expansion"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_MTE_ZERO_STRAIN_T{"Zero-Thermal-Strain Reference Temperature"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_MTE_ZERO_STRAIN_T_OLD{"Reference Temperature"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_TC{"Thermal Conductivity"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_ELECT_RHO_UNITS{"Electrical Resistivity"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_RHO{"Resistivity"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_YOUNGS_MODULUS{"Young's Modulus"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_POISSONS_RATIO{"Poisson's Ratio"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_BULK_MODULUS{"Bulk Modulus"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_SHEAR_MODULUS{"Shear Modulus"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_ISO_HARDENING{"Isotropic Hardening"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_STRESS{"Stress"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_PLASTIC_STRAIN{"Plastic Strain"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_UNIXIAL_TEST_DATA{"Uniaxial Test Data"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_ENGG_STRAIN{"Strain"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_ALT_STRESS{"Alternating Stress"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_R_RATIO{"R-Ratio"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_CYCLES{"Cycles"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_MAG_FLUX_DENSITY{"Magnetic Flux Density"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_COMPRESSIVE_YS{"Compressive Yield Strength"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_TEMPERATURE{"Temperature"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_SH{"Specific Heat"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_MAG_FIELD_INTENSITY{"Magnetic Field Intensity"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_ELASTICITY{"Elasticity"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_SN_CURVE{"S-N Curve"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_BH_CURVE{"B-H Curve"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_MTE_UNITS{"InvTemp1"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_MATERIAL_PROPERTY{"Material Property"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_OPTIONS{"Options Variable"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_RED{"Red"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_GREEN{"Green"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_BLUE{"Blue"};
  static constexpr TextConstant ZADAR_XML_WB_2_NAME_COLOR{"Color"};
  static constexpr TextConstant ZADAR_XML_WB_2_VERSION{"21.2.0.240"};
  static constexpr TextConstant ZADAR_XML_WB_2_VERSION_WEXO_ORIG{"12.1"};
  static constexpr TextConstant SOLIDWORKS_SPACING_STR{"  "};
  static constexpr TextConstant ZADAR_XML_SPACING_STR{"  "};
  static constexpr TextConstant WEXO_CLASSIFICATION_NAME{"WEXO VORU Database"};

  /// The "pr" id of a Workbench property kind (position in the Workbench
  /// order); -1 for any other kind.
  static int getPRnumForProperty(int kind);

  /// The pattern list of a file dialog for a database format (7: every
  /// pattern), one pattern a line.
  static FXString getPatternsListForDatabases(int format, int lastFileWritten,
                                              const FXString& zadarClassicExt,
                                              const FXString& dataFileExt);

  // ---- SOLIDWORKS ---------------------------------------------------------------------
  /// One <material> element (indented for its classification), or "" when
  /// the name is empty or no property of the SOLIDWORKS order is selected.
  /// The colour is 0xAARRGGBB.
  static FXString writeDataToSolidWorksXMLdatabase(const FXString& materialName, FXuint colour,
                                                   const SolidWorksProp* records);
  /// A whole new *.sldmat file holding the materials' texts.
  static FXString getSolidWorksFile(const FXString& materialsText);
  /// The parts of a file: the declaration, root start line and curves
  /// block; one classification holding materials; the root end line.
  static FXString getSolidWorksFileStart();
  static FXString getSolidWorksClassification(const FXString& name, const FXString& materialsText);
  static FXString getSolidWorksFileEnd() { return "</mstns:materials>\n"; }

  // ---- ZADAR Workbench 12+ ------------------------------------------------------------
  static FXString getZadarXML_WB_2_Meta(bool withBulkAndShear, bool oldRefTName);
  static FXString metaSectionStartString();
  static FXString metaSectionEndString();
  static FXString getZadarXML_WB_2_Meta_for_temperature();
  static FXString getZadarXML_WB_2_Meta_for_property(int kind, bool oldRefTName, bool withBulkAndShear);
  static FXString getAppearanceMetaString();
  /// A whole new engineering-data file: header, the materials, metadata.
  static FXString getZadarXML_WB_2_File(const FXString& materialsText, bool withBulkAndShear,
                                        bool oldRefTName, const FXString& versionMajor,
                                        const FXString& versionMinor);
  /// The lines before the first material and those after the metadata.
  static FXString getZadarXML_WB_2_FileStart(const FXString& versionMajor, const FXString& versionMinor);
  static FXString getZadarXML_WB_2_FileEnd();
  /// One <Material> element; may cut or deselect a stress-strain record of
  /// the records given (pass a copy).  *messages tells what was left out.
  static FXString get_Zadar_WB2_material(const FXString& materialName, bool* written,
                                         SolidWorksProp* records, bool withBulkAndShear,
                                         FXString* messages);
  /// "Linear", "Log-Log" or "Semi-Log" for a record's curve.
  static FXString getInterpolationType(int property, int equationType);
  /// The values joined by "," in "<Data>" and the Variable Type qualifier.
  static FXString getWB2_str(const double* values, int n, bool dependent, const FXString& indent);

  // ---- ZADAR Classic ---------------------------------------------------------------------
  /// The first lines of a new file; materialNumber 1..30000, else the
  /// runtime variable is left to the solver.
  static FXString getZadarClassicHeader(int materialNumber);
  static FXString getZadarClassicEnd() { return "/GO\n"; }
  /// The section of one material, "" when no property of the Classic order
  /// is selected; sets the unitsStr of each written record to its unit label.
  static FXString getZadarClassicMaterial(const FXString& fullName, SolidWorksProp* records,
                                          const OutputOptions::Formatting& formatting);
  /// Values in groups of three: "<head>, k" then ", value" per value.
  static FXString getZadarClassicGroups(const FXString& head, const double* values, int n,
                                        bool temperatures);

  // ---- FLOW-3D ------------------------------------------------------------------------------
  /// Lines 2 to 8 of a solids (4) or fluids (5) database.  The specific
  /// heat and density tables of a solids database are tabulated one degree
  /// apart and written thinned to every thinningStep(increment)th point,
  /// the first and the last kept.
  static FXString writeDataTo_flow3D_dbs_dbf_database(int format, double increment, int units,
                                                      const OutputOptions::Formatting& formatting,
                                                      SolidWorksProp* records, FXString* messages);
  /// Lines 2 to 4 of a CSV table: rows over the range every kept property
  /// covers (a property too short for it is dropped); "" and *messages set
  /// when there is nothing to write or a row would lack a value.
  static FXString writeDataTo_flow3D_csv_database(double increment,
                                                  const OutputOptions::Formatting& formatting,
                                                  const FXString& materialName,
                                                  SolidWorksProp* records, FXString* messages);
  static FXString getFlow3D_commentsStr(int format, const OutputOptions::Formatting& formatting,
                                        const SolidWorksProp* records);
  static FXString getFLOW3DUnitsStr(int format, const SolidWorksProp* records);
  static FXString getFLOW3DMaterialNamesStr(int format, const SolidWorksProp* records);
  static void constantPoissonsRatioFlow3D(int format, SolidWorksProp* records);
  /// The product of specific heat and density at the specific-heat
  /// temperatures where both tables hold data, thinned as the tables are.
  static FXString writeFlow3D_rocbs_sh_x_den(double increment, const SolidWorksProp* records,
                                             FXString* messages);
  /// Every how many points of a one-degree table a solids database writes:
  /// the export increment plus 0.1, truncated (1, 2, 5 or 10); at least 1,
  /// so an increment below 0.9 from an edited settings file writes every
  /// point, and never past the longest table (a step that large keeps the
  /// first and the last point only).
  static int thinningStep(double increment);
  /// A whole FLOW-3D file: the material name (else the file's title) as its
  /// first line, then the database or table; a database ends with
  /// "#End Start Tables" only when *messages stays empty; a CSV table with
  /// a message is "" (nothing to write to the file).
  static FXString getFlow3DFile(int format, double increment, int units,
                                const OutputOptions::Formatting& formatting,
                                const FXString& materialName, const FXString& fileName,
                                SolidWorksProp* records, FXString* messages);
  WriteXMLDatabases() {}
  ~WriteXMLDatabases() {}
};
