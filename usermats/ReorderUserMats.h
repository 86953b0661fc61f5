// A small modal dialog that shows a list of names and lets the user move
// them up and down and, when the caller allows it, delete them.  Each row
// carries the caller's number (for user materials the material's index),
// which travels with it.
#pragma once

#include <vector>

#include "base/FoxCompat.h"

class ReorderUserMats : public FXDialogBox {
  FXDECLARE(ReorderUserMats)

public:
  enum {
    ID_LIST = FXDialogBox::ID_LAST,
    ID_MOVE_UP,
    ID_MOVE_DOWN,
    ID_DELETE_MAT,
    ID_LAST
  };

  ReorderUserMats(FXTopWindow* owner, FXString title, bool allowDelete,
                  FXColor windowBackgroundColour, FXColor widgetBackgroundColour);
  ~ReorderUserMats() override;

  /// One row per name; numbers holds one entry per name.
  void setData(const FXArray<FXString>& names, const long* numbers);
  /// The rows from the top: their numbers into numbers, their texts
  /// appended to names.
  void getData(FXArray<FXString>* names, long* numbers) const;

  long onCmdMoveUp(FXObject*, FXSelector, void*);
  long onCmdMoveDown(FXObject*, FXSelector, void*);
  long onCmdDeleteMat(FXObject*, FXSelector, void*);

  FXList* getList() const { return list; }
  FXButton* getDeleteButton() const { return deleteButton; }

protected:
  ReorderUserMats() {}

private:
  FXIcon* deleteIcon = nullptr;
  FXList* list = nullptr;
  FXButton* deleteButton = nullptr;
  std::vector<long> rowNumbers;
  std::vector<FXString> rowNames;  ///< entry i belongs to list row i
};
