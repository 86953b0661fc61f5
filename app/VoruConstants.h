// Program version, file names, settings keys and other fixed texts of the
// main window.
#pragma once

#include "base/TextConstant.h"

// The maker's web server and support address are build settings; without
// them the web-site command and the update check have nowhere to go and do
// nothing.
#ifndef VORU_WEB_SITE_URL
#define VORU_WEB_SITE_URL ""
#endif
#ifndef VORU_WEB_SITE_HOST
#define VORU_WEB_SITE_HOST ""
#endif
#ifndef VORU_ERROR_E_MAIL
#define VORU_ERROR_E_MAIL ""
#endif

class VoruConstants {
public:
  static constexpr TextConstant APP_NAME{"VORU"};
  static constexpr TextConstant VENDOR_NAME{"WEXO Software, Inc."};
  static constexpr TextConstant VERSION_MAJOR{"9"};
  static constexpr TextConstant VERSION_MINOR{"95"};
  static constexpr TextConstant INI_NAME{"voru.ini"};
  static constexpr TextConstant USER_MAT_FILE{"user_mats.txt"};
  static constexpr TextConstant VERSION_FILE_STRING{"version"};
  static constexpr TextConstant SPLASH_SCREEN_KEY{"<DISPLAY_SPLASH_SCREEN>"};
  static constexpr TextConstant ALTERNATE_PERIODIC_TABLE_LAYOUT_KEY{"<alternate_periodic_table>"};
  static constexpr TextConstant MAT_LISTS_SAME_WIDTH_KEY{"<mat_lists_same_widths>"};
  static constexpr TextConstant EMAIL_KEY{"<usersEmailAddress_str>"};
  static constexpr TextConstant COPY_TO_USER_MAT{"Copy material to User Materials"};
  static constexpr TextConstant SEPARATOR_RECENT_MATERIALS{"|||||=====|||||"};
  static constexpr TextConstant MULTI_MAT_FILE_EXT{"mmp"};
  static constexpr TextConstant MULTI_MAT_FILE_TAG{"<mat>"};
  static constexpr TextConstant DIR_FOR_MAT_PROP_LISTING_FILES{"mats_and_props"};
  static constexpr TextConstant ROOT_FILE_NAME_FOR_MAT_LISTING_FILE{"materials_and_data"};
  static constexpr TextConstant ROOT_FILE_NAME_FOR_CHANGES_FILE{"changes"};
  static constexpr TextConstant SOLIDWORKS_MATERIALS_END{"</classification>\n"};
  static constexpr TextConstant ZADAR_WB_1_MATERIALS_END{"</MatML_Doc>\n"};
  static constexpr TextConstant ZADAR_WB_2_MATERIALS_END{"<Metadata>\n"};
  static constexpr TextConstant WEB_FILE_URL{"/version.txt"};
  static constexpr TextConstant RELEASE_URL{"/updates/updates.html"};
  static constexpr TextConstant WEB_SITE_URL{VORU_WEB_SITE_URL};
  static constexpr TextConstant WEB_SITE_HOST{VORU_WEB_SITE_HOST};
  static constexpr TextConstant ERROR_E_MAIL{VORU_ERROR_E_MAIL};

  /// Entries the progress display of the loader counts up to.
  static constexpr long EXPECTED_DATABASE_ENTRIES = 21947;
  /// Slots of the quick-search history and of the recently used materials.
  static constexpr int NUM_QUICK_SEARCH_HISTORY = 15;
  static constexpr int NUM_RECENT_MATERIALS = 15;
  /// Degrees of the CAD/FEA export's temperature-increment choices.
  static constexpr int NUM_TEMP_INC_SOLIDWORKS_ZADAR = 4;
  static constexpr double TEMP_INC_SOLIDWORKS_ZADAR[NUM_TEMP_INC_SOLIDWORKS_ZADAR] = {1.0, 2.0, 5.0,
                                                                                     10.0};
  /// Largest multi-plot material set.
  static constexpr int MAX_MULTI_PLOT_MATERIALS = 75;
};
