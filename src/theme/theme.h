#pragma once

// All that a layout is written with.

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/line.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "theme/containers.h"
#include "theme/controls.h"
#include "theme/gauges.h"
#include "theme/labels.h"
#include "theme/overlay.h"
