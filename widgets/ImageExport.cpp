/*
 * Draws a window or image into an off-screen image and turns that into BMP bytes held in memory.
 * Saving and copying both start from those bytes, so a picture that cannot be encoded touches
 * neither the file nor the clipboard.
 */
#include "widgets/ImageExport.h"

#include "base/AtomicFileWriter.h"
#include "widgets/ClipboardPicture.h"

bool ImageExport::encodeBMP(FXApp* app, FXDrawable* drawable, FXString& bytes) {
  bytes = FXString();
  if (!app || !drawable || !drawable->id()) return false;
  const FXint w = drawable->getWidth(), h = drawable->getHeight();
  if (w <= 0 || h <= 0) return false;
  FXBMPImage image(app, nullptr, IMAGE_KEEP, w, h);
  image.create();
  {
    // This block ends the drawing context before restore() reads the pixels back from the server.
    FXDCWindow dc(&image);
    dc.setFunction(BLT_SRC);
    dc.drawArea(drawable, 0, 0, w, h, 0, 0);
  }
  image.restore();
  FXMemoryStream stream;
  stream.open(FXStreamSave, nullptr);
  const bool ok = image.savePixels(stream);
  // The buffer may be larger than what was written, so the position gives the length of the
  // picture.
  const FXuval written = (FXuval)stream.position();
  FXuchar* data = nullptr;
  FXuval size = 0;
  stream.takeBuffer(data, size);
  stream.close();
  if (ok && data && written > 0) bytes.assign((const FXchar*)data, (FXint)written);
  // After takeBuffer() the memory belongs to this method, so it is freed on failure too.
  FXFREE(&data);
  return ok && !bytes.empty();
}

bool ImageExport::saveBMP(FXApp* app, FXDrawable* drawable, const FXString& path, int* errorNumber) {
  FXString bytes;
  if (errorNumber) *errorNumber = 0;
  return encodeBMP(app, drawable, bytes) &&
         AtomicFileWriter::writeFile(path, bytes, AtomicFileWriter::KEEP_MODE, errorNumber);
}

bool ImageExport::copyToClipboard(FXApp* app, FXImage* image) {
  FXString bytes;
  if (!encodeBMP(app, image, bytes)) return false;
  return ClipboardPicture::instance(app)->offer(bytes);
}
