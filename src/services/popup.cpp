#include "services/popup.h"

#include "platform/base/log.h"

namespace velmora {

void showPopup(const std::string& text) {
    log::warning("{}", text);
}

}  // namespace velmora
