#include "services/google_play_service.h"

#include "services/popup.h"

namespace velmora {

void GooglePlayService::MessageToast(const std::string& text) {
    showPopup(text);
}

}  // namespace velmora
