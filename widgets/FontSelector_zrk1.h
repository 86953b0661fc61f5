// The font panel of the font dialog: installed fonts by family, weight,
// style and size, filtered by character set, set width, pitch, scalability
// and kind, with a preview of a caller's text and, beside the buttons, a
// picture of how the program's special characters ought to look.
#pragma once

#include <vector>

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class FontSelector_zrk1 : public FXPacker {
  FXDECLARE(FontSelector_zrk1)

 protected:
  FontSelector_zrk1() {}

  FXTextField* family = nullptr;
  FXList* familylist = nullptr;
  FXTextField* weight = nullptr;
  FXList* weightlist = nullptr;
  FXTextField* style = nullptr;
  FXList* stylelist = nullptr;
  FXTextField* size = nullptr;
  FXList* sizelist = nullptr;
  FXComboBox* charset = nullptr;
  FXComboBox* setwidth = nullptr;
  FXComboBox* pitch = nullptr;
  FXCheckButton* scalable = nullptr;
  FXCheckButton* allfonts = nullptr;
  FXButton* accept = nullptr;
  FXButton* cancel = nullptr;
  FXLabel* preview = nullptr;
  FXFont* previewfont = nullptr;
  FXFontDesc selected;
  FXLabel* unicodeCaption = nullptr;
  FXLabel* unicodePicture = nullptr;
  FXushort largestSize = LARGEST_SIZE;
  FXString shownSize;  ///< what the panel last put into the size field
  UIColorsStruct colors = {};  ///< of the panel's messages

 public:
  enum {
    ID_FAMILY = FXPacker::ID_LAST,
    ID_WEIGHT,
    ID_STYLE,
    ID_STYLE_TEXT,
    ID_SIZE,
    ID_SIZE_TEXT,
    ID_CHARSET,
    ID_SETWIDTH,
    ID_PITCH,
    ID_SCALABLE,
    ID_ALLFONTS,
    ID_LAST
  };

  /// Font flags the panel uses as listing hints.
  enum {
    FLAG_FIXED = 1,         // fixed pitch
    FLAG_VARIABLE = 2,      // variable pitch
    FLAG_ALL_FONTS = 256,   // the "All Fonts:" check
    FLAG_SCALABLE = 512,    // the "Scalable:" check
  };

  FontSelector_zrk1(FXComposite* parent, FXObject* target = nullptr, FXSelector selector = 0,
                    FXuint options = 0, FXint x = 0, FXint y = 0, FXint w = 0, FXint h = 0);
  virtual ~FontSelector_zrk1();
  virtual void create();
  virtual void save(FXStream& store) const;
  virtual void load(FXStream& store);

  void setExampleText(const FXString& text);
  /// The theme of the panel's messages.
  void setColors(const UIColorsStruct& theme) { colors = theme; }
  /// Shows the picture and its caption beside the buttons; null is ignored.
  void setUnicodeImage(FXIcon* icon);
  /// Takes the description, limited to the values the panel knows, with
  /// the all-fonts flag cleared; relists everything and previews it.
  void setFontDesc(const FXFontDesc& desc);
  const FXFontDesc& getFontDesc() const { return selected; }

  FXButton* acceptButton() const { return accept; }
  FXButton* cancelButton() const { return cancel; }

  void listFontFaces();
  void listWeights();
  void listSlants();
  void listFontSizes();
  void previewFont();
  /// Takes the size typed into the size field as Enter takes it; false,
  /// with the size message and the size kept shown again, for a text that
  /// is no number.  Nothing is typed while the field shows what the panel
  /// put there.
  bool takeTypedSize();

  // ---- rules of the panel, usable without a display ----------------------

  /// Font sizes the program takes, in tenths of a point: 6 to 72 points.
  /// A larger font makes menus and windows taller than a screen shows.
  static constexpr FXushort SMALLEST_SIZE = 60;
  static constexpr FXushort LARGEST_SIZE = 720;
  /// A size in tenths of a point kept within SMALLEST_SIZE .. `largest`
  /// (itself no more than LARGEST_SIZE).
  static FXushort boundedSize(FXuint tenths, FXushort largest = LARGEST_SIZE);
  /// Size in tenths of a point from a typed size in points: ten times the
  /// number, cut to a whole number, kept within the bounds above.  False,
  /// and *tenths untouched, for a text that is no number ("12abc", empty).
  static bool sizeFromText(const FXString& text, FXushort* tenths, FXushort largest = LARGEST_SIZE);
  /// What the panel says when it refuses a typed size (titled "Font size").
  static FXString sizeRefusal(FXushort largest);
  /// The largest size the panel offers and takes, for a caller that knows
  /// what its screen shows (kept within the bounds above); relists.
  void setLargestSize(FXushort tenths);
  FXushort getLargestSize() const { return largestSize; }
  static const char* weightName(FXuint weight);
  static const char* slantName(FXuint slant);
  /// The fifteen sizes offered for a scalable font, in tenths of a point.
  static const std::vector<FXushort>& standardSizes();
  /// Index of the size equal to `wanted`, else of the first above it, else
  /// the last index (for an ascending list); -1 for an empty list.
  static FXint nearestSizeIndex(const std::vector<FXushort>& sizes, FXushort wanted);

  long onCmdFamily(FXObject*, FXSelector, void*);
  long onCmdWeight(FXObject*, FXSelector, void*);
  long onCmdSize(FXObject*, FXSelector, void*);
  long onCmdSizeText(FXObject*, FXSelector, void*);
  long onCmdStyle(FXObject*, FXSelector, void*);
  long onCmdStyleText(FXObject*, FXSelector, void*);
  long onCmdCharset(FXObject*, FXSelector, void*);
  long onUpdCharset(FXObject*, FXSelector, void*);
  long onCmdSetWidth(FXObject*, FXSelector, void*);
  long onUpdSetWidth(FXObject*, FXSelector, void*);
  long onCmdPitch(FXObject*, FXSelector, void*);
  long onUpdPitch(FXObject*, FXSelector, void*);
  long onUpdScalable(FXObject*, FXSelector, void*);
  long onCmdScalable(FXObject*, FXSelector, void*);
  long onUpdAllFonts(FXObject*, FXSelector, void*);
  long onCmdAllFonts(FXObject*, FXSelector, void*);

 private:
  void relistAll();
  void showSize(const FXString& text);
  void setFlag(FXushort flag, bool on);
};
