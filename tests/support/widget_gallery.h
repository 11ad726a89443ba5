#pragma once

#include "platform/scene/object.h"

namespace velmora::test {

/// A canvas with one of each widget, keeping to the margins so that a scene shows behind it.
Object& buildWidgetGallery();

}  // namespace velmora::test
