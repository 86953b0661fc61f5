// The modal About dialog: the program's title and version, the maker's
// notice with the toolkit version the program runs with, the logo, and
// where the settings, the user materials and the text files are kept.
#pragma once

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class AboutWindow : public FXDialogBox {
  FXDECLARE(AboutWindow)

public:
  AboutWindow(FXTopWindow* owner, UIColorsStruct colors);
  virtual ~AboutWindow();

  /// Fills the three texts; may be called again.  An empty support address
  /// or web site leaves its line out.
  void setData(bool useLocalFile, FXString userMatFilePath, FXString title,
               FXString textFileDirectory, FXString settingsFilePath, FXString remoteFolder,
               FXString supportAddress, FXString webSite = FXString());

  long onCmdClose(FXObject*, FXSelector, void*);

  // ---- texts, without a display ---------------------------------------------
  /// "This software uses the FOX Toolkit Library (...) (v1.6.x)." with the
  /// version of the toolkit library the program is linked with at run time.
  static FXString toolkitLine();
  static FXString noticeText(int year, const FXString& webSite, const FXString& supportAddress);
  static FXString directoryText(bool useLocalFile, const FXString& userMatFilePath,
                                const FXString& textFileDirectory,
                                const FXString& settingsFilePath, const FXString& remoteFolder);

  FXLabel* getTitleLabel() const { return titleLabel; }
  FXLabel* getNoticeLabel() const { return noticeLabel; }
  FXLabel* getDirectoryLabel() const { return directoryLabel; }
  FXImageView* getLogoView() const { return logoView; }
  const FXColor* getLogoPixels() const { return logoPixels; }

protected:
  AboutWindow();

private:
  AboutWindow(const AboutWindow&) = delete;
  AboutWindow& operator=(const AboutWindow&) = delete;

  void setUp();

  FXColor* logoPixels;
  FXImage* logoImage;
  FXImageView* logoView;
  UIColorsStruct uiColors;
  FXLabel* titleLabel;
  FXLabel* noticeLabel;
  FXLabel* directoryLabel;
};
