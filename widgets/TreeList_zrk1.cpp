/*
 * Maps the mouse-wheel message to a handler returning 0, so the scrolling code of the base class
 * never sees it.
 */
#include "widgets/TreeList_zrk1.h"

FXDEFMAP(TreeList_zrk1) TreeList_zrk1Map[] = {
    FXMAPFUNC(SEL_MOUSEWHEEL, 0, TreeList_zrk1::onCmdNotUsed),
};

FXIMPLEMENT(TreeList_zrk1, FXTreeList, TreeList_zrk1Map, ARRAYNUMBER(TreeList_zrk1Map))

TreeList_zrk1::TreeList_zrk1(FXComposite* parent, FXObject* target, FXSelector selector, FXuint options)
    : FXTreeList(parent, target, selector, options, 0, 0, 0, 0) {}
