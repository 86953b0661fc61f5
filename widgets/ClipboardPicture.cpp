/*
 * Offers one BMP image to other programs through a window of its own. offer() claims the clipboard
 * and keeps the bytes, a later request copies them out, and losing the clipboard drops them.
 * instance() registers the drag type that both the claim and the request check rely on, so the
 * object is to be had from there.
 */
#include "widgets/ClipboardPicture.h"

#include <cstring>

FXDEFMAP(ClipboardPicture) ClipboardPictureMap[] = {
    FXMAPFUNC(SEL_CLIPBOARD_LOST, 0, ClipboardPicture::onClipboardLost),
    FXMAPFUNC(SEL_CLIPBOARD_REQUEST, 0, ClipboardPicture::onClipboardRequest),
};

FXIMPLEMENT(ClipboardPicture, FXShell, ClipboardPictureMap, ARRAYNUMBER(ClipboardPictureMap))

ClipboardPicture::ClipboardPicture(FXApp* app) : FXShell(app, 0, 0, 0, 1, 1) {}

ClipboardPicture* ClipboardPicture::instance(FXApp* app) {
  static ClipboardPicture* owner = nullptr;
  if (!owner) {
    owner = new ClipboardPicture(app);
    owner->create();
    owner->type = app->registerDragType("image/bmp");
  }
  return owner;
}

bool ClipboardPicture::offer(const FXString& bmpBytes) {
  if (bmpBytes.empty()) return false;
  const FXDragType types[] = {type};
  if (!acquireClipboard(types, 1)) return false;
  // Stored after the claim: claiming again while this window already owns the clipboard can send
  // it SEL_CLIPBOARD_LOST, whose handler empties bmp.
  bmp = bmpBytes;
  return true;
}

long ClipboardPicture::onClipboardLost(FXObject* sender, FXSelector sel, void* ptr) {
  FXShell::onClipboardLost(sender, sel, ptr);
  bmp = FXString();
  return 1;
}

long ClipboardPicture::onClipboardRequest(FXObject* sender, FXSelector sel, void* ptr) {
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  if (FXShell::onClipboardRequest(sender, sel, ptr)) return 1;
  if (!event || event->target != type || bmp.empty()) return 0;
  // The toolkit takes over (and frees) a buffer of its own allocation.
  FXuchar* data = nullptr;
  if (!FXMALLOC(&data, FXuchar, bmp.length())) return 0;
  // Copied by length, because BMP bytes may contain zeros.
  std::memcpy(data, bmp.text(), (size_t)bmp.length());
  setDNDData(FROM_CLIPBOARD, type, data, (FXuint)bmp.length());
  return 1;
}
