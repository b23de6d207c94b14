#pragma once
// The editor's preview snapshot of a map: the centred square of the drawn frame, taken at the end of the
// frame so everything is drawn. Sits on the editor screen's object; its routine ends with that object.

#include <functional>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/image.h"
#include "engine/core/routine.h"

namespace Tesk {

class MapPreviewSnapshot : public engine::Behaviour {
 public:
  using TextureCallback = std::function<void(std::shared_ptr<engine::Image> image)>;

  /// Takes an image of mapPreviewImageWidth x mapPreviewImageHeight (the editor runtime's settings) at the
  /// end of this frame and hands it to the callback; always returns before the image is ready.
  void TakeMapPreviewImage(TextureCallback textureCallback);

 private:
  /// Waits for the drawn frame, copies the centred rectangle (lower left corner at half the screen minus
  /// half the image, integer division) and sets every alpha to 1.
  engine::Routine TakeMapPreviewImageRoutine(TextureCallback textureCallback,
                                             std::shared_ptr<engine::Image> image);
};

}  // namespace Tesk
