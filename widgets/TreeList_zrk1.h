// The toolkit's tree list, except that it leaves mouse-wheel events alone,
// so turning the wheel over it never scrolls it.
#pragma once

#include "base/FoxCompat.h"

class TreeList_zrk1 : public FXTreeList {
  FXDECLARE(TreeList_zrk1)

 protected:
  TreeList_zrk1() {}

 public:
  TreeList_zrk1(FXComposite* parent, FXObject* target = nullptr, FXSelector selector = 0,
                FXuint options = TREELIST_NORMAL);
  virtual ~TreeList_zrk1() {}

  long onCmdNotUsed(FXObject*, FXSelector, void*) { return 0; }
};
