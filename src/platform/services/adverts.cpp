/*
 * Keeps one shared provider slot, created empty on the first call.
 */
#include "platform/services/adverts.h"

namespace velmora {

std::unique_ptr<AdvertNetwork>& adverts() {
    static std::unique_ptr<AdvertNetwork> provider;
    return provider;
}

}  // namespace velmora
